// The planning lists in the report view on a copy of the fixture: each saved as a PDF whose
// text pdftotext reads back, the pages rendered to PNG for a look, and the commands that need
// no chooser showing their report.
#include "ui/reports/czv_view.hpp"
#include "ui/reports/planning_list_runner.hpp"
#include "ui/reports/report_commands.hpp"

#include "data/czv_doc.hpp"
#include "reports/planning_lists.hpp"
#include "shell/command_ids.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_document.hpp"
#include "support/screenshot.hpp"

#include <QAccessible>
#include <QDir>
#include <QListWidget>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace zelvo;

namespace {

QString tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page, in order.
QStringList pdfPages(const QString& pdf) {
    const QString text =
        run(tool("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The pages as PNG files beside the PDF, and in the screenshot folder when one is set.
void savePngPages(const QString& pdf, const QString& name) {
    const QString dir = qEnvironmentVariable("ZELVO_SCREENSHOT_DIR");
    if (dir.isEmpty() || tool("pdftoppm").isEmpty())
        return;
    QDir().mkpath(dir);
    run(tool("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                           QDir(dir).filePath(name)});
}

struct Program {
    testing::FixtureDoc fixture;
    data::CZvDoc& doc = fixture.doc();
    std::unique_ptr<QMainWindow> frame;
    ui::CZvView* view = nullptr;
    ui::ReportCommands* commands = nullptr;
    QTemporaryDir out;

    Program() {
        frame = std::make_unique<QMainWindow>();
        view = new ui::CZvView(doc, fixture.clock(), frame.get());
        frame->setCentralWidget(view);
        frame->resize(700, 600);
        commands = new ui::ReportCommands(doc, fixture.prompt(), view, frame.get());
    }

    // The report shown as a PDF, read back page by page.
    QStringList pdfOf(int report, const reports::ReportParameters& parameters, const char* name) {
        if (!view->showReport(report, parameters))
            return {};
        // The screen view of the same report, to compare with the PDF's pages.
        frame->resize(820, 900);
        frame->show();
        QTest::qWait(20);
        testing::saveScreenshot(frame.get(), QString::fromLatin1(name) + QStringLiteral("-screen"));
        screenReaderPages = accessiblePageTexts();
        const QString path = out.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
        commands->setPdfPathChooser([path](QWidget*) { return std::optional<QString>(path); });
        if (!commands->run(shell::cmd::kSavePdf) || !QFileInfo::exists(path))
            return {};
        savePngPages(path, QString::fromLatin1(name));
        return pdfPages(path);
    }

    // What a screen reader reads of each page the view shows.
    QStringList accessiblePageTexts() const {
        QStringList pages;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
        for (int i = 0; iface != nullptr && i < iface->childCount(); ++i)
            if (iface->child(i)->role() == QAccessible::Section)
                pages << iface->child(i)->text(QAccessible::Value);
        return pages;
    }
    QStringList screenReaderPages;

    QString name(std::uint16_t key) const {
        return QString::fromStdString(doc.brothers().displayNameOfKey(key, false));
    }
};

bool containsAll(const QString& page, const QStringList& parts) {
    for (const QString& part : parts)
        if (!page.contains(part))
            return false;
    return true;
}

} // namespace

class ReportsPlanningListsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        if (tool("pdftotext").isEmpty())
            QSKIP("pdftotext is not installed");
    }
    void readerListPdf();
    void worksheetPdf();
    void yearChecklistPdf();
    void brotherAssignmentsPdf();
    void exchangeListPdf();
    void outgoingListPdf();
    void countedListsOpenFromTheirCommands();
    void choosersComeFirstAndCancelChangesNothing();
};

void ReportsPlanningListsTest::readerListPdf() {
    Program p;
    const unsigned current = p.doc.currentWeek();
    p.doc.weeks().week(current).reader = p.doc.brothers().keyAt(0);
    const auto parameters = reports::defaultListParameters(p.doc, reports::kReaderListReport);
    const QStringList pages = p.pdfOf(reports::kReaderListReport, parameters, "reader-list");
    QCOMPARE(pages.size(), 1);
    // The screen reader reads the same page.
    QCOMPARE(p.screenReaderPages.size(), 1);
    QVERIFY2(containsAll(p.screenReaderPages[0],
                         {QStringLiteral("Wachtturm-Leser"), p.name(p.doc.brothers().keyAt(0))}),
             qPrintable(p.screenReaderPages.join(QStringLiteral("|"))));
    QVERIFY2(
        containsAll(pages[0], {QStringLiteral("Wachtturm-Leser"), p.name(p.doc.brothers().keyAt(0)),
                               QString::fromStdString(p.doc.weekText(current + 1, 10))}),
        qPrintable(pages[0]));
}

void ReportsPlanningListsTest::worksheetPdf() {
    Program p;
    const unsigned first = p.doc.currentWeek();
    data::WeekRecord& w = p.doc.weeks().week(first);
    w.speaker = p.doc.brothers().keyAt(1);
    w.talk = 33;
    w.confirmed = 1;
    const QStringList pages = p.pdfOf(reports::kWorksheetReport,
                                      {static_cast<std::uint16_t>(first), 37, 0, 0}, "worksheet");
    QCOMPARE(pages.size(), 2);
    QCOMPARE(p.screenReaderPages.size(), 2);
    QVERIFY(p.screenReaderPages[1].contains(QStringLiteral("Bemerkungen")));
    for (const QString& page : pages)
        QVERIFY2(containsAll(page, {QStringLiteral("örtliche Vorträge"), QStringLiteral("Woche"),
                                    QStringLiteral("Versammlung"), QStringLiteral("Bemerkungen")}),
                 qPrintable(page));
    QVERIFY2(containsAll(pages[0],
                         {p.name(w.speaker), QStringLiteral("Confirmed"), QStringLiteral("33")}),
             qPrintable(pages[0]));
    QVERIFY(pages[1].contains(QString::fromStdString(p.doc.weekText(first + 36 + 1, 10))));
}

void ReportsPlanningListsTest::yearChecklistPdf() {
    Program p;
    const int year = reports::checklistYear(p.doc);
    const QStringList pages = p.pdfOf(
        reports::kYearChecklistReport,
        reports::defaultListParameters(p.doc, reports::kYearChecklistReport), "year-checklist");
    QVERIFY(pages.size() >= 5);
    QVERIFY2(containsAll(pages[0], {QStringLiteral("Öffentliche Vorträge"), QString::number(year),
                                    QString::number(year - 5)}),
             qPrintable(pages[0]));
    // Talk 1's title on the first page, talk 37 first on the second.
    const QString firstTitle =
        QString::fromStdString(p.doc.talks().at(p.doc.talks().find(1)).title).left(20);
    QVERIFY2(pages[0].contains(firstTitle), qPrintable(pages[0]));
    QVERIFY(pages[1].contains(QStringLiteral("37")));
}

void ReportsPlanningListsTest::brotherAssignmentsPdf() {
    Program p;
    const unsigned current = p.doc.currentWeek();
    const std::uint16_t key = p.doc.homeBrothers().size() > 0 ? p.doc.homeBrothers().at(0).key
                                                              : p.doc.brothers().keyAt(0);
    p.doc.weeks().week(current + 1).chairman = key;
    const QStringList pages =
        p.pdfOf(reports::kBrotherAssignmentsReport, {0, 0, key, 0}, "brother-assignments");
    QCOMPARE(pages.size(), 1);
    QVERIFY2(containsAll(pages[0],
                         {p.name(key), QStringLiteral("Zuteilung"), QStringLiteral("Vorsitzender"),
                          QString::fromStdString(p.doc.weekText(current + 2, 10))}),
             qPrintable(pages[0]));
}

void ReportsPlanningListsTest::exchangeListPdf() {
    Program p;
    const unsigned current = p.doc.currentWeek();
    // A congregation other than ours sends a speaker and receives one of ours.
    std::uint16_t other = 0;
    for (std::size_t i = 0; i < p.doc.congregations().size() && other == 0; ++i)
        if (p.doc.congregations().at(i).key != p.doc.ownCongregation())
            other = p.doc.congregations().at(i).key;
    QVERIFY(other != 0);
    data::WeekRecord& in = p.doc.weeks().week(current + 2);
    in.speaker = p.doc.brothers().keyAt(2);
    in.congregation = other;
    in.talk = 14;
    data::WeekRecord& out = p.doc.weeks().week(current + 3);
    out.outSpeaker[0] = p.doc.brothers().keyAt(3);
    out.outCongregation[0] = other;
    out.outTalk[0] = 15;
    const QStringList pages =
        p.pdfOf(reports::kExchangeListReport, {0, 0, other, 0}, "exchange-list");
    QVERIFY(!pages.isEmpty());
    const QString otherName = QString::fromStdString(p.doc.congregations().displayNameOfKey(other));
    QVERIFY2(
        containsAll(pages[0], {otherName, QStringLiteral("Zuteilung"), p.name(in.speaker),
                               p.name(out.outSpeaker[0]), QStringLiteral("Vortrag 14"),
                               QStringLiteral("Vortrag 15"), QStringLiteral("in ") + otherName}),
        qPrintable(pages[0]));
}

void ReportsPlanningListsTest::outgoingListPdf() {
    Program p;
    const unsigned current = p.doc.currentWeek();
    const std::uint16_t to = p.doc.congregations().at(0).key;
    for (unsigned w = current; w < current + 4; ++w) {
        data::WeekRecord& r = p.doc.weeks().week(w);
        for (std::size_t s = 0; s < 5; ++s) {
            r.outSpeaker[s] = p.doc.brothers().keyAt(s);
            r.outCongregation[s] = to;
            r.outTalk[s] = static_cast<std::uint16_t>(20 + s);
        }
    }
    const auto parameters = reports::defaultListParameters(p.doc, reports::kOutgoingListReport);
    QVERIFY(parameters.selection >= 20);
    const QStringList pages = p.pdfOf(reports::kOutgoingListReport, parameters, "outgoing-list");
    QVERIFY(pages.size() >= 2);
    QVERIFY2(
        containsAll(pages[0], {QStringLiteral("Vortragsredner außerhalb"),
                               p.name(p.doc.brothers().keyAt(0)), QStringLiteral("Vortrag 20")}),
        qPrintable(pages[0]));
    QVERIFY(pages[1].contains(QStringLiteral("Vortragsredner außerhalb")));
}

void ReportsPlanningListsTest::countedListsOpenFromTheirCommands() {
    Program p;
    for (const auto& [command, report] :
         {std::pair{shell::cmd::kReportYearChecklist, reports::kYearChecklistReport},
          std::pair{shell::cmd::kReportOutgoingList, reports::kOutgoingListReport},
          std::pair{shell::cmd::kReportReaders, reports::kReaderListReport}}) {
        p.view->backToConsole();
        QVERIFY(
            ui::runPlanningListCommand(command, p.doc, p.fixture.prompt(), *p.view, p.frame.get()));
        QVERIFY(p.view->reportMode());
        QCOMPARE(p.view->model().report(), report);
        QCOMPARE(p.view->model().parameters(), reports::defaultListParameters(p.doc, report));
    }
    // Other commands are left to their own handlers.
    QVERIFY(!ui::runPlanningListCommand(shell::cmd::kReportSchedule, p.doc, p.fixture.prompt(),
                                        *p.view, p.frame.get()));
}

void ReportsPlanningListsTest::choosersComeFirstAndCancelChangesNothing() {
    Program p;
    p.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.frame.get()));
    const auto runCommand = [&p](int command) {
        return ui::runPlanningListCommand(command, p.doc, p.fixture.prompt(), *p.view,
                                          p.frame.get());
    };
    const auto press = [](const char* button) {
        return [button](QWidget* dialog) {
            auto* b = testing::child<QPushButton>(dialog, button);
            QVERIFY(b != nullptr);
            b->click();
        };
    };

    // Each chooser's "Abbrechen" leaves the console as it is.
    testing::whenDialog(QStringLiteral("congregationPickerDialog"), press("cancelButton"));
    QVERIFY(runCommand(shell::cmd::kReportExchangeList));
    testing::whenDialog(QStringLiteral("dutyListChooser"), press("cancelButton"));
    QVERIFY(runCommand(shell::cmd::kReportBrotherAssignments));
    testing::whenDialog(QStringLiteral("weekRangeDialog"), press("cancelButton"));
    QVERIFY(runCommand(shell::cmd::kReportWorksheet));
    QVERIFY(!p.view->reportMode());

    // The worksheet takes the weeks the dialog offers: 36 from the week before the current one.
    testing::whenDialog(QStringLiteral("weekRangeDialog"), press("okButton"));
    QVERIFY(runCommand(shell::cmd::kReportWorksheet));
    QVERIFY(p.view->reportMode());
    QCOMPARE(p.view->model().report(), reports::kWorksheetReport);
    QCOMPARE(p.view->model().parameters().count, 36);
    QCOMPARE(p.view->model().parameters().startWeek, p.doc.currentWeek() - 1);

    // The exchange list with the first congregation the picker offers.
    bool picked = false;
    testing::whenDialog(QStringLiteral("congregationPickerDialog"), [&](QWidget* dialog) {
        auto* list = testing::child<QListWidget>(dialog, "congregationList");
        QVERIFY(list != nullptr && list->count() > 0);
        list->setCurrentRow(0);
        picked = true;
        press("okButton")(dialog);
    });
    QVERIFY(runCommand(shell::cmd::kReportExchangeList));
    QVERIFY(picked);
    QCOMPARE(p.view->model().report(), reports::kExchangeListReport);
    QVERIFY(p.view->model().parameters().selection != 0);

    // One brother's assignments with the first brother of the chooser.
    testing::whenDialog(QStringLiteral("dutyListChooser"), [&](QWidget* dialog) {
        auto* list = testing::child<QListWidget>(dialog, "brotherList");
        QVERIFY(list != nullptr && list->count() > 0);
        list->setCurrentRow(0);
        press("okButton")(dialog);
    });
    QVERIFY(runCommand(shell::cmd::kReportBrotherAssignments));
    QCOMPARE(p.view->model().report(), reports::kBrotherAssignmentsReport);
    QVERIFY(p.view->model().parameters().selection != 0);
}

QTEST_MAIN(ReportsPlanningListsTest)
#include "reports_planning_lists_test.moc"
