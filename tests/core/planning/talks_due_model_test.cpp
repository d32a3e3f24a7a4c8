// The talks-due list: rows and priorities on a working copy of the wish list, stored and
// written only by OK.
#include "planning/talks_due_model.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/wish_list_file.hpp"
#include "planning_fixture.hpp"

namespace zelvo::planning {
namespace {

using testing::PlanningDoc;

class TalksDue : public ::testing::Test {
protected:
    TalksDue() {
        auto& w = pd.doc().wishList();
        for (int n : {3, 12, 44, 201}) {
            w.wanted.set(n);
        }
        w.highPriority.set(3);
        w.lowPriority.set(44);
    }

    std::vector<int> listed(const TalksDueModel& m) const {
        std::vector<int> talks;
        for (const auto& row : m.rows()) {
            talks.push_back(row.talk);
        }
        return talks;
    }

    PlanningDoc pd;
};

TEST_F(TalksDue, RowsShowNumberPriorityAndLastHearingUpToTalk200) {
    const unsigned f = pd.doc().firstShownWeek();
    pd.week(f - 30).talk = 12; // long ago
    pd.week(f + 10).talk = 12; // planned for the coming months: the later one counts
    TalksDueModel m(pd.doc());

    EXPECT_EQ(listed(m), (std::vector<int>{3, 12, 44}));
    EXPECT_EQ(m.rows()[0].text, "  3\tH\t    -");
    EXPECT_EQ(m.rows()[1].text, " 12\tM\t" + pd.doc().weekText(f + 11, 26));
    EXPECT_EQ(m.rows()[2].text, " 44\tN\t    -");
    EXPECT_EQ(m.selectedRow(), 0);
    EXPECT_EQ(m.titleLine(), pd.doc().talks().at(2).title);
    EXPECT_EQ(m.markedPriority(), TalkPriority::High);
    EXPECT_TRUE(m.deleteVisible());
}

TEST_F(TalksDue, ATalkHeardBeyondTheSearchIsNotShownAsHeard) {
    // The search for the list begins 52 weeks after F + 26.
    const unsigned f = pd.doc().firstShownWeek();
    pd.week(f + 79).talk = 3;
    TalksDueModel m(pd.doc());
    EXPECT_EQ(m.rows()[0].lastHeard, "    -");
    pd.week(f + 78).talk = 3;
    TalksDueModel again(pd.doc());
    EXPECT_EQ(again.rows()[0].lastHeard, pd.doc().weekText(f + 79, 26));
}

TEST_F(TalksDue, PriorityButtonsSetExactlyOneSetAndMediumClearsBoth) {
    pd.doc().wishList().lowPriority.set(3); // in both sets: counts as high
    TalksDueModel m(pd.doc());
    ASSERT_EQ(m.markedPriority(), TalkPriority::High);

    m.setPriority(TalkPriority::Medium);
    EXPECT_FALSE(m.wishList().highPriority.test(3));
    EXPECT_FALSE(m.wishList().lowPriority.test(3));
    EXPECT_EQ(m.rows()[0].text, "  3\tM\t    -");
    EXPECT_EQ(m.selectedRow(), 0);

    m.setPriority(TalkPriority::Low);
    EXPECT_FALSE(m.wishList().highPriority.test(3));
    EXPECT_TRUE(m.wishList().lowPriority.test(3));
    m.selectRow(2);
    m.setPriority(TalkPriority::High);
    EXPECT_TRUE(m.wishList().highPriority.test(44));
    EXPECT_FALSE(m.wishList().lowPriority.test(44));
    EXPECT_EQ(m.markedPriority(), TalkPriority::High);
    EXPECT_EQ(m.selectedRow(), 2);
    // Only the copy changed.
    EXPECT_TRUE(pd.doc().wishList().lowPriority.test(44));
}

TEST_F(TalksDue, DeleteRemovesTheTalkFromAllSetsUntilTheListIsEmpty) {
    TalksDueModel m(pd.doc());
    m.deleteSelected();
    EXPECT_FALSE(m.wishList().wanted.test(3));
    EXPECT_FALSE(m.wishList().highPriority.test(3));
    EXPECT_EQ(listed(m), (std::vector<int>{12, 44}));
    m.selectRow(1);
    m.deleteSelected();
    EXPECT_FALSE(m.wishList().lowPriority.test(44));
    EXPECT_EQ(m.selectedRow(), 0);
    m.deleteSelected();
    EXPECT_TRUE(m.rows().empty());
    EXPECT_FALSE(m.deleteVisible());
    EXPECT_EQ(m.selectedRow(), -1);
    EXPECT_EQ(m.titleLine(), "");
    m.deleteSelected(); // nothing left to delete
    // The talk above 200 was never shown and stays due.
    EXPECT_TRUE(m.wishList().wanted.test(201));
}

TEST_F(TalksDue, EditReplacesTheDueSetOnlyWhenTheChooserSaidOk) {
    TalksDueModel m(pd.doc());
    EXPECT_EQ(m.requestEdit(), pd.doc().wishList().wanted);
    m.applyEdit(std::nullopt);
    EXPECT_EQ(listed(m), (std::vector<int>{3, 12, 44}));
    data::TalkSet due;
    due.set(7);
    due.set(44);
    m.applyEdit(due);
    EXPECT_EQ(listed(m), (std::vector<int>{7, 44}));
    // Priorities of talks that left the list are not the chooser's business.
    EXPECT_TRUE(m.wishList().highPriority.test(3));
}

TEST_F(TalksDue, OkStoresAndWritesTheCopyWhileCancelKeepsTheFile) {
    {
        TalksDueModel cancelled(pd.doc());
        cancelled.deleteSelected();
    }
    EXPECT_TRUE(pd.doc().wishList().wanted.test(3));
    EXPECT_FALSE(std::filesystem::exists(pd.dir() / "wishlist.dat"));

    TalksDueModel m(pd.doc());
    m.deleteSelected();
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(pd.doc().wishList(), m.wishList());
    const data::WishList stored = data::loadWishList(pd.doc().files());
    EXPECT_EQ(stored, m.wishList());
    EXPECT_FALSE(stored.wanted.test(3));
    EXPECT_TRUE(stored.wanted.test(201));
}

TEST_F(TalksDue, AFailedWriteKeepsTheChangeInMemory) {
    TalksDueModel m(pd.doc());
    m.deleteSelected();
    std::filesystem::remove_all(pd.dir().path());
    EXPECT_FALSE(m.ok());
    EXPECT_FALSE(pd.doc().wishList().wanted.test(3));
    ASSERT_FALSE(pd.prompt().shown.empty());
    EXPECT_NE(pd.prompt().lastText().find("wishlist.dat"), std::string::npos);
}

TEST_F(TalksDue, PrintLinesCarryTitlesAndPriorityWords) {
    TalksDueModel m(pd.doc());
    const auto lines = m.printLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].talk, 3);
    EXPECT_EQ(lines[0].title, pd.doc().talks().at(2).title);
    EXPECT_EQ(lines[0].priority, "Hoch");
    EXPECT_EQ(lines[1].priority, "Mittel");
    EXPECT_EQ(lines[2].priority, "Niedrig");
    EXPECT_EQ(lines[2].lastHeard, "    -");
}

} // namespace
} // namespace zelvo::planning
