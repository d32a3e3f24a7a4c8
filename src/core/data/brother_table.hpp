#pragma once
// The brothers ("speakers.dat"): one 256-byte speaker record per brother, keyed by its slot,
// with an optional contact extension record in "xtend.dat". The table in memory holds, sorted
// by display name, the fields that lists, lookups and the planning need; the home brother
// list holds the own congregation's brothers with their duty bits. Records are written in
// place, one at a time.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/contact_file.hpp"
#include "data/home_brother_list.hpp"
#include "data/key_index.hpp"
#include "data/load_report.hpp"
#include "data/records.hpp"
#include "data/slot_file.hpp"
#include "data/talk_set.hpp"

namespace zelvo::platform {
class Prompt;
}
namespace zelvo::text {
class NameCollation;
}

namespace zelvo::data {

class DataFiles;

// Flags of a brother entry.
inline constexpr std::uint8_t kBrotherHasMarks = 0x01;  // unavailability marks on file
inline constexpr std::uint8_t kBrotherServant = 0x08;   // ministerial servant
inline constexpr std::uint8_t kBrotherElder = 0x10;     // elder
inline constexpr std::uint8_t kBrotherSuspended = 0x20; // suspended
inline constexpr std::uint8_t kBrotherRecordFlags = 0x38;

struct BrotherEntry {
    std::string firstName;
    std::string lastName;
    TalkSet talks;
    std::uint16_t key = 0;
    std::uint16_t congregationKey = 0;
    std::uint16_t slot = 0;
    std::uint16_t contactSlot = 0;
    std::uint8_t flags = 0;
    bool operator==(const BrotherEntry&) const = default;
};

// Address lines of a brother: each given only when it has at least 4 characters.
struct AddressLines {
    std::array<std::string, 2> lines;
    int count = 0;
};

// Phone, business phone and mobile fill the first free of the first three texts; the e-mail
// always goes into the fourth.
struct ContactLines {
    std::array<std::string, 4> lines;
    int count = 0;
};

class BrotherTable {
public:
    static constexpr SlotLayout kLayout{SpeakerRecord::kSize, 204};
    static constexpr std::size_t kSpareEntries = 305;
    static constexpr std::uint16_t kNotFound = KeyIndex::kNotFound;

    static const std::string& fileName(); // "speakers.dat"
    // Room of the table for a "speakers.dat" of `fileSize` bytes.
    static std::size_t capacityFor(std::uintmax_t fileSize);

    explicit BrotherTable(DataFiles& files);

    // Sorting by "First Last" instead of "Last, First".
    void setFirstNameFirst(bool on) { firstNameFirst_ = on; }
    bool firstNameFirst() const { return firstNameFirst_; }

    // Fills the table from "speakers.dat" and sorts it, and counts "xtend.dat". A missing
    // file is created with the reserved zero record; one that cannot be read is left alone.
    void load(std::size_t capacity, const text::NameCollation& collation,
              LoadReport* report = nullptr);
    // Empties the table and the home list.
    void release();

    // The record in the entry's slot; its slot when the record's key is the entry's key.
    StoredRecord<SpeakerRecord> readRecord(std::size_t index) const;
    // Writes the record in place at the slot; the write-failure message on failure. Slot 0
    // is reserved and refused with a message.
    bool writeRecord(std::uint16_t slot, const SpeakerRecord& record);
    // Copies names, talks, key, congregation, contact slot and the record's flag bits 3-5.
    void fillEntry(std::size_t index, std::uint16_t slot, const SpeakerRecord& record);
    void fillEntry(std::size_t index, std::uint16_t slot, const SpeakerTableFields& fields);

    // Stores a new brother in the first free slot, which becomes his key (set in the record),
    // with his contact record when it is needed, and appends his entry (callers sort).
    // Returns the key; 0 when the table is full or no slot is left (nothing stored then).
    std::uint16_t add(SpeakerRecord& record, ContactRecord contact);
    // The slots that `count` additions one after the other would take, found with one read of
    // the file; and the addition into such a slot (0, nothing stored, when it is in use).
    std::vector<std::uint16_t> freeSlots(std::size_t count) const;
    std::uint16_t addAt(std::uint16_t slot, SpeakerRecord& record, ContactRecord contact);
    // Replaces the stored record of the brother at `index` (keeping its key and contact
    // slot); his contact record is written when needed, else his contact slot becomes 0.
    // When the stored record no longer matches, the record is added as a new brother.
    // Returns the key stored under.
    std::uint16_t update(std::size_t index, SpeakerRecord& record, ContactRecord contact);
    // What the brother editor stores for an existing brother: the contact record is written
    // (or allocated) when needed, freed (slot 0) when not; then the record and the entry.
    void storeEdited(std::size_t index, SpeakerRecord& record, ContactRecord contact);
    // Writes an all-zero record into the brother's slot (the write-failure message on
    // failure), removes his entry and his home-list entries. References elsewhere are the
    // caller's to clear.
    void remove(std::size_t index);
    // Sorts by display name; the home list follows.
    void sort(const text::NameCollation& collation);

