#pragma once
// What a loader did with a data file: how many records it read and kept, and one line for each
// record it dropped or repaired. The program itself ignores this; the check tool prints it.
// A damaged file can hold millions of bad records, so only the first lines of each file are
// kept (and only their texts are ever built); the rest are counted.
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zelvo::data {

struct LoadIssue {
    std::string file;
    std::size_t record = 0; // position of the record in the file, counting from 0
    std::string reason;     // plain English
    bool dropped = true;    // false: the record was kept after a repair
    bool usual = false;     // left out or put right at every start; no sign of damage
};

// Lines kept per file, of the usual issues and of the others; further issues of the file are
// only counted.
inline constexpr std::size_t kListedIssuesPerFile = 100;

struct FileLoadStats {
    std::string file;
    std::size_t read = 0;           // records found in the file (a partial last record counts)
    std::size_t kept = 0;           // records that entered the table
    bool missing = false;           // the file could not be opened
    std::string note;               // a remark on the whole file, e.g. that defaults were used
    std::size_t issues = 0;         // records dropped or repaired, listed or not
    std::size_t usualIssues = 0;    // of them, those left out or put right at every start
    std::size_t unlistedIssues = 0; // of them, those beyond the listed lines
    std::size_t unlistedUsual = 0;  // of the unlisted, the usual ones
};

struct LoadReport {
    std::vector<FileLoadStats> files;
    std::vector<LoadIssue> issues;

    const FileLoadStats* statsOf(const std::string& file) const {
        for (const auto& f : files) {
            if (f.file == file) {
                return &f;
            }
        }
        return nullptr;
    }
    std::vector<LoadIssue> issuesOf(const std::string& file) const {
        std::vector<LoadIssue> out;
        for (const auto& i : issues) {
            if (i.file == file) {
                out.push_back(i);
            }
        }
        return out;
    }
};

// A loader's handle on one file's entry of a report; every call does nothing when the report
// is null, so loaders need not test for it.
class LoadRecorder {
public:
    LoadRecorder(LoadReport* report, std::string file) : report_(report), file_(std::move(file)) {
        if (report_ != nullptr) {
            index_ = report_->files.size();
            report_->files.push_back({file_, 0, 0, false, {}, 0, 0, 0, 0});
        }
    }

    void setMissing() {
        if (report_ != nullptr) {
            stats().missing = true;
        }
    }
    void setNote(std::string note) {
        if (report_ != nullptr) {
            stats().note = std::move(note);
        }
    }
    void setRead(std::size_t n) {
        if (report_ != nullptr) {
            stats().read = n;
        }
    }
    void setKept(std::size_t n) {
        if (report_ != nullptr) {
            stats().kept = n;
        }
    }
    // `reason` is a text or a function that makes it; the function is called only when the
    // line is kept.
    template <class Reason> void dropped(std::size_t record, Reason&& reason) {
        add(record, std::forward<Reason>(reason), true, false);
    }
    template <class Reason> void repaired(std::size_t record, Reason&& reason) {
        add(record, std::forward<Reason>(reason), false, false);
    }
    // The same for what every start leaves out or puts right (passed marks, old labels).
    template <class Reason> void droppedAsUsual(std::size_t record, Reason&& reason) {
        add(record, std::forward<Reason>(reason), true, true);
    }
    template <class Reason> void repairedAsUsual(std::size_t record, Reason&& reason) {
        add(record, std::forward<Reason>(reason), false, true);
    }

private:
    FileLoadStats& stats() { return report_->files[index_]; }
    template <class Reason> void add(std::size_t record, Reason&& reason, bool drop, bool usual) {
        if (report_ == nullptr) {
            return;
        }
        FileLoadStats& s = stats();
        ++s.issues;
        s.usualIssues += usual ? 1 : 0;
        // The usual ones are counted apart, so that a file full of passed marks still lists
        // its damage.
        std::size_t& listed = usual ? listedUsual_ : listedDamage_;
        if (listed >= kListedIssuesPerFile) {
            ++s.unlistedIssues;
            s.unlistedUsual += usual ? 1 : 0;
            return;
        }
        ++listed;
        std::string text;
        if constexpr (std::is_invocable_v<Reason&>) {
            text = reason();
        } else {
            text = std::forward<Reason>(reason);
        }
        report_->issues.push_back({file_, record, std::move(text), drop, usual});
    }

    LoadReport* report_;
    std::string file_;
    std::size_t index_ = 0;
    std::size_t listedUsual_ = 0;
    std::size_t listedDamage_ = 0;
};

} // namespace zelvo::data
