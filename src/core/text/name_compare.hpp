#pragma once
// The name comparison of every sorted table (congregations, brothers, topics, circuits, hosts).
#include <algorithm>
#include <string>
#include <string_view>

namespace zelvo::text {

class NameCollation {
public:
    // The default: trimmed, A-Z folded to lower case, then the code page 1252 bytes compared.
    NameCollation() = default;
    // The collation chosen by a language tag ("esp", "rus", "polish", "hrvatski", "turkish",
    // "cze", "greek", "rom" choose a locale; every other tag the default).
    static NameCollation forLanguageTag(std::string_view tag);

    // < 0, 0, > 0; > 0 means a sorts after b. Names are UTF-8.
    int compare(std::string_view a, std::string_view b) const;

    // The locale this collation uses; empty for the default.
    const std::string& localeName() const { return localeName_; }

private:
    std::string localeName_;
};

// The program's one sort: stable, O(n log n); orders distinct names as the classic exchange sort.
template <class It, class NameOf>
void sortByName(It first, It last, NameOf nameOf, const NameCollation& collation) {
    std::stable_sort(first, last, [&](const auto& a, const auto& b) {
        return collation.compare(nameOf(a), nameOf(b)) < 0;
    });
}

} // namespace zelvo::text
