#include "data/congregation_table.hpp"

#include <algorithm>
#include <cassert>
#include <system_error>

#include "data/data_files.hpp"
#include "data/file_name_forms.hpp"
#include "data/name_match.hpp"
#include "data/name_taken.hpp"
#include "text/cp1252.hpp"
#include "text/name_compare.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace fs = std::filesystem;

namespace {

constexpr int kFileNameId = 1296;
constexpr int kPrefixId = 1057; // "Versammlung"

bool blank(std::string_view s) {
    return text::trimmed(s, " \t\r\n").empty();
}

} // namespace

const std::string& CongregationTable::fileName() {
    return text::str(kFileNameId);
}

// The division drops a partial record at the end: 2600 bytes give 10 records of 256 bytes and room
// for 315 entries.
std::size_t CongregationTable::capacityFor(std::uintmax_t fileSize) {
    return static_cast<std::size_t>(fileSize / CongregationRecord::kSize) + kSpareEntries;
}

// Stored 1 gives 0 and stored 6 gives 5, while 0 and 7 both fall through to 6.
int CongregationTable::weekdayFromStored(std::uint8_t stored) {
    return stored >= 1 && stored <= 6 ? stored - 1 : 6;
}

CongregationTable::CongregationTable(DataFiles& files) : files_(&files) {}

void CongregationTable::load(std::size_t capacity, const text::NameCollation& collation,
                             LoadReport* report) {
    // The old entries have to go first because the loading callback appends. The own key is not
    // touched, so it survives a reload.
    release();
    capacity_ = capacity;
    LoadRecorder rec(report, fileName());
    slotCount_ = loadSlotTable<CongregationRecord>(
        *files_, fileName(), kLayout, capacity_, rec,
        [&](std::uint16_t slot, const CongregationRecord& record) {
            entries_.emplace_back();
            fillEntry(entries_.size() - 1, slot, record);
        });
    if (entries_.size() > 1) {
        sort(collation);
    }
}

void CongregationTable::release() {
    entries_.clear();
    entries_.shrink_to_fit();
    indexOfKey_.release();
    slotCount_ = 0;
}

StoredRecord<CongregationRecord> CongregationTable::readRecord(std::size_t index) const {
    if (index >= entries_.size()) {
        return {};
    }
    const auto& e = entries_[index];
    return readStoredRecord<CongregationRecord>(*files_, fileName(), kLayout, e.slot, e.key);
}

bool CongregationTable::writeRecord(std::uint16_t slot, const CongregationRecord& record) {
    return writeSlot(*files_, fileName(), kLayout, slot, record.toBytes());
}

bool CongregationTable::writeRecordAtIndex(std::size_t index, const CongregationRecord& record) {
    // Slot 0 is the reserved record, so it is refused here as well. Slot 3 starts at byte 768.
    if (index >= entries_.size() || entries_[index].slot == 0) {
        return false;
    }
    const Bytes bytes = record.toBytes();
    return files_->writeAt(fileName(),
                           std::uintmax_t{entries_[index].slot} * CongregationRecord::kSize, bytes);
}

void CongregationTable::fillEntry(std::size_t index, std::uint16_t slot,
                                  const CongregationRecord& record) {
    auto& e = entries_.at(index);
    // Saved before the overwrite, because the index has to be told which key this position had
    // until now.
    const std::uint16_t oldKey = e.key;
    e.name = record.name;
    e.key = record.key;
    e.circuitKey = record.circuitKey;
    e.eldersCoordinatorKey = record.eldersCoordinatorKey;
    e.talkCoordinatorKey = record.talkCoordinatorKey;
    e.secretaryKey = record.secretaryKey;
    e.slot = slot;
    e.meetingTimeOdd = record.meetingTimeOdd;
    e.meetingTimeEven = record.meetingTimeEven;
    e.weekdayOdd = record.weekdayOdd;
    e.weekdayEven = record.weekdayEven;
    indexOfKey_.keyChanged(entries_, index, oldKey);
}

