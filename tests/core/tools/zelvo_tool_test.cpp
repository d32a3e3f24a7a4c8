// zelvo-tool run as a program on copies of the fixture folder, which was written by an
// independent script straight from the record layouts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/congregation_table.hpp"
#include "data/data_files.hpp"
#include "data/folder_lock.hpp"
#include "support/case_name.hpp"
#include "support/fixture_folder.hpp"
#include "support/shell_text.hpp"
#include "support/temp_dir.hpp"
#include "support/unprivileged.hpp"
#include "text/name_compare.hpp"

namespace {

namespace fs = std::filesystem;
using zelvo::testing::readText;
using zelvo::testing::shellQuoted;
using zelvo::testing::TempDir;

// The fixture's schedule begins in the week of Monday 7 December 2026 (week number 1406).
const std::string kToday = "--today 2026-12-01";

// What one run left behind. The exit code stays -1 when the shell could not be started or did not
// exit normally, so it cannot be mistaken for one of the tool's codes 0, 1 and 2. With a pipe, out
// is what the reader printed, not the tool.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    // Compares complete lines, so "result: 1 problem" is not found in "result: 1 problems" and
    // text before or after the expected words fails the check.
    bool hasLine(const std::string& line) const {
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    int linesContaining(const std::string& text) const {
        std::istringstream in(out);
        int n = 0;
        for (std::string l; std::getline(in, l);) {
            n += l.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // The colon and the blank matter. The closing lines "result: no problems" and "result: 1
    // problem" contain the word but not this text, so they are not counted.
    int problemLines() const { return linesContaining("problem: "); }
};

// Runs the tool with `args` (already quoted) from the working directory `cwd`.
// `pipeTo` is a shell command that reads the tool's output, `tmpDir` its temporary folder.
ToolRun runTool(const std::string& args, const fs::path& cwd = fs::temp_directory_path(),
                const std::string& pipeTo = "", const fs::path& tmpDir = {},
                const fs::path& tool = ZELVO_TOOL_PATH) {
    // Holds the error output and has to live until that file is read at the end of the function.
    TempDir scratch;
    const fs::path errFile = scratch / "stderr";
    // Written before the program name, the variable holds for the tool's process alone. Without a
    // tmpDir the tool inherits the setting of the test run.
    const std::string env = tmpDir.empty() ? "" : "TMPDIR=" + shellQuoted(tmpDir.string()) + " ";
    // The && keeps the tool from running in the wrong folder when cd fails. The error redirection
    // stands before a possible pipe, so it applies to the tool and not to the reader.
    std::string command = "cd " + shellQuoted(cwd.string()) + " && " + env +
                          shellQuoted(tool.string()) + " " + args + " 2>" +
                          shellQuoted(errFile.string());
    if (!pipeTo.empty()) {
        // From here on the shell reports the exit status of the last command, so exitCode is the
        // reader's and says nothing about the tool.
        command += " | " + pipeTo;
    }
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buf[4096];
    // Reads blocks by count until the end of output, so zero bytes would be kept as well.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) {
        run.out.append(buf, n);
    }
    // Waits for the shell to end and yields its status. The error file is read after this, when
    // the command has finished writing.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = readText(errFile);
    return run;
}

// Every entry below the folder with its bytes ("/" after a folder's name).
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    // A sorted map makes two snapshots comparable, since the directory iterator gives entries in
    // no fixed order. Names and bytes are held, but no times or permissions.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const std::string name = fs::relative(e.path(), dir).string();
        // The slash keeps a folder apart from a file of the same name, and the entry itself makes
        // an added or removed empty folder visible.
        out[e.is_directory() ? name + "/" : name] = e.is_directory() ? "" : readText(e.path());
    }
    return out;
}

