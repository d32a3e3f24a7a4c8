#pragma once
// The console's pages after the summary, each with its model and widget, in one place.
namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}
namespace zelvo::planning {
class PlanningDialogs;
}

namespace zelvo::ui {

class CTabSchedule;

// Adds every page the console offers; the console leaves out those its settings exclude.
void addPlanningPages(CTabSchedule& console, data::CZvDoc& doc, platform::Prompt& prompt,
                      planning::PlanningDialogs& dialogs);

} // namespace zelvo::ui
