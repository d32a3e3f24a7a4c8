#include "exchange/backup_dialog_model.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/ini_file.hpp"
#include "support/fixture_doc.hpp"
#include "support/temp_dir.hpp"

namespace zelvo::exchange {
namespace {

namespace fs = std::filesystem;
namespace bt = backup_text;
using platform::PromptAnswer;
using testing::FixtureDoc;
using testing::TempDir;

class BackupDialog : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fixture.created()); }

    data::CZvDoc& doc() { return fixture.doc(); }
    testing::ScriptedPrompt& prompt() { return fixture.prompt(); }
    std::string dataFolder() { return fixture.dir().path().string() + "/"; }
    std::string backupFolder() { return backups.path().string() + "/"; }
    void storeFolder(const std::string& folder) {
        ASSERT_TRUE(data::IniFile(fixture.settingsFile()).writeString("Backup", "Pfad", folder));
    }
    BackupDialogModel model(BackupMode mode) {
        return BackupDialogModel(doc(), prompt(), mode, [this] { return time; });
    }
    std::uintmax_t dataSize() {
        std::uintmax_t total = 0;
        for (const auto& e : fs::directory_iterator(fixture.dir().path())) {
            total += e.file_size();
        }
        return total;
    }

    FixtureDoc fixture;
    TempDir backups;
    BackupTime time{{2026, 12, 18}, 20, 15};
};

TEST_F(BackupDialog, BackupModeShowsSizeFolderAndWhatOkDoes) {
    const BackupDialogModel m = model(BackupMode::Backup);
    EXPECT_EQ(m.title(), "Backup");
    EXPECT_TRUE(m.sizeGroupVisible());
    EXPECT_EQ(m.sizeLine(), "benötigter Speicherplatz: " + std::to_string(dataSize()) + " bytes");
    EXPECT_EQ(m.folderGroupCaption(), " Wo das backup set gespeichert wird ");
    // Nothing stored: the data folder.
    EXPECT_EQ(m.folder(), dataFolder());
    EXPECT_EQ(m.status(), "Klick OK um ein bachup set zu erstellen in: " + dataFolder());
    EXPECT_FALSE(m.setListVisible());
    EXPECT_TRUE(m.okVisible());
    EXPECT_EQ(m.cancelCaption(), "Abbrechen");
    EXPECT_FALSE(m.withMaps());
}

TEST_F(BackupDialog, StoredFolderIsTakenWhileItExists) {
    storeFolder(backups.path().string());
    EXPECT_EQ(model(BackupMode::Backup).folder(), backupFolder());
    storeFolder((backups / "gone").string());
    EXPECT_EQ(model(BackupMode::Backup).folder(), dataFolder());
}

TEST_F(BackupDialog, TickingMapPathsCountsTheMapPictures) {
    auto stored = doc().congregations().readRecord(0);
    stored.record.mapFile = "karte.jpg";
    ASSERT_TRUE(doc().congregations().writeRecordAtIndex(0, stored.record));
    const std::uintmax_t without = dataSize();
    std::ofstream(fixture.dir() / "karte.jpg") << std::string(300, 'k');
    BackupDialogModel m = model(BackupMode::Backup);
    EXPECT_EQ(m.sizeLine(), "benötigter Speicherplatz: " + std::to_string(without) + " bytes");
    m.setWithMaps(true);
    EXPECT_EQ(m.sizeLine(),
              "benötigter Speicherplatz: " + std::to_string(without + 300) + " bytes");
}

TEST_F(BackupDialog, ChoosingASetAsTargetTakesItsParentWithAWarning) {
    BackupDialogModel m = model(BackupMode::Backup);
    const fs::path set = backups / "Zvx_26300_1000_27Oct26";
    fs::create_directory(set);
    m.applyBrowse(set.string() + "/");
    ASSERT_EQ(prompt().shown.size(), 1U);
    EXPECT_EQ(prompt().lastText(), set.string() +
                                       " kann nicht als Zielverzeichnis für das backup genutzt "
                                       "werden.\n\nBitte wähle ein anderes Verzeichnis.");
    EXPECT_EQ(m.folder(), backupFolder());
    EXPECT_EQ(m.status(), "Klick OK um ein bachup set zu erstellen in: " + backupFolder());
}

TEST_F(BackupDialog, OkWritesTheSetRemembersTheFolderAndASecondOkCloses) {
    BackupDialogModel m = model(BackupMode::Backup);
    m.applyBrowse(backups.path());
    std::vector<std::string> statuses;
    m.setStatusListener([&] { statuses.push_back(m.status()); });

    EXPECT_FALSE(m.ok());

    EXPECT_TRUE(fs::is_directory(backups / "Zvx_26352_2015_18Dec26"));
    EXPECT_EQ(statuses.front(), "Backing up Datei: speakers.dat");
    EXPECT_EQ(m.status(), "Backup ist beendet!");
    EXPECT_TRUE(m.done());
    EXPECT_EQ(m.cancelCaption(), "Schließen");
    EXPECT_EQ(data::IniFile(fixture.settingsFile()).getString("Backup", "Pfad", ""),
              backupFolder());
    EXPECT_TRUE(prompt().shown.empty());
    EXPECT_TRUE(m.ok());
    EXPECT_EQ(listBackupSets(backups.path()).size(), 1U);
}