std::vector<std::uint8_t> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content; a shorter vector leaves no old tail behind.
void writeBytes(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Overwrites two bytes in place, low byte first: 30009 is 0x7539 and is stored as 0x39, 0x75. The
// file keeps its size. The ASSERT returns from this function alone, so the calling test goes on
// with the file unpatched and the failure already recorded.
void putU16(const fs::path& file, std::size_t at, std::uint16_t v) {
    auto bytes = readBytes(file);
    ASSERT_LE(at + 2, bytes.size()) << file;
    bytes[at] = static_cast<std::uint8_t>(v & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
    writeBytes(file, bytes);
}

// Adds bytes behind the last record without any padding, which lets a test leave a partial record
// at the end.
void append(const fs::path& file, const std::vector<std::uint8_t>& tail) {
    auto bytes = readBytes(file);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    writeBytes(file, bytes);
}

// Builds one eight-byte record of blackout.dat: brother key, week number, then four zero bytes.
// mark(77, 1420) begins with 0x4D, 0x00, 0x8C, 0x05.
std::vector<std::uint8_t> mark(std::uint16_t key, std::uint16_t weekNumber) {
    return {static_cast<std::uint8_t>(key & 0xFF),
            static_cast<std::uint8_t>(key >> 8),
            static_cast<std::uint8_t>(weekNumber & 0xFF),
            static_cast<std::uint8_t>(weekNumber >> 8),
            0,
            0,
            0,
            0};
}

// A copy of the fixture folder in a fresh temporary directory.
class FixtureCopy {
public:
    // The folder has to exist before the fixture is copied into it. The data lies one level below
    // the temporary directory, so a test can open the parent to other users and lock the data
    // folder separately.
    FixtureCopy() {
        fs::create_directory(dir());
        zelvo::testing::copyFixture(dir());
    }
    fs::path dir() const { return temp_ / "data"; }
    fs::path operator/(const std::string& name) const { return dir() / name; }
    // Ready for the command string; runTool passes its arguments to the shell as they are.
    std::string quoted() const { return shellQuoted(dir().string()); }

private:
    TempDir temp_;
};

// The baseline for the damage tests: the untouched fixture gives exit code 0 and no problem line,
// so whatever they see comes from their own change. Fewer records kept than read, as for cong.dat,
// and a missing talk.dat are no problems.
TEST(ZelvoToolCheck, FixtureLoadsWithoutProblemsAndStaysByteIdentical) {
    FixtureCopy data;
    // Taken before the run and compared at the end, so files that were added, changed or removed
    // would all show.
    const auto before = snapshot(data.dir());
    const ToolRun run = runTool("check " + kToday + " " + data.quoted());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(run.hasLine("directory: " + data.dir().string())) << run.out;
    EXPECT_TRUE(run.hasLine("settings: " + (data / "zelvod.INI").string())) << run.out;
    EXPECT_TRUE(run.hasLine("cong.dat: 6 records read, 5 kept")) << run.out;
    EXPECT_TRUE(run.hasLine("speakers.dat: 15 records read, 14 kept")) << run.out;
    EXPECT_TRUE(run.hasLine("history.dat: 9 records read, 9 kept")) << run.out;
    EXPECT_TRUE(run.hasLine("blackout.dat: 4 records read, 4 kept")) << run.out;
    EXPECT_TRUE(run.hasLine("wishlist.dat: 1 record read, 1 kept")) << run.out;
    EXPECT_TRUE(run.hasLine("talk.dat: missing")) << run.out;
    EXPECT_TRUE(run.hasLine("result: no problems")) << run.out;
    EXPECT_EQ(run.problemLines(), 0) << run.out;
    EXPECT_EQ(snapshot(data.dir()), before);
}

TEST(ZelvoToolCheck, WithoutDirectoryArgumentChecksTheWorkingDirectory) {
    FixtureCopy data;
    // The working directory is the data folder and no path is passed. The report must still name
    // the full path, not a dot.
    const ToolRun run = runTool("check " + kToday, data.dir());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(run.hasLine("directory: " + data.dir().string())) << run.out;
    EXPECT_TRUE(run.hasLine("cong.dat: 6 records read, 5 kept")) << run.out;
}

// The program's first start creates "speakers.dat", "cong.dat" and "xtend.dat"; the check
// must not, and it must not write a settings file either.
TEST(ZelvoToolCheck, EmptyDirectoryStaysEmptyAndUsesDefaultSettings) {
    TempDir dir;
    const ToolRun run = runTool("check " + kToday + " " + shellQuoted(dir.path().string()));
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(run.hasLine("settings: defaults (no zelvod.INI in the data directory)")) << run.out;
    EXPECT_TRUE(run.hasLine("speakers.dat: missing")) << run.out;
    // One line for each of the three files, on top of the line that says the file is missing. A
    // missing file does not change the exit code.
    EXPECT_EQ(run.linesContaining("the program creates it at start"), 3) << run.out;
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(ZelvoToolCheck, OldContactFileIsConvertedOnlyInTheCopy) {
    TempDir dir;
    // One old record of 96 bytes, zero but for the 1 in its first byte and the mobile number from
    // byte 18.
    std::vector<std::uint8_t> old(96, 0);
    old[0] = 1;
    const std::string mobile = "0170 555";
    std::copy(mobile.begin(), mobile.end(), old.begin() + 18);
    dir.write("extend.dat", old);
    // Brother 1 points to his contact record in slot 1.
    std::vector<std::uint8_t> speakers(2 * 256, 0);
    speakers[256 + 204] = 1;
    speakers[256 + 206] = 1;
    dir.write("speakers.dat", speakers);
    const auto before = snapshot(dir.path());
    const ToolRun run = runTool("check " + kToday + " " + shellQuoted(dir.path().string()));
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.linesContaining("note: extend.dat: converted"), 1) << run.out;
    EXPECT_EQ(run.linesContaining("note: xtend.dat: not in the data directory"), 1) << run.out;
    // Neither a new xtend.dat nor a changed extend.dat may appear here; the conversion is seen in
    // the two notes alone.
    EXPECT_EQ(snapshot(dir.path()), before);
}

// A "talk.dat" of `n` records: talk i + 1 titled "Vortrag" in record i, without topics.
void writeTalks(const fs::path& file, std::size_t n) {
    // The zero fill ends the short titles with a NUL and leaves the topic fields at 0.
    std::vector<std::uint8_t> bytes(n * 154, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string title = "Vortrag";
        std::copy(title.begin(), title.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i * 154));
        // The number is stored low byte first. In record 255 it is 256, so the two bytes are 0x00
        // and 0x01.
        bytes[i * 154 + 100] = static_cast<std::uint8_t>((i + 1) & 0xFF);
        bytes[i * 154 + 101] = static_cast<std::uint8_t>((i + 1) >> 8);
    }
    writeBytes(file, bytes);
}

// One kind of damage: the suffix for the test's name, the change made to a fresh copy, and the
// complete report line it must cause. A row should damage one thing only, since the test expects a
// single problem line.
struct Damage {
    const char* name;
    std::function<void(const FixtureCopy&)> apply;
    std::string expectedLine;
};

// Record offsets: cong.dat slot s at 256 s (circuit 178, talk coordinator 186); speakers.dat
// slot s at 256 s (congregation 202, key 204, contact slot 206); history.dat record r at 64 r
// (talk 4, chairman 14, host 18, flags 20, first destination congregation 40); special.dat
// record r at 144 r (week index 0); talk.dat record r at 154 r (number 100, topics 102);
// xtend.dat record of slot s at 128 (s - 1) (key 0).
const Damage kDamages[] = {
    {"OddSizedSpeakers",
     [](const FixtureCopy& d) {
         // The fixture has 15 records, numbered from 0, so the tail becomes record 15. Here a
         // partial record is filled up and kept, unlike in history.dat and blackout.dat, where it
         // is dropped.
         append(d / "speakers.dat", {1, 2, 3});
     },
     "problem: speakers.dat record 15: repaired: partial record of 3 bytes; the missing bytes "
     "read as zero"},
    {"OddSizedHistory",
     [](const FixtureCopy& d) {
         // Nine complete records come first, which makes the two extra bytes record 9.
         append(d / "history.dat", {0x80, 5});
     },
     "problem: history.dat record 9: dropped: partial record of 2 bytes"},
    {"OddSizedBlackout", [](const FixtureCopy& d) { append(d / "blackout.dat", {7}); },
     "problem: blackout.dat record 4: dropped: partial record of 1 bytes"},
    {"BrotherOfMissingCongregation",
     [](const FixtureCopy& d) { putU16(d / "speakers.dat", 256 * 3 + 202, 9); },
     "problem: speakers.dat: brother 3 \"Andreas Weiß\": congregation key 9 names no "
     "congregation"},
    {"DuplicateBrotherKey",
     [](const FixtureCopy& d) { putU16(d / "speakers.dat", 256 * 14 + 204, 2); },
     "problem: speakers.dat record 14: dropped: key 2 is already held by slot 2; left in the file "
     "untouched"},
    {"ContactSlotBeyondFile",
     [](const FixtureCopy& d) { putU16(d / "speakers.dat", 256 * 1 + 206, 9); },
     "problem: speakers.dat: brother 1 \"Jürgen Müller\": contact slot 9 is beyond \"xtend.dat\" "
     "(2 records)"},
    {"ContactOfAnotherBrother",
     [](const FixtureCopy& d) { putU16(d / "speakers.dat", 256 * 1 + 206, 2); },
     "problem: speakers.dat: brother 1 \"Jürgen Müller\": contact slot 2 holds the record of "
     "brother key 6"},
    {"TalkCoordinatorMissing",
     [](const FixtureCopy& d) { putU16(d / "cong.dat", 256 * 2 + 186, 99); },
     "problem: cong.dat: congregation 2 \"Köln-Süd\": talk coordinator key 99 names no brother"},
    {"CircuitMissing", [](const FixtureCopy& d) { putU16(d / "cong.dat", 256 * 3 + 178, 30009); },
     "problem: cong.dat: congregation 3 \"Siegburg\": circuit key 30009 names no circuit"},
    {"ChairmanMissing", [](const FixtureCopy& d) { putU16(d / "history.dat", 14, 99); },
     "problem: history.dat: week number 1406 (2026-12-07): chairman key 99 names no brother"},
    {"HostMissing", [](const FixtureCopy& d) { putU16(d / "history.dat", 64 + 18, 30077); },
     "problem: history.dat: week number 1407 (2026-12-14): host key 30077 names no host"},
    {"IncomingTalkMissing", [](const FixtureCopy& d) { putU16(d / "history.dat", 4, 300); },
     "problem: history.dat: week number 1406 (2026-12-07): incoming talk 300 names no talk"},
    {"DestinationMissing", [](const FixtureCopy& d) { putU16(d / "history.dat", 40, 77); },
     "problem: history.dat: week number 1406 (2026-12-07): outgoing slot 1 destination "
     "congregation key 77 names no congregation"},
    {"MarkOfUnknownBrother",
     [](const FixtureCopy& d) { append(d / "blackout.dat", mark(77, 1420)); },
     "problem: blackout.dat record 4: dropped: mark for week number 1420: brother key 77 names "
     "no brother"},
    {"EventBeforeTheWeeksHeld", [](const FixtureCopy& d) { putU16(d / "special.dat", 0, 100); },
     "problem: special.dat: event \"Regionaler Kongress\" of week number 101 (2001-12-03) lies "
     "outside the weeks held (week numbers 885-1884)"},
    {"TalkFileCut", [](const FixtureCopy& d) { writeTalks(d / "talk.dat", 10); },
     "problem: talk.dat record 10: repaired: the file ends after 10 talks; talks 11-256 take "
     "their default titles and topics, which the next write stores in the file"},
    {"DuplicatedTalkNumber",
     [](const FixtureCopy& d) {
         // The full 256 records are needed: a shorter talk.dat is a problem of its own and would
         // add a second line to the report.
         writeTalks(d / "talk.dat", 256);
         // Record 5 held talk 6. With 3 in its place it repeats the number of record 2.
         putU16(d / "talk.dat", 154 * 5 + 100, 3);
     },
     "problem: talk.dat: record 5 (talk 3): talk number 3 is also held by record 2"},
    {"TalkTopicMissing",
     [](const FixtureCopy& d) {
         writeTalks(d / "talk.dat", 256);
         // Record 7 is talk 8; offset 102 is its first topic field, which was 0 before.
         putU16(d / "talk.dat", 154 * 7 + 102, 77);
     },
     "problem: talk.dat: record 7 (talk 8): topic key 77 names no topic"},
    {"OwnCongregationMissing",
     [](const FixtureCopy& d) {
         // Replaces the fixture's settings completely, so own congregation is the one value left
         // in the file.
         std::ofstream(d / "zelvod.INI", std::ios::binary | std::ios::trunc)
             << "[Congregation]\r\nNumber=42\r\n";
     },
     "problem: zelvod.INI: own congregation key 42 names no congregation"},
    {"ContactRecordOfNoBrother",
     [](const FixtureCopy& d) {
         // A complete record of 128 bytes with key 9. The fixture's xtend.dat has two records, so
         // this one lands in slot 3, to which no brother points.
         std::vector<std::uint8_t> contact(128, 0);
         contact[0] = 9;
         append(d / "xtend.dat", contact);
     },
     "problem: xtend.dat: record of slot 3 (brother key 9) is pointed to by no brother"},
    {"WeekLostItsHasDataBit", [](const FixtureCopy& d) { putU16(d / "history.dat", 20, 0); },
     "problem: history.dat record 0: repaired: week number 1406 holds data but its has-data bit "
     "was clear; the bit is set again"},
    {"EventsOutOfWeekOrder",
     [](const FixtureCopy& d) {
         auto bytes = readBytes(d / "special.dat");
         // Moves the first record of 144 bytes to the end. The fixture has two events, so they
         // swap places and record 1 is the one found out of order.
         std::rotate(bytes.begin(), bytes.begin() + 144, bytes.end());
         writeBytes(d / "special.dat", bytes);
     },
     "problem: special.dat record 1: repaired: not in week order; the events are sorted by their "
     "week and the next write stores them so"},
};

// Brings the damage rows to the test; the copy of the fixture is made inside the test, so no row
// sees another's change.
class ZelvoToolDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(ZelvoToolDamage, IsReportedOnceWithExitCodeOneAndTheFolderStaysUnchanged) {
    FixtureCopy data;
    GetParam().apply(data);
    // Taken after the damage is done, so the comparison at the end judges the tool and not the
    // change made here.
    const auto before = snapshot(data.dir());
    const ToolRun run = runTool("check " + kToday + " " + data.quoted());
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_TRUE(run.hasLine(GetParam().expectedLine)) << run.out;
    // One damaged field must give one line and no follow-up complaints about records that depend
    // on it.
    EXPECT_EQ(run.problemLines(), 1) << run.out;
    EXPECT_TRUE(run.hasLine("result: 1 problem")) << run.out;
    EXPECT_EQ(snapshot(data.dir()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZelvoToolDamage, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& p) { return p.param.name; });

// Marks of weeks that have passed, freed marks and weeks older than the weeks held are left out
// at every start; they are no damage.
TEST(ZelvoToolCheck, RecordsEveryStartLeavesOutAreNoProblem) {
    FixtureCopy data;
    // Brother 2 exists, but week 1300 lies before the week of the given day. The next mark has a
    // coming week but key 0, which makes it a free one. Both are counted in the same note: 4 + 2 =
    // 6 read, 4 kept.
    append(data / "blackout.dat", mark(2, 1300));
    append(data / "blackout.dat", mark(0, 1410));
    auto history = readBytes(data / "history.dat");
    std::vector<std::uint8_t> old(64, 0);
    old[0] = 0x20; // week number 800, before the weeks held (885-1884)
    old[1] = 0x03;
    old[20] = 1;
    // Put in front so that the weeks stay in ascending order, with 800 before the fixture's first
    // week 1406.
    history.insert(history.begin(), old.begin(), old.end());
    writeBytes(data / "history.dat", history);

    const ToolRun run = runTool("check " + kToday + " " + data.quoted());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(run.hasLine("blackout.dat: 6 records read, 4 kept")) << run.out;
    EXPECT_TRUE(run.hasLine("note: blackout.dat: 2 records left out as at every start (free "
                            "marks, weeks that have passed)"))
        << run.out;
    EXPECT_TRUE(run.hasLine("note: history.dat: 1 record left out as at every start (weeks "
                            "before the weeks held)"))
        << run.out;
    EXPECT_EQ(run.problemLines(), 0) << run.out;
}

// Many more passed marks and marks of unknown brothers than are listed: the passed ones are
// all counted in the note, the others are listed up to a limit and then counted in one line.
TEST(ZelvoToolCheck, AFileFullOfBadRecordsIsListedUpToALimitAndCounted) {
    FixtureCopy data;
    std::vector<std::uint8_t> marks;
    // Passed marks get weeks 1000 to 1299 and unknown brothers weeks 1420 to 1719, which are still
    // within the weeks held. They alternate, so a limit that counted passed marks as well would
    // cut the list of the others short.
    for (std::uint16_t w = 0; w < 300; ++w) {
        const auto passed = mark(2, static_cast<std::uint16_t>(1000 + w));
        const auto unknown = mark(77, static_cast<std::uint16_t>(1420 + w));
        marks.insert(marks.end(), passed.begin(), passed.end());
        marks.insert(marks.end(), unknown.begin(), unknown.end());
    }
    append(data / "blackout.dat", marks);
    const ToolRun run = runTool("check " + kToday + " " + data.quoted());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.hasLine("note: blackout.dat: 300 records left out as at every start (free "
                            "marks, weeks that have passed)"))
        << run.out;
    // 300 marks name the unknown brother: 100 are listed, and the remaining 200 appear as a number
    // in one summary line.
    EXPECT_EQ(run.linesContaining("brother key 77 names no brother"), 100) << run.out;
    EXPECT_TRUE(run.hasLine("problem: blackout.dat: 200 further records dropped or repaired, not "
                            "listed one by one"))
        << run.out;
    // The 100 listed marks plus the summary line.
    EXPECT_EQ(run.problemLines(), 101) << run.out;
}

// Temporary files of interrupted writes are named, and left for the program to remove.
TEST(ZelvoToolCheck, TemporaryFilesOfInterruptedWritesAreNotedAndLeftInPlace) {
    FixtureCopy data;
    writeBytes(data / ".history.dat.tmp4711", {1, 2, 3});
    // Ends in a letter where the other name has digits. It does not count as a temporary file of
    // the program and must not be mentioned.
    writeBytes(data / ".history.dat.tmpx", {1});
    // Both files are given the same age, so the difference in the report comes from their names
    // and not from their times.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(3);
    fs::last_write_time(data / ".history.dat.tmp4711", old);
    fs::last_write_time(data / ".history.dat.tmpx", old);
    const auto before = snapshot(data.dir());
    const ToolRun run = runTool("check " + kToday + " " + data.quoted());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(run.hasLine("note: .history.dat.tmp4711: temporary file of an interrupted "
                            "write; the program removes it at its next start"))
        << run.out;
    EXPECT_EQ(run.linesContaining(".history.dat.tmpx"), 0) << run.out;
    EXPECT_EQ(snapshot(data.dir()), before);
}

TEST(ZelvoToolCheck, SeveralProblemsAreCounted) {
    FixtureCopy data;
    putU16(data / "history.dat", 14, 99);
    // A second key in the same history record. Two problems of one week are reported separately,
    // and the extra byte in speakers.dat makes the third.
    putU16(data / "history.dat", 16, 98);
    append(data / "speakers.dat", {1});
    const ToolRun run = runTool("check " + kToday + " " + data.quoted());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.problemLines(), 3) << run.out;
    EXPECT_TRUE(run.hasLine("result: 3 problems")) << run.out;
}

