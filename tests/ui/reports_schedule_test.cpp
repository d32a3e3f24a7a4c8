// The schedule of the fixture folder drawn into a PDF through the QPainter canvas, one page band
// per PDF page as printing does it; pdftotext reads back what was drawn.
#include "data/czv_doc.hpp"
#include "platform/clock.hpp"
#include "reports/report_fonts.hpp"
#include "reports/schedule_report.hpp"
#include "support/fixture_document.hpp"
#include "support/run_tool.hpp"
#include "ui/reports/painter_canvas.hpp"
#include "ui/reports/report_printer.hpp"

#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <filesystem>
#include <memory>

using namespace zelvo;
using testing::FixtureDoc;
using testing::runTool;

namespace {

constexpr int kDpi = 300;
constexpr unsigned kFirstFixtureWeek = 1405; // Monday 7 December 2026

// Prints the schedule as the program writes its PDF files: every page draws its own weeks,
// clipped to its 11-inch band and shifted to the top of the paper. Returns the page count the
// renderer gave (0 when the file could not be written).
int printToPdf(const data::CZvDoc& doc, const QString& path, reports::ScheduleRequest request,
               const reports::ReportFonts& fonts, const platform::Clock& clock) {
    QPdfWriter writer(path);
    const reports::ScheduleEnvironment env{fonts, {{96, 96}}, clock};
    return ui::writePdfPages(writer,
                             [&](reports::Canvas& canvas, reports::PageSelection pages) {
                                 return reports::drawScheduleReport(doc, canvas, request, env,
                                                                    pages);
                             })
        .value_or(0);
}

int pdfPages(const QString& pdf) {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class ReportsScheduleTest : public QObject {
    Q_OBJECT

private slots:
    void fixtureScheduleAsPdf();
    void eachPageCarriesItsOwnWeeks();
};

void ReportsScheduleTest::fixtureScheduleAsPdf() {
    FixtureDoc f;
    QVERIFY(f.created());
    const reports::ReportFonts fonts(f.doc().languageTag());
    const QString pdf = testing::fixtureFile(f, "schedule.pdf");
    const int pages = printToPdf(f.doc(), pdf, {kFirstFixtureWeek, 10}, fonts, f.clock());
    QCOMPARE(pages, 1);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    QCOMPARE(pdfPages(pdf), pages);
    const QString text =
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Planung Öffentliche Vorträge")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Klaus Öztürk")));
    QVERIFY(text.contains(QStringLiteral("Köln-Süd")));
    QVERIFY(text.contains(QStringLiteral("Regionaler Kongress")));
    QVERIFY(text.contains(QStringLiteral("Wachsam bleiben in schweren Zeiten")));
    QVERIFY(text.contains(QStringLiteral("Redner außerhalb")));
}

void ReportsScheduleTest::eachPageCarriesItsOwnWeeks() {
    FixtureDoc f;
    QVERIFY(f.created());
    const reports::ReportFonts fonts(f.doc().languageTag());
    const QString pdf = testing::fixtureFile(f, "long.pdf");
    const reports::ScheduleRequest request{kFirstFixtureWeek, 40};
    const int pages = printToPdf(f.doc(), pdf, request, fonts, f.clock());
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    QCOMPARE(pdfPages(pdf), pages);
    // The page table says which weeks each page holds; the text of every page has its title
    // and the date of its first week, and no week of the next page.
    const std::vector<int> table = [&] {
        QPdfWriter writer(testing::fixtureFile(f, "probe.pdf"));
        writer.setResolution(kDpi);
        QPainter painter(&writer);
        ui::PainterCanvas canvas(painter, {kDpi, kDpi});
        return reports::paginateSchedule(f.doc(), canvas, request, {fonts, {{96, 96}}, f.clock()});
    }();
    QCOMPARE(static_cast<int>(table.size()), pages);
    unsigned week = kFirstFixtureWeek;
    for (int p = 0; p < pages; ++p) {
        const QString page = QString::number(p + 1);
        const QString text =
            runTool(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"), page,
                     QStringLiteral("-l"), page, pdf, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Planung Öffentliche Vorträge")));
        const QString first = QString::fromStdString(f.doc().weekText(week + 1, 26));
        QVERIFY2(text.contains(first), qPrintable(first + QStringLiteral(" on page ") + page));
        week += static_cast<unsigned>(table[static_cast<std::size_t>(p)]);
        if (p + 1 < pages) {
            const QString next = QString::fromStdString(f.doc().weekText(week + 1, 26));
            QVERIFY2(!text.contains(next), qPrintable(next + QStringLiteral(" on page ") + page));
        }
    }
}

QTEST_MAIN(ReportsScheduleTest)
#include "reports_schedule_test.moc"
