// The report view on a copy of the fixture: showing a report, scrolling by keys, Esc, the
// context menu and the fonts, the close rules, PDF files and printing to a PDF printer, the
// preview.
#include "ui/reports/accessible_report_view.hpp"
#include "ui/reports/czv_view.hpp"
#include "ui/reports/report_commands.hpp"
#include "ui/reports/report_preview_dialog.hpp"
#include "ui/reports/report_printer.hpp"

#include "data/czv_doc.hpp"
#include "data/ini_file.hpp"
#include "platform/clock.hpp"
#include "reports/title_band.hpp"
#include "shell/command_table.hpp"
#include "support/fixture_document.hpp"
#include "support/screenshot.hpp"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

using namespace zelvo;

namespace {

// A renderer gets no clock through its parameters, but drawTitleBand needs one. A fixed clock
// gives the title band the same day on each run.
const platform::FixedClock kClock({2026, 12, 18});

// A report of `count` pages (the count parameter; at least 1): each page has the title band
// and the line "Seite n von N" near its top and "Ende Seite n" near its bottom.
int testRenderer(const data::CZvDoc& doc, reports::Canvas& canvas,
                 const reports::ReportParameters& params, const reports::ReportFonts& fonts,
                 const reports::ScreenContext& screen, reports::PageSelection selection) {
    // The count parameter is the page count: 3 gives three pages, and 0 is raised to 1, so a
    // report has at least one page. The cast is needed because std::max wants both arguments of
    // one type.
    const int pages = std::max(1, static_cast<int>(params.count));
    for (int page = 0; page < pages; ++page) {
        // The loop counts from 0 and the selection from 1, hence page + 1. A page outside the
        // selection is not drawn but still counts towards the returned total, so a pass with
        // PageSelection::none() measures the report without drawing it.
        if (!selection.contains(page + 1))
            continue;
        // Each page starts with a new layout, so nothing left in the cursor by one page shifts the
        // text of the next. The row height and the page top are worked out from the layout, so
        // they come after the margins and columns.
        reports::ReportLayout layout;
        reports::margins(layout, canvas, doc.settings());
        reports::standardColumns(layout, doc.settings());
        layout.rowHeight = layout.resolutionY / 4;
        // pageTopOf takes the page counted from 0, unlike the selection above.
        layout.pageTop = reports::pageTopOf(layout, page);
        reports::drawTitleBand(canvas, layout, screen, fonts, doc.settings(), kClock,
                               "Testbericht");
        canvas.setFont(fonts.make(reports::FontRole::Text, canvas, screen));
        const int y = layout.pageTop + layout.topY + layout.cursor;
        const std::string n = std::to_string(page + 1);
        canvas.drawText({layout.leftX, y}, "Seite " + n + " von " + std::to_string(pages),
                        reports::HAlign::Left, reports::VAlign::Bottom);
        // Ten inches below the page top: at 300 dots per inch this is 3000 of the 3300 dots of an
        // 11-inch page. A page that is cut short or placed wrongly loses this line, so the tests
        // look for it as well as for the first one.
        canvas.drawText({layout.leftX, layout.pageTop + 10 * layout.resolutionY}, "Ende Seite " + n,
                        reports::HAlign::Left, reports::VAlign::Bottom);
    }
    // The full page count, whatever the selection was. A caller that asked for page 2 alone still
    // gets 3 for a three-page report.
    return pages;
}

// Gives an empty string when the program is not on the search path. The PDF tests use that to
// decide whether to skip.
QString tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// Returns the standard output as UTF-8. A program that does not start, takes longer than 30
// seconds or ends with an exit code other than 0 gives an empty string, so the helpers below see a
// failure as text without the lines they look for.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// "Pages:" of pdfinfo; -1 when it cannot be read.
int pdfPageCount(const QString& pdf) {
    const QString info = run(tool("pdfinfo"), {pdf});
    // Takes the first line that starts with the six characters of "Pages:" and reads the number
    // behind them, so "Pages: 3" gives 3. Empty output from a failed run has no such line and
    // falls through to -1, which no expected page count equals.
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The rest of the "Page size:" line, for example "576 x 792 pts" in points of 1/72 inch. The tool
// may append the name of a paper format, so callers compare only the start. Empty when the line is
// not found.
QString pdfPageSize(const QString& pdf) {
    const QString info = run(tool("pdfinfo"), {pdf});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Page size:")))
            return line.mid(10).trimmed();
    return {};
}

// The text of every page, in order.
QStringList pdfPages(const QString& pdf) {
    // The final "-" makes pdftotext write to standard output, where run() collects it, and not to
    // a text file.
    const QString text = run(tool("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                 pdf, QStringLiteral("-")});
    QStringList pages = text.split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so three pages split into four pieces, the last
    // one empty. Only that one piece is dropped: a blank last page still counts. After a failed
    // run the single empty piece goes too and the list is empty.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Which "Seite n von" each page shows, in page order.
QList<int> pageNumbers(const QStringList& pages) {
    QList<int> numbers;
    static const QRegularExpression pattern(QStringLiteral("Seite (\\d+) von"));
    for (const QString& page : pages) {
        const QRegularExpressionMatch m = pattern.match(page);
        // A page without the line adds 0 and is not left out, so the list keeps one entry per page
        // and a missing text shows up at its place in the comparison.
        numbers.append(m.hasMatch() ? m.captured(1).toInt() : 0);
    }
    return numbers;
}

// A copy of the fixture with its settings file, the document started on it, the main window
// with the view in it and the report commands.
struct Program {
    // The fixture has to stay the first member: doc and prompt refer into it, and members are
    // destroyed in reverse order, so the frame and the view in it go before the document they work
    // on.
    testing::FixtureDoc fixture;
    data::CZvDoc& doc = fixture.doc();
    testing::ScriptedPrompt& prompt = fixture.prompt();
    std::unique_ptr<QMainWindow> frame;
    // Plain pointers that own nothing. The frame takes over the view as its central widget, so
    // neither may be used after the frame is gone.
    ui::CZvView* view = nullptr;
    ui::ReportCommands* commands = nullptr;

    // With the default argument the test renderer takes the place of the schedule report, which
    // makes page counts and texts predictable. With false the registry keeps what the view put
    // there itself.
    explicit Program(bool withTestRenderer = true) {
        frame = std::make_unique<QMainWindow>();
        view = new ui::CZvView(doc, fixture.clock(), frame.get());
        frame->setCentralWidget(view);
        frame->resize(700, 600);
        if (withTestRenderer)
            view->registry().add(reports::kScheduleReport, testRenderer);
        commands = new ui::ReportCommands(doc, prompt, view, frame.get());
    }

    // Built anew on each call, so a test looks at the settings file itself and not at the fonts
    // the view holds in memory.
    data::IniFile ini() const { return data::IniFile(fixture.settingsFile()); }
    QString file(const char* name) const { return testing::fixtureFile(fixture, name); }
    // The chooser stands in for the file dialog and stays installed afterwards. A QVERIFY that
    // fails in here leaves only this helper, not the test that called it, so callers go on to
    // check the file or the message.
    void savePdfTo(const QString& path) {
        commands->setPdfPathChooser([path](QWidget*) { return std::optional<QString>(path); });
        // A true result means that the command was taken, not that a file was written: the test
        // with a folder that does not exist passes through here as well.
        QVERIFY(commands->run(shell::cmd::kSavePdf));
    }
};

// Runs `check` on the modal dialog the next exec opens, then closes that dialog whatever the
// check found, so that a failing check cannot leave the test waiting.
void whenModal(std::function<void(QWidget*)> check, int triesLeft = 200) {
    // An exec blocks its caller, so this has to be called before the command that opens the
    // dialog; the timer then fires inside the dialog's own event loop. With 200 further tries 10
    // ms apart, the wait for a dialog lasts about two seconds.
    QTimer::singleShot(10, [check, triesLeft] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr && triesLeft > 0) {
            whenModal(check, triesLeft - 1);
            return;
        }
        // When the tries are used up the check runs with a null pointer, so each check has to test
        // for null before it uses the dialog. A QVERIFY failing inside the check leaves only the
        // check, and the close below is still reached.
        check(modal);
        // A check that already closed the dialog by button or key leaves it hidden, and it is not
        // closed a second time.
        if (modal != nullptr && modal->isVisible())
            modal->close();
    });
}

} // namespace

// Qt Test runs each private slot as a test of its own. Each one builds its own Program, so
// settings, fonts and window places changed by one test do not reach the next.
class ReportsViewTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheReportPagesStacked();
    void keysScrollAndEscapeReturnsToConsole();
    void commandsAreEnabledInReportModeOnly();
    void closeRulesReturnToTheConsoleFirst();
    void contextMenuOfTheSchedule();
    void fontChoiceIsStoredAndRedrawn();
    void pdfHasTheReportsPages();
    void pdfThatCannotBeWrittenIsReported();
    void printingToAPdfPrinterGivesTheSamePages();
    void eachSheetIsOnePassOverItsOwnPage();
    void printerThatCannotMakeCopiesGetsTheRangeRepeated();
    void printWithoutPrinterShowsTheMessage();
    void previewShowsTwoPagesAndTurnsThem();
    void previewButtonsAreReachedByTabAndCtrlPPrints();
    void frameTakesItsReportAndConsolePlaces();
    void scheduleReportIsShown();
    void scheduleCommandAsksForTheWeeksFirst();
    void printSetupReadsTheResolutionAgain();
    void pagesAreReadableByScreenReaders();
    void previewPagesAreReadableByScreenReaders();
};

void ReportsViewTest::showsTheReportPagesStacked() {
    Program p;
    p.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.frame.get()));
    QSignalSpy modes(p.view, &ui::CZvView::modeChanged);
    QVERIFY(p.view->showReport(1, {static_cast<std::uint16_t>(p.doc.currentWeek()), 3, 0, 0}));
    QCOMPARE(modes.count(), 1);
    QCOMPARE(modes.at(0).at(0).toInt(), 2);
    QVERIFY(p.view->reportMode());
    QCOMPARE(p.view->model().pageCount(), 3);

    const int dpi = p.view->model().screen().y;
    const int viewportHeight = p.view->viewport()->height();
    QCOMPARE(p.view->verticalScrollBar()->maximum(), 3 * 11 * dpi - viewportHeight);
    QCOMPARE(p.view->verticalScrollBar()->pageStep(), 4 * dpi);
    QCOMPARE(p.view->verticalScrollBar()->singleStep(), dpi / 6);

    // The first page's title is drawn near the top of the white page.
    const QImage shot = p.view->viewport()->grab().toImage();
    QVERIFY(!shot.isNull());
    bool dark = false;
    for (int y = 0; y < std::min(shot.height(), dpi) && !dark; ++y)
        for (int x = 0; x < std::min(shot.width(), 8 * dpi) && !dark; ++x)
            dark = qGray(shot.pixel(x, y)) < 80;
    QVERIFY(dark);
    QTest::qWait(50); // the window takes its report size
    testing::saveScreenshot(p.frame.get(), QStringLiteral("report_view"));
    p.view->setScrollPosition({0, 11 * dpi - 300});
    QCOMPARE(p.view->scrollPosition().y, 11 * dpi - 300);
    QTest::qWait(20);
    testing::saveScreenshot(p.frame.get(), QStringLiteral("report_view_page_break"));

    // A report that no renderer draws changes nothing.
    QVERIFY(!p.view->showReport(99, {}));
    QCOMPARE(p.view->model().report(), 1);
}

