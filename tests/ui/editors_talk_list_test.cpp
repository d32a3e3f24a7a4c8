// The talk list dialog in its four modes, the talk editor reached from it, and the topic list
// reached from the editor.
#include "ui/shell/talk_list_dialog.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

#include "data/czv_doc.hpp"
#include "platform/clock.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/list_driver.hpp"
#include "support/screenshot.hpp"
#include "ui/editors/pointer_lists.hpp"

using namespace zelvo;
using testing::child;
using testing::typeText;
using testing::whenDialog;

namespace {

// Returns the first row whose text begins with the prefix, or -1. Talk rows read number, tab,
// title, so callers end the number with the tab: "77\t" cannot match a longer number that merely
// begins with 77.
int rowStartingWith(QListWidget* list, const QString& prefix) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().startsWith(prefix)) {
            return i;
        }
    }
    return -1;
}

using zelvo::testing::clickRow;

// Sends a move with no button held, which is how a hovering pointer looks to the list.
void moveMouse(QWidget* viewport, const QPoint& at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

} // namespace

// The tests reach the dialog through four entry points: the catalogue editor, picking from the
// catalogue, picking from a brother's talks, and editing a brother's set in a grid. Handlers are
// registered before the step that opens their dialog and are nested for the talk editor and the
// topic list. Afterwards the tests compare the return value, the record that was passed in, and
// the files. The catalogue editor writes talk.dat, while picking a talk leaves it unwritten.
class TalkListTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt in init and released in cleanup, so each test starts from the same data.
    std::unique_ptr<testing::FixtureDoc> f_;
    // Looks up the position by key and returns the record by value. A test can hand it to a dialog
    // that changes it while the document's own table stays as it was.
    data::SpeakerRecord brother(std::uint16_t key) const {
        const auto index = f_->doc().brothers().findByKey(key);
        return f_->doc().brothers().readRecord(index).record;
    }

