#include "calendar/weeks.hpp"

#include <array>
#include <cstdint>
#include <cstdio>

namespace zelvo::calendar {
namespace {

// Day counts are taken from the epoch Monday, 27 December 1999. Its first five days are the
// tail of 1999; from day 5 on (1 January 2000) the years run in four-year cycles of 1461 days,
// the first year of each cycle having 29 February, exactly as stepping the date text does.
constexpr std::uint64_t kDaysBefore2000 = 5;
constexpr std::uint64_t kDaysPerCycle = 4 * 365 + 1;
constexpr unsigned kLastWeekNumber = 1999;

// Days before the first of each month (and the length of the year as the 13th entry).
constexpr std::array<std::array<int, 13>, 2> kMonthStart = {{
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
}};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int twoDigits(std::string_view text, std::size_t at) {
    if (text.size() < at + 2 || !isDigit(text[at]) || !isDigit(text[at + 1])) {
        return 0;
    }
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

void putTwoDigits(char* out, int value) {
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
}

// The date of a day count from the epoch.
DateFields dateOfDay(std::uint64_t day) {
    if (day < kDaysBefore2000) {
        return {99, 12, 27 + static_cast<int>(day)};
    }
    const std::uint64_t sinceNewYear2000 = day - kDaysBefore2000;
    const std::uint64_t cycle = sinceNewYear2000 / kDaysPerCycle;
    int inCycle = static_cast<int>(sinceNewYear2000 % kDaysPerCycle);
    int yearInCycle = 0;
    if (inCycle >= 366) {
        inCycle -= 366;
        yearInCycle = 1 + inCycle / 365;
        inCycle %= 365;
    }
    const auto& starts = kMonthStart[yearInCycle == 0 ? 1 : 0];
    // Every month has 28 to 31 days, so day/32 is the month or the one before it.
    int month = inCycle / 32;
    if (inCycle >= starts[static_cast<std::size_t>(month) + 1]) {
        ++month;
    }
    const int year = static_cast<int>(cycle % 25) * 4 + yearInCycle;
    return {year, month + 1, inCycle - starts[static_cast<std::size_t>(month)] + 1};
}

// The day count of a real date of 2000-2099 (two-digit year 0-99, day within its month).
std::uint64_t dayOfDate(int year, int month, int day) {
    const int yearInCycle = year % 4;
    std::uint64_t days = kDaysBefore2000 + static_cast<std::uint64_t>(year / 4) * kDaysPerCycle;
    if (yearInCycle != 0) {
        days += 366 + 365 * static_cast<std::uint64_t>(yearInCycle - 1);
    }
    const auto& starts = kMonthStart[yearInCycle == 0 ? 1 : 0];
    return days + static_cast<std::uint64_t>(starts[static_cast<std::size_t>(month) - 1] + day - 1);
}

DateFields mondayFields(unsigned weekNumber) {
    return dateOfDay(7 * static_cast<std::uint64_t>(weekNumber));
}

// The Monday text of a week number, written into six bytes.
void writeMonday(unsigned weekNumber, char* out) {
    const DateFields f = mondayFields(weekNumber);
    putTwoDigits(out, f.year);
    putTwoDigits(out + 2, f.month);
    putTwoDigits(out + 4, f.day);
}

int sanitisedWeekday(int weekday) {
    return weekday >= 0 && weekday <= 6 ? weekday : 6;
}

// The week number of a text that is not a real date: the number of Mondays 1 ... 1999 whose
// text does not sort after it. The Monday texts of those weeks rise strictly (2000-2038), so a
// binary search finds the count.
unsigned weekNumberByComparison(std::string_view text) {
    unsigned lo = 0;
    unsigned hi = kLastWeekNumber;
    char monday[6];
    while (lo < hi) {
        const unsigned mid = (lo + hi + 1) / 2;
        writeMonday(mid, monday);
        if (std::string_view(monday, sizeof monday) <= text) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}

// Moves to the next month; January begins the next year, and the two-digit year 99 is followed
// by 00.
void nextMonth(DateFields& f) {
    f.month += 1;
    if (f.month == 13) {
        f.month = 1;
    }
    if (f.month == 1) {
        f.year = (f.year + 1) % 100;
    }
}

} // namespace

DateFields readDateText(std::string_view dateText) {
    return {twoDigits(dateText, 0), twoDigits(dateText, 2), twoDigits(dateText, 4)};
}

std::string makeDateText(int twoDigitYear, int month, int day) {
    if (twoDigitYear >= 0 && twoDigitYear <= 99 && month >= 0 && month <= 99 && day >= 0 &&
        day <= 99) {
        std::string out(6, '0');
        putTwoDigits(out.data(), twoDigitYear);
        putTwoDigits(out.data() + 2, month);
        putTwoDigits(out.data() + 4, day);
        return out;
    }
    char buffer[40];
    const int n = std::snprintf(buffer, sizeof buffer, "%2d%2d%2d", twoDigitYear, month, day);
    std::string out(buffer, static_cast<std::size_t>(n > 0 ? n : 0));
    for (char& c : out) {
        if (c == ' ') {
            c = '0';
        }
    }
    return out;
}

int monthLength(int month, int yearValue) {
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return yearValue % 4 == 0 ? 29 : 28;
    default:
        return 31;
    }
}

std::string addWeek(std::string_view dateText) {
    DateFields f = readDateText(dateText);
    f.day += 7;
    const int length = monthLength(f.month, f.year);
    if (f.day > length) {
        f.day -= length;
        nextMonth(f);
    }
    return makeDateText(f.year, f.month, f.day);
}

std::string mondayOfWeek(unsigned weekNumber) {
    std::string out(6, '0');
    writeMonday(weekNumber, out.data());
    return out;
}

unsigned weekNumberOf(std::string_view dateText) {
    if (dateText.size() == 6 && isDigit(dateText[0]) && isDigit(dateText[1]) &&
        isDigit(dateText[2]) && isDigit(dateText[3]) && isDigit(dateText[4]) &&
        isDigit(dateText[5])) {
        const DateFields f = readDateText(dateText);
        if (f.month >= 1 && f.month <= 12 && f.day >= 1 && f.day <= monthLength(f.month, f.year)) {
            // A real date of 2000-2099 ("99..." is 2099, past every Monday of the range):
            // byte order and calendar order agree, so the count of Mondays follows directly.
            const std::uint64_t week = dayOfDate(f.year, f.month, f.day) / 7;
            return week < kLastWeekNumber ? static_cast<unsigned>(week) : kLastWeekNumber;
        }
    }
    return weekNumberByComparison(dateText);
}

std::string meetingDate(std::string_view monday, int weekdayArg, bool serviceYear,
                        MeetingDays own) {
    DateFields f = readDateText(monday);
    bool odd = f.year % 2 != 0;
    if (serviceYear && f.month > 8) {
        odd = !odd;
    }
    const int boundaryMonth = serviceYear ? 8 : 12;
    if (f.month == boundaryMonth && f.day > 25) {
        odd = !odd;
    }
    const int days = weekdayArg >= 1 && weekdayArg <= 7
                         ? weekdayArg - 1
                         : sanitisedWeekday(odd ? own.odd : own.even);
    if (days == 0) {
        return std::string(monday);
    }
    for (int i = 0; i < days; ++i) {
        f.day += 1;
        if (f.day > monthLength(f.month, f.year)) {
            f.day = 1;
            nextMonth(f);
        }
    }
    return makeDateText(f.year, f.month, f.day);
}

bool isOddYearWeek(unsigned weekIndex, bool serviceYear) {
    const DateFields f = mondayFields(weekIndex + 1);
    bool odd = f.year % 2 != 0;
    if (serviceYear && f.month > 8) {
        odd = !odd;
    }
    if (f.month == 12 && f.day > 25 && !serviceYear) {
        odd = !odd;
    }
    return odd;
}

int meetingYear(unsigned weekIndex, MeetingDays own) {
    const DateFields f = mondayFields(weekIndex + 1);
    bool odd = f.year % 2 != 0;
    if (f.month == 12 && f.day > 25) {
        odd = !odd;
    }
    const int weekday = sanitisedWeekday(odd ? own.odd : own.even);
    if (f.month == 12 && f.day > 31 - weekday) {
        return 2001 + f.year;
    }
    return 2000 + f.year;
}

std::string meetingYearText(unsigned weekIndex, MeetingDays own) {
    return std::to_string(meetingYear(weekIndex, own));
}

bool isValidDateText(std::string_view text) {
    if (text.size() != 6) {
        return false;
    }
    for (const char c : text) {
        if (!isDigit(c)) {
            return false;
        }
    }
    const DateFields f = readDateText(text);
    return f.month >= 1 && f.month <= 12 && f.day >= 1 && f.day <= 31;
}

std::string todayDateText(int year, int month, int day) {
    return makeDateText(year - 2000, month, day);
}

unsigned currentWeekIndex(std::string_view todayText) {
    return weekNumberOf(todayText);
}

unsigned firstWeekHeld(int year) {
    if (year < 2010) {
        return 0;
    }
    return (52u * static_cast<unsigned>(year - 2009)) & 0xFFFFu;
}

} // namespace zelvo::calendar
