// OK in the import dialog of a packet of 500 brothers: half of them exist already (brothers of
// the packet's congregation and of others, so some move), half are new; each brings contact
// data and unavailable weeks around the current week. Every record is written as it changes,
// so the measure includes the writes. Goal on the large set: under 200 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data_set.hpp"
#include "exchange/packet.hpp"
#include "exchange/packet_import_model.hpp"

namespace {

using namespace zelvo;
using bench::DataSetSize;
using bench::kFixture;
using bench::kLarge;

constexpr std::size_t kPacketBrothers = 500;

// A private copy of the data set, so that each import starts from the same folder.
class CopiedDocument {
public:
    explicit CopiedDocument(const bench::DataSet& set) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zelvo-bench-import-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        dir_ = pattern;
        for (const auto& e : std::filesystem::directory_iterator(set.dir())) {
            std::filesystem::copy_file(e.path(), dir_ / e.path().filename());
        }
        doc_ = std::make_unique<data::CZvDoc>(dir_, dir_ / set.settingsFile().filename(), prompt_,
                                              clock_);
        if (!doc_->create()) {
            std::fprintf(stderr, "create() failed on the copy of %s\n", set.size().name);
            std::exit(1);
        }
    }
    ~CopiedDocument() {
        doc_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    CopiedDocument(const CopiedDocument&) = delete;
    CopiedDocument& operator=(const CopiedDocument&) = delete;
    data::CZvDoc& doc() { return *doc_; }

private:
    std::filesystem::path dir_;
    platform::DefaultAnswerPrompt prompt_;
    platform::FixedClock clock_{bench::kToday};
    std::unique_ptr<data::CZvDoc> doc_;
};

exchange::CongregationPacket packetFor(const data::CZvDoc& doc) {
    exchange::CongregationPacket p;
    p.hasHeader = true;
    const auto& congregations = doc.congregations();
    p.header.name = congregations.at(congregations.size() / 2).name;
    p.header.address1 = "Hauptstraße 1";
    p.header.meetingTimeOdd = "10:00";
    const auto& brothers = doc.brothers();
    const auto current = static_cast<std::uint16_t>(doc.currentWeek() + 1);
    for (std::size_t i = 0; i < kPacketBrothers; ++i) {
        exchange::PacketBrother b;
        if (i % 2 == 0) {
            const auto& e = brothers.at((i * 7919) % brothers.size());
            b.firstName = e.firstName;
            b.lastName = e.lastName;
        } else {
            b.firstName = "Neu" + std::to_string(i);
            b.lastName = "Bruder-Größer";
        }
        b.phone = "0228 " + std::to_string(i);
        b.mobile = "0171 " + std::to_string(i);
        b.email = "bruder" + std::to_string(i) + "@example.org";
        b.talks.set(static_cast<int>(1 + i % 190));
        b.duties = data::kDutyOutgoing;
        for (std::size_t w = 0; w < exchange::kPacketWeekSlots; ++w) {
            b.weeks[w] = static_cast<std::uint16_t>(current - 2 + 3 * w + i % 5);
        }
        p.brothers.push_back(b);
    }
    return p;
}

void importPacket(benchmark::State& state, const DataSetSize& size) {
    const bench::DataSet& set = bench::dataSet(size);
    int added = 0;
    int updated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = std::make_unique<CopiedDocument>(set);
        const auto packet = packetFor(copy->doc());
        state.ResumeTiming();
        exchange::PacketImportModel model(copy->doc(), packet, "bench.c1d");
        const auto outcome = model.apply();
        state.PauseTiming();
        added = outcome.added;
        updated = outcome.updated;
        copy.reset();
        state.ResumeTiming();
    }
    state.counters["brothers"] = static_cast<double>(size.brothers);
    state.counters["added"] = added;
    state.counters["updated"] = updated;
}
BENCHMARK_CAPTURE(importPacket, fixture, kFixture)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(importPacket, large, kLarge)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
