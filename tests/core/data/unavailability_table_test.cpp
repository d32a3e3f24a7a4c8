#include "data/unavailability_table.hpp"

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

// Loading compares the week of a mark with this value: 1300 itself is kept, 1299 is dropped.
constexpr unsigned kCurrent = 1300;

// The reserved bytes can be filled so that a test sees them survive a load (0xAB) or a load and a
// write (0x11).
UnavailabilityMark mark(std::uint16_t key, std::uint16_t week, std::uint8_t reserved = 0) {
    UnavailabilityMark m;
    m.key = key;
    m.weekNumber = week;
    m.reserved4 = {reserved, reserved, reserved, reserved};
    return m;
}

constexpr auto marksFile = testing::fileOf<UnavailabilityMark>;

// Lists the marks by position, with a free mark showing as {0, 0}. A comparison therefore checks
// which slot a mark sits in, not just that it is there.
std::vector<std::pair<std::uint16_t, std::uint16_t>> contents(const UnavailabilityTable& t) {
    std::vector<std::pair<std::uint16_t, std::uint16_t>> v;
    for (std::size_t i = 0; i < t.size(); ++i) {
        v.emplace_back(t.at(i).key, t.at(i).weekNumber);
    }
    return v;
}

using Pairs = std::vector<std::pair<std::uint16_t, std::uint16_t>>;

class UnavailabilityTableTest : public testing::DataDirTest {
protected:
    // Starts from a fresh report, so a second load in one test is judged by itself. No scope is
    // passed, so keys are not checked against known brothers.
    void load(const Bytes& file, std::size_t capacity = 100) {
        dir.write("blackout.dat", file);
        report = {};
        marks.load(files, kCurrent, capacity, &report);
    }

    UnavailabilityTable marks;
    LoadReport report;
};

TEST_F(UnavailabilityTableTest, LoadKeepsMarksFromTheCurrentWeekIndexOn) {
    // Record 0 lies before week 1300, record 2 has key 0 and record 4 repeats record 1. The other
    // three fill the capacity of 3 exactly, so dropped records use up no room.
    Bytes file = marksFile({mark(5, 1299), mark(5, 1300), mark(0, 1500), mark(6, 1400, 0xAB),
                            mark(5, 1300), mark(7, 2000)});
    // One stray byte makes a partial seventh record: it counts as read and is listed as dropped at
    // index 6.
    file.push_back(0x05);
    load(file, 3);
    EXPECT_EQ(contents(marks), (Pairs{{5, 1300}, {6, 1400}, {7, 2000}}));
    EXPECT_EQ(marks.at(1).reserved4[0], 0xAB);
    EXPECT_FALSE(marks.changed());
    const auto* stats = report.statsOf("blackout.dat");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->read, 7u);
    EXPECT_EQ(stats->kept, 3u);
    std::vector<std::size_t> dropped;
    for (const auto& i : report.issuesOf("blackout.dat")) {
        dropped.push_back(i.record);
    }
    EXPECT_EQ(dropped, (std::vector<std::size_t>{0, 2, 4, 6}));
}

// With the document's scope, a mark of a brother the table does not hold or of a week beyond
// the weeks held is of no use and is dropped as damage; without one every mark is kept.
TEST_F(UnavailabilityTableTest, LoadWithAScopeDropsMarksThatNameNothing) {
    // Record 1 fails on its key and record 4 on its week. Week 1700 is the last one held and still
    // passes.
    const Bytes file = marksFile(
        {mark(5, 1301), mark(9, 1301), mark(5, 1700), mark(6, 1700), mark(5, 1701), mark(6, 1400)});
    dir.write("blackout.dat", file);
    const UnavailabilityTable::MarkScope scope{
        [](std::uint16_t key) { return key == 5 || key == 6; }, 1700};
    marks.load(files, kCurrent, 100, &report, &scope);
    EXPECT_EQ(contents(marks), (Pairs{{5, 1301}, {5, 1700}, {6, 1700}, {6, 1400}}));
    const auto issues = report.issuesOf("blackout.dat");
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].record, 1u);
    EXPECT_EQ(issues[0].reason, "mark for week number 1301: brother key 9 names no brother");
    EXPECT_FALSE(issues[0].usual);
    EXPECT_EQ(issues[1].record, 4u);
    EXPECT_EQ(issues[1].reason, "week number 1701 lies beyond the weeks held (last 1700)");

    // The same file without a scope: key 9 and week 1701 now load too.
    load(file);
    EXPECT_EQ(marks.size(), 6u);
}

