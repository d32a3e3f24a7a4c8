/*
 * Holds the records of one file in a single vector and changes them in memory until they are
 * written back whole. Loading replaces the list and sets the capacity that adding checks. Lookups
 * by name or key return index + 1, so that 0 can mean not found, while name, at and remove take
 * the plain index. Adding looks for the name, picks a free key, appends and sorts; since adding
 * and removing move entries, an index held across either may point to another record.
 */
#include "data/name_table.hpp"

#include <utility>

#include "data/data_files.hpp"
#include "data/name_match.hpp"
#include "data/name_taken.hpp"
#include "data/record_stream.hpp"
#include "text/name_compare.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

constexpr int kCircuitFileId = 1186;
constexpr int kHostFileId = 1190;
// Both ends count: 31000 - 30001 + 1 = 1000 keys.
constexpr std::size_t kKeyCount = NameTable::kLastKey - NameTable::kFirstKey + 1;

bool validKey(std::uint16_t key) {
    return key >= NameTable::kFirstKey && key <= NameTable::kLastKey;
}

} // namespace

NameTable::NameTable(std::string fileName, bool hostNames)
    : fileName_(std::move(fileName)), hostNames_(hostNames) {}

NameTable NameTable::circuits() {
    return NameTable(text::str(kCircuitFileId), false);
}

NameTable NameTable::hosts() {
    return NameTable(text::str(kHostFileId), true);
}

void NameTable::load(DataFiles& files, std::size_t capacity, LoadReport* report) {
    LoadRecorder rec(report, fileName_);
    records_.clear();
    capacity_ = capacity;
    emptiedByRemoval_ = false;
    // One slot per key, holding the position of the record that took it plus 1, so that 0 means
    // free. Key 30003 kept from record 4 stores 5 in slot 2.
    std::vector<std::size_t> recordOfKey(kKeyCount, 0);
    const auto take = [&](std::size_t i, ByteSpan bytes) {
        const NameRecord r = NameRecord::fromBytes(bytes);
        if (!validKey(r.key)) {
            rec.dropped(i, [&] { return "key " + std::to_string(r.key) + " is not 30001-31000"; });
            return true;
        }
        std::size_t& seen = recordOfKey[r.key - kFirstKey];
        if (seen != 0) {
            rec.dropped(i, [&] {
                return "key " + std::to_string(r.key) + " already used by record " +
                       std::to_string(seen - 1);
            });
        } else if (records_.size() >= capacity_) {
            rec.dropped(
                i, [&] { return "beyond the table's capacity of " + std::to_string(capacity_); });
        } else {
            // Marked only when the record is kept, so a key turned away for lack of room does not
            // make later records look like duplicates.
            seen = i + 1;
            records_.push_back(r);
        }
        // Reading goes on even when the table is full, so that the remaining records are still
        // counted and reported.
        return true;
    };
    const auto read = forEachRecord(files, fileName_, NameRecord::kSize, take);
    if (!read) {
        rec.setMissing();
        return;
    }
    recordLoadEnd(*read, records_.size(), rec);
}

bool NameTable::write(DataFiles& files) {
    if (records_.empty() && !emptiedByRemoval_) {
        return true;
    }
    Bytes out;
    out.reserve(records_.size() * NameRecord::kSize);
    for (const auto& r : records_) {
        const Bytes b = r.toBytes();
        out.insert(out.end(), b.begin(), b.end());
    }
    return files.writeWholeOrReport(fileName_, out);
}

bool NameTable::add(NameRecord record, platform::Prompt* prompt,
                    const text::NameCollation& collation) {
    // With `confirm` set no index is skipped, so the name is compared with the whole table.
    if (findByName(record.name, true, -1, prompt) != 0) {
        return false;
    }
    if (records_.size() >= capacity_) {
        return false;
    }
    std::vector<bool> used(kKeyCount, false);
    for (const auto& r : records_) {
        if (validKey(r.key)) {
            used[r.key - kFirstKey] = true;
        }
    }
    std::uint16_t key = 0;
    // Takes the lowest gap: with 30001 and 30003 in use the loop stops at k = 1 and gives 30002.
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        if (!used[k]) {
            key = static_cast<std::uint16_t>(kFirstKey + k);
            break;
        }
    }
    // A second record under one key could not be told apart by the congregations or weeks
    // that refer to it.
    if (key == 0) {
        return false;
    }
    record.key = key;
    records_.push_back(std::move(record));
    sort(collation);
    return true;
}

void NameTable::remove(std::size_t index) {
    if (index >= records_.size()) {
        return;
    }
    // Erasing keeps the order of the rest, so no new sort is needed, but later entries move down
    // by one.
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(index));
    if (records_.empty()) {
        emptiedByRemoval_ = true;
    }
}

// Takes off one "~" at most: a host stored as "~~Anna" is shown as "~Anna". Circuit names pass
// unchanged.
std::string NameTable::displayName(std::string_view storedName) const {
    if (hostNames_ && !storedName.empty() && storedName.front() == '~') {
        storedName.remove_prefix(1);
    }
    return std::string(storedName);
}

int NameTable::findByName(std::string_view name, bool confirm, int excludedIndex,
                          platform::Prompt* prompt) const {
    const std::string wanted = displayName(name);
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (!confirm && static_cast<int>(i) == excludedIndex) {
            continue;
        }
        const std::string shown = displayName(records_[i].name);
        if (sameNameIgnoringCase(shown, wanted)) {
            if (excludedIndex != kLookupOnly) {
                confirmNameTaken(prompt, shown, false);
            }
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int NameTable::findByKey(std::uint16_t key) const {
    if (key == 0) {
        return 0;
    }
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].key == key) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::string NameTable::name(std::size_t index) const {
    return index < records_.size() ? displayName(records_[index].name) : std::string();
}

std::string NameTable::nameOfKey(std::uint16_t key) const {
    const int i = findByKey(key);
    // findByKey counts from 1, name() from 0.
    return i == 0 ? std::string() : name(static_cast<std::size_t>(i - 1));
}

// Compares the stored form, so "Anna" does not find a host stored as "~Anna", although findByName
// does.
std::uint16_t NameTable::keyOfName(std::string_view name) const {
    for (const auto& r : records_) {
        if (r.name == name) {
            return r.key;
        }
    }
    return 0;
}

void NameTable::sort(const text::NameCollation& collation) {
    text::sortByName(
        records_.begin(), records_.end(),
        [](const NameRecord& r) -> const std::string& { return r.name; }, collation);
}

} // namespace zelvo::data
