/*
 * Runs one set of file operations against both the disk and the in-memory file system, then checks
 * what is particular to each of them. The shared tests see only the FileSystem interface, and a
 * type parameter chooses the layer behind it. DataFiles and CZvDoc take the layer as an argument,
 * so the last tests can start a whole document in memory and compare its tables and files with a
 * start on disk. The settings file stays outside this: its path leads to the disk even when the
 * data files are in memory.
 */
#include "data/file_system.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "data/czv_doc.hpp"
#include "data/data_files.hpp"
#include "platform/clock.hpp"
#include "support/fixture_doc.hpp"
#include "support/fixture_folder.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedPrompt;
using testing::TempDir;

// The disk in a fresh folder, and memory: both must behave alike for every operation the data
// files use, so that what runs on the memory layer shows what runs on disk.
struct OnDisk {
    TempDir dir;
    RealFileSystem files;
    fs::path folder() const { return dir.path(); }
};

struct InMemory {
    MemoryFileSystem files;
    // No such folder exists on disk, so a write that bypassed the memory layer would fail instead
    // of passing unnoticed.
    fs::path folder() const { return "/nonexistent/zelvo-memory-test"; }
};

// The layer is a member of the fixture, and GoogleTest builds a new fixture for each test, so no
// file carries over from one test to the next.
template <class Layer> class FileSystemContract : public ::testing::Test {
protected:
    FileSystem& files() { return layer_.files; }
    fs::path at(const std::string& name) const { return layer_.folder() / name; }

private:
    Layer layer_;
};

using Layers = ::testing::Types<OnDisk, InMemory>;
// Each TYPED_TEST of this suite runs once for every type in Layers; a further file system joins
// the contract by being added to that list.
TYPED_TEST_SUITE(FileSystemContract, Layers);

TYPED_TEST(FileSystemContract, WholeWriteCreatesAndReplacesTheFile) {
    // this-> is required because the fixture's base class depends on the type parameter, and a
    // plain files() would not be looked up there.
    FileSystem& files = this->files();
    const fs::path talk = this->at("talk.dat");
    ASSERT_TRUE(files.writeWhole(talk, Bytes{1, 2, 3, 4}));
    EXPECT_TRUE(files.isFile(talk));
    EXPECT_EQ(files.sizeOf(talk), 4u);
    // One byte replaces four, so a write that did not shorten the file would leave 2, 3, 4 behind.
    ASSERT_TRUE(files.writeWhole(talk, Bytes{9}));
    EXPECT_EQ(files.readAll(talk), (Bytes{9}));
    ASSERT_TRUE(files.writeWhole(talk, Bytes{}));
    EXPECT_EQ(files.readAll(talk), Bytes{}) << "an empty file is still a file";
}

TYPED_TEST(FileSystemContract, ReadsOfMissingFilesAndPastTheEnd) {
    FileSystem& files = this->files();
    const fs::path missing = this->at("missing.dat");
    EXPECT_FALSE(files.isFile(missing));
    EXPECT_EQ(files.sizeOf(missing), 0u);
    EXPECT_FALSE(files.readAll(missing).has_value());
    EXPECT_FALSE(files.readAt(missing, 0, 8).has_value());

    const fs::path marks = this->at("blackout.dat");
    ASSERT_TRUE(files.writeWhole(marks, Bytes{1, 2, 3}));
    EXPECT_EQ(files.readAt(marks, 1, 8), (Bytes{2, 3})) << "short at the end";
    // An offset at or past the end gives an empty value, while a missing file gives no value at
    // all. Callers can tell the two apart, which sizeOf does not allow, as it is 0 for both a
    // missing and an empty file.
    EXPECT_EQ(files.readAt(marks, 3, 8), Bytes{});
    EXPECT_EQ(files.readAt(marks, 1000, 8), Bytes{});
}

TYPED_TEST(FileSystemContract, InPlaceWriteChangesOnlyItsBytesAndNeverCreates) {
    FileSystem& files = this->files();
    const fs::path cong = this->at("cong.dat");
    ASSERT_TRUE(files.writeWhole(cong, Bytes(8, 0xAA)));
    ASSERT_TRUE(files.writeAt(cong, 2, Bytes{1, 2}));
    EXPECT_EQ(files.readAll(cong), (Bytes{0xAA, 0xAA, 1, 2, 0xAA, 0xAA, 0xAA, 0xAA}));
    // At the end the file grows; past the end the gap reads as zeros.
    ASSERT_TRUE(files.writeAt(cong, 8, Bytes{3}));
    ASSERT_TRUE(files.writeAt(cong, 11, Bytes{4}));
    // The file had 9 bytes when 4 was written at offset 11, so bytes 9 and 10 are the gap. Reading
    // from 7 gives bytes 7 to 11, five of the eight asked for.
    EXPECT_EQ(files.readAt(cong, 7, 8), (Bytes{0xAA, 3, 0, 0, 4}));

    const fs::path speakers = this->at("speakers.dat");
    EXPECT_FALSE(files.writeAt(speakers, 0, Bytes(4, 0)));
    EXPECT_FALSE(files.isFile(speakers));
}

