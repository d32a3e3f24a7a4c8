#pragma once
// The command line of zelvo-tool after the command word: an optional data directory (required,
// with one folder after it, for the commands that take a folder), `--today YYYY-MM-DD` (or
// `--today=YYYY-MM-DD`) and, for `backup`, `--with-maps`.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"

namespace zelvo::tool {

struct Arguments {
    std::string command;
    std::string directory = ".";
    std::optional<platform::LocalDate> today;
    // The folder after the data directory, for the commands that take one.
    std::string folder;
    // `backup --with-maps`: the congregations' map pictures go into the set too.
    bool withMaps = false;
};

// The name of the folder a command takes after the data directory ("FOLDER" for `backup`,
// "SETFOLDER" for `restore`); empty for a command that takes none.
std::string_view folderOperand(std::string_view command);

// A real date of the program's calendar (2000-2099) written YYYY-MM-DD, digits only; nullopt for
// anything else ("2026-02-31", "2026-+1-01", "2026- 1- 1").
std::optional<platform::LocalDate> parseDate(std::string_view s);

// `args[0]` is the command. Nullopt, with a message on `errors`, when the arguments make no
// sense; an empty list gives nullopt too.
std::optional<Arguments> parseArguments(const std::vector<std::string>& args, std::ostream& errors);

// The words after the command that are no option, in their order, and `--today`: the command
// line of verbs that take several names (a folder, a congregation, a file).
struct Operands {
    std::vector<std::string> words;
    std::optional<platform::LocalDate> today;
};
std::optional<Operands> parseOperands(const std::vector<std::string>& args, std::ostream& errors);

} // namespace zelvo::tool
