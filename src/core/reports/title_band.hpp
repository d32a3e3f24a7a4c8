#pragma once
// The furniture of every report page: the printed stamp at the top right and the title band.
// The schedule's date lines and the letters' header line reuse the band's box or lines.
#include "data/settings.hpp"
#include "platform/clock.hpp"
#include "reports/canvas.hpp"
#include "reports/report_fonts.hpp"
#include "reports/report_layout.hpp"

#include <string>
#include <string_view>

namespace zelvo::reports {

// The title-lines setting: 0 "Nein", 1 "Grau", 2 "Schwarz", 3 "Weiss", 4 "Farbig".
enum class TitleStyle { Plain = 0, Grey = 1, Black = 2, Lines = 3, Coloured = 4 };

// The style the settings ask for; a coloured band with colour 0, or a value beyond 4, is plain.
TitleStyle titleStyle(const data::Settings& settings);

// The band's rectangle for the given top and bottom: from centre x − 4d − d/90 to
// centre x + 4d − 3d/10, both moved right by d × left-margin setting / 100, with d the
// vertical resolution.
Rect bandRect(const ReportLayout& layout, const data::Settings& settings, int top, int bottom);

struct BandLook {
    bool transparentText = false; // text over a filled box
    bool whiteText = false;       // the box is black or dark
};

// Draws the box (grey, black or the title colour, outlined in black) or the two lines of the
// style around `rect`, and says how text on it must be drawn. Plain draws nothing.
BandLook drawBandBox(Canvas& canvas, TitleStyle style, Colour titleColour, const Rect& rect);

// "Gedruckt" and the date as " %d %b %Y": two-digit day, the short month name of the program's
// string table, four-digit year.
std::string printedStampText(platform::LocalDate date);

// The stamp (when the canvas is a printer, see isPrinter, and the print-date setting is on)
// and the title of the page at
// layout.pageTop: the title centred on centre x with its bottom on top y + page top, in the
// heading font. Leaves opaque black text behind and sets the cursor to 4 row heights.
void drawTitleBand(Canvas& canvas, ReportLayout& layout, const ScreenContext& context,
                   const ReportFonts& fonts, const data::Settings& settings,
                   const platform::Clock& clock, std::string_view title);

} // namespace zelvo::reports
