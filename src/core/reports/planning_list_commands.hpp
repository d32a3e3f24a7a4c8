#pragma once
// What the commands of the planning lists ask before their report is shown, and the report
// parameters they store: the yearly checklist, the outgoing speakers and the reader list are
// counted from the schedule; the exchange list asks for a congregation, one brother's
// assignments for a brother (the duty list chooser in its brother-choice mode) and the
// worksheet for a run of weeks.
#include "planning/planning_dialogs.hpp"
#include "planning/week_range_model.hpp"
#include "reports/report_view_model.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::reports {

struct PlanningListChoosers {
    planning::PlanningDialogs& dialogs;
    // "Wähle Versammlung" in mode 1: the congregation's key, nullopt after "Abbrechen".
    std::function<std::optional<std::uint16_t>()> congregation;
    // "Wähle Wochen" in mode 11: the weeks chosen, nullopt after "Abbrechen".
    std::function<std::optional<planning::WeekRange>()> weeks;
};

// True for the report ids of the planning lists (4, 7, 8, 10, 11 and 12).
bool isPlanningList(int reportId);

// Runs the report's chooser and gives the parameters to show it with; nullopt when the chooser
// was cancelled (the view stays as it is) or the id is no planning list.
std::optional<ReportParameters> planningListParameters(int reportId, const data::CZvDoc& doc,
                                                       PlanningListChoosers& choosers);

} // namespace zelvo::reports