    // Index of the first entry of the key, or kNotFound; a lookup in the key index.
    std::uint16_t findByKey(std::uint32_t key) const;
    // Index + 1 of the first brother whose "First Last" equals the name (case ignored), 0 when
    // none, -1 when the name is taken and the user did not choose to overwrite. The excluded
    // index is skipped unless `confirm` is set; kLookupOnly finds without a message.
    int findByName(std::string_view name, bool confirm, int excludedIndex,
                   platform::Prompt* prompt) const;
    // Index of the first brother whose "Last, First" equals the text exactly, or -1.
    int findBySortedName(std::string_view text) const;

    // "Last, First" when lastFirst is set, else "First Last"; empty beyond the table.
    std::string displayName(std::size_t index, bool lastFirst) const;
    // The same by key; empty for a key that no brother has.
    std::string displayNameOfKey(std::uint32_t key, bool lastFirst) const;
    // The name the table is sorted by.
    std::string sortName(std::size_t index) const;

    // The phone of his record; empty for an unknown key or a record that does not match.
    std::string phone(std::uint32_t key) const;
    AddressLines addressLines(std::size_t index) const;
    AddressLines addressLinesOfKey(std::uint32_t key) const;
    ContactLines contactLines(std::size_t index) const;
    ContactLines contactLinesOfKey(std::uint32_t key) const;

    bool suspended(std::uint32_t key) const;
    // The key of the entry; 0 beyond the table.
    std::uint16_t keyAt(std::size_t index) const;
    // Whether talk t is in his talk set; for t = 0 whether he has any talk.
    bool hasTalk(std::size_t index, int talk) const;
    // Brothers of a congregation, and those of them who have talk t (any talk for t = 0).
    // Answered from the brothers of each congregation, gathered in one pass over the table
    // when a count is first asked after a change.
    std::size_t countInCongregation(std::uint32_t congregationKey) const;
    std::size_t countWithTalk(std::uint32_t congregationKey, int talk) const;
    // Moves the entry to another congregation; its record is the caller's to write.
    void setCongregationKey(std::size_t index, std::uint16_t congregationKey);

    ContactFile& contacts() { return contacts_; }
    const ContactFile& contacts() const { return contacts_; }

    // The home brother list: the brothers of `ownKey` (those without a congregation when it
    // is 0) in table order, at most 100, with the duty bytes of their records.
    void buildHomeList(std::uint32_t ownKey);
    HomeBrotherList& homeList() { return home_; }
    const HomeBrotherList& homeList() const { return home_; }
    // Writes each home brother's duty bits into his record; stops at the first failed write.
    bool writeDutyBits();
    // Not suspended and outgoing talks among his home duties.
    bool givesOutsideTalks(std::size_t index) const;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool full() const { return entries_.size() >= capacity_; }
    std::size_t capacity() const { return capacity_; }
    // Records in "speakers.dat", slot 0 included.
    std::size_t slotCount() const { return slotCount_; }
    const BrotherEntry& at(std::size_t index) const { return entries_.at(index); }
    // For the flags of an entry. Its key, slot and congregation belong to the table: they
    // change only through load, fillEntry, add, update, storeEdited, remove, sort and
    // setCongregationKey, which keep the key index and the congregations' brothers.
    BrotherEntry& at(std::size_t index) { return entries_.at(index); }
    const std::vector<BrotherEntry>& entries() const { return entries_; }

private:
    template <class Fields>
    void fillFields(std::size_t index, std::uint16_t slot, const Fields& fields);
    // The entry indexes of the congregation's brothers, in table order.
    std::span<const std::uint32_t> membersOf(std::uint32_t congregationKey) const;

    DataFiles* files_;
    std::vector<BrotherEntry> entries_;
    KeyIndex indexOfKey_;
    // The congregations' brothers: those of key k are members_[memberStart_[k]] up to
    // members_[memberStart_[k + 1]]; valid while membersValid_ is set.
    mutable std::vector<std::uint32_t> memberStart_;
    mutable std::vector<std::uint32_t> members_;
    mutable bool membersValid_ = false;
    std::size_t capacity_ = kSpareEntries;
    std::size_t slotCount_ = 0;
    bool firstNameFirst_ = false;
    ContactFile contacts_;
    HomeBrotherList home_;
};

} // namespace zelvo::data
