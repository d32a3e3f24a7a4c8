/*
 * Holds the event records in memory as a vector sorted by week index, with no week occurring twice
 * and no more than capacity_ entries. Loading filters and, if needed, sorts what the file holds;
 * writing serialises the whole vector in its current order. Storing and removing also rewrite the
 * flags of the matching week in the week table, but neither touches the disk, so a change lasts
 * only once write has succeeded.
 */
#include "data/event_table.hpp"

#include <algorithm>
#include <map>

#include "data/data_files.hpp"
#include "data/record_stream.hpp"
#include "data/week_table.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

constexpr int kFileNameId = 1116;

} // namespace

const std::string& SpecialEventTable::fileName() {
    return text::str(kFileNameId);
}

void SpecialEventTable::load(DataFiles& files, std::size_t capacity, LoadReport* report) {
    LoadRecorder rec(report, fileName());
    events_.clear();
    capacity_ = capacity;
    // The file is written in week order. A damaged one is put back in order, and of two
    // records for one week the first in the file is kept, as a search would find it.
    std::map<std::uint16_t, std::size_t> recordOfWeek;
    // The position is kept plus one so that record 0 can be told from "none". For weeks 5, 9, 7
    // the third record (i = 2) sets it to 3, the report names record 2, and the sort gives 5, 7,
    // 9.
    std::size_t outOfOrder = 0; // records before which a later week came; 0 for none
    const auto take = [&](std::size_t i, ByteSpan bytes) {
        const SpecialEventRecord e = SpecialEventRecord::fromBytes(bytes);
        // Duplicates are tested before capacity, so a repeated week is reported as such even when
        // the table is full.
        if (const auto it = recordOfWeek.find(e.weekIndex); it != recordOfWeek.end()) {
            rec.dropped(i, [&] {
                return "a second event for week index " + std::to_string(e.weekIndex) +
                       " (record " + std::to_string(it->second) + " is kept)";
            });
        } else if (events_.size() >= capacity_) {
            rec.dropped(
                i, [&] { return "beyond the table's capacity of " + std::to_string(capacity_); });
        } else {
            if (outOfOrder == 0 && !events_.empty() && e.weekIndex < events_.back().weekIndex) {
                outOfOrder = i + 1;
            }
            recordOfWeek.emplace(e.weekIndex, i);
            events_.push_back(e);
        }
        return true;
    };
    const auto read = forEachRecord(files, fileName(), SpecialEventRecord::kSize, take);
    if (!read) {
        // The table is already empty with its new capacity here, so events can be stored although
        // there was no file.
        rec.setMissing();
        return;
    }
    if (outOfOrder != 0) {
        rec.repaired(outOfOrder - 1, "not in week order; the events are sorted by their week "
                                     "and the next write stores them so");
        std::stable_sort(events_.begin(), events_.end(),
                         [](const SpecialEventRecord& x, const SpecialEventRecord& y) {
                             return x.weekIndex < y.weekIndex;
                         });
    }
    recordLoadEnd(*read, events_.size(), rec);
}

bool SpecialEventTable::write(DataFiles& files) {
    Bytes out;
    out.reserve(events_.size() * SpecialEventRecord::kSize);
    for (const auto& e : events_) {
        const Bytes b = e.toBytes();
        out.insert(out.end(), b.begin(), b.end());
    }
    return files.writeWholeOrReport(fileName(), out);
}

// The result is one more than the index: subtract 1 before passing it to at or remove.
int SpecialEventTable::find(unsigned weekIndex) const {
    for (std::size_t i = 0; i < events_.size(); ++i) {
        if (events_[i].weekIndex == weekIndex) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

bool SpecialEventTable::store(const SpecialEventRecord& record, WeekTable& weeks) {
    if (const int at = find(record.weekIndex); at != 0) {
        events_[static_cast<std::size_t>(at - 1)] = record;
    } else {
        // A full table refuses before anything changes, so the week's flags stay as they were.
        // Replacing an existing event needs no room and skips this test.
        if (events_.size() >= capacity_) {
            return false;
        }
        // The binary search relies on the vector being sorted. With weeks 3 and 8 present, week 5
        // goes in before 8.
        const auto pos = std::upper_bound(
            events_.begin(), events_.end(), record.weekIndex,
            [](std::uint16_t k, const SpecialEventRecord& e) { return k < e.weekIndex; });
        events_.insert(pos, record);
    }
    WeekRecord& w = weeks.week(record.weekIndex);
    // This overwrites the flags instead of adding to them, so bits of an earlier event do not
    // linger.
    w.flags = static_cast<std::uint16_t>((record.flags & kEventFlagMask) | kWeekHasData);
    return true;
}

void SpecialEventTable::remove(std::size_t position, WeekTable& weeks) {
    if (position >= events_.size()) {
        return;
    }
    // The week has to be looked up before the erase, which moves the following events down by one.
    WeekRecord& w = weeks.week(events_[position].weekIndex);
    w.flags = static_cast<std::uint16_t>(w.flags & kWeekHasData);
    events_.erase(events_.begin() + static_cast<std::ptrdiff_t>(position));
}

} // namespace zelvo::data
