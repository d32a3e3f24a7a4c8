/*
 * Checks a settings store kept in an INI file and the choice of the folder that holds it. read()
 * fills a Settings and uses defaults for what is missing, write() stores the values without
 * disturbing other sections, and writeOwnCongregation() saves its one key separately. The later
 * tests cover the file's place: settingsFileFor() names it, earlierSettingsFile() looks for a file
 * to take over, and adoptSettingsFile() copies that file unless the target exists. dialling is
 * written like the other values but reads back as 0.
 */
#include "data/settings_store.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_name.hpp"
#include "support/temp_dir.hpp"

namespace zelvo::data {
namespace {

namespace fs = std::filesystem;
using zelvo::testing::TempDir;

// Starts from three values that differ from the defaults, so a field that read() leaves untouched
// shows up in the caller's checks. read() must return true even for a missing or damaged file.
Settings readFrom(const SettingsStore& store) {
    Settings s;
    s.title = "not read";
    s.leftMargin = 99;
    s.dialling = 1;
    EXPECT_TRUE(store.read(s));
    return s;
}

TEST(SettingsStore, MissingFileGivesTheDefaults) {
    TempDir dir;
    const SettingsStore store(dir / "zelvod.INI");
    const Settings s = readFrom(store);
    EXPECT_EQ(s.leftMargin, 20);
    EXPECT_EQ(s.topMargin, 50);
    EXPECT_EQ(s.title, "Planung Öffentliche Vorträge");
    EXPECT_EQ(s.lineColour, 12632256u);
    EXPECT_EQ(s.autoCap, 1);
    EXPECT_EQ(s.ownCongregation, 0u);
    EXPECT_EQ(s.alternativeDateFormat, 0);
    EXPECT_EQ(s.serviceYear, 0);
    EXPECT_EQ(s.planReader, 0);
    EXPECT_EQ(s.planHospitality, 0);
    EXPECT_EQ(s.showReader, 0);
    EXPECT_EQ(s.omitOutgoingTalks, 0);
    EXPECT_EQ(s.omitOutgoingSpeakers, 0);
    EXPECT_EQ(s.lines, 0);
    EXPECT_EQ(s.printDate, 0);
    EXPECT_EQ(s.dialling, 0);
    // Ties the defaults used by read() to those of the struct itself, so the two cannot drift
    // apart; it also covers a field added later without a check above.
    EXPECT_EQ(s, Settings{});
    // Reading must not create the file.
    EXPECT_FALSE(dir.exists("zelvod.INI"));
}

TEST(SettingsStore, ReadsEveryKeyFromAWindowsFile) {
    TempDir dir;
    // The bytes are code page 1252 while Settings holds UTF-8, so E4 and FC in the title come back
    // as ä and ü. Eingeschaltet stands in two sections with different values, which shows that a
    // key is looked up within its own section.
    dir.write("zelvod.INI", std::string("[Congregation]\r\nNumber=17\r\n"
                                        "[Versammlung]\r\n"
                                        "Alternatives Datum-Format=1\r\n"
                                        "Inklusive Leser=1\r\n"
                                        "Bewirtung=1\r\n"
                                        "Linker Rand=35\r\n"
                                        "[Meeting Time Change]\r\nService Year=1\r\n"
                                        "[Planungsformat]\r\n"
                                        "\xDC"
                                        "berschrift=Vortr\xE4ge in M\xFCnchen\r\n"
                                        "Zeige Leser=1\r\n"
                                        "Omit OTLK=1\r\n"
                                        "Omit OSPK=1\r\n"
                                        "Linien=4\r\n"
                                        "Linien*=255\r\n"
                                        "Datum=1\r\n"
                                        "Oberer Rand=60\r\n"
                                        "[W\xE4hle OK]\r\nEingeschaltet=1\r\n"
                                        "[AutoCap]\r\nEingeschaltet=0\r\n"));
    const Settings s = readFrom(SettingsStore(dir / "zelvod.INI"));
    EXPECT_EQ(s.ownCongregation, 17u);
    EXPECT_EQ(s.alternativeDateFormat, 1);
    EXPECT_EQ(s.serviceYear, 1);
    EXPECT_EQ(s.planReader, 1);
    EXPECT_EQ(s.planHospitality, 1);
    EXPECT_EQ(s.leftMargin, 35);
    EXPECT_EQ(s.title, "Vorträge in München");
    EXPECT_EQ(s.showReader, 1);
    EXPECT_EQ(s.omitOutgoingTalks, 1);
    EXPECT_EQ(s.omitOutgoingSpeakers, 1);
    EXPECT_EQ(s.lines, 4);
    // Linien* is a key of its own, not a pattern: its 255 must not end up in lines, which stays 4.
    EXPECT_EQ(s.lineColour, 255u);
    EXPECT_EQ(s.printDate, 1);
    EXPECT_EQ(s.topMargin, 60);
    EXPECT_EQ(s.autoCap, 0);
    EXPECT_EQ(s.dialling, 0); // the file says 1; dialling always starts switched off
}

// One stored text and the number its field must hold after reading. The member pointer lets a
// single test body check different fields. section and key go into the file unchanged and are
// therefore code page 1252 bytes, as in W\xE4hle.
struct CutCase {
    const char* name;
    const char* section;
    const char* key;
    const char* stored;
    std::uint8_t Settings::*field;
    int expected;
};

class SettingsStoreCut : public ::testing::TestWithParam<CutCase> {};

// The text is read as a number first and then cut to eight bits, not limited to 255: 300 gives 300
// - 256 = 44, -1 gives 255, and 256 and 512 give 0.
TEST_P(SettingsStoreCut, SmallNumbersKeepTheirLowEightBits) {
    const CutCase& c = GetParam();
    TempDir dir;
    dir.write("z.INI", std::string("[") + c.section + "]\r\n" + c.key + "=" + c.stored + "\r\n");
    const Settings s = readFrom(SettingsStore(dir / "z.INI"));
    EXPECT_EQ(s.*c.field, c.expected) << c.key << "=" << c.stored;
}

// Letters give 0, but an empty value counts as missing and gives the default, 20. Digits are read
// up to the first other character, so 12mm gives 12. In the last case the file says 1 and 0 is
// still expected, because dialling is not taken over from the file.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsStoreCut,
    ::testing::Values(
        CutCase{"LeftMarginOver255", "Versammlung", "Linker Rand", "300", &Settings::leftMargin,
                44},
        CutCase{"LeftMarginNegative", "Versammlung", "Linker Rand", "-1", &Settings::leftMargin,
                255},
        CutCase{"LeftMarginLetters", "Versammlung", "Linker Rand", "abc", &Settings::leftMargin, 0},
        CutCase{"LeftMarginEmpty", "Versammlung", "Linker Rand", "", &Settings::leftMargin, 20},
        CutCase{"TopMargin256", "Planungsformat", "Oberer Rand", "256", &Settings::topMargin, 0},
        CutCase{"TopMarginWithUnit", "Planungsformat", "Oberer Rand", "12mm", &Settings::topMargin,
                12},
        CutCase{"LinesOver255", "Planungsformat", "Linien", "260", &Settings::lines, 4},
        CutCase{"HospitalityOver255", "Versammlung", "Bewirtung", "257", &Settings::planHospitality,
                1},
        CutCase{"AutoCap512", "AutoCap", "Eingeschaltet", "512", &Settings::autoCap, 0},
        CutCase{"DiallingOne", "W\xE4hle OK", "Eingeschaltet", "1", &Settings::dialling, 0}),
    zelvo::testing::CaseName());

TEST(SettingsStore, WritesTheKeysInOrderAsCodePage1252WithCrLf) {
    TempDir dir;
    SettingsStore store(dir / "zelvod.INI");
    Settings s;
    s.ownCongregation = 5; // not written by write()
    ASSERT_TRUE(store.write(s));
    // Comparing the whole file fixes the order of sections and keys, the CRLF line ends, and the
    // blank lines that stand between sections but not after the last. There is no [Congregation]
    // section, as the 5 set above is left to writeOwnCongregation().
    EXPECT_EQ(dir.readText("zelvod.INI"), "[Versammlung]\r\n"
                                          "Inklusive Leser=0\r\n"
                                          "Bewirtung=0\r\n"
                                          "Alternatives Datum-Format=0\r\n"
                                          "Linker Rand=20\r\n"
                                          "\r\n"
                                          "[Meeting Time Change]\r\n"
                                          "Service Year=0\r\n"
                                          "\r\n"
                                          "[Planungsformat]\r\n"
                                          "\xDC"
                                          "berschrift=Planung \xD6"
                                          "ffentliche Vortr\xE4ge\r\n"
                                          "Zeige Leser=0\r\n"
                                          "Omit OTLK=0\r\n"
                                          "Omit OSPK=0\r\n"
                                          "Linien=0\r\n"
                                          "Linien*=12632256\r\n"
                                          "Oberer Rand=50\r\n"
                                          "Datum=0\r\n"
                                          "\r\n"
                                          "[W\xE4hle OK]\r\n"
                                          "Eingeschaltet=0\r\n"
                                          "\r\n"
                                          "[AutoCap]\r\n"
                                          "Eingeschaltet=1\r\n");
}

TEST(SettingsStore, ReadAfterWriteGivesTheValuesBack) {
    TempDir dir;
    SettingsStore store(dir / "zelvod.INI");
    ASSERT_TRUE(store.writeOwnCongregation(12));
    Settings s;
    s.ownCongregation = 99; // not written: the file keeps 12
    s.alternativeDateFormat = 1;
    s.serviceYear = 1;
    s.planReader = 1;
    s.planHospitality = 1;
    s.leftMargin = 255;
    // The blanks and quotes at both ends belong to the title and must come back; trimming the
    // value or removing quotes would change it.
    s.title = " \"Öffentliche Vorträge\" ";
    s.showReader = 1;
    s.omitOutgoingTalks = 1;
    s.omitOutgoingSpeakers = 1;
    s.lines = 3;
    s.lineColour = 0xFFFFFF;
    s.printDate = 1;
    // A stored 0 is a value and must not be taken for a missing key, which would give the default
    // of 50. The left margin of 255 tests the other end of the eight-bit range.
    s.topMargin = 0;
    s.dialling = 1;
    s.autoCap = 0;
    ASSERT_TRUE(store.write(s));
    // The file does hold the 1, so the 0 expected below comes from reading and not from writing.
    EXPECT_EQ(store.ini().getInt("Wähle OK", "Eingeschaltet", 0), 1);

    Settings expected = s;
    expected.ownCongregation = 12;
    expected.dialling = 0;
    EXPECT_EQ(readFrom(store), expected);
}

TEST(SettingsStore, RewriteKeepsOtherSectionsAndTheFilesSpelling) {
    TempDir dir;
    dir.write("z.INI", std::string("[Congregation]\r\nNumber=3\r\n"
                                   "[Schrift]\r\nH\xF6he=-16\r\nFaceName=Arial\r\n"
                                   "[VERSAMMLUNG]\r\nlinker rand=33\r\n"
                                   "[Backup]\r\nPfad=/media/stick/\r\n"));
    SettingsStore store(dir / "z.INI");
    Settings s = readFrom(store);
    // Sections and keys are matched without regard to case, so linker rand in [VERSAMMLUNG]
    // supplies the left margin.
    EXPECT_EQ(s.leftMargin, 33);
    s.leftMargin = 40;
    ASSERT_TRUE(store.write(s));
    const std::string bytes = dir.readText("z.INI");
    EXPECT_EQ(bytes.find("[Versammlung]"), std::string::npos); // no second section
    // rfind() with position 0 can match only at the start, so a result of 0 means that the file
    // begins with these lines. The existing key is changed where it stands and keeps its spelling;
    // the keys that the section lacked follow it, beginning with Inklusive Leser.
    EXPECT_EQ(bytes.rfind("[Congregation]\r\nNumber=3\r\n"
                          "[Schrift]\r\nH\xF6he=-16\r\nFaceName=Arial\r\n"
                          "[VERSAMMLUNG]\r\nlinker rand=40\r\nInklusive Leser=0\r\n",
                          0),
              0u);
    EXPECT_NE(bytes.find("[Backup]\r\nPfad=/media/stick/\r\n"), std::string::npos);
    EXPECT_EQ(readFrom(store).ownCongregation, 3u);
    EXPECT_EQ(store.ini().getString("Backup", "Pfad", ""), "/media/stick/");
}

TEST(SettingsStore, OwnCongregationIsWrittenAloneAndAtOnce) {
    TempDir dir;
    dir.write("z.INI", std::string("[Versammlung]\r\nLinker Rand=30\r\n"));
    SettingsStore store(dir / "z.INI");
    ASSERT_TRUE(store.writeOwnCongregation(4711));
    // A missing section is added at the end after a blank line. No other key is written, not even
    // with a default value.
    EXPECT_EQ(dir.readText("z.INI"),
              "[Versammlung]\r\nLinker Rand=30\r\n\r\n[Congregation]\r\nNumber=4711\r\n");
    // 0 replaces the stored 4711, and the margin from the original file is still there afterwards.
    ASSERT_TRUE(store.writeOwnCongregation(0));
    const Settings s = readFrom(store);
    EXPECT_EQ(s.ownCongregation, 0u);
    EXPECT_EQ(s.leftMargin, 30);
}

TEST(SettingsStore, UnwritableFileMakesWriteFailAndKeepsIt) {
    TempDir dir;
    dir.write("z.INI", std::string("[Versammlung]\r\nLinker Rand=30\r\n"));
    // fs::permissions() replaces the whole set of permissions by default, so the owner loses write
    // access too. The file can still be read, which the last two checks need.
    fs::permissions(dir / "z.INI",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    SettingsStore store(dir / "z.INI");
    EXPECT_FALSE(store.write(Settings{}));
    EXPECT_FALSE(store.writeOwnCongregation(2));
    EXPECT_EQ(dir.readText("z.INI"), "[Versammlung]\r\nLinker Rand=30\r\n");
    EXPECT_EQ(readFrom(store).leftMargin, 30);
}

TEST(SettingsStore, TitleOutsideCodePage1252IsRefusedWholly) {
    TempDir dir;
    SettingsStore store(dir / "z.INI");
    ASSERT_TRUE(store.writeOwnCongregation(1));
    // Ł and ź have no code in code page 1252. The margin of 33 could be stored, but a title that
    // cannot be converted stops the whole write, so the bytes must be the same before and after.
    const auto before = dir.read("z.INI");
    Settings s;
    s.leftMargin = 33;
    s.title = "Vorträge in Łódź";
    EXPECT_FALSE(store.write(s));
    EXPECT_EQ(dir.read("z.INI"), before);
}

TEST(SettingsStore, DamagedFileNeverCrashesAndKeepsWhatCanBeRead) {
    TempDir dir;
    // Zero bytes, an equals sign without a key and an unclosed bracket come first; the newline at
    // their end lets the good header after them start its own line.
    std::vector<std::uint8_t> bytes = {0x00, 0xFF, 0xFE, '=', '[', 0x00, '\n'};
    const std::string good = "[Versammlung]\nLinker Rand=31\nno equals sign here\n"
                             "[Planungsformat\nOberer Rand=61\n"; // unclosed header
    bytes.insert(bytes.end(), good.begin(), good.end());
    // One line of 200000 letters, ended by a zero byte and no newline. It must come through the
    // rewrite whole, so neither a fixed line length nor text handling that stops at NUL would do.
    bytes.insert(bytes.end(), 200000, 'A');
    bytes.push_back(0);
    dir.write("z.INI", bytes);
    SettingsStore store(dir / "z.INI");
    const Settings s = readFrom(store);
    EXPECT_EQ(s.leftMargin, 31);
    EXPECT_EQ(s.topMargin, 50); // its section header is broken
    EXPECT_EQ(s.title, "Planung Öffentliche Vorträge");
    ASSERT_TRUE(store.write(s));
    const std::string after = dir.readText("z.INI");
    // Lines without a meaning to the store are kept, but rewriting turns their LF ends into CRLF.
    EXPECT_NE(after.find("no equals sign here\r\n"), std::string::npos);
    EXPECT_NE(after.find(std::string(200000, 'A')), std::string::npos);
    EXPECT_EQ(readFrom(store), s);
}

// --- Where the file lives ---------------------------------------------------------------------

TEST(SettingsFilePlace, InTheDataFolderOrInTheConfigFolder) {
    // Collects the folders that the write check is asked about. The final comparison shows one
    // question per call, about the data folder; the config folder is chosen without a check.
    std::vector<fs::path> asked;
    // Makes a write check with a fixed answer. The inner lambda outlives this call, so it copies
    // answer, but it refers to asked so that its entries reach the list above.
    const auto writable = [&](bool answer) {
        return [&asked, answer](const fs::path& folder) {
            asked.push_back(folder);
            return answer;
        };
    };
    EXPECT_EQ(settingsFileFor("/srv/daten", "/home/anna/.config", writable(true)),
              fs::path("/srv/daten/zelvod.INI"));
    // If the data folder cannot be written, the file goes into a zelvo folder below the config
    // folder, not directly into it.
    EXPECT_EQ(settingsFileFor("/media/cd/daten", "/home/anna/.config", writable(false)),
              fs::path("/home/anna/.config/zelvo/zelvod.INI"));
    EXPECT_EQ(asked, (std::vector<fs::path>{"/srv/daten", "/media/cd/daten"}));
}

TEST(SettingsFilePlace, TestsTheDataFolderForWriting) {
    TempDir dir;
    // Without a check passed in, the function tests the real folder itself.
    EXPECT_EQ(settingsFileFor(dir.path(), dir / "cfg"), dir / "zelvod.INI");
    // A folder that does not exist cannot be written, even by root.
    EXPECT_EQ(settingsFileFor(dir / "gone", dir / "cfg"),
              dir.path() / "cfg" / "zelvo" / "zelvod.INI");
}

TEST(SettingsFilePlace, ConfigFolderIsCreatedWhenTheFileIsWritten) {
    TempDir dir;
    const fs::path file = settingsFileFor(dir / "gone", dir / "cfg");
    SettingsStore store(file);
    EXPECT_EQ(readFrom(store), Settings{});
    // Neither choosing the place nor reading creates a folder; cfg and the zelvo folder in it
    // appear with the first write().
    EXPECT_FALSE(fs::exists(dir / "cfg"));
    ASSERT_TRUE(store.write(Settings{}));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "cfg" / "zelvo" / "zelvod.INI"));
}

