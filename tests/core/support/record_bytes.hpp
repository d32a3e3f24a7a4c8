#pragma once
// The records of a fixed-record file and back: to lay down files and read back what was
// written.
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

} // namespace zelvo::testing
