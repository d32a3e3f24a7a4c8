/*
 * Checks INI texts in memory (IniText) and on disk (IniFile). Bytes go through IniText::parse,
 * lookups answer from the parsed lines, set and the remove calls change them, and toBytes writes
 * them out again; IniFile puts the same lookups and changes on a file. Names and values are UTF-8
 * in the calls and code page 1252 in the bytes, so many inputs are spelled with hex escapes.
 * Reading accepts LF or CRLF, writing gives CRLF. Lookups that find nothing give back the caller's
 * default.
 */
#include "data/ini_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/case_name.hpp"
#include "support/temp_dir.hpp"
#include "support/unprivileged.hpp"

namespace zelvo::data {
namespace {

namespace fs = std::filesystem;
using zelvo::testing::TempDir;

// --- Reading numbers and texts ----------------------------------------------------------------

struct IntCase {
    const char* name;
    const char* stored;
    int expected;
};

// The fixture adds nothing; it ties the test to its table of cases, as do the other parameterised
// classes here.
class IniTextGetInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(IniTextGetInt, ReadsLikeGetPrivateProfileInt) {
    const IntCase& c = GetParam();
    const IniText ini = IniText::parse(std::string("[S]\r\nK=") + c.stored + "\r\n");
    // No case but the empty value expects -77, so a number that wrongly fell back to the default
    // cannot be mistaken for a parsed 0.
    EXPECT_EQ(ini.getInt("S", "K", -77), c.expected) << "value \"" << c.stored << "\"";
}

// Reading stops at the first character that is no digit: "12abc" gives 12, and "0x1F" gives 0
// because the x ends the number. Large values keep their low 32 bits, read as signed: 4294967297
// is 2^32 + 1 and gives 1, 4294967295 gives -1, and 99999999999999999999 leaves 1661992959. "\xFC"
// and "12" are separate literals because the hex escape would swallow the digits.
INSTANTIATE_TEST_SUITE_P(
    Values, IniTextGetInt,
    ::testing::Values(
        IntCase{"Digits", "12", 12}, IntCase{"DigitsThenLetters", "12abc", 12},
        IntCase{"Letters", "abc", 0}, IntCase{"Empty", "", -77}, // an empty value counts as missing
        IntCase{"BlanksAround", "   7  ", 7}, IntCase{"PlusSign", "+5", 5},
        IntCase{"MinusSign", "-3", -3}, IntCase{"MinusAlone", "-", 0},
        IntCase{"MinusThenBlank", "- 5", 0}, IntCase{"HexPrefix", "0x1F", 0},
        IntCase{"Quoted", "\"42\"", 42}, IntCase{"Over255", "300", 300},
        IntCase{"ColourValue", "12632256", 12632256}, IntCase{"AllBitsSet", "4294967295", -1},
        IntCase{"WrapsPast32Bits", "4294967297", 1}, IntCase{"PastIntMax", "2147483648", INT_MIN},
        IntCase{"TwentyDigits", "99999999999999999999", static_cast<int>(1661992959u)},
        IntCase{"NonAsciiFirst",
                "\xFC"
                "12",
                0}),
    zelvo::testing::CaseName());

TEST(IniText, MissingSectionKeyOrEqualsSignGivesTheDefault) {
    const IniText ini = IniText::parse("[S]\r\nNoValue\r\nK=5\r\n");
    EXPECT_EQ(ini.getInt("S", "Other", 9), 9);
    EXPECT_EQ(ini.getInt("Other", "K", 9), 9);
    EXPECT_EQ(ini.getInt("S", "NoValue", 9), 9);
    EXPECT_EQ(ini.getString("S", "NoValue", "dflt"), "dflt");
    EXPECT_FALSE(ini.value("S", "NoValue").has_value());
    EXPECT_EQ(ini.getInt("S", "K", 9), 5);
}

TEST(IniText, StringsLoseEnclosingQuotesAndSurroundingSpace) {
    // Outer blanks go first, then one pair of equal quotes, and blanks inside the quotes stay. A
    // lone quote is no pair: half and onequote come back with theirs, and mixed keeps both because
    // they differ.
    const IniText ini = IniText::parse("[S]\n"
                                       "plain =  Planung Vortr\xE4ge  \n"
                                       "dq=\"  inner  \"\n"
                                       "sq='x'\n"
                                       "half=\"open\n"
                                       "mixed=\"x'\n"
                                       "empty=\n"
                                       "onequote=\"\n");
    EXPECT_EQ(ini.getString("S", "plain", "?"), "Planung Vorträge");
    EXPECT_EQ(ini.getString("S", "dq", "?"), "  inner  ");
    EXPECT_EQ(ini.getString("S", "sq", "?"), "x");
    EXPECT_EQ(ini.getString("S", "half", "?"), "\"open");
    EXPECT_EQ(ini.getString("S", "mixed", "?"), "\"x'");
    // getInt differs here: it gives the default for an empty value.
    EXPECT_EQ(ini.getString("S", "empty", "?"), ""); // present but empty: not the default
    EXPECT_EQ(ini.getString("S", "onequote", "?"), "\"");
    EXPECT_EQ(ini.getString("S", "missing", "Vorgabe"), "Vorgabe");
}

TEST(IniText, ValueEndsAtNulByte) {
    // The length 14 is needed because the literal would otherwise end at its NUL: 4 bytes of
    // header line, then 10 for "nul=ab", the NUL, "cd" and the line feed.
    const std::string bytes("[S]\nnul=ab\0cd\n", 14);
    EXPECT_EQ(IniText::parse(bytes).getString("S", "nul", "?"), "ab");
}

TEST(IniText, TextsAreCodePage1252OnDisk) {
    // \x80 tells code page 1252 from Latin-1: it is the euro sign in the first and a control code
    // in the second. The literals are split because b and f are hex digits and would be drawn into
    // the escape before them.
    const IniText ini = IniText::parse("[Planungsformat]\r\n\xDC"
                                       "berschrift=\xD6"
                                       "ffentliche \x80 Vortr\xE4ge\r\n");
    EXPECT_EQ(ini.getString("Planungsformat", "Überschrift", "?"), "Öffentliche € Vorträge");
}

struct NameCase {
    const char* name;
    const char* section;
    const char* key;
    // -1 is the default passed in, so it means not found.
    int expected;
};

class IniTextNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(IniTextNames, MatchWithoutRegardToCase) {
    const IniText ini = IniText::parse("[Versammlung]\r\nLinker Rand=33\r\n"
                                       "[W\xE4hle OK]\r\n\xDC"
                                       "berschrift=7\r\n");
    const NameCase& c = GetParam();
    EXPECT_EQ(ini.getInt(c.section, c.key, -1), c.expected) << c.section << " / " << c.key;
    // Names converted beforehand find the same.
    EXPECT_EQ(ini.getInt(IniName(c.section), IniName(c.key), -1), c.expected)
        << c.section << " / " << c.key;
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, IniTextNames,
    ::testing::Values(NameCase{"SameSpelling", "Versammlung", "Linker Rand", 33},
                      NameCase{"OtherCase", "VERSAMMLUNG", "linker rand", 33},
                      NameCase{"BlanksAround", "  versammlung ", " LINKER RAND\t", 33},
                      NameCase{"BlankMissing", "Versammlung", "LinkerRand", -1},
                      NameCase{"Umlauts", "Wähle OK", "Überschrift", 7},
                      NameCase{"CapitalUmlauts", "WÄHLE ok", "überschrift", 7},
                      NameCase{"MixedCaseUmlauts", "wähle Ok", "ÜBERSCHRIFT", 7},
                      NameCase{"UmlautsLeftOut", "Wahle OK", "Uberschrift", -1},
                      NameCase{"NotInCodePage1252", "Versammlung", "Linker Rand \u65E5", -1},
                      NameCase{"EmptyKey", "Versammlung", "", -1},
                      NameCase{"BlankSection", " ", "Linker Rand", -1}),
    zelvo::testing::CaseName());

TEST(IniText, NameConvertedOnceServesEveryText) {
    // An IniName depends on no text, so one pair serves three texts that spell the section
    // differently.
    const IniName section("Wähle OK");
    const IniName key("Eingeschaltet");
    EXPECT_EQ(IniText::parse("[W\xC4HLE OK]\r\nEingeschaltet=1\r\n").getString(section, key, "?"),
              "1");
    EXPECT_EQ(
        IniText::parse("[w\xE4hle ok]\r\neingeschaltet= \"x\" \r\n").getString(section, key, "?"),
        "x");
    EXPECT_EQ(IniText::parse("[Wahle OK]\r\nEingeschaltet=1\r\n").getString(section, key, "?"),
              "?");
}

TEST(IniText, FirstSectionAndFirstKeyOfANameWin) {
    // The second [s] is hidden as a whole: K=4 is not reached, and OnlyHere gives the default
    // although no other section has it.
    const IniText ini = IniText::parse("[S]\nK=1\nk=2\n[T]\nK=3\n[s]\nK=4\nOnlyHere=5\n");
    EXPECT_EQ(ini.getInt("S", "K", 0), 1);
    EXPECT_EQ(ini.getInt("T", "K", 0), 3);
    // Only the first [S] is searched, as the Windows functions do.
    EXPECT_EQ(ini.getInt("S", "OnlyHere", 0), 0);
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"S", "T"}));
    EXPECT_EQ(ini.keyNames("s"), (std::vector<std::string>{"K"}));
}

