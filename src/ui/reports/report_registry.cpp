#include "ui/reports/report_registry.hpp"

#include "platform/clock.hpp"
#include "reports/letters.hpp"
#include "reports/schedule_report.hpp"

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
    registry.add(reports::kScheduleReport,
                 [&clock](const data::CZvDoc& doc, reports::Canvas& canvas,
                          const reports::ReportParameters& parameters,
                          const reports::ReportFonts& fonts, const reports::ScreenContext& screen,
                          reports::PageSelection pages) {
                     const reports::ScheduleRequest request{parameters.startWeek, parameters.count};
                     const reports::ScheduleEnvironment env{fonts, screen, clock};
                     return reports::drawScheduleReport(doc, canvas, request, env, pages);
                 });
    // The letters: the week in the start week, the outgoing slot of the note in the selection.
    registry.add(reports::kRequestNoteReport,
                 [&clock](const data::CZvDoc& doc, reports::Canvas& canvas,
                          const reports::ReportParameters& parameters,
                          const reports::ReportFonts& fonts, const reports::ScreenContext& screen,
                          reports::PageSelection pages) {
                     const reports::LetterEnvironment env{fonts, screen, clock};
                     return reports::drawRequestNote(
                         doc, canvas, {parameters.startWeek, parameters.selection}, env, pages);
                 });
    registry.add(
        reports::kInvitationLetterReport,
        [&clock](const data::CZvDoc& doc, reports::Canvas& canvas,
                 const reports::ReportParameters& parameters, const reports::ReportFonts& fonts,
                 const reports::ScreenContext& screen, reports::PageSelection pages) {
            const reports::LetterEnvironment env{fonts, screen, clock};
            return reports::drawInvitationLetter(doc, canvas, parameters.startWeek, env, pages);
        });
}

} // namespace zelvo::ui
