#pragma once
// Reading and writing UTF-8, the encoding of every text inside the program.
#include <cstddef>
#include <string>
#include <string_view>

namespace zelvo::text {

// Decodes the code point at `pos` of `s` (pos < s.size()) and moves `pos` past it. A malformed
// sequence — a stray or invalid byte, a truncated sequence, an overlong form, a surrogate or a
// value past U+10FFFF — returns false and moves `pos` on by one byte.
bool decodeUtf8(std::string_view s, std::size_t& pos, char32_t& cp);

// Appends the UTF-8 form of `cp` (a code point up to U+10FFFF).
void appendUtf8(std::string& out, char32_t cp);

// The character that begins at `pos` of `s` (pos < s.size()): its whole sequence, or the one
// byte where no well-formed sequence begins.
std::string_view utf8CharAt(std::string_view s, std::size_t pos);

// Number of characters of a UTF-8 text (code points); malformed bytes count one each.
std::size_t utf8Length(std::string_view utf8);

// The first `maxChars` characters of a UTF-8 text, counted as utf8Length counts them, so that
// no character is split.
std::string_view utf8Prefix(std::string_view utf8, std::size_t maxChars);

} // namespace zelvo::text
