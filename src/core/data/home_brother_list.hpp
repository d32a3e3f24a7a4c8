#pragma once
// The brothers of the own congregation with their duty bits, in brother-table order. Each
// entry names the brother by key and by his index in the brother table; the duty bits' low
// byte is the duty byte of his speaker record (0x02 outgoing talks, 0x04 chairman, 0x10
// reader). The duty dialogs change the bits here and write them back through the brother
// table.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace zelvo::data {

struct HomeBrotherEntry {
    std::uint16_t key = 0;
    std::uint16_t index = 0; // in the brother table
    std::uint16_t duties = 0;
    bool operator==(const HomeBrotherEntry&) const = default;
};

class HomeBrotherList {
public:
    static constexpr std::size_t kCapacity = 100;

    void clear() { entries_.clear(); }
    // False (and nothing added) when the list is full.
    bool append(const HomeBrotherEntry& entry);

    // Position + 1 of the brother's entry, or 0.
    int find(std::uint16_t key) const;
    void remove(std::size_t position);
    // Removes every entry of the key.
    void removeKey(std::uint16_t key);
    // The brother-table entry at `index` was removed: later indexes move up by one.
    void brotherRemoved(std::size_t index);
    // The brother table was re-sorted: every entry takes the index its key now has (an entry
    // whose key is gone is removed).
    void reindex(const std::function<std::uint16_t(std::uint16_t key)>& indexOfKey,
                 std::uint16_t notFound);

    // Number of entries whose duty bits have bit number `bit` set (1 outgoing talks,
    // 2 chairman, 4 reader).
    std::size_t countWithDuty(unsigned bit) const;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    HomeBrotherEntry& at(std::size_t position) { return entries_.at(position); }
    const HomeBrotherEntry& at(std::size_t position) const { return entries_.at(position); }
    const std::vector<HomeBrotherEntry>& entries() const { return entries_; }

private:
    std::vector<HomeBrotherEntry> entries_;
};

} // namespace zelvo::data
