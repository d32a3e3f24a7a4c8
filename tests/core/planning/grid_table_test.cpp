/*
 * Checks how a drawn grid of rules, fills and texts is turned into a table of cells, and how a
 * position moves about such a table. tableOfGrid() takes rows and columns from the rules, sorts
 * the texts into them and describes a cell by its fill colour; summaryTable() does this for the
 * planning summary in both of its modes. Small hand-made grids pin down the general rules, and the
 * summary of the fixture document shows them on real content. The cell moves at the end need only
 * row and column counts.
 */
#include "planning/grid_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planning/planning_console_model.hpp"
#include "planning/summary_model.hpp"
#include "support/fixture_doc.hpp"

namespace zelvo::planning {
namespace {

using platform::TextCell;
using platform::TextTable;
using testing::FixtureDoc;

std::vector<std::string> rowTexts(const TextTable& t, int row) {
    std::vector<std::string> out;
    for (int c = 0; c < t.columnCount(); ++c) {
        // cell() gives a null pointer outside the table, so the row must exist.
        out.push_back(t.cell(row, c)->text);
    }
    return out;
}

// Members are built in the order of declaration: the console needs the document and prompt from f,
// and the summary needs both f and the console. Changing that order would hand a constructor an
// object that does not exist yet.
struct FixtureSummary {
    FixtureSummary() : console(f.doc(), f.prompt()), summary(f.doc(), console) {
        console.addPage(PageSlot::Summary, summary);
        console.showTab(0);
    }
    FixtureDoc f;
    PlanningConsoleModel console;
    SummaryModel summary;
};

TEST(SummaryTable, NormalModeRowsAreWeeksWithTheColumnsAsDrawn) {
    FixtureSummary s;
    const TextTable t = summaryTable(s.summary.layout());

    ASSERT_EQ(t.rowCount(), SummaryModel::kRows);
    ASSERT_EQ(t.columnCount(), 7);
    EXPECT_EQ(t.columnHeaders, (std::vector<std::string>{"", "Örtliche Redner", "Vortrag", "V", "B",
                                                         "L", "Redner außerhalb"}));
    EXPECT_EQ(rowTexts(t, 0),
              (std::vector<std::string>{"Dez 20", "Heinz Bäcker", "10", "X", "X", "X", ""}));
    // The trailing blank belongs to the drawn text and is kept.
    EXPECT_EQ(rowTexts(t, 1)[6], "Michael Becker ( 55 ) ");
    // Texts keep their blanks, as drawn.
    EXPECT_EQ(rowTexts(t, 2)[1], "  ?");
    EXPECT_EQ(rowTexts(t, 2)[2], " ?");
    EXPECT_EQ(rowTexts(t, 3)[1], "Kongress");
    EXPECT_EQ(rowTexts(t, 4)[6], "Jürgen Müller ( 25 )   + ...");
    EXPECT_TRUE(t.firstColumnNamesRows);
}

TEST(SummaryTable, EveryDrawnTextIsInTheTable) {
    FixtureSummary s;
    for (bool vbl : {false, true}) {
        if (vbl) {
            // Pressed only on the second pass, so the first covers the normal mode and the second
            // the V-B-L mode.
            s.summary.pressMode();
        }
        const GridLayout g = s.summary.layout();
        const TextTable t = summaryTable(g);
        for (const GridText& drawn : g.texts) {
            // The middle of the text's box is used because its top edge may lie on or near a rule.
            // Taking off the heading height and dividing by the row height gives the row, with the
            // fraction cut off.
            const double y = drawn.rect.top + drawn.rect.height / 2;
            bool found = false;
            if (drawn.heading) {
                for (const std::string& h : t.columnHeaders) {
                    found = found || h == drawn.text;
                }
            } else {
                const int row =
                    static_cast<int>((y - SummaryModel::kHeadingHeight) / SummaryModel::kRowHeight);
                for (int c = 0; c < t.columnCount(); ++c) {
                    // The whole cell must equal the drawn text, so two texts that landed in one
                    // cell and were joined would fail as well as a missing one.
                    found = found || t.cell(row, c)->text == drawn.text;
                }
            }
            EXPECT_TRUE(found) << drawn.text << (vbl ? " (V-B-L)" : "");
        }
    }
}

TEST(SummaryTable, WeekColourIsDescribedByItsLegendCaption) {
    FixtureSummary s;
    const TextTable t = summaryTable(s.summary.layout());
    // Reserved, partly planned, nothing, reserved, a clash (pink has no legend button), an
    // incomplete outgoing slot (its outgoing cell is yellow too).
    EXPECT_EQ(t.cell(0, 0)->description, "reserviert");
    EXPECT_EQ(t.cell(1, 0)->description, "verplant");
    EXPECT_EQ(t.cell(2, 0)->description, "");
    EXPECT_EQ(t.cell(3, 0)->description, "reserviert");
    EXPECT_EQ(t.cell(4, 0)->description, "");
    EXPECT_EQ(t.cell(5, 0)->description, "verplant");
    EXPECT_EQ(t.cell(5, 6)->description, "verplant");
    EXPECT_EQ(t.cell(5, 1)->description, "");
    EXPECT_EQ(t.cell(0, 1)->description, "");
}

TEST(SummaryTable, VblModeHasFourColumns) {
    FixtureSummary s;
    s.summary.pressMode();
    const TextTable t = summaryTable(s.summary.layout());
    ASSERT_EQ(t.rowCount(), SummaryModel::kRows);
    ASSERT_EQ(t.columnCount(), 4);
    EXPECT_EQ(t.columnHeaders,
              (std::vector<std::string>{"", "Vorsitzender", "Bewirtung", "Leser"}));
    EXPECT_EQ(t.cell(0, 0)->text, "Dez 20");
    EXPECT_EQ(t.cell(0, 0)->description, "reserviert");
    EXPECT_FALSE(t.cell(0, 1)->text.empty());
}

GridText text(GridRect box, std::string s, bool heading = false) {
    return {box, std::move(s), GridAlign::Left, std::nullopt, heading};
}

// A small grid drawn by hand: two columns split at 50, a heading band and two rows.
GridLayout smallGrid() {
    GridLayout g;
    g.width = 100;
    g.height = 30;
    // Rules are given by their two end points, x and y each, while boxes are left, top, width and
    // height. The horizontal rules at 10 and 20 give the bands 0 to 10, 10 to 20 and 20 to 30; the
    // vertical one at 50 runs the full height and gives two columns.
    g.rules = {{0, 10, 100, 10},
               {0, 20, 100, 20},
               {50, 0, 50, 30},
               {75, 10, 75, 20}}; // the last one ends early: no column
    return g;
}

TEST(GridTable, TextsJoinLeftToRightAndOutsideTextsAreDropped) {
    GridLayout g = smallGrid();
    // "zwei" is listed before "eins" but lies further right, at 80 against 55, so the joined text
    // must follow the position and not the order of drawing. The last text starts at 120, beyond
    // the width of 100, and belongs to no cell.
    g.texts = {text({0, 0, 50, 10}, "Name", true), text({80, 10, 15, 10}, "zwei"),
               text({55, 10, 15, 10}, "eins"), text({0, 20, 50, 10}, "unten"),
               text({120, 20, 10, 10}, "draußen")};
    const TextTable t = tableOfGrid(g);
    EXPECT_EQ(t.columnHeaders, (std::vector<std::string>{"Name", ""}));
    EXPECT_FALSE(t.firstColumnNamesRows);
    ASSERT_EQ(t.rowCount(), 2);
    ASSERT_EQ(t.columnCount(), 2);
    EXPECT_EQ(rowTexts(t, 0), (std::vector<std::string>{"", "eins zwei"}));
    EXPECT_EQ(rowTexts(t, 1), (std::vector<std::string>{"unten", ""}));
    EXPECT_EQ(t.cell(2, 0), nullptr);
    EXPECT_EQ(t.cell(0, -1), nullptr);
}

TEST(GridTable, WithoutHeadingTextTheTopBandIsARow) {
    GridLayout g = smallGrid();
    // The text lies in the top band but is not flagged as a heading, so the band from 0 to 10
    // counts as row 0 and the table has three rows instead of two.
    g.texts = {text({0, 0, 50, 10}, "oben")};
    const TextTable t = tableOfGrid(g);
    EXPECT_FALSE(t.hasHeaders());
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.cell(0, 0)->text, "oben");
}

TEST(GridTable, TheLastFillOverACellDescribesIt) {
    GridLayout g = smallGrid();
    g.texts = {text({0, 0, 50, 10}, "Name", true)};
    // The first fill covers both cells of row 0 and the second only the right one, so the right
    // cell has two fills and the later must win.
    g.fills = {{{0, 10, 100, 10}, reports::rgb(1, 2, 3)},
               {{50, 10, 50, 10}, reports::rgb(4, 5, 6)}};
    const TextTable t = tableOfGrid(g, [](reports::Colour c) {
        return c == reports::rgb(4, 5, 6) ? std::string("zweite") : std::string("erste");
    });
    EXPECT_EQ(t.cell(0, 0)->description, "erste");
    EXPECT_EQ(t.cell(0, 1)->description, "zweite");
    // The callback answers "erste" for any other colour, so an empty description shows that a cell
    // without a fill is not passed to it.
    EXPECT_EQ(t.cell(1, 0)->description, "");
}

TEST(GridTable, CellBoxesLieBetweenTheRules) {
    GridLayout g = smallGrid();
    g.texts = {text({0, 0, 50, 10}, "Name", true)};
    // With a heading present, row 0 is the band below it and starts at 10. Cells outside the two
    // rows and two columns give an empty box.
    EXPECT_EQ(cellRectOfGrid(g, 0, 1), (GridRect{50, 10, 50, 10}));
    EXPECT_EQ(cellRectOfGrid(g, 1, 0), (GridRect{0, 20, 50, 10}));
    EXPECT_EQ(cellRectOfGrid(g, 2, 0), GridRect{});
    EXPECT_EQ(cellRectOfGrid(g, 0, 2), GridRect{});
    EXPECT_EQ(cellRectOfGrid(g, -1, 0), GridRect{});
}

} // namespace
} // namespace zelvo::planning

