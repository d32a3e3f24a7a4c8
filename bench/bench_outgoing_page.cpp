// The page "Auswärtige Redner" rebuilds its 26 rows, the selected week's slot list and its
// controls on every selection, every slot operation and every refresh of the console. The
// rows look up names, congregations, unavailability and other duties; the review button looks
// back over the weeks held. The cost must follow the rows shown, not the tables, so it is
// measured on the fixture and on the large data set.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "data_set.hpp"
#include "no_dialogs.hpp"
#include "planning/outgoing_page_model.hpp"
#include "planning/planning_dialogs.hpp"

namespace {

using namespace zelvo;
using bench::DataSetSize;
using bench::kFixture;
using bench::kLarge;

using bench::NoDialogs;

// A refresh of the console: the whole page again, the selected week at the bottom of the list,
// so that the look back over the weeks held is as long as it gets on the page.
void outgoingRebuild(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    d.doc().setFirstShownWeek(bench::kCurrentWeek);
    NoDialogs dialogs;
    planning::CSched page(d.doc(), dialogs);
    page.initialise();
    page.selectRow(planning::CSched::kRows - 1);
    std::size_t entries = 0;
    for (auto _ : state) {
        page.refresh();
        entries = page.slotEntries().size();
        benchmark::DoNotOptimize(page.rows().data());
    }
    state.counters["slots"] = static_cast<double>(entries);
}
BENCHMARK_CAPTURE(outgoingRebuild, fixture, kFixture)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(outgoingRebuild, large, kLarge)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