void ReportsViewTest::keysScrollAndEscapeReturnsToConsole() {
    Program p;
    p.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.frame.get()));
    QVERIFY(p.view->showReport(1, {0, 2, 0, 0}));
    const int dpi = p.view->model().screen().y;
    QScrollBar* v = p.view->verticalScrollBar();
    // The lowest scroll position of a two-page report: 2112 pixels at 96 dots per inch, less the
    // viewport height. End has to land exactly here.
    const int bottom = 2 * 11 * dpi - p.view->viewport()->height();

    QTest::keyClick(p.view, Qt::Key_PageDown);
    QCOMPARE(v->value(), 4 * dpi);
    QTest::keyClick(p.view, Qt::Key_Down);
    // The steps add up from the position before. At 96 dots per inch Page Down goes to 384, Down
    // to 400 and Page Up back to 16. The sums hold only while the bottom lies below them, which
    // the two pages provide.
    QCOMPARE(v->value(), 4 * dpi + dpi / 6);
    QTest::keyClick(p.view, Qt::Key_PageUp);
    QCOMPARE(v->value(), dpi / 6);
    QTest::keyClick(p.view, Qt::Key_End);
    QCOMPARE(v->value(), bottom);
    QTest::keyClick(p.view, Qt::Key_PageDown);
    // Page Down at the end stays at the end, as Up stays at 0 further down: the position never
    // leaves the scroll range.
    QCOMPARE(v->value(), bottom);
    QTest::keyClick(p.view, Qt::Key_Home);
    QCOMPARE(v->value(), 0);
    QTest::keyClick(p.view, Qt::Key_Up);
    QCOMPARE(v->value(), 0);

    // The spy sits on the commands and not on the view, so this also checks that the view's mode
    // change is passed on. It is created after the report is shown and therefore counts only the
    // way back.
    QSignalSpy modes(p.commands, &ui::ReportCommands::modeChanged);
    QTest::keyClick(p.view, Qt::Key_Escape);
    QVERIFY(!p.view->reportMode());
    QCOMPARE(modes.count(), 1);
    QCOMPARE(modes.at(0).at(0).toInt(), 1);
    // Esc in console mode changes nothing more.
    QTest::keyClick(p.view, Qt::Key_Escape);
    QCOMPARE(modes.count(), 1);
}

