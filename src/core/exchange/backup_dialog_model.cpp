#include "exchange/backup_dialog_model.hpp"

#include <system_error>
#include <utility>

#include "data/czv_doc.hpp"
#include "data/ini_file.hpp"
#include "platform/prompt.hpp"
#include "text/captions.hpp"
#include "text/strings.hpp"

namespace zelvo::exchange {

namespace fs = std::filesystem;
namespace bt = backup_text;

std::string withSeparator(const fs::path& folder) {
    std::string s = folder.string();
    if (s.empty() || s.back() != '/') {
        s += '/';
    }
    return s;
}

namespace {

// The folder without its separator, so that filename() and parent_path() see its own name.
fs::path bare(const std::string& folder) {
    fs::path p = folder;
    return p.has_filename() ? p : p.parent_path();
}

bool isFolder(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p, ec);
}

} // namespace

BackupDialogModel::BackupDialogModel(data::CZvDoc& doc, platform::Prompt& prompt, BackupMode mode,
                                     std::function<BackupTime()> now)
    : doc_(doc), prompt_(prompt), mode_(mode), now_(std::move(now)) {
    const data::IniFile ini(doc_.settingsFile());
    const fs::path stored = ini.getString(bt::kSettingsSection, bt::kSettingsKey, "");
    folder_ = withSeparator(isFolder(stored) ? stored : doc_.files().directory());
    if (mode_ == BackupMode::Restore) {
        listSets();
    }
    refresh();
}

std::string BackupDialogModel::title() const {
    return std::string(mode_ == BackupMode::Backup ? bt::kBackupTitle : bt::kRestoreTitle);
}

std::string BackupDialogModel::sizeLine() const {
    const BackupSource source = backupSourceOf(doc_, withMaps_);
    return text::format(bt::kSizeLine, bt::kSpaceNeeded, std::to_string(backupSize(source)));
}

std::string BackupDialogModel::folderGroupCaption() const {
    return std::string(mode_ == BackupMode::Backup ? bt::kBackupFolderGroup
                                                   : bt::kRestoreFolderGroup);
}

int BackupDialogModel::selectedSet() const {
    const fs::path f = bare(folder_);
    if (!isBackupSet(f)) {
        return -1;
    }
    for (std::size_t i = 0; i < sets_.size(); ++i) {
        if (sets_[i] == f.filename().string()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void BackupDialogModel::selectSet(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= sets_.size()) {
        return;
    }
    fs::path base = bare(folder_);
    if (isBackupSet(base)) {
        base = base.parent_path();
    }
    folder_ = withSeparator(base / sets_[static_cast<std::size_t>(index)]);
    refresh();
}

bool BackupDialogModel::okVisible() const {
    return mode_ == BackupMode::Backup || isBackupSet(bare(folder_));
}

std::string BackupDialogModel::cancelCaption() const {
    return std::string(done_ ? text::caption::kClose : text::caption::kCancel);
}

void BackupDialogModel::applyBrowse(const fs::path& chosen) {
    if (chosen.empty()) {
        return;
    }
    const fs::path f = bare(chosen.string());
    if (mode_ == BackupMode::Restore) {
        folder_ = withSeparator(f);
        if (isBackupSet(f)) {
            setListVisible_ = false;
        } else {
            listSets();
        }
    } else if (isBackupSet(f)) {
        prompt_.message(text::format(bt::kSetAsTarget, f.string()), platform::PromptIcon::Warning);
        folder_ = withSeparator(f.parent_path());
    } else {
        folder_ = withSeparator(f);
    }
    refresh();
}

void BackupDialogModel::listSets() {
    sets_ = listBackupSets(bare(folder_));
    setListVisible_ = !sets_.empty();
}

void BackupDialogModel::refresh() {
    if (done_) {
        return;
    }
    if (mode_ == BackupMode::Backup) {
        status_ = text::format(bt::kReadyToBackup, folder_);
    } else {
        status_ = isBackupSet(bare(folder_)) ? text::format(bt::kReadyToRestore, folder_) : "";
    }
}

void BackupDialogModel::setStatus(std::string text) {
    status_ = std::move(text);
    if (statusListener_) {
        statusListener_();
    }
}

bool BackupDialogModel::ok() {
    if (mode_ == BackupMode::Backup) {
        return done_ || runBackup();
    }
    return okVisible() && runRestore();
}

bool BackupDialogModel::runBackup() {
    const BackupResult r = writeBackup(
        backupSourceOf(doc_, withMaps_), bare(folder_), now_(),
        [this](const std::string& name) { setStatus(text::format(bt::kBackingUp, name)); });
    switch (r.outcome) {
    case BackupOutcome::SetExists:
    case BackupOutcome::FolderFailed:
        setStatus(std::string(bt::kRetry));
        return false;
    case BackupOutcome::CopyFailed:
        setStatus(text::format(bt::kBackupFailed, r.failedFile));
        return false;
    case BackupOutcome::Done:
        break;
    }
    for (const auto& failure : r.notRemoved) {
        prompt_.message(failure, platform::PromptIcon::Error);
    }
    done_ = true;
    setStatus(std::string(bt::kBackupDone));
    // A folder whose name 1252 cannot hold is simply not remembered.
    data::IniFile(doc_.settingsFile()).writeString(bt::kSettingsSection, bt::kSettingsKey, folder_);
    return false;
}

bool BackupDialogModel::runRestore() {
    const RestoreResult r = restoreBackup(
        backupSourceOf(doc_, false), bare(folder_), now_(),
        [this](const std::string& name) { setStatus(text::format(bt::kRestoring, name)); });
    if (r.outcome == RestoreOutcome::Refused || r.outcome == RestoreOutcome::SafetyFailed) {
        refresh();
        if (statusListener_) {
            statusListener_();
        }
        prompt_.message(restoreMessage(r), platform::PromptIcon::Error);
        return false;
    }
    done_ = true;
    // Even a restore that was put back may have changed what the tables were loaded from.
    doc_.reloadAll();
    doc_.setViewRefresh(true);
    prompt_.message(restoreMessage(r),
                    r.done() ? platform::PromptIcon::Information : platform::PromptIcon::Error);
    return true;
}

} // namespace zelvo::exchange
