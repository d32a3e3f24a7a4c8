#include "editors/topic_list_model.hpp"

#include <gtest/gtest.h>

#include "editor_fixture.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::editors::test {
namespace {

class TopicListModelTest : public CatalogueFixture {
protected:
    void SetUp() override { load(); }

    // Selects the topic, types the name and presses OK.
    void rename(TopicListModel& m, const std::string& from, const std::string& to) {
        // ASSERT_GE leaves only this helper, not the calling test, so after an unknown name the
        // caller's own checks still run on an unchanged model.
        const int i = topicIndex(from);
        ASSERT_GE(i, 0) << from;
        m.select(i);
        m.setName(to);
        m.ok();
    }
};

TEST_F(TopicListModelTest, OpensWithEveryTopicInTableOrderAndNothingToEdit) {
    TopicListModel m(context());
    EXPECT_EQ(m.caption(), "Themenbereiche");
    EXPECT_EQ(m.nameLabel(), "Themenbereich");
    EXPECT_EQ(m.entries(), topicNames());
    EXPECT_EQ(m.entries().size(), 10u);
    EXPECT_FALSE(m.editing()); // name field and OK hidden
    EXPECT_EQ(m.selected(), -1);
}

TEST_F(TopicListModelTest, AddingATopicGivesTheNextKeyAndWritesTheSortedTable) {
    TopicListModel m(context());
    m.add();
    EXPECT_TRUE(m.editing());
    EXPECT_TRUE(m.takeNameFocus());
    // The focus request is handed out once: the first call clears it, so a view that polls does
    // not pull the cursor back while the user types.
    EXPECT_FALSE(m.takeNameFocus());
    m.setName("   Anbetung im Alltag   ");
    m.ok();

    EXPECT_FALSE(m.editing());
    EXPECT_EQ(m.name(), "");
    const auto file = topicFile();
    ASSERT_EQ(file.size(), 11u);
    std::uint16_t key = 0;
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (i > 0) {
            // Strictly less, so neighbours that the collation treats as equal would fail as well
            // as a wrong order.
            EXPECT_LT(collation.compare(file[i - 1].name, file[i].name), 0);
        }
        if (file[i].name == "Anbetung im Alltag") {
            key = file[i].key;
        }
    }
    // The key is still 0 if no record has the trimmed name, so this also proves that the blanks
    // were removed before storing. Ten topics are loaded, hence 11.
    EXPECT_EQ(key, 11);
    EXPECT_EQ(m.entries(), topicNames());
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(TopicListModelTest, RenamingToTheNameOfAnotherTopicShowsTheMessageAndKeepsTheOldName) {
    TopicListModel m(context());
    rename(m, text::str(703), "glauben / GEISTIGGESINNTSEIN"); // topic 3 to the name of topic 4

    ASSERT_EQ(prompt.shown.size(), 1u);
    // The typed name differs from topic 4's only in case, yet it counts as a duplicate. The
    // message quotes the stored spelling, not the typed one.
    EXPECT_EQ(prompt.lastText(), text::str(704) + " Bezeichnung existiert bereits\n\n");
    EXPECT_GE(topicIndex(text::str(703)), 0);
    EXPECT_FALSE(m.editing());
    const auto file = topicFile();
    ASSERT_EQ(file.size(), 10u);
    for (const auto& t : file) {
        if (t.key == 3) {
            EXPECT_EQ(t.name, text::str(703));
        }
    }
}

TEST_F(TopicListModelTest, RenamingKeepsTheKeyAndCutsTheNameToTheField) {
    TopicListModel m(context());
    const std::string longName = "Zeugnis geben in der Öffentlichkeit und von Haus zu Haus";
    rename(m, text::str(703), longName);

    const auto file = topicFile();
    ASSERT_EQ(file.size(), 10u);
    bool found = false;
    for (const auto& t : file) {
        if (t.key == 3) {
            found = true;
            // The limit counts characters, not bytes: these 45 characters take 46 bytes in UTF-8
            // because "Ö" needs two.
            EXPECT_EQ(t.name, "Zeugnis geben in der Öffentlichkeit und von H");
            EXPECT_EQ(text::utf8Length(t.name), 45u);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(TopicListModelTest, EmptyingTheNameDeletesTheTopicAtOnceAndTalksLoseItsKey) {
    ASSERT_EQ(talks.at(0).topics[0], 4); // talk 1
    // A second topic in another slot serves as the control: deleting key 4 must zero slot 0 but
    // leave the 7 in slot 3, without moving it up.
    talks.at(0).topics[3] = 7;
    TopicListModel m(context());
    rename(m, text::str(704), "   ");

    EXPECT_TRUE(prompt.shown.empty()); // no question
    EXPECT_EQ(topicIndex(text::str(704)), -1);
    EXPECT_EQ(talks.at(0).topics[0], 0);
    EXPECT_EQ(talks.at(0).topics[3], 7);
    const auto file = topicFile();
    ASSERT_EQ(file.size(), 9u);
    for (const auto& t : file) {
        EXPECT_NE(t.key, 4);
    }
    EXPECT_EQ(m.result().deletedKeys, std::vector<std::uint16_t>{4});
    const auto talkRecords = talkFile();
    ASSERT_EQ(talkRecords.size(), 256u);
    EXPECT_EQ(talkRecords[0].topics[0], 0);
    EXPECT_EQ(talkRecords[0].topics[3], 7);
}

TEST_F(TopicListModelTest, TheDocumentsDeletionIsUsedWhenGiven) {
    std::vector<std::size_t> deleted;
    auto ctx = context();
    // The callback receives the position in the table, not the topic's key. It changes only the
    // tables in memory, so the nine records read back below come from the model's own save.
    ctx.deleteTopic = [&](std::size_t i) {
        deleted.push_back(i);
        topics.remove(i, talks);
    };
    TopicListModel m(ctx);
    const int i = topicIndex(text::str(701));
    rename(m, text::str(701), "");
    EXPECT_EQ(deleted, std::vector<std::size_t>{static_cast<std::size_t>(i)});
    EXPECT_EQ(topicFile().size(), 9u);
}

TEST_F(TopicListModelTest, AfterDeletingATopicTheNextNewTopicTakesItsKey) {
    TopicListModel m(context());
    rename(m, text::str(703), "");
    m.add();
    m.setName("Neu");
    m.ok();
    // Key 3 is reused rather than continuing with 11. A talk that still held the deleted key would
    // therefore end up under "Neu", which is why a deletion has to clear the key from the talks.
    EXPECT_EQ(topics.at(static_cast<std::size_t>(topicIndex("Neu"))).key, 3);
}

TEST_F(TopicListModelTest, ADuplicateNewTopicIsRefusedWithTheMessage) {
    TopicListModel m(context());
    m.add();
    m.setName("bibel / gott");
    m.ok();
    EXPECT_EQ(prompt.lastText(), text::str(701) + " Bezeichnung existiert bereits\n\n");
    EXPECT_EQ(topics.size(), 10u);
}

TEST_F(TopicListModelTest, ANameCodePage1252CannotHoldIsRefusedAndNothingIsWritten) {
    TopicListModel m(context());
    m.add();
    m.setName("Łódź und Umgebung");
    m.ok();

    ASSERT_EQ(prompt.shown.size(), 1u);
    // "Ł" has no code in page 1252, while the "ó" after it has one. The message has to show the
    // character that cannot be stored.
    EXPECT_NE(prompt.lastText().find("Ł"), std::string::npos);
    EXPECT_NE(prompt.lastText().find("nicht gespeichert"), std::string::npos);
    EXPECT_TRUE(m.editing()); // the user can correct it
    EXPECT_EQ(topics.size(), 10u);
    EXPECT_FALSE(dir.exists("topic.dat"));
}

TEST_F(TopicListModelTest, AnEmptyNewTopicAddsNothing) {
    TopicListModel m(context());
    m.add();
    m.setName("  ");
    m.ok();
    EXPECT_EQ(topics.size(), 10u);
    EXPECT_FALSE(m.editing());
}

TEST_F(TopicListModelTest, ClosingWithoutOkWritesNothing) {
    TopicListModel m(context());
    m.select(0);
    EXPECT_TRUE(m.editing());
    EXPECT_EQ(m.name(), topics.at(0).name);
    m.setName("Geändert");
    // "Schliessen": the model is dropped.
    EXPECT_FALSE(dir.exists("topic.dat"));
    EXPECT_EQ(topics.at(0).name, topicNames()[0]);
    EXPECT_EQ(topicIndex("Geändert"), -1);
}

} // namespace
} // namespace zelvo::editors::test
