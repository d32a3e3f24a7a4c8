#pragma once
// The topic groups ("Themenbereiche", "topic.dat"): names with keys 1-99 (100 when all of
// those are taken), kept sorted by name.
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
class TalkCatalogue;

class TopicTable {
public:
    // Room for additions until the next start, beyond the records of the file.
    static constexpr std::size_t kSpareEntries = 105;
    static constexpr std::uint16_t kMaxKey = 100;

    static const std::string& fileName(); // "topic.dat"

    // Room for additions until the next start; set before loading.
    void setCapacity(std::size_t capacity) { capacity_ = capacity; }
    std::size_t capacity() const { return capacity_; }

    // Reads "topic.dat"; the ten default topics when it is missing; then sorts.
    void load(DataFiles& files, const text::NameCollation& collation, LoadReport* report = nullptr);
    // The ten default topics, keys 1-10 (unsorted).
    void buildDefaults();
    // Replaces "topic.dat" with the table (the write-failure message on failure). An empty
    // table is written only when a removal emptied it, so a file is never emptied by mistake.
    bool write(DataFiles& files);

    // Adds the topic under the smallest free key unless its name is taken (message shown),
    // the table is full or every key up to kMaxKey is in use; then sorts. True when added.
    bool add(TopicRecord record, platform::Prompt* prompt, const text::NameCollation& collation);
    // Removes the topic and its key from every talk (the caller writes "talk.dat").
    void remove(std::size_t index, TalkCatalogue& talks);
    // Index + 1 of the first topic of that name (case ignored), or 0. The excluded index is
    // skipped unless `confirm` is set; a match shows "Bezeichnung existiert bereits" unless
    // the excluded index is kLookupOnly.
    int findByName(std::string_view name, bool confirm, int excludedIndex,
                   platform::Prompt* prompt) const;
    // Index + 1 of the topic with that key, or 0 (also for key 0).
    int findByKey(std::uint16_t key) const;
    void sort(const text::NameCollation& collation);

    std::size_t size() const { return topics_.size(); }
    bool empty() const { return topics_.empty(); }
    TopicRecord& at(std::size_t index) { return topics_.at(index); }
    const TopicRecord& at(std::size_t index) const { return topics_.at(index); }

private:
    std::vector<TopicRecord> topics_;
    std::size_t capacity_ = 105;
    bool emptiedByRemoval_ = false;
};

} // namespace zelvo::data