// Exit code 2 means that nothing could be checked, as opposed to 1 for damage found. Standard
// output stays empty and the reason, with the path, goes to the error stream.
TEST(ZelvoToolCheck, UnusableDirectoriesExitWithTwo) {
    TempDir temp;
    temp.write("plain.dat", std::string("x"));
    for (const fs::path& p : {temp / "does-not-exist", temp / "plain.dat"}) {
        const ToolRun run = runTool("check " + kToday + " " + shellQuoted(p.string()));
        EXPECT_EQ(run.exitCode, 2) << p;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find(p.string()), std::string::npos) << run.err;
    }
    const ToolRun dump = runTool("dump " + shellQuoted((temp / "does-not-exist").string()));
    EXPECT_EQ(dump.exitCode, 2);
}

// Lets every user through the folder, whatever umask the tests run with.
void openToOthers(const fs::path& folder) {
    // Replaces the permission bits as a whole: the owner may do everything, others may list and
    // enter but not write.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
}

// A copy of the tool in a folder of its own, so that "nobody" can run it wherever the build
// lives.
fs::path toolCopyIn(const fs::path& folder) {
    // Without this, another user could not reach the program inside the temporary folder.
    openToOthers(folder);
    const fs::path copy = folder / "zelvo-tool";
    fs::copy_file(ZELVO_TOOL_PATH, copy, fs::copy_options::overwrite_existing);
    return copy;
}

