/*
 * Drives the talk list in four modes: editing the catalogue, picking from it, picking one of a
 * brother's talks and editing his set. The factory functions fill the rows and set the first
 * selection; ok(), close(), action() and activateEntry() then return an outcome that tells the
 * dialog what to do. current_ is a row and chosen_ a talk index, so after the rows are rebuilt the
 * selection is found again through the talk index. Changes in the grid go straight into the
 * brother's set, while setAtOpening_ keeps the set as it was, for undoing and for counting the
 * differences.
 */
#include "editors/talk_list_model.hpp"

#include "data/data_files.hpp"
#include "data/talk_catalogue.hpp"
#include "text/captions.hpp"

namespace zelvo::editors {
namespace {

const std::string kEditCaption = "Wähle Vortrag zum bearbeiten";
const std::string kPickCaption = "Wähle Vortrag";
// The button texts are string objects at this level because the getters return references to them.
const std::string kOk(text::caption::kOk);
const std::string kEdit = "Bearbeiten";
const std::string kClose = "Schliessen";
const std::string kCancel(text::caption::kCancel);
const std::string kAddTalk = "Vortrag hinzufügen";
const std::string kEditList = "Bearbeiten Liste";
const std::string kViewList = "Liste ansehen";
const std::string kNewTalks = "Für neue Vorträge";

// A title that is empty or holds only spaces has no other character to find. Such a talk is a free
// place in the catalogue.
bool blankTitle(const std::string& title) {
    return title.find_last_not_of(' ') == std::string::npos;
}

// Talk sets are addressed by number from 1, the catalogue by index from 0: index 11 is talk 12.
int numberOf(std::size_t talkIndex) {
    return static_cast<int>(talkIndex) + 1;
}

} // namespace

TalkListModel::TalkListModel(CatalogueContext context, TalkListMode mode)
    : context_(std::move(context)), mode_(mode) {}

TalkListModel TalkListModel::editCatalogue(CatalogueContext context) {
    TalkListModel m(std::move(context), TalkListMode::EditCatalogue);
    m.fillTitles();
    if (!m.entries_.empty()) {
        m.selectEntry(0);
    }
    return m;
}

TalkListModel TalkListModel::pickFromCatalogue(CatalogueContext context, int preselected) {
    TalkListModel m(std::move(context), TalkListMode::PickFromCatalogue);
    m.fillTitles();
    // The caller passes a talk number, so 12 selects index 11; 0 means no talk.
    if (preselected > 0) {
        m.selectTalk(preselected - 1);
    }
    // Also catches a preselected talk that has no row because its title is blank.
    if (m.current_ < 0 && !m.entries_.empty()) {
        m.selectEntry(0);
    }
    return m;
}

TalkListModel TalkListModel::pickBrotherTalk(CatalogueContext context, data::SpeakerRecord brother,
                                             int preselected) {
    TalkListModel m(std::move(context), TalkListMode::PickBrotherTalk);
    m.brother_ = std::move(brother);
    // Must be copied before the first change in the grid, as close() and the added and removed
    // counts rely on it.
    m.setAtOpening_ = m.brother_.talks;
    m.fillTitles();
    m.fillGrid();
    // There is no fallback to the first row here: a talk outside the brother's set selects
    // nothing.
    if (preselected > 0) {
        m.selectTalk(preselected - 1);
    }
    return m;
}

TalkListModel TalkListModel::editBrotherSet(CatalogueContext context, data::SpeakerRecord brother) {
    TalkListModel m(std::move(context), TalkListMode::EditBrotherSet);
    m.brother_ = std::move(brother);
    m.setAtOpening_ = m.brother_.talks;
    m.fillTitles();
    m.fillGrid();
    m.view_ = TalkListView::Grid;
    return m;
}

std::string TalkListModel::brotherName() const {
    return brother_.firstName + " " + brother_.lastName;
}

std::string TalkListModel::windowTitle() const {
    if (mode_ == TalkListMode::EditCatalogue) {
        return kEditCaption;
    }
    if (mode_ == TalkListMode::EditBrotherSet || view_ == TalkListView::Grid) {
        // Counts the live set, so the number follows the grid at once.
        return brotherName() + " - " + std::to_string(brother_.talks.count()) + " Vorträge";
    }
    return kPickCaption;
}

const std::string& TalkListModel::okText() const {
    return mode_ == TalkListMode::EditCatalogue ? kEdit : kOk;
}

const std::string& TalkListModel::closeText() const {
    return mode_ == TalkListMode::EditCatalogue ? kClose : kCancel;
}

const std::string& TalkListModel::actionText() const {
    if (mode_ == TalkListMode::EditCatalogue) {
        return kAddTalk;
    }
    return view_ == TalkListView::Grid ? kViewList : kEditList;
}

bool TalkListModel::actionVisible() const {
    switch (mode_) {
    case TalkListMode::EditCatalogue:
        // While a free place is already on offer, a second one cannot be asked for.
        return !hasNewTalkEntry();
    case TalkListMode::PickFromCatalogue:
        return false;
    case TalkListMode::PickBrotherTalk:
    case TalkListMode::EditBrotherSet:
        return true;
    }
    return false;
}

bool TalkListModel::hasNewTalkEntry() const {
    return newTalkIndex_ >= 0;
}

void TalkListModel::fillTitles() {
    entries_.clear();
    newTalkIndex_ = -1;
    const auto& talks = context_.talks;
    for (std::size_t i = 0; i < data::TalkCatalogue::kTalks; ++i) {
        const auto& talk = talks.at(i);
        if (blankTitle(talk.title)) {
            // Only the first free place becomes a row. With indexes 3 and 8 free, 3 is offered;
            // once it has a title, the next fill offers 8.
            if (mode_ == TalkListMode::EditCatalogue && newTalk_ && newTalkIndex_ < 0) {
                newTalkIndex_ = static_cast<int>(i);
                entries_.push_back({i, talk.label + "\t" + kNewTalks});
            }
            continue;
        }
        if (brotherMode() && !brother_.talks.test(numberOf(i))) {
            continue;
        }
        entries_.push_back({i, talk.label + "\t" + talk.title});
    }
}

void TalkListModel::fillGrid() {
    grid_.clear();
    const auto& talks = context_.talks;
    for (std::size_t i = 0; i < data::TalkCatalogue::kTalks; ++i) {
        // The grid holds the talks outside the brother's set too, since it is where they are
        // added.
        if (!blankTitle(talks.at(i).title)) {
            grid_.push_back({i, "  " + talks.at(i).label});
        }
    }
}

// Rows have gaps against the catalogue, so the row must be searched for. A talk without a row
// leaves the selection as it was, which is why callers that rebuild the rows clear current_ first.
void TalkListModel::selectTalk(int talkIndex) {
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        if (static_cast<int>(entries_[e].talkIndex) == talkIndex) {
            selectEntry(static_cast<int>(e));
            return;
        }
    }
}

