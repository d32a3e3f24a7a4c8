/*
 * Checks how drawn text is collected while it is painted and then turned into plain text for each
 * page. The capture canvas wraps another canvas: it forwards the calls and notes the left edge,
 * top edge and height of each text after origin and alignment are applied. The page function takes
 * such a list, sorts it into pages and lines by position, and joins the texts of a line with
 * blanks.
 */
#include "reports/page_text.hpp"

#include "reports/recording_canvas.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvo::reports {
namespace {

// The recording canvas's default font is 12 high (ascent 9) with characters 6 wide.
TEST(TextCapture, KeepsEachTextWhereItsBoxLandsAndDrawsItToo) {
    RecordingCanvas inner;
    TextCapture capture(inner);
    capture.translate(5, 100);
    capture.drawText({10, 20}, "links", HAlign::Left, VAlign::Top);
    capture.drawText({100, 20}, "rechts", HAlign::Right, VAlign::Baseline);
    capture.drawText({100, 40}, "mitte", HAlign::Centre, VAlign::Bottom);
    capture.translate(0, -100);
    capture.drawText({0, 0}, "oben", HAlign::Left, VAlign::Top);

    // The left edge is origin plus point less the alignment offset. "rechts" is 36 wide and gives
    // 5 + 100 - 36 = 69, with its top at 100 + 20 - 9 = 111 from the baseline. "mitte" is 30 wide
    // and gives 5 + 100 - 15 = 90 and 100 + 40 - 12 = 128.
    EXPECT_EQ(capture.texts(), (std::vector<CapturedText>{{15, 120, 12, "links"},
                                                          {69, 111, 12, "rechts"},
                                                          {90, 128, 12, "mitte"},
                                                          {5, 0, 12, "oben"}}));
    // Everything reached the canvas below, as given.
    const auto drawn = inner.ops(DrawKind::Text);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[1].text, "rechts");
    EXPECT_EQ(drawn[1].point, (Point{100, 20}));
    EXPECT_EQ(drawn[1].hAlign, HAlign::Right);
    // Moves of the origin add up and are passed on too: (5, 100) plus (0, -100) leaves (5, 0).
    // Without that, the inner canvas would draw in the wrong place.
    EXPECT_EQ(inner.origin(), (Point{5, 0}));
}

TEST(TextCapture, WrappedTextIsKeptWithItsHeightUnlessOnlyMeasured) {
    RecordingCanvas inner;
    TextCapture capture(inner);
    // 60 pixels hold 10 characters of 6, so the text needs more than one line.
    const Rect box{0, 50, 60, 500};
    const int measured = capture.drawWrappedText(box, "ein langer Text hier", HAlign::Left, true);
    // Measuring puts nothing on the page; keeping it would list the text twice.
    EXPECT_TRUE(capture.texts().empty());
    const int drawn = capture.drawWrappedText(box, "ein langer Text hier", HAlign::Left);
    EXPECT_EQ(drawn, measured);
    EXPECT_GT(drawn, 12); // more than one line
    EXPECT_EQ(capture.texts(), (std::vector<CapturedText>{{0, 50, drawn, "ein langer Text hier"}}));
    EXPECT_EQ(inner.ops(DrawKind::WrappedText).size(), 2u);
}

TEST(PageTexts, LinesInReadingOrderPageByPage) {
    const std::vector<CapturedText> texts{
        {300, 100, 20, "Vortrag"}, // drawn first, but right of the date on its line
        {50, 105, 20, "Dez 20"},   // within half a line: joins
        {50, 140, 20, "Heinz"},    // next line
        {50, 1200, 20, "Seite zwei"}, {50, 10, 20, ""}, // nothing to read
        {50, 5000, 20, "ganz unten"},
    };
    // Pages are 1056 high, so y = 1200 falls on page 2. y = 5000 lies beyond the last page and is
    // added to that page so that no text is lost.
    const std::vector<std::string> pages = pageTexts(texts, 1056, 2);
    EXPECT_EQ(pages, (std::vector<std::string>{"Dez 20 Vortrag\nHeinz", "Seite zwei\nganz unten"}));
}

TEST(PageTexts, AlwaysAtLeastOnePage) {
    EXPECT_EQ(pageTexts({}, 1056, 0), (std::vector<std::string>{""}));
    // With a page height of 0 there is no way to divide the texts by position, so they go on the
    // first page and the other pages stay empty.
    EXPECT_EQ(pageTexts({{0, 0, 10, "a"}}, 0, 3), (std::vector<std::string>{"a", "", ""}));
}

} // namespace
} // namespace zelvo::reports
