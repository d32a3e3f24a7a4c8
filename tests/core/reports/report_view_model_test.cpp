#include "reports/report_view_model.hpp"

#include "print_helpers.hpp"
#include "reports/recording_canvas.hpp"
#include "support/case_name.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvo::reports {
namespace {

// ---- The reports -----------------------------------------------------------------------------

TEST(ReportViewModelReports, TableHoldsTheFourteenReportsWithTheirCommands) {
    const auto table = reportTable();
    ASSERT_EQ(table.size(), 14u);
    const int commands[] = {32866, 32877, 32878, 32880, 32883, 32885, 32887,
                            32888, 32890, 32891, 32893, 32894, 32895, 32896};
    for (int id = 1; id <= 14; ++id) {
        const ReportInfo* info = reportInfo(id);
        ASSERT_NE(info, nullptr) << id;
        EXPECT_EQ(info->id, id);
        EXPECT_EQ(info->commandId, commands[id - 1]) << id;
        EXPECT_EQ(reportForCommand(info->commandId), info);
        // Every report of the table is drawn by this build.
        EXPECT_TRUE(info->available) << id;
    }
    EXPECT_EQ(reportInfo(0), nullptr);
    EXPECT_EQ(reportInfo(15), nullptr);
    EXPECT_EQ(reportInfo(-3), nullptr);
    EXPECT_EQ(reportForCommand(57607), nullptr);
    EXPECT_EQ(reportInfo(1)->menuEntry, "&Planung");
    EXPECT_EQ(reportInfo(12)->menuEntry, " Arbeitsblatt örtliche Vorträge ");
}

// Only the ampersand and the outer blanks go; blanks inside the entry stay, as in "Redner -
// Vorträge.pdf". An id without a report gets the general name "Bericht.pdf" instead of failing.
TEST(ReportViewModelReports, PdfFileNameIsTheMenuEntryWithoutAmpersandAndBlanks) {
    EXPECT_EQ(pdfFileName(kScheduleReport), "Planung.pdf");
    EXPECT_EQ(pdfFileName(2), "Redner - Vorträge.pdf");
    EXPECT_EQ(pdfFileName(12), "Arbeitsblatt örtliche Vorträge.pdf");
    EXPECT_EQ(pdfFileName(0), "Bericht.pdf");
    EXPECT_EQ(pdfFileName(99), "Bericht.pdf");
    EXPECT_EQ(pdfChooserTitle(), "Als PDF speichern");
}

// One row per report. The name becomes part of the generated test's name, so it has to be unique
// within the suite.
struct TitleCase {
    const char* name;
    int report;
    TitleInputs inputs;
    std::string expected;
};

class ReportViewModelTitles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ReportViewModelTitles, PageTitleFollowsTheReportsRule) {
    const TitleCase& c = GetParam();
    // The lookup result is dereferenced unchecked, which holds because the cases use just the ids
    // 1 to 14.
    EXPECT_EQ(pageTitle(*reportInfo(c.report), c.inputs), c.expected);
}

// Four different strings, so that an expected title shows which input a report reads: report 1
// takes the first, report 7 joins the second and third, report 8 takes the fourth, and reports
// such as 3 or 9 ignore them all.
const TitleInputs kNames{"Mein Titel", "Köln-Süd", "Bonn-Beuel", "Hans Meier"};

INSTANTIATE_TEST_SUITE_P(
    All, ReportViewModelTitles,
    ::testing::Values(TitleCase{"Report1", 1, kNames, "Mein Titel"},
                      TitleCase{"Report2", 2, kNames, "Köln-Süd"},
                      TitleCase{"Report2WithoutNames", 2, {}, "Redner"},
                      TitleCase{"Report3", 3, kNames, "Liste der Öffentlichen Vorträge"},
                      TitleCase{"Report4", 4, kNames, "Öffentliche Vorträge"},
                      TitleCase{"Report5", 5, kNames,
                                "Einladung als Redner für einen öffentlichen Vortrag"},
                      TitleCase{"Report6", 6, kNames, ""},
                      TitleCase{"Report7", 7, kNames, "Köln-Süd - Bonn-Beuel Zuteilung"},
                      TitleCase{"Report8", 8, kNames, "Hans Meier -  Zuteilung"},
                      TitleCase{"Report9", 9, kNames, "Telefonliste - eingeladene Redner"},
                      TitleCase{"Report10", 10, kNames, "Vortragsredner außerhalb"},
                      TitleCase{"Report11", 11, kNames, "Wachtturm-Leser"},
                      TitleCase{"Report12", 12, kNames, "örtliche Vorträge"},
                      TitleCase{"Report13", 13, kNames, "Bonn-Beuel"},
                      TitleCase{"Report14", 14, kNames, "Vortrags-Koordinatoren"}),
    zelvo::testing::CaseName());

