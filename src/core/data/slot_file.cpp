#include "data/slot_file.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "data/data_files.hpp"
#include "platform/prompt.hpp"

namespace zelvo::data {

// Rounds up: with 256-byte records, 512 bytes give 2 and 600 bytes give 3. An empty file gives 0.
std::size_t recordsIn(std::size_t bytes, std::size_t recordSize) {
    return (bytes + recordSize - 1) / recordSize;
}

// In a file of 600 bytes with 256-byte records, slot 2 starts at 512 and has 88 bytes, which are
// filled up to 256; slot 3 would start at 768 and comes back as all zeros.
Bytes recordAt(ByteSpan file, SlotLayout layout, std::size_t slot) {
    const std::size_t at = slot * layout.recordSize;
    if (at >= file.size()) {
        return Bytes(layout.recordSize, 0);
    }
    return padded(file.subspan(at, std::min(layout.recordSize, file.size() - at)),
                  layout.recordSize);
}

namespace {

// A key that is cut off or past the end reads as 0, the mark of a free slot. With the key at
// offset 174, slot 2 of a 600-byte file would have it at 686, so the result is 0.
std::uint16_t keyAt(ByteSpan file, SlotLayout layout, std::size_t slot) {
    const std::size_t at = slot * layout.recordSize + layout.keyOffset;
    if (at + 2 > file.size()) {
        return 0;
    }
    return getU16(file, at);
}

} // namespace

SlotScan scanSlots(ByteSpan file, std::uintmax_t fileSize, SlotLayout layout, std::size_t capacity,
                   LoadRecorder& rec) {
    SlotScan scan;
    // The size is obtained separately from the bytes; taking the larger one keeps the slot count
    // from falling below what was actually read.
    fileSize = std::max<std::uintmax_t>(fileSize, file.size());
    scan.slotCount =
        static_cast<std::size_t>((fileSize + layout.recordSize - 1) / layout.recordSize);
    rec.setRead(scan.slotCount);
    // Exclusive upper bound of the loops below, at most 65536.
    const std::size_t lastSlot = std::min(scan.slotCount, kMaxSlot + 1);
    // A partial record implies at least one slot, so the subtraction cannot go below zero. For 600
    // bytes the report names slot 2 with 88 bytes. In an overlong file the partial record lies
    // past slot 65535 and is covered by the line for those records.
    if (scan.slotCount * layout.recordSize != fileSize && scan.slotCount == lastSlot) {
        const std::size_t last = scan.slotCount - 1;
        rec.repaired(last, "partial record of " +
                               std::to_string(fileSize - last * layout.recordSize) +
                               " bytes; the missing bytes read as zero");
    }
    if (scan.slotCount > 0 && keyAt(file, layout, 0) != 0) {
        rec.dropped(0, "key " + std::to_string(keyAt(file, layout, 0)) +
                           " in the reserved slot 0; left in the file untouched");
    }
    // With 65540 slots this reports slot 65536 "and 3 further records".
    if (scan.slotCount > lastSlot) {
        rec.dropped(lastSlot, "this and " + std::to_string(scan.slotCount - lastSlot - 1) +
                                  " further records beyond slot 65535, not read; left in the "
                                  "file untouched");
    }

    // Records under their own slot number claim their key first; the others may only have a
    // key nobody else holds.
    std::unordered_map<std::uint16_t, std::uint16_t> holder; // key -> slot
    // This pass must finish before the next one. If slot 2 holds key 5 and slot 5 does too, a
    // single pass would give the key to slot 2 and drop the record that sits in its proper place.
    for (std::size_t s = 1; s < lastSlot; ++s) {
        const std::uint16_t key = keyAt(file, layout, s);
        if (key == s) {
            holder.emplace(key, static_cast<std::uint16_t>(s));
        }
    }
    for (std::size_t s = 1; s < lastSlot; ++s) {
        const std::uint16_t key = keyAt(file, layout, s);
        if (key == 0) {
            continue;
        }
        const auto slot = static_cast<std::uint16_t>(s);
        if (key != s) {
            // Among misplaced records with the same key, the lowest slot wins. Records with key
            // equal to slot skip this step, as the first pass has already entered them.
            const auto placed = holder.emplace(key, slot);
            if (!placed.second) {
                const std::uint16_t holderSlot = placed.first->second;
                rec.dropped(s, [&] {
                    return "key " + std::to_string(key) + " is already held by slot " +
                           std::to_string(holderSlot) + "; left in the file untouched";
                });
                continue;
            }
            rec.repaired(s, [&] {
                return "key " + std::to_string(key) + " differs from its slot " +
                       std::to_string(s) + "; kept under its key";
            });
        }
        // The scan goes on after the table is full, so that each further record is reported too.
        if (scan.kept.size() >= capacity) {
            rec.dropped(s, [&] {
                return "beyond the table's capacity of " + std::to_string(capacity) +
                       "; left in the file untouched";
            });
            continue;
        }
        scan.kept.push_back({slot, key});
    }
    rec.setKept(scan.kept.size());
    return scan;
}

std::uint16_t firstFreeSlot(ByteSpan file, SlotLayout layout,
                            const std::function<bool(std::uint16_t)>& taken) {
    // Slots past the end of the file read as key 0, so the search ends with an append.
    for (std::size_t s = 1; s <= kMaxSlot; ++s) {
        const auto slot = static_cast<std::uint16_t>(s);
        if (keyAt(file, layout, s) != 0) {
            continue;
        }
        // If slot 7 holds a record under key 2 and slot 2 is empty, slot 2 is still passed over,
        // since a new record with key 2 would clash with it.
        if (!taken(slot)) {
            return slot;
        }
    }
    return 0;
}

SlotFileLoad loadSlotFile(DataFiles& files, const std::string& name, SlotLayout layout,
                          std::size_t capacity, LoadRecorder& rec) {
    SlotFileLoad out;
    if (!files.exists(name)) {
        rec.setMissing();
        // When the file cannot be created, the slot count stays 0 and the note is not set.
        if (files.writeWholeOrReport(name, Bytes(layout.recordSize, 0))) {
            out.scan.slotCount = 1;
            rec.setNote("file missing; created with the reserved zero record");
        }
        return out;
    }
    // Slots beyond 65535 cannot be keyed; a damaged file of any length is not read past them.
    auto bytes = files.readAt(name, 0, (kMaxSlot + 1) * layout.recordSize);
    if (!bytes) {
        rec.setMissing();
        rec.setNote("file exists but cannot be read; left as it is");
        return out;
    }
    out.bytes = std::move(*bytes);
    // The scan gets the full file size next to the possibly shortened bytes; that is how it can
    // count records that were not read.
    out.scan = scanSlots(out.bytes, files.sizeOf(name), layout, capacity, rec);
    return out;
}

std::optional<Bytes> readSlotBytes(const DataFiles& files, const std::string& name,
                                   SlotLayout layout, std::uint16_t slot) {
    return files.readAt(name, std::uintmax_t{slot} * layout.recordSize, layout.recordSize);
}

// `record` should be exactly one record long: its length is not checked here, and a longer one
// would run into the next slot. Slot 0 also arrives here when a caller passes on a failed search
// for a free slot.
bool writeSlot(DataFiles& files, const std::string& name, SlotLayout layout, std::uint16_t slot,
               ByteSpan record) {
    if (slot == 0) {
        reportReservedSlotWrite(files.prompt());
        return false;
    }
    return files.writeAtOrReport(name, std::uintmax_t{slot} * layout.recordSize, record);
}

std::uint16_t freeSlotIn(const DataFiles& files, const std::string& name, SlotLayout layout,
                         std::size_t slotCount, const std::function<bool(std::uint16_t)>& taken) {
    const auto slots = freeSlotsIn(files, name, layout, slotCount, taken, 1);
    return slots.empty() ? 0 : slots.front();
}

std::vector<std::uint16_t> freeSlotsIn(const DataFiles& files, const std::string& name,
                                       SlotLayout layout, std::size_t slotCount,
                                       const std::function<bool(std::uint16_t)>& taken,
                                       std::size_t count) {
    std::vector<std::uint16_t> out;
    const auto bytes = files.readAll(name);
    const bool readable = bytes.has_value();
    const ByteSpan file = readable ? ByteSpan(*bytes) : ByteSpan();
    // The slots firstFreeSlot would give one after the other, each taken before the next.
    for (std::size_t s = 1; s <= kMaxSlot && out.size() < count; ++s) {
        const auto slot = static_cast<std::uint16_t>(s);
        if (keyAt(file, layout, s) == 0 && !(!readable && s < slotCount) && !taken(slot)) {
            out.push_back(slot);
        }
    }
    return out;
}

std::string reservedSlotText() {
    return "Oh no!\n\nYou can't do that!\n\n"
           "The program tried to write into the reserved first record of a data file. Nothing "
           "was written. Please report to the maintainers of Zelvo by e-mail what you were "
           "doing just before this message, so that they can find the cause.";
}

// Without a prompt nothing is shown; the caller learns of the refusal from the false that
// writeSlot returns.
void reportReservedSlotWrite(platform::Prompt* prompt) {
    if (prompt != nullptr) {
        prompt->message(reservedSlotText(), platform::PromptIcon::Error);
    }
}

} // namespace zelvo::data
