// The saved column mapping "zvmap.dat": the input's first 840 bytes are the file, the rest is
// the header row of a CSV file it is applied to. Nothing may crash; the mapping the dialog opens
// with names only columns the header has (or none), and the file written for it reads back with
// the same columns.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exchange/csv_import.hpp"

namespace exchange = zelvo::exchange;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const zelvo::data::ByteSpan all(bytes, size);
    const auto saved = exchange::parseZvmap(all);
    const std::size_t rest = std::min(size, exchange::kZvmapSize);
    const std::string_view headerLine(reinterpret_cast<const char*>(bytes) + rest, size - rest);
    const exchange::CsvFile file = exchange::parseCsv(headerLine);
    const exchange::CsvMapping mapping = exchange::initialCsvMapping(file.header, saved);
    for (std::size_t t = 0; t < exchange::kCsvMappingSlots; ++t) {
        const std::int32_t c = mapping.columns[t];
        if (c != -1 && (c < 0 || static_cast<std::size_t>(c) >= file.header.size())) {
            std::abort();
        }
    }
    const zelvo::data::Bytes written = exchange::zvmapBytes(mapping, file.header);
    const auto back = exchange::parseZvmap(written);
    if (written.size() != exchange::kZvmapSize || !back) {
        std::abort();
    }
    for (std::size_t t = 0; t < exchange::kCsvTargetCount; ++t) {
        if (back->columns[t] != mapping.columns[t]) {
            std::abort();
        }
    }
    return 0;
}
