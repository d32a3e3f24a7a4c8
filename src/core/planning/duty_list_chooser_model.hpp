#pragma once
// The duty list chooser of the home brothers: in its choice list the brothers who have one
// duty (outgoing talks, chairman or reader) and may be chosen for a week; in its edit list
// every home brother, those with the duty selected, so that the list of the duty is kept
// there. OK writes every home brother's duty bits to his speaker record. In brother-choice
// mode it offers the home brothers who have any assignment in the coming weeks.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "planning/planning_dialogs.hpp"

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::planning {

class DutyListChooserModel {
public:
    DutyListChooserModel(data::CZvDoc& doc, const DutyListRequest& request);

    // "Vortragsredner außerhalb", "Vorsitzender", "Leser"; "Wählen" in brother-choice mode.
    std::string title() const;
    // "Wählen" when a current brother was given, else "OK".
    std::string okCaption() const;
    bool okVisible() const;
    static std::string cancelCaption(); // "Abbrechen"

    // Which list is shown: the choice list (single choice) or the edit list (multiple).
    bool editing() const { return editing_; }
    // "Bearbeiten Liste" / "Liste ansehen"; hidden in brother-choice mode.
    std::string switchCaption() const;
    bool switchVisible() const;
    // Leaving the edit list keeps its selection, as every change was taken at once.
    void pressSwitch();

    // The rows of the list shown.
    const std::vector<std::string>& rows() const { return editing_ ? editRows_ : choiceRows_; }
    int rowCount() const { return static_cast<int>(rows().size()); }

    // Choice list: the chosen row (-1 = none) and its brother.
    int choice() const { return choice_; }
    void choose(int row);
    std::optional<std::uint16_t> chosenBrother() const;
    // "* Nicht verfügbar - %1" with the week's date, while a listed brother is unavailable.
    bool unavailableNoteVisible() const { return !unavailableNote_.empty() && !editing_; }
    const std::string& unavailableNote() const { return unavailableNote_; }

    // Edit list: each change sets the duty bit of every selected brother and clears it for
    // every other one (in the chooser's working copy until OK).
    bool rowSelected(int row) const;
    void setRowSelected(int row, bool on);
    void setSelectedRows(const std::vector<int>& rows);

    // The duty bits as the chooser has them now, in the order of the home brother list.
    const std::vector<std::uint16_t>& duties() const { return duties_; }

    struct Result {
        bool accepted = false; // false: close as cancelled
        std::optional<std::uint16_t> brother;
    };
    // OK (a double click in the choice list does the same): takes the duty bits into the home
    // brother list and writes every home brother's record (the write-failure message when a
    // write fails; what is in memory stays). In brother-choice mode OK without a choice closes
    // as cancelled and writes nothing.
    Result accept();

private:
    struct Listed {
        std::size_t position; // in the home brother list
        std::uint16_t key;
    };
    void buildChoiceList();
    void buildEditList();
    std::string nameAt(std::size_t position) const;
    bool suspendedAt(std::size_t position) const;
    std::uint16_t mask() const;

    data::CZvDoc* doc_;
    DutyListRequest request_;
    bool editing_ = false;
    std::vector<std::uint16_t> duties_;
    std::vector<Listed> choiceListed_;
    std::vector<std::string> choiceRows_;
    std::vector<Listed> editListed_;
    std::vector<std::string> editRows_;
    std::vector<bool> editSelected_;
    int choice_ = -1;
    std::string unavailableNote_;
};

} // namespace zelvo::planning
