#pragma once
// The congregations ("cong.dat"): one 256-byte record per congregation, keyed by its slot.
// The table in memory holds, sorted by name, the fields that lists and lookups need; the full
// record is read from the file when a dialog or report needs the rest. Records are written in
// place, one at a time.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/weeks.hpp"
#include "data/key_index.hpp"
#include "data/load_report.hpp"
#include "data/records.hpp"
#include "data/slot_file.hpp"

namespace zelvo::platform {
class Prompt;
}
namespace zelvo::text {
class NameCollation;
}

namespace zelvo::data {

class DataFiles;

struct CongregationEntry {
    std::string name;
    std::uint16_t key = 0;
    std::uint16_t circuitKey = 0;
    std::uint16_t eldersCoordinatorKey = 0;
    std::uint16_t talkCoordinatorKey = 0;
    std::uint16_t secretaryKey = 0;
    std::uint16_t slot = 0;
    std::string meetingTimeOdd;
    std::string meetingTimeEven;
    std::uint8_t weekdayOdd = 0; // record coding: 1-6 Monday-Saturday, 0 Sunday
    std::uint8_t weekdayEven = 0;
    bool operator==(const CongregationEntry&) const = default;
};

// The meeting day of another congregation in a week, and whether it differs from the own.
struct OtherMeetingDay {
    std::uint8_t weekday = 0; // record coding
    bool differs = false;
};

class CongregationTable {
public:
    static constexpr SlotLayout kLayout{CongregationRecord::kSize, 174};
    static constexpr std::size_t kSpareEntries = 305;

    static const std::string& fileName(); // "cong.dat"
    // Room of the table for a "cong.dat" of `fileSize` bytes.
    static std::size_t capacityFor(std::uintmax_t fileSize);
    // A stored weekday (1-6 Monday-Saturday, 0 Sunday) as 0 = Monday ... 6 = Sunday; a value
    // that is no weekday counts as Sunday.
    static int weekdayFromStored(std::uint8_t stored);

    explicit CongregationTable(DataFiles& files);

    // Fills the table from "cong.dat" and sorts it; creates the file with the reserved zero
    // record when it does not exist. A file that exists but cannot be read is left alone.
    void load(std::size_t capacity, const text::NameCollation& collation,
              LoadReport* report = nullptr);
    // Empties the table (the end of the program, or before a reload).
    void release();

    // The record in the entry's slot; its slot when the record's key is the entry's key.
    StoredRecord<CongregationRecord> readRecord(std::size_t index) const;
    // Writes the record in place at the slot; the write-failure message on failure. Slot 0
    // is reserved and refused with a message.
    bool writeRecord(std::uint16_t slot, const CongregationRecord& record);
    // The same at the entry's slot, without any message.
    bool writeRecordAtIndex(std::size_t index, const CongregationRecord& record);
    // Copies the entry's fields from the record.
    void fillEntry(std::size_t index, std::uint16_t slot, const CongregationRecord& record);

    // Stores a new congregation in the first free slot, which becomes its key (set in the
    // record), and appends its entry (unsorted; callers sort). Returns the key; 0 when the
    // table is full or no slot is left (nothing is stored then).
    std::uint16_t add(CongregationRecord& record);
    // Writes an all-zero record into the entry's slot (the write-failure message on failure)
    // and removes the entry. References to the key elsewhere are the caller's to clear.
    void remove(std::size_t index);
    void sort(const text::NameCollation& collation);

    // Index + 1 of the first congregation of that name (case ignored), 0 when none, -1 when
    // the name is taken and the user did not choose to overwrite. The excluded index is
    // skipped unless `confirm` is set; kLookupOnly as excluded index finds without a message.
    int findByName(std::string_view name, bool confirm, int excludedIndex,
                   platform::Prompt* prompt) const;
    // Index + 1 of the first entry of the key, or 0 for key 0 and unknown keys; a lookup in
    // the key index.
    int findByKey(std::uint32_t key) const;

    // The name; with the prefix "Versammlung - " in front. Empty beyond the table.
    std::string displayName(std::size_t index, bool withPrefix = false) const;
    // The same by key; empty for a key that no congregation has.
    std::string displayNameOfKey(std::uint32_t key, bool withPrefix = false) const;

    // The odd-year or even-year meeting time; empty for an unknown key.
    std::string meetingTime(std::uint32_t key, bool odd) const;
    std::string meetingTimeOfWeek(std::uint32_t key, unsigned weekIndex, bool serviceYear) const;
    // The stored weekday byte for the parity of the week.
    std::uint8_t meetingWeekdayOfWeek(std::size_t index, unsigned weekIndex,
                                      bool serviceYear) const;
    // The congregation's meeting day in the week as the week texts and the meeting date take
    // it: 1 ... 7 for Monday ... Sunday (the stored 0, Sunday, is 7); 0, our own day, for an
    // unknown key.
    int meetingWeekdayNumber(std::uint32_t key, unsigned weekIndex, bool serviceYear) const;
    // The stored weekday of the congregation for the week's parity, and whether it differs
    // from the own congregation's (0 without an own congregation). For an unknown key the
    // own day, not differing.
    OtherMeetingDay otherMeetingDay(std::uint32_t key, unsigned weekIndex, bool serviceYear) const;

    std::uint16_t circuitOf(std::uint32_t key) const;
    std::uint16_t talkCoordinatorOf(std::uint32_t key) const;

    // The map files named by the congregations' records, as files of the data directory
    // (names that are blank or not a plain file name are skipped).
    std::vector<std::filesystem::path> mapPictures() const;
    // Their total size in bytes (missing files count 0).
    std::uintmax_t mapPicturesTotalSize() const;
    // Copies each into the folder under the same name, overwriting; silent. Returns how many
    // were copied.
    std::size_t copyMapPictures(const std::filesystem::path& folder) const;

    // The own congregation, whose meeting weekdays the planning uses.
    void setOwnKey(std::uint32_t key) { ownKey_ = key; }
    std::uint32_t ownKey() const { return ownKey_; }
    // Its weekdays (0 = Monday ... 6 = Sunday); Sunday when it is not in the table.
    calendar::MeetingDays ownMeetingDays() const;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool full() const { return entries_.size() >= capacity_; }
    std::size_t capacity() const { return capacity_; }
    // Records in "cong.dat", slot 0 included.
    std::size_t slotCount() const { return slotCount_; }
    const CongregationEntry& at(std::size_t index) const { return entries_.at(index); }
    // For the other fields of an entry. Its key and slot belong to the table: they change
    // only through load, fillEntry, add, remove and sort, which keep the key index.
    CongregationEntry& at(std::size_t index) { return entries_.at(index); }
    const std::vector<CongregationEntry>& entries() const { return entries_; }

private:
    const CongregationEntry* entryOfKey(std::uint32_t key) const;
    DataFiles* files_;
    std::vector<CongregationEntry> entries_;
    KeyIndex indexOfKey_;
    std::size_t capacity_ = kSpareEntries;
    std::size_t slotCount_ = 0;
    std::uint32_t ownKey_ = 0;
};

} // namespace zelvo::data
