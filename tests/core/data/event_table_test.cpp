/*
 * Checks how a SpecialEventTable loads, orders, replaces, removes and writes its records, and how
 * these changes show in a WeekTable. Each test calls load first, which also sets how many events
 * the table may hold. store and remove take the week table as well, because they keep the flags of
 * the week in step with its event. The two tables are saved separately, each by its own write.
 */
#include "data/event_table.hpp"

#include <gtest/gtest.h>

#include "data/data_files.hpp"
#include "data/week_table.hpp"
#include "support/data_dir_test.hpp"
#include "support/record_bytes.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"

namespace zelvo::data {
namespace {

using testing::ScriptedPrompt;
using testing::TempDir;

// Passed to weeks.load in SetUp; the weeks used in the tests, 850 to 990, all lie above it.
constexpr unsigned kF = 780;

SpecialEventRecord event(std::uint16_t week, std::uint16_t flags, const char* text = "") {
    SpecialEventRecord e;
    e.weekIndex = week;
    e.flags = flags;
    e.text = text;
    return e;
}

constexpr auto eventFile = testing::fileOf<SpecialEventRecord>;

// Keeps the table's own order, so comparing the result checks the sorting as well as the contents.
std::vector<std::uint16_t> weeksOf(const SpecialEventTable& t) {
    std::vector<std::uint16_t> w;
    for (std::size_t i = 0; i < t.size(); ++i) {
        w.push_back(t.at(i).weekIndex);
    }
    return w;
}

class SpecialEventTableTest : public testing::DataDirTest {
protected:
    void SetUp() override { weeks.load(files, kF); }

