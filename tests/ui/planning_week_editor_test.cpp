// The week record editor on the small planning folder: keyboard use from the week list to OK,
// the outgoing speakers' group, what is hidden when hospitality and readers are not planned,
// what a screen reader hears, and that nothing opens without the own congregation.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>

#include "data/czv_doc.hpp"
#include "planning/planning_fixture.hpp"
#include "shell/command_ids.hpp"
#include "shell_test_support.hpp"
#include "support/dialog_driver.hpp"
#include "support/fake_planning_dialogs.hpp"
#include "support/fixture_doc.hpp"
#include "support/record_bytes.hpp"
#include "support/screenshot.hpp"
#include "ui/planning/qt_planning_dialogs.hpp"
#include "ui/planning/week_editor_dialog.hpp"
#include "ui/shell/console_bar_widget.hpp"
#include "ui/shell/main_frame.hpp"

using namespace zelvo;
using testing::child;

namespace {

constexpr std::uint16_t kHasData = 0x01;

QString spoken(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

// Tabs on until the widget has the focus; false when it is never reached.
bool tabTo(QWidget* dialog, QWidget* target) {
    for (int i = 0; i < 30 && QApplication::focusWidget() != target; ++i) {
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                               : dialog,
                        Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

} // namespace

class PlanningWeekEditorTest : public QObject {
    Q_OBJECT

private slots:
    void editsAPastWeekByKeyboardAndWritesOnOk() {
        testing::PlanningDoc f;
        testing::FakePlanningDialogs dialogs;
        dialogs.brotherSpeaker = testing::kKlaus;
        dialogs.dutyListBrother = testing::kJuergen;
        ui::WeekEditorDialog editor(f.doc(), dialogs);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));

        auto* weeks = child<QComboBox>(&editor, "weekList");
        QVERIFY(weeks != nullptr);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(weeks));
        const int initial = weeks->currentIndex();
        QCOMPARE(editor.model().selectedWeek(), f.current() - 1);
        QVERIFY(editor.windowTitle().endsWith(QStringLiteral(" - Bonn-Beuel")));
        // One week back with the arrow key: a week in the past.
        QTest::keyClick(weeks, Qt::Key_Up);
        QCOMPARE(weeks->currentIndex(), initial - 1);
        const unsigned k = f.current() - 2;
        QCOMPARE(editor.model().selectedWeek(), k);
        QCOMPARE(editor.windowTitle(),
                 QString::fromStdString(f.doc().weekText(k + 1, 0x1A) + " - Bonn-Beuel"));

        auto* speaker = child<QPushButton>(&editor, "speakerButton");
        QVERIFY(tabTo(&editor, speaker));
        QTest::keyClick(speaker, Qt::Key_Space);
        QCOMPARE(speaker->text(), QStringLiteral("Redner - Klaus Öztürk"));
        auto* chairman = child<QPushButton>(&editor, "chairmanButton");
        QVERIFY(tabTo(&editor, chairman));
        QTest::keyClick(chairman, Qt::Key_Space);
        QCOMPARE(chairman->text(), QStringLiteral("Vorsitzender - Jürgen Müller"));
        QCOMPARE(dialogs.calls,
                 (std::vector<std::string>{"chooseBrotherAsSpeaker 0", "chooseFromDutyList"}));
        QVERIFY(child<QPushButton>(&editor, "resetButton")->isVisible());
        testing::saveScreenshot(&editor, QStringLiteral("week-editor"));

        // Enter is OK: the week is stored and written.
        QTest::keyClick(chairman, Qt::Key_Return);
        QCOMPARE(editor.result(), static_cast<int>(QDialog::Accepted));
        const auto records = testing::recordsIn<data::WeekRecord>(f.dir().read("history.dat"));
        QCOMPARE(records.size(), std::size_t{1});
        QCOMPARE(records[0].weekNumber, static_cast<std::uint16_t>(k + 1));
        QCOMPARE(records[0].speaker, testing::kKlaus);
        QCOMPARE(records[0].congregation, testing::kVisitingCongregation);
        QCOMPARE(records[0].chairman, testing::kJuergen);
        QCOMPARE(records[0].flags, kHasData);
    }

