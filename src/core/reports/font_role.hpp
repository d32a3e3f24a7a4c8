#pragma once
// The seven report fonts the user can change (each stored in its own INI section) and the two
// fixed fonts, with their defaults, menu entries and the scaling from screen to printer pixels.
#include "reports/canvas.hpp"
#include "reports/font_desc.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zelvo::reports {

// The font dialog's title for a role without a caption of its own, and its colour button.
inline constexpr std::string_view kFontDialogTitle = "Schriftart";
// Alt+R: F and S are the font chooser's own ("&Font", "&Schriftart").
inline constexpr std::string_view kFontColourButton = "Fa&rbe...";

// In the order the fonts are loaded and saved.
enum class FontRole { Text, Heading, Date, Talk, Description, Speaker, SmallText };
inline constexpr std::size_t kFontRoleCount = 7;
inline constexpr std::array<FontRole, kFontRoleCount> kFontRoles = {
    FontRole::Text,        FontRole::Heading, FontRole::Date,     FontRole::Talk,
    FontRole::Description, FontRole::Speaker, FontRole::SmallText};

// Fonts that are never stored: the list rows and the printed stamp.
enum class FixedFont { List, Stamp };

struct FontRoleInfo {
    FontRole role;
    std::string_view section;       // INI section; also the label in the schedule's context menu
    std::string_view menuEntry;     // entry of the "&Schriften" menu
    int commandId;                  // command of that menu entry
    std::string_view dialogCaption; // caption of the font dialog; empty = the dialog's own
    int height;
    int weight;
    bool italic;
    std::uint8_t pitchAndFamily;
    std::string_view face;
};

const FontRoleInfo& fontRoleInfo(FontRole role);
// The role of a "&Schriften" menu command; nullptr for any other command.
const FontRoleInfo* fontRoleForCommand(int commandId);

// The prompt of "&Fehler", which also labels the reset in the schedule's context menu.
inline constexpr std::string_view kResetFontsText = "Reset Fonts to Defaults";

// The font entries of the schedule's context menu, in menu order. It opens with "Einstellungen"
// (the settings command) and ends with kResetFontsText.
struct FontMenuEntry {
    std::string_view label;
    FontRole role;
};
std::span<const FontMenuEntry> scheduleContextFontEntries();

// The character set stored fonts default to, by language tag.
std::uint8_t roleCharSet(std::string_view languageTag);
// The stamp font's character set by language tag (unlike the roles, "G" alone is no Greek).
std::uint8_t stampCharSet(std::string_view languageTag);

// A role's default: its row of the table, width and underline 0, the given character set.
FontDesc defaultFont(FontRole role, std::uint8_t charSet);
FontDesc fixedFont(FixedFont font, std::string_view languageTag);

// A font as the font dialog shows it: a face, a whole point size, a weight and italic.
struct DialogFont {
    std::string face;
    int points = 0;
    int weight = 400;
    bool italic = false;
    std::uint8_t pitchAndFamily = 0; // what the face tells of itself, taken with a new face

    bool operator==(const DialogFont&) const = default;
};

// What the font dialog is preset to for a stored font on a screen of `dpiY` pixels per inch:
// the stored face (the dialog shows the face the system substitutes for it), the height in
// whole points rounded half up (at least 1), the weight (0 is normal, 400) and italic.
DialogFont dialogPreset(const FontDesc& stored, int dpiY);

// The stored font after OK in the font dialog. `shown` is what the dialog showed at first,
// `chosen` what it shows at OK; only what the user changed is taken. A face, a size, a weight
// or an italic left as shown keeps its stored value, so an unchanged OK gives back the stored
// font, face name included. A new face brings its pitch-and-family; a new size becomes a
// character height in pixels of that screen. Width, underline and character set are never
// shown and stay.
FontDesc fontFromDialog(const FontDesc& stored, const DialogFont& shown, const DialogFont& chosen,
                        int dpiY);

// value × numerator / denominator, rounded half away from zero, in 64-bit arithmetic; the value
// unchanged when the denominator is not positive; clamped to the int range.
int mulDiv(int value, int numerator, int denominator);

// A stored font (screen pixels) for a device: unchanged on the screen; when printing the height
// scales by printer y / screen y and the width by printer x / screen x.
FontDesc makeFont(const FontDesc& font, bool printing, Resolution screen, Resolution printer);
// The same for the canvas being drawn on, the printing decision taken by isPrinter.
FontDesc makeFont(const FontDesc& font, const Canvas& canvas, const ScreenContext& context);

} // namespace zelvo::reports
