#pragma once
// Conventions, service weeks and other events ("special.dat"): at most one record per week,
// sorted by week index. Storing an event pushes its flags into the week record of its week.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/load_report.hpp"
#include "data/records.hpp"

namespace zelvo::data {

class DataFiles;
class WeekTable;

// The week flag bits an event sets (convention, service week, other event, and what is
// planned in it).
inline constexpr std::uint16_t kEventFlagMask = 0x7E;

class SpecialEventTable {
public:
    // Room for additions until the next start, beyond the records of the file.
    static constexpr std::size_t kSpareEntries = 105;
    static const std::string& fileName(); // "special.dat"

    // Reads "special.dat"; the records are put in week order and a second record for the
    // same week is dropped.
    void load(DataFiles& files, std::size_t capacity, LoadReport* report = nullptr);
    // Replaces "special.dat" with the table (also when empty); the write-failure message on
    // failure.
    bool write(DataFiles& files);

    // Position + 1 of the event of week index k, or 0.
    int find(unsigned weekIndex) const;
    // Replaces the event of the same week or inserts it in week order (false when the table
    // is full); then the week's flags become the event's flags plus the has-data bit.
    bool store(const SpecialEventRecord& record, WeekTable& weeks);
    // Removes the event; its week keeps only its has-data bit among its flags.
    void remove(std::size_t position, WeekTable& weeks);

    std::size_t size() const { return events_.size(); }
    std::size_t capacity() const { return capacity_; }
    const SpecialEventRecord& at(std::size_t position) const { return events_.at(position); }

private:
    std::vector<SpecialEventRecord> events_;
    std::size_t capacity_ = 105;
};

} // namespace zelvo::data
