#pragma once
// Files whose records are keyed by their slot: slot s starts at byte size * s, slot 0 is
// reserved, and each record carries its own 16-bit key (0 = free slot) at a fixed offset.
// "cong.dat" and "speakers.dat" are such files. This is the part their tables share: the load,
// reading and writing one record in place, and the "first free slot" search.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/bytes.hpp"
#include "data/load_report.hpp"

namespace zelvo::platform {
class Prompt;
}

namespace zelvo::data {

class DataFiles;

struct SlotLayout {
    std::size_t recordSize;
    std::size_t keyOffset;
};

// The record a caller reads by its table entry: `slot` is the entry's slot when the record
// found there carries the entry's key, else 0 (the record read is returned either way).
template <class Record> struct StoredRecord {
    Record record;
    std::uint16_t slot = 0;
    bool matches() const { return slot != 0; }
};

struct KeptSlot {
    std::uint16_t slot;
    std::uint16_t key;
};

struct SlotScan {
    std::vector<KeptSlot> kept; // in slot order
    std::size_t slotCount = 0;  // records in the file, slot 0 and a partial last one included
};

// Slots are 16-bit numbers; records beyond slot 65535 cannot be keyed.
inline constexpr std::size_t kMaxSlot = 0xFFFF;

// Number of records of a file of `bytes` bytes; a partial last record counts, so that no slot
// that still holds data is ever taken for a new record.
std::size_t recordsIn(std::size_t bytes, std::size_t recordSize);

// The record of `slot`, padded with zeros when the file is short.
Bytes recordAt(ByteSpan file, SlotLayout layout, std::size_t slot);

// Which records of a file enter the table, and under which key:
// - a record whose key equals its slot is kept;
// - a record whose nonzero key differs from its slot is kept under its stored key, because
//   the other files (schedule, brothers, contact records) refer to it by that key; the
//   report notes it;
// - a record whose key another record already holds, one in the reserved slot 0 and one
//   beyond the capacity are left out of the table and reported as dropped; they stay in the
//   file untouched (a new record never takes a slot whose key is nonzero).
// `file` holds the slots up to 65535 at most; the records of a longer file (`fileSize` bytes)
// beyond slot 65535 cannot be keyed and are reported in one line, unread.
SlotScan scanSlots(ByteSpan file, std::uintmax_t fileSize, SlotLayout layout, std::size_t capacity,
                   LoadRecorder& rec);

// The slot for a new record: the first slot from 1 whose stored key is 0 (a slot past the end
// of the file counts as free, so the search ends with an append). A slot whose number the
// table uses as a key or slot (`taken`) is passed over, so keys stay unique even when a file
// holds records under keys that differ from their slots. 0 when no slot up to 65535 is left.
std::uint16_t firstFreeSlot(ByteSpan file, SlotLayout layout,
                            const std::function<bool(std::uint16_t)>& taken);

// ---- A table over such a file ------------------------------------------------------------------

// What a table's load finds in its file.
struct SlotFileLoad {
    Bytes bytes;   // the file as read; empty when it was missing or unreadable
    SlotScan scan; // which records enter the table; slotCount 1 for a file created just now
};

// Reads the file `name` for a table's load, up to slot 65535. A missing file is created with
// its reserved zero record (a failed write shows the write-failure message); an unreadable
// one is left as it is and loads empty.
SlotFileLoad loadSlotFile(DataFiles& files, const std::string& name, SlotLayout layout,
                          std::size_t capacity, LoadRecorder& rec);

// The load of a slot table: `take(slot, record)` for every record that enters the table, in
// slot order. Returns the number of slots in the file (1 for a file created just now).
template <class Record, class Take>
std::size_t loadSlotTable(DataFiles& files, const std::string& name, SlotLayout layout,
                          std::size_t capacity, LoadRecorder& rec, Take&& take) {
    const SlotFileLoad loaded = loadSlotFile(files, name, layout, capacity, rec);
    for (const KeptSlot& kept : loaded.scan.kept) {
        take(kept.slot, Record::fromBytes(recordAt(loaded.bytes, layout, kept.slot)));
    }
    return loaded.scan.slotCount;
}

// The record in `slot`, nothing when it cannot be read.
std::optional<Bytes> readSlotBytes(const DataFiles& files, const std::string& name,
                                   SlotLayout layout, std::uint16_t slot);

// The record of a table entry with its slot and key; it matches only when the record found
// there still carries the entry's key.
template <class Record>
StoredRecord<Record> readStoredRecord(const DataFiles& files, const std::string& name,
                                      SlotLayout layout, std::uint16_t slot, std::uint16_t key) {
    StoredRecord<Record> out;
    if (const auto bytes = readSlotBytes(files, name, layout, slot)) {
        out.record = Record::fromBytes(*bytes);
        if (out.record.key == key && key != 0) {
            out.slot = slot;
        }
    }
    return out;
}

// Writes a whole record in place in `slot`. Slot 0 is refused with the reserved-slot box; a
// failed write shows the write-failure message. False when nothing was written.
bool writeSlot(DataFiles& files, const std::string& name, SlotLayout layout, std::uint16_t slot,
               ByteSpan record);

// The slot for a new record of the file (see firstFreeSlot). An unreadable file tells nothing
// about its free slots: only appending after its `slotCount` slots is safe then.
std::uint16_t freeSlotIn(const DataFiles& files, const std::string& name, SlotLayout layout,
                         std::size_t slotCount, const std::function<bool(std::uint16_t)>& taken);
// The slots that `count` new records added one after the other would take (fewer when the file
// has no more), with one read of the file.
std::vector<std::uint16_t> freeSlotsIn(const DataFiles& files, const std::string& name,
                                       SlotLayout layout, std::size_t slotCount,
                                       const std::function<bool(std::uint16_t)>& taken,
                                       std::size_t count);

// A write into the reserved slot 0 would destroy the file's header slot and hide the record at
// the next start; it only happens through a fault of the program, which the user is asked to
// report. The text of that box, and the box itself (shown when `prompt` is not null).
std::string reservedSlotText();
void reportReservedSlotWrite(platform::Prompt* prompt);

} // namespace zelvo::data
