/*
 * Checks that a name comparison folds the case of accented letters too, yet keeps blanks, length
 * and umlauts significant; × and ÷ differ although their codes, 0xD7 and 0xF7, lie 0x20 apart like
 * a letter pair.
 */
#include "data/name_match.hpp"

#include <gtest/gtest.h>

namespace zelvo::data {
namespace {

TEST(NameMatch, CaseOfLettersIsIgnored) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Müller", "MÜLLER", true},  {"müller", "Müller", true},
        {"Šimek", "šimek", true},    {"Ærø", "æRØ", true},
        {"Nord", "Nord ", false},    {"Nord", "Nor", false},
        {"Muller", "Müller", false}, {"", "", true},
        {"×", "÷", false},           {"Straße", "STRASSE", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sameNameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
    }
}

} // namespace
} // namespace zelvo::data