// ---- Modes -----------------------------------------------------------------------------------

TEST(ReportViewModelModes, StartsInConsoleModeWithTheSchedule) {
    ReportViewModel m("Deu");
    EXPECT_EQ(m.mode(), ViewMode::Console);
    EXPECT_EQ(m.report(), 1);
    EXPECT_EQ(m.pageCount(), 1);
    EXPECT_EQ(m.printer(), (Resolution{300, 300}));
    EXPECT_FALSE(m.printing());
    EXPECT_EQ(ReportViewModel::kPageHeight, 110);
    EXPECT_EQ(ReportViewModel::kPageWidth, 80);
}

TEST(ReportViewModelModes, OpeningAReportStoresItsParametersAndEscapeReturns) {
    ReportViewModel m("Deu");
    // Values unlike the defaults, so that finding them again after backToConsole() proves they
    // were kept and not reset.
    const ReportParameters params{1400, 8, 0, 0};
    ASSERT_TRUE(m.openReport(1, params));
    EXPECT_EQ(m.mode(), ViewMode::Report);
    EXPECT_EQ(m.parameters(), params);

    m.setPrinting(true);
    m.backToConsole();
    EXPECT_EQ(m.mode(), ViewMode::Console);
    EXPECT_FALSE(m.printing());
    // The parameters stay until the next report command.
    EXPECT_EQ(m.parameters(), params);
}

TEST(ReportViewModelModes, AReportThisBuildCannotDrawChangesNothing) {
    ReportViewModel m("Deu");
    ASSERT_TRUE(m.openReport(1, {10, 2, 0, 0}));
    m.backToConsole();
    for (int id : {0, 15}) {
        EXPECT_FALSE(m.openReport(id, {99, 9, 9, 9})) << id;
        EXPECT_EQ(m.mode(), ViewMode::Console);
        EXPECT_EQ(m.report(), 1);
        EXPECT_EQ(m.parameters(), (ReportParameters{10, 2, 0, 0}));
    }
}

TEST(ReportViewModelModes, PageCountIsAtLeastOneAndSaysWhenItChanged) {
    ReportViewModel m("Deu");
    // The count is raised to at least 1 before it is compared with the stored one. So 0 after 4 is
    // a change to 1 and returns true, while -7 after that is 1 again and returns false. The print
    // range follows as first page to last.
    EXPECT_FALSE(m.setPageCount(1));
    EXPECT_TRUE(m.setPageCount(4));
    EXPECT_EQ(m.printRange(), (PageRange{1, 4}));
    EXPECT_FALSE(m.setPageCount(4));
    EXPECT_TRUE(m.setPageCount(0));
    EXPECT_EQ(m.pageCount(), 1);
    EXPECT_FALSE(m.setPageCount(-7));
    EXPECT_EQ(m.printRange(), (PageRange{1, 1}));
}

TEST(ReportViewModelModes, PrinterResolutionFallsBackTo300AndPrinterChangesAreNoticed) {
    ReportViewModel m("Deu");
    m.setPrinterResolution(Resolution{600, 1200});
    EXPECT_EQ(m.printer(), (Resolution{600, 1200}));
    m.setPrinterResolution(std::nullopt);
    EXPECT_EQ(m.printer(), (Resolution{300, 300}));
    // One zero axis discards the whole resolution: the result is 300 by 300, not 300 by 600.
    m.setPrinterResolution(Resolution{0, 600});
    EXPECT_EQ(m.printer(), (Resolution{300, 300}));

    // usePrinter() stores the name and returns whether it differs from the one before, so asking
    // twice with the same name gives true and then false.
    EXPECT_TRUE(m.usePrinter("Laser"));
    EXPECT_EQ(m.lastPrinterName(), "Laser");
    EXPECT_FALSE(m.usePrinter("Laser"));
    EXPECT_TRUE(m.usePrinter("Tinte"));
}

// ---- Scrolling and keys ----------------------------------------------------------------------

