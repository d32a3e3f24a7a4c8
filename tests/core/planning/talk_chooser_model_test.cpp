// The talk chooser in both modes: which talks it lists under each filter, what it shows of a
// talk, and what OK gives back.
#include "planning/talk_chooser_model.hpp"

#include <gtest/gtest.h>

#include "planning/talk_recency.hpp"
#include "planning_fixture.hpp"
#include "support/fake_planning_dialogs.hpp"

namespace zelvo::planning {
namespace {

using testing::PlanningDoc;

std::vector<int> listed(const TalkChooserModel& m) {
    std::vector<int> talks;
    for (const auto& e : m.entries()) {
        talks.push_back(e.talk);
    }
    return talks;
}

bool lists(const TalkChooserModel& m, int talk) {
    return m.entryOfTalk(talk) >= 0;
}

// Talks 1-220 with a title that is not blank.
int titledTalks(const data::CZvDoc& doc) {
    int count = 0;
    for (int n = 1; n <= 220; ++n) {
        const auto& title = doc.talks().at(doc.talks().find(n)).title;
        count += title.find_first_not_of(' ') != std::string::npos ? 1 : 0;
    }
    return count;
}

int topicIndexOfKey(const TalkChooserModel& m, const data::CZvDoc& doc, std::uint16_t key) {
    const int found = doc.topics().findByKey(key);
    EXPECT_GT(found, 0);
    EXPECT_EQ(m.topicEntries()[static_cast<std::size_t>(found)],
              doc.topics().at(static_cast<std::size_t>(found - 1)).name);
    return found;
}

class TalkChooser : public ::testing::Test {
protected:
    unsigned f() { return pd.doc().firstShownWeek(); }
    unsigned c() { return pd.doc().currentWeek(); }
    void setTalks(std::uint16_t key, std::initializer_list<int> talks) {
        auto& entry = pd.doc().brothers().at(pd.doc().brothers().findByKey(key));
        entry.talks = {};
        for (int n : talks) {
            entry.talks.set(n);
        }
    }

