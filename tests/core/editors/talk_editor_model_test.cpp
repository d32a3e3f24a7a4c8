/*
 * Tests the editor for a single talk, which changes a working copy and puts it into the shared
 * catalogue only on OK, back or forward. Storing stays in memory; talk.dat is not written here.
 * Topics are chosen as one flag per row of the topic table and kept in the talk as keys. The
 * history comes from week records that historyOf() writes and loads, with callbacks supplying the
 * texts, and moving between talks is left to a callback that knows the list.
 */
#include "editors/talk_editor_model.hpp"

#include <gtest/gtest.h>

#include <map>

#include "data/week_table.hpp"
#include "editor_fixture.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::editors::test {
namespace {

// Index of the first week the table holds. The tests give weeks as offsets from it, and texts show
// the index plus one.
constexpr unsigned kFirstHeld = 780;

class TalkEditorModelTest : public CatalogueFixture {
protected:
    // Nothing is laid down beforehand, so the default tables load. The fixed talk and topic
    // numbers in the tests depend on them.
    void SetUp() override { load(); }

    TalkHistorySource noHistory() { return {}; }

    // Week records of incoming talks: week index -> (talk, speaker).
    TalkHistorySource historyOf(const std::map<unsigned, std::pair<int, int>>& visits,
                                unsigned firstShown) {
        // A std::map iterates in key order, so the records are written in ascending weeks however
        // a test lists them.
        std::vector<data::WeekRecord> records;
        for (const auto& [k, v] : visits) {
            data::WeekRecord w;
            w.weekNumber = static_cast<std::uint16_t>(k + 1);
            w.talk = static_cast<std::uint16_t>(v.first);
            w.speaker = static_cast<std::uint16_t>(v.second);
            w.flags = data::kWeekHasData;
            records.push_back(w);
        }
        dir.write("history.dat", fileOf(records));
        weeks.load(files, kFirstHeld);
        TalkHistorySource s;
        // The source points at the fixture's table: it must not outlive the fixture, and another
        // call of historyOf() changes what an earlier source sees.
        s.weeks = &weeks;
        s.firstShownWeek = firstShown;
        s.weekText = [](unsigned n) { return "Woche " + std::to_string(n); };
        // Key 5 has a name and a congregation, key 6 only a name, and other keys neither, so the
        // window title can be checked with parts missing.
        s.brotherName = [](std::uint16_t key) {
            return key == 5 ? std::string("Jörg Weiß") : key == 6 ? "Max Muster" : "";
        };
        s.brotherCongregation = [](std::uint16_t key) {
            return key == 5 ? std::string("Köln-Süd") : "";
        };
        return s;
    }

