#pragma once
// The zelvo-tool verbs that write what the program exports: `export-schedule` (the file
// "ptsched.txt" of "Wähle Wochen") and `ical` (the coming weeks as an iCalendar file). Both
// load a private copy of the data folder. Exit status: 0 written, 1 refused (a one-line reason
// on the error stream), 2 the data folder cannot be read.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clock.hpp"

namespace zelvo::tool {

inline constexpr int kVerbOk = 0;
inline constexpr int kVerbRefused = 1;
inline constexpr int kVerbUnusable = 2;
// The most weeks one export takes, as many as a report's week count holds.
inline constexpr unsigned kMaxExportWeeks = 255;

// The week index of the week, Monday to Sunday, that holds the date; nullopt before the first
// week (Monday 3 January 2000) or beyond the last one the weeks are counted to.
std::optional<unsigned> weekIndexOfDate(const platform::LocalDate& date);

// `args` start with the verb: export-schedule DATADIR FROM-DATE WEEKS [OUTFILE] [--today D].
// Without OUTFILE the file goes into DATADIR as "ptsched.txt", under the folder's lock.
int exportScheduleVerb(const std::vector<std::string>& args, std::ostream& out,
                       std::ostream& errors);

// ical DATADIR OUTFILE [--brother NAME] [--today D]: the weeks from the current one.
int icalVerb(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors);

} // namespace zelvo::tool
