#include "editors/map_file.hpp"

#include <gtest/gtest.h>

#include "editors/map_dialog_model.hpp"
#include "support/case_name.hpp"
#include "support/scripted_prompt.hpp"

namespace zelvo::editors::test {
namespace {

struct NameCase {
    const char* name;
    const char* stored; // the record's map name
    const char* loaded; // what the dialog loads, and returns on OK
};

class MapNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(MapNameTest, TheDialogLoadsTheNameWithoutTrailingBlanks) {
    MapDialogModel m(GetParam().stored);
    EXPECT_EQ(m.fileName(), GetParam().loaded);
    EXPECT_EQ(m.hasName(), !std::string(GetParam().loaded).empty());
    EXPECT_EQ(m.result(), GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Names, MapNameTest,
    ::testing::Values(NameCase{"plain", "beuel.jpg", "beuel.jpg"},
                      NameCase{"trailing blanks", "beuel.jpg   ", "beuel.jpg"},
                      NameCase{"leading blank kept", " beuel.jpg", " beuel.jpg"},
                      NameCase{"blank is no map", "     ", ""}, NameCase{"empty", "", ""},
                      NameCase{"inner blank kept", "weg zum saal.jpg ", "weg zum saal.jpg"}),
    zelvo::testing::CaseName{});

TEST(MapName, StoredNamesAreCutTo27Characters) {
    EXPECT_EQ(storedMapName("karte-der-versammlung-12345.jpg"), "karte-der-versammlung-12345");
    EXPECT_EQ(storedMapName(std::string(30, 'x')), std::string(27, 'x'));
    EXPECT_EQ(storedMapName("köln-süd-königreichssaal-weg.jpg"), "köln-süd-königreichssaal-we")
        << "characters, not bytes: umlauts are one byte each in the record";
    EXPECT_EQ(storedMapName("beuel.jpg"), "beuel.jpg");
}

TEST(MapName, AFileFromAnotherFolderIsNamedWithoutTheFolder) {
    zelvo::testing::ScriptedPrompt prompt;
    MapDialogModel m("alt.jpg");
    m.setPictureLoaded(true);
    EXPECT_TRUE(m.choose("/home/koordinator/Bilder/Karten/beuel.jpg", prompt));
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(m.fileName(), "beuel.jpg");
    EXPECT_FALSE(m.pictureLoaded()) << "the new name is loaded afresh, from the data folder";
    EXPECT_EQ(m.result(), "beuel.jpg");
    EXPECT_EQ(mapNameOfPath("C:\\Zelvo\\weg.jpg"), "weg.jpg");
    EXPECT_EQ(mapNameOfPath("weg.jpg"), "weg.jpg");
}

// The record holds 27 characters; a longer name cut to fit would name a file that is not there.
TEST(MapName, AChosenNameLongerThanTheRecordHoldsIsRefusedAndTheOldNameStays) {
    zelvo::testing::ScriptedPrompt prompt;
    MapDialogModel m("alt.jpg");
    m.setPictureLoaded(true);

    const std::string longest = "köln-süd-königreichssaa.jpg"; // 27 characters, 30 bytes
    EXPECT_TRUE(m.choose("/daten/" + longest, prompt));
    EXPECT_EQ(m.result(), longest);
    EXPECT_TRUE(prompt.shown.empty());

    m.setPictureLoaded(true);
    const std::string tooLong = "köln-süd-königreichssaal.jpg"; // 28 characters
    EXPECT_FALSE(m.choose("/daten/" + tooLong, prompt));
    EXPECT_EQ(m.result(), longest) << "the name chosen before stays";
    EXPECT_TRUE(m.pictureLoaded()) << "and so does its picture";
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, MapDialogModel::nameTooLongText(tooLong));
    EXPECT_NE(prompt.shown[0].text.find(tooLong), std::string::npos);
    EXPECT_NE(prompt.shown[0].text.find("27 Zeichen"), std::string::npos);
    EXPECT_EQ(prompt.shown[0].icon, zelvo::platform::PromptIcon::Warning);
}

TEST(MapDialog, TheExplanationIsOfferedOnlyWithoutAPicture) {
    zelvo::testing::ScriptedPrompt prompt;
    MapDialogModel m("");
    EXPECT_TRUE(m.explanationVisible());
    m.explain(prompt);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text.substr(0, 59),
              "Benutze den Bild-Editor um eine Karten-Datei zu erstellen. ");
    EXPECT_NE(prompt.shown[0].text.find("printed 5\" high and 7\" wide"), std::string::npos);
    EXPECT_NE(prompt.shown[0].text.find("extension.\n\nThe file must reside"), std::string::npos);
    m.setPictureLoaded(true);
    EXPECT_FALSE(m.explanationVisible());
    m.setPictureLoaded(false);
    EXPECT_TRUE(m.explanationVisible());
}

TEST(PictureSize, HimetricFromTheResolutionAndPixelsAt96Dpi) {
    // 96 dpi: 3780 dots per metre; 100 px are 2.6458 cm.
    const PictureSize at96 = pictureSize(100, 50, 3780, 3780);
    EXPECT_EQ(at96.himetricWidth, 2646);
    EXPECT_EQ(at96.himetricHeight, 1323);
    EXPECT_EQ(at96.pixelWidth, 100);
    EXPECT_EQ(at96.pixelHeight, 50);
    // 300 dpi (11811 dots per metre): a 3000 px scan is 25.4 cm, 960 px on the screen.
    const PictureSize scan = pictureSize(3000, 1500, 11811, 11811);
    EXPECT_EQ(scan.himetricWidth, 25400);
    EXPECT_EQ(scan.pixelWidth, 960);
    EXPECT_EQ(scan.pixelHeight, 480);
    // A file that states no resolution counts as 96 dpi.
    EXPECT_EQ(pictureSize(640, 480, 0, 0).pixelWidth, 640);
    EXPECT_EQ(pictureSize(640, 480, 0, 0).pixelHeight, 480);
}

TEST(PictureSize, MulDivRoundsToTheNearest) {
    EXPECT_EQ(mulDivRounded(7, 1, 2), 4);
    EXPECT_EQ(mulDivRounded(5, 1, 2), 3);
    EXPECT_EQ(mulDivRounded(4, 1, 3), 1);
    EXPECT_EQ(mulDivRounded(-7, 1, 2), -4);
    EXPECT_EQ(mulDivRounded(2000000000L, 2540, 96), 52916666667L);
    EXPECT_EQ(mulDivRounded(1, 1, 0), 0);
}

TEST(PictureFailure, TheMessagesNameTheFile) {
    for (const auto f :
         {PictureFailure::CannotOpen, PictureFailure::NotAPicture, PictureFailure::OutOfMemory}) {
        EXPECT_NE(pictureFailureText(f, "beuel.jpg").find("\"beuel.jpg\""), std::string::npos);
    }
    EXPECT_NE(pictureFailureText(PictureFailure::CannotOpen, "beuel.jpg", "Datei nicht gefunden")
                  .find("(Datei nicht gefunden)"),
              std::string::npos);
    EXPECT_NE(pictureFailureText(PictureFailure::CannotOpen, "beuel.jpg").find("Datenordner"),
              std::string::npos);
}

} // namespace
} // namespace zelvo::editors::test
