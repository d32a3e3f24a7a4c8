#include "exchange/backup.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/czv_doc.hpp"
#include "data/file_system.hpp"
#include "support/case_name.hpp"
#include "support/fixture_doc.hpp"
#include "support/fixture_folder.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"
#include "text/strings.hpp"

namespace zelvo::exchange {
namespace {

namespace fs = std::filesystem;
using testing::FixtureDoc;
using testing::TempDir;

// The files a folder holds, with their bytes.
std::map<std::string, data::Bytes> contents(const fs::path& folder) {
    std::map<std::string, data::Bytes> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            out[e.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                 std::istreambuf_iterator<char>()};
        }
    }
    return out;
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

BackupTime at(int year, int month, int day, int hour, int minute) {
    return {{year, month, day}, hour, minute};
}

struct NameCase {
    BackupTime time;
    const char* name;
};

class BackupSetNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(BackupSetNames, CarryYearDayOfYearTimeAndDate) {
    EXPECT_EQ(backupSetName(GetParam().time), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackupSetNames,
    ::testing::Values(NameCase{at(2025, 2, 1, 14, 5), "Zvx_25032_1405_01Feb25"},
                      NameCase{at(2026, 1, 1, 0, 0), "Zvx_26001_0000_01Jan26"},
                      // A leap year's last day is its 366th.
                      NameCase{at(2024, 12, 31, 23, 59), "Zvx_24366_2359_31Dec24"},
                      NameCase{at(2026, 3, 1, 9, 30), "Zvx_26060_0930_01Mar26"},
                      NameCase{at(2024, 3, 1, 9, 30), "Zvx_24061_0930_01Mar24"}),
    [](const ::testing::TestParamInfo<NameCase>& c) {
        return zelvo::testing::caseNameOf(c.param.name);
    });

TEST(BackupSets, AreFoldersNamedZvxUnderscoreListedByNameWithoutRegardToCase) {
    EXPECT_TRUE(isBackupSet("/media/stick/Zvx_25032_1405_01Feb25"));
    EXPECT_TRUE(isBackupSet("/media/stick/Zvx_25032_1405_01Feb25/"));
    EXPECT_FALSE(isBackupSet("/media/stick/Zvx25032"));
    EXPECT_FALSE(isBackupSet("/media/Zvx_stick/sets"));

    TempDir dir;
    for (const char* name : {"Zvx_26002_1000_02Jan26", "ZVX_26001_0900_01Jan26", "Zvxa", "Other"}) {
        fs::create_directory(dir / name);
    }
    writeFile(dir / "Zvx_file", "not a folder");
    EXPECT_EQ(listBackupSets(dir.path()),
              (std::vector<std::string>{"Zvx_26002_1000_02Jan26", "Zvxa"}));
    EXPECT_TRUE(listBackupSets(dir / "missing").empty());
}

class BackupFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fixture.created()); }

    data::CZvDoc& doc() { return fixture.doc(); }
    const fs::path& dataDir() { return fixture.dir().path(); }
    BackupSource source(bool withMaps = false) { return backupSourceOf(doc(), withMaps); }

    // Names the picture as the map of the first congregation and writes it.
    void addMapPicture(const std::string& name, const std::string& bytes) {
        auto stored = doc().congregations().readRecord(0);
        stored.record.mapFile = name;
        ASSERT_TRUE(doc().congregations().writeRecordAtIndex(0, stored.record));
        writeFile(dataDir() / name, bytes);
    }

    FixtureDoc fixture;
    TempDir backups;
};

