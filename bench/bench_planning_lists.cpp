// The planning lists written as PDF files, as "Als PDF speichern" writes them: every page drawn
// through the Qt painter into a PDF in memory. On the large data set (40,000 brothers, 1,000
// planned weeks) each list must stay well below a second. The report parameters are those the
// commands store: the counted values, the first congregation that exchanges speakers with us,
// the first brother of the home list and 144 weeks of the worksheet.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include "data_set.hpp"
#include "reports/planning_lists.hpp"
#include "reports/report_fonts.hpp"
#include "ui/reports/report_printer.hpp"

namespace {

using namespace zelvo;
using bench::DataSetSize;
using bench::kFixture;
using bench::kLarge;

reports::ReportParameters parametersFor(const data::CZvDoc& doc, int report) {
    reports::ReportParameters p = reports::defaultListParameters(doc, report);
    if (report == reports::kBrotherAssignmentsReport && doc.homeBrothers().size() > 0)
        p.selection = doc.homeBrothers().at(0).key;
    if (report == reports::kExchangeListReport) {
        for (unsigned w = doc.currentWeek(); w < doc.currentWeek() + 20 && p.selection == 0; ++w)
            p.selection = doc.weeks().week(w).congregation;
    }
    if (report == reports::kWorksheetReport)
        p.count = 144;
    return p;
}

void listToPdf(benchmark::State& state, const DataSetSize& size, int report) {
    bench::OpenDocument& d = bench::openDocument(size);
    const reports::ReportFonts fonts("Deu");
    const reports::ListEnvironment env{fonts, {{96, 96}}, d.clock()};
    const reports::ReportParameters parameters = parametersFor(d.doc(), report);
    int pages = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        const auto written =
            ui::writePdfPages(writer, [&](reports::Canvas& canvas, reports::PageSelection sel) {
                return reports::drawPlanningList(report, d.doc(), canvas, parameters, env, sel);
            });
        pages = written.value_or(0);
        bytes = buffer.size();
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = static_cast<double>(bytes);
}

#define ZELVO_LIST_BENCH(name, report)                                                             \
    BENCHMARK_CAPTURE(listToPdf, name##_fixture, kFixture, report)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(listToPdf, name##_large, kLarge, report)->Unit(benchmark::kMillisecond)

ZELVO_LIST_BENCH(yearChecklist, reports::kYearChecklistReport);
ZELVO_LIST_BENCH(exchangeList, reports::kExchangeListReport);
ZELVO_LIST_BENCH(brotherAssignments, reports::kBrotherAssignmentsReport);
ZELVO_LIST_BENCH(outgoingList, reports::kOutgoingListReport);
ZELVO_LIST_BENCH(readerList, reports::kReaderListReport);
ZELVO_LIST_BENCH(worksheet, reports::kWorksheetReport);

} // namespace

int main(int argc, char** argv) {
    // Fonts need the application; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
