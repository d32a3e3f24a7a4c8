#include "tool_arguments.hpp"

#include <cstdio>

namespace zelvo::tool {

std::optional<platform::LocalDate> parseDate(std::string_view s) {
    int y = 0;
    int m = 0;
    int d = 0;
    char tail = 0;
    const std::string text(s);
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 ||
        text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    // The program's calendar reaches from 2000 to 2099.
    if (y < 2000 || y > 2099 || m < 1 || m > 12 || d < 1 || d > 31) {
        return std::nullopt;
    }
    return platform::LocalDate{y, m, d};
}

std::optional<Arguments> parseArguments(const std::vector<std::string>& args,
                                        std::ostream& errors) {
    if (args.empty()) {
        return std::nullopt;
    }
    Arguments a;
    a.command = args.front();
    bool haveDirectory = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string> date;
        if (arg == "--today") {
            if (i + 1 >= args.size()) {
                errors << "zelvo-tool: --today needs a date (YYYY-MM-DD)\n";
                return std::nullopt;
            }
            date = args[++i];
        } else if (arg.starts_with("--today=")) {
            date = arg.substr(8);
        } else if (arg.starts_with("-") && arg != "-") {
            errors << "zelvo-tool: unknown option " << arg << "\n";
            return std::nullopt;
        } else if (!haveDirectory) {
            a.directory = arg;
            haveDirectory = true;
            continue;
        } else {
            errors << "zelvo-tool: more than one data directory given\n";
            return std::nullopt;
        }
        a.today = parseDate(*date);
        if (!a.today) {
            errors << "zelvo-tool: not a date (YYYY-MM-DD, 2000-2099): " << *date << "\n";
            return std::nullopt;
        }
    }
    return a;
}

} // namespace zelvo::tool
