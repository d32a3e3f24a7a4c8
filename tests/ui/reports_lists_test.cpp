// The speaker and talk lists saved as PDF through the view's registry and PDF writer, as
// "Als PDF speichern…" saves them; pdftotext reads back what was drawn.
#include "data/czv_doc.hpp"
#include "reports/report_view_model.hpp"
#include "ui/reports/report_printer.hpp"
#include "ui/reports/report_registry.hpp"

#include "reports/lists_fixture.hpp"
#include "support/run_tool.hpp"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using namespace zelvo;
using zelvo::testing::runTool;

namespace {

// A folder with a busy neighbourhood: our congregation and two others, speakers with talks,
// contacts and umlauts, and a run of visiting speakers.
void fill(zelvo::testing::ListsData& d) {
    zelvo::testing::addListPeople(d);
    for (std::uint16_t k = 20; k < 90; ++k)
        d.addBrother({.key = k,
                      .first = "Björn",
                      .last = "Größer-Weißmüller" + std::to_string(k),
                      .congregation = static_cast<std::uint16_t>(2 + k % 2),
                      .talks = {k % 7 + 1, 12, 150},
                      .street = "Hauptstraße " + std::to_string(k),
                      .city = "53721 Siegburg",
                      .phone = "02241 " + std::to_string(1000 + k)});
    for (unsigned w = 0; w < 20; ++w)
        d.addVisit(zelvo::testing::kListsCurrentWeek + w, w % 4 == 3 ? 0 : 6, 2,
                   static_cast<std::uint16_t>(w + 30));
}

QStringList strings(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

} // namespace

class ReportsListsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        data = std::make_unique<zelvo::testing::ListsData>();
        fill(*data);
        doc = data->open();
        QVERIFY(doc != nullptr);
        ui::addBuiltInReports(registry, data->clock);
    }
    void cleanup() {
        doc.reset();
        data.reset();
    }
    void eachListAsPdf_data();
    void eachListAsPdf();

private:
    std::unique_ptr<zelvo::testing::ListsData> data;
    std::unique_ptr<data::CZvDoc> doc;
    ui::ReportRegistry registry;
};

void ReportsListsTest::eachListAsPdf_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("2 all") << 2 << 0 << 0
                           << strings({"Redner", "Klaus Öztürk ( DAG )", "Köln-Süd",
                                       "Größer-Weißmüller89", "Vorträge -", "Hauptstraße 21"})
                           << strings({"Peter Krüger", "Königreichssaal"});
    QTest::newRow("2 Köln-Süd") << 2 << 2 << 0
                                << strings({"Königreichssaal", "Königsweg 12", "klaus@example.org",
                                            "10:00 ( 2026 )"})
                                << strings({"Andreas Weiß"});
    QTest::newRow("3") << 3 << 0 << 0
                       << strings({"Liste der Öffentlichen Vorträge", "Vortrag 12",
                                   "Jürgen Müller ( Bonn-Beuel )"})
                       << strings({"Stefan Groß"});
    QTest::newRow("9") << 9 << 0 << 1
                       << strings({"Telefonliste - eingeladene Redner", "Klaus Öztürk",
                                   "0170 123456", "Vortrag 30"})
                       << strings({"Vortrag 33"});
    QTest::newRow("13") << 13 << 0 << 0 << strings({"Bonn-Beuel", "Stefan Groß", "Frei"})
                        << strings({"Klaus Öztürk"});
    QTest::newRow("14") << 14 << 0 << 1
                        << strings({"Vortrags-Koordinatoren", "Jürgen Müller", "Siegburg",
                                    "klaus@example.org"})
                        << strings({});
}

void ReportsListsTest::eachListAsPdf() {
    QFETCH(int, report);
    QFETCH(int, selection);
    QFETCH(int, pages);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, absent);
    const ui::ReportRenderer* renderer = registry.find(report);
    QVERIFY(renderer != nullptr);
    const reports::ReportInfo* info = reports::reportInfo(report);
    QVERIFY(info != nullptr && info->available);

    reports::ReportParameters parameters;
    parameters.selection = static_cast<std::uint16_t>(selection);
    parameters.startWeek = static_cast<std::uint16_t>(zelvo::testing::kListsCurrentWeek);
    parameters.count = 20;
    reports::ReportViewModel model(doc->languageTag());
    reports::ReportFonts fonts(doc->languageTag());
    ui::ReportPrinter printer(model, [&](reports::Canvas& canvas, reports::PageSelection p) {
        return (*renderer)(*doc, canvas, parameters, fonts, {{96, 96}}, p);
    });
    const QString name = QStringLiteral("report%1-%2").arg(report).arg(selection);
    const QString pdf =
        QString::fromStdString((data->dir / (name.toStdString() + ".pdf")).string());
    QVERIFY(printer.writePdf(pdf));
    const int drawnPages = printer.pageCountAt({300, 300});
    if (pages > 0)
        QCOMPARE(drawnPages, pages);

    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    const QString info2 = runTool(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info2);
    QVERIFY(m.hasMatch());
    QCOMPARE(m.captured(1).toInt(), drawnPages);
    const QString text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString& t : texts)
        QVERIFY2(text.contains(t), qPrintable(t));
    for (const QString& t : absent)
        QVERIFY2(!text.contains(t), qPrintable(t));

    const QByteArray shots = qgetenv("ZELVO_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(shots));
        runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                 QString::fromLocal8Bit(shots) + QStringLiteral("/") + name});
    }
}

QTEST_MAIN(ReportsListsTest)
#include "reports_lists_test.moc"
