#include "text/cp1252.hpp"

#include <gtest/gtest.h>

namespace zelvo::text {
namespace {

TEST(Cp1252, RoundTripsEveryAssignedCode) {
    std::string all;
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
    EXPECT_EQ(utf8ToCp1252("Prüfungen"), std::optional<std::string>("Pr\xFC"
                                                                    "fungen"));
}

TEST(Cp1252, RefusesCharactersOutsideTheCodePage) {
    EXPECT_FALSE(utf8ToCp1252("Ł").has_value());
    EXPECT_FALSE(fitsCp1252("日本"));
    EXPECT_EQ(utf8ToCp1252Lossy("aŁb"), "a?b");
    EXPECT_FALSE(utf8ToCp1252("\xC3").has_value()); // truncated sequence
    EXPECT_EQ(utf8Length("Müller"), 6u);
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
    EXPECT_EQ(utf8Length("\xE0\x81\x81"), 3u);
}

} // namespace
} // namespace zelvo::text
