// The circuit and host lists: editing writes the file at once, the chooser returns a key.
#include "ui/editors/name_list_dialog.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "data/czv_doc.hpp"
#include "platform/clock.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/screenshot.hpp"

using namespace zelvo;
using testing::child;
using testing::typeText;
using testing::whenDialog;

namespace {

// Compares the whole entry, case included, and returns the first matching row, or -1 if there is
// none.
int rowOf(QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text) {
            return i;
        }
    }
    return -1;
}

} // namespace

// Each test gets its own fixture, because Qt Test calls init before and cleanup after every test
// function. A test registers its dialog handler, makes the blocking call on the list or chooser,
// and then judges the result by the returned key, the recorded prompts or the data files read back
// from the fixture directory.
class NameListTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::FixtureDoc> f_;

private slots:
    void init() {
        f_ = std::make_unique<testing::FixtureDoc>(platform::LocalDate{2027, 3, 1});
        // A failed check in init makes Qt Test skip the test function, so no test runs on an
        // incomplete fixture.
        QVERIFY(f_->dir().exists("cong.dat"));
        QVERIFY(f_->created());
    }
    // Drops the fixture so that the files one test has written cannot reach the next.
    void cleanup() { f_.reset(); }

    void addingACircuitWritesTheFileAtOnce() {
        // Set in the handler and checked at the end, so the test fails if the dialog did not come
        // up.
        bool ran = false;
        whenDialog(QStringLiteral("nameListDialog"), [&](QWidget* d) {
            ran = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Kreise"));
            auto* ok = child<QPushButton>(d, "okButton");
            // OK is hidden while nothing is being entered: it appears with the add button and goes
            // again once Return has taken the name over.
            QVERIFY(!ok->isVisible());
            QTest::mouseClick(child<QPushButton>(d, "addButton"), Qt::LeftButton);
            QVERIFY(ok->isVisible());
            auto* name = child<QLineEdit>(d, "nameEdit");
            QCOMPARE(d->focusWidget(), name);
            typeText(name, QStringLiteral("NRW 20"));
            zelvo::testing::saveScreenshot(d, QStringLiteral("editors_circuit_list"));
            QTest::keyClick(name, Qt::Key_Return);
            // The three circuits of the fixture plus the new one.
            QCOMPARE(child<QListWidget>(d, "nameList")->count(), 4);
            QVERIFY(!ok->isVisible());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ui::runCircuitList(f_->doc(), f_->prompt(), nullptr);
        QVERIFY(ran);
        const auto records = f_->records<data::NameRecord>("circuit.dat");
        QCOMPARE(records.size(), std::size_t{4});
        // The new record is third of four, so it was put in before an existing circuit and not
        // appended, while its key is a fresh one. Code that looks up a circuit must go by key, not
        // by position.
        QCOMPARE(QString::fromStdString(records[2].name), QStringLiteral("NRW 20"));
        QCOMPARE(records[2].key, std::uint16_t{30004});
    }

    void deletingACircuitFreesItsCongregations() {
        whenDialog(QStringLiteral("nameListDialog"), [&](QWidget* d) {
            auto* list = child<QListWidget>(d, "nameList");
            // The click goes to the viewport because that is the widget in an item view that
            // receives mouse events, and visualItemRect gives its rectangle in viewport
            // coordinates.
            QTest::mouseClick(
                list->viewport(), Qt::LeftButton, {},
                list->visualItemRect(list->item(rowOf(list, QStringLiteral("NRW 13")))).center());
            auto* name = child<QLineEdit>(d, "nameEdit");
            QCOMPARE(name->text(), QStringLiteral("NRW 13"));
            // There is no delete button in this path: confirming an empty name removes the
            // selected circuit, which leaves two of the three records.
            name->clear();
            QTest::mouseClick(child<QPushButton>(d, "okButton"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(d, "closeButton"), Qt::LeftButton);
        });
        ui::runCircuitList(f_->doc(), f_->prompt(), nullptr);
        const auto records = f_->records<data::NameRecord>("circuit.dat");
        QCOMPARE(records.size(), std::size_t{2});
        const auto cong = f_->dir().read("cong.dat");
        for (const std::size_t slot : {3, 5}) { // Siegburg, Euskirchen
            // Reads the circuit key straight from the file: records are 256 bytes long and the key
            // is a 16-bit value at offset 178, so slot 3 is read at 946 and slot 5 at 1458. Zero
            // means that no circuit is assigned.
            QCOMPARE(data::getU16(cong, 256 * slot + 178), std::uint16_t{0});
        }
        // A congregation of another circuit keeps its key, which shows that only references to the
        // deleted circuit were cleared.
        QCOMPARE(data::getU16(cong, 256 * 1 + 178), std::uint16_t{30001});
        // The deletion went through without any prompt.
        QVERIFY(f_->prompt().shown.empty());
    }

    void typingAndCancellingWritesNothing() {
        const auto before = f_->dir().read("hospital.dat");
        whenDialog(QStringLiteral("nameListDialog"), [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Bewirtung"));
            auto* list = child<QListWidget>(d, "nameList");
            QCOMPARE(list->item(2)->text(), QStringLiteral("~Müller"));
            // Selecting a row loads its name into the edit field, which the next check relies on.
            list->setCurrentRow(1);
            auto* name = child<QLineEdit>(d, "nameEdit");
            QCOMPARE(name->text(), QStringLiteral("Familie Weiß"));
            typeText(name, QStringLiteral(" und Söhne"));
            zelvo::testing::saveScreenshot(d, QStringLiteral("editors_host_list"));
            // Closing without OK drops the typed text; the byte comparison with the earlier copy
            // of the file proves it.
            QTest::mouseClick(child<QPushButton>(d, "closeButton"), Qt::LeftButton);
        });
        ui::runHostList(f_->doc(), f_->prompt(), nullptr);
        QCOMPARE(f_->dir().read("hospital.dat"), before);
    }

    void hostChooserReturnsTheChosenKey() {
        const auto before = f_->dir().read("hospital.dat");
        whenDialog(QStringLiteral("nameListDialog"), [&](QWidget* d) {
            auto* list = child<QListWidget>(d, "nameList");
            QCOMPARE(list->currentRow(), 1); // the present host
            QCOMPARE(child<QPushButton>(d, "closeButton")->text(), QStringLiteral("&Abbrechen"));
            QVERIFY(child<QPushButton>(d, "okButton")->isVisible());
            zelvo::testing::saveScreenshot(d, QStringLiteral("editors_host_chooser"));
            // Moves from row 1 to row 2, so Return yields key 30003 instead of the 30002 passed
            // in.
            QTest::keyClick(list, Qt::Key_Down);
            // In the chooser the name field is disabled, so the choice cannot alter a host.
            QVERIFY(!child<QLineEdit>(d, "nameEdit")->isEnabled());
            QTest::keyClick(list, Qt::Key_Return);
        });
        const auto key = ui::chooseHost(f_->doc(), f_->prompt(), nullptr, 30002);
        QVERIFY(key.has_value());
        QCOMPARE(*key, std::uint16_t{30003});
        QCOMPARE(f_->dir().read("hospital.dat"), before);
    }

    void circuitChooserWithoutSelectionGivesZeroAndEscapeCancels() {
        whenDialog(QStringLiteral("nameListDialog"), [&](QWidget* d) {
            QVERIFY(child<QListWidget>(d, "nameList")->selectedItems().isEmpty());
            QTest::mouseClick(child<QPushButton>(d, "okButton"), Qt::LeftButton);
        });
        // The chooser has two different empty results: OK with nothing selected gives an optional
        // holding 0, meaning no circuit, while Escape gives an optional without a value. Callers
        // have to test has_value before they use the key.
        auto key = ui::chooseCircuit(f_->doc(), f_->prompt(), nullptr, 0);
        QVERIFY(key.has_value());
        QCOMPARE(*key, std::uint16_t{0});

        whenDialog(QStringLiteral("nameListDialog"),
                   [&](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
        key = ui::chooseCircuit(f_->doc(), f_->prompt(), nullptr, 30001);
        QVERIFY(!key.has_value());
    }

    void aDuplicateNameShowsTheMessage() {
        whenDialog(QStringLiteral("nameListDialog"), [&](QWidget* d) {
            QTest::mouseClick(child<QPushButton>(d, "addButton"), Qt::LeftButton);
            // The typed name differs from the existing one in case and still counts as a
            // duplicate.
            typeText(child<QLineEdit>(d, "nameEdit"), QStringLiteral("müller"));
            QTest::mouseClick(child<QPushButton>(d, "okButton"), Qt::LeftButton);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ui::runHostList(f_->doc(), f_->prompt(), nullptr);
        QCOMPARE(QString::fromStdString(f_->prompt().lastText()),
                 QStringLiteral("Müller Bezeichnung existiert bereits\n\n"));
        // Still the three records of the fixture, so the refused name was not stored.
        QCOMPARE(f_->records<data::NameRecord>("hospital.dat").size(), std::size_t{3});
    }
};

QTEST_MAIN(NameListTest)
#include "editors_name_list_test.moc"
