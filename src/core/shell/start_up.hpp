#pragma once
// What the program is started on: the data directory from its command line, and the messages
// of a start that cannot go on.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zelvo::platform {
class Prompt;
}

namespace zelvo::shell {

// The data directory from the command line (`zelvod [DATADIR]`, the program's name first, the
// toolkit's own options already removed): the folder given, made absolute, or the working
// directory when none is given. Nothing, with `error` set to the message to show, when the
// folder given does not exist or is no folder, or when more than one is given.
std::optional<std::filesystem::path>
dataDirectoryFromArguments(const std::vector<std::string>& arguments, std::string* error);

// The user's own file that remembers the data folder used last: `<configHome>/zelvo/zelvo.conf`
// (not "zelvod.INI", which holds the settings of a read-only data folder there). Empty without
// a config home.
std::filesystem::path lastDataFolderFile(const std::filesystem::path& configHome);
// The folder named by the line "DataFolder=<absolute path>" of `file`; nothing when the file is
// missing, cannot be read or names no absolute path.
std::optional<std::filesystem::path> readLastDataFolder(const std::filesystem::path& file);
// Remembers `folder` in `file` (its folder created when missing), written whole through a
// temporary file or not at all; false when it cannot be written.
bool writeLastDataFolder(const std::filesystem::path& file, const std::filesystem::path& folder);

// The folder offered on the first start: "Zelvo" in the documents folder that
// `$XDG_CONFIG_HOME/user-dirs.dirs` names (`userDirsText`, its contents) when that folder
// exists, else "Zelvo" in `home`.
std::filesystem::path proposedDataFolder(const std::filesystem::path& home,
                                         const std::string& userDirsText);

// The data directory of a start without DATADIR: the folder used last when it still exists;
// the working directory `current` when it holds data already ("cong.dat"); otherwise the
// question whether to create `proposed` (Yes creates it, or takes it as it is when it exists;
// No works in `current` as before). Nothing, with `error` set, when `proposed` cannot be made.
std::optional<std::filesystem::path> dataDirectoryWithoutArgument(
    const std::optional<std::filesystem::path>& remembered, const std::filesystem::path& current,
    const std::filesystem::path& proposed, platform::Prompt& prompt, std::string* error);

// The data directory exists but cannot be made the working directory.
std::string dataDirectoryNotOpenedMessage(const std::filesystem::path& folder);
// The settings file cannot be read, so the program does not start.
std::string settingsNotReadMessage(const std::filesystem::path& settingsFile);

} // namespace zelvo::shell
