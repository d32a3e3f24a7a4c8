#pragma once
// The "Backup" dialog, in its two modes: backup (size of a set, where it goes, OK writes it)
// and restore (title "Wiederherstellen": which folder holds the sets, the list of sets, OK
// restores the chosen one and reloads every table). The widget shows this state and hands
// back the user's actions; the folder chooser is run by the widget (requestBrowse /
// applyBrowse).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/backup.hpp"

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::exchange {

enum class BackupMode { Backup, Restore };

namespace backup_text {
inline constexpr std::string_view kBackupTitle = "Backup";
inline constexpr std::string_view kRestoreTitle = "Wiederherstellen";
inline constexpr std::string_view kSizeGroup =
    " The disk space you will need to hold the backup files ";
inline constexpr std::string_view kWithMaps = "Mit Kartenpfaden";
inline constexpr std::string_view kBackupFolderGroup = " Wo das backup set gespeichert wird ";
inline constexpr std::string_view kRestoreFolderGroup =
    " Welcher Ordner beinhaltet das backup set zur Wiederherstellung? ";
inline constexpr std::string_view kSetGroup = " Wähle das Backup-set zur Wiederherstellung ";
inline constexpr std::string_view kBrowse = "Browse";
inline constexpr std::string_view kChooserTitle = "Select folder";
inline constexpr std::string_view kSizeLine = "%1: %2 bytes";
inline constexpr std::string_view kSpaceNeeded = "benötigter Speicherplatz";
inline constexpr std::string_view kReadyToBackup = "Klick OK um ein bachup set zu erstellen in: %1";
inline constexpr std::string_view kReadyToRestore =
    "Klick OK um von dem backup set wiederherzustellen: %1";
inline constexpr std::string_view kBackingUp = "Backing up Datei: %1";
inline constexpr std::string_view kRestoring = "Wiederherstellungdatei %1";
inline constexpr std::string_view kBackupDone = "Backup ist beendet!";
inline constexpr std::string_view kRetry = "Wiederhole das backup in 1 Minute.";
inline constexpr std::string_view kBackupFailed =
    "Das Backup ist nicht vollständig: %1 konnte nicht kopiert werden.";
inline constexpr std::string_view kSetAsTarget =
    "%1 kann nicht als Zielverzeichnis für das backup genutzt werden.\n\nBitte wähle ein "
    "anderes Verzeichnis.";
inline constexpr std::string_view kSettingsSection = "Backup";
inline constexpr std::string_view kSettingsKey = "Pfad";
} // namespace backup_text

class BackupDialogModel {
public:
    // `now` gives the date and time a new set is named after.
    BackupDialogModel(data::CZvDoc& doc, platform::Prompt& prompt, BackupMode mode,
                      std::function<BackupTime()> now = backupTimeNow);

    BackupMode mode() const { return mode_; }
    std::string title() const;

    // Backup mode only: the size group with its line and the tick box.
    bool sizeGroupVisible() const { return mode_ == BackupMode::Backup; }
    std::string sizeLine() const;
    bool withMaps() const { return withMaps_; }
    void setWithMaps(bool on) { withMaps_ = on; }

    std::string folderGroupCaption() const;
    // The backup folder (in restore mode possibly a set), ending with a separator.
    const std::string& folder() const { return folder_; }
    const std::string& status() const { return status_; }

    // Restore mode: the sets of the folder, shown while there are any and the folder is not a
    // set itself.
    bool setListVisible() const { return setListVisible_; }
    const std::vector<std::string>& sets() const { return sets_; }
    // The set the folder names, as an index of sets(); -1 for none.
    int selectedSet() const;
    void selectSet(int index);

    bool okVisible() const;
    std::string cancelCaption() const;
    bool done() const { return done_; }

    // "Browse": where the chooser starts, and what it chose.
    std::filesystem::path browseStart() const { return folder_; }
    void applyBrowse(const std::filesystem::path& chosen);

    // OK. True when the dialog closes now.
    bool ok();

    // Called whenever the status line changes while OK works, so that it can be shown.
    void setStatusListener(std::function<void()> listener) {
        statusListener_ = std::move(listener);
    }

private:
    void refresh();
    void listSets();
    void setStatus(std::string text);
    bool runBackup();
    bool runRestore();

    data::CZvDoc& doc_;
    platform::Prompt& prompt_;
    BackupMode mode_;
    std::function<BackupTime()> now_;
    std::string folder_;
    bool withMaps_ = false;
    bool done_ = false;
    bool setListVisible_ = false;
    std::vector<std::string> sets_;
    std::string status_;
    std::function<void()> statusListener_;
};

// The folder with a separator at its end.
std::string withSeparator(const std::filesystem::path& folder);

} // namespace zelvo::exchange
