// The column mapping dialog's state: what the lists, prompts and note line show as targets and
// sources are chosen, the saved mapping taken again, "Zurücksetzen" and "Weiter".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/csv_import.hpp"
#include "exchange/csv_mapping_model.hpp"

namespace zelvo::testing {
namespace {

using exchange::CsvMappingModel;
using exchange::CsvTarget;

constexpr int kTalk = static_cast<int>(CsvTarget::TalkNumber);
constexpr int kPhone = static_cast<int>(CsvTarget::Phone);
constexpr int kCongregation = static_cast<int>(CsvTarget::Congregation);

TEST(CsvMappingModelTest, OpensWithTheAutomaticMatchAndNothingSelected) {
    const auto file = exchange::parseCsv("Redner,Nr,Gemeinde,Telefon\nHans,12,Bonn,0228 1\n");
    const CsvMappingModel m(file, std::nullopt);
    EXPECT_EQ(m.targetTexts(),
              (std::vector<std::string>{"Redner -> Redner", "Vortragsnummer", "Telefon -> Telefon",
                                        "Telefon 2", "Versammlung", "Vortragskoordinator",
                                        "Telefon -> Telefon", "Telefon 2", "Email"}));
    EXPECT_FALSE(m.sourceListVisible());
    EXPECT_TRUE(m.targetPromptVisible());
    EXPECT_FALSE(m.sourcePromptVisible());
    EXPECT_FALSE(m.nextEnabled());
    EXPECT_EQ(m.noteText(), "");
}

TEST(CsvMappingModelTest, ChoosingColumnsMovesThemAndTestsTheTalkNumbers) {
    const auto file = exchange::parseCsv("Redner,Nr,Gemeinde,Telefon\nHans,12,Bonn,0228 1\n");
    CsvMappingModel m(file, std::nullopt);
    m.selectTarget(kTalk);
    EXPECT_TRUE(m.sourceListVisible());
    EXPECT_EQ(m.selectedSource(), -1);
    EXPECT_TRUE(m.sourcePromptVisible());
    // The phone column as talk number: both "Telefon" targets lose it, and the test fails.
    m.selectSource(3);
    EXPECT_EQ(m.targetTexts()[kTalk], "Telefon -> Vortragsnummer");
    EXPECT_EQ(m.targetTexts()[kPhone], "Telefon");
    EXPECT_EQ(m.noteText(), "Telefon enthält keine Vortragsnummern. Wählen Sie ein anderes Feld "
                            "für die Vortragsnummer aus.");
    m.selectSource(1);
    EXPECT_EQ(m.noteText(), "");
    EXPECT_FALSE(m.sourcePromptVisible());
    m.selectTarget(kCongregation);
    m.selectSource(2);
    EXPECT_TRUE(m.nextEnabled());
    m.selectTarget(-1);
    EXPECT_FALSE(m.sourceListVisible());
    m.selectSource(0); // without a target nothing changes
    EXPECT_EQ(m.mapping().column(CsvTarget::Speaker), 0);
    EXPECT_EQ(m.mapping().column(CsvTarget::Congregation), 2);
    m.reset();
    EXPECT_FALSE(m.nextEnabled());
    EXPECT_EQ(m.mapping(), exchange::automaticCsvMapping(file.header));
}

TEST(CsvMappingModelTest, TheSavedMappingIsChosenAgainAsByClicks) {
    const auto file = exchange::parseCsv("Name,Nr,Gemeinde,Tel\nHans,x,Bonn,1\n");
    exchange::CsvMapping saved;
    saved.assign(CsvTarget::Speaker, 0);
    saved.assign(CsvTarget::TalkNumber, 1);
    saved.assign(CsvTarget::Congregation, 2);
    const auto stored = exchange::parseZvmap(exchange::zvmapBytes(saved, file.header));
    CsvMappingModel m(file, stored);
    EXPECT_EQ(m.mapping(), saved);
    EXPECT_EQ(m.selectedTarget(), -1);
    EXPECT_FALSE(m.sourceListVisible());
    // The saved talk-number column holds none in this file; the note says so, "Weiter" stays.
    EXPECT_NE(m.noteText().find("Nr enthält keine Vortragsnummern"), std::string::npos);
    EXPECT_TRUE(m.nextEnabled());
    m.reset();
    EXPECT_FALSE(m.nextEnabled());
    EXPECT_EQ(m.noteText(), "");
}

} // namespace
} // namespace zelvo::testing
