// The letters are one page each, but every pass reads the congregation and brother records and
// the contact records of both coordinators from their files, and looks the names up in tables
// of 40,000 brothers; the iCalendar file of the coming weeks walks half a year of assignments.
// Measured on the recording canvas, on the fixture and on the large data set.
#include <benchmark/benchmark.h>

#include "data_set.hpp"
#include "exchange/ical_export.hpp"
#include "reports/letters.hpp"
#include "reports/recording_canvas.hpp"
#include "reports/report_fonts.hpp"

namespace {

using namespace zelvo;
using bench::DataSetSize;
using bench::kFixture;
using bench::kLarge;

constexpr unsigned kWeek = bench::kCurrentWeek;

// The first talk elsewhere in or after the current week, as the talk review would offer it.
reports::RequestNoteChoice firstTalkElsewhere(const data::CZvDoc& doc) {
    for (unsigned w = kWeek; w < kWeek + 21; ++w)
        for (unsigned slot = 0; slot < data::WeekRecord::kOutgoingSlots; ++slot)
            if (doc.weeks().week(w).outSpeaker[slot] != 0)
                return {w, slot};
    return {kWeek, 0};
}

void requestNote(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    const reports::ReportFonts fonts("Deu");
    const reports::LetterEnvironment env{fonts, {{96, 96}}, d.clock()};
    const reports::RequestNoteChoice choice = firstTalkElsewhere(d.doc());
    std::size_t ops = 0;
    for (auto _ : state) {
        reports::RecordingCanvas canvas({600, 600});
        benchmark::DoNotOptimize(reports::drawRequestNote(d.doc(), canvas, choice, env));
        ops = canvas.ops().size();
    }
    state.counters["drawn"] = static_cast<double>(ops);
}
BENCHMARK_CAPTURE(requestNote, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(requestNote, large, kLarge)->Unit(benchmark::kMillisecond);

void invitationLetter(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    const reports::ReportFonts fonts("Deu");
    const reports::LetterEnvironment env{fonts, {{96, 96}}, d.clock()};
    std::size_t ops = 0;
    for (auto _ : state) {
        reports::RecordingCanvas canvas({600, 600});
        benchmark::DoNotOptimize(reports::drawInvitationLetter(d.doc(), canvas, kWeek, env));
        ops = canvas.ops().size();
    }
    state.counters["drawn"] = static_cast<double>(ops);
}
BENCHMARK_CAPTURE(invitationLetter, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(invitationLetter, large, kLarge)->Unit(benchmark::kMillisecond);

void calendarFile(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = exchange::calendarText(
            exchange::assignmentEvents(d.doc(), kWeek, exchange::kCalendarWeeks), bench::kToday);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(calendarFile, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(calendarFile, large, kLarge)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
