/*
 * Offers the document's congregations as rows, narrowed by circuit and, in schedule mode, to those
 * with a visit in the weeks around now, and returns the key of the chosen row. The constructor and
 * chooseCircuit() settle the circuit filter and then call fill(), which rebuilds names and keys
 * side by side and resets the selection. Key 0 means no limit, for circuits and congregations
 * alike.
 */
#include "editors/congregation_picker_model.hpp"

#include <algorithm>

#include "data/czv_doc.hpp"

namespace zelvo::editors {

// circuitFilterVisible() runs while circuitKey_ is being set, so doc_ and mode_ must stay declared
// before it. A filter the user could not see is dropped.
CongregationPickerModel::CongregationPickerModel(const data::CZvDoc& doc, PickerMode mode,
                                                 std::uint16_t circuitKey)
    : doc_(doc), mode_(mode), circuitKey_(circuitFilterVisible() ? circuitKey : 0) {
    // An unknown circuit would have no entry in the drop-down, so it counts as all circuits.
    if (doc_.circuits().findByKey(circuitKey_) <= 0) {
        circuitKey_ = 0;
    }
    fill();
}

const std::string& CongregationPickerModel::title() {
    static const std::string s = "Wähle Versammlung";
    return s;
}

bool CongregationPickerModel::circuitFilterVisible() const {
    return doc_.circuits().size() >= 2 && mode_ != PickerMode::InSchedule;
}

std::vector<std::string> CongregationPickerModel::circuitChoices() const {
    std::vector<std::string> out{std::string(kAllCircuits)};
    for (std::size_t i = 0; i < doc_.circuits().size(); ++i) {
        out.push_back(doc_.circuits().name(i));
    }
    return out;
}

int CongregationPickerModel::circuitChoice() const {
    // Entry 0 is "Alle Kreise", so the position from findByKey(), counted from 1, is already the
    // entry number.
    return circuitKey_ == 0 ? 0 : doc_.circuits().findByKey(circuitKey_);
}

void CongregationPickerModel::chooseCircuit(int choice) {
    if (choice <= 0 || static_cast<std::size_t>(choice) > doc_.circuits().size()) {
        circuitKey_ = 0;
    } else {
        circuitKey_ = doc_.circuits().at(static_cast<std::size_t>(choice - 1)).key;
    }
    fill();
}

bool CongregationPickerModel::inSchedule(const data::CZvDoc& doc, std::uint16_t key) {
    if (key == 0 || key == doc.ownCongregation()) {
        return false;
    }
    // Signed, so that week 0 gives -1, which is raised to 0; an unsigned value would wrap round.
    // For week 100 the weeks 99 to 254 are searched.
    const auto c = static_cast<long>(doc.currentWeek());
    for (long w = std::max(0L, c - 1); w <= c + 154; ++w) {
        const auto& week = doc.weeks().week(static_cast<unsigned>(w));
        if (week.congregation == key ||
            std::find(week.outCongregation.begin(), week.outCongregation.end(), key) !=
                week.outCongregation.end()) {
            return true;
        }
    }
    return false;
}

void CongregationPickerModel::fill() {
    rows_.clear();
    keys_.clear();
    if (mode_ == PickerMode::Any) {
        rows_.emplace_back(kAllCongregations);
        keys_.push_back(0);
    }
    const auto& table = doc_.congregations();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& e = table.at(i);
        // The circuit is compared first because it is cheap; inSchedule() may read 156 weeks for
        // one congregation.
        if (circuitKey_ != 0 && e.circuitKey != circuitKey_) {
            continue;
        }
        if (mode_ == PickerMode::InSchedule && !inSchedule(doc_, e.key)) {
            continue;
        }
        rows_.push_back(e.name);
        keys_.push_back(e.key);
    }
    selected_ = rows_.empty() ? -1 : 0;
    if (mode_ == PickerMode::Export) {
        // The export starts on the own congregation, unless the circuit filter has left it out;
        // then the first row stays selected.
        const auto own = std::find(keys_.begin(), keys_.end(), doc_.ownCongregation());
        if (own != keys_.end()) {
            selected_ = static_cast<int>(own - keys_.begin());
        }
    }
}

void CongregationPickerModel::select(int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < rows_.size()) {
        selected_ = row;
    }
}

std::uint16_t CongregationPickerModel::chosenKey() const {
    // fill() and select() keep selected_ inside the rows or at -1, so no upper bound is checked.
    return selected_ < 0 ? 0 : keys_[static_cast<std::size_t>(selected_)];
}

} // namespace zelvo::editors
