#include "ui/reports/report_registry.hpp"

#include "platform/clock.hpp"

#if __has_include("reports/schedule_report.hpp")
#include "reports/schedule_report.hpp"
#define ZELVO_HAVE_SCHEDULE_REPORT 1
#endif

#include <utility>

namespace zelvo::ui {

void ReportRegistry::add(int reportId, ReportRenderer renderer) {
    if (renderer)
        renderers_[reportId] = std::move(renderer);
    else
        renderers_.erase(reportId);
}

const ReportRenderer* ReportRegistry::find(int reportId) const {
    const auto it = renderers_.find(reportId);
    return it == renderers_.end() ? nullptr : &it->second;
}

void addBuiltInReports(ReportRegistry& registry, const platform::Clock& clock) {
#ifdef ZELVO_HAVE_SCHEDULE_REPORT
    registry.add(reports::kScheduleReport,
                 [&clock](const data::CZvDoc& doc, reports::Canvas& canvas,
                          const reports::ReportParameters& parameters,
                          const reports::ReportFonts& fonts, const reports::ScreenContext& screen) {
                     const reports::ScheduleRequest request{parameters.startWeek, parameters.count};
                     const reports::ScheduleEnvironment env{fonts, screen, clock};
                     return reports::drawScheduleReport(doc, canvas, request, env);
                 });
#else
    (void)registry;
    (void)clock;
#endif
}

} // namespace zelvo::ui