void ReportsViewTest::commandsAreEnabledInReportModeOnly() {
    Program p;
    namespace cmd = shell::cmd;
    // These four need a report on the screen. The print set-up is checked apart because it is
    // enabled in the console as well.
    const int reportOnly[] = {cmd::kPrint, cmd::kPrintPreview, cmd::kSavePdf, cmd::kBackToConsole};
    for (int id : reportOnly) {
        QVERIFY(p.commands->action(id) != nullptr);
        QVERIFY(!p.commands->action(id)->isEnabled());
    }
    QVERIFY(p.commands->action(cmd::kPrintSetup)->isEnabled());
    QCOMPARE(p.commands->action(cmd::kPrint)->text(), QStringLiteral("&Druck..."));
    QCOMPARE(p.commands->action(cmd::kPrint)->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(p.commands->action(cmd::kSavePdf)->text(), QStringLiteral("Als PDF speichern…"));

    // The back command is refused in console mode and works in report mode.
    QVERIFY(p.commands->run(cmd::kBackToConsole));
    QVERIFY(p.view->showReport(1, {0, 1, 0, 0}));
    for (int id : reportOnly)
        QVERIFY(p.commands->action(id)->isEnabled());
    QVERIFY(p.commands->run(cmd::kBackToConsole));
    QVERIFY(!p.view->reportMode());
    QVERIFY(!p.commands->action(cmd::kPrint)->isEnabled());
    // The result of run() tells whether the command belongs to this object. kAbout does not, so it
    // is declined and left to another handler.
    QVERIFY(!p.commands->run(cmd::kAbout));

    const QList<QAction*> fonts = p.commands->fontsMenu()->actions();
    QCOMPARE(fonts.size(), 8);
    QCOMPARE(fonts.first()->text(), QStringLiteral("&Überschrift"));
    QCOMPARE(fonts.last()->text(), QStringLiteral("&Fehler"));
}

void ReportsViewTest::closeRulesReturnToTheConsoleFirst() {
    Program p;
    // False means that the window may close; true means that the request was used up by something
    // else and the window stays. In report mode the first request only goes back to the console,
    // without a message, and the second may close.
    QVERIFY(!p.commands->closeRequested());
    QVERIFY(p.view->showReport(1, {0, 1, 0, 0}));
    QVERIFY(p.commands->closeRequested());
    QVERIFY(!p.view->reportMode());
    QVERIFY(p.prompt.shown.empty());
    QVERIFY(!p.commands->closeRequested());

    QVERIFY(p.view->showReport(1, {0, 1, 0, 0}));
    // The flag is set by hand, so no print job has to run. While it is set the request is still
    // answered with true, but the report stays and the prompt shows the message.
    p.view->model().setPrinting(true);
    QVERIFY(p.commands->closeRequested());
    QCOMPARE(p.prompt.lastText(), std::string("Use Close Button"));
    QVERIFY(p.view->reportMode());
}

void ReportsViewTest::contextMenuOfTheSchedule() {
    Program p;
    // Without a report there is no menu, so callers have to expect a null pointer.
    QVERIFY(p.view->makeContextMenu() == nullptr);
    p.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.frame.get()));
    QVERIFY(p.view->showReport(1, {0, 1, 0, 0}));

    // Releasing the right button opens the menu.
    QString popup;
    // The function calls itself again through the timer until a popup is open or the tries run out
    // after about two seconds. It and the timer callbacks hold popup and poll by reference, so
    // both must outlive the last timer.
    std::function<void(int)> poll = [&popup, &poll](int triesLeft) {
        QTimer::singleShot(10, [&popup, &poll, triesLeft] {
            QWidget* menu = QApplication::activePopupWidget();
            if (menu == nullptr && triesLeft > 0) {
                poll(triesLeft - 1);
                return;
            }
            // With no menu after the last try popup stays empty, and the comparison below fails
            // instead of the test hanging.
            if (menu != nullptr) {
                popup = menu->objectName();
                menu->close();
            }
        });
    };
    // Started before the mouse event, because a menu that runs its own event loop would keep
    // mouseRelease from returning until something closes it.
    poll(200);
    QTest::mouseRelease(p.view->viewport(), Qt::RightButton, {}, QPoint(100, 100));
    QTRY_COMPARE(popup, QStringLiteral("reportContextMenu"));

    // A second menu, built directly and never shown. Its actions can be triggered without a popup,
    // and the unique_ptr owns it.
    std::unique_ptr<QMenu> menu = p.view->makeContextMenu();
    QVERIFY(menu != nullptr);
    QStringList labels;
    for (QAction* a : menu->actions())
        labels << a->text();
    QCOMPARE(
        labels,
        (QStringList{QStringLiteral("Einstellungen"), QStringLiteral("Schriftart Leser"),
                     QStringLiteral("Schrift Datum"), QStringLiteral("Schrift Vortrag"),
                     QStringLiteral("Schriftart Beschreibung"), QStringLiteral("Schriftart Redner"),
                     QStringLiteral("Schrift Text"), QStringLiteral("Reset Fonts to Defaults")}));

    // "Schriftart Leser" opens the heading role's font dialog with its caption.
    QString caption;
    // The chooser replaces the font dialog. A FontChoice holds the chosen font, the colour and,
    // third, the font the dialog was opened with. The caption is kept for the check below.
    p.view->setFontChooser(
        [&caption](const QFont& font, const QColor& colour, const QString& c, QWidget*) {
            caption = c;
            return std::optional<ui::FontChoice>(
                ui::FontChoice{QFont(QStringLiteral("DejaVu Sans")), colour, font});
        });
    menu->actions().at(1)->trigger();
    QCOMPARE(caption, QStringLiteral("Schriftart für Planungs-Überschrift"));
    // The new face is in the settings file as soon as the choice is made; no save or close is
    // needed first.
    QCOMPARE(p.ini().getString("Schriftart Leser", "FaceName", ""), std::string("DejaVu Sans"));

    // The reset writes every key of every role at once, the heading's face back to its default.
    QVERIFY(p.ini().removeKey("Schrift Datum", "RGB"));
    menu->actions().last()->trigger();
    // One key was removed before the reset, so finding all the keys here shows that the reset
    // writes the full set and not only the values that differ. The face chosen above also has to
    // be gone again.
    const data::IniText ini = p.ini().read();
    for (reports::FontRole role : reports::kFontRoles)
        for (const char* key : {"Höhe", "Breite", "Italic", "Underline", "PitchAndFamily",
                                "FaceName", "CharSet", "RGB"})
            QVERIFY2(ini.value(reports::fontRoleInfo(role).section, key).has_value(), key);
    QCOMPARE(ini.value("Schriftart Leser", "FaceName").value_or(""), std::string("Arial"));
    QCOMPARE(ini.value("Schrift Datum", "Höhe").value_or(""), std::string("-19"));
}

