#include "reports/planning_list_commands.hpp"

#include "reports/planning_lists.hpp"

#include <algorithm>

namespace zelvo::reports {

bool isPlanningList(int reportId) {
    switch (reportId) {
    case kYearChecklistReport:
    case kExchangeListReport:
    case kBrotherAssignmentsReport:
    case kOutgoingListReport:
    case kReaderListReport:
    case kWorksheetReport:
        return true;
    default:
        return false;
    }
}

std::optional<ReportParameters> planningListParameters(int reportId, const data::CZvDoc& doc,
                                                       PlanningListChoosers& choosers) {
    if (!isPlanningList(reportId))
        return std::nullopt;
    ReportParameters p = defaultListParameters(doc, reportId);
    switch (reportId) {
    case kExchangeListReport: {
        const auto key = choosers.congregation ? choosers.congregation() : std::nullopt;
        if (!key)
            return std::nullopt;
        p.selection = *key;
        break;
    }
    case kBrotherAssignmentsReport: {
        planning::DutyListRequest request;
        request.brotherChoiceMode = true;
        const auto key = choosers.dialogs.chooseFromDutyList(request);
        if (!key)
            return std::nullopt;
        p.selection = *key;
        break;
    }
    case kWorksheetReport: {
        const auto range = choosers.weeks ? choosers.weeks() : std::nullopt;
        if (!range)
            return std::nullopt;
        p.startWeek = static_cast<std::uint16_t>(range->firstWeek);
        // The dialog offers at most 144 weeks; the parameter is 8 bits wide.
        p.count = static_cast<std::uint8_t>(std::clamp(range->count, 1u, 144u));
        break;
    }
    default:
        break;
    }
    return p;
}

} // namespace zelvo::reports