TEST_F(BackupDialog, SecondBackupInTheSameMinuteAsksToWait) {
    storeFolder(backups.path().string());
    BackupDialogModel first = model(BackupMode::Backup);
    first.ok();
    BackupDialogModel second = model(BackupMode::Backup);
    EXPECT_FALSE(second.ok());
    EXPECT_EQ(second.status(), "Wiederhole das backup in 1 Minute.");
    EXPECT_FALSE(second.done());
    EXPECT_EQ(second.cancelCaption(), "Abbrechen");
}

class RestoreDialog : public BackupDialog {
protected:
    void SetUp() override {
        BackupDialog::SetUp();
        storeFolder(backups.path().string());
        BackupDialogModel m = model(BackupMode::Backup);
        m.ok();
        ASSERT_TRUE(m.done());
        fs::create_directory(backups / "Zvx_26001_0800_01Jan26");
        set = "Zvx_26352_2015_18Dec26";
        time.minute = 30;
    }
    std::string set;
};

TEST_F(RestoreDialog, ListsTheSetsAndOffersOkOnlyForASet) {
    BackupDialogModel m = model(BackupMode::Restore);
    EXPECT_EQ(m.title(), "Wiederherstellen");
    EXPECT_FALSE(m.sizeGroupVisible());
    EXPECT_EQ(m.folderGroupCaption(),
              " Welcher Ordner beinhaltet das backup set zur Wiederherstellung? ");
    EXPECT_TRUE(m.setListVisible());
    EXPECT_EQ(m.sets(), (std::vector<std::string>{"Zvx_26001_0800_01Jan26", set}));
    EXPECT_EQ(m.selectedSet(), -1);
    EXPECT_FALSE(m.okVisible());
    EXPECT_EQ(m.status(), "");
    EXPECT_FALSE(m.ok());

    m.selectSet(1);
    EXPECT_EQ(m.folder(), backupFolder() + set + "/");
    EXPECT_EQ(m.selectedSet(), 1);
    EXPECT_TRUE(m.okVisible());
    EXPECT_EQ(m.status(),
              "Klick OK um von dem backup set wiederherzustellen: " + backupFolder() + set + "/");
    // Another set: beside the one chosen, not inside it.
    m.selectSet(0);
    EXPECT_EQ(m.folder(), backupFolder() + "Zvx_26001_0800_01Jan26/");
}

TEST_F(RestoreDialog, BrowsingToASetHidesTheListAndToAnEmptyFolderShowsNone) {
    BackupDialogModel m = model(BackupMode::Restore);
    m.applyBrowse(backups / set);
    EXPECT_FALSE(m.setListVisible());
    EXPECT_TRUE(m.okVisible());
    TempDir empty;
    m.applyBrowse(empty.path());
    EXPECT_FALSE(m.setListVisible());
    EXPECT_FALSE(m.okVisible());
    EXPECT_EQ(m.status(), "");
}

TEST_F(RestoreDialog, OkRestoresReloadsEveryTableAndSaysWhereTheDataWent) {
    const std::string name = doc().congregations().at(0).name;
    auto stored = doc().congregations().readRecord(0);
    stored.record.name = "Umbenannt";
    ASSERT_TRUE(doc().congregations().writeRecordAtIndex(0, stored.record));
    doc().congregations().fillEntry(0, stored.slot, stored.record);
    ASSERT_EQ(doc().congregations().at(0).name, "Umbenannt");

    BackupDialogModel m = model(BackupMode::Restore);
    m.selectSet(1);
    std::vector<std::string> statuses;
    m.setStatusListener([&] { statuses.push_back(m.status()); });
    EXPECT_TRUE(m.ok());

    EXPECT_TRUE(m.done());
    EXPECT_EQ(statuses.front(), "Wiederherstellungdatei speakers.dat");
    EXPECT_EQ(doc().congregations().at(0).name, name);
    EXPECT_TRUE(doc().viewRefresh());
    const fs::path safety = backups / "Zvx_26352_2030_18Dec26";
    ASSERT_EQ(prompt().shown.size(), 1U);
    EXPECT_EQ(prompt().lastText(),
              "Die Daten wurden wiederhergestellt. Die Daten von vorher wurden gesichert in: " +
                  safety.string());
    EXPECT_TRUE(fs::is_directory(safety));
}

TEST_F(RestoreDialog, DamagedSetIsRefusedWithTheReasonAndTheDialogStays) {
    fs::remove(backups / set / "cong.dat");
    BackupDialogModel m = model(BackupMode::Restore);
    m.selectSet(1);
    EXPECT_FALSE(m.ok());
    EXPECT_FALSE(m.done());
    ASSERT_EQ(prompt().shown.size(), 1U);
    EXPECT_EQ(prompt().lastText(), "Dem Backup-Set fehlt die Datei cong.dat.");
    EXPECT_EQ(listBackupSets(backups.path()).size(), 2U);
}

} // namespace
} // namespace zelvo::exchange
