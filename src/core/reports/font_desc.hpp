#pragma once
// A font as the reports describe it: the fields of a Windows LOGFONT, sizes in pixels of the
// device the font is made for (screen pixels for the stored report fonts).
#include <cstdint>
#include <string>

namespace zelvo::reports {

struct FontDesc {
    // Negative: the character height (em) in pixels. Positive: the cell height, internal
    // leading included. 0: the device's default size.
    int height = 0;
    int width = 0;    // average character width; 0 = the face's natural width
    int weight = 400; // 100..900; 400 normal, 700 bold; 0 = normal
    bool italic = false;
    bool underline = false;
    std::uint8_t charSet = 0;
    std::uint8_t pitchAndFamily = 0; // low two bits pitch, high nibble family
    std::string face;                // UTF-8, at most 31 characters

    bool operator==(const FontDesc&) const = default;
};

// A stored report font: the description plus the text colour it is drawn in.
struct ColouredFont {
    FontDesc font;
    std::uint32_t colour = 0; // 0x00BBGGRR

    bool operator==(const ColouredFont&) const = default;
};

// Family values of the high nibble of pitchAndFamily.
inline constexpr std::uint8_t kFamilyRoman = 0x10;
inline constexpr std::uint8_t kFamilySwiss = 0x20;
inline constexpr std::uint8_t kFamilyModern = 0x30;
inline constexpr std::uint8_t kFamilyScript = 0x40;
inline constexpr std::uint8_t kFamilyDecorative = 0x50;
inline constexpr std::uint8_t kFixedPitch = 0x01;

} // namespace zelvo::reports
