// The congregation choice "Import CSV": its three lists as congregation and speaker are
// selected, when OK can be pressed, and the packet OK builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/csv_choice_model.hpp"
#include "exchange/csv_import.hpp"

namespace zelvo::testing {
namespace {

using exchange::CsvChoiceModel;
using Texts = std::vector<std::string>;

TEST(CsvChoiceModelTest, ListsFollowTheSelection) {
    const auto file = exchange::parseCsv("Versammlung,Redner,Vortragsnummer,x\n"
                                         "Bonn,Hans Meier,12,\nK\xF6ln,Karl Rot,7,\n"
                                         "Bonn,Otto Kurz,5,\nK\xF6ln,Hans Meier,300,\n"
                                         "Bonn,Hans Meier,12,\n");
    CsvChoiceModel m(file, exchange::automaticCsvMapping(file.header));
    EXPECT_EQ(m.congregations(), (Texts{"Bonn", "Köln"}));
    EXPECT_EQ(m.selectedCongregation(), 0);
    EXPECT_EQ(m.speakers(), (Texts{"Hans Meier", "Otto Kurz"}));
    EXPECT_EQ(m.selectedSpeaker(), 0);
    // Talks of the speaker's name in every congregation, each once, modulo 256.
    EXPECT_EQ(m.talkTexts(), (Texts{"12", "44"}));
    EXPECT_TRUE(m.okEnabled());
    m.selectSpeaker(1);
    EXPECT_EQ(m.talkTexts(), (Texts{"5"}));
    m.selectCongregation(1);
    EXPECT_EQ(m.speakers(), (Texts{"Karl Rot", "Hans Meier"}));
    EXPECT_EQ(m.selectedSpeaker(), 0);
    EXPECT_EQ(m.talkTexts(), (Texts{"7"}));
    const auto packet = m.packet();
    EXPECT_EQ(packet.header.name, "Köln");
    ASSERT_EQ(packet.brothers.size(), 2u);
    EXPECT_EQ(packet.brothers[0].lastName, "Rot");
}

TEST(CsvChoiceModelTest, NoSpeakersMeansNoOk) {
    // Names of one character are not listed.
    const auto file =
        exchange::parseCsv("Versammlung,Redner,Vortragsnummer,x\nBonn,X,1,\nB,Y,2,\n");
    CsvChoiceModel m(file, exchange::automaticCsvMapping(file.header));
    EXPECT_EQ(m.congregations(), (Texts{"Bonn"}));
    EXPECT_TRUE(m.speakers().empty());
    EXPECT_TRUE(m.talkTexts().empty());
    EXPECT_FALSE(m.okEnabled());
    const auto empty = exchange::parseCsv("");
    CsvChoiceModel none(empty, exchange::CsvMapping{});
    EXPECT_TRUE(none.congregations().empty());
    EXPECT_FALSE(none.okEnabled());
    EXPECT_FALSE(none.packet().hasHeader);
}

} // namespace
} // namespace zelvo::testing