// A damaged file far larger than any table: what names nothing is dropped as it is read, and
// the marks that name a brother and a week held still load.
TEST_F(UnavailabilityTableTest, AHugeFileOfMarksThatNameNothingKeepsOnlyTheUsefulOnes) {
    std::vector<UnavailabilityMark> many;
    // Keys run from 100 to 60099, so key 5 of the scope is not among them. Weeks run from 1300 to
    // 3299, on both sides of the limit 2300.
    for (unsigned i = 0; i < 200000; ++i) {
        many.push_back(mark(static_cast<std::uint16_t>(100 + i % 60000),
                            static_cast<std::uint16_t>(kCurrent + i % 2000)));
    }
    many.push_back(mark(5, 1350));
    dir.write("blackout.dat", marksFile(many));
    const UnavailabilityTable::MarkScope scope{[](std::uint16_t key) { return key == 5; }, 2300};
    // The capacity is larger than the file, so it is the scope and not a lack of room that leaves
    // one mark.
    marks.load(files, kCurrent, many.size() + 405, &report, &scope);
    EXPECT_EQ(contents(marks), (Pairs{{5, 1350}}));
    const auto* stats = report.statsOf("blackout.dat");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->read, many.size());
    // The count covers every drop, while the list of issues stops at kListedIssuesPerFile.
    EXPECT_EQ(stats->issues, many.size() - 1);
    EXPECT_EQ(report.issuesOf("blackout.dat").size(), kListedIssuesPerFile);
}

// Few marks and many marks are indexed in two ways; both find every mark and keep a brother's
// marks in table order.
TEST_F(UnavailabilityTableTest, LookupsAgreeWithTheTableForFewAndForManyMarks) {
    for (const unsigned count : {50u, 40000u}) {
        std::vector<UnavailabilityMark> many;
        // A pair repeats only after 997 * 500 = 498500 steps, so even 40000 marks hold no
        // duplicate and load in full. Keys stay within 1 to 997, weeks within 1300 to 1799.
        for (unsigned i = 0; i < count; ++i) {
            // Keys and weeks out of order, so the index has to sort.
            many.push_back(mark(static_cast<std::uint16_t>(1 + (i * 7919) % 997),
                                static_cast<std::uint16_t>(kCurrent + (i * 31) % 500)));
        }
        load(marksFile(many), count + 405);
        for (std::uint16_t key : {1, 500, 997}) {
            // A plain scan in table order is the reference for the index. Key 500 does not occur
            // among the first 50 marks, so an empty result is covered as well.
            std::vector<std::uint16_t> expected;
            for (std::size_t i = 0; i < marks.size(); ++i) {
                if (marks.at(i).key == key) {
                    expected.push_back(marks.at(i).weekNumber);
                }
            }
            // 65535 replaces the default limit of 55 weeks, so the comparison does not depend on
            // it.
            EXPECT_EQ(marks.marksOf(key, 65535), expected) << count << " marks, key " << key;
            for (const std::uint16_t week : expected) {
                EXPECT_FALSE(marks.available(key, week));
            }
        }
        // 998 is one above the largest generated key, so no mark can match.
        EXPECT_TRUE(marks.available(998, kCurrent));
    }
}

TEST_F(UnavailabilityTableTest, LoadStopsAtTheCapacity) {
    load(marksFile({mark(1, 1301), mark(2, 1301), mark(3, 1301)}), 2);
    EXPECT_EQ(contents(marks), (Pairs{{1, 1301}, {2, 1301}}));
    EXPECT_EQ(report.issuesOf("blackout.dat").size(), 1u);
}

