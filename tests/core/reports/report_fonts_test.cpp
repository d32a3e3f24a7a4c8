/*
 * Checks how the font and colour of each report role are read from an INI file, changed, and
 * written back. Loading replaces missing or unusable sections with defaults and sets a mark that
 * makes the next save write every key; otherwise a save writes just the keys whose value differs
 * from the file. The usual order is therefore load, then set, choose or reset, then save. Numbers
 * are brought into range on loading, and text is held as UTF-8 in memory but as code page 1252 on
 * disk.
 */
#include "reports/report_fonts.hpp"

#include "support/temp_dir.hpp"
#include "text/cp1252.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zelvo::reports {
namespace {

// "Breite" holds the font's weight, as the values 700 and 400 below show. The font's width has no
// key, so it is not saved and comes back as 0.
const char* const kKeys[] = {"Höhe",           "Breite",   "Italic",  "Underline",
                             "PitchAndFamily", "FaceName", "CharSet", "RGB"};

// INI text as it lies on disk (code page 1252) from UTF-8 source text.
data::IniText iniText(const std::string& utf8) {
    // Parsing expects the bytes as on disk. With UTF-8 bytes, the ö in "Höhe" would be two
    // characters and the key would not be found.
    return data::IniText::parse(text::utf8ToCp1252Lossy(utf8));
}

std::string stored(const data::IniFile& file, std::string_view section, std::string_view key) {
    // The placeholder keeps a missing key apart from one that is present but empty.
    return file.read().value(section, key).value_or("<missing>");
}

TEST(ReportFonts, MissingFileGivesDefaultsAndTheNextSaveWritesEveryKey) {
    testing::TempDir dir;
    data::IniFile file(dir / "zelvo.INI");
    ReportFonts fonts("Deu");
    fonts.load(file);
    EXPECT_TRUE(fonts.writeAllMarked());
    // "Deu" gives character set 0 for the roles, which is why the defaults are built with 0.
    for (FontRole role : kFontRoles)
        EXPECT_EQ(fonts.get(role), (ColouredFont{defaultFont(role, 0), 0}));

    ASSERT_TRUE(fonts.save(file));
    const data::IniText text = file.read();
    for (FontRole role : kFontRoles)
        for (const char* key : kKeys)
            EXPECT_TRUE(text.value(fontRoleInfo(role).section, key))
                << fontRoleInfo(role).section << "/" << key;
    EXPECT_EQ(stored(file, "Schriftart Leser", "Höhe"), "-27");
    EXPECT_EQ(stored(file, "Schriftart Leser", "Breite"), "700");
    EXPECT_EQ(stored(file, "Schriftart Leser", "PitchAndFamily"), "22");
    EXPECT_EQ(stored(file, "Schriftart Leser", "FaceName"), "Arial");
    EXPECT_EQ(stored(file, "Schrift Vortrag", "Italic"), "1");
    EXPECT_EQ(stored(file, "Schrift", "RGB"), "0");

    ReportFonts again("Deu");
    again.load(file);
    // All sections are complete now, so a fresh load sets no mark.
    EXPECT_FALSE(again.writeAllMarked());
    for (FontRole role : kFontRoles)
        EXPECT_EQ(again.get(role), fonts.get(role));
}

TEST(ReportFonts, ChangedFontsRoundTripAndOnlyChangedKeysAreWritten) {
    testing::TempDir dir;
    data::IniFile file(dir / "zelvo.INI");
    ReportFonts fonts("Deu");
    fonts.load(file);
    ASSERT_TRUE(fonts.save(file));
    // Loading again from the complete file leaves no write-all mark. With the mark set, the list
    // of changed entries would not show what really differs.
    fonts.load(file);
    ASSERT_FALSE(fonts.writeAllMarked());
    EXPECT_TRUE(fonts.changedEntries(file.read()).empty());

    // Width is 0 because it could not survive the round trip. Character set 0 equals the stored
    // one.
    ColouredFont speaker{{-21, 0, 600, true, true, 0, 34, "Liberation Säns"}, 0x0080FF};
    fonts.set(FontRole::Speaker, speaker);
    ColouredFont heading = fonts.get(FontRole::Heading);
    heading.colour = 0x123456;
    fonts.set(FontRole::Heading, heading);

    const auto entries = fonts.changedEntries(file.read());
    std::vector<std::string> written;
    for (const auto& e : entries)
        written.push_back(e.section + "/" + e.key + "=" + e.value);
    // Entries follow the order of the roles, not of the set calls, so Heading comes before
    // Speaker. Colours are written in decimal: 0x123456 is 1193046 and 0x0080FF is 33023.
    // "CharSet" is absent because it did not change.
    EXPECT_EQ(written, (std::vector<std::string>{
                           "Schriftart Leser/RGB=1193046",
                           "Schriftart Redner/Höhe=-21",
                           "Schriftart Redner/Breite=600",
                           "Schriftart Redner/Italic=1",
                           "Schriftart Redner/Underline=1",
                           "Schriftart Redner/PitchAndFamily=34",
                           "Schriftart Redner/FaceName=Liberation Säns",
                           "Schriftart Redner/RGB=33023",
                       }));

    ASSERT_TRUE(fonts.save(file));
    ReportFonts again("Deu");
    again.load(file);
    EXPECT_EQ(again.get(FontRole::Speaker), speaker);
    EXPECT_EQ(again.get(FontRole::Heading), heading);
    EXPECT_EQ(again.get(FontRole::Text), fonts.get(FontRole::Text));
}

TEST(ReportFonts, SectionWithoutHeightAtSaveTimeIsWrittenWhole) {
    testing::TempDir dir;
    data::IniFile file(dir / "zelvo.INI");
    ReportFonts fonts("Deu");
    fonts.load(file);
    ASSERT_TRUE(fonts.save(file));
    fonts.load(file);
    // The section vanishes after loading, as if another program had edited the file. The fonts in
    // memory still look unchanged, so the save has to look at the file again to notice.
    ASSERT_TRUE(file.removeSection("Schrift Datum"));

    ASSERT_TRUE(fonts.save(file));
    // The mark is set during the save and is still set after it.
    EXPECT_TRUE(fonts.writeAllMarked());
    for (const char* key : kKeys)
        EXPECT_TRUE(file.read().value("Schrift Datum", key)) << key;
    EXPECT_EQ(stored(file, "Schrift Datum", "Höhe"), "-19");
}

TEST(ReportFonts, ResetThenSaveWritesEveryKeyOfEveryRole) {
    testing::TempDir dir;
    // Only one role has a section, and that one lacks several keys, so the reset has to fill in
    // the rest as well.
    dir.write("zelvo.INI", text::utf8ToCp1252Lossy("[Schrift]\r\nHöhe=-30\r\nBreite=900\r\n"
                                                   "FaceName=Courier\r\nRGB=255\r\n"));
    data::IniFile file(dir / "zelvo.INI");
    ReportFonts fonts("Deu");
    fonts.load(file);
    EXPECT_EQ(fonts.get(FontRole::Text).font.height, -30);
    EXPECT_EQ(fonts.get(FontRole::Text).colour, 255u);

    fonts.resetToDefaults();
    // Without the mark, a save would write just the differences.
    EXPECT_TRUE(fonts.writeAllMarked());
    EXPECT_EQ(fonts.get(FontRole::Text), (ColouredFont{defaultFont(FontRole::Text, 0), 0}));
    ASSERT_TRUE(fonts.save(file));

    EXPECT_EQ(stored(file, "Schrift", "Höhe"), "-16");
    EXPECT_EQ(stored(file, "Schrift", "Breite"), "400");
    EXPECT_EQ(stored(file, "Schrift", "FaceName"), "Times New Roman");
    EXPECT_EQ(stored(file, "Schrift", "RGB"), "0");
    for (FontRole role : kFontRoles)
        for (const char* key : kKeys)
            EXPECT_TRUE(file.read().value(fontRoleInfo(role).section, key));
}

TEST(ReportFonts, OddStoredValuesAreMadeSafe) {
    struct Case {
        const char* entries; // lines of the heading role's section
        int height, weight;
        bool italic;
        int pitch, charSet;
        std::uint32_t colour;
        const char* face;
    };
    // Heights stay within ±1000 and weights within 0 to 1000, and "12abc" reads as 12. Single-byte
    // values keep their low byte: Italic 256 becomes 0, pitch 300 becomes 44 and character set -1
    // becomes 255. Colours keep 24 bits, so 16777217 becomes 1. Faces are cut to 31 characters,
    // counted as characters and not as UTF-8 bytes.
    const Case cases[] = {
        {"Höhe=99999", 1000, 0, false, 0, 204, 0, "System"},
        {"Höhe=-2147483648\nBreite=5000", -1000, 1000, false, 0, 204, 0, "System"},
        {"Höhe=12abc\nBreite=-5\nItalic=256", 12, 0, false, 0, 204, 0, "System"},
        {"Höhe=-20\nItalic=3\nPitchAndFamily=300\nCharSet=-1", -20, 0, true, 44, 255, 0, "System"},
        {"Höhe=-20\nRGB=-1", -20, 0, false, 0, 204, 0xFFFFFF, "System"},
        {"Höhe=-20\nRGB=16777217", -20, 0, false, 0, 204, 1, "System"},
        {"Höhe=-20\nFaceName=ABCDEFGHIJKLMNOPQRSTUVWXYZäöüßéèà_tail", -20, 0, false, 0, 204, 0,
         "ABCDEFGHIJKLMNOPQRSTUVWXYZäöüßé"},
        {"Höhe=-20\nFaceName=", -20, 0, false, 0, 204, 0, ""},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("[Schriftart Leser]\n") + c.entries + "\n";
        // "rus" makes the fallback character set 204. Other keys missing from a section with a
        // usable height get fixed values such as weight 0 and face "System", not the role's
        // defaults.
        ReportFonts fonts("rus");
        fonts.load(iniText(text));
        const ColouredFont& h = fonts.get(FontRole::Heading);
        EXPECT_EQ(h.font.height, c.height) << c.entries;
        EXPECT_EQ(h.font.weight, c.weight) << c.entries;
        EXPECT_EQ(h.font.italic, c.italic) << c.entries;
        EXPECT_EQ(h.font.pitchAndFamily, c.pitch) << c.entries;
        EXPECT_EQ(h.font.charSet, c.charSet) << c.entries;
        EXPECT_EQ(h.colour, c.colour) << c.entries;
        EXPECT_EQ(h.font.face, c.face) << c.entries;
        EXPECT_EQ(h.font.width, 0);
    }
}

TEST(ReportFonts, HeightZeroOrUnreadableFallsBackToTheDefault) {
    for (const char* value : {"0", "abc", ""}) {
        ReportFonts fonts("Deu");
        // The height decides whether a section counts at all. Without a usable one, the valid
        // weight, face and colour beside it are dropped too, so a font is never half stored and
        // half default.
        fonts.load(iniText(std::string("[Schrift Datum]\nHöhe=") + value +
                           "\nBreite=100\nFaceName=Courier\nRGB=255\n"));
        EXPECT_EQ(fonts.get(FontRole::Date), (ColouredFont{defaultFont(FontRole::Date, 0), 0}))
            << value;
        EXPECT_TRUE(fonts.writeAllMarked());
    }
}

TEST(ReportFonts, OddValuesInTheFileAreReplacedAtSave) {
    testing::TempDir dir;
    data::IniFile file(dir / "zelvo.INI");
    ReportFonts fonts("Deu");
    fonts.load(file);
    ASSERT_TRUE(fonts.save(file));
    ASSERT_TRUE(file.writeString("Schriftart Redner", "Höhe", "99999"));
    ASSERT_TRUE(file.writeString("Schriftart Redner", "Italic", "256"));
    fonts.load(file);
    // The height is present and not zero, so the section counts as complete. The corrections below
    // must therefore come from comparing values.
    ASSERT_FALSE(fonts.writeAllMarked());

    ASSERT_TRUE(fonts.save(file));
    // Memory holds the corrected 1000 while the file says 99999, so the key counts as changed and
    // is written.
    EXPECT_EQ(stored(file, "Schriftart Redner", "Höhe"), "1000");
    EXPECT_EQ(stored(file, "Schriftart Redner", "Italic"), "0");
}

TEST(ReportFonts, FaceTheFileCannotHoldKeepsTheStoredFaceAndWritesTheRest) {
    testing::TempDir dir;
    data::IniFile file(dir / "zelvo.INI");
    ReportFonts fonts("Deu");
    fonts.load(file);
    ASSERT_TRUE(fonts.save(file));
    fonts.load(file);

    ColouredFont text = fonts.get(FontRole::Text);
    // These characters do not exist in code page 1252, and a lossy conversion would store the name
    // of a font that does not exist.
    text.font.face = "Noto Sans 日本語";
    text.colour = 42;
    fonts.set(FontRole::Text, text);
    // The save still succeeds: the face is skipped and the colour, changed at the same time, is
    // written.
    ASSERT_TRUE(fonts.save(file));
    EXPECT_EQ(stored(file, "Schrift", "FaceName"), "Times New Roman");
    EXPECT_EQ(stored(file, "Schrift", "RGB"), "42");
}

TEST(ReportFonts, GarbageFileLoadsWithoutHarm) {
    std::string bytes;
    // 7919 is odd, so each run of 256 steps yields every byte value once, including zero bytes,
    // line ends and brackets.
    for (int i = 0; i < 4096; ++i)
        bytes.push_back(static_cast<char>((i * 7919 + 13) & 0xFF));
    // The leading newline ends the last garbage line, so the section header starts a line of its
    // own.
    bytes += text::utf8ToCp1252Lossy("\n[Schrift]\nHöhe=-18\n");
    ReportFonts fonts("Deu");
    fonts.load(data::IniText::parse(bytes));
    EXPECT_EQ(fonts.get(FontRole::Text).font.height, -18);
    EXPECT_EQ(fonts.get(FontRole::Heading), (ColouredFont{defaultFont(FontRole::Heading, 0), 0}));
}

TEST(ReportFonts, SetKeepsAtMost31CharactersOfTheFace) {
    ReportFonts fonts("Deu");
    ColouredFont f = fonts.get(FontRole::Talk);
    f.font.face = std::string(40, 'x');
    fonts.set(FontRole::Talk, f);
    // The limit applies in memory as soon as the font is set, so the value matches what a later
    // load would return.
    EXPECT_EQ(fonts.get(FontRole::Talk).font.face, std::string(31, 'x'));
}

} // namespace
} // namespace zelvo::reports

