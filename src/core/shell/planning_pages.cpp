/*
 * Computes the tab index of a planning page from the two settings that add optional pages.
 */
#include "shell/planning_pages.hpp"

namespace zelvo::shell {

std::optional<int> planningPageIndex(PlanningPage page, bool planHospitality, bool planReader) {
    // Shifts only the pages behind the optional ones: with both settings on, Outgoing is 3 + 2 =
    // 5, with both off 3.
    const int optionalBefore = (planHospitality ? 1 : 0) + (planReader ? 1 : 0);
    switch (page) {
    case PlanningPage::Summary:
        return 0;
    case PlanningPage::Incoming:
        return 1;
    case PlanningPage::Chairman:
        return 2;
    case PlanningPage::Hospitality:
        return planHospitality ? std::optional<int>(3) : std::nullopt;
    case PlanningPage::Reader:
        return planReader ? std::optional<int>(planHospitality ? 4 : 3) : std::nullopt;
    case PlanningPage::Outgoing:
        return 3 + optionalBefore;
    case PlanningPage::SpecialEvents:
        return 4 + optionalBefore;
    }
    return std::nullopt;
}

} // namespace zelvo::shell
