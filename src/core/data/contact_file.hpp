#pragma once
// The contact extension records of the brothers ("xtend.dat"): business phone, mobile, e-mail
// and remark, 128 bytes each, slots numbered from 1 (slot s at byte 128 * (s - 1)). A record
// belongs to the brother whose key it carries; key 0 marks a free slot. Every failure here is
// silent: a brother without his contact record is still a whole brother.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "data/load_report.hpp"
#include "data/records.hpp"

namespace zelvo::data {

class DataFiles;

class ContactFile {
public:
    static const std::string& fileName();    // "xtend.dat"
    static const std::string& oldFileName(); // "extend.dat", 96-byte records of older versions
    static constexpr std::size_t kOldRecordSize = 96;
    static constexpr std::size_t kMaxSlot = 0xFFFF;

    explicit ContactFile(DataFiles& files);

    // Counts the records of "xtend.dat" (a partial last record counts, so it is never taken
    // for a new record). A missing file is created with one zero record, the count staying 0
    // until the next start. A file that exists but cannot be read is left alone.
    void load(LoadReport* report = nullptr);
    void release() { count_ = 0; }

    // Builds "xtend.dat" from "extend.dat" when "xtend.dat" does not exist: each old record
    // gives a new one with the same key and the texts at offsets 2, 18 and 34 (each cut to
    // its new field, so a text without NUL never runs into the next one). "extend.dat" stays.
    // Returns whether "xtend.dat" was written.
    static bool convertOldFile(DataFiles& files, LoadReport* report = nullptr);

    // The record of the slot when it carries `key`; nullopt otherwise (or when slot is 0).
    std::optional<ContactRecord> read(std::uint16_t slot, std::uint16_t key) const;
    // Stores the record (key nonzero) in the first free complete record, else in a new slot
    // at the end; returns the slot, 0 for a record of key 0 or when no slot is left.
    std::uint16_t allocate(const ContactRecord& record);
    // Writes the record at the slot when the slot is 1 ... count and the key is nonzero.
    bool write(std::uint16_t slot, const ContactRecord& record);
    // The record for `record.key` at `slot` when that slot is free or already his, else in a
    // newly allocated slot. Returns the slot used (0 when nothing could be stored).
    std::uint16_t store(std::uint16_t slot, const ContactRecord& record);
    // Zeroes the slot when it holds the record of `key`.
    void free(std::uint16_t slot, std::uint16_t key);

    // Records in "xtend.dat".
    std::size_t count() const { return count_; }

private:
    std::optional<ContactRecord> readSlot(std::uint16_t slot) const;

    DataFiles* files_;
    std::size_t count_ = 0;
};

} // namespace zelvo::data
