/*
 * Checks the UTF-8 helpers in both directions: decoding, encoding, and counting or cutting text by
 * character. Malformed input is part of the contract: a byte that starts no well-formed sequence
 * counts as one character and is stepped over singly. The helper decodeAll turns a whole text into
 * code points, so the decoding and the round-trip tests compare complete lists.
 */
#include "text/utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvo::text {
namespace {

// Every code point of the text, U+FFFD for each byte that starts no well-formed sequence.
std::vector<char32_t> decodeAll(std::string_view s) {
    std::vector<char32_t> out;
    std::size_t pos = 0;
    while (pos < s.size()) {
        char32_t cp = 0;
        // decodeUtf8 has to move pos forward on failure too, by one byte, or this loop would not
        // end. The overlong "\xE0\x81\x81" therefore gives three replacement characters.
        out.push_back(decodeUtf8(s, pos, cp) ? cp : U'\uFFFD');
    }
    return out;
}

TEST(Utf8, DecodesWellFormedAndRefusesMalformedSequencesByteByByte) {
    // Some literals are split after a hex escape because a following "a" would be read as another
    // hex digit of the same escape.
    const struct {
        const char* name;
        std::string text;
        std::vector<char32_t> expected;
    } cases[] = {
        {"ascii", "Ab", {U'A', U'b'}},
        {"two bytes", "\xC3\xA4", {0xE4}},
        {"three bytes", "\xE2\x82\xAC", {0x20AC}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
        {"highest", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"stray continuation",
         "\x80"
         "a",
         {0xFFFD, U'a'}},
        {"truncated", "a\xC3", {U'a', 0xFFFD}},
        {"broken continuation",
         "\xC3"
         "a",
         {0xFFFD, U'a'}},
        {"overlong two bytes", "\xC0\x80", {0xFFFD, 0xFFFD}},
        {"overlong three bytes", "\xE0\x81\x81", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"invalid lead", "\xFF", {0xFFFD}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeAll(c.text), c.expected);
    }
}

TEST(Utf8, EncodesEveryLengthAndReadsItBack) {
    // The values sit at the length borders: 0x7FF is the last code point of two bytes, 0x800 the
    // first of three, 0xFFFF the last of three and 0x10000 the first of four.
    for (const char32_t cp :
         {char32_t{0x41}, char32_t{0xE4}, char32_t{0x7FF}, char32_t{0x800}, char32_t{0x20AC},
          char32_t{0xFFFF}, char32_t{0x10000}, char32_t{0x10FFFF}}) {
        SCOPED_TRACE(static_cast<unsigned>(cp));
        std::string s;
        appendUtf8(s, cp);
        EXPECT_EQ(decodeAll(s), std::vector<char32_t>{cp});
    }
}

TEST(Utf8, CountsAndCutsByCharacterAndKeepsMalformedBytesOneEach) {
    EXPECT_EQ(utf8Length("Müller"), 6u);
    EXPECT_EQ(utf8Length("\xE0\x81\x81"), 3u);
    EXPECT_EQ(utf8Prefix("Ärger über Öl", 7), "Ärger ü");
    EXPECT_EQ(utf8Prefix("abc", 10), "abc");
    EXPECT_EQ(utf8Prefix("", 3), "");
    EXPECT_EQ(utf8Prefix("€uro", 0), "");
    EXPECT_EQ(utf8Prefix("\xC3", 1), "\xC3"); // a torn character is not read past
    EXPECT_EQ(utf8Prefix("\xC3"
                         "ab",
                         2),
              "\xC3"
              "a");
    EXPECT_EQ(utf8CharAt("a€b", 1), "€");
    // The position is a byte offset, not a character index: "€" fills bytes 1 to 3, so "b" is
    // found at 4.
    EXPECT_EQ(utf8CharAt("a€b", 4), "b");
    EXPECT_EQ(utf8CharAt("\xE2\x82", 0), "\xE2"); // torn: the one byte
    EXPECT_EQ(utf8CharAt("\xF0\x9F\x98\x80!", 0), "\xF0\x9F\x98\x80");
}

} // namespace
} // namespace zelvo::text