void TalkListModel::selectEntry(int entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= entries_.size()) {
        return;
    }
    current_ = entry;
    // When a brother's set is edited, the title rows are for viewing, so no talk is recorded as
    // chosen.
    if (mode_ != TalkListMode::EditBrotherSet) {
        chosen_ = static_cast<int>(entries_[static_cast<std::size_t>(entry)].talkIndex);
    }
}

TalkListOutcome TalkListModel::activateEntry(int entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= entries_.size()) {
        return TalkListOutcome::Stay;
    }
    // In the brother modes, activating a title opens the grid instead of accepting the talk.
    if (brotherMode()) {
        showGrid();
        return TalkListOutcome::Stay;
    }
    selectEntry(entry);
    return ok();
}

std::vector<bool> TalkListModel::gridSelection() const {
    std::vector<bool> out;
    out.reserve(grid_.size());
    for (const auto& e : grid_) {
        out.push_back(brother_.talks.test(numberOf(e.talkIndex)));
    }
    return out;
}

void TalkListModel::setGridSelection(const std::vector<bool>& selected) {
    if (view_ != TalkListView::Grid) {
        return;
    }
    // Works row by row as built by fillGrid(). Talks without a grid row, such as those with a
    // blank title, keep their place in the set.
    for (std::size_t e = 0; e < grid_.size() && e < selected.size(); ++e) {
        brother_.talks.set(numberOf(grid_[e].talkIndex), selected[e]);
    }
}

std::string TalkListModel::addedLine() const {
    int added = 0;
    // Compares the two sets number by number: {3, 7} at opening and {3, 9, 12} now give 2 added
    // here and 1 in removedLine().
    for (int n = 1; n <= 256; ++n) {
        added += brother_.talks.test(n) && !setAtOpening_.test(n) ? 1 : 0;
    }
    return added == 0 ? std::string() : "Hinzufügen " + std::to_string(added);
}

std::string TalkListModel::removedLine() const {
    int removed = 0;
    for (int n = 1; n <= 256; ++n) {
        removed += !brother_.talks.test(n) && setAtOpening_.test(n) ? 1 : 0;
    }
    return removed == 0 ? std::string() : "Gelöscht " + std::to_string(removed);
}

