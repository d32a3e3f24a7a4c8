#pragma once
// A picture of a grid in its own coordinates: filled rectangles, texts in boxes and rules.
// A view scales it to its size to paint it and maps clicks back into these coordinates, so the
// drawing and the click geometry come from the same numbers.
#include <optional>
#include <string>
#include <vector>

#include "reports/colour.hpp"

namespace zelvo::planning {

struct GridRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool operator==(const GridRect&) const = default;
};

enum class GridAlign { Left, Right, Centre };

struct GridFill {
    GridRect rect;
    reports::Colour colour = reports::kWhite;
};

struct GridText {
    GridRect rect; // the text is drawn inside, vertically centred, clipped to it
    std::string text;
    GridAlign align = GridAlign::Left;
    std::optional<reports::Colour> colour; // none: the normal window text colour
    bool heading = false;                  // heading font
};

struct GridRule {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

struct GridLayout {
    double width = 0;
    double height = 0;
    double textSize = 0; // height of the text font, in grid units
    std::vector<GridFill> fills;
    std::vector<GridText> texts;
    std::vector<GridRule> rules;
};

} // namespace zelvo::planning
