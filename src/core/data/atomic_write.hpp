#pragma once
// Replacing a whole file so that a crash or a full disk never leaves it torn: the new contents
// go to a temporary file in the same folder, are flushed, and the temporary file is renamed
// over the old one.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::data {

// Writes all of `bytes` to an open file descriptor, retrying after interruptions.
bool writeFully(int fd, std::string_view bytes);

// Writes `bytes` as the new contents of `target`. A file marked read-only is not replaced (a
// rename would replace it anyway); its permissions are kept for the new file. A symbolic link
// stays and its target is replaced. Missing folders are created only with `createFolders`.
bool replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           bool createFolders = false);

// Whether `name` is exactly the name of a temporary file made by replaceFileAtomically:
// "." + the target's name + ".tmp" + a number below 1000000 without leading zeros.
bool isAtomicWriteTempName(std::string_view name);

// When this process started (taken while the program is set up, before main runs).
std::filesystem::file_time_type processStartTime();

// The temporary files of replacements that were cut short (a kill or a power cut between
// creating and renaming them) in `folder`: regular files with such a name, last modified
// before `before`, so that a replacement still running elsewhere is not counted. Sorted names.
std::vector<std::string> staleTempFiles(const std::filesystem::path& folder,
                                        std::filesystem::file_time_type before);
// Removes them; returns the names removed.
std::vector<std::string> removeStaleTempFiles(const std::filesystem::path& folder,
                                              std::filesystem::file_time_type before);

} // namespace zelvo::data
