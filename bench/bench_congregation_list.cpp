// The congregation list is filled when it opens, after every editor that stored something and
// on every keystroke of its search field, always over the whole table; the picker fills its
// list the same way. Measured on the fixture and on the large data set (1,500 congregations).
#include <benchmark/benchmark.h>

#include "data_set.hpp"
#include "editors/congregation_list_model.hpp"
#include "editors/congregation_picker_model.hpp"

namespace {

using namespace zelvo;
using bench::DataSetSize;
using bench::kFixture;
using bench::kLarge;

void listOpen(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    std::size_t rows = 0;
    for (auto _ : state) {
        editors::CongregationListModel list(d.doc(), false);
        rows = list.rows().size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK_CAPTURE(listOpen, fixture, kFixture)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(listOpen, large, kLarge)->Unit(benchmark::kMicrosecond);

// One keystroke: the search text grows by a letter and the list is filled again.
void searchKeystroke(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    editors::CongregationListModel list(d.doc(), false);
    const std::string typed = "er";
    std::size_t i = 0;
    for (auto _ : state) {
        list.setSearchText(typed.substr(0, 1 + (i++ % typed.size())));
        benchmark::DoNotOptimize(list.rows().size());
    }
}
BENCHMARK_CAPTURE(searchKeystroke, fixture, kFixture)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(searchKeystroke, large, kLarge)->Unit(benchmark::kMicrosecond);

// Mode 1 looks through 156 weeks for every congregation.
void pickerInSchedule(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    for (auto _ : state) {
        editors::CongregationPickerModel picker(d.doc(), editors::PickerMode::InSchedule, 0);
        benchmark::DoNotOptimize(picker.rows().size());
    }
}
BENCHMARK_CAPTURE(pickerInSchedule, fixture, kFixture)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pickerInSchedule, large, kLarge)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
