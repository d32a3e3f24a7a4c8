/*
 * Fills the layout record in two steps: margins() stores the device resolution and margins, and
 * standardColumns() derives the column positions from them, so it must run second.
 */
#include "reports/report_layout.hpp"

namespace zelvo::reports {

void margins(ReportLayout& layout, const Canvas& canvas, const data::Settings& settings) {
    const Resolution res = canvas.resolution();
    layout.resolutionX = res.x;
    layout.resolutionY = res.y;

    int top = res.y * settings.topMargin / 100;
    if (top > res.y)
        top = res.y / 2;
    layout.topMarginPixels = top + res.y / 3;

    int left = res.x * settings.leftMargin / 100;
    if (left > res.x)
        left = res.x / 2;
    layout.leftMarginPixels = left;
}

void standardColumns(ReportLayout& layout, const data::Settings& settings) {
    const int inch = layout.resolutionX;
    layout.centreX = 4 * inch;
    layout.topY = layout.topMarginPixels;
    // Not capped, unlike leftMarginPixels: at 600 pixels per inch a setting of 150 gives 900 here
    // but 300 there.
    layout.leftX = inch * settings.leftMargin / 100;
    layout.rowOriginY = layout.topMarginPixels;
    if (settings.planHospitality && settings.planReader && settings.showReader) {
        layout.firstColumnX = 3 * inch + inch / 2;
        layout.secondColumnX = 6 * inch;
    } else {
        layout.firstColumnX = 4 * inch + inch / 2;
        layout.secondColumnX = 4 * inch + inch / 2;
    }
}

} // namespace zelvo::reports
