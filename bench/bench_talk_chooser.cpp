// The talk chooser builds its list on opening and again on every change of topic, recency or
// wish-list filter; the talks-due list on opening and after every click. Each build looks at
// the weeks once for all talks, so its cost follows the weeks held and, with a congregation
// given, that congregation's brothers — measured on the fixture and on the large data set.
#include <benchmark/benchmark.h>

#include "data_set.hpp"
#include "no_dialogs.hpp"
#include "planning/planning_dialogs.hpp"
#include "planning/talk_chooser_model.hpp"
#include "planning/talks_due_model.hpp"

namespace {

using namespace zelvo;
using bench::DataSetSize;
using bench::kFixture;
using bench::kLarge;

using bench::NoDialogs;

void chooserOpen(benchmark::State& state, const DataSetSize& size, bool congregation, int recency) {
    bench::OpenDocument& d = bench::openDocument(size);
    NoDialogs dialogs;
    planning::TalkChoiceRequest request{
        "Vortrag", d.doc().currentWeek(), 12, 0, congregation ? std::uint16_t{2} : std::uint16_t{0},
        false};
    std::size_t entries = 0;
    for (auto _ : state) {
        planning::TalkChooserModel model(d.doc(), dialogs, request);
        if (recency > 0) {
            model.setRecency(recency);
        }
        entries = model.entries().size();
        benchmark::DoNotOptimize(model.info());
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK_CAPTURE(chooserOpen, fixture, kFixture, false, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chooserOpen, large, kLarge, false, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chooserOpen, large_congregation, kLarge, true, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chooserOpen, large_4_years, kLarge, false, 7)->Unit(benchmark::kMicrosecond);

// The lines under the list, worked out on every movement of the pointer.
void chooserHover(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    NoDialogs dialogs;
    planning::TalkChooserModel model(d.doc(), dialogs,
                                     planning::TalkChoiceRequest{"Vortrag", 0, 0, 0, 0, false});
    const int count = static_cast<int>(model.entries().size());
    int entry = 0;
    for (auto _ : state) {
        model.pointerOver(entry);
        benchmark::DoNotOptimize(model.info());
        entry = (entry + 1) % count;
    }
}
BENCHMARK_CAPTURE(chooserHover, fixture, kFixture)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chooserHover, large, kLarge)->Unit(benchmark::kMicrosecond);

void talksDueOpen(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    for (int n = 1; n <= 200; n += 3) {
        d.doc().wishList().wanted.set(n);
    }
    for (auto _ : state) {
        planning::TalksDueModel model(d.doc());
        benchmark::DoNotOptimize(model.rows().size());
    }
}
BENCHMARK_CAPTURE(talksDueOpen, fixture, kFixture)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(talksDueOpen, large, kLarge)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