void ReportsViewTest::fontChoiceIsStoredAndRedrawn() {
    Program p;
    QVERIFY(p.view->showReport(1, {0, 1, 0, 0}));
    // A copy of the stored font, taken before any choice, against which both "no change" cases are
    // compared.
    const reports::FontDesc before = p.view->model().fonts().get(reports::FontRole::Speaker).font;

    // OK without a change keeps the stored face even where the system shows another one.
    p.view->setFontChooser([](const QFont& font, const QColor& colour, const QString&, QWidget*) {
        // The chosen font equals the font the dialog opened with, which is how an OK without a
        // change is recognised.
        return std::optional<ui::FontChoice>(ui::FontChoice{font, colour, font});
    });
    QVERIFY(p.commands->run(shell::cmd::kFontSpeaker));
    QCOMPARE(p.view->model().fonts().get(reports::FontRole::Speaker).font, before);

    // Cancel changes nothing.
    p.view->setFontChooser([](const QFont&, const QColor&, const QString&, QWidget*) {
        // An empty optional stands for Cancel. The command still counts as carried out, so run()
        // returns true.
        return std::optional<ui::FontChoice>();
    });
    QVERIFY(p.commands->run(shell::cmd::kFontSpeaker));
    QCOMPARE(p.view->model().fonts().get(reports::FontRole::Speaker).font, before);

    // A new family, a larger size and a colour.
    p.view->setFontChooser([](const QFont& font, const QColor&, const QString&, QWidget*) {
        // The font passed in is used only as the third part of the choice. The new one differs
        // from it in family, size and weight, so this counts as a real change.
        QFont bigger(QStringLiteral("DejaVu Sans Mono"));
        bigger.setPointSize(18);
        bigger.setBold(true);
        return std::optional<ui::FontChoice>(ui::FontChoice{bigger, QColor(0, 0, 255), font});
    });
    QVERIFY(p.commands->run(shell::cmd::kFontSpeaker));
    const reports::ColouredFont after = p.view->model().fonts().get(reports::FontRole::Speaker);
    QCOMPARE(QString::fromStdString(after.font.face), QStringLiteral("DejaVu Sans Mono"));
    // The height is stored negative and in pixels: points times dots per inch divided by 72, with
    // 36 added to round to the nearest. At 96 dots per inch 18 points give (1728 + 36) / 72, cut
    // to 24, so -24 is stored.
    QCOMPARE(after.font.height, -(18 * p.view->model().screen().y + 36) / 72);
    QCOMPARE(after.font.weight, 700);
    QCOMPARE(after.colour, reports::rgb(0, 0, 255));
    // The choice carries no character set, so the stored one has to be kept.
    QCOMPARE(after.font.charSet, before.charSet);

    const data::IniText ini = p.ini().read();
    QCOMPARE(ini.value("Schriftart Redner", "FaceName").value_or(""),
             std::string("DejaVu Sans Mono"));
    // The colour is written as one decimal number, the same value that reports::rgb yields, and
    // not as three parts.
    QCOMPARE(ini.value("Schriftart Redner", "RGB").value_or(""),
             std::to_string(reports::rgb(0, 0, 255)));
}

void ReportsViewTest::pdfHasTheReportsPages() {
    // The PDF is checked through these outside tools, so without either of them the test is
    // skipped and not failed.
    if (tool("pdfinfo").isEmpty() || tool("pdftotext").isEmpty())
        QSKIP("poppler-utils (pdfinfo, pdftotext) are not installed");
    Program p;
    QVERIFY(p.view->showReport(1, {0, 3, 0, 0}));
    const QString pdf = p.file("bericht.pdf");
    p.savePdfTo(pdf);
    QVERIFY(QFile::exists(pdf));
    QCOMPARE(pdfPageCount(pdf), p.view->model().pageCount());
    // 8 × 11 inches.
    QVERIFY2(pdfPageSize(pdf).startsWith(QStringLiteral("576 x 792 pts")),
             qPrintable(pdfPageSize(pdf)));
    const QStringList pages = pdfPages(pdf);
    // Checks number and order at once: a missing page, a doubled one or two swapped ones each give
    // another list.
    QCOMPARE(pageNumbers(pages), (QList<int>{1, 2, 3}));
    for (int i = 0; i < pages.size(); ++i) {
        QVERIFY(pages[i].contains(QStringLiteral("Testbericht")));
        QVERIFY(pages[i].contains(QStringLiteral("Ende Seite %1").arg(i + 1)));
        // Only the page's own band shows.
        QCOMPARE(pages[i].count(QStringLiteral("Ende Seite")), 1);
    }
    // The printing flag has to be down again after the file is written. Left set, it would make
    // the main window refuse to close.
    QVERIFY(!p.view->model().printing());
    QVERIFY(p.prompt.shown.empty());
}

void ReportsViewTest::pdfThatCannotBeWrittenIsReported() {
    Program p;
    QVERIFY(p.view->showReport(1, {0, 1, 0, 0}));
    // The folders in this path do not exist, so the file cannot be opened for writing. What is
    // expected is exactly one message that contains the path, and no file.
    const QString pdf = p.file("fehlt/gibt es nicht/bericht.pdf");
    p.savePdfTo(pdf);
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(p.prompt.shown.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(p.prompt.lastText()).contains(pdf));
}

