#include "reports/print_job_memo.hpp"

#include <map>

namespace zelvo::reports {

namespace {

// The one thread draws every report; a job is open from its first pass to its last.
struct JobState {
    bool open = false;
    std::map<std::string, std::shared_ptr<const void>> kept;
};

JobState& state() {
    static JobState s;
    return s;
}

} // namespace

PrintJobMemo::PrintJobMemo() {
    if (!state().open) {
        state().open = true;
        owner_ = true;
    }
}

PrintJobMemo::~PrintJobMemo() {
    if (owner_) {
        state().kept.clear();
        state().open = false;
    }
}

bool PrintJobMemo::active() {
    return state().open;
}

std::shared_ptr<const void> PrintJobMemo::findErased(const std::string& key) {
    if (!state().open)
        return nullptr;
    const auto it = state().kept.find(key);
    return it == state().kept.end() ? nullptr : it->second;
}

void PrintJobMemo::keepErased(const std::string& key, std::shared_ptr<const void> value) {
    if (state().open)
        state().kept[key] = std::move(value);
}

} // namespace zelvo::reports
