#pragma once
// The lists that serve the weekly planning: the Watchtower reader list (report 11), the
// worksheet of the local talks (12), the yearly checklist of the talks (4), one brother's
// assignments (8), the exchange list with one congregation (7) and the outgoing speakers (10).
// Each draws the pages asked for and returns the page count of the whole report.
#include "platform/clock.hpp"
#include "reports/canvas.hpp"
#include "reports/list_report.hpp"
#include "reports/report_fonts.hpp"
#include "reports/report_layout.hpp"
#include "reports/report_view_model.hpp"

#include <cstdint>
#include <string>

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::reports {

inline constexpr int kYearChecklistReport = 4;
inline constexpr int kExchangeListReport = 7;
inline constexpr int kBrotherAssignmentsReport = 8;
inline constexpr int kOutgoingListReport = 10;
inline constexpr int kReaderListReport = 11;
inline constexpr int kWorksheetReport = 12;

// ---- What the commands store before the lists are drawn --------------------------------------

// Report 11: the weeks with a reader among the 52 from the week before the current week, at
// most 36.
unsigned readerListWeeks(const data::CZvDoc& doc);
// Report 4: the year of the last week within the 70 from the current week that has a visiting
// speaker and a talk, or of the current week when none has.
int checklistYear(const data::CZvDoc& doc);
// Report 10: the outgoing slots with a speaker from the week before the current week to 50
// weeks after it.
unsigned outgoingListCount(const data::CZvDoc& doc);

// The parameters a list is drawn with when it is opened without its dialog (the command line):
// the computed values of reports 4, 10 and 11 and, for report 12, the weeks "Wähle Wochen"
// offers before anything is changed. The choices of reports 7 and 8 stay 0.
ReportParameters defaultListParameters(const data::CZvDoc& doc, int reportId);

// ---- The renderers ---------------------------------------------------------------------------

// Report 11, `weeks` as readerListWeeks gives it: one page.
int drawReaderList(const data::CZvDoc& doc, Canvas& canvas, unsigned weeks,
                   const ListEnvironment& env, PageSelection pages = PageSelection::all());

// Report 12: a ruled grid of 36 weeks to a page from `firstWeek` (index), `count` weeks
// (cut to 1..144).
int drawWorksheet(const data::CZvDoc& doc, Canvas& canvas, unsigned firstWeek, unsigned count,
                  const ListEnvironment& env, PageSelection pages = PageSelection::all());

// Report 4 for `year` (checklistYear): 36 talks to a page.
int drawYearChecklist(const data::CZvDoc& doc, Canvas& canvas, int year, const ListEnvironment& env,
                      PageSelection pages = PageSelection::all());

// Report 8 for the brother of `brotherKey`: one page. Nothing is drawn without an own
// congregation or a brother.
int drawBrotherAssignments(const data::CZvDoc& doc, Canvas& canvas, std::uint16_t brotherKey,
                           const ListEnvironment& env, PageSelection pages = PageSelection::all());

// Report 7 for the congregation of `congregationKey`: one page, or two for a long list (more
// when the list runs on beyond them, so that nothing is lost). Nothing is drawn without an own
// congregation or when the congregation is not found.
int drawExchangeList(const data::CZvDoc& doc, Canvas& canvas, std::uint16_t congregationKey,
                     const ListEnvironment& env, PageSelection pages = PageSelection::all());

// Report 10, `count` as outgoingListCount gives it: 18 entries to a page.
int drawOutgoingList(const data::CZvDoc& doc, Canvas& canvas, unsigned count,
                     const ListEnvironment& env, PageSelection pages = PageSelection::all());

// The lists by report id with the view's parameters; 0 for an id that is no planning list.
int drawPlanningList(int reportId, const data::CZvDoc& doc, Canvas& canvas,
                     const ReportParameters& parameters, const ListEnvironment& env,
                     PageSelection pages = PageSelection::all());

// ---- Pieces the renderers share, open to the tests -------------------------------------------

// A checklist title as drawn: one line below 56 characters, else split at the last blank within
// the first 55 characters (the second line empty when there is none).
struct TitleLines {
    std::string first;
    std::string second;
    bool split = false;
};
TitleLines checklistTitleLines(const std::string& title);

// The meeting time line of the exchange list: "name - time", or "name - time (time2 year2)"
// when the exchanges run into a year with another time.
std::string meetingTimeLine(const std::string& name, const std::string& firstTime,
                            const std::string& secondTime, int secondYear);

} // namespace zelvo::reports
