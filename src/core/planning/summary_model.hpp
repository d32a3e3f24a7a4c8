#pragma once
// The summary page of the planning console ("Zusammenfassung"): twenty weeks at a glance with
// every duty of each week, each week coloured by its status, in the normal layout or in the
// V-B-L layout (chairman, host, reader). A click on a cell opens the page and week to work on.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "planning/grid_layout.hpp"
#include "planning/planning_page.hpp"

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::planning {

class PlanningConsoleModel;

// One of the four legend buttons.
struct LegendButton {
    std::string caption;
    int colourIndex = 0;
    reports::Colour colour = reports::kWhite;
};

class SummaryModel : public PlanningPage {
public:
    // The grid in its own coordinates: a heading band of 27 and twenty week rows of 15 units,
    // 616 wide (the size the click limits below were measured at).
    static constexpr double kWidth = 616;
    static constexpr int kHeadingHeight = 27;
    static constexpr int kRowHeight = 15;
    static constexpr int kRows = 20;
    static constexpr double kHeight = kHeadingHeight + kRows * kRowHeight;
    static constexpr int kSpinStep = 10;
    static constexpr unsigned kSpinAhead = 150;

    SummaryModel(data::CZvDoc& doc, PlanningConsoleModel& console);

    // PlanningPage. The summary stores nothing: its OK and Abbrechen do nothing.
    std::string title() const override; // "Zusammenfassung"
    void initialise() override;         // F := current week, normal mode
    void refresh() override;            // repaints
    void selectRow(int) override {}

    // The palette of week statuses and legend buttons, index 1-6.
    static reports::Colour paletteColour(int index);
    // The legend buttons in their order: "reserviert", "nicht bestätigte örtliche Redner",
    // "verplant", "Fehlende Redner".
    static const std::array<LegendButton, 4>& legendButtons();
    // The legend button that shows a week status (-1 for 0 and 5).
    static int legendButtonOfStatus(int status);

    // The summary's own first shown week.
    unsigned firstShownWeek() const { return first_; }
    bool vblMode() const { return vbl_; }

    // The week status of each row shown, worked out once for a repaint of grid and legend.
    using RowStatuses = std::array<int, kRows>;
    RowStatuses rowStatuses() const;

    // The grid as it is painted now.
    GridLayout layout() const { return layout(rowStatuses()); }
    GridLayout layout(const RowStatuses& statuses) const;
    // Which legend buttons the painted rows show.
    std::array<bool, 4> legendVisible() const { return legendVisible(rowStatuses()); }
    std::array<bool, 4> legendVisible(const RowStatuses& statuses) const;
    // "Start\n%1" with the date of the top row's week.
    std::string startLabel() const;

    // The week spin: Down = 10 weeks earlier (not before the first week held in memory),
    // Up = 10 weeks later (up to the current week + 150). Either sets the document's first
    // shown week and refreshes every page.
    void spinDown();
    void spinUp();
    // The text the spin shows: the date, with year, of the top row's week.
    std::string spinText() const;

    // The mode button; Enter on the page does the same.
    const std::string& modeCaption() const { return modeCaption_; }
    void pressMode();
    void enter() { pressMode(); }

    // Where a click in grid coordinates leads: a page and, below the heading, a row.
    struct Jump {
        PageSlot page = PageSlot::Summary;
        std::optional<int> row;
        bool operator==(const Jump&) const = default;
    };
    std::optional<Jump> jumpAt(double x, double y) const;
    // Performs the jump of a click through the console; false when the click was ignored
    // (also when the page it leads to does not exist yet).
    bool click(double x, double y);

private:
    void setFirst(unsigned weekIndex);
    unsigned weekIndexOfRow(int row) const;
    void addRow(GridLayout& grid, int row, int status) const;

    data::CZvDoc* doc_;
    PlanningConsoleModel* console_;
    std::uint16_t first_ = 0;
    bool vbl_ = false;
    std::string modeCaption_;
};

} // namespace zelvo::planning