namespace zelvo::reports {
namespace {

TEST(ReportFonts, ChoosingAFontTakesColourAndFontAndKeepsTheCharacterSet) {
    ReportFonts fonts("rus");
    // Held by value, so that the later comparison is made with the font as it was before any
    // choice.
    const ColouredFont before = fonts.get(FontRole::Date);
    EXPECT_FALSE(fonts.choose(FontRole::Date, before.font, before.colour));

    FontDesc chosen = before.font;
    chosen.charSet = 0;
    // The result says whether anything changed. The character set given by the dialog is ignored,
    // so a difference there alone is no change.
    EXPECT_FALSE(fonts.choose(FontRole::Date, chosen, before.colour)); // nothing new
    EXPECT_TRUE(fonts.choose(FontRole::Date, chosen, 0x0000FF));       // colour alone
    EXPECT_EQ(fonts.get(FontRole::Date).colour, 0x0000FFu);
    EXPECT_EQ(fonts.get(FontRole::Date).font, before.font);

    chosen.height = -24;
    chosen.face = "Liberation Serif";
    EXPECT_TRUE(fonts.choose(FontRole::Date, chosen, 0x0000FF));
    EXPECT_EQ(fonts.get(FontRole::Date).font.height, -24);
    EXPECT_EQ(fonts.get(FontRole::Date).font.face, "Liberation Serif");
    // The role's own 204 is kept even when height and face are taken over; taking the 0 from the
    // choice would lose the Cyrillic character set.
    EXPECT_EQ(fonts.get(FontRole::Date).font.charSet, 204);
}

} // namespace
} // namespace zelvo::reports