void ReportsViewTest::printingToAPdfPrinterGivesTheSamePages() {
    if (tool("pdfinfo").isEmpty() || tool("pdftotext").isEmpty())
        QSKIP("poppler-utils (pdfinfo, pdftotext) are not installed");
    Program p;
    QVERIFY(p.view->showReport(1, {0, 3, 0, 0}));
    QSignalSpy printing(p.commands, &ui::ReportCommands::printingChanged);
    const QString pdf = p.file("gedruckt.pdf");
    QPrinter printer(QPrinter::HighResolution);
    // With the PDF format and a file name Qt writes the pages itself, so these tests need no
    // printer installed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The arguments after the printer are the number of copies, the first and last page, both
    // included, and whether the printer can make copies itself.
    QVERIFY(p.view->printer().printJob(printer, 1, {1, 3}, true));
    QCOMPARE(pdfPageCount(pdf), 3);
    QCOMPARE(pageNumbers(pdfPages(pdf)), (QList<int>{1, 2, 3}));
    // One signal when the job starts and one when it ends, so a listener can lock and release its
    // controls in pairs.
    QCOMPARE(printing.count(), 2);
    QCOMPARE(printing.at(0).at(0).toBool(), true);
    QCOMPARE(printing.at(1).at(0).toBool(), false);
    QCOMPARE(printer.copyCount(), 1);

    // A part of the range.
    QVERIFY(p.view->printer().printJob(printer, 1, {2, 3}, true));
    // The same printer object and file serve a second job, which replaces the first file: only
    // pages 2 and 3 are left in it.
    QCOMPARE(pageNumbers(pdfPages(pdf)), (QList<int>{2, 3}));
}

void ReportsViewTest::eachSheetIsOnePassOverItsOwnPage() {
    Program p;
    std::vector<reports::PageSelection> passes;
    // Registering under the same number replaces the renderer that Program added. This one notes
    // the selection of each pass and then draws as before, so the pages are still real ones.
    p.view->registry().add(
        reports::kScheduleReport,
        [&passes](const data::CZvDoc& doc, reports::Canvas& canvas,
                  const reports::ReportParameters& params, const reports::ReportFonts& fonts,
                  const reports::ScreenContext& screen, reports::PageSelection selection) {
            passes.push_back(selection);
            return testRenderer(doc, canvas, params, fonts, screen, selection);
        });
    QVERIFY(p.view->showReport(1, {0, 3, 0, 0}));
    using reports::PageSelection;

    // The PDF file: one counting pass that draws nothing, then each page once.
    passes.clear();
    p.savePdfTo(p.file("seiten.pdf"));
    // The counting pass comes first because the number of pages is known only from the renderer's
    // result. After it each sheet asks for one page alone.
    QCOMPARE(passes, (std::vector<PageSelection>{PageSelection::none(), PageSelection::only(1),
                                                 PageSelection::only(2), PageSelection::only(3)}));

    // A printer that cannot make copies: the pages in the order the copies bookkeeping yields.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(p.file("zweimal.pdf"));
    // Drops the passes of the PDF file, so that only those of the print job are compared.
    passes.clear();
    QVERIFY(p.view->printer().printJob(printer, 2, {2, 3}, false));
    // The expected order comes from the same class the printer works with: told that the printer
    // makes no copies, then given two copies of pages 2 to 3. sequence() gets the report's full
    // page count, 3, and gives 2, 3, 2, 3.
    reports::PrintCopies expected;
    expected.prepare(false);
    expected.chosen(2, {2, 3});
    std::vector<PageSelection> sheets{PageSelection::none()};
    for (int page : expected.sequence(3))
        sheets.push_back(PageSelection::only(page));
    QCOMPARE(passes, sheets);
    // The count is also fixed as a number, because a mistake inside PrintCopies would change both
    // sides of the comparison above alike. One counting pass and two copies of two pages make 5.
    QCOMPARE(passes.size(), std::size_t{5});
}