    data::WeekTable weeks;
};

TEST_F(TalkEditorModelTest, OpensOnTheTalkWithItsTitleLabelAndTopics) {
    TalkEditorModel m(context(), 11, noHistory()); // talk 12, default topic 2
    // Index 11 is talk 12: the catalogue counts from 0, talk numbers from 1. The blank at the end
    // belongs to the text.
    EXPECT_EQ(m.windowTitle(), talks.at(11).title + " ( 12 ) ");
    EXPECT_EQ(m.labelText(), "12");
    EXPECT_EQ(m.titleText(), talks.at(11).title);
    EXPECT_FALSE(m.topicEditing());
    EXPECT_FALSE(m.editTopicsVisible());
    EXPECT_EQ(m.topicButtonText(), "Wähle Themenbereich für Vortrag 12 ");
    EXPECT_EQ(m.talkTopics(), std::vector<std::string>{text::str(702)});
}

TEST_F(TalkEditorModelTest, TalkTopicsLeaveOutEmptyNamesAndLeadingBlanks) {
    // Texts 702 and 705 are the default names of the topics with keys 2 and 5. The first is shown
    // without its leading blanks, the second is all blanks and drops out.
    topics.at(static_cast<std::size_t>(topicIndex(text::str(702)))).name = "   Liebe";
    topics.at(static_cast<std::size_t>(topicIndex(text::str(705)))).name = "  ";
    talks.at(11).topics = {2, 5};
    TalkEditorModel m(context(), 11, noHistory());
    EXPECT_EQ(m.talkTopics(), std::vector<std::string>{"Liebe"});
}

TEST_F(TalkEditorModelTest, TopicEditingTakesTheSelectionOverInTableOrder) {
    TalkEditorModel m(context(), 11, noHistory());
    m.toggleTopicEditing();
    EXPECT_TRUE(m.editTopicsVisible());
    EXPECT_EQ(m.topicButtonText(), "Liste ansehen für Vortrag 12 ");
    EXPECT_EQ(m.allTopics(), topicNames());
    auto sel = m.topicSelection();
    ASSERT_EQ(sel.size(), 10u);
    EXPECT_TRUE(sel[static_cast<std::size_t>(topicIndex(text::str(702)))]);

    sel.assign(10, false);
    // Row 9 is set before row 0, yet the keys come out in table order, because a vector of flags
    // carries no order of selection.
    sel[9] = true;
    sel[0] = true;
    m.setTopicSelection(sel);
    EXPECT_EQ(m.working().topics[0], topics.at(0).key);
    EXPECT_EQ(m.working().topics[1], topics.at(9).key);
    // Zero marks an unused topic slot.
    EXPECT_EQ(m.working().topics[2], 0);
    EXPECT_EQ(talks.at(11).topics[0], 2); // not stored yet

    m.toggleTopicEditing();
    EXPECT_EQ(m.talkTopics(), (std::vector<std::string>{topics.at(0).name, topics.at(9).name}));
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(talks.at(11).topics[0], topics.at(0).key);
    EXPECT_EQ(talks.at(11).topics[1], topics.at(9).key);
}

TEST_F(TalkEditorModelTest, SelectingTwentySevenTopicsKeepsTheFirstTwentySix) {
    // Ten default topics and these 17 make 27, one more than a talk has slots for.
    for (int i = 0; i < 17; ++i) {
        data::TopicRecord t;
        t.name = "Thema " + std::string(1, static_cast<char>('A' + i));
        ASSERT_TRUE(topics.add(t, &prompt, collation));
    }
    ASSERT_EQ(topics.size(), 27u);
    TalkEditorModel m(context(), 0, noHistory());
    m.toggleTopicEditing();
    m.setTopicSelection(std::vector<bool>(27, true));
    ASSERT_TRUE(m.ok());
    for (std::size_t i = 0; i < 26; ++i) {
        EXPECT_EQ(talks.at(0).topics[i], topics.at(i).key) << i;
    }
    // The topic dropped is the last in table order, whichever was added last.
    EXPECT_FALSE(talks.hasTopic(0, topics.at(26).key));
}

TEST_F(TalkEditorModelTest, OkStoresLabelAndTitleCutToTheirFields) {
    TalkEditorModel m(context(), 200, noHistory()); // talk 201, blank title
    m.setLabelText("201abcdef");
    const std::string title(100, 'x');
    m.setTitleText("Über " + title);
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(talks.at(200).label, "201ab");
    // Ü takes two bytes and "ber " four, which leaves 86 of the x: 92 bytes for 91 characters.
    // Cutting by bytes would lose one character.
    EXPECT_EQ(talks.at(200).title, ("Über " + title).substr(0, 92)); // 91 characters, Ü two bytes
    EXPECT_EQ(text::utf8Length(talks.at(200).title), 91u);
    EXPECT_FALSE(dir.exists("talk.dat")); // the talk list writes the file
}

TEST_F(TalkEditorModelTest, ATitleCodePage1252CannotHoldIsRefused) {
    // This is a copy, so a later change to the talk in the catalogue shows up in the comparison.
    const auto before = talks.at(11);
    TalkEditorModel m(context(), 11, noHistory());
    m.setTitleText("Gottes Name יהוה");
    EXPECT_FALSE(m.ok());
    // Forward stores before it moves, so it is refused just as OK is, and each attempt shows its
    // own message.
    EXPECT_FALSE(m.forward());
    EXPECT_EQ(prompt.shown.size(), 2u);
    EXPECT_NE(prompt.lastText().find("יהוה"), std::string::npos);
    EXPECT_EQ(talks.at(11), before);
}

TEST_F(TalkEditorModelTest, CancelStoresNothing) {
    const auto before = talks.at(11);
    {
        TalkEditorModel m(context(), 11, noHistory());
        m.setTitleText("Anders");
        m.toggleTopicEditing();
        m.setTopicSelection(std::vector<bool>(10, true));
    }
    EXPECT_EQ(talks.at(11), before);
}

TEST_F(TalkEditorModelTest, BackAndForwardStoreAndMoveThroughTheList) {
    std::vector<std::size_t> list = {3, 7, 11};
    std::size_t at = 1;
    // Plays the part of the talk list: it moves its own position and returns the talk there. At
    // either end it returns nothing and keeps the position. The arithmetic is signed so that
    // stepping back from 0 gives -1 and does not wrap around.
    auto navigate = [&](int step) -> std::optional<std::size_t> {
        const auto next = static_cast<std::ptrdiff_t>(at) + step;
        if (next < 0 || next >= static_cast<std::ptrdiff_t>(list.size())) {
            return std::nullopt;
        }
        at = static_cast<std::size_t>(next);
        return list[at];
    };
    // Talk index 7 must match the starting position 1 in the list, since the model does not check
    // one against the other.
    TalkEditorModel m(context(), 7, noHistory(), navigate);
    m.setTitleText("Acht");
    ASSERT_TRUE(m.forward());
    EXPECT_EQ(talks.at(7).title, "Acht");
    EXPECT_EQ(m.talkIndex(), 11u);
    EXPECT_EQ(m.labelText(), "12");

    m.setTitleText("Zwölf");
    ASSERT_TRUE(m.forward()); // no further entry: stays, stored
    EXPECT_EQ(m.talkIndex(), 11u);
    EXPECT_EQ(talks.at(11).title, "Zwölf");
    EXPECT_EQ(m.windowTitle(), "Zwölf ( 12 ) ");

    // The failed step forward left the position at 2, so two steps back go from 11 over 7 to 3.
    ASSERT_TRUE(m.back());
    ASSERT_TRUE(m.back());
    EXPECT_EQ(m.talkIndex(), 3u);
}

TEST_F(TalkEditorModelTest, HistoryListsTheWeeksOfTheTalkNewestFirstDownToTheSecondWeekHeld) {
    const unsigned firstShown = kFirstHeld + 500;
    auto history = historyOf({{kFirstHeld, {12, 5}},       // the first week held: not listed
                              {kFirstHeld + 1, {12, 6}},   // listed
                              {kFirstHeld + 100, {13, 5}}, // another talk
                              {kFirstHeld + 300, {12, 0}}, // no speaker
                              {kFirstHeld + 400, {12, 5}},
                              {firstShown, {12, 6}},      // the first shown week: listed
                              {firstShown + 1, {12, 5}}}, // later: not listed
                             firstShown);
    TalkEditorModel m(context(), 11, history);
    // Left over are offsets 500, 400, 300 and 1, newest first. The week without a speaker still
    // counts, as only the talk number decides.
    ASSERT_EQ(m.history().size(), 4u);
    EXPECT_EQ(m.history()[0].date, "Woche " + std::to_string(firstShown + 1));
    EXPECT_EQ(m.history()[1].weekIndex, kFirstHeld + 400);
    EXPECT_EQ(m.history()[3].weekIndex, kFirstHeld + 1);
    EXPECT_EQ(m.historySelected(), 0);
    EXPECT_EQ(m.historyCaption(), " Rückblick ");

    m.selectHistory(1);
    // Selecting a week replaces the talk in the window title by date, speaker and congregation; an
    // empty part is dropped together with its dash.
    EXPECT_EQ(m.windowTitle(),
              "Woche " + std::to_string(kFirstHeld + 401) + " - Jörg Weiß - Köln-Süd");
    m.selectHistory(0);
    EXPECT_EQ(m.windowTitle(), "Woche " + std::to_string(firstShown + 1) + " - Max Muster");
    m.selectHistory(2);
    EXPECT_EQ(m.windowTitle(), "Woche " + std::to_string(kFirstHeld + 301));
}

TEST_F(TalkEditorModelTest, AFirstShownWeekBeyondTheWindowListsFromTheLastWeekHeld) {
    // Week 5780 lies beyond the table, so the search starts at the last week held, 780 + 999 =
    // 1779.
    auto history = historyOf({{kFirstHeld + 999, {12, 6}}}, kFirstHeld + 5000);
    TalkEditorModel m(context(), 11, history);
    ASSERT_EQ(m.history().size(), 1u);
    EXPECT_EQ(m.history()[0].weekIndex, kFirstHeld + 999);
}

// A talk knows its topics only by key. Judged by the finished table, key 2 would still exist and
// the talk would silently move to "Neues Thema", so the list reports its deletions in result().
TEST_F(TalkEditorModelTest, TopicsDeletedInTheTopicListLeaveTheTalkEvenWhenTheKeyIsReused) {
    TalkEditorModel m(context(), 11, noHistory()); // talk 12 has topic 2
    auto request = m.requestTopicList();
    TopicListModel list(request.context);
    list.select(topicIndex(text::str(702)));
    list.setName("");
    list.ok();
    list.add();
    list.setName("Neues Thema"); // takes the freed key 2
    list.ok();
    ASSERT_EQ(topics.at(static_cast<std::size_t>(topicIndex("Neues Thema"))).key, 2);
    // Has to come before OK, which would otherwise store the talk with the old key.
    m.applyTopicList(list.result());

    EXPECT_TRUE(m.talkTopics().empty());
    ASSERT_TRUE(m.ok());
    EXPECT_FALSE(talks.hasTopic(11, 2));
}

} // namespace
} // namespace zelvo::editors::test
