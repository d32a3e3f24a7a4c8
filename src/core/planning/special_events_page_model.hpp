#pragma once
// The page "Kongresse, Dienstwochen, etc": the list of conventions, service weeks and other
// events, one row per event in week order. "Hinzufügen" and "Bearbeiten" open the editor
// "Außergewöhnliche Termine"; "Löschen" removes the selected event at once. Every change goes
// into the special-event table and the week flags in memory, and the other pages are asked to
// refresh so that they obey the new event; the console's OK or Abbrechen decides about it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "planning/planning_page.hpp"
#include "planning/special_event_editor_model.hpp"

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::planning {

class CCovisit : public PlanningPage {
public:
    // The tab stop between date and text, in dialog units.
    static constexpr int kTabStop = 60;

    CCovisit(data::CZvDoc& doc, platform::Prompt& prompt);

    // PlanningPage.
    std::string title() const override; // "Kongresse, Dienstwochen, etc"
    void initialise() override;
    void ok() override;      // the change is written by the console; no longer modified
    void cancel() override;  // the console reloads the events; the selection goes
    void refresh() override; // rebuilds the list, keeping the selected event's week
    // Selects row r of the event list, as a click would; a row beyond the list clears the
    // selection.
    void selectRow(int row) override;

    static std::string addCaption();    // "Hinzufügen"
    static std::string editCaption();   // "Bearbeiten"
    static std::string removeCaption(); // "Löschen"

    // One row per event: its date (form 10), a tab and its text.
    const std::vector<std::string>& rows() const { return rows_; }
    int selectedRow() const { return selectedRow_; } // -1: none
    // The selected event's week index.
    std::optional<unsigned> selectedWeek() const { return selectedWeek_; }
    // "Bearbeiten" and "Löschen" are shown while a row is selected.
    bool editVisible() const { return selectedRow_ >= 0; }
    bool removeVisible() const { return selectedRow_ >= 0; }
    // Changed since the console was opened or last saved.
    bool modified() const { return modified_; }

    // "Hinzufügen": an empty editor.
    std::unique_ptr<SpecialEventEditor> requestAdd();
    // "Bearbeiten" or a double click: the editor on a copy of the selected event; nothing
    // when no row is selected.
    std::unique_ptr<SpecialEventEditor> requestEdit();
    // The editor closed with OK: its event is stored for its week (replacing an event of that
    // week), the page is modified, the pages refresh and the stored event is selected. An
    // editor that has not accepted changes nothing.
    void applyEditor(const SpecialEventEditor& editor);
    // "Löschen": the selected event is removed and its week loses its event marking.
    void pressRemove();

private:
    // The table position of the selected event; -1 for none.
    int selectedPosition() const;
    void rebuild();
    void changed();

    data::CZvDoc* doc_;
    platform::Prompt* prompt_;
    std::vector<std::string> rows_;
    std::optional<unsigned> selectedWeek_;
    int selectedRow_ = -1;
    bool modified_ = false;
};

} // namespace zelvo::planning
