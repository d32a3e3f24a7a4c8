/*
 * Checks how the talk catalogue loads, repairs, searches, edits and writes talk.dat, and how it
 * builds the display text of a talk. The load tests with a prepared file build its bytes with
 * defaultFile, overwrite single records with putRecord, store the result in a temporary directory
 * and load it through DataFiles. at() takes a 0-based index while talk numbers start at 1, so talk
 * n normally sits at index n - 1, and find() leads from the number to the index. Tests that need
 * no file fill the catalogue with buildDefaults() instead.
 */
#include "data/talk_catalogue.hpp"

#include <gtest/gtest.h>

#include "data/data_files.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

using testing::ScriptedPrompt;
using testing::TempDir;

// Builds the bytes of a file of default records in talk order. Past kTalks the number wraps round,
// so a longer file begins again with talk 1 and defaultRecord is not asked for a number beyond the
// catalogue.
Bytes defaultFile(std::size_t records = TalkCatalogue::kTalks) {
    Bytes out;
    for (std::size_t i = 0; i < records; ++i) {
        const Bytes b =
            TalkCatalogue::defaultRecord(static_cast<int>(i % TalkCatalogue::kTalks) + 1).toBytes();
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

// Overwrites one 154-byte record in place; index 5 covers bytes 770 to 923. The file must already
// contain that record, because std::copy does not grow the vector.
void putRecord(Bytes& file, std::size_t index, const TalkRecord& r) {
    const Bytes b = r.toBytes();
    std::copy(b.begin(), b.end(), file.begin() + static_cast<std::ptrdiff_t>(index * 154));
}

// Strips spaces at both ends, no other white space. A string without any other character has to be
// caught first, since substr would throw with npos as its start.
std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

TEST(TalkCatalogue, MissingFileGivesTheDefaultCatalogueAndWritesNothing) {
    TempDir dir;
    DataFiles files(dir.path(), nullptr);
    TalkCatalogue talks;
    LoadReport report;
    talks.load(files, &report);

    EXPECT_EQ(talks.at(0).number, 1);
    EXPECT_EQ(talks.at(0).label, "1");
    EXPECT_EQ(talks.at(0).title, "Wie gut kenne ich Gott?");
    EXPECT_EQ(talks.at(0).topics[0], 4);
    EXPECT_EQ(talks.at(230).number, 231);
    EXPECT_EQ(talks.at(230).label, "S-31");
    // The id of the title string is 400 + talk number here: 631 for talk 231, and likewise 571 for
    // talk 171 in the repair test.
    EXPECT_EQ(talks.at(230).title, text::str(631));
    EXPECT_EQ(talks.at(255).label, "S-56");
    EXPECT_EQ(talks.at(160).topics[0], 8); // talk 161
    EXPECT_EQ(talks.at(162).topics[0], 0); // talk 163 has no default topic
    EXPECT_FALSE(dir.exists("talk.dat"));
    ASSERT_NE(report.statsOf("talk.dat"), nullptr);
    EXPECT_TRUE(report.statsOf("talk.dat")->missing);
}

TEST(TalkCatalogue, FolderOfTheFileNameCountsAsMissing) {
    TempDir dir;
    // The name exists in the directory, so a plain existence check would not be enough to
    // recognise that there is no file to read.
    std::filesystem::create_directories(dir / "talk.dat");
    DataFiles files(dir.path(), nullptr);
    TalkCatalogue talks;
    talks.load(files);
    EXPECT_EQ(talks.at(0), TalkCatalogue::defaultRecord(1));
}

TEST(TalkCatalogue, DefaultTopicsFollowTheBuiltInTable) {
    const struct {
        int talk;
        std::uint16_t topic;
    } cases[] = {{1, 4},   {4, 1},  {7, 2},    {17, 3},  {5, 5},   {162, 6}, {2, 7},
                 {161, 8}, {32, 9}, {160, 10}, {163, 0}, {230, 0}, {231, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(TalkCatalogue::defaultTopicOf(c.talk), c.topic) << c.talk;
    }
}

// Loading corrects labels and titles in the range up to talk 230: an "S-11" label on talk 171
// becomes its number, an empty title becomes the built-in one, and blanks around a title are cut
// off. Talk 241 lies above the range and keeps both its blanks and its "S-41" label.
TEST(TalkCatalogue, OldSpecialTalkRecordsAreRepaired) {
    TempDir dir;
    Bytes file = defaultFile();
    // The variables are named after the record index, so r170 holds talk 171.
    TalkRecord r170 = TalkCatalogue::defaultRecord(171);
    r170.label = "S-11";
    r170.title = "";
    putRecord(file, 170, r170);
    TalkRecord r165 = TalkCatalogue::defaultRecord(166);
    r165.title = "  Ein Titel  ";
    putRecord(file, 165, r165);
    TalkRecord r240 = TalkCatalogue::defaultRecord(241); // beyond 230: left alone
    r240.title = "  Hochzeit ";
    putRecord(file, 240, r240);
    dir.write("talk.dat", file);

    DataFiles files(dir.path(), nullptr);
    TalkCatalogue talks;
    talks.load(files);
    EXPECT_EQ(talks.at(170).label, "171");
    // Trimming both sides keeps the check independent of blanks around the built-in string.
    EXPECT_EQ(trimmed(talks.at(170).title), trimmed(text::str(571)));
    EXPECT_EQ(talks.at(165).title, "Ein Titel");
    EXPECT_EQ(talks.at(240).title, "  Hochzeit ");
    EXPECT_EQ(talks.at(240).label, "S-41");
}

// The counts follow the file, not the catalogue. A record that is cut off or zeroed still counts
// as read and as kept, because its place is filled with usable data; records beyond the 258 the
// table holds are read but not kept.
TEST(TalkCatalogue, DamagedFilesKeepWhatIsValid) {
    struct Case {
        const char* name;
        Bytes file;
        std::size_t read;
        std::size_t kept;
    };
    // Ten whole records and 120 of the 154 bytes of an eleventh give 11 records read. The filler
    // bytes contain no valid number, yet talk 11 must still be found at index 10.
    Bytes partial = defaultFile(10);
    partial.resize(partial.size() + 120, 0x41); // talk 11 cut off in the middle of its number
    Bytes zeroInMiddle = defaultFile();
    putRecord(zeroInMiddle, 5, TalkRecord{});
    Bytes noNul = defaultFile();
    // Fills the first 100 bytes of record 2 (file bytes 308 to 407), which leaves no terminating
    // NUL in that stretch.
    std::fill(noNul.begin() + 2 * 154, noNul.begin() + 2 * 154 + 100, 'A');
    const Case cases[] = {
        {"empty", {}, 0, 0},
        {"short", defaultFile(100), 100, 100},
        {"partial last record", partial, 11, 11},
        {"zero record", zeroInMiddle, 256, 256},
        {"no NUL", noNul, 256, 256},
        {"too many", defaultFile(300), 300, 258},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("talk.dat", c.file);
        DataFiles files(dir.path(), nullptr);
        TalkCatalogue talks;
        LoadReport report;
        talks.load(files, &report);
        const auto* stats = report.statsOf("talk.dat");
        ASSERT_NE(stats, nullptr);
        EXPECT_EQ(stats->read, c.read);
        EXPECT_EQ(stats->kept, c.kept);
        // Every talk stays findable by its number.
        for (int n = 1; n <= 256; ++n) {
            EXPECT_EQ(talks.find(n), n - 1) << n;
        }
    }
}

TEST(TalkCatalogue, DamagedRecordsAreReplacedByTheirDefaults) {
    TempDir dir;
    Bytes file = defaultFile();
    putRecord(file, 5, TalkRecord{});
    TalkRecord bad = TalkCatalogue::defaultRecord(8);
    bad.number = 999;
    putRecord(file, 7, bad);
    // resize appends zero bytes, so the 44 added records all have number 0. Two of them still fit
    // into the table, at 256 and 257.
    file.resize(300 * 154); // records 256-299 are zero; 258-299 do not fit
    dir.write("talk.dat", file);
    DataFiles files(dir.path(), nullptr);
    TalkCatalogue talks;
    LoadReport report;
    talks.load(files, &report);
    EXPECT_EQ(talks.at(5), TalkCatalogue::defaultRecord(6));
    EXPECT_EQ(talks.at(7), TalkCatalogue::defaultRecord(8));
    const auto issues = report.issuesOf("talk.dat");
    // The pointers refer to elements of the local issues, which outlives them. Replaced records
    // are reported as well but without the dropped flag, so records 5 and 7 do not turn up here.
    std::vector<const LoadIssue*> dropped;
    for (const auto& i : issues) {
        if (i.dropped) {
            dropped.push_back(&i);
        }
    }
    // The records the table cannot hold are not read; one line tells how many there are.
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0]->record, 258u);
    // Records 258 to 299 are 42 in number: the issue names the first and counts the other 41.
    EXPECT_NE(dropped[0]->reason.find("41 further records"), std::string::npos)
        << dropped[0]->reason;
    EXPECT_EQ(report.statsOf("talk.dat")->read, 300u);
    // Issues come in file order, so the replaced record 5 precedes the overflow line.
    EXPECT_EQ(issues.front().record, 5u);
}

TEST(TalkCatalogue, ShortFileLeavesTheRestToTheDefaults) {
    TempDir dir;
    Bytes file = defaultFile(3);
    TalkRecord own = TalkCatalogue::defaultRecord(2);
    own.title = "Eigener Titel";
    putRecord(file, 1, own);
    dir.write("talk.dat", file);
    DataFiles files(dir.path(), nullptr);
    TalkCatalogue talks;
    talks.load(files);
    EXPECT_EQ(talks.at(1).title, "Eigener Titel");
    EXPECT_EQ(talks.at(99), TalkCatalogue::defaultRecord(100));
    EXPECT_EQ(talks.at(239), TalkCatalogue::defaultRecord(240));
}

// Bit 0x02 puts "Vortrag" in front and bit 0x01 appends the label in parentheses with a trailing
// blank. The label is used rather than the number, so talk 255 shows S-55. Without a talk to show,
// the separator and the parentheses disappear too: number 0 with 0x03 gives the bare "Vortrag".
// Number 256 gets no title here, although find() locates it.
TEST(TalkCatalogue, TalkText) {
    TalkCatalogue talks;
    talks.buildDefaults();
    const std::string t12 = talks.at(11).title;
    const std::string t255 = talks.at(254).title;
    const struct {
        int number;
        unsigned flags;
        std::string expected;
    } cases[] = {
        {12, 0x03, "Vortrag - " + t12 + " ( 12 ) "},
        {12, 0x02, "Vortrag - " + t12},
        {12, 0x01, t12 + " ( 12 ) "},
        {12, 0x00, t12},
        {255, 0x01, t255 + " ( S-55 ) "},
        {0, 0x02, "Vortrag"},
        {0, 0x03, "Vortrag"},
        {0, 0x00, ""},
        {256, 0x01, ""},
        {256, 0x02, "Vortrag"},
        {-4, 0x01, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(talks.talkText(c.number, c.flags), c.expected) << c.number << " " << c.flags;
    }
}

TEST(TalkCatalogue, TalkTextFollowsTheNumberFieldWhenRecordsAreOutOfPlace) {
    TalkCatalogue talks;
    talks.buildDefaults();
    // After the swap index 2 holds talk 4, so a lookup that computed number - 1 would return talk
    // 3 from index 3.
    std::swap(talks.at(2), talks.at(3));
    talks.at(2).title = "Vier";
    EXPECT_EQ(talks.find(4), 2);
    EXPECT_EQ(talks.talkText(4, 0), "Vier");
}

TEST(TalkCatalogue, Find) {
    TalkCatalogue talks;
    talks.buildDefaults();
    EXPECT_EQ(talks.find(1), 0);
    EXPECT_EQ(talks.find(256), 255);
    EXPECT_EQ(talks.find(0), TalkCatalogue::kNotFound);
    EXPECT_EQ(talks.find(257), TalkCatalogue::kNotFound);
}

TEST(TalkCatalogue, RemovingATopicKeyKeepsTheOtherPositions) {
    TalkCatalogue talks;
    talks.buildDefaults();
    // The key stands twice in this talk; both places must become 0 while 7 and 9 stay at positions
    // 1 and 3 instead of moving up.
    talks.at(0).topics = {4, 7, 4, 9};
    talks.at(5).topics = {1, 4};
    talks.removeTopicKey(4);
    EXPECT_EQ((std::array<std::uint16_t, 4>{talks.at(0).topics[0], talks.at(0).topics[1],
                                            talks.at(0).topics[2], talks.at(0).topics[3]}),
              (std::array<std::uint16_t, 4>{0, 7, 0, 9}));
    EXPECT_EQ(talks.at(5).topics[0], 1);
    EXPECT_EQ(talks.at(5).topics[1], 0);
    // hasTopic takes the record index, not the talk number, and answers false for an index outside
    // the table.
    EXPECT_TRUE(talks.hasTopic(0, 7));
    EXPECT_FALSE(talks.hasTopic(0, 4));
    EXPECT_FALSE(talks.hasTopic(0, 0)); // empty positions are no topic
    EXPECT_FALSE(talks.hasTopic(5000, 7));
}

TEST(TalkCatalogue, WriteRoundTripsTheFirst256Records) {
    TempDir dir;
    // Two records more than are written back: loading accepts 258, but the rewritten file ends
    // after 256.
    dir.write("talk.dat", defaultFile(258));
    DataFiles files(dir.path(), nullptr);
    TalkCatalogue talks;
    talks.load(files);
    talks.at(41).title = "Geändert";
    talks.at(41).topics[3] = 12;
    ASSERT_TRUE(talks.write(files));
    EXPECT_EQ(dir.read("talk.dat").size(), 256u * 154u);

    TalkCatalogue again;
    again.load(files);
    for (std::size_t i = 0; i < 256; ++i) {
        EXPECT_EQ(again.at(i), talks.at(i)) << i;
    }
}

TEST(TalkCatalogue, FailedWriteReportsAndKeepsTheChange) {
    TempDir dir;
    ScriptedPrompt prompt;
    DataFiles files(dir / "no-such-folder", &prompt);
    TalkCatalogue talks;
    // Loading from the missing folder yields the defaults without a message, so the single prompt
    // counted below comes from write().
    talks.load(files);
    talks.at(0).title = "Neu";
    EXPECT_FALSE(talks.write(files));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.lastText().find("Nicht möglich, eine neue Datei zu erstellen"),
              std::string::npos);
    EXPECT_NE(prompt.lastText().find("talk.dat"), std::string::npos);
    EXPECT_EQ(talks.at(0).title, "Neu");
}

} // namespace
} // namespace zelvo::data
