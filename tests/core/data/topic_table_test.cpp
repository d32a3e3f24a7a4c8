/*
 * Checks the topic table: loading topic.dat, adding and removing topics, looking them up and
 * writing them back. The table is kept sorted by name with the fixture's collation, while each
 * topic is identified by a key that talks store in their topic positions. That is why remove()
 * also takes a TalkCatalogue, from which it clears the key. findByKey() and findByName() return a
 * 1-based position with 0 for no match, whereas at() and remove() expect a 0-based index, so the
 * tests subtract 1 in between.
 */
#include "data/topic_table.hpp"

#include <gtest/gtest.h>

#include "data/data_files.hpp"
#include "data/name_taken.hpp"
#include "data/talk_catalogue.hpp"
#include "support/data_dir_test.hpp"
#include "support/record_bytes.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"
#include "text/name_compare.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

using testing::ScriptedPrompt;
using testing::TempDir;

constexpr auto topicFile = testing::fileOf<TopicRecord>;

// Lists the keys in table order, which is the order of the names and not of the keys.
std::vector<std::uint16_t> keysOf(const TopicTable& t) {
    std::vector<std::uint16_t> keys;
    for (std::size_t i = 0; i < t.size(); ++i) {
        keys.push_back(t.at(i).key);
    }
    return keys;
}

class TopicTableTest : public testing::DataDirTest {
protected:
    TopicTable topics;
};

// A missing file yields the built-in topics, in contrast to an existing empty file, which yields
// an empty table.
TEST_F(TopicTableTest, MissingFileGivesTheTenDefaultTopicsSorted) {
    topics.load(files, collation);
    ASSERT_EQ(topics.size(), 10u);
    for (std::size_t i = 1; i < topics.size(); ++i) {
        EXPECT_LT(collation.compare(topics.at(i - 1).name, topics.at(i).name), 0);
    }
    const int bible = topics.findByName("Bibel / Gott", false, kLookupOnly, nullptr);
    ASSERT_NE(bible, 0);
    EXPECT_EQ(topics.at(static_cast<std::size_t>(bible - 1)).key, 1);
    EXPECT_EQ(topics.at(static_cast<std::size_t>(topics.findByKey(6) - 1)).name, text::str(706));
    EXPECT_FALSE(dir.exists("topic.dat"));
}

TEST_F(TopicTableTest, EmptyFileGivesAnEmptyTable) {
    dir.write("topic.dat", Bytes{});
    topics.load(files, collation);
    EXPECT_TRUE(topics.empty());
}

