#include "data/load_report.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_files.hpp"
#include "data/record_stream.hpp"
#include "support/temp_dir.hpp"

namespace zelvo::data {
namespace {

// A file with far more bad records than are listed: the first ones of each kind (usual and
// damage) are kept with their texts, the rest only counted, and no text of an unlisted one is
// ever made. Usual ones do not use up the lines that damage is listed on.
TEST(LoadRecorder, ListsTheFirstIssuesOfEachKindAndCountsTheRest) {
    LoadReport report;
    LoadRecorder rec(&report, "blackout.dat");
    std::size_t made = 0;
    const std::size_t total = 2 * kListedIssuesPerFile + 50;
    for (std::size_t i = 0; i < total; ++i) {
        if (i % 2 == 0) {
            rec.droppedAsUsual(i, [&] {
                ++made;
                return "free record (key 0)";
            });
        } else {
            rec.dropped(i, [&] {
                ++made;
                return "record " + std::to_string(i);
            });
        }
    }
    LoadRecorder other(&report, "special.dat");
    other.repaired(3, std::string("not in week order"));

    EXPECT_EQ(made, 2 * kListedIssuesPerFile);
    const auto listed = report.issuesOf("blackout.dat");
    ASSERT_EQ(listed.size(), 2 * kListedIssuesPerFile);
    EXPECT_TRUE(listed[0].usual);
    EXPECT_FALSE(listed[1].usual);
    EXPECT_EQ(listed[1].reason, "record 1");
    const FileLoadStats* stats = report.statsOf("blackout.dat");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->issues, total);
    EXPECT_EQ(stats->usualIssues, total / 2);
    EXPECT_EQ(stats->unlistedIssues, 50u);
    EXPECT_EQ(stats->unlistedUsual, 25u);
    ASSERT_EQ(report.issuesOf("special.dat").size(), 1u) << "each file has its own lines";
    EXPECT_FALSE(report.issuesOf("special.dat")[0].dropped);
}

TEST(LoadRecorder, WithoutAReportNothingIsMade) {
    LoadRecorder rec(nullptr, "history.dat");
    bool made = false;
    rec.dropped(0, [&] {
        made = true;
        return std::string("x");
    });
    EXPECT_FALSE(made);
}

class RecordStreamTest : public ::testing::Test {
protected:
    // Records of 8 bytes whose first byte is their index modulo 256.
    void write(std::size_t records, std::size_t extraBytes) {
        std::vector<std::uint8_t> bytes(records * 8 + extraBytes, 0xEE);
        for (std::size_t i = 0; i < records; ++i) {
            bytes[i * 8] = static_cast<std::uint8_t>(i);
        }
        dir.write("blackout.dat", bytes);
    }
    testing::TempDir dir;
    DataFiles files{dir.path(), nullptr};
};

// More than one block of reading, so that records on both sides of a block's end are met.
TEST_F(RecordStreamTest, VisitsEveryWholeRecordInOrderAndKeepsAPartialOne) {
    const std::size_t n = 300000;
    write(n, 3);
    std::size_t next = 0;
    bool inOrder = true;
    const auto read = forEachRecord(files, "blackout.dat", 8, [&](std::size_t i, ByteSpan r) {
        inOrder = inOrder && i == next && r.size() == 8 && r[0] == static_cast<std::uint8_t>(i);
        ++next;
        return true;
    });
    ASSERT_TRUE(read);
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(next, n);
    EXPECT_EQ(read->whole, n);
    EXPECT_EQ(read->partial, (Bytes{0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(read->records(), n + 1);
    EXPECT_FALSE(read->stopped);
}

TEST_F(RecordStreamTest, StopsWhenAskedAndStillCountsTheWholeFile) {
    write(1000, 5);
    std::size_t visited = 0;
    const auto read = forEachRecord(files, "blackout.dat", 8,
                                    [&](std::size_t, ByteSpan) { return ++visited < 10; });
    ASSERT_TRUE(read);
    EXPECT_EQ(visited, 10u);
    EXPECT_TRUE(read->stopped);
    EXPECT_EQ(read->whole, 1000u);
    EXPECT_EQ(read->records(), 1001u);
}

TEST_F(RecordStreamTest, MissingFileFolderAndEmptyFile) {
    const auto never = [](std::size_t, ByteSpan) {
        ADD_FAILURE() << "no record to visit";
        return true;
    };
    EXPECT_FALSE(forEachRecord(files, "blackout.dat", 8, never));
    std::filesystem::create_directory(dir / "special.dat");
    EXPECT_FALSE(forEachRecord(files, "special.dat", 144, never));
    dir.write("history.dat", std::string());
    const auto empty = forEachRecord(files, "history.dat", 64, never);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->records(), 0u);
}

} // namespace
} // namespace zelvo::data