std::uint16_t CongregationTable::add(CongregationRecord& record) {
    if (full()) {
        return 0;
    }
    // Every key and slot in use, marked once, so that each candidate slot costs one look.
    std::vector<bool> taken(std::size_t{0xFFFF} + 1, false);
    // Keys are marked besides slots because the new slot also becomes the new key and must clash
    // with neither.
    for (const auto& e : entries_) {
        taken[e.key] = true;
        taken[e.slot] = true;
    }
    const std::uint16_t slot = freeSlotIn(*files_, fileName(), kLayout, slotCount_,
                                          [&taken](std::uint16_t s) { return taken[s]; });
    if (slot == 0) {
        return 0;
    }
    record.key = slot;
    // A failed write keeps the congregation in memory; the message has told the user.
    writeRecord(slot, record);
    // With 12 records, slots 0 to 11, a new slot 12 raises the count to 13; filling a gap at slot
    // 5 leaves it at 12.
    slotCount_ = std::max<std::size_t>(slotCount_, std::size_t{slot} + 1);
    entries_.emplace_back();
    fillEntry(entries_.size() - 1, slot, record);
    return slot;
}

void CongregationTable::remove(std::size_t index) {
    if (index >= entries_.size()) {
        return;
    }
    writeRecord(entries_[index].slot, CongregationRecord{});
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    // Entries behind the erased one have moved down by one place, so their positions in the index
    // are stale. Their order by name still holds and needs no sort.
    indexOfKey_.rebuild(entries_);
}

void CongregationTable::sort(const text::NameCollation& collation) {
    text::sortByName(
        entries_.begin(), entries_.end(),
        [](const CongregationEntry& e) -> const std::string& { return e.name; }, collation);
    indexOfKey_.rebuild(entries_);
}

// The first entry with an equal name decides the result; later ones are not looked at. Renaming
// the entry at index 4 passes 4 without confirm, so its own name does not count as taken. With
// confirm that entry is compared like the others.
int CongregationTable::findByName(std::string_view name, bool confirm, int excludedIndex,
                                  platform::Prompt* prompt) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!confirm && static_cast<int>(i) == excludedIndex) {
            continue;
        }
        if (!sameNameIgnoringCase(entries_[i].name, name)) {
            continue;
        }
        const int found = static_cast<int>(i) + 1;
        if (excludedIndex == kLookupOnly) {
            return found;
        }
        return confirmNameTaken(prompt, entries_[i].name, confirm) ? found : -1;
    }
    return 0;
}

int CongregationTable::findByKey(std::uint32_t key) const {
    const std::uint16_t index = indexOfKey_.find(key);
    if (index == KeyIndex::kNotFound) {
        return 0;
    }
    // The position is checked against the entry itself, bounds first, so a stale index cannot
    // yield the wrong congregation.
    if (index < entries_.size() && entries_[index].key == key) {
        return static_cast<int>(index) + 1;
    }
    // Only a key changed behind the table's back gets here. The tests stop on it; a user's
    // program still finds the first entry that has the key.
    assert(!"the key index has fallen behind the entries");
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].key == key) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// The pointer leads into the entries' vector, so do not keep it across add, remove, sort, load or
// release.
const CongregationEntry* CongregationTable::entryOfKey(std::uint32_t key) const {
    const int found = findByKey(key);
    return found == 0 ? nullptr : &entries_[static_cast<std::size_t>(found - 1)];
}

std::string CongregationTable::displayName(std::size_t index, bool withPrefix) const {
    if (index >= entries_.size()) {
        return {};
    }
    if (!withPrefix) {
        return entries_[index].name;
    }
    return text::str(kPrefixId) + " - " + entries_[index].name;
}

std::string CongregationTable::displayNameOfKey(std::uint32_t key, bool withPrefix) const {
    const int found = findByKey(key);
    return found == 0 ? std::string()
                      : displayName(static_cast<std::size_t>(found - 1), withPrefix);
}

std::string CongregationTable::meetingTime(std::uint32_t key, bool odd) const {
    const auto* e = entryOfKey(key);
    if (e == nullptr) {
        return {};
    }
    return odd ? e->meetingTimeOdd : e->meetingTimeEven;
}

