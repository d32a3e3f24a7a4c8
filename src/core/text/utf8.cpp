/*
 * Converts between UTF-8 bytes and code points. decodeUtf8 alone decides what is well formed; the
 * reading helpers walk a text through it and ignore its result, because it moves the position on
 * by at least one byte either way. That progress is what ends their loops.
 */
#include "text/utf8.hpp"

namespace zelvo::text {

bool decodeUtf8(std::string_view s, std::size_t& pos, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    std::size_t len = 0;
    char32_t value = 0;
    if (b0 < 0x80) {
        cp = b0;
        ++pos;
        return true;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        // Lead bytes 0xC0 and 0xC1 could begin only overlong forms and are left out of the range,
        // so the overlong test further down needs no case for two bytes.
        len = 2;
        value = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        value = b0 & 0x0Fu;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        value = b0 & 0x07u;
    } else {
        ++pos;
        return false;
    }
    // Checked before any continuation byte is read. Only the lead byte is skipped on failure, so
    // the bytes after it are tried as starts of their own.
    if (pos + len > s.size()) {
        ++pos;
        return false;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[pos + k]);
        if ((b & 0xC0u) != 0x80u) {
            ++pos;
            return false;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (b & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if ((len == 3 && value < 0x800) || (len == 4 && (value < 0x10000 || value > 0x10FFFF)) ||
        (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return false;
    }
    // Written on success only; after a failure cp keeps the caller's value.
    cp = value;
    pos += len;
    return true;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string_view utf8CharAt(std::string_view s, std::size_t pos) {
    std::size_t end = pos;
    char32_t cp = 0;
    decodeUtf8(s, end, cp);
    return s.substr(pos, end - pos);
}

std::size_t utf8Length(std::string_view utf8) {
    std::size_t n = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        decodeUtf8(utf8, pos, cp);
        ++n;
    }
    return n;
}

std::string_view utf8Prefix(std::string_view utf8, std::size_t maxChars) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < maxChars && pos < utf8.size(); ++n) {
        char32_t cp = 0;
        decodeUtf8(utf8, pos, cp);
    }
    // pos stands on a character boundary here. The result is a view into the caller's text, so
    // that text must outlive it.
    return utf8.substr(0, pos);
}

} // namespace zelvo::text
