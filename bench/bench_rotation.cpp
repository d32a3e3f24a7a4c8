// The rotation pages: "Automatisch" over a year of weeks, each week's choice looking back over
// the weeks before it for who served last, the same command pressed on a page whose 26 weeks
// are all open, and the rebuild of a page's 26 rows with their
// markers, which follows every change and every refresh of the console. Measured on the
// fixture and on the large data set, whose every week held is planned.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "data_set.hpp"
#include "no_dialogs.hpp"
#include "planning/duty_rotation.hpp"
#include "planning/planning_dialogs.hpp"
#include "planning/rotation_page_model.hpp"

namespace {

using namespace zelvo;
using bench::DataSetSize;
using bench::kFixture;
using bench::kLarge;

constexpr unsigned kYear = 52;

using bench::NoDialogs;

// The year from the current week, emptied of the duty, then filled week by week as
// "Automatisch" fills a run: each choice sees the ones before it.
void automaticYear(benchmark::State& state, const DataSetSize& size, planning::RotationDuty duty) {
    bench::OpenDocument& d = bench::openDocument(size);
    data::WeekTable& weeks = d.doc().weeks();
    const unsigned first = bench::kCurrentWeek;
    std::vector<std::uint16_t> saved;
    for (unsigned k = first; k < first + kYear; ++k) {
        saved.push_back(planning::dutyKeyOf(weeks.week(k), duty));
    }
    std::size_t filled = 0;
    for (auto _ : state) {
        for (unsigned k = first; k < first + kYear; ++k) {
            planning::setDutyKey(weeks.week(k), duty, 0);
        }
        filled = 0;
        for (unsigned k = first; k < first + kYear; ++k) {
            const std::uint16_t key = planning::automaticChoice(d.doc(), duty, k);
            planning::setDutyKey(weeks.week(k), duty, key);
            filled += key != 0 ? 1 : 0;
        }
    }
    for (unsigned k = first; k < first + kYear; ++k) {
        planning::setDutyKey(weeks.week(k), duty, saved[k - first]);
    }
    state.counters["weeks_filled"] = static_cast<double>(filled);
    state.counters["home_brothers"] = static_cast<double>(d.doc().homeBrothers().size());
    state.counters["hosts"] = static_cast<double>(d.doc().hosts().size());
}
BENCHMARK_CAPTURE(automaticYear, fixture_chairman, kFixture, planning::RotationDuty::Chairman)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(automaticYear, large_chairman, kLarge, planning::RotationDuty::Chairman)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(automaticYear, large_host, kLarge, planning::RotationDuty::Host)
    ->Unit(benchmark::kMillisecond);

// "Automatisch" pressed on the page's last row with the duty cleared from every week of the
// page: the run back to the nearest settled (special) week, each week's choice with its
// has-data bit, and the rebuild that follows.
void pageAutomatic(benchmark::State& state, const DataSetSize& size, planning::RotationPage page) {
    bench::OpenDocument& d = bench::openDocument(size);
    d.doc().setFirstShownWeek(bench::kCurrentWeek);
    data::WeekTable& weeks = d.doc().weeks();
    NoDialogs dialogs;
    planning::RotationPageModel model(d.doc(), dialogs, page);
    model.initialise();
    const unsigned first = bench::kCurrentWeek - 1;
    const unsigned last = first + planning::RotationPageModel::kRows;
    std::vector<std::uint16_t> saved;
    for (unsigned k = first; k < last; ++k) {
        saved.push_back(planning::dutyKeyOf(weeks.week(k), model.duty()));
    }
    std::size_t filled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (unsigned k = first; k < last; ++k) {
            planning::setDutyKey(weeks.week(k), model.duty(), 0);
        }
        model.refresh();
        model.selectRow(planning::RotationPageModel::kRows - 1);
        state.ResumeTiming();
        model.pressAutoOrReset();
    }
    for (unsigned k = first; k < last; ++k) {
        filled += planning::dutyKeyOf(weeks.week(k), model.duty()) != 0 ? 1 : 0;
        planning::setDutyKey(weeks.week(k), model.duty(), saved[k - first]);
        data::WeekTable::updateHasData(weeks.week(k));
    }
    state.counters["weeks_filled"] = static_cast<double>(filled);
}
BENCHMARK_CAPTURE(pageAutomatic, fixture_chairman, kFixture, planning::RotationPage::Chairman)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pageAutomatic, large_chairman, kLarge, planning::RotationPage::Chairman)
    ->Unit(benchmark::kMicrosecond);

// One page's rebuild of its 26 rows, as a refresh of the console asks for it.
void pageRebuild(benchmark::State& state, const DataSetSize& size, planning::RotationPage page) {
    bench::OpenDocument& d = bench::openDocument(size);
    d.doc().setFirstShownWeek(bench::kCurrentWeek);
    NoDialogs dialogs;
    planning::RotationPageModel model(d.doc(), dialogs, page);
    model.initialise();
    for (auto _ : state) {
        model.refresh();
        benchmark::DoNotOptimize(model.rowText(25).size());
    }
    state.counters["rows"] = static_cast<double>(model.rowCount());
}
BENCHMARK_CAPTURE(pageRebuild, fixture_chairman, kFixture, planning::RotationPage::Chairman)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pageRebuild, large_chairman, kLarge, planning::RotationPage::Chairman)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(pageRebuild, large_hospitality, kLarge, planning::RotationPage::Hospitality)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
