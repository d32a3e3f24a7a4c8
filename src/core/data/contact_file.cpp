/*
 * Keeps contact records in a file and reads them one at a time, with just their number held in
 * memory. Slots count from 1, and a record's key tells whose it is; key 0 marks a free slot. load
 * must run before allocate, write and store, which rely on the count. convertOldFile has to come
 * before load, because load creates a missing file and the conversion then does nothing. store
 * tries the given slot first and falls back to allocate.
 */
#include "data/contact_file.hpp"

#include <algorithm>

#include "data/data_files.hpp"
#include "data/slot_file.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

constexpr int kFileNameId = 1114;
constexpr int kOldFileNameId = 1287;

std::uintmax_t offsetOf(std::uint16_t slot) {
    // Slot 1 starts at byte 0 and slot 3 two records in. Slot 0 would wrap to a huge offset, so
    // callers refuse it first.
    return std::uintmax_t{slot - 1u} * ContactRecord::kSize;
}

// The old record's text at `from`, up to its NUL or the end of the old record, cut to one less
// than the new field so that it stays NUL-terminated there.
bool copyOldText(ByteSpan old, std::size_t from, std::size_t newSize, MutableByteSpan out) {
    std::size_t n = 0;
    while (from + n < old.size() && old[from + n] != 0) {
        ++n;
    }
    const std::size_t taken = std::min(n, newSize - 1);
    // A text of 20 bytes for a field of 16 gives 15 bytes and false. No NUL is written, so the
    // output must be zeroed beforehand.
    std::copy_n(old.begin() + static_cast<std::ptrdiff_t>(from), taken,
                out.begin() + static_cast<std::ptrdiff_t>(from));
    return taken == n;
}

} // namespace

const std::string& ContactFile::fileName() {
    return text::str(kFileNameId);
}

const std::string& ContactFile::oldFileName() {
    return text::str(kOldFileNameId);
}

ContactFile::ContactFile(DataFiles& files) : files_(&files) {}

void ContactFile::load(LoadReport* report) {
    count_ = 0;
    LoadRecorder rec(report, fileName());
    if (!files_->exists(fileName())) {
        rec.setMissing();
        // The count stays 0 although the file now holds a record, so the first allocate appends as
        // slot 1 and writes over the zero record.
        if (files_->writeWholeOrReport(fileName(), Bytes(ContactRecord::kSize, 0))) {
            rec.setNote("file missing; created with one zero record");
        }
        return;
    }
    // Only counted here: the records are read one at a time when a brother needs his.
    if (!files_->readAt(fileName(), 0, 0)) {
        rec.setMissing();
        rec.setNote("file exists but cannot be read; left as it is");
        return;
    }
    const auto size = static_cast<std::size_t>(files_->sizeOf(fileName()));
    count_ = recordsIn(size, ContactRecord::kSize);
    rec.setRead(count_);
    rec.setKept(count_);
    if (count_ * ContactRecord::kSize != size) {
        rec.repaired(count_ - 1, "partial record of " +
                                     std::to_string(size - (count_ - 1) * ContactRecord::kSize) +
                                     " bytes; it is never reused for another brother");
    }
    if (count_ > kMaxSlot) {
        rec.setNote("records beyond slot 65535 cannot be reached");
    }
}

bool ContactFile::convertOldFile(DataFiles& files, LoadReport* report) {
    if (files.exists(fileName())) {
        return false;
    }
    const std::size_t n = static_cast<std::size_t>(files.sizeOf(oldFileName()) / kOldRecordSize);
    if (n < 1) {
        return false;
    }
    const auto old = files.readAll(oldFileName());
    if (!old) {
        return false;
    }
    LoadRecorder rec(report, oldFileName());
    rec.setRead(n);
    Bytes out(n * ContactRecord::kSize, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const ByteSpan o = ByteSpan(*old).subspan(i * kOldRecordSize, kOldRecordSize);
        MutableByteSpan r =
            MutableByteSpan(out).subspan(i * ContactRecord::kSize, ContactRecord::kSize);
        // The key is copied byte for byte, and each record keeps its place in the order, so slot
        // numbers held elsewhere still fit.
        r[0] = o[0];
        r[1] = o[1];
        // Offsets 2, 18 and 34 hold business phone, mobile and e-mail in both layouts.
        // Each text is copied on its own: a cut business phone must not cost the mobile and
        // the e-mail, since the conversion runs only once.
        const bool phoneWhole = copyOldText(o, 2, 16, r);
        const bool mobileWhole = copyOldText(o, 18, 16, r);
        const bool emailWhole = copyOldText(o, 34, 48, r);
        if (!phoneWhole || !mobileWhole || !emailWhole) {
            rec.repaired(i, "a text longer than its field in \"" + fileName() + "\" was cut");
        }
    }
    if (!files.writeWhole(fileName(), out)) {
        rec.setNote("\"" + fileName() + "\" could not be created; nothing converted");
        return false;
    }
    rec.setKept(n);
    rec.setNote("converted into \"" + fileName() + "\"; the old file stays in place");
    return true;
}