    PlanningDoc pd;
    testing::FakePlanningDialogs dialogs;
};

TEST_F(TalkChooser, ListsEveryTitledTalkUpTo220WithoutFilters) {
    TalkChooserModel m(pd.doc(), dialogs, TalkChoiceRequest{"Vortrag", f(), 0, 0, 0, false});
    EXPECT_EQ(m.mode(), TalkChooserMode::SingleChoice);
    EXPECT_EQ(m.windowTitle(), "Vortrag");
    EXPECT_EQ(static_cast<int>(m.entries().size()), titledTalks(pd.doc()));
    EXPECT_EQ(m.entries().front().text, "  1");
    EXPECT_TRUE(lists(m, 47));   // "(Nicht verfügbar)" is a title
    EXPECT_FALSE(lists(m, 195)); // a blank title
    EXPECT_FALSE(lists(m, 221));
    EXPECT_EQ(m.topicEntries().front(), "Alle Kategorien");
    EXPECT_EQ(m.topicEntries().size(), pd.doc().topics().size() + 1);
    EXPECT_TRUE(m.wishListFilterVisible());
    EXPECT_FALSE(m.wishListFilter());
}

TEST_F(TalkChooser, WishListFilterIsSwitchedOffWhenEveryDueTalkWasHeardLately) {
    auto& w = pd.doc().wishList();
    w.wanted.set(3);
    w.wanted.set(12);
    w.wanted.set(230); // beyond the talks offered: does not keep the filter on
    pd.week(f() - 5).talk = 3;
    pd.week(f() + 20).talk = 12;
    TalkChooserModel m(pd.doc(), dialogs, TalkChoiceRequest{"Vortrag", f(), 0, 0, 0, true});
    EXPECT_FALSE(m.wishListFilter());
    EXPECT_EQ(static_cast<int>(m.entries().size()), titledTalks(pd.doc()));
    EXPECT_EQ(m.info().priority, "");
}

TEST_F(TalkChooser, WishListFilterListsTheDueTalksNotHeardLately) {
    auto& w = pd.doc().wishList();
    for (int n : {3, 12, 44}) {
        w.wanted.set(n);
    }
    w.lowPriority.set(44);
    pd.week(f() - 5).talk = 3;   // recently
    pd.week(f() - 27).talk = 12; // half a year and more ago
    TalkChooserModel m(pd.doc(), dialogs, TalkChoiceRequest{"Vortrag", f(), 44, 0, 0, true});
    ASSERT_TRUE(m.wishListFilter());
    EXPECT_EQ(listed(m), (std::vector<int>{12, 44}));
    EXPECT_EQ(m.info().priority, "Niedriege Priorität");
    m.pointerOver(0);
    EXPECT_EQ(m.info().priority, "Mittlere Priorität");

    m.setWishListFilter(false);
    EXPECT_TRUE(lists(m, 3));
    EXPECT_EQ(m.info().priority, "");
}

// A talk given in the first week of a filter's window is left out, one a week earlier is not.
TEST_F(TalkChooser, RecencyFiltersLeaveOutTalksHeardInTheirWindow) {
    const auto& filters = recencyFilters();
    ASSERT_EQ(filters.size(), 8u);
    EXPECT_EQ(filters[0].text, "Alle Vorträge");
    EXPECT_FALSE(filters[0].weeksBack);
    for (std::size_t i = 1; i < filters.size(); ++i) {
        SCOPED_TRACE(filters[i].text);
        PlanningDoc doc;
        const unsigned a = *filters[i].weeksBack;
        const unsigned c = doc.current();
        const unsigned f = doc.doc().firstShownWeek();
        if (c - 1 - a <= doc.doc().weeks().first()) {
            continue; // the window reaches beyond the weeks held
        }
        doc.week(c - 1 - a).talk = 5;
        doc.week(c - 2 - a).talk = 6;
        doc.week(f + 52).talk = 7;
        doc.week(f + 53).talk = 8;
        TalkChooserModel m(doc.doc(), dialogs, TalkChoiceRequest{"Vortrag", f, 0, 0, 0, false});
        EXPECT_TRUE(lists(m, 5));
        m.setRecency(static_cast<int>(i));
        EXPECT_FALSE(lists(m, 5));
        EXPECT_TRUE(lists(m, 6));
        EXPECT_FALSE(lists(m, 7));
        EXPECT_TRUE(lists(m, 8));
        m.setRecency(0);
        EXPECT_TRUE(lists(m, 5));
    }
}

TEST_F(TalkChooser, SpeakerAndCongregationNarrowToTheTalksTheyHold) {
    setTalks(testing::kKlaus, {5, 7, 195});
    setTalks(testing::kPeter, {9});
    TalkChooserModel speaker(pd.doc(), dialogs,
                             TalkChoiceRequest{"Vortrag", f(), 0, testing::kKlaus, 0, false});
    EXPECT_EQ(listed(speaker), (std::vector<int>{5, 7}));
    TalkChooserModel congregation(
        pd.doc(), dialogs,
        TalkChoiceRequest{"Vortrag", f(), 0, 0, testing::kVisitingCongregation, false});
    EXPECT_EQ(listed(congregation), (std::vector<int>{5, 7, 9}));
    // A speaker with no talks leaves the list empty.
    setTalks(testing::kStefan, {});
    TalkChooserModel none(pd.doc(), dialogs,
                          TalkChoiceRequest{"Vortrag", f(), 5, testing::kStefan, 0, false});
    EXPECT_TRUE(none.entries().empty());
    EXPECT_EQ(none.chosenTalk(), 0);
}

TEST_F(TalkChooser, TopicNarrowsToItsTalks) {
    TalkChooserModel m(pd.doc(), dialogs, TalkChoiceRequest{"Vortrag", f(), 0, 0, 0, false});
    m.setTopic(topicIndexOfKey(m, pd.doc(), 3));
    EXPECT_EQ(listed(m), (std::vector<int>{17, 63, 65, 66, 81}));
    m.setTopic(0);
    EXPECT_EQ(static_cast<int>(m.entries().size()), titledTalks(pd.doc()));
}

TEST_F(TalkChooser, CurrentTalkIsSelectedWithItsHistoryButtonAndInformation) {
    pd.week(f() + 3).talk = 12;
    pd.week(f() + 3).speaker = testing::kKlaus;
    pd.week(f() + 3).congregation = testing::kVisitingCongregation;
    TalkChooserModel m(pd.doc(), dialogs, TalkChoiceRequest{"Vortrag", f(), 12, 0, 0, false});
    EXPECT_EQ(m.currentTalk(), 12);
    EXPECT_EQ(m.currentEntry(), m.entryOfTalk(12));
    EXPECT_TRUE(m.selection()[static_cast<std::size_t>(m.currentEntry())]);
    EXPECT_TRUE(m.historyVisible());
    EXPECT_EQ(m.historyCaption(), "Zeige Rückblick - Vortrag 12");
    const auto& title = pd.doc().talks().at(11).title;
    EXPECT_EQ(m.info(),
              (TalkInfoLines{title + " ( 12 ) ", "Letzte:  " + pd.doc().weekText(f() + 4, 26),
                             "Klaus Öztürk - Köln-Süd", ""}));
    m.showHistory();
    EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"showTalkReview 12"}));

    // The pointer shows another talk; away from the list the chosen one shows again.
    m.pointerOver(m.entryOfTalk(1));
    EXPECT_EQ(m.info().last, "Letzte:  ");
    EXPECT_EQ(m.info().speaker, "");
    m.pointerOver(-1);
    EXPECT_EQ(m.info().title, title + " ( 12 ) ");

    // A talk never heard has no history button.
    m.selectEntry(m.entryOfTalk(1));
    EXPECT_EQ(m.currentTalk(), 1);
    EXPECT_FALSE(m.historyVisible());
    m.showHistory();
    EXPECT_EQ(dialogs.calls.size(), 1u);
    m.selectEntry(-1);
    EXPECT_EQ(m.chosenTalk(), 0);
    EXPECT_EQ(m.info(), TalkInfoLines{});
}

