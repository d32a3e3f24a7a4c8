/*
 * Pins down the arithmetic that turns margin settings into pixel positions, and the colour helpers
 * that decide between black and white text. The layout tests follow the order the functions need:
 * a canvas supplies the resolution, margins() stores it with the margins in a ReportLayout, and
 * standardColumns() continues from that same object. The colour tests call free functions and
 * share no state with the layout.
 */
#include "reports/colour.hpp"
#include "reports/recording_canvas.hpp"
#include "reports/report_layout.hpp"

#include "print_helpers.hpp"

#include <gtest/gtest.h>

namespace zelvo::reports {
namespace {

TEST(Margins, TopGetsAThirdInchAndBothFallBackToHalfAnInchAboveOne) {
    struct Case {
        Resolution res;
        int top, left;
        int topPixels, leftPixels;
    };
    // Settings are hundredths of an inch and results round down: top 50 at 200 dpi is 100 plus a
    // third of an inch, 200 / 3 = 66; left 20 at 96 dpi is 19.2, so 19. The third is added even to
    // a top margin of 0.
    const Case cases[] = {
        {{300, 300}, 50, 20, 150 + 100, 60},    {{300, 300}, 0, 0, 100, 0},
        {{300, 300}, 99, 99, 297 + 100, 297},   // 0.99 inch: no fallback
        {{300, 300}, 100, 100, 300 + 100, 300}, // exactly one inch is kept
        {{300, 300}, 101, 101, 150 + 100, 150}, // above one inch: half an inch
        {{300, 300}, 255, 255, 150 + 100, 150}, {{96, 96}, 50, 20, 48 + 32, 19},
        {{600, 200}, 50, 20, 100 + 66, 120}, // top follows y, left follows x
    };
    for (const Case& c : cases) {
        data::Settings settings;
        settings.topMargin = static_cast<std::uint8_t>(c.top);
        settings.leftMargin = static_cast<std::uint8_t>(c.left);
        RecordingCanvas canvas(c.res);
        ReportLayout layout;
        margins(layout, canvas, settings);
        EXPECT_EQ(layout.resolutionX, c.res.x);
        EXPECT_EQ(layout.resolutionY, c.res.y);
        EXPECT_EQ(layout.topMarginPixels, c.topPixels) << c.top << " at " << c.res.y;
        EXPECT_EQ(layout.leftMarginPixels, c.leftPixels) << c.left << " at " << c.res.x;
    }
}

TEST(StandardColumns, PositionsFromTheMarginsAndTheScheduleOptions) {
    struct Case {
        bool hospitality, reader, show;
        int first, second;
    };
    // Only the case with all three options on splits the columns; the others put both at 4.5
    // inches, 1350 pixels.
    const Case cases[] = {
        {true, true, true, 1050, 1800}, // reader at 3.5 in, hospitality at 6 in
        {true, true, false, 1350, 1350}, {true, false, true, 1350, 1350},
        {false, true, true, 1350, 1350}, {false, false, false, 1350, 1350},
    };
    for (const Case& c : cases) {
        data::Settings settings;
        settings.leftMargin = 255; // left x is not capped, unlike the left margin pixels
        settings.planHospitality = c.hospitality;
        settings.planReader = c.reader;
        settings.showReader = c.show;
        RecordingCanvas canvas({300, 300});
        ReportLayout layout;
        // Has to run before standardColumns(), which gets no canvas and so depends on the
        // resolution and top margin stored here. Left x becomes 255 × 300 / 100 = 765.
        margins(layout, canvas, settings);
        standardColumns(layout, settings);
        EXPECT_EQ(layout.centreX, 1200);
        EXPECT_EQ(layout.topY, layout.topMarginPixels);
        EXPECT_EQ(layout.rowOriginY, layout.topMarginPixels);
        EXPECT_EQ(layout.leftX, 765);
        EXPECT_EQ(layout.leftMarginPixels, 150);
        EXPECT_EQ(layout.firstColumnX, c.first);
        EXPECT_EQ(layout.secondColumnX, c.second);
        EXPECT_EQ(layout.blockGap, 0);
    }
}

TEST(Dark, WhiteTextWhereItHasTheHigherContrast) {
    struct Case {
        const char* name;
        int r, g, b;
        bool dark;
    };
    // Pure red is the surprising entry: its luminance is 1 - 0.7152 - 0.0722 = 0.2126, just bright
    // enough for black text to contrast more than white.
    const Case cases[] = {
        {"black", 0, 0, 0, true},
        {"white", 255, 255, 255, false},
        {"pure blue", 0, 0, 255, true},
        {"navy", 0x1F, 0x4E, 0x79, true},
        {"dark green", 0, 100, 0, true},
        {"yellow", 255, 255, 0, false},
        {"light green", 144, 238, 144, false},
        {"pure red", 255, 0, 0, false},
        {"light grey", 192, 192, 192, false},
        // Either side of the grey where both texts have the same contrast.
        {"grey 117", 117, 117, 117, true},
        {"grey 119", 119, 119, 119, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dark(rgb(c.r, c.g, c.b)), c.dark) << c.name;
}

TEST(Dark, LuminanceRunsFromBlackToWhite) {
    EXPECT_DOUBLE_EQ(relativeLuminance(kBlack), 0.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(kWhite), 1.0);
    EXPECT_NEAR(relativeLuminance(rgb(0, 0, 255)), 0.0722, 1e-9);
    EXPECT_NEAR(relativeLuminance(rgb(0, 255, 0)), 0.7152, 1e-9);
}

TEST(Colour, RedIsTheLowByte) {
    // A grey reads the same in either byte order, so only the next two checks fix red as the
    // lowest byte and blue as the third.
    EXPECT_EQ(rgb(192, 192, 192), 12632256u);
    EXPECT_EQ(rgb(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(blueOf(0xFF0000u), 255);
}

} // namespace
} // namespace zelvo::reports
