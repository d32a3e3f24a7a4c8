// The command line of zelvo-tool on arbitrary arguments: the input is the argument list with a
// NUL byte after each argument, the command first. A refusal must say why; an accepted line
// keeps the command, takes the data directory from the arguments and a real date of the
// program's calendar, written as its digits, which the start turns into its weeks without trouble.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/weeks.hpp"
#include "tool_arguments.hpp"

namespace {

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back().push_back(static_cast<char>(data[i]));
        }
    }
    if (size > 0 && data[size - 1] == 0) {
        args.pop_back();
    }

    std::ostringstream errors;
    const auto parsed = zelvo::tool::parseArguments(args, errors);
    if (!parsed) {
        check(errors.str().starts_with("zelvo-tool: ") && errors.str().ends_with("\n"));
        return 0;
    }
    check(errors.str().empty());
    check(parsed->command == args.front());
    bool fromArguments = parsed->directory == ".";
    for (std::size_t i = 1; i < args.size() && !fromArguments; ++i) {
        fromArguments = args[i] == parsed->directory;
    }
    check(fromArguments);
    if (parsed->today) {
        const auto& d = *parsed->today;
        static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        check(d.year >= 2000 && d.year <= 2099 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
              d.day <= kDays[d.month - 1] && (d.month != 2 || d.day < 29 || d.year % 4 == 0));
        // The date was given as exactly its digits, in either spelling of the option.
        char written[16];
        std::snprintf(written, sizeof written, "%04d-%02d-%02d", d.year, d.month, d.day);
        bool given = false;
        for (std::size_t i = 1; i < args.size() && !given; ++i) {
            given = args[i] == std::string("--today=") + written ||
                    (args[i] == written && args[i - 1] == "--today");
        }
        check(given);
        // What the start does with today.
        (void)zelvo::calendar::firstWeekHeld(d.year);
        const std::string text = zelvo::calendar::todayDateText(d.year, d.month, d.day);
        check(text.size() == 6);
        (void)zelvo::calendar::currentWeekIndex(text);
    }
    return 0;
}
