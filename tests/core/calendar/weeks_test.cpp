#include "calendar/weeks.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zelvo::calendar {
namespace {

// Week numbers of a few Mondays, counted from 27 December 1999.
constexpr unsigned kWeekOf2014_12_15 = 781;
constexpr unsigned kWeekOf2024_01_01 = 1253;
constexpr unsigned kWeekOf2024_08_26 = 1287;
constexpr unsigned kWeekOf2025_08_25 = 1339;
constexpr unsigned kWeekOf2025_09_01 = 1340;
constexpr unsigned kWeekOf2025_12_22 = 1356;
constexpr unsigned kWeekOf2025_12_29 = 1357;

TEST(Weeks, MondayOfWeekNumber) {
    const struct {
        unsigned week;
        const char* monday;
    } cases[] = {
        {0, "991227"},
        {1, "000103"},
        {8, "000221"},
        {9, "000228"},
        {10, "000306"},
        {kWeekOf2014_12_15, "141215"},
        {kWeekOf2024_01_01, "240101"},
        {1999, "380419"},
        {2000, "380426"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mondayOfWeek(c.week), c.monday) << c.week;
    }
}

TEST(Weeks, WeekIndexIsShownAsTheFollowingWeekNumber) {
    // Week index k goes to the date functions as week number k + 1.
    EXPECT_EQ(mondayOfWeek(0 + 1), "000103");
    EXPECT_EQ(mondayOfWeek(780 + 1), "141215");
}

TEST(Weeks, WeekNumberOfDate) {
    const struct {
        const char* date;
        unsigned week;
    } cases[] = {
        {"991227", 1999}, // "99" sorts after every Monday of the range
        {"000101", 0},
        {"000102", 0},
        {"000103", 1},
        {"000104", 1},
        {"000109", 1},
        {"000110", 2},
        {"240101", kWeekOf2024_01_01},
        {"240107", kWeekOf2024_01_01},
        {"380418", 1998},
        {"380419", 1999},
        {"380426", 1999},
        {"501231", 1999}, // beyond the range
    };
    for (const auto& c : cases) {
        EXPECT_EQ(weekNumberOf(c.date), c.week) << c.date;
    }
}

TEST(Weeks, WeekNumberOfTextsThatAreNoRealDate) {
    // A NUL sorts before every digit.
    const std::string withNul("000110\0xx", 9);
    const struct {
        std::string date;
        unsigned week;
    } cases[] = {
        {"240230", kWeekOf2024_01_01 + 8}, // sorts between 26 Feb and 4 Mar 2024
        {"000100", 0},
        {"", 0},
        {"00", 0},
        {"0001031", 1},   // sorts after "000103", before "000110"
        {"abcdef", 1999}, // letters sort after digits
        {withNul, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(weekNumberOf(c.date), c.week) << c.date;
    }
}

TEST(Weeks, AddWeek) {
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {"991227", "000103"}, // out of 1999: the year value 100 becomes 00
        {"000222", "000229"}, // 2000 is a leap year
        {"010222", "010301"}, {"240228", "240306"}, {"241226", "250102"},
        {"991230", "000106"}, {"240430", "240507"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(addWeek(c.from), c.to) << c.from;
    }
}

TEST(Weeks, MonthLength) {
    const struct {
        int month;
        int year;
        int days;
    } cases[] = {
        {1, 24, 31}, {2, 24, 29}, {2, 23, 28}, {2, 0, 29},   {2, 100, 29}, {2, 99, 28},
        {4, 24, 30}, {6, 24, 30}, {9, 24, 30}, {11, 24, 30}, {12, 99, 31}, {7, 1, 31},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(monthLength(c.month, c.year), c.days) << c.month << "/" << c.year;
    }
}

TEST(Weeks, MakeDateTextFillsBlanksWithZeros) {
    EXPECT_EQ(makeDateText(0, 1, 3), "000103");
    EXPECT_EQ(makeDateText(24, 12, 31), "241231");
    EXPECT_EQ(makeDateText(5, 7, 9), "050709");
    EXPECT_EQ(makeDateText(100, 1, 1), "1000101"); // "%2d" widens, it does not cut
}

TEST(Weeks, ReadDateText) {
    const DateFields f = readDateText("240107");
    EXPECT_EQ(f.year, 24);
    EXPECT_EQ(f.month, 1);
    EXPECT_EQ(f.day, 7);
    const DateFields odd = readDateText("24x1");
    EXPECT_EQ(odd.year, 24);
    EXPECT_EQ(odd.month, 0);
    EXPECT_EQ(odd.day, 0);
}

TEST(Weeks, ValidDateText) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"240230", true}, // the day is only required to lie in 1-31
        {"000101", true},
        {"991227", true},
        {"241231", true},
        {"241301", false},
        {"240001", false},
        {"240100", false},
        {"240132", false},
        {"24013", false},
        {"2401011", false},
        {"24a101", false},
        {"", false},
        {"24 101", false},
        {std::string("2401\0x1", 6), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidDateText(c.text), c.valid) << c.text;
    }
}

