#pragma once
// Colours as the report settings store them: 0x00BBGGRR, red in the low byte.
#include <cstdint>

namespace zelvo::reports {

using Colour = std::uint32_t;

constexpr Colour rgb(int red, int green, int blue) {
    return static_cast<Colour>(red & 0xFF) | (static_cast<Colour>(green & 0xFF) << 8) |
           (static_cast<Colour>(blue & 0xFF) << 16);
}
constexpr int redOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

inline constexpr Colour kBlack = rgb(0, 0, 0);
inline constexpr Colour kWhite = rgb(255, 255, 255);
inline constexpr Colour kLightGrey = rgb(192, 192, 192);

// The relative luminance of the colour as WCAG defines it: 0 for black, 1 for white.
double relativeLuminance(Colour c);

// True when white text has the higher contrast ratio on this colour than black text (WCAG
// contrast of the two luminances), so pure blue takes white text and yellow or light green
// black.
bool dark(Colour c);

} // namespace zelvo::reports
