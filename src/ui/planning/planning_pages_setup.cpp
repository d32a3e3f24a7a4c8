#include "ui/planning/planning_pages_setup.hpp"

#include "ui/planning/incoming_page.hpp"
#include "ui/planning/planning_console.hpp"

namespace zelvo::ui {

void addPlanningPages(CTabSchedule& console, data::CZvDoc& doc, platform::Prompt& prompt,
                      planning::PlanningDialogs& dialogs) {
    (void)console;
    (void)doc;
    (void)prompt;
    (void)dialogs;
    auto* incoming = new CTabPage(doc, dialogs);
    console.addPage(planning::PageSlot::Incoming, incoming->model(), incoming);
    // ROTATION
    // OUTGOING
}

} // namespace zelvo::ui
