/*
 * Checks the canvas that other report tests draw on, which notes each drawing call instead of
 * painting it. Its text metrics are computed from the font height alone, so expected positions can
 * be worked out by hand on any machine. Each noted call carries the origin and clip in force at
 * that moment, so later moves and pops do not alter earlier entries.
 */
#include "reports/recording_canvas.hpp"

#include "support/temp_dir.hpp"

#include "print_helpers.hpp"

#include <gtest/gtest.h>

namespace zelvo::reports {
namespace {

TEST(RecordingCanvas, MetricsFollowTheFontHeightAndCountCodePoints) {
    RecordingCanvas canvas({300, 300});
    FontDesc font;
    font.height = -50;
    canvas.setFont(font);
    // The sign of the height is ignored. Ascent is four fifths of it, descent the rest, and a
    // character is half the height wide: 50 gives 40, 10 and 25.
    EXPECT_EQ(canvas.textMetrics(), (TextMetrics{50, 40, 10, 25}));
    EXPECT_EQ(canvas.textWidth("Grüße"), 5 * 25); // umlauts count once
    font.height = 30;
    font.width = 7;
    canvas.setFont(font);
    // A font width other than 0 replaces the half height, so characters are 7 wide here and not
    // 15.
    EXPECT_EQ(canvas.textMetrics(), (TextMetrics{30, 24, 6, 7}));
}

TEST(RecordingCanvas, WrapsOnBlanksAndReportsTheHeightUsed) {
    RecordingCanvas canvas;
    FontDesc font;
    font.height = -10; // 5 pixels per character
    canvas.setFont(font);
    // 20 characters per line.
    const Rect box{0, 0, 100, 20};
    // "eins zwei drei vier" has 19 characters and fits; adding "fünf" would make 24. The blank at
    // the break is dropped.
    EXPECT_EQ(canvas.wrapLines("eins zwei drei vier fünf sechs", 100),
              (std::vector<std::string>{"eins zwei drei vier", "fünf sechs"}));
    EXPECT_EQ(canvas.drawWrappedText(box, "eins zwei drei vier fünf sechs", HAlign::Left), 20);
    // A newline breaks the line even though there is room left, so two lines of 10 give 20.
    EXPECT_EQ(canvas.drawWrappedText(box, "ein Wort\nzwei", HAlign::Left, true), 20);
    EXPECT_EQ(canvas.drawWrappedText(box, "", HAlign::Left), 0);
    const auto wrapped = canvas.ops(DrawKind::WrappedText);
    // Measuring and drawing an empty text are recorded as well, so tests that count entries have
    // to expect them.
    ASSERT_EQ(wrapped.size(), 3u);
    EXPECT_FALSE(wrapped[0].calcOnly);
    EXPECT_TRUE(wrapped[1].calcOnly);
    // A word longer than the line stands alone.
    EXPECT_EQ(canvas.wrapLines("a Donaudampfschifffahrtsgesellschaft b", 50).size(), 3u);
}

TEST(RecordingCanvas, ClipsStayOnTheDeviceWhileTheOriginMoves) {
    RecordingCanvas canvas;
    canvas.translate(0, -3300);
    canvas.pushClip({0, 3300, 2400, 6600}); // page 2 band on the paper
    canvas.drawText({10, 3400}, "x", HAlign::Left, VAlign::Top);
    canvas.pushClip({0, 3300, 1200, 4000});
    canvas.drawLine({0, 3500}, {10, 3500});
    canvas.popClip();
    canvas.popClip();
    canvas.popClip(); // one too many is harmless
    canvas.drawText({0, 0}, "y", HAlign::Left, VAlign::Top);

    const auto texts = canvas.ops(DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    // A clip is converted when it is pushed: with the origin at -3300, top 3300 becomes 0 and
    // bottom 6600 becomes 3300.
    EXPECT_EQ(texts[0].clip, (Rect{0, 0, 2400, 3300}));
    EXPECT_EQ(texts[0].origin, (Point{0, -3300}));
    EXPECT_EQ(canvas.ops(DrawKind::Line)[0].clip, (Rect{0, 0, 1200, 700}));
    EXPECT_FALSE(texts[1].clip.has_value());
    // The surplus pop must leave the depth at 0; counting below it would wrap round to a huge
    // unsigned number.
    EXPECT_EQ(canvas.clipDepth(), 0u);
}

TEST(RecordingCanvas, PictureLoadsWhenTheFileHasContent) {
    testing::TempDir dir;
    // By default, having content is enough to count as loaded; three bytes are not a complete
    // picture.
    dir.write("map.jpg", std::string("\xFF\xD8\xFF"));
    dir.write("empty.jpg", std::string());
    RecordingCanvas canvas;
    const Rect r{75, 1350, 2175, 2850};
    EXPECT_TRUE(canvas.drawPicture((dir / "map.jpg").string(), r));
    EXPECT_FALSE(canvas.drawPicture((dir / "empty.jpg").string(), r));
    EXPECT_FALSE(canvas.drawPicture((dir / "missing.jpg").string(), r));
    // A loader that is set makes the decision itself, so the same file now fails.
    canvas.setPictureLoader([](const std::string&) { return false; });
    EXPECT_FALSE(canvas.drawPicture((dir / "map.jpg").string(), r));
    const auto pictures = canvas.ops(DrawKind::Picture);
    // Failed attempts are recorded too, and the result field tells them apart from the successful
    // one.
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[0].rect, r);
    EXPECT_EQ(pictures[0].result, 1);
}

} // namespace
} // namespace zelvo::reports
