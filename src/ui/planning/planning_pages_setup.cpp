#include "ui/planning/planning_pages_setup.hpp"

#include "ui/planning/incoming_page.hpp"
#include "ui/planning/outgoing_page.hpp"
#include "ui/planning/planning_console.hpp"
#include "ui/planning/rotation_page.hpp"
#include "ui/planning/special_events_page.hpp"

namespace zelvo::ui {

void addPlanningPages(CTabSchedule& console, data::CZvDoc& doc, platform::Prompt& prompt,
                      planning::PlanningDialogs& dialogs) {
    auto* incoming = new CTabPage(doc, dialogs);
    console.addPage(planning::PageSlot::Incoming, incoming->model(), incoming);
    // The rotation pages; the console drops those its settings leave out.
    {
        auto* chairman = makeChairmanPage(doc, dialogs);
        console.addPage(planning::PageSlot::Chairman, chairman->model(), chairman);
        auto* hospitality = makeHospitalityPage(doc, dialogs);
        console.addPage(planning::PageSlot::Hospitality, hospitality->model(), hospitality);
        auto* reader = makeReaderPage(doc, dialogs);
        console.addPage(planning::PageSlot::Reader, reader->model(), reader);
    }
    auto* outgoing = new OutgoingPage(doc, dialogs);
    console.addPage(planning::PageSlot::Outgoing, outgoing->model(), outgoing);
    auto* specialEvents = new SpecialEventsPage(doc, prompt);
    console.addPage(planning::PageSlot::SpecialEvents, specialEvents->model(), specialEvents);
}

} // namespace zelvo::ui
