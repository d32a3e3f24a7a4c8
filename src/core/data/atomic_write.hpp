#pragma once
// Replacing a whole file so that a crash or a full disk never leaves it torn: the new contents
// go to a temporary file in the same folder, are flushed, and the temporary file is renamed
// over the old one.
#include <filesystem>
#include <string_view>

namespace zelvo::data {

// Writes all of `bytes` to an open file descriptor, retrying after interruptions.
bool writeFully(int fd, std::string_view bytes);

// Writes `bytes` as the new contents of `target`. A file marked read-only is not replaced (a
// rename would replace it anyway); its permissions are kept for the new file. A symbolic link
// stays and its target is replaced. Missing folders are created only with `createFolders`.
bool replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           bool createFolders = false);

} // namespace zelvo::data
