/*
 * Computes how bright a colour looks, from linearised channels, to choose between black and white
 * text.
 */
#include "reports/colour.hpp"

#include <cmath>

namespace zelvo::reports {

namespace {

// One sRGB channel (0..255) in linear light.
double linear(int channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double contrast(double lighter, double darker) {
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

double relativeLuminance(Colour c) {
    return 0.2126 * linear(redOf(c)) + 0.7152 * linear(greenOf(c)) + 0.0722 * linear(blueOf(c));
}

bool dark(Colour c) {
    const double l = relativeLuminance(c);
    // White has luminance 1.0 and black 0.0, so the answer flips near l = 0.179; a tie gives
    // false.
    return contrast(1.0, l) > contrast(l, 0.0);
}

} // namespace zelvo::reports
