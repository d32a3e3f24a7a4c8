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

} // namespace zelvo::text
