#pragma once
// What every record editor does with a typed text that code page 1252 cannot hold: refuse it
// with the characters named. (Cutting to the field and trimming are text::utf8Prefix and
// text::trimmed.)
#include <cstddef>
#include <string>
#include <string_view>

namespace zelvo::platform {
class Prompt;
}

namespace zelvo::editors {

// The message shown for a text with characters the data files cannot store.
std::string unstorableText(std::string_view text);

// True when the text can be stored; otherwise shows the message and returns false.
bool acceptStorable(std::string_view text, platform::Prompt& prompt);

} // namespace zelvo::editors
