#include "shell/help_topics.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/command_table.hpp"

namespace zelvo::shell {
namespace {

bool known(std::string_view topic) {
    const auto all = helpTopics();
    return topic.empty() || std::find(all.begin(), all.end(), topic) != all.end();
}

TEST(HelpTopics, EveryAvailableCommandLeadsToAKnownTopic) {
    for (const Command& c : commands()) {
        const std::string_view topic = helpTopicOfCommand(c.id);
        EXPECT_TRUE(known(topic)) << c.caption << " -> " << topic;
        if (c.available) {
            EXPECT_FALSE(topic.empty()) << c.caption;
        }
    }
}

TEST(HelpTopics, CommandsAndWindows) {
    EXPECT_EQ(helpTopicOfCommand(cmd::kPlanSummary), "zusammenfassung");
    EXPECT_EQ(helpTopicOfCommand(cmd::kPlanOutgoing), "planung");
    EXPECT_EQ(helpTopicOfCommand(cmd::kEditTalks), "vortraege");
    EXPECT_EQ(helpTopicOfCommand(0), "");
    EXPECT_EQ(helpTopicOfWindow("Planungskonsole"), "planung");
    EXPECT_EQ(helpTopicOfWindow("Kreise"), "kreise");
    EXPECT_EQ(helpTopicOfWindow("irgendein Fenster"), "");
}

} // namespace
} // namespace zelvo::shell
