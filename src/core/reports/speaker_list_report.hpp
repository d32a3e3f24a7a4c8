#pragma once
// Report 2, the speakers of a congregation, a circuit or all congregations with the talks they
// give and their contact details, and report 13, our own speakers with the talks they have
// prepared, ending with the talks that none of them has ("Frei").
#include "data/talk_set.hpp"
#include "reports/canvas.hpp"
#include "reports/list_report.hpp"
#include "reports/report_layout.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::reports {

struct SpeakerListRequest {
    std::uint16_t congregation = 0; // 0: every congregation
    std::uint16_t circuit = 0;      // 0: every circuit
    bool own = false;               // report 13: our congregation, with "Frei" at the end
};

// The request of report 13: our own congregation.
SpeakerListRequest ownSpeakersRequest(const data::CZvDoc& doc);

// One block of the list: a brother (his table index) with the talks shown for him, or the
// closing "Frei" entry.
struct SpeakerListEntry {
    std::size_t brother = 0;
    bool free = false;
    data::TalkSet talks;
};

// The blocks in table order: brothers not suspended, of the congregation and circuit asked
// for, who have talks to show (in report 2 our own brothers only when they give outside
// talks); in report 13 the "Frei" entry last when any talk in use is left.
std::vector<SpeakerListEntry> speakerListEntries(const data::CZvDoc& doc,
                                                 const SpeakerListRequest& request);

// The talks in use: the number of the last talk before the first two titles in a row that are
// empty among the first 200, but 200 when that falls at 150 or before.
int talksInUse(const data::CZvDoc& doc);

// The page title: the congregation's name; "Redner" for all congregations, followed by " - "
// and the circuit's name when one circuit is asked for.
std::string speakerListTitle(const data::CZvDoc& doc, const SpeakerListRequest& request);

// Draws the pages asked for and returns the page count of the whole report.
int drawSpeakerListReport(const data::CZvDoc& doc, Canvas& canvas,
                          const SpeakerListRequest& request, const ListEnvironment& env,
                          PageSelection pages = PageSelection::all());

} // namespace zelvo::reports
