#pragma once
// A painted grid read back as a table: its cells are the boxes between the rules that cross
// the whole grid, each holding the texts drawn in it. So what a screen reader gets is what the
// grid paints, from the same layout.
#include <functional>
#include <string>

#include "planning/grid_layout.hpp"
#include "platform/text_table.hpp"

namespace zelvo::planning {

// Columns lie between the vertical rules from the top to the bottom edge, rows between the
// horizontal rules from the left to the right edge (the grid's edges count as rules). A text
// belongs to the cell that holds the middle of its box; texts of one cell are joined by a
// blank, left to right. The top band is the heading row when it holds a heading text.
// `describeFill` gives the description of a cell whose middle lies in a fill of that colour
// (the last fill drawn there counts).
platform::TextTable
tableOfGrid(const GridLayout& grid,
            const std::function<std::string(reports::Colour)>& describeFill = {});

// The summary's grid as a table: a row per week named by its date in the first column, the
// columns as drawn, and each coloured cell described by the caption of the legend button of
// its colour (none for a colour without one).
platform::TextTable summaryTable(const GridLayout& grid);

// The box in grid coordinates of a cell of the table (heading row not counted); an empty
// box outside.
GridRect cellRectOfGrid(const GridLayout& grid, int row, int column);

} // namespace zelvo::planning