std::string CongregationTable::meetingTimeOfWeek(std::uint32_t key, unsigned weekIndex,
                                                 bool serviceYear) const {
    return meetingTime(key, calendar::isOddYearWeek(weekIndex, serviceYear));
}

// Takes a position, not a key as meetingTimeOfWeek does. Beyond the table it returns 0, which is
// also the coding of Sunday, so a caller that must tell them apart checks the index first.
std::uint8_t CongregationTable::meetingWeekdayOfWeek(std::size_t index, unsigned weekIndex,
                                                     bool serviceYear) const {
    if (index >= entries_.size()) {
        return 0;
    }
    const auto& e = entries_[index];
    return calendar::isOddYearWeek(weekIndex, serviceYear) ? e.weekdayOdd : e.weekdayEven;
}

int CongregationTable::meetingWeekdayNumber(std::uint32_t key, unsigned weekIndex,
                                            bool serviceYear) const {
    const int found = findByKey(key);
    if (found <= 0) {
        return 0;
    }
    const std::uint8_t stored =
        meetingWeekdayOfWeek(static_cast<std::size_t>(found - 1), weekIndex, serviceYear);
    return stored >= 1 && stored <= 6 ? stored : 7;
}

OtherMeetingDay CongregationTable::otherMeetingDay(std::uint32_t key, unsigned weekIndex,
                                                   bool serviceYear) const {
    const bool odd = calendar::isOddYearWeek(weekIndex, serviceYear);
    const auto* own = entryOfKey(ownKey_);
    // Without an own congregation the day compared against is 0, Sunday: a congregation meeting on
    // day 3 then differs and one on day 0 does not.
    const std::uint8_t ownDay = own == nullptr ? 0 : (odd ? own->weekdayOdd : own->weekdayEven);
    const auto* e = entryOfKey(key);
    if (e == nullptr) {
        return {ownDay, false};
    }
    const std::uint8_t day = odd ? e->weekdayOdd : e->weekdayEven;
    return {day, day != ownDay};
}

std::uint16_t CongregationTable::circuitOf(std::uint32_t key) const {
    const auto* e = entryOfKey(key);
    return e == nullptr ? 0 : e->circuitKey;
}

std::uint16_t CongregationTable::talkCoordinatorOf(std::uint32_t key) const {
    const auto* e = entryOfKey(key);
    return e == nullptr ? 0 : e->talkCoordinatorKey;
}

calendar::MeetingDays CongregationTable::ownMeetingDays() const {
    const auto* own = entryOfKey(ownKey_);
    if (own == nullptr) {
        return {};
    }
    return {weekdayFromStored(own->weekdayOdd), weekdayFromStored(own->weekdayEven)};
}

std::vector<fs::path> CongregationTable::mapPictures() const {
    std::vector<fs::path> out;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // The map's file name is not kept in the entries, so each record is read from the file.
        // One whose slot no longer holds the entry's key is passed over, since its map would not
        // be this congregation's.
        const auto stored = readRecord(i);
        if (!stored.matches() || blank(stored.record.mapFile)) {
            continue;
        }
        if (const auto name = existingSpelling(*files_, stored.record.mapFile)) {
            const fs::path p = files_->directory() / fs::path(*name);
            // Two congregations may share a map; listing it once keeps it from being counted twice
            // in the total size or copied twice.
            if (std::find(out.begin(), out.end(), p) == out.end()) {
                out.push_back(p);
            }
        }
    }
    return out;
}

std::uintmax_t CongregationTable::mapPicturesTotalSize() const {
    std::uintmax_t total = 0;
    for (const auto& p : mapPictures()) {
        total += files_->fileSystem().sizeOf(p);
    }
    return total;
}

std::size_t CongregationTable::copyMapPictures(const fs::path& folder) const {
    std::size_t copied = 0;
    for (const auto& p : mapPictures()) {
        std::error_code ec;
        // With an error code a failed copy is reported without an exception, so one bad file does
        // not stop the rest.
        fs::copy_file(p, folder / p.filename(), fs::copy_options::overwrite_existing, ec);
        if (!ec) {
            ++copied;
        }
    }
    return copied;
}

} // namespace zelvo::data
