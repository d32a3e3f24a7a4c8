/*
 * Checks the table of 1000 consecutive weeks kept in history.dat as 64-byte records. A week is
 * addressed by an index, and the record there carries the index plus one as its week number; with
 * 780 as the first index the table covers numbers 781 to 1780. Tests load a file or start without
 * one, change weeks through store, and look at the memory, the report or the written file. Weeks
 * that hold no data are left out of the file. The last tests query filled weeks for duties and
 * visits.
 */
#include "data/week_table.hpp"

#include <gtest/gtest.h>

#include "data/data_files.hpp"
#include "support/data_dir_test.hpp"
#include "support/record_bytes.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"

namespace zelvo::data {
namespace {

using testing::ScriptedPrompt;
using testing::TempDir;

constexpr unsigned kF = 780; // first week held in memory in 2024

// Sets the has-data bit, which the tests use to tell loaded weeks from empty ones.
WeekRecord weekWith(std::uint16_t number, std::uint16_t speaker) {
    WeekRecord w;
    w.weekNumber = number;
    w.speaker = speaker;
    w.flags = kWeekHasData;
    return w;
}

constexpr auto historyFile = testing::fileOf<WeekRecord>;

std::vector<std::uint16_t> numbersInFile(const Bytes& file) {
    std::vector<std::uint16_t> n;
    // Goes by whole records and ignores a shorter tail. The week number is the first field of a
    // record.
    for (std::size_t at = 0; at + 64 <= file.size(); at += 64) {
        n.push_back(getU16(file, at));
    }
    return n;
}

class WeekTableTest : public testing::DataDirTest {
protected:
    void load(const Bytes& file) {
        dir.write("history.dat", file);
        report = {};
        weeks.load(files, kF, &report);
    }
    std::vector<std::size_t> droppedRecords() const {
        std::vector<std::size_t> r;
        for (const auto& i : report.issuesOf("history.dat")) {
            r.push_back(i.record);
        }
        return r;
    }

