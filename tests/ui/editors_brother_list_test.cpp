// The brother list: the search narrows the rows as typed, Enter opens the editor, the take-over
// chooser moves a brother of another congregation here.
#include "ui/editors/brother_list_dialog.hpp"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

#include "data/czv_doc.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/mnemonics.hpp"
#include "support/screenshot.hpp"

using namespace zelvo;
using testing::child;
using testing::typeText;
using testing::whenDialog;

namespace {

QStringList rowsOf(QListView* list) {
    QStringList out;
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        out << list->model()->index(r, 0).data().toString();
    }
    return out;
}

// Without a current row the index is invalid and its data is empty, so this gives an empty string
// and not an error.
QString currentRow(QListView* list) {
    return list->currentIndex().data().toString();
}

} // namespace

class BrotherListTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::FixtureDoc> f_;

private slots:
    // A new folder for each test, because several of them change brothers and the row counts would
    // otherwise depend on the order of the tests.
    void init() {
        f_ = std::make_unique<testing::FixtureDoc>();
        QVERIFY(f_->created());
    }
    void cleanup() { f_.reset(); }

    void searchNarrowsTheRowsAndEnterOpensTheEditor() {
        bool ran = false;
        bool editorRan = false;
        whenDialog(QStringLiteral("brotherListDialog"), [&](QWidget* d) {
            ran = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Brüder"));
            auto* list = child<QListView>(d, "brotherList");
            QCOMPARE(list->model()->rowCount(), 14);
            QCOMPARE(d->focusWidget(), list);
            QCOMPARE(child<QLabel>(d, "footer1Label")->text(),
                     QStringLiteral("* Keine Versammlung ( 1 )"));
            QVERIFY(!child<QLabel>(d, "footer2Label")->isVisible());
            QCOMPARE(child<QPushButton>(d, "editButton")->text(), QStringLiteral("&Bearbeiten..."));
            QCOMPARE(child<QPushButton>(d, "addButton")->text(),
                     QStringLiteral("&Brüder hinzufügen"));
            // "&Bearbeiten..." and "&Brüder hinzufügen" share their letter by their captions.
            ZELVO_VERIFY_DISTINCT_MNEMONICS(d, QStringLiteral("b"));

            // Rows as shown reach screen readers.
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
            QVERIFY(a != nullptr);
            QVERIFY(a->childCount() >= 14);
            QStringList read;
            for (int i = 0; i < a->childCount(); ++i) {
                read << a->child(i)->text(QAccessible::Name);
            }
            QVERIFY(read.contains(QStringLiteral("* Fuchs, Bernd")));

            // Type-ahead in the list.
            QTest::keyClick(list, Qt::Key_K);
            QCOMPARE(currentRow(list), QStringLiteral("Krüger, Peter"));

            // Alt+U reaches the search field from the list.
            auto* search = child<QLineEdit>(d, "searchEdit");
            QVERIFY(QTest::qWaitForWindowActive(d));
            QTest::keyClick(list, Qt::Key_U, Qt::AltModifier);
            QTRY_COMPARE(d->focusWidget(), search);
            typeText(search, QStringLiteral("Köln"));
            // Found over every congregation, each row says whose brother it is.
            QCOMPARE(rowsOf(list), (QStringList{QStringLiteral("Jäger, Frank\tKöln-Süd"),
                                                QStringLiteral("Krüger, Peter\tKöln-Süd"),
                                                QStringLiteral("Öztürk, Klaus\tKöln-Süd")}));
            QCOMPARE(currentRow(list), QStringLiteral("Krüger, Peter\tKöln-Süd"));
            // What a screen reader reads of the row: the column after a pause.
            QCOMPARE(list->model()->index(1, 0).data(Qt::AccessibleTextRole).toString(),
                     QStringLiteral("Krüger, Peter, Köln-Süd"));
            QTest::keyClick(search, Qt::Key_Down);
            QCOMPARE(currentRow(list), QStringLiteral("Öztürk, Klaus\tKöln-Süd"));
            QCOMPARE(d->focusWidget(), search);
            zelvo::testing::saveScreenshot(d, QStringLiteral("editors_brother_list_search"));

            whenDialog(QStringLiteral("brotherEditorDialog"), [&](QWidget* e) {
                editorRan = true;
                QCOMPARE(child<QLineEdit>(e, "lastNameEdit")->text(), QStringLiteral("Öztürk"));
                auto* phone = child<QLineEdit>(e, "phoneEdit");
                phone->setFocus();
                phone->selectAll();
                typeText(phone, QStringLiteral("0221 9999"));
                auto* ok = child<QPushButton>(e, "okButton");
                ok->setFocus();
                QTest::keyClick(ok, Qt::Key_Return);
            });
            QTest::keyClick(search, Qt::Key_Return);
            QVERIFY(editorRan);
            QCOMPARE(d->focusWidget(), list);
            QTest::keyClick(list, Qt::Key_Escape);
        });
        ui::runBrotherList(nullptr, f_->doc(), 0);
        QVERIFY(ran);
        QCOMPARE(QString::fromStdString(f_->records<data::SpeakerRecord>("speakers.dat")[6].phone),
                 QStringLiteral("0221 9999"));
    }

    void takeOverMovesABrotherOfAnotherCongregationHere() {
        bool ran = false;
        bool chooserRan = false;
        whenDialog(QStringLiteral("brotherListDialog"), [&](QWidget* d) {
            ran = true;
            auto* list = child<QListView>(d, "brotherList");
            QCOMPARE(rowsOf(list).first(), QStringLiteral("Michael Becker"));
            QCOMPARE(list->model()->rowCount(), 5);
            // The chooser has the same object name as the list behind it. Its handler is therefore
            // registered while the list's own handler is already running, so that each serves its
            // own dialog.
            whenDialog(QStringLiteral("brotherListDialog"), [&](QWidget* c) {
                chooserRan = true;
                QCOMPARE(c->windowTitle(), QStringLiteral("Wähle Redner"));
                QCOMPARE(child<QPushButton>(c, "editButton")->text(), QStringLiteral("&Wählen"));
                QCOMPARE(child<QPushButton>(c, "addButton")->text(),
                         QStringLiteral("&Neuer Redner"));
                auto* search = child<QLineEdit>(c, "searchEdit");
                search->setFocus();
                typeText(search, QStringLiteral("öztürk"));
                QCOMPARE(child<QListView>(c, "brotherList")->model()->rowCount(), 1);
                zelvo::testing::saveScreenshot(c, QStringLiteral("editors_brother_take_over"));
                QTest::keyClick(search, Qt::Key_Return);
            });
            QTest::mouseClick(child<QPushButton>(d, "addButton"), Qt::LeftButton);
            QVERIFY(chooserRan);
            // The list behind the chooser is refreshed on return: five rows become six, and the
            // brother taken over is the current one.
            QCOMPARE(list->model()->rowCount(), 6);
            QCOMPARE(currentRow(list), QStringLiteral("Klaus Öztürk"));
            QTest::keyClick(list, Qt::Key_Escape);
        });
        // No answer is set for the question about the move, so the test relies on the fixture's
        // prompt agreeing by default.
        ui::runBrotherList(nullptr, f_->doc(), 1);
        QVERIFY(ran);
        // The move was asked about and made.
        QVERIFY(f_->prompt().lastText().find("Möchtest du ihn verschieben?") != std::string::npos);
        QCOMPARE(f_->records<data::SpeakerRecord>("speakers.dat")[6].congregationKey,
                 std::uint16_t{1});
        // The home list has him now.
        QVERIFY(f_->doc().homeBrothers().find(6) > 0);
    }

    void roleChooserReturnsTheChosenBrother() {
        whenDialog(QStringLiteral("brotherListDialog"), [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Wähle Sekretär"));
            QVERIFY(!child<QPushButton>(d, "addButton")->isVisible());
            auto* list = child<QListView>(d, "brotherList");
            // The preselected key 3 is Andreas Weiß. Up goes to the row above him, which has key
            // 4, so the result differs from the preselection and shows that the choice itself came
            // back.
            QCOMPARE(currentRow(list), QStringLiteral("Andreas Weiß"));
            QTest::keyClick(list, Qt::Key_Up);
            QTest::keyClick(list, Qt::Key_Return);
        });
        const auto chosen = ui::chooseBrother(
            nullptr, f_->doc(),
            {.congregation = 1, .role = editors::BrotherRole::Secretary, .preselectedKey = 3});
        QVERIFY(chosen.has_value());
        // The chooser returns a position in doc().brothers(), which keyAt turns into a key.
        QCOMPARE(f_->doc().brothers().keyAt(*chosen), std::uint16_t{4});
    }

    // "Ver&fügbarkeit": each brother chosen opens his weeks, and the list comes back.
    void availabilityCommandReturnsToTheListUntilItIsClosed() {
        int lists = 0;
        bool weeksShown = false;
        // A std::function and not auto, because the handler registers itself again by name. It and
        // the counters are captured by reference and stay alive until runAvailabilityList returns.
        std::function<void(QWidget*)> onList = [&](QWidget* d) {
            ++lists;
            auto* list = child<QListView>(d, "brotherList");
            if (lists == 2) {
                // The brother chosen before is selected again.
                QCOMPARE(currentRow(list), QStringLiteral("Öztürk, Klaus"));
                QTest::keyClick(list, Qt::Key_Escape);
                return;
            }
            QCOMPARE(d->windowTitle(), QStringLiteral("Wähle Redner"));
            // The handlers are nested in the order the dialogs appear: Return in the list opens
            // the weeks, and closing the weeks brings the list back. The handler for the second
            // list is therefore registered before Escape is sent to the weeks.
            whenDialog(QStringLiteral("availabilityDialog"), [&](QWidget* a) {
                weeksShown = true;
                QCOMPARE(a->windowTitle(), QStringLiteral("Klaus Öztürk"));
                whenDialog(QStringLiteral("brotherListDialog"), onList);
                QTest::keyClick(a, Qt::Key_Escape);
            });
            auto* search = child<QLineEdit>(d, "searchEdit");
            search->setFocus();
            typeText(search, QStringLiteral("klaus"));
            QTest::keyClick(search, Qt::Key_Return);
        };
        whenDialog(QStringLiteral("brotherListDialog"), onList);
        ui::runAvailabilityList(nullptr, f_->doc());
        QVERIFY(weeksShown);
        // Exactly two: the first list led to the weeks, and Escape in the second ended the round
        // without opening another.
        QCOMPARE(lists, 2);
    }

    // The row a type-ahead finds is scrolled to the top of the list.
    void typeAheadScrollsTheRowFoundToTheTop() {
        auto& brothers = f_->doc().brothers();
        for (int i = 0; i < 80; ++i) {
            data::SpeakerRecord r;
            r.firstName = "Bruder";
            r.lastName = std::string("Lang") + static_cast<char>('a' + i / 26) +
                         static_cast<char>('a' + i % 26);
            r.congregationKey = 2;
            QVERIFY(brothers.add(r, {}) != 0);
        }
        f_->doc().sortBrothers();
        bool ran = false;
        whenDialog(QStringLiteral("brotherListDialog"), [&](QWidget* d) {
            ran = true;
            QVERIFY(QTest::qWaitForWindowExposed(d));
            auto* list = child<QListView>(d, "brotherList");
            QTest::keyClicks(list, QStringLiteral("langbe"));
            QCOMPARE(currentRow(list), QStringLiteral("Langbe, Bruder"));
            QCOMPARE(list->indexAt(QPoint(2, 2)), list->currentIndex());
            // Other characters do nothing, not even reach a row marked "* ".
            QTest::keyClicks(list, QStringLiteral("*(1"));
            QCOMPARE(currentRow(list), QStringLiteral("Langbe, Bruder"));
            QTest::keyClick(list, Qt::Key_Escape);
        });
        ui::runBrotherList(nullptr, f_->doc(), 0);
        QVERIFY(ran);
    }

    // A search over every congregation with long names: both columns are read whole.
    void searchResultsWithLongNamesShowTheCongregationWhole() {
        data::CongregationRecord cong;
        cong.name = "Großgemeinde Müllheim-Überlingen-Südöstliche Au"; // 48 characters
        const auto congKey = f_->doc().storeCongregation(cong, std::nullopt);
        QVERIFY(congKey != 0);
        auto& brothers = f_->doc().brothers();
        auto stored = brothers.readRecord(brothers.findByKey(9));
        stored.record.firstName = "Hans-Jürgen Ödön";
        stored.record.lastName = "Großkopf-Überländ";
        stored.record.congregationKey = congKey;
        QVERIFY(brothers.writeRecord(stored.slot, stored.record));
        brothers.fillEntry(brothers.findByKey(9), stored.slot, stored.record);
        f_->doc().sortBrothers();
        bool ran = false;
        whenDialog(QStringLiteral("brotherListDialog"), [&](QWidget* d) {
            ran = true;
            QVERIFY(QTest::qWaitForWindowExposed(d));
            auto* search = child<QLineEdit>(d, "searchEdit");
            search->setFocus();
            typeText(search, QStringLiteral("ödön"));
            auto* list = child<QListView>(d, "brotherList");
            const QModelIndex row = list->model()->index(0, 0);
            QCOMPARE(row.data().toString(),
                     QStringLiteral("Großkopf-Überländ, Hans-Jürgen Ödön\t") +
                         QString::fromStdString(cong.name));
            const QString shown =
                row.data().toString().replace(QLatin1Char('\t'), QLatin1Char(' '));
            QVERIFY2(list->viewport()->width() > list->fontMetrics().horizontalAdvance(shown),
                     qPrintable(QString::number(list->viewport()->width())));
            zelvo::testing::saveScreenshot(d, QStringLiteral("editors_brother_list_search_long"));
            QTest::keyClick(search, Qt::Key_Escape);
        });
        ui::runBrotherList(nullptr, f_->doc(), 0);
        QVERIFY(ran);
    }

    // Long names with umlauts and the week column of the outgoing speakers stay readable.
    void outgoingSpeakersShowTheirNearestWeekInAColumn() {
        auto& brothers = f_->doc().brothers();
        // The record is read whole, changed and written back to its slot, so its other fields keep
        // their values.
        auto stored = brothers.readRecord(brothers.findByKey(1));
        stored.record.firstName = "Hans-Jürgen Ödön";
        stored.record.lastName = "Großkopf-Überländ";
        QVERIFY(brothers.writeRecord(stored.slot, stored.record));
        // Writing the record does not do for the list in memory, so its entry is filled from the
        // same data. The sort further down follows because the new name belongs elsewhere in the
        // order.
        brothers.fillEntry(brothers.findByKey(1), stored.slot, stored.record);
        // This flag is set on the entry in memory and not written to the file.
        brothers.at(brothers.findByKey(5)).flags |= data::kBrotherServant;
        f_->doc().sortBrothers();
        whenDialog(QStringLiteral("brotherListDialog"), [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Wähle Redner außerhalb"));
            auto* list = child<QListView>(d, "brotherList");
            const QStringList rows = rowsOf(list);
            QCOMPARE(rows.size(), 3);
            // A tab separates the name from the week column. The test compares the start of the
            // row and leaves the week itself open.
            QVERIFY(rows.at(0).startsWith(QStringLiteral("Becker, Michael (DAG)\t # ")));
            QVERIFY(
                rows.at(2).startsWith(QStringLiteral("Großkopf-Überländ, Hans-Jürgen Ödön\t # ")));
            // The column lies right of the name, so the name is not overdrawn.
            const QRect r = list->visualRect(list->model()->index(2, 0));
            QVERIFY(r.width() > list->fontMetrics().horizontalAdvance(
                                    QStringLiteral("Großkopf-Überländ, Hans-Jürgen Ödön # ")));
            zelvo::testing::saveScreenshot(d, QStringLiteral("editors_brother_outgoing_speakers"));
            QTest::keyClick(list, Qt::Key_Escape);
        });
        const auto chosen = ui::chooseBrother(
            nullptr, f_->doc(), {.role = editors::BrotherRole::OutgoingSpeaker, .weekIndex = 1410});
        QVERIFY(!chosen.has_value());
    }
};

QTEST_MAIN(BrotherListTest)
#include "editors_brother_list_test.moc"
