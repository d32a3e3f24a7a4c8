// The summary page of the planning console is rebuilt on every change of the schedule, every
// spin of its weeks and every switch of its mode: the grid of its twenty rows and which legend
// buttons they show, as the page asks for them. The cost must follow the twenty rows shown,
// not the size of the tables, so it is measured on the fixture and on the large data set.
// The lookups behind it (a brother's name by key, whether he is unavailable in a week) are
// measured on their own too.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "data_set.hpp"
#include "planning/planning_console_model.hpp"
#include "planning/planning_rules.hpp"
#include "planning/summary_model.hpp"

namespace {

using namespace zelvo;
using bench::DataSetSize;
using bench::kFixture;
using bench::kLarge;

void summaryRebuild(benchmark::State& state, const DataSetSize& size, bool vbl) {
    bench::OpenDocument& d = bench::openDocument(size);
    planning::PlanningConsoleModel console(d.doc(), d.prompt());
    planning::SummaryModel summary(d.doc(), console);
    if (vbl) {
        summary.pressMode();
    }
    std::size_t texts = 0;
    for (auto _ : state) {
        const auto statuses = summary.rowStatuses();
        const planning::GridLayout grid = summary.layout(statuses);
        const auto visible = summary.legendVisible(statuses);
        texts = grid.texts.size();
        benchmark::DoNotOptimize(visible);
    }
    state.counters["texts"] = static_cast<double>(texts);
}
BENCHMARK_CAPTURE(summaryRebuild, fixture, kFixture, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(summaryRebuild, large, kLarge, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(summaryRebuild, fixture_vbl, kFixture, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(summaryRebuild, large_vbl, kLarge, true)->Unit(benchmark::kMicrosecond);

// Keys spread over the whole table, so that a scan would cost on average half of it.
std::vector<std::uint16_t> spreadKeys(const DataSetSize& size) {
    std::vector<std::uint16_t> keys;
    for (std::size_t k = 1; k <= size.brothers; k += size.brothers / 64) {
        keys.push_back(static_cast<std::uint16_t>(k));
    }
    return keys;
}

void brotherNameByKey(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    const std::vector<std::uint16_t> keys = spreadKeys(size);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.doc().brothers().displayNameOfKey(keys[i], false));
        i = i + 1 == keys.size() ? 0 : i + 1;
    }
}
BENCHMARK_CAPTURE(brotherNameByKey, fixture, kFixture);
BENCHMARK_CAPTURE(brotherNameByKey, large, kLarge);

void unavailabilityCheck(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    const std::vector<std::uint16_t> keys = spreadKeys(size);
    std::size_t i = 0;
    unsigned week = bench::kCurrentWeek;
    for (auto _ : state) {
        benchmark::DoNotOptimize(planning::available(d.doc(), keys[i], week));
        i = i + 1 == keys.size() ? 0 : i + 1;
        week = week == bench::kCurrentWeek + 299 ? bench::kCurrentWeek : week + 1;
    }
}
BENCHMARK_CAPTURE(unavailabilityCheck, fixture, kFixture);
BENCHMARK_CAPTURE(unavailabilityCheck, large, kLarge);

} // namespace

BENCHMARK_MAIN();
