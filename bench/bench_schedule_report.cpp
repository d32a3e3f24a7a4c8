// The schedule is drawn afresh on every paint, every preview page and every printed page (each
// page draws the whole report), so one pass over a year of weeks must stay well below what a
// repaint may take, whatever the size of the tables. Measured on the recording canvas, which
// costs next to nothing itself, on the fixture and on the large data set: every week planned
// with three own speakers away, conventions and service weeks. The export of the schedule
// ("ptsched.txt") is measured for a year and for all 1,000 weeks held.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "data_set.hpp"
#include "exchange/schedule_export.hpp"
#include "reports/recording_canvas.hpp"
#include "reports/report_fonts.hpp"
#include "reports/schedule_report.hpp"

namespace {

using namespace zelvo;
using bench::DataSetSize;
using bench::kFixture;
using bench::kLarge;

constexpr unsigned kFirstWeek = bench::kCurrentWeek;
constexpr unsigned kYear = 52;

// One screen pass of a 52-week schedule: pagination, title bands and every block.
void scheduleScreenPass(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    const reports::ReportFonts fonts("Deu");
    const reports::ScheduleEnvironment env{fonts, {{96, 96}}, d.clock()};
    int pages = 0;
    std::size_t ops = 0;
    for (auto _ : state) {
        reports::RecordingCanvas canvas({96, 96});
        pages = reports::drawScheduleReport(d.doc(), canvas, {kFirstWeek, kYear}, env);
        ops = canvas.ops().size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    state.counters["drawn"] = static_cast<double>(ops);
}
BENCHMARK_CAPTURE(scheduleScreenPass, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scheduleScreenPass, large, kLarge)->Unit(benchmark::kMillisecond);

// A printed page at 600 dpi draws the same pass, clipped to its band.
void schedulePrinterPass(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    const reports::ReportFonts fonts("Deu");
    const reports::ScheduleEnvironment env{fonts, {{96, 96}}, d.clock()};
    for (auto _ : state) {
        reports::RecordingCanvas canvas({600, 600});
        benchmark::DoNotOptimize(
            reports::drawScheduleReport(d.doc(), canvas, {kFirstWeek, kYear}, env));
    }
}
BENCHMARK_CAPTURE(schedulePrinterPass, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(schedulePrinterPass, large, kLarge)->Unit(benchmark::kMillisecond);

// The bytes of "ptsched.txt" for a year from the current week.
void scheduleExportYear(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    for (auto _ : state)
        benchmark::DoNotOptimize(exchange::scheduleExportBytes(d.doc(), kFirstWeek, kYear));
}
BENCHMARK_CAPTURE(scheduleExportYear, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scheduleExportYear, large, kLarge)->Unit(benchmark::kMillisecond);

// The same for every week held.
void scheduleExportAllWeeks(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto out =
            exchange::scheduleExportBytes(d.doc(), bench::kFirstWeekHeld, data::WeekTable::kWeeks);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(scheduleExportAllWeeks, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scheduleExportAllWeeks, large, kLarge)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
