#pragma once
// Report 9, the telephone list of the invited speakers of a run of weeks, and report 14, the
// talk coordinators of every congregation with their contact details.
#include "reports/canvas.hpp"
#include "reports/list_report.hpp"
#include "reports/report_layout.hpp"

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::reports {

struct PhoneListRequest {
    unsigned firstWeek = 0; // week index
    unsigned count = 0;     // number of weeks
};

// The weeks the chooser offers for the phone list at most; a longer run is cut to it.
inline constexpr unsigned kMaxPhoneListWeeks = 36;
// Entries on one page of the phone list.
inline constexpr int kPhoneEntriesPerPage = 18;

// Draws the pages asked for and returns the page count of the whole report.
int drawPhoneListReport(const data::CZvDoc& doc, Canvas& canvas, const PhoneListRequest& request,
                        const ListEnvironment& env, PageSelection pages = PageSelection::all());

int drawCoordinatorsReport(const data::CZvDoc& doc, Canvas& canvas, const ListEnvironment& env,
                           PageSelection pages = PageSelection::all());

} // namespace zelvo::reports
