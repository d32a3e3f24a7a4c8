#pragma once
// The settings file in the Windows private-profile ("INI") format, so that a file written by
// the Windows program reads the same here and the other way round.
//
// On disk the text is code page 1252 and every line written ends with CR LF; reading accepts LF
// or CR LF. Inside the program every name and value is UTF-8. Section and key names match
// without regard to case: the ASCII letters and the accented letters of 1252 (À-Þ/à-þ, Š/š,
// Œ/œ, Ž/ž, Ÿ/ÿ) fold to their small letters, as on a Western Windows.
//
// Reading follows GetPrivateProfileString / GetPrivateProfileInt:
//  - "[name]" opens a section (the name runs to the last ']'); "key=value" is an entry, with
//    white space around key and value ignored; a line starting with ';' is a comment.
//  - Only the first section of a name is searched, and in it the first entry of a key.
//  - A value enclosed in a matching pair of double or single quotes loses the quotes.
//  - A line without '=' and entries before the first section are kept but never found.
// Writing changes only the line of the entry (or adds one at the end of its section, or a new
// section at the end of the file); every other line, comments included, stays as it was and in
// its place. A value that reading would change (white space at either end, or enclosing quotes)
// is written inside double quotes, so it reads back exactly.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::data {

// One value to write, for IniFile::writeStrings.
struct IniEntry {
    std::string section;
    std::string key;
    std::string value;
};

// A section or key name made ready for lookups: converted to 1252 and its letters made small
// once, so that a name looked up again and again (the program's own keys) costs no conversion
// per lookup.
class IniName {
public:
    explicit IniName(std::string_view utf8);

private:
    friend class IniText;
    // Nullopt for a name no line can carry (empty, NUL, or not in 1252): it finds nothing.
    std::optional<std::string> folded_;
};

// The parsed text of an INI file, held as its lines. Reading and changing it touches no file.
class IniText {
public:
    IniText() = default;
    // Any bytes: what cannot be parsed is kept as it is and ignored by lookups.
    static IniText parse(std::string_view bytes);

    // The value of the key (UTF-8, quotes removed, cut at a NUL byte); nullopt when the section
    // or the key is missing, or the key's line has no '='.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // GetPrivateProfileString: the value, or `defaultValue` when there is none.
    std::string getString(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const;
    // GetPrivateProfileInt: optional white space and sign, then the leading decimal digits,
    // accumulated modulo 2^32 ("12abc" is 12, "abc" is 0, 4294967297 is 1, "-1" is -1); the
    // default when the key is missing or its value is empty.
    int getInt(std::string_view section, std::string_view key, int defaultValue) const;
    // The same with names converted beforehand.
    std::optional<std::string> value(const IniName& section, const IniName& key) const;
    std::string getString(const IniName& section, const IniName& key,
                          std::string_view defaultValue) const;
    int getInt(const IniName& section, const IniName& key, int defaultValue) const;

    // Sets the value, adding the key or the section when missing. False, and nothing changed,
    // when a name is empty or unfit for the format (CR, LF, NUL; a key with '=' or starting with
    // '[' or ';'), when the value holds CR, LF or NUL, or when a text has no code in 1252.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    // Removes every entry of the key in the section that lookups search; false when none.
    bool removeKey(std::string_view section, std::string_view key);
    // Removes the section's header and entries (the first section of that name); comment and
    // blank lines between its last entry and the next section stay. False when missing.
    bool removeSection(std::string_view section);

    // Names of the sections lookups can reach, in file order, each once.
    std::vector<std::string> sectionNames() const;
    // Names of the keys the section's lookups can reach, in file order, each once.
    std::vector<std::string> keyNames(std::string_view section) const;

    // The text to store: code page 1252, every line ending in CR LF.
    std::string toBytes() const;

private:
    // Kept per line so that a rewrite changes nothing it does not have to.
    enum class LineKind : std::uint8_t { Blank, Comment, Section, Entry, Other };
    struct Line {
        std::string raw; // the line's bytes as read (1252), without its line end
        LineKind kind = LineKind::Other;
        std::string name;   // section name or key, white space removed
        std::string value;  // entry value, white space removed, quotes still present
        std::string folded; // `name` with its letters made small, what lookups compare
    };

    static Line parseLine(std::string raw);
    // Index of the header of the first section of that name (1252, letters made small), or npos.
    std::size_t findSection(std::string_view folded) const;
    // One past the last line belonging to the section whose header is at `header`.
    std::size_t sectionEnd(std::size_t header) const;
    // The same for a key (1252, letters made small) of the section whose header is at `header`.
    std::size_t findEntry(std::size_t header, std::string_view folded) const;

    std::vector<Line> lines_;
};

// The settings file on disk. Every call reads the file afresh (or writes it), as the Windows
// functions do, so several parts of the program may share one file without caching it.
class IniFile {
public:
    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    // The whole file; empty when it is missing or cannot be read. Use it to read many keys at
    // once.
    IniText read() const;

    int getInt(std::string_view section, std::string_view key, int defaultValue) const;
    std::string getString(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const;

    // Each writing call reads the file, changes it and replaces it atomically (temporary file in
    // the same folder, flushed, renamed over the old one), creating missing folders on the way.
    // False, with the file unchanged, when the text cannot be stored (see IniText::set), when the
    // file is read-only or cannot be read (it would lose its other lines), or when the folder
    // cannot be written.
    bool writeInt(std::string_view section, std::string_view key, int value);
    bool writeString(std::string_view section, std::string_view key, std::string_view value);
    // Several values in one rewrite, set in the order given; all or nothing.
    bool writeStrings(std::span<const IniEntry> entries);
    // False when the key or section is missing or the file cannot be written.
    bool removeKey(std::string_view section, std::string_view key);
    bool removeSection(std::string_view section);

private:
    // The file for a change: an empty text when it does not exist, nullopt when it exists but
    // cannot be read.
    std::optional<IniText> readForUpdate() const;
    bool store(const IniText& text) const;

    std::filesystem::path path_;
};

} // namespace zelvo::data