void ReportsViewTest::printerThatCannotMakeCopiesGetsTheRangeRepeated() {
    if (tool("pdfinfo").isEmpty() || tool("pdftotext").isEmpty())
        QSKIP("poppler-utils (pdfinfo, pdftotext) are not installed");
    Program p;
    QVERIFY(p.view->showReport(1, {0, 3, 0, 0}));
    const QString pdf = p.file("kopien.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(p.view->printer().printJob(printer, 3, {1, 3}, false));
    // Three copies of three pages give nine sheets, in full sets: 1, 2, 3 and then again from 1,
    // not each page three times in a row.
    QCOMPARE(pdfPageCount(pdf), 9);
    QCOMPARE(pageNumbers(pdfPages(pdf)), (QList<int>{1, 2, 3, 1, 2, 3, 1, 2, 3}));
    // The printer's own copy count has to stay at 1. Repeating the pages and also asking the
    // printer for three copies would give 27 sheets.
    QCOMPARE(printer.copyCount(), 1);
    // The bookkeeping has counted down to 0, so no copies are carried over into the next job.
    QCOMPARE(p.view->model().copies().copiesStill(), 0);
}

void ReportsViewTest::printWithoutPrinterShowsTheMessage() {
    if (ui::ReportPrinter::printerAvailable())
        QSKIP("a printer is installed here");
    Program p;
    // Without a printer the model works with 300 by 300 dots per inch, so pages can still be laid
    // out for a PDF or the preview.
    QCOMPARE(p.view->model().printer(), (reports::Resolution{300, 300}));
    QVERIFY(p.view->showReport(1, {0, 1, 0, 0}));
    // The command is taken, but instead of the print dialog exactly one message appears.
    QVERIFY(p.commands->run(shell::cmd::kPrint));
    QCOMPARE(p.prompt.shown.size(), std::size_t{1});
    QCOMPARE(p.prompt.lastText(),
             std::string("Kein Drucker verfügbar.  Überprüfe ob ein Drucker installiert ist und "
                         "versuche erneut zu drucken."));
}

void ReportsViewTest::previewShowsTwoPagesAndTurnsThem() {
    Program p;
    p.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.frame.get()));
    QVERIFY(p.view->showReport(1, {0, 3, 0, 0}));
    QSignalSpy printing(p.commands, &ui::ReportCommands::printingChanged);

    // A check that fails inside the lambda leaves only the lambda. The flag is set near its end,
    // so after exec returns it shows whether all the checks before it were passed.
    bool checked = false;
    // Capturing by reference is enough here: the check runs while the command below is still
    // blocked in the dialog, so the locals are alive.
    whenModal([&](QWidget* modal) {
        auto* preview = qobject_cast<ui::ReportPreviewDialog*>(modal);
        // Another dialog, or none, ends the check early. The dialog is closed so the command can
        // return, and the flag stays false.
        if (preview == nullptr) {
            if (modal != nullptr)
                modal->close();
            return;
        }
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        QCOMPARE(preview->pageCount(), 3);
        QCOMPARE(preview->pagesShown(), 2);
        QCOMPARE(preview->firstPage(), 1);
        // An open preview counts as printing, which is why the main window refuses to close
        // further down.
        QVERIFY(p.view->model().printing());
        testing::saveScreenshot(preview, QStringLiteral("report_preview"));

        QTest::keyClick(preview, Qt::Key_PageDown);
        // Turning moves on by one page, not by the two that are shown: pages 1 and 2 become pages
        // 2 and 3.
        QCOMPARE(preview->firstPage(), 2);
        QTest::keyClick(preview, Qt::Key_PageDown); // pages 2 and 3 are the last two
        QCOMPARE(preview->firstPage(), 2);
        QTest::keyClick(preview, Qt::Key_PageUp);
        QCOMPARE(preview->firstPage(), 1);
        QVERIFY(preview->findChild<QPushButton*>(QStringLiteral("previewPdfButton")) != nullptr);

        // Closing the main window now is refused.
        QVERIFY(p.commands->closeRequested());
        QCOMPARE(p.prompt.lastText(), std::string("Use Close Button"));
        checked = true;
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    QVERIFY(p.commands->run(shell::cmd::kPrintPreview));
    QVERIFY(checked);
    QVERIFY(!p.view->model().printing());
    QVERIFY(p.view->reportMode());
    // Printing goes on when the preview opens and off when it closes, and both changes are
    // reported.
    QCOMPARE(printing.count(), 2);

    // One page only: one page shown.
    QVERIFY(p.view->showReport(1, {0, 1, 0, 0}));
    // Built directly and never shown: the page count and the number of sheets are settled in the
    // constructor.
    ui::ReportPreviewDialog single(p.view->printer(), p.view->model().printer());
    QCOMPARE(single.pageCount(), 1);
    QCOMPARE(single.pagesShown(), 1);
}

void ReportsViewTest::previewButtonsAreReachedByTabAndCtrlPPrints() {
    Program p;
    QVERIFY(p.view->showReport(1, {0, 3, 0, 0}));
    ui::ReportPreviewDialog preview(p.view->printer(), p.view->model().printer());
    int printed = 0;
    int pdfs = 0;
    // The preview does not print by itself. It calls the handler and passes itself as the parent,
    // so that a dialog opened there lies above the preview.
    preview.setPrintHandler([&](QWidget* parent) {
        QCOMPARE(parent, &preview);
        ++printed;
    });
    preview.setPdfHandler([&](QWidget*) { ++pdfs; });
    preview.show();
    // Keyboard focus exists only in the active window. Without this and the wait below
    // focusWidget() could be null and the Tab steps would go nowhere.
    preview.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&preview));

    // The texts and enabling are the model's.
    using B = reports::PreviewButton;
    // The text names the mode a press leads to, not the one that is on: with two pages shown it
    // offers "Eine Seite".
    QCOMPARE(preview.button(B::PageMode)->text(), QStringLiteral("Eine Seite"));
    QVERIFY(!preview.button(B::Previous)->isEnabled());
    QCOMPARE(preview.findChild<QLabel*>(QStringLiteral("pageLabel"))->text(),
             QStringLiteral("Seiten 1–2 von 3"));

    // Tab runs along the row from the print button; disabled buttons are passed over, and
    // every button a screen reader reaches has a name.
    QCOMPARE(QApplication::focusWidget(), preview.button(B::Print));
    QStringList visited;
    // Six buttons can take the focus, so the seventh step shows that Tab wraps round to the print
    // button. The key is pressed after the name is noted, so the loop ends one button further on,
    // at the PDF button.
    for (int i = 0; i < 7; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QVERIFY(!focus->accessibleName().isEmpty());
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited,
             (QStringList{QStringLiteral("previewPrintButton"), QStringLiteral("previewPdfButton"),
                          QStringLiteral("nextPageButton"), QStringLiteral("pageModeButton"),
                          QStringLiteral("zoomInButton"), QStringLiteral("closePreviewButton"),
                          QStringLiteral("previewPrintButton")}));

    // Space presses the button that has the focus.
    QCOMPARE(QApplication::focusWidget(), preview.button(B::SavePdf));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(pdfs, 1);

    // Ctrl+P prints from wherever the focus is; the preview stays open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printed, 1);
    QVERIFY(preview.isVisible());

    // Turning to the last pages disables "Nächste Seite" and enables "Vorherige Seite".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    // With three pages and two shown, 2 is the last possible first page, so one turn already
    // reaches the end.
    QCOMPARE(preview.firstPage(), 2);
    QVERIFY(!preview.button(B::Next)->isEnabled());
    QVERIFY(preview.button(B::Previous)->isEnabled());
    preview.button(B::PageMode)->click();
    // One page is shown from now on, so the text of the button changes to the way back.
    QCOMPARE(preview.pagesShown(), 1);
    QCOMPARE(preview.button(B::PageMode)->text(), QStringLiteral("Zwei Seiten"));
    testing::saveScreenshot(&preview, QStringLiteral("report_preview_one_page"));
    preview.button(B::Close)->click();
    QVERIFY(!preview.isVisible());
}

void ReportsViewTest::frameTakesItsReportAndConsolePlaces() {
    Program p;
    p.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.frame.get()));
    p.frame->move(40, 30);
    // Moves and size changes reach the program through the window system some time after the call,
    // so these comparisons are repeated until they hold or time out.
    QTRY_COMPARE(p.view->model().frame().remembered(reports::ViewMode::Console),
                 std::optional<reports::Point>(reports::Point{40, 30}));

    QVERIFY(p.view->showReport(1, {0, 1, 0, 0}));
    const reports::Rect report = p.view->model().frame().reportRect();
    // The report rectangle is the whole frame, title and borders included.
    QTRY_COMPARE(p.frame->frameGeometry().size(), QSize(report.width(), report.height()));

    // The user moves and resizes the report window; back in the console the window returns to
    // its console place, and the next report takes the report place again.
    p.frame->move(60, 50);
    p.frame->resize(500, 400);
    // size() leaves out title and borders, while the model keeps the outer rectangle. That is why
    // the next line compares with frameGeometry().
    QTRY_COMPARE(p.frame->size(), QSize(500, 400));
    // Waits until the model has taken in the new size. Going back to the console earlier could
    // store the old report place, and the last checks would then fail.
    QTRY_COMPARE(p.view->model().frame().reportRect().width(), p.frame->frameGeometry().width());
    QVERIFY(p.commands->run(shell::cmd::kBackToConsole));
    QTRY_COMPARE(p.frame->pos(), QPoint(40, 30));
    QVERIFY(p.view->showReport(1, {0, 1, 0, 0}));
    QTRY_COMPARE(p.frame->pos(), QPoint(60, 50));
    QTRY_COMPARE(p.frame->size(), QSize(500, 400));
}

