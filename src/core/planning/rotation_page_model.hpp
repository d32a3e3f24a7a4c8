#pragma once
// The three rotation pages of the planning console: "Vorsitz" (CChair), "Wachtturm-Leser"
// (CReader) and "Bewirtung" (CHosp). Each lists 26 weeks from the first shown week with the
// brother or host of its duty, fills a run of weeks by rotation ("Automatisch"), clears a run
// ("Zurücksetzen"), takes a choice by hand ("Manuelle Auswahl") and, on the chairman and reader
// pages, swaps the duty between two weeks ("Wechsel %1"). Every change goes into the week table
// in memory; the console's OK or Abbrechen decides whether it is kept.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "planning/duty_rotation.hpp"
#include "planning/planning_page.hpp"
#include "planning/planning_rules.hpp"

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::planning {

class PlanningDialogs;

enum class RotationPage { Chairman, Reader, Hospitality };

class RotationPageModel : public PlanningPage {
public:
    static constexpr int kRows = 26;
    // Tab stops of the week list, in dialog units.
    static constexpr std::array<int, 3> kTabStops{70, 220, 230};

    RotationPageModel(data::CZvDoc& doc, PlanningDialogs& dialogs, RotationPage page);

    RotationPage page() const { return page_; }
    PageSlot slot() const;
    RotationDuty duty() const;

    // PlanningPage.
    std::string title() const override; // "Vorsitz", "Wachtturm-Leser", "Bewirtung"
    void initialise() override;
    void ok() override;
    void cancel() override;
    void refresh() override;
    void selectRow(int row) override;

    // The list: the headings ("Woche", "Vorsitz" / "Leser" / "Bewirtung") and 26 rows, row r
    // the week at index F - 1 + r.
    std::array<std::string, 2> headings() const;
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const std::string& rowText(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    unsigned weekIndexOfRow(int row) const;
    int selectedRow() const { return selectedRow_; }
    unsigned selectedWeek() const { return weekIndexOfRow(selectedRow_); }
    // The key the selected week holds for the page's duty.
    std::uint16_t selectedKey() const;

    // "Manuelle Auswahl" and the "Automatisch"/"Zurücksetzen" button.
    static std::string manualCaption();
    bool manualVisible() const;
    std::string autoCaption() const;
    bool autoVisible() const;
    // "Wechsel %1" / "Abbrechen Wechsel"; never on the hospitality page.
    std::string exchangeCaption() const;
    bool exchangeVisible() const;
    bool exchangePending() const { return exchangeSource_ != 0; }
    // The prompt while an exchange is pending, empty otherwise.
    std::string exchangePrompt() const;
    // The "* " legend and the "# " problem label (never on the hospitality page).
    bool legendVisible() const;
    std::string legendText() const;
    bool problemVisible() const;
    std::string problemText() const;

    // Actions.
    void pressManual();
    // A double click on a row: selects it, then "Manuelle Auswahl".
    void activateRow(int row);
    void pressAutoOrReset();
    void pressExchange();

    // The first week of the run "Automatisch" fills for the selected week.
    unsigned autoRunStart() const;
    // The last week "Zurücksetzen" clears from the selected week.
    unsigned resetRunEnd() const;

private:
    void rebuild(bool answeringRefresh);
    void select(int row, bool fromUser);
    bool weekNeedsDuty(unsigned weekIndex) const;
    bool settled(unsigned weekIndex) const;
    std::uint16_t keyOf(unsigned weekIndex) const;
    void setKey(unsigned weekIndex, std::uint16_t key);
    std::string rowLabel(unsigned weekIndex);
    std::string nameOf(std::uint16_t key) const;
    std::string dateText(unsigned weekIndex, unsigned form) const;
    int markerKind() const;
    unsigned topWeek() const;

    data::CZvDoc* doc_;
    PlanningDialogs* dialogs_;
    RotationPage page_;
    unsigned first_ = 0; // the first shown week F
    std::vector<std::string> rows_;
    int selectedRow_ = 0;
    std::uint16_t selectedKey_ = 0;
    // The week (index + 1) whose brother is to be swapped; 0 when no exchange is pending.
    unsigned exchangeSource_ = 0;
    bool anyUnavailable_ = false;
    bool anyClash_ = false;
    ClashStateWatch clashWatch_;
};

} // namespace zelvo::planning
