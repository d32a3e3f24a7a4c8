// The speaker and talk lists of the fixture and of the large data set (40,000 brothers) written
// as PDF, as "Als PDF speichern…" and `zelvo-tool pdf` write them: a counting pass, then one pass
// per page drawing only that page. The lists over the brother table work out their pages once
// per job, so a document of P pages costs one walk over the table and P page drawings; the
// "pages" counter and the time per page show that the cost per page does not grow with the
// table. The same reports on the recording canvas give the renderers' cost without the PDF; the
// schedule through the same writer is there to compare with.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <memory>

#include "data_set.hpp"
#include "reports/contact_lists_report.hpp"
#include "reports/print_job_memo.hpp"
#include "reports/recording_canvas.hpp"
#include "reports/report_fonts.hpp"
#include "reports/schedule_report.hpp"
#include "reports/speaker_list_report.hpp"
#include "reports/talk_speakers_report.hpp"
#include "ui/reports/report_printer.hpp"

namespace {

using namespace zelvo;

const reports::ScreenContext kScreen{{96, 96}};

const bench::DataSetSize& sizeOf(const benchmark::State& state) {
    return state.range(0) == 0 ? bench::kFixture : bench::kLarge;
}

int drawList(int report, const data::CZvDoc& doc, reports::Canvas& canvas,
             const reports::ListEnvironment& env, reports::PageSelection pages) {
    switch (report) {
    case 2:
        return reports::drawSpeakerListReport(doc, canvas, {}, env, pages);
    case 3:
        return reports::drawTalkSpeakersReport(doc, canvas, env, pages);
    case 9:
        return reports::drawPhoneListReport(doc, canvas, {bench::kCurrentWeek, 36}, env, pages);
    case 13:
        return reports::drawSpeakerListReport(doc, canvas, reports::ownSpeakersRequest(doc), env,
                                              pages);
    default:
        return reports::drawCoordinatorsReport(doc, canvas, env, pages);
    }
}

// Each iteration draws the report through the window's PDF writer into memory; the pages and
// the bytes of the last file are the counters.
template <class Draw> void toPdf(benchmark::State& state, Draw draw) {
    int pages = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        pages = ui::writePdfPages(writer, draw).value_or(0);
        bytes = buffer.size();
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = static_cast<double>(bytes);
}

void listToPdf(benchmark::State& state, int report) {
    bench::OpenDocument& open = bench::openDocument(sizeOf(state));
    const reports::ReportFonts fonts("Deu");
    const reports::ListEnvironment env{fonts, kScreen, open.clock()};
    toPdf(state, [&](reports::Canvas& canvas, reports::PageSelection selection) {
        return drawList(report, open.doc(), canvas, env, selection);
    });
}

// Every page on the recording canvas at 300 dpi, one pass a page inside one job, as the PDF
// writer draws them.
void listRecorded(benchmark::State& state, int report) {
    bench::OpenDocument& open = bench::openDocument(sizeOf(state));
    const reports::ReportFonts fonts("Deu");
    const reports::ListEnvironment env{fonts, kScreen, open.clock()};
    int pages = 0;
    for (auto _ : state) {
        const reports::PrintJobMemo job;
        reports::RecordingCanvas counting({300, 300});
        pages = drawList(report, open.doc(), counting, env, reports::PageSelection::none());
        for (int page = 1; page <= pages; ++page) {
            reports::RecordingCanvas canvas({300, 300});
            benchmark::DoNotOptimize(
                drawList(report, open.doc(), canvas, env, reports::PageSelection::only(page)));
        }
    }
    state.counters["pages"] = pages;
}

// For comparison: the same passes without the job around them, each walking the whole table
// again, as every page did before a job kept its plan.
void speakersRecordedWithoutJob(benchmark::State& state) {
    bench::OpenDocument& open = bench::openDocument(sizeOf(state));
    const reports::ReportFonts fonts("Deu");
    const reports::ListEnvironment env{fonts, kScreen, open.clock()};
    int pages = 0;
    for (auto _ : state) {
        reports::RecordingCanvas counting({300, 300});
        pages = drawList(2, open.doc(), counting, env, reports::PageSelection::none());
        for (int page = 1; page <= pages; ++page) {
            reports::RecordingCanvas canvas({300, 300});
            benchmark::DoNotOptimize(
                drawList(2, open.doc(), canvas, env, reports::PageSelection::only(page)));
        }
    }
    state.counters["pages"] = pages;
}
BENCHMARK(speakersRecordedWithoutJob)
    ->ArgName("large")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The schedule of the coming 255 weeks (the most the view holds) through the same PDF writer,
// for comparison with the lists: fewer texts a page, more lines and boxes.
void scheduleToPdf(benchmark::State& state) {
    bench::OpenDocument& open = bench::openDocument(sizeOf(state));
    const reports::ReportFonts fonts("Deu");
    const reports::ScheduleEnvironment env{fonts, kScreen, open.clock()};
    const reports::ScheduleRequest request{bench::kCurrentWeek, reports::kMaxScheduleWeeks};
    toPdf(state, [&](reports::Canvas& canvas, reports::PageSelection selection) {
        return reports::drawScheduleReport(open.doc(), canvas, request, env, selection);
    });
}
BENCHMARK(scheduleToPdf)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

#define LIST_BENCHMARKS(report)                                                                    \
    BENCHMARK_CAPTURE(listToPdf, report##_pdf, report)                                             \
        ->ArgName("large")                                                                         \
        ->Arg(0)                                                                                   \
        ->Arg(1)                                                                                   \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(1);                                                                           \
    BENCHMARK_CAPTURE(listRecorded, report##_recorded, report)                                     \
        ->ArgName("large")                                                                         \
        ->Arg(0)                                                                                   \
        ->Arg(1)                                                                                   \
        ->Unit(benchmark::kMillisecond)

LIST_BENCHMARKS(2);
LIST_BENCHMARKS(3);
LIST_BENCHMARKS(9);
LIST_BENCHMARKS(13);
LIST_BENCHMARKS(14);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