TYPED_TEST(FileSystemContract, RenameReplacesTheTargetAndRemoveSaysWhetherThereWasAFile) {
    FileSystem& files = this->files();
    const fs::path italian = this->at("oratori.dat");
    const fs::path speakers = this->at("speakers.dat");
    // The two files differ in size and fill, so the check after the rename shows which contents
    // survived.
    ASSERT_TRUE(files.writeWhole(italian, Bytes(512, 1)));
    ASSERT_TRUE(files.writeWhole(speakers, Bytes(256, 2)));
    ASSERT_TRUE(files.rename(italian, speakers));
    EXPECT_FALSE(files.isFile(italian));
    EXPECT_EQ(files.readAll(speakers), Bytes(512, 1));
    EXPECT_FALSE(files.rename(italian, speakers)) << "nothing left to move";
    // A rename that fails for want of a source must leave the target as it was.
    EXPECT_EQ(files.sizeOf(speakers), 512u);

    EXPECT_TRUE(files.remove(speakers));
    EXPECT_FALSE(files.isFile(speakers));
    EXPECT_FALSE(files.remove(speakers));
}

TEST(RealFileSystem, FolderOfTheFileNameReadsAsMissing) {
    TempDir dir;
    RealFileSystem files;
    const fs::path cong = dir.path() / "cong.dat";
    // A folder in the place of a data file must give no value from either read, rather than an
    // empty one.
    fs::create_directory(cong);
    EXPECT_FALSE(files.isFile(cong));
    EXPECT_FALSE(files.readAll(cong).has_value());
    EXPECT_FALSE(files.readAt(cong, 0, 256).has_value());
}

TEST(RealFileSystem, LargeFileReadsWholeAndAReadFarPastItsEndGivesJustTheFile) {
    TempDir dir;
    RealFileSystem files;
    const fs::path speakers = dir.path() / "speakers.dat";
    // Larger than one read(2) of a pipe or page would give, with no two neighbouring bytes equal.
    Bytes bytes(3 * 1024 * 1024 + 17);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Neighbours differ by 7 or 8 modulo 256. Without i / 251 the pattern would repeat every
        // 256 bytes, and a block read twice or skipped could go unseen.
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    }
    ASSERT_TRUE(files.writeWhole(speakers, bytes));
    EXPECT_EQ(files.readAll(speakers), bytes);
    // The load asks for every slot a file could have, 16 MiB, of a file that holds 3.
    EXPECT_EQ(files.readAt(speakers, 0, std::size_t{65536} * 256), bytes);
    const auto tail = files.readAt(speakers, bytes.size() - 5, 4096);
    ASSERT_TRUE(tail.has_value());
    EXPECT_EQ(*tail, Bytes(bytes.end() - 5, bytes.end()));
}

TEST(MemoryFileSystem, ReadOnlyFileRefusesWritesAndKeepsItsContents) {
    MemoryFileSystem memory;
    const fs::path folder = "/nonexistent/zelvo-memory-test";
    memory.put(folder / "topic.dat", Bytes(48, 3));
    memory.setReadOnly(folder / "topic.dat", true);
    ScriptedPrompt prompt;
    DataFiles files(folder, &prompt, memory);

    EXPECT_FALSE(files.writeWholeOrReport("topic.dat", Bytes(48, 0)));
    EXPECT_FALSE(files.writeAt("topic.dat", 0, Bytes{1}));
    EXPECT_EQ(files.readAll("topic.dat"), Bytes(48, 3));
    // Two writes were refused but only one message appeared: writeWholeOrReport tells the user,
    // while writeAt just returns false.
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.lastText(), text::format(text::str(1231), files.fullPath("topic.dat")));

    // The mark goes with the file when it is renamed, as permissions do.
    ASSERT_TRUE(files.rename("topic.dat", "topic.bak"));
    EXPECT_FALSE(files.writeWhole("topic.bak", Bytes{1}));
    // The old name is free after the rename, and a new file under it starts out writable: the mark
    // belongs to the file, not to the path.
    EXPECT_TRUE(files.writeWhole("topic.dat", Bytes{1}));
    memory.setReadOnly(folder / "topic.bak", false);
    EXPECT_TRUE(files.writeWhole("topic.bak", Bytes{2}));
}

