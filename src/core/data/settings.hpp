#pragma once
// The program-wide options. SettingsStore reads them from and writes them to the settings file;
// the defaults here are the values of a missing file. 0/1 options and margins are 8-bit values, as
// the file's numbers are cut to their low 8 bits.
#include <cstdint>
#include <filesystem>
#include <string>

namespace zelvo::data {

struct Settings {
    std::uint32_t ownCongregation = 0;                  // "Congregation"/"Number"
    std::uint8_t alternativeDateFormat = 0;             // "Versammlung"/"Alternatives Datum-Format"
    std::uint8_t serviceYear = 0;                       // "Meeting Time Change"/"Service Year"
    std::uint8_t planReader = 0;                        // "Versammlung"/"Inklusive Leser"
    std::uint8_t planHospitality = 0;                   // "Versammlung"/"Bewirtung"
    std::uint8_t leftMargin = 20;                       // "Versammlung"/"Linker Rand"
    std::string title = "Planung Öffentliche Vorträge"; // "Planungsformat"/"Überschrift"
    std::uint8_t showReader = 0;                        // "Planungsformat"/"Zeige Leser"
    std::uint8_t omitOutgoingTalks = 0;                 // "Planungsformat"/"Omit OTLK"
    std::uint8_t omitOutgoingSpeakers = 0;              // "Planungsformat"/"Omit OSPK"
    std::uint8_t lines = 0;              // "Planungsformat"/"Linien" (title band style)
    std::uint32_t lineColour = 12632256; // "Planungsformat"/"Linien*"
    std::uint8_t printDate = 0;          // "Planungsformat"/"Datum"
    std::uint8_t topMargin = 50;         // "Planungsformat"/"Oberer Rand"
    std::uint8_t dialling = 0; // "Wähle OK"/"Eingeschaltet" (written, never read: off at start)
    std::uint8_t autoCap = 1;  // "AutoCap"/"Eingeschaltet"
    bool operator==(const Settings&) const = default;
};

} // namespace zelvo::data