TEST(ReportViewModelScroll, ExtentsInReportAndConsoleMode) {
    const Resolution screen{96, 96};
    // The three pairs are the total size, the page step and the line step. At 96 dpi a page is 8 ×
    // 96 = 768 wide and 11 × 96 = 1056 high; the page step is 2 inches across and 4 down, the line
    // step 96 / 10 = 9 across and 96 / 6 = 16 down.
    EXPECT_EQ(reportScrollExtents(1, 3, screen),
              (ScrollExtents{{768, 3 * 11 * 96}, {192, 384}, {9, 16}}));
    // Report 3's pages count 12 inches on the screen.
    EXPECT_EQ(reportScrollExtents(3, 2, screen).total, (Size{768, 2 * 12 * 96}));
    // A page count of 0 is measured as one page: 8 × 120 = 960 by 11 × 100 = 1100.
    EXPECT_EQ(reportScrollExtents(1, 0, {120, 100}).total, (Size{960, 1100}));
    // The console's total is its own canvas size, with steps of one inch and a quarter of an inch.
    EXPECT_EQ(consoleScrollExtents({500, 300}, screen),
              (ScrollExtents{{500, 300}, {96, 96}, {24, 24}}));

    ReportViewModel m("Deu");
    // The size passed in counts only in console mode. Once a report is open the same call ignores
    // it and answers from the page count: 2 × 11 × 96 = 2112.
    EXPECT_EQ(m.scrollExtents({500, 300}).total, (Size{500, 300}));
    m.openReport(1, {});
    m.setPageCount(2);
    EXPECT_EQ(m.scrollExtents({500, 300}).total, (Size{768, 2112}));
}

// A key press with the scroll position before and after it; positions are written across first,
// then down.
struct KeyCase {
    const char* name;
    ViewKey key;
    ScrollPosition from;
    ScrollPosition to;
};

class ReportViewModelKeys : public ::testing::TestWithParam<KeyCase> {};

// Two pages at 96 dpi in a 400 × 500 window: the position runs over 0..368 across and
// 0..1612 down.
TEST_P(ReportViewModelKeys, KeyMovesThePosition) {
    const KeyCase& c = GetParam();
    ReportViewModel m("Deu");
    m.openReport(1, {});
    m.setPageCount(2);
    // The limits are the total minus the window: 768 - 400 = 368 and 2112 - 500 = 1612. The
    // position is pulled into them after the step, so PageDown from 1500 reaches 1884 and ends at
    // 1612. Both axes are pulled in, even by a key that moves just one, as the last case shows.
    const KeyOutcome out = m.key(c.key, c.from, {400, 500});
    EXPECT_EQ(out.position, c.to) << c.name;
    EXPECT_EQ(out.mode, ViewMode::Report);
    EXPECT_EQ(m.mode(), ViewMode::Report);
}

