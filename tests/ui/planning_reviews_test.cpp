// The talk review and the speaker review on a copy of the fixture, driven by the keyboard, and
// the main window's three review commands and the console bar's pop-up opening them.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <optional>

#include "data/czv_doc.hpp"
#include "shell/command_ids.hpp"
#include "shell_test_support.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/list_driver.hpp"
#include "support/mnemonics.hpp"
#include "support/screenshot.hpp"
#include "ui/editors/tab_stop_delegate.hpp"
#include "ui/planning/speaker_review_dialog.hpp"
#include "ui/planning/talk_review_dialog.hpp"
#include "ui/shell/console_bar_widget.hpp"
#include "ui/shell/main_frame.hpp"

using namespace zelvo;
using planning::TalkReviewMode;
using testing::child;

namespace {

// Fixture brothers.
constexpr std::uint16_t kJuergenMueller = 1;
constexpr std::uint16_t kKlausOeztuerk = 6;

std::size_t indexOfKey(data::CZvDoc& doc, std::uint16_t key) {
    return doc.brothers().findByKey(key);
}

// Klaus Öztürk speaks here a second time, eight weeks after the current week, and he and his
// congregation get long names, so that the screenshots show how long texts fit.
void secondVisitWithLongNames(data::CZvDoc& doc) {
    data::WeekRecord& w = doc.weeks().week(doc.currentWeek() + 8);
    w.speaker = kKlausOeztuerk;
    w.talk = 19;
    w.congregation = 2;
    doc.brothers().at(indexOfKey(doc, kKlausOeztuerk)).lastName = "Öztürk-Schönberger";
    const int cong = doc.congregations().findByKey(2);
    doc.congregations().at(static_cast<std::size_t>(cong - 1)).name =
        "Köln-Süd-Rodenkirchen Weißer Bogen";
}

QStringList itemsOf(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) {
        out << combo->itemText(i);
    }
    return out;
}

} // namespace

class ReviewDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void talkReviewWithTheKeyboard() {
        testing::FixtureDoc f;
        secondVisitWithLongNames(f.doc());
        const unsigned c = f.doc().currentWeek();
        ui::TalkReviewDialog dialog(f.doc(), f.prompt(), TalkReviewMode::Review);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rückblick Vorträge unserer Versammlung"));
        QVERIFY(!child<QPushButton>(&dialog, "okButton")->isVisible());
        QVERIFY(!child<QComboBox>(&dialog, "speakerFilterCombo")->isVisible());
        QCOMPARE(child<QPushButton>(&dialog, "closeButton")->text(), QStringLiteral("&Schließen"));
        auto* talkFilter = child<QComboBox>(&dialog, "talkFilterCombo");
        QCOMPARE(talkFilter->itemText(0), QStringLiteral("Alle"));
        QCOMPARE(talkFilter->currentIndex(), 0);

