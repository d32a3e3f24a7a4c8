// The CSV speaker-list import: the input is the CSV file. It is split and checked, the columns
// are matched as the mapping dialog opens them (and, so that a file without matching headers
// is also read, with the first columns as speaker, talk number and congregation), and the
// packet of every congregation is built. Nothing may crash; each packet holds no more brothers
// than its block has room for, and carries its texts as a packet record can.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exchange/csv_import.hpp"
#include "exchange/packet.hpp"

namespace {

namespace exchange = zelvo::exchange;

// Enough congregations to reach every path, few enough that a file of one congregation per
// row stays quick.
constexpr std::size_t kCongregationsBuilt = 8;

void buildAll(const exchange::CsvFile& file, const exchange::CsvMapping& mapping) {
    const auto rows = exchange::csvRows(file, mapping);
    (void)exchange::columnHoldsTalkNumbers(file, mapping.column(exchange::CsvTarget::TalkNumber));
    const auto congregations = exchange::csvCongregations(rows);
    for (std::size_t i = 0; i < congregations.size() && i < kCongregationsBuilt; ++i) {
        const auto speakers = exchange::csvSpeakers(rows, congregations[i]);
        if (!speakers.empty()) {
            (void)exchange::csvTalksOf(rows, speakers.front());
        }
        const exchange::CongregationPacket packet =
            exchange::buildCsvPacket(file, mapping, congregations[i]);
        if (packet.brothers.size() > speakers.size() + 1) {
            std::abort();
        }
        if (exchange::parsePacket(exchange::packetBytes(packet)) != packet) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const exchange::CsvFile file =
        exchange::parseCsv(std::string_view(reinterpret_cast<const char*>(bytes), size));
    (void)exchange::csvIsValid(file);
    buildAll(file, exchange::automaticCsvMapping(file.header));
    exchange::CsvMapping first;
    first.assign(exchange::CsvTarget::Speaker, 0);
    first.assign(exchange::CsvTarget::TalkNumber, 1);
    first.assign(exchange::CsvTarget::Congregation, 2);
    first.assign(exchange::CsvTarget::Coordinator, 3);
    first.assign(exchange::CsvTarget::CoordinatorEmail, 4);
    buildAll(file, first);
    return 0;
}