INSTANTIATE_TEST_SUITE_P(
    All, ReportViewModelKeys,
    ::testing::Values(KeyCase{"PageDown", ViewKey::PageDown, {0, 0}, {0, 384}},
                      KeyCase{"PageDownAtEnd", ViewKey::PageDown, {0, 1500}, {0, 1612}},
                      KeyCase{"PageUp", ViewKey::PageUp, {10, 1000}, {10, 616}},
                      KeyCase{"PageUpAtTop", ViewKey::PageUp, {0, 100}, {0, 0}},
                      KeyCase{"Home", ViewKey::Home, {200, 900}, {0, 0}},
                      KeyCase{"End", ViewKey::End, {0, 0}, {368, 1612}},
                      KeyCase{"Down", ViewKey::Down, {0, 0}, {0, 16}},
                      KeyCase{"Up", ViewKey::Up, {0, 10}, {0, 0}},
                      KeyCase{"Right", ViewKey::Right, {0, 0}, {9, 0}},
                      KeyCase{"RightAtEdge", ViewKey::Right, {365, 0}, {368, 0}},
                      KeyCase{"Left", ViewKey::Left, {50, 0}, {41, 0}},
                      KeyCase{"OutOfRangeIsPulledIn", ViewKey::Up, {9999, 9999}, {368, 1612}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ReportViewModelScroll, WindowLargerThanTheCanvasDoesNotScroll) {
    // One page is 768 × 1056, smaller than the window. Total minus window would be negative, 768 -
    // 2000 = -1232, so the limit must stop at 0 or End would scroll to a negative position.
    const ScrollExtents e = reportScrollExtents(1, 1, {96, 96});
    EXPECT_EQ(applyKey(ViewKey::End, {0, 0}, e, {2000, 3000}, ViewMode::Report).position,
              (ScrollPosition{0, 0}));
    EXPECT_EQ(applyKey(ViewKey::PageDown, {0, 0}, e, {2000, 3000}, ViewMode::Report).position,
              (ScrollPosition{0, 0}));
}

TEST(ReportViewModelScroll, EscapeReturnsToConsoleModeAndClearsPrinting) {
    ReportViewModel m("Deu");
    m.openReport(1, {});
    m.setPrinting(true);
    // Escape goes through the same key() call as scrolling but changes the model itself; the
    // outcome repeats the new mode so the caller can react to it.
    const KeyOutcome out = m.key(ViewKey::Escape, {0, 40}, {400, 500});
    EXPECT_EQ(out.mode, ViewMode::Console);
    EXPECT_EQ(m.mode(), ViewMode::Console);
    EXPECT_FALSE(m.printing());
}

// ---- Printing --------------------------------------------------------------------------------

struct CopiesCase {
    const char* name;
    bool driver;
    int copies;
    PageRange range;
    std::vector<int> pages;
    int driverCount;
};

class ReportViewModelCopies : public ::testing::TestWithParam<CopiesCase> {};

TEST_P(ReportViewModelCopies, PagesGoToPaperInThisOrder) {
    const CopiesCase& c = GetParam();
    PrintCopies copies;
    // prepare() sets who makes the copies and comes before chosen(), which brings the answer of
    // the print dialog.
    copies.prepare(c.driver);
    copies.chosen(c.copies, c.range);
    EXPECT_EQ(copies.sequence(), c.pages) << c.name;
    EXPECT_EQ(copies.driverCopyCount(), c.driverCount) << c.name;
    // With the model repeating the range, page requests must be able to run past its last page,
    // since such a request is what starts the next copy. So the limit is lifted there, and is the
    // chosen last page when the driver repeats.
    EXPECT_EQ(copies.pageLimit(), c.driver ? c.range.last : kLiftedPageLimit) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    All, ReportViewModelCopies,
    ::testing::Values(
        // A printer that cannot make copies gets the chosen range once per copy, in order.
        CopiesCase{"ViewRepeatsRange", false, 3, {1, 3}, {1, 2, 3, 1, 2, 3, 1, 2, 3}, 1},
        CopiesCase{"ViewRepeatsPartOfRange", false, 2, {2, 3}, {2, 3, 2, 3}, 1},
        CopiesCase{"ViewOneCopy", false, 1, {1, 2}, {1, 2}, 1},
        CopiesCase{"ViewNoCopiesMeansOne", false, 0, {1, 2}, {1, 2}, 1},
        CopiesCase{"ViewSinglePage", false, 3, {2, 2}, {2, 2, 2}, 1},
        // A printer that makes copies gets each page once and the copy count.
        CopiesCase{"DriverMakesCopies", true, 3, {1, 3}, {1, 2, 3}, 3},
        CopiesCase{"DriverPartOfRange", true, 2, {2, 4}, {2, 3, 4}, 2}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ReportViewModelCopiesStepping, RestartsAtTheFirstPageWhileCopiesRemain) {
    PrintCopies copies;
    copies.prepare(false);
    copies.chosen(2, {1, 2});
    // Counts the copies still to come after the current one, so two copies start at 1.
    EXPECT_EQ(copies.copiesStill(), 1);
    EXPECT_EQ(copies.lastPage(), 2);
    EXPECT_EQ(copies.pageToPrint(1), 1);
    EXPECT_EQ(copies.pageToPrint(2), 2);
    EXPECT_EQ(copies.pageToPrint(3), 1); // beyond the range: the second copy starts
    EXPECT_EQ(copies.copiesStill(), 0);
    // After the restart, requests are numbered by page again: 2 gives page 2. Request 3 is beyond
    // the range once more, but with no copy left it ends the job with an empty result.
    EXPECT_EQ(copies.pageToPrint(2), 2);
    EXPECT_EQ(copies.pageToPrint(3), std::nullopt);
    EXPECT_EQ(copies.pageToPrint(kLiftedPageLimit + 1), std::nullopt);
}

TEST(ReportViewModelCopiesStepping, AReversedOrOddRangeIsMadeSafe) {
    PrintCopies copies;
    copies.prepare(false);
    copies.chosen(2, {3, 1});
    // A last page before the first is raised to the first: {3, 1} becomes page 3 alone, printed
    // once for each of the two copies.
    EXPECT_EQ(copies.sequence(), (std::vector<int>{3, 3}));
    // The same object is used again, so prepare() and chosen() must replace what the previous job
    // left. A first page below 1 is raised to 1.
    copies.prepare(true);
    copies.chosen(1, {-5, 2});
    EXPECT_EQ(copies.sequence(), (std::vector<int>{1, 2}));
}

TEST(ReportViewModelCopiesStepping, PagesThePrinterDoesNotHaveAreLeftOut) {
    // The range was chosen for four pages; on the printer that prints the report has three.
    PrintCopies copies;
    copies.prepare(false);
    copies.chosen(2, {2, 4});
    // The argument is the number of pages the report really has. It cuts the range 2 to 4 down to
    // 2 to 3 in each copy, not just in the last.
    EXPECT_EQ(copies.sequence(3), (std::vector<int>{2, 3, 2, 3}));
    EXPECT_EQ(copies.copiesStill(), 1); // asking for the sequence changes nothing
    // The job steps through the same pages and uses the copies up.
    EXPECT_EQ(copies.takeSequence(3), (std::vector<int>{2, 3, 2, 3}));
    EXPECT_EQ(copies.copiesStill(), 0);
    copies.prepare(true);
    copies.chosen(3, {1, 4});
    // With a driver that copies, the pages are cut in the same way, but taking the sequence leaves
    // the driver's count of 3 untouched.
    EXPECT_EQ(copies.takeSequence(2), (std::vector<int>{1, 2}));
    EXPECT_EQ(copies.driverCopyCount(), 3);
}

TEST(ReportViewModelBands, ScreenPassDrawsTheVisiblePagesAndThePageAbove) {
    ReportViewModel m("Deu");
    m.setScreenResolution({100, 100}); // pages are 1100 rows high
    // The arguments are the first row and the row after the last. Rows 0 to 1099 are page 1, so an
    // end of 1100 still needs one page and 1101 needs two. Page 1 has no page above it, so the
    // range starts there.
    EXPECT_EQ(m.visiblePages(0, 600), PageSelection::range(1, 1));
    EXPECT_EQ(m.visiblePages(0, 1100), PageSelection::range(1, 1));
    EXPECT_EQ(m.visiblePages(0, 1101), PageSelection::range(1, 2));
    // Rows of page 3 only: page 2's last block may reach into them.
    EXPECT_EQ(m.visiblePages(2300, 2900), PageSelection::range(2, 3));
    // Row 2000 is on page 2 and row 4499 on page 5; adding the page above gives 1 to 5. An empty
    // span, as in the next check, selects no page at all.
    EXPECT_EQ(m.visiblePages(2000, 4500), PageSelection::range(1, 5));
    EXPECT_EQ(m.visiblePages(500, 500), PageSelection::none());
}

TEST(ReportViewModelBands, BandOfPageNIsItsElevenInchStripShiftedToTheTop) {
    // The width comes from the x resolution and the height from y: at 600 × 1200, page 2 is 8 ×
    // 600 = 4800 wide and starts at 11 × 1200 = 13200. The shift is the negated top, which moves
    // the strip to row 0. Page numbers below 1 count as page 1.
    EXPECT_EQ(pageBand(1, {300, 300}), (PageBand{{0, 0, 2400, 3300}, {0, 0}}));
    EXPECT_EQ(pageBand(3, {300, 300}), (PageBand{{0, 6600, 2400, 9900}, {0, -6600}}));
    EXPECT_EQ(pageBand(2, {600, 1200}), (PageBand{{0, 13200, 4800, 26400}, {0, -13200}}));
    EXPECT_EQ(pageBand(0, {300, 300}), pageBand(1, {300, 300}));
}

// A report of three pages that writes its page number at the top of each page and a line that
// runs across the border between pages 2 and 3.
void drawThreePages(Canvas& canvas) {
    const int h = 11 * canvas.resolution().y;
    for (int page = 0; page < 3; ++page)
        canvas.drawText({100, page * h + 50}, "Seite " + std::to_string(page + 1), HAlign::Left,
                        VAlign::Top);
    // At 300 dpi the line runs from row 6590 to 6610, so half of it belongs to page 3 and half
    // must be cut off by the clip.
    canvas.drawLine({0, 2 * h - 10}, {0, 2 * h + 10});
}

TEST(ReportViewModelBands, ThePrintedPageShowsOnlyItsBandAtThePaperOrigin) {
    const Resolution printer{300, 300};
    RecordingCanvas canvas(printer);
    const PageBand band = pageBand(3, printer);
    // The shift goes before the clip because the band is given in report coordinates. Rows 6600 to
    // 9900 then become 0 to 3300 on the paper; a clip set before the shift would lie below the
    // sheet.
    canvas.translate(band.shift.x, band.shift.y);
    canvas.pushClip(band.clip);
    drawThreePages(canvas);

    // Everything is drawn with the clip of the paper; page 3's text lands 50 pixels down.
    for (const DrawOp& op : canvas.ops()) {
        if (op.kind != DrawKind::Text && op.kind != DrawKind::Line)
            continue;
        ASSERT_TRUE(op.clip.has_value());
        EXPECT_EQ(*op.clip, (Rect{0, 0, 2400, 3300}));
        EXPECT_EQ(op.origin, (Point{0, -6600}));
    }
    const auto third = canvas.textOps("Seite 3");
    ASSERT_EQ(third.size(), 1u);
    // The recorded point stays in report coordinates and the origin is kept beside it, so their
    // sum is the place on paper: 6650 - 6600 = 50.
    EXPECT_EQ(third[0].point.y + third[0].origin.y, 50);
    const auto second = canvas.textOps("Seite 2");
    // The recording canvas keeps operations that fall outside the clip, so page 2's text is still
    // found, at 3350 - 6600 = -3250.
    ASSERT_EQ(second.size(), 1u);
    EXPECT_LT(second[0].point.y + second[0].origin.y, 0); // above the paper, clipped away
}

// ---- Fonts and the context menu --------------------------------------------------------------

TEST(ReportViewModelFonts, FontCommandsAskForTheRolesFontWithItsCaption) {
    ReportViewModel m("Deu");
    const auto heading = m.fontRequest(32868);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->role, FontRole::Heading);
    EXPECT_EQ(heading->caption, "Schriftart für Planungs-Überschrift");
    EXPECT_EQ(heading->preset, m.fonts().get(FontRole::Heading));
    // An empty caption is still a valid request. That differs from the two ids below, which ask
    // for no font and give no request: 32813 is the reset command of the context menu.
    const auto small = m.fontRequest(32803);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->role, FontRole::SmallText);
    EXPECT_EQ(small->caption, "");
    EXPECT_FALSE(m.fontRequest(32813));
    EXPECT_FALSE(m.fontRequest(57607));
}

TEST(ReportViewModelFonts, ChoiceAndResetChangeTheRoles) {
    ReportViewModel m("Deu");
    FontDesc chosen = m.fonts().get(FontRole::Speaker).font;
    chosen.face = "DejaVu Serif";
    chosen.height = -20;
    // Returns whether the role's font or colour really changed. The choice starts from the role's
    // present font, so the fields not touched here stay as they were.
    EXPECT_TRUE(m.applyFontChoice(FontRole::Speaker, chosen, rgb(0, 0, 255)));
    EXPECT_EQ(m.fonts().get(FontRole::Speaker).font.face, "DejaVu Serif");
    EXPECT_EQ(m.fonts().colour(FontRole::Speaker), rgb(0, 0, 255));
    // The same answer again changes nothing, so the view need not redraw.
    EXPECT_FALSE(m.applyFontChoice(FontRole::Speaker, chosen, rgb(0, 0, 255)));

    EXPECT_TRUE(m.resetFonts());
    EXPECT_EQ(m.fonts().get(FontRole::Speaker),
              (ColouredFont{defaultFont(FontRole::Speaker, 0), 0}));
}

TEST(ReportViewModelFonts, ResetThenLeavingWritesEveryKeyOfEveryRole) {
    testing::TempDir dir;
    data::IniFile file(dir / "zelvod.INI");
    {
        // Plays an earlier session: it saves a changed height to disk, which the second model then
        // loads.
        ReportViewModel first("Deu");
        first.fonts().load(file);
        FontDesc big = first.fonts().get(FontRole::Text).font;
        big.height = -30;
        first.applyFontChoice(FontRole::Text, big, 0);
        ASSERT_TRUE(first.fonts().save(file));
    }
    // Someone removes a key by hand; a reset must write it again.
    ASSERT_TRUE(file.removeKey("Schrift Datum", "FaceName"));
    ReportViewModel m("Deu");
    m.fonts().load(file);
    // Confirms that the changed height did arrive, so the -16 at the end comes from the reset and
    // not from a save that was lost.
    EXPECT_EQ(m.fonts().get(FontRole::Text).font.height, -30);
    m.resetFonts();
    ASSERT_TRUE(m.fonts().save(file));
    const data::IniText text = file.read();
    // Goes through the roles that were already at their defaults as well: saving after a reset
    // must write all eight keys, not just values that differ.
    for (FontRole role : kFontRoles)
        for (const char* key : {"Höhe", "Breite", "Italic", "Underline", "PitchAndFamily",
                                "FaceName", "CharSet", "RGB"})
            EXPECT_TRUE(text.value(fontRoleInfo(role).section, key))
                << fontRoleInfo(role).section << "/" << key;
    EXPECT_EQ(text.value("Schrift", "Höhe"), "-16");
}

TEST(ReportViewModelFonts, ScheduleContextMenuOnlyWhileTheScheduleIsShown) {
    ReportViewModel m("Deu");
    EXPECT_TRUE(m.contextMenu().empty());
    m.openReport(1, {});
    const auto entries = m.contextMenu();
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_EQ(entries[0].kind, ContextEntryKind::Settings);
    EXPECT_EQ(entries[0].label, "Einstellungen");
    EXPECT_EQ(entries[0].commandId, 32864);
    const std::pair<std::string_view, FontRole> fonts[] = {
        {"Schriftart Leser", FontRole::Heading},
        {"Schrift Datum", FontRole::Date},
        {"Schrift Vortrag", FontRole::Talk},
        {"Schriftart Beschreibung", FontRole::Description},
        {"Schriftart Redner", FontRole::Speaker},
        {"Schrift Text", FontRole::Text}};
    // The six font entries sit between the settings entry and the reset entry, hence i + 1. Each
    // carries its role's own command id, the kind that fontRequest() takes.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(entries[i + 1].kind, ContextEntryKind::Font);
        EXPECT_EQ(entries[i + 1].label, fonts[i].first);
        EXPECT_EQ(entries[i + 1].role, fonts[i].second);
        EXPECT_EQ(entries[i + 1].commandId, fontRoleInfo(fonts[i].second).commandId);
    }
    EXPECT_EQ(entries[7].kind, ContextEntryKind::ResetFonts);
    EXPECT_EQ(entries[7].label, "Reset Fonts to Defaults");
    EXPECT_EQ(entries[7].commandId, 32813);
    m.backToConsole();
    EXPECT_TRUE(m.contextMenu().empty());
}

