/*
 * Loads, edits and saves the topic groups, kept in memory sorted by name. load and add both end in
 * a sort, so an index from a lookup holds only until the next change. The key is the lasting link
 * to the talks: add picks a free one, and remove takes it out of the TalkCatalogue as well as the
 * table. Nothing reaches the file before write is called.
 */
#include "data/topic_table.hpp"

#include <array>
#include <utility>

#include "data/data_files.hpp"
#include "data/name_match.hpp"
#include "data/name_taken.hpp"
#include "data/record_stream.hpp"
#include "data/talk_catalogue.hpp"
#include "text/name_compare.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

constexpr int kFileNameId = 1188;
constexpr int kDefaultNameBaseId = 700;
constexpr std::uint16_t kDefaultTopics = 10;

} // namespace

const std::string& TopicTable::fileName() {
    return text::str(kFileNameId);
}

void TopicTable::buildDefaults() {
    topics_.clear();
    for (std::uint16_t k = 1; k <= kDefaultTopics; ++k) {
        topics_.push_back({text::str(kDefaultNameBaseId + k), k});
    }
}

void TopicTable::load(DataFiles& files, const text::NameCollation& collation, LoadReport* report) {
    LoadRecorder rec(report, fileName());
    topics_.clear();
    emptiedByRemoval_ = false;
    // Holds the index + 1 of the record that brought each key, so 0 means the key is still free;
    // record 0 is stored as 1.
    std::array<std::size_t, kMaxKey + 1> recordOfKey{};
    const auto take = [&](std::size_t i, ByteSpan bytes) {
        const TopicRecord r = TopicRecord::fromBytes(bytes);
        // This test must come first, as the key is the index into recordOfKey below.
        if (r.key == 0 || r.key > kMaxKey) {
            rec.dropped(i, [&] { return "topic key " + std::to_string(r.key) + " is not 1-100"; });
        } else if (recordOfKey[r.key] != 0) {
            rec.dropped(i, [&] {
                return "topic key " + std::to_string(r.key) + " already used by record " +
                       std::to_string(recordOfKey[r.key] - 1);
            });
        } else if (topics_.size() >= capacity_) {
            rec.dropped(
                i, [&] { return "beyond the table's capacity of " + std::to_string(capacity_); });
        } else {
            recordOfKey[r.key] = i + 1;
            topics_.push_back(r);
        }
        return true;
    };
    const auto read = forEachRecord(files, fileName(), TopicRecord::kSize, take);
    if (!read) {
        buildDefaults();
        rec.setMissing();
        rec.setNote("file missing; the ten default topics are used");
    } else {
        recordLoadEnd(*read, topics_.size(), rec);
    }
    if (!topics_.empty()) {
        sort(collation);
    }
}

bool TopicTable::write(DataFiles& files) {
    // A table left empty by load counts as success without touching the file; after remove has
    // taken the last topic, an empty file is written.
    if (topics_.empty() && !emptiedByRemoval_) {
        return true;
    }
    Bytes out;
    out.reserve(topics_.size() * TopicRecord::kSize);
    for (const auto& t : topics_) {
        const Bytes b = t.toBytes();
        out.insert(out.end(), b.begin(), b.end());
    }
    return files.writeWholeOrReport(fileName(), out);
}

bool TopicTable::add(TopicRecord record, platform::Prompt* prompt,
                     const text::NameCollation& collation) {
    // With confirm true the -1 excludes nothing, so every name is compared.
    if (findByName(record.name, true, -1, prompt) != 0) {
        return false;
    }
    if (topics_.size() >= capacity_) {
        return false;
    }
    std::array<bool, kMaxKey + 1> used{};
    for (const auto& t : topics_) {
        if (t.key <= kMaxKey) {
            used[t.key] = true;
        }
    }
    std::uint16_t key = 0;
    // With keys 1, 2 and 4 in use the new topic gets 3; a key the caller set is replaced.
    for (std::uint16_t k = 1; k <= kMaxKey; ++k) {
        if (!used[k]) {
            key = k;
            break;
        }
    }
    // Two topics under one key could not be told apart in the talks' topic keys.
    if (key == 0) {
        return false;
    }
    record.key = key;
    topics_.push_back(std::move(record));
    sort(collation);
    return true;
}

void TopicTable::remove(std::size_t index, TalkCatalogue& talks) {
    if (index >= topics_.size()) {
        return;
    }
    // Comes before the erase, after which this index no longer names the topic. A key left in the
    // talks would attach them to the next topic that add gives the same key.
    talks.removeTopicKey(topics_[index].key);
    topics_.erase(topics_.begin() + static_cast<std::ptrdiff_t>(index));
    if (topics_.empty()) {
        emptiedByRemoval_ = true;
    }
}

// The result is one above the index, so that 0 can mean no match; subtract 1 before passing it to
// at or remove.
int TopicTable::findByName(std::string_view name, bool confirm, int excludedIndex,
                           platform::Prompt* prompt) const {
    for (std::size_t i = 0; i < topics_.size(); ++i) {
        if (!confirm && static_cast<int>(i) == excludedIndex) {
            continue;
        }
        if (sameNameIgnoringCase(topics_[i].name, name)) {
            if (excludedIndex != kLookupOnly) {
                confirmNameTaken(prompt, topics_[i].name, false);
            }
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int TopicTable::findByKey(std::uint16_t key) const {
    if (key == 0) {
        return 0;
    }
    for (std::size_t i = 0; i < topics_.size(); ++i) {
        if (topics_[i].key == key) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

void TopicTable::sort(const text::NameCollation& collation) {
    text::sortByName(
        topics_.begin(), topics_.end(),
        [](const TopicRecord& t) -> const std::string& { return t.name; }, collation);
}

} // namespace zelvo::data
