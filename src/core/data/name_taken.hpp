#pragma once
// The duplicate-name answer shared by every find-by-name of the tables.
#include <string>
#include <string_view>

namespace zelvo::platform {
class Prompt;
}

namespace zelvo::data {

// Lookup without any message: the excluded index callers pass to find an entry silently.
inline constexpr int kLookupOnly = 32211;

// The message for a name that is taken: the found name, a blank, "Bezeichnung existiert
// bereits" and two line breaks; with `askOverwrite` "Überschreiben??" follows.
std::string nameTakenText(std::string_view foundName, bool askOverwrite);

// Shows the message (Yes/No with No as default when askOverwrite, else OK).
// Returns true only when the user chose to overwrite. A null prompt answers No.
bool confirmNameTaken(platform::Prompt* prompt, std::string_view foundName, bool askOverwrite);

} // namespace zelvo::data
