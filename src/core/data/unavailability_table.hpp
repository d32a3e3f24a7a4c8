#pragma once
// Weeks in which a brother cannot serve ("blackout.dat"): marks of (brother key, week number).
// Freed marks (key 0) stay in place until the next start.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/load_report.hpp"
#include "data/records.hpp"

namespace zelvo::data {

class DataFiles;

class UnavailabilityTable {
public:
    // Room for additions until the next start, beyond the marks of the file: so many per
    // entry of the brother table, and a fixed spare.
    static constexpr std::size_t kSparePerBrother = 2;
    static constexpr std::size_t kSpareEntries = 405;
    static constexpr std::size_t kDefaultMarksShown = 55;

    static const std::string& fileName(); // "blackout.dat"

    // What a mark must name to be of use: a brother of the brother table and a week the
    // schedule holds. A damaged file can hold millions of marks of neither, which would
    // otherwise all be kept.
    struct MarkScope {
        std::function<bool(std::uint16_t key)> brotherExists;
        unsigned lastWeekNumber = 0; // the week number of the last week held
    };

    // Loads the marks with a nonzero key whose week number is not below the current week
    // index (and, with a scope, whose brother and week it holds); clears the changed flag.
    void load(DataFiles& files, unsigned currentWeekIndex, std::size_t capacity,
              LoadReport* report = nullptr, const MarkScope* scope = nullptr);
    // When the changed flag is set: replaces "blackout.dat" with every mark of a nonzero key
    // and clears the flag. On failure the write-failure message, and the flag stays set.
    bool write(DataFiles& files);

    // Marks the brother unavailable in the week (once); reuses a free or expired mark, else
    // appends while there is room. Sets the changed flag.
    void add(std::uint16_t key, std::uint16_t weekNumber);
    // Frees every mark equal to (key, week number). Sets the changed flag.
    void remove(std::uint16_t key, std::uint16_t weekNumber);
    // Frees every mark of the brother (a deleted brother). Sets the changed flag when any.
    void removeAllOf(std::uint16_t key);

    // The brother's week numbers in table order, at most `max` (0 means 55).
    std::vector<std::uint16_t> marksOf(std::uint16_t key, std::size_t max = 0) const;
    bool available(std::uint16_t key, std::uint16_t weekNumber) const;

    // Frees every record of the brother directly in "blackout.dat" (the table is unchanged).
    // Returns false when the file exists but cannot be updated; silent.
    static bool clearInFile(DataFiles& files, std::uint16_t key);

    bool changed() const { return changed_; }
    void setChanged(bool changed) { changed_ = changed; }

    std::size_t size() const { return marks_.size(); }
    std::size_t capacity() const { return capacity_; }
    // Marks change only through the table's functions, which keep the mark index.
    const UnavailabilityMark& at(std::size_t index) const { return marks_.at(index); }
    unsigned currentWeek() const { return currentWeek_; }

private:
    // The mark index: for each mark of a nonzero key, (key << 16 | week number) << 32 | its
    // position, sorted, so that a (brother, week) or a brother's marks are found by binary
    // search. Positions never move: freed marks stay in place.
    static std::uint64_t indexEntry(std::uint16_t key, std::uint16_t weekNumber,
                                    std::size_t position);
    void rebuildIndex();
    void indexInsert(std::size_t position);
    void indexErase(std::size_t position);
    // The index entries of the key (and week number, unless `wholeKey`).
    std::pair<std::vector<std::uint64_t>::const_iterator,
              std::vector<std::uint64_t>::const_iterator>
    indexRange(std::uint16_t key, std::uint16_t weekNumber, bool wholeKey) const;

    std::vector<UnavailabilityMark> marks_;
    std::vector<std::uint64_t> index_;
    std::size_t capacity_ = 0;
    // No mark before this position is free or expired, so that a run of additions does not
    // look at the same taken marks again and again.
    std::size_t freeFrom_ = 0;
    unsigned currentWeek_ = 0;
    bool changed_ = false;
};

} // namespace zelvo::data
