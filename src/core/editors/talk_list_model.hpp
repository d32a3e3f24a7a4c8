#pragma once
// The talk list dialog: picks a talk to edit (catalogue editing), picks one talk from the
// catalogue or from the talks a brother has prepared, or edits a brother's talk set in a grid
// of talk numbers.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records.hpp"
#include "editors/catalogue_context.hpp"

namespace zelvo::editors {

enum class TalkListMode { EditCatalogue, PickFromCatalogue, PickBrotherTalk, EditBrotherSet };
enum class TalkListView { Titles, Grid };

// What a button or a double click leads to.
enum class TalkListOutcome {
    Stay,     // the dialog stays open (refresh it)
    EditTalk, // open the talk editor: requestTalkEditor(), then applyTalkEditor()
    Accept,   // close with the result
    Reject,   // close without a result
};

struct TalkListEntry {
    std::size_t talkIndex = 0; // talk index i is talk number i + 1
    std::string text;
};

struct TalkEditorRequest {
    std::size_t talkIndex = 0;
};

class TalkListModel {
public:
    // Catalogue editing; "Schliessen" writes "talk.dat".
    static TalkListModel editCatalogue(CatalogueContext context);
    // One talk of the catalogue, the talk numbered `preselected` selected (the first for 0).
    static TalkListModel pickFromCatalogue(CatalogueContext context, int preselected);
    // One of the brother's talks, `preselected` selected when he has it. His talk set may be
    // changed in the grid on the way; brother() holds it afterwards either way.
    static TalkListModel pickBrotherTalk(CatalogueContext context, data::SpeakerRecord brother,
                                         int preselected);
    // The brother's talk set in the grid; on Accept brother() holds the changed set.
    static TalkListModel editBrotherSet(CatalogueContext context, data::SpeakerRecord brother);

    TalkListMode mode() const { return mode_; }
    TalkListView view() const { return view_; }

    std::string windowTitle() const;
    const std::string& okText() const;
    const std::string& closeText() const;
    const std::string& actionText() const;
    bool actionVisible() const;

    // The title list: label, a tab, the title.
    const std::vector<TalkListEntry>& titleEntries() const { return entries_; }
    // The current entry of the title list, -1 for none.
    int currentEntry() const { return current_; }
    // Picking from the catalogue: the current entry is scrolled near the top on opening.
    bool scrollCurrentToTop() const { return mode_ == TalkListMode::PickFromCatalogue; }
    // The chosen talk index, -1 for none; its number (0 for none).
    int chosenTalkIndex() const { return chosen_; }
    int chosenTalkNumber() const { return chosen_ < 0 ? 0 : chosen_ + 1; }

    // The number grid: two blanks and the label per talk.
    const std::vector<TalkListEntry>& gridEntries() const { return grid_; }
    std::vector<bool> gridSelection() const;
    // A change of the grid's selection (one flag per grid entry).
    void setGridSelection(const std::vector<bool>& selected);
    // "Hinzufügen N" / "Gelöscht N"; empty while the number is 0.
    std::string addedLine() const;
    std::string removedLine() const;
    // The line above the grid: the talk under the pointer.
    const std::string& pointerLine() const { return pointerLine_; }
    // The grid entry under the pointer; -1 when the pointer left the grid.
    void pointerOverGrid(int entry);

    const data::SpeakerRecord& brother() const { return brother_; }

    // A click on a title list entry.
    void selectEntry(int entry);
    // A double click on a title list entry.
    TalkListOutcome activateEntry(int entry);
    // The action button.
    TalkListOutcome action();
    // "OK" (in catalogue editing "Bearbeiten").
    TalkListOutcome ok();
    // "Schliessen" / "Abbrechen", also Esc and the window's close box.
    TalkListOutcome close();

    // The talk editor for the chosen talk, and what happens after it closed.
    TalkEditorRequest requestTalkEditor() const;
    void applyTalkEditor(bool accepted);
    // The talk editor's "Zurück" / "Vor": moves the current entry by `step`; the talk index
    // of the entry now current, or nullopt when there is none in that direction.
    std::optional<std::size_t> stepSelection(int step);

private:
    TalkListModel(CatalogueContext context, TalkListMode mode);
    bool brotherMode() const {
        return mode_ == TalkListMode::PickBrotherTalk || mode_ == TalkListMode::EditBrotherSet;
    }
    bool hasNewTalkEntry() const;
    void fillTitles();
    void fillGrid();
    void selectTalk(int talkIndex);
    void showGrid();
    void showTitles();
    std::string brotherName() const;

    CatalogueContext context_;
    TalkListMode mode_;
    TalkListView view_ = TalkListView::Titles;
    std::vector<TalkListEntry> entries_;
    std::vector<TalkListEntry> grid_;
    int current_ = -1;
    int chosen_ = -1;
    int newTalkIndex_ = -1; // the talk listed as "Für neue Vorträge"
    bool newTalk_ = false;
    data::SpeakerRecord brother_;
    data::TalkSet setAtOpening_;
    std::string pointerLine_;
};

} // namespace zelvo::editors