    void steppingAndTheOutgoingGroup() {
        testing::PlanningDoc f;
        const unsigned k = f.current() - 1;
        data::WeekRecord& w = f.week(k);
        w.outSpeaker = {testing::kJuergen, testing::kStefan, 0, 0, 0, 0};
        w.outCongregation = {testing::kVisitingCongregation, 0, 0, 0, 0, 0};
        w.talk = 12;
        w.host = testing::kHost;
        w.flags = kHasData;
        testing::FakePlanningDialogs dialogs;
        ui::WeekEditorDialog editor(f.doc(), dialogs);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));

        auto* group = child<QGroupBox>(&editor, "outgoingGroup");
        QCOMPARE(group->title(), QStringLiteral(" Auswärtige Redner "));
        auto* slotList = child<QListWidget>(&editor, "slotList");
        QCOMPARE(slotList->count(), 2);
        QCOMPARE(slotList->item(0)->text(), QStringLiteral("Jürgen Müller"));
        auto* spin = child<QSpinBox>(&editor, "slotSpin");
        QVERIFY(spin->isVisible());
        auto* congregation = child<QPushButton>(&editor, "slotCongregationButton");
        QCOMPARE(congregation->text(), QStringLiteral("Köln-Süd"));
        // The up/down control moves to the second slot.
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(slotList->currentRow(), 1);
        QCOMPARE(congregation->text(), QStringLiteral("Versammlung"));
        QVERIFY(child<QPushButton>(&editor, "hostButton")->isVisible());
        QCOMPARE(child<QPushButton>(&editor, "hostButton")->text(),
                 QStringLiteral("Bewirtung - Familie Becker"));
        testing::saveScreenshot(&editor, QStringLiteral("week-editor-outgoing"));

        // "Löschen" takes the second out; one slot hides the up/down control.
        QTest::mouseClick(child<QPushButton>(&editor, "removeButton"), Qt::LeftButton);
        QCOMPARE(slotList->count(), 1);
        QVERIFY(!spin->isVisible());

        // "Vor" stores the changed week; the next one is empty.
        auto* forward = child<QPushButton>(&editor, "forwardButton");
        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(f.week(k).outSpeaker[1], std::uint16_t{0});
        QCOMPARE(slotList->count(), 0);
        QVERIFY(!child<QPushButton>(&editor, "removeButton")->isVisible());
        QVERIFY(!child<QPushButton>(&editor, "resetButton")->isVisible());
        QCOMPARE(child<QPushButton>(&editor, "talkButton")->text(), QStringLiteral("Vortrag"));

        // The last entry has no "Vor", the first no "Zurück".
        auto* weeks = child<QComboBox>(&editor, "weekList");
        weeks->setCurrentIndex(weeks->count() - 1);
        QVERIFY(!forward->isEnabled());
        weeks->setCurrentIndex(0);
        QVERIFY(!child<QPushButton>(&editor, "backButton")->isEnabled());

        // Abbrechen, then the week file after closing: the stepped-over change is kept.
        QTest::mouseClick(child<QPushButton>(&editor, "cancelButton"), Qt::LeftButton);
        QCOMPARE(editor.result(), static_cast<int>(QDialog::Rejected));
        QVERIFY(editor.model().closed());
        const auto records = testing::recordsIn<data::WeekRecord>(f.dir().read("history.dat"));
        QCOMPARE(records.size(), std::size_t{1});
        QCOMPARE(records[0].outSpeaker[0], testing::kJuergen);
        QCOMPARE(records[0].outSpeaker[1], std::uint16_t{0});
    }

    void withoutHospitalityAndReadersTheirButtonsAreHidden() {
        testing::PlanningDoc f(
            testing::PlanningFolder{.planHospitality = false, .planReader = false});
        testing::FakePlanningDialogs dialogs;
        ui::WeekEditorDialog editor(f.doc(), dialogs);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QVERIFY(!child<QPushButton>(&editor, "hostButton")->isVisible());
        QVERIFY(!child<QPushButton>(&editor, "readerButton")->isVisible());
        QVERIFY(child<QPushButton>(&editor, "chairmanButton")->isVisible());
        testing::saveScreenshot(&editor, QStringLiteral("week-editor-plain"));
    }

    void aScreenReaderHearsEachDuty() {
        testing::PlanningDoc f;
        f.week(f.current() - 1).talk = 12;
        f.week(f.current() - 1).flags = kHasData;
        testing::FakePlanningDialogs dialogs;
        ui::WeekEditorDialog editor(f.doc(), dialogs);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // The talk button shows the title; it is still heard as the talk.
        QCOMPARE(spoken(child<QPushButton>(&editor, "talkButton")), QStringLiteral("Vortrag"));
        QCOMPARE(spoken(child<QPushButton>(&editor, "speakerButton")), QStringLiteral("Redner"));
        // The week list speaks its week, and is labelled "Woche".
        auto* weeks = child<QComboBox>(&editor, "weekList");
        QCOMPARE(spoken(weeks), weeks->currentText());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(weeks);
        QStringList labels;
        for (const auto& relation : iface->relations(QAccessible::Label)) {
            labels << relation.first->text(QAccessible::Name);
        }
        QCOMPARE(labels, QStringList{QStringLiteral("Woche:")});
        QCOMPARE(spoken(child<QListWidget>(&editor, "slotList")),
                 QStringLiteral("Auswärtige Redner"));
    }

    void theSpeakerComesFromTheBrotherListOfEveryCongregation() {
        testing::PlanningDoc f;
        QWidget parent;
        ui::QtPlanningDialogs dialogs(f.doc(), f.prompt(), &parent);
        ui::WeekEditorDialog editor(f.doc(), dialogs, &parent);
        dialogs.setParent(&editor);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QString title;
        QStringList rows;
        testing::whenDialog(QStringLiteral("brotherListDialog"), [&](QWidget* d) {
            title = d->windowTitle();
            auto* list = child<QListView>(d, "brotherList");
            for (int i = 0; i < list->model()->rowCount(); ++i) {
                rows << list->model()->index(i, 0).data().toString();
            }
            const auto at = std::find_if(rows.begin(), rows.end(), [](const QString& r) {
                return r.contains(QStringLiteral("Öztürk"));
            });
            QVERIFY(at != rows.end());
            list->setCurrentIndex(list->model()->index(static_cast<int>(at - rows.begin()), 0));
            testing::saveScreenshot(d, QStringLiteral("week-editor-speaker-list"));
            QTest::mouseClick(child<QPushButton>(d, "editButton"), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(&editor, "speakerButton"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Wähle Redner"));
        // Brothers of both congregations are offered.
        QVERIFY(std::any_of(rows.begin(), rows.end(),
                            [](const QString& r) { return r.contains(QStringLiteral("Müller")); }));
        QCOMPARE(child<QPushButton>(&editor, "speakerButton")->text(),
                 QStringLiteral("Redner - Klaus Öztürk"));
        QCOMPARE(editor.model().copy().congregation, testing::kVisitingCongregation);
    }

    void theChairmanComesFromTheDutyList() {
        testing::FixtureDoc data;
        QVERIFY(data.created());
        QWidget parent;
        ui::QtPlanningDialogs dialogs(data.doc(), data.prompt(), &parent);
        ui::WeekEditorDialog editor(data.doc(), dialogs, &parent);
        dialogs.setParent(&editor);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QString title;
        QString chosen;
        testing::whenDialog(QStringLiteral("dutyListChooser"), [&](QWidget* d) {
            title = d->windowTitle();
            auto* list = child<QListWidget>(d, "brotherList");
            QVERIFY(list->count() > 0);
            const int last = list->count() - 1;
            list->setCurrentRow(last);
            chosen = list->item(last)->text();
            testing::saveScreenshot(d, QStringLiteral("week-editor-chairman-list"));
            QTest::mouseClick(child<QPushButton>(d, "okButton"), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(&editor, "chairmanButton"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Vorsitzender"));
        QVERIFY(!chosen.isEmpty());
        const std::uint16_t chairman = editor.model().copy().chairman;
        QVERIFY(chairman != 0);
        QCOMPARE(
            child<QPushButton>(&editor, "chairmanButton")->text(),
            QStringLiteral("Vorsitzender - ") +
                QString::fromStdString(data.doc().brothers().displayNameOfKey(chairman, false)));
    }

    void theMainWindowOpensItFromTheMenuAndTheConsoleBar() {
        testing::FixtureDoc data;
        QVERIFY(data.created());
        testing::WorkingDirectory current(data.dir().path());
        ui::CMainFrame frame(data.doc(), data.prompt(), data.clock());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        auto* button =
            frame.consoleBar()->findChild<QPushButton*>(QStringLiteral("weekRecordsButton"));
        QVERIFY(button != nullptr);
        QVERIFY(button->isVisible() && button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Rückblick bearbeiten"));
        QAction* action = frame.action(shell::cmd::kEditWeekRecords);
        QVERIFY(action != nullptr && action->isEnabled());
        QCOMPARE(action->text(), QStringLiteral("&Rückblick"));

        int opened = 0;
        const QString own = QString::fromStdString(
            " - " + data.doc().congregations().displayNameOfKey(data.doc().ownCongregation()));
        const auto closeIt = [&opened, own](QWidget* editor) {
            ++opened;
            QVERIFY2(editor->windowTitle().endsWith(own), qPrintable(editor->windowTitle()));
            testing::saveScreenshot(editor, QStringLiteral("week-editor-fixture"));
            QTest::mouseClick(child<QPushButton>(editor, "cancelButton"), Qt::LeftButton);
        };
        testing::whenDialog(QStringLiteral("weekEditorDialog"), closeIt);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(opened, 1);
        testing::whenDialog(QStringLiteral("weekEditorDialog"), closeIt);
        action->trigger();
        QCOMPARE(opened, 2);
    }

    void opensNothingWithoutTheOwnCongregation() {
        testing::PlanningDoc f;
        QVERIFY(f.doc().setOwnCongregation(0));
        QWidget parent;
        ui::QtPlanningDialogs dialogs(f.doc(), f.prompt(), &parent);
        bool opened = false;
        QTimer::singleShot(200, qApp, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = true;
                if (auto* d = qobject_cast<QDialog*>(modal)) {
                    d->reject();
                }
            }
        });
        ui::runWeekEditor(&parent, f.doc(), dialogs);
        QTest::qWait(300);
        QVERIFY(!opened);
        QVERIFY(!f.dir().exists("history.dat"));
    }

    void runsOverTheMainWindowAndWritesAfterClosing() {
        testing::PlanningDoc f;
        QWidget parent;
        ui::QtPlanningDialogs dialogs(f.doc(), f.prompt(), &parent);
        bool seen = false;
        testing::whenDialog(QStringLiteral("weekEditorDialog"), [&](QWidget* editor) {
            seen = true;
            // The choosers open over the editor while it is open.
            QCOMPARE(dialogs.parent(), editor);
            QTest::mouseClick(child<QPushButton>(editor, "cancelButton"), Qt::LeftButton);
        });
        ui::runWeekEditor(&parent, f.doc(), dialogs);
        QVERIFY(seen);
        QCOMPARE(dialogs.parent(), &parent);
        // Written after closing, even with nothing in it.
        QVERIFY(f.dir().exists("history.dat"));
    }
};

QTEST_MAIN(PlanningWeekEditorTest)
#include "planning_week_editor_test.moc"
