/*
 * Checks which date of a week is printed and in which written form. Most form tests are tables of
 * language tag, format and flags that expectTexts() runs for one week number; the others vary the
 * meeting day or the year, or hand a Monday text straight to mondayText(). In the expected texts
 * flag 0x02 adds the year, 0x08 shortens the month and 0x20 shows the Monday instead of the
 * meeting day. The tests start from options(), which fixes today's year and a Sunday meeting.
 */
#include "calendar/week_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace zelvo::calendar {
namespace {

// The names give the Monday of the week; the numbers count weeks from Monday 27 December 1999 as
// week 0.
constexpr unsigned kWeekOf2024_01_01 = 1253; // the meeting on Sunday 7 January 2024
constexpr unsigned kWeekOf2024_03_04 = 1262; // Sunday 10 March 2024
// Two neighbouring weeks at a turn of the year: the meeting of the second can fall in January.
constexpr unsigned kWeekOf2025_12_22 = 1356;
constexpr unsigned kWeekOf2025_12_29 = 1357;
constexpr unsigned kWeekOf2028_01_03 = 1462;
constexpr unsigned kWeekOf2029_01_01 = 1514;

WeekTextOptions options(std::string tag, bool alternative) {
    WeekTextOptions o;
    o.languageTag = std::move(tag);
    o.alternativeFormat = alternative;
    // A fixed year keeps the choice of century independent of the day the tests run.
    o.todayTwoDigitYear = 24;
    // Days after Monday, for odd and then even years; 6 is Sunday, so 1 January 2024 gives the
    // 7th.
    o.own = MeetingDays{6, 6};
    return o;
}

struct Case {
    const char* tag;
    bool alternative;
    unsigned flags;
    const char* text;
};

// The weekday argument 0 asks for the own meeting day from the options. EXPECT_EQ lets the loop go
// on after a failure, and the message names the row, with flags in decimal: 0x1A appears as 26.
void expectTexts(unsigned weekNumber, const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
        EXPECT_EQ(weekText(weekNumber, c->flags, 0, options(c->tag, c->alternative)), c->text)
            << c->tag << " alternative=" << c->alternative << " flags=" << c->flags;
    }
}

TEST(WeekText, GermanFormsOfASundayMeeting) {
    const Case cases[] = {
        {"Deu", false, 0x02, "Januar 07. 2024"},
        {"Deu", false, 0x0A, "Jan 07. 2024"},
        {"Deu", false, 0x00, "Januar 07"},
        {"Deu", true, 0x02, "07. Januar. 2024"},
        {"Deu", true, 0x08, "07. Jan"},
        // Other bits have no effect: form 9 is form 8, form 24 is form 8, form 26 is form 10.
        {"Deu", false, 0x09, "Jan 07"},
        {"Deu", false, 0x18, "Jan 07"},
        {"Deu", false, 0x1A, "Jan 07. 2024"},
        {"Deu", false, 0x41, "Januar 07"},
    };
    expectTexts(kWeekOf2024_01_01, std::begin(cases), std::end(cases));
}

// The tag changes order, punctuation, blanks and case, but the month names stay German in every
// row.
TEST(WeekText, LanguageForms) {
    const Case cases[] = {
        // No dot style: a comma before the year.
        {"eng", false, 0x02, "Januar 07, 2024"},
        {"french", false, 0x02, "Januar 07, 2024"},
        {"", false, 0x02, "Januar 07, 2024"},
        {"eng", true, 0x02, "07 Januar, 2024"},
        // hrvatski: day and month as numbers, blanks removed; "%d. %s" in the alternative form.
        {"hrvatski", false, 0x02, "7.1.2024"},
        {"hrvatski", false, 0x00, "7.1"},
        {"hrvatski", true, 0x02, "7. Januar. 2024"},
        {"hrvatski", true, 0x08, "7. Jan"},
        // rus: lower-case month and no comma in the alternative form only.
        {"rus", true, 0x02, "07 januar 2024"},
        {"rus", true, 0x08, "07 jan"},
        {"rus", false, 0x02, "Januar 07, 2024"},
        // finnish: dot style; blanks removed in the alternative form with the year.
        {"finnish", true, 0x02, "07.Januar.2024"},
        {"finnish", true, 0x00, "07. Januar"},
        {"finnish", false, 0x02, "Januar 07. 2024"},
        // spanish: lower-case month, but only the alternative form shows it.
        {"spanish", true, 0x00, "07 januar"},
        {"spanish", true, 0x02, "07 januar, 2024"},
        {"spanish", false, 0x00, "Januar 07"},
    };
    expectTexts(kWeekOf2024_01_01, std::begin(cases), std::end(cases));
}

