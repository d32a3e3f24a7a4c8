#pragma once
// What every record editor does with a typed text before it is stored: cut it to the field,
// trim it where the field is trimmed, and refuse it when code page 1252 cannot hold it.
#include <cstddef>
#include <string>
#include <string_view>

namespace zelvo::platform {
class Prompt;
}

namespace zelvo::editors {

// The first `maxChars` characters of a UTF-8 text (never splits a character).
std::string cutToChars(std::string_view utf8, std::size_t maxChars);

// Without blanks at either end.
std::string trimBlanks(std::string_view text);
// Without blanks at the start.
std::string trimLeadingBlanks(std::string_view text);

// The message shown for a text with characters the data files cannot store.
std::string unstorableText(std::string_view text);

// True when the text can be stored; otherwise shows the message and returns false.
bool acceptStorable(std::string_view text, platform::Prompt& prompt);

} // namespace zelvo::editors
