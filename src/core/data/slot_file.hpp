#pragma once
// Files whose records are keyed by their slot: slot s starts at byte size * s, slot 0 is
// reserved, and each record carries its own 16-bit key (0 = free slot) at a fixed offset.
// "cong.dat" and "speakers.dat" are such files. This is the part their loaders and their
// "first free slot" search share.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/bytes.hpp"
#include "data/load_report.hpp"

namespace zelvo::platform {
class Prompt;
}

namespace zelvo::data {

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
//   beyond the capacity or beyond slot 65535 are left out of the table and reported as
//   dropped; they stay in the file untouched (a new record never takes a slot whose key is
//   nonzero).
SlotScan scanSlots(ByteSpan file, SlotLayout layout, std::size_t capacity, LoadRecorder& rec);

// The slot for a new record: the first slot from 1 whose stored key is 0 (a slot past the end
// of the file counts as free, so the search ends with an append). A slot whose number the
// table uses as a key or slot (`taken`) is passed over, so keys stay unique even when a file
// holds records under keys that differ from their slots. 0 when no slot up to 65535 is left.
std::uint16_t firstFreeSlot(ByteSpan file, SlotLayout layout,
                            const std::function<bool(std::uint16_t)>& taken);

// A write into the reserved slot 0 would destroy the file's header slot and hide the record at
// the next start; it only happens through a fault of the program, which the user is asked to
// report. The text of that box, and the box itself (shown when `prompt` is not null).
std::string reservedSlotText();
void reportReservedSlotWrite(platform::Prompt* prompt);

} // namespace zelvo::data
