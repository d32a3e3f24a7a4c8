/*
 * Tests the talk list in its four uses: editing the catalogue, picking from it, picking one of a
 * brother's talks and editing his set. Buttons and double clicks return an outcome that tells the
 * dialog to stay, accept, reject or open the talk editor. For the editor, requestTalkEditor()
 * names the talk and applyTalkEditor() takes the result, while stepSelection() lets the editor
 * move along the list. Talks with blank titles are normally left out, so an entry's position and
 * its talk index can differ; the helpers convert between them.
 */
#include "editors/talk_list_model.hpp"

#include <gtest/gtest.h>

#include "editor_fixture.hpp"
#include "editors/talk_editor_model.hpp"
#include "text/strings.hpp"

namespace zelvo::editors::test {
namespace {

class TalkListModelTest : public CatalogueFixture {
protected:
    void SetUp() override { load(); }

    // Blank titles for every talk from `from` on, so the catalogue ends there.
    void blankFrom(std::size_t from) {
        for (std::size_t i = from; i < data::TalkCatalogue::kTalks; ++i) {
            talks.at(i).title = " ";
        }
    }
    std::size_t listedTalk(const TalkListModel& m, int entry) const {
        // at() throws for an entry of -1, which becomes a huge index in the cast, so a missing
        // selection fails the test instead of reading outside the list.
        return m.titleEntries().at(static_cast<std::size_t>(entry)).talkIndex;
    }
    int entryOfTalk(const TalkListModel& m, std::size_t talkIndex) const {
        const auto& e = m.titleEntries();
        for (std::size_t i = 0; i < e.size(); ++i) {
            if (e[i].talkIndex == talkIndex) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    static data::SpeakerRecord brother(std::initializer_list<int> talkNumbers) {
        data::SpeakerRecord r;
        r.firstName = "Jörg";
        r.lastName = "Weiß";
        for (int n : talkNumbers) {
            // The set is addressed by talk number, counted from 1, unlike the catalogue index:
            // talk 12 is bit 12 but index 11.
            r.talks.set(n);
        }
        return r;
    }
    // Runs the talk editor the way the dialog does for its OK.
    void editChosen(TalkListModel& list, const std::string& title, bool accept) {
        const auto request = list.requestTalkEditor();
        TalkEditorModel editor(context(), request.talkIndex, {},
                               [&](int step) { return list.stepSelection(step); });
        editor.setTitleText(title);
        // With accept false the editor's ok() is not even called, so its text is dropped and the
        // list hears of a cancel.
        list.applyTalkEditor(accept && editor.ok());
    }
};

TEST_F(TalkListModelTest, CatalogueEditingListsEveryTitledTalkWithItsLabelAndATab) {
    talks.at(4).title = "   ";
    auto m = TalkListModel::editCatalogue(context());
    EXPECT_EQ(m.windowTitle(), "Wähle Vortrag zum bearbeiten");
    EXPECT_EQ(m.okText(), "Bearbeiten");
    EXPECT_EQ(m.closeText(), "Schliessen");
    EXPECT_EQ(m.actionText(), "Vortrag hinzufügen");
    EXPECT_TRUE(m.actionVisible());
    EXPECT_EQ(m.view(), TalkListView::Titles);

    const auto& e = m.titleEntries();
    EXPECT_EQ(e[0].text, "1\tWie gut kenne ich Gott?");
    // With talk 5 left out, entry 4 is talk 6, which has index 5.
    EXPECT_EQ(e[4].talkIndex, 5u); // talk 5 has no title
    // Index 240 is the last titled talk of the defaults. Its label is "S-41" and not its number,
    // so labels cannot be worked out from the index.
    EXPECT_EQ(e.back().text, "S-41\t" + talks.at(240).title);
    for (const auto& entry : e) {
        EXPECT_NE(talks.at(entry.talkIndex).title.find_first_not_of(' '), std::string::npos);
    }
    EXPECT_EQ(m.currentEntry(), 0);
    EXPECT_EQ(m.chosenTalkIndex(), 0);
}

TEST_F(TalkListModelTest, AddingATalkListsTheFirstBlankTalkForNewTalksAndHidesTheButton) {
    blankFrom(20);
    talks.at(7).title = "";
    auto m = TalkListModel::editCatalogue(context());
    // Talks 1 to 20 keep their titles except talk 8, which makes 19. An empty title and a single
    // blank both count as none.
    EXPECT_EQ(m.titleEntries().size(), 19u);
    EXPECT_EQ(m.action(), TalkListOutcome::Stay);
    EXPECT_FALSE(m.actionVisible());
    ASSERT_EQ(m.titleEntries().size(), 20u);
    EXPECT_EQ(m.titleEntries()[7].text, "8\tFür neue Vorträge");
    EXPECT_EQ(m.chosenTalkIndex(), 7);

    // Giving it a title lists it under its title and offers the next blank talk.
    ASSERT_EQ(m.ok(), TalkListOutcome::EditTalk);
    editChosen(m, "Ein neuer Vortrag", true);
    EXPECT_EQ(m.titleEntries()[7].text, "8\tEin neuer Vortrag");
    // Talks 1 to 20 now fill entries 0 to 19, so the next blank talk, number 21, is offered as
    // entry 20.
    EXPECT_EQ(m.titleEntries()[20].text, "21\tFür neue Vorträge");
    EXPECT_EQ(talkFile().at(7).title, "Ein neuer Vortrag");
}

TEST_F(TalkListModelTest, EditorOkWritesTheCatalogueAndCancelWritesNothingUntilClose) {
    auto m = TalkListModel::editCatalogue(context());
    m.selectEntry(entryOfTalk(m, 11));
    ASSERT_EQ(m.ok(), TalkListOutcome::EditTalk);
    EXPECT_EQ(m.requestTalkEditor().talkIndex, 11u);

    editChosen(m, "Nicht gespeichert", false);
    EXPECT_FALSE(dir.exists("talk.dat"));
    EXPECT_EQ(m.chosenTalkIndex(), 11);

    editChosen(m, "Gottes Königreich", true);
    // The whole catalogue of 256 talks is written, blank ones included, so a record's place in the
    // file equals its talk index.
    ASSERT_EQ(talkFile().size(), 256u);
    EXPECT_EQ(talkFile()[11].title, "Gottes Königreich");
    EXPECT_EQ(m.titleEntries()[static_cast<std::size_t>(m.currentEntry())].text,
              "12\tGottes Königreich");

    // Changed behind the model's back to show that closing writes the catalogue again. Reject only
    // means that no talk was chosen.
    talks.at(12).title = "Nur im Speicher";
    EXPECT_EQ(m.close(), TalkListOutcome::Reject);
    EXPECT_EQ(talkFile()[12].title, "Nur im Speicher");
}

TEST_F(TalkListModelTest, TheEditorsForwardFollowsTheListAndSkipsUnlistedTalks) {
    talks.at(12).title = " ";
    auto m = TalkListModel::editCatalogue(context());
    m.selectEntry(entryOfTalk(m, 11));
    const auto request = m.requestTalkEditor();
    // The callback works on the list itself, so the list must outlive the editor, and its
    // selection moves along with it.
    TalkEditorModel editor(context(), request.talkIndex, {},
                           [&](int step) { return m.stepSelection(step); });
    ASSERT_TRUE(editor.forward());
    EXPECT_EQ(editor.talkIndex(), 13u);
    EXPECT_EQ(m.chosenTalkIndex(), 13);
    m.selectEntry(0);
    // There is no wrapping around: a step back from the first entry gives nothing.
    EXPECT_FALSE(m.stepSelection(-1).has_value());
}

TEST_F(TalkListModelTest, PickingFromTheCatalogueSelectsThePreselectedTalk) {
    auto m = TalkListModel::pickFromCatalogue(context(), 150);
    EXPECT_EQ(m.windowTitle(), "Wähle Vortrag");
    EXPECT_EQ(m.okText(), "OK");
    EXPECT_EQ(m.closeText(), "Abbrechen");
    EXPECT_FALSE(m.actionVisible());
    EXPECT_TRUE(m.scrollCurrentToTop());
    // The preselection is a talk number, so 150 is found at index 149; likewise index 40 comes
    // back as number 41.
    EXPECT_EQ(listedTalk(m, m.currentEntry()), 149u);

    m.selectEntry(entryOfTalk(m, 40));
    EXPECT_EQ(m.ok(), TalkListOutcome::Accept);
    EXPECT_EQ(m.chosenTalkNumber(), 41);
    EXPECT_FALSE(dir.exists("talk.dat"));
}

TEST_F(TalkListModelTest, PickingWithoutPreselectionStartsOnTheFirstTalkAndDoubleClickIsOk) {
    auto m = TalkListModel::pickFromCatalogue(context(), 0);
    EXPECT_EQ(m.currentEntry(), 0);
    // A double click selects the entry and then acts as OK, so no selectEntry() call is needed
    // before it.
    EXPECT_EQ(m.activateEntry(entryOfTalk(m, 230)), TalkListOutcome::Accept);
    EXPECT_EQ(m.chosenTalkNumber(), 231);
    EXPECT_EQ(m.close(), TalkListOutcome::Reject);
}

TEST_F(TalkListModelTest, PickingFromAnEmptyCatalogueActsAsCancel) {
    // With nothing listed there is no talk to return, so OK has to reject, whatever was
    // preselected.
    blankFrom(0);
    auto m = TalkListModel::pickFromCatalogue(context(), 12);
    EXPECT_TRUE(m.titleEntries().empty());
    EXPECT_EQ(m.ok(), TalkListOutcome::Reject);
}

TEST_F(TalkListModelTest, PickingABrothersTalkListsOnlyHisTitledTalks) {
    // Talk 200 stays in his set but has no title now, so only 3 and 12 are listed and the
    // preselected 12 is entry 1.
    talks.at(199).title = " ";
    auto m = TalkListModel::pickBrotherTalk(context(), brother({3, 12, 200}), 12);
    EXPECT_EQ(m.windowTitle(), "Wähle Vortrag");
    EXPECT_EQ(m.closeText(), "Abbrechen");
    EXPECT_EQ(m.actionText(), "Bearbeiten Liste");
    ASSERT_EQ(m.titleEntries().size(), 2u);
    EXPECT_EQ(m.titleEntries()[1].text, "12\t" + talks.at(11).title);
    EXPECT_EQ(m.currentEntry(), 1);
    EXPECT_EQ(m.ok(), TalkListOutcome::Accept);
    EXPECT_EQ(m.chosenTalkNumber(), 12);
}

TEST_F(TalkListModelTest, PickingFromABrotherWithoutTalksGivesAnEmptyListAndOkCancels) {
    auto m = TalkListModel::pickBrotherTalk(context(), brother({}), 12);
    EXPECT_TRUE(m.titleEntries().empty());
    // The preselected talk 12 is not in his set, so nothing becomes current.
    EXPECT_EQ(m.currentEntry(), -1);
    EXPECT_EQ(m.ok(), TalkListOutcome::Reject);
}

TEST_F(TalkListModelTest, PickingABrothersTalkCanChangeHisSetInTheGrid) {
    auto m = TalkListModel::pickBrotherTalk(context(), brother({3, 12}), 0);
    // Unlike in the catalogue, a double click here does not pick the talk.
    EXPECT_EQ(m.activateEntry(0), TalkListOutcome::Stay); // double click: to the grid
    EXPECT_EQ(m.view(), TalkListView::Grid);
    EXPECT_EQ(m.windowTitle(), "Jörg Weiß - 2 Vorträge");
    EXPECT_EQ(m.actionText(), "Liste ansehen");

    auto sel = m.gridSelection();
    // Grid position 4 is talk 5 only because the first five talks all have titles.
    sel[4] = true; // talk 5
    m.setGridSelection(sel);
    EXPECT_EQ(m.windowTitle(), "Jörg Weiß - 3 Vorträge");
    EXPECT_EQ(m.addedLine(), "Hinzufügen 1");
    EXPECT_EQ(m.removedLine(), "");

    // OK in the grid keeps the change and goes back to his list, which now shows talk 5.
    EXPECT_EQ(m.ok(), TalkListOutcome::Stay);
    EXPECT_EQ(m.view(), TalkListView::Titles);
    EXPECT_EQ(m.windowTitle(), "Wähle Vortrag");
    ASSERT_EQ(m.titleEntries().size(), 3u);
    EXPECT_TRUE(m.brother().talks.test(5));

    // "Abbrechen" in the grid restores the set as it was on opening.
    m.action();
    sel = m.gridSelection();
    sel[0] = true;
    m.setGridSelection(sel);
    EXPECT_EQ(m.close(), TalkListOutcome::Stay);
    EXPECT_EQ(m.view(), TalkListView::Titles);
    EXPECT_EQ(m.addedLine(), "");
    // The opening set is 3 and 12, so talk 5 goes as well, although OK in the grid had already
    // confirmed it.
    EXPECT_EQ(m.brother().talks, brother({3, 12}).talks);
    EXPECT_EQ(m.titleEntries().size(), 2u);

    m.selectEntry(1);
    EXPECT_EQ(m.ok(), TalkListOutcome::Accept);
    EXPECT_EQ(m.chosenTalkNumber(), 12);
}

TEST_F(TalkListModelTest, EditingASetCountsAddedAndRemovedTalksAgainstTheOpeningSet) {
    auto m =
        TalkListModel::editBrotherSet(context(), brother({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(m.view(), TalkListView::Grid);
    EXPECT_EQ(m.windowTitle(), "Jörg Weiß - 12 Vorträge");
    EXPECT_EQ(m.actionText(), "Liste ansehen");
    EXPECT_EQ(m.closeText(), "Abbrechen");
    EXPECT_EQ(m.addedLine(), "");
    EXPECT_EQ(m.removedLine(), "");

    auto sel = m.gridSelection();
    ASSERT_TRUE(sel[0]);
    sel[20] = sel[21] = sel[22] = true;
    sel[0] = false;
    m.setGridSelection(sel);
    EXPECT_EQ(m.addedLine(), "Hinzufügen 3");
    EXPECT_EQ(m.removedLine(), "Gelöscht 1");
    // Twelve talks at the start, plus 21, 22 and 23, minus talk 1, make 14. Both counts compare
    // with the opening set, not with the previous selection.
    EXPECT_EQ(m.windowTitle(), "Jörg Weiß - 14 Vorträge");

    // When editing a set, OK in the grid closes the dialog; when picking a brother's talk it only
    // leads back to his list.
    EXPECT_EQ(m.ok(), TalkListOutcome::Accept);
    EXPECT_FALSE(m.brother().talks.test(1));
    EXPECT_TRUE(m.brother().talks.test(23));
}

TEST_F(TalkListModelTest, TheGridLeavesOutBlankTitlesButKeepsTheirTalksInTheSet) {
    talks.at(6).title = " ";
    auto m = TalkListModel::editBrotherSet(context(), brother({7, 8}));
    for (const auto& e : m.gridEntries()) {
        EXPECT_NE(e.talkIndex, 6u);
    }
    EXPECT_EQ(m.gridEntries()[0].text, "  1");
    EXPECT_EQ(m.gridEntries().back().text, "  S-41");
    // One flag for each grid entry. The flags speak only for the talks shown, so clearing them all
    // removes talk 8 but leaves talk 7, whose blank title keeps it out of the grid.
    m.setGridSelection(std::vector<bool>(m.gridEntries().size(), false));
    EXPECT_TRUE(m.brother().talks.test(7));
    EXPECT_FALSE(m.brother().talks.test(8));
    EXPECT_EQ(m.close(), TalkListOutcome::Reject);
}

TEST_F(TalkListModelTest, ThePointerLineShowsTheTalkUnderThePointer) {
    auto m = TalkListModel::editBrotherSet(context(), brother({}));
    m.pointerOverGrid(0);
    EXPECT_EQ(m.pointerLine(), "Wie gut kenne ich Gott? ( 1 ) ");
    // -1 means the pointer is over no entry, which clears the line.
    m.pointerOverGrid(-1);
    EXPECT_EQ(m.pointerLine(), "");
}

TEST_F(TalkListModelTest, TheSetListShowsHisTalksAndSwitchingBackKeepsTheGrid) {
    auto m = TalkListModel::editBrotherSet(context(), brother({2}));
    auto sel = m.gridSelection();
    // Grid position 2 is talk 3. The list shows it beside talk 2 straight away, since switching
    // views needs no OK to take the change over.
    sel[2] = true;
    m.setGridSelection(sel);
    m.action();
    EXPECT_EQ(m.view(), TalkListView::Titles);
    EXPECT_EQ(m.actionText(), "Bearbeiten Liste");
    ASSERT_EQ(m.titleEntries().size(), 2u);
    // The title keeps counting his talks in the list view too, whereas picking a brother's talk
    // shows "Wähle Vortrag" there.
    EXPECT_EQ(m.windowTitle(), "Jörg Weiß - 2 Vorträge");
    m.action();
    EXPECT_EQ(m.gridSelection(), sel);
}

} // namespace
} // namespace zelvo::editors::test