        // Newest first; the first row is selected and its speaker has two visits.
        auto* list = child<QListWidget>(&dialog, "weekList");
        QCOMPARE(list->item(0)->text(),
                 QString::fromStdString(f.doc().weekText(c + 9, 26)) +
                     QStringLiteral("\tKlaus Öztürk-Schönberger ( 19 )\tKöln-Süd-Rodenkirchen "
                                    "Weißer Bogen"));
        QCOMPARE(list->item(0)->data(Qt::AccessibleTextRole).toString(),
                 QString::fromStdString(f.doc().weekText(c + 9, 26)) +
                     QStringLiteral(", Klaus Öztürk-Schönberger ( 19 ), Köln-Süd-Rodenkirchen "
                                    "Weißer Bogen"));
        QCOMPARE(list->currentRow(), 0);
        // A screen reader hears the row with pauses and knows the list and the filter by name.
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(list);
        QVERIFY(access != nullptr);
        QCOMPARE(access->text(QAccessible::Name),
                 QStringLiteral("Rückblick Vorträge unserer Versammlung"));
        QAccessibleInterface* firstRow = access->child(0);
        QVERIFY(firstRow != nullptr);
        QVERIFY(firstRow->text(QAccessible::Name)
                    .contains(QStringLiteral(", Klaus Öztürk-Schönberger ( 19 ), ")));
        // The filter is named by its label (on Linux a combo box's name is its text).
        const auto labels =
            QAccessible::queryAccessibleInterface(talkFilter)->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Vortrag"));
        auto* button = child<QPushButton>(&dialog, "speakerReviewButton");
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("&Zeige Rückblick - Klaus Öztürk-Schönberger"));
        QCOMPARE(button->accessibleName(),
                 QStringLiteral("Zeige Rückblick - Klaus Öztürk-Schönberger"));
        QVERIFY(testing::clashingMnemonics(&dialog).isEmpty());
        QCOMPARE(child<QLabel>(&dialog, "talkLabel")->text(),
                 QString::fromStdString(f.doc().talks().talkText(19, 3)));
        testing::saveScreenshot(&dialog, QStringLiteral("talk_review"));
        QApplication::setActiveWindow(&dialog);
        list->setFocus();
        QCOMPARE(testing::tabWalk(4),
                 (QStringList{QStringLiteral("speakerReviewButton"), QStringLiteral("closeButton"),
                              QStringLiteral("talkFilterCombo"), QStringLiteral("weekList")}));
        // The congregations of all rows line up two blanks past the longest name, which comes
        // closer than that to the tab stop where they would otherwise begin.
        const QFontMetrics metrics(list->font());
        const int nameStop = ui::TabStopDelegate::dialogUnitsToPixels(metrics, 60);
        const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
        const int nameEnd =
            nameStop + metrics.horizontalAdvance(QStringLiteral("Klaus Öztürk-Schönberger ( 19 )"));
        const int congregationStop = ui::TabStopDelegate::dialogUnitsToPixels(metrics, 170);
        QVERIFY(nameEnd + 2 * blank > congregationStop);
        QVERIFY(!testing::inkInRow(list, 1, congregationStop, nameEnd + blank));
        QVERIFY(testing::inkInRow(list, 1, nameEnd + 2 * blank, nameEnd + 4 * blank));

        // Down: a speaker with one visit has no button.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(!button->isVisible());

        // Back up, and Return opens his speaker review.
        QTest::keyClick(list, Qt::Key_Up);
        QString seenTitle;
        testing::whenDialog(QStringLiteral("speakerReviewDialog"), [&](QWidget* review) {
            seenTitle = review->windowTitle();
            testing::saveScreenshot(review, QStringLiteral("talk_review_speaker"));
            QTest::keyClick(review, Qt::Key_Escape);
        });
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(seenTitle,
                 QStringLiteral("Rückblick - Klaus Öztürk-Schönberger - Köln-Süd-Rodenkirchen "
                                "Weißer Bogen"));
        QVERIFY(dialog.isVisible());

        // A talk filter: only that talk's weeks, and no number column.
        talkFilter->setFocus();
        talkFilter->setCurrentIndex(talkFilter->findData(77));
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(),
                 QString::fromStdString(f.doc().weekText(c - 1, 26)) +
                     QStringLiteral("\tKlaus Öztürk-Schönberger\tKöln-Süd-Rodenkirchen Weißer "
                                    "Bogen"));
        QCOMPARE(child<QLabel>(&dialog, "talkLabel")->text(),
                 QString::fromStdString(f.doc().talks().talkText(77, 3)));
        testing::saveScreenshot(&dialog, QStringLiteral("talk_review_filtered"));

        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void outgoingReviewFiltersBySpeaker() {
        testing::FixtureDoc f;
        const unsigned c = f.doc().currentWeek();
        ui::TalkReviewDialog dialog(f.doc(), f.prompt(), TalkReviewMode::OutgoingReview);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rückblick auswärtige Redner"));
        auto* speakers = child<QComboBox>(&dialog, "speakerFilterCombo");
        QVERIFY(speakers->isVisible());
        QCOMPARE(itemsOf(speakers),
                 (QStringList{QStringLiteral("Alle Redner"), QStringLiteral("Michael Becker"),
                              QStringLiteral("Stefan Groß"), QStringLiteral("Jürgen Müller")}));
        auto* list = child<QListWidget>(&dialog, "weekList");
        QCOMPARE(list->count(), 4);

        speakers->setFocus();
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(speakers, Qt::Key_Down);
        }
        QCOMPARE(speakers->currentText(), QStringLiteral("Jürgen Müller"));
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QString::fromStdString(f.doc().weekText(c + 4, 26)) +
                                            QStringLiteral("\tJürgen Müller ( 25 )\tKöln-Süd"));
        QCOMPARE(list->item(1)->text(), QString::fromStdString(f.doc().weekText(c - 1, 26)) +
                                            QStringLiteral("\tJürgen Müller ( 12 )\tSiegburg"));
        QVERIFY(!child<QPushButton>(&dialog, "speakerReviewButton")->isVisible());
        testing::saveScreenshot(&dialog, QStringLiteral("talk_review_outgoing"));
    }

    void choosingAVisitingTalkReturnsItsWeek() {
        testing::FixtureDoc f;
        const unsigned c = f.doc().currentWeek();
        bool seen = false;
        testing::whenDialog(QStringLiteral("talkReviewDialog"), [&](QWidget* dialog) {
            seen = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Wähle Redner"));
            QVERIFY(child<QPushButton>(dialog, "okButton")->isVisible());
            QVERIFY(!child<QPushButton>(dialog, "speakerReviewButton")->isVisible());
            QVERIFY(!child<QComboBox>(dialog, "speakerFilterCombo")->isVisible());
            QCOMPARE(child<QPushButton>(dialog, "closeButton")->text(),
                     QStringLiteral("&Abbrechen"));
            QVERIFY(testing::clashingMnemonics(dialog).isEmpty());
            auto* list = child<QListWidget>(dialog, "weekList");
            // Oldest first, from the week before the first shown week.
            QCOMPARE(list->item(0)->text().left(f.doc().weekText(c, 26).size()),
                     QString::fromStdString(f.doc().weekText(c, 26)));
            testing::saveScreenshot(dialog, QStringLiteral("talk_review_choose"));
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        });
        const auto chosen = ui::chooseFromTalkReview(nullptr, f.doc(), f.prompt(), false);
        QVERIFY(seen);
        QCOMPARE(chosen, std::optional<std::uint32_t>(c));
    }

    void choosingAnOutgoingTalkReturnsSlotAndWeek() {
        testing::FixtureDoc f;
        const unsigned c = f.doc().currentWeek();
        testing::whenDialog(QStringLiteral("talkReviewDialog"), [&](QWidget* dialog) {
            auto* list = child<QListWidget>(dialog, "weekList");
            QCOMPARE(list->count(), 3);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(list->currentItem()->text(),
                     QString::fromStdString(f.doc().weekText(c + 4, 26)) +
                         QStringLiteral("\tStefan Groß ( 44 )\tEuskirchen"));
            QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
        });
        const auto chosen = ui::chooseFromTalkReview(nullptr, f.doc(), f.prompt(), true);
        QCOMPARE(chosen, std::optional<std::uint32_t>((1u << 16) | (c + 3)));
    }

    void choosingWithNothingToChooseIsACancel() {
        testing::FixtureDoc f;
        for (data::WeekRecord& w : f.doc().weeks().records()) {
            w.talk = 0;
        }
        bool seen = false;
        testing::whenDialog(QStringLiteral("talkReviewDialog"), [&](QWidget* dialog) {
            seen = true;
            QCOMPARE(child<QListWidget>(dialog, "weekList")->count(), 0);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        QCOMPARE(ui::chooseFromTalkReview(nullptr, f.doc(), f.prompt(), false), std::nullopt);
        QVERIFY(seen);
    }

    void speakerReviewWithTheKeyboard() {
        testing::FixtureDoc f;
        const unsigned c = f.doc().currentWeek();
        ui::SpeakerReviewDialog dialog(f.doc());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rückblick Redner"));
        auto* circuits = child<QComboBox>(&dialog, "circuitCombo");
        auto* congregations = child<QComboBox>(&dialog, "congregationCombo");
        auto* speakers = child<QListWidget>(&dialog, "speakerList");
        auto* weeks = child<QListWidget>(&dialog, "weekList");
        QCOMPARE(itemsOf(circuits),
                 (QStringList{QStringLiteral("Alle Kreise"), QStringLiteral("NRW 12"),
                              QStringLiteral("NRW 13"), QStringLiteral("NRW 7")}));
        QCOMPARE(congregations->itemText(0), QStringLiteral("Alle Versammlungen"));
        QCOMPARE(speakers->count(), 13);
        QCOMPARE(weeks->count(), 0);

        circuits->setFocus();
        QTest::keyClick(circuits, Qt::Key_Down);
        QTest::keyClick(circuits, Qt::Key_Down);
        QCOMPARE(itemsOf(congregations),
                 (QStringList{QStringLiteral("2 Versammlungen im Kreis NRW 13"),
                              QStringLiteral("Euskirchen"), QStringLiteral("Siegburg")}));
        QCOMPARE(speakers->count(), 4);

        speakers->setFocus();
        QTest::keyClick(speakers, Qt::Key_Home);
        QCOMPARE(speakers->currentItem()->text(), QStringLiteral("Bäcker, Heinz"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rückblick - Heinz Bäcker - Siegburg"));
        QCOMPARE(weeks->count(), 1);
        QCOMPARE(weeks->item(0)->text(),
                 QString::fromStdString(f.doc().weekText(c, 26)) + QStringLiteral("\t10"));

        weeks->setFocus();
        QTest::keyClick(weeks, Qt::Key_Home);
        QCOMPARE(child<QLabel>(&dialog, "detailLabel")->text(),
                 QString::fromStdString(f.doc().weekText(c, 2) + " - " +
                                        f.doc().talks().talkText(10, 3)));
        // The row a key moved to is the one shown selected, also where the focus put it.
        QCOMPARE(speakers->selectedItems().size(), 1);
        QCOMPARE(weeks->selectedItems().size(), 1);
        testing::saveScreenshot(&dialog, QStringLiteral("speaker_review"));
        QApplication::setActiveWindow(&dialog);
        QCOMPARE(testing::tabWalk(5),
                 (QStringList{QStringLiteral("closeButton"), QStringLiteral("circuitCombo"),
                              QStringLiteral("congregationCombo"), QStringLiteral("speakerList"),
                              QStringLiteral("weekList")}));

        // Euskirchen does not have him: the window lets him go.
        congregations->setFocus();
        QTest::keyClick(congregations, Qt::Key_Down);
        QCOMPARE(speakers->count(), 1);
        QCOMPARE(speakers->currentRow(), -1);
        QCOMPARE(weeks->count(), 0);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rückblick Redner"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

    void speakerReviewOfAnOwnSpeakerShowsHisTalksElsewhere() {
        testing::FixtureDoc f;
        const unsigned c = f.doc().currentWeek();
        ui::SpeakerReviewDialog dialog(f.doc(), kJuergenMueller);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rückblick - Jürgen Müller - Bonn-Beuel"));
        auto* speakers = child<QListWidget>(&dialog, "speakerList");
        QCOMPARE(speakers->currentItem()->text(), QStringLiteral("Müller, Jürgen"));
        auto* weeks = child<QListWidget>(&dialog, "weekList");
        QCOMPARE(weeks->count(), 2);
        QCOMPARE(weeks->item(0)->text(), QString::fromStdString(f.doc().weekText(c + 4, 26)) +
                                             QStringLiteral("  ( außerhalb )\t25"));
        weeks->setFocus();
        QTest::keyClick(weeks, Qt::Key_Home);
        QCOMPARE(child<QLabel>(&dialog, "detailLabel")->text(),
                 QString::fromStdString(f.doc().weekText(c + 4, 2) + " - " +
                                        f.doc().talks().talkText(25, 3)) +
                     QStringLiteral("\nin Köln-Süd"));
        testing::saveScreenshot(&dialog, QStringLiteral("speaker_review_outgoing"));
    }

    void mainWindowCommandsAndPopupOpenTheReviews() {
        testing::FixtureDoc f;
        testing::WorkingDirectory current(f.dir().path());
        ui::CMainFrame frame(f.doc(), f.prompt(), f.clock());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));

        const struct {
            int command;
            const char* dialog;
            const char* title;
        } commands[] = {
            {shell::cmd::kSpeakerReview, "speakerReviewDialog", "Rückblick Redner"},
            {shell::cmd::kTalkReview, "talkReviewDialog", "Rückblick Vorträge unserer Versammlung"},
            {shell::cmd::kOutgoingReview, "talkReviewDialog", "Rückblick auswärtige Redner"},
        };
        for (const auto& c : commands) {
            QString title;
            testing::whenDialog(QString::fromLatin1(c.dialog), [&](QWidget* dialog) {
                title = dialog->windowTitle();
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
            QAction* action = frame.action(c.command);
            QVERIFY(action != nullptr && action->isEnabled());
            action->trigger();
            QCOMPARE(title, QString::fromUtf8(c.title));
        }

        // The console bar's pop-up: its three entries open the same dialogs.
        auto* button = child<QPushButton>(frame.consoleBar(), "reviewButton");
        QVERIFY(button != nullptr && button->isEnabled());
        QMenu* menu = button->findChild<QMenu*>();
        QVERIFY(menu != nullptr);
        QStringList entries;
        for (QAction* a : menu->actions()) {
            entries << a->text();
        }
        QCOMPARE(entries, (QStringList{QStringLiteral("Rückblick Redner"),
                                       QStringLiteral("Rückblick örtliche Vorträge"),
                                       QStringLiteral("Rückblick auswärtige Vorträge")}));
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(button, Qt::LeftButton);
            QTRY_VERIFY(menu->isVisible());
            QString title;
            testing::whenDialog(QString::fromLatin1(commands[i].dialog), [&](QWidget* dialog) {
                title = dialog->windowTitle();
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
            for (int down = 0; down <= i; ++down) {
                QTest::keyClick(menu, Qt::Key_Down);
            }
            QTest::keyClick(menu, Qt::Key_Return);
            QTRY_COMPARE(title, QString::fromUtf8(commands[i].title));
            QVERIFY(!menu->isVisible());
        }
    }
};

QTEST_MAIN(ReviewDialogsTest)
#include "planning_reviews_test.moc"