TEST(ReportViewModelFonts, FontsMenuInMenuOrder) {
    const auto menu = fontsMenu();
    ASSERT_EQ(menu.size(), 8u);
    const std::string_view captions[] = {"&Überschrift", "&Datum", "&Vorträge",     "&Erklärungen",
                                         "&Redner",      "&Text",  "&Kleiner Text", "&Fehler"};
    const int ids[] = {32868, 32867, 32869, 32872, 32870, 32791, 32803, 32813};
    for (std::size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i].caption, captions[i]);
        EXPECT_EQ(menu[i].commandId, ids[i]);
        // The first seven entries name a role. The last has none, and its id 32813 is the one the
        // context menu uses for resetting the fonts.
        EXPECT_EQ(menu[i].role.has_value(), i < 7);
    }
}

// ---- Frame geometry --------------------------------------------------------------------------

TEST(ReportViewModelFrame, ReportRectangleAtCreation) {
    FrameGeometry wide;
    wide.create({0, 0, 1920, 1080}, {96, 96});
    // 8.5 inches at 96 dpi are 816 pixels, and the frame is 20 narrower. It starts at row 2 and
    // ends 12 above the desktop's bottom: 1080 - 12 = 1068, or 600 - 12 = 588 on the small desktop
    // below.
    EXPECT_EQ(wide.reportRect(), (Rect{0, 2, 796, 1068}));

    // 800 pixels are less than 8.5 inches at 96 dpi: the width stays.
    FrameGeometry narrow;
    narrow.create({0, 0, 800, 600}, {96, 96});
    EXPECT_EQ(narrow.reportRect(), (Rect{0, 2, 800, 588}));
}

