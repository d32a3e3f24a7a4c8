#include "data/event_table.hpp"

#include <algorithm>
#include <map>

#include "data/data_files.hpp"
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
    // A folder of that name counts as missing.
    const auto bytes = files.exists(fileName()) ? files.readAll(fileName()) : std::nullopt;
    if (!bytes) {
        rec.setMissing();
        return;
    }
    const ByteSpan all(*bytes);
    const std::size_t whole = all.size() / SpecialEventRecord::kSize;
    // The file is written in week order. A damaged one is put back in order, and of two
    // records for one week the first in the file is kept, as a search would find it.
    std::map<std::uint16_t, std::size_t> recordOfWeek;
    for (std::size_t i = 0; i < whole; ++i) {
        const SpecialEventRecord e = SpecialEventRecord::fromBytes(
            all.subspan(i * SpecialEventRecord::kSize, SpecialEventRecord::kSize));
        if (const auto it = recordOfWeek.find(e.weekIndex); it != recordOfWeek.end()) {
            rec.dropped(i, "a second event for week index " + std::to_string(e.weekIndex) +
                               " (record " + std::to_string(it->second) + " is kept)");
        } else if (events_.size() >= capacity_) {
            rec.dropped(i, "beyond the table's capacity of " + std::to_string(capacity_));
        } else {
            recordOfWeek.emplace(e.weekIndex, i);
            events_.push_back(e);
        }
    }
    std::stable_sort(events_.begin(), events_.end(),
                     [](const SpecialEventRecord& x, const SpecialEventRecord& y) {
                         return x.weekIndex < y.weekIndex;
                     });
    if (all.size() % SpecialEventRecord::kSize != 0) {
        rec.dropped(whole, "partial record of " +
                               std::to_string(all.size() % SpecialEventRecord::kSize) + " bytes");
    }
    rec.setRead(whole + (all.size() % SpecialEventRecord::kSize != 0 ? 1 : 0));
    rec.setKept(events_.size());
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
        if (events_.size() >= capacity_) {
            return false;
        }
        const auto pos = std::upper_bound(
            events_.begin(), events_.end(), record.weekIndex,
            [](std::uint16_t k, const SpecialEventRecord& e) { return k < e.weekIndex; });
        events_.insert(pos, record);
    }
    WeekRecord& w = weeks.week(record.weekIndex);
    w.flags = static_cast<std::uint16_t>((record.flags & kEventFlagMask) | kWeekHasData);
    return true;
}

void SpecialEventTable::remove(std::size_t position, WeekTable& weeks) {
    if (position >= events_.size()) {
        return;
    }
    WeekRecord& w = weeks.week(events_[position].weekIndex);
    w.flags = static_cast<std::uint16_t>(w.flags & kWeekHasData);
    events_.erase(events_.begin() + static_cast<std::ptrdiff_t>(position));
}

} // namespace zelvo::data