    WeekTable weeks;
    SpecialEventTable events;
};

TEST_F(SpecialEventTableTest, MissingFileGivesNoEvents) {
    LoadReport report;
    events.load(files, 10, &report);
    EXPECT_EQ(events.size(), 0u);
    EXPECT_TRUE(report.statsOf("special.dat")->missing);
}

TEST_F(SpecialEventTableTest, StoreKeepsWeekOrderAndSetsTheWeekFlags) {
    events.load(files, 10);
    ASSERT_TRUE(events.store(event(900, kWeekServiceWeek | kWeekChairmanPlanned), weeks));
    // Week 850 arrives after 900 and must be placed before it, not appended.
    ASSERT_TRUE(events.store(event(850, kWeekOtherEvent), weeks));
    ASSERT_TRUE(events.store(event(950, kWeekConvention), weeks));
    EXPECT_EQ(weeksOf(events), (std::vector<std::uint16_t>{850, 900, 950}));
    // kWeekHasData is not among the event's flags; storing the event adds it to the week.
    EXPECT_EQ(weeks.week(900).flags, kWeekServiceWeek | kWeekChairmanPlanned | kWeekHasData);
    // find counts from 1 so that 0 can mean "no event": week 900 is at index 1 and gives 2. at and
    // remove count from 0, so a result of find must be reduced by one before it is passed to them.
    EXPECT_EQ(events.find(900), 2);
    EXPECT_EQ(events.find(901), 0);
}

TEST_F(SpecialEventTableTest, StoringForAWeekWithAnEventReplacesIt) {
    events.load(files, 10);
    events.store(event(900, kWeekServiceWeek | kWeekReaderPlanned, "Dienstwoche"), weeks);
    events.store(event(900, kWeekConvention, "Kongress"), weeks);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.at(0).text, "Kongress");
    // The flags of the replaced event are gone from the week, not merged with the new ones.
    EXPECT_EQ(weeks.week(900).flags, kWeekConvention | kWeekHasData);
}

TEST_F(SpecialEventTableTest, DeletingKeepsTheWeeksHasDataBit) {
    events.load(files, 10);
    // The week gets data of its own before the event, to show that removing the event takes back
    // only the event's flags.
    WeekRecord w = weeks.week(900);
    w.speaker = 12;
    weeks.store(w, 900);
    events.store(event(900, kWeekOtherEvent | kWeekHospitalityPlanned), weeks);
    events.store(event(920, kWeekConvention), weeks);
    events.remove(0, weeks);
    EXPECT_EQ(weeksOf(events), (std::vector<std::uint16_t>{920}));
    EXPECT_EQ(weeks.week(900).flags, kWeekHasData);
    EXPECT_EQ(weeks.week(900).speaker, 12);
    events.remove(5, weeks); // no such position
    EXPECT_EQ(events.size(), 1u);
    ASSERT_TRUE(weeks.write(files));
    // Week 900 still takes a 64-byte record although its event is gone, because it keeps its data
    // bit and speaker.
    EXPECT_EQ(dir.read("history.dat").size(), 2u * 64u); // weeks 900 and 920
}

TEST_F(SpecialEventTableTest, FullTableTakesNoNewEventButStillReplaces) {
    events.load(files, 1);
    ASSERT_TRUE(events.store(event(900, kWeekConvention), weeks));
    EXPECT_FALSE(events.store(event(901, kWeekConvention), weeks));
    // A refused store must leave the week untouched too, or the week would show an event that the
    // table does not hold.
    EXPECT_EQ(weeks.week(901).flags, 0);
    EXPECT_TRUE(events.store(event(900, kWeekServiceWeek), weeks));
    EXPECT_EQ(events.at(0).flags, kWeekServiceWeek);
}

TEST_F(SpecialEventTableTest, DamagedFileIsPutInOrder) {
    // With room for three, records 0, 1 and 3 are kept. Record 2 repeats week 950 and loses to the
    // earlier one, and record 4 finds the table full. The 50 bytes added below count as a sixth
    // record, index 5, and are dropped. Week 900 after 950 breaks the order, which is reported
    // once, at index 1.
    Bytes file = eventFile({event(950, 2, "c"), event(900, 4, "a"), event(950, 8, "zweites"),
                            event(920, 2, "b"), event(990, 2, "voll")});
    file.resize(file.size() + 50, 0x20);
    dir.write("special.dat", file);
    LoadReport report;
    events.load(files, 3, &report);
    EXPECT_EQ(weeksOf(events), (std::vector<std::uint16_t>{900, 920, 950}));
    EXPECT_EQ(events.at(2).text, "c");
    const auto* stats = report.statsOf("special.dat");
    EXPECT_EQ(stats->read, 6u);
    EXPECT_EQ(stats->kept, 3u);
    std::vector<std::size_t> dropped;
    std::vector<std::size_t> repaired;
    for (const auto& i : report.issuesOf("special.dat")) {
        (i.dropped ? dropped : repaired).push_back(i.record);
    }
    EXPECT_EQ(dropped, (std::vector<std::size_t>{2, 4, 5}));
    EXPECT_EQ(repaired, std::vector<std::size_t>{1}) << "the first record out of week order";
}

TEST_F(SpecialEventTableTest, FileInWeekOrderNeedsNoRepair) {
    dir.write("special.dat", eventFile({event(900, 4, "a"), event(920, 2, "b")}));
    LoadReport report;
    events.load(files, 3, &report);
    EXPECT_EQ(weeksOf(events), (std::vector<std::uint16_t>{900, 920}));
    EXPECT_TRUE(report.issuesOf("special.dat").empty());
}

TEST_F(SpecialEventTableTest, WriteRoundTripsAndWritesAnEmptyTable) {
    events.load(files, 10);
    SpecialEventRecord e = event(900, kWeekConvention, "Bezirkskongress");
    e.topic = "Wachet!";
    events.store(e, weeks);
    ASSERT_TRUE(events.write(files));
    SpecialEventTable again;
    again.load(files, 10);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again.at(0), e);

    // Writing the emptied table must replace the old file, or the removed event would return at
    // the next load.
    again.remove(0, weeks);
    ASSERT_TRUE(again.write(files));
    EXPECT_TRUE(dir.read("special.dat").empty());
}

TEST_F(SpecialEventTableTest, FailedWriteReports) {
    events.load(files, 10);
    events.store(event(900, kWeekConvention), weeks);
    // Uses a folder that does not exist but the fixture's prompt, so the message can be checked
    // there.
    DataFiles broken(dir / "no-such-folder", &prompt);
    EXPECT_FALSE(events.write(broken));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.lastText().find("special.dat"), std::string::npos);
    // The event stays in memory after the failed write, so nothing entered is lost.
    EXPECT_EQ(events.size(), 1u);
}

} // namespace
} // namespace zelvo::data
