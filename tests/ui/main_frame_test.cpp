// The main window on a copy of the fixture data folder: what it offers, what its console bar
// holds, what its commands open, the schedule shown in report mode with its print, preview, PDF,
// font and settings commands, and what closing it does in each mode.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "data/czv_doc.hpp"
#include "data/ini_file.hpp"
#include "platform/clock.hpp"
#include "shell/command_table.hpp"
#include "shell/help_topics.hpp"
#include "shell_test_support.hpp"
#include "support/fixture_document.hpp"
#include "support/screenshot.hpp"
#include "ui/reports/czv_view.hpp"
#include "ui/reports/report_commands.hpp"
#include "ui/reports/report_printer.hpp"
#include "ui/shell/console_bar_widget.hpp"
#include "ui/shell/help_controller.hpp"
#include "ui/shell/help_dialog.hpp"
#include "ui/shell/main_frame.hpp"

using namespace zelvo;

class MainFrameTest : public QObject {
    Q_OBJECT

private:
    testing::MainWindowOnFixture w_;

    QStringList menuTitles() const {
        QStringList titles;
        for (QAction* a : w_.frame->menuBar()->actions()) {
            titles << a->text();
        }
        return titles;
    }

    QMenu* menuNamed(const QString& title) const {
        for (QAction* a : w_.frame->menuBar()->actions()) {
            if (a->text() == title) {
                return a->menu();
            }
        }
        return nullptr;
    }

