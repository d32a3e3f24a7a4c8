#include "editors/search_words.hpp"

#include <algorithm>

#include "text/cp1252.hpp"
#include "text/utf8.hpp"

namespace zelvo::editors {

std::string foldedName(std::string_view utf8) {
    return text::lowerCp1252(text::utf8ToCp1252Lossy(utf8));
}

std::vector<std::string> searchWords(std::string_view utf8) {
    std::vector<std::string> words;
    const std::string needle = foldedName(utf8);
    std::size_t pos = 0;
    while (pos < needle.size()) {
        const std::size_t start = needle.find_first_not_of(" \t", pos);
        if (start == std::string::npos) {
            break;
        }
        const std::size_t end = std::min(needle.find_first_of(" \t", start), needle.size());
        words.push_back(needle.substr(start, end - start));
        pos = end;
    }
    return words;
}

bool holdsEveryWord(std::string_view folded, const std::vector<std::string>& words) {
    return std::all_of(words.begin(), words.end(), [&](const std::string& w) {
        return folded.find(w) != std::string_view::npos;
    });
}

std::string_view recordText(const data::Bytes& bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) {
        return {};
    }
    const auto* begin = reinterpret_cast<const char*>(bytes.data()) + offset;
    const auto* end = std::find(begin, begin + size, '\0');
    return {begin, static_cast<std::size_t>(end - begin)};
}

} // namespace zelvo::editors
