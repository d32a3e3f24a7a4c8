// The page "Kongresse, Dienstwochen, etc" inside the planning console on a copy of the
// fixture, used by keyboard: an event is removed, one is added over a planned week (the
// question is answered by the test's prompt), one is opened again, and OK writes both files.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/screenshot.hpp"
#include "ui/planning/planning_console.hpp"
#include "ui/planning/special_event_dialog.hpp"
#include "ui/planning/special_events_page.hpp"

using namespace zelvo;
using planning::PageSlot;
using testing::child;

namespace {

// The fixture's brothers and weeks (the current week begins on 21 December 2026).
constexpr std::uint16_t kJuergen = 1;
constexpr std::uint16_t kHasData = 0x01;

ui::SpecialEventsPage* openPage(ui::CTabSchedule& console) {
    console.selectStartPage(0);
    console.show();
    if (!QTest::qWaitForWindowExposed(&console)) {
        return nullptr;
    }
    // The page's letters reach its buttons only while the console is the active window.
    QApplication::setActiveWindow(&console);
    if (!QTest::qWaitForWindowActive(&console)) {
        return nullptr;
    }
    const auto tab = console.model().tabOf(PageSlot::SpecialEvents);
    if (!tab) {
        return nullptr;
    }
    console.tabs()->setCurrentIndex(*tab);
    return qobject_cast<ui::SpecialEventsPage*>(console.tabs()->currentWidget());
}

QStringList texts(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        out << list->item(i)->text();
    }
    return out;
}

} // namespace

