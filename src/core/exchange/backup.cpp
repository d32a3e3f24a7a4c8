#include "exchange/backup.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>
#include <system_error>
#include <utility>

#include "data/czv_doc.hpp"
#include "data/data_files.hpp"
#include "data/file_system.hpp"
#include "data/records.hpp"
#include "platform/prompt.hpp"
#include "text/strings.hpp"

namespace zelvo::exchange {

namespace fs = std::filesystem;

namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool lessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lower(x) < lower(y); });
}

bool endsWithNoCase(const std::string& s, std::string_view end) {
    if (s.size() < end.size()) {
        return false;
    }
    return std::equal(end.begin(), end.end(), s.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char x, char y) { return lower(x) == lower(y); });
}

bool isPictureName(const std::string& name) {
    return endsWithNoCase(name, ".jpg") || endsWithNoCase(name, ".jpeg");
}

int dayOfYear(const platform::LocalDate& d) {
    static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    return kBefore[d.month - 1] + d.day + (leap && d.month > 2 ? 1 : 0);
}

// What a set holds, by name, read into memory: the current data before a backup or a restore,
// or a set before it is restored. A file that is not there has no bytes.
struct Snapshot {
    std::vector<std::pair<std::string, std::optional<data::Bytes>>> dataFiles;
    std::optional<data::Bytes> settings;
    std::vector<std::pair<std::string, data::Bytes>> pictures;
    std::string unreadable; // the first file that exists but could not be read
};

void noteUnreadable(Snapshot& s, const std::string& name) {
    if (s.unreadable.empty()) {
        s.unreadable = name;
    }
}

// The current data of `source`, with the pictures named in `pictures`.
Snapshot snapshotOf(const BackupSource& source, const std::vector<fs::path>& pictures) {
    Snapshot s;
    data::FileSystem& fsys = source.files.fileSystem();
    for (const auto& f : backupDataFiles()) {
        std::optional<data::Bytes> bytes;
        if (source.files.exists(f.name)) {
            bytes = source.files.readAll(f.name);
            if (!bytes) {
                noteUnreadable(s, f.name);
            }
        }
        s.dataFiles.emplace_back(f.name, std::move(bytes));
    }
    if (!source.settingsFile.empty() && fsys.isFile(source.settingsFile)) {
        s.settings = fsys.readAll(source.settingsFile);
        if (!s.settings) {
            noteUnreadable(s, source.settingsFile.filename().string());
        }
    }
    for (const auto& p : pictures) {
        if (!fsys.isFile(p)) {
            continue;
        }
        auto bytes = fsys.readAll(p);
        if (!bytes) {
            noteUnreadable(s, p.filename().string());
            continue;
        }
        s.pictures.emplace_back(p.filename().string(), std::move(*bytes));
    }
    return s;
}

// Writes the snapshot's files into the existing folder `set`. False with the file's name in
// `failed` when one cannot be written.
bool writeSnapshot(const Snapshot& s, const fs::path& set, data::FileSystem& fsys,
                   const CopyProgress& progress, std::vector<std::string>& copied,
                   std::string& failed) {
    data::DataFiles out(set, nullptr, fsys);
    const auto put = [&](const std::string& name, const data::Bytes& bytes) {
        if (progress) {
            progress(name);
        }
        if (!out.writeWhole(name, bytes)) {
            failed = name;
            return false;
        }
        copied.push_back(name);
        return true;
    };
    for (const auto& [name, bytes] : s.dataFiles) {
        if (bytes && !put(name, *bytes)) {
            return false;
        }
    }
    if (s.settings && !put(std::string(kSetSettingsName), *s.settings)) {
        return false;
    }
    for (const auto& [name, bytes] : s.pictures) {
        if (!put(name, bytes)) {
            return false;
        }
    }
    return true;
}

// Removes the files a set may hold (this version's, earlier versions', pictures) and then the
// folder. The system's reason when the folder stays.
std::optional<std::string> removeSet(const fs::path& set) {
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& f : backupDataFiles()) {
        names.push_back(f.name);
    }
    names.emplace_back(kSetSettingsName);
    names.emplace_back(kOldSetSettingsName);
    names.push_back(text::str(1287)); // the contact file of older versions
    for (auto it = fs::directory_iterator(set, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (isPictureName(name) && it->is_regular_file(ec)) {
            names.push_back(name);
        }
    }
    for (const auto& name : names) {
        std::error_code ignored;
        fs::remove(set / name, ignored);
    }
    if (::rmdir(set.c_str()) != 0) {
        return std::string(std::strerror(errno));
    }
    return std::nullopt;
}