// The umlaut takes more than one byte in UTF-8, so lowering the case must change the M and leave
// those bytes whole. The date is Monday 4 March plus 6 days.
TEST(WeekText, LowerCaseKeepsUmlauts) {
    const Case cases[] = {
        {"spanish", true, 0x00, "10 märz"},
        {"rus", true, 0x02, "10 märz 2024"},
        {"Deu", true, 0x00, "10. März"},
    };
    expectTexts(kWeekOf2024_03_04, std::begin(cases), std::end(cases));
}

TEST(WeekText, MondayInsteadOfTheMeetingDay) {
    const WeekTextOptions o = options("Deu", false);
    EXPECT_EQ(weekText(kWeekOf2024_01_01, 0x20, 0, o), "Januar 01");
    // The Monday flag wins over a given weekday: 7 would be Sunday the 7th, yet the 1st is
    // expected.
    EXPECT_EQ(weekText(kWeekOf2024_01_01, 0x22, 7, o), "Januar 01. 2024");
}

TEST(WeekText, GivenWeekdayAndTheOwnWeekdayOfTheParity) {
    WeekTextOptions o = options("Deu", false);
    // A given weekday counts from 1 for Monday, so 3 is Wednesday the 3rd and overrides the own
    // Sunday.
    EXPECT_EQ(weekText(kWeekOf2024_01_01, 0x00, 3, o), "Januar 03");
    o.own = MeetingDays{2, 6}; // odd years Wednesday, even years Sunday
    // 2025 is odd, so Monday the 22nd plus 2 days gives the 24th.
    EXPECT_EQ(weekText(kWeekOf2025_12_22, 0x02, 0, o), "Dezember 24. 2025");
    // This week already counts as 2026, an even year: 29 + 6 = 35, less the 31 days of December,
    // is 4 January.
    EXPECT_EQ(weekText(kWeekOf2025_12_29, 0x02, 0, o), "Januar 04. 2026");
    o.serviceYear = true; // December 2025 belongs to service year 2025/26: even
    // The even year now selects Sunday: 22 + 6 = 28.
    EXPECT_EQ(weekText(kWeekOf2025_12_22, 0x02, 0, o), "Dezember 28. 2025");
}

TEST(WeekText, YearThreshold) {
    // Today in 2024: two-digit years below 24 + 5 are this century.
    const WeekTextOptions o = options("Deu", false);
    EXPECT_EQ(weekText(kWeekOf2028_01_03, 0x22, 0, o), "Januar 03. 2028");
    // 28 is below the limit of 29, but 29 is not, so this week is printed with 1929. Only the
    // century changes; day and month still come from the week number.
    EXPECT_EQ(weekText(kWeekOf2029_01_01, 0x22, 0, o), "Januar 01. 1929");
    const WeekTextOptions eng = options("eng", false);
    EXPECT_EQ(weekText(kWeekOf2029_01_01, 0x22, 0, eng), "Januar 01, 1929");
}

TEST(WeekText, MondayTextGivenDirectly) {
    const WeekTextOptions o = options("Deu", false);
    EXPECT_EQ(mondayText("240101", 0x02, 0, o), "Januar 07. 2024");
    // 30 December plus 6 days crosses the year, so month and year are those of the meeting, not of
    // the Monday.
    EXPECT_EQ(mondayText("241230", 0x0A, 0, o), "Jan 05. 2025");
    EXPECT_EQ(mondayText("241230", 0x28, 0, o), "Dez 30");
}

TEST(WeekText, InvalidDateTextGivesTheEmptyText) {
    const WeekTextOptions o = options("Deu", true);
    // In order: month 13, month 0, day 0, day 32, too short, letters, empty, too long, and a text
    // with a NUL inside. The last needs its explicit length, since a plain C string would end at
    // the NUL.
    const std::string texts[] = {"241301", "240001",  "240100",
                                 "240132", "2401",    "abcdef",
                                 "",       "2401011", std::string("2401\0x1", 6)};
    for (const auto& t : texts) {
        EXPECT_EQ(mondayText(t, 0x02, 0, o), "") << t;
    }
}

TEST(WeekText, EveryMonthHasItsNames) {
    const WeekTextOptions o = options("Deu", false);
    const char* longNames[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                               "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    const char* shortNames[] = {"Jan", "Feb", "Mar", "Apr", "Mai", "Jun",
                                "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    for (int m = 1; m <= 12; ++m) {
        // The first of a month is seldom a Monday, but with flag 0x20 the given date is printed as
        // it stands: "240201", a Thursday, gives "Februar 01".
        const std::string monday = makeDateText(24, m, 1);
        EXPECT_EQ(mondayText(monday, 0x20, 0, o), std::string(longNames[m - 1]) + " 01");
        EXPECT_EQ(mondayText(monday, 0x28, 0, o), std::string(shortNames[m - 1]) + " 01");
    }
}

} // namespace
} // namespace zelvo::calendar
