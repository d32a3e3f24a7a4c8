/*
 * Checks that text which Windows code page 1252 can hold passes silently, and that other text is
 * refused with a single warning quoting it.
 */
#include "editors/field_text.hpp"

#include <gtest/gtest.h>

#include "support/scripted_prompt.hpp"

namespace zelvo::editors {
namespace {

TEST(FieldText, UnstorableTextsAreRefusedWithTheCharactersNamed) {
    zelvo::testing::ScriptedPrompt prompt;
    EXPECT_TRUE(acceptStorable("Grüße, € und „Zitat“", prompt));
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_FALSE(acceptStorable("Łukasz ✓ Łódź", prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    const std::string& t = prompt.lastText();
    EXPECT_NE(t.find("\"Łukasz ✓ Łódź\""), std::string::npos);
    // Ł occurs twice but is named once, and ó is missing because the code page has it.
    EXPECT_NE(t.find(": Ł ✓ ź\n"), std::string::npos);
    EXPECT_EQ(prompt.shown[0].icon, platform::PromptIcon::Warning);
}

} // namespace
} // namespace zelvo::editors
