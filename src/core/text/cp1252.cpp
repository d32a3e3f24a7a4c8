/*
 * Converts texts between UTF-8 and code page 1252 character by character, and folds case and trims
 * on bytes. Both directions share one table for 0x80-0x9F: reading indexes it, writing searches
 * it. The strict and the lossy conversion decode alike and part ways only at a character that
 * fails.
 */
#include "text/cp1252.hpp"

#include <array>
#include <cstdint>

#include "text/utf8.hpp"

namespace zelvo::text {
namespace {

// Code points of 0x80-0x9F; the rest of 0xA0-0xFF equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Gives -1 when there is no code. 0x80-0x9F must go through the table: U+20AC is found at index 0
// and gives 0x80, U+0081 at index 1 gives 0x81, but U+0080 is not listed and gives -1.
int toCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == cp) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

unsigned char lowerByte(char c) {
    // Plain char may be signed, and bytes from 0x80 up would then be negative and miss the ranges
    // below.
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
        return static_cast<unsigned char>(b + 0x20);
    }
    switch (b) {
    case 0x8A: // Š
    case 0x8C: // Œ
    case 0x8E: // Ž
        // These three lie 0x10 below their small letters, not 0x20: 0x8A (Š) becomes 0x9A (š).
        return static_cast<unsigned char>(b + 0x10);
    case 0x9F: // Ÿ
        return 0xFF;
    default:
        return b;
    }
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else if (b < 0xA0) {
            appendUtf8(out, kHigh[b - 0x80]);
        } else {
            appendUtf8(out, b);
        }
    }
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        if (!decodeUtf8(utf8, pos, cp)) {
            return std::nullopt;
        }
        const int code = toCp1252(cp);
        if (code < 0) {
            // One failing character discards the whole result; an empty text succeeds with an
            // empty string.
            return std::nullopt;
        }
        out += static_cast<char>(code);
    }
    return out;
}

std::string utf8ToCp1252Lossy(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        // The loop ends only if decodeUtf8 moves `pos` on even when it fails.
        const int code = decodeUtf8(utf8, pos, cp) ? toCp1252(cp) : -1;
        out += code < 0 ? '?' : static_cast<char>(code);
    }
    return out;
}

bool fitsCp1252(std::string_view utf8) {
    return utf8ToCp1252(utf8).has_value();
}

std::string lowerCp1252(std::string_view bytes) {
    std::string out(bytes.size(), '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out[i] = static_cast<char>(lowerByte(bytes[i]));
    }
    return out;
}

bool equalIgnoringCaseCp1252(std::string_view a, std::string_view b) {
    // Each character is one byte and folding keeps the length, so texts of different length cannot
    // match.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerByte(a[i]) != lowerByte(b[i])) {
            return false;
        }
    }
    return true;
}

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // Bytes of a multi-byte UTF-8 sequence are all above 127, so UTF-8 text passes through
        // intact.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string_view trimmed(std::string_view s, std::string_view blanks) {
    const auto first = s.find_first_not_of(blanks);
    // Empty or all blanks; substr would throw on npos. Past this check a last non-blank must
    // exist: "  ab " has first 2 and last 3, so length 2. The result points into the caller's text
    // and must not outlive it.
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

std::string_view trimmedStart(std::string_view s, std::string_view blanks) {
    const auto first = s.find_first_not_of(blanks);
    return first == std::string_view::npos ? std::string_view() : s.substr(first);
}

} // namespace zelvo::text
