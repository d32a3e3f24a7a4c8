/*
 * Checks DataFiles against real files in a temporary folder, then the functions that recognise,
 * list and remove temporary files left by interrupted writes. A test seeds the folder, acts
 * through DataFiles or a free function, and compares the bytes, sizes or names that result. Tests
 * that expect a message pass a ScriptedPrompt and look at what it has shown; the other DataFiles
 * tests pass a null prompt. The two StaleTempFiles tests start from the same folder contents and
 * the same cutoff time, one listing and one removing.
 */
#include "data/data_files.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/atomic_write.hpp"

#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"

namespace zelvo::data {
namespace {

using testing::ScriptedPrompt;
using testing::TempDir;

TEST(DataFiles, WholeWriteReplacesTheFileAndLeavesNoTemporaryBehind) {
    TempDir dir;
    dir.write("talk.dat", std::string("old contents"));
    DataFiles files(dir.path(), nullptr);
    const Bytes fresh = {1, 2, 3};
    ASSERT_TRUE(files.writeWhole("talk.dat", fresh));
    EXPECT_EQ(dir.read("talk.dat"), fresh);
    std::size_t entries = 0;
    // directory_iterator also yields names with a leading dot, so a leftover temporary file would
    // raise the count to 2.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

TEST(DataFiles, FileMarkedReadOnlyIsNotReplaced) {
    TempDir dir;
    dir.write("topic.dat", Bytes(48, 3));
    // No write bit is left on the file while the folder stays as it was. On POSIX a rename over a
    // file needs write permission on the folder only, so the refusal has to come from the file's
    // own permissions.
    std::filesystem::permissions(dir / "topic.dat", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::group_read);
    ScriptedPrompt prompt;
    DataFiles files(dir.path(), &prompt);
    EXPECT_FALSE(files.writeWholeOrReport("topic.dat", Bytes(48, 0)));
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(dir.read("topic.dat"), Bytes(48, 3));
}

TEST(DataFiles, InPlaceWriteChangesOnlyItsBytes) {
    TempDir dir;
    dir.write("cong.dat", Bytes(512, 0xAA));
    DataFiles files(dir.path(), nullptr);
    // Overwrites bytes 256 to 259, so 255 and 260 are the nearest neighbours that must keep 0xAA.
    // The size of 512 shows that the file was not cut off after the written part.
    ASSERT_TRUE(files.writeAt("cong.dat", 256, Bytes(4, 0x01)));
    const Bytes after = dir.read("cong.dat");
    ASSERT_EQ(after.size(), 512u);
    EXPECT_EQ(after[255], 0xAA);
    EXPECT_EQ(after[256], 0x01);
    EXPECT_EQ(after[260], 0xAA);
    // Appending at the end grows the file; a missing file is not created by an in-place write.
    ASSERT_TRUE(files.writeAt("cong.dat", 512, Bytes(256, 0)));
    EXPECT_EQ(files.sizeOf("cong.dat"), 768u);
    EXPECT_FALSE(files.writeAt("speakers.dat", 0, Bytes(256, 0)));
    EXPECT_FALSE(dir.exists("speakers.dat"));
}

TEST(DataFiles, ReadsOfMissingFilesFoldersAndShortFiles) {
    TempDir dir;
    // A folder with a data file's name: readAll must give no value for it, just as for a missing
    // file.
    std::filesystem::create_directory(dir / "history.dat");
    dir.write("blackout.dat", Bytes{1, 2, 3});
    const DataFiles files(dir.path(), nullptr);
    EXPECT_FALSE(files.readAll("missing.dat").has_value());
    EXPECT_FALSE(files.readAll("history.dat").has_value());
    EXPECT_EQ(files.sizeOf("missing.dat"), 0u);
    // Eight bytes are asked for from offset 1 of a 3-byte file, so only 3 - 1 = 2 come back. An
    // offset past the end gives an empty result.
    EXPECT_EQ(files.readAt("blackout.dat", 1, 8), (Bytes{2, 3}));
    EXPECT_EQ(files.readAt("blackout.dat", 10, 8), Bytes{});
}

TEST(DataFiles, FailedWriteShowsTheMessageWithTheFullPathAndKeepsTheOldFile) {
    TempDir dir;
    dir.write("special.dat", Bytes(144, 7));
    // A folder that cannot take new files, even for root: the data folder moved away and a plain
    // file put in its place.
    const auto moved = dir.path().string() + "-moved";
    // special.dat moves along with its folder, so its old contents can still be checked under the
    // new path.
    std::filesystem::rename(dir.path(), moved);
    testing::TempDir holder;
    { std::ofstream(dir.path()) << "not a folder"; }
    ScriptedPrompt prompt;
    DataFiles files(dir.path(), &prompt);
    EXPECT_FALSE(files.writeWholeOrReport("special.dat", Bytes(144, 0)));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(
        prompt.lastText(),
        "Nicht möglich, eine neue Datei zu erstellen: " + (dir.path() / "special.dat").string() +
            ".\nSchreibschutz entfernen / file or obtain permission to create files in this "
            "directory.");
    // The original path is now a plain file, so the old record is read directly from the moved
    // folder. istreambuf_iterator takes the bytes as they are, without skipping whitespace.
    EXPECT_EQ(Bytes(144, 7), [&] {
        std::ifstream in(std::filesystem::path(moved) / "special.dat", std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }());
    // The plain file has to go first, because a folder cannot be renamed onto an existing plain
    // file. Afterwards the folder is back at the path that dir holds.
    std::filesystem::remove(dir.path());
    std::filesystem::rename(moved, dir.path());
}

TEST(AtomicWriteTempName, OnlyTheNamesTheWriterMakes) {
    struct Case {
        const char* name;
        bool ours;
    };
    // An accepted name is a dot, a target name of at least one character, ".tmp" in lower case and
    // a number of one to six digits with nothing after it. Zero itself passes, but "012" does not.
    // In "..tmp12" nothing stands between the leading dot and ".tmp12", so the target name is
    // empty.
    const Case cases[] = {
        {".history.dat.tmp0", true},
        {".history.dat.tmp123456", true},
        {".zelvod.INI.tmp42", true},
        {".a.tmp7", true},
        {".history.dat.tmp", false},        // no number
        {".history.dat.tmp1234567", false}, // more digits than the writer draws
        {".history.dat.tmp012", false},     // leading zero
        {"history.dat.tmp12", false},       // no leading dot
        {".tmp12", false},                  // no target name
        {"..tmp12", false},
        {".history.dat.tmp12~", false},
        {".history.dat.TMP12", false},
        {"history.dat", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isAtomicWriteTempName(c.name), c.ours) << c.name;
    }
}

// A folder after interrupted writes: temporary files of two kills, one written after the
// start, and files that only look alike.
class StaleTempFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        for (const char* name : {".history.dat.tmp41", ".speakers.dat.tmp7", "history.dat",
                                 ".history.dat.tmp0123", "notes.tmp5"}) {
            dir.write(name, std::string("x"));
            // Set after the write, which would otherwise leave the current time on the file.
            std::filesystem::last_write_time(dir / name, old);
        }
        // Name and age both match here, so only the entry's type keeps this folder off the list.
        std::filesystem::create_directory(dir / ".cong.dat.tmp9");
        std::filesystem::last_write_time(dir / ".cong.dat.tmp9", old);
        // The link points to an old regular file, so a check that followed links would wrongly
        // take it for a stale one.
        std::filesystem::create_symlink(dir / "history.dat", dir / ".talk.dat.tmp3");
        dir.write(".topic.dat.tmp8", std::string("being written"));
    }
    TempDir dir;
    // Initialised before SetUp runs. The old entries lie 59 minutes before this cutoff, and
    // .topic.dat.tmp8 is written about a minute after it.
    const std::filesystem::file_time_type start =
        std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
};

TEST_F(StaleTempFiles, ListsOnlyOurFilesFromBeforeTheStart) {
    // The expected names are sorted, while directory_iterator promises no order, so the result
    // must not depend on it.
    EXPECT_EQ(staleTempFiles(dir.path(), start),
              (std::vector<std::string>{".history.dat.tmp41", ".speakers.dat.tmp7"}));
    EXPECT_TRUE(std::filesystem::exists(dir / ".history.dat.tmp41")) << "listing removes nothing";
}

TEST_F(StaleTempFiles, RemovesThemAndNothingElse) {
    EXPECT_EQ(removeStaleTempFiles(dir.path(), start),
              (std::vector<std::string>{".history.dat.tmp41", ".speakers.dat.tmp7"}));
    EXPECT_FALSE(std::filesystem::exists(dir / ".history.dat.tmp41"));
    EXPECT_FALSE(std::filesystem::exists(dir / ".speakers.dat.tmp7"));
    for (const char* kept : {"history.dat", ".history.dat.tmp0123", "notes.tmp5", ".cong.dat.tmp9",
                             ".topic.dat.tmp8"}) {
        EXPECT_TRUE(std::filesystem::exists(dir / kept)) << kept;
    }
    // exists() would follow the link and test history.dat; is_symlink() looks at the link itself.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / ".talk.dat.tmp3"));
    EXPECT_TRUE(removeStaleTempFiles(dir / "no such folder", start).empty());
}

} // namespace
} // namespace zelvo::data