TEST_F(UnavailabilityTableTest, AddReusesFreeAndExpiredMarks) {
    load({});
    marks.add(7, 1299);
    marks.add(7, 1298);
    marks.add(8, 1400); // 1298 is below the current week - 1; 1299 is not
    EXPECT_EQ(contents(marks), (Pairs{{7, 1299}, {8, 1400}}));
    marks.remove(7, 1299);
    // The remove left a gap at position 0, and add fills it before appending, so (9, 1500) ends up
    // in front of (8, 1400).
    marks.add(9, 1500);
    EXPECT_EQ(contents(marks), (Pairs{{9, 1500}, {8, 1400}}));
    EXPECT_TRUE(marks.changed());
}

TEST_F(UnavailabilityTableTest, ARunOfAdditionsStillFillsEveryMarkFreedBehindIt) {
    load(marksFile({mark(1, 1310), mark(2, 1310), mark(3, 1310)}));
    marks.remove(2, 1310);
    marks.add(4, 1320); // the freed mark
    marks.add(5, 1320); // appended
    marks.removeAllOf(1);
    marks.add(7, 1330); // the first mark, freed behind the others
    marks.remove(4, 1320);
    marks.add(8, 1340);
    marks.add(9, 1340);
    EXPECT_EQ(contents(marks), (Pairs{{7, 1330}, {8, 1340}, {3, 1310}, {5, 1320}, {9, 1340}}));
}

TEST_F(UnavailabilityTableTest, TheSameMarkIsHeldOnce) {
    load(marksFile({mark(1, 1310), mark(2, 1310)}));
    marks.add(3, 1320);
    marks.add(3, 1320);
    marks.remove(1, 1310); // a free mark now stands before (2, 1310)
    // The search for an equal mark has to go past the free slot at position 0. Taking that slot at
    // once would store (2, 1310) twice.
    marks.add(2, 1310);
    EXPECT_EQ(contents(marks), (Pairs{{0, 0}, {2, 1310}, {3, 1320}}));
    EXPECT_EQ(marks.marksOf(2), (std::vector<std::uint16_t>{1310}));
}

TEST_F(UnavailabilityTableTest, FullTableTakesNoNewMark) {
    load(marksFile({mark(1, 1310)}), 1);
    marks.add(2, 1311);
    EXPECT_EQ(contents(marks), (Pairs{{1, 1310}}));
    EXPECT_TRUE(marks.available(2, 1311));
}

TEST_F(UnavailabilityTableTest, MarksOfAndAvailable) {
    load({});
    // Seventy weeks for brother 4 exceed the default limit, so marksOf returns the first 55,
    // starting at 1301.
    for (std::uint16_t w = 1301; w <= 1370; ++w) {
        marks.add(4, w);
    }
    marks.add(5, 1305);
    EXPECT_EQ(marks.marksOf(4).size(), 55u);
    EXPECT_EQ(marks.marksOf(4).front(), 1301);
    EXPECT_EQ(marks.marksOf(4, 3), (std::vector<std::uint16_t>{1301, 1302, 1303}));
    EXPECT_EQ(marks.marksOf(5, 100), (std::vector<std::uint16_t>{1305}));
    // Key 0 stands for no brother, so it has no marks and counts as available even in week 0.
    EXPECT_TRUE(marks.marksOf(0).empty());
    EXPECT_FALSE(marks.available(5, 1305));
    EXPECT_TRUE(marks.available(5, 1306));
    EXPECT_TRUE(marks.available(0, 0));
}

TEST_F(UnavailabilityTableTest, WriteOnlyWhenChanged) {
    // The mark of week 1200 is dropped on loading, but that does not set the changed flag. The
    // first write therefore succeeds without touching the two 8-byte records.
    dir.write("blackout.dat", marksFile({mark(5, 1310, 0x11), mark(5, 1200)}));
    marks.load(files, kCurrent, 10);
    ASSERT_TRUE(marks.write(files));
    EXPECT_EQ(dir.read("blackout.dat").size(), 16u); // untouched

    marks.add(6, 1311);
    marks.add(6, 1312);
    marks.remove(6, 1311);
    ASSERT_TRUE(marks.write(files));
    EXPECT_FALSE(marks.changed());
    // With a real change the file is rewritten: week 1200 and the slot freed by the remove are
    // gone, and the reserved bytes 0x11 are still there.
    EXPECT_EQ(dir.read("blackout.dat"), marksFile({mark(5, 1310, 0x11), mark(6, 1312)}));
}

