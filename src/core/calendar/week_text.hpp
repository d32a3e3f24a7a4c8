#pragma once
// The localised text of a week's date (month name and day, optionally the year).
#include <string>
#include <string_view>

#include "calendar/weeks.hpp"

namespace zelvo::calendar {

inline constexpr unsigned kWeekTextYear = 0x02;       // append the year
inline constexpr unsigned kWeekTextShortMonth = 0x08; // short month name
inline constexpr unsigned kWeekTextMonday = 0x20;     // the Monday instead of the meeting day

struct WeekTextOptions {
    bool alternativeFormat = false; // "Alternatives Datum-Format"
    std::string languageTag = "Deu";
    int todayTwoDigitYear = 0; // years below this + 5 are written 20YY, the others 19YY
    bool serviceYear = false;
    MeetingDays own;
};

// The text of week number n (pass k + 1 for week index k). w goes to meetingDate: 0 = the own
// meeting weekday, 1 ... 7 = Monday ... Sunday. Bits of `flags` other than the three above have
// no effect. German forms: "Januar 07", "Jan 07. 2024"; alternative: "07. Januar. 2024".
std::string weekText(unsigned weekNumber, unsigned flags, int weekdayArg,
                     const WeekTextOptions& options);
// The same rules for a date text of a Monday given directly; the empty text when it is not a
// valid date text.
std::string mondayText(std::string_view mondayDateText, unsigned flags, int weekdayArg,
                       const WeekTextOptions& options);

} // namespace zelvo::calendar
