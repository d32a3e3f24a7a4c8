// The page "Unsere Vorträge" rebuilds its 26 rows and its controls on every change of a week,
// every click on a flag bracket and every refresh of the console; its cost must follow the 26
// rows, not the tables. The speaker chooser for "Alle Kreise" walks every brother once and
// looks back over the weeks for each one's last visit; it is opened with a talk given, as the
// page opens it for a week that has one, and without. The congregation chooser walks every
// congregation. Each is measured on the fixture and on the large data set.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "data_set.hpp"
#include "no_dialogs.hpp"
#include "planning/incoming_page_model.hpp"
#include "planning/planning_dialogs.hpp"
#include "planning/speaker_chooser_model.hpp"
#include "planning/visiting_congregation_chooser_model.hpp"

namespace {

using namespace zelvo;
using bench::DataSetSize;
using bench::kFixture;
using bench::kLarge;

using bench::NoDialogs;

void incomingPageRebuild(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    d.doc().setFirstShownWeek(d.doc().currentWeek());
    NoDialogs dialogs;
    planning::IncomingPageModel page(d.doc(), dialogs);
    page.initialise();
    for (auto _ : state) {
        page.refresh();
        benchmark::DoNotOptimize(page.rows().data());
    }
    state.counters["rows"] = static_cast<double>(page.rows().size());
}
BENCHMARK_CAPTURE(incomingPageRebuild, fixture, kFixture)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(incomingPageRebuild, large, kLarge)->Unit(benchmark::kMicrosecond);

// The talk of the first week ahead that has one, as the page would pass it.
int talkOfAWeek(const data::CZvDoc& doc) {
    for (unsigned k = doc.currentWeek(); k < doc.currentWeek() + 52; ++k) {
        if (doc.weeks().week(k).talk != 0) {
            return doc.weeks().week(k).talk;
        }
    }
    return 1;
}

void speakerChooserOpen(benchmark::State& state, const DataSetSize& size, bool withTalk) {
    bench::OpenDocument& d = bench::openDocument(size);
    d.doc().setFirstShownWeek(d.doc().currentWeek());
    NoDialogs dialogs;
    planning::SpeakerChoiceRequest request;
    request.weekIndex = d.doc().currentWeek() + 3;
    request.talk = withTalk ? talkOfAWeek(d.doc()) : 0;
    request.title = planning::visitChooserTitle(d.doc(), request.weekIndex);
    std::size_t rows = 0;
    for (auto _ : state) {
        planning::SpeakerChooserModel chooser(d.doc(), d.prompt(), dialogs, request);
        rows = chooser.rows().size();
        benchmark::DoNotOptimize(chooser.rows().data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK_CAPTURE(speakerChooserOpen, fixture_talk, kFixture, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(speakerChooserOpen, large_talk, kLarge, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(speakerChooserOpen, fixture_any, kFixture, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(speakerChooserOpen, large_any, kLarge, false)->Unit(benchmark::kMillisecond);

void congregationChooserOpen(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    d.doc().setFirstShownWeek(d.doc().currentWeek());
    NoDialogs dialogs;
    planning::CongregationChoiceRequest request;
    request.weekIndex = d.doc().currentWeek() + 3;
    request.talk = talkOfAWeek(d.doc());
    request.title = planning::visitChooserTitle(d.doc(), request.weekIndex);
    std::size_t rows = 0;
    for (auto _ : state) {
        planning::VisitingCongregationChooserModel chooser(d.doc(), dialogs, request);
        rows = chooser.rows().size();
        benchmark::DoNotOptimize(chooser.rows().data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK_CAPTURE(congregationChooserOpen, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(congregationChooserOpen, large, kLarge)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
