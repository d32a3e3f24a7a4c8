#include "ui/planning/planning_pages_setup.hpp"

#include "ui/planning/outgoing_page.hpp"
#include "ui/planning/planning_console.hpp"

namespace zelvo::ui {

void addPlanningPages(CTabSchedule& console, data::CZvDoc& doc, platform::Prompt& prompt,
                      planning::PlanningDialogs& dialogs) {
    (void)console;
    (void)doc;
    (void)prompt;
    (void)dialogs;
    // INCOMING
    // ROTATION
    auto* outgoing = new OutgoingPage(doc, dialogs);
    console.addPage(planning::PageSlot::Outgoing, outgoing->model(), outgoing);
}

} // namespace zelvo::ui