TEST(MemoryFileSystem, OneFileWhateverTheSpellingOfItsPath) {
    MemoryFileSystem memory;
    memory.put("/data/./cong.dat", Bytes{1});
    EXPECT_TRUE(memory.isFile("/data/cong.dat"));
    // The path is resolved by its text alone, so "sub" does not have to exist. paths() gives the
    // normalised spelling.
    EXPECT_TRUE(memory.isFile("/data/sub/../cong.dat"));
    EXPECT_EQ(memory.paths(), (std::vector<std::string>{"/data/cong.dat"}));
    memory.clear();
    EXPECT_TRUE(memory.paths().empty());
}

// The files of a folder on disk, by name.
std::map<std::string, Bytes> filesOnDisk(const fs::path& folder) {
    std::map<std::string, Bytes> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        // Expects a folder without subfolders, since readAll has no value for one and the result
        // is dereferenced unchecked. The map sorts by name, so the order of the directory listing
        // does not matter.
        out[e.path().filename().string()] = *FileSystem::real().readAll(e.path());
    }
    return out;
}

std::map<std::string, Bytes> filesInMemory(const MemoryFileSystem& memory) {
    std::map<std::string, Bytes> out;
    for (const std::string& p : memory.paths()) {
        // Keyed by file name without the folder, to match filesOnDisk; this works as long as all
        // files in memory lie in one folder.
        out[fs::path(p).filename().string()] = *memory.find(p);
    }
    return out;
}

TEST(MemoryFileSystem, DocumentStartsOnTheFixtureAsItDoesOnDisk) {
    // On disk: the fixture copied to a folder and started there.
    testing::FixtureDoc onDisk;
    ASSERT_TRUE(onDisk.created());

    // In memory: the same files, the settings file read from a copy on disk.
    TempDir settingsFolder;
    testing::copyFixture(settingsFolder.path());
    MemoryFileSystem memory;
    const fs::path folder = "/nonexistent/zelvo-memory-fixture";
    // Every entry of the fixture folder goes into memory, because the comparison at the end covers
    // all names on both sides.
    for (const auto& e : fs::directory_iterator(fs::path(ZELVO_TEST_DATA_DIR) / "fixture")) {
        memory.put(folder / e.path().filename(), *FileSystem::real().readAll(e.path()));
    }
    ScriptedPrompt prompt;
    // A fixed date keeps the outcome independent of the day on which the test runs.
    const platform::FixedClock clock(testing::kFixtureToday);
    CZvDoc doc(folder, memory, settingsFolder / "zelvod.INI", prompt, clock);
    ASSERT_TRUE(doc.create());

    EXPECT_EQ(doc.brothers().size(), onDisk.doc().brothers().size());
    EXPECT_EQ(doc.congregations().size(), onDisk.doc().congregations().size());
    EXPECT_EQ(doc.unavailability().size(), onDisk.doc().unavailability().size());
    EXPECT_EQ(doc.specialEvents().size(), onDisk.doc().specialEvents().size());
    EXPECT_EQ(doc.ownCongregation(), onDisk.doc().ownCongregation());
    for (unsigned p = 0; p < WeekTable::kWeeks; ++p) {
        // ASSERT stops at the first week that differs, so one shift in the table does not produce
        // a failure for each later week.
        ASSERT_EQ(doc.weeks().records()[p], onDisk.doc().weeks().records()[p]) << "week " << p;
    }
    // What the start created or rewrote is the same, byte for byte.
    EXPECT_EQ(filesInMemory(memory), filesOnDisk(onDisk.dir().path()));
    // Both starts must also show the user the same number of messages.
    EXPECT_EQ(prompt.shown.size(), onDisk.prompt().shown.size());
    EXPECT_FALSE(fs::exists(folder));
}

TEST(MemoryFileSystem, StartOnAnEmptyFolderCreatesTheDataFilesInMemoryOnly) {
    MemoryFileSystem memory;
    TempDir settingsFolder;
    // The parent of this folder really exists, so a start that created its data folder on disk
    // would succeed and be caught by the exists() check below.
    const fs::path folder = settingsFolder / "data";
    ScriptedPrompt prompt;
    const platform::FixedClock clock(testing::kFixtureToday);
    CZvDoc doc(folder, memory, settingsFolder / "zelvo.INI", prompt, clock);
    ASSERT_TRUE(doc.create());

    EXPECT_TRUE(memory.isFile(folder / CongregationTable::fileName()));
    EXPECT_TRUE(memory.isFile(folder / BrotherTable::fileName()));
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_FALSE(fs::exists(settingsFolder / "zelvo.INI")) << "the start only reads the settings";
}

} // namespace
} // namespace zelvo::data
