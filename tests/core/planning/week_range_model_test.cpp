/*
 * Checks which start weeks and run lengths the week range model offers in its three modes, what it
 * preselects, and what it reports and exports after a selection. Each test first fills the
 * fixture's schedule or sets its clock where it needs to, then opens the document and builds the
 * model from it. Rows are zero-based positions in the two lists, while a chosen range holds a week
 * index and a number of weeks, so count row 3 means 4 weeks.
 */
#include "planning/week_range_model.hpp"

#include "exchange/schedule_export.hpp"
#include "exchange/schedule_fixture.hpp"

#include <gtest/gtest.h>

namespace zelvo::planning {
namespace {

using testing::kDec14;
using testing::kDec21;
using testing::kDec28;
using testing::kJan4;

// The current week is 21 December 2026 (index 1407); the list starts five weeks before it.
class WeekRangeChoice : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so weeks, clock and prompt messages never
    // carry over from one test to the next.
    testing::ScheduleData data;
};

TEST_F(WeekRangeChoice, ScheduleModeListsPreselectsAndOffersExport) {
    // Dec 28 has a speaker, Jan 4 a convention without one; Jan 11 is the first open week.
    data.addWeek(kDec28).speaker = 6;
    data.addWeek(kJan4);
    // The convention is what makes this week count as taken. If only speakers counted, the first
    // open week would be Jan 4 and the run would be 3 weeks long.
    data.addEvent(kJan4, data::kWeekConvention, "Kongress", "");
    auto doc = data.open();
    WeekRangeModel model(*doc, data.prompt, WeekRangeMode::Schedule);

    EXPECT_TRUE(model.exportShown());
    ASSERT_EQ(model.startWeeks().size(), 26u);
    EXPECT_EQ(model.startWeeks().front().weekIndex, kDec21 - 5);
    EXPECT_EQ(model.startWeeks().back().weekIndex, kDec21 + 20);
    // An entry shows the Sunday that ends its week: row 4 is index 1402 + 4 = 1406, which starts
    // on Monday 14 December and is shown as 20 December.
    EXPECT_EQ(model.startWeeks()[4].text, "Dez 20. 2026");
    ASSERT_EQ(model.counts().size(), 52u);
    EXPECT_EQ(model.counts().front(), "1");
    EXPECT_EQ(model.counts().back(), "52");

    // The week before the current one, shown at the top; the run reaches up to the week
    // before the first open one: d = 3, so 4 weeks.
    EXPECT_EQ(model.startRow(), 4);
    EXPECT_EQ(model.startTopRow(), 4);
    EXPECT_EQ(model.countRow(), 3);
    EXPECT_EQ(model.title(), "4 Startwoche Dezember 20. 2026");
    EXPECT_EQ(model.chosen(), (WeekRange{kDec14, 4}));
}

TEST_F(WeekRangeChoice, TheUserChangesBothListsAndTheTitleFollows) {
    auto doc = data.open();
    WeekRangeModel model(*doc, data.prompt, WeekRangeMode::Schedule);
    // Next week is open: d = 1, so 2 weeks.
    EXPECT_EQ(model.countRow(), 1);
    // Row 6 is index 1402 + 6 = 1408, the week of 28 December, whose Sunday is 3 January 2027.
    // Moving the start leaves the count at 2.
    model.selectStart(6);
    EXPECT_EQ(model.title(), "2 Startwoche Januar 03. 2027");
    model.selectCount(25);
    EXPECT_EQ(model.title(), "26 Startwoche Januar 03. 2027");
    EXPECT_EQ(model.chosen(), (WeekRange{kDec28, 26}));
    // Clicks outside the lists change nothing.
    model.selectStart(26);
    model.selectCount(-1);
    model.selectCount(52);
    EXPECT_EQ(model.chosen(), (WeekRange{kDec28, 26}));
}

TEST_F(WeekRangeChoice, EveryWeekTakenGivesTwoWeeks) {
    // The 19 weeks after the current one are taken. The 20th is open and would make d = 20, or 21
    // weeks, but the search does not reach it, so the run falls back to 2 weeks.
    for (unsigned k = kDec21 + 1; k <= kDec21 + 19; ++k)
        data.addWeek(k).speaker = 7;
    auto doc = data.open();
    EXPECT_EQ(WeekRangeModel(*doc, data.prompt, WeekRangeMode::Schedule).countRow(), 1);
    EXPECT_EQ(WeekRangeModel(*doc, data.prompt, WeekRangeMode::PhoneList).countRow(), 1);
}

TEST_F(WeekRangeChoice, PhoneListMode) {
    data.addWeek(kDec28).speaker = 6;
    auto doc = data.open();
    WeekRangeModel model(*doc, data.prompt, WeekRangeMode::PhoneList);
    EXPECT_FALSE(model.exportShown());
    ASSERT_EQ(model.startWeeks().size(), 39u);
    EXPECT_EQ(model.startWeeks().front().weekIndex, kDec21 - 5);
    EXPECT_EQ(model.counts().size(), 36u);
    EXPECT_EQ(model.startRow(), 4);
    EXPECT_EQ(model.startTopRow(), 4);
    EXPECT_EQ(model.countRow(), 2); // Dec 28 taken, Jan 4 open: 3 weeks
    EXPECT_EQ(model.chosen(), (WeekRange{kDec14, 3}));
}

TEST_F(WeekRangeChoice, WorksheetModeListsEveryWeekFromTheStart) {
    auto doc = data.open();
    WeekRangeModel model(*doc, data.prompt, WeekRangeMode::Worksheet);
    EXPECT_FALSE(model.exportShown());
    // Index 0 to 25 weeks past the current one makes 1407 + 26 = 1433 entries, and because the
    // list starts at 0, a row equals its week index.
    ASSERT_EQ(model.startWeeks().size(), kDec21 + 26);
    EXPECT_EQ(model.startWeeks().front().weekIndex, 0u);
    EXPECT_EQ(model.startWeeks().front().text, "Jan 09. 2000");
    EXPECT_EQ(model.startWeeks().back().weekIndex, kDec21 + 25);
    EXPECT_EQ(model.counts().size(), 144u);
    EXPECT_EQ(model.startRow(), static_cast<int>(kDec14));
    // Eight earlier weeks stay in view above the preselected one, where the other modes put it at
    // the top.
    EXPECT_EQ(model.startTopRow(), static_cast<int>(kDec14) - 8);
    // Next week is open, which gives 2 weeks in the other modes; here the run is preset to 36.
    EXPECT_EQ(model.countRow(), 35);
    EXPECT_EQ(model.title(), "36 Startwoche Dezember 20. 2026");
    model.selectCount(143);
    EXPECT_EQ(model.chosen(), (WeekRange{kDec14, 144}));
}

TEST_F(WeekRangeChoice, EarlyIn2000TheListStartsAtTheFirstWeek) {
    data.clock.set({2000, 1, 20}); // the current week begins on 24 January 2000, index 3
    auto doc = data.open();
    WeekRangeModel model(*doc, data.prompt, WeekRangeMode::Schedule);
    ASSERT_EQ(model.startWeeks().size(), 26u);
    EXPECT_EQ(model.startWeeks().front().weekIndex, 0u);
    // Five weeks before index 3 would be -2, so the list starts at 0 and still keeps its 26
    // entries. The week before the current one therefore sits in row 2 instead of row 4.
    EXPECT_EQ(model.startRow(), 2);
    EXPECT_EQ(model.startTopRow(), 2);
    EXPECT_EQ(model.chosen().firstWeek, 2u);
}

TEST_F(WeekRangeChoice, ExportWritesTheChosenWeeks) {
    data.addWeek(kDec14).speaker = 6;
    auto doc = data.open();
    WeekRangeModel model(*doc, data.prompt, WeekRangeMode::Schedule);
    model.selectCount(2);
    EXPECT_TRUE(model.exportChosen());
    const auto written = data.dir.read("ptsched.txt");
    // Count row 2 means 3 weeks, so the file must equal a direct export of 3 weeks from 14
    // December.
    EXPECT_EQ(data::Bytes(written.begin(), written.end()),
              exchange::scheduleExportBytes(*doc, kDec14, 3));
    ASSERT_EQ(data.prompt.shown.size(), 1u);
    EXPECT_NE(data.prompt.lastText().find("ptsched.txt"), std::string::npos);
}

TEST(WeekRangeModeOf, KnowsTheThreeModes) {
    EXPECT_EQ(weekRangeModeOf(0), WeekRangeMode::Schedule);
    EXPECT_EQ(weekRangeModeOf(1), WeekRangeMode::PhoneList);
    EXPECT_EQ(weekRangeModeOf(11), WeekRangeMode::Worksheet);
    // The accepted values are not consecutive, so a number between them has to give no mode.
    EXPECT_EQ(weekRangeModeOf(2), std::nullopt);
}

} // namespace
} // namespace zelvo::planning
