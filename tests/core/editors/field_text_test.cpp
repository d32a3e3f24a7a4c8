#include "editors/field_text.hpp"

#include <gtest/gtest.h>

#include "support/scripted_prompt.hpp"

namespace zelvo::editors {
namespace {

TEST(FieldText, CutCountsCharactersNotBytes) {
    EXPECT_EQ(cutToChars("Ärger über Öl", 7), "Ärger ü");
    EXPECT_EQ(cutToChars("abc", 10), "abc");
    EXPECT_EQ(cutToChars("", 3), "");
    EXPECT_EQ(cutToChars("\xC3", 1), "\xC3"); // a torn character is not read past
}

TEST(FieldText, TrimsBlanks) {
    EXPECT_EQ(trimBlanks("  Köln  "), "Köln");
    EXPECT_EQ(trimBlanks("   "), "");
    EXPECT_EQ(trimLeadingBlanks("  a b "), "a b ");
}

TEST(FieldText, UnstorableTextsAreRefusedWithTheCharactersNamed) {
    zelvo::testing::ScriptedPrompt prompt;
    EXPECT_TRUE(acceptStorable("Grüße, € und „Zitat“", prompt));
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_FALSE(acceptStorable("Łukasz ✓ Łódź", prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    const std::string& t = prompt.lastText();
    EXPECT_NE(t.find("\"Łukasz ✓ Łódź\""), std::string::npos);
    EXPECT_NE(t.find(": Ł ✓ ź\n"), std::string::npos);
    EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::Warning);
}

} // namespace
} // namespace zelvo::editors
