// The import of a congregation packet: the input is the packet file. The import dialog is
// opened on it over a small data folder in memory, shows its texts and preview, and OK imports
// every brother. Nothing may crash, and afterwards no key of the tables may point to nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/czv_doc.hpp"
#include "data/data_check.hpp"
#include "data/file_system.hpp"
#include "data/records.hpp"
#include "exchange/packet.hpp"
#include "exchange/packet_import_model.hpp"
#include "platform/clock.hpp"
#include "platform/prompt.hpp"

namespace {

namespace data = zelvo::data;

template <class Record> data::Bytes fileOf(const std::vector<Record>& records) {
    data::Bytes out;
    for (const auto& r : records) {
        const auto b = r.toBytes();
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

// Two congregations, three brothers (one with a contact record and a mark), one circuit.
void writeFolder(data::MemoryFileSystem& memory, const std::filesystem::path& dir) {
    data::CongregationRecord bonn;
    bonn.key = 1;
    bonn.name = "Bonn-Beuel";
    bonn.circuitKey = 30001;
    bonn.talkCoordinatorKey = 1;
    data::CongregationRecord koeln;
    koeln.key = 2;
    koeln.name = "Köln-Süd";
    koeln.secretaryKey = 3;
    memory.put(dir / "cong.dat", fileOf(std::vector<data::CongregationRecord>{{}, bonn, koeln}));
    std::vector<data::SpeakerRecord> speakers{{}};
    const char* names[][2] = {{"Jürgen", "Müller"}, {"Klaus", "Öztürk"}, {"Max", "Kurz"}};
    for (std::uint16_t k = 1; k <= 3; ++k) {
        data::SpeakerRecord s;
        s.key = k;
        s.firstName = names[k - 1][0];
        s.lastName = names[k - 1][1];
        s.congregationKey = k == 1 ? 1 : 2;
        s.talks.set(k * 10);
        s.contactSlot = k == 1 ? 1 : 0;
        speakers.push_back(s);
    }
    memory.put(dir / "speakers.dat", fileOf(speakers));
    data::ContactRecord c;
    c.key = 1;
    c.mobile = "0171 1";
    memory.put(dir / "xtend.dat", c.toBytes());
    data::CircuitRecord circuit;
    circuit.key = 30001;
    circuit.name = "Bonn 3";
    memory.put(dir / "circuit.dat", circuit.toBytes());
    data::UnavailabilityMark m;
    m.key = 2;
    m.weekNumber = 1410;
    memory.put(dir / "blackout.dat", m.toBytes());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static data::MemoryFileSystem memory;
    static const std::filesystem::path dir = "/nonexistent/zelvo-fuzz-packet";
    memory.clear();
    writeFolder(memory, dir);

    zelvo::platform::DefaultAnswerPrompt prompt;
    const zelvo::platform::FixedClock clock({2026, 12, 18});
    data::CZvDoc doc(dir, memory, dir / "zelvo.INI", prompt, clock);
    if (!doc.create()) {
        return 0;
    }
    zelvo::exchange::PacketImportModel model(
        doc, zelvo::exchange::parsePacket(data::ByteSpan(bytes, size)), "fuzz.c1d");
    (void)model.selectionText();
    (void)model.strikeText();
    (void)model.preview();
    model.apply();
    if (!data::danglingKeys(doc).empty()) {
        std::abort();
    }
    return 0;
}
