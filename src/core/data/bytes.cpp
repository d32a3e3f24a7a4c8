/*
 * Moves text and raw bytes between fixed-size record fields and strings or spans. The readers stop
 * at the end of the span or pad beyond it, whereas the writers do not check it, so their caller
 * must pass a span that holds the whole field.
 */
#include "data/bytes.hpp"

#include <algorithm>

#include "text/cp1252.hpp"

namespace zelvo::data {

std::string getRawText(ByteSpan b, std::size_t at, std::size_t size) {
    std::string out;
    for (std::size_t i = 0; i < size && at + i < b.size(); ++i) {
        const auto c = b[at + i];
        if (c == 0) {
            break;
        }
        out += static_cast<char>(c);
    }
    return out;
}

std::string getText(ByteSpan b, std::size_t at, std::size_t size) {
    return text::cp1252ToUtf8(getRawText(b, at, size));
}

void putText(MutableByteSpan b, std::size_t at, std::size_t size, std::string_view utf8) {
    const std::string raw = text::utf8ToCp1252Lossy(utf8);
    // The cut counts 1252 bytes, not UTF-8 bytes. With 20 bytes for a field of 16, n is 16 and no
    // NUL is left at the end.
    const std::size_t n = std::min(raw.size(), size);
    for (std::size_t i = 0; i < size; ++i) {
        b[at + i] = i < n ? static_cast<std::uint8_t>(raw[i]) : 0;
    }
}

void getRaw(ByteSpan b, std::size_t at, std::span<std::uint8_t> out) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = at + i < b.size() ? b[at + i] : 0;
    }
}

void putRaw(MutableByteSpan b, std::size_t at, std::span<const std::uint8_t> in) {
    std::copy(in.begin(), in.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

Bytes padded(ByteSpan b, std::size_t size) {
    Bytes out(size, 0);
    std::copy_n(b.begin(), std::min(size, b.size()), out.begin());
    return out;
}

} // namespace zelvo::data
