/*
 * Holds the defaults of the report fonts and carries a font through its conversions: from table
 * row to description, to the whole points of the font dialog and back, and from screen pixels to
 * printer pixels. Menu commands and roles are looked up in one constant table, so the functions
 * keep no state. dialogPreset and fontFromDialog belong together: the preset must be kept and
 * passed back as `shown`, because the stored font is changed only where the choice differs from
 * it. Pixel scaling and the way back from points share the rounding of mulDiv.
 */
#include "reports/font_role.hpp"

#include "shell/command_ids.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace zelvo::reports {

namespace {

namespace cmd = shell::cmd;
namespace caption = shell::caption;

// Rows must stay in FontRole order, because fontRoleInfo uses the enum value as the index. The
// negative heights are character heights in screen pixels.
constexpr std::array<FontRoleInfo, kFontRoleCount> kRoleTable = {{
    {FontRole::Text, "Schrift", caption::kFontText, cmd::kFontText,
     "Schriftart für Vorsitzenden, etc", -16, 400, false, 18, "Times New Roman"},
    {FontRole::Heading, "Schriftart Leser", caption::kFontHeading, cmd::kFontHeading,
     "Schriftart für Planungs-Überschrift", -27, 700, false, 22, "Arial"},
    {FontRole::Date, "Schrift Datum", caption::kFontDate, cmd::kFontDate,
     "Schriftart für Planungsdaten", -19, 700, false, 12, "Times New Roman"},
    {FontRole::Talk, "Schrift Vortrag", caption::kFontTalk, cmd::kFontTalk,
     "Schriftart für Vortragsthemen", -16, 700, true, 12, "Arial"},
    {FontRole::Description, "Schriftart Beschreibung", caption::kFontDescription,
     cmd::kFontDescription, "Schriftart für Beschreibung ( Redner, Vorsitzender, etc )", -13, 400,
     true, 22, "Arial"},
    {FontRole::Speaker, "Schriftart Redner", caption::kFontSpeaker, cmd::kFontSpeaker,
     "Schriftart für Redner-Namen", -16, 700, false, 18, "Times New Roman"},
    {FontRole::SmallText, "Kleine Schrift", caption::kFontSmallText, cmd::kFontSmallText, "", -13,
     400, false, 34, "Arial"},
}};

// SmallText has no entry here, and the Text label differs from that role's section name.
constexpr std::array<FontMenuEntry, 6> kContextEntries = {{
    {"Schriftart Leser", FontRole::Heading},
    {"Schrift Datum", FontRole::Date},
    {"Schrift Vortrag", FontRole::Talk},
    {"Schriftart Beschreibung", FontRole::Description},
    {"Schriftart Redner", FontRole::Speaker},
    {"Schrift Text", FontRole::Text},
}};

} // namespace

const FontRoleInfo& fontRoleInfo(FontRole role) {
    const auto index = static_cast<std::size_t>(role);
    // A value outside the enum gets the Text row instead of reading past the table.
    return kRoleTable[index < kRoleTable.size() ? index : 0];
}

const FontRoleInfo* fontRoleForCommand(int commandId) {
    for (const auto& info : kRoleTable)
        if (info.commandId == commandId)
            return &info;
    return nullptr;
}

std::span<const FontMenuEntry> scheduleContextFontEntries() {
    return kContextEntries;
}

// Tags are compared exactly, case included; an unlisted or empty tag gives 0.
std::uint8_t roleCharSet(std::string_view tag) {
    if (tag == "rus")
        return 204;
    if (tag == "G" || tag == "greek")
        return 161;
    if (tag == "polish" || tag == "hrvatski" || tag == "cze" || tag == "rom")
        return 238;
    if (tag == "turkish")
        return 162;
    return 0;
}

std::uint8_t stampCharSet(std::string_view tag) {
    if (tag == "rus")
        return 204;
    if (tag == "hrvatski" || tag == "polish" || tag == "rom" || tag == "cze")
        return 238;
    if (tag == "turkish")
        return 162;
    if (tag == "greek")
        return 161;
    return 0;
}

FontDesc defaultFont(FontRole role, std::uint8_t charSet) {
    const FontRoleInfo& info = fontRoleInfo(role);
    FontDesc font;
    font.height = info.height;
    font.width = 0;
    font.weight = info.weight;
    font.italic = info.italic;
    font.underline = false;
    font.charSet = charSet;
    font.pitchAndFamily = info.pitchAndFamily;
    font.face = std::string(info.face);
    return font;
}

