#pragma once
// Looking at a data directory without changing it. The program's start creates missing data
// files and converts old ones, so the directory's data files are copied into a private
// temporary folder and loaded there exactly as the program loads them; the loaded tables are
// then checked for records the loaders dropped and for keys that point to nothing. Used by
// zelvo-tool; nothing here writes into the directory that is looked at.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/czv_doc.hpp"

namespace zelvo::platform {
class Clock;
}

namespace zelvo::data {

// "YYYY-MM-DD" of the Monday of week number n (the Monday of week 1 is 3 January 2000).
std::string isoMondayOfWeek(unsigned weekNumber);

enum class DirectoryState { Loaded, Missing, NotADirectory, Unreadable, CopyFailed };

// The settings file the tool reads in a data directory ("zelvod.INI"); it is never written.
const std::string& directorySettingsFileName();

// A data directory loaded from a private copy. The copy is removed with the object.
class PrivateLoad {
public:
    // Copies the data files of `directory` (and its settings file, when there is one) and
    // loads the copy with today's date from `clock`. A `settingsFile` given is read instead of
    // the directory's own (the settings of a data folder that cannot be written live
    // elsewhere).
    PrivateLoad(const std::filesystem::path& directory, const platform::Clock& clock,
                const std::filesystem::path& settingsFile = {});
    ~PrivateLoad();
    PrivateLoad(const PrivateLoad&) = delete;
    PrivateLoad& operator=(const PrivateLoad&) = delete;

    DirectoryState state() const { return state_; }
    bool loaded() const { return state_ == DirectoryState::Loaded; }
    // Why the directory could not be loaded (empty when it was).
    const std::string& error() const { return error_; }

    // The directory looked at, as an absolute path.
    const std::filesystem::path& directory() const { return directory_; }
    // The settings file read, normally in the directory; empty when the defaults were used.
    const std::filesystem::path& settingsFile() const { return settingsFile_; }

    // Only when loaded().
    const CZvDoc& doc() const { return *doc_; }

    // Data files of the directory that could not be read: name and reason.
    struct UnreadableFile {
        std::string name;
        std::string reason;
    };
    const std::vector<UnreadableFile>& unreadable() const { return unreadable_; }
    // Files the load created in the copy; the program would create them in the directory.
    const std::vector<std::string>& created() const { return created_; }
    // Temporary files of interrupted writes in the directory, older than this run.
    const std::vector<std::string>& leftoverTempFiles() const { return leftoverTempFiles_; }
    // Message boxes the load showed, naming the directory instead of the copy.
    const std::vector<std::string>& messages() const { return messages_; }

private:
    class Recorder;
    bool copyDirectory(const std::filesystem::path& copy);

    DirectoryState state_ = DirectoryState::Loaded;
    std::string error_;
    std::filesystem::path directory_;
    std::filesystem::path copy_;
    std::filesystem::path settingsFile_;
    std::vector<UnreadableFile> unreadable_;
    std::vector<std::string> created_;
    std::vector<std::string> leftoverTempFiles_;
    std::vector<std::string> messages_;
    std::unique_ptr<Recorder> prompt_;
    std::unique_ptr<CZvDoc> doc_;
};

// Every key of the loaded tables that names nothing, one line each, e.g.
//   speakers.dat: brother 14 "Bernd Fuchs": congregation key 9 names no congregation
// Brothers' congregations, contact slots, congregations' officers and circuits, every key of
// every week held, unavailability marks, and special events outside the weeks held.
std::vector<std::string> danglingKeys(const CZvDoc& doc);

struct CheckResult {
    // In order: the header (directory, settings, today), one line per file, notes, problems
    // ("problem: ..."), records left out as usual, and the result line.
    std::vector<std::string> lines;
    std::size_t problems = 0;
};

// The report of `zelvo-tool check` for a loaded directory.
CheckResult checkLoaded(const PrivateLoad& load);

} // namespace zelvo::data
