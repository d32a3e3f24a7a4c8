#pragma once
// The pages of the planning console in tab order. The hospitality and reader pages exist only
// while their setting is on, and an absent page takes no index, so the pages behind it move up.
#include <optional>

namespace zelvo::shell {

enum class PlanningPage {
    Summary,
    Incoming,
    Chairman,
    Hospitality,
    Reader,
    Outgoing,
    SpecialEvents
};

// The tab index of a page, or nothing when the page is not part of the console.
std::optional<int> planningPageIndex(PlanningPage page, bool planHospitality, bool planReader);

} // namespace zelvo::shell
