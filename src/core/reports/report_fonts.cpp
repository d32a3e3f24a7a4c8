/*
 * Keeps one coloured font per report role and carries the set between memory and the settings
 * text. The constructor fills in defaults, load() replaces them from the stored sections, and
 * set() or choose() changes single roles. save() asks changedEntries() to compare the table with a
 * fresh reading of the file and writes only those entries. The writeAll_ mark, set by a reset or
 * by a section without height, switches that comparison off; only load() clears it.
 */
#include "reports/report_fonts.hpp"

#include "text/cp1252.hpp"
#include "text/utf8.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

namespace zelvo::reports {

namespace {

constexpr std::string_view kHeight = "Höhe";
constexpr std::string_view kWeight = "Breite";
constexpr std::string_view kItalic = "Italic";
constexpr std::string_view kUnderline = "Underline";
constexpr std::string_view kPitchAndFamily = "PitchAndFamily";
constexpr std::string_view kFaceName = "FaceName";
constexpr std::string_view kCharSet = "CharSet";
constexpr std::string_view kColour = "RGB";

constexpr std::size_t kMaxFaceChars = 31;

// A role outside the table falls back to slot 0, so get() and set() stay within the array.
std::size_t indexOf(FontRole role) {
    const auto index = static_cast<std::size_t>(role);
    return index < kFontRoleCount ? index : 0;
}

std::uint8_t lowByte(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

ColouredFont defaultRole(FontRole role, std::uint8_t charSet) {
    return {defaultFont(role, charSet), 0};
}

} // namespace

// The loop reads the member, because the parameter has already been moved from.
ReportFonts::ReportFonts(std::string languageTag) : languageTag_(std::move(languageTag)) {
    for (FontRole role : kFontRoles)
        roles_[indexOf(role)] = defaultRole(role, roleCharSet(languageTag_));
}

const ColouredFont& ReportFonts::get(FontRole role) const {
    return roles_[indexOf(role)];
}

void ReportFonts::set(FontRole role, const ColouredFont& font) {
    ColouredFont kept = font;
    // Cut by characters, not bytes, so a multi-byte character is not split.
    kept.font.face = std::string(text::utf8Prefix(kept.font.face, kMaxFaceChars));
    roles_[indexOf(role)] = kept;
}

bool ReportFonts::choose(FontRole role, const FontDesc& font, Colour colour) {
    // Must be a copy: get() returns a reference to the very slot that set() overwrites, and the
    // comparison below would then find no difference. Comparing with get() also takes the
    // shortened face into account.
    const ColouredFont before = get(role);
    ColouredFont chosen{font, colour & 0xFFFFFFu};
    chosen.font.charSet = before.font.charSet;
    set(role, chosen);
    return get(role) != before;
}

FontDesc ReportFonts::make(FontRole role, const Canvas& canvas,
                           const ScreenContext& context) const {
    return makeFont(get(role).font, canvas, context);
}

ColouredFont ReportFonts::readRole(const data::IniText& ini, FontRole role) {
    const std::string_view section = fontRoleInfo(role).section;
    const std::uint8_t charSet = roleCharSet(languageTag_);
    // A missing key reads as 0 and means no stored font. A stored 5000 becomes 1000, and -5000
    // becomes -1000.
    const int height = std::clamp(ini.getInt(section, kHeight, 0), -kMaxHeight, kMaxHeight);
    if (height == 0) {
        writeAll_ = true;
        return defaultRole(role, charSet);
    }
    ColouredFont read;
    FontDesc& font = read.font;
    font.height = height;
    font.width = 0;
    font.weight = std::clamp(ini.getInt(section, kWeight, 0), 0, 1000);
    // Only the low byte counts: 256 reads as not italic, 2 as italic.
    font.italic = lowByte(ini.getInt(section, kItalic, 0)) != 0;
    font.underline = lowByte(ini.getInt(section, kUnderline, 0)) != 0;
    font.pitchAndFamily = lowByte(ini.getInt(section, kPitchAndFamily, 0));
    font.face =
        std::string(text::utf8Prefix(ini.getString(section, kFaceName, "System"), kMaxFaceChars));
    font.charSet = lowByte(ini.getInt(section, kCharSet, charSet));
    read.colour = static_cast<Colour>(ini.getInt(section, kColour, 0)) & 0xFFFFFFu;
    return read;
}

void ReportFonts::load(const data::IniText& ini) {
    // Cleared before reading, since readRole() sets it again for a section without height.
    writeAll_ = false;
    for (FontRole role : kFontRoles)
        roles_[indexOf(role)] = readRole(ini, role);
}

void ReportFonts::resetToDefaults() {
    writeAll_ = true;
    for (FontRole role : kFontRoles)
        roles_[indexOf(role)] = defaultRole(role, roleCharSet(languageTag_));
}

std::vector<data::IniEntry> ReportFonts::changedEntries(const data::IniText& stored) {
    std::vector<data::IniEntry> entries;
    for (FontRole role : kFontRoles) {
        // Reading the role back sets the mark for a section without height, as loading does.
        readRole(stored, role);
        const std::string section(fontRoleInfo(role).section);
        const ColouredFont& current = get(role);
        const FontDesc& font = current.font;
        // Raw stored numbers, so that an odd value in the file is replaced by the one in use.
        auto putInt = [&](std::string_view key, int value, int storedDefault) {
            // storedDefault is what a missing key reads as, so a missing weight with 0 in use
            // produces no entry unless the mark is set.
            if (writeAll_ || stored.getInt(section, key, storedDefault) != value)
                entries.push_back({section, std::string(key), std::to_string(value)});
        };
        putInt(kHeight, font.height, 0);
        // A height of 0 makes readRole() ignore the section's other keys, so they are not written.
        if (font.height == 0)
            continue;
        putInt(kWeight, font.weight, 0);
        putInt(kItalic, font.italic ? 1 : 0, 0);
        putInt(kUnderline, font.underline ? 1 : 0, 0);
        putInt(kPitchAndFamily, font.pitchAndFamily, 0);
        // A face the file's code page cannot hold would make the whole write fail; the stored
        // face is kept instead and every other key still written.
        if ((writeAll_ || stored.getString(section, kFaceName, "System") != font.face) &&
            text::fitsCp1252(font.face))
            entries.push_back({section, std::string(kFaceName), font.face});
        // Compared with the language's character set, the same default readRole() uses for a
        // missing key.
        putInt(kCharSet, font.charSet, roleCharSet(languageTag_));
        putInt(kColour, static_cast<int>(current.colour & 0xFFFFFFu), 0);
    }
    return entries;
}

bool ReportFonts::save(data::IniFile& file) {
    const std::vector<data::IniEntry> entries = changedEntries(file.read());
    // With no differences the file is not written at all.
    if (entries.empty())
        return true;
    return file.writeStrings(entries);
}

} // namespace zelvo::reports