class PlanningSpecialEventsTest : public QObject {
    Q_OBJECT

private slots:
    void isTheLastPageOfTheConsole() {
        testing::FixtureDoc f;
        ui::CTabSchedule console(f.doc(), f.prompt());
        auto* page = openPage(console);
        QVERIFY(page != nullptr);
        QCOMPARE(console.tabs()->currentIndex(), console.tabs()->count() - 1);
        QCOMPARE(console.tabs()->tabText(console.tabs()->currentIndex()),
                 QStringLiteral("Kongresse, Dienstwochen, etc"));
        QVERIFY(console.model().initialised(PageSlot::SpecialEvents));

        auto* list = child<QListWidget>(page, "eventList");
        QCOMPARE(texts(list), (QStringList{QStringLiteral("Jan 10. 2027\tRegionaler Kongress"),
                                           QStringLiteral("Feb 07. 2027\tKreisaufseher Besuch")}));
        QCOMPARE(list->item(0)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Jan 10. 2027, Regionaler Kongress"));
        QCOMPARE(list->accessibleName(), QStringLiteral("Kongresse, Dienstwochen, etc"));
        QVERIFY(child<QPushButton>(page, "addButton")->isVisible());
        QCOMPARE(child<QPushButton>(page, "addButton")->text(), QStringLiteral("&Hinzufügen"));
        QVERIFY(!child<QPushButton>(page, "editEventButton")->isVisible());
        QVERIFY(!child<QPushButton>(page, "removeButton")->isVisible());
        testing::saveScreenshot(&console, QStringLiteral("planning_special_events"));
    }

    void keyboardRemovesAddsAndOpensEvents() {
        testing::FixtureDoc f;
        const unsigned c = f.doc().currentWeek();
        ui::CTabSchedule console(f.doc(), f.prompt());
        auto* page = openPage(console);
        QVERIFY(page != nullptr);
        auto* list = child<QListWidget>(page, "eventList");
        auto* edit = child<QPushButton>(page, "editEventButton");
        auto* remove = child<QPushButton>(page, "removeButton");

        // The convention of the third week goes with Alt+L; its week keeps its data bit.
        // The focus makes the first row current, as a click on it would. The console put the
        // focus on the list already; it comes back from "Hinzufügen" as Tab would bring it.
        child<QPushButton>(page, "addButton")->setFocus();
        list->setFocus();
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(edit->isVisible());
        QVERIFY(remove->isVisible());
        testing::saveScreenshot(&console, QStringLiteral("planning_special_events_selected"));
        // A mnemonic clicks its button a moment later, as a click is shown.
        QTest::keyClick(list, Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(texts(list),
                     QStringList{QStringLiteral("Feb 07. 2027\tKreisaufseher Besuch")});
        QVERIFY(!remove->isVisible());
        QCOMPARE(list->currentRow(), -1);
        QCOMPARE(int(f.doc().weeks().week(c + 2).flags), int(kHasData));
        // Enter with no row selected opens nothing and leaves the console open.
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(console.isVisible());
        QCOMPARE(page->model().modified(), true);

        // Alt+H: a service week over the fourth week, which has a visitor, a chairman and a
        // reader; the question lists the visitor and the reader.
        bool edited = false;
        testing::whenDialog(QStringLiteral("specialEventDialog"), [&](QWidget* d) {
            edited = true;
            QTRY_VERIFY(d->isActiveWindow());
            QCOMPARE(d->windowTitle(), QStringLiteral("Außergewöhnliche Termine"));
            auto* weeks = child<QComboBox>(d, "weekComboBox");
            QCOMPARE(weeks->count(), 105);
            QCOMPARE(weeks->currentText(), QStringLiteral("Wähle Woche"));
            QVERIFY(weeks->hasFocus());
            QVERIFY(!child<QGroupBox>(d, "permissionGroupBox")->isVisible());
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(weeks, Qt::Key_Down);
            }
            QCOMPARE(weeks->currentText(), QStringLiteral("Jan 17. 2027"));
            QTest::keyClick(d, Qt::Key_D, Qt::AltModifier);
            QTRY_VERIFY(child<QRadioButton>(d, "serviceWeekRadioButton")->isChecked());
            QVERIFY(child<QGroupBox>(d, "permissionGroupBox")->isVisible());
            QVERIFY(child<QCheckBox>(d, "chairmanCheckBox")->isChecked());
            QVERIFY(child<QCheckBox>(d, "hostCheckBox")->isChecked());
            QVERIFY(!child<QCheckBox>(d, "readerCheckBox")->isVisible());
            QCOMPARE(child<QLineEdit>(d, "textLineEdit")->text(), QStringLiteral("Dienstwoche"));
            QTest::keyClick(d, Qt::Key_T, Qt::AltModifier);
            QTRY_VERIFY(child<QLineEdit>(d, "topicLineEdit")->hasFocus());
            testing::typeText(child<QLineEdit>(d, "topicLineEdit"),
                              QStringLiteral("Gottes Königreich"));
            testing::saveScreenshot(d, QStringLiteral("planning_special_event_editor"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::keyClick(list, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(edited);
        QCOMPARE(f.prompt().shown.size(), std::size_t(1));
        const QString question = QString::fromStdString(f.prompt().lastText());
        QVERIFY2(
            question.startsWith(QStringLiteral(
                "Hinzufügen von Dienstwoche wird folgende Änderungen in Januar 17. 2027 Planung "
                "erfordern:")),
            qPrintable(question));
        QVERIFY(
            question.contains(QStringLiteral("* Abbrechen Cancel Örtliche Redner Ralf Nußbaum *\n"
                                             "* Abbrechen Redner Jürgen Müller *\n")));
        QVERIFY(!question.contains(QStringLiteral("Vorsitzender")));
        QCOMPARE(texts(list), (QStringList{QStringLiteral("Jan 17. 2027\tDienstwoche"),
                                           QStringLiteral("Feb 07. 2027\tKreisaufseher Besuch")}));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(console.focusWidget(), static_cast<QWidget*>(list));
        const data::WeekRecord& w = f.doc().weeks().week(c + 3);
        QCOMPARE(int(w.speaker), 0);
        QCOMPARE(int(w.reader), 0);
        QCOMPARE(int(w.chairman), int(kJuergen));
        QCOMPARE(int(w.flags), 0x35);

        // Enter opens the selected event again; Esc leaves it, and the console stays open.
        bool reopened = false;
        testing::whenDialog(QStringLiteral("specialEventDialog"), [&](QWidget* d) {
            reopened = true;
            QCOMPARE(child<QComboBox>(d, "weekComboBox")->currentText(),
                     QStringLiteral("Jan 17. 2027"));
            QVERIFY(child<QRadioButton>(d, "serviceWeekRadioButton")->isChecked());
            QCOMPARE(child<QLineEdit>(d, "topicLineEdit")->text(),
                     QStringLiteral("Gottes Königreich"));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(reopened);
        QVERIFY(console.isVisible());
        QCOMPARE(f.doc().specialEvents().size(), std::size_t(2));

        QTest::mouseClick(child<QPushButton>(&console, "okButton"), Qt::LeftButton);
        QCOMPARE(console.result(), int(QDialog::Accepted));
        const auto events = f.records<data::SpecialEventRecord>("special.dat");
        QCOMPARE(events.size(), std::size_t(2));
        QCOMPARE(unsigned(events[0].weekIndex), c + 3);
        QCOMPARE(int(events[0].flags), 0x34);
        QCOMPARE(QString::fromStdString(events[0].text), QStringLiteral("Dienstwoche"));
        QCOMPARE(QString::fromStdString(events[0].topic), QStringLiteral("Gottes Königreich"));
        QCOMPARE(unsigned(events[1].weekIndex), c + 6);

        f.doc().reloadSchedule();
        QCOMPARE(int(f.doc().weeks().week(c + 2).flags), int(kHasData));
        QCOMPARE(int(f.doc().weeks().week(c + 3).flags), 0x35);
        QCOMPARE(int(f.doc().weeks().week(c + 3).speaker), 0);
    }

    void theQuestionsAbbrechenKeepsTheEditorOpen() {
        testing::FixtureDoc f;
        const unsigned c = f.doc().currentWeek();
        ui::CTabSchedule console(f.doc(), f.prompt());
        auto* page = openPage(console);
        QVERIFY(page != nullptr);
        const data::WeekRecord before = f.doc().weeks().week(c);
        f.prompt().answer(platform::PromptAnswer::Cancel);

        bool stillOpen = false;
        testing::whenDialog(QStringLiteral("specialEventDialog"), [&](QWidget* d) {
            QTRY_VERIFY(d->isActiveWindow());
            auto* weeks = child<QComboBox>(d, "weekComboBox");
            QTest::keyClick(weeks, Qt::Key_Down);
            QTest::keyClick(d, Qt::Key_A, Qt::AltModifier);
            QTRY_VERIFY(child<QRadioButton>(d, "otherRadioButton")->isChecked());
            QVERIFY(child<QCheckBox>(d, "readerCheckBox")->isVisible());
            testing::saveScreenshot(d, QStringLiteral("planning_special_event_editor_other"));
            QTest::mouseClick(child<QPushButton>(d, "okButton"), Qt::LeftButton);
            stillOpen = d->isVisible();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QTest::mouseClick(child<QPushButton>(page, "addButton"), Qt::LeftButton);
        QVERIFY(stillOpen);
        QCOMPARE(f.prompt().shown.size(), std::size_t(1));
        QVERIFY(f.doc().weeks().week(c) == before);
        QCOMPARE(f.doc().specialEvents().size(), std::size_t(2));
        QVERIFY(!page->model().modified());
    }

    void editorMessagesKeepItOpen() {
        testing::FixtureDoc f;
        planning::SpecialEventEditor editor(f.doc(), f.prompt());
        ui::SpecialEventDialog dialog(editor);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The week list is read with its label.
        QAccessibleInterface* weeks =
            QAccessible::queryAccessibleInterface(child<QComboBox>(&dialog, "weekComboBox"));
        QVERIFY(weeks != nullptr);
        const auto labels = weeks->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0].first->text(QAccessible::Name), QStringLiteral("Woche"));
        QTest::mouseClick(child<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(QString::fromStdString(f.prompt().lastText()),
                 QStringLiteral("Bitte wähle eine Woche"));
        child<QComboBox>(&dialog, "weekComboBox")->setCurrentIndex(9);
        QTest::mouseClick(child<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(QString::fromStdString(f.prompt().lastText()),
                 QStringLiteral("Bitte wähle einen Termin"));
        // The text field holds no more than the record does.
        QCOMPARE(child<QLineEdit>(&dialog, "textLineEdit")->maxLength(), 38);
        QCOMPARE(child<QLineEdit>(&dialog, "topicLineEdit")->maxLength(), 94);
        testing::saveScreenshot(&dialog, QStringLiteral("planning_special_event_editor_empty"));
    }
};

QTEST_MAIN(PlanningSpecialEventsTest)
#include "planning_special_events_test.moc"
