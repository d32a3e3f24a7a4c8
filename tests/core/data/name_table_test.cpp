/*
 * Exercises a table of named, keyed records from loading through adding, finding and removing to
 * writing it back. The tests share a fixture with one circuit table and one host table; load()
 * gives a table its records and its size limit and comes before the other calls that use records.
 * add() picks the key and the sorted place and refuses duplicate names with a message, and write()
 * stores the result. at(), name() and remove() take positions from 0, while the find methods
 * return positions from 1, with 0 for not found.
 */
#include "data/name_table.hpp"

#include <gtest/gtest.h>

#include "data/data_files.hpp"
#include "data/name_taken.hpp"
#include "support/data_dir_test.hpp"
#include "support/record_bytes.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"
#include "text/name_compare.hpp"

namespace zelvo::data {
namespace {

using testing::ScriptedPrompt;
using testing::TempDir;

constexpr auto nameFile = testing::fileOf<NameRecord>;

std::vector<std::string> storedNames(const NameTable& t) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < t.size(); ++i) {
        v.push_back(t.at(i).name);
    }
    return v;
}

// GoogleTest builds a new fixture object for each test, so no records or keys carry over from one
// test to the next.
class NameTableTest : public testing::DataDirTest {
protected:
    NameTable circuits = NameTable::circuits();
    NameTable hosts = NameTable::hosts();
};

TEST_F(NameTableTest, FileNames) {
    EXPECT_EQ(circuits.fileName(), "circuit.dat");
    EXPECT_EQ(hosts.fileName(), "hospital.dat");
}

TEST_F(NameTableTest, NewRecordsTakeTheSmallestFreeKey) {
    circuits.load(files, 55);
    ASSERT_TRUE(circuits.add({"Nord", 0}, &prompt, collation));
    EXPECT_EQ(circuits.at(0).key, 30001);
    ASSERT_TRUE(circuits.add({"Süd", 0}, &prompt, collation));
    ASSERT_TRUE(circuits.add({"Mitte", 0}, &prompt, collation));
    // findByKey() counts from 1 and remove() from 0, hence the - 1. With 30001 and 30003 still in
    // use, the gap at 30002 is the smallest free key, so West gets it and not 30004.
    circuits.remove(static_cast<std::size_t>(circuits.findByKey(30002) - 1));
    ASSERT_TRUE(circuits.add({"West", 0}, &prompt, collation));
    EXPECT_EQ(circuits.keyOfName("West"), 30002);
    EXPECT_EQ(storedNames(circuits), (std::vector<std::string>{"Mitte", "Nord", "West"}));
}

TEST_F(NameTableTest, KeysRunOutAt31000) {
    std::vector<NameRecord> all;
    Bytes file;
    // These 999 records use up 30001 to 30999, which leaves one key, 31000. The limit of 2000 lies
    // well above that, so the second add() fails for want of a key and not for want of room.
    for (std::uint16_t k = 30001; k <= 30999; ++k) {
        const Bytes b = NameRecord{"K" + std::to_string(k), k}.toBytes();
        file.insert(file.end(), b.begin(), b.end());
    }
    dir.write("circuit.dat", file);
    circuits.load(files, 2000);
    ASSERT_EQ(circuits.size(), 999u);
    ASSERT_TRUE(circuits.add({"Letzter", 0}, &prompt, collation));
    EXPECT_EQ(circuits.keyOfName("Letzter"), 31000);
    EXPECT_FALSE(circuits.add({"Einer zuviel", 0}, &prompt, collation));
    EXPECT_EQ(circuits.size(), 1000u);
}