    // A separator becomes "-", so it takes part in the comparison: one appearing in a menu whose
    // expected list has none makes the test fail. The menu is dereferenced at once and must not be
    // null.
    static QStringList entriesOf(const QMenu* menu) {
        QStringList entries;
        for (QAction* a : menu->actions()) {
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        return entries;
    }

    QPushButton* consoleButton(const char* name) const {
        return w_.frame->consoleBar()->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Runs the command (or clicks) that opens "Wähle Wochen" and answers it with OK on the
    // weeks it proposes, or with Abbrechen.
    void answerWeekChooser(const std::function<void()>& open, bool ok) {
        // Stays empty when no modal dialog appears, and the comparison after open() then fails
        // instead of passing unnoticed.
        QString dialogName;
        testing::whenModal([&](QWidget* modal) {
            dialogName = modal->objectName();
            testing::saveScreenshot(modal, QStringLiteral("main-window-week-chooser"));
            auto* button = modal->findChild<QPushButton*>(ok ? QStringLiteral("okButton")
                                                             : QStringLiteral("cancelButton"));
            if (button != nullptr) {
                button->click();
            } else {
                // Without the button the dialog would keep its event loop running and open() would
                // not return. The handler gets a plain QWidget, which has no reject(), so the
                // dialog's slot is called by its name.
                QMetaObject::invokeMethod(modal, "reject");
            }
        });
        open();
        // A failed check leaves only this helper, as QCOMPARE and QVERIFY simply return from the
        // function they stand in. The calling test is marked as failed but runs on.
        QCOMPARE(dialogName, QStringLiteral("weekRangeDialog"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // "Laufende Planung" with the weeks proposed, as the coordinator would start it.
    void showSchedule() {
        answerWeekChooser(
            [this] { QTest::mouseClick(consoleButton("scheduleReportButton"), Qt::LeftButton); },
            true);
        QVERIFY(w_.frame->reportMode());
    }

    bool enabled(int commandId) const {
        const QAction* a = w_.frame->action(commandId);
        return a != nullptr && a->isEnabled();
    }

private slots:
    void init() { QVERIFY(w_.start()); }

    void cleanup() { w_.stop(); }

    void opensWithTitleMenusToolbarAndDate() {
        QCOMPARE(w_.frame->windowTitle(),
                 QStringLiteral("Planungsprogramm für Öffentliche Vorträge - Zelvo"));
        QCOMPARE(menuTitles(),
                 (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"),
                              QStringLiteral("&Planung"), QStringLiteral("&Ansicht"),
                              QStringLiteral("&Schriften"), QStringLiteral("&Einstellungen"),
                              QStringLiteral("&Hilfe")}));
        QCOMPARE(entriesOf(menuNamed(QStringLiteral("&Datei"))),
                 (QStringList{
                     QStringLiteral("&Druck..."), QStringLiteral("Druck&vorschau"),
                     QStringLiteral("Druck&einstellung..."), QStringLiteral("Als PDF speichern…"),
                     QStringLiteral("Als E-&Mail öffnen…"),
                     QStringLiteral("Termine als &Kalender speichern…"),
                     QStringLiteral("&Termine eines Bruders als Kalender speichern…"),
                     QStringLiteral("&Erstellen und Export eines Pakets"),
                     QStringLiteral("&Import Versammlungsdaten"), QStringLiteral("Import CSV"),
                     QStringLiteral("&Backup und Wiederherstellung"),
                     QStringLiteral("&Zurück zur Eingabe"), QStringLiteral("&Verlassen")}));
        QCOMPARE(w_.frame->action(shell::cmd::kPrint)->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(
            entriesOf(menuNamed(QStringLiteral("&Ansicht"))),
            (QStringList{QStringLiteral("&Planung"), QStringLiteral("&Redner - Vorträge"),
                         QStringLiteral("&Vortrag - Redner"), QStringLiteral("R&edner- Rückblick"),
                         QStringLiteral("V&orträge - Rückblick"),
                         QStringLiteral("&Auswärts gehaltene Vorträge - Rückblick"),
                         QStringLiteral("&Jahresübersicht Vorträge"),
                         QStringLiteral("&Zuteilungslisten"), QStringLiteral("Wachtturm-Leser"),
                         QStringLiteral(" Arbeitsblatt örtliche Vorträge "),
                         QStringLiteral("örtlichen Redner"),
                         QStringLiteral("Vortrags-Koordinatoren")}));
        QCOMPARE(entriesOf(menuNamed(QStringLiteral("&Schriften"))),
                 (QStringList{QStringLiteral("&Überschrift"), QStringLiteral("&Datum"),
                              QStringLiteral("&Vorträge"), QStringLiteral("&Erklärungen"),
                              QStringLiteral("&Redner"), QStringLiteral("&Text"),
                              QStringLiteral("&Kleiner Text"), QStringLiteral("&Fehler")}));
        // "&Einstellungen" is an entry of the menu bar itself.
        QVERIFY(menuNamed(QStringLiteral("&Einstellungen")) == nullptr);

        auto* tools = w_.frame->findChild<QToolBar*>(QStringLiteral("mainToolBar"));
        QVERIFY(tools != nullptr);
        QStringList tips;
        int gaps = 0;
        for (QAction* a : tools->actions()) {
            if (a->isSeparator()) {
                ++gaps;
            } else {
                tips << a->toolTip();
                QVERIFY(!a->icon().isNull());
            }
        }
        QCOMPARE(tips, (QStringList{
                           QStringLiteral("Zurück zur Eingabe"), QStringLiteral("Backup"),
                           QStringLiteral("Drucken"), QStringLiteral("Druckvorschau"),
                           QStringLiteral("Zusammenfassung"), QStringLiteral("Unsere Vorträge"),
                           QStringLiteral("Vorsitz"), QStringLiteral("Bewirtung"),
                           QStringLiteral("Wachtturm-Leser"), QStringLiteral("Auswärtige Redner"),
                           QStringLiteral("Versammlungen"), QStringLiteral("Brüder"),
                           QStringLiteral("Vorträge"), QStringLiteral("Unsere Versammlung"),
                           QStringLiteral("Wunschliste"), QStringLiteral("Über Zelvo"),
                           QStringLiteral("Hilfe zu einem Element")}));
        QCOMPARE(gaps, 5);
        auto* date = w_.frame->findChild<QLabel*>(QStringLiteral("datePane"));
        QVERIFY(date != nullptr);
        QCOMPARE(date->text(), QStringLiteral("Dez 18, 2026"));
        QVERIFY(date->width() >= date->fontMetrics().horizontalAdvance(date->text()));
        // Every command of the table is offered, in the menus or by its key alone.
        for (const shell::Command& c : shell::commands()) {
            QVERIFY2(w_.frame->action(c.id) != nullptr, c.caption.data());
        }
        // Console mode: the window has no maximise box.
        QVERIFY(!w_.frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        testing::saveScreenshot(w_.frame.get(), QStringLiteral("main-window"));
    }

    void consoleBarShowsTheGroupsOfExistingFunctions() {
        ui::ConsoleBarWidget* bar = w_.frame->consoleBar();
        QVERIFY(bar != nullptr && bar->isVisible());
        auto* reports = bar->findChild<QGroupBox*>(QStringLiteral("reportsGroup"));
        auto* planning = bar->findChild<QGroupBox*>(QStringLiteral("planningGroup"));
        auto* setup = bar->findChild<QGroupBox*>(QStringLiteral("setupGroup"));
        QVERIFY(reports != nullptr && planning != nullptr && setup != nullptr);
        QCOMPARE(reports->title(), QStringLiteral(" Ansicht und Berichte "));
        QCOMPARE(planning->title(), QStringLiteral(" Planung "));
        QCOMPARE(setup->title(), QStringLiteral(" Setup und Einstellung "));

        const struct {
            const char* name;
            const char* caption;
            QGroupBox* group;
        } buttons[] = {
            {"scheduleReportButton", "Laufende Planung", reports},
            {"speakersReportButton", "Redner - Vorträge", reports},
            {"talksReportButton", "Vortrag - Redner", reports},
            {"speakerInfoButton", "Info an Redner", reports},
            {"assignmentListsButton", "Zuteilungslisten", reports},
            {"yearChecklistButton", "Vortrags-Checkliste jährlich", reports},
            {"reviewButton", "Rückblick", reports},
            {"summaryButton", "Zusammenfassung", planning},
            {"incomingButton", "Örtliche Vorträge", planning},
            {"outgoingButton", "Auswärtige Redner", planning},
            {"chairmanButton", "Vorsitzender", planning},
            {"hospitalityButton", "Bewirtung", planning},
            {"readerButton", "Leser", planning},
            {"congregationsButton", "Versammlungen", setup},
            {"brothersButton", "Brüder", setup},
            {"ownCongregationButton", "Unsere Versammlung", setup},
            {"wishListButton", "Wunschliste", setup},
            {"circuitsButton", "Kreise", setup},
            {"talksButton", "Vorträge", setup},
            {"weekRecordsButton", "Rückblick bearbeiten", setup},
            {"exitButton", "Programm verlassen", nullptr},
        };
        for (const auto& b : buttons) {
            auto* button = bar->findChild<QPushButton*>(QString::fromLatin1(b.name));
            QVERIFY2(button != nullptr, b.name);
            QCOMPARE(button->text(), QString::fromUtf8(b.caption));
            QVERIFY(button->isVisible() && button->isEnabled());
            if (b.group != nullptr) {
                QVERIFY(b.group->isAncestorOf(button));
            }
            // Nothing of a button is cut off.
            QVERIFY2(button->width() >= button->sizeHint().width(), b.name);
        }
    }

    void hoveringAButtonShowsItsPrompt() {
        auto* summary =
            w_.frame->consoleBar()->findChild<QPushButton*>(QStringLiteral("summaryButton"));
        QVERIFY(summary != nullptr);
        QStatusTipEvent tip(summary->statusTip());
        QApplication::sendEvent(summary, &tip);
        QCOMPARE(w_.frame->paneText(0), QStringLiteral("Plane Zusammenfassung"));

        // The toolbar's print button and the menu entry of the PDF command show their prompts.
        auto* tools = w_.frame->findChild<QToolBar*>(QStringLiteral("mainToolBar"));
        auto* print = qobject_cast<QToolButton*>(
            tools->widgetForAction(w_.frame->action(shell::cmd::kPrint)));
        QVERIFY(print != nullptr);
        QStatusTipEvent printTip(print->statusTip());
        QApplication::sendEvent(print, &printTip);
        QCOMPARE(w_.frame->paneText(0), QStringLiteral("Aktuelles Dokument drucken"));
        QVERIFY(menuNamed(QStringLiteral("&Datei"))
                    ->actions()
                    .contains(w_.frame->action(shell::cmd::kSavePdf)));
        // A menu shows the prompt of the entry under the mouse through the menu bar it opened
        // from.
        w_.frame->action(shell::cmd::kSavePdf)->showStatusText(w_.frame->menuBar());
        QCOMPARE(w_.frame->paneText(0),
                 QStringLiteral("Aktuellen Bericht als PDF-Datei speichern"));

        w_.frame->setPaneText(1, QStringLiteral("Woche 5"));
        QCOMPARE(w_.frame->paneText(1), QStringLiteral("Woche 5"));
    }

    void scheduleButtonAsksForTheWeeksAndShowsTheReport() {
        // Abbrechen, from the menu entry: nothing changes.
        answerWeekChooser([this] { w_.frame->action(shell::cmd::kReportSchedule)->trigger(); },
                          false);
        QVERIFY(!w_.frame->reportMode());
        QVERIFY(w_.frame->consoleBar()->isVisible());

        showSchedule();
        ui::CZvView* view = w_.frame->view();
        QVERIFY(view->isVisible());
        QVERIFY(!w_.frame->consoleBar()->isVisible());
        QCOMPARE(view->model().report(), 1);
        // The week that holds today (the current week begins next Monday) is proposed.
        QCOMPARE(view->model().parameters().startWeek,
                 static_cast<std::uint16_t>(w_.data->doc().currentWeek() - 1));
        QVERIFY(view->model().parameters().count >= 1);
        // The keys go to the report once the window is active again after the week chooser.
        QCOMPARE(w_.frame->focusWidget(), static_cast<QWidget*>(view));
        QVERIFY(QTest::qWaitForWindowActive(w_.frame.get()));
        QVERIFY(view->hasFocus());
        QVERIFY(w_.frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

        QTest::qWait(50); // the window takes its report size
        // The report fills the window below the toolbar, and the page fits across it.
        auto* stack = w_.frame->findChild<QStackedWidget*>(QStringLiteral("centralStack"));
        QVERIFY(stack != nullptr);
        QCOMPARE(view->geometry(), stack->rect());
        const int dpi = view->model().screen().x;
        QVERIFY2(view->viewport()->width() >= 8 * dpi,
                 qPrintable(QStringLiteral("viewport %1 px").arg(view->viewport()->width())));
        QVERIFY(w_.frame->height() > w_.frame->consoleBar()->sizeHint().height());
        // The page is white with the schedule's title drawn on it.
        const QImage shot = view->viewport()->grab().toImage();
        int dark = 0;
        for (int y = 0; y < std::min(shot.height(), 2 * dpi); ++y) {
            for (int x = 0; x < std::min(shot.width(), 8 * dpi); ++x) {
                dark += qGray(shot.pixel(x, y)) < 80 ? 1 : 0;
            }
        }
        QVERIFY(dark > 50);
        QCOMPARE(qGray(shot.pixel(2, 2)), 255);
        testing::saveScreenshot(w_.frame.get(), QStringLiteral("main-window-report"));
    }

    void printingAndBackAreEnabledOnlyWithAReport() {
        const int reportOnly[] = {shell::cmd::kPrint, shell::cmd::kPrintPreview,
                                  shell::cmd::kSavePdf, shell::cmd::kBackToConsole};
        const int always[] = {shell::cmd::kPrintSetup,  shell::cmd::kReportSchedule,
                              shell::cmd::kFontHeading, shell::cmd::kResetFonts,
                              shell::cmd::kSettings,    shell::cmd::kEditTalks,
                              shell::cmd::kPlanSummary, shell::cmd::kExit};
        for (int id : reportOnly) {
            QVERIFY2(!enabled(id), qPrintable(QString::number(id)));
        }
        for (int id : always) {
            QVERIFY2(enabled(id), qPrintable(QString::number(id)));
        }
        // Run anyway, a command of report mode does nothing in console mode.
        w_.frame->runCommand(shell::cmd::kBackToConsole);
        w_.frame->runCommand(shell::cmd::kPrint);
        QVERIFY(!w_.frame->reportMode());
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        showSchedule();
        for (int id : reportOnly) {
            QVERIFY2(enabled(id), qPrintable(QString::number(id)));
        }
        for (int id : always) {
            QVERIFY2(enabled(id), qPrintable(QString::number(id)));
        }

        w_.frame->runCommand(shell::cmd::kBackToConsole);
        QVERIFY(!w_.frame->reportMode());
        QVERIFY(!w_.frame->view()->reportMode());
        QVERIFY(w_.frame->consoleBar()->isVisible());
        QVERIFY(!w_.frame->view()->isVisible());
        QVERIFY(!w_.frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        for (int id : reportOnly) {
            QVERIFY2(!enabled(id), qPrintable(QString::number(id)));
        }
        // Back in console mode the window fits the console again.
        QTest::qWait(20);
        QVERIFY(w_.frame->height() < w_.frame->consoleBar()->sizeHint().height() + 200);
        QVERIFY(w_.frame->width() < w_.frame->consoleBar()->sizeHint().width() + 100);
        testing::saveScreenshot(w_.frame.get(), QStringLiteral("main-window-back-to-console"));
    }

    void escapeInTheViewReturnsToTheConsole() {
        showSchedule();
        QTest::keyClick(w_.frame->view(), Qt::Key_Escape);
        QVERIFY(!w_.frame->reportMode());
        QVERIFY(w_.frame->consoleBar()->isVisible());
        QVERIFY(!enabled(shell::cmd::kPrint));
        QVERIFY(enabled(shell::cmd::kPrintSetup));
    }

    void reportModeTakesTheReportFrameAndGivesTheConsoleItsPlaceBack() {
        // The window is shown again when report mode adds the maximise button; where it stood in
        // the console is not a place the user gave the report.
        w_.frame->move(40, 30);
        QTRY_COMPARE(w_.frame->pos(), QPoint(40, 30));
        const QSize consoleSize = w_.frame->size();
        const QRect desktop = w_.frame->screen()->geometry();
        const reports::Rect report = w_.frame->view()->model().frame().reportRect();
        const QPoint centredTop(desktop.left() + (desktop.width() - report.width()) / 2,
                                desktop.top());

        showSchedule();
        QVERIFY(w_.frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QTRY_COMPARE(w_.frame->frameGeometry().topLeft(), centredTop);
        QTRY_COMPARE(w_.frame->frameGeometry().size(), QSize(report.width(), report.height()));
        QCOMPARE(w_.frame->view()->model().frame().remembered(reports::ViewMode::Report),
                 std::optional<reports::Point>(reports::Point{centredTop.x(), centredTop.y()}));

        // The user moves and resizes the report window; the console returns to its place and
        // size, and the next report to the report's.
        w_.frame->move(70, 60);
        w_.frame->resize(520, 410);
        QTRY_COMPARE(w_.frame->size(), QSize(520, 410));
        // What is remembered is the whole frame, borders and title included, as it is placed.
        QTRY_COMPARE(w_.frame->view()->model().frame().reportRect().width(),
                     w_.frame->frameGeometry().width());
        QTest::keyClick(w_.frame->view(), Qt::Key_Escape);
        QVERIFY(!w_.frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QTRY_COMPARE(w_.frame->pos(), QPoint(40, 30));
        QTRY_COMPARE(w_.frame->size(), consoleSize);
        showSchedule();
        QTRY_COMPARE(w_.frame->pos(), QPoint(70, 60));
        QTRY_COMPARE(w_.frame->size(), QSize(520, 410));
    }

    void ctrlPPrintsOnlyWithAReport() {
        if (ui::ReportPrinter::printerAvailable()) {
            QSKIP("a printer is installed; its print dialog would wait for an answer");
        }
        QTest::keyClick(w_.frame.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(w_.data->prompt().shown.empty());
        showSchedule();
        QVERIFY(QTest::qWaitForWindowActive(w_.frame.get()));
        QTest::keyClick(w_.frame->view(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(w_.data->prompt().shown.size(), std::size_t{1});
        QCOMPARE(w_.data->prompt().lastText(), std::string(reports::kNoPrinterMessage));
        QVERIFY(w_.frame->reportMode());
    }

    void restoreIsOfferedOnlyWhileTheConsoleIsShown() {
        QVERIFY(w_.frame->action(shell::cmd::kRestore)->isEnabled());
        QVERIFY(w_.frame->action(shell::cmd::kBackup)->isEnabled());
        showSchedule();
        QVERIFY(!w_.frame->action(shell::cmd::kRestore)->isEnabled());
        QVERIFY(w_.frame->action(shell::cmd::kBackup)->isEnabled());
    }

    void closingInReportModeReturnsToTheConsoleThenEnds() {
        showSchedule();
        QVERIFY(!w_.frame->close());
        QVERIFY(w_.frame->isVisible());
        QVERIFY(!w_.frame->reportMode());
        QVERIFY(w_.frame->consoleBar()->isVisible());

        // "&Verlassen" follows the same rules.
        showSchedule();
        w_.frame->runCommand(shell::cmd::kExit);
        QVERIFY(w_.frame->isVisible());
        QVERIFY(!w_.frame->reportMode());

        QVERIFY(w_.data->doc().brothers().size() > 0);
        QVERIFY(w_.frame->close());
        QVERIFY(!w_.frame->isVisible());
        QCOMPARE(w_.data->doc().brothers().size(), std::size_t{0}); // the tables were released
        QVERIFY(w_.data->prompt().shown.empty());
    }

    void closingWhileThePreviewRunsIsRefused() {
        showSchedule();
        QString dialogName;
        bool printingDuringPreview = false;
        bool closed = true;
        testing::whenModal([&](QWidget* modal) {
            dialogName = modal->objectName();
            printingDuringPreview = w_.frame->printing();
            testing::saveScreenshot(modal, QStringLiteral("main-window-preview"));
            closed = w_.frame->close();
            modal->close();
        });
        w_.frame->runCommand(shell::cmd::kPrintPreview);
        QCOMPARE(dialogName, QStringLiteral("previewDialog"));
        QVERIFY(printingDuringPreview);
        QVERIFY(!closed);
        QCOMPARE(w_.data->prompt().shown.size(), std::size_t{1});
        QCOMPARE(w_.data->prompt().lastText(), std::string("Use Close Button"));
        // The preview is over; the report is still shown.
        QVERIFY(!w_.frame->printing());
        QVERIFY(w_.frame->reportMode());
        QVERIFY(w_.frame->isVisible());
        QVERIFY(w_.data->doc().brothers().size() > 0);
    }

    void savePdfWritesTheReportShown() {
        showSchedule();
        const QString pdf = testing::fixtureFile(*w_.data, "Planung.pdf");
        w_.frame->reportCommands()->setPdfPathChooser(
            [pdf](QWidget*) { return std::optional<QString>(pdf); });
        w_.frame->runCommand(shell::cmd::kSavePdf);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        QVERIFY(file.size() > 1000);
        QVERIFY(w_.data->prompt().shown.empty());
    }

    void fontCommandsChangeTheReportFonts() {
        showSchedule();
        ui::CZvView* view = w_.frame->view();
        QString caption;
        view->setFontChooser([&caption](const QFont& font, const QColor&, const QString& title,
                                        QWidget*) {
            caption = title;
            QFont larger = font;
            larger.setPixelSize(40);
            return std::optional<ui::FontChoice>(ui::FontChoice{larger, QColor(0, 0, 255), font});
        });
        w_.frame->runCommand(shell::cmd::kFontHeading);
        QCOMPARE(caption, QStringLiteral("Schriftart für Planungs-Überschrift"));
        const data::IniFile ini(w_.data->doc().settingsFile());
        QCOMPARE(ini.getInt("Schriftart Leser", "Höhe", 0), -40);
        QCOMPARE(ini.getInt("Schriftart Leser", "RGB", -1), 0xff0000);

        // "&Fehler" gives every role its default again.
        w_.frame->runCommand(shell::cmd::kResetFonts);
        QCOMPARE(data::IniFile(w_.data->doc().settingsFile()).getInt("Schriftart Leser", "Höhe", 0),
                 -27);
        QVERIFY(w_.frame->reportMode());
    }

    void settingsCommandOpensTheSettingsDialog() {
        QString title;
        testing::whenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            QMetaObject::invokeMethod(modal, "reject");
        });
        w_.frame->runCommand(shell::cmd::kSettings);
        QCOMPARE(title, QStringLiteral("Einstellungen"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!w_.frame->reportMode());
    }

    void exitButtonClosesInConsoleMode() {
        auto* exit = w_.frame->consoleBar()->findChild<QPushButton*>(QStringLiteral("exitButton"));
        QVERIFY(exit != nullptr);
        QTest::mouseClick(exit, Qt::LeftButton);
        QVERIFY(!w_.frame->isVisible());
        QCOMPARE(w_.data->doc().congregations().size(), std::size_t{0});
    }

    void summaryButtonOpensThePlanningConsoleAtTheSummary() {
        QString title;
        int page = -1;
        testing::whenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            if (auto* tabs = modal->findChild<QTabWidget*>()) {
                page = tabs->currentIndex();
            }
            testing::saveScreenshot(modal, QStringLiteral("main-window-planning-console"));
            QMetaObject::invokeMethod(modal, "reject");
        });
        auto* summary =
            w_.frame->consoleBar()->findChild<QPushButton*>(QStringLiteral("summaryButton"));
        QTest::mouseClick(summary, Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Planungskonsole"));
        QCOMPARE(page, 0);
    }

    void listCommandsAskWhatTheyNeedAndShowTheirReport() {
        // "Redner - Vorträge": the congregation picker; the second row is the first
        // congregation of the table, after "Alle Versammlungen".
        QString picker;
        testing::whenModal([&](QWidget* modal) {
            picker = modal->objectName();
            testing::saveScreenshot(modal, QStringLiteral("main-window-speaker-list-picker"));
            if (auto* list = modal->findChild<QListWidget*>(QStringLiteral("congregationList")))
                list->setCurrentRow(1);
            modal->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        QTest::mouseClick(consoleButton("speakersReportButton"), Qt::LeftButton);
        QCOMPARE(picker, QStringLiteral("congregationPickerDialog"));
        QVERIFY(w_.frame->reportMode());
        ui::CZvView* view = w_.frame->view();
        QCOMPARE(view->model().report(), 2);
        QCOMPARE(view->model().parameters().selection, w_.data->doc().congregations().at(0).key);

        // Abbrechen in the picker leaves the report shown as it was.
        testing::whenModal([](QWidget* modal) { QMetaObject::invokeMethod(modal, "reject"); });
        w_.frame->action(shell::cmd::kReportSpeakers)->trigger();
        QCOMPARE(view->model().report(), 2);

        // The phone list asks for the weeks; the other lists need nothing.
        answerWeekChooser([this] { w_.frame->action(shell::cmd::kReportPhoneList)->trigger(); },
                          true);
        QCOMPARE(view->model().report(), 9);
        QVERIFY(view->model().parameters().count >= 1);
        for (const auto& [command, report] : {std::pair{shell::cmd::kReportTalks, 3},
                                              std::pair{shell::cmd::kReportLocalSpeakers, 13},
                                              std::pair{shell::cmd::kReportCoordinators, 14}}) {
            w_.frame->action(command)->trigger();
            QCOMPARE(view->model().report(), report);
            QVERIFY(view->model().pageCount() >= 1);
        }
        QTest::qWait(20);
        testing::saveScreenshot(w_.frame.get(), QStringLiteral("main-window-coordinators"));
        w_.frame->action(shell::cmd::kBackToConsole)->trigger();
        QVERIFY(!w_.frame->reportMode());
    }

    void editorButtonsOpenTheirDialogs() {
        const struct {
            const char* button;
            const char* title;
        } cases[] = {
            {"talksButton", "Wähle Vortrag zum bearbeiten"},
            {"circuitsButton", "Kreise"},
            {"brothersButton", "Brüder"},
            {"wishListButton", "Fällige Vorträge"},
        };
        for (const auto& c : cases) {
            QString title;
            testing::whenModal([&](QWidget* modal) {
                title = modal->windowTitle();
                QMetaObject::invokeMethod(modal, "reject");
            });
            QTest::mouseClick(
                w_.frame->consoleBar()->findChild<QPushButton*>(QString::fromLatin1(c.button)),
                Qt::LeftButton);
            QCOMPARE(title, QString::fromUtf8(c.title));
            QVERIFY(QApplication::activeModalWidget() == nullptr);
        }
    }

    void availabilityCommandOpensTheListOfSpeakers() {
        QString title;
        testing::whenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            QMetaObject::invokeMethod(modal, "reject");
        });
        w_.frame->runCommand(shell::cmd::kAvailability);
        QCOMPARE(title, QStringLiteral("Wähle Redner"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void aboutDialogNamesTheProgramAndTheDataDirectory() {
        QString title;
        QString folder;
        QStringList makers;
        testing::whenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            if (auto* f = modal->findChild<QLabel*>(QStringLiteral("folderLabel"))) {
                folder = f->text();
            }
            for (QLabel* l : modal->findChildren<QLabel*>(QStringLiteral("makerLabel"))) {
                makers << l->text();
            }
            testing::saveScreenshot(modal, QStringLiteral("about-dialog"));
            QTest::keyClick(modal, Qt::Key_Return);
        });
        w_.frame->runCommand(shell::cmd::kAbout);
        QCOMPARE(title, QStringLiteral("Über Zelvod"));
        QCOMPARE(folder,
                 QDir::toNativeSeparators(QString::fromStdString(w_.data->dir().path().string())));
        QCOMPARE(makers.size(), 3);
        for (const QString& line : makers) {
            QVERIFY(!line.contains(QStringLiteral("http")) && !line.contains(QLatin1Char('@')));
        }
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void helpPageHasEveryTopic() {
        w_.frame->runCommand(shell::cmd::kHelpContents);
        ui::HelpDialog* help = w_.frame->help()->dialog();
        QVERIFY(help != nullptr && help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Zelvo - Hilfe"));
        QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Zusammenfassung")));
        QFile page(QStringLiteral(":/help/zelvo-hilfe.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        for (std::string_view topic : shell::helpTopics()) {
            const QString anchor =
                QStringLiteral("name=\"%1\"")
                    .arg(QString::fromUtf8(topic.data(), static_cast<qsizetype>(topic.size())));
            QVERIFY2(html.contains(anchor), topic.data());
        }
        testing::saveScreenshot(help, QStringLiteral("help-window"));
    }

    void f1OpensHelpAtTheWindowsTopic() {
        QTest::keyClick(w_.frame.get(), Qt::Key_F1);
        ui::HelpDialog* help = w_.frame->help()->dialog();
        QVERIFY(help != nullptr && help->isVisible());
        QCOMPARE(help->browser()->source().fragment(), QStringLiteral("konsole"));
        help->close();

        // With a report shown, F1 explains the report view.
        showSchedule();
        QVERIFY(QTest::qWaitForWindowActive(w_.frame.get()));
        QTest::keyClick(w_.frame->view(), Qt::Key_F1);
        help = w_.frame->help()->dialog();
        QVERIFY(help != nullptr && help->isVisible());
        QCOMPARE(help->browser()->source().fragment(), QStringLiteral("berichtsansicht"));
        QVERIFY(w_.frame->reportMode());
    }

    void contextHelpOpensTheButtonsTopicInsteadOfItsFunction() {
        w_.frame->runCommand(shell::cmd::kContextHelp);
        QVERIFY(w_.frame->help()->contextHelpActive());
        auto* summary =
            w_.frame->consoleBar()->findChild<QPushButton*>(QStringLiteral("summaryButton"));
        QTest::mouseClick(summary, Qt::LeftButton);
        QVERIFY(!w_.frame->help()->contextHelpActive());
        QVERIFY(QApplication::activeModalWidget() == nullptr); // no console was opened
        ui::HelpDialog* help = w_.frame->help()->dialog();
        QVERIFY(help != nullptr && help->isVisible());
        QCOMPARE(help->browser()->source().fragment(), QStringLiteral("zusammenfassung"));
        testing::saveScreenshot(help, QStringLiteral("help-window-summary"));

        // The schedule's button explains choosing the weeks instead of asking for them.
        bool modalOpened = false;
        testing::whenModal(
            [&modalOpened](QWidget* modal) {
                modalOpened = true;
                QMetaObject::invokeMethod(modal, "reject");
            },
            5);
        w_.frame->runCommand(shell::cmd::kContextHelp);
        QTest::mouseClick(consoleButton("scheduleReportButton"), Qt::LeftButton);
        QTest::qWait(150);
        QVERIFY(!modalOpened);
        QVERIFY(!w_.frame->reportMode());
        help = w_.frame->help()->dialog();
        QVERIFY(help != nullptr && help->isVisible());
        QCOMPARE(help->browser()->source().fragment(), QStringLiteral("laufende-planung"));
        testing::saveScreenshot(help, QStringLiteral("help-window-schedule"));

        // Esc leaves the mode without opening anything.
        QTest::keyClick(w_.frame.get(), Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(w_.frame->help()->contextHelpActive());
        QTest::keyClick(w_.frame.get(), Qt::Key_Escape);
        QVERIFY(!w_.frame->help()->contextHelpActive());
    }
};

// Supplies main() with a QApplication and runs the private slots. The moc output is included below
// it because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
