#pragma once
// Week numbers and date texts. A date text is six digits YYMMDD (00-99 = 2000-2099; the one
// date before 2000 is the epoch "991227"). Week number n is the week whose Monday is
// 27 December 1999 + 7n days; week index k = n - 1.
#include <string>
#include <string_view>

namespace zelvo::calendar {

// The own congregation's meeting weekday in odd and in even years: 0 = Monday ... 6 = Sunday.
struct MeetingDays {
    int odd = 6;
    int even = 6;
};

// "%2d%2d%2d" of the two-digit year, month and day, with every blank replaced by "0".
std::string makeDateText(int twoDigitYear, int month, int day);

// Days of month m in the year value y (two-digit year, counted on past 99 as 100, 101 ...).
int monthLength(int month, int yearValue);

std::string addWeek(std::string_view dateText);
std::string mondayOfWeek(unsigned weekNumber);
// The largest n <= 1999 whose Monday is not after the date.
unsigned weekNumberOf(std::string_view dateText);

// The date text of a meeting in the week of `monday`: w = 0 the own meeting weekday of that
// week's parity, w = 1 ... 7 Monday ... Sunday.
std::string meetingDate(std::string_view monday, int weekdayArg, bool serviceYear,
                        MeetingDays own);

// True when the odd-year meeting times apply in week index k.
bool isOddYearWeek(unsigned weekIndex, bool serviceYear);
// The four-digit year of the own meeting in week index k.
int meetingYear(unsigned weekIndex, MeetingDays own);

bool isValidDateText(std::string_view text);

// Today's date text for a local date (years 2000-2099).
std::string todayDateText(int year, int month, int day);
// The current week index for today's date text: the week of the first Monday after today.
unsigned currentWeekIndex(std::string_view todayText);
// The first week held in memory for a calendar year: 52 * (year - 2009) from 2010 on, else 0.
unsigned firstWeekHeld(int year);

} // namespace zelvo::calendar
