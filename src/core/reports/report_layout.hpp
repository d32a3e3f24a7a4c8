#pragma once
// The layout record every report builds anew on each drawing pass, and the rules that fill it.
// All values are pixels of the device being drawn on.
#include "data/settings.hpp"
#include "reports/canvas.hpp"

#include <climits>
#include <cstdint>

namespace zelvo::reports {

struct ReportLayout {
    int centreX = 0;     // 4 inches; the title is centred on it
    int topY = 0;        // the top margin pixels
    int leftX = 0;       // resolution x × left-margin setting / 100; rows are placed from it
    int rowOriginY = 0;  // the top margin pixels
    int resolutionX = 0; // pixels per inch of the device
    int resolutionY = 0;
    int rowHeight = 0;       // chosen by the renderer
    int pageTop = 0;         // page index × 11 × resolution y
    int cursor = 0;          // offset of the next block within the page
    int blockGap = 0;        // extra space after each block (the schedule: half a row)
    int topMarginPixels = 0; // see margins()
    int leftMarginPixels = 0;
    int secondColumnX = 0;   // schedule: hospitality column, measured from leftX
    int firstColumnX = 0;    // schedule: reader column, measured from leftX
    std::uint16_t count = 0; // copies of the view's report parameters
    std::uint16_t startWeek = 0;
};

// Resolution, top margin pixels and left margin pixels for the device. The top margin is
// resolution y × setting / 100, half an inch instead when that exceeds an inch, plus a third of
// an inch; the left margin the same without the third.
void margins(ReportLayout& layout, const Canvas& canvas, const data::Settings& settings);

// Centre x, top y, left x, row origin and the schedule's two columns; needs margins() first.
// The reader and hospitality columns stand at 3.5 and 6 inches when hospitality and readers are
// planned and the readers shown, otherwise both at 4.5 inches. The block gap is left to the
// renderer (0 unless it sets one).
void standardColumns(ReportLayout& layout, const data::Settings& settings);

// Page top of page `index` (from 0): index × 11 inches.
inline int pageTopOf(const ReportLayout& layout, int index) {
    return index * 11 * layout.resolutionY;
}

// The pages a drawing pass draws, numbered from 1. A pass always works out the pagination of
// the whole report, but draws the title band and the blocks only of these pages, so that a
// printed page costs the drawing of that page and not of the whole report.
struct PageSelection {
    int first = 1;
    int last = INT_MAX;

    static constexpr PageSelection all() { return {}; }
    static constexpr PageSelection only(int page) { return {page, page}; }
    static constexpr PageSelection range(int first, int last) { return {first, last}; }
    // Nothing drawn: the pass only counts the pages.
    static constexpr PageSelection none() { return {1, 0}; }

    constexpr bool contains(int page) const { return page >= first && page <= last; }
    bool operator==(const PageSelection&) const = default;
};

} // namespace zelvo::reports
