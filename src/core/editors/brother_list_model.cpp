#include "editors/brother_list_model.hpp"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "data/czv_doc.hpp"
#include "editors/search_words.hpp"
#include "text/cp1252.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::editors {
namespace {

constexpr int kChooseRoleId = 1021;     // "Wähle %1"
constexpr int kUnavailableId = 1097;    // "* Nicht verfügbar - %1"
constexpr int kNoCongregationId = 1194; // "* Keine Versammlung"
constexpr int kChooseId = 1259;         // "Wählen"
constexpr int kCancelId = 1260;         // "Abbrechen"
constexpr int kSuspendedId = 1300;      // "Suspendiert"
constexpr int kNewSpeakerId = 1047;     // "Neuer Redner"

// None gives 0, which is no text to show; title() tests the role before it asks here.
int roleNameId(BrotherRole role) {
    switch (role) {
    case BrotherRole::ElderCoordinator:
        return 1022;
    case BrotherRole::TalkCoordinator:
        return 1023;
    case BrotherRole::Secretary:
        return 1024;
    case BrotherRole::Speaker:
        return 1036;
    case BrotherRole::OutgoingSpeaker:
        return 1037;
    case BrotherRole::None:
        break;
    }
    return 0;
}

// With "Suspendiert" and 3 the result is "Suspendiert ( 3 )".
std::string countText(std::string_view what, std::size_t n) {
    return std::string(what) + " ( " + std::to_string(n) + " )";
}

constexpr std::size_t kPhoneOffset = 120;
constexpr std::size_t kPhoneSize = 16;

} // namespace

BrotherListModel::BrotherListModel(data::CZvDoc& doc, BrotherListParams params)
    : doc_(&doc), params_(params) {
    // The rows must exist before the preselected brother can be looked up. If he is unknown or
    // filtered out, the first row stays selected.
    fill();
    if (params_.preselectedKey != 0 && params_.role != BrotherRole::None) {
        const auto index = doc_->brothers().findByKey(params_.preselectedKey);
        if (index != data::BrotherTable::kNotFound) {
            const int row = rowOfBrother(index);
            if (row >= 0) {
                selected_ = row;
            }
        }
    }
}

// An excluded congregation makes a chooser even without a role. When both are set the role wins:
// title() names it and takeOver() is false.
bool BrotherListModel::chooser() const {
    return params_.role != BrotherRole::None || params_.excluded != 0;
}

std::string BrotherListModel::title() const {
    if (params_.role != BrotherRole::None) {
        return text::format(text::str(kChooseRoleId), text::str(roleNameId(params_.role)));
    }
    if (params_.excluded != 0) {
        return text::format(text::str(kChooseRoleId), text::str(1036));
    }
    return "Brüder";
}

std::string BrotherListModel::editCaption() const {
    return chooser() ? "&" + text::str(kChooseId) : std::string("&Bearbeiten...");
}

std::string BrotherListModel::closeCaption() const {
    if (params_.role != BrotherRole::None) {
        return "&" + text::str(kCancelId);
    }
    return params_.excluded != 0 ? text::str(kCancelId) : std::string("&Schliessen");
}

bool BrotherListModel::addVisible() const {
    return params_.role == BrotherRole::None;
}

std::string BrotherListModel::addCaption() const {
    return takeOver() ? text::str(kNewSpeakerId) : std::string("&Brüder hinzufügen");
}

std::string BrotherListModel::searchLabel() {
    return "S&uchen:";
}

const std::string& BrotherListModel::rowText(std::size_t row) const {
    static const std::string none;
    if (row >= shown_.size()) {
        return none;
    }
    return shownTexts_.empty() ? texts_[shown_[row]] : shownTexts_[row];
}

bool BrotherListModel::congregationColumn() const {
    // Lists of one congregation, and the outgoing speaker chooser with its week column, have
    // no use for it.
    return params_.congregation == 0 && !searchWords_.empty() &&
           !(params_.weekIndex != 0 && params_.role == BrotherRole::OutgoingSpeaker);
}

std::size_t BrotherListModel::brotherIndexOfRow(std::size_t row) const {
    // A row out of range gives the table size, one past the last valid index, so callers can pass
    // it on to rowOfBrother() and get -1.
    return row < shown_.size() ? listed_[shown_[row]] : doc_->brothers().size();
}

