// A printed or PDF page of the schedule draws only its own weeks: the cost of a page stays that
// of one page however long the schedule runs, and a whole document costs about one drawing of
// its text. For comparison, the pass that draws every page (the screen's whole canvas, and what
// each printed page used to draw) is measured too. The counters give the text operations that
// reach the canvas per page and per document.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "platform/clock.hpp"
#include "platform/prompt.hpp"
#include "reports/recording_canvas.hpp"
#include "reports/report_fonts.hpp"
#include "reports/report_layout.hpp"
#include "reports/schedule_report.hpp"

namespace {

using namespace zelvo;

// A congregation with its neighbours and 255 planned weeks from the current one on, each with
// a visiting speaker, chairman, reader and three own speakers away. Built in memory on an
// empty temporary folder.
class PlannedYears {
public:
    PlannedYears() {
        dir_ = std::filesystem::temp_directory_path() /
               ("zelvo-bench-pages-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        doc_ = std::make_unique<data::CZvDoc>(dir_, dir_ / "zelvod.INI", prompt_, clock_);
        doc_->create();
        const char* towns[] = {"Bonn-Beuel", "Köln-Süd", "Siegburg", "Düsseldorf", "Euskirchen"};
        for (const char* town : towns) {
            data::CongregationRecord c;
            c.name = town;
            c.meetingTimeOdd = "10:00";
            c.meetingTimeEven = "17:30";
            doc_->congregations().add(c);
        }
        const char* names[] = {"Jürgen Müller", "Stefan Groß", "Andreas Weiß", "Klaus Öztürk"};
        for (int b = 0; b < 20; ++b) {
            data::SpeakerRecord s;
            const std::string name = names[b % 4];
            s.firstName = name.substr(0, name.find(' '));
            s.lastName = name.substr(name.find(' ') + 1) + std::to_string(b);
            s.congregationKey = static_cast<std::uint16_t>(1 + b % 5);
            doc_->brothers().add(s, {});
        }
        first_ = doc_->currentWeek();
        for (unsigned i = 0; i < reports::kMaxScheduleWeeks; ++i) {
            data::WeekRecord& w = doc_->weeks().week(first_ + i);
            w.flags = data::kWeekHasData;
            w.speaker = static_cast<std::uint16_t>(1 + (i + 4) % 20);
            w.congregation = static_cast<std::uint16_t>(2 + i % 4);
            w.chairman = static_cast<std::uint16_t>(1 + i % 20);
            w.reader = static_cast<std::uint16_t>(1 + (i + 7) % 20);
            for (std::size_t s = 0; s < 3; ++s) {
                w.outSpeaker[s] = static_cast<std::uint16_t>(1 + (i + s * 5) % 20);
                w.outCongregation[s] = static_cast<std::uint16_t>(2 + (i + s) % 4);
            }
        }
        doc_->settings().planReader = 1;
        doc_->settings().showReader = 1;
        doc_->settings().lines = 1;
    }
    ~PlannedYears() {
        doc_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    PlannedYears(const PlannedYears&) = delete;
    PlannedYears& operator=(const PlannedYears&) = delete;

    const data::CZvDoc& doc() const { return *doc_; }
    const platform::Clock& clock() const { return clock_; }
    unsigned first() const { return first_; }

private:
    std::filesystem::path dir_;
    platform::DefaultAnswerPrompt prompt_;
    platform::FixedClock clock_{{2026, 12, 18}};
    std::unique_ptr<data::CZvDoc> doc_;
    unsigned first_ = 0;
};

const PlannedYears& planned() {
    static const PlannedYears p;
    return p;
}

// A 600-dpi printer; the stored fonts are the screen's at 96 dpi.
constexpr reports::Resolution kPrinter{600, 600};
const reports::ScreenContext kScreen{{96, 96}};

// One pass of the schedule of `weeks` weeks on the printer; the number of text operations it
// drew and the page count it gave.
struct Pass {
    std::size_t texts = 0;
    int pages = 0;
};
Pass drawPass(unsigned weeks, reports::PageSelection selection) {
    const PlannedYears& p = planned();
    static const reports::ReportFonts fonts("Deu");
    const reports::ScheduleEnvironment env{fonts, kScreen, p.clock()};
    reports::RecordingCanvas canvas(kPrinter);
    const int pages =
        reports::drawScheduleReport(p.doc(), canvas, {p.first(), weeks}, env, selection);
    return {canvas.ops(reports::DrawKind::Text).size(), pages};
}

// Every page of the document, each its own pass as the printer draws it.
void printedDocument(benchmark::State& state) {
    const auto weeks = static_cast<unsigned>(state.range(0));
    int pages = 0;
    std::size_t texts = 0;
    for (auto _ : state) {
        texts = 0;
        pages = drawPass(weeks, reports::PageSelection::none()).pages;
        for (int page = 1; page <= pages; ++page)
            texts += drawPass(weeks, reports::PageSelection::only(page)).texts;
        benchmark::DoNotOptimize(texts);
    }
    state.counters["pages"] = pages;
    state.counters["texts_per_document"] = static_cast<double>(texts);
    state.counters["texts_per_page"] = static_cast<double>(texts) / std::max(1, pages);
}
BENCHMARK(printedDocument)->Arg(52)->Arg(255)->Unit(benchmark::kMillisecond);

// One pass that draws every page: what the screen draws for the whole canvas, and what each
// printed page drew before a page drew only its own weeks.
void wholeReportPass(benchmark::State& state) {
    const auto weeks = static_cast<unsigned>(state.range(0));
    Pass pass;
    for (auto _ : state) {
        pass = drawPass(weeks, reports::PageSelection::all());
        benchmark::DoNotOptimize(pass.texts);
    }
    state.counters["pages"] = pass.pages;
    state.counters["texts_per_pass"] = static_cast<double>(pass.texts);
}
BENCHMARK(wholeReportPass)->Arg(52)->Arg(255)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