TEST(IniText, CommentsBlankLinesAndLooseEntriesAreNotKeys) {
    // The commented header must not open a section and the commented "Linker Rand=5" must not
    // supply a value, so the lookup below gives 20.
    const IniText ini = IniText::parse("Before=1\n"
                                       "; [Versammlung]\n"
                                       "[Versammlung]\n"
                                       ";Linker Rand=5\n"
                                       "   ; indented comment=6\n"
                                       "\n"
                                       "   \t \n"
                                       "[Unclosed\n"
                                       "=nameless\n"
                                       "Bewirtung=1\n");
    EXPECT_EQ(ini.getInt("Versammlung", "Linker Rand", 20), 20);
    EXPECT_EQ(ini.getInt("Versammlung", "Bewirtung", 0), 1);
    // An unclosed header opens no section: what follows still belongs to [Versammlung].
    EXPECT_FALSE(ini.value("Unclosed", "Bewirtung").has_value());
    EXPECT_EQ(ini.keyNames("Versammlung"), (std::vector<std::string>{"Bewirtung"}));
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"Versammlung"}));
}

TEST(IniText, FileWithoutSectionHeaderGivesDefaults) {
    // Without a header these entries belong to no section, so the default 20 wins over the stored
    // 5.
    const IniText ini = IniText::parse("Linker Rand=5\r\nOberer Rand=6\r\n");
    EXPECT_EQ(ini.getInt("Versammlung", "Linker Rand", 20), 20);
    EXPECT_TRUE(ini.sectionNames().empty());
}

