#pragma once
// What a loader did with a data file: how many records it read and kept, and one line for each
// record it dropped or repaired. The program itself ignores this; the check tool prints it.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zelvo::data {

struct LoadIssue {
    std::string file;
    std::size_t record = 0; // position of the record in the file, counting from 0
    std::string reason;     // plain English
    bool dropped = true;    // false: the record was kept after a repair
};

struct FileLoadStats {
    std::string file;
    std::size_t read = 0; // records found in the file (a partial last record counts)
    std::size_t kept = 0; // records that entered the table
    bool missing = false; // the file could not be opened
    std::string note;     // a remark on the whole file, e.g. that defaults were used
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
            report_->files.push_back({file_, 0, 0, false, {}});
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
    void dropped(std::size_t record, std::string reason) { add(record, std::move(reason), true); }
    void repaired(std::size_t record, std::string reason) { add(record, std::move(reason), false); }

private:
    FileLoadStats& stats() { return report_->files[index_]; }
    void add(std::size_t record, std::string reason, bool drop) {
        if (report_ != nullptr) {
            report_->issues.push_back({file_, record, std::move(reason), drop});
        }
    }

    LoadReport* report_;
    std::string file_;
    std::size_t index_ = 0;
};

} // namespace zelvo::data
