#pragma once
// Button captions and labels that many windows share, so that every dialog says them alike.
// A caption the string table holds is taken from there by its number.
#include <string_view>

#include "text/string_table_data.hpp"

namespace zelvo::text {

// The text of a string id at compile time; empty for an id the table does not hold.
constexpr std::string_view tableText(int id) {
    for (const StringEntry& e : kStringTable) {
        if (e.id == id) {
            return e.text;
        }
    }
    return {};
}

namespace caption {

inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kCancel = tableText(1260); // "Abbrechen"
inline constexpr std::string_view kYes = "Ja";
inline constexpr std::string_view kNo = "Nein";
inline constexpr std::string_view kClose = "Schließen";
inline constexpr std::string_view kBack = "Zurück";
inline constexpr std::string_view kForward = "Vor";
inline constexpr std::string_view kOpen = "Öffnen";
inline constexpr std::string_view kSave = "Speichern";
inline constexpr std::string_view kChoose = "Auswählen";
// The title of the colour chooser.
inline constexpr std::string_view kColour = "Farbe";

// The labels of the file and folder chooser.
inline constexpr std::string_view kLookIn = "Suchen in:";
inline constexpr std::string_view kFileName = "Name:";
inline constexpr std::string_view kFileType = "Dateityp:";

static_assert(!kCancel.empty(), "string 1260 is the cancel caption");

} // namespace caption

} // namespace zelvo::text
