/*
 * Checks reading and writing the wish list in wishlist.dat, a block of 96 bytes with three sets of
 * numbers. A missing, empty, short or overlong file still gives a list, while a failed write
 * returns false and shows a message. Each test works in a temporary folder of its own.
 */
#include "data/wish_list_file.hpp"

#include <gtest/gtest.h>

#include "data/data_files.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"

namespace zelvo::data {
namespace {

using testing::ScriptedPrompt;
using testing::TempDir;

TEST(WishListFile, MissingOrEmptyFileGivesAnEmptyWishList) {
    TempDir dir;
    DataFiles files(dir.path(), nullptr);
    EXPECT_EQ(loadWishList(files), WishList{});
    dir.write("wishlist.dat", Bytes{});
    EXPECT_EQ(loadWishList(files), WishList{});
}

TEST(WishListFile, ShortAndLongFilesKeepTheBytesOfTheBlock) {
    TempDir dir;
    DataFiles files(dir.path(), nullptr);
    WishList w;
    w.wanted.set(3);
    w.highPriority.set(3);
    w.lowPriority.set(256);
    const Bytes full = w.toBytes();

    // Forty bytes still cover number 3 in the first two sets. What the file lacks reads as unset,
    // and the short length is reported as one issue.
    Bytes shortFile(full.begin(), full.begin() + 40); // the low-priority set is cut off
    dir.write("wishlist.dat", shortFile);
    LoadReport report;
    WishList cut = loadWishList(files, &report);
    EXPECT_TRUE(cut.wanted.test(3));
    EXPECT_TRUE(cut.highPriority.test(3));
    EXPECT_FALSE(cut.lowPriority.any());
    EXPECT_EQ(report.issuesOf("wishlist.dat").size(), 1u);

    Bytes longFile = full;
    // The 104 bytes added behind the block are 0xFF and must not reach the list.
    longFile.resize(200, 0xFF);
    dir.write("wishlist.dat", longFile);
    EXPECT_EQ(loadWishList(files), w);
}

TEST(WishListFile, WriteRoundTripsAndPriorities) {
    TempDir dir;
    DataFiles files(dir.path(), nullptr);
    WishList w;
    w.wanted.set(12);
    w.highPriority.set(12);
    w.lowPriority.set(12);
    w.lowPriority.set(40);
    ASSERT_TRUE(writeWishList(files, w));
    EXPECT_EQ(dir.read("wishlist.dat").size(), 96u);
    const WishList again = loadWishList(files);
    EXPECT_EQ(again, w);
    EXPECT_EQ(again.priority(12), 1); // in both sets: high
    EXPECT_EQ(again.priority(40), 3);
    // A number in neither priority set gets the middle priority 2, even when it is not wanted.
    EXPECT_EQ(again.priority(41), 2);
}

TEST(WishListFile, FailedWriteReports) {
    TempDir dir;
    ScriptedPrompt prompt;
    DataFiles files(dir / "no-such-folder", &prompt);
    EXPECT_FALSE(writeWishList(files, WishList{}));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.lastText().find("wishlist.dat"), std::string::npos);
}

} // namespace
} // namespace zelvo::data
