#pragma once
// Backup sets: folders named "Zvx_" and the date and time, holding copies of the data files,
// the settings file and, when asked, the congregations' map pictures. Writing a set, keeping
// the newest sets of a folder, and restoring a set into the data directory. The "Backup"
// dialog and zelvo-tool both work through these functions.
//
// A set copies only the files it names, so nothing else of the data folder (the folder lock,
// temporary files, exported texts) travels in it. Every file is written whole through the
// atomic replacement of DataFiles, in the set and in the data directory alike.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/bytes.hpp"
#include "platform/clock.hpp"

namespace zelvo::data {
class CZvDoc;
class DataFiles;
} // namespace zelvo::data

namespace zelvo::exchange {

// The local date and time a set is named after.
struct BackupTime {
    platform::LocalDate date;
    int hour = 0;   // 0-23
    int minute = 0; // 0-59
};

// The machine's local date and time.
BackupTime backupTimeNow();

// "Zvx_" + two-digit year, day of the year (001-366), "_" + hour and minute, "_" + day of the
// month, English month abbreviation, two-digit year: "Zvx_25032_1405_01Feb25".
std::string backupSetName(const BackupTime& time);

// A folder is a backup set when its own name begins with "Zvx_".
bool isBackupSet(const std::filesystem::path& folder);

// The sub-folders of `folder` whose names begin with "Zvx", sorted by name without regard to
// case (which is their age for the names given here); empty when the folder cannot be read.
std::vector<std::string> listBackupSets(const std::filesystem::path& folder);

// The settings file as a set holds it. Sets of earlier versions hold it as "zelvo.ini".
inline constexpr std::string_view kSetSettingsName = "zelvod.INI";
inline constexpr std::string_view kOldSetSettingsName = "zelvo.ini";

// How many sets a backup leaves in its folder, the new one included.
inline constexpr std::size_t kKeptSets = 4;

// The data files of a set, in the order they are copied, with their record sizes.
struct SetDataFile {
    std::string name;
    std::size_t recordSize;
};
const std::vector<SetDataFile>& backupDataFiles();

// What is backed up, or restored into: the data directory's files, the settings file the
// program really uses (which may lie outside the data directory), and the map pictures to
// carry (full paths; empty for a set without them).
struct BackupSource {
    data::DataFiles& files;
    std::filesystem::path settingsFile;
    std::vector<std::filesystem::path> mapPictures;
};

// The source of a loaded document; the map pictures only `withMaps`.
BackupSource backupSourceOf(data::CZvDoc& doc, bool withMaps);

// The bytes a set needs: the data files, the settings file and the map pictures given, a
// missing file counting 0.
std::uintmax_t backupSize(const BackupSource& source);

// Called with a file's name before it is copied (the dialog's status line).
using CopyProgress = std::function<void(const std::string& name)>;

enum class BackupOutcome {
    Done,
    SetExists,    // a set of this minute is there already: try again in a minute
    FolderFailed, // the set folder could not be created
    CopyFailed,   // a file could not be read or written; the unfinished set was removed
};

struct BackupResult {
    BackupOutcome outcome = BackupOutcome::FolderFailed;
    std::filesystem::path set;        // the set folder
    std::vector<std::string> copied;  // names of the files in the set
    std::string failedFile;           // for CopyFailed
    std::vector<std::string> removed; // older sets removed afterwards
    // Older sets that could not be removed: the set's name, ": " and the system's reason.
    std::vector<std::string> notRemoved;
    bool done() const { return outcome == BackupOutcome::Done; }
};

// Writes a new set into `folder` and then removes the oldest sets there until kKeptSets remain
// (nothing is removed unless the new set is complete). Missing source files are skipped.
BackupResult writeBackup(const BackupSource& source, const std::filesystem::path& folder,
                         const BackupTime& time, const CopyProgress& progress = {});

// Removes the oldest sets of `folder` (folders named "Zvx_...") until `keep` remain, never the
// ones named in `spare`.
// In each: the files a set holds (also those of earlier versions and every picture), then the
// folder itself.
void pruneBackupSets(const std::filesystem::path& folder, std::size_t keep,
                     const std::vector<std::string>& spare, BackupResult& result);

// Why a set cannot be restored (German, one sentence); nullopt when it can: every file of it
// can be read, each data file holds whole records, it holds the congregations and brothers,
// and it loads as the program loads its data.
std::optional<std::string> checkBackupSet(const std::filesystem::path& set);

enum class RestoreOutcome {
    Done,
    Refused,      // not a set, or a damaged one; nothing was touched
    SafetyFailed, // the current data could not be saved first; nothing was touched
    CopyFailed,   // a file could not be written; what was replaced was put back
};

struct RestoreResult {
    RestoreOutcome outcome = RestoreOutcome::Refused;
    std::string reason;                // German, for Refused, SafetyFailed and CopyFailed
    std::filesystem::path safetySet;   // where the data was saved before the restore
    std::vector<std::string> restored; // names written into the data directory
    std::vector<std::string> removed;  // data files the set does not hold, removed
    std::string failedFile;            // for CopyFailed
    bool rolledBack = true;            // for CopyFailed: every replaced file was put back
    bool done() const { return outcome == RestoreOutcome::Done; }
};

// Restores `set` into the data directory of `target`: checks the set, saves the current data
// as a new set (in the folder of the set, or in the data directory when that folder cannot be
// written), then replaces each file of the data directory with the set's, removes the data
// files the set does not hold and copies the set's pictures. When a write fails half-way the
// files replaced so far get their former contents back. The caller reloads its tables.
RestoreResult restoreBackup(const BackupSource& target, const std::filesystem::path& set,
                            const BackupTime& time, const CopyProgress& progress = {});

// The messages of a result for the user (German).
std::string restoreMessage(const RestoreResult& result);

} // namespace zelvo::exchange
