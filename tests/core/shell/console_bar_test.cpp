#include "shell/console_bar.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::shell {
namespace {

// The result refers to a button inside what consoleGroups() exposes, so those buttons must live on
// after the call; a temporary copy of the groups would leave the reference dangling.
const ConsoleButton& buttonNamed(std::string_view objectName) {
    for (const ConsoleGroup& g : consoleGroups()) {
        for (const ConsoleButton& b : g.buttons) {
            if (b.objectName == objectName) {
                return b;
            }
        }
    }
    // ADD_FAILURE marks the test as failed without leaving the function, and a reference must
    // still be returned. The exit button fills that place, so further checks in the caller may
    // fail as a consequence of the wrong name.
    ADD_FAILURE() << "no button " << objectName;
    return consoleExitButton();
}

TEST(ConsoleBar, GroupsAndButtonsAsDesigned) {
    const auto groups = consoleGroups();
    // The groups are read by index below, so a wrong count has to end the test.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].caption, " Ansicht und Berichte ");
    EXPECT_EQ(groups[1].caption, " Planung ");
    EXPECT_EQ(groups[2].caption, " Setup und Einstellung ");
    EXPECT_EQ(groups[0].buttons.size(), 7u);
    EXPECT_EQ(groups[1].buttons.size(), 6u);
    EXPECT_EQ(groups[2].buttons.size(), 7u);
    EXPECT_EQ(consoleExitButton().caption, "Programm verlassen");
    EXPECT_EQ(consoleExitButton().commandId, cmd::kExit);

    std::set<std::string_view> names;
    for (const ConsoleGroup& g : groups) {
        for (const ConsoleButton& b : g.buttons) {
            // Names must be unique because buttonNamed returns the first match; a second button of
            // the same name could never be reached.
            EXPECT_TRUE(names.insert(b.objectName).second) << b.objectName;
            EXPECT_TRUE(b.objectName.ends_with("Button")) << b.objectName;
            // A pop-up button takes its commands from its entries, a plain one from its own
            // commandId. Either way each id must exist in the command table.
            if (b.isPopup()) {
                EXPECT_FALSE(b.popup.empty());
                for (const PopupEntry& e : b.popup) {
                    EXPECT_NE(findCommand(e.commandId), nullptr) << e.caption;
                }
            } else {
                EXPECT_NE(findCommand(b.commandId), nullptr) << b.caption;
            }
        }
    }
}

TEST(ConsoleBar, EveryButtonRunsItsCommandUnderItsRule) {
    using R = EnableRule;
    struct Expect {
        std::string_view caption;
        int commandId; // 0 for a pop-up
        R rule;
    };
    const Expect expected[] = {
        {"Laufende Planung", cmd::kReportSchedule, R::Always},
        {"Redner - Vorträge", cmd::kReportSpeakers, R::Always},
        {"Vortrag - Redner", cmd::kReportTalks, R::Always},
        {"Info an Redner", 0, R::Always},
        {"Zuteilungslisten", 0, R::Always},
        {"Vortrags-Checkliste jährlich", cmd::kReportYearChecklist, R::Always},
        {"Rückblick", 0, R::Always},
        {"Zusammenfassung", cmd::kPlanSummary, R::Always},
        {"Örtliche Vorträge", cmd::kPlanIncoming, R::Always},
        {"Auswärtige Redner", cmd::kPlanOutgoing, R::Always},
        {"Vorsitzender", cmd::kPlanChairman, R::Always},
        {"Bewirtung", cmd::kPlanHospitality, R::PlanHospitality},
        {"Leser", cmd::kPlanReader, R::PlanReader},
        {"Versammlungen", cmd::kEditCongregations, R::Always},
        {"Brüder", cmd::kEditBrothers, R::Always},
        {"Unsere Versammlung", cmd::kEditOwnCongregation, R::AnyCongregation},
        {"Wunschliste", cmd::kWishList, R::Always},
        {"Kreise", cmd::kEditCircuits, R::Always},
        {"Vorträge", cmd::kEditTalks, R::Always},
        {"Rückblick bearbeiten", cmd::kEditWeekRecords, R::OwnCongregationSet},
    };
    std::vector<const ConsoleButton*> buttons;
    for (const ConsoleGroup& g : consoleGroups()) {
        for (const ConsoleButton& b : g.buttons) {
            buttons.push_back(&b);
        }
    }
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->caption, expected[i].caption) << i;
        EXPECT_EQ(buttons[i]->commandId, expected[i].commandId) << expected[i].caption;
        EXPECT_EQ(buttons[i]->rule, expected[i].rule) << expected[i].caption;
    }
    EXPECT_EQ(consoleExitButton().rule, R::Always);
}