// An upgrade from a version that kept the file beside the program or in the config folder.
class EarlierSettings : public ::testing::Test {
protected:
    // All three folders exist but are empty. A test decides by the files it adds which places have
    // settings and, through holdData(), whether the data folder counts as in use.
    EarlierSettings() {
        fs::create_directories(data());
        fs::create_directories(program());
        fs::create_directories(config());
    }
    fs::path data() const { return root_ / "daten"; }
    fs::path program() const { return root_ / "bin"; }
    fs::path config() const { return root_ / "cfg" / "zelvo"; }
    // The order matters: the first place that has a file wins, so the program's folder goes before
    // the config folder.
    std::vector<fs::path> formerPlaces() const {
        return {program() / "zelvod.INI", config() / "zelvod.INI"};
    }
    // ASSERT_TRUE leaves the function it stands in and so needs one that returns void; a failure
    // ends this helper but not the calling test. Tests give each place a different key, so the key
    // read later tells which file was taken.
    static void writeOwnCongregation(const fs::path& file, std::uint32_t key) {
        SettingsStore store(file);
        ASSERT_TRUE(store.writeOwnCongregation(key));
    }
    // The result of read() is not checked here. A missing file gives the default key, 0, which no
    // test uses for a written file, so the two cannot be confused.
    static std::uint32_t ownCongregationIn(const fs::path& file) {
        Settings s;
        SettingsStore(file).read(s);
        return s.ownCongregation;
    }
    // The presence of cong.dat makes the data folder count as one with data; without it
    // earlierSettingsFile() returns an empty path.
    void holdData() const { root_.write("daten/cong.dat", std::string(512, '\0')); }

