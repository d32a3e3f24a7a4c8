/*
 * Checks the state behind a print preview: which pages show, how far it is zoomed, and which
 * buttons can be pressed. Pressing a button either changes that state and returns no request, or
 * leaves it alone and returns a request for the dialog to carry out. Labels and enabled flags are
 * read from the current state, so they are checked again after each press.
 */
#include "reports/print_preview_model.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zelvo::reports {
namespace {

using B = PreviewButton;

TEST(PrintPreviewModel, TwoPagesSideBySideTurnedOneAtATime) {
    PrintPreviewModel m(3);
    EXPECT_EQ(m.pagesShown(), 2);
    EXPECT_EQ(m.pageLabel(), "Seiten 1–2 von 3");
    EXPECT_FALSE(m.enabled(B::Previous));
    EXPECT_TRUE(m.enabled(B::Next));
    // The caption names the mode a press would switch to, not the one now showing.
    EXPECT_EQ(m.caption(B::PageMode), "Eine Seite");
    EXPECT_EQ(m.longestPageLabel(), "Seiten 2–3 von 3");

    EXPECT_EQ(m.press(B::Next), PreviewRequest::None);
    // A press moves by one page even with two showing, so pages 1–2 are followed by 2–3 and not by
    // 3 alone.
    EXPECT_EQ(m.firstPage(), 2);
    EXPECT_EQ(m.pageLabel(), "Seiten 2–3 von 3");
    EXPECT_FALSE(m.enabled(B::Next)); // the last page is showing
    // A press on a disabled button is ignored. Otherwise the pair would start at page 3 and need a
    // page 4.
    m.press(B::Next);
    EXPECT_EQ(m.firstPage(), 2);

    // One page at a time: the last page can come first.
    m.press(B::PageMode);
    EXPECT_FALSE(m.twoPages());
    EXPECT_EQ(m.caption(B::PageMode), "Zwei Seiten");
    EXPECT_EQ(m.pageLabel(), "Seite 2 von 3");
    // The same first page 2 now has a page after it, because only one is showing, so Next is
    // enabled again.
    EXPECT_TRUE(m.enabled(B::Next));
    m.press(B::Next);
    EXPECT_EQ(m.pageLabel(), "Seite 3 von 3");
    // Back to two pages from the last one: the pair ends at the last page.
    m.press(B::PageMode);
    // Starting a pair at page 3 would run past the end, so the first page moves back to 3 - 1 = 2.
    EXPECT_EQ(m.firstPage(), 2);
    m.press(B::Previous);
    // The first press reaches page 1; this one finds the button disabled and has no effect.
    m.press(B::Previous);
    EXPECT_EQ(m.firstPage(), 1);
    EXPECT_FALSE(m.enabled(B::Previous));
}

TEST(PrintPreviewModel, ASinglePageReportShowsOnePage) {
    // A count below 1 is treated as one page, so the labels and limits have a page to refer to.
    for (int count : {1, 0, -4}) {
        PrintPreviewModel m(count);
        EXPECT_EQ(m.pageCount(), 1);
        EXPECT_EQ(m.pagesShown(), 1);
        EXPECT_EQ(m.pageLabel(), "Seite 1 von 1");
        EXPECT_FALSE(m.enabled(B::Previous));
        EXPECT_FALSE(m.enabled(B::Next));
        EXPECT_FALSE(m.enabled(B::PageMode));
        EXPECT_EQ(m.press(B::PageMode), PreviewRequest::None);
        // The two-page setting stays on although a single page shows, so the number of pages shown
        // has to be asked for separately.
        EXPECT_TRUE(m.twoPages()); // a disabled button changes nothing
    }
}

TEST(PrintPreviewModel, ZoomStepsStopAtBothEnds) {
    PrintPreviewModel m(2);
    EXPECT_DOUBLE_EQ(m.zoom(), 1.0);
    EXPECT_FALSE(m.enabled(B::ZoomOut));
    // Ten presses are more than there are zoom steps, so the surplus ones must be ignored at the
    // top.
    for (int i = 0; i < 10; ++i)
        m.press(B::ZoomIn);
    EXPECT_DOUBLE_EQ(m.zoom(), 4.0);
    EXPECT_FALSE(m.enabled(B::ZoomIn));
    m.press(B::ZoomOut);
    // One step down from 4.0 is 3.0, which shows that the extra presses were not counted.
    EXPECT_DOUBLE_EQ(m.zoom(), 3.0);
    EXPECT_TRUE(m.enabled(B::ZoomIn));
    EXPECT_TRUE(m.enabled(B::ZoomOut));
}

TEST(PrintPreviewModel, PrintPdfAndCloseAreRequestsOfTheDialog) {
    PrintPreviewModel m(2);
    EXPECT_EQ(m.press(B::Print), PreviewRequest::Print);
    EXPECT_EQ(m.press(B::SavePdf), PreviewRequest::SavePdf);
    EXPECT_EQ(m.press(B::Close), PreviewRequest::Close);
    // Requests leave page and zoom as they were, so the preview can go on after printing or
    // saving.
    EXPECT_EQ(m.firstPage(), 1);
    EXPECT_EQ(m.zoomStep(), 0);
}

TEST(PrintPreviewModel, ButtonsInTabOrderWithTheirKeys) {
    std::string order;
    std::set<std::string_view> names;
    for (const PreviewButtonInfo& b : previewButtons()) {
        order += std::string(b.objectName) + " ";
        EXPECT_FALSE(b.name.empty()) << b.objectName; // every button has a spoken name
        EXPECT_TRUE(names.insert(b.objectName).second) << b.objectName;
        // Compares addresses: the lookup must return the very entry of the button table, which is
        // why the loop variable has to be a reference and not a copy.
        EXPECT_EQ(&previewButton(b.button), &b);
    }
    EXPECT_EQ(order, "previewPrintButton previewPdfButton previousPageButton nextPageButton "
                     "pageModeButton zoomInButton zoomOutButton closePreviewButton ");
    // Ctrl+P prints from the preview as from the main window; the pages turn with Page Up/Down.
    EXPECT_EQ(previewButton(B::Print).shortcut, "Ctrl+P");
    EXPECT_EQ(previewButton(B::Previous).shortcut, "PgUp");
    EXPECT_EQ(previewButton(B::Next).shortcut, "PgDown");
    EXPECT_EQ(previewButton(B::SavePdf).caption, "Als PDF speichern…");
}

} // namespace
} // namespace zelvo::reports
