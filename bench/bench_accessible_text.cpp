// What a screen reader's question costs: the summary grid read back as a table (made at most
// once after each repaint of the grid, and only when asked), and the page texts of a report
// put into lines (once after each change of the report, when asked). Both run on the UI thread
// while the reader waits, so they must stay far below a repaint.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "planning/grid_table.hpp"
#include "reports/page_text.hpp"

namespace {

using namespace zelvo;

// A summary-sized grid with every cell written: a heading band, 20 rows, 7 columns.
planning::GridLayout fullGrid() {
    planning::GridLayout g;
    g.width = 616;
    g.height = 327;
    const double columns[] = {0, 61.6, 273.8, 336, 364, 392, 420, 616};
    for (int c = 1; c < 7; ++c) {
        g.rules.push_back({columns[c], 0, columns[c], g.height});
    }
    for (int r = 0; r <= 20; ++r) {
        const double y = 27 + r * 15.0;
        g.rules.push_back({0, y, g.width, y});
    }
    for (int c = 0; c < 7; ++c) {
        const double left = columns[c] + 2;
        const double width = columns[c + 1] - columns[c] - 4;
        g.texts.push_back({{left, 0, width, 27}, "Kopf", planning::GridAlign::Left, {}, true});
        for (int r = 0; r < 20; ++r) {
            g.texts.push_back({{left, 27 + r * 15.0, width, 15},
                               "Jürgen Müller " + std::to_string(r),
                               planning::GridAlign::Left,
                               {},
                               false});
        }
    }
    for (int r = 0; r < 20; ++r) {
        g.fills.push_back({{0, 27 + r * 15.0, 61.6, 15}, reports::rgb(255, 255, 87)});
    }
    return g;
}

void BM_SummaryTable(benchmark::State& state) {
    const planning::GridLayout g = fullGrid();
    for (auto _ : state) {
        benchmark::DoNotOptimize(planning::summaryTable(g));
    }
}
BENCHMARK(BM_SummaryTable);

// A report of `pages` pages with 60 lines of four texts each.
void BM_PageTexts(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const int pageHeight = 11 * 96;
    std::vector<reports::CapturedText> texts;
    for (int p = 0; p < pages; ++p) {
        for (int line = 0; line < 60; ++line) {
            for (int column = 3; column >= 0; --column) {
                texts.push_back({column * 180, p * pageHeight + 40 + line * 16, 14,
                                 "Redner außerhalb " + std::to_string(line)});
            }
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(reports::pageTexts(texts, pageHeight, pages));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(BM_PageTexts)->Arg(1)->Arg(12);

} // namespace

BENCHMARK_MAIN();
