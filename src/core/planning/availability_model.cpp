/*
 * Shows one brother's unavailable weeks as 52 flags and stores what was changed. The constructor
 * reads the current state into before_ and copies it to selected_, setSelected() changes only the
 * copy, and accept() writes the differences between the two as marks. Rows, week indexes and week
 * numbers are three different counts: a row is added to firstRowWeek_ to get the index, and the
 * marks use the index plus one.
 */
#include "planning/availability_model.hpp"

#include <algorithm>

#include "data/czv_doc.hpp"
#include "planning/planning_rules.hpp"
#include "text/captions.hpp"

namespace zelvo::planning {
namespace {

constexpr unsigned kWeekListForm = 0x1A; // short month name and year

} // namespace

AvailabilityModel::AvailabilityModel(data::CZvDoc& doc, const AvailabilityRequest& request)
    : doc_(&doc), use_(request.use) {
    const data::BrotherTable& brothers = doc.brothers();
    // An index past the end leaves key_ at 0. The rows still get their week texts, but none is
    // marked and accept() does nothing.
    if (request.brotherIndex < brothers.size()) {
        key_ = brothers.keyAt(request.brotherIndex);
        title_ = brothers.displayName(request.brotherIndex, false);
    }
    // The week that contains today comes first.
    const unsigned current = doc.currentWeek();
    // Converts the week number to an index, and the test for 0 keeps the unsigned subtraction from
    // wrapping. With current week 10 the first row is index 9 and the last, row 51, is index 60.
    firstRowWeek_ = current > 0 ? current - 1 : 0;
    rows_.reserve(kWeeks);
    before_.assign(kWeeks, false);
    topRow_ = -1;
    for (int r = 0; r < kWeeks; ++r) {
        const unsigned k = weekIndexOfRow(r);
        rows_.push_back(doc.weekText(k + 1, kWeekListForm, 0));
        const bool marked = key_ != 0 && !available(doc, key_, k);
        before_[static_cast<std::size_t>(r)] = marked;
        // Only the first marked row is taken: with rows 3 and 7 marked, topRow_ stays 3. The -1
        // meaning "none yet" becomes 0 after the loop.
        if (marked && topRow_ < 0) {
            topRow_ = r;
        }
    }
    topRow_ = std::max(topRow_, 0);
    selected_ = before_;

    switch (use_) {
    case AvailabilityUse::Edit:
        suspended_ = false;
        break;
    case AvailabilityUse::EditWithSuspension:
        // The state comes from the request here, not from the brother table as in view use.
        suspended_ = request.suspended;
        break;
    case AvailabilityUse::View:
        suspended_ = key_ != 0 && brothers.suspended(key_);
        break;
    }
}

bool AvailabilityModel::okVisible() const {
    return use_ != AvailabilityUse::View;
}

bool AvailabilityModel::headingVisible() const {
    return use_ != AvailabilityUse::View;
}

std::string AvailabilityModel::heading() {
    return "Wähle verplante Wochen";
}

std::string AvailabilityModel::okCaption() {
    return std::string(text::caption::kOk);
}

std::string AvailabilityModel::cancelCaption() const {
    return std::string(use_ == AvailabilityUse::View ? text::caption::kClose
                                                     : text::caption::kCancel);
}

std::string AvailabilityModel::suspendCaption() {
    return "Suspendieren";
}

std::string AvailabilityModel::countBefore() {
    return "verplante";
}

std::string AvailabilityModel::countAfter() {
    return "Wochen";
}

const std::string& AvailabilityModel::rowText(int row) const {
    // Unlike selected(), this throws for a row outside the list; a negative row becomes a huge
    // index in the cast.
    return rows_.at(static_cast<std::size_t>(row));
}

unsigned AvailabilityModel::weekIndexOfRow(int row) const {
    return firstRowWeek_ + static_cast<unsigned>(row);
}

bool AvailabilityModel::selected(int row) const {
    return row >= 0 && row < kWeeks && selected_[static_cast<std::size_t>(row)];
}

void AvailabilityModel::setSelected(int row, bool on) {
    if (row >= 0 && row < kWeeks) {
        selected_[static_cast<std::size_t>(row)] = on;
    }
}

int AvailabilityModel::selectedCount() const {
    // Weeks already marked on opening count too, not just the new ones.
    return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

std::string AvailabilityModel::countText() const {
    return std::to_string(selectedCount());
}

bool AvailabilityModel::suspensionEnabled() const {
    // Only the brother editor stores the box; elsewhere a tick would be lost, so it is shown
    // but cannot be changed.
    return use_ == AvailabilityUse::EditWithSuspension;
}

void AvailabilityModel::setSuspended(bool on) {
    if (suspensionEnabled()) {
        suspended_ = on;
    }
}

void AvailabilityModel::accept(AvailabilityRequest& request) {
    if (use_ == AvailabilityUse::View || key_ == 0) {
        return;
    }
    data::UnavailabilityTable& marks = doc_->unavailability();
    bool added = false;
    for (int r = 0; r < kWeeks; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // Weeks left as they were are skipped, so a mark that exists is not added again, and
        // selecting a week and clearing it again changes nothing.
        if (selected_[i] == before_[i]) {
            continue;
        }
        // With firstRowWeek_ 9, row 2 is index 11 and is stored as week number 12.
        const auto weekNumber = static_cast<std::uint16_t>(weekIndexOfRow(r) + 1);
        if (selected_[i]) {
            marks.add(key_, weekNumber);
            added = true;
        } else {
            marks.remove(key_, weekNumber);
        }
    }
    if (added) {
        // Deleting him later must also clear his marks in the file.
        const std::uint16_t index = doc_->brothers().findByKey(key_);
        if (index != data::BrotherTable::kNotFound) {
            doc_->brothers().at(index).flags |= data::kBrotherHasMarks;
        }
    }
    marks.write(doc_->files());
    // The stored state becomes the new base, so a second accept() handles only changes made since
    // this one.
    before_ = selected_;
    if (use_ == AvailabilityUse::EditWithSuspension) {
        request.suspended = suspended_;
    }
}

} // namespace zelvo::planning