TEST(ZelvoToolCheck, UnreadableDirectoryExitsWithTwo) {
    FixtureCopy data;
    TempDir bin;
    // Copying and opening the parent come before the data folder is locked. The parent has to let
    // the other user through, so that the refusal comes from the data folder itself.
    const fs::path tool = toolCopyIn(bin.path());
    openToOthers(data.dir().parent_path());
    fs::permissions(data.dir(), fs::perms::none);
    // The superuser is not held back by permission bits, so the tool has to run as an ordinary
    // user for the lock to have an effect.
    EXPECT_TRUE(zelvo::testing::asOrdinaryUser(data.dir(), [&] {
        const ToolRun run = runTool("check " + kToday + " " + data.quoted(),
                                    fs::temp_directory_path(), "", {}, tool);
        EXPECT_EQ(run.exitCode, 2) << run.out << run.err;
    }));
    // Gives the owner access again, without which an ordinary user could not list the folder or
    // delete what is in it.
    fs::permissions(data.dir(), fs::perms::owner_all);
}

TEST(ZelvoToolCheck, UnreadableDataFileIsAProblem) {
    FixtureCopy data;
    TempDir bin;
    const fs::path tool = toolCopyIn(bin.path());
    openToOthers(data.dir().parent_path());
    // Locks a single file while its folder stays readable. The check can then go on with the other
    // files and ends with 1, not 2.
    fs::permissions(data / "cong.dat", fs::perms::none);
    EXPECT_TRUE(zelvo::testing::asOrdinaryUser(data.dir(), [&] {
        const ToolRun run = runTool("check " + kToday + " " + data.quoted(),
                                    fs::temp_directory_path(), "", {}, tool);
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        EXPECT_TRUE(run.hasLine("cong.dat: cannot be read")) << run.out;
        // The count is limited to this file's line; the total number of problems is left open
        // here. The file must not appear in a note as well.
        EXPECT_EQ(run.linesContaining("problem: cong.dat: cannot be read"), 1) << run.out;
        EXPECT_EQ(run.linesContaining("note: cong.dat"), 0) << run.out;
    }));
    fs::permissions(data / "cong.dat", fs::perms::owner_read | fs::perms::owner_write);
}