    TempDir root_;
};

TEST_F(EarlierSettings, AFolderWithDataTakesTheFileFromTheFormerPlaceOnce) {
    holdData();
    writeOwnCongregation(program() / "zelvod.INI", 3);
    writeOwnCongregation(config() / "zelvod.INI", 4);
    const fs::path file = data() / "zelvod.INI";

    // Both former places have a file, so the result shows the order of preference: key 3 is taken
    // over and key 4 is passed by.
    const fs::path earlier = earlierSettingsFile(data(), file, formerPlaces());
    EXPECT_EQ(earlier, program() / "zelvod.INI");
    ASSERT_TRUE(adoptSettingsFile(earlier, file));
    EXPECT_EQ(ownCongregationIn(file), 3u);
    EXPECT_EQ(root_.readText("daten/zelvod.INI"), root_.readText("bin/zelvod.INI"));

    // Once the data folder has its own file, it is the one read; nothing is copied again.
    writeOwnCongregation(file, 5);
    EXPECT_EQ(earlierSettingsFile(data(), file, formerPlaces()), fs::path());
    // An existing target counts as success and is left alone: the source holds 3, the target keeps
    // 5. Repeating the call therefore cannot undo settings changed since the first copy.
    EXPECT_TRUE(adoptSettingsFile(program() / "zelvod.INI", file));
    EXPECT_EQ(ownCongregationIn(file), 5u);
}

