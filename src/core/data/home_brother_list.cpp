/*
 * Keeps a capped list of key, index and duty bits beside a brother table that lives elsewhere; the
 * stored index only mirrors that table, so it stays right only if table removals are followed by
 * brotherRemoved and re-sorts by reindex.
 */
#include "data/home_brother_list.hpp"

#include <algorithm>

namespace zelvo::data {

bool HomeBrotherList::append(const HomeBrotherEntry& entry) {
    if (entries_.size() >= kCapacity) {
        return false;
    }
    entries_.push_back(entry);
    return true;
}

// The first match wins; slot 0 gives 1, so at() and remove() take the result minus 1.
int HomeBrotherList::find(std::uint16_t key) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].key == key) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

void HomeBrotherList::remove(std::size_t position) {
    if (position < entries_.size()) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    }
}

void HomeBrotherList::removeKey(std::uint16_t key) {
    std::erase_if(entries_, [key](const HomeBrotherEntry& e) { return e.key == key; });
}

// An entry at exactly `index` is left alone, so dropping it is a separate removeKey call. With
// index 3, a stored 4 becomes 3 and a 2 stays.
void HomeBrotherList::brotherRemoved(std::size_t index) {
    for (auto& e : entries_) {
        if (e.index > index) {
            --e.index;
        }
    }
}

void HomeBrotherList::reindex(const std::function<std::uint16_t(std::uint16_t)>& indexOfKey,
                              std::uint16_t notFound) {
    std::vector<HomeBrotherEntry> kept;
    kept.reserve(entries_.size());
    for (auto e : entries_) {
        const std::uint16_t index = indexOfKey(e.key);
        if (index != notFound) {
            e.index = index;
            kept.push_back(e);
        }
    }
    // The list follows the brother table's order.
    std::stable_sort(
        kept.begin(), kept.end(),
        [](const HomeBrotherEntry& a, const HomeBrotherEntry& b) { return a.index < b.index; });
    entries_ = std::move(kept);
}

std::size_t HomeBrotherList::countWithDuty(unsigned bit) const {
    // `duties` has 16 bits, and a shift as wide as the promoted int would be undefined.
    if (bit >= 16) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [bit](const HomeBrotherEntry& e) { return (e.duties >> bit) & 1u; }));
}

} // namespace zelvo::data
