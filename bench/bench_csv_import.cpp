// The CSV import from the file to the packet: reading and splitting the file, the validity
// check, the mapping dialog as it opens (automatic match and "zvmap.dat") with the user's two
// choices (the second runs the talk-number test over every row), "Weiter" writing the mapping
// file, the congregation choice as it opens, and OK building the packet. The list names the
// brothers of the data set, five talks each, spread over 20 congregations: 1,000 rows beside
// the fixture, 10,000 beside the large set. Goal for 10,000 rows: under 300 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data_set.hpp"
#include "exchange/csv_choice_model.hpp"
#include "exchange/csv_import.hpp"
#include "exchange/csv_mapping_model.hpp"
#include "exchange/packet_import_model.hpp"
#include "text/cp1252.hpp"

namespace {

using namespace zelvo;
using bench::DataSetSize;
using bench::kFixture;
using bench::kLarge;

constexpr std::size_t kTalksPerSpeaker = 5;
constexpr std::size_t kListCongregations = 20;

std::size_t rowsFor(const DataSetSize& size) {
    return size.brothers >= kLarge.brothers ? 10000 : 1000;
}

// A folder with the speaker list of a data set's names, written once per size.
class SpeakerList {
public:
    SpeakerList(const data::CZvDoc& doc, std::size_t rows) : rows_(rows) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zelvo-bench-csv-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        dir_ = pattern;
        const auto& brothers = doc.brothers();
        const auto& congregations = doc.congregations();
        // The talk number's column is not named after its target, so the user chooses it.
        std::string text =
            "Name;Vortrag;Versammlung;Telefon;Telefon 2;Vortragskoordinator;Telefon;Email\r\n";
        for (std::size_t r = 0; r < rows; ++r) {
            const std::size_t speaker = r / kTalksPerSpeaker;
            const std::size_t congregation = speaker % kListCongregations;
            const auto& b = brothers.at(speaker % brothers.size());
            const auto& c = congregations.at(1 + congregation % (congregations.size() - 1));
            // The first speaker of each congregation is its talk coordinator.
            const auto& coordinator = brothers.at(congregation % brothers.size());
            const std::string name = b.firstName + " " + b.lastName + " " + std::to_string(speaker);
            text += name + ";" + std::to_string(1 + (r * 37) % 194) + ";" + c.name + ";0228 " +
                    std::to_string(100000 + speaker) + ";;" + coordinator.firstName + " " +
                    coordinator.lastName + " " + std::to_string(congregation) + ";0228 99" +
                    std::to_string(congregation) + ";koordinator" + std::to_string(congregation) +
                    "@example.org\r\n";
        }
        std::ofstream out(file(), std::ios::binary);
        out << text::utf8ToCp1252Lossy(text);
    }
    ~SpeakerList() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    SpeakerList(const SpeakerList&) = delete;
    SpeakerList& operator=(const SpeakerList&) = delete;

    std::filesystem::path file() const { return dir_ / "rednerliste.csv"; }
    std::filesystem::path mappingFile() const { return dir_ / exchange::kZvmapFileName; }
    std::size_t rows() const { return rows_; }

private:
    std::filesystem::path dir_;
    std::size_t rows_;
};

void csvToPacket(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    const SpeakerList list(d.doc(), rowsFor(size));
    std::size_t brothers = 0;
    std::size_t congregations = 0;
    for (auto _ : state) {
        const exchange::CsvRead read = exchange::readCsvFile(list.file());
        if (!exchange::csvIsValid(read.file)) {
            state.SkipWithError("the list fails the validity check");
            return;
        }
        exchange::CsvMappingModel mapping(read.file, exchange::readZvmapFile(list.mappingFile()));
        mapping.selectTarget(static_cast<int>(exchange::CsvTarget::Speaker));
        mapping.selectSource(0);
        mapping.selectTarget(static_cast<int>(exchange::CsvTarget::TalkNumber));
        mapping.selectSource(1);
        if (!mapping.nextEnabled() || !mapping.noteText().empty()) {
            state.SkipWithError("the mapping is not complete");
            return;
        }
        exchange::writeZvmapFile(list.mappingFile(), mapping.mapping(), read.file.header);
        const exchange::CsvChoiceModel choice(read.file, mapping.mapping());
        const exchange::CongregationPacket packet = choice.packet();
        brothers = packet.brothers.size();
        congregations = choice.congregations().size();
        benchmark::DoNotOptimize(packet.header.name.data());
    }
    state.counters["rows"] = static_cast<double>(list.rows());
    state.counters["congregations"] = static_cast<double>(congregations);
    state.counters["packet_brothers"] = static_cast<double>(brothers);
}
BENCHMARK_CAPTURE(csvToPacket, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(csvToPacket, large, kLarge)->Unit(benchmark::kMillisecond);

// The import dialog opening on that packet: each brother of the list looked up among the data
// set's brothers, and the brothers to strike.
void importDialogOnCsvPacket(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    const SpeakerList list(d.doc(), rowsFor(size));
    const exchange::CsvRead read = exchange::readCsvFile(list.file());
    exchange::CsvMapping mapping = exchange::automaticCsvMapping(read.file.header);
    mapping.assign(exchange::CsvTarget::Speaker, 0);
    mapping.assign(exchange::CsvTarget::TalkNumber, 1);
    const exchange::CsvChoiceModel choice(read.file, mapping);
    const exchange::CongregationPacket packet = choice.packet();
    std::size_t entries = 0;
    for (auto _ : state) {
        exchange::PacketImportModel model(d.doc(), packet, list.file().string());
        entries = model.entries().size();
        benchmark::DoNotOptimize(model.selectionText());
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK_CAPTURE(importDialogOnCsvPacket, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(importDialogOnCsvPacket, large, kLarge)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
