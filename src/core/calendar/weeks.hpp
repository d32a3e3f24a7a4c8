#pragma once
// Week numbers and date texts. A date text is six digits YYMMDD (00-99 = 2000-2099; the one
// date before 2000 is the epoch "991227"). Week number n is the week whose Monday is
// 27 December 1999 + 7n days; week index k = n - 1.
//
// The calendar of date texts is the one the program has always stepped through: February has
// 29 days whenever the two-digit year is divisible by 4. For 2000-2099 that is the Gregorian
// calendar; past 2099 the two-digit year wraps to 00 and the calendar simply carries on.
#include <string>
#include <string_view>

namespace zelvo::calendar {

// The own congregation's meeting weekday in odd and in even years: 0 = Monday ... 6 = Sunday.
// A value outside 0 ... 6 (a damaged record) counts as Sunday.
struct MeetingDays {
    int odd = 6;
    int even = 6;
};

// The three numbers of a date text. A field that is not two digits (or is missing) reads as 0,
// so odd texts give odd numbers but never fail.
struct DateFields {
    int year = 0; // two-digit year
    int month = 0;
    int day = 0;
};
DateFields readDateText(std::string_view dateText);

// "%2d%2d%2d" of the two-digit year, month and day, with every blank replaced by "0".
std::string makeDateText(int twoDigitYear, int month, int day);

// Days of month m in the year value y (two-digit year, counted on past 99 as 100, 101 ...).
int monthLength(int month, int yearValue);

// The date text 7 days later.
std::string addWeek(std::string_view dateText);
// The date text of the Monday of week number n ("991227" for 0, "000103" for 1).
std::string mondayOfWeek(unsigned weekNumber);
// The largest n <= 1999 whose Monday is not after the date. The date text is compared with the
// Monday texts as a byte string, so any text has an answer: one that sorts before "000103"
// gives 0, one after the Monday of week 1999 ("380419") gives 1999. (A NUL inside the text
// gives the same answer as the text cut at the NUL, as a C string comparison would.)
unsigned weekNumberOf(std::string_view dateText);

// The date text of a meeting in the week of `monday`: w = 0 the own meeting weekday of that
// week's parity, w = 1 ... 7 Monday ... Sunday (any other w is taken as 0). With the service
// year on, the parity flips from September and for a Monday after 25 August; with it off, for a
// Monday after 25 December.
std::string meetingDate(std::string_view monday, int weekdayArg, bool serviceYear, MeetingDays own);

// True when the odd-year meeting times apply in week index k. Unlike meetingDate, a Monday late
// in August does not yet belong to the next service year here.
bool isOddYearWeek(unsigned weekIndex, bool serviceYear);
// The four-digit year of the own meeting in week index k (the service year plays no part).
int meetingYear(unsigned weekIndex, MeetingDays own);
// The same as decimal text ("%d").
std::string meetingYearText(unsigned weekIndex, MeetingDays own);

// Exactly six digits, month 1-12, day 1-31 (the day is not checked against the month).
bool isValidDateText(std::string_view text);

// Today's date text for a local date (years 2000-2099).
std::string todayDateText(int year, int month, int day);
// The current week index for today's date text: the week of the first Monday after today.
unsigned currentWeekIndex(std::string_view todayText);
// The first week held in memory for a calendar year: 52 * (year - 2009) from 2010 on, else 0.
unsigned firstWeekHeld(int year);

} // namespace zelvo::calendar