TEST_F(UnavailabilityTableTest, RemovingTheLastMarksIsWritten) {
    load(marksFile({mark(5, 1310), mark(5, 1320)}));
    marks.remove(5, 1310);
    marks.remove(5, 1320);
    // No mark is left to store, yet the flag must still make write replace the file. Skipping an
    // empty table would bring both marks back at the next load.
    ASSERT_TRUE(marks.write(files));
    marks.load(files, kCurrent, 10);
    EXPECT_TRUE(marks.marksOf(5).empty());
}

TEST_F(UnavailabilityTableTest, FailedWriteReportsAndKeepsTheFlag) {
    load({});
    marks.add(5, 1310);
    // The folder does not exist, so the write fails. If the flag were cleared anyway, the later
    // write to the good folder would skip the new mark.
    DataFiles broken(dir / "no-such-folder", &prompt);
    EXPECT_FALSE(marks.write(broken));
    EXPECT_TRUE(marks.changed());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.lastText().find("blackout.dat"), std::string::npos);
    ASSERT_TRUE(marks.write(files));
    EXPECT_FALSE(marks.changed());
}

TEST_F(UnavailabilityTableTest, ClearInFileZeroesTheBrothersRecordsOnly) {
    std::vector<UnavailabilityMark> many;
    for (int i = 0; i < 1200; ++i) {
        many.push_back(mark(i % 2 == 0 ? 5 : 6, static_cast<std::uint16_t>(1000 + i)));
    }
    Bytes file;
    for (const auto& m : many) {
        const Bytes b = m.toBytes();
        file.insert(file.end(), b.begin(), b.end());
    }
    file.push_back(5); // a partial record stays as it is
    dir.write("blackout.dat", file);
    marks.load(files, kCurrent, 2000);
    const auto before = contents(marks);

    ASSERT_TRUE(UnavailabilityTable::clearInFile(files, 5));
    const Bytes after = dir.read("blackout.dat");
    ASSERT_EQ(after.size(), file.size());
    for (std::size_t i = 0; i < many.size(); ++i) {
        // A record has its key at offset 0 and its week number at offset 2. Cleared records stay
        // in place as zeros, so the file keeps its length and brother 6 his positions.
        const std::uint16_t key = getU16(after, i * 8);
        EXPECT_EQ(key, i % 2 == 0 ? 0 : 6) << i;
        if (key == 0) {
            EXPECT_EQ(getU16(after, i * 8 + 2), 0);
        }
    }
    EXPECT_EQ(after.back(), 5);
    // The loaded table still shows the marks of brother 5, as clearInFile works on the file alone.
    EXPECT_EQ(contents(marks), before);
    EXPECT_TRUE(UnavailabilityTable::clearInFile(files, 0));
}

TEST_F(UnavailabilityTableTest, ClearInFileWithoutAFile) {
    // With no file there is nothing to clear: the call succeeds and creates none. A folder of that
    // name is treated the same way, and loading from it gives an empty table.
    EXPECT_TRUE(UnavailabilityTable::clearInFile(files, 5));
    EXPECT_FALSE(dir.exists("blackout.dat"));
    std::filesystem::create_directories(dir / "blackout.dat");
    EXPECT_TRUE(UnavailabilityTable::clearInFile(files, 5));
    marks.load(files, kCurrent, 10);
    EXPECT_EQ(marks.size(), 0u);
}

TEST_F(UnavailabilityTableTest, RemoveAllOfFreesEveryMarkOfTheBrother) {
    load(marksFile({mark(5, 1310), mark(6, 1310), mark(5, 1320)}));
    marks.removeAllOf(5);
    EXPECT_TRUE(marks.changed());
    // Both marks of brother 5 become free slots where they stood, so brother 6 keeps position 1.
    EXPECT_EQ(contents(marks), (Pairs{{0, 0}, {6, 1310}, {0, 0}}));
}

} // namespace
} // namespace zelvo::data
