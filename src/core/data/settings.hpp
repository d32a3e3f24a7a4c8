#pragma once
// The program-wide options and the INI file they live in between runs.
#include <cstdint>
#include <filesystem>
#include <string>

namespace zelvo::data {

struct Settings {
    std::uint32_t ownCongregation = 0;       // "Congregation"/"Number"
    std::uint8_t alternativeDateFormat = 0;  // "Versammlung"/"Alternatives Datum-Format"
    std::uint8_t serviceYear = 0;            // "Meeting Time Change"/"Service Year"
    std::uint8_t planReader = 0;             // "Versammlung"/"Inklusive Leser"
    std::uint8_t planHospitality = 0;        // "Versammlung"/"Bewirtung"
    std::uint8_t leftMargin = 20;            // "Versammlung"/"Linker Rand"
    std::string title = "Planung Öffentliche Vorträge"; // "Planungsformat"/"Überschrift"
    std::uint8_t showReader = 0;             // "Planungsformat"/"Zeige Leser"
    std::uint8_t omitOutgoingTalks = 0;      // "Planungsformat"/"Omit OTLK"
    std::uint8_t omitOutgoingSpeakers = 0;   // "Planungsformat"/"Omit OSPK"
    std::uint8_t lines = 0;                  // "Planungsformat"/"Linien" (title band style)
    std::uint32_t lineColour = 12632256;     // "Planungsformat"/"Linien*"
    std::uint8_t printDate = 0;              // "Planungsformat"/"Datum"
    std::uint8_t topMargin = 50;             // "Planungsformat"/"Oberer Rand"
    std::uint8_t dialling = 0;               // "Wähle OK"/"Eingeschaltet" (off at every start)
    std::uint8_t autoCap = 1;                // "AutoCap"/"Eingeschaltet"
    bool operator==(const Settings&) const = default;
};

} // namespace zelvo::data