// A remembered top left corner and whether enterReport() should accept it. The cases come mostly
// in pairs on either side of a limit.
struct PositionCase {
    const char* name;
    Point remembered;
    bool used;
};

class ReportViewModelFramePosition : public ::testing::TestWithParam<PositionCase> {};

TEST_P(ReportViewModelFramePosition, RememberedReportPositionIsUsedWhenUsable) {
    const PositionCase& c = GetParam();
    const Rect desktop{0, 0, 1920, 1080};
    FrameGeometry g;
    g.create(desktop, {96, 96});
    // moved() stores any position; the check happens in enterReport(). On this desktop the left
    // must be above 0 and at most 1728 (nine tenths of 1920), the top from -20 to 864 (four fifths
    // of 1080).
    g.moved(ViewMode::Report, c.remembered);
    // The work area is 2000 high on purpose: even a frame at 865 ends at 865 + 1066 = 1931, so the
    // height is not cut and only the position is tested.
    const Rect r = g.enterReport(desktop, {0, 0, 1920, 2000});
    if (c.used)
        EXPECT_EQ((Point{r.left, r.top}), c.remembered) << c.name;
    else
        EXPECT_EQ((Point{r.left, r.top}), (Point{(1920 - 796) / 2, 0})) << c.name;
    EXPECT_EQ(r.width(), 796) << c.name;
    EXPECT_EQ(r.height(), 1066) << c.name;
}

