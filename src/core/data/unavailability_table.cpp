#include "data/unavailability_table.hpp"

#include <unordered_map>
#include <utility>

#include "data/data_files.hpp"
#include "data/record_stream.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

constexpr int kFileNameId = 1115;

bool sameMark(const UnavailabilityMark& m, std::uint16_t key, std::uint16_t weekNumber) {
    return m.key == key && m.weekNumber == weekNumber;
}

} // namespace

const std::string& UnavailabilityTable::fileName() {
    return text::str(kFileNameId);
}

// Marks are kept from the current week index on: a mark whose week number equals the current
// week index (the week before the current one) still loads.
void UnavailabilityTable::load(DataFiles& files, unsigned currentWeekIndex, std::size_t capacity,
                               LoadReport* report) {
    LoadRecorder rec(report, fileName());
    marks_.clear();
    capacity_ = capacity;
    currentWeek_ = currentWeekIndex;
    changed_ = false;
    std::unordered_map<std::uint32_t, std::size_t> seen; // key << 16 | week number -> record
    const auto take = [&](std::size_t i, ByteSpan bytes) {
        const UnavailabilityMark m = UnavailabilityMark::fromBytes(bytes);
        if (m.key == 0) {
            rec.droppedAsUsual(i, "free record (key 0)");
        } else if (m.weekNumber < currentWeekIndex) {
            rec.droppedAsUsual(
                i, [&] { return "week number " + std::to_string(m.weekNumber) + " has passed"; });
        } else if (const auto it = seen.find(std::uint32_t{m.key} << 16 | m.weekNumber);
                   it != seen.end()) {
            rec.dropped(i, [&] { return "the same mark as record " + std::to_string(it->second); });
        } else if (marks_.size() >= capacity_) {
            rec.dropped(
                i, [&] { return "beyond the table's capacity of " + std::to_string(capacity_); });
        } else {
            seen.emplace(std::uint32_t{m.key} << 16 | m.weekNumber, i);
            marks_.push_back(m);
        }
        return true;
    };
    const auto read = forEachRecord(files, fileName(), UnavailabilityMark::kSize, take);
    if (!read) {
        rec.setMissing();
        return;
    }
    if (!read->partial.empty()) {
        rec.dropped(read->whole,
                    "partial record of " + std::to_string(read->partial.size()) + " bytes");
    }
    rec.setRead(read->records());
    rec.setKept(marks_.size());
}

// Written whenever something changed, also when no mark is left, so that removed marks stay
// removed.
bool UnavailabilityTable::write(DataFiles& files) {
    if (!changed_) {
        return true;
    }
    Bytes out;
    for (const auto& m : marks_) {
        if (m.key != 0) {
            const Bytes b = m.toBytes();
            out.insert(out.end(), b.begin(), b.end());
        }
    }
    if (!files.writeWholeOrReport(fileName(), out)) {
        return false;
    }
    changed_ = false;
    return true;
}

void UnavailabilityTable::add(std::uint16_t key, std::uint16_t weekNumber) {
    if (key == 0) {
        return;
    }
    changed_ = true;
    for (const auto& m : marks_) {
        if (sameMark(m, key, weekNumber)) {
            return;
        }
    }
    for (auto& m : marks_) {
        const bool expired = m.weekNumber + 1u < currentWeek_;
        if (m.key == 0 || expired) {
            m = UnavailabilityMark{};
            m.key = key;
            m.weekNumber = weekNumber;
            return;
        }
    }
    if (marks_.size() < capacity_) {
        UnavailabilityMark m;
        m.key = key;
        m.weekNumber = weekNumber;
        marks_.push_back(m);
    }
}

void UnavailabilityTable::remove(std::uint16_t key, std::uint16_t weekNumber) {
    changed_ = true;
    if (key == 0) {
        return;
    }
    for (auto& m : marks_) {
        if (sameMark(m, key, weekNumber)) {
            m = UnavailabilityMark{};
        }
    }
}

void UnavailabilityTable::removeAllOf(std::uint16_t key) {
    if (key == 0) {
        return;
    }
    for (auto& m : marks_) {
        if (m.key == key) {
            m = UnavailabilityMark{};
            changed_ = true;
        }
    }
}

std::vector<std::uint16_t> UnavailabilityTable::marksOf(std::uint16_t key, std::size_t max) const {
    const std::size_t limit = max == 0 ? kDefaultMarksShown : max;
    std::vector<std::uint16_t> weeks;
    if (key == 0) {
        return weeks;
    }
    for (const auto& m : marks_) {
        if (weeks.size() >= limit) {
            break;
        }
        if (m.key == key) {
            weeks.push_back(m.weekNumber);
        }
    }
    return weeks;
}

bool UnavailabilityTable::available(std::uint16_t key, std::uint16_t weekNumber) const {
    if (key == 0) {
        return true;
    }
    for (const auto& m : marks_) {
        if (sameMark(m, key, weekNumber)) {
            return false;
        }
    }
    return true;
}

// Every record of the file, not only those the table loaded: a passed mark left behind would
// otherwise come back to life for a brother who later takes over the key.
bool UnavailabilityTable::clearInFile(DataFiles& files, std::uint16_t key) {
    if (key == 0) {
        return true;
    }
    // A folder of that name counts as missing.
    const auto bytes = files.exists(fileName()) ? files.readAll(fileName()) : std::nullopt;
    if (!bytes) {
        return true;
    }
    const ByteSpan all(*bytes);
    const Bytes zero(UnavailabilityMark::kSize, 0);
    bool ok = true;
    for (std::size_t i = 0; i + UnavailabilityMark::kSize <= all.size();
         i += UnavailabilityMark::kSize) {
        if (getU16(all, i) == key) {
            ok = files.writeAt(fileName(), i, zero) && ok;
        }
    }
    return ok;
}

} // namespace zelvo::data
