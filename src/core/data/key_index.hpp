#pragma once
// The key index of a table of entries keyed by 16-bit keys: for each key the index of its
// first entry. The table keeps it in each function that changes its entries' keys or order.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zelvo::data {

class KeyIndex {
public:
    static constexpr std::uint16_t kNotFound = 0xFFFF;

    // The index of the first entry of the key; kNotFound for none and for key 0.
    std::uint16_t find(std::uint32_t key) const {
        return key == 0 || key >= first_.size() ? kNotFound : first_[key];
    }

    // Built anew from the entries (anything with a `key`).
    template <class Entries> void rebuild(const Entries& entries) {
        first_.assign(std::size_t{0xFFFF} + 1, kNotFound);
        for (std::size_t i = entries.size(); i-- > 0;) {
            if (i < kNotFound && entries[i].key != 0) {
                first_[entries[i].key] = static_cast<std::uint16_t>(i);
            }
        }
    }

    // Enters the entry at `index` (it must not be in the index under another key).
    template <class Entries> void enter(const Entries& entries, std::size_t index) {
        const std::uint16_t key = entries[index].key;
        if (key == 0 || index >= kNotFound) {
            return;
        }
        if (first_.empty()) {
            first_.assign(std::size_t{0xFFFF} + 1, kNotFound);
        }
        std::uint16_t& at = first_[key];
        if (at == kNotFound || at > index) {
            at = static_cast<std::uint16_t>(index);
        }
    }

    // Follows the entry at `index` whose key was `oldKey`: a new entry (key 0) only needs its
    // own key entered; a changed key may have been the first of its kind, so the index is
    // built again.
    template <class Entries>
    void keyChanged(const Entries& entries, std::size_t index, std::uint16_t oldKey) {
        if (entries[index].key == oldKey) {
            return;
        }
        if (oldKey == 0) {
            enter(entries, index);
        } else {
            rebuild(entries);
        }
    }

    void release() {
        first_.clear();
        first_.shrink_to_fit();
    }

private:
    std::vector<std::uint16_t> first_;
};

} // namespace zelvo::data
