/*
 * Draws title bands and print-date stamps onto a recording canvas and compares the recorded
 * operations with device coordinates worked out by hand. The tests first let margins fill the
 * layout from the canvas and settings, then set the page top or row height where needed, because
 * drawTitleBand reads its geometry from that layout. A fixed clock keeps the stamp text constant,
 * and a fresh canvas for each case keeps the operation counts exact. The last test checks the
 * stamp text alone, without a canvas.
 */
#include "reports/recording_canvas.hpp"
#include "reports/title_band.hpp"

#include "print_helpers.hpp"

#include <gtest/gtest.h>

namespace zelvo::reports {
namespace {

// The 96-dpi reference for scaling font heights, and the resolution by which a device is
// recognised as the screen.
const ScreenContext kScreen{{96, 96}};
const platform::FixedClock kClock({2024, 12, 5});
// Differs from both black and white, so the recorded text colour shows whether the heading's own
// colour was kept or replaced.
constexpr Colour kGreen = rgb(0, 128, 0);

struct Drawn {
    RecordingCanvas canvas{{300, 300}};
    ReportLayout layout;
};

// One band on page 2 (page top 3300) of a 300-dpi printer with top margin 50 and left 20.
void drawBand(Drawn& d, const data::Settings& settings, const ReportFonts& fonts) {
    // pageTopOf takes the layout, so margins has to run first. Its page index starts at zero: 1
    // gives 3300 here.
    margins(d.layout, d.canvas, settings);
    standardColumns(d.layout, settings);
    d.layout.rowHeight = 75;
    d.layout.pageTop = pageTopOf(d.layout, 1);
    drawTitleBand(d.canvas, d.layout, kScreen, fonts, settings, kClock, "Planung Öffentliche");
}

TEST(TitleBand, EachStyleDrawsItsBoxOrLinesAndTextColour) {
    // Filled means a fill plus a black outline on the same rectangle; Lines means two horizontal
    // strokes with neither fill nor outline.
    enum class Box { None, Filled, Lines };
    struct Case {
        int lines;
        Colour colour;
        Box box;
        Colour fill;
        Colour text;
        BackgroundMode background;
    };
    // Only style 4 takes its fill from a freely chosen line colour: dark fills turn the text
    // white, light ones keep the heading's green. Style 2 fills black although the line colour is
    // light grey. Filled cases expect a transparent text background, so that the title doesn't
    // paint over the fill.
    const Case cases[] = {
        {0, kLightGrey, Box::None, 0, kGreen, BackgroundMode::Opaque},
        {1, kLightGrey, Box::Filled, kLightGrey, kGreen, BackgroundMode::Transparent},
        {2, kLightGrey, Box::Filled, kBlack, kWhite, BackgroundMode::Transparent},
        {3, kLightGrey, Box::Lines, 0, kGreen, BackgroundMode::Opaque},
        {4, 0, Box::None, 0, kGreen, BackgroundMode::Opaque}, // colour 0 is plain
        {4, rgb(0, 0, 128), Box::Filled, rgb(0, 0, 128), kWhite, BackgroundMode::Transparent},
        {4, rgb(255, 255, 0), Box::Filled, rgb(255, 255, 0), kGreen, BackgroundMode::Transparent},
        // Blue is dark by its luminance although its blue part is at full strength.
        {4, rgb(0, 0, 255), Box::Filled, rgb(0, 0, 255), kWhite, BackgroundMode::Transparent},
        {4, rgb(144, 238, 144), Box::Filled, rgb(144, 238, 144), kGreen,
         BackgroundMode::Transparent},
        {7, kLightGrey, Box::None, 0, kGreen, BackgroundMode::Opaque}, // unknown style: plain
    };
    // Baseline = top y 250 + page top 3300; font height -27 × 300 / 96 = -84.
    const Rect expectedBox{57, 3550 - 3 - 84, 2370, 3553};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << c.lines << " colour " << c.colour);
        data::Settings settings;
        settings.lines = static_cast<std::uint8_t>(c.lines);
        settings.lineColour = c.colour;
        ReportFonts fonts("Deu");
        // This is a local copy, so the new colour reaches the band only through the set call
        // below.
        ColouredFont heading = fonts.get(FontRole::Heading);
        heading.colour = kGreen;
        fonts.set(FontRole::Heading, heading);
        Drawn d;
        drawBand(d, settings, fonts);

        const auto fills = d.canvas.ops(DrawKind::Fill);
        const auto rects = d.canvas.ops(DrawKind::Rect);
        const auto lines = d.canvas.ops(DrawKind::Line);
        switch (c.box) {
        case Box::None:
            EXPECT_TRUE(fills.empty());
            EXPECT_TRUE(rects.empty());
            EXPECT_TRUE(lines.empty());
            break;
        case Box::Filled:
            // Stops the test on a wrong count, since indexing an empty result would be undefined.
            ASSERT_EQ(fills.size(), 1u);
            EXPECT_EQ(fills[0].rect, expectedBox);
            EXPECT_EQ(fills[0].fillColour, c.fill);
            ASSERT_EQ(rects.size(), 1u);
            EXPECT_EQ(rects[0].rect, expectedBox);
            EXPECT_EQ(rects[0].penColour, kBlack);
            EXPECT_TRUE(lines.empty());
            break;
        case Box::Lines: {
            EXPECT_TRUE(fills.empty());
            EXPECT_TRUE(rects.empty());
            ASSERT_EQ(lines.size(), 2u);
            // The strokes lie one pixel above the box edges, at y 3552 and 3462, and the bottom
            // one is drawn first.
            const Rect up = expectedBox.translated(0, -1);
            EXPECT_EQ(lines[0].point, (Point{up.left, up.bottom}));
            EXPECT_EQ(lines[0].to, (Point{up.right, up.bottom}));
            EXPECT_EQ(lines[1].point, (Point{up.left, up.top}));
            EXPECT_EQ(lines[1].to, (Point{up.right, up.top}));
            EXPECT_EQ(lines[0].penColour, kBlack);
            break;
        }
        }