TEST_F(EarlierSettings, TheConfigFolderWhenNothingLiesBesideTheProgram) {
    holdData();
    writeOwnCongregation(config() / "zelvod.INI", 4);
    // The program's folder exists but has no settings file, so the search goes on to the second
    // place.
    EXPECT_EQ(earlierSettingsFile(data(), data() / "zelvod.INI", formerPlaces()),
              config() / "zelvod.INI");
}

TEST_F(EarlierSettings, ANewFolderStartsWithTheDefaults) {
    // There is a file beside the program, but the data folder has no cong.dat, so nothing is taken
    // over. The empty path tells the caller that there is nothing to copy.
    writeOwnCongregation(program() / "zelvod.INI", 3);
    EXPECT_EQ(earlierSettingsFile(data(), data() / "zelvod.INI", formerPlaces()), fs::path());
}

TEST_F(EarlierSettings, AReadOnlyFolderLendsItsOwnFileToTheConfigFolder) {
    // The settings of a folder that cannot be written live in the config folder; the folder's
    // own file is taken over before any former place.
    holdData();
    writeOwnCongregation(data() / "zelvod.INI", 7);
    writeOwnCongregation(program() / "zelvod.INI", 3);
    // The fixture does not create cfg2, so adoptSettingsFile() also has to make the folders for
    // its target.
    const fs::path file = root_ / "cfg2" / "zelvo" / "zelvod.INI";
    // formerPlaces() does not list the data folder; its own file is looked for first because the
    // target lies elsewhere. That is why key 7 wins over key 3.
    const fs::path earlier = earlierSettingsFile(data(), file, formerPlaces());
    EXPECT_EQ(earlier, data() / "zelvod.INI");
    ASSERT_TRUE(adoptSettingsFile(earlier, file));
    EXPECT_EQ(ownCongregationIn(file), 7u);
}

