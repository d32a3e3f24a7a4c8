#include "data/unavailability_table.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "data/data_files.hpp"
#include "data/record_stream.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

constexpr int kFileNameId = 1115;

// The marks kept so far at a load, each with the record that brought it. A damaged file can
// hold a hundred million marks, so each takes one 8-byte slot of an open-addressing table
// (the mark in the high half, its record in the low half; 0 is free, as no kept mark has
// key 0). The slots come zeroed from calloc, so a file that keeps few marks never touches
// the room it was given.
class KeptMarks {
public:
    static constexpr std::uint32_t kFarRecord = 0xFFFFFFFF; // records from here on

    // Room for `expected` marks without growing.
    explicit KeptMarks(std::size_t expected) {
        std::size_t size = 1024;
        while (size < expected * 2) {
            size *= 2;
        }
        allocate(size);
    }

    // Starts fetching the slot where the search for `mark` begins: a damaged file's marks
    // land all over a large table, and waiting for each slot in turn is what takes the time.
    void prefetch(std::uint32_t mark) const { __builtin_prefetch(&slots_[home(mark)]); }

    // The record that already brought `mark`, or nothing after taking it from `record`.
    std::optional<std::uint32_t> findOrAdd(std::uint32_t mark, std::size_t record) {
        if ((used_ + 1) * 2 > size_) {
            grow();
        }
        const auto r = static_cast<std::uint32_t>(std::min<std::size_t>(record, kFarRecord));
        for (std::size_t at = home(mark);; at = (at + 1) & (size_ - 1)) {
            if (slots_[at] == 0) {
                slots_[at] = std::uint64_t{mark} << 32 | r;
                ++used_;
                return std::nullopt;
            }
            if (slots_[at] >> 32 == mark) {
                return static_cast<std::uint32_t>(slots_[at]);
            }
        }
    }

private:
    struct Free {
        void operator()(std::uint64_t* p) const { std::free(p); }
    };

