#pragma once
// Report 1, the schedule of the public talks: for each week of a range a date line with the
// talk, then the visiting speaker and his congregation, chairman, reader and host, and the own
// brothers who speak elsewhere that week with the congregation they visit.
#include "data/records.hpp"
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

// Draws the pages asked for (title band, then the week blocks of the page) and returns the page
// count of the whole report. Pages not asked for draw nothing; their weeks are skipped.
int drawScheduleReport(const data::CZvDoc& doc, Canvas& canvas, const ScheduleRequest& request,
                       const ScheduleEnvironment& env, PageSelection pages = PageSelection::all());

// What the schedule shows of one week, for the report and its text export.
struct ScheduleWeek {
    data::WeekRecord record; // an empty record outside the weeks held in memory
    bool convention = false;
    bool serviceWeek = false;
    bool otherEvent = false;
    bool special = false;   // any of the three
    std::string eventName;  // of a special week: "Redner oder Termin"
    std::string eventTheme; // "Vortragsthema"
    // Beside the date: the talk's title; in a special week the event's theme, its name in a
    // convention or when there is no theme, else "Kongress", "Dienstwoche" or "Besondere
    // Ereignisse".
    std::string talkLine;
};
ScheduleWeek scheduleWeek(const data::CZvDoc& doc, unsigned weekIndex);

// The number label of a talk ("12", "S-31"); empty for no talk or one the catalogue lacks.
std::string talkNumberLabel(const data::CZvDoc& doc, std::uint16_t number);

// The destination text of an outgoing slot: the congregation's name, then " ( time )", with
// " - " and the three-letter meeting weekday added when talk numbers are omitted or the
// language is "eng" or "rus".
std::string scheduleDestinationText(const data::CZvDoc& doc, unsigned weekIndex,
                                    std::uint16_t congregationKey);

} // namespace zelvo::reports
