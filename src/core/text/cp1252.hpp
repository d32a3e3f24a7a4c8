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

// A text of code page 1252 bytes with its capital letters made small: A-Z, À-Þ (not ×), Š, Œ,
// Ž and Ÿ; every other byte as it is.
std::string lowerCp1252(std::string_view bytes);

// True when two texts of code page 1252 bytes differ at most in the case of their letters.
bool equalIgnoringCaseCp1252(std::string_view a, std::string_view b);

// A-Z to a-z, every other byte as it is: the folding of file name endings and of the default
// name order, which leave other letters alone.
std::string lowerAscii(std::string_view s);

// White space as the C locale has it: blank, tab, line feed, vertical tab, form feed, return.
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// `s` without the characters of `blanks` at either end.
std::string_view trimmed(std::string_view s, std::string_view blanks = kWhiteSpace);
// `s` without the characters of `blanks` at its start.
std::string_view trimmedStart(std::string_view s, std::string_view blanks = kWhiteSpace);

} // namespace zelvo::text
