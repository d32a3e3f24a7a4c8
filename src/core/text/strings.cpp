/*
 * Serves the program's texts from one hash map that is built on first use and never changed
 * afterwards. The map merges two compile-time arrays with a rule that fills the talk ids they
 * leave out, so a listed title wins over a generated one. The assertions below keep the arrays
 * free of colliding ids, so no entry is lost in the merge. The placeholder formatting is
 * independent of the table.
 */
#include "text/strings.hpp"

#include <string>
#include <unordered_map>

#include "text/string_table_data.hpp"

namespace zelvo::text {
namespace {

// Compares all pairs, which costs nothing at run time. A duplicate would otherwise vanish
// silently, because emplace keeps the first entry it meets.
template <std::size_t N> constexpr bool idsUnique(const StringEntry (&entries)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (entries[i].id == entries[j].id) {
                return false;
            }
        }
    }
    return true;
}

template <std::size_t N> constexpr bool idsOutsideTalkTitles(const StringEntry (&entries)[N]) {
    for (const auto& e : entries) {
        if (e.id >= kFirstTalkTitleId && e.id <= kLastTalkTitleId) {
            return false;
        }
    }
    return true;
}

template <std::size_t N> constexpr bool idsInsideTalkTitles(const StringEntry (&entries)[N]) {
    for (const auto& e : entries) {
        if (e.id < kFirstTalkTitleId || e.id > kLastTalkTitleId) {
            return false;
        }
    }
    return true;
}

static_assert(idsUnique(kStringTable), "a string id appears twice in the table");
static_assert(idsUnique(kTalkTitles), "a talk title id appears twice");
static_assert(idsOutsideTalkTitles(kStringTable), "talk titles belong in kTalkTitles");
static_assert(idsInsideTalkTitles(kTalkTitles), "kTalkTitles holds talk titles only");

// The title a default talk has when the table lists none for it.
std::string ruleTalkTitle(int id) {
    // Counts from 1: the id kFirstTalkTitleId gives number 1. Numbers above
    // kLastNumberedDefaultTalk get a single space, which is not the empty text str returns for an
    // unknown id.
    const int number = id - (kFirstTalkTitleId - 1);
    if (number <= kLastNumberedDefaultTalk) {
        return "Vortrag " + std::to_string(number);
    }
    return " ";
}

const std::unordered_map<int, std::string>& table() {
    static const std::unordered_map<int, std::string> t = [] {
        std::unordered_map<int, std::string> m;
        for (const auto& e : kStringTable) {
            m.emplace(e.id, e.text);
        }
        for (const auto& e : kTalkTitles) {
            m.emplace(e.id, e.text);
        }
        // emplace keeps the listed titles; the rule fills every other talk id.
        for (int id = kFirstTalkTitleId; id <= kLastTalkTitleId; ++id) {
            m.emplace(id, ruleTalkTitle(id));
        }
        return m;
    }();
    return t;
}

} // namespace

const std::string& str(int id) {
    // Static, so that the reference returned for an unknown id outlives the call.
    static const std::string empty;
    const auto& t = table();
    const auto it = t.find(id);
    return it == t.end() ? empty : it->second;
}

bool hasString(int id) {
    return table().count(id) != 0;
}

std::string format(std::string_view pattern, std::string_view a1, std::string_view a2) {
    std::string out;
    out.reserve(pattern.size() + a1.size() + a2.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            // Inserted text is not scanned again: pattern "%1" with a1 "%2" yields "%2". A lone
            // "%" at the end, or one before another character, is copied.
            out += pattern[i + 1] == '1' ? a1 : a2;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace zelvo::text
