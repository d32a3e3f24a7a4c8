// The CSV speaker-list import: how lines are split and checked, how columns are matched and
// remembered, and the packet that the rows of one congregation make.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "exchange/csv_import.hpp"
#include "support/temp_dir.hpp"

namespace zelvo::testing {
namespace {

using exchange::CsvMapping;
using exchange::CsvTarget;
using Fields = std::vector<std::string>;

struct SplitCase {
    std::string line;
    char separator;
    Fields fields;
};

class CsvSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CsvSplit, GivesTheFieldsASpreadsheetWrote) {
    EXPECT_EQ(exchange::splitCsvLine(GetParam().line, GetParam().separator), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CsvSplit,
    ::testing::Values(SplitCase{"a,,b", ',', {"a", "", "b"}}, SplitCase{"a,b,", ',', {"a", "b"}},
                      SplitCase{"", ',', {}}, SplitCase{"  a , b", ',', {"a ", "b"}},
                      SplitCase{R"("Meier, Hans",12)", ',', {"Meier, Hans", "12"}},
                      SplitCase{R"("sagt ""ja""";x)", ';', {R"(sagt "ja")", "x"}},
                      SplitCase{R"("offen,bis zum Ende)", ',', {"offen,bis zum Ende"}},
                      SplitCase{R"("a" b,c)", ',', {R"("a" b)", "c"}},
                      SplitCase{R"("a"  ,c)", ',', {"a", "c"}},
                      SplitCase{"\ta\t\tb", '\t', {"", "a", "", "b"}}));

TEST(CsvSeparator, IsDecidedFromTheHeaderRowAlone) {
    EXPECT_EQ(exchange::csvSeparator("Name;Nr;Versammlung;Tel;Mail"), ',');
    EXPECT_EQ(exchange::csvSeparator("a,b;c;d;e;f;g"), ';');
    EXPECT_EQ(exchange::csvSeparator("a\tb\tc\td\te\tf"), '\t');
    EXPECT_EQ(exchange::csvSeparator("a;b;c;d;e\tf\tg\th\ti\tj"), '\t');
    const auto file = exchange::parseCsv("Name;Nr;Versammlung;Tel;Mail\r\nA,1;x\r\n");
    EXPECT_EQ(file.separator, ',');
    EXPECT_EQ(file.header, (Fields{"Name;Nr;Versammlung;Tel;Mail"}));
}

TEST(CsvFile, LinesEndAtLineFeedsAndTextIsCodePage1252) {
    const auto file = exchange::parseCsv("R,V,N,T\r\nJ\xFCrgen,K\xF6ln,5,\nlast,x,1,2");
    EXPECT_EQ(file.header, (Fields{"R", "V", "N", "T"}));
    ASSERT_EQ(file.rows.size(), 2u);
    EXPECT_EQ(file.rows[0], (Fields{"Jürgen", "Köln", "5"}));
    EXPECT_EQ(file.rows[1], (Fields{"last", "x", "1", "2"}));
}

TEST(CsvValidity, HeaderOfFourAndRowsOfTheSameWidthOrOneFewer) {
    EXPECT_TRUE(exchange::csvIsValid(exchange::parseCsv("a,b,c,d,e\n1,2,3,4,5\n1,2,3,4\n")));
    EXPECT_FALSE(exchange::csvIsValid(exchange::parseCsv("a,b,c,d,e\n1,2,3\n")));
    EXPECT_FALSE(exchange::csvIsValid(exchange::parseCsv("a,b,c,d,e\n1,2,3,4,5,6\n")));
    EXPECT_FALSE(exchange::csvIsValid(exchange::parseCsv("a,b,c\n1,2,3\n")));
    EXPECT_FALSE(exchange::csvIsValid(exchange::parseCsv("a,b,c,d\n")));
    EXPECT_FALSE(exchange::csvIsValid(exchange::parseCsv("")));
    // An empty line has no field at all.
    EXPECT_FALSE(exchange::csvIsValid(exchange::parseCsv("a,b,c,d\n1,2,3,4\n\n1,2,3,4\n")));
}

TEST(CsvValidity, LongFilesAreCheckedToTheirLastRow) {
    std::string csv = "a,b,c,d\n";
    for (int i = 0; i < 5000; ++i) {
        csv += "1,2,3,4\n";
    }
    EXPECT_TRUE(exchange::csvIsValid(exchange::parseCsv(csv)));
    csv += "1,2\n";
    EXPECT_FALSE(exchange::csvIsValid(exchange::parseCsv(csv)));
}

TEST(CsvTalkNumbers, AColumnPassesOnlyWhenEveryRowHoldsOne) {
    const auto good = exchange::parseCsv("Nr,b,c,d\n1,x,,\n255,x,,\n12a,x,,\n");
    EXPECT_TRUE(exchange::columnHoldsTalkNumbers(good, 0));
    EXPECT_FALSE(exchange::columnHoldsTalkNumbers(good, 1));
    for (const std::string bad : {"0", "256", "1234", "", "-5", "x1"}) {
        const auto file = exchange::parseCsv("Nr,b,c,d\n1,x,,\n" + bad + ",x,,\n");
        EXPECT_FALSE(exchange::columnHoldsTalkNumbers(file, 0)) << bad;
    }
    // A row too short for the column fails.
    EXPECT_FALSE(exchange::columnHoldsTalkNumbers(exchange::parseCsv("a,b,c,d,Nr\n1,2,3,4\n"), 4));
    EXPECT_EQ(exchange::csvTalkNumber("300"), 44);
    EXPECT_EQ(exchange::csvTalkNumber(" 17 b"), 17);
    // Any number of digits is read modulo 256, without overflow.
    EXPECT_EQ(exchange::csvTalkNumber("99999999999999999999999"), 255);
    EXPECT_EQ(exchange::csvTalkNumber("-5"), 251);
}

TEST(CsvMappingTest, AutomaticMatchTakesExactLabelsAndTheLastOfThem) {
    const Fields header{"Redner", "Nr", "Versammlung", "Telefon", "Telefon", "redner"};
    const CsvMapping m = exchange::automaticCsvMapping(header);
    EXPECT_EQ(m.column(CsvTarget::Speaker), 0);
    EXPECT_EQ(m.column(CsvTarget::TalkNumber), -1);
    EXPECT_EQ(m.column(CsvTarget::Congregation), 2);
    // Both targets labelled "Telefon" get the last such column.
    EXPECT_EQ(m.column(CsvTarget::Phone), 4);
    EXPECT_EQ(m.column(CsvTarget::CoordinatorPhone), 4);
    EXPECT_FALSE(m.isComplete());
}

TEST(CsvMappingTest, ChoosingAColumnTakesItFromEveryOtherTarget) {
    CsvMapping m = exchange::automaticCsvMapping({"Redner", "Telefon", "Versammlung", "x"});
    m.assign(CsvTarget::TalkNumber, 1);
    EXPECT_EQ(m.column(CsvTarget::TalkNumber), 1);
    EXPECT_FALSE(m.isMapped(CsvTarget::Phone));
    EXPECT_FALSE(m.isMapped(CsvTarget::CoordinatorPhone));
    EXPECT_TRUE(m.isComplete());
}

TEST(Zvmap, Is840BytesOfIndexesAndHeaderTexts) {
    const Fields header{"Name", "Nr", std::string(100, 'V'), "Tel"};
    CsvMapping m;
    m.assign(CsvTarget::Speaker, 0);
    m.assign(CsvTarget::TalkNumber, 1);
    m.assign(CsvTarget::Congregation, 2);
    const data::Bytes b = exchange::zvmapBytes(m, header);
    ASSERT_EQ(b.size(), 840u);
    EXPECT_EQ(data::getU32(b, 0), 0u);
    EXPECT_EQ(data::getU32(b, 4), 1u);
    EXPECT_EQ(data::getU32(b, 8), 0xFFFFFFFFu);
    EXPECT_EQ(data::getU32(b, 16), 2u);
    EXPECT_EQ(data::getU32(b, 36), 0u); // the unused tenth slot
    EXPECT_EQ(data::getText(b, 40, 80), "Name");
    EXPECT_EQ(data::getText(b, 120, 80), "Nr");
    EXPECT_EQ(data::getText(b, 200, 80), "");
    EXPECT_EQ(data::getText(b, 40 + 4 * 80, 80), std::string(79, 'V'));
    EXPECT_EQ(b[40 + 4 * 80 + 79], 0);

    const auto saved = exchange::parseZvmap(b);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->columns[4], 2);
    EXPECT_FALSE(exchange::parseZvmap(data::Bytes(840, 0)));
    EXPECT_FALSE(exchange::parseZvmap(data::ByteSpan(b).first(839)));
}

TEST(Zvmap, SavedColumnsComeBackOnlyWhereHeaderAndPositionAreUnchanged) {
    const Fields first{"Name", "Nummer", "Gemeinde", "Tel"};
    CsvMapping m;
    m.assign(CsvTarget::Speaker, 0);
    m.assign(CsvTarget::TalkNumber, 1);
    m.assign(CsvTarget::Congregation, 2);
    m.assign(CsvTarget::Phone, 3);
    TempDir dir;
    const auto path = dir.path() / "zvmap.dat";
    ASSERT_TRUE(exchange::writeZvmapFile(path, m, first));
    EXPECT_EQ(std::filesystem::file_size(path), 840u);
    const auto saved = exchange::readZvmapFile(path);
    EXPECT_EQ(exchange::initialCsvMapping(first, saved), m);

    // Columns moved or renamed are not taken; the automatic match still applies.
    const Fields second{"Nummer", "Name", "Gemeinde", "Telefon", "x"};
    const CsvMapping again = exchange::initialCsvMapping(second, saved);
    EXPECT_EQ(again.column(CsvTarget::Speaker), -1);
    EXPECT_EQ(again.column(CsvTarget::TalkNumber), -1);
    EXPECT_EQ(again.column(CsvTarget::Congregation), 2);
    EXPECT_EQ(again.column(CsvTarget::Phone), 3);
    EXPECT_FALSE(exchange::readZvmapFile(dir.path() / "missing.dat"));
}

TEST(CsvNames, SplitAtTheCommaOrTheFirstBlank) {
    const auto s = [](std::string_view n) {
        const auto p = exchange::splitCsvName(n);
        return p.first + "|" + p.last;
    };
    EXPECT_EQ(s(" Meier, Hans "), "Hans|Meier");
    EXPECT_EQ(s("Hans Peter Meier"), "Hans|Peter Meier");
    EXPECT_EQ(s("Hans"), "Hans|Hans");
    EXPECT_EQ(s(",Hans"), ",Hans|,Hans");
    EXPECT_EQ(s("   "), "|");
}

TEST(CsvRowsTest, CongregationChoiceListsDistinctNamesInOrder) {
    const auto file = exchange::parseCsv("Versammlung,Redner,Vortragsnummer,x\n"
                                         "Bonn,Hans Meier,12,\nX,Karl,3,\nK\xF6ln,Karl Rot,7,\n"
                                         "Bonn,Hans Meier,300,\nBonn,Y,4,\nK\xF6ln,Hans Meier,12,\n"
                                         "Bonn,Otto Kurz,5,\n");
    const auto rows = exchange::csvRows(file, exchange::automaticCsvMapping(file.header));
    EXPECT_EQ(exchange::csvCongregations(rows), (Fields{"Bonn", "Köln"}));
    EXPECT_EQ(exchange::csvSpeakers(rows, "Bonn"), (Fields{"Hans Meier", "Otto Kurz"}));
    EXPECT_EQ(exchange::csvTalksOf(rows, "Hans Meier"), (std::vector<int>{12, 44}));
}

const exchange::PacketBrother* named(const exchange::CongregationPacket& p, std::string_view first,
                                     std::string_view last) {
    for (const auto& b : p.brothers) {
        if (b.firstName == first && b.lastName == last) {
            return &b;
        }
    }
    return nullptr;
}

TEST(CsvPacket, OneBrotherPerSpeakerWithEveryTalkAndTheFirstPhone) {
    // The speaker column is the first column: index 0 works throughout.
    const auto file = exchange::parseCsv(
        "Redner;Vortragsnummer;Telefon;Telefon 2;Versammlung;Vortragskoordinator;Telefon;"
        "Telefon 2;Email\n"
        "Meier, Hans;12;;;Bonn;Otto Kurz;0228 1;0228 2;otto@example.org\n"
        "Hans Meier;34;0228 9;0171 9;Bonn;;;;\n"
        "Hans Meier;35;0228 8;;Bonn;;;;\n"
        "Karl;7;;;Bonn;;;;\n"
        "Fremd Mann;8;;;K\xF6ln;;;;\n"
        "Otto Kurz;99;0000;;Bonn;;;;\n");
    ASSERT_TRUE(exchange::csvIsValid(file));
    // "Telefon" and "Telefon 2" occur twice; the automatic match would give both targets of a
    // label the last column, so each column is chosen as a user would.
    CsvMapping m;
    for (int t = 0; t < 9; ++t) {
        m.assign(static_cast<CsvTarget>(t), t);
    }
    const auto p = exchange::buildCsvPacket(file, m, "Bonn");
    EXPECT_TRUE(p.hasHeader);
    EXPECT_EQ(p.header.name, "Bonn");
    ASSERT_EQ(p.brothers.size(), 3u);
    const auto* hans = named(p, "Hans", "Meier");
    ASSERT_TRUE(hans);
    EXPECT_TRUE(hans->talks.test(12) && hans->talks.test(34) && hans->talks.test(35));
    EXPECT_EQ(hans->phone, "0228 9");
    EXPECT_EQ(hans->businessPhone, "0171 9");
    EXPECT_EQ(hans->email, "");
    EXPECT_EQ(hans->duties, 0);
    const auto* karl = named(p, "Karl", "Karl");
    ASSERT_TRUE(karl);
    EXPECT_TRUE(karl->talks.test(7));
    // The coordinator gives talks himself: his record has them and the coordinator's data.
    const auto* otto = named(p, "Otto", "Kurz");
    ASSERT_TRUE(otto);
    EXPECT_TRUE(otto->talks.test(99));
    EXPECT_EQ(otto->phone, "0228 1");
    EXPECT_EQ(otto->businessPhone, "0228 2");
    EXPECT_EQ(otto->email, "otto@example.org");
    EXPECT_EQ(otto->duties, exchange::kPacketTalkCoordinator);
}

TEST(CsvPacket, ACoordinatorWhoGivesNoTalksGetsARecordOfHisOwn) {
    const auto file = exchange::parseCsv("Redner,Vortragsnummer,Versammlung,Vortragskoordinator,"
                                         "Email\n"
                                         "Hans Meier,12,Bonn, Otto Kurz ,otto@example.org\n"
                                         "Karl Rot,13,Bonn,Otto Kurz,\n");
    const auto p =
        exchange::buildCsvPacket(file, exchange::automaticCsvMapping(file.header), "Bonn");
    ASSERT_EQ(p.brothers.size(), 3u);
    const auto& otto = p.brothers[2];
    EXPECT_EQ(otto.firstName, "Otto");
    EXPECT_EQ(otto.lastName, "Kurz");
    EXPECT_FALSE(otto.talks.any());
    EXPECT_EQ(otto.email, "otto@example.org");
    EXPECT_EQ(otto.duties, exchange::kPacketTalkCoordinator);
}

TEST(CsvPacket, NamesAreCutAndLongListsAreNotShortened) {
    std::string csv = "Redner,Vortragsnummer,Versammlung,x\n";
    for (int i = 0; i < 2500; ++i) {
        csv += "Bruder Nummer" + std::to_string(i) + "," + std::to_string(1 + i % 200) + ",Bonn,\n";
    }
    csv += "Abcdefghijklmnopqrstuvwxyz Zyxwvutsrqponmlkjihgfedcba,1,Bonn,\n";
    csv += "Abcdefghijklmnopqrstuvwxyz Zyxwvutsrqponmlkjihgfedcba,2,Bonn,\n";
    const auto file = exchange::parseCsv(csv);
    const auto p =
        exchange::buildCsvPacket(file, exchange::automaticCsvMapping(file.header), "Bonn");
    ASSERT_EQ(p.brothers.size(), 2501u);
    EXPECT_EQ(p.brothers[2499].lastName, "Nummer2499");
    const auto& longName = p.brothers.back();
    EXPECT_EQ(longName.firstName, "Abcdefghijklmnopqrs");
    EXPECT_EQ(longName.lastName, "Zyxwvutsrqponmlkjih");
    EXPECT_TRUE(longName.talks.test(1) && longName.talks.test(2));
}

TEST(CsvPacket, AnUnknownCongregationGivesAnEmptyPacket) {
    const auto file = exchange::parseCsv("Redner,Vortragsnummer,Versammlung,x\nHans,1,Bonn,\n");
    const auto p =
        exchange::buildCsvPacket(file, exchange::automaticCsvMapping(file.header), "Köln");
    EXPECT_EQ(p.header.name, "");
    EXPECT_TRUE(p.brothers.empty());
}

TEST(CsvRead, OnlyFilesNamedDotCsvAreTaken) {
    const struct {
        const char* path;
        bool taken;
    } cases[] = {
        {"/daten/liste.csv", true},
        {"/daten/LISTE.CSV", true},
        {"liste.Csv", true},
        {".csv", true},
        {"/daten/liste.txt", false},
        {"/daten/liste.csv.bak", false},
        {"/daten.csv/liste", false},
        {"csv", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(exchange::hasCsvExtension(c.path), c.taken) << c.path;
    }
}

TEST(CsvRead, AMissingFileIsEmptyAndAHugeOneIsRefused) {
    TempDir dir;
    const auto missing = exchange::readCsvFile(dir.path() / "none.csv");
    EXPECT_TRUE(missing.refusal.empty());
    EXPECT_TRUE(missing.file.header.empty());
    EXPECT_EQ(missing.file.separator, ',');
    const auto huge = dir.path() / "huge.csv";
    {
        std::ofstream out(huge, std::ios::binary);
        out << "a,b,c,d\n";
    }
    std::filesystem::resize_file(huge, exchange::kMaxCsvBytes + 1);
    const auto read = exchange::readCsvFile(huge);
    EXPECT_NE(read.refusal.find("zu groß"), std::string::npos);
    EXPECT_TRUE(read.file.rows.empty());
}

} // namespace
} // namespace zelvo::testing