void removeUnfinished(const fs::path& set, const std::vector<std::string>& copied) {
    for (const auto& name : copied) {
        std::error_code ec;
        fs::remove(set / name, ec);
    }
    std::error_code ec;
    fs::remove(set, ec);
}

// Creates a new set folder in `folder`. With `suffix`, a set of the same minute gets "-2",
// "-3" ... appended, which keeps the names in their order.
BackupOutcome createSetFolder(const fs::path& folder, const BackupTime& time, bool suffix,
                              fs::path& set) {
    const std::string base = backupSetName(time);
    for (int n = 1; n <= (suffix ? 9 : 1); ++n) {
        set = folder / (n == 1 ? base : base + "-" + std::to_string(n));
        std::error_code ec;
        if (fs::create_directory(set, ec)) {
            return BackupOutcome::Done;
        }
        if (ec) {
            return BackupOutcome::FolderFailed;
        }
    }
    return BackupOutcome::SetExists;
}

BackupResult writeSet(const Snapshot& s, data::FileSystem& fsys, const fs::path& folder,
                      const BackupTime& time, bool suffix, const CopyProgress& progress) {
    BackupResult r;
    if (!s.unreadable.empty()) {
        r.outcome = BackupOutcome::CopyFailed;
        r.failedFile = s.unreadable;
        return r;
    }
    r.outcome = createSetFolder(folder, time, suffix, r.set);
    if (r.outcome != BackupOutcome::Done) {
        return r;
    }
    if (!writeSnapshot(s, r.set, fsys, progress, r.copied, r.failedFile)) {
        removeUnfinished(r.set, r.copied);
        r.copied.clear();
        r.outcome = BackupOutcome::CopyFailed;
    }
    return r;
}

std::string setText(const std::string& pattern, const std::string& a1 = {}) {
    return text::format(pattern, a1);
}

} // namespace

BackupTime backupTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min};
}

std::string backupSetName(const BackupTime& time) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int yy = ((time.date.year % 100) + 100) % 100;
    const int month = std::clamp(time.date.month, 1, 12);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "Zvx_%02d%03d_%02d%02d_%02d%s%02d", yy,
                  dayOfYear({time.date.year, month, time.date.day}), time.hour, time.minute,
                  time.date.day, kMonths[month - 1], yy);
    return buffer;
}

bool isBackupSet(const fs::path& folder) {
    fs::path p = folder;
    if (!p.has_filename()) {
        p = p.parent_path();
    }
    return p.filename().string().starts_with("Zvx_");
}

std::vector<std::string> listBackupSets(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        if (name.starts_with("Zvx") && it->is_directory(typeError)) {
            out.push_back(name);
        }
    }
    std::sort(out.begin(), out.end(), lessNoCase);
    return out;
}

const std::vector<SetDataFile>& backupDataFiles() {
    static const std::vector<SetDataFile> files = {
        {text::str(1244), data::SpeakerRecord::kSize},
        {text::str(1296), data::CongregationRecord::kSize},
        {text::str(1186), data::NameRecord::kSize},
        {text::str(1190), data::NameRecord::kSize},
        {text::str(1188), data::TopicRecord::kSize},
        {text::str(1189), data::WeekRecord::kSize},
        {text::str(1115), data::UnavailabilityMark::kSize},
        {text::str(1116), data::SpecialEventRecord::kSize},
        {text::str(1187), data::TalkRecord::kSize},
        {text::str(1185), data::WishList::kSize},
        {text::str(1114), data::ContactRecord::kSize},
    };
    return files;
}

BackupSource backupSourceOf(data::CZvDoc& doc, bool withMaps) {
    BackupSource s{doc.files(), doc.settingsFile(), {}};
    if (withMaps) {
        s.mapPictures = doc.congregations().mapPictures();
    }
    return s;
}

std::uintmax_t backupSize(const BackupSource& source) {
    std::uintmax_t total = 0;
    for (const auto& f : backupDataFiles()) {
        total += source.files.sizeOf(f.name);
    }
    data::FileSystem& fsys = source.files.fileSystem();
    if (!source.settingsFile.empty()) {
        total += fsys.sizeOf(source.settingsFile);
    }
    for (const auto& p : source.mapPictures) {
        total += fsys.sizeOf(p);
    }
    return total;
}

BackupResult writeBackup(const BackupSource& source, const fs::path& folder, const BackupTime& time,
                         const CopyProgress& progress) {
    const Snapshot s = snapshotOf(source, source.mapPictures);
    BackupResult r = writeSet(s, source.files.fileSystem(), folder, time, false, progress);
    if (r.done()) {
        pruneBackupSets(folder, kKeptSets, {r.set.filename().string()}, r);
    }
    return r;
}

