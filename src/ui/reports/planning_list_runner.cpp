#include "ui/reports/planning_list_runner.hpp"

#include "editors/congregation_picker_model.hpp"
#include "reports/planning_list_commands.hpp"
#include "reports/report_view_model.hpp"
#include "ui/editors/congregation_picker_dialog.hpp"
#include "ui/planning/qt_planning_dialogs.hpp"
#include "ui/planning/week_range_dialog.hpp"
#include "ui/reports/czv_view.hpp"

namespace zelvo::ui {

bool runPlanningListCommand(int commandId, data::CZvDoc& doc, platform::Prompt& prompt,
                            CZvView& view, QWidget* parent) {
    const reports::ReportInfo* info = reports::reportForCommand(commandId);
    if (info == nullptr || !reports::isPlanningList(info->id))
        return false;
    QtPlanningDialogs dialogs(doc, prompt, parent);
    reports::PlanningListChoosers choosers{
        dialogs,
        [&]() -> std::optional<std::uint16_t> {
            std::uint16_t circuit = 0;
            return pickCongregation(parent, doc, editors::PickerMode::InSchedule, circuit);
        },
        [&] {
            return runWeekRangeDialog(doc, prompt,
                                      static_cast<int>(planning::WeekRangeMode::Worksheet), parent);
        },
    };
    const auto parameters = reports::planningListParameters(info->id, doc, choosers);
    if (parameters)
        view.showReport(info->id, *parameters);
    return true;
}

} // namespace zelvo::ui
