/*
 * Checks how report fonts are defined per role, scaled for a printer, and passed through a font
 * dialog and back. Scaling rests on one rounding helper: pixel sizes are multiplied by the device
 * resolution and divided by the screen's. For the dialog, a stored font becomes a preset in
 * points, the system may show something slightly different, and the result is merged into the
 * stored font by comparing what was chosen with what was shown. Negative heights are character
 * heights in pixels, and their sign has to survive each conversion.
 */
#include "reports/font_role.hpp"
#include "reports/recording_canvas.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace zelvo::reports {
namespace {

TEST(MulDiv, RoundsHalfAwayFromZeroAndStaysInRange) {
    struct Case {
        int value, num, den, expected;
    };
    // Exact halves go away from zero: 3 / 2 = 1.5 gives 2 and -1.5 gives -2, while 5 / 4 = 1.25
    // gives 1. A zero or negative divisor returns the value unchanged, and a product outside the
    // int range is held at the limit.
    const Case cases[] = {
        {-16, 300, 96, -50},
        {-27, 300, 96, -84},
        {-13, 300, 96, -41}, // -40.625
        {3, 1, 2, 2},
        {-3, 1, 2, -2},
        {5, 1, 4, 1},
        {-16, 96, 96, -16},
        {7, 5, 0, 7},
        {7, 5, -3, 7},
        {INT_MAX, 4, 1, INT_MAX},
        {INT_MIN, 4, 1, INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mulDiv(c.value, c.num, c.den), c.expected)
            << c.value << " * " << c.num << " / " << c.den;
}

TEST(MakeFont, ScalesOnlyWhenPrinting) {
    FontDesc f = defaultFont(FontRole::Heading, 0);
    // Default fonts have width 0, which would stay 0 under any factor, so a width is set to make
    // the horizontal scaling visible.
    f.width = 7;
    const Resolution screen{96, 96};

    // With printing off, the font stays as it is even though the device resolution differs from
    // the screen's.
    EXPECT_EQ(makeFont(f, false, screen, {600, 300}), f);

    const FontDesc printed = makeFont(f, true, screen, {600, 300});
    // Height follows the vertical resolution and width the horizontal one, so a device with
    // unequal resolutions shows whether the two axes get mixed up.
    EXPECT_EQ(printed.height, -84); // -27 × 300 / 96 = -84.375
    EXPECT_EQ(printed.width, 44);   // 7 × 600 / 96 = 43.75
    EXPECT_EQ(printed.weight, 700);
    EXPECT_EQ(printed.face, "Arial");
}

TEST(MakeFont, CanvasDecidesByHorizontalResolution) {
    const ScreenContext context{{96, 96}};
    const FontDesc f = defaultFont(FontRole::Text, 0); // height -16
    struct Case {
        Resolution device;
        int height;
    };
    // A device with the screen's horizontal resolution is not a printer, whatever its y.
    const Case cases[] = {{{96, 96}, -16}, {{96, 300}, -16}, {{300, 300}, -50}, {{600, 192}, -32}};
    for (const Case& c : cases) {
        RecordingCanvas canvas(c.device);
        EXPECT_EQ(makeFont(f, canvas, context).height, c.height) << c.device.x << "x" << c.device.y;
    }
}

TEST(FontRoles, DefaultsAndMenuEntries) {
    struct Row {
        FontRole role;
        const char* section;
        const char* menu;
        int command;
        int height, weight;
        bool italic;
        int pitch;
        const char* face;
    };
    // The section names are the keys under which the fonts are stored in the INI file, so changing
    // one here or in the table would orphan the settings users already have.
    const Row rows[] = {
        {FontRole::Text, "Schrift", "&Text", 32791, -16, 400, false, 18, "Times New Roman"},
        {FontRole::Heading, "Schriftart Leser", "&Überschrift", 32868, -27, 700, false, 22,
         "Arial"},
        {FontRole::Date, "Schrift Datum", "&Datum", 32867, -19, 700, false, 12, "Times New Roman"},
        {FontRole::Talk, "Schrift Vortrag", "&Vorträge", 32869, -16, 700, true, 12, "Arial"},
        {FontRole::Description, "Schriftart Beschreibung", "&Erklärungen", 32872, -13, 400, true,
         22, "Arial"},
        {FontRole::Speaker, "Schriftart Redner", "&Redner", 32870, -16, 700, false, 18,
         "Times New Roman"},
        {FontRole::SmallText, "Kleine Schrift", "&Kleiner Text", 32803, -13, 400, false, 34,
         "Arial"},
    };
    for (const Row& r : rows) {
        const FontRoleInfo& info = fontRoleInfo(r.role);
        EXPECT_EQ(info.section, r.section);
        EXPECT_EQ(info.menuEntry, r.menu);
        EXPECT_EQ(info.commandId, r.command);
        // Stops the test on an unknown command, because the next line dereferences the result.
        ASSERT_NE(fontRoleForCommand(r.command), nullptr);
        EXPECT_EQ(fontRoleForCommand(r.command)->role, r.role);

        const FontDesc f = defaultFont(r.role, 238);
        EXPECT_EQ(f.height, r.height) << r.section;
        EXPECT_EQ(f.weight, r.weight) << r.section;
        EXPECT_EQ(f.italic, r.italic) << r.section;
        EXPECT_EQ(f.pitchAndFamily, r.pitch) << r.section;
        EXPECT_EQ(f.face, r.face) << r.section;
        EXPECT_EQ(f.width, 0);
        EXPECT_FALSE(f.underline);
        // The character set is not part of a role's defaults; it is passed in by the caller and
        // must come through unchanged.
        EXPECT_EQ(f.charSet, 238);
    }
    // A command that belongs to no role gives null, so callers have to check before using the
    // result.
    EXPECT_EQ(fontRoleForCommand(32813), nullptr);
    EXPECT_EQ(fontRoleInfo(FontRole::Description).dialogCaption,
              "Schriftart für Beschreibung ( Redner, Vorsitzender, etc )");
    // An empty caption is a valid value for a role.
    EXPECT_TRUE(fontRoleInfo(FontRole::SmallText).dialogCaption.empty());
}

TEST(FontRoles, ScheduleContextMenuLabelsTheTextRoleDifferently) {
    const auto entries = scheduleContextFontEntries();
    // One of the seven roles is left out of this menu. The text role comes last, under a label
    // that differs from its "&Text" entry in the role table.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0].label, "Schriftart Leser");
    EXPECT_EQ(entries[0].role, FontRole::Heading);
    EXPECT_EQ(entries[5].label, "Schrift Text");
    EXPECT_EQ(entries[5].role, FontRole::Text);
}

TEST(FontRoles, CharacterSetsByLanguageTag) {
    struct Case {
        const char* tag;
        int role, stamp;
    };
    // Role fonts and the stamp font look up the tag separately. They differ for "G", which gives
    // Greek for the roles but 0 for the stamp; the full word "greek" gives 161 for both.
    const Case cases[] = {
        {"Deu", 0, 0},         {"rus", 204, 204},      {"G", 161, 0},     {"greek", 161, 161},
        {"polish", 238, 238},  {"hrvatski", 238, 238}, {"cze", 238, 238}, {"rom", 238, 238},
        {"turkish", 162, 162}, {"eng", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roleCharSet(c.tag), c.role) << c.tag;
        EXPECT_EQ(stampCharSet(c.tag), c.stamp) << c.tag;
        EXPECT_EQ(fixedFont(FixedFont::Stamp, c.tag).charSet, c.stamp) << c.tag;
        // The list font ignores the language and keeps character set 0 for every tag, unlike the
        // stamp font.
        EXPECT_EQ(fixedFont(FixedFont::List, c.tag).charSet, 0) << c.tag;
    }
}

TEST(FontRoles, FixedFonts) {
    const FontDesc list = fixedFont(FixedFont::List, "Deu");
    const FontDesc stamp = fixedFont(FixedFont::Stamp, "Deu");
    EXPECT_EQ(list.height, -13);
    EXPECT_EQ(stamp.height, -9);
    // Apart from their heights, the two fixed fonts share the same look.
    for (const FontDesc& f : {list, stamp}) {
        EXPECT_EQ(f.weight, 400);
        EXPECT_FALSE(f.italic);
        EXPECT_EQ(f.pitchAndFamily, 18);
        EXPECT_EQ(f.face, "Times New Roman");
    }
}

TEST(FontDialog, PresetShowsTheStoredFaceWeightItalicAndSize) {
    struct Case {
        FontRole role;
        int dpi;
        int points;
    };
    // -16 px at 96 dpi is 12 pt; -27 px is 20.25 pt; -13 px is 9.75 pt, shown as 10.
    const Case cases[] = {
        {FontRole::Text, 96, 12},     {FontRole::Heading, 96, 20},     {FontRole::Date, 96, 14},
        {FontRole::Talk, 96, 12},     {FontRole::Description, 96, 10}, {FontRole::Speaker, 120, 10},
        {FontRole::SmallText, 0, 10},
    };
    for (const Case& c : cases) {
        const FontDesc stored = defaultFont(c.role, 0);
        const DialogFont shown = dialogPreset(stored, c.dpi);
        EXPECT_EQ(shown.face, stored.face) << fontRoleInfo(c.role).section;
        EXPECT_EQ(shown.points, c.points) << fontRoleInfo(c.role).section;
        EXPECT_EQ(shown.weight, stored.weight) << fontRoleInfo(c.role).section;
        EXPECT_EQ(shown.italic, stored.italic) << fontRoleInfo(c.role).section;
    }
}

TEST(FontDialog, PresetOfOddStoredValues) {
    FontDesc stored = defaultFont(FontRole::Text, 0);
    stored.weight = 0; // normal
    stored.height = 0; // the device's default size
    EXPECT_EQ(dialogPreset(stored, 96).weight, 400);
    // Height 0 has no magnitude to convert, so a fixed 12 pt is shown. The calculation alone would
    // give 0.
    EXPECT_EQ(dialogPreset(stored, 96).points, 12);
    stored.height = 20; // a cell height counts by its magnitude
    EXPECT_EQ(dialogPreset(stored, 96).points, 15);
    stored.height = -1;
    // 1 × 72 / 300 = 0.24 would round to 0, so the preset is raised to at least 1 pt.
    EXPECT_EQ(dialogPreset(stored, 300).points, 1);
}

// What the system shows for the preset: another face for the same font, the nearest style.
DialogFont shownBySystem(const FontDesc& stored) {
    DialogFont shown = dialogPreset(stored, 96);
    // Face and pitch now differ from the stored font although the user touched nothing, which is
    // the situation the merge has to recognise.
    shown.face = "Liberation Serif";
    shown.pitchAndFamily = 0x12;
    return shown;
}

TEST(FontDialog, UnchangedOkGivesBackTheStoredFont) {
    for (FontRole role : kFontRoles) {
        FontDesc stored = defaultFont(role, 238);
        // Width and underline get values other than the defaults, to show that they are carried
        // over from the stored font and not reset by the dialog.
        stored.width = 7;
        stored.underline = true;
        const DialogFont shown = shownBySystem(stored);
        // Passing the same font as shown and chosen means nothing was changed. Comparing the
        // choice with the stored font instead would replace each face with "Liberation Serif".
        EXPECT_EQ(fontFromDialog(stored, shown, shown, 96), stored) << fontRoleInfo(role).section;
    }
    // A weight the face does not have shows as its nearest style; left so, it stays.
    FontDesc semiBold = defaultFont(FontRole::Heading, 0);
    semiBold.weight = 600;
    DialogFont shown = shownBySystem(semiBold);
    // Shown and chosen weight are both 700, so there is no difference to take over and the stored
    // 600 is kept.
    shown.weight = 700;
    EXPECT_EQ(fontFromDialog(semiBold, shown, shown, 96), semiBold);
}

TEST(FontDialog, OnlyWhatTheUserChangedIsTaken) {
    const FontDesc stored = defaultFont(FontRole::Talk, 204); // -16 px, bold, italic, Arial
    const DialogFont shown = shownBySystem(stored);

    // Each case starts again from the shown font and alters a single property, so any other
    // difference in the result would come from the merge itself.
    DialogFont chosen = shown;
    chosen.italic = false;
    FontDesc expected = stored;
    expected.italic = false;
    EXPECT_EQ(fontFromDialog(stored, shown, chosen, 96), expected);

    chosen = shown;
    chosen.weight = 400;
    expected = stored;
    expected.weight = 400;
    EXPECT_EQ(fontFromDialog(stored, shown, chosen, 96), expected);

    chosen = shown;
    chosen.points = 18;
    expected = stored;
    // 18 pt × 96 / 72 = 24 px, stored with a negative sign as a character height.
    expected.height = -24;
    EXPECT_EQ(fontFromDialog(stored, shown, chosen, 96), expected);
    expected.height = -25; // 18 pt at 100 dpi is 25 px
    EXPECT_EQ(fontFromDialog(stored, shown, chosen, 100), expected);

    chosen = shown;
    chosen.face = "DejaVu Sans Mono";
    chosen.pitchAndFamily = 0x31;
    expected = stored;
    expected.face = "DejaVu Sans Mono";
    // Pitch and family describe the face, so they change together with it, while the character set
    // stays with the stored font.
    expected.pitchAndFamily = 0x31;
    EXPECT_EQ(fontFromDialog(stored, shown, chosen, 96), expected);
    EXPECT_EQ(expected.charSet, 204);
}

TEST(FontDialog, AnEmptyFaceOrSizeFromTheDialogKeepsTheStoredOne) {
    const FontDesc stored = defaultFont(FontRole::Date, 0);
    const DialogFont shown = shownBySystem(stored);
    DialogFont chosen = shown;
    chosen.face.clear();
    // 0 points would turn into height 0, and an empty face names no font, so both count as "not
    // given" and the stored values stay.
    chosen.points = 0;
    EXPECT_EQ(fontFromDialog(stored, shown, chosen, 96), stored);
}

} // namespace
} // namespace zelvo::reports
