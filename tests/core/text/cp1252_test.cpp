/*
 * Checks the conversion between UTF-8 and code page 1252, and the case folding and trimming done
 * on the 1252 bytes. The strict conversion returns nothing for text it cannot represent, while the
 * lossy one puts in question marks. Literals with hex escapes are mostly 1252 bytes; readable
 * umlauts are UTF-8.
 */
#include "text/cp1252.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zelvo::text {
namespace {

TEST(Cp1252, RoundTripsEveryAssignedCode) {
    std::string all;
    // Starts at 1, leaving out NUL, and runs through 255, so the codes that 1252 leaves undefined,
    // such as 0x81, must survive the round trip too.
    for (int c = 1; c < 256; ++c) {
        all += static_cast<char>(c);
    }
    const std::string utf8 = cp1252ToUtf8(all);
    const auto back = utf8ToCp1252(utf8);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Cp1252, ConvertsGermanLettersAndEuro) {
    EXPECT_EQ(cp1252ToUtf8("\xE4\xF6\xFC\xDF\x80"), "äöüß€");
    // The literal is split because a hex escape takes in every hex digit that follows, and the "f"
    // would become part of it.
    EXPECT_EQ(utf8ToCp1252("Prüfungen"), std::optional<std::string>("Pr\xFC"
                                                                    "fungen"));
}

TEST(Cp1252, RefusesCharactersOutsideTheCodePage) {
    EXPECT_FALSE(utf8ToCp1252("Ł").has_value());
    EXPECT_FALSE(fitsCp1252("日本"));
    // Ł is two bytes in UTF-8 but one character, so it becomes a single question mark; the
    // malformed pair further down gives one for each byte.
    EXPECT_EQ(utf8ToCp1252Lossy("aŁb"), "a?b");
    EXPECT_FALSE(utf8ToCp1252("\xC3").has_value()); // truncated sequence
}

TEST(Cp1252, RefusesOverlongForms) {
    // "\xC1\x81" would be an "A" and "\xC0\x80" a NUL that cuts a stored field short.
    EXPECT_FALSE(utf8ToCp1252("\xC1\x81").has_value());
    EXPECT_FALSE(utf8ToCp1252("a\xC0\x80"
                              "b")
                     .has_value());
    EXPECT_EQ(utf8ToCp1252Lossy("a\xC0\x80"
                                "b"),
              "a??b");
}

TEST(Cp1252, CaseIsIgnoredForTheLettersOfTheCodePage) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Bonn", "BONN", true},
        {"M\xFCller", "M\xDCller", true},               // ü Ü
        {"\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F", true}, // š œ ž ÿ  Š Œ Ž Ÿ
        {"\xE0\xFE", "\xC0\xDE", true},                 // à þ  À Þ
        {"\xF7", "\xD7", false},                        // ÷ is no small ×
        {"\xDF", "\xFF", false},                        // ß has no capital here
        {"Bonn", "Bonn ", false},
        {"", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(equalIgnoringCaseCp1252(c.a, c.b), c.same);
        // Folding both sides must lead to the same verdict as the direct comparison.
        EXPECT_EQ(lowerCp1252(c.a) == lowerCp1252(c.b), c.same);
    }
    EXPECT_EQ(lowerAscii("ZELVOD.EXE \xC4"), "zelvod.exe \xC4"); // only A-Z
}

TEST(Cp1252, TrimsTheGivenBlanks) {
    EXPECT_EQ(trimmed(" \t K\xF6ln \r\n"), "K\xF6ln");
    EXPECT_EQ(trimmed("\v\f a b \t"), "a b");
    // With an explicit set only those characters go: the tab at the end stays.
    EXPECT_EQ(trimmed("  K\xF6ln\t", " "), "K\xF6ln\t");
    EXPECT_EQ(trimmed("   ", " "), "");
    EXPECT_EQ(trimmed(""), "");
    EXPECT_EQ(trimmedStart("  a b ", " "), "a b ");
    EXPECT_EQ(trimmedStart("\t\t"), "");
}

} // namespace
} // namespace zelvo::text