// The sets a folder holds, by name.
std::vector<std::string> setsIn(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        out.push_back(e.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A set in `folder` holding the fixture's files.
fs::path fixtureSet(const fs::path& folder) {
    const fs::path set = folder / "Zvx_26335_1000_01Dec26";
    fs::create_directory(set);
    zelvo::testing::copyFixture(set);
    return set;
}

int lineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(ZelvoToolBackup, WritesASetOfTheDataAndRestoreBringsItBack) {
    FixtureCopy data;
    TempDir sets;
    std::ofstream(data / ".zelvo.lock") << "";
    const auto before = snapshot(data.dir());

    const ToolRun backup =
        runTool("backup " + data.quoted() + " " + shellQuoted(sets.path().string()) + " " + kToday);

    ASSERT_EQ(backup.exitCode, 0) << backup.err;
    ASSERT_EQ(setsIn(sets.path()).size(), 1U);
    const fs::path set = sets / setsIn(sets.path()).front();
    EXPECT_TRUE(set.filename().string().starts_with("Zvx_26335_")) << set;
    EXPECT_EQ(backup.out, "backup: 10 files written to " + set.string() + "\n");
    EXPECT_EQ(backup.err, "");
    EXPECT_EQ(snapshot(data.dir()), before);
    auto inSet = snapshot(set);
    auto expected = before;
    expected.erase(".zelvo.lock");
    EXPECT_EQ(inSet, expected);

    // A change, then the restore.
    fs::remove(data / ".zelvo.lock");
    writeBytes(data / "history.dat", std::vector<std::uint8_t>(64, 7));
    writeBytes(data / "talk.dat", std::vector<std::uint8_t>(154, 1));
    const auto changed = snapshot(data.dir());
    const ToolRun restore =
        runTool("restore " + data.quoted() + " " + shellQuoted(set.string()) + " " + kToday);

    ASSERT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_EQ(lineCount(restore.out), 2) << restore.out;
    EXPECT_EQ(restore.err, "");
    EXPECT_EQ(snapshot(data.dir()), expected);
    const auto names = setsIn(sets.path());
    ASSERT_EQ(names.size(), 2U);
    EXPECT_NE(restore.out.find("saved in " + (sets / names[1]).string()), std::string::npos)
        << restore.out;
    EXPECT_EQ(snapshot(sets / names[1]), changed);
}

TEST(ZelvoToolBackup, WithMapsCarriesTheNamedMapPictures) {
    FixtureCopy data;
    {
        zelvo::data::DataFiles files(data.dir(), nullptr);
        zelvo::data::CongregationTable congregations(files);
        congregations.load(zelvo::data::CongregationTable::capacityFor(files.sizeOf("cong.dat")),
                           zelvo::text::NameCollation());
        auto stored = congregations.readRecord(0);
        stored.record.mapFile = "karte.jpg";
        ASSERT_TRUE(congregations.writeRecordAtIndex(0, stored.record));
    }
    writeBytes(data / "karte.jpg", std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xD9});
    writeBytes(data / "other.jpg", std::vector<std::uint8_t>{0xFF, 0xD8});

    for (const bool withMaps : {false, true}) {
        SCOPED_TRACE(withMaps ? "--with-maps" : "without");
        TempDir sets;
        const ToolRun backup =
            runTool("backup " + std::string(withMaps ? "--with-maps " : "") + data.quoted() + " " +
                    shellQuoted(sets.path().string()) + " " + kToday);
        ASSERT_EQ(backup.exitCode, 0) << backup.err;
        ASSERT_EQ(setsIn(sets.path()).size(), 1U);
        const auto inSet = snapshot(sets / setsIn(sets.path()).front());
        EXPECT_EQ(inSet.contains("karte.jpg"), withMaps);
        EXPECT_FALSE(inSet.contains("other.jpg"));
        EXPECT_EQ(inSet.size(), withMaps ? 11U : 10U);
    }
}

TEST(ZelvoToolBackup, RefusedInputsGiveOneLineAndChangeNothing) {
    FixtureCopy data;
    TempDir sets;
    const fs::path set = fixtureSet(sets.path());
    fs::resize_file(set / "history.dat", 100);
    const auto before = snapshot(data.dir());
    const auto setsBefore = snapshot(sets.path());
    const std::string dir = data.quoted();

    struct Refused {
        std::string args;
        std::string reason;
    };
    const std::vector<Refused> cases = {
        {"backup " + dir + " " + shellQuoted((sets / "none").string()),
         (sets / "none").string() + ": no such folder"},
        {"backup " + dir + " " + shellQuoted(set.string()),
         set.string() + " is a backup set itself; name the folder that holds sets"},
        {"restore " + dir + " " + shellQuoted(set.string()),
         "Die Datei history.dat des Backup-Sets ist beschädigt: ihre Länge ist keine ganze "
         "Zahl von Datensätzen."},
        {"restore " + dir + " " + shellQuoted(sets.path().string()),
         sets.path().string() + " ist kein Backup-Set."},
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.args << run.err;
        EXPECT_EQ(run.err, "zelvo-tool: " + c.reason + "\n") << c.args;
        EXPECT_EQ(run.out, "") << c.args;
        EXPECT_EQ(snapshot(data.dir()), before) << c.args;
        EXPECT_EQ(snapshot(sets.path()), setsBefore) << c.args;
    }
}

TEST(ZelvoToolBackup, RestoreIsRefusedWhileZelvoWorksWithTheFolder) {
    FixtureCopy data;
    TempDir sets;
    const fs::path set = fixtureSet(sets.path());
    writeBytes(data / "history.dat", std::vector<std::uint8_t>(64, 7));
    const zelvo::data::FolderLock held(data.dir());
    ASSERT_TRUE(held.held());
    const auto before = snapshot(data.dir());

    const ToolRun run = runTool("restore " + data.quoted() + " " + shellQuoted(set.string()));

    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(lineCount(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("Zelvo arbeitet bereits mit dem Datenverzeichnis"), std::string::npos)
        << run.err;
    EXPECT_EQ(snapshot(data.dir()), before);
    EXPECT_EQ(setsIn(sets.path()).size(), 1U);
}

TEST(ZelvoToolBackup, UnreadableDataFolderExitsWithTwo) {
    TempDir sets;
    for (const std::string verb : {"backup", "restore"}) {
        const ToolRun run = runTool(verb + " " + shellQuoted((sets / "none").string()) + " " +
                                    shellQuoted(sets.path().string()));
        EXPECT_EQ(run.exitCode, 2) << verb;
        EXPECT_EQ(lineCount(run.err), 1) << run.err;
    }
}

// Arguments as they would be typed, the exit code, and the stream on which the usage text has to
// appear.
struct CommandLine {
    const char* args;
    int exitCode;
    bool usageOnStdout;
    bool usageOnStderr;
};

// Carries the command line rows; no data folder is set up for them.
class ZelvoToolCommandLine : public ::testing::TestWithParam<CommandLine> {};

TEST_P(ZelvoToolCommandLine, ExitCodeAndUsage) {
    const CommandLine& c = GetParam();
    // The text goes to the shell unquoted, so it is split into words there. Both streams are
    // checked for presence and absence: help that was asked for goes to standard output, usage
    // after a mistake to the error stream.
    const ToolRun run = runTool(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    EXPECT_EQ(run.out.find("Usage: zelvo-tool") != std::string::npos, c.usageOnStdout) << run.out;
    EXPECT_EQ(run.err.find("Usage: zelvo-tool") != std::string::npos, c.usageOnStderr) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, ZelvoToolCommandLine,
                         ::testing::Values(CommandLine{"", 0, true, false},
                                           CommandLine{"--help", 0, true, false},
                                           CommandLine{"check --help", 0, true, false},
                                           CommandLine{"frobnicate", 2, false, true},
                                           CommandLine{"check --verbose", 2, false, true},
                                           CommandLine{"check --today 2026-13-01", 2, false, true},
                                           CommandLine{"check --today", 2, false, true},
                                           CommandLine{"check a b", 2, false, true},
                                           CommandLine{"backup a", 2, false, true},
                                           CommandLine{"restore a b c", 2, false, true}),
                         [](const ::testing::TestParamInfo<CommandLine>& c) {
                             return *c.param.args == '\0'
                                        ? std::string("NoArguments")
                                        : zelvo::testing::caseNameOf(c.param.args);
                         });

TEST(ZelvoToolDump, FixtureAsJsonWithUmlautsIntact) {
    FixtureCopy data;
    const auto before = snapshot(data.dir());
    const ToolRun run = runTool("dump " + kToday + " " + data.quoted());
    // Ends the test before parsing, since output of a failed run need not be JSON and the parser
    // would throw.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(snapshot(data.dir()), before);
    // Plain UTF-8 in the text, not escapes.
    EXPECT_NE(run.out.find("\"Jürgen\""), std::string::npos);

    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["settingsFile"], (data / "zelvod.INI").string());
    EXPECT_EQ(j["today"], "2026-12-01");
    EXPECT_EQ(j["settings"]["ownCongregation"], 1);
    EXPECT_EQ(j["settings"]["planHospitality"], 1);
    EXPECT_EQ(j["settings"]["title"], "Planung Öffentliche Vorträge");

    ASSERT_EQ(j["congregations"].size(), 5u);
    // Looks the congregation up by its key, so the test does not depend on the order of the list.
    // The ASSERT that follows protects the dereferences below.
    const auto cong = std::find_if(j["congregations"].begin(), j["congregations"].end(),
                                   [](const auto& c) { return c["key"] == 2; });
    ASSERT_NE(cong, j["congregations"].end());
    EXPECT_EQ((*cong)["name"], "Köln-Süd");
    EXPECT_EQ((*cong)["address1"], "Bonner Straße 200");
    EXPECT_EQ((*cong)["meetingTimeOdd"], "09:30");
    EXPECT_EQ((*cong)["weekdayEven"], 6);
    EXPECT_EQ((*cong)["talkCoordinatorKey"], 6);
    EXPECT_EQ((*cong)["circuitKey"], 30001);

    ASSERT_EQ(j["brothers"].size(), 14u);
    const auto brother = std::find_if(j["brothers"].begin(), j["brothers"].end(),
                                      [](const auto& b) { return b["key"] == 1; });
    ASSERT_NE(brother, j["brothers"].end());
    EXPECT_EQ((*brother)["lastName"], "Müller");
    EXPECT_EQ((*brother)["address1"], "Rheinstraße 4");
    EXPECT_EQ((*brother)["talks"], nlohmann::json::parse("[1, 12, 25, 101]"));
    EXPECT_EQ((*brother)["appointment"], "elder");
    // The raw mask and the single duties are both in the output; the next line checks one duty
    // read from the same value.
    EXPECT_EQ((*brother)["duties"]["bits"], 0x16);
    EXPECT_EQ((*brother)["duties"]["reader"], true);
    EXPECT_EQ((*brother)["contact"]["mobile"], "0170 123451");
    EXPECT_EQ((*brother)["contact"]["email"], "mller@example.org");

    // The fixture has no talk.dat, so the 256 entries are the default talks. Positions count from
    // 0: entry 230 is talk 231.
    ASSERT_EQ(j["talks"].size(), 256u);
    EXPECT_EQ(j["talks"][230]["label"], "S-31");
    EXPECT_EQ(j["talks"][0]["topics"], nlohmann::json::parse("[4]"));
    EXPECT_EQ(j["topics"].size(), 10u);

    ASSERT_EQ(j["weeks"].size(), 9u);
    EXPECT_EQ(j["weeks"][0]["weekNumber"], 1406);
    EXPECT_EQ(j["weeks"][0]["monday"], "2026-12-07");
    // Compares the whole array, so an additional outgoing slot would fail too.
    EXPECT_EQ(
        j["weeks"][0]["outgoing"],
        nlohmann::json::parse(R"([{"slot": 1, "speaker": 1, "congregation": 3, "talk": 12}])"));
    EXPECT_EQ(j["unavailability"].size(), 4u);
    ASSERT_EQ(j["specialEvents"].size(), 2u);
    EXPECT_EQ(j["specialEvents"][0]["text"], "Regionaler Kongress");
    EXPECT_EQ(j["specialEvents"][0]["monday"], "2027-01-04");
    EXPECT_EQ(j["wishList"]["wanted"], nlohmann::json::parse("[3, 12, 44, 101]"));
    EXPECT_EQ(j["wishList"]["highPriority"], nlohmann::json::parse("[12]"));
    EXPECT_EQ(j["circuits"].size(), 3u);
    ASSERT_EQ(j["hosts"].size(), 3u);
    // The stored name keeps its leading "~"; the display name is the same text without it.
    EXPECT_EQ(j["hosts"][2]["name"], "~Müller");
    EXPECT_EQ(j["hosts"][2]["displayName"], "Müller");
}

// The private copy goes, also when the reader of the output stops early.
TEST(ZelvoToolDump, PrivateCopyIsRemovedAfterwards) {
    FixtureCopy data;
    // Far more output than a pipe holds, so that the tool still writes when the reader is gone.
    auto speakers = readBytes(data / "speakers.dat");
    // The fixture's last speaker record, slot 14, serves as the pattern for the added ones.
    const std::vector<std::uint8_t> brother(speakers.begin() + 256 * 14,
                                            speakers.begin() + 256 * 15);
    for (std::uint16_t slot = 15; slot < 2000; ++slot) {
        speakers.insert(speakers.end(), brother.begin(), brother.end());
        // Each copy needs a key of its own, here its slot number, or it would be dropped as a
        // duplicate and the check below would not exit with 0. The vector holds exactly `slot`
        // records before each insertion, so the offset falls into the new one. Slot 300 is stored
        // as 44 and 1.
        speakers[256u * slot + 204] = static_cast<std::uint8_t>(slot & 0xFF);
        speakers[256u * slot + 205] = static_cast<std::uint8_t>(slot >> 8);
    }
    writeBytes(data / "speakers.dat", speakers);
    // A temporary folder for these two runs alone, so that anything left in it comes from the
    // tool.
    TempDir tmp;
    const ToolRun check =
        runTool("check " + kToday + " " + data.quoted(), fs::temp_directory_path(), "", tmp.path());
    EXPECT_EQ(check.exitCode, 0) << check.err;
    // The reader quits after 20 bytes while the tool still has output to write. The exit code
    // would be that of head, so it is not checked.
    const ToolRun dump = runTool("dump " + kToday + " " + data.quoted(), fs::temp_directory_path(),
                                 "head -c 20", tmp.path());
    EXPECT_EQ(dump.out.size(), 20u);
    // Covers both runs: the check that ended normally and the dump whose reader went away.
    EXPECT_TRUE(fs::is_empty(tmp.path()));
}

TEST(ZelvoToolDump, WithoutSettingsFileTheDefaultsAreShown) {
    FixtureCopy data;
    // The rest of the fixture stays, so the dump succeeds. The missing file shows up as null for
    // its path, and the values below are defaults.
    fs::remove(data / "zelvod.INI");
    const ToolRun run = runTool("dump " + kToday + " " + data.quoted());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_TRUE(j["settingsFile"].is_null());
    EXPECT_EQ(j["settings"]["ownCongregation"], 0);
    EXPECT_EQ(j["settings"]["leftMargin"], 20);
    EXPECT_EQ(j["settings"]["autoCap"], 1);
    // Showing the defaults must not store them in a new settings file.
    EXPECT_FALSE(fs::exists(data / "zelvod.INI"));
}

// ---- pdf ------------------------------------------------------------------------------------

// The text pdftotext reads from a PDF file; nothing when it is not installed.
std::optional<std::string> pdfText(const fs::path& pdf) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
        return std::nullopt;
    }
    FILE* pipe = ::popen(("pdftotext -layout " + shellQuoted(pdf.string()) + " -").c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::string text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) {
        text.append(buf, n);
    }
    ::pclose(pipe);
    return text;
}

