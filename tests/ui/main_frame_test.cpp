// The main window on a copy of the fixture data folder: what it offers, what its console bar
// holds, what its commands open, and what closing it does in each mode.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>

#include <memory>

#include "data/czv_doc.hpp"
#include "platform/clock.hpp"
#include "shell/command_table.hpp"
#include "shell/help_topics.hpp"
#include "shell_test_support.hpp"
#include "support/screenshot.hpp"
#include "support/scripted_prompt.hpp"
#include "ui/shell/console_bar_widget.hpp"
#include "ui/shell/help_controller.hpp"
#include "ui/shell/help_dialog.hpp"
#include "ui/shell/main_frame.hpp"

using namespace zelvo;

class MainFrameTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::FixtureCopy> data_;
    std::unique_ptr<testing::ScriptedPrompt> prompt_;
    std::unique_ptr<platform::FixedClock> clock_;
    std::unique_ptr<data::CZvDoc> doc_;
    std::unique_ptr<ui::CMainFrame> frame_;

    QStringList menuTitles() const {
        QStringList titles;
        for (QAction* a : frame_->menuBar()->actions()) {
            titles << a->text();
        }
        return titles;
    }

private slots:
    void init() {
        data_ = std::make_unique<testing::FixtureCopy>();
        QVERIFY(data_->valid());
        prompt_ = std::make_unique<testing::ScriptedPrompt>();
        clock_ = std::make_unique<platform::FixedClock>(platform::LocalDate{2026, 12, 9});
        doc_ = std::make_unique<data::CZvDoc>(data_->fsPath(), data_->settingsFile(), *prompt_,
                                              *clock_);
        QVERIFY(doc_->create());
        frame_ = std::make_unique<ui::CMainFrame>(*doc_, *prompt_, *clock_);
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    }

    void cleanup() {
        frame_.reset();
        doc_.reset();
        clock_.reset();
        prompt_.reset();
        data_.reset();
    }

    void opensWithTitleMenusToolbarAndDate() {
        QCOMPARE(frame_->windowTitle(),
                 QStringLiteral("Planungsprogramm für Öffentliche Vorträge - Zelvo"));
        QCOMPARE(menuTitles(), (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"),
                                            QStringLiteral("&Planung"), QStringLiteral("&Hilfe")}));
        auto* tools = frame_->findChild<QToolBar*>(QStringLiteral("mainToolBar"));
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
        QCOMPARE(tips, (QStringList{QStringLiteral("Zusammenfassung"), QStringLiteral("Vorträge"),
                                    QStringLiteral("Über Zelvo"),
                                    QStringLiteral("Hilfe zu einem Element")}));
        QCOMPARE(gaps, 2);
        auto* date = frame_->findChild<QLabel*>(QStringLiteral("datePane"));
        QVERIFY(date != nullptr);
        QCOMPARE(date->text(), QStringLiteral("Dez 09, 2026"));
        QVERIFY(date->width() >= date->fontMetrics().horizontalAdvance(date->text()));
        // Unavailable commands have no action at all.
        QVERIFY(frame_->action(shell::cmd::kPrint) == nullptr);
        QVERIFY(frame_->action(shell::cmd::kExit) != nullptr);
        testing::saveScreenshot(frame_.get(), QStringLiteral("main-window"));
    }

    void consoleBarShowsTheGroupsOfExistingFunctions() {
        ui::ConsoleBarWidget* bar = frame_->consoleBar();
        QVERIFY(bar != nullptr && bar->isVisible());
        auto* planning = bar->findChild<QGroupBox*>(QStringLiteral("planningGroup"));
        auto* setup = bar->findChild<QGroupBox*>(QStringLiteral("setupGroup"));
        QVERIFY(planning != nullptr && setup != nullptr);
        QCOMPARE(planning->title(), QStringLiteral(" Planung "));
        QCOMPARE(setup->title(), QStringLiteral(" Setup und Einstellung "));
        // No report exists yet, so its group is not shown at all.
        QVERIFY(bar->findChild<QGroupBox*>(QStringLiteral("reportsGroup")) == nullptr);

        const struct {
            const char* name;
            const char* caption;
            QGroupBox* group;
        } buttons[] = {
            {"summaryButton", "Zusammenfassung", planning},
            {"circuitsButton", "Kreise", setup},
            {"talksButton", "Vorträge", setup},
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
        }
        for (const char* absent : {"chairmanButton", "hospitalityButton", "congregationsButton",
                                   "scheduleReportButton", "reviewButton"}) {
            QVERIFY2(bar->findChild<QPushButton*>(QString::fromLatin1(absent)) == nullptr, absent);
        }
    }

    void hoveringAButtonShowsItsPrompt() {
        auto* summary =
            frame_->consoleBar()->findChild<QPushButton*>(QStringLiteral("summaryButton"));
        QVERIFY(summary != nullptr);
        QStatusTipEvent tip(summary->statusTip());
        QApplication::sendEvent(summary, &tip);
        QCOMPARE(frame_->paneText(0), QStringLiteral("Plane Zusammenfassung"));
        frame_->setPaneText(1, QStringLiteral("Woche 5"));
        QCOMPARE(frame_->paneText(1), QStringLiteral("Woche 5"));
    }

    void reportModeHidesTheConsoleAndSwitchesEnabling() {
        QVERIFY(!frame_->reportMode());
        frame_->setReportMode(true);
        QVERIFY(!frame_->consoleBar()->isVisible());
        QVERIFY(frame_->state().reportMode);
        frame_->runCommand(shell::cmd::kBackToConsole); // not offered in this build: no effect
        QVERIFY(frame_->reportMode());
        frame_->setReportMode(false);
        QVERIFY(frame_->consoleBar()->isVisible());
    }

    void closingInReportModeReturnsToTheConsoleThenEnds() {
        frame_->setReportMode(true);
        QVERIFY(!frame_->close());
        QVERIFY(frame_->isVisible());
        QVERIFY(!frame_->reportMode());
        QVERIFY(frame_->consoleBar()->isVisible());
        QVERIFY(doc_->brothers().size() > 0);
        QVERIFY(frame_->close());
        QVERIFY(!frame_->isVisible());
        QCOMPARE(doc_->brothers().size(), std::size_t{0}); // the tables were released
        QVERIFY(prompt_->shown.empty());
    }

    void closingWhilePrintingIsRefused() {
        frame_->setReportMode(true);
        frame_->setPrinting(true);
        QVERIFY(!frame_->close());
        QCOMPARE(prompt_->shown.size(), std::size_t{1});
        QCOMPARE(prompt_->lastText(), std::string("Use Close Button"));
        QVERIFY(frame_->reportMode());
        QVERIFY(frame_->isVisible());
    }

    void exitButtonClosesInConsoleMode() {
        auto* exit = frame_->consoleBar()->findChild<QPushButton*>(QStringLiteral("exitButton"));
        QVERIFY(exit != nullptr);
        QTest::mouseClick(exit, Qt::LeftButton);
        QVERIFY(!frame_->isVisible());
        QCOMPARE(doc_->congregations().size(), std::size_t{0});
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
            frame_->consoleBar()->findChild<QPushButton*>(QStringLiteral("summaryButton"));
        QTest::mouseClick(summary, Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Planungskonsole"));
        QCOMPARE(page, 0);
    }

    void editorButtonsOpenTheirDialogs() {
        const struct {
            const char* button;
            const char* title;
        } cases[] = {
            {"talksButton", "Wähle Vortrag zum bearbeiten"},
            {"circuitsButton", "Kreise"},
        };
        for (const auto& c : cases) {
            QString title;
            testing::whenModal([&](QWidget* modal) {
                title = modal->windowTitle();
                QMetaObject::invokeMethod(modal, "reject");
            });
            QTest::mouseClick(
                frame_->consoleBar()->findChild<QPushButton*>(QString::fromLatin1(c.button)),
                Qt::LeftButton);
            QCOMPARE(title, QString::fromUtf8(c.title));
            QVERIFY(QApplication::activeModalWidget() == nullptr);
        }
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
        frame_->runCommand(shell::cmd::kAbout);
        QCOMPARE(title, QStringLiteral("Über Zelvod"));
        QCOMPARE(folder, QDir::toNativeSeparators(data_->path()));
        QCOMPARE(makers.size(), 3);
        for (const QString& line : makers) {
            QVERIFY(!line.contains(QStringLiteral("http")) && !line.contains(QLatin1Char('@')));
        }
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void helpPageHasEveryTopic() {
        frame_->runCommand(shell::cmd::kHelpContents);
        ui::HelpDialog* help = frame_->help()->dialog();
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
        QTest::keyClick(frame_.get(), Qt::Key_F1);
        ui::HelpDialog* help = frame_->help()->dialog();
        QVERIFY(help != nullptr && help->isVisible());
        QCOMPARE(help->browser()->source().fragment(), QStringLiteral("konsole"));
    }

    void contextHelpOpensTheButtonsTopicInsteadOfItsFunction() {
        frame_->runCommand(shell::cmd::kContextHelp);
        QVERIFY(frame_->help()->contextHelpActive());
        auto* summary =
            frame_->consoleBar()->findChild<QPushButton*>(QStringLiteral("summaryButton"));
        QTest::mouseClick(summary, Qt::LeftButton);
        QVERIFY(!frame_->help()->contextHelpActive());
        QVERIFY(QApplication::activeModalWidget() == nullptr); // no console was opened
        ui::HelpDialog* help = frame_->help()->dialog();
        QVERIFY(help != nullptr && help->isVisible());
        QCOMPARE(help->browser()->source().fragment(), QStringLiteral("zusammenfassung"));
        testing::saveScreenshot(help, QStringLiteral("help-window-summary"));

        // Esc leaves the mode without opening anything.
        QTest::keyClick(frame_.get(), Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(frame_->help()->contextHelpActive());
        QTest::keyClick(frame_.get(), Qt::Key_Escape);
        QVERIFY(!frame_->help()->contextHelpActive());
    }
};

QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
