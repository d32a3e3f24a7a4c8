// The week conversions count days directly. These tests hold them against the rule the
// program has always used: step from "991227" a week at a time, and find a date's week by
// comparing it with each Monday text in turn.
#include "calendar/weeks.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace zelvo::calendar {
namespace {

// --- the stepping rule, written out literally ---

std::string stepAddWeek(const std::string& t) {
    int y = (t[0] - '0') * 10 + (t[1] - '0');
    int m = (t[2] - '0') * 10 + (t[3] - '0');
    int d = (t[4] - '0') * 10 + (t[5] - '0');
    d += 7;
    int length = 31;
    if (m == 4 || m == 6 || m == 9 || m == 11) {
        length = 30;
    } else if (m == 2) {
        length = y % 4 == 0 ? 29 : 28;
    }
    if (d > length) {
        d -= length;
        m += 1;
        if (m == 13) {
            m = 1;
        }
        if (m == 1) {
            y += 1;
        }
    }
    if (y >= 100) {
        y -= 100;
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%2d%2d%2d", y, m, d);
    std::string out = buf;
    for (char& c : out) {
        if (c == ' ') {
            c = '0';
        }
    }
    return out;
}

// Monday texts of week numbers 0 ... 65535, stepped once and kept.
const std::vector<std::string>& steppedMondays() {
    static const std::vector<std::string> mondays = [] {
        std::vector<std::string> v;
        v.reserve(65536);
        v.emplace_back("991227");
        while (v.size() < 65536) {
            v.push_back(stepAddWeek(v.back()));
        }
        return v;
    }();
    return mondays;
}

// The comparison loop, as a C string comparison (so the text ends at its first NUL).
unsigned steppedWeekNumberOf(std::string_view text) {
    const std::string t(text);
    const auto& mondays = steppedMondays();
    unsigned i = 1;
    const std::string* next = nullptr;
    while (i < 2000) {
        next = &mondays[i];
        if (std::strcmp(t.c_str(), next->c_str()) <= 0) {
            break;
        }
        ++i;
    }
    return std::strcmp(t.c_str(), next->c_str()) == 0 ? i : i - 1;
}

std::string civilText(std::chrono::year_month_day ymd) {
    return makeDateText(static_cast<int>(ymd.year()) % 100, static_cast<int>(unsigned(ymd.month())),
                        static_cast<int>(unsigned(ymd.day())));
}

// --- the proofs ---

TEST(WeeksStepping, MondayOfEveryWeekNumberMatchesStepping) {
    const auto& mondays = steppedMondays();
    for (unsigned n = 0; n <= 2000; ++n) {
        ASSERT_EQ(mondayOfWeek(n), mondays[n]) << "week number " << n;
    }
}

TEST(WeeksStepping, MondayMatchesSteppingOverTheWhole16BitRangeAndPastTheYearWrap) {
    // Past 2099 the two-digit year wraps and the stepping calendar keeps 29 February in
    // "00"; the direct form follows it there too.
    const auto& mondays = steppedMondays();
    for (unsigned n = 2001; n < mondays.size(); ++n) {
        ASSERT_EQ(mondayOfWeek(n), mondays[n]) << "week number " << n;
    }
}

TEST(WeeksStepping, AddWeekMatchesStepping) {
    const auto& mondays = steppedMondays();
    for (unsigned n = 0; n < 6000; ++n) {
        ASSERT_EQ(addWeek(mondays[n]), mondays[n + 1]) << mondays[n];
    }
}

TEST(WeeksStepping, MondayTextsOfTheRangeRiseStrictly) {
    // The comparison rule relies on this order; so does the search for odd texts.
    const auto& mondays = steppedMondays();
    for (unsigned n = 1; n < 1999; ++n) {
        ASSERT_LT(mondays[n], mondays[n + 1]);
    }
}

TEST(WeeksStepping, WeekNumberOfEveryDayFrom1999To2038MatchesStepping) {
    using namespace std::chrono;
    const sys_days first = sys_days{1999y / December / 27};
    const sys_days last = sys_days{2038y / December / 31};
    int checked = 0;
    for (sys_days day = first; day <= last; day += days{1}) {
        const std::string text = civilText(year_month_day{day});
        ASSERT_EQ(weekNumberOf(text), steppedWeekNumberOf(text)) << text;
        ++checked;
    }
    EXPECT_EQ(checked, (last - first).count() + 1);
}

TEST(WeeksStepping, WeekNumberOfOddTextsMatchesStepping) {
    const std::string withNul("000110\0x9", 9);
    const std::string lateNul("0001\0x9", 7);
    const std::vector<std::string> odd = {
        "240230", "240231",   "230229",     "000230", "991231", "991227", "991226", "000100",
        "000132", "001301",   "000001",     "000000", "380419", "380420", "380421", "380431",
        "381301", "390101",   "999999",     "",       "0",      "00",     "000",    "00010",
        "000103", "0001031",  "000103x",    "00011",  "abcdef", "24-01-", "-11231", "00 103",
        "0001 3", "\xFF\xFF", "2401",       "24",     "9",      "1",      "10",     "100101",
        withNul,  lateNul,    "000102\xE4", "24013a", "24a101", ":00000", "/99999", "240000",
    };
    for (const auto& t : odd) {
        EXPECT_EQ(weekNumberOf(t), steppedWeekNumberOf(t)) << '"' << t << '"';
    }
}

TEST(WeeksStepping, WeekNumberOfEverySixDigitTextMatchesTheOrderOfMondays) {
    // Every six-digit text, real date or not. The stepped Mondays rise strictly (see above), so
    // the comparison loop returns how many of Mondays 1 ... 1999 do not sort after the text.
    // The texts are visited in rising order, so that count only moves forward.
    const auto& mondays = steppedMondays();
    unsigned count = 0;
    std::string text(6, '0');
    for (int v = 0; v < 1000000; ++v) {
        for (int i = 5, rest = v; i >= 0; --i, rest /= 10) {
            text[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
        }
        while (count < 1999 && mondays[count + 1] <= text) {
            ++count;
        }
        ASSERT_EQ(weekNumberOf(text), count) << text;
    }
}

} // namespace
} // namespace zelvo::calendar
