/*
 * Turns a painted grid back into rows and columns of text. The full-length rules and the outer
 * edges give sorted edge lists, two neighbouring edges make a band, and a text or fill finds its
 * cell when a middle point is compared with these bands. The table builder and the cell box lookup
 * both work out the bands from the layout on each call and share one heading test, so a row and
 * column mean the same cell in both. That holds only while the layout stays unchanged between the
 * two calls.
 */
#include "planning/grid_table.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "planning/summary_model.hpp"

namespace zelvo::planning {
namespace {

// Rules a hair short of an edge still cross the grid.
constexpr double kSlack = 0.5;

// One more edge than bands: column edges at 0, 40 and 100 make the two columns 0 to 40 and 40 to
// 100.
struct Bands {
    std::vector<double> columns; // edges, left to right
    std::vector<double> rows;    // edges, top to bottom
};

// Drops an edge less than kSlack from a known one, so a rule drawn twice makes no sliver of a
// column. The first one in is kept: at a grid width of 100, a rule at 99.7 gives way to the edge
// at 100.
void addEdge(std::vector<double>& edges, double at) {
    for (double e : edges) {
        if (std::abs(e - at) < kSlack) {
            return;
        }
    }
    edges.push_back(at);
}

Bands bandsOf(const GridLayout& grid) {
    Bands b;
    // The outer edges go in before the rules because addEdge keeps the earlier of two close edges.
    addEdge(b.columns, 0);
    addEdge(b.columns, grid.width);
    addEdge(b.rows, 0);
    addEdge(b.rows, grid.height);
    for (const GridRule& r : grid.rules) {
        const double top = std::min(r.y1, r.y2);
        const double bottom = std::max(r.y1, r.y2);
        const double left = std::min(r.x1, r.x2);
        const double right = std::max(r.x1, r.x2);
        // Equal x values make a rule vertical. Its ends may each stop up to kSlack short: at a
        // height of 60, a rule from 0.4 to 59.6 still divides columns, while one from 20 to 60 is
        // ignored.
        if (r.x1 == r.x2 && top <= kSlack && bottom >= grid.height - kSlack && left > 0 &&
            left < grid.width) {
            addEdge(b.columns, left);
        } else if (r.y1 == r.y2 && left <= kSlack && right >= grid.width - kSlack && top > 0 &&
                   top < grid.height) {
            addEdge(b.rows, top);
        }
    }
    // The rules come in drawing order, but bandOf and cellBox take neighbouring entries as the two
    // sides of a band.
    std::sort(b.columns.begin(), b.columns.end());
    std::sort(b.rows.begin(), b.rows.end());
    return b;
}

// The band that holds `at`, or -1.
int bandOf(const std::vector<double>& edges, double at) {
    // Bands include their first edge and exclude their last: with edges 0, 40 and 100, the point
    // 40 lies in band 1 and 100 lies in none.
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        if (at >= edges[i] && at < edges[i + 1]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool headingInTopBand(const GridLayout& grid, const Bands& b) {
    if (b.rows.size() < 3) {
        return false; // a single band is all body
    }
    return std::any_of(grid.texts.begin(), grid.texts.end(), [&](const GridText& t) {
        return t.heading && bandOf(b.rows, t.rect.top + t.rect.height / 2) == 0;
    });
}

// The box of a cell (heading row not counted); an empty box outside.
GridRect cellBox(const Bands& b, bool heading, int row, int column) {
    const int r = row + (heading ? 1 : 0);
    // Tests `row` and not `r`, as row -1 would otherwise reach the heading band when there is one.
    if (row < 0 || column < 0 || r + 1 >= static_cast<int>(b.rows.size()) ||
        column + 1 >= static_cast<int>(b.columns.size())) {
        return {};
    }
    const auto ru = static_cast<std::size_t>(r);
    const auto cu = static_cast<std::size_t>(column);
    return {b.columns[cu], b.rows[ru], b.columns[cu + 1] - b.columns[cu],
            b.rows[ru + 1] - b.rows[ru]};
}

} // namespace

platform::TextTable tableOfGrid(const GridLayout& grid,
                                const std::function<std::string(reports::Colour)>& describeFill) {
    const Bands b = bandsOf(grid);
    const int columns = static_cast<int>(b.columns.size()) - 1;
    const bool heading = headingInTopBand(grid, b);
    const int first = heading ? 1 : 0;
    // Row edges at 0, 10, 20 and 30 with a heading leave 4 - 1 - 1 = 2 body rows.
    const int rows = static_cast<int>(b.rows.size()) - 1 - first;

    platform::TextTable table;
    if (heading) {
        table.columnHeaders.assign(static_cast<std::size_t>(columns), std::string());
    }
    table.rows.assign(static_cast<std::size_t>(std::max(0, rows)),
                      std::vector<platform::TextCell>(static_cast<std::size_t>(columns)));

    // Texts in drawing order within a cell are sorted by their left edge before joining.
    std::vector<const GridText*> texts;
    texts.reserve(grid.texts.size());
    for (const GridText& t : grid.texts) {
        texts.push_back(&t);
    }
    // Only pointers are sorted, so the layout keeps its order. The stable sort leaves texts with
    // the same left edge in drawing order.
    std::stable_sort(texts.begin(), texts.end(), [](const GridText* x, const GridText* y) {
        return x->rect.left < y->rect.left;
    });
    const auto append = [](std::string& to, const std::string& text) {
        if (!to.empty()) {
            to += ' ';
        }
        to += text;
    };
    for (const GridText* t : texts) {
        const int c = bandOf(b.columns, t->rect.left + t->rect.width / 2);
        const int r = bandOf(b.rows, t->rect.top + t->rect.height / 2);
        if (c < 0 || r < 0) {
            continue; // drawn outside the grid: not seen either
        }
        if (heading && r == 0) {
            append(table.columnHeaders[static_cast<std::size_t>(c)], t->text);
        } else {
            append(
                table.rows[static_cast<std::size_t>(r - first)][static_cast<std::size_t>(c)].text,
                t->text);
        }
    }

    if (describeFill) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const GridRect box = cellBox(b, heading, r, c);
                const double x = box.left + box.width / 2;
                const double y = box.top + box.height / 2;
                std::optional<reports::Colour> colour;
                // The search goes on after a hit because a later fill is painted over an earlier
                // one. A cell whose middle lies in no fill is left without a call to
                // `describeFill`.
                for (const GridFill& f : grid.fills) {
                    if (x >= f.rect.left && x < f.rect.right() && y >= f.rect.top &&
                        y < f.rect.bottom()) {
                        colour = f.colour;
                    }
                }
                if (colour) {
                    table.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
                        .description = describeFill(*colour);
                }
            }
        }
    }
    return table;
}

GridRect cellRectOfGrid(const GridLayout& grid, int row, int column) {
    const Bands b = bandsOf(grid);
    return cellBox(b, headingInTopBand(grid, b), row, column);
}

platform::TextTable summaryTable(const GridLayout& grid) {
    platform::TextTable table = tableOfGrid(grid, [](reports::Colour colour) {
        // If two buttons had the same colour, the first in the list would give the caption.
        for (const LegendButton& button : SummaryModel::legendButtons()) {
            if (button.colour == colour) {
                return button.caption;
            }
        }
        return std::string();
    });
    table.firstColumnNamesRows = true; // the week's date
    return table;
}

} // namespace zelvo::planning
