#pragma once
// The week record editor ("Rückblick bearbeiten"): one week record at a time, outside the
// planning console, mainly to record what actually happened in past weeks. Every duty of the
// chosen week is a button that opens its chooser; the editor steps from week to week. It works
// on a copy of the week; the copy goes back into the week table when the week changes (once
// anything was changed), on "Zurücksetzen" and on OK, and the week file is written on OK and
// again after the editor has closed by either button.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records.hpp"

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::planning {

class PlanningDialogs;

class WeekEditorModel {
public:
    static constexpr int kMaxEntries = 590;
    // The list ends this many entries after the week it opens on.
    static constexpr int kEntriesAfterInitial = 31;
    static constexpr int kSlots = 6;

    // The editor opens only while the own congregation is set.
    static bool canOpen(const data::CZvDoc& doc);

    WeekEditorModel(data::CZvDoc& doc, PlanningDialogs& dialogs);

    // The selected week's list text, " - " and the own congregation's name.
    std::string title() const;

    // The week list: dates (form 26) from the first week held in memory.
    const std::vector<std::string>& weekEntries() const { return entries_; }
    int selectedEntry() const { return entry_; }
    unsigned selectedWeek() const; // week index of the selected entry
    unsigned weekOfEntry(int entry) const;
    // Stores the copy first when it was changed, then loads the entry's week.
    void selectEntry(int entry);
    bool canStepBack() const { return entry_ > 0; }
    bool canStepForward() const { return entry_ + 1 < static_cast<int>(entries_.size()); }
    void stepBack();    // "Zurück"
    void stepForward(); // "Vor"

    // The working copy and whether it was changed since it was last stored by OK.
    const data::WeekRecord& copy() const { return copy_; }
    bool modified() const { return modified_; }

    struct Controls {
        std::string speakerCaption;  // "Redner", "Redner - <name>"
        std::string chairmanCaption; // "Vorsitzender", ...
        bool readerVisible = false;
        std::string readerCaption; // "Leser", ...
        bool hostVisible = false;
        std::string hostCaption;   // "Bewirtung", ...
        std::string talkCaption;   // "Vortrag", or "<title> ( <label> ) "
        bool resetVisible = false; // "Zurücksetzen"
        // The slot group " Auswärtige Redner ".
        bool replaceVisible = false; // "Ersetzen"
        bool removeVisible = false;  // "Löschen"
        bool slotTalkVisible = false;
        std::string slotTalkCaption;
        bool slotCongregationVisible = false;
        std::string slotCongregationCaption;
        bool slotStepVisible = false; // the up/down control
        bool operator==(const Controls&) const = default;
    };
    const Controls& controls() const { return controls_; }

    // The outgoing slots of the copy: one entry per used slot, packed to the front.
    const std::vector<std::string>& slotEntries() const { return slotEntries_; }
    int selectedSlot() const { return slot_; }
    void selectSlot(int entry);
    // The up/down control: moves the slot selection by `step`, within the list.
    void stepSlot(int step);

    static std::string groupTitle();     // " Auswärtige Redner "
    static std::string editCaption();    // "Bearbeiten"
    static std::string replaceCaption(); // "Ersetzen"
    static std::string removeCaption();  // "Löschen"
    static std::string resetCaption();   // "Zurücksetzen"
    static std::string backCaption();    // "Zurück"
    static std::string forwardCaption(); // "Vor"

    // The buttons. Each marks the copy as changed, also when its chooser is cancelled.
    void pressSpeaker();
    void pressChairman();
    void pressReader();
    void pressHost();
    void pressTalk();
    void pressEdit();    // "Bearbeiten": one more outgoing speaker
    void pressReplace(); // "Ersetzen"
    void pressRemove();  // "Löschen"
    void pressSlotTalk();
    void pressSlotCongregation();
    void pressReset(); // "Zurücksetzen": clears the copy and stores it at once

    // OK: stores the copy when it was changed and writes the week file. False when the write
    // failed (the message is shown by the week table; the weeks stay in memory).
    bool ok();
    // After the editor has closed by either button: the week file once more, so that weeks
    // stored while stepping are kept after "Abbrechen" too (after OK, what OK's write gave).
    bool closed();

private:
    void buildEntries();
    void load(int entry);
    void store();
    void rebuild();
    // The chairman's or the reader's list of the home brothers, for the copy's field.
    void chooseDuty(int list, std::uint16_t& brother);
    std::string brotherName(std::uint16_t key) const;
    std::string withName(const std::string& caption, std::uint16_t key) const;
    bool brotherExists(std::uint16_t key) const;
    bool inSlot(std::uint16_t key) const;
    int usedSlots() const;

    data::CZvDoc* doc_;
    PlanningDialogs* dialogs_;
    std::vector<std::string> entries_;
    int entry_ = 0;
    data::WeekRecord copy_;
    bool modified_ = false;
    std::optional<bool> okWritten_; // what OK's write gave, once OK was pressed
    std::vector<std::string> slotEntries_;
    int slot_ = 0;
    Controls controls_;
};

} // namespace zelvo::planning
