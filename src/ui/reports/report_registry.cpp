#include "ui/reports/report_registry.hpp"

#include "platform/clock.hpp"
#include "reports/contact_lists_report.hpp"
#include "reports/letters.hpp"
#include "reports/planning_lists.hpp"
#include "reports/schedule_report.hpp"
#include "reports/speaker_list_report.hpp"
#include "reports/talk_speakers_report.hpp"

#include <utility>

namespace zelvo::ui {

void ReportRegistry::add(int reportId, ReportRenderer renderer) {
    // An empty renderer is never stored: adding one removes the entry, so whatever find returns
    // can be called.
    if (renderer)
        renderers_[reportId] = std::move(renderer);
    else
        renderers_.erase(reportId);
}

const ReportRenderer* ReportRegistry::find(int reportId) const {
    const auto it = renderers_.find(reportId);
    // The pointer leads into the map and stays good while other ids are added, but not once this
    // id is erased.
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
    for (int id : {reports::kYearChecklistReport, reports::kExchangeListReport,
                   reports::kBrotherAssignmentsReport, reports::kOutgoingListReport,
                   reports::kReaderListReport, reports::kWorksheetReport})
        registry.add(id, [id, &clock](const data::CZvDoc& doc, reports::Canvas& canvas,
                                      const reports::ReportParameters& parameters,
                                      const reports::ReportFonts& fonts,
                                      const reports::ScreenContext& screen,
                                      reports::PageSelection pages) {
            const reports::ListEnvironment env{fonts, screen, clock};
            return reports::drawPlanningList(id, doc, canvas, parameters, env, pages);
        });
    // The speaker and talk lists.
    registry.add(2, [&clock](const data::CZvDoc& doc, reports::Canvas& canvas,
                             const reports::ReportParameters& parameters,
                             const reports::ReportFonts& fonts,
                             const reports::ScreenContext& screen, reports::PageSelection pages) {
        reports::SpeakerListRequest request;
        request.congregation = parameters.selection;
        request.circuit = parameters.secondSelection;
        return reports::drawSpeakerListReport(doc, canvas, request, {fonts, screen, clock}, pages);
    });
    registry.add(
        reports::kTalksWithSpeakersReport,
        [&clock](const data::CZvDoc& doc, reports::Canvas& canvas, const reports::ReportParameters&,
                 const reports::ReportFonts& fonts, const reports::ScreenContext& screen,
                 reports::PageSelection pages) {
            return reports::drawTalkSpeakersReport(doc, canvas, {fonts, screen, clock}, pages);
        });
    registry.add(9, [&clock](const data::CZvDoc& doc, reports::Canvas& canvas,
                             const reports::ReportParameters& parameters,
                             const reports::ReportFonts& fonts,
                             const reports::ScreenContext& screen, reports::PageSelection pages) {
        const reports::PhoneListRequest request{parameters.startWeek, parameters.count};
        return reports::drawPhoneListReport(doc, canvas, request, {fonts, screen, clock}, pages);
    });
    registry.add(13, [&clock](const data::CZvDoc& doc, reports::Canvas& canvas,
                              const reports::ReportParameters&, const reports::ReportFonts& fonts,
                              const reports::ScreenContext& screen, reports::PageSelection pages) {
        return reports::drawSpeakerListReport(doc, canvas, reports::ownSpeakersRequest(doc),
                                              {fonts, screen, clock}, pages);
    });
    registry.add(14, [&clock](const data::CZvDoc& doc, reports::Canvas& canvas,
                              const reports::ReportParameters&, const reports::ReportFonts& fonts,
                              const reports::ScreenContext& screen, reports::PageSelection pages) {
        return reports::drawCoordinatorsReport(doc, canvas, {fonts, screen, clock}, pages);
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