void ReportsViewTest::scheduleReportIsShown() {
    // Here the schedule's own renderer draws, not the test one, so page count and texts depend on
    // the fixture's data.
    Program p(false);
    QVERIFY(p.view->registry().has(reports::kScheduleReport));
    p.frame->resize(860, 900);
    p.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.frame.get()));
    QVERIFY(p.view->showReport(1, {static_cast<std::uint16_t>(p.doc.currentWeek()), 12, 0, 0}));
    // The count is now 12 weeks and no longer a number of pages, so only a lower limit can be
    // checked.
    QVERIFY(p.view->model().pageCount() >= 1);
    QTest::qWait(50);
    testing::saveScreenshot(p.frame.get(), QStringLiteral("report_view_schedule"));

    // A plain return and not a skip, because the screen part above has already been checked.
    if (tool("pdfinfo").isEmpty())
        return;
    const QString pdf = p.file("planung.pdf");
    p.savePdfTo(pdf);
    // The PDF is compared with the count at 300 by 300 dots per inch and not with the one the
    // model holds for the screen, since the two are laid out at different resolutions.
    QCOMPARE(pdfPageCount(pdf), p.view->printer().pageCountAt({300, 300}));
    const QByteArray shots = qgetenv("ZELVO_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        const QString kept = QString::fromLocal8Bit(shots) + QStringLiteral("/report_schedule.pdf");
        // QFile::copy does not overwrite, so a file left by an earlier run has to go first.
        // Removing one that is not there does no harm.
        QFile::remove(kept);
        QVERIFY(QFile::copy(pdf, kept));
    }
    if (!tool("pdftotext").isEmpty())
        QVERIFY(pdfPages(pdf).value(0).contains(QStringLiteral("Planung Öffentliche Vorträge")));
}

void ReportsViewTest::scheduleCommandAsksForTheWeeksFirst() {
    Program p;
    // Unlike the print commands this one is enabled in the console, since it is the way into
    // report mode.
    QVERIFY(p.commands->action(shell::cmd::kReportSchedule)->isEnabled());
    p.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.frame.get()));

    // Abbrechen: neither mode nor report change.
    whenModal([](QWidget* modal) {
        QVERIFY(modal != nullptr);
        QCOMPARE(modal->objectName(), QStringLiteral("weekRangeDialog"));
        auto* cancel = modal->findChild<QPushButton*>(QStringLiteral("cancelButton"));
        QVERIFY(cancel != nullptr);
        cancel->click();
    });
    // Returns true although the user cancelled: the command was handled, only without effect.
    QVERIFY(p.commands->run(shell::cmd::kReportSchedule));
    QVERIFY(!p.view->reportMode());

    // Created after the cancelled try, so a count of 1 below belongs to the OK alone.
    QSignalSpy modes(p.commands, &ui::ReportCommands::modeChanged);
    whenModal([](QWidget* modal) {
        QVERIFY(modal != nullptr);
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("okButton"));
        QVERIFY(ok != nullptr);
        ok->click();
    });
    QVERIFY(p.commands->run(shell::cmd::kReportSchedule));
    QVERIFY(p.view->reportMode());
    QCOMPARE(p.view->model().report(), 1);
    QVERIFY(p.view->model().parameters().count >= 1);
    QCOMPARE(modes.count(), 1);
    QVERIFY(p.commands->action(shell::cmd::kPrint)->isEnabled());
}

void ReportsViewTest::printSetupReadsTheResolutionAgain() {
    Program p;
    // A resolution that no printer reports shows whether it was read again.
    const reports::Resolution marker{123, 123};
    // Overwrites the resolution read so far. If the marker is still there afterwards nothing was
    // read; if it is gone, a new value was.
    p.view->model().setPrinterResolution(marker);
    const QString printerBefore = p.view->printer().printer().printerName();

    // Cancel: the set-up offers the printer choice and changes nothing.
    bool checked = false;
    // As in the preview test, the flag shows that the check ran to its end and did not stop at a
    // failed comparison.
    whenModal([&checked](QWidget* modal) {
        QVERIFY(modal != nullptr);
        QCOMPARE(modal->objectName(), QStringLiteral("printSetupDialog"));
        QVERIFY(qobject_cast<QPrintDialog*>(modal) != nullptr);
        auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
        QVERIFY(printers != nullptr);
        QVERIFY(printers->isVisibleTo(modal));
        // Every printer of the system is offered; printing to a file is not part of the set-up.
        QCOMPARE(printers->count(), QPrinterInfo::availablePrinterNames().size());
        auto* buttons = modal->findChild<QDialogButtonBox*>();
        QVERIFY(buttons != nullptr);
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        testing::saveScreenshot(modal, QStringLiteral("print_setup_dialog"));
        checked = true;
        // Rejecting the dialog directly has the effect of Cancel. Marker and printer name both
        // have to be the same afterwards.
        qobject_cast<QDialog*>(modal)->reject();
    });
    QVERIFY(p.commands->run(shell::cmd::kPrintSetup));
    QVERIFY(checked);
    QCOMPARE(p.view->model().printer(), marker);
    QCOMPARE(p.view->printer().printer().printerName(), printerBefore);

    // OK: the resolution of the printer chosen is read again.
    whenModal([](QWidget* modal) {
        QVERIFY(modal != nullptr);
        qobject_cast<QDialog*>(modal)->accept();
    });
    QVERIFY(p.commands->run(shell::cmd::kPrintSetup));
    // With no printer the fallback of 300 by 300 replaces the marker; with one, the resolution has
    // to be that of the printer now chosen.
    if (!ui::ReportPrinter::printerAvailable())
        QCOMPARE(p.view->model().printer(), (reports::Resolution{300, 300}));
    else
        QCOMPARE(p.view->model().printer().x, p.view->printer().printer().resolution());
}

// The pages shown, as the widget's accessible children.
static QList<QAccessibleInterface*> accessiblePages(QWidget* widget) {
    QList<QAccessibleInterface*> pages;
    // Qt keeps and owns these interfaces, so they are not deleted here. They describe the pages of
    // the moment, and the tests fetch the list again after each change.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    for (int i = 0; iface != nullptr && i < iface->childCount(); ++i) {
        // The role picks out the pages. Other children, such as scroll bars, have other roles and
        // would otherwise upset the counts.
        if (iface->child(i)->role() == QAccessible::Section)
            pages.append(iface->child(i));
    }
    return pages;
}

