// The availability dialog on a copy of the fixture: edit use stores the marks on OK, view
// use only shows them.
#include "ui/planning/availability_dialog.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "data/czv_doc.hpp"
#include "planning/planning_rules.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/screenshot.hpp"

using namespace zelvo;
using planning::AvailabilityRequest;
using planning::AvailabilityUse;
using testing::child;

namespace {

// Requests name a brother by his place in the list, while marks are stored under his key. This
// turns the fixed keys below into the index that a request needs.
std::size_t indexOfKey(data::CZvDoc& doc, std::uint16_t key) {
    return doc.brothers().findByKey(key);
}

// Fixture brothers.
constexpr std::uint16_t kStefanGross = 2; // unavailable in the week after today's
// Has no part in the edit tests; the view test suspends him and marks a week for him in memory.
constexpr std::uint16_t kGuenterLoeffler = 10;

} // namespace

// Each test opens its own FixtureDoc, so marks stored by one are not seen by the next.
class AvailabilityDialogTest : public QObject {
    Q_OBJECT

private slots:
    void editUseStoresAMarkOnOk() {
        testing::FixtureDoc f;
        // Only the index and the use matter here; the last value is the suspended state the dialog
        // starts from.
        AvailabilityRequest request{indexOfKey(f.doc(), kStefanGross), AvailabilityUse::Edit,
                                    false};
        ui::AvailabilityDialog dialog(f.doc(), request);
        dialog.show();
        // isVisible() is false for any child of a window that is not shown, and item positions
        // need a finished layout, so this wait comes before the checks.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Stefan Groß"));
        QVERIFY(child<QLabel>(&dialog, "headingLabel")->isVisible());
        QCOMPARE(child<QLabel>(&dialog, "headingLabel")->text(),
                 QStringLiteral("Wähle verplante Wochen"));
        QVERIFY(child<QPushButton>(&dialog, "okButton")->isVisible());
        QCOMPARE(child<QPushButton>(&dialog, "cancelButton")->text(), QStringLiteral("Abbrechen"));
        auto* list = child<QListWidget>(&dialog, "weekList");
        QCOMPARE(list->count(), 52);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Dez 20. 2026"));
        // Row 0 is today's week, so the stored mark for the week after it must be preselected in
        // row 1.
        QVERIFY(list->item(1)->isSelected());
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(child<QLabel>(&dialog, "countLabel")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLabel>(&dialog, "countBeforeLabel")->text(), QStringLiteral("verplante"));
        QCOMPARE(child<QLabel>(&dialog, "countAfterLabel")->text(), QStringLiteral("Wochen"));
        auto* suspend = child<QCheckBox>(&dialog, "suspendCheckBox");
        QCOMPARE(suspend->text(), QStringLiteral("Suspendieren"));
        QVERIFY(!suspend->isChecked());

        // A click toggles a week of the list.
        const QRect row6 = list->visualItemRect(list->item(6));
        // Item rectangles are relative to the viewport, so the click goes there and not to the
        // list widget itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row6.center());
        QVERIFY(list->item(6)->isSelected());
        // The stored week stays selected and the new one is added: 1 + 1 = 2.
        QCOMPARE(child<QLabel>(&dialog, "countLabel")->text(), QStringLiteral("2"));
        testing::saveScreenshot(&dialog, QStringLiteral("availability_dialog_edit"));

        // The rules count weeks by their index in the schedule, not by list row, so the model
        // translates row 6.
        const unsigned week = dialog.model().weekIndexOfRow(6);
        // The click has only changed the selection. Until OK the document still has him available,
        // which is what lets the dialog be cancelled.
        QVERIFY(planning::available(f.doc(), kStefanGross, week));
        QTest::mouseClick(child<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!planning::available(f.doc(), kStefanGross, week));

        // Written: a fresh document reads it back.
        testing::FixtureDoc copy;
        // Only this file moves to the second fixture, so a mark found there must have been written
        // to disk. The fixture already has a blackout.dat, and without the overwrite option the
        // copy would throw.
        std::filesystem::copy_file(f.dir() / "blackout.dat", copy.dir() / "blackout.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        // The document had already loaded its own files, so it must read again to see the copied
        // one.
        copy.doc().reloadAll();
        QVERIFY(!planning::available(copy.doc(), kStefanGross, week));
    }

    void viewUseOnlyShows() {
        testing::FixtureDoc f;
        // A suspended brother with a week marked far down the list (row 30).
        f.doc().brothers().at(indexOfKey(f.doc(), kGuenterLoeffler)).flags |=
            data::kBrotherSuspended;
        // The sum is wider than the 16-bit week the call is given, hence the cast.
        f.doc().unavailability().add(kGuenterLoeffler,
                                     static_cast<std::uint16_t>(f.doc().currentWeek() + 30));
        // Taken after the changes above, which exist only in memory. A dialog that saved would
        // write them out, and the comparison at the end would notice.
        const auto before = f.dir().read("blackout.dat");
        AvailabilityRequest request{indexOfKey(f.doc(), kGuenterLoeffler), AvailabilityUse::View,
                                    false};
        ui::AvailabilityDialog dialog(f.doc(), request);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Günter Löffler"));
        QVERIFY(!child<QPushButton>(&dialog, "okButton")->isVisible());
        QVERIFY(!child<QLabel>(&dialog, "headingLabel")->isVisible());
        QCOMPARE(child<QPushButton>(&dialog, "cancelButton")->text(), QStringLiteral("Schließen"));
        auto* suspend = child<QCheckBox>(&dialog, "suspendCheckBox");
        QVERIFY(suspend->isChecked());
        // The box still shows the suspension but cannot be changed in this use.
        QVERIFY(!suspend->isEnabled());
        // Scrolled so that his first marked week is the top row.
        auto* list = child<QListWidget>(&dialog, "weekList");
        // A point just inside the top left corner, so it hits the first visible row. Row 30 is
        // today's week plus 30.
        QCOMPARE(list->indexAt(QPoint(4, 2)).row(), 30);
        testing::saveScreenshot(&dialog, QStringLiteral("availability_dialog_view"));

        // Return must close the dialog as rejected, because there is no visible OK button for it
        // to press.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(f.dir().read("blackout.dat"), before);
    }

    void runReturnsTheSuspendBoxToTheBrotherEditor() {
        testing::FixtureDoc f;
        // Not const: the dialog hands the state of the box back through this request, and the
        // caller stores it.
        AvailabilityRequest request{indexOfKey(f.doc(), kStefanGross),
                                    AvailabilityUse::EditWithSuspension, false};
        bool seen = false;
        // runAvailabilityDialog() blocks until the dialog closes, so the clicks are scheduled
        // beforehand and run inside the dialog's own event loop.
        QTimer::singleShot(50, qApp, [&] {
            auto* dialog = qobject_cast<ui::AvailabilityDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr) {
                seen = true;
                auto* suspend = child<QCheckBox>(dialog, "suspendCheckBox");
                QVERIFY(suspend->isEnabled());
                QTest::mouseClick(suspend, Qt::LeftButton);
                QTest::mouseClick(child<QPushButton>(dialog, "okButton"), Qt::LeftButton);
            }
        });
        QCOMPARE(ui::runAvailabilityDialog(f.doc(), f.prompt(), request, nullptr),
                 int(QDialog::Accepted));
        // Shows that the clicks really reached an open dialog, and that the result did not come
        // about without one.
        QVERIFY(seen);
        // The request went in with false, so one click on the box must bring back true.
        QVERIFY(request.suspended);
    }

    void unknownBrotherIsNotShown() {
        testing::FixtureDoc f;
        // An index past the end of the fixture's brothers. No timer is set to close a dialog here,
        // so the call has to return by itself.
        AvailabilityRequest request{999, AvailabilityUse::Edit, false};
        QCOMPARE(ui::runAvailabilityDialog(f.doc(), f.prompt(), request, nullptr),
                 int(QDialog::Rejected));
    }
};

// Provides main() and the QApplication that the widgets and qApp above depend on.
QTEST_MAIN(AvailabilityDialogTest)
#include "planning_availability_test.moc"
