#pragma once
// The records of a fixed-record file and back: to lay down files and read back what was
// written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/bytes.hpp"

namespace zelvo::testing {

// Every whole record of `file`; a short tail is left out.
template <class Record> std::vector<Record> recordsIn(const std::vector<std::uint8_t>& file) {
    std::vector<Record> out;
    for (std::size_t at = 0; at + Record::kSize <= file.size(); at += Record::kSize) {
        out.push_back(Record::fromBytes(data::ByteSpan(file).subspan(at, Record::kSize)));
    }
    return out;
}

template <class Record> std::vector<std::uint8_t> fileOf(const std::vector<Record>& records) {
    std::vector<std::uint8_t> out;
    for (const auto& r : records) {
        const auto b = r.toBytes();
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

// A file of slots keyed by record: each record at the slot of its key (its `key` field), the
// reserved slot 0 and any gap all zero bytes.
template <class Records> std::vector<std::uint8_t> slotFileOf(const Records& records) {
    using Record = typename Records::value_type;
    std::vector<std::uint8_t> out(Record::kSize, 0);
    for (const auto& r : records) {
        const std::size_t at = std::size_t{r.key} * Record::kSize;
        if (out.size() < at + Record::kSize) {
            out.resize(at + Record::kSize, 0);
        }
        const auto b = r.toBytes();
        std::copy(b.begin(), b.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return out;
}

} // namespace zelvo::testing
