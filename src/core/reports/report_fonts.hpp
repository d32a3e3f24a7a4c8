#pragma once
// The seven report fonts of the run, as loaded from and saved to the settings file. Each role
// has its own section with the keys "Höhe", "Breite" (which holds the weight; the width is not
// stored), "Italic", "Underline", "PitchAndFamily", "FaceName", "CharSet" and "RGB".
#include "data/ini_file.hpp"
#include "reports/font_role.hpp"

#include <array>
#include <string>
#include <vector>

namespace zelvo::reports {

class ReportFonts {
public:
    // Starts with every role at its default; the tag picks the default character set.
    explicit ReportFonts(std::string languageTag);

    const ColouredFont& get(FontRole role) const;
    void set(FontRole role, const ColouredFont& font);
    // The font dialog's answer for a role: the colour is taken, and the font when it differs.
    // The character set the dialog cannot show is kept. True when either changed, so the view
    // redraws (a new colour alone must show as well).
    bool choose(FontRole role, const FontDesc& font, Colour colour);
    // A role's font for the canvas being drawn on (see makeFont).
    FontDesc make(FontRole role, const Canvas& canvas, const ScreenContext& context) const;
    Colour colour(FontRole role) const { return get(role).colour; }

    // Reads every role. A role whose section has no "Höhe" (or 0) takes its default and marks
    // the table so that the next save writes every key. Odd values are made safe: the height is
    // kept within ±kMaxHeight, the weight within 0..1000, the byte fields keep their low 8 bits
    // (as the font structure stores them), the colour its low 24 bits, the face its first 31
    // characters.
    void load(const data::IniText& ini);
    void load(const data::IniFile& file) { load(file.read()); }
    // Every role to its default with colour 0; the next save writes every key.
    void resetToDefaults();

    // Writes the keys whose value differs from what the file holds (all of them when marked),
    // in role order, in one rewrite of the file. True when nothing needed writing or the write
    // succeeded.
    bool save(data::IniFile& file);
    // The entries save would write over the given stored text; marks the table as load would
    // for a role without height.
    std::vector<data::IniEntry> changedEntries(const data::IniText& stored);

    bool writeAllMarked() const { return writeAll_; }
    const std::string& languageTag() const { return languageTag_; }

    static constexpr int kMaxHeight = 1000;

private:
    // A role as the stored text gives it; sets the mark when the section has no height.
    ColouredFont readRole(const data::IniText& ini, FontRole role);

    std::string languageTag_;
    std::array<ColouredFont, kFontRoleCount> roles_;
    bool writeAll_ = false;
};

} // namespace zelvo::reports
