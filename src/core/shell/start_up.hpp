#pragma once
// What the program is started on: the data directory from its command line, and the messages
// of a start that cannot go on.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zelvo::shell {

// The data directory from the command line (`zelvod [DATADIR]`, the program's name first, the
// toolkit's own options already removed): the folder given, made absolute, or the working
// directory when none is given. Nothing, with `error` set to the message to show, when the
// folder given does not exist or is no folder, or when more than one is given.
std::optional<std::filesystem::path>
dataDirectoryFromArguments(const std::vector<std::string>& arguments, std::string* error);

// The data directory exists but cannot be made the working directory.
std::string dataDirectoryNotOpenedMessage(const std::filesystem::path& folder);
// The settings file cannot be read, so the program does not start.
std::string settingsNotReadMessage(const std::filesystem::path& settingsFile);

} // namespace zelvo::shell