TEST_F(TalkChooser, ACurrentTalkNotListedBecomesNone) {
    pd.week(f() + 3).talk = 195;
    TalkChooserModel m(pd.doc(), dialogs, TalkChoiceRequest{"Vortrag", f(), 195, 0, 0, false});
    EXPECT_EQ(m.currentTalk(), 0);
    EXPECT_EQ(m.currentEntry(), -1);
    EXPECT_FALSE(m.historyVisible());
    EXPECT_EQ(m.info(), TalkInfoLines{});
    // A filter that hides the chosen talk forgets it too.
    TalkChooserModel other(pd.doc(), dialogs, TalkChoiceRequest{"Vortrag", f(), 12, 0, 0, false});
    other.setTopic(topicIndexOfKey(other, pd.doc(), 3));
    EXPECT_EQ(other.chosenTalk(), 0);
}

TEST_F(TalkChooser, AWeekNamingAGoneSpeakerOrAnUnknownTalkOpensWithNothingChosen) {
    for (const int talk : {221, 256, 300, 0xFFFF}) {
        TalkChooserModel any(pd.doc(), dialogs,
                             TalkChoiceRequest{"Vortrag", f(), talk, 0, 0, false});
        EXPECT_EQ(any.entries().size(), static_cast<std::size_t>(titledTalks(pd.doc()))) << talk;
        EXPECT_EQ(any.chosenTalk(), 0) << talk;
        EXPECT_FALSE(any.historyVisible()) << talk;
        any.pointerOver(-1);
        EXPECT_EQ(any.info(), TalkInfoLines{}) << talk;
    }
    // A speaker or congregation key that names nobody leaves nothing to choose.
    TalkChooserModel gone(pd.doc(), dialogs, TalkChoiceRequest{"Vortrag", f(), 12, 4000, 0, false});
    EXPECT_TRUE(gone.entries().empty());
    EXPECT_EQ(gone.chosenTalk(), 0);
    TalkChooserModel noCongregation(pd.doc(), dialogs,
                                    TalkChoiceRequest{"Vortrag", f(), 12, 0, 4000, false});
    EXPECT_TRUE(noCongregation.entries().empty());
    // The hover over no entry of an empty list shows nothing.
    noCongregation.pointerOver(0);
    EXPECT_EQ(noCongregation.info(), TalkInfoLines{});
}

