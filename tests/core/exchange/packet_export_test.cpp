// The packet written byte for byte, the file name made safe, and the export messages.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/packet.hpp"
#include "exchange/packet_export.hpp"
#include "packet_fixture.hpp"
#include "text/cp1252.hpp"

namespace zelvo::testing {
namespace {

using namespace packet_keys;
using data::Bytes;

// A 384-byte record with the given texts (UTF-8, written as 1252) at their offsets.
struct RecordBuilder {
    Bytes b = Bytes(exchange::kPacketRecordSize, 0);
    RecordBuilder& text(std::size_t at, std::string_view utf8) {
        const std::string raw = text::utf8ToCp1252Lossy(utf8);
        std::memcpy(b.data() + at, raw.data(), raw.size());
        return *this;
    }
    RecordBuilder& byte(std::size_t at, std::uint8_t v) {
        b[at] = v;
        return *this;
    }
    RecordBuilder& talks(std::initializer_list<int> numbers) {
        for (int n : numbers) {
            b[248 + static_cast<std::size_t>(n - 1) / 8] |=
                static_cast<std::uint8_t>(1u << ((n - 1) % 8));
        }
        return *this;
    }
    RecordBuilder& weeks(std::initializer_list<std::uint16_t> numbers) {
        std::size_t at = 364;
        for (auto w : numbers) {
            b[at] = static_cast<std::uint8_t>(w & 0xFF);
            b[at + 1] = static_cast<std::uint8_t>(w >> 8);
            at += 2;
        }
        return *this;
    }
};

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

TEST(PacketExport, OwnCongregationCarriesOutgoingSpeakersAndOfficersOnly) {
    PacketDoc f;
    ASSERT_TRUE(exchange::exportPacket(f.doc(), kBonn, f.prompt()));
    const Bytes header = RecordBuilder{}
                             .text(0, "Bonn-Beuel")
                             .text(70, "Königswinterer Str. 5")
                             .text(111, "53227 Bonn")
                             .text(152, "0228 123456")
                             .text(168, "0228 654321")
                             .text(314, "10:00")
                             .text(324, "17:30")
                             .text(334, "Bonn 3")
                             .b;
    // Jürgen: outgoing speaker and talk coordinator, with his contact record (no remark) and
    // the first ten of his twelve weeks in table order, the week before the current included.
    const Bytes juergen = RecordBuilder{}
                              .text(0, "Jürgen")
                              .text(50, "Müller")
                              .text(70, "Müllerweg 1")
                              .text(152, "0228 1")
                              .text(168, "0228 999")
                              .text(184, "0171 555")
                              .text(200, "juergen@example.org")
                              .talks({1, 100, 256})
                              .byte(312, 2)
                              .byte(313, data::kDutyOutgoing | 0x40)
                              .weeks({1407, 1408, 1409, 1410, 1412, 1414, 1417, 1422, 1432, 1442})
                              .b;
    // Andreas: no talks and no outgoing duty, but the elders' coordinator: he travels with an
    // empty talk set. Stefan (no outgoing duty) and Peter (suspended) stay at home.
    const Bytes andreas = RecordBuilder{}
                              .text(0, "Andreas")
                              .text(50, "Weiß")
                              .text(70, "Weißweg 1")
                              .text(152, "0228 3")
                              .byte(312, 2)
                              .byte(313, data::kDutyReader | 0x20)
                              .b;
    const Bytes file = f.dir().read("Bonn-Beuel.c1d");
    EXPECT_EQ(file, join({header, juergen, andreas}));
    EXPECT_EQ(f.prompt().lastText(),
              "Örtliche Versammlungsinformationen wurden in folgende Datei exportiert: "
              "\"Bonn-Beuel.c1d\" located in your Zelvo directory.\n\nExportierte Daten inklusive "
              "Brüder, Vorträge, und Verfügbarkeit.\n\nDu kannst die Datei \"Bonn-Beuel.c1d\" zum "
              "Vortragskoordinator senden, mit dem du Termine machen möchtest.");
}

TEST(PacketExport, OtherCongregationCarriesEveryBrotherWithTalksOrOffice) {
    PacketDoc f;
    ASSERT_TRUE(exchange::exportPacket(f.doc(), kKoeln, f.prompt()));
    const Bytes header =
        RecordBuilder{}.text(0, "Köln-Süd").text(70, "Brühler Str. 1").text(314, "9:30").b;
    // Klaus travels without an outgoing duty, Max although suspended (he is the secretary as
    // well); Paul has neither talk nor office.
    const Bytes klaus = RecordBuilder{}
                            .text(0, "Klaus")
                            .text(50, "Öztürk")
                            .text(70, "Öztürkweg 1")
                            .text(152, "0228 5")
                            .talks({12, 13})
                            .byte(312, 2)
                            .b;
    const Bytes max = RecordBuilder{}
                          .text(0, "Max")
                          .text(50, "Kurz")
                          .text(70, "Kurzweg 1")
                          .text(152, "0228 7")
                          .talks({3})
                          .byte(312, 0x21)
                          .byte(313, 0x80)
                          .b;
    // In the order of the brother table, which is sorted by name: "Kurz" before "Öztürk".
    EXPECT_EQ(f.dir().read("Köln-Süd.c1d"), join({header, max, klaus}));
    EXPECT_EQ(f.prompt().lastText(),
              "Köln-Süd Versammlungsinformationen wurden in folgende Datei exportiert: "
              "\"\"Köln-Süd.C1D\"\" located in your Zelvo\ndirectory.\n\nExportierte Daten "
              "inklusive Brüder, Vorträge, und Verfügbarkeit.");
}

// Officer bits left in a brother's stored duty byte (by another program) are not what the
// congregation's record names: the packet carries the record's officers only, and his other
// duty bits as stored.
TEST(PacketExport, OfficerBitsFollowTheCongregationRecordNotTheStoredByte) {
    PacketDoc f;
    auto& table = f.doc().brothers();
    const auto index = table.findByKey(kKlaus);
    ASSERT_NE(index, data::BrotherTable::kNotFound);
    auto stored = table.readRecord(index);
    ASSERT_TRUE(stored.matches());
    stored.record.duties = 0x20 | 0x40 | data::kDutyReader;
    ASSERT_TRUE(table.writeRecord(table.at(index).slot, stored.record));

    ASSERT_TRUE(exchange::exportPacket(f.doc(), kKoeln, f.prompt()));
    const auto file = exchange::readPacketFile(f.dir() / "Köln-Süd.c1d");
    ASSERT_TRUE(file.refusal.empty());
    const auto& brothers = file.packet.brothers;
    ASSERT_EQ(brothers.size(), 2U);
    EXPECT_EQ(brothers[0].lastName, "Kurz");
    EXPECT_EQ(brothers[0].duties, 0x80); // the secretary the record names
    EXPECT_EQ(brothers[1].lastName, "Öztürk");
    EXPECT_EQ(brothers[1].duties, data::kDutyReader);
}

TEST(PacketExport, UnknownCongregationWritesNothing) {
    PacketDoc f;
    EXPECT_FALSE(exchange::exportPacket(f.doc(), 99, f.prompt()));
    EXPECT_TRUE(f.prompt().shown.empty());
}

TEST(PacketExport, FileThatCannotBeWrittenGivesNoMessage) {
    PacketDoc f;
    // A folder of the packet's name stands where the file would go.
    std::filesystem::create_directory(f.dir() / "Köln-Süd.c1d");
    std::filesystem::create_directory(f.dir() / "Köln-Süd.c1d" / "x");
    EXPECT_FALSE(exchange::exportPacket(f.doc(), kKoeln, f.prompt()));
    EXPECT_TRUE(f.prompt().shown.empty());
}

struct FileNameCase {
    const char* name;
    const char* file;
};

class PacketFileName : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(PacketFileName, StaysAPlainFileOfTheDataFolder) {
    const std::string file = exchange::packetFileName(GetParam().name);
    EXPECT_EQ(file, GetParam().file);
    EXPECT_EQ(file.find('/'), std::string::npos);
    EXPECT_NE(file.front(), '.');
}

INSTANTIATE_TEST_SUITE_P(
    Names, PacketFileName,
    ::testing::Values(FileNameCase{"Köln-Süd", "Köln-Süd.c1d"},
                      FileNameCase{"../../x", "_._.__x.c1d"}, FileNameCase{"a/b", "a_b.c1d"},
                      FileNameCase{"a\\b", "a_b.c1d"}, FileNameCase{"cong.dat", "cong.dat.c1d"},
                      FileNameCase{".zelvo.lock", "_zelvo.lock.c1d"}, FileNameCase{"", "_.c1d"},
                      FileNameCase{"..", "_..c1d"}, FileNameCase{"Bad\tName\x7f", "Bad_Name_.c1d"},
                      FileNameCase{"Wer? Was: *", "Wer_ Was_ _.c1d"},
                      FileNameCase{"St. Gallen", "St. Gallen.c1d"}));

TEST(PacketFileName, NulInsideTheNameIsReplaced) {
    EXPECT_EQ(exchange::packetFileName(std::string("a\0b", 3)), "a_b.c1d");
}

TEST(PacketExport, NameLeadingOutOfTheFolderStaysInside) {
    PacketDoc f;
    const auto index = static_cast<std::size_t>(f.doc().congregations().findByKey(kKoeln) - 1);
    auto stored = f.doc().congregations().readRecord(index);
    stored.record.name = "../../x";
    ASSERT_TRUE(f.doc().congregations().writeRecord(stored.slot, stored.record));
    f.doc().congregations().fillEntry(index, stored.slot, stored.record);
    ASSERT_TRUE(exchange::exportPacket(f.doc(), kKoeln, f.prompt()));
    EXPECT_TRUE(std::filesystem::exists(f.dir() / "_._.__x.c1d"));
    EXPECT_FALSE(std::filesystem::exists(f.dir().path().parent_path().parent_path() / "x.c1d"));
}

} // namespace
} // namespace zelvo::testing
