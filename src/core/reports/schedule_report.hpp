#pragma once
// Report 1, the schedule of the public talks: for each week of a range a date line with the
// talk, then the visiting speaker and his congregation, chairman, reader and host, and the own
// brothers who speak elsewhere that week with the congregation they visit.
#include "platform/clock.hpp"
#include "reports/canvas.hpp"
#include "reports/report_fonts.hpp"
#include "reports/report_layout.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::reports {

// The report parameters the week chooser returned.
struct ScheduleRequest {
    unsigned firstWeek = 0; // week index
    unsigned count = 0;     // number of weeks
};

// The view's 8-bit count parameter holds at most this many weeks; a larger count is cut to it.
inline constexpr unsigned kMaxScheduleWeeks = 255;

// Everything a pass draws with besides the document and the device.
struct ScheduleEnvironment {
    const ReportFonts& fonts;
    ScreenContext screen;
    const platform::Clock& clock; // the printed stamp's date
};

// The number of weeks on each page, in page order. Every page holds at least one week, so a
// week too tall for an empty page gets a page of its own and the page count never exceeds the
// number of weeks (one page for an empty range).
std::vector<int> paginateSchedule(const data::CZvDoc& doc, Canvas& canvas,
                                  const ScheduleRequest& request, const ScheduleEnvironment& env);

// Draws every page (title band, then the week blocks of the page) and returns the page count.
int drawScheduleReport(const data::CZvDoc& doc, Canvas& canvas, const ScheduleRequest& request,
                       const ScheduleEnvironment& env);

// The destination text of an outgoing slot: the congregation's name, then " ( time )", with
// " - " and the three-letter meeting weekday added when talk numbers are omitted or the
// language is "eng" or "rus".
std::string scheduleDestinationText(const data::CZvDoc& doc, unsigned weekIndex,
                                    std::uint16_t congregationKey);

} // namespace zelvo::reports
