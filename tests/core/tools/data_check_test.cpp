/*
 * Tests the loading of a data directory through a private copy, together with the week arithmetic
 * used in its reports. PrivateLoad copies the files it needs, loads the document from the copy and
 * removes the copy when it is destroyed. What it reports to the user, such as messages and the
 * settings path, names the original directory. The tests therefore compare paths of both places
 * and look at the disk again after the object is gone.
 */
#include "data/data_check.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/clock.hpp"
#include "support/temp_dir.hpp"

namespace zelvo::data {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Week 0 begins on 1999-12-27 and each number adds seven days: week 10 is 70 days later,
// 2000-03-06, which also crosses the leap day of 2000. 65535 is the largest number that 16 bits
// hold.
TEST(DataCheckMonday, WeekNumbersGiveTheirMondays) {
    const std::pair<unsigned, const char*> cases[] = {
        {0, "1999-12-27"},    {1, "2000-01-03"},    {9, "2000-02-28"},     {10, "2000-03-06"},
        {1406, "2026-12-07"}, {1410, "2027-01-04"}, {65535, "3255-12-27"},
    };
    for (const auto& [n, monday] : cases) {
        EXPECT_EQ(isoMondayOfWeek(n), monday) << n;
    }
}

// A folder that bears a data file's name stops the program from creating that file; the
// message it shows must name the data directory, not the private copy.
TEST(DataCheckPrivateLoad, MessagesNameTheDirectoryAndTheCopyIsRemoved) {
    TempDir dir;
    fs::create_directory(dir / "speakers.dat");
    const platform::FixedClock clock({2026, 12, 1});
    // Declared outside the block so that the path outlives the load and can be looked up after its
    // destructor has run.
    fs::path copy;
    {
        const PrivateLoad load(dir.path(), clock);
        // Stops the test here on failure, before the document and the messages are used.
        ASSERT_TRUE(load.loaded()) << load.error();
        copy = load.doc().files().directory();
        EXPECT_NE(copy, dir.path());
        EXPECT_TRUE(fs::exists(copy));
        ASSERT_EQ(load.messages().size(), 1u);
        EXPECT_NE(load.messages()[0].find((dir / "speakers.dat").string()), std::string::npos)
            << load.messages()[0];
        EXPECT_EQ(load.messages()[0].find(copy.string()), std::string::npos);
        // The other two files the first start creates.
        EXPECT_EQ(load.created(), (std::vector<std::string>{"cong.dat", "xtend.dat"}));
    }
    EXPECT_FALSE(fs::exists(copy));
    // The obstructing folder must survive as an empty folder: the failed creation may neither
    // replace it nor put anything inside.
    EXPECT_TRUE(fs::is_directory(dir / "speakers.dat"));
    EXPECT_TRUE(fs::is_empty(dir / "speakers.dat"));
}

TEST(DataCheckPrivateLoad, OnlyDataFilesAndTheSettingsFileAreCopied) {
    TempDir dir;
    dir.write("map.jpg", std::string(1000, 'x'));
    dir.write("zelvod.INI", std::string("[Congregation]\r\nNumber=4\r\n"));
    dir.write("zvmap.dat", std::string("a"));
    const platform::FixedClock clock({2026, 12, 1});
    const PrivateLoad load(dir.path(), clock);
    ASSERT_TRUE(load.loaded());
    const fs::path copy = load.doc().files().directory();
    EXPECT_FALSE(fs::exists(copy / "map.jpg"));
    EXPECT_TRUE(fs::exists(copy / "zvmap.dat"));
    // The path given back is the original one, although the settings were read along with the
    // private copy.
    EXPECT_EQ(load.settingsFile(), dir / "zelvod.INI");
    EXPECT_EQ(load.doc().ownCongregation(), 4u);
}

TEST(DataCheckPrivateLoad, ASettingsFileGivenElsewhereIsReadInsteadOfTheDirectorysOwn) {
    TempDir dir;
    dir.write("zelvod.INI", std::string("[Congregation]\r\nNumber=4\r\n"));
    dir.write("elsewhere.INI", std::string("[Congregation]\r\nNumber=6\r\n"));
    const platform::FixedClock clock({2026, 12, 1});
    // Both settings files exist with different numbers, so the 6 read below can only come from the
    // file passed in and the 4 would show a fallback to the directory.
    const PrivateLoad load(dir.path(), clock, dir / "elsewhere.INI");
    ASSERT_TRUE(load.loaded());
    EXPECT_EQ(load.settingsFile(), dir / "elsewhere.INI");
    EXPECT_EQ(load.doc().ownCongregation(), 6u);
    // The copied settings file is no file that the load created.
    EXPECT_EQ(std::count(load.created().begin(), load.created().end(), "zelvod.INI"), 0);

    // A file that does not exist gives the defaults, not the directory's own file.
    const PrivateLoad none(dir.path(), clock, dir / "missing.INI");
    ASSERT_TRUE(none.loaded());
    EXPECT_TRUE(none.settingsFile().empty());
    EXPECT_EQ(none.doc().ownCongregation(), 0u);
}

TEST(DataCheckPrivateLoad, StatesOfUnusableDirectories) {
    TempDir dir;
    dir.write("file", std::string("x"));
    const platform::FixedClock clock({2026, 12, 1});
    // Each load is a temporary that ends with its line. The last one shows that a directory
    // holding no known data file still counts as loaded.
    EXPECT_EQ(PrivateLoad(dir / "none", clock).state(), DirectoryState::Missing);
    EXPECT_EQ(PrivateLoad(dir / "file", clock).state(), DirectoryState::NotADirectory);
    EXPECT_EQ(PrivateLoad(dir.path(), clock).state(), DirectoryState::Loaded);
}

} // namespace
} // namespace zelvo::data
