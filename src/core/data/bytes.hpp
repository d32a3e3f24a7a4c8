#pragma once
// Little-endian integers and fixed-size 8-bit text fields at byte offsets of a record.
// Readers never look past the field; a field filled to its end without a NUL is read whole.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::data {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;
using MutableByteSpan = std::span<std::uint8_t>;

inline std::uint16_t getU16(ByteSpan b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

inline std::uint32_t getU32(ByteSpan b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

inline void putU16(MutableByteSpan b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline void putU32(MutableByteSpan b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
    }
}

// The raw 8-bit text of a field: the bytes up to the first NUL or the end of the field.
std::string getRawText(ByteSpan b, std::size_t at, std::size_t size);

// The text of a field as UTF-8.
std::string getText(ByteSpan b, std::size_t at, std::size_t size);

// Writes a UTF-8 text as code page 1252 into the field, cut to the field's size, the rest
// filled with NUL. A character 1252 cannot hold becomes '?'; editors refuse such texts first.
void putText(MutableByteSpan b, std::size_t at, std::size_t size, std::string_view utf8);

// Copies `size` raw bytes (reserved areas are carried along unchanged).
void getRaw(ByteSpan b, std::size_t at, std::span<std::uint8_t> out);
void putRaw(MutableByteSpan b, std::size_t at, std::span<const std::uint8_t> in);

// A record of `size` bytes from a possibly shorter span: the missing bytes read as zero.
Bytes padded(ByteSpan b, std::size_t size);

} // namespace zelvo::data
