#include "data/file_name_forms.hpp"

#include <string>

#include "data/data_files.hpp"
#include "text/cp1252.hpp"

namespace zelvo::data {
namespace fs = std::filesystem;

std::vector<fs::path> nameSpellings(const fs::path& directory, std::string_view utf8Name) {
    if (utf8Name.empty() || utf8Name == "." || utf8Name == ".." ||
        utf8Name.find('/') != std::string_view::npos ||
        utf8Name.find('\0') != std::string_view::npos) {
        return {};
    }
    std::vector<fs::path> out;
    // On Linux a path made from a std::string keeps its bytes as they are.
    const auto raw = text::utf8ToCp1252(utf8Name);
    if (raw) {
        out.push_back(directory / fs::path(*raw));
    }
    if (!raw || *raw != utf8Name) {
        out.push_back(directory / fs::path(std::string(utf8Name)));
    }
    return out;
}

std::optional<std::string> existingSpelling(const DataFiles& files, std::string_view utf8Name) {
    for (const auto& p : nameSpellings(files.directory(), utf8Name)) {
        std::string name = p.filename().string();
        if (files.exists(name)) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace zelvo::data