TEST(IniText, DamagedBytesKeepWhatCanBeRead) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    bytes += "\n[Good]\r\nA=1\r\n";
    bytes += std::string(1 << 20, 'x'); // a one-megabyte line without '='
    bytes += "\n\0\0\0\n";
    bytes.push_back('\0');
    // A carriage return without a line feed ends no line, so the three of them become part of the
    // key. "[" is left open and starts no section, but "[]" does, and C leaves [Long].
    bytes += "\r\r\rB = 2 \r\n[Long]\nK=" + std::string(100000, '7') + "\n[\n]\n[]\nC=3";
    const IniText ini = IniText::parse(bytes);
    EXPECT_EQ(ini.getInt("Good", "A", 0), 1);
    EXPECT_EQ(ini.getInt("Good", "B", 0), 0); // "\0\r\r\rB" is a key nobody can ask for
    EXPECT_EQ(ini.getString("Long", "K", "").size(), 100000u);
    EXPECT_EQ(ini.getInt("Long", "C", 0), 0); // it is in the nameless section "[]"
    EXPECT_EQ(ini.getInt("", "C", 0), 0);
    // The damage survives a rewrite unchanged, apart from line ends.
    IniText changed = ini;
    ASSERT_TRUE(changed.set("Good", "A", "5"));
    const IniText again = IniText::parse(changed.toBytes());
    EXPECT_EQ(again.getInt("Good", "A", 0), 5);
    EXPECT_EQ(again.getString("Long", "K", "").size(), 100000u);
    // A second pass changes nothing more: line ends were settled by the first writing.
    EXPECT_EQ(again.toBytes(), changed.toBytes());
}