private slots:
    void init() {
        f_ = std::make_unique<testing::FixtureDoc>(platform::LocalDate{2027, 3, 1});
        // These checks guard every test: if one fails in init, Qt Test does not run the test
        // function.
        QVERIFY(f_->dir().exists("cong.dat"));
        QVERIFY(f_->created());
    }
    void cleanup() { f_.reset(); }

    void catalogueEditorOkWritesTheEditedTitle() {
        // The file does not exist at the start, so its presence later proves that the dialog wrote
        // it.
        QVERIFY(!f_->dir().exists("talk.dat"));
        bool edited = false;
        whenDialog(QStringLiteral("talkListDialog"), [&](QWidget* list) {
            QCOMPARE(list->windowTitle(), QStringLiteral("Wähle Vortrag zum bearbeiten"));
            auto* titles = child<QListWidget>(list, "talkList");
            QCOMPARE(titles->currentRow(), 0);
            QCOMPARE(titles->item(0)->text(), QStringLiteral("1\tWie gut kenne ich Gott?"));
            QCOMPARE(child<QPushButton>(list, "okButton")->text(), QStringLiteral("&Bearbeiten"));
            titles->scrollToItem(titles->item(rowStartingWith(titles, QStringLiteral("150\t"))),
                                 QAbstractItemView::PositionAtCenter);
            zelvo::testing::saveScreenshot(list, QStringLiteral("editors_talk_list_catalogue"));
            clickRow(titles, rowStartingWith(titles, QStringLiteral("77\t")));

            // Registered before OK is clicked in the list, because that click opens the editor and
            // comes back after the editor has closed.
            whenDialog(QStringLiteral("talkEditorDialog"), [&](QWidget* editor) {
                // The window title first ends with the talk number; selecting a history entry
                // changes the ending to the speaker and the congregation.
                QVERIFY(editor->windowTitle().endsWith(QStringLiteral(" ( 77 ) ")));
                auto* history = child<QListWidget>(editor, "historyList");
                QCOMPARE(history->count(), 1);
                clickRow(history, 0);
                // QVERIFY2 puts the actual title in the failure message, since a plain QVERIFY
                // would only show the expression.
                QVERIFY2(
                    editor->windowTitle().endsWith(QStringLiteral(" - Klaus Öztürk - Köln-Süd")),
                    qPrintable(editor->windowTitle()));
                auto* title = child<QLineEdit>(editor, "titleEdit");
                // The old title is selected so that typing replaces it rather than adding to it.
                title->selectAll();
                typeText(title, QStringLiteral("Wähle das Leben – Gottes Weg"));
                zelvo::testing::saveScreenshot(editor, QStringLiteral("editors_talk_editor"));
                edited = true;
                QTest::keyClick(title, Qt::Key_Return); // OK
            });
            QTest::mouseClick(child<QPushButton>(list, "okButton"), Qt::LeftButton);
            // Back in the list: the file is written, the list shows the new title.
            QVERIFY(f_->dir().exists("talk.dat"));
            QCOMPARE(titles->currentItem()->text(),
                     QStringLiteral("77\tWähle das Leben – Gottes Weg"));
            QTest::keyClick(list, Qt::Key_Escape);
        });
        ui::runTalkCatalogueEditor(f_->doc(), f_->prompt(), nullptr);
        QVERIFY(edited);
        const auto talks = f_->records<data::TalkRecord>("talk.dat");
        // The whole table is written, not just the changed talk. Talk numbers start at 1 and
        // records at 0, so talk 77 is found at index 76.
        QCOMPARE(talks.size(), std::size_t{256});
        QCOMPARE(QString::fromStdString(talks[76].title),
                 QStringLiteral("Wähle das Leben – Gottes Weg"));
        QVERIFY(f_->prompt().shown.empty());
    }

    void editorCancelWritesNothingUntilTheListCloses() {
        whenDialog(QStringLiteral("talkListDialog"), [&](QWidget* list) {
            whenDialog(QStringLiteral("talkEditorDialog"), [&](QWidget* editor) {
                typeText(child<QLineEdit>(editor, "titleEdit"), QStringLiteral(" (geändert)"));
                QTest::mouseClick(child<QPushButton>(editor, "cancelButton"), Qt::LeftButton);
            });
            // No row was clicked, so this opens the first entry, talk 1.
            QTest::keyClick(child<QListWidget>(list, "talkList"), Qt::Key_Return); // "Bearbeiten"
            // At this point the editor has been cancelled and the list is still open. The file
            // appears once the list is closed, and it then holds all 256 talks with the title of
            // talk 1 unchanged.
            QVERIFY(!f_->dir().exists("talk.dat"));
            QTest::mouseClick(child<QPushButton>(list, "closeButton"), Qt::LeftButton);
        });
        ui::runTalkCatalogueEditor(f_->doc(), f_->prompt(), nullptr);
        const auto talks = f_->records<data::TalkRecord>("talk.dat");
        QCOMPARE(talks.size(), std::size_t{256});
        QCOMPARE(QString::fromStdString(talks[0].title), QStringLiteral("Wie gut kenne ich Gott?"));
    }

    void topicsAreChosenAndEditedFromTheTalkEditor() {
        whenDialog(QStringLiteral("talkListDialog"), [&](QWidget* list) {
            whenDialog(QStringLiteral("talkEditorDialog"), [&](QWidget* editor) {
                auto* topicButton = child<QPushButton>(editor, "topicButton");
                QCOMPARE(topicButton->text(),
                         QStringLiteral("&Wähle Themenbereich für Vortrag 1 "));
                QCOMPARE(child<QListWidget>(editor, "topicList")->count(), 1);
                // The button for editing topics is hidden until the topic selection has been
                // opened.
                QVERIFY(!child<QPushButton>(editor, "editTopicsButton")->isVisible());
                QTest::mouseClick(topicButton, Qt::LeftButton);
                auto* select = child<QListWidget>(editor, "topicSelectList");
                QVERIFY(select->isVisible());
                QCOMPARE(select->count(), 10);
                QCOMPARE(select->selectedItems().size(), 1);
                // Clicking another topic adds it to the selection and keeps the first, so the
                // count goes from 1 to 2.
                clickRow(select, rowStartingWith(select, QStringLiteral("Familie")));
                QCOMPARE(select->selectedItems().size(), 2);
                zelvo::testing::saveScreenshot(editor,
                                               QStringLiteral("editors_talk_editor_topics"));

                // Third level of nesting: this handler runs during the click on editTopicsButton
                // further down, while the talk editor is still open.
                whenDialog(QStringLiteral("topicListDialog"), [&](QWidget* topics) {
                    QCOMPARE(topics->windowTitle(), QStringLiteral("Themenbereiche"));
                    // The name field stays hidden until the add button is clicked.
                    QVERIFY(!child<QLineEdit>(topics, "nameEdit")->isVisible());
                    QTest::mouseClick(child<QPushButton>(topics, "addButton"), Qt::LeftButton);
                    typeText(child<QLineEdit>(topics, "nameEdit"), QStringLiteral("Gebet"));
                    zelvo::testing::saveScreenshot(topics, QStringLiteral("editors_topic_list"));
                    QTest::keyClick(child<QLineEdit>(topics, "nameEdit"), Qt::Key_Return);
                    // The 10 topics shown in the editor plus the new one.
                    QCOMPARE(child<QListWidget>(topics, "topicList")->count(), 11);
                    QTest::keyClick(topics, Qt::Key_Escape);
                });
                QTest::mouseClick(child<QPushButton>(editor, "editTopicsButton"), Qt::LeftButton);
                // The editor has reloaded its selection list after the topic dialog closed. The
                // new topic is there but not selected, and the two earlier choices, one of them
                // not yet saved, have survived the reload.
                QCOMPARE(select->count(), 11);
                QCOMPARE(select->selectedItems().size(), 2);
                QTest::mouseClick(child<QPushButton>(editor, "okButton"), Qt::LeftButton);
            });
            QTest::mouseClick(child<QPushButton>(list, "okButton"), Qt::LeftButton);
            QTest::keyClick(list, Qt::Key_Escape);
        });
        ui::runTalkCatalogueEditor(f_->doc(), f_->prompt(), nullptr);

        const auto topics = f_->records<data::TopicRecord>("topic.dat");
        QCOMPARE(topics.size(), std::size_t{11});
        const auto talks = f_->records<data::TalkRecord>("talk.dat");
        // In table order: "Familie / Jugend" (5) before "Glauben / Geistiggesinntsein" (4).
        QCOMPARE(talks[0].topics[0], std::uint16_t{5});
        QCOMPARE(talks[0].topics[1], std::uint16_t{4});
        // The slot after the last chosen topic holds 0.
        QCOMPARE(talks[0].topics[2], std::uint16_t{0});
    }

    void addingATalkOffersTheFirstBlankTalk() {
        whenDialog(QStringLiteral("talkListDialog"), [&](QWidget* list) {
            auto* action = child<QPushButton>(list, "actionButton");
            QVERIFY(action->isVisible());
            QCOMPARE(action->text(), QStringLiteral("Vortrag &hinzufügen"));
            QTest::mouseClick(action, Qt::LeftButton);
            // The button goes away once it has been used, and the list moves to the first talk
            // that is free for a new title.
            QVERIFY(!action->isVisible());
            auto* titles = child<QListWidget>(list, "talkList");
            QCOMPARE(titles->currentItem()->text(), QStringLiteral("195\tFür neue Vorträge"));
            QTest::mouseClick(child<QPushButton>(list, "closeButton"), Qt::LeftButton);
        });
        ui::runTalkCatalogueEditor(f_->doc(), f_->prompt(), nullptr);
    }

    void pickingFromTheCatalogueReturnsTheChosenNumber() {
        whenDialog(QStringLiteral("talkListDialog"), [&](QWidget* list) {
            QCOMPARE(list->windowTitle(), QStringLiteral("Wähle Vortrag"));
            QVERIFY(!child<QPushButton>(list, "actionButton")->isVisible());
            auto* titles = child<QListWidget>(list, "talkList");
            // The number passed to pickTalk decides which row is current when the dialog opens.
            QVERIFY(titles->currentItem()->text().startsWith(QStringLiteral("130\t")));
            zelvo::testing::saveScreenshot(list, QStringLiteral("editors_talk_list_pick"));
            // One row down from talk 130, so Return must give 131.
            QTest::keyClick(titles, Qt::Key_Down);
            QTest::keyClick(titles, Qt::Key_Return);
        });
        const auto picked = ui::pickTalk(f_->doc(), f_->prompt(), nullptr, 130);
        QVERIFY(picked.has_value());
        QCOMPARE(*picked, 131);

        whenDialog(QStringLiteral("talkListDialog"),
                   [&](QWidget* list) { QTest::keyClick(list, Qt::Key_Escape); });
        // Escape gives an empty optional, not the number that was passed in.
        QVERIFY(!ui::pickTalk(f_->doc(), f_->prompt(), nullptr, 130).has_value());
        // Neither the accepted nor the cancelled pick has written the file, unlike the catalogue
        // editor, which writes it even when nothing was changed.
        QVERIFY(!f_->dir().exists("talk.dat"));
    }

    void pickingABrothersTalkCanChangeHisSetOnTheWay() {
        auto record = brother(1); // talks 1, 12, 25, 101
        whenDialog(QStringLiteral("talkListDialog"), [&](QWidget* list) {
            auto* titles = child<QListWidget>(list, "talkList");
            // Only the brother's own talks are listed, so rows do not match talk numbers here:
            // talk 12 is in row 1.
            QCOMPARE(titles->count(), 4);
            QCOMPARE(titles->currentRow(), 1); // talk 12
            QCOMPARE(child<QPushButton>(list, "actionButton")->text(),
                     QStringLiteral("Bearbeiten &Liste"));
            clickRow(titles, 0, true); // double click: the grid
            auto* grid = child<ui::HoverList>(list, "talkGrid");
            QVERIFY(grid->isVisible());
            QCOMPARE(list->windowTitle(), QStringLiteral("Jürgen Müller - 4 Vorträge"));
            // The grid has one cell for each talk, and a cell's row is the talk number less one.
            // Clicking a cell switches that talk on or off in his set.
            clickRow(grid, 1); // talk 2
            QCOMPARE(child<QLabel>(list, "addedLabel")->text(), QStringLiteral("Hinzufügen 1"));
            QVERIFY(!child<QLabel>(list, "removedLabel")->isVisible());
            QCOMPARE(list->windowTitle(), QStringLiteral("Jürgen Müller - 5 Vorträge"));
            // The first OK only leaves the grid and returns to the list; the second one below
            // accepts the talk and ends the dialog.
            QTest::mouseClick(child<QPushButton>(list, "okButton"), Qt::LeftButton);
            QVERIFY(titles->isVisible());
            // The list now holds talks 1, 2, 12, 25 and 101, which puts the new talk 2 in row 1.
            QCOMPARE(titles->count(), 5);
            clickRow(titles, 1);
            QTest::mouseClick(child<QPushButton>(list, "okButton"), Qt::LeftButton);
        });
        const auto picked = ui::pickBrotherTalk(f_->doc(), f_->prompt(), nullptr, record, 12);
        QVERIFY(picked.has_value());
        QCOMPARE(*picked, 2);
        // The record that was passed in carries the enlarged set: talk 2 has been added and an old
        // one, 101, is still there.
        QVERIFY(record.talks.test(2));
        QVERIFY(record.talks.test(101));
    }

    void editingATalkSetInTheGrid() {
        auto record = brother(1);
        const auto before = record.talks;
        whenDialog(QStringLiteral("talkListDialog"), [&](QWidget* list) {
            QCOMPARE(list->windowTitle(), QStringLiteral("Jürgen Müller - 4 Vorträge"));
            QCOMPARE(child<QPushButton>(list, "actionButton")->text(),
                     QStringLiteral("&Liste ansehen"));
            auto* grid = child<ui::HoverList>(list, "talkGrid");
            // The grid opens with the brother's present talks selected.
            QCOMPARE(grid->selectedItems().size(), 4);
            QCOMPARE(grid->item(0)->text(), QStringLiteral("  1"));
            clickRow(grid, 0); // talk 1 off
            clickRow(grid, 2); // talk 3 on
            clickRow(grid, 3); // talk 4 on
            clickRow(grid, 4); // talk 5 on
            // Additions and removals are counted separately against the set at opening: three on
            // and one off turn 4 talks into 4 + 3 - 1 = 6.
            QCOMPARE(child<QLabel>(list, "addedLabel")->text(), QStringLiteral("Hinzufügen 3"));
            QCOMPARE(child<QLabel>(list, "removedLabel")->text(), QStringLiteral("Gelöscht 1"));
            QCOMPARE(list->windowTitle(), QStringLiteral("Jürgen Müller - 6 Vorträge"));

            // Hovering over row 11 frames that cell and shows the title and number of talk 12,
            // without changing the selection.
            const QPoint over = grid->visualItemRect(grid->item(11)).center();
            moveMouse(grid->viewport(), over);
            QCOMPARE(grid->framedRow(), 11);
            QCOMPARE(child<QLabel>(list, "pointerLabel")->text(),
                     QString::fromStdString(f_->doc().talks().at(11).title) +
                         QStringLiteral(" ( 12 ) "));
            zelvo::testing::saveScreenshot(list, QStringLiteral("editors_talk_grid"));
            QEvent leave(QEvent::Leave);
            // Leave goes to the grid itself, not to its viewport. It must clear both the frame and
            // the label.
            QApplication::sendEvent(grid, &leave);
            QCOMPARE(grid->framedRow(), -1);
            QVERIFY(child<QLabel>(list, "pointerLabel")->text().isEmpty());
            // Return on the dialog accepts the changes, so the call below gives true and the
            // record holds the new set.
            QTest::keyClick(list, Qt::Key_Return);
        });
        QVERIFY(ui::editBrotherTalkSet(f_->doc(), f_->prompt(), nullptr, record));
        QVERIFY(!record.talks.test(1));
        QVERIFY(record.talks.test(3) && record.talks.test(4) && record.talks.test(5));

        // Read afresh from the document. The comparison with the original set at the end also
        // shows that the accepted edit above changed the test's record and not the document's
        // table.
        auto again = brother(1);
        whenDialog(QStringLiteral("talkListDialog"), [&](QWidget* list) {
            // Switches talk 6 on, but the dialog is then closed without OK. The call must return
            // false and leave the passed record untouched.
            clickRow(child<ui::HoverList>(list, "talkGrid"), 5);
            QTest::mouseClick(child<QPushButton>(list, "closeButton"), Qt::LeftButton);
        });
        QVERIFY(!ui::editBrotherTalkSet(f_->doc(), f_->prompt(), nullptr, again));
        QCOMPARE(again.talks, before);
    }
};

QTEST_MAIN(TalkListTest)
#include "editors_talk_list_test.moc"