TEST_F(NameTableTest, FullTableRefusesSilently) {
    circuits.load(files, 1);
    ASSERT_TRUE(circuits.add({"Nord", 0}, &prompt, collation));
    EXPECT_FALSE(circuits.add({"Süd", 0}, &prompt, collation));
    EXPECT_EQ(circuits.size(), 1u);
    // Unlike a duplicate name, a full table is refused without a message; the caller learns of it
    // from the return value alone.
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(NameTableTest, TildeHostsAreShownWithoutItAndSortLast) {
    hosts.load(files, 55);
    ASSERT_TRUE(hosts.add({"~Müller", 0}, &prompt, collation));
    ASSERT_TRUE(hosts.add({"Zander", 0}, &prompt, collation));
    ASSERT_TRUE(hosts.add({"Albrecht", 0}, &prompt, collation));
    EXPECT_EQ(storedNames(hosts), (std::vector<std::string>{"Albrecht", "Zander", "~Müller"}));
    // The tilde stays in the stored name and is left off by name() and nameOfKey(). The record was
    // added first and so has key 30001, though sorting has moved it to index 2.
    EXPECT_EQ(hosts.name(2), "Müller");
    EXPECT_EQ(hosts.nameOfKey(30001), "Müller");

    // Hosts are compared without the tilde and without regard to case, so both spellings clash
    // with the stored one. The message shows the stored spelling without its tilde, not the typed
    // one.
    EXPECT_FALSE(hosts.add({"müller", 0}, &prompt, collation));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Müller Bezeichnung existiert bereits\n\n");
    EXPECT_FALSE(hosts.add({"~MÜLLER", 0}, &prompt, collation));
    EXPECT_EQ(hosts.size(), 3u);
}

TEST_F(NameTableTest, CircuitsKeepTheTildeInTheirNames) {
    circuits.load(files, 55);
    ASSERT_TRUE(circuits.add({"~Nord", 0}, &prompt, collation));
    EXPECT_EQ(circuits.name(0), "~Nord");
    // For circuits the tilde is an ordinary character, so this is a different name and no
    // duplicate.
    EXPECT_TRUE(circuits.add({"Nord", 0}, &prompt, collation));
}

TEST_F(NameTableTest, FindByNameAndKey) {
    dir.write("circuit.dat", nameFile({{"Nord", 30004}, {"Süd", 30002}}));
    circuits.load(files, 55);
    EXPECT_EQ(storedNames(circuits), (std::vector<std::string>{"Nord", "Süd"})); // as stored
    EXPECT_EQ(circuits.findByName("SÜD", false, kLookupOnly, &prompt), 2);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(circuits.findByName("süd", false, 1, &prompt), 0); // its own entry is skipped
    // With true the entry at index 1 is not passed over: it comes back as position 1 + 1 = 2, and
    // a message is shown.
    EXPECT_EQ(circuits.findByName("süd", true, 1, &prompt), 2);
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(circuits.findByKey(30004), 1);
    EXPECT_EQ(circuits.findByKey(30003), 0);
    EXPECT_EQ(circuits.findByKey(0), 0);
    EXPECT_EQ(circuits.nameOfKey(0), "");
    EXPECT_EQ(circuits.nameOfKey(30099), "");
    EXPECT_EQ(circuits.name(7), "");
    EXPECT_EQ(circuits.keyOfName("Süd"), 30002);
    EXPECT_EQ(circuits.keyOfName("süd"), 0); // exact, case counts
}

TEST_F(NameTableTest, EmptyTableFindsNothing) {
    hosts.load(files, 55);
    EXPECT_EQ(hosts.findByKey(30001), 0);
    EXPECT_EQ(hosts.findByName("x", true, -1, &prompt), 0);
}

TEST_F(NameTableTest, DamagedFileKeepsTheValidRecords) {
    // Records 0 and 2 are dropped for their keys 0 and 5, record 3 because 30001 is taken, and
    // record 5 because the limit of 2 is already reached. The name of 30 letters fills its field
    // without a NUL and is still valid.
    Bytes file = nameFile({{"Leer", 0},
                           {"Nord", 30001},
                           {"Klein", 5},
                           {"Doppelt", 30001},
                           {std::string(30, 'X'), 30002},
                           {"Voll", 30003}});
    // The extra 31 bytes form a last record one byte short of 32. It counts as read, which makes
    // 7, and is reported as dropped record 6.
    file.resize(file.size() + 31, 0x41);
    dir.write("circuit.dat", file);
    LoadReport report;
    circuits.load(files, 2, &report);
    EXPECT_EQ(storedNames(circuits), (std::vector<std::string>{"Nord", std::string(30, 'X')}));
    const auto* stats = report.statsOf("circuit.dat");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->read, 7u);
    EXPECT_EQ(stats->kept, 2u);
    std::vector<std::size_t> dropped;
    for (const auto& i : report.issuesOf("circuit.dat")) {
        dropped.push_back(i.record);
    }
    EXPECT_EQ(dropped, (std::vector<std::size_t>{0, 2, 3, 5, 6}));
}

TEST_F(NameTableTest, WriteRoundTrips) {
    hosts.load(files, 55);
    hosts.add({"~Müller", 0}, &prompt, collation);
    hosts.add({"Becker", 0}, &prompt, collation);
    ASSERT_TRUE(hosts.write(files));
    NameTable again = NameTable::hosts();
    again.load(files, 55);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again.at(0), hosts.at(0));
    EXPECT_EQ(again.at(1), hosts.at(1));
}

TEST_F(NameTableTest, EmptyTableIsWrittenOnlyAfterARemovalEmptiedIt) {
    // With no file to load and nothing added, write() succeeds without creating a file.
    hosts.load(files, 55);
    ASSERT_TRUE(hosts.write(files));
    EXPECT_FALSE(dir.exists("hospital.dat"));

    dir.write("hospital.dat", nameFile({{"Becker", 30001}}));
    hosts.load(files, 55);
    // Now the table is empty because its last record was removed, so write() has to replace the
    // old file.
    hosts.remove(0);
    ASSERT_TRUE(hosts.write(files));
    hosts.load(files, 55);
    EXPECT_TRUE(hosts.empty()); // the deleted host does not come back
}

TEST_F(NameTableTest, FailedWriteReportsAndKeepsTheChange) {
    circuits.load(files, 55);
    circuits.add({"Nord", 0}, &prompt, collation);
    // The missing folder makes the write fail. The message must name the file, and the added
    // record stays in memory.
    DataFiles broken(dir / "no-such-folder", &prompt);
    EXPECT_FALSE(circuits.write(broken));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.lastText().find("circuit.dat"), std::string::npos);
    EXPECT_EQ(circuits.size(), 1u);
}

} // namespace
} // namespace zelvo::data