// --- Changing the text ------------------------------------------------------------------------

TEST(IniText, SetChangesOnlyTheEntryLineAndKeepsTheKeySpelling) {
    IniText ini = IniText::parse("; Zelvo\n"
                                 "[VERSAMMLUNG]\n"
                                 "  linker rand = 33\n"
                                 "Unknown=keep me\n"
                                 "\n"
                                 "; fonts follow\n"
                                 "[Schrift]\n"
                                 "H\xF6he=-16\n");
    // The entry line is rebuilt as key=value: indentation and the blanks around the equals sign
    // go, the file's own spelling of the key stays. Other lines keep their content, though the LF
    // ends become CRLF throughout.
    ASSERT_TRUE(ini.set("Versammlung", "Linker Rand", "44"));
    EXPECT_EQ(ini.toBytes(), "; Zelvo\r\n"
                             "[VERSAMMLUNG]\r\n"
                             "linker rand=44\r\n"
                             "Unknown=keep me\r\n"
                             "\r\n"
                             "; fonts follow\r\n"
                             "[Schrift]\r\n"
                             "H\xF6he=-16\r\n");
}

TEST(IniText, NewKeyGoesAfterTheSectionsLastEntryAndNewSectionAtTheEnd) {
    IniText ini = IniText::parse("[A]\r\nx=1\r\n\r\n; about B\r\n[B]\r\ny=2\r\n");
    // z lands behind x=1 and before the blank line, so the remark about B stays with [B].
    ASSERT_TRUE(ini.set("a", "z", "3"));
    ASSERT_TRUE(ini.set("Wähle OK", "Eingeschaltet", "0"));
    // [B] is no longer the last section by now, so w has to be put in behind y=2 instead of at the
    // end of the text.
    ASSERT_TRUE(ini.set("B", "w", "4"));
    EXPECT_EQ(ini.toBytes(), "[A]\r\nx=1\r\nz=3\r\n\r\n; about B\r\n[B]\r\ny=2\r\nw=4\r\n"
                             "\r\n[W\xE4hle OK]\r\nEingeschaltet=0\r\n");
}

TEST(IniText, AddsToAnEmptySectionRightAfterItsHeader) {
    // A remark is no entry, so the header itself is the last line to insert after.
    IniText ini = IniText::parse("[Empty]\n; note\n[Next]\nk=1\n");
    ASSERT_TRUE(ini.set("Empty", "k", "2"));
    EXPECT_EQ(ini.toBytes(), "[Empty]\r\nk=2\r\n; note\r\n[Next]\r\nk=1\r\n");
}

TEST(IniText, SetOnEmptyTextMakesOneSection) {
    // The first section gets no blank line before it, unlike one added behind other text.
    IniText ini;
    ASSERT_TRUE(ini.set("Planungsformat", "Überschrift", "Wähle OK"));
    EXPECT_EQ(ini.toBytes(), "[Planungsformat]\r\n\xDC"
                             "berschrift=W\xE4hle OK\r\n");
}

struct RoundTripCase {
    const char* name;
    const char* value;
};

class IniTextRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(IniTextRoundTrip, ValueReadsBackExactly) {
    const char* value = GetParam().value;
    IniText ini = IniText::parse("[S]\nother=1\n");
    // Reading strips blanks and one pair of quotes, so set has to protect such values: " leading"
    // stored bare would read back as "leading", and "'single'" would lose its quotes.
    ASSERT_TRUE(ini.set("S", "K", value));
    EXPECT_EQ(ini.value("S", "K"), std::optional<std::string>(value));
    const IniText reread = IniText::parse(ini.toBytes());
    EXPECT_EQ(reread.value("S", "K"), std::optional<std::string>(value));
    EXPECT_EQ(reread.getInt("S", "other", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IniTextRoundTrip,
    ::testing::Values(
        RoundTripCase{"Empty", ""}, RoundTripCase{"Plain", "plain"},
        RoundTripCase{"LeadingBlank", " leading"}, RoundTripCase{"TrailingBlank", "trailing "},
        RoundTripCase{"TabsAround", "\tboth\t"}, RoundTripCase{"DoubleQuoted", "\"quoted\""},
        RoundTripCase{"SingleQuoted", "'single'"}, RoundTripCase{"DoubleQuote", "\""},
        RoundTripCase{"SingleQuote", "'"}, RoundTripCase{"MixedQuotes", "\"x'"},
        RoundTripCase{"EqualsSigns", "a=b=c"}, RoundTripCase{"LikeAHeader", "[not a section]"},
        RoundTripCase{"LikeAComment", "; not a comment"},
        RoundTripCase{"Umlauts", "Planung Öffentliche Vorträge"},
        RoundTripCase{"HighCodes", "€ ‚ ƒ „ … Ÿ"},
        RoundTripCase{"Backslashes", "C:\\Daten\\Backup\\"}),
    zelvo::testing::CaseName());

struct BadSet {
    const char* name;
    std::string section;
    std::string key;
    // std::string rather than a plain pointer, so that a value can hold a NUL in its middle.
    std::string value;
};

class IniTextRefuses : public ::testing::TestWithParam<BadSet> {};

TEST_P(IniTextRefuses, WhatTheFormatCannotHoldAndChangesNothing) {
    const BadSet& c = GetParam();
    IniText ini = IniText::parse("[S]\nK=1\n");
    // Taken from toBytes and not from the input, whose LF ends would differ from the CRLF written
    // out.
    const std::string before = ini.toBytes();
    EXPECT_FALSE(ini.set(c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(ini.toBytes(), before) << c.name;
}

// Refused text would come back changed or not at all: key "a=b" with value 1 would read as key a
// with value "b=1", and a line feed would start a new line. "\xC3" is the first half of a two-byte
// UTF-8 character, and Ł has no place in code page 1252.
INSTANTIATE_TEST_SUITE_P(Cases, IniTextRefuses,
                         ::testing::Values(BadSet{"empty section", "", "K", "1"},
                                           BadSet{"blank section", "  ", "K", "1"},
                                           BadSet{"empty key", "S", "", "1"},
                                           BadSet{"key with equals", "S", "a=b", "1"},
                                           BadSet{"key like a header", "S", "[x]", "1"},
                                           BadSet{"key like a comment", "S", ";x", "1"},
                                           BadSet{"line feed in value", "S", "K", "a\nb"},
                                           BadSet{"carriage return in value", "S", "K", "a\rb"},
                                           BadSet{"NUL in value", "S", "K", std::string("a\0b", 3)},
                                           BadSet{"line feed in section", "S\nT", "K", "1"},
                                           BadSet{"line feed in key", "S", "K\nL", "1"},
                                           BadSet{"value not in 1252", "S", "K", "Łódź"},
                                           BadSet{"key not in 1252", "S", "Ł", "1"},
                                           BadSet{"malformed UTF-8", "S", "K", "\xC3"}),
                         zelvo::testing::CaseName());

TEST(IniText, RemoveKeyAndSection) {
    IniText ini = IniText::parse("[A]\nx=1\n; inside\ny=2\nx=3\n\n; about B\n[B]\nz=4\n");
    // Both x entries must go; if the first alone went, the hidden x=3 would come to light and the
    // lookup below would find it.
    EXPECT_TRUE(ini.removeKey("a", "X"));
    EXPECT_FALSE(ini.value("A", "x").has_value());
    EXPECT_EQ(ini.getInt("A", "y", 0), 2);
    EXPECT_FALSE(ini.removeKey("A", "x"));
    EXPECT_FALSE(ini.removeKey("C", "x"));
    EXPECT_TRUE(ini.removeSection("A"));
    // The section's removal ends with its last entry: the blank line and the remark about B stay
    // for [B], while "; inside" goes.
    EXPECT_EQ(ini.toBytes(), "\r\n; about B\r\n[B]\r\nz=4\r\n");
    EXPECT_FALSE(ini.removeSection("A"));
}

// --- The file on disk -------------------------------------------------------------------------

TEST(IniFile, MissingFileGivesDefaults) {
    TempDir dir;
    // Neither construction nor reading creates the file; the last check relies on that.
    const IniFile ini(dir / "zelvod.INI");
    EXPECT_EQ(ini.getInt("Versammlung", "Linker Rand", 20), 20);
    EXPECT_EQ(ini.getString("Planungsformat", "Überschrift", "Planung"), "Planung");
    EXPECT_FALSE(dir.exists("zelvod.INI"));
}

TEST(IniFile, WritesCodePage1252WithCrLf) {
    TempDir dir;
    IniFile ini(dir / "zelvod.INI");
    // The first write creates file and section, the second finds the section and adds to it.
    ASSERT_TRUE(ini.writeString("Planungsformat", "Überschrift", "Wähle OK"));
    ASSERT_TRUE(ini.writeInt("Planungsformat", "Oberer Rand", -50));
    EXPECT_EQ(dir.readText("zelvod.INI"), "[Planungsformat]\r\n\xDC"
                                          "berschrift=W\xE4hle OK\r\nOberer Rand=-50\r\n");
    EXPECT_EQ(ini.getString("planungsformat", "überschrift", ""), "Wähle OK");
    EXPECT_EQ(ini.getInt("Planungsformat", "Oberer Rand", 0), -50);
}

TEST(IniFile, RewriteKeepsEverythingElseInOrder) {
    TempDir dir;
    // The line without an equals sign and the path ending in a backslash must pass through
    // unchanged; a backslash does not join lines.
    dir.write("z.INI", std::string("; written by hand\n"
                                   "[Schrift]\n"
                                   "H\xF6he=-16\n"
                                   "FaceName=Times New Roman\n"
                                   "\n"
                                   "[Backup]\n"
                                   "Pfad=C:\\Sicherung\\\n"
                                   "[Versammlung]\n"
                                   "Linker Rand=20\n"
                                   "garbage line\n"));
    IniFile ini(dir / "z.INI");
    ASSERT_TRUE(ini.writeInt("Versammlung", "Linker Rand", 30));
    EXPECT_EQ(dir.readText("z.INI"), "; written by hand\r\n"
                                     "[Schrift]\r\n"
                                     "H\xF6he=-16\r\n"
                                     "FaceName=Times New Roman\r\n"
                                     "\r\n"
                                     "[Backup]\r\n"
                                     "Pfad=C:\\Sicherung\\\r\n"
                                     "[Versammlung]\r\n"
                                     "Linker Rand=30\r\n"
                                     "garbage line\r\n");
    EXPECT_EQ(ini.getString("Backup", "Pfad", ""), "C:\\Sicherung\\");
}

TEST(IniFile, WriteIsAtomicAndKeepsTheFilesMode) {
    TempDir dir;
    dir.write("z.INI", std::string("[S]\nK=1\n"));
    // Owner-only rights differ from what a new file usually gets, so a replacement that did not
    // carry over the mode would show.
    fs::permissions(dir / "z.INI", fs::perms::owner_read | fs::perms::owner_write);
    IniFile ini(dir / "z.INI");
    ASSERT_TRUE(ini.writeInt("S", "K", 2));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        names.push_back(e.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"z.INI"}); // no temporary file left behind
    EXPECT_EQ(fs::status(dir / "z.INI").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(IniFile, WriteCreatesMissingFolders) {
    TempDir dir;
    IniFile ini(dir.path() / "config" / "zelvo" / "zelvod.INI");
    ASSERT_TRUE(ini.writeInt("Congregation", "Number", 4));
    EXPECT_EQ(ini.getInt("Congregation", "Number", 0), 4);
}

TEST(IniFile, ReadOnlyFileIsNotWritten) {
    TempDir dir;
    dir.write("z.INI", std::string("[S]\nK=1\n"));
    // A rename over the file needs write permission on the folder alone, so the refusal has to
    // come from a look at the file's own mode.
    fs::permissions(dir / "z.INI", fs::perms::owner_read | fs::perms::group_read);
    IniFile ini(dir / "z.INI");
    EXPECT_FALSE(ini.writeInt("S", "K", 2));
    EXPECT_FALSE(ini.writeStrings(std::vector<IniEntry>{{"S", "K", "2"}}));
    EXPECT_FALSE(ini.removeKey("S", "K"));
    EXPECT_EQ(dir.readText("z.INI"), "[S]\nK=1\n");
    EXPECT_EQ(ini.getInt("S", "K", 0), 1);
}

TEST(IniFile, FileThatCannotBeReadIsNeverReplaced) {
    TempDir dir;
    // A folder where the file should be: nothing can be read, and a write must not destroy it.
    fs::create_directories(dir.path() / "z.INI" / "inside");
    IniFile ini(dir / "z.INI");
    EXPECT_EQ(ini.getInt("S", "K", 7), 7);
    // Reading falls back to the default, but a write must tell this apart from a missing file,
    // which it would create.
    EXPECT_FALSE(ini.writeInt("S", "K", 2));
    EXPECT_TRUE(fs::is_directory(dir.path() / "z.INI" / "inside"));
}

TEST(IniFile, UnreadableFileIsNeverReplaced) {
    TempDir dir;
    dir.write("z.INI", std::string("[S]\nK=1\nOther=keep\n"));
    // Writing alone is allowed. If the failed read were taken for an empty text, the rewrite could
    // succeed and lose Other=keep.
    fs::permissions(dir / "z.INI", fs::perms::owner_write);
    EXPECT_TRUE(zelvo::testing::asOrdinaryUser(dir.path(), [&] {
        IniFile ini(dir / "z.INI");
        EXPECT_EQ(ini.getInt("S", "K", 7), 7);
        EXPECT_FALSE(ini.writeInt("S", "K", 2));
    }));
    fs::permissions(dir / "z.INI", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(dir.readText("z.INI"), "[S]\nK=1\nOther=keep\n");
}

TEST(IniFile, FolderThatCannotBeCreatedFailsTheWrite) {
    TempDir dir;
    dir.write("plainfile", std::string("x"));
    IniFile ini(dir.path() / "plainfile" / "z.INI");
    EXPECT_EQ(ini.getInt("S", "K", 7), 7);
    EXPECT_FALSE(ini.writeInt("S", "K", 2));
}

TEST(IniFile, WriteThroughASymbolicLinkKeepsTheLink) {
    TempDir dir;
    dir.write("real.INI", std::string("[S]\nK=1\n"));
    fs::create_symlink(dir / "real.INI", dir / "link.INI");
    IniFile ini(dir / "link.INI");
    // Renaming a new file over the link's own path would turn the link into a plain file, so the
    // write has to go to the target.
    ASSERT_TRUE(ini.writeInt("S", "K", 2));
    EXPECT_TRUE(fs::is_symlink(dir / "link.INI"));
    EXPECT_EQ(dir.readText("real.INI"), "[S]\r\nK=2\r\n");
}

TEST(IniFile, WriteStringsIsAllOrNothing) {
    TempDir dir;
    dir.write("z.INI", std::string("[S]\r\nK=1\r\n"));
    IniFile ini(dir / "z.INI");
    // The first entry is valid and the second is not, because Ł is not in code page 1252; K must
    // still read 1, not 2.
    const std::vector<IniEntry> bad = {{"S", "K", "2"}, {"S", "L", "Łódź"}};
    EXPECT_FALSE(ini.writeStrings(bad));
    EXPECT_EQ(dir.readText("z.INI"), "[S]\r\nK=1\r\n");
    // [T] is created between the two entries for [S]; M=4 still goes behind K=2 and not to the end
    // of the file.
    const std::vector<IniEntry> good = {{"S", "K", "2"}, {"T", "L", "3"}, {"S", "M", "4"}};
    EXPECT_TRUE(ini.writeStrings(good));
    EXPECT_EQ(dir.readText("z.INI"), "[S]\r\nK=2\r\nM=4\r\n\r\n[T]\r\nL=3\r\n");
}

TEST(IniFile, RemoveKeyAndSectionOnDisk) {
    TempDir dir;
    dir.write("z.INI", std::string("[A]\r\nx=1\r\n[B]\r\ny=2\r\n"));
    IniFile ini(dir / "z.INI");
    EXPECT_TRUE(ini.removeKey("A", "x"));
    EXPECT_FALSE(ini.removeKey("A", "x"));
    EXPECT_TRUE(ini.removeSection("B"));
    // Removing its last key leaves the header [A] standing.
    EXPECT_EQ(dir.readText("z.INI"), "[A]\r\n");
}

} // namespace
} // namespace zelvo::data