FontDesc fixedFont(FixedFont which, std::string_view languageTag) {
    FontDesc font;
    font.height = which == FixedFont::List ? -13 : -9;
    font.weight = 400;
    font.pitchAndFamily = 18;
    font.face = "Times New Roman";
    // Only the stamp follows the language; the list font ignores the tag.
    font.charSet = which == FixedFont::Stamp ? stampCharSet(languageTag) : 0;
    return font;
}

int mulDiv(int value, int numerator, int denominator) {
    if (denominator <= 0)
        return value;
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    // Half the denominator is added to the magnitude and the sign restored afterwards, because
    // integer division truncates towards zero. For -13 × 300 / 96: 3900 + 48 = 3948, divided by 96
    // gives 41, so the result is -41.
    const std::int64_t magnitude = (product < 0 ? -product : product) + denominator / 2;
    std::int64_t result = magnitude / denominator;
    if (product < 0)
        result = -result;
    return static_cast<int>(std::clamp<std::int64_t>(result, INT_MIN, INT_MAX));
}

namespace {

// Screens without a resolution of their own are taken as the common 96 pixels per inch.
constexpr int kDefaultScreenDpi = 96;
constexpr int kPointsPerInch = 72;
constexpr int kNormalWeight = 400;

int screenDpi(int dpiY) {
    return dpiY > 0 ? dpiY : kDefaultScreenDpi;
}

} // namespace

// Doubling both sides keeps the rounding in integers: height -16 at 96 dpi gives (16 × 72 × 2 +
// 96) / 192 = 12 points.
DialogFont dialogPreset(const FontDesc& stored, int dpiY) {
    const std::int64_t dpi = screenDpi(dpiY);
    // Widened before negating, since -INT_MIN does not fit an int.
    const std::int64_t pixels = stored.height < 0 ? -static_cast<std::int64_t>(stored.height)
                                                  : static_cast<std::int64_t>(stored.height);
    DialogFont shown;
    shown.face = stored.face;
    // Height 0 is the device's default size, which is 12 points.
    const std::int64_t points = pixels == 0 ? 12 : (pixels * kPointsPerInch * 2 + dpi) / (2 * dpi);
    shown.points = static_cast<int>(std::clamp<std::int64_t>(points, 1, 10000));
    shown.weight = stored.weight <= 0 ? kNormalWeight : stored.weight;
    shown.italic = stored.italic;
    shown.pitchAndFamily = stored.pitchAndFamily;
    return shown;
}

// Compares with `shown`, not `stored`, because whole points lose pixels: height -14 at 96 dpi
// shows as 11 points, which would convert back to -15. An untouched size therefore keeps its -14.
FontDesc fontFromDialog(const FontDesc& stored, const DialogFont& shown, const DialogFont& chosen,
                        int dpiY) {
    FontDesc font = stored;
    if (chosen.face != shown.face && !chosen.face.empty()) {
        font.face = chosen.face;
        font.pitchAndFamily = chosen.pitchAndFamily;
    }
    // The minus sign stores a character height. At least one pixel is kept, as height 0 would mean
    // the device's default size.
    if (chosen.points != shown.points && chosen.points > 0)
        font.height = -std::max(1, mulDiv(chosen.points, screenDpi(dpiY), kPointsPerInch));
    // The lower bound is 1 because a stored weight of 0 reads as normal.
    if (chosen.weight != shown.weight)
        font.weight = std::clamp(chosen.weight, 1, 1000);
    if (chosen.italic != shown.italic)
        font.italic = chosen.italic;
    return font;
}

// Height and width scale separately, as a printer's two resolutions may differ: -16 from 96 to 600
// dpi becomes -100. A width of 0 stays 0 and keeps the natural width.
FontDesc makeFont(const FontDesc& font, bool printing, Resolution screen, Resolution printer) {
    FontDesc made = font;
    if (printing) {
        made.height = mulDiv(font.height, printer.y, screen.y);
        made.width = mulDiv(font.width, printer.x, screen.x);
    }
    return made;
}

FontDesc makeFont(const FontDesc& font, const Canvas& canvas, const ScreenContext& context) {
    return makeFont(font, isPrinter(canvas, context), context.screen, canvas.resolution());
}

} // namespace zelvo::reports
