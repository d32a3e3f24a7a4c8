#pragma once
// A table of texts as a window shows it, for those who cannot see it: a screen reader walks
// its rows and columns. Windows that draw a table by hand hand one of these to the desktop,
// built from the same model they draw from.
#include <string>
#include <vector>

namespace zelvo::platform {

struct TextCell {
    std::string text;        // as drawn
    std::string description; // what the cell says without words (its colour); empty: nothing
    bool operator==(const TextCell&) const = default;
};

struct TextTable {
    // The heading of each column as drawn (empty for a column without one); no entries when
    // the table has no heading row.
    std::vector<std::string> columnHeaders;
    // The cells, row by row; every row has columnCount() cells.
    std::vector<std::vector<TextCell>> rows;
    // The first column names its row (a date, a name), as a row heading would.
    bool firstColumnNamesRows = false;

    int rowCount() const { return static_cast<int>(rows.size()); }
    int columnCount() const {
        return rows.empty() ? static_cast<int>(columnHeaders.size())
                            : static_cast<int>(rows.front().size());
    }
    bool hasHeaders() const { return !columnHeaders.empty(); }
    // nullptr outside the table.
    const TextCell* cell(int row, int column) const {
        if (row < 0 || row >= rowCount() || column < 0 ||
            column >= static_cast<int>(rows[static_cast<std::size_t>(row)].size())) {
            return nullptr;
        }
        return &rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    std::string header(int column) const {
        return column >= 0 && column < static_cast<int>(columnHeaders.size())
                   ? columnHeaders[static_cast<std::size_t>(column)]
                   : std::string();
    }
};

// The current cell of a table and where the keys move it: a step, to either end of the row or
// the column; never out of the table. From outside the table every move starts at the top left.
struct CellPos {
    int row = 0;
    int column = 0;
    bool operator==(const CellPos&) const = default;
};

enum class CellMove { Up, Down, Left, Right, RowStart, RowEnd, Top, Bottom };

inline CellPos moveCell(CellPos from, CellMove move, int rows, int columns) {
    if (rows <= 0 || columns <= 0) {
        return {};
    }
    if (from.row < 0 || from.row >= rows || from.column < 0 || from.column >= columns) {
        return {};
    }
    switch (move) {
    case CellMove::Up:
        return {from.row > 0 ? from.row - 1 : 0, from.column};
    case CellMove::Down:
        return {from.row + 1 < rows ? from.row + 1 : from.row, from.column};
    case CellMove::Left:
        return {from.row, from.column > 0 ? from.column - 1 : 0};
    case CellMove::Right:
        return {from.row, from.column + 1 < columns ? from.column + 1 : from.column};
    case CellMove::RowStart:
        return {from.row, 0};
    case CellMove::RowEnd:
        return {from.row, columns - 1};
    case CellMove::Top:
        return {0, from.column};
    case CellMove::Bottom:
        return {rows - 1, from.column};
    }
    return from;
}

} // namespace zelvo::platform