TEST(ConsoleBar, PopupsSendTheirCommands) {
    const ConsoleButton& info = buttonNamed("speakerInfoButton");
    ASSERT_TRUE(info.isPopup());
    // Asserted before the entries are read by index, so a shorter list ends the test instead of
    // being read past its end.
    ASSERT_EQ(info.popup.size(), 2u);
    EXPECT_EQ(info.popup[0].caption, "Vortragsanforderung");
    EXPECT_EQ(info.popup[0].commandId, cmd::kReportRequestNote);
    EXPECT_EQ(info.popup[1].commandId, cmd::kReportInvitationLetter);
    const ConsoleButton& lists = buttonNamed("assignmentListsButton");
    ASSERT_EQ(lists.popup.size(), 4u);
    EXPECT_EQ(lists.popup[1].caption, "Einteilung der örtlichen Brüder");
    EXPECT_EQ(lists.popup[1].commandId, cmd::kReportBrotherAssignments);
    const ConsoleButton& review = buttonNamed("reviewButton");
    ASSERT_EQ(review.popup.size(), 3u);
    EXPECT_EQ(review.popup[2].commandId, cmd::kOutgoingReview);
}

TEST(ConsoleBar, ButtonRulesDifferFromTheMenuWhereDesigned) {
    ShellState s;
    s.congregationCount = 1;
    s.homeListNonEmpty = false;
    // The console's chairman button stays enabled while the menu entry needs a home list.
    EXPECT_TRUE(isEnabled(buttonNamed("chairmanButton"), s));
    EXPECT_FALSE(commandEnabled(cmd::kPlanChairman, s));
    // "&Rückblick" is always enabled in the menu; its button needs the own congregation.
    EXPECT_FALSE(isEnabled(buttonNamed("weekRecordsButton"), s));
    s.ownCongregationSet = true;
    EXPECT_TRUE(isEnabled(buttonNamed("weekRecordsButton"), s));
}

// "Unsere Versammlung" names the own congregation and leads to the duty lists of its brothers,
// which a folder holding only the own congregation needs as much as any other.
struct OwnChoiceCase {
    const char* name;
    int congregations;
    bool ownSet;
    bool enabled;
};

class OwnCongregationChoice : public testing::TestWithParam<OwnChoiceCase> {};