INSTANTIATE_TEST_SUITE_P(All, ReportViewModelFramePosition,
                         ::testing::Values(PositionCase{"Inside", {100, 50}, true},
                                           PositionCase{"LeftEdgeZero", {0, 50}, false},
                                           PositionCase{"SlightlyAbove", {100, -20}, true},
                                           PositionCase{"TooHigh", {100, -21}, false},
                                           PositionCase{"RightLimit", {1728, 10}, true},
                                           PositionCase{"TooFarRight", {1729, 10}, false},
                                           PositionCase{"BottomLimit", {10, 864}, true},
                                           PositionCase{"TooLow", {10, 865}, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ReportViewModelFrame, ReportFrameKeepsItsBottomInTheWorkAreaAndFollowsResizing) {
    const Rect desktop{0, 0, 1920, 1080};
    FrameGeometry g;
    g.create(desktop, {96, 96});
    // Nothing is remembered yet, so the frame is centred at (1920 - 796) / 2 = 562 and row 0. Its
    // height of 1066 would pass the work area, so the bottom is cut to 1040.
    EXPECT_EQ(g.enterReport(desktop, {0, 0, 1920, 1040}), (Rect{562, 0, 1358, 1040}));

    g.moved(ViewMode::Report, {200, 100});
    g.resized(ViewMode::Report, {700, 500}, false);
    EXPECT_EQ(g.enterReport(desktop, {0, 0, 1920, 1040}), (Rect{200, 100, 900, 600}));
    // Not while printing, and not the console's size.
    g.resized(ViewMode::Report, {300, 300}, true);
    g.resized(ViewMode::Console, {400, 200}, false);
    EXPECT_EQ(g.enterReport(desktop, {0, 0, 1920, 1040}), (Rect{200, 100, 900, 600}));
}

TEST(ReportViewModelFrame, ConsolePositionIsRememberedWhenOnTheDesktop) {
    const Rect desktop{0, 0, 1920, 1080};
    FrameGeometry g;
    // Works without create(): the console is centred from its own size, (1920 - 600) / 2 = 660 and
    // (1080 - 400) / 2 = 340.
    EXPECT_EQ(g.enterConsole({600, 400}, desktop), (Point{660, 340}));
    g.moved(ViewMode::Console, {1, 1});
    EXPECT_EQ(g.enterConsole({600, 400}, desktop), (Point{1, 1}));
    g.moved(ViewMode::Console, {0, 300});
    EXPECT_EQ(g.enterConsole({600, 400}, desktop), (Point{660, 340}));
    // A position that cannot be used is passed over when placing the console but stays remembered.
    // The report's position is separate and empty, since no move was recorded for it.
    EXPECT_EQ(g.remembered(ViewMode::Console), (Point{0, 300}));
    EXPECT_FALSE(g.remembered(ViewMode::Report));
}

} // namespace
} // namespace zelvo::reports