// A tool built without the Qt layer says so for every pdf request.
bool withoutPdf(const ToolRun& run) {
    return run.err.find("no PDF output") != std::string::npos;
}

TEST(ZelvoToolPdf, DrawsTheTalkListOfTheFixtureAndLeavesTheFolderAlone) {
    FixtureCopy data;
    TempDir out;
    const auto before = snapshot(data.dir());
    const fs::path pdf = out / "vortraege.pdf";
    const ToolRun run =
        runTool("pdf " + data.quoted() + " 3 " + shellQuoted(pdf.string()) + " " + kToday);
    if (withoutPdf(run)) {
        GTEST_SKIP() << "built without the Qt layer";
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readText(pdf).substr(0, 5), "%PDF-");
    EXPECT_EQ(snapshot(data.dir()), before);
    const auto text = pdfText(pdf);
    if (!text) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    EXPECT_NE(text->find("Liste der Öffentlichen Vorträge"), std::string::npos) << *text;
    EXPECT_NE(text->find("Vortrag 1"), std::string::npos) << *text;
}

TEST(ZelvoToolPdf, EveryReportNumberIsDrawnOrRefusedWithOneLine) {
    FixtureCopy data;
    TempDir out;
    for (int report = 1; report <= 14; ++report) {
        SCOPED_TRACE(report);
        const fs::path pdf = out / ("report" + std::to_string(report) + ".pdf");
        const ToolRun run = runTool("pdf " + data.quoted() + " " + std::to_string(report) + " " +
                                    shellQuoted(pdf.string()) + " " + kToday);
        if (withoutPdf(run)) {
            GTEST_SKIP() << "built without the Qt layer";
        }
        if (run.exitCode == 0) {
            EXPECT_EQ(readText(pdf).substr(0, 5), "%PDF-");
        } else {
            EXPECT_EQ(run.exitCode, 1) << run.err;
            EXPECT_EQ(run.err, "zelvo-tool: report " + std::to_string(report) +
                                   " is not drawn by this build\n");
            EXPECT_FALSE(fs::exists(pdf));
        }
    }
}