std::optional<ContactRecord> ContactFile::readSlot(std::uint16_t slot) const {
    if (slot == 0) {
        return std::nullopt;
    }
    const auto bytes = files_->readAt(fileName(), offsetOf(slot), ContactRecord::kSize);
    if (!bytes) {
        return std::nullopt;
    }
    return ContactRecord::fromBytes(*bytes);
}

std::optional<ContactRecord> ContactFile::read(std::uint16_t slot, std::uint16_t key) const {
    auto record = readSlot(slot);
    // Key 0 is refused even when the record has it too, since that is a free slot.
    if (!record || record->key != key || key == 0) {
        return std::nullopt;
    }
    return record;
}

std::uint16_t ContactFile::allocate(const ContactRecord& record) {
    if (record.key == 0) {
        return 0;
    }
    std::uint16_t slot = 0;
    bool appended = false;
    if (const auto bytes = files_->readAll(fileName())) {
        // Partial records are left out: with two and a half in the file the count is 3, but just
        // slots 1 and 2 are searched for a free one, and if there is none slot 4 is appended.
        const std::size_t complete =
            std::min(bytes->size() / ContactRecord::kSize, std::min(count_, kMaxSlot));
        for (std::size_t i = 0; i < complete; ++i) {
            if (getU16(*bytes, i * ContactRecord::kSize) == 0) {
                slot = static_cast<std::uint16_t>(i + 1);
                break;
            }
        }
    }
    if (slot == 0) {
        if (count_ >= kMaxSlot) {
            return 0;
        }
        ++count_;
        slot = static_cast<std::uint16_t>(count_);
        appended = true;
    }
    const Bytes bytes = record.toBytes();
    if (!files_->writeAt(fileName(), offsetOf(slot), bytes)) {
        // The count goes back only if this call raised it; a reused slot was already counted.
        if (appended) {
            --count_;
        }
        return 0;
    }
    return slot;
}

bool ContactFile::write(std::uint16_t slot, const ContactRecord& record) {
    // New slots come from allocate, which raises the count; a slot beyond the count is refused
    // here.
    if (slot == 0 || record.key == 0 || slot > count_) {
        return false;
    }
    const Bytes bytes = record.toBytes();
    return files_->writeAt(fileName(), offsetOf(slot), bytes);
}

// Returns the slot the record ended up in, which the caller must keep because it can differ from
// the one given; 0 means not stored.
std::uint16_t ContactFile::store(std::uint16_t slot, const ContactRecord& record) {
    if (record.key == 0) {
        return 0;
    }
    if (slot != 0 && slot <= count_) {
        const auto there = readSlot(slot);
        // Never overwrite another brother's record through a stale slot number.
        if (there && (there->key == record.key || there->key == 0) && write(slot, record)) {
            return slot;
        }
    }
    return allocate(record);
}

void ContactFile::free(std::uint16_t slot, std::uint16_t key) {
    // The read checks the key, so a stale slot number does not erase another record. The count is
    // not lowered, as later records keep their slots; allocate finds the zero key and reuses this
    // one.
    if (!read(slot, key)) {
        return;
    }
    const Bytes zero(ContactRecord::kSize, 0);
    files_->writeAt(fileName(), offsetOf(slot), zero);
}

} // namespace zelvo::data