TEST(Weeks, MeetingDateWithAGivenWeekday) {
    const MeetingDays own{2, 2};
    const struct {
        const char* monday;
        int weekday;
        const char* date;
    } cases[] = {
        {"240101", 1, "240101"}, // Monday: the Monday itself
        {"240101", 7, "240107"}, {"240101", 3, "240103"},
        {"240129", 7, "240204"},                          // into the next month
        {"240226", 7, "240303"},                          // through 29 February
        {"230227", 7, "230305"}, {"241230", 7, "250105"}, // into the next year
        {"991227", 7, "000102"},                          // out of 1999
    };
    for (const auto& c : cases) {
        EXPECT_EQ(meetingDate(c.monday, c.weekday, false, own), c.date)
            << c.monday << " w=" << c.weekday;
    }
}

TEST(Weeks, MeetingDateWithTheOwnWeekdayOfTheWeeksParity) {
    const MeetingDays own{2, 6}; // odd years Wednesday, even years Sunday
    const struct {
        const char* monday;
        bool serviceYear;
        const char* date;
    } cases[] = {
        {"251222", false, "251224"}, // 2025, odd
        {"251229", false, "260104"}, // after 25 December: already 2026, even
        {"240101", false, "240107"}, // even
        {"250825", true, "250827"},  // service year 2024/25, odd
        {"250901", true, "250907"},  // from September: service year 2025/26, even
        {"240826", true, "240828"},  // after 25 August: the next service year already
        {"241230", true, "250101"},  // service year 2024/25: odd, no December shift
    };
    for (const auto& c : cases) {
        EXPECT_EQ(meetingDate(c.monday, 0, c.serviceYear, own), c.date) << c.monday;
    }
}

TEST(Weeks, MeetingDateTakesOddWeekdaysAsTheOwnOrSunday) {
    // A weekday argument outside 1-7 means the own weekday; an own weekday outside 0-6 (a
    // damaged record) means Sunday rather than a date in another week.
    EXPECT_EQ(meetingDate("240101", 9, false, MeetingDays{2, 2}), "240103");
    EXPECT_EQ(meetingDate("240101", -1, false, MeetingDays{2, 2}), "240103");
    EXPECT_EQ(meetingDate("240101", 0, false, MeetingDays{199, 199}), "240107");
}

TEST(Weeks, OddYearWeek) {
    const struct {
        unsigned weekNumber;
        bool serviceYear;
        bool odd;
    } cases[] = {
        {kWeekOf2025_12_22, false, true},
        {kWeekOf2025_12_29, false, false}, // counts as 2026
        {kWeekOf2024_01_01, false, false},
        {kWeekOf2025_08_25, true, true},
        {kWeekOf2025_09_01, true, false},
        // A Monday after 25 August stays in its service year here, unlike the meeting date.
        {kWeekOf2024_08_26, true, false},
        {kWeekOf2025_12_29, true, false}, // service year 2025/26 from September
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isOddYearWeek(c.weekNumber - 1, c.serviceYear), c.odd) << c.weekNumber;
    }
}

TEST(Weeks, MeetingYear) {
    const struct {
        unsigned weekNumber;
        MeetingDays own;
        int year;
    } cases[] = {
        {kWeekOf2025_12_29, {6, 6}, 2026}, // even parity, 29 + 6 > 31
        {kWeekOf2025_12_29, {6, 0}, 2025}, // even-year meeting on the Monday itself
        {kWeekOf2025_12_29, {0, 2}, 2025}, // 29 + 2 = 31 is not past the 31st
        {kWeekOf2025_12_29, {0, 3}, 2026}, {kWeekOf2025_12_22, {6, 0}, 2025},
        {kWeekOf2024_01_01, {6, 6}, 2024},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(meetingYear(c.weekNumber - 1, c.own), c.year) << c.weekNumber;
    }
    EXPECT_EQ(meetingYearText(kWeekOf2025_12_29 - 1, {6, 6}), "2026");
}

TEST(Weeks, TodayAndTheCurrentWeek) {
    EXPECT_EQ(todayDateText(2024, 1, 7), "240107");
    EXPECT_EQ(todayDateText(2000, 1, 10), "000110");
    // The current week is the week of the first Monday after today.
    const struct {
        int year, month, day;
        const char* shownMonday;
    } cases[] = {
        {2000, 1, 10, "000117"}, {2000, 1, 16, "000117"}, {2000, 1, 17, "000124"},
        {2024, 1, 7, "240108"},  {2024, 1, 1, "240108"},  {2023, 12, 31, "240101"},
    };
    for (const auto& c : cases) {
        const unsigned index = currentWeekIndex(todayDateText(c.year, c.month, c.day));
        EXPECT_EQ(mondayOfWeek(index + 1), c.shownMonday)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(Weeks, FirstWeekHeld) {
    const struct {
        int year;
        unsigned week;
    } cases[] = {
        {2024, 780}, {2010, 52}, {2009, 0},
        {2000, 0},   {1980, 0},  {3270, 36}, // 52 * 1261 = 65572, kept as a 16-bit value
    };
    for (const auto& c : cases) {
        EXPECT_EQ(firstWeekHeld(c.year), c.week) << c.year;
    }
}

TEST(Weeks, OddTextsNeverFail) {
    const std::string texts[] = {"",
                                 "9",
                                 "abcdef",
                                 "999999",
                                 "\xFF\xFF\xFF\xFF\xFF\xFF",
                                 "241299",
                                 "0099",
                                 std::string("\0\0\0\0\0\0", 6)};
    for (const auto& t : texts) {
        EXPECT_FALSE(addWeek(t).empty());
        EXPECT_FALSE(meetingDate(t, 0, true, MeetingDays{}).empty());
        (void)weekNumberOf(t);
    }
}

} // namespace
} // namespace zelvo::calendar
