#include "tool_arguments.hpp"

namespace zelvo::tool {

namespace {

// The value of `s` when it is all decimal digits (and not empty); -1 otherwise.
int digitsValue(std::string_view s) {
    if (s.empty()) {
        return -1;
    }
    int value = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return -1;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// `month` indexes the table, so it must be 1 to 12; parseDate tests that before it calls here.
int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Every fourth year of 2000-2099 is a leap year, 2000 included.
    return month == 2 && year % 4 == 0 ? 29 : kDays[month - 1];
}

} // namespace

std::string_view folderOperand(std::string_view command) {
    if (command == "backup") {
        return "FOLDER";
    }
    if (command == "restore") {
        return "SETFOLDER";
    }
    return {};
}

std::optional<platform::LocalDate> parseDate(std::string_view s) {
    // The length is tested first, so the index reads and the substr cuts below stay inside the
    // text.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') {
        return std::nullopt;
    }
    // A group holding a sign or a space gives -1, which the range tests below refuse.
    const int y = digitsValue(s.substr(0, 4));
    const int m = digitsValue(s.substr(5, 2));
    const int d = digitsValue(s.substr(8, 2));
    // The program's calendar reaches from 2000 to 2099.
    if (y < 2000 || y > 2099 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) {
        return std::nullopt;
    }
    return platform::LocalDate{y, m, d};
}

std::optional<Arguments> parseArguments(const std::vector<std::string>& args,
                                        std::ostream& errors) {
    Arguments a;
    const bool backup = !args.empty() && args.front() == "backup";
    std::vector<std::string> rest;
    for (const std::string& arg : args) {
        if (backup && arg == "--with-maps") {
            a.withMaps = true;
        } else {
            rest.push_back(arg);
        }
    }
    const auto operands = parseOperands(rest, errors);
    if (!operands) {
        return std::nullopt;
    }
    a.command = args.front();
    const std::string_view folder = folderOperand(a.command);
    const std::size_t allowed = folder.empty() ? 1 : 2;
    if (operands->words.size() > allowed) {
        if (folder.empty()) {
            errors << "zelvo-tool: more than one data directory given\n";
        } else {
            errors << "zelvo-tool: " << a.command << " takes only DATADIR and " << folder << "\n";
        }
        return std::nullopt;
    }
    if (!folder.empty() && operands->words.size() < 2) {
        errors << "zelvo-tool: " << a.command << " needs DATADIR and " << folder << "\n";
        return std::nullopt;
    }
    if (!operands->words.empty()) {
        a.directory = operands->words.front();
    }
    if (!folder.empty()) {
        a.folder = operands->words[1];
    }
    a.today = operands->today;
    return a;
}

std::optional<Operands> parseOperands(const std::vector<std::string>& args, std::ostream& errors) {
    if (args.empty()) {
        return std::nullopt;
    }
    Operands a;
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
        } else {
            a.words.push_back(arg);
            continue;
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
