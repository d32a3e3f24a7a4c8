// The schedule is drawn afresh on every paint, every preview page and every printed page (each
// page draws the whole report), so one pass over a year of weeks must stay well below what a
// repaint may take. Measured on the recording canvas, which costs next to nothing itself, over
// a data folder the size of a busy congregation's: 40 congregations, 400 brothers, every week
// of the year planned with three own speakers away, a convention and a service week.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "exchange/schedule_export.hpp"
#include "platform/clock.hpp"
#include "platform/prompt.hpp"
#include "reports/recording_canvas.hpp"
#include "reports/report_fonts.hpp"
#include "reports/schedule_report.hpp"

namespace {

using namespace zelvo;

constexpr unsigned kFirstWeek = 1406; // the week before the current one on 18 December 2026
constexpr int kCongregations = 40;
constexpr int kBrothersEach = 10;

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void append(std::vector<std::uint8_t>& file, const data::Bytes& record) {
    file.insert(file.end(), record.begin(), record.end());
}

// Writes the folder and opens it as the program does.
class BusyFolder {
public:
    BusyFolder() {
        dir_ = std::filesystem::temp_directory_path() /
               ("zelvo-bench-schedule-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        const char* towns[] = {"Köln", "Bonn", "Düsseldorf", "Aachen", "Münster"};
        const char* first[] = {"Jürgen", "Stefan", "Andreas", "Thomas", "Michael"};
        const char* last[] = {"Müller", "Groß", "Weiß", "Schäfer", "Öztürk", "Krüger"};

        std::vector<std::uint8_t> congregations(256, 0);
        for (int c = 1; c <= kCongregations; ++c) {
            data::CongregationRecord r;
            r.key = static_cast<std::uint16_t>(c);
            r.name = std::string(towns[c % 5]) + "-" + std::to_string(c);
            r.meetingTimeOdd = "10:00";
            r.meetingTimeEven = "17:30";
            r.weekdayOdd = static_cast<std::uint8_t>(c % 7);
            r.weekdayEven = static_cast<std::uint8_t>((c + 3) % 7);
            append(congregations, r.toBytes());
        }
        std::vector<std::uint8_t> speakers(256, 0);
        for (int b = 1; b <= kCongregations * kBrothersEach; ++b) {
            data::SpeakerRecord r;
            r.key = static_cast<std::uint16_t>(b);
            r.firstName = first[b % 5];
            r.lastName = std::string(last[b % 6]) + std::to_string(b);
            r.congregationKey = static_cast<std::uint16_t>((b - 1) / kBrothersEach + 1);
            r.phone = "0221 " + std::to_string(100000 + b);
            append(speakers, r.toBytes());
        }
        std::vector<std::uint8_t> hosts;
        for (int h = 0; h < 12; ++h) {
            data::NameRecord r;
            r.key = static_cast<std::uint16_t>(30001 + h);
            r.name = "Familie " + std::string(last[h % 6]);
            append(hosts, r.toBytes());
        }
        std::vector<std::uint8_t> history;
        std::vector<std::uint8_t> special;
        for (unsigned k = kFirstWeek; k < kFirstWeek + 52; ++k) {
            data::WeekRecord w;
            w.weekNumber = static_cast<std::uint16_t>(k + 1);
            w.flags = data::kWeekHasData;
            const unsigned i = k - kFirstWeek;
            if (i == 20 || i == 40) {
                data::SpecialEventRecord e;
                e.weekIndex = static_cast<std::uint16_t>(k);
                e.flags = i == 20 ? data::kWeekConvention
                                  : data::kWeekServiceWeek | data::kWeekChairmanPlanned;
                e.text = i == 20 ? "Regionaler Kongress" : "Kreisaufseher Besuch";
                e.topic = i == 20 ? "" : "Wachsam bleiben in schweren Zeiten";
                append(special, e.toBytes());
                w.flags = static_cast<std::uint16_t>(w.flags | e.flags);
            }
            const int visiting = 2 + static_cast<int>(i % (kCongregations - 1));
            w.speaker = static_cast<std::uint16_t>((visiting - 1) * kBrothersEach + 1 + i % 10);
            w.congregation = static_cast<std::uint16_t>(visiting);
            w.talk = static_cast<std::uint16_t>(1 + i * 3 % 190);
            w.chairman = static_cast<std::uint16_t>(1 + i % kBrothersEach);
            w.reader = static_cast<std::uint16_t>(1 + (i + 3) % kBrothersEach);
            w.host = static_cast<std::uint16_t>(30001 + i % 12);
            for (std::size_t s = 0; s < 3; ++s) {
                w.outSpeaker[s] = static_cast<std::uint16_t>(1 + (i + s * 3) % kBrothersEach);
                w.outCongregation[s] = static_cast<std::uint16_t>(2 + (i + s * 7) % 39);
                w.outTalk[s] = static_cast<std::uint16_t>(1 + (i + s * 11) % 190);
            }
            append(history, w.toBytes());
        }
        writeFile(dir_ / "cong.dat", congregations);
        writeFile(dir_ / "speakers.dat", speakers);
        writeFile(dir_ / "hospital.dat", hosts);
        writeFile(dir_ / "history.dat", history);
        writeFile(dir_ / "special.dat", special);
        const std::string ini =
            "[Congregation]\r\nNumber=1\r\n[Versammlung]\r\nBewirtung=1\r\nInklusive Leser=1\r\n"
            "[Planungsformat]\r\nZeige Leser=1\r\nLinien=1\r\n";
        writeFile(dir_ / "zelvod.INI", std::vector<std::uint8_t>(ini.begin(), ini.end()));
        doc_ = std::make_unique<data::CZvDoc>(dir_, dir_ / "zelvod.INI", prompt_, clock_);
        doc_->create();
    }
    ~BusyFolder() {
        doc_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    BusyFolder(const BusyFolder&) = delete;
    BusyFolder& operator=(const BusyFolder&) = delete;

    const data::CZvDoc& doc() const { return *doc_; }
    const platform::Clock& clock() const { return clock_; }

private:
    std::filesystem::path dir_;
    platform::DefaultAnswerPrompt prompt_;
    platform::FixedClock clock_{{2026, 12, 18}};
    std::unique_ptr<data::CZvDoc> doc_;
};

BusyFolder& folder() {
    static BusyFolder f;
    return f;
}

// One screen pass of a 52-week schedule: pagination, title bands and every block.
void scheduleScreenPass(benchmark::State& state) {
    const BusyFolder& f = folder();
    const reports::ReportFonts fonts("Deu");
    const reports::ScheduleEnvironment env{fonts, {{96, 96}}, f.clock()};
    int pages = 0;
    std::size_t ops = 0;
    for (auto _ : state) {
        reports::RecordingCanvas canvas({96, 96});
        pages = reports::drawScheduleReport(f.doc(), canvas, {kFirstWeek, 52}, env);
        ops = canvas.ops().size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    state.counters["drawn"] = static_cast<double>(ops);
}
BENCHMARK(scheduleScreenPass)->Unit(benchmark::kMillisecond);

// A printed page at 600 dpi draws the same pass, clipped to its band.
void schedulePrinterPass(benchmark::State& state) {
    const BusyFolder& f = folder();
    const reports::ReportFonts fonts("Deu");
    const reports::ScheduleEnvironment env{fonts, {{96, 96}}, f.clock()};
    for (auto _ : state) {
        reports::RecordingCanvas canvas({600, 600});
        benchmark::DoNotOptimize(
            reports::drawScheduleReport(f.doc(), canvas, {kFirstWeek, 52}, env));
    }
}
BENCHMARK(schedulePrinterPass)->Unit(benchmark::kMillisecond);

// The bytes of "ptsched.txt" for the same year.
void scheduleExportBytes(benchmark::State& state) {
    const BusyFolder& f = folder();
    for (auto _ : state)
        benchmark::DoNotOptimize(exchange::scheduleExportBytes(f.doc(), kFirstWeek, 52));
}
BENCHMARK(scheduleExportBytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
