#pragma once
// File names that come from records or from older versions are code page 1252 texts. A file
// copied from Windows keeps those bytes as its name on Linux, while a file named here carries
// the UTF-8 spelling, so both spellings are looked for. For a pure ASCII name they coincide.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::data {

class DataFiles;

// The 1252 byte spelling first (the name an older version gave the file), then the UTF-8
// spelling when it differs. A name that is not a plain file name (empty, ".", "..", or one
// with a '/') gives none.
std::vector<std::filesystem::path> nameSpellings(const std::filesystem::path& directory,
                                                 std::string_view utf8Name);

// The first spelling that is a file of the data directory, on whatever file system `files`
// reaches it: its name there (the bytes of that spelling).
std::optional<std::string> existingSpelling(const DataFiles& files, std::string_view utf8Name);

} // namespace zelvo::data
