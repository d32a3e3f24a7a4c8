#pragma once
// A list of names with keys from 30001 (31000 when all up to 30999 are taken), kept sorted by
// name: the circuits ("circuit.dat") and the hospitality hosts ("hospital.dat"). A host name
// that begins with "~" is shown without it; the "~" stays in the record and in sorting.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/load_report.hpp"
#include "data/records.hpp"

namespace zelvo::platform {
class Prompt;
}
namespace zelvo::text {
class NameCollation;
}

namespace zelvo::data {

class DataFiles;

class NameTable {
public:
    // Room for additions until the next start, beyond the records of the file.
    static constexpr std::size_t kSpareEntries = 55;
    static constexpr std::uint16_t kFirstKey = 30001;
    static constexpr std::uint16_t kLastKey = 31000;

    NameTable(std::string fileName, bool hostNames);
    // The two tables of the program.
    static NameTable circuits(); // "circuit.dat"
    static NameTable hosts();    // "hospital.dat", "~" hidden

    const std::string& fileName() const { return fileName_; }
    bool hostNames() const { return hostNames_; }

    // Reads the file in its stored order; an empty table when it is missing.
    void load(DataFiles& files, std::size_t capacity, LoadReport* report = nullptr);
    // Replaces the file with the table (the write-failure message on failure). An empty
    // table is written only when a removal emptied it, so a file is never emptied by mistake.
    bool write(DataFiles& files);

    // Adds the record under the smallest free key unless its name is taken (message shown),
    // the table is full or every key up to 31000 is in use; then sorts. True when added.
    bool add(NameRecord record, platform::Prompt* prompt, const text::NameCollation& collation);
    // Removes the entry; references to its key elsewhere are the caller's to clear.
    void remove(std::size_t index);
    // Index + 1 of the first record whose display name equals the display form of `name`
    // (case ignored), or 0. The excluded index is skipped unless `confirm` is set; a match
    // shows "Bezeichnung existiert bereits" unless the excluded index is kLookupOnly.
    int findByName(std::string_view name, bool confirm, int excludedIndex,
                   platform::Prompt* prompt) const;
    // Index + 1, or 0 (also for key 0).
    int findByKey(std::uint16_t key) const;

    // Display names (hosts without a leading "~").
    std::string name(std::size_t index) const;
    std::string nameOfKey(std::uint16_t key) const; // empty for 0 or an unknown key
    std::string displayName(std::string_view storedName) const;
    // Key of the first record whose stored name equals `name` exactly (case counts), or 0.
    std::uint16_t keyOfName(std::string_view name) const;

    void sort(const text::NameCollation& collation);

    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    std::size_t capacity() const { return capacity_; }
    NameRecord& at(std::size_t index) { return records_.at(index); }
    const NameRecord& at(std::size_t index) const { return records_.at(index); }

private:
    std::string fileName_;
    bool hostNames_;
    std::vector<NameRecord> records_;
    std::size_t capacity_ = 55;
    bool emptiedByRemoval_ = false;
};

} // namespace zelvo::data