TEST_F(TalkChooser, WishListModePreselectsTheDueTalksAndHidesTheFilter) {
    data::TalkSet due;
    due.set(3);
    due.set(12);
    due.set(201);
    TalkChooserModel m(pd.doc(), dialogs, due);
    EXPECT_EQ(m.mode(), TalkChooserMode::WishList);
    EXPECT_FALSE(m.wishListFilterVisible());
    EXPECT_FALSE(m.wishListFilter());
    EXPECT_FALSE(m.historyVisible());
    std::vector<int> selected;
    for (std::size_t i = 0; i < m.entries().size(); ++i) {
        if (m.selection()[i]) {
            selected.push_back(m.entries()[i].talk);
        }
    }
    EXPECT_EQ(selected, (std::vector<int>{3, 12})); // 201 has a blank title

    auto pick = m.selection();
    pick[static_cast<std::size_t>(m.entryOfTalk(12))] = false;
    pick[static_cast<std::size_t>(m.entryOfTalk(40))] = true;
    m.setSelection(pick);
    const data::TalkSet out = m.dueSet();
    EXPECT_TRUE(out.test(3));
    EXPECT_FALSE(out.test(12));
    EXPECT_TRUE(out.test(40));
    EXPECT_TRUE(out.test(201));
}

TEST_F(TalkChooser, WishListModeWithATopicKeepsTheDueTalksOfOtherTopics) {
    data::TalkSet due;
    due.set(17);  // topic 3
    due.set(63);  // topic 3
    due.set(1);   // topic 4
    due.set(230); // never listed
    TalkChooserModel m(pd.doc(), dialogs, due);
    m.setTopic(topicIndexOfKey(m, pd.doc(), 3));
    ASSERT_EQ(listed(m), (std::vector<int>{17, 63, 65, 66, 81}));
    EXPECT_EQ(m.selection(), (std::vector<bool>{true, true, false, false, false}));
    m.setSelection({false, true, false, true, false});
    // Back to all topics: the choices made under the topic are still there.
    m.setTopic(0);
    EXPECT_TRUE(m.selection()[static_cast<std::size_t>(m.entryOfTalk(66))]);
    EXPECT_FALSE(m.selection()[static_cast<std::size_t>(m.entryOfTalk(17))]);

    const data::TalkSet out = m.dueSet();
    EXPECT_FALSE(out.test(17));
    EXPECT_TRUE(out.test(63));
    EXPECT_TRUE(out.test(66));
    EXPECT_TRUE(out.test(1));
    EXPECT_TRUE(out.test(230));
}

TEST(TalkRecency, LastHeardSearchesFromAYearAfterTheReferenceIncludingPlannedWeeks) {
    PlanningDoc pd;
    const unsigned f = pd.doc().firstShownWeek();
    const unsigned held = pd.doc().weeks().first();
    pd.week(held).talk = 9; // the first week held is not searched
    EXPECT_EQ(lastHeard(pd.doc(), 9, 0), 0);
    pd.week(held + 1).talk = 9;
    EXPECT_EQ(lastHeard(pd.doc(), 9, 0), held + 2);
    pd.week(f + 52).talk = 9;
    EXPECT_EQ(lastHeard(pd.doc(), 9, 0), f + 53);
    EXPECT_EQ(lastHeard(pd.doc(), 9, f), f + 53);
    pd.week(f + 53).talk = 9;
    EXPECT_EQ(lastHeard(pd.doc(), 9, 0), f + 53);
    EXPECT_EQ(lastHeard(pd.doc(), 9, f + 1), f + 54);
}

TEST(TalkRecency, RecentlyHeardIsTheHalfYearAroundTheFirstShownWeek) {
    PlanningDoc pd;
    const unsigned f = pd.doc().firstShownWeek();
    // Week numbers are index + 1: index F - 26 has number F - 25, just inside.
    pd.week(f - 26).talk = 4;
    pd.week(f - 27).talk = 5;
    pd.week(f + 78).talk = 6;
    pd.week(f + 79).talk = 7;
    EXPECT_TRUE(recentlyHeard(pd.doc(), 4));
    EXPECT_FALSE(recentlyHeard(pd.doc(), 5));
    EXPECT_TRUE(recentlyHeard(pd.doc(), 6));
    EXPECT_FALSE(recentlyHeard(pd.doc(), 7));
}

} // namespace
} // namespace zelvo::planning