void pruneBackupSets(const fs::path& folder, std::size_t keep,
                     const std::vector<std::string>& spare, BackupResult& result) {
    // Only folders that are sets by name ("Zvx_"), so that no other folder of the user's that
    // the list shows loses a file.
    std::vector<std::string> sets = listBackupSets(folder);
    std::erase_if(sets, [&](const std::string& name) { return !isBackupSet(folder / name); });
    if (sets.size() <= keep) {
        return;
    }
    std::size_t excess = sets.size() - keep;
    for (const auto& name : sets) {
        if (excess == 0) {
            break;
        }
        if (std::find(spare.begin(), spare.end(), name) != spare.end()) {
            continue;
        }
        --excess;
        if (const auto reason = removeSet(folder / name)) {
            result.notRemoved.push_back(name + ": " + *reason);
        } else {
            result.removed.push_back(name);
        }
    }
}

namespace {

// The set's files read into memory (the settings file under either name), with the reason
// why it cannot be restored when there is one.
Snapshot readSet(const fs::path& set, std::string& reason) {
    data::DataFiles in(set, nullptr);
    Snapshot s;
    for (const auto& f : backupDataFiles()) {
        std::optional<data::Bytes> bytes;
        if (in.exists(f.name)) {
            bytes = in.readAll(f.name);
            if (!bytes) {
                reason = setText("Die Datei %1 des Backup-Sets kann nicht gelesen werden.", f.name);
                return s;
            }
            if (bytes->size() % f.recordSize != 0) {
                reason = setText("Die Datei %1 des Backup-Sets ist beschädigt: ihre Länge ist "
                                 "keine ganze Zahl von Datensätzen.",
                                 f.name);
                return s;
            }
        }
        s.dataFiles.emplace_back(f.name, std::move(bytes));
    }
    for (const std::string_view name : {kSetSettingsName, kOldSetSettingsName}) {
        if (in.exists(std::string(name))) {
            s.settings = in.readAll(std::string(name));
            if (!s.settings) {
                reason = setText("Die Datei %1 des Backup-Sets kann nicht gelesen werden.",
                                 std::string(name));
                return s;
            }
            break;
        }
    }
    std::error_code ec;
    std::vector<std::string> pictures;
    for (auto it = fs::directory_iterator(set, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        if (isPictureName(name) && it->is_regular_file(typeError)) {
            pictures.push_back(name);
        }
    }
    std::sort(pictures.begin(), pictures.end());
    for (const auto& name : pictures) {
        auto bytes = in.readAll(name);
        if (!bytes) {
            reason = setText("Die Datei %1 des Backup-Sets kann nicht gelesen werden.", name);
            return s;
        }
        s.pictures.emplace_back(name, std::move(*bytes));
    }
    for (const int required : {1296, 1244}) {
        const auto& name = text::str(required);
        const auto it = std::find_if(s.dataFiles.begin(), s.dataFiles.end(),
                                     [&](const auto& f) { return f.first == name; });
        if (it == s.dataFiles.end() || !it->second) {
            reason = setText("Dem Backup-Set fehlt die Datei %1.", name);
            return s;
        }
    }
    // The set loads as the program would load it, in memory, touching nothing on disk.
    data::MemoryFileSystem memory;
    const fs::path trial = "/zelvo-backup-set-check";
    for (const auto& [name, bytes] : s.dataFiles) {
        if (bytes) {
            memory.put(trial / name, *bytes);
        }
    }
    platform::DefaultAnswerPrompt quiet;
    const platform::FixedClock clock(platform::LocalDate{2026, 1, 1});
    data::CZvDoc doc(trial, memory, trial / "no-settings.INI", quiet, clock);
    if (!doc.create()) {
        reason = "Die Daten des Backup-Sets lassen sich nicht laden.";
    }
    return s;
}

} // namespace

std::optional<std::string> checkBackupSet(const fs::path& set) {
    std::error_code ec;
    if (!isBackupSet(set) || !fs::is_directory(set, ec)) {
        return setText("%1 ist kein Backup-Set.", set.string());
    }
    std::string reason;
    (void)readSet(set, reason);
    if (reason.empty()) {
        return std::nullopt;
    }
    return reason;
}

RestoreResult restoreBackup(const BackupSource& target, const fs::path& set, const BackupTime& time,
                            const CopyProgress& progress) {
    RestoreResult r;
    fs::path setFolder = set;
    if (!setFolder.has_filename()) {
        setFolder = setFolder.parent_path();
    }
    if (auto refused = checkBackupSet(setFolder)) {
        r.reason = std::move(*refused);
        return r;
    }
    std::string reason;
    const Snapshot incoming = readSet(setFolder, reason);
    if (!reason.empty()) {
        r.reason = reason;
        return r;
    }

    // The current data, with the pictures that the set's pictures would replace.
    data::DataFiles& files = target.files;
    data::FileSystem& fsys = files.fileSystem();
    std::vector<fs::path> replacedPictures;
    for (const auto& [name, bytes] : incoming.pictures) {
        replacedPictures.push_back(files.directory() / name);
    }
    const Snapshot current = snapshotOf(target, replacedPictures);
    BackupResult saved =
        writeSet(current, fsys, setFolder.parent_path(), time, true, CopyProgress{});
    if (!saved.done()) {
        saved = writeSet(current, fsys, files.directory(), time, true, CopyProgress{});
    }
    if (!saved.done()) {
        r.outcome = RestoreOutcome::SafetyFailed;
        r.reason =
            setText("Die jetzigen Daten konnten nicht gesichert werden (%1). Es wurde "
                    "nichts wiederhergestellt.",
                    saved.failedFile.empty() ? setFolder.parent_path().string() : saved.failedFile);
        return r;
    }
    r.safetySet = saved.set;

    // Each step replaces one file whole; `undo` puts back what the steps so far changed.
    struct Undo {
        fs::path path;
        std::optional<data::Bytes> former;
    };
    std::vector<Undo> undo;
    const auto rollBack = [&] {
        for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
            const bool ok =
                it->former ? fsys.writeWhole(it->path, *it->former) : fsys.remove(it->path);
            if (!ok) {
                r.rolledBack = false;
            }
        }
    };
    const auto step = [&](const fs::path& path, const std::string& name,
                          const std::optional<data::Bytes>& former,
                          const std::optional<data::Bytes>& bytes) {
        if (progress) {
            progress(name);
        }
        const bool ok = bytes ? fsys.writeWhole(path, *bytes) : fsys.remove(path);
        if (!ok) {
            r.outcome = RestoreOutcome::CopyFailed;
            r.failedFile = name;
            rollBack();
            return false;
        }
        undo.push_back({path, former});
        (bytes ? r.restored : r.removed).push_back(name);
        return true;
    };
    for (std::size_t i = 0; i < incoming.dataFiles.size(); ++i) {
        const auto& [name, bytes] = incoming.dataFiles[i];
        const auto& former = current.dataFiles[i].second;
        if (!bytes && !former) {
            continue;
        }
        if (!step(files.directory() / name, name, former, bytes)) {
            break;
        }
    }
    if (r.outcome != RestoreOutcome::CopyFailed && incoming.settings &&
        !target.settingsFile.empty()) {
        step(target.settingsFile, target.settingsFile.filename().string(), current.settings,
             incoming.settings);
    }
    for (const auto& [name, bytes] : incoming.pictures) {
        if (r.outcome == RestoreOutcome::CopyFailed) {
            break;
        }
        std::optional<data::Bytes> former;
        for (const auto& [oldName, oldBytes] : current.pictures) {
            if (oldName == name) {
                former = oldBytes;
            }
        }
        step(files.directory() / name, name, former, bytes);
    }
    if (r.outcome == RestoreOutcome::CopyFailed) {
        r.restored.clear();
        r.removed.clear();
        r.reason = r.rolledBack
                       ? setText("%1 konnte nicht geschrieben werden. Die Daten sind wieder, wie "
                                 "sie vor der Wiederherstellung waren.",
                                 r.failedFile)
                       : text::format("%1 konnte nicht geschrieben werden, und nicht jede Datei "
                                      "ließ sich zurückholen. Die Daten von vorher liegen in: %2",
                                      r.failedFile, r.safetySet.string());
        return r;
    }
    r.outcome = RestoreOutcome::Done;
    return r;
}

std::string restoreMessage(const RestoreResult& result) {
    switch (result.outcome) {
    case RestoreOutcome::Done:
        return setText("Die Daten wurden wiederhergestellt. Die Daten von vorher wurden "
                       "gesichert in: %1",
                       result.safetySet.string());
    case RestoreOutcome::CopyFailed:
        if (!result.safetySet.empty() && result.rolledBack) {
            return result.reason + " " +
                   setText("Eine Sicherung liegt in: %1", result.safetySet.string());
        }
        return result.reason;
    case RestoreOutcome::Refused:
    case RestoreOutcome::SafetyFailed:
        return result.reason;
    }
    return result.reason;
}

} // namespace zelvo::exchange
