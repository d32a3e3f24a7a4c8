#pragma once
// The program's German string table, by number, and "%1"/"%2" formatting.
#include <string>
#include <string_view>

namespace zelvo::text {

// The text of a string id; the empty text for an id the table does not hold.
const std::string& str(int id);
bool hasString(int id);

// Replaces "%1" by a1 and "%2" by a2; every other character stays as it is.
std::string format(std::string_view pattern, std::string_view a1 = {}, std::string_view a2 = {});

// The language tag of this build (string 1198).
inline const std::string& languageTag() {
    return str(1198);
}

} // namespace zelvo::text
