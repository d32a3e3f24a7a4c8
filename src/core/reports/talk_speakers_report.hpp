#pragma once
// Report 3, every talk of the catalogue with the speakers who give it, two to a row.
#include "reports/canvas.hpp"
#include "reports/list_report.hpp"
#include "reports/report_layout.hpp"

#include <array>
#include <cstddef>
#include <vector>

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::reports {

// The talks the list runs through: 1 up to the talk before the first one from 151 on without
// a title; 200 when talks 151 to 200 all have titles.
int listedTalkCount(const data::CZvDoc& doc);

// For each talk 1..200 (entry n − 1) the speakers who give it, as brother table indexes in
// table order: not suspended, and of our own brothers only those who give outside talks.
std::vector<std::vector<std::size_t>> speakersByTalk(const data::CZvDoc& doc);

// The per-talk speaker counts filled before the report is shown (entry n − 1 for talk n).
std::array<int, 200> talkSpeakerCounts(const data::CZvDoc& doc);

// Draws the pages asked for and returns the page count of the whole report.
int drawTalkSpeakersReport(const data::CZvDoc& doc, Canvas& canvas, const ListEnvironment& env,
                           PageSelection pages = PageSelection::all());

} // namespace zelvo::reports
