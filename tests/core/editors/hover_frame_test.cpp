/*
 * Moves a pointer over list entries and checks which frame each step asks to erase and which to
 * draw, with -1 meaning none.
 */
#include "editors/hover_frame.hpp"

#include <gtest/gtest.h>

namespace zelvo::editors {
namespace {

TEST(HoverFrame, FramesTheEntryUnderThePointerAndErasesThePreviousFrame) {
    HoverFrame f;
    EXPECT_TRUE(f.highlight());
    auto c = f.pointerAt(3);
    EXPECT_EQ(c.erase, -1);
    EXPECT_EQ(c.draw, 3);
    EXPECT_FALSE(f.pointerAt(3).any()); // still over the same entry
    c = f.pointerAt(5);
    EXPECT_EQ(c.erase, 3);
    EXPECT_EQ(c.draw, 5);
    c = f.pointerLeft();
    EXPECT_EQ(c.erase, 5);
    EXPECT_EQ(c.draw, -1);
    EXPECT_EQ(f.framed(), -1);
}

TEST(HoverFrame, WithHighlightingOffNothingIsFramed) {
    HoverFrame f;
    f.pointerAt(2);
    auto c = f.setHighlight(false);
    // Switching off has to hand back entry 2 for erasing, or its frame would stay visible.
    EXPECT_EQ(c.erase, 2);
    EXPECT_FALSE(f.pointerAt(4).any());
    EXPECT_EQ(f.framed(), -1);
    f.setHighlight(true);
    EXPECT_EQ(f.pointerAt(4).draw, 4);
}

} // namespace
} // namespace zelvo::editors
