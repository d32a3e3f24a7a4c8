#pragma once
// The name comparison of every sorted table (congregations, brothers, topics, circuits, hosts).
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::text {

// A language tag that sorts by a locale: the runtime locale name the tag has always chosen and
// the POSIX locale that stands for it here.
struct CollationLocale {
    std::string_view tag;
    std::string_view runtimeName;
    std::string_view posixName;
};

inline constexpr CollationLocale kCollationLocales[] = {
    {"esp", "esp", "es_ES.UTF-8"},         {"rus", "rus", "ru_RU.UTF-8"},
    {"polish", "polish", "pl_PL.UTF-8"},   {"hrvatski", "croatian", "hr_HR.UTF-8"},
    {"turkish", "turkish", "tr_TR.UTF-8"}, {"cze", "czech", "cs_CZ.UTF-8"},
    {"greek", "greek", "el_GR.UTF-8"},     {"rom", "rom", "ro_RO.UTF-8"},
};

// The POSIX locale a language tag sorts by; empty for a tag that keeps the default.
std::string_view collationLocaleFor(std::string_view tag);

class NameCollation {
public:
    // The default: trimmed, A-Z folded to lower case, then the code page 1252 bytes compared.
    NameCollation() = default;
    // The collation chosen by a language tag (see kCollationLocales; every other tag the
    // default). A locale that is not installed gives the default.
    static NameCollation forLanguageTag(std::string_view tag);
    // The collation of a POSIX locale, or the default when the locale is not installed.
    static NameCollation forLocaleName(const std::string& posixName);

    // < 0, 0, > 0; > 0 means a sorts after b. Names are UTF-8.
    int compare(std::string_view a, std::string_view b) const;
    // A byte string whose plain comparison orders names as compare() does, so that a sort
    // converts every name once instead of at every comparison.
    std::string sortKey(std::string_view name) const;
    // The same key appended to `out`, for a sort that keeps every key in one buffer.
    void appendSortKey(std::string_view name, std::string& out) const;
    // The key of first + separator + second, without joining them where it can be helped.
    void appendSortKey(std::string_view first, std::string_view separator, std::string_view second,
                       std::string& out) const;

    // The locale this collation uses; empty for the default.
    const std::string& localeName() const { return localeName_; }

private:
    struct LocaleRules;

    std::string localeName_;
    std::shared_ptr<const LocaleRules> rules_;
};

// The program's one sort: stable, O(n log n); orders distinct names as the classic exchange sort.
// The keys lie in one buffer and the sort moves only their places; each value then moves
// once into a new sequence and once back.
template <class It, class NameOf>
void sortByName(It first, It last, NameOf nameOf, const NameCollation& collation) {
    using Value = typename std::iterator_traits<It>::value_type;
    const auto count = static_cast<std::size_t>(last - first);
    struct Keyed {
        std::size_t offset;
        std::size_t length;
        std::size_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(count);
    std::string keys;
    std::size_t index = 0;
    for (It it = first; it != last; ++it, ++index) {
        const std::size_t offset = keys.size();
        collation.appendSortKey(nameOf(*it), keys);
        keyed.push_back({offset, keys.size() - offset, index});
    }
    const std::string_view all(keys);
    std::stable_sort(keyed.begin(), keyed.end(), [all](const Keyed& a, const Keyed& b) {
        return all.substr(a.offset, a.length) < all.substr(b.offset, b.length);
    });
    std::vector<Value> sorted;
    sorted.reserve(count);
    for (const Keyed& k : keyed) {
        sorted.push_back(std::move(first[static_cast<std::ptrdiff_t>(k.index)]));
    }
    std::move(sorted.begin(), sorted.end(), first);
}

} // namespace zelvo::text
