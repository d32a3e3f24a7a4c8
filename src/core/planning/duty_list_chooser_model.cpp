#include "planning/duty_list_chooser_model.hpp"

#include <algorithm>

#include "data/czv_doc.hpp"
#include "planning/planning_rules.hpp"
#include "text/cp1252.hpp"
#include "text/strings.hpp"

namespace zelvo::planning {
namespace {

constexpr int kUnavailableText = 1097; // "* Nicht verfügbar - %1"
constexpr int kSuspendedText = 1300;   // "Suspendiert"
constexpr int kChooseText = 1259;      // "Wählen"
constexpr int kViewListText = 1020;    // "Liste ansehen"
constexpr unsigned kNoteDateForm = 0x02;

} // namespace

DutyListChooserModel::DutyListChooserModel(data::CZvDoc& doc, const DutyListRequest& request)
    : doc_(&doc), request_(request) {
    for (const data::HomeBrotherEntry& h : doc.homeBrothers().entries()) {
        duties_.push_back(h.duties);
    }
    buildChoiceList();
    for (std::size_t r = 0; r < choiceListed_.size(); ++r) {
        if (request_.currentBrother != 0 && choiceListed_[r].key == request_.currentBrother) {
            choice_ = static_cast<int>(r);
            break;
        }
    }
    buildEditList();
}

std::uint16_t DutyListChooserModel::mask() const {
    if (request_.dutyBit < 1 || request_.dutyBit > 7) {
        return 0;
    }
    return static_cast<std::uint16_t>(1u << request_.dutyBit);
}

std::string DutyListChooserModel::title() const {
    if (request_.brotherChoiceMode) {
        return text::str(kChooseText);
    }
    switch (request_.dutyBit) {
    case 1:
        return "Vortragsredner außerhalb";
    case 2:
        return dutyName(kChairman);
    case 4:
        return dutyName(kReader);
    default:
        return {};
    }
}

std::string DutyListChooserModel::okCaption() const {
    return request_.currentBrother != 0 ? text::str(kChooseText) : std::string("OK");
}

bool DutyListChooserModel::okVisible() const {
    return !(editing_ && request_.currentBrother != 0);
}

std::string DutyListChooserModel::cancelCaption() {
    return text::str(1260);
}

std::string DutyListChooserModel::switchCaption() const {
    return editing_ ? text::str(kViewListText) : std::string("Bearbeiten Liste");
}

bool DutyListChooserModel::switchVisible() const {
    return !request_.brotherChoiceMode;
}

void DutyListChooserModel::pressSwitch() {
    if (!switchVisible()) {
        return;
    }
    editing_ = !editing_;
    if (editing_) {
        buildEditList();
    } else {
        buildChoiceList();
    }
}

std::string DutyListChooserModel::nameAt(std::size_t position) const {
    const data::HomeBrotherEntry& h = doc_->homeBrothers().at(position);
    const std::size_t index = doc_->brothers().findByKey(h.key);
    if (index == data::BrotherTable::kNotFound) {
        return {};
    }
    const data::BrotherEntry& b = doc_->brothers().at(index);
    if (text::trimmed(b.firstName).empty() && text::trimmed(b.lastName).empty()) {
        return {};
    }
    // Last name first, as the list is sorted.
    return doc_->brothers().displayName(index, !doc_->firstNameFirst());
}

bool DutyListChooserModel::suspendedAt(std::size_t position) const {
    return doc_->brothers().suspended(doc_->homeBrothers().at(position).key);
}

void DutyListChooserModel::buildChoiceList() {
    const std::optional<std::uint16_t> kept = chosenBrother();
    choiceListed_.clear();
    choiceRows_.clear();
    choice_ = -1;
    bool anyUnavailable = false;
    const data::HomeBrotherList& home = doc_->homeBrothers();
    for (std::size_t p = 0; p < home.size() && p < duties_.size(); ++p) {
        const std::uint16_t key = home.at(p).key;
        const std::string name = nameAt(p);
        if (text::trimmed(name).empty()) {
            continue;
        }
        if (request_.brotherChoiceMode ? dutyCount(*doc_, key) == 0 : (duties_[p] & mask()) == 0) {
            continue;
        }
        std::string row = name;
        if (suspendedAt(p)) {
            row = "* " + row + " (" + text::str(kSuspendedText) + ")";
        }
        if (request_.weekIndex != 0 && !available(*doc_, key, request_.weekIndex)) {
            row = "* " + row;
            anyUnavailable = true;
        }
        if (kept && *kept == key) {
            choice_ = static_cast<int>(choiceListed_.size());
        }
        choiceListed_.push_back({p, key});
        choiceRows_.push_back(std::move(row));
    }
    unavailableNote_.clear();
    if (anyUnavailable) {
        unavailableNote_ = text::format(text::str(kUnavailableText),
                                        doc_->weekText(request_.weekIndex + 1, kNoteDateForm, 0));
    }
}

void DutyListChooserModel::buildEditList() {
    editListed_.clear();
    editRows_.clear();
    editSelected_.clear();
    const data::HomeBrotherList& home = doc_->homeBrothers();
    for (std::size_t p = 0; p < home.size() && p < duties_.size(); ++p) {
        const std::string name = nameAt(p);
        if (text::trimmed(name).empty()) {
            continue;
        }
        std::string row = name;
        if (suspendedAt(p)) {
            row += " (" + text::str(kSuspendedText) + ")";
        }
        editListed_.push_back({p, home.at(p).key});
        editRows_.push_back(std::move(row));
        editSelected_.push_back((duties_[p] & mask()) != 0);
    }
}

void DutyListChooserModel::choose(int row) {
    if (editing_) {
        return;
    }
    choice_ = row >= 0 && row < static_cast<int>(choiceListed_.size()) ? row : -1;
}

std::optional<std::uint16_t> DutyListChooserModel::chosenBrother() const {
    if (choice_ < 0 || choice_ >= static_cast<int>(choiceListed_.size())) {
        return std::nullopt;
    }
    return choiceListed_[static_cast<std::size_t>(choice_)].key;
}

bool DutyListChooserModel::rowSelected(int row) const {
    return editing_ && row >= 0 && row < static_cast<int>(editSelected_.size()) &&
           editSelected_[static_cast<std::size_t>(row)];
}

void DutyListChooserModel::setRowSelected(int row, bool on) {
    if (!editing_ || row < 0 || row >= static_cast<int>(editSelected_.size())) {
        return;
    }
    editSelected_[static_cast<std::size_t>(row)] = on;
    // Every listed brother takes the bit from his row; those not listed keep theirs.
    const std::uint16_t m = mask();
    for (std::size_t r = 0; r < editListed_.size(); ++r) {
        std::uint16_t& bits = duties_[editListed_[r].position];
        bits = editSelected_[r] ? static_cast<std::uint16_t>(bits | m)
                                : static_cast<std::uint16_t>(bits & ~m);
    }
}

void DutyListChooserModel::setSelectedRows(const std::vector<int>& rows) {
    if (!editing_) {
        return;
    }
    std::fill(editSelected_.begin(), editSelected_.end(), false);
    for (const int r : rows) {
        if (r >= 0 && r < static_cast<int>(editSelected_.size())) {
            editSelected_[static_cast<std::size_t>(r)] = true;
        }
    }
    if (!editSelected_.empty()) {
        setRowSelected(0, editSelected_[0]);
    }
}

DutyListChooserModel::Result DutyListChooserModel::accept() {
    if (editing_) {
        buildChoiceList();
    }
    const std::optional<std::uint16_t> brother = chosenBrother();
    if (request_.brotherChoiceMode && !brother) {
        return {false, std::nullopt};
    }
    data::HomeBrotherList& home = doc_->homeBrothers();
    for (std::size_t p = 0; p < home.size() && p < duties_.size(); ++p) {
        home.at(p).duties = duties_[p];
    }
    doc_->brothers().writeDutyBits();
    return {true, brother};
}

} // namespace zelvo::planning
