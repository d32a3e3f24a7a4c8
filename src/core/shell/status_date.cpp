/*
 * Joins a month name from the string table with a printf-formatted day and year.
 */
#include "shell/status_date.hpp"

#include <cstdio>

#include "text/strings.hpp"

namespace zelvo::shell {

namespace {
constexpr int kFirstShortMonthId = 1215;
}

std::string statusDateText(const platform::LocalDate& date) {
    // Checked before it becomes an offset: 12 gives 1215 + 12 - 1 = 1226, "Dez".
    const std::string month = (date.month >= 1 && date.month <= 12)
                                  ? text::str(kFirstShortMonthId + date.month - 1)
                                  : std::string("???");
    char rest[32];
    std::snprintf(rest, sizeof rest, " %02d, %d", date.day, date.year);
    return month + rest;
}

} // namespace zelvo::shell