void BrotherListModel::select(int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < shown_.size()) {
        selected_ = row;
    }
}

int BrotherListModel::rowOfBrother(std::size_t brotherIndex) const {
    for (std::size_t row = 0; row < shown_.size(); ++row) {
        if (listed_[shown_[row]] == brotherIndex) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

std::string BrotherListModel::outgoingWeekText(std::uint16_t key) const {
    const unsigned w = params_.weekIndex;
    const auto& weeks = doc_->weeks();
    // The loop below looks up to 7 weeks back; this bound keeps w - d above the first week held
    // and the unsigned subtraction from wrapping. With a first week of 0 and w = 8 the lowest week
    // read is 1.
    if (w < doc_->firstWeekHeld() + 8) {
        return {};
    }
    const auto outgoingIn = [&](unsigned k) {
        const auto& out = weeks.week(k).outSpeaker;
        return std::find(out.begin(), out.end(), key) != out.end();
    };
    // Searches outwards from the week, the earlier side first, so the nearest talk wins. With w =
    // 20 and talks in weeks 18 and 22, d = 2 finds 18 and the text is that of week number 19.
    for (unsigned d = 0; d <= 7; ++d) {
        for (const unsigned k : {w - d, w + d}) {
            if (outgoingIn(k)) {
                return "\t # " + doc_->weekText(k + 1, 9);
            }
        }
    }
    return {};
}

// Builds one row and reports its marks through the three flags, which fill() adds up for the
// footers. Marks go in at the front one after another, so the last one stands outermost: a
// suspended, unavailable brother without congregation reads "* (§) * " before his name.
std::string BrotherListModel::rowTextOf(std::size_t i, bool& noCongregation, bool& suspended,
                                        bool& unavailable) const {
    const auto& brothers = doc_->brothers();
    const auto& e = brothers.at(i);
    std::string text = brothers.displayName(i, params_.congregation == 0);
    noCongregation = e.congregationKey == 0;
    suspended = (e.flags & data::kBrotherSuspended) != 0;
    unavailable = false;
    if (noCongregation) {
        text.insert(0, "* ");
    }
    if (suspended) {
        text.insert(0, "(§) ");
    }
    // Week index 0 means no week, so neither availability nor the outgoing column is worked out.
    if (params_.weekIndex != 0) {
        if (!doc_->unavailability().available(e.key,
                                              static_cast<std::uint16_t>(params_.weekIndex + 1))) {
            unavailable = true;
            text.insert(0, "* ");
        }
        if (params_.role == BrotherRole::OutgoingSpeaker) {
            if ((e.flags & data::kBrotherServant) != 0) {
                text += " (DAG)";
            }
            text += outgoingWeekText(e.key);
        }
    }
    return text;
}

void BrotherListModel::fill() {
    const auto& brothers = doc_->brothers();
    listed_.clear();
    texts_.clear();
    index_.clear();
    std::size_t noCongregation = 0;
    std::size_t suspended = 0;
    bool anyUnavailable = false;
    for (std::size_t i = 0; i < brothers.size(); ++i) {
        const auto& e = brothers.at(i);
        if (params_.congregation != 0 && e.congregationKey != params_.congregation) {
            continue;
        }
        // The test for 0 matters: without it, brothers without congregation would drop out
        // whenever nothing is excluded.
        if (params_.excluded != 0 && e.congregationKey == params_.excluded) {
            continue;
        }
        if (params_.role == BrotherRole::OutgoingSpeaker &&
            (!brothers.givesOutsideTalks(i) || !brothers.hasTalk(i, 0))) {
            continue;
        }
        bool none = false;
        bool susp = false;
        bool unavailable = false;
        // The text and the table index are pushed together, after the last filter, so that both
        // vectors keep the same positions.
        texts_.push_back(rowTextOf(i, none, susp, unavailable));
        listed_.push_back(i);
        noCongregation += none ? 1 : 0;
        suspended += susp ? 1 : 0;
        anyUnavailable = anyUnavailable || unavailable;
    }
    // Both kinds of row use the mark "* ", but there is one footer line for it. With a week it
    // speaks of unavailability, without one it counts the brothers without congregation. The
    // counts cover the listed brothers, whatever the search hides.
    if (params_.weekIndex != 0) {
        footer1_ = anyUnavailable ? text::format(text::str(kUnavailableId),
                                                 doc_->weekText(params_.weekIndex + 1, 2))
                                  : std::string();
    } else {
        footer1_ =
            noCongregation > 0 ? countText(text::str(kNoCongregationId), noCongregation) : "";
    }
    footer2_ = suspended > 0 ? "(§) " + countText(text::str(kSuspendedId), suspended) : "";
    // Built with the rows, so that every keystroke only compares.
    buildSearchIndex();
    // The search words survive a refill, so a narrowed list stays narrowed. This needs the index
    // just built.
    applySearch(-1);
}

// The selection is kept by row number, not by brother, so it may land on another one when rows
// were added or removed. With 5 rows, row 3 stays selected while row 4 goes back to row 0.
void BrotherListModel::refill() {
    const int keep = selected_;
    fill();
    const int count = static_cast<int>(shown_.size());
    selected_ = count == 0 ? -1 : (keep >= 0 && keep < count - 1 ? keep : 0);
}

void BrotherListModel::buildSearchIndex() {
    const auto& brothers = doc_->brothers();
    const auto file = doc_->files().readAll(data::BrotherTable::fileName());
    std::unordered_map<std::uint16_t, std::string> congregationNames;
    index_.clear();
    index_.reserve(listed_.size());
    congregationOf_.clear();
    congregationOf_.reserve(listed_.size());
    congregationNames_.clear();
    for (const std::size_t i : listed_) {
        const auto& e = brothers.at(i);
        congregationOf_.push_back(e.congregationKey);
        auto cong = congregationNames.find(e.congregationKey);
        if (cong == congregationNames.end()) {
            std::string name = e.congregationKey == 0
                                   ? std::string()
                                   : doc_->congregations().displayNameOfKey(e.congregationKey);
            cong = congregationNames.emplace(e.congregationKey, foldedName(name)).first;
            congregationNames_.emplace(e.congregationKey, std::move(name));
        }
        SearchEntry s;
        s.haystack = foldedName(e.firstName);
        s.haystack += '\n';
        s.haystack += foldedName(e.lastName);
        s.haystack += '\n';
        s.haystack += cong->second;
        s.haystack += '\n';
        if (file) {
            // The phone lives only in the record; its key must be the brother's.
            const std::size_t at = static_cast<std::size_t>(e.slot) * data::SpeakerRecord::kSize;
            if (at + data::SpeakerRecord::kSize <= file->size() &&
                static_cast<std::uint16_t>((*file)[at + 204] | ((*file)[at + 205] << 8)) == e.key) {
                s.haystack += text::lowerCp1252(recordText(*file, at + kPhoneOffset, kPhoneSize));
            }
        }
        index_.push_back(std::move(s));
    }
}

void BrotherListModel::setSearch(std::string text) {
    const std::size_t keepBrother = selected_ >= 0
                                        ? brotherIndexOfRow(static_cast<std::size_t>(selected_))
                                        : doc_->brothers().size();
    search_ = std::move(text);
    searchWords_ = searchWords(search_);
    applySearch(-1);
    const int row = rowOfBrother(keepBrother);
    selected_ = row >= 0 ? row : (shown_.empty() ? -1 : 0);
}

void BrotherListModel::applySearch(int keepRow) {
    shown_.clear();
    shown_.reserve(listed_.size());
    for (std::size_t p = 0; p < listed_.size(); ++p) {
        if (holdsEveryWord(index_[p].haystack, searchWords_)) {
            shown_.push_back(p);
        }
    }
    shownTexts_.clear();
    if (congregationColumn()) {
        shownTexts_.reserve(shown_.size());
        for (const std::size_t p : shown_) {
            const auto name = congregationNames_.find(congregationOf_[p]);
            std::string text = texts_[p];
            text += '\t';
            if (name != congregationNames_.end()) {
                text += name->second;
            }
            shownTexts_.push_back(std::move(text));
        }
    }
    const int count = static_cast<int>(shown_.size());
    selected_ = count == 0 ? -1 : (keepRow >= 0 && keepRow < count ? keepRow : 0);
}

bool BrotherListModel::typeAhead(char32_t letter) {
    if (letter > 0xFF || !(std::isalpha(static_cast<unsigned char>(letter)) || letter >= 0xC0)) {
        return false;
    }
    std::string ch;
    text::appendUtf8(ch, letter);
    const auto findPrefix = [this](const std::string& prefix) -> int {
        const std::string p = foldedName(prefix);
        for (std::size_t row = 0; row < shown_.size(); ++row) {
            if (foldedName(rowText(row)).starts_with(p)) {
                return static_cast<int>(row);
            }
        }
        return -1;
    };
    if (text::utf8Length(typed_) >= kTypeAheadLimit) {
        typed_.clear();
    }
    typed_ += ch;
    int row = findPrefix(typed_);
    if (row < 0) {
        typed_ = ch;
        row = findPrefix(typed_);
        if (row < 0) {
            typed_.clear();
            return false;
        }
    }
    const bool moved = row != selected_;
    selected_ = row;
    return moved;
}

std::optional<std::size_t> BrotherListModel::choose() const {
    if (!chooser() || selected_ < 0) {
        return std::nullopt;
    }
    return brotherIndexOfRow(static_cast<std::size_t>(selected_));
}

BrotherEditorRequest BrotherListModel::editRequest() const {
    BrotherEditorRequest r;
    if (selected_ >= 0) {
        r.brotherIndex = brotherIndexOfRow(static_cast<std::size_t>(selected_));
    } else {
        // A new brother for an empty list gets the filter's congregation, else the excluded one,
        // else 0.
        r.givenCongregation = params_.congregation != 0 ? params_.congregation : params_.excluded;
    }
    return r;
}

BrotherEditorRequest BrotherListModel::addRequest() const {
    BrotherEditorRequest r;
    r.givenCongregation = takeOver() ? params_.excluded : params_.congregation;
    return r;
}

std::optional<std::size_t> BrotherListModel::applyEditor(const BrotherEditorResult& result) {
    if (takeOver() && result.newKey != 0) {
        const auto index = doc_->brothers().findByKey(result.newKey);
        if (index != data::BrotherTable::kNotFound) {
            return index;
        }
    }
    refill();
    if (result.newKey != 0 && !shown_.empty()) {
        // After a new brother the table was sorted again: the list starts at its top.
        selected_ = 0;
    }
    if (doc_->unavailability().changed()) {
        doc_->unavailability().write(doc_->files());
    }
    return std::nullopt;
}

std::optional<std::size_t> BrotherListModel::stepFrom(std::uint16_t key, int step) {
    // Refilled first, then found by key, so the step does not rely on an index from before the
    // store. If the search or a filter now hides him, the step starts from the row the refill
    // selected.
    refill();
    const int count = static_cast<int>(shown_.size());
    if (count == 0) {
        return std::nullopt;
    }
    const auto index = doc_->brothers().findByKey(key);
    int row = index == data::BrotherTable::kNotFound ? -1 : rowOfBrother(index);
    if (row < 0) {
        row = std::max(selected_, 0);
    }
    // A remainder in C++ can be negative, hence the added count: with 5 rows, row 0 and step -1
    // give -1, then 4; row 4 and step +1 give 0.
    selected_ = ((row + step) % count + count) % count;
    return brotherIndexOfRow(static_cast<std::size_t>(selected_));
}

BrotherListParams BrotherListModel::takeOverParams() const {
    BrotherListParams p;
    // Only the excluded congregation is set and the role stays None, which is what makes
    // takeOver() true in the list opened with it.
    p.excluded = params_.congregation;
    return p;
}

bool BrotherListModel::applyTakeOver(std::size_t brotherIndex) {
    // The key is taken before the move, because afterwards the table index need not point to the
    // same brother.
    const std::uint16_t key = doc_->brothers().keyAt(brotherIndex);
    const bool moved = doc_->moveBrother(brotherIndex, params_.congregation, true);
    if (moved) {
        // Set only for a real move; close() reads this flag to decide whether the home list is
        // rebuilt.
        doc_->setViewRefresh(true);
    }
    fill();
    const auto index = doc_->brothers().findByKey(key);
    const int row = index == data::BrotherTable::kNotFound ? -1 : rowOfBrother(index);
    // fill() has put the selection on the first row; it moves to the brother if he is listed now.
    if (row >= 0) {
        selected_ = row;
    }
    return moved;
}

void BrotherListModel::close() {
    // The flag belongs to the document, not to this list, so a change flagged elsewhere leads to
    // the rebuild as well.
    if (doc_->viewRefresh()) {
        doc_->rebuildHomeList();
    }
}

} // namespace zelvo::editors
