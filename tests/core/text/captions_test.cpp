/*
 * Checks that captions fixed at compile time agree with the texts str() gives at run time, and
 * that each prompt answer has its German button caption. The tests only read constant tables, so
 * they need no set-up.
 */
#include "text/captions.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/prompt.hpp"
#include "text/strings.hpp"

namespace zelvo::text {
namespace {

TEST(Captions, TableTextAtCompileTimeIsTheStringTablesText) {
    // Comparing the two lookups with each other, not with literals, lets a text change as long as
    // both change together.
    for (const int id : {5, 1009, 1231, 1259, 1260}) {
        EXPECT_EQ(tableText(id), str(id)) << id;
    }
    EXPECT_TRUE(tableText(2).empty());
    EXPECT_TRUE(tableText(401).empty()); // talk titles are made at run time, not listed
}

TEST(Captions, CancelIsTheTablesCancel) {
    EXPECT_EQ(caption::kCancel, "Abbrechen");
    EXPECT_EQ(std::string(caption::kCancel), str(1260));
}

struct AnswerCase {
    platform::PromptAnswer answer;
    const char* caption;
};

class AnswerCaptions : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerCaptions, NameTheAnswer) {
    EXPECT_EQ(platform::answerCaption(GetParam().answer), GetParam().caption);
}

// The caption also serves as the case name, so it must be unique and hold only characters a test
// name allows.
INSTANTIATE_TEST_SUITE_P(Prompt, AnswerCaptions,
                         ::testing::Values(AnswerCase{platform::PromptAnswer::Ok, "OK"},
                                           AnswerCase{platform::PromptAnswer::Cancel, "Abbrechen"},
                                           AnswerCase{platform::PromptAnswer::Yes, "Ja"},
                                           AnswerCase{platform::PromptAnswer::No, "Nein"}),
                         [](const auto& c) { return std::string(c.param.caption); });

} // namespace
} // namespace zelvo::text