    void allocate(std::size_t size) {
        auto* p = static_cast<std::uint64_t*>(std::calloc(size, sizeof(std::uint64_t)));
        if (p == nullptr) {
            throw std::bad_alloc();
        }
        slots_.reset(p);
        size_ = size;
        shift_ = 64;
        for (std::size_t n = size; n > 1; n /= 2) {
            --shift_;
        }
    }
    std::size_t home(std::uint32_t mark) const {
        // The top bits of the product are the well mixed ones.
        return static_cast<std::size_t>((mark * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void grow() {
        std::unique_ptr<std::uint64_t[], Free> old = std::move(slots_);
        const std::size_t oldSize = size_;
        allocate(oldSize * 2);
        for (std::size_t i = 0; i < oldSize; ++i) {
            if (old[i] == 0) {
                continue;
            }
            std::size_t at = home(static_cast<std::uint32_t>(old[i] >> 32));
            while (slots_[at] != 0) {
                at = (at + 1) & (size_ - 1);
            }
            slots_[at] = old[i];
        }
    }

    std::unique_ptr<std::uint64_t[], Free> slots_;
    std::size_t size_ = 0; // a power of two
    unsigned shift_ = 64;  // 64 - log2(size_)
    std::size_t used_ = 0;
};

} // namespace

const std::string& UnavailabilityTable::fileName() {
    return text::str(kFileNameId);
}

// Marks are kept from the current week index on: a mark whose week number equals the current
// week index (the week before the current one) still loads.
void UnavailabilityTable::load(DataFiles& files, unsigned currentWeekIndex, std::size_t capacity,
                               LoadReport* report, const MarkScope* scope) {
    LoadRecorder rec(report, fileName());
    marks_.clear();
    freeFrom_ = 0;
    index_.clear();
    capacity_ = capacity;
    currentWeek_ = currentWeekIndex;
    changed_ = false;
    // Room for the records of a file of ordinary size; a larger (damaged) one grows the room
    // only as marks are kept, so its records that name nothing cost no memory.
    constexpr std::size_t kInitialRoom = 1 << 16;
    const auto expected = static_cast<std::size_t>(std::min<std::uintmax_t>(
        {capacity_, files.sizeOf(fileName()) / UnavailabilityMark::kSize, kInitialRoom}));
    marks_.reserve(expected);
    KeptMarks kept(expected);
    const auto take = [&](std::size_t i, ByteSpan bytes) {
        const UnavailabilityMark m = UnavailabilityMark::fromBytes(bytes);
        if (m.key == 0) {
            rec.droppedAsUsual(i, "free record (key 0)");
        } else if (m.weekNumber < currentWeekIndex) {
            rec.droppedAsUsual(
                i, [&] { return "week number " + std::to_string(m.weekNumber) + " has passed"; });
        } else if (scope != nullptr && scope->lastWeekNumber != 0 &&
                   m.weekNumber > scope->lastWeekNumber) {
            rec.dropped(i, [&] {
                return "week number " + std::to_string(m.weekNumber) +
                       " lies beyond the weeks held (last " +
                       std::to_string(scope->lastWeekNumber) + ")";
            });
        } else if (scope != nullptr && scope->brotherExists && !scope->brotherExists(m.key)) {
            rec.dropped(i, [&] {
                return "mark for week number " + std::to_string(m.weekNumber) + ": brother key " +
                       std::to_string(m.key) + " names no brother";
            });
        } else if (marks_.size() >= capacity_) {
            rec.dropped(
                i, [&] { return "beyond the table's capacity of " + std::to_string(capacity_); });
        } else if (const auto first =
                       kept.findOrAdd(std::uint32_t{m.key} << 16 | m.weekNumber, i)) {
            rec.dropped(i, [&] {
                return *first == KeptMarks::kFarRecord
                           ? std::string("the same mark as an earlier record")
                           : "the same mark as record " + std::to_string(*first);
            });
        } else {
            marks_.push_back(m);
        }
        return true;
    };
    constexpr std::size_t kAhead = 16; // records whose slot is fetched ahead
    const auto markAt = [](ByteSpan records, std::size_t i) {
        return std::uint32_t{getU16(records, i * UnavailabilityMark::kSize)} << 16 |
               getU16(records, i * UnavailabilityMark::kSize + 2);
    };
    const auto read = forEachBlock(
        files, fileName(), UnavailabilityMark::kSize, [&](std::size_t first, ByteSpan records) {
            const std::size_t n = records.size() / UnavailabilityMark::kSize;
            for (std::size_t i = 0; i < std::min(n, kAhead); ++i) {
                kept.prefetch(markAt(records, i));
            }
            for (std::size_t i = 0; i < n; ++i) {
                if (i + kAhead < n) {
                    kept.prefetch(markAt(records, i + kAhead));
                }
                take(first + i,
                     records.subspan(i * UnavailabilityMark::kSize, UnavailabilityMark::kSize));
            }
            return true;
        });
    if (!read) {
        rec.setMissing();
        return;
    }
    recordLoadEnd(*read, marks_.size(), rec);
    rebuildIndex();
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

std::uint64_t UnavailabilityTable::indexEntry(std::uint16_t key, std::uint16_t weekNumber,
                                              std::size_t position) {
    return (std::uint64_t{key} << 48) | (std::uint64_t{weekNumber} << 32) |
           static_cast<std::uint32_t>(position);
}

void UnavailabilityTable::rebuildIndex() {
    index_.clear();
    index_.reserve(marks_.size());
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        if (marks_[i].key != 0) {
            index_.push_back(indexEntry(marks_[i].key, marks_[i].weekNumber, i));
        }
    }
    // Each entry ends in its position, so sorting the plain numbers gives the (key, week,
    // position) order. Few marks are sorted outright; many take two stable counting passes, by
    // week number and then by key, whose tables of 64K counts only pay off then.
    constexpr std::size_t kCountingFrom = 1 << 14;
    if (index_.size() < kCountingFrom) {
        std::sort(index_.begin(), index_.end());
        return;
    }
    std::vector<std::uint64_t> scratch(index_.size());
    std::vector<std::uint32_t> count(std::size_t{0xFFFF} + 2);
    for (const int shift : {32, 48}) {
        std::fill(count.begin(), count.end(), 0u);
        for (const std::uint64_t e : index_) {
            ++count[((e >> shift) & 0xFFFF) + 1];
        }
        for (std::size_t d = 1; d < count.size(); ++d) {
            count[d] += count[d - 1];
        }
        for (const std::uint64_t e : index_) {
            scratch[count[(e >> shift) & 0xFFFF]++] = e;
        }
        index_.swap(scratch);
    }
}

void UnavailabilityTable::indexInsert(std::size_t position) {
    const auto& m = marks_[position];
    if (m.key == 0) {
        return;
    }
    const std::uint64_t entry = indexEntry(m.key, m.weekNumber, position);
    index_.insert(std::lower_bound(index_.begin(), index_.end(), entry), entry);
}

void UnavailabilityTable::indexErase(std::size_t position) {
    const auto& m = marks_[position];
    if (m.key == 0) {
        return;
    }
    const std::uint64_t entry = indexEntry(m.key, m.weekNumber, position);
    const auto it = std::lower_bound(index_.begin(), index_.end(), entry);
    if (it != index_.end() && *it == entry) {
        index_.erase(it);
    }
}

std::pair<std::vector<std::uint64_t>::const_iterator, std::vector<std::uint64_t>::const_iterator>
UnavailabilityTable::indexRange(std::uint16_t key, std::uint16_t weekNumber, bool wholeKey) const {
    const std::uint64_t low = wholeKey ? indexEntry(key, 0, 0) : indexEntry(key, weekNumber, 0);
    const std::uint64_t high = wholeKey ? (std::uint64_t{key} + 1) << 48
                                        : indexEntry(key, weekNumber, 0) + (std::uint64_t{1} << 32);
    return {std::lower_bound(index_.begin(), index_.end(), low),
            std::lower_bound(index_.begin(), index_.end(), high)};
}

void UnavailabilityTable::add(std::uint16_t key, std::uint16_t weekNumber) {
    if (key == 0) {
        return;
    }
    changed_ = true;
    if (const auto [first, last] = indexRange(key, weekNumber, false); first != last) {
        return;
    }
    for (std::size_t i = freeFrom_; i < marks_.size(); ++i) {
        auto& m = marks_[i];
        const bool expired = m.weekNumber + 1u < currentWeek_;
        if (m.key == 0 || expired) {
            indexErase(i);
            m = UnavailabilityMark{};
            m.key = key;
            m.weekNumber = weekNumber;
            indexInsert(i);
            freeFrom_ = i + 1;
            return;
        }
    }
    freeFrom_ = marks_.size();
    if (marks_.size() < capacity_) {
        UnavailabilityMark m;
        m.key = key;
        m.weekNumber = weekNumber;
        marks_.push_back(m);
        indexInsert(marks_.size() - 1);
    }
}

void UnavailabilityTable::remove(std::uint16_t key, std::uint16_t weekNumber) {
    changed_ = true;
    if (key == 0) {
        return;
    }
    const auto [first, last] = indexRange(key, weekNumber, false);
    for (auto it = first; it != last; ++it) {
        marks_[static_cast<std::uint32_t>(*it)] = UnavailabilityMark{};
        freeFrom_ = std::min<std::size_t>(freeFrom_, static_cast<std::uint32_t>(*it));
    }
    index_.erase(first, last);
}

void UnavailabilityTable::removeAllOf(std::uint16_t key) {
    if (key == 0) {
        return;
    }
    const auto [first, last] = indexRange(key, 0, true);
    if (first == last) {
        return;
    }
    for (auto it = first; it != last; ++it) {
        marks_[static_cast<std::uint32_t>(*it)] = UnavailabilityMark{};
        freeFrom_ = std::min<std::size_t>(freeFrom_, static_cast<std::uint32_t>(*it));
    }
    index_.erase(first, last);
    changed_ = true;
}

std::vector<std::uint16_t> UnavailabilityTable::marksOf(std::uint16_t key, std::size_t max) const {
    const std::size_t limit = max == 0 ? kDefaultMarksShown : max;
    std::vector<std::uint16_t> weeks;
    if (key == 0) {
        return weeks;
    }
    // The index holds his marks by week; they are given in table order.
    const auto [first, last] = indexRange(key, 0, true);
    std::vector<std::uint32_t> positions;
    positions.reserve(static_cast<std::size_t>(last - first));
    for (auto it = first; it != last; ++it) {
        positions.push_back(static_cast<std::uint32_t>(*it));
    }
    std::sort(positions.begin(), positions.end());
    for (const std::uint32_t p : positions) {
        if (weeks.size() >= limit) {
            break;
        }
        weeks.push_back(marks_[p].weekNumber);
    }
    return weeks;
}

bool UnavailabilityTable::available(std::uint16_t key, std::uint16_t weekNumber) const {
    if (key == 0) {
        return true;
    }
    const auto [first, last] = indexRange(key, weekNumber, false);
    return first == last;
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