// The key 0 passed to add() is replaced by the lowest unused one. With 1 to 10 taken the first new
// topic gets 11; once key 3 is removed, the next one gets 3 and not 12.
TEST_F(TopicTableTest, NewTopicsTakeTheSmallestFreeKey) {
    topics.load(files, collation);
    TalkCatalogue talks;
    talks.buildDefaults();
    ASSERT_TRUE(topics.add({"Neues Thema", 0}, &prompt, collation));
    EXPECT_EQ(topics.at(static_cast<std::size_t>(topics.findByKey(11) - 1)).name, "Neues Thema");
    topics.remove(static_cast<std::size_t>(topics.findByKey(3) - 1), talks);
    ASSERT_TRUE(topics.add({"Noch eins", 0}, &prompt, collation));
    EXPECT_EQ(topics.at(static_cast<std::size_t>(topics.findByKey(3) - 1)).name, "Noch eins");
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(TopicTableTest, KeysRunOutAt100) {
    // The capacity is set well above 100, so that the refusal of the 101st topic comes from the
    // lack of a free key and not from a full table.
    topics.setCapacity(200);
    for (int i = 1; i <= 99; ++i) {
        ASSERT_TRUE(topics.add({"T" + std::to_string(i), 0}, &prompt, collation));
    }
    ASSERT_TRUE(topics.add({"Hundert", 0}, &prompt, collation));
    EXPECT_NE(topics.findByKey(100), 0);
    EXPECT_FALSE(topics.add({"Zuviel", 0}, &prompt, collation));
    EXPECT_EQ(topics.size(), 100u);
}

TEST_F(TopicTableTest, DuplicateNameIsRefusedWithTheMessage) {
    topics.load(files, collation);
    EXPECT_FALSE(topics.add({"bibel / GOTT", 0}, &prompt, collation));
    EXPECT_EQ(topics.size(), 10u);
    ASSERT_EQ(prompt.shown.size(), 1u);
    // The message quotes the stored spelling, not the one typed in; the two differ in case and
    // still count as the same name.
    EXPECT_EQ(prompt.shown[0].text, "Bibel / Gott Bezeichnung existiert bereits\n\n");
    EXPECT_EQ(prompt.shown[0].buttons, platform::PromptButtons::Ok);
}

TEST_F(TopicTableTest, FullTableRefusesSilently) {
    topics.load(files, collation);
    // Ten topics are loaded, so this capacity leaves no room. Unlike a duplicate name, a full
    // table produces no message.
    topics.setCapacity(10);
    EXPECT_FALSE(topics.add({"Elf", 0}, &prompt, collation));
    EXPECT_EQ(topics.size(), 10u);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(TopicTableTest, FindByName) {
    topics.load(files, collation);
    const int at = topics.findByName("Familie / Jugend", false, kLookupOnly, &prompt);
    ASSERT_NE(at, 0);
    EXPECT_TRUE(prompt.shown.empty());
    // The excluded index is skipped without confirm, searched with it.
    EXPECT_EQ(topics.findByName("FAMILIE / JUGEND", false, at - 1, &prompt), 0);
    EXPECT_TRUE(prompt.shown.empty());
    // With confirm set, a match is also announced through the prompt, hence the one message.
    EXPECT_EQ(topics.findByName("familie / jugend", true, at - 1, &prompt), at);
    EXPECT_EQ(prompt.shown.size(), 1u);
    // The whole name has to match; the beginning of "Familie / Jugend" is not enough.
    EXPECT_EQ(topics.findByName("Familie", false, -1, &prompt), 0);
}

TEST_F(TopicTableTest, DeletingATopicRemovesItsKeyFromTheTalks) {
    topics.load(files, collation);
    TalkCatalogue talks;
    talks.buildDefaults();
    // A second topic in the same talk shows that remove() clears the deleted key alone and leaves
    // the neighbouring position in place.
    talks.at(0).topics[1] = 9;
    ASSERT_EQ(talks.at(0).topics[0], 4);
    topics.remove(static_cast<std::size_t>(topics.findByKey(4) - 1), talks);
    EXPECT_EQ(topics.findByKey(4), 0);
    EXPECT_EQ(topics.size(), 9u);
    EXPECT_EQ(talks.at(0).topics[0], 0);
    EXPECT_EQ(talks.at(0).topics[1], 9);
    EXPECT_EQ(talks.at(8).topics[0], 0); // talk 9 had topic 4 too
    EXPECT_EQ(talks.at(3).topics[0], 1); // talk 4 keeps topic 1
}

// Record by record: 0 is kept, 1 has key 0, 2 has a key above 100, 3 repeats key 2, 4 is kept, 5
// is valid but finds the table full at capacity 2, and 6 is the incomplete rest of 20 bytes.
// Rejected records use up no capacity, otherwise "Eins" at record 4 would not get in.
TEST_F(TopicTableTest, DamagedFileKeepsTheValidTopics) {
    Bytes file = topicFile(
        {{"Zwei", 2}, {"Null", 0}, {"Groß", 150}, {"Auch zwei", 2}, {"Eins", 1}, {"Hundert", 100}});
    file.resize(file.size() + 20, 'x');
    dir.write("topic.dat", file);
    topics.setCapacity(2);
    LoadReport report;
    topics.load(files, collation, &report);
    // "Eins" was read after "Zwei" but sorts before it, so key 1 comes first.
    EXPECT_EQ(keysOf(topics), (std::vector<std::uint16_t>{1, 2}));
    const auto* stats = report.statsOf("topic.dat");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->read, 7u);
    EXPECT_EQ(stats->kept, 2u);
    std::vector<std::size_t> dropped;
    for (const auto& i : report.issuesOf("topic.dat")) {
        dropped.push_back(i.record);
    }
    EXPECT_EQ(dropped, (std::vector<std::size_t>{1, 2, 3, 5, 6}));
}

TEST_F(TopicTableTest, NameFillingItsFieldWithoutNulIsRead) {
    // 46 characters take up the whole name field, so reading must stop at the field's end instead
    // of searching for a NUL.
    TopicRecord t{std::string(46, 'a'), 5};
    dir.write("topic.dat", topicFile({t}));
    topics.load(files, collation);
    ASSERT_EQ(topics.size(), 1u);
    EXPECT_EQ(topics.at(0).name, std::string(46, 'a'));
}

TEST_F(TopicTableTest, WriteRoundTrips) {
    topics.load(files, collation);
    ASSERT_TRUE(topics.add({"Ältere", 0}, &prompt, collation));
    ASSERT_TRUE(topics.write(files));
    TopicTable again;
    again.load(files, collation);
    ASSERT_EQ(again.size(), topics.size());
    for (std::size_t i = 0; i < topics.size(); ++i) {
        // Comparing index by index also proves that the reloaded table has the same order.
        EXPECT_EQ(again.at(i), topics.at(i));
    }
}

TEST_F(TopicTableTest, EmptyTableIsWrittenOnlyAfterARemovalEmptiedIt) {
    dir.write("topic.dat", Bytes{});
    topics.load(files, collation);
    // Puts a topic on disk behind the table's back, so that an unwanted write of the empty table
    // would show as a lost record.
    dir.write("topic.dat", topicFile({{"Fremd", 3}}));
    ASSERT_TRUE(topics.write(files));
    EXPECT_EQ(dir.read("topic.dat").size(), 48u); // never had a topic: the file stays

    dir.write("topic.dat", topicFile({{"Letztes", 3}}));
    topics.load(files, collation);
    TalkCatalogue talks;
    topics.remove(0, talks);
    ASSERT_TRUE(topics.write(files));
    // The file must remain with no content instead of being left as it was or deleted: a missing
    // file would bring the ten default topics back on the next load.
    EXPECT_TRUE(dir.read("topic.dat").empty());
    topics.load(files, collation);
    EXPECT_TRUE(topics.empty()); // the deleted topic does not come back
}

TEST_F(TopicTableTest, FailedWriteReports) {
    topics.load(files, collation);
    // The table was loaded through the working files object; only the write goes to a folder that
    // does not exist.
    DataFiles broken(dir / "no-such-folder", &prompt);
    EXPECT_FALSE(topics.write(broken));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.lastText().find("topic.dat"), std::string::npos);
    EXPECT_EQ(topics.size(), 10u);
}

} // namespace
} // namespace zelvo::data