TEST_F(EarlierSettings, AFailedCopyLeavesNoFile) {
    holdData();
    // The source does not exist. An empty or partial target left behind would pass for the
    // folder's own file from then on, and the former places would no longer be searched.
    EXPECT_FALSE(adoptSettingsFile(program() / "missing.INI", data() / "zelvod.INI"));
    EXPECT_FALSE(fs::exists(data() / "zelvod.INI"));
}

TEST(SettingsFilePlace, ConfigHomeFromTheEnvironment) {
    // An absolute first path is used as it stands. If it is null, empty or relative, .config below
    // the home folder takes its place, and without an absolute home folder the result is an empty
    // path.
    EXPECT_EQ(configHomeFrom("/x/cfg", "/home/anna"), fs::path("/x/cfg"));
    EXPECT_EQ(configHomeFrom(nullptr, "/home/anna"), fs::path("/home/anna/.config"));
    EXPECT_EQ(configHomeFrom("", "/home/anna"), fs::path("/home/anna/.config"));
    EXPECT_EQ(configHomeFrom("relative", "/home/anna"), fs::path("/home/anna/.config"));
    EXPECT_EQ(configHomeFrom(nullptr, nullptr), fs::path());
    EXPECT_EQ(configHomeFrom(nullptr, "relative"), fs::path());
}

TEST(SettingsFilePlace, NoConfigHomeKeepsTheFileInTheDataFolder) {
    // An empty config home leaves no second place, so the data folder is named although the check
    // says it cannot be written. Appending to the empty path would give a relative one that
    // depends on the working folder.
    EXPECT_EQ(settingsFileFor("/media/cd/daten", fs::path(), [](const fs::path&) { return false; }),
              fs::path("/media/cd/daten/zelvod.INI"));
}

} // namespace
} // namespace zelvo::data
