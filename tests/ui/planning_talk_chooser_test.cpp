// The talk chooser on a copy of the fixture: the grid of talk numbers, its filters reached by
// keyboard, the information under the pointer, the history button, and OK and Esc.
#include "ui/planning/talk_chooser_dialog.hpp"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "data/czv_doc.hpp"
#include "support/dialog_driver.hpp"
#include "support/fake_planning_dialogs.hpp"
#include "support/fixture_doc.hpp"
#include "support/mnemonics.hpp"
#include "support/screenshot.hpp"
#include "ui/editors/pointer_lists.hpp"
#include "ui/planning/qt_planning_dialogs.hpp"

using namespace zelvo;
using planning::TalkChoiceRequest;
using planning::TalkChooserModel;
using testing::child;

namespace {

constexpr std::uint16_t kStefanGross = 2;

QString label(QWidget* dialog, const char* name) {
    return child<QLabel>(dialog, name)->text();
}

int rowOfTalk(const TalkChooserModel& model, int talk) {
    return model.entryOfTalk(talk);
}

} // namespace

class TalkChooserDialogTest : public QObject {
    Q_OBJECT

private slots:
    void singleChoiceShowsTheCurrentTalkAndWhatThePointerIsOver() {
        testing::FixtureDoc f;
        testing::FakePlanningDialogs dialogs;
        auto& doc = f.doc();
        const unsigned week = doc.firstShownWeek() + 2;
        doc.weeks().week(week).talk = 12;
        doc.weeks().week(week).speaker = kStefanGross;
        doc.weeks().week(week).congregation = static_cast<std::uint16_t>(doc.ownCongregation());
        TalkChooserModel model(doc, dialogs,
                               TalkChoiceRequest{"Wähle Vortrag", week, 12, 0, 0, false});
        ui::TalkChooserDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Wähle Vortrag"));
        auto* list = child<ui::HoverList>(&dialog, "talkList");
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(list->count(), static_cast<int>(model.entries().size()));
        QCOMPARE(list->item(0)->text(), QStringLiteral("  1"));
        const int row12 = rowOfTalk(model, 12);
        QVERIFY(list->item(row12)->isSelected());
        QCOMPARE(list->selectedItems().size(), 1);
        QVERIFY(list->hasFocus());
        const QString title12 = QString::fromStdString(doc.talks().at(11).title);
        QCOMPARE(list->item(row12)->data(Qt::AccessibleTextRole).toString(),
                 title12 + QStringLiteral(" ( 12 ) "));
        QCOMPARE(label(&dialog, "infoTitleLabel"), title12 + QStringLiteral(" ( 12 ) "));
        QCOMPARE(label(&dialog, "infoLastLabel"),
                 QStringLiteral("Letzte:  ") + QString::fromStdString(doc.weekText(week + 1, 26)));
        QVERIFY(label(&dialog, "infoSpeakerLabel").startsWith(QStringLiteral("Stefan Groß - ")));
        auto* history = child<QPushButton>(&dialog, "historyButton");
        QVERIFY(history->isVisible());
        QCOMPARE(history->text(), QStringLiteral("Zeige &Rückblick - Vortrag 12"));
        QVERIFY(!child<QCheckBox>(&dialog, "wishListCheckBox")->isChecked());
        testing::saveScreenshot(&dialog, QStringLiteral("talk_chooser_single"));
        QVERIFY2(testing::clashingMnemonics(&dialog).isEmpty(),
                 qPrintable(testing::clashingMnemonics(&dialog).join(QLatin1Char(';'))));

        // The pointer over talk 1 frames it and shows it; leaving shows talk 12 again.
        const QRect rect1 = list->visualItemRect(list->item(0));
        QTest::mouseMove(list->viewport(), rect1.center());
        QTRY_COMPARE(list->framedRow(), 0);
        QCOMPARE(label(&dialog, "infoTitleLabel"),
                 QString::fromStdString(doc.talks().at(0).title) + QStringLiteral(" ( 1 ) "));
        QCOMPARE(label(&dialog, "infoLastLabel"), QStringLiteral("Letzte:  "));
        testing::saveScreenshot(&dialog, QStringLiteral("talk_chooser_hover"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(list, &leave);
        QCOMPARE(list->framedRow(), -1);
        QCOMPARE(label(&dialog, "infoTitleLabel"), title12 + QStringLiteral(" ( 12 ) "));

        // Alt+R opens the talk review for the talk.
        QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(dialogs.calls, (std::vector<std::string>{"showTalkReview 12"}));

        // Choosing talk 1 by keyboard: it was never heard, so no history button.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(model.currentTalk(), 1);
        QVERIFY(!history->isVisible());
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(model.chosenTalk(), 1);
    }

    void filtersAreReachedByTabAndRebuildTheList() {
        testing::FixtureDoc f;
        testing::FakePlanningDialogs dialogs;
        TalkChooserModel model(
            f.doc(), dialogs,
            TalkChoiceRequest{"Wähle Vortrag", f.doc().firstShownWeek(), 0, 0, 0, false});
        ui::TalkChooserDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
        auto* list = child<QListWidget>(&dialog, "talkList");
        const int all = list->count();
        QVERIFY(!child<QPushButton>(&dialog, "historyButton")->isVisible());
        QCOMPARE(label(&dialog, "infoTitleLabel"), QString());

        auto* topics = child<QComboBox>(&dialog, "topicCombo");
        QCOMPARE(topics->itemText(0), QStringLiteral("Alle Kategorien"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), topics);
        QTest::keyClick(topics, Qt::Key_Down);
        QCOMPARE(topics->currentIndex(), 1);
        QVERIFY(list->count() > 0 && list->count() < all);
        QTest::keyClick(topics, Qt::Key_Up);
        QCOMPARE(list->count(), all);

        auto* recency = child<QComboBox>(&dialog, "recencyCombo");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), recency);
        QCOMPARE(recency->count(), 8);
        QCOMPARE(recency->itemText(7), QStringLiteral("Nicht in den letzten 4 Jahren"));

        // Alt+W: only due talks not heard lately (the fixture's 3, 12, 44 and 101 at most).
        QTest::keyClick(&dialog, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(child<QCheckBox>(&dialog, "wishListCheckBox")->isChecked());
        QVERIFY(list->count() >= 1 && list->count() <= 4);
        for (int i = 0; i < list->count(); ++i) {
            QVERIFY(f.doc().wishList().wanted.test(list->item(i)->text().trimmed().toInt()));
        }
        list->setCurrentRow(0);
        QVERIFY(label(&dialog, "infoPriorityLabel").endsWith(QStringLiteral("Priorität")));
        testing::saveScreenshot(&dialog, QStringLiteral("talk_chooser_wish_filter"));

        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void runThroughThePlanningDialogs() {
        testing::FixtureDoc f;
        ui::QtPlanningDialogs planning(f.doc(), f.prompt(), nullptr);
        testing::whenDialog(QStringLiteral("talkChooserDialog"), [](QWidget* chooser) {
            auto* list = child<QListWidget>(chooser, "talkList");
            list->setCurrentRow(4);
            QTest::mouseClick(child<QPushButton>(chooser, "okButton"), Qt::LeftButton);
        });
        QCOMPARE(planning.chooseTalk(TalkChoiceRequest{"Wähle Vortrag", 0, 0, 0, 0, false}),
                 std::optional<int>(5));

        testing::whenDialog(QStringLiteral("talkChooserDialog"),
                            [](QWidget* chooser) { QTest::keyClick(chooser, Qt::Key_Escape); });
        QCOMPARE(planning.chooseTalk(TalkChoiceRequest{"Wähle Vortrag", 0, 5, 0, 0, false}),
                 std::nullopt);

        // OK with nothing chosen gives "no talk".
        testing::whenDialog(QStringLiteral("talkChooserDialog"), [](QWidget* chooser) {
            child<QListWidget>(chooser, "talkList")->clearSelection();
            QTest::mouseClick(child<QPushButton>(chooser, "okButton"), Qt::LeftButton);
        });
        QCOMPARE(planning.chooseTalk(TalkChoiceRequest{"Wähle Vortrag", 0, 5, 0, 0, false}),
                 std::optional<int>(0));
    }

    void aDoubleClickChoosesAndRowsReadAsTalks() {
        testing::FixtureDoc f;
        testing::FakePlanningDialogs dialogs;
        TalkChooserModel model(f.doc(), dialogs,
                               TalkChoiceRequest{"Wähle Vortrag", 0, 0, 0, 0, false});
        ui::TalkChooserDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* list = child<QListWidget>(&dialog, "talkList");

        // A screen reader hears the title of a talk, not only its number.
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(list);
        QVERIFY(access != nullptr);
        QCOMPARE(access->text(QAccessible::Name), QStringLiteral("Vorträge"));
        QAccessibleInterface* first = access->child(0);
        QVERIFY(first != nullptr);
        QCOMPARE(first->text(QAccessible::Name),
                 QString::fromStdString(f.doc().talks().at(0).title) + QStringLiteral(" ( 1 ) "));

        const QRect rect = list->visualItemRect(list->item(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(model.chosenTalk(), 3);
    }
};

QTEST_MAIN(TalkChooserDialogTest)
#include "planning_talk_chooser_test.moc"