TEST_F(BackupFixture, SetHoldsTheNamedFilesByteForByteAndNothingElse) {
    writeFile(dataDir() / ".zelvo.lock", "123\nhost\n");
    writeFile(dataDir() / "ptsched.txt", "export");
    writeFile(dataDir() / ".cong.dat.tmp42", "left over");
    const auto before = contents(dataDir());
    std::vector<std::string> progress;

    const BackupResult r = writeBackup(source(), backups.path(), at(2026, 12, 18, 20, 15),
                                       [&](const std::string& n) { progress.push_back(n); });

    ASSERT_TRUE(r.done());
    EXPECT_EQ(r.set, backups / "Zvx_26352_2015_18Dec26");
    const auto set = contents(r.set);
    // The fixture has no talk or topic file; missing files are skipped.
    const std::vector<std::string> expected = {
        "speakers.dat", "cong.dat",    "circuit.dat",  "hospital.dat", "history.dat",
        "blackout.dat", "special.dat", "wishlist.dat", "xtend.dat",    "zelvod.INI"};
    EXPECT_EQ(r.copied, expected);
    EXPECT_EQ(progress, expected);
    EXPECT_EQ(set.size(), expected.size());
    for (const auto& name : expected) {
        ASSERT_TRUE(set.contains(name)) << name;
        EXPECT_EQ(set.at(name), before.at(name)) << name;
    }
    EXPECT_FALSE(set.contains(".zelvo.lock"));
    EXPECT_EQ(contents(dataDir()), before);
}

TEST_F(BackupFixture, SettingsFileOutsideTheDataFolderTravelsUnderItsOwnName) {
    TempDir config;
    writeFile(config / "zelvod.INI", "[Congregation]\r\nNumber=1\r\n");
    fs::remove(dataDir() / "zelvod.INI");
    BackupSource s{doc().files(), config / "zelvod.INI", {}};
    const BackupResult r = writeBackup(s, backups.path(), at(2026, 12, 18, 20, 15));
    ASSERT_TRUE(r.done());
    const auto set = contents(r.set);
    ASSERT_TRUE(set.contains("zelvod.INI"));
    EXPECT_EQ(std::string(set.at("zelvod.INI").begin(), set.at("zelvod.INI").end()),
              "[Congregation]\r\nNumber=1\r\n");
}

struct KeepCase {
    int present;
    int removed;
};

