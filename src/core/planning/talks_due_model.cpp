#include "planning/talks_due_model.hpp"

#include <algorithm>
#include <cstdio>

#include "data/czv_doc.hpp"
#include "planning/talk_recency.hpp"

namespace zelvo::planning {

namespace {

constexpr unsigned kDateForm = 26;
constexpr std::string_view kNeverHeard = "    -";

char priorityLetter(TalkPriority p) {
    switch (p) {
    case TalkPriority::High:
        return 'H';
    case TalkPriority::Low:
        return 'N';
    case TalkPriority::Medium:
        break;
    }
    return 'M';
}

} // namespace

TalksDueModel::TalksDueModel(data::CZvDoc& doc) : doc_(&doc), copy_(doc.wishList()) {
    rebuild();
    selected_ = rows_.empty() ? -1 : 0;
}

const std::string& TalksDueModel::title() {
    static const std::string t = "Fällige Vorträge";
    return t;
}

const std::vector<std::string>& TalksDueModel::columnHeadings() {
    static const std::vector<std::string> h{"Vortrag", "Priorität", "Zuletzt gehört"};
    return h;
}

const std::string& TalksDueModel::priorityText(TalkPriority priority) {
    static const std::string high = "Hoch";
    static const std::string medium = "Mittel";
    static const std::string low = "Niedrig";
    switch (priority) {
    case TalkPriority::High:
        return high;
    case TalkPriority::Low:
        return low;
    case TalkPriority::Medium:
        break;
    }
    return medium;
}

void TalksDueModel::rebuild() {
    const LastHeard heard(*doc_, doc_->firstShownWeek() + kRecentWeeks);
    rows_.clear();
    for (int n = 1; n <= kHighestListed; ++n) {
        if (!copy_.wanted.test(n)) {
            continue;
        }
        TalksDueRow row;
        row.talk = n;
        row.priority = static_cast<TalkPriority>(copy_.priority(n));
        const std::uint16_t week = heard.of(n);
        row.lastHeard = week != 0 ? doc_->weekText(week, kDateForm) : std::string(kNeverHeard);
        char number[8];
        std::snprintf(number, sizeof number, "%3d", n);
        row.text = std::string(number) + '\t' + priorityLetter(row.priority) + '\t' + row.lastHeard;
        rows_.push_back(std::move(row));
    }
    // The row stays where it was; a shorter list gives its last row.
    selected_ = rows_.empty() ? -1 : std::clamp(selected_, 0, static_cast<int>(rows_.size()) - 1);
}

void TalksDueModel::selectRow(int row) {
    if (row >= 0 && row < static_cast<int>(rows_.size())) {
        selected_ = row;
    }
}

std::string TalksDueModel::titleLine() const {
    if (selected_ < 0) {
        return {};
    }
    const auto index = doc_->talks().find(rows_[static_cast<std::size_t>(selected_)].talk);
    return index == data::TalkCatalogue::kNotFound ? std::string() : doc_->talks().at(index).title;
}

TalkPriority TalksDueModel::markedPriority() const {
    return selected_ < 0 ? TalkPriority::Medium
                         : rows_[static_cast<std::size_t>(selected_)].priority;
}

void TalksDueModel::setPriority(TalkPriority priority) {
    if (selected_ < 0) {
        return;
    }
    const int talk = rows_[static_cast<std::size_t>(selected_)].talk;
    copy_.highPriority.set(talk, priority == TalkPriority::High);
    copy_.lowPriority.set(talk, priority == TalkPriority::Low);
    rebuild();
}

void TalksDueModel::deleteSelected() {
    if (selected_ < 0) {
        return;
    }
    const int talk = rows_[static_cast<std::size_t>(selected_)].talk;
    copy_.wanted.set(talk, false);
    copy_.highPriority.set(talk, false);
    copy_.lowPriority.set(talk, false);
    rebuild();
}

void TalksDueModel::applyEdit(const std::optional<data::TalkSet>& due) {
    if (due) {
        copy_.wanted = *due;
    }
    rebuild();
}

std::vector<reports::TalksDueLine> TalksDueModel::printLines() const {
    std::vector<reports::TalksDueLine> lines;
    lines.reserve(rows_.size());
    for (const TalksDueRow& row : rows_) {
        const auto index = doc_->talks().find(row.talk);
        lines.push_back({row.talk,
                         index == data::TalkCatalogue::kNotFound ? std::string()
                                                                 : doc_->talks().at(index).title,
                         priorityWord(row.priority), row.lastHeard});
    }
    return lines;
}

bool TalksDueModel::ok() {
    doc_->wishList() = copy_;
    return doc_->writeWishList();
}

} // namespace zelvo::planning
