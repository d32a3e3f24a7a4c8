#include "text/strings.hpp"

#include <unordered_map>

#include "text/string_table_data.hpp"

namespace zelvo::text {
namespace {

const std::unordered_map<int, std::string>& table() {
    static const std::unordered_map<int, std::string> t = [] {
        std::unordered_map<int, std::string> m;
        for (const auto& e : kStringTable) {
            m.emplace(e.id, e.text);
        }
        return m;
    }();
    return t;
}

} // namespace

const std::string& str(int id) {
    static const std::string empty;
    const auto& t = table();
    const auto it = t.find(id);
    return it == t.end() ? empty : it->second;
}

bool hasString(int id) { return table().count(id) != 0; }

std::string format(std::string_view pattern, std::string_view a1, std::string_view a2) {
    std::string out;
    out.reserve(pattern.size() + a1.size() + a2.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            out += pattern[i + 1] == '1' ? a1 : a2;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace zelvo::text