class BackupKeeping : public BackupFixture, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(BackupKeeping, LeavesTheNewestFourSets) {
    std::vector<std::string> old;
    for (int i = 0; i < GetParam().present; ++i) {
        const fs::path set = backups / backupSetName(at(2026, 11, 1 + i, 10, 0)); // oldest first
        fs::create_directory(set);
        writeFile(set / "cong.dat", "x");
        writeFile(set / "zelvo.ini", "x");    // settings as earlier versions named them
        writeFile(set / "extend.dat", "x");   // the contact file of older versions
        writeFile(set / "Map Nord.JPG", "x"); // a picture
        old.push_back(set.filename().string());
    }
    // A folder the list shows but that is no set by name keeps its files.
    fs::create_directory(backups / "Zvxa");
    writeFile(backups / "Zvxa" / "cong.dat", "the user's own");
    const BackupResult r = writeBackup(source(), backups.path(), at(2026, 12, 18, 20, 15));
    ASSERT_TRUE(r.done());
    EXPECT_TRUE(fs::exists(backups / "Zvxa" / "cong.dat"));
    const int removed = GetParam().removed;
    EXPECT_EQ(r.removed, std::vector<std::string>(old.begin(), old.begin() + removed));
    EXPECT_TRUE(r.notRemoved.empty());
    std::vector<std::string> expected(old.begin() + removed, old.end());
    expected.push_back(r.set.filename().string());
    expected.push_back("Zvxa");
    EXPECT_EQ(listBackupSets(backups.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackupKeeping,
                         ::testing::Values(KeepCase{0, 0}, KeepCase{3, 0}, KeepCase{4, 1},
                                           KeepCase{6, 3}),
                         [](const ::testing::TestParamInfo<KeepCase>& c) {
                             return std::to_string(c.param.present) + "Present";
                         });

TEST_F(BackupFixture, OldSetHoldingOtherFilesStaysWithTheReasonAndTheBackupGoesOn) {
    for (int i = 0; i < 4; ++i) {
        fs::create_directory(backups / backupSetName(at(2026, 11, 1 + i, 10, 0)));
    }
    const fs::path oldest = backups / backupSetName(at(2026, 11, 1, 10, 0));
    writeFile(oldest / "cong.dat", "x");
    writeFile(oldest / "notes.txt", "the user's own file");

    const BackupResult r = writeBackup(source(), backups.path(), at(2026, 12, 18, 20, 15));

    ASSERT_TRUE(r.done());
    ASSERT_EQ(r.notRemoved.size(), 1U);
    EXPECT_EQ(r.notRemoved[0], oldest.filename().string() + ": Directory not empty");
    EXPECT_TRUE(fs::exists(oldest / "notes.txt"));
    EXPECT_FALSE(fs::exists(oldest / "cong.dat"));
}

TEST_F(BackupFixture, SecondBackupOfTheSameMinuteIsRefusedAndRemovesNothing) {
    for (int i = 0; i < 4; ++i) {
        fs::create_directory(backups / backupSetName(at(2026, 11, 1 + i, 10, 0)));
    }
    ASSERT_TRUE(writeBackup(source(), backups.path(), at(2026, 12, 18, 20, 15)).done());
    const auto sets = listBackupSets(backups.path());
    ASSERT_EQ(sets.size(), 4U);

    const BackupResult again = writeBackup(source(), backups.path(), at(2026, 12, 18, 20, 15));

    EXPECT_EQ(again.outcome, BackupOutcome::SetExists);
    EXPECT_TRUE(again.copied.empty());
    EXPECT_EQ(listBackupSets(backups.path()), sets);
    // A minute later it works.
    EXPECT_TRUE(writeBackup(source(), backups.path(), at(2026, 12, 18, 20, 16)).done());
}

TEST_F(BackupFixture, MissingBackupFolderFailsWithoutASet) {
    const BackupResult r =
        writeBackup(source(), backups / "gone" / "deeper", at(2026, 12, 18, 20, 15));
    EXPECT_EQ(r.outcome, BackupOutcome::FolderFailed);
}

TEST_F(BackupFixture, MapPicturesTravelOnlyWhenAskedAndCountInTheSize) {
    addMapPicture("karte.jpg", std::string(1000, 'j'));
    const std::uintmax_t without = backupSize(source(false));
    EXPECT_EQ(backupSize(source(true)), without + 1000);

    const BackupResult plain = writeBackup(source(false), backups.path(), at(2026, 12, 18, 20, 15));
    ASSERT_TRUE(plain.done());
    EXPECT_FALSE(fs::exists(plain.set / "karte.jpg"));

    const BackupResult maps = writeBackup(source(true), backups.path(), at(2026, 12, 18, 20, 16));
    ASSERT_TRUE(maps.done());
    EXPECT_EQ(contents(maps.set).at("karte.jpg"), data::Bytes(1000, 'j'));
    EXPECT_EQ(maps.copied.back(), "karte.jpg");
}

TEST_F(BackupFixture, SizeCountsMissingFilesAsNothing) {
    std::uintmax_t expected = 0;
    for (const auto& e : fs::directory_iterator(dataDir())) {
        expected += e.file_size();
    }
    EXPECT_EQ(backupSize(source()), expected);
    fs::remove(dataDir() / "history.dat");
    EXPECT_EQ(backupSize(source()), expected - 576);
}

// The disk, with writes to one file of one folder failing, as on a full disk.
class FailingFileSystem final : public data::FileSystem {
public:
    FailingFileSystem(fs::path failing) : failing_(std::move(failing)) {}
    bool isFile(const fs::path& p) const override { return real().isFile(p); }
    std::uintmax_t sizeOf(const fs::path& p) const override { return real().sizeOf(p); }
    std::optional<data::Bytes> readAll(const fs::path& p) const override {
        return real().readAll(p);
    }
    std::optional<data::Bytes> readAt(const fs::path& p, std::uintmax_t offset,
                                      std::size_t size) const override {
        return real().readAt(p, offset, size);
    }
    bool writeWhole(const fs::path& p, data::ByteSpan bytes) override {
        return p == failing_ ? false : real().writeWhole(p, bytes);
    }
    bool writeAt(const fs::path& p, std::uintmax_t offset, data::ByteSpan bytes) override {
        return real().writeAt(p, offset, bytes);
    }
    bool rename(const fs::path& from, const fs::path& to) override {
        return real().rename(from, to);
    }
    bool remove(const fs::path& p) override { return p == failing_ ? false : real().remove(p); }

private:
    static data::FileSystem& real() { return data::FileSystem::real(); }
    fs::path failing_;
};

class RestoreFixture : public BackupFixture {
protected:
    void SetUp() override {
        BackupFixture::SetUp();
        // The set holds the fixture with a picture; afterwards the data changes.
        addMapPicture("karte.jpg", "picture of the set");
        const BackupResult r = writeBackup(source(true), backups.path(), at(2026, 12, 1, 9, 0));
        ASSERT_TRUE(r.done());
        set = r.set;
        original = contents(dataDir());
        writeFile(dataDir() / "history.dat", std::string(128, '\x01'));
        writeFile(dataDir() / "cong.dat", std::string(512, '\x02'));
        writeFile(dataDir() / "talk.dat", std::string(154, '\x03')); // not in the set
        writeFile(dataDir() / "zelvod.INI", "[Congregation]\r\nNumber=2\r\n");
        writeFile(dataDir() / "karte.jpg", "newer picture");
        changed = contents(dataDir());
    }

    fs::path set;
    std::map<std::string, data::Bytes> original;
    std::map<std::string, data::Bytes> changed;
};

TEST_F(RestoreFixture, BringsBackTheSetAfterSavingTheCurrentData) {
    std::vector<std::string> progress;
    const RestoreResult r = restoreBackup(source(), set, at(2026, 12, 18, 21, 0),
                                          [&](const std::string& n) { progress.push_back(n); });

    ASSERT_TRUE(r.done()) << r.reason;
    // The data folder is the set again: the file the set does not hold is gone.
    auto now = contents(dataDir());
    EXPECT_EQ(now, original);
    EXPECT_EQ(r.removed, std::vector<std::string>{"talk.dat"});
    EXPECT_EQ(progress.front(), "speakers.dat");
    EXPECT_EQ(progress.back(), "karte.jpg");
    // What was there before is a set of its own beside the restored one.
    EXPECT_EQ(r.safetySet, backups / "Zvx_26352_2100_18Dec26");
    EXPECT_EQ(contents(r.safetySet), changed);
    EXPECT_NE(restoreMessage(r).find(r.safetySet.string()), std::string::npos);
}

TEST_F(RestoreFixture, SetWithoutSettingsKeepsTheCurrentOnesAndEarlierSettingsNameIsTaken) {
    fs::remove(set / "zelvod.INI");
    ASSERT_TRUE(restoreBackup(source(), set, at(2026, 12, 18, 21, 0)).done());
    EXPECT_EQ(contents(dataDir()).at("zelvod.INI"), changed.at("zelvod.INI"));

    writeFile(set / "zelvo.ini", "[Congregation]\r\nNumber=3\r\n");
    ASSERT_TRUE(restoreBackup(source(), set, at(2026, 12, 18, 21, 1)).done());
    EXPECT_EQ(fixture.dir().readText("zelvod.INI"), "[Congregation]\r\nNumber=3\r\n");
}

TEST_F(RestoreFixture, SafetySetOfTheSameMinuteAsTheSetGetsANumber) {
    const RestoreResult r = restoreBackup(source(), set, at(2026, 12, 1, 9, 0));
    ASSERT_TRUE(r.done()) << r.reason;
    EXPECT_EQ(r.safetySet.filename(), set.filename().string() + "-2");
    EXPECT_EQ(listBackupSets(backups.path()),
              (std::vector<std::string>{set.filename().string(), r.safetySet.filename().string()}));
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path& set)> damage;
    const char* reason;
};

class RestoreRefused : public RestoreFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(RestoreRefused, BeforeAnythingIsTouched) {
    GetParam().damage(set);
    const RestoreResult r = restoreBackup(source(), set, at(2026, 12, 18, 21, 0));
    EXPECT_EQ(r.outcome, RestoreOutcome::Refused);
    EXPECT_EQ(r.reason, text::format(GetParam().reason, set.string()));
    EXPECT_EQ(contents(dataDir()), changed);
    // No safety set either.
    EXPECT_EQ(listBackupSets(backups.path()).size(), fs::exists(set) ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreRefused,
    ::testing::Values(
        DamageCase{"CutShort", [](const fs::path& s) { fs::resize_file(s / "history.dat", 100); },
                   "Die Datei history.dat des Backup-Sets ist beschädigt: ihre Länge ist keine "
                   "ganze Zahl von Datensätzen."},
        DamageCase{"NoCongregations", [](const fs::path& s) { fs::remove(s / "cong.dat"); },
                   "Dem Backup-Set fehlt die Datei cong.dat."},
        DamageCase{"NoBrothers", [](const fs::path& s) { fs::remove(s / "speakers.dat"); },
                   "Dem Backup-Set fehlt die Datei speakers.dat."},
        DamageCase{"WishListCut",
                   [](const fs::path& s) { fs::resize_file(s / "wishlist.dat", 95); },
                   "Die Datei wishlist.dat des Backup-Sets ist beschädigt: ihre Länge ist keine "
                   "ganze Zahl von Datensätzen."},
        DamageCase{"Gone", [](const fs::path& s) { fs::remove_all(s); },
                   "%1 ist kein Backup-Set."}),
    [](const ::testing::TestParamInfo<DamageCase>& c) { return std::string(c.param.name); });

TEST_F(RestoreFixture, FolderNotNamedAsASetIsRefused) {
    const fs::path other = backups / "Sicherung";
    fs::copy(set, other);
    const RestoreResult r = restoreBackup(source(), other, at(2026, 12, 18, 21, 0));
    EXPECT_EQ(r.outcome, RestoreOutcome::Refused);
    EXPECT_EQ(contents(dataDir()), changed);
}

struct FailCase {
    const char* file;
};

class RestoreFailingHalfWay : public RestoreFixture,
                              public ::testing::WithParamInterface<FailCase> {};

TEST_P(RestoreFailingHalfWay, PutsBackEveryFileReplacedSoFar) {
    FailingFileSystem failing(dataDir() / GetParam().file);
    data::DataFiles files(dataDir(), nullptr, failing);
    BackupSource target{files, fixture.settingsFile(), {}};

    const RestoreResult r = restoreBackup(target, set, at(2026, 12, 18, 21, 0));

    EXPECT_EQ(r.outcome, RestoreOutcome::CopyFailed);
    EXPECT_EQ(r.failedFile, GetParam().file);
    EXPECT_TRUE(r.rolledBack);
    EXPECT_TRUE(r.restored.empty());
    EXPECT_EQ(contents(dataDir()), changed);
    // The current data was saved first, so it is there in any case.
    EXPECT_EQ(contents(r.safetySet), changed);
    EXPECT_NE(restoreMessage(r).find(GetParam().file), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, RestoreFailingHalfWay,
                         // The sixth data file, the file removed, the settings, the picture.
                         ::testing::Values(FailCase{"history.dat"}, FailCase{"talk.dat"},
                                           FailCase{"zelvod.INI"}, FailCase{"karte.jpg"}),
                         [](const ::testing::TestParamInfo<FailCase>& c) {
                             return zelvo::testing::caseNameOf(c.param.file);
                         });

} // namespace
} // namespace zelvo::exchange
