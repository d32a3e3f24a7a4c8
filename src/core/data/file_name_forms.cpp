#include "data/file_name_forms.hpp"

#include <string>

#include "data/data_files.hpp"
#include "text/cp1252.hpp"

namespace zelvo::data {
namespace fs = std::filesystem;

namespace {

// The spellings as names in the folder, in the order of nameSpellings.
std::vector<std::string> spellings(std::string_view utf8Name) {
    if (utf8Name.empty() || utf8Name == "." || utf8Name == ".." ||
        utf8Name.find('/') != std::string_view::npos ||
        utf8Name.find('\0') != std::string_view::npos) {
        return {};
    }
    std::vector<std::string> out;
    auto raw = text::utf8ToCp1252(utf8Name);
    const bool same = raw && *raw == utf8Name;
    if (raw) {
        out.push_back(std::move(*raw));
    }
    if (!same) {
        out.emplace_back(utf8Name);
    }
    return out;
}

} // namespace

std::vector<fs::path> nameSpellings(const fs::path& directory, std::string_view utf8Name) {
    std::vector<fs::path> out;
    for (std::string& name : spellings(utf8Name)) {
        // On Linux a path made from a std::string keeps its bytes as they are.
        out.push_back(directory / fs::path(std::move(name)));
    }
    return out;
}

std::optional<std::string> existingSpelling(const DataFiles& files, std::string_view utf8Name) {
    for (std::string& name : spellings(utf8Name)) {
        if (files.exists(name)) {
            return std::move(name);
        }
    }
    return std::nullopt;
}

} // namespace zelvo::data
