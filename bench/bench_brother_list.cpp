// The brother list opens on every brother (40,000 in the large set) and narrows its rows with
// every keystroke in its search field; the editor writes one brother in place. Opening must stay
// well under a fifth of a second, a keystroke under 20 ms and a save under 5 ms on the large set.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <string>

#include "data_set.hpp"
#include "editors/brother_editor_model.hpp"
#include "editors/brother_list_model.hpp"

namespace {

using namespace zelvo;
using bench::DataSetSize;
using bench::kFixture;
using bench::kLarge;

void openBrotherList(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    std::size_t rows = 0;
    for (auto _ : state) {
        editors::BrotherListModel list(d.doc(), {});
        rows = list.rowCount();
        benchmark::DoNotOptimize(list.footer1());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK_CAPTURE(openBrotherList, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openBrotherList, large, kLarge)->Unit(benchmark::kMillisecond);

// Typing on: each text one more letter (or one fewer, as with backspace).
void nextKeystroke(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    editors::BrotherListModel list(d.doc(), {});
    list.setSearch("x");
    static const std::array<const char*, 8> typed = {"m",      "mü",     "mül", "müll",
                                                     "müller", "müll k", "mül", "köln 02"};
    std::size_t i = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        list.setSearch(typed[i]);
        rows += list.rowCount();
        i = i + 1 == typed.size() ? 0 : i + 1;
    }
    benchmark::DoNotOptimize(rows);
}
BENCHMARK_CAPTURE(nextKeystroke, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(nextKeystroke, large, kLarge)->Unit(benchmark::kMillisecond);

// OK in the editor of a brother whose phone changed: his record is written in place. The data
// set repeats its names, also within one congregation, and a brother may not be stored under
// the name of another brother of his congregation; so the brother is given a name of his own
// first.
void saveOneBrother(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    auto& brothers = d.doc().brothers();
    // Google Benchmark calls this more than once; the brother is renamed only the first time.
    static std::map<std::string, std::uint16_t> renamed;
    std::uint16_t& key = renamed[size.name];
    if (key == 0) {
        editors::BrotherEditorModel editor(d.doc(), {.brotherIndex = brothers.size() / 2});
        editor.setField(editors::BrotherField::FirstName, "Einzigartig");
        if (!editor.ok()) {
            state.SkipWithError("no brother of his own name");
            return;
        }
        key = brothers.keyAt(editor.brotherIndex());
    }
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editors::BrotherEditorModel editor(d.doc(), {.brotherIndex = brothers.findByKey(key)});
        editor.setField(editors::BrotherField::Phone, "0228 " + std::to_string(n++ % 10000));
        state.ResumeTiming();
        if (!editor.ok()) {
            state.SkipWithError("not stored");
            break;
        }
    }
}
BENCHMARK_CAPTURE(saveOneBrother, fixture, kFixture)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(saveOneBrother, large, kLarge)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
