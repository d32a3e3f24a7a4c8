// The direct print of the talks-due list on the recording canvas: geometry, fonts and the
// 38 talks a page.
#include "reports/talks_due_print.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "reports/recording_canvas.hpp"

namespace zelvo::reports {
namespace {

constexpr Resolution kPrinter{300, 300};
constexpr ScreenContext kScreen{{96, 96}};

std::vector<TalksDueLine> linesFor(int count) {
    std::vector<TalksDueLine> lines;
    for (int n = 1; n <= count; ++n) {
        lines.push_back({n, "Titel " + std::to_string(n), n % 2 ? "Hoch" : "Mittel",
                         n == 1 ? "    -" : "Jan 10. 2027"});
    }
    return lines;
}

class TalksDuePrint : public ::testing::Test {
protected:
    int draw(int count, PageSelection pages = PageSelection::all()) {
        lines = linesFor(count);
        return drawTalksDue(canvas, "Fällige Vorträge", lines, settings, fonts, kScreen, pages);
    }
    const DrawOp& op(std::string_view text, std::size_t which = 0) {
        static const DrawOp none;
        const auto found = canvas.textOps(text);
        EXPECT_GT(found.size(), which) << text;
        if (found.size() <= which) {
            return none;
        }
        kept = found[which];
        return kept;
    }

    data::Settings settings; // top margin 50, left margin 20
    ReportFonts fonts{"Deu"};
    RecordingCanvas canvas{kPrinter};
    std::vector<TalksDueLine> lines;
    DrawOp kept;
};

TEST_F(TalksDuePrint, HeadingAndRowsStandWhereThePrintPutsThem) {
    ASSERT_EQ(settings.topMargin, 50);
    ASSERT_EQ(settings.leftMargin, 20);
    EXPECT_EQ(draw(2), 1);
    // Top 300 × 50 / 100; left 300 × 20 / 100; the text font scaled to 50 pixels, Y / 6 = 50,
    // so lines are 55 apart.
    const TalksDueGeometry g = talksDueGeometry(canvas, settings, fonts, kScreen);
    EXPECT_EQ(g.top, 150);
    EXPECT_EQ(g.left, 60);
    EXPECT_EQ(g.priorityX, 60 + 1575);
    EXPECT_EQ(g.lastHeardX, 60 + 1950);
    EXPECT_EQ(g.lineHeight, 55);

    const DrawOp& title = op("Fällige Vorträge");
    EXPECT_EQ(title.point, (Point{60, 150}));
    EXPECT_EQ(title.vAlign, VAlign::Top);
    EXPECT_EQ(title.font.height,
              makeFont(fonts.get(FontRole::Heading).font, true, kScreen.screen, kPrinter).height);
    EXPECT_EQ(op("Vortrag").point, (Point{60, 150 + 2 * 55}));
    EXPECT_EQ(op("Vorrang").point, (Point{1635, 260}));
    EXPECT_EQ(op("Letzte:  ").point, (Point{2010, 260}));
    EXPECT_TRUE(op("Vorrang").font.italic); // the description font

    const int row = 150 + 3 * 55;
    EXPECT_EQ(op("1").point, (Point{60, row}));
    EXPECT_EQ(op("1").font.height, -50);
    const DrawOp& talkTitle = op("Titel 1");
    EXPECT_EQ(talkTitle.point, (Point{60 + 100, row + 7}));
    const FontDesc list =
        makeFont(fixedFont(FixedFont::List, "Deu"), true, kScreen.screen, kPrinter);
    EXPECT_EQ(talkTitle.font, list);
    EXPECT_EQ(op("Hoch").point, (Point{1635, row}));
    EXPECT_EQ(op("    -").point, (Point{2010 - 30, row}));
    EXPECT_EQ(op("Mittel").point, (Point{1635, row + 55}));
    EXPECT_EQ(op("Jan 10. 2027").font, list);
}

TEST_F(TalksDuePrint, ThirtyEightTalksFillAPageBeforeTheHeadingRepeats) {
    EXPECT_EQ(draw(38), 1);
    canvas.clear();
    EXPECT_EQ(draw(39), 2);
    const int pageTop = 11 * 300;
    EXPECT_EQ(op("38").point, (Point{60, 150 + 40 * 55}));
    EXPECT_EQ(op("39").point, (Point{60, pageTop + 150 + 3 * 55}));
    EXPECT_EQ(op("Fällige Vorträge", 1).point, (Point{60, pageTop + 150}));
    EXPECT_EQ(op("Vorrang", 1).point, (Point{1635, pageTop + 260}));
    EXPECT_EQ(canvas.textOps("Fällige Vorträge").size(), 2u);

    // Page 2 alone draws its heading and its one talk.
    canvas.clear();
    EXPECT_EQ(draw(39, PageSelection::only(2)), 2);
    EXPECT_EQ(canvas.textOps("Fällige Vorträge").size(), 1u);
    EXPECT_TRUE(canvas.textOps("Titel 38").empty());
    EXPECT_EQ(canvas.textOps("Titel 39").size(), 1u);
    canvas.clear();
    EXPECT_EQ(draw(76), 2);
    EXPECT_EQ(draw(77, PageSelection::none()), 3);
}

TEST_F(TalksDuePrint, AnEmptyListPrintsOnePageWithTheHeading) {
    EXPECT_EQ(draw(0), 1);
    EXPECT_EQ(canvas.textOps("Fällige Vorträge").size(), 1u);
    EXPECT_EQ(canvas.ops(DrawKind::Text).size(), 4u);
}

TEST_F(TalksDuePrint, MarginsBeyondAnInchFallBackAndTheScreenIsNotScaled) {
    settings.topMargin = 150; // an odd stored value: more than an inch
    RecordingCanvas screen{kScreen.screen};
    const TalksDueGeometry g = talksDueGeometry(screen, settings, fonts, kScreen);
    EXPECT_EQ(g.top, 48);
    // The text font of 16 pixels beats 96 / 6.
    EXPECT_EQ(g.lineHeight, 17);
    settings.topMargin = 99;
    EXPECT_EQ(talksDueGeometry(screen, settings, fonts, kScreen).top, 95);
}

} // namespace
} // namespace zelvo::reports
