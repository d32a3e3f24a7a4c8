// "Wähle Wochen" on a copy of the fixture folder, driven with the mouse and the keyboard.
#include "ui/planning/week_range_dialog.hpp"

#include "data/czv_doc.hpp"
#include "exchange/schedule_export.hpp"
#include "platform/clock.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/screenshot.hpp"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <memory>

using namespace zelvo;
using testing::child;
using testing::FixtureDoc;

namespace {

// The fixture's schedule lies in December 2026 - March 2027; on 18 December 2026 the current
// week begins on Monday 21 December (index 1407).
constexpr unsigned kCurrentWeek = 1407;

// Scrolling comes first: visualItemRect is in viewport coordinates, and a row out of view would
// give a point outside the visible area. The click goes to the viewport, since that is the widget
// of an item view that receives the mouse.
void clickRow(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

// Each test builds its own fixture, so an export or a choice cannot affect the next one. Most
// tests show() the dialog without blocking, send it input and read result() and chosen()
// afterwards; the last one goes through the blocking function. Rows of the start list are
// consecutive weeks: in schedule mode row 4 is week 1406 and row 6 is week 1408. Row n of the
// count list means n + 1 weeks.
class WeekRangeDialogTest : public QObject {
    Q_OBJECT

private slots:
    void scheduleModeOpensPreselected();
    void choosingWithMouseAndKeysThenEnter();
    void escapeCancels();
    void exportWritesTheFileAndClosesAsCancelled();
    void otherModesHideExport();
    void runReturnsTheChoiceOrNothing();
};

void WeekRangeDialogTest::scheduleModeOpensPreselected() {
    FixtureDoc f;
    // Stops here when the fixture could not be set up, instead of failing later on list contents.
    QVERIFY(f.created());
    planning::WeekRangeModel model(f.doc(), f.prompt(), planning::WeekRangeMode::Schedule);
    ui::WeekRangeDialog dialog(model, nullptr);
    dialog.show();
    // The position and visibility checks below need a window that is laid out and on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto* start = child<QListWidget>(&dialog, "startWeekList");
    auto* count = child<QListWidget>(&dialog, "weekCountList");
    QVERIFY(start && count);
    QCOMPARE(start->count(), 26);
    QCOMPARE(start->item(0)->text(), QStringLiteral("Nov 22. 2026"));
    // Row 0 is 22 November; four weeks, or 28 days, later is 20 December, the date the title
    // shows.
    QCOMPARE(start->currentRow(), 4);
    QCOMPARE(start->indexAt(QPoint(4, 4)).row(), 4); // the preselected week at the top
    QCOMPARE(count->count(), 52);
    // The week after the current one has no speaker yet: 2 weeks.
    QCOMPARE(count->currentRow(), 1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("2 Startwoche Dezember 20. 2026"));
    QVERIFY(child<QPushButton>(&dialog, "exportButton")->isVisible());
    // The ampersand is part of the text and marks the letter that works with Alt.
    QCOMPARE(child<QLabel>(&dialog, "startWeekLabel")->text(), QStringLiteral("&Startwoche"));
    testing::saveScreenshot(&dialog, QStringLiteral("week_range_dialog"));
}

void WeekRangeDialogTest::choosingWithMouseAndKeysThenEnter() {
    FixtureDoc f;
    planning::WeekRangeModel model(f.doc(), f.prompt(), planning::WeekRangeMode::Schedule);
    ui::WeekRangeDialog dialog(model, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* start = child<QListWidget>(&dialog, "startWeekList");
    auto* count = child<QListWidget>(&dialog, "weekCountList");

    // Two rows below the preselected week is 14 days later, 3 January. The count must stay at 2
    // when only the start changes.
    clickRow(start, 6);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("2 Startwoche Januar 03. 2027"));
    // Alt+V goes to the number list; Down twice gives 4 weeks.
    QTest::keyClick(&dialog, Qt::Key_V, Qt::AltModifier);
    // Checked before the arrow keys, so a shortcut that leads elsewhere fails here.
    QCOMPARE(QApplication::focusWidget(), count);
    // From row 1 to row 3, which means 4 weeks; the title must follow each change without a
    // confirmation.
    QTest::keyClick(count, Qt::Key_Down);
    QTest::keyClick(count, Qt::Key_Down);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("4 Startwoche Januar 03. 2027"));
    // Enter in the list is OK.
    QTest::keyClick(count, Qt::Key_Return);
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    const auto chosen = dialog.chosen();
    QVERIFY(chosen.has_value());
    // Row 6 is two weeks after row 4: 1406 + 2 = 1408, which is kCurrentWeek + 1.
    QCOMPARE(chosen->firstWeek, kCurrentWeek + 1);
    QCOMPARE(chosen->count, 4u);
}

// Escape is sent to the list, not to the dialog, so this also shows that the list lets the key
// through. Although a week was preselected, chosen() must be empty after cancelling.
void WeekRangeDialogTest::escapeCancels() {
    FixtureDoc f;
    planning::WeekRangeModel model(f.doc(), f.prompt(), planning::WeekRangeMode::Schedule);
    ui::WeekRangeDialog dialog(model, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(child<QListWidget>(&dialog, "startWeekList"), Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Rejected));
    QVERIFY(!dialog.chosen().has_value());
}

// Exporting finishes the work inside the dialog, so chosen() stays empty and the caller gets no
// range to act on.
void WeekRangeDialogTest::exportWritesTheFileAndClosesAsCancelled() {
    FixtureDoc f;
    planning::WeekRangeModel model(f.doc(), f.prompt(), planning::WeekRangeMode::Schedule);
    ui::WeekRangeDialog dialog(model, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Alt+E presses "Export".
    QTest::keyClick(&dialog, Qt::Key_E, Qt::AltModifier);
    // Polls, because the dialog need not be closed yet when keyClick returns.
    QTRY_VERIFY(!dialog.isVisible());
    QVERIFY(!dialog.chosen().has_value());
    const std::filesystem::path file = f.dir().path() / "ptsched.txt";
    QVERIFY(std::filesystem::exists(file));
    // Only the size is compared. The expected bytes are built for week 1406 and 2 weeks, the
    // untouched preselection, so an export of another range shows up if its length differs.
    QCOMPARE(
        static_cast<qint64>(std::filesystem::file_size(file)),
        static_cast<qint64>(exchange::scheduleExportBytes(f.doc(), kCurrentWeek - 1, 2).size()));
    // Exactly one message, and it names the file written.
    QCOMPARE(f.prompt().shown.size(), std::size_t{1});
    QVERIFY(f.prompt().lastText().find("ptsched.txt") != std::string::npos);
}

void WeekRangeDialogTest::otherModesHideExport() {
    FixtureDoc f;
    // The expected number of start weeks, the number of entries in the count list and its
    // preselected row, counted from zero.
    struct Case {
        planning::WeekRangeMode mode;
        int weeks;
        int counts;
        int countRow;
    };
    // The worksheet list has 1407 + 26 = 1433 start weeks, and its row 35 preselects 36 weeks; the
    // phone list preselects row 1, so 2 weeks.
    const Case cases[] = {
        {planning::WeekRangeMode::PhoneList, 39, 36, 1},
        {planning::WeekRangeMode::Worksheet, static_cast<int>(kCurrentWeek) + 26, 144, 35},
    };
    for (const Case& c : cases) {
        planning::WeekRangeModel model(f.doc(), f.prompt(), c.mode);
        ui::WeekRangeDialog dialog(model, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Children of a window that is not shown are never visible, so this says something only
        // after the wait above.
        QVERIFY(!child<QPushButton>(&dialog, "exportButton")->isVisible());
        QCOMPARE(child<QListWidget>(&dialog, "startWeekList")->count(), c.weeks);
        QCOMPARE(child<QListWidget>(&dialog, "weekCountList")->count(), c.counts);
        QCOMPARE(child<QListWidget>(&dialog, "weekCountList")->currentRow(), c.countRow);
        if (c.mode == planning::WeekRangeMode::Worksheet)
            testing::saveScreenshot(&dialog, QStringLiteral("week_range_dialog_worksheet"));
    }
}

// runWeekRangeDialog blocks, so the key press is queued first and fires once the dialog's event
// loop runs. Each timer fires once, so the second dialog needs its own. The last call has none,
// because no dialog may open there.
void WeekRangeDialogTest::runReturnsTheChoiceOrNothing() {
    FixtureDoc f;
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Return);
    });
    const auto chosen = ui::runWeekRangeDialog(f.doc(), f.prompt(), 1, nullptr);
    QVERIFY(chosen.has_value());
    // Return without any change gives the preselection: week 1406 and 2 weeks.
    QCOMPARE(chosen->firstWeek, kCurrentWeek - 1);
    QCOMPARE(chosen->count, 2u);

    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Escape);
    });
    QVERIFY(!ui::runWeekRangeDialog(f.doc(), f.prompt(), 11, nullptr).has_value());
    // A number that is no mode opens nothing.
    QVERIFY(!ui::runWeekRangeDialog(f.doc(), f.prompt(), 5, nullptr).has_value());
}

QTEST_MAIN(WeekRangeDialogTest)
#include "week_range_dialog_test.moc"