        const auto titles = d.canvas.textOps("Planung Öffentliche");
        ASSERT_EQ(titles.size(), 1u);
        // The left margin moves the box but not the title, which stays centred on 4 × 300 = 1200.
        EXPECT_EQ(titles[0].point, (Point{1200, 3550}));
        EXPECT_EQ(titles[0].hAlign, HAlign::Centre);
        EXPECT_EQ(titles[0].vAlign, VAlign::Bottom);
        EXPECT_EQ(titles[0].font.height, -84);
        EXPECT_EQ(titles[0].font.face, "Arial");
        EXPECT_EQ(titles[0].textColour, c.text);
        EXPECT_EQ(titles[0].background, c.background);

        // The band must restore the canvas state even after white text on a transparent
        // background, or later drawing would inherit it. The cursor is relative to the page: it is
        // 300 although the page starts at 3300.
        EXPECT_EQ(d.canvas.textColour(), kBlack);
        EXPECT_EQ(d.canvas.backgroundMode(), BackgroundMode::Opaque);
        EXPECT_EQ(d.layout.cursor, 300);
    }
}

TEST(TitleBand, BoxFollowsTheLeftMarginAndTheVerticalResolution) {
    data::Settings settings;
    settings.lines = 2;
    settings.leftMargin = 0;
    settings.topMargin = 0;
    RecordingCanvas canvas({600, 300});
    ReportLayout layout;
    margins(layout, canvas, settings);
    standardColumns(layout, settings);
    ReportFonts fonts("Deu");
    drawTitleBand(canvas, layout, kScreen, fonts, settings, kClock, "T");
    // d is the vertical resolution for both directions; centre x is 4 × resolution x.
    const auto fills = canvas.ops(DrawKind::Fill);
    ASSERT_EQ(fills.size(), 1u);
    // With unequal resolutions the centre is 4 × 600 = 2400, while the half width is 4 × 300 =
    // 1200. Zero margins leave the baseline at 100, so the box runs from 13 to 103.
    EXPECT_EQ(fills[0].rect, (Rect{2400 - 1200 - 3, 100 - 3 - 84, 2400 + 1200 - 90, 103}));
}

TEST(TitleBand, StampOnlyWhenPrintingWithThePrintDateOn) {
    struct Case {
        Resolution device;
        bool printDate;
        bool stamp;
    };
    const Case cases[] = {
        {{300, 300}, true, true},
        {{300, 300}, false, false},
        {{96, 96}, true, false},  // the screen
        {{96, 300}, true, false}, // a printer with the screen's resolution counts as the screen
    };
    for (const Case& c : cases) {
        data::Settings settings;
        settings.printDate = c.printDate;
        ReportFonts fonts("Deu");
        RecordingCanvas canvas(c.device);
        ReportLayout layout;
        margins(layout, canvas, settings);
        standardColumns(layout, settings);
        // Index 2 is the third page, whose top is 2 × 3300 = 6600; the stamp is expected exactly
        // there.
        layout.pageTop = pageTopOf(layout, 2);
        drawTitleBand(canvas, layout, kScreen, fonts, settings, kClock, "Titel");

        const auto stamps = canvas.textOps("Gedruckt 05 Dez 2024");
        // Checks for absence as well as presence, so the cases without a stamp are finished after
        // this line.
        ASSERT_EQ(stamps.size(), c.stamp ? 1u : 0u) << c.device.x << " " << c.printDate;
        if (!c.stamp)
            continue;
        EXPECT_EQ(stamps[0].point, (Point{2400 - 75, 6600}));
        EXPECT_EQ(stamps[0].hAlign, HAlign::Right);
        EXPECT_EQ(stamps[0].vAlign, VAlign::Top);
        EXPECT_EQ(stamps[0].font.height, -28); // -9 × 300 / 96
        EXPECT_EQ(stamps[0].font.face, "Times New Roman");
        EXPECT_EQ(stamps[0].textColour, kBlack);
        // The stamp comes before the title.
        EXPECT_EQ(canvas.ops().front().text, "Gedruckt 05 Dez 2024");
    }
}

TEST(TitleBand, StampFontFollowsTheLanguageTag) {
    data::Settings settings;
    settings.printDate = 1;
    ReportFonts fonts("rus");
    RecordingCanvas canvas({300, 300});
    ReportLayout layout;
    margins(layout, canvas, settings);
    drawTitleBand(canvas, layout, kScreen, fonts, settings, kClock, "T");
    // Calling front on an empty list would be undefined, so a missing stamp has to end the test
    // here.
    ASSERT_FALSE(canvas.ops().empty());
    EXPECT_EQ(canvas.ops().front().font.charSet, 204);
}

TEST(PrintedStamp, GermanShortMonthsAndTwoDigitDay) {
    struct Case {
        platform::LocalDate date;
        const char* text;
    };
    // Dez, Okt and Mai differ from the English short forms, March is written without an umlaut,
    // and days below ten get a leading zero.
    const Case cases[] = {
        {{2024, 12, 5}, "Gedruckt 05 Dez 2024"}, {{2025, 3, 31}, "Gedruckt 31 Mar 2025"},
        {{2026, 10, 1}, "Gedruckt 01 Okt 2026"}, {{2023, 1, 15}, "Gedruckt 15 Jan 2023"},
        {{2023, 5, 9}, "Gedruckt 09 Mai 2023"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printedStampText(c.date), c.text);
}

} // namespace
} // namespace zelvo::reports