void ReportsViewTest::pagesAreReadableByScreenReaders() {
    Program p;
    p.frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.frame.get()));
    QVERIFY(accessiblePages(p.view).isEmpty()); // the console draws no pages

    QVERIFY(p.view->showReport(1, {static_cast<std::uint16_t>(p.doc.currentWeek()), 3, 0, 0}));
    const QList<QAccessibleInterface*> pages = accessiblePages(p.view);
    QCOMPARE(pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString text = pages[i]->text(QAccessible::Value);
        const QString n = QString::number(i + 1);
        // Each page holds its own texts, top to bottom, and its title band.
        const auto top = text.indexOf(QStringLiteral("Seite ") + n + QStringLiteral(" von 3"));
        // The end line has to come after the first line in the text, which shows that the order
        // runs from top to bottom. The check further down looks for the next page's end line, so
        // text that leaks in from the page below is noticed.
        const auto bottom = text.indexOf(QStringLiteral("Ende Seite ") + n);
        QVERIFY2(top >= 0 && bottom > top, qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Testbericht")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Ende Seite ") + QString::number(i + 2)));
        QVERIFY(!pages[i]->text(QAccessible::Name).isEmpty());
        // The name is the first line of the page's text, so a reader hears a short title before
        // the whole page.
        QCOMPARE(pages[i]->text(QAccessible::Name), text.section(QLatin1Char('\n'), 0, 0));

        QAccessibleTextInterface* reader = pages[i]->textInterface();
        QVERIFY(reader != nullptr);
        QCOMPARE(reader->characterCount(), text.size());
        QCOMPARE(reader->text(0, reader->characterCount()), text);
        // A start before the text is taken as 0, so -5 to 4 gives the first four characters.
        QCOMPARE(reader->text(-5, 4), text.left(4));
    }
    // The view takes the name of its first page, which is the one on the screen before any
    // scrolling.
    QCOMPARE(QAccessible::queryAccessibleInterface(p.view)->text(QAccessible::Name),
             pages[0]->text(QAccessible::Name));
    const int pageHeight = 11 * p.view->model().screen().y;
    // The rectangles follow the stacked pages: at 96 dots per inch the second page starts 1056
    // pixels below the first, and each is 768 wide. Page 2 has its rectangle although it may lie
    // outside the viewport.
    QCOMPARE(pages[1]->rect().top() - pages[0]->rect().top(), pageHeight);
    QCOMPARE(pages[0]->rect().width(), 8 * p.view->model().screen().x);

    // The same texts a pass of the renderer draws for the page, in reading order.
    const std::vector<std::string> texts = ui::reportPageTexts(*p.view);
    QCOMPARE(texts.size(), std::size_t{3});
    QCOMPARE(pages[2]->text(QAccessible::Value), QString::fromStdString(texts[2]));

    // A new report replaces the pages; the console has none.
    QVERIFY(p.view->showReport(1, {static_cast<std::uint16_t>(p.doc.currentWeek()), 1, 0, 0}));
    QCOMPARE(accessiblePages(p.view).size(), 1);
    QVERIFY(accessiblePages(p.view)[0]
                ->text(QAccessible::Value)
                .contains(QStringLiteral("Seite 1 von 1")));
    p.view->backToConsole();
    QVERIFY(accessiblePages(p.view).isEmpty());
}

void ReportsViewTest::previewPagesAreReadableByScreenReaders() {
    Program p;
    QVERIFY(p.view->showReport(1, {static_cast<std::uint16_t>(p.doc.currentWeek()), 3, 0, 0}));
    // The dialog and the expected texts below use the same resolution, so both come from the same
    // layout.
    const reports::Resolution resolution = p.view->model().printer();
    ui::ReportPreviewDialog preview(p.view->printer(), resolution);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    auto* sheets = preview.findChild<QWidget*>(QStringLiteral("previewPages"));
    QVERIFY(sheets != nullptr);
    // Unlike the report view, the sheets' widget keeps a fixed name whatever page is shown.
    QCOMPARE(QAccessible::queryAccessibleInterface(sheets)->text(QAccessible::Name),
             QStringLiteral("Druckvorschau"));
    const std::vector<std::string> printed =
        p.view->printer().pageTextsAt(resolution, reports::PageSelection::all());
    QCOMPARE(printed.size(), std::size_t{3});

    // Two sheets side by side, each with the texts the printer gets for its page.
    QList<QAccessibleInterface*> pages = accessiblePages(sheets);
    QCOMPARE(pages.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString text = pages[i]->text(QAccessible::Value);
        QCOMPARE(text, QString::fromStdString(printed[static_cast<std::size_t>(i)]));
        QVERIFY2(text.contains(QStringLiteral("Seite %1 von 3").arg(i + 1)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Ende Seite %1").arg(i + 1)), qPrintable(text));
        QCOMPARE(pages[i]->text(QAccessible::Name), text.section(QLatin1Char('\n'), 0, 0));
        QAccessibleTextInterface* reader = pages[i]->textInterface();
        QVERIFY(reader != nullptr);
        QCOMPARE(reader->text(0, reader->characterCount()), text);
        // Accessible rectangles are in screen coordinates, so the widget's own area is mapped to
        // the screen before the two are compared. Each sheet has to lie fully inside it.
        const QRect sheet = pages[i]->rect();
        QVERIFY(!sheet.isEmpty());
        QVERIFY(QRect(sheets->mapToGlobal(QPoint(0, 0)), sheets->size()).contains(sheet));
    }
    QVERIFY(pages[0]->rect().right() < pages[1]->rect().left());

    // Turning the pages shows the next two; one page at a time leaves one sheet.
    using B = reports::PreviewButton;
    preview.press(B::Next);
    // Fetched again because the children change with the pages. One turn moves on by one page, so
    // the sheets now hold pages 2 and 3, entries 1 and 2 of the list.
    pages = accessiblePages(sheets);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0]->text(QAccessible::Value), QString::fromStdString(printed[1]));
    QCOMPARE(pages[1]->text(QAccessible::Value), QString::fromStdString(printed[2]));
    preview.press(B::PageMode);
    pages = accessiblePages(sheets);
    QCOMPARE(pages.size(), 1);
    // firstPage() counts from 1 and the list from 0. The page is asked for and not written as a
    // number, so the check holds whichever page is left in view.
    QCOMPARE(pages[0]->text(QAccessible::Value),
             QString::fromStdString(printed[static_cast<std::size_t>(preview.firstPage() - 1)]));
}

// QTEST_MAIN creates the application object that the widgets need and runs the slots. The include
// after it is required because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(ReportsViewTest)
#include "reports_view_test.moc"