void TalkListModel::pointerOverGrid(int entry) {
    // Over no entry the line is emptied, so it does not go on naming the last talk.
    if (entry < 0 || static_cast<std::size_t>(entry) >= grid_.size()) {
        pointerLine_.clear();
        return;
    }
    const auto& talk = context_.talks.at(grid_[static_cast<std::size_t>(entry)].talkIndex);
    pointerLine_ = talk.title + " ( " + talk.label + " ) ";
}

void TalkListModel::showGrid() {
    view_ = TalkListView::Grid;
    pointerLine_.clear();
}

void TalkListModel::showTitles() {
    view_ = TalkListView::Titles;
    pointerLine_.clear();
    const int chosen = chosen_;
    // The grid may have changed the set, so the titles are built anew and the old row number no
    // longer holds.
    fillTitles();
    current_ = -1;
    if (mode_ == TalkListMode::PickBrotherTalk) {
        // Cleared before the search, so a chosen talk that was taken out of the set leaves nothing
        // selected and ok() rejects.
        chosen_ = -1;
        selectTalk(chosen);
    }
}

TalkListOutcome TalkListModel::action() {
    if (mode_ == TalkListMode::EditCatalogue) {
        newTalk_ = true;
        fillTitles();
        current_ = -1;
        if (hasNewTalkEntry()) {
            // newTalkIndex_ is a talk index and not a row, hence the search. Without a free place
            // the earlier choice is selected again.
            selectTalk(newTalkIndex_);
        } else {
            selectTalk(chosen_);
        }
        return TalkListOutcome::Stay;
    }
    if (!brotherMode()) {
        return TalkListOutcome::Stay;
    }
    // The grid's selection is in the talk set from the moment it changes.
    if (view_ == TalkListView::Grid) {
        showTitles();
    } else {
        showGrid();
    }
    return TalkListOutcome::Stay;
}

TalkListOutcome TalkListModel::ok() {
    switch (mode_) {
    case TalkListMode::EditCatalogue:
        return chosen_ < 0 ? TalkListOutcome::Stay : TalkListOutcome::EditTalk;
    case TalkListMode::PickBrotherTalk:
        // In the grid, OK keeps the changed set and goes back to the titles; a second OK there
        // accepts the selected talk.
        if (view_ == TalkListView::Grid) {
            showTitles();
            return TalkListOutcome::Stay;
        }
        [[fallthrough]];
    case TalkListMode::PickFromCatalogue:
        return current_ < 0 ? TalkListOutcome::Reject : TalkListOutcome::Accept;
    case TalkListMode::EditBrotherSet:
        // The set itself is the result, so no selected row is needed.
        return TalkListOutcome::Accept;
    }
    return TalkListOutcome::Reject;
}

TalkListOutcome TalkListModel::close() {
    if (mode_ == TalkListMode::EditCatalogue) {
        // Closing the catalogue list writes it too; the outcome is Reject because no talk was
        // picked.
        context_.talks.write(context_.files);
        return TalkListOutcome::Reject;
    }
    if (mode_ == TalkListMode::PickBrotherTalk && view_ == TalkListView::Grid) {
        // The old set must be back before showTitles(), which builds its rows from it.
        brother_.talks = setAtOpening_;
        showTitles();
        return TalkListOutcome::Stay;
    }
    return TalkListOutcome::Reject;
}

TalkEditorRequest TalkListModel::requestTalkEditor() const {
    // ok() asks for the editor only with a chosen talk; the 0 keeps -1 from turning into a huge
    // unsigned index.
    return {static_cast<std::size_t>(chosen_ < 0 ? 0 : chosen_)};
}

void TalkListModel::applyTalkEditor(bool accepted) {
    if (accepted) {
        context_.talks.write(context_.files);
    }
    // Saved because chosen_ is cleared before the search. The edit may have added or blanked a
    // title and so moved or removed the row; a talk no longer listed leaves nothing chosen.
    const int chosen = chosen_;
    fillTitles();
    current_ = -1;
    chosen_ = -1;
    selectTalk(chosen);
}

std::optional<std::size_t> TalkListModel::stepSelection(int step) {
    // Steps by rows, not by talk numbers, so talks without a row are passed over. The sum is
    // signed: back from row 0 gives -1, which the check below turns into no entry with the
    // selection unchanged.
    const int next = current_ + step;
    if (current_ < 0 || next < 0 || static_cast<std::size_t>(next) >= entries_.size()) {
        return std::nullopt;
    }
    selectEntry(next);
    return entries_[static_cast<std::size_t>(next)].talkIndex;
}

} // namespace zelvo::editors
