#pragma once
// The key index of a table of entries keyed by 16-bit keys: for each key the index of its
// first entry. The table keeps it in each function that changes its entries' keys or order.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace zelvo::data {

class KeyIndex {
public:
    static constexpr std::uint16_t kNotFound = 0xFFFF;

    // The index of the first entry of the key; kNotFound for none and for key 0.
    std::uint16_t find(std::uint32_t key) const {
        return key == 0 || key >= size_ ? kNotFound : first_[key];
    }

    // Built anew from the entries (anything with a `key`). The index reaches as far as the
    // highest key, so that a small table does not fill 64K places on every change.
    template <class Entries> void rebuild(const Entries& entries) {
        std::uint16_t highest = 0;
        for (std::size_t i = 0; i < entries.size() && i < kNotFound; ++i) {
            highest = std::max<std::uint16_t>(highest, entries[i].key);
        }
        release();
        resize(std::size_t{highest} + 1);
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
        if (key >= size_) {
            // Room up to the key and a little beyond, so that keys entered one after another
            // do not grow it each time.
            const std::size_t room = std::max<std::size_t>(std::size_t{key} + 1, size_ * 2);
            resize(std::min<std::size_t>(room, std::size_t{0xFFFF} + 1));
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
        first_.reset();
        size_ = 0;
    }

private:
    // Keeps the places there are and marks the new ones free. kNotFound is all one bits, so
    // one memset marks them, which matters when a damaged file names keys up to 65535 on
    // every load.
    void resize(std::size_t size) {
        static_assert(kNotFound == 0xFFFF);
        auto grown = std::make_unique_for_overwrite<std::uint16_t[]>(size);
        const std::size_t kept = std::min(size, size_);
        if (kept != 0) {
            std::memcpy(grown.get(), first_.get(), kept * sizeof(std::uint16_t));
        }
        std::memset(grown.get() + kept, 0xFF, (size - kept) * sizeof(std::uint16_t));
        first_ = std::move(grown);
        size_ = size;
    }

    std::unique_ptr<std::uint16_t[]> first_;
    std::size_t size_ = 0;
};

} // namespace zelvo::data