    WeekTable weeks;
    LoadReport report;
};

TEST_F(WeekTableTest, EveryPositionCarriesItsWeekNumber) {
    weeks.load(files, kF);
    EXPECT_EQ(weeks.count(), 1000u);
    EXPECT_EQ(weeks.first(), kF);
    // Position 0 is index 780 with number 781, and position 999 is index 1779 with number 1780.
    // The numbers are filled in although there is no file.
    EXPECT_EQ(weeks.records()[0].weekNumber, kF + 1);
    EXPECT_EQ(weeks.records()[999].weekNumber, kF + 1000);
    EXPECT_EQ(weeks.week(kF + 9).weekNumber, 790);
}

TEST_F(WeekTableTest, WeeksBeforeTheWindowAreDroppedAndGoneAfterTheNextWrite) {
    load(historyFile({weekWith(700, 5), weekWith(790, 6)}));
    // Week number 790 has index 789, and 789 - 780 = 9 is its position.
    EXPECT_EQ(weeks.records()[9].speaker, 6);
    EXPECT_EQ(droppedRecords(), (std::vector<std::size_t>{0}));
    ASSERT_TRUE(weeks.write(files));
    EXPECT_EQ(numbersInFile(dir.read("history.dat")), (std::vector<std::uint16_t>{790}));
}

TEST_F(WeekTableTest, RecordsArePlacedInAscendingOrder) {
    // dropped holds positions in the file, kept the week numbers that end up with data. After 790
    // the earlier 785 is dropped, but a second 790 replaces the first, so record 0 is the one
    // reported. Numbers 781 and 1780 are the ends of the window and 1781 is one past it. The
    // damaged 60000 must not count as the latest week reached, or the 791 behind it would be
    // refused as out of order.
    const struct {
        const char* name;
        Bytes file;
        std::vector<std::uint16_t> kept; // week numbers with data after loading
        std::vector<std::size_t> dropped;
    } cases[] = {
        {"out of order",
         historyFile({weekWith(790, 1), weekWith(785, 2), weekWith(791, 3)}),
         {790, 791},
         {1}},
        {"same week twice", historyFile({weekWith(790, 1), weekWith(790, 2)}), {790}, {0}},
        {"first week of the window", historyFile({weekWith(781, 1)}), {781}, {}},
        {"last week of the window", historyFile({weekWith(1780, 1)}), {1780}, {}},
        {"beyond the window", historyFile({weekWith(1781, 1)}), {}, {0}},
        {"damaged number in the middle",
         historyFile({weekWith(790, 1), weekWith(60000, 2), weekWith(791, 3)}),
         {790, 791},
         {1}},
        {"zero record",
         historyFile({weekWith(790, 1), WeekRecord{}, weekWith(792, 3)}),
         {790, 792},
         {1}},
        {"empty file", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.file);
        std::vector<std::uint16_t> kept;
        for (const auto& w : weeks.records()) {
            if ((w.flags & kWeekHasData) != 0) {
                kept.push_back(w.weekNumber);
            }
        }
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(droppedRecords(), c.dropped);
        EXPECT_EQ(report.statsOf("history.dat")->kept, c.kept.size());
    }
}

TEST_F(WeekTableTest, TheSecondRecordOfAWeekWins) {
    load(historyFile({weekWith(790, 1), weekWith(790, 2)}));
    EXPECT_EQ(weeks.week(789).speaker, 2);
}

TEST_F(WeekTableTest, PartialLastRecordPlacesNothing) {
    Bytes file = historyFile({weekWith(790, 1)});
    const Bytes tail = weekWith(795, 9).toBytes();
    // Ten of the 64 bytes are enough to hold the week number 795, yet the fragment must not be
    // placed. It still counts as read and is reported as record 1.
    file.insert(file.end(), tail.begin(), tail.begin() + 10);
    load(file);
    EXPECT_EQ(weeks.week(794).speaker, 0);
    EXPECT_EQ(weeks.week(794).flags, 0);
    EXPECT_EQ(report.statsOf("history.dat")->read, 2u);
    EXPECT_EQ(droppedRecords(), (std::vector<std::size_t>{1}));
}

TEST_F(WeekTableTest, RecordWithDataButWithoutTheHasDataBitIsKeptInTheFile) {
    WeekRecord w = weekWith(800, 12);
    // The speaker alone shows that this record holds data. If the missing bit decided, the week
    // would be lost at the next write.
    w.flags = 0;
    load(historyFile({w}));
    ASSERT_TRUE(weeks.write(files));
    EXPECT_EQ(numbersInFile(dir.read("history.dat")), (std::vector<std::uint16_t>{800}));
}

TEST_F(WeekTableTest, HasDataBit) {
    weeks.load(files, kF);
    WeekRecord onlyNumber;
    // A week number alone is not data, so store leaves the bit unset.
    onlyNumber.weekNumber = 801;
    weeks.store(onlyNumber, 800);
    EXPECT_EQ(weeks.week(800).flags & kWeekHasData, 0);

    WeekRecord chairman = weeks.week(801);
    chairman.chairman = 4;
    weeks.store(chairman, 801);
    EXPECT_NE(weeks.week(801).flags & kWeekHasData, 0);
    // Clearing every field keeps the week in the file once it held data.
    WeekRecord cleared = weeks.week(801);
    // The copy still carries the bit from the stored week, and store does not take it away.
    cleared.chairman = 0;
    weeks.store(cleared, 801);
    EXPECT_NE(weeks.week(801).flags & kWeekHasData, 0);

    ASSERT_TRUE(weeks.write(files));
    // Index 801 is written as number 802. Index 800 held no data and is left out.
    EXPECT_EQ(numbersInFile(dir.read("history.dat")), (std::vector<std::uint16_t>{802}));
}

TEST_F(WeekTableTest, StoreTakesTheWeekNumberOfItsPosition) {
    weeks.load(files, kF);
    // This is a copy, not a reference, so index 850 must stay as it was when the record is stored
    // one week later. store replaces the copied number 851 with 852, the number of the new
    // position.
    WeekRecord copy = weeks.week(850);
    copy.speaker = 3;
    EXPECT_EQ(weeks.store(copy, 851), kF);
    EXPECT_EQ(weeks.week(851).weekNumber, 852);
    EXPECT_EQ(weeks.week(850).speaker, 0);
}

TEST_F(WeekTableTest, WeeksOutsideTheWindowAreASpareZeroRecord) {
    weeks.load(files, kF);
    // The window covers indexes 780 to 1779, so 779 and 1780 are its nearest neighbours outside.
    for (unsigned k : {0u, kF - 1, kF + 1000, 60000u}) {
        SCOPED_TRACE(k);
        WeekRecord& spare = weeks.week(k);
        EXPECT_EQ(spare, WeekRecord{});
        // A caller can write through the reference, but the record is zero again at the next call,
        // so the change is lost.
        spare.speaker = 7;
        EXPECT_EQ(weeks.week(k), WeekRecord{});
        EXPECT_EQ(weeks.store(weekWith(static_cast<std::uint16_t>(k + 1), 7), k), kF);
    }
    // Had a store outside the window landed anywhere, its week would show up in the file, which
    // must be empty.
    ASSERT_TRUE(weeks.write(files));
    EXPECT_TRUE(dir.read("history.dat").empty());
}

TEST_F(WeekTableTest, NothingIsWrittenBeforeTheFirstLoad) {
    // Before a load there is nothing to save, so write reports success without creating a file.
    EXPECT_TRUE(weeks.write(files));
    EXPECT_FALSE(dir.exists("history.dat"));
}

TEST_F(WeekTableTest, FailedWriteReportsAndKeepsTheChange) {
    weeks.load(files, kF);
    weeks.store(weekWith(801, 3), 800);
    DataFiles broken(dir / "no-such-folder", &prompt);
    EXPECT_FALSE(weeks.write(broken));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.lastText().find("history.dat"), std::string::npos);
    EXPECT_EQ(weeks.week(800).speaker, 3);
}

TEST_F(WeekTableTest, Duty) {
    weeks.load(files, kF);
    WeekRecord w = weeks.week(800);
    w.speaker = 5;
    w.chairman = 5;
    w.reader = 6;
    // Slot 3 is filled while slots 0 to 2 are empty, so the search must not stop at the first
    // empty one.
    w.outSpeaker[3] = 7;
    w.chairman = 5;
    weeks.store(w, 800);
    // duty returns 0 for none, 1 for speaker, 2 for outgoing speaker, 3 for chairman and 4 for
    // reader. skip names one duty to look past: brother 5 is speaker and chairman, so skipping 1
    // gives 3 and skipping 3 gives 1, while brother 6 has nothing left once 4 is skipped.
    const struct {
        std::uint16_t key;
        int skip;
        int expected;
    } cases[] = {
        {5, 0, 1}, {5, 1, 3}, {5, 3, 1}, {6, 0, 4}, {6, 4, 0},
        {7, 0, 2}, {7, 2, 0}, {8, 0, 0}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(weeks.duty(c.key, 800, c.skip), c.expected) << c.key << " skip " << c.skip;
    }
    // Outgoing comes before every other duty.
    w.outSpeaker[0] = 5;
    weeks.store(w, 800);
    EXPECT_EQ(weeks.duty(5, 800, 0), 2);
    // Index 799 has no duties and index 10 lies outside the window; both give 0.
    EXPECT_EQ(weeks.duty(5, 799, 0), 0);
    EXPECT_EQ(weeks.duty(5, 10, 0), 0);
}

TEST_F(WeekTableTest, DutyWeeksCountThe55WeeksFromTheCurrentWeek) {
    weeks.load(files, kF);
    const unsigned current = 1300;
    // The range counted is 1300 to 1354. Indexes 1299 and 1355 fall just outside it, which leaves
    // 1300, 1320 and 1354.
    for (unsigned k : {current - 1, current, current + 20, current + 54, current + 55}) {
        WeekRecord w = weeks.week(k);
        w.reader = 9;
        weeks.store(w, k);
    }
    WeekRecord both = weeks.week(current + 20);
    // A second duty in a week already counted: weeks are counted, not duties, so the result stays
    // 3.
    both.chairman = 9;
    weeks.store(both, current + 20);
    EXPECT_EQ(weeks.dutyWeeks(9, current), 3);
    EXPECT_EQ(weeks.dutyWeeks(0, current), 0);
}

TEST_F(WeekTableTest, LastVisit) {
    weeks.load(files, kF);
    // The visits are at indexes 780, 790, 820 and 840. lastVisit returns a week number, so the
    // results below are one higher than these indexes.
    for (unsigned k : {kF, kF + 10u, kF + 40u, kF + 60u}) {
        WeekRecord w = weeks.week(k);
        w.congregation = 3;
        weeks.store(w, k);
    }
    EXPECT_EQ(weeks.lastVisit(3, kF + 20), kF + 41); // 25 weeks ahead of the first shown week
    // 794 + 25 = 819 stops one short of the visit at 820, so the one at 790 is found.
    EXPECT_EQ(weeks.lastVisit(3, kF + 14), kF + 11);
    EXPECT_EQ(weeks.lastVisit(3, kF - 20), 0); // the first week of the window is never seen
    EXPECT_EQ(weeks.lastVisit(4, kF + 100), 0);
    // Key 0 must not match the weeks that have no visit.
    EXPECT_EQ(weeks.lastVisit(0, kF + 100), 0);
    // 1770 + 25 = 1795 lies past the last index 1779.
    EXPECT_EQ(weeks.lastVisit(3, kF + 990), kF + 61); // the search starts inside the window
    EXPECT_EQ(weeks.lastVisit(3, 0), 0);
}

} // namespace
} // namespace zelvo::data