TEST(ZelvoToolPdf, ChoicesOfTheCommandLineReachTheReport) {
    FixtureCopy data;
    TempDir out;
    const fs::path speakers = out / "koeln.pdf";
    const ToolRun one = runTool("pdf " + data.quoted() + " 2 " + shellQuoted(speakers.string()) +
                                " --congregation 'köln-süd' " + kToday);
    if (withoutPdf(one)) {
        GTEST_SKIP() << "built without the Qt layer";
    }
    ASSERT_EQ(one.exitCode, 0) << one.err;
    const fs::path all = out / "alle.pdf";
    ASSERT_EQ(
        runTool("pdf " + data.quoted() + " 2 " + shellQuoted(all.string()) + " " + kToday).exitCode,
        0);
    const fs::path schedule = out / "plan.pdf";
    const ToolRun weeks = runTool("pdf " + data.quoted() + " 1 " + shellQuoted(schedule.string()) +
                                  " --from 2026-12-10 --weeks 1 " + kToday);
    ASSERT_EQ(weeks.exitCode, 0) << weeks.err;

    const auto oneText = pdfText(speakers);
    if (!oneText) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    // One congregation: its hall under the title; all of them: "Redner" and no hall.
    EXPECT_NE(oneText->find("Königreichssaal"), std::string::npos) << *oneText;
    const auto allText = pdfText(all);
    EXPECT_NE(allText->find("Redner"), std::string::npos) << *allText;
    EXPECT_EQ(allText->find("Königreichssaal"), std::string::npos) << *allText;
    // The week of Thursday 10 December is that of Monday 7 December, and only that week.
    const auto scheduleText = pdfText(schedule);
    EXPECT_NE(scheduleText->find("Dez 13. 2026"), std::string::npos) << *scheduleText;
    EXPECT_EQ(scheduleText->find("Dez 20. 2026"), std::string::npos) << *scheduleText;
}

