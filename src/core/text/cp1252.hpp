#pragma once
// Code page 1252 is how every text is stored on disk; inside the program texts are UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace zelvo::text {

// Bytes of code page 1252 to UTF-8. The five unassigned codes (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the C1 control of the same value so that nothing read is lost.
std::string cp1252ToUtf8(std::string_view bytes);

// UTF-8 to code page 1252; nullopt when a character has no 1252 code or the UTF-8 is malformed.
std::optional<std::string> utf8ToCp1252(std::string_view utf8);

// As above, but a character without a 1252 code (or a malformed sequence) becomes '?'.
std::string utf8ToCp1252Lossy(std::string_view utf8);

// True when every character of the UTF-8 text has a code in 1252.
bool fitsCp1252(std::string_view utf8);

// Number of characters of a UTF-8 text (code points); malformed bytes count one each.
std::size_t utf8Length(std::string_view utf8);

} // namespace zelvo::text