TEST_P(OwnCongregationChoice, MenuAndButtonAgree) {
    const OwnChoiceCase& c = GetParam();
    ShellState s;
    s.congregationCount = c.congregations;
    s.ownCongregationSet = c.ownSet;
    EXPECT_EQ(isEnabled(buttonNamed("ownCongregationButton"), s), c.enabled);
    EXPECT_EQ(commandEnabled(cmd::kEditOwnCongregation, s), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(Rules, OwnCongregationChoice,
                         testing::Values(OwnChoiceCase{"NoCongregation", 0, false, false},
                                         OwnChoiceCase{"FirstNotYetOwn", 1, false, true},
                                         OwnChoiceCase{"OnlyTheOwnOne", 1, true, true},
                                         OwnChoiceCase{"TwoWithoutOwn", 2, false, true},
                                         OwnChoiceCase{"TwoWithOwn", 2, true, true}),
                         [](const testing::TestParamInfo<OwnChoiceCase>& info) {
                             return std::string(info.param.name);
                         });

// The console page a button opens, asked as the main window asks: through its command.
std::optional<int> startIndexOf(std::string_view buttonName, const ShellState& s) {
    const Command* c = findCommand(buttonNamed(buttonName).commandId);
    // An empty result has two causes: the button's command is not in the table, or the command
    // opens no planning page.
    return c == nullptr ? std::nullopt : planningStartIndex(*c, s);
}

// With both options on, the outgoing page is number 5. Switching hospitality off closes the gap it
// leaves: outgoing moves to 4 and the reader page stands at 3, while the summary before them stays
// at 0.
TEST(ConsoleBar, HospitalityOffDisablesItsButtonAndMovesTheOutgoingPage) {
    ShellState s;
    s.planHospitality = true;
    s.planReader = true;
    EXPECT_TRUE(isEnabled(buttonNamed("hospitalityButton"), s));
    EXPECT_EQ(startIndexOf("outgoingButton", s), 5);
    s.planHospitality = false;
    EXPECT_FALSE(isEnabled(buttonNamed("hospitalityButton"), s));
    EXPECT_FALSE(commandEnabled(cmd::kPlanHospitality, s));
    EXPECT_EQ(startIndexOf("outgoingButton", s), 4);
    EXPECT_EQ(startIndexOf("readerButton", s), 3);
    EXPECT_EQ(startIndexOf("summaryButton", s), 0);
    EXPECT_EQ(startIndexOf("talksButton", s), std::nullopt);
}

// Entries are judged one by one, not with their button. The request note is enabled in a default
// state, while the invitation letter in the same pop-up waits for the own congregation.
TEST(ConsoleBar, PopupEntryFollowsItsCommandsRule) {
    const ConsoleButton& info = buttonNamed("speakerInfoButton");
    ShellState s;
    EXPECT_TRUE(isEnabled(info.popup[0], s));
    EXPECT_FALSE(isEnabled(info.popup[1], s));
    s.ownCongregationSet = true;
    EXPECT_TRUE(isEnabled(info.popup[1], s));
}

TEST(ConsoleBar, ShowsOnlyButtonsWhoseFunctionExists) {
    const auto groups = visibleConsoleGroups();
    for (const ConsoleGroup& g : groups) {
        EXPECT_FALSE(g.buttons.empty()) << g.caption;
        for (const ConsoleButton& b : g.buttons) {
            EXPECT_TRUE(isShown(b)) << b.caption;
            for (const PopupEntry& e : b.popup) {
                EXPECT_TRUE(findCommand(e.commandId)->available) << e.caption;
            }
        }
    }
    // In this build: the running schedule, the speaker and talk lists, the planning lists, the
    // reviews, the summary, the congregation, brother, talk and circuit editors, the wish list
    // and the week record editor.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].caption, " Ansicht und Berichte ");
    ASSERT_EQ(groups[0].buttons.size(), 7u);
    EXPECT_EQ(groups[0].buttons[0].objectName, "scheduleReportButton");
    EXPECT_EQ(groups[0].buttons[0].caption, "Laufende Planung");
    EXPECT_EQ(groups[0].buttons[0].commandId, cmd::kReportSchedule);
    EXPECT_EQ(groups[0].buttons[1].commandId, cmd::kReportSpeakers);
    EXPECT_EQ(groups[0].buttons[2].commandId, cmd::kReportTalks);
    const ConsoleButton& info = groups[0].buttons[3];
    EXPECT_EQ(info.objectName, "speakerInfoButton");
    ASSERT_EQ(info.popup.size(), 2u);
    EXPECT_EQ(info.popup[0].commandId, cmd::kReportRequestNote);
    EXPECT_EQ(info.popup[1].commandId, cmd::kReportInvitationLetter);
    const ConsoleButton& lists = groups[0].buttons[4];
    EXPECT_EQ(lists.objectName, "assignmentListsButton");
    ASSERT_EQ(lists.popup.size(), 4u);
    EXPECT_EQ(lists.popup[0].caption, "Liste der eingeplanten Redner");
    EXPECT_EQ(lists.popup[0].commandId, cmd::kReportExchangeList);
    EXPECT_EQ(lists.popup[1].commandId, cmd::kReportBrotherAssignments);
    EXPECT_EQ(lists.popup[2].caption, "Telefonliste - eingeladene Redner");
    EXPECT_EQ(lists.popup[2].commandId, cmd::kReportPhoneList);
    EXPECT_EQ(lists.popup[3].caption, "Liste der auswärtigen Redner");
    EXPECT_EQ(lists.popup[3].commandId, cmd::kReportOutgoingList);
    EXPECT_TRUE(isEnabled(lists, ShellState{}));
    EXPECT_EQ(groups[0].buttons[5].objectName, "yearChecklistButton");
    EXPECT_EQ(groups[0].buttons[5].commandId, cmd::kReportYearChecklist);
    const ConsoleButton& review = groups[0].buttons[6];
    EXPECT_EQ(review.objectName, "reviewButton");
    EXPECT_EQ(review.caption, "Rückblick");
    ASSERT_EQ(review.popup.size(), 3u);
    EXPECT_EQ(review.popup[0].caption, "Rückblick Redner");
    EXPECT_EQ(review.popup[0].commandId, cmd::kSpeakerReview);
    EXPECT_EQ(review.popup[1].caption, "Rückblick örtliche Vorträge");
    EXPECT_EQ(review.popup[1].commandId, cmd::kTalkReview);
    EXPECT_EQ(review.popup[2].caption, "Rückblick auswärtige Vorträge");
    EXPECT_EQ(review.popup[2].commandId, cmd::kOutgoingReview);
    EXPECT_TRUE(isEnabled(review, ShellState{}));
    EXPECT_EQ(groups[1].caption, " Planung ");
    ASSERT_EQ(groups[1].buttons.size(), 6u);
    EXPECT_EQ(groups[1].buttons[0].objectName, "summaryButton");
    EXPECT_EQ(groups[1].buttons[1].objectName, "incomingButton");
    EXPECT_EQ(groups[1].buttons[2].objectName, "outgoingButton");
    EXPECT_EQ(groups[1].buttons[3].objectName, "chairmanButton");
    EXPECT_EQ(groups[1].buttons[4].objectName, "hospitalityButton");
    EXPECT_EQ(groups[1].buttons[5].objectName, "readerButton");
    EXPECT_EQ(groups[2].caption, " Setup und Einstellung ");
    ASSERT_EQ(groups[2].buttons.size(), 7u);
    EXPECT_EQ(groups[2].buttons[0].objectName, "congregationsButton");
    EXPECT_EQ(groups[2].buttons[1].objectName, "brothersButton");
    EXPECT_EQ(groups[2].buttons[2].objectName, "ownCongregationButton");
    EXPECT_EQ(groups[2].buttons[3].objectName, "wishListButton");
    EXPECT_EQ(groups[2].buttons[4].objectName, "circuitsButton");
    EXPECT_EQ(groups[2].buttons[5].objectName, "talksButton");
    EXPECT_EQ(groups[2].buttons[6].objectName, "weekRecordsButton");
    EXPECT_TRUE(isEnabled(groups[0].buttons[0], ShellState{}));
    EXPECT_TRUE(isShown(consoleExitButton()));
}

} // namespace
} // namespace zelvo::shell
