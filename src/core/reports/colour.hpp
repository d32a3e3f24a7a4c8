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

// True when white text reads better than black on this colour.
constexpr bool dark(Colour c) {
    return redOf(c) + greenOf(c) + blueOf(c) < 375 && redOf(c) < 252 && greenOf(c) < 252 &&
           blueOf(c) < 252;
}

} // namespace zelvo::reports
