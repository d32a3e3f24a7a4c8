#pragma once
// The page "Auswärtige Redner": the own brothers who give talks in other congregations. Each
// week has six outgoing slots (speaker, destination congregation, talk); the page lists 26
// weeks, shows the slots of the selected week in a second list, and adds, replaces, removes
// and exchanges slot entries and chooses each slot's talk and congregation. Changes go
// straight into the in-memory week table; the console's OK or Abbrechen decides about them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "planning/planning_page.hpp"
#include "planning/planning_rules.hpp"

namespace zelvo::data {
class CZvDoc;
struct WeekRecord;
} // namespace zelvo::data

namespace zelvo::planning {

class PlanningDialogs;

// Moves the used outgoing slots (speaker set) to the front in their order and clears the rest.
// True when anything moved.
bool packOutgoingSlots(data::WeekRecord& week);

class CSched : public PlanningPage {
public:
    static constexpr int kRows = 26;
    static constexpr int kSlots = 6;
    // Tab stops of the week list, in dialog units.
    static constexpr std::array<int, 3> kTabStops{62, 95, 190};

    CSched(data::CZvDoc& doc, PlanningDialogs& dialogs);

    // PlanningPage.
    std::string title() const override; // "Auswärtige Redner"
    void initialise() override;         // the first week still to plan, or the top row
    void ok() override;                 // the selected week's has-data bit
    void cancel() override;             // ends a pending exchange
    void refresh() override;            // top row from the document; no refresh request
    void selectRow(int row) override;

    bool initialised() const { return initialised_; }

    // The week list.
    static const std::array<std::string, 3>& headings(); // "Woche", "Vortrag", "Redner"
    const std::vector<std::string>& rows() const { return rows_; }
    int selectedRow() const { return selectedRow_; }
    unsigned selectedWeek() const { return selectedWeek_; }
    unsigned weekOfRow(int row) const;
    std::string dateLabel() const; // the selected week's date (form 24)

    // The slot list of the selected week and its selected entry.
    const std::vector<std::string>& slotEntries() const { return slotEntries_; }
    int selectedSlot() const { return selectedSlot_; }
    void selectSlot(int entry);

    // What the page shows around the lists.
    struct Controls {
        bool editVisible = false;   // "Bearbeiten"
        bool resetVisible = false;  // "Zurücksetzen"
        bool removeVisible = false; // "Löschen"
        bool talkVisible = false;
        std::string talkCaption;
        bool congregationVisible = false;
        std::string congregationCaption;
        bool legendVisible = false; // "( * = Fehlender Redner ! )"
        bool availabilityVisible = false;
        std::string availabilityCaption;
        bool reviewVisible = false;
        std::string reviewCaption;
        bool contactVisible = false;
        bool exchangeVisible = false;
        std::string exchangeCaption; // "Wechsel" or "Abbrechen Wechsel"
        bool secondExchangeVisible = false;
        std::string secondExchangeCaption;
        bool clashVisible = false;
        std::string clashText; // "# Planungsfehler", or the problem with its details
        bool promptVisible = false;
        std::string prompt;
        bool operator==(const Controls&) const = default;
    };
    const Controls& controls() const { return controls_; }

    static std::string editCaption();    // "Bearbeiten"
    static std::string resetCaption();   // "Zurücksetzen"
    static std::string removeCaption();  // "Löschen"
    static std::string contactCaption(); // "Kontakt"
    static std::string legendText();     // "( * = Fehlender Redner ! )"

    // Slot operations, as the buttons of the same captions.
    void pressEdit();
    void pressReset();
    void pressRemove();
    void pressTalk();
    void pressCongregation();
    void pressAvailability();
    void pressReview();
    void pressContact();
    void pressExchange();
    void pressSecondExchange();

    bool exchangePending() const { return exchangeWeek_.has_value(); }

private:
    data::WeekRecord& week();
    const data::WeekRecord& week() const;
    // The slot that the selected entry stands for (the first empty one for " +...").
    int slotOfSelection() const;
    std::uint16_t selectedSpeaker() const;
    // The selected slot for a slot button, when the button is shown and the entry is a slot.
    std::optional<int> slotFor(bool buttonShown) const;
    // The brother list for the week; a brother who exists, or nothing.
    std::optional<std::uint16_t> chooseBrother(std::uint16_t current);
    std::string speakerName(std::uint16_t key) const;
    std::string rowText(unsigned weekIndex, bool selectedRowOfWeek);
    void rebuildSlotList();
    void rebuildRows();
    void updateControls();
    void select(int row, bool answeringRefresh);
    // Rebuilds everything after a change of the selected week's slots.
    void rebuild() { select(selectedRow_, false); }
    bool servedBefore(std::uint16_t key, unsigned weekIndex) const;
    std::string exchangeParty(std::uint16_t key, unsigned weekIndex) const;

    data::CZvDoc* doc_;
    PlanningDialogs* dialogs_;
    bool initialised_ = false;

    unsigned top_ = 0; // week index of row 0
    int selectedRow_ = 0;
    unsigned selectedWeek_ = 0;
    std::vector<std::string> rows_;
    bool anyUnavailable_ = false;
    bool anyClash_ = false;
    ClashStateWatch clashWatch_;

    std::vector<std::string> slotEntries_;
    std::vector<int> entrySlots_; // the slot of each entry
    int selectedSlot_ = 0;

    std::optional<unsigned> exchangeWeek_;
    int exchangeSlot_ = 0;

    Controls controls_;
};

} // namespace zelvo::planning
