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
    int todayTwoDigitYear = 0;
    bool serviceYear = false;
    MeetingDays own;
};

std::string weekText(unsigned weekNumber, unsigned flags, int weekdayArg,
                     const WeekTextOptions& options);
// The same rules for a date text of a Monday given directly.
std::string mondayText(std::string_view mondayDateText, unsigned flags, int weekdayArg,
                       const WeekTextOptions& options);

} // namespace zelvo::calendar