namespace zelvo::platform {
namespace {

TEST(CellMoves, StayInsideTheTable) {
    struct Case {
        CellPos from;
        CellMove move;
        CellPos to;
    };
    // The table has 20 rows and 7 columns, so row 19 and column 6 are the last. A move past an
    // edge stays where it is, and Top and Bottom keep the column. A start outside the table, such
    // as {25, 9} or {-1, 0}, goes to the first cell whatever the move, instead of to the nearest
    // edge.
    const Case cases[] = {
        {{0, 0}, CellMove::Up, {0, 0}},      {{0, 0}, CellMove::Left, {0, 0}},
        {{3, 2}, CellMove::Up, {2, 2}},      {{3, 2}, CellMove::Down, {4, 2}},
        {{19, 2}, CellMove::Down, {19, 2}},  {{3, 6}, CellMove::Right, {3, 6}},
        {{3, 2}, CellMove::Left, {3, 1}},    {{3, 2}, CellMove::RowStart, {3, 0}},
        {{3, 2}, CellMove::RowEnd, {3, 6}},  {{3, 2}, CellMove::Top, {0, 2}},
        {{3, 2}, CellMove::Bottom, {19, 2}}, {{25, 9}, CellMove::Up, {0, 0}},
        {{-1, 0}, CellMove::Down, {0, 0}},
    };
    for (const Case& c : cases) {
        const CellPos to = moveCell(c.from, c.move, 20, 7);
        EXPECT_EQ(to, c.to) << c.from.row << "," << c.from.column << " move "
                            << static_cast<int>(c.move);
    }
    // With no rows there is no cell to stand on, so the result is the default position.
    EXPECT_EQ(moveCell({0, 0}, CellMove::Down, 0, 7), CellPos{});
}

} // namespace
} // namespace zelvo::platform
