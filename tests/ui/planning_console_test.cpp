// The planning console on a copy of the fixture: the summary shows the weeks around today,
// clicks lead to the pages, OK writes the schedule files, Abbrechen writes nothing.
#include "ui/planning/planning_console.hpp"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <memory>

#include "data/czv_doc.hpp"
#include "planning/summary_model.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/screenshot.hpp"
#include "ui/planning/legend_button.hpp"
#include "ui/planning/outgoing_page.hpp"
#include "ui/planning/rotation_page.hpp"
#include "ui/planning/special_events_page.hpp"
#include "ui/planning/summary_grid.hpp"
#include "ui/planning/summary_page.hpp"

using namespace zelvo;
using planning::PageSlot;
using planning::SummaryModel;
using testing::child;

namespace {

// The widget point of a grid position.
QPoint gridPoint(ui::SummaryGrid* grid, double x, int row) {
    // Seven units below the row's upper edge, which keeps the point inside the row and off the
    // line between two rows.
    const double y = SummaryModel::kHeadingHeight + row * SummaryModel::kRowHeight + 7;
    // Positions are given in grid units and converted by the grid itself, so the clicks still hit
    // when the grid is drawn larger than its base size.
    return grid->fromGrid(QPointF(x, y)).toPoint();
}

// Compared in addition to the contents: writing identical bytes again would change only this time.
std::filesystem::file_time_type modified(const testing::FixtureDoc& f, const char* name) {
    return std::filesystem::last_write_time(f.dir() / name);
}

} // namespace

class PlanningConsoleTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheSummaryOfTheWeeksAroundToday() {
        testing::FixtureDoc f;
        ui::CTabSchedule console(f.doc(), f.prompt());
        console.selectStartPage(0);
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));

        QCOMPARE(console.windowTitle(), QStringLiteral("Planungskonsole"));
        QCOMPARE(console.tabs()->count(), console.model().tabCount());
        QCOMPARE(console.tabs()->tabText(0), QStringLiteral("Zusammenfassung"));
        const auto outgoingTab = console.model().tabOf(PageSlot::Outgoing);
        QVERIFY(outgoingTab.has_value());
        QCOMPARE(console.tabs()->tabText(*outgoingTab), QStringLiteral("Auswärtige Redner"));
        QCOMPARE(console.tabs()->tabText(1), QStringLiteral("Unsere Vorträge"));
        QCOMPARE(child<QPushButton>(&console, "okButton")->text(), QStringLiteral("OK"));
        QCOMPARE(child<QPushButton>(&console, "cancelButton")->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(child<QPushButton>(&console, "editButton")->text(), QStringLiteral("Bearbeiten"));
        QCOMPARE(child<QLabel>(&console, "startLabel")->text(),
                 QStringLiteral("Start\nDez 20. 2026"));
        QVERIFY(child<QAbstractSpinBox>(&console, "weekSpin") != nullptr);

        auto* grid = child<ui::SummaryGrid>(&console, "summaryGrid");
        QVERIFY(grid != nullptr);
        QVERIFY(grid->width() >= 616);
        QCOMPARE(grid->grid().texts.empty(), false);

        // The fixture's weeks in view are reserved or partly planned.
        QVERIFY(child<ui::LegendButton>(&console, "reservedLegendButton")->isVisible());
        QVERIFY(child<ui::LegendButton>(&console, "plannedLegendButton")->isVisible());
        QVERIFY(!child<ui::LegendButton>(&console, "unconfirmedLegendButton")->isVisible());
        QVERIFY(!child<ui::LegendButton>(&console, "missingLegendButton")->isVisible());

        // "Bearbeiten" at the bottom left, where the console puts it.
        const auto r =
            planning::PlanningConsoleModel::editButtonRect(console.width(), console.height());
        auto* edit = child<QPushButton>(&console, "editButton");
        QCOMPARE(edit->x(), r.left);
        QVERIFY(edit->geometry().bottom() < console.height());
        QVERIFY(console.tabs()->geometry().bottom() < edit->y());
        testing::saveScreenshot(&console, QStringLiteral("planning_console_summary"));

        // At its smallest the grid keeps its full size in grid units.
        console.resize(console.minimumSize());
        QCoreApplication::sendPostedEvents();
        QVERIFY(grid->width() >= 616 && grid->height() >= 327);
        QVERIFY(console.tabs()->geometry().bottom() < edit->y());
        // Every page's tab is whole, none behind the tab bar's scroll buttons.
        const QTabBar* bar = console.tabs()->tabBar();
        QVERIFY(bar->tabRect(bar->count() - 1).right() < bar->width());
        QCOMPARE(bar->tabRect(0).left(), 0);
        testing::saveScreenshot(&console, QStringLiteral("planning_console_smallest"));
    }

    void modeButtonAndEnterSwitchTheLayout() {
        testing::FixtureDoc f;
        ui::CTabSchedule console(f.doc(), f.prompt());
        console.selectStartPage(0);
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
        auto* mode = child<QPushButton>(&console, "modeButton");
        // Only the beginning is compared, because the caption goes on after these words.
        QVERIFY(mode->text().startsWith(QStringLiteral("Enter oder hier drücken")));

        QTest::mouseClick(mode, Qt::LeftButton);
        QCOMPARE(mode->text(), QStringLiteral("Zurück"));
        QVERIFY(console.summaryPage()->model().vblMode());
        QCoreApplication::sendPostedEvents(); // the new caption's layout
        testing::saveScreenshot(&console, QStringLiteral("planning_console_vbl"));

        // Return must switch the layout here. In an ordinary dialog it would press the default
        // button, so the console is also checked to be still open.
        QTest::keyClick(&console, Qt::Key_Return);
        // After the first switch the caption no longer carries the long hint from the start, only
        // the short name.
        QCOMPARE(mode->text(), QStringLiteral("V - B - L"));
        QVERIFY(!console.summaryPage()->model().vblMode());
        QVERIFY(console.isVisible());

        // Enter where the focus is when the console opens, and on the grid and the spin.
        for (QWidget* target :
             {QApplication::focusWidget(),
              static_cast<QWidget*>(child<ui::SummaryGrid>(&console, "summaryGrid")),
              static_cast<QWidget*>(child<QAbstractSpinBox>(&console, "weekSpin"))}) {
            // focusWidget() gives null when no widget has the focus, so this is checked before a
            // key is sent.
            QVERIFY(target != nullptr);
            // Each key press switches the mode and the loop does not reset it, so the expected
            // value is the opposite of the one just read.
            const bool before = console.summaryPage()->model().vblMode();
            // Key_Enter is the key on the number pad, a different code from the Key_Return used
            // above; both must work.
            QTest::keyClick(target, Qt::Key_Enter);
            QCOMPARE(console.summaryPage()->model().vblMode(), !before);
            QVERIFY(console.isVisible());
        }
    }

    void spinMovesTheWeeks() {
        testing::FixtureDoc f;
        ui::CTabSchedule console(f.doc(), f.prompt());
        console.selectStartPage(0);
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
        auto* spin = child<QAbstractSpinBox>(&console, "weekSpin");
        // One step moves ten weeks, not one: from 20 December 2026, 70 days lead to 28 February
        // 2027.
        spin->stepUp();
        QCOMPARE(f.doc().firstShownWeek(), f.doc().currentWeek() + 10);
        QCOMPARE(child<QLabel>(&console, "startLabel")->text(),
                 QStringLiteral("Start\nFeb 28. 2027"));
        // The arrow key is sent to the spin box itself and must take back exactly the ten weeks of
        // the step before.
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_Down);
        QCOMPARE(f.doc().firstShownWeek(), f.doc().currentWeek());
    }

    void gridClickOpensThePageAndRow() {
        testing::FixtureDoc f;
        ui::CTabSchedule console(f.doc(), f.prompt());
        console.selectStartPage(0);
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
        auto* grid = child<ui::SummaryGrid>(&console, "summaryGrid");

        // The outgoing column: "Auswärtige Redner" with the clicked row selected.
        QTest::mouseClick(grid, Qt::LeftButton, {}, gridPoint(grid, 500, 3));
        const auto outgoingTab = console.model().tabOf(PageSlot::Outgoing);
        QVERIFY(outgoingTab.has_value());
        QCOMPARE(console.tabs()->currentIndex(), *outgoingTab);
        auto* outgoing = child<ui::OutgoingPage>(&console, "outgoingPage");
        QCOMPARE(outgoing->model().selectedRow(), 3);
        QCOMPARE(outgoing->weekList()->currentRow(), 3);

        QTest::mouseClick(grid, Qt::LeftButton, {}, gridPoint(grid, 350, 3));
        const int tab = *console.model().tabOf(PageSlot::Chairman);
        QCOMPARE(console.tabs()->currentIndex(), tab);
        QCOMPARE(console.tabs()->tabText(tab), QStringLiteral("Vorsitz"));
        QVERIFY(console.model().initialised(PageSlot::Chairman));
        auto* page = qobject_cast<ui::RotationPageWidget*>(console.tabs()->widget(tab));
        QVERIFY(page != nullptr);
        QCOMPARE(page->model().selectedRow(), 3);
        QCOMPARE(page->list()->currentRow(), 3);
    }

    void keyboardStartsOnThePageAndTabEndsOnTheButtons() {
        testing::FixtureDoc f;
        ui::CTabSchedule console(f.doc(), f.prompt());
        console.selectStartPage(*console.model().pageIndex(PageSlot::Chairman));
        console.show();
        QVERIFY(QTest::qWaitForWindowActive(&console));
        QWidget* page = console.tabs()->currentWidget();
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QVERIFY(page->isAncestorOf(QApplication::focusWidget()));

        // Tab leaves the page for "Bearbeiten", OK and "Abbrechen", in this order, and only
        // then the row of page tabs.
        QStringList order;
        for (int i = 0; i < 20 && order.size() < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            if (!page->isAncestorOf(w)) {
                order << w->objectName();
            }
        }
        QCOMPARE(order.mid(0, 3),
                 (QStringList{QStringLiteral("editButton"), QStringLiteral("okButton"),
                              QStringLiteral("cancelButton")}));
        QVERIFY(console.isVisible());
    }

    void okWritesTheSchedule() {
        testing::FixtureDoc f;
        const unsigned week = f.doc().currentWeek() + 6;
        const unsigned eventWeek = f.doc().currentWeek() + 12;
        ui::CTabSchedule console(f.doc(), f.prompt());
        console.selectStartPage(0);
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
        // A chairman planned in memory, and an event entered on the special-events page.
        data::WeekRecord planned = f.doc().weeks().week(week);
        planned.chairman = 3;
        f.doc().weeks().store(planned, week);
        console.tabs()->setCurrentIndex(*console.model().tabOf(PageSlot::SpecialEvents));
        auto* events = qobject_cast<ui::SpecialEventsPage*>(console.tabs()->currentWidget());
        QVERIFY(events != nullptr);
        QVERIFY(console.model().initialised(PageSlot::SpecialEvents));
        auto editor = events->model().requestAdd();
        editor->selectWeekRow(13);
        editor->chooseKind(planning::EventKind::Convention);
        QVERIFY(editor->accept());
        events->model().applyEditor(*editor);
        std::filesystem::remove(f.dir() / "history.dat");
        std::filesystem::remove(f.dir() / "special.dat");

        QTest::mouseClick(child<QPushButton>(&console, "okButton"), Qt::LeftButton);
        QCOMPARE(console.result(), int(QDialog::Accepted));
        QVERIFY(!console.isVisible());
        QVERIFY(f.dir().exists("history.dat"));
        QVERIFY(f.dir().exists("special.dat"));
        QCOMPARE(f.dir().read("special.dat").size(), std::size_t(3 * 144));

        f.doc().reloadSchedule();
        QCOMPARE(int(f.doc().weeks().week(week).chairman), 3);
        QCOMPARE(int(f.doc().weeks().week(eventWeek).flags), 0x03);
        QCOMPARE(f.doc().specialEvents().find(eventWeek), 3);
    }

    // Puts a change into the document while the console is open and leaves by the button, then by
    // Esc. The change must vanish from memory and the files must stay untouched.
    void abbrechenAndEscWriteNothing() {
        testing::FixtureDoc f;
        const unsigned week = f.doc().currentWeek() + 2;
        // The contents and the time are taken before any console exists, so they cover both
        // rounds.
        const auto history = f.dir().read("history.dat");
        const auto special = f.dir().read("special.dat");
        const auto historyTime = modified(f, "history.dat");
        const int chairmanBefore = f.doc().weeks().week(week).chairman;

        // Both rounds use the same document, so the second also starts from what the first one
        // restored.
        for (const bool byEsc : {false, true}) {
            ui::CTabSchedule console(f.doc(), f.prompt());
            console.selectStartPage(0);
            console.show();
            QVERIFY(QTest::qWaitForWindowExposed(&console));
            data::WeekRecord changed = f.doc().weeks().week(week);
            changed.chairman = 5;
            // Stored directly in the document, as a page would do. Leaving the console has to undo
            // this, not merely skip the saving.
            f.doc().weeks().store(changed, week);
            if (byEsc) {
                QTest::keyClick(&console, Qt::Key_Escape);
            } else {
                QTest::mouseClick(child<QPushButton>(&console, "cancelButton"), Qt::LeftButton);
            }
            QCOMPARE(console.result(), int(QDialog::Rejected));
            QVERIFY(!console.isVisible());
            QCOMPARE(int(f.doc().weeks().week(week).chairman), chairmanBefore);
        }
        QCOMPARE(f.dir().read("history.dat"), history);
        QCOMPARE(f.dir().read("special.dat"), special);
        QVERIFY(modified(f, "history.dat") == historyTime);
    }

    void closeBoxIsRefused() {
        testing::FixtureDoc f;
        ui::CTabSchedule console(f.doc(), f.prompt());
        console.selectStartPage(0);
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
        // close() returns false when the window refuses, which is how a click on the close box
        // ends here.
        QVERIFY(!console.close());
        QVERIFY(console.isVisible());
        // The fixture's prompt keeps the last message instead of showing a box, so the test is not
        // held up by it.
        QCOMPARE(QString::fromStdString(f.prompt().lastText()),
                 QStringLiteral("Please select either OK or Cancel to close the console."));
    }

    void editMenuOpensTheCongregationAndTheBrotherList() {
        testing::FixtureDoc f;
        ui::CTabSchedule console(f.doc(), f.prompt());
        // The caller owns the menu, so the unique_ptr deletes it. It is never shown; its actions
        // are triggered directly.
        std::unique_ptr<QMenu> menu(console.buildEditMenu());
        const auto actions = menu->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->text(), QStringLiteral("Versammlungs"));
        QCOMPARE(actions[1]->text(), QStringLiteral("Brüder"));
        QVERIFY(actions[0]->isEnabled());
        QVERIFY(actions[1]->isEnabled());
        // Pairs each action with the object name of the dialog it must open, so that swapped
        // entries would fail.
        const std::pair<QAction*, const char*> entries[] = {{actions[0], "congregationListDialog"},
                                                            {actions[1], "brotherListDialog"}};
        for (const auto& [action, dialogName] : entries) {
            bool opened = false;
            // Has to be arranged before trigger(), which returns only after the dialog has been
            // closed. Esc closes it without changing anything.
            testing::whenDialog(QString::fromLatin1(dialogName), [&](QWidget* d) {
                opened = true;
                QTest::keyClick(d, Qt::Key_Escape);
            });
            // By the time this returns the dialog has come and gone, so the flag can be checked at
            // once.
            action->trigger();
            QVERIFY2(opened, dialogName);
        }
    }

    void runPlanningConsoleReturnsTheResult() {
        testing::FixtureDoc f;
        bool seen = false;
        QTimer::singleShot(50, qApp, [&] {
            auto* console = qobject_cast<ui::CTabSchedule*>(QApplication::activeModalWidget());
            if (console != nullptr) {
                seen = true;
                // Start page 1 is "Unsere Vorträge".
                QCOMPARE(console->tabs()->currentIndex(), 1);
                QTest::mouseClick(child<QPushButton>(console, "cancelButton"), Qt::LeftButton);
            }
        });
        QCOMPARE(ui::runPlanningConsole(f.doc(), f.prompt(), 1, nullptr), int(QDialog::Rejected));
        QVERIFY(seen);
    }
};

// Provides main() and the QApplication used for the focus and the active window above.
QTEST_MAIN(PlanningConsoleTest)
#include "planning_console_test.moc"