struct PdfRefusal {
    const char* args; // after "pdf DATADIR"
    int exitCode;
    const char* reason;
};

class ZelvoToolPdfRefusal : public ::testing::TestWithParam<PdfRefusal> {};

TEST_P(ZelvoToolPdfRefusal, SaysWhyInOneLineAndWritesNothing) {
    FixtureCopy data;
    TempDir out;
    std::string args = GetParam().args;
    const std::string target = shellQuoted((out / "x.pdf").string());
    for (std::size_t at = args.find("OUT"); at != std::string::npos; at = args.find("OUT")) {
        args.replace(at, 3, target);
    }
    const ToolRun run = runTool("pdf " + data.quoted() + " " + args + " " + kToday);
    if (withoutPdf(run)) {
        GTEST_SKIP() << "built without the Qt layer";
    }
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(fs::exists(out / "x.pdf"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZelvoToolPdfRefusal,
    ::testing::Values(PdfRefusal{"", 2, "pdf needs DATADIR REPORT OUTFILE"},
                      PdfRefusal{"15 OUT", 2, "REPORT is a report number from 1 to 14: 15"},
                      PdfRefusal{"zwei OUT", 2, "REPORT is a report number"},
                      PdfRefusal{"2 OUT --weeks 0", 2, "--weeks takes a number"},
                      PdfRefusal{"2 OUT --from 2026-02-30", 2, "not a date"},
                      PdfRefusal{"2 OUT --colour red", 2, "unknown option --colour"},
                      PdfRefusal{"2 OUT --brother", 2, "--brother needs a value"},
                      PdfRefusal{"2 OUT --congregation Atlantis", 1,
                                 "no congregation is named Atlantis"},
                      PdfRefusal{"3 /nonexistent-folder/x.pdf", 1, "cannot write"}),
    [](const ::testing::TestParamInfo<PdfRefusal>& c) {
        return *c.param.args == '\0' ? std::string("NoArguments")
                                     : zelvo::testing::caseNameOf(c.param.args);
    });

} // namespace
