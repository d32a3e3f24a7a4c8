#include "data/congregation_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

#include <filesystem>

#include "calendar/weeks.hpp"
#include "data/data_files.hpp"
#include "data/file_system.hpp"
#include "data/name_taken.hpp"
#include "slot_file_fixture.hpp"
#include "support/case_name.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"
#include "support/unprivileged.hpp"
#include "text/name_compare.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

using platform::PromptAnswer;
using platform::PromptButtons;
using testing::congFile;
using testing::congregation;
using testing::ScriptedPrompt;
using testing::slotBytes;
using testing::TempDir;

constexpr std::size_t kRec = CongregationRecord::kSize;

class CongregationTableTest : public testing::SlotTableTest<CongregationTable> {
protected:
    // Returns the keys in table order, which is name order after loading, so one comparison covers
    // both which records were kept and how they are sorted.
    std::vector<std::uint16_t> keys(const CongregationTable& t) {
        std::vector<std::uint16_t> out;
        for (const auto& e : t.entries()) {
            out.push_back(e.key);
        }
        return out;
    }
};

TEST_F(CongregationTableTest, MissingFileIsCreatedWithTheReservedZeroRecord) {
    auto t = loaded();
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(dir.read("cong.dat"), testing::zeros(kRec));
    EXPECT_EQ(t.slotCount(), 1u);
    ASSERT_NE(report.statsOf("cong.dat"), nullptr);
    // The file exists by now, but the report records that it was absent when loading began. The
    // user is not bothered with a message about it.
    EXPECT_TRUE(report.statsOf("cong.dat")->missing);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(CongregationTableTest, FirstCongregationOfAnEmptyFileGetsSlotAndKeyOne) {
    auto t = loaded();
    auto r = congregation(0, "Nord");
    EXPECT_EQ(t.add(r), 1u);
    EXPECT_EQ(r.key, 1u);
    const auto file = dir.read("cong.dat");
    ASSERT_EQ(file.size(), 2 * kRec);
    // add has put the new key into r, so this also checks that the key reached the file.
    EXPECT_EQ(CongregationRecord::fromBytes(slotBytes(file, kRec, 1)), r);
    EXPECT_EQ(t.slotCount(), 2u);
    EXPECT_EQ(t.at(0).slot, 1u);
}

TEST_F(CongregationTableTest, LoadKeepsRecordsWithKeysSortedByNameAndCountsSlots) {
    dir.write("cong.dat", congFile({congregation(1, "Zell"), congregation(0, ""),
                                    congregation(3, "achern"), congregation(4, "Bühl")}));
    auto t = loaded();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t.displayName(0), "achern");
    EXPECT_EQ(t.displayName(1), "Bühl");
    EXPECT_EQ(t.displayName(2), "Zell");
    // The index follows the names while the slot follows the file: "achern" sorts first, ignoring
    // case, but is the third record after the reserved one.
    EXPECT_EQ(t.at(0).slot, 3u);
    EXPECT_EQ(t.slotCount(), 5u);
    // Five records are read, the reserved one among them. Slot 2 has key 0 and counts as free,
    // which leaves three.
    EXPECT_EQ(report.statsOf("cong.dat")->read, 5u);
    EXPECT_EQ(report.statsOf("cong.dat")->kept, 3u);
}

TEST_F(CongregationTableTest, DeletedSlotIsZeroedAndReusedByTheNextAddition) {
    dir.write("cong.dat",
              congFile({congregation(1, "A"), congregation(2, "B"), congregation(3, "C")}));
    auto t = loaded();
    t.remove(1); // "B"
    EXPECT_EQ(keys(t), (std::vector<std::uint16_t>{1, 3}));
    EXPECT_EQ(slotBytes(dir.read("cong.dat"), kRec, 2), testing::zeros(kRec));
    // Removing an entry does not shorten the file, so the freed slot is still counted.
    EXPECT_EQ(t.slotCount(), 4u);
    auto d = congregation(0, "D");
    // D fills the hole at slot 2. No other slot is free after that, so E is appended as slot 4,
    // and the file grows to five records.
    EXPECT_EQ(t.add(d), 2u);
    auto e = congregation(0, "E");
    EXPECT_EQ(t.add(e), 4u);
    EXPECT_EQ(dir.read("cong.dat").size(), 5 * kRec);
}

TEST_F(CongregationTableTest, ReadRecordGivesSlotOnlyWhenTheKeyStillMatches) {
    dir.write("cong.dat", congFile({congregation(1, "A")}));
    auto t = loaded();
    auto stored = t.readRecord(0);
    EXPECT_EQ(stored.slot, 1u);
    EXPECT_EQ(stored.record.name, "A");
    // Someone else freed the slot meanwhile.
    dir.write("cong.dat", congFile({congregation(0, "A")}));
    stored = t.readRecord(0);
    // Slot 0 tells the caller that the record is no longer in the file under this key. The name is
    // still returned. An index past the end also gives slot 0.
    EXPECT_EQ(stored.slot, 0u);
    EXPECT_EQ(stored.record.name, "A");
    EXPECT_EQ(t.readRecord(5).slot, 0u);
}

TEST_F(CongregationTableTest, FullTableMakesNoAdditionAndShowsNothing) {
    dir.write("cong.dat", congFile({congregation(1, "A")}));
    auto t = loaded(1);
    const auto before = dir.read("cong.dat");
    auto r = congregation(0, "B");
    // One entry already fills a table of capacity 1. add returns 0 without touching the file, and
    // the caller has to tell the user.
    EXPECT_EQ(t.add(r), 0u);
    EXPECT_EQ(t.size(), 1u);
    EXPECT_EQ(dir.read("cong.dat"), before);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(CongregationTableTest, CapacityIsFileRecordsPlusSpare) {
    EXPECT_EQ(CongregationTable::capacityFor(0), 305u);
    EXPECT_EQ(CongregationTable::capacityFor(10 * kRec), 315u);
    // The size is given in bytes and only whole records count: 255 bytes are less than one record,
    // so the result stays at 10 + 305.
    EXPECT_EQ(CongregationTable::capacityFor(10 * kRec + 255), 315u);
}

TEST_F(CongregationTableTest, WriteIntoSlotZeroIsRefusedWithAMessage) {
    auto t = loaded();
    EXPECT_FALSE(t.writeRecord(0, congregation(0, "X")));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.lastText().rfind("Oh no!\n\nYou can't do that!\n\n", 0), 0u);
    EXPECT_EQ(dir.read("cong.dat"), testing::zeros(kRec));
}

TEST_F(CongregationTableTest, FailedWriteShowsTheMessageButWriteAtIndexStaysSilent) {
    dir.write("cong.dat", congFile({congregation(1, "A")}));
    auto t = loaded();
    // Without the file both writes below fail, since writing a record does not create it anew.
    std::filesystem::remove(dir / "cong.dat");
    // Index 0 here and slot 1 below mean the same record. The variant by index only returns false,
    // so its caller has to report the failure; the one by slot shows the message itself.
    EXPECT_FALSE(t.writeRecordAtIndex(0, congregation(1, "B")));
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_FALSE(t.writeRecord(1, congregation(1, "B")));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.lastText(), text::format(text::str(1231), files.fullPath("cong.dat")));
}

struct FindCase {
    const char* what;
    std::string name;
    bool confirm;
    // Index of the entry to skip, counted from 0. -1 skips none, and kLookupOnly suppresses the
    // message box.
    int excluded;
    std::vector<PromptAnswer> answers;
    // Index of the match plus one, 0 for no match, -1 when the name is taken and was not accepted.
    int expected;
    std::size_t boxes;
    // Compared only when a box is expected; in the silent cases the value has no effect.
    PromptButtons buttons;
};

class CongregationFindTest : public CongregationTableTest,
                             public ::testing::WithParamInterface<FindCase> {};

TEST_P(CongregationFindTest, FindByName) {
    const auto& c = GetParam();
    dir.write("cong.dat", congFile({congregation(1, "Achern"), congregation(2, "Bühl")}));
    auto t = loaded();
    // The answers have to be queued before findByName runs, as it asks during the call.
    for (auto a : c.answers) {
        prompt.answer(a);
    }
    EXPECT_EQ(t.findByName(c.name, c.confirm, c.excluded, &prompt), c.expected) << c.what;
    ASSERT_EQ(prompt.shown.size(), c.boxes) << c.what;
    if (c.boxes > 0) {
        EXPECT_EQ(prompt.shown[0].buttons, c.buttons) << c.what;
        // The message quotes the name as it is stored, "Bühl", even when the search was for
        // "bühl".
        EXPECT_EQ(prompt.shown[0].text, nameTakenText("Bühl", c.confirm)) << c.what;
        if (c.confirm) {
            // No is preset, so a name is not used twice unless the user chooses Yes.
            EXPECT_EQ(prompt.shown[0].defaultAnswer, PromptAnswer::No);
        }
    }
}

// Achern is index 0 and Bühl index 1, so a match returns 2, while excluding Bühl's own entry takes
// the 1. With that exclusion and no confirm, nothing is found and the result is 0. With confirm
// the exclusion is ignored: the question comes up, Yes gives 2 and No gives -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CongregationFindTest,
    ::testing::Values(
        FindCase{"no match", "Zell", false, -1, {}, 0, 0, PromptButtons::Ok},
        FindCase{"lookup only is silent", "BÜHL", false, kLookupOnly, {}, 2, 0, PromptButtons::Ok},
        FindCase{"without confirm: OK box, -1", "bühl", false, -1, {}, -1, 1, PromptButtons::Ok},
        FindCase{"own entry excluded", "Bühl", false, 1, {}, 0, 0, PromptButtons::Ok},
        FindCase{"confirm ignores the exclusion; Yes",
                 "Bühl",
                 true,
                 1,
                 {PromptAnswer::Yes},
                 2,
                 1,
                 PromptButtons::YesNo},
        FindCase{"confirm, No", "Bühl", true, -1, {PromptAnswer::No}, -1, 1, PromptButtons::YesNo}),
    [](const auto& p) { return zelvo::testing::caseNameOf(p.param.what); });

TEST_F(CongregationTableTest, DisplayNamesAndLookupsByKey) {
    auto r = congregation(2, "Bühl");
    r.circuitKey = 30001;
    r.talkCoordinatorKey = 17;
    r.meetingTimeOdd = "10:00";
    r.meetingTimeEven = "17:30";
    dir.write("cong.dat", congFile({congregation(1, "Achern"), r}));
    auto t = loaded();
    EXPECT_EQ(t.displayName(1, true), "Versammlung - Bühl");
    EXPECT_EQ(t.displayName(7, true), "");
    EXPECT_EQ(t.displayNameOfKey(2), "Bühl");
    EXPECT_EQ(t.displayNameOfKey(9), "");
    // The result is the index plus one, and 0 means not found, as for key 0. Callers have to
    // subtract 1 before using it as an index, unlike with BrotherTable::findByKey.
    EXPECT_EQ(t.findByKey(0), 0);
    EXPECT_EQ(t.findByKey(2), 2);
    EXPECT_EQ(t.circuitOf(2), 30001u);
    EXPECT_EQ(t.circuitOf(9), 0u);
    EXPECT_EQ(t.talkCoordinatorOf(2), 17u);
    // The second argument picks the time: true for odd years, false for even ones.
    EXPECT_EQ(t.meetingTime(2, true), "10:00");
    EXPECT_EQ(t.meetingTime(2, false), "17:30");
    EXPECT_EQ(t.meetingTime(9, true), "");
}

TEST_F(CongregationTableTest, MeetingDaysFollowTheWeeksParity) {
    auto own = congregation(1, "Own");
    own.weekdayOdd = 0;  // Sunday
    own.weekdayEven = 6; // Saturday
    auto other = congregation(2, "Other");
    other.weekdayOdd = 0;
    other.weekdayEven = 3;
    dir.write("cong.dat", congFile({own, other}));
    auto t = loaded();
    EXPECT_EQ(t.ownMeetingDays().odd, 6); // no own congregation yet: Sunday
    t.setOwnKey(1);
    EXPECT_EQ(t.ownMeetingDays().odd, 6);  // stored 0 is Sunday
    EXPECT_EQ(t.ownMeetingDays().even, 5); // stored 6 is Saturday

    const unsigned oddWeek = calendar::weekNumberOf("251222") - 1;  // 22 Dec 2025
    const unsigned evenWeek = calendar::weekNumberOf("251229") - 1; // 29 Dec 2025 counts as 2026
    ASSERT_TRUE(calendar::isOddYearWeek(oddWeek, false));
    ASSERT_FALSE(calendar::isOddYearWeek(evenWeek, false));
    EXPECT_EQ(t.meetingWeekdayOfWeek(static_cast<std::size_t>(t.findByKey(2) - 1), evenWeek, false),
              3u);
    EXPECT_EQ(t.meetingWeekdayOfWeek(static_cast<std::size_t>(t.findByKey(1) - 1), evenWeek, false),
              6u);
    const auto sameDay = t.otherMeetingDay(2, oddWeek, false);
    EXPECT_EQ(sameDay.weekday, 0u);
    EXPECT_FALSE(sameDay.differs);
    const auto otherDay = t.otherMeetingDay(2, evenWeek, false);
    EXPECT_EQ(otherDay.weekday, 3u);
    EXPECT_TRUE(otherDay.differs);
    const auto unknown = t.otherMeetingDay(9, evenWeek, false);
    EXPECT_EQ(unknown.weekday, 6u);
    EXPECT_FALSE(unknown.differs);
    t.setOwnKey(0);
    EXPECT_TRUE(t.otherMeetingDay(2, evenWeek, false).differs); // own byte counts as 0

    // As the week texts number the days: Sunday 7, an unknown congregation 0 (our own day).
    EXPECT_EQ(t.meetingWeekdayNumber(2, oddWeek, false), 7);
    EXPECT_EQ(t.meetingWeekdayNumber(2, evenWeek, false), 3);
    EXPECT_EQ(t.meetingWeekdayNumber(1, evenWeek, false), 6);
    EXPECT_EQ(t.meetingWeekdayNumber(9, evenWeek, false), 0);
}

// Bytes 1 to 6 move down by one and 0 becomes 6. Anything larger also gives Sunday and is not
// reduced modulo 7: for 200, (200 + 6) % 7 would give 3, not 6.
TEST_F(CongregationTableTest, DamagedWeekdayCountsAsSunday) {
    EXPECT_EQ(CongregationTable::weekdayFromStored(0), 6);
    EXPECT_EQ(CongregationTable::weekdayFromStored(1), 0);
    EXPECT_EQ(CongregationTable::weekdayFromStored(6), 5);
    EXPECT_EQ(CongregationTable::weekdayFromStored(7), 6);
    EXPECT_EQ(CongregationTable::weekdayFromStored(200), 6);
}

TEST_F(CongregationTableTest, SortingKeepsNamesDifferingOnlyInCaseTogether) {
    dir.write("cong.dat",
              congFile({congregation(1, "bühl"), congregation(2, "Achern"), congregation(3, "BÜHL"),
                        congregation(4, "Zell"), congregation(5, "Bühl")}));
    auto t = loaded();
    // Only the two ends are certain. The three spellings of Bühl may stand in any order at indexes
    // 1 to 3.
    EXPECT_EQ(t.displayName(0), "Achern");
    EXPECT_EQ(t.displayName(4), "Zell");
    for (std::size_t i = 1; i <= 3; ++i) {
        EXPECT_TRUE(t.displayName(i) == "bühl" || t.displayName(i) == "BÜHL" ||
                    t.displayName(i) == "Bühl");
    }
}

// Damaged files: the loader keeps every valid record, never crashes, and reports the rest.
struct DamageCase {
    const char* what;
    Bytes file;
    std::vector<std::uint16_t> keys; // kept, in name order
    // Counts all slots of the file, including the reserved one, those without a kept record and a
    // partial last one.
    std::size_t slotCount;
    std::size_t issues;
};

class CongregationDamageTest : public CongregationTableTest,
                               public ::testing::WithParamInterface<DamageCase> {};

TEST_P(CongregationDamageTest, KeepsWhatIsValid) {
    const auto& c = GetParam();
    dir.write("cong.dat", c.file);
    auto t = loaded();
    EXPECT_EQ(keys(t), c.keys) << c.what;
    EXPECT_EQ(t.slotCount(), c.slotCount) << c.what;
    EXPECT_EQ(report.issuesOf("cong.dat").size(), c.issues) << c.what;
    EXPECT_EQ(dir.read("cong.dat"), c.file) << c.what << ": loading never writes";
    // Additions never take a slot that still holds a record or a key that is in use.
    auto r = congregation(0, "ZZ new");
    // The returned key is also the number of the new slot, so the same value is checked below
    // against the keys and the slots of the other entries.
    const auto key = t.add(r);
    ASSERT_NE(key, 0u);
    for (const auto& e : t.entries()) {
        // Leaves out the entry just added, which does have this key and slot.
        if (e.name != "ZZ new") {
            EXPECT_NE(e.key, key) << c.what;
            EXPECT_NE(e.slot, key) << c.what;
        }
    }
}

Bytes truncatedAfter(Bytes b, std::size_t n) {
    b.resize(n);
    return b;
}

Bytes withNamesWithoutNul() {
    auto b = congFile({congregation(1, "")});
    // The name takes the first 50 bytes of the record. Filling them all leaves no NUL to end it.
    for (std::size_t i = 0; i < 50; ++i) {
        b[kRec + i] = 'A';
    }
    return b;
}

// Three records past slot 65535, one of them with a key: none can be keyed, none is read.
Bytes beyondTheLastSlot() {
    auto b = congFile({congregation(1, "A")});
    // This makes slots 0 to 65538, hence the expected slot count of 65539. Keys have 16 bits, so
    // 65535 is the last slot that can have one.
    b.resize((65536 + 3) * kRec, 0);
    const Bytes far = congregation(5, "far").toBytes();
    // The record with key 5 goes into slot 65537. Cut to 16 bits that number would be 1, the slot
    // of "A", so a wrapped slot number would mix up the two.
    std::copy(far.begin(), far.end(), b.begin() + static_cast<std::ptrdiff_t>(65537 * kRec));
    return b;
}

// The two cut files differ only in whether the key survives: 180 bytes of the last record still
// contain it, 100 do not, but either way the remainder counts as a slot. With the duplicate key,
// both records claim key 2, and B keeps it because it lies in slot 2. A record in slot 0 is left
// out even though it has a key. An empty file has no slots at all, not even the reserved one, and
// is not reported as damaged.
INSTANTIATE_TEST_SUITE_P(
    Cases, CongregationDamageTest,
    ::testing::Values(
        DamageCase{
            "records beyond slot 65535 are one line, unread", beyondTheLastSlot(), {1}, 65539, 1},
        DamageCase{"empty file", {}, {}, 0, 0},
        DamageCase{
            "partial last record keeps its key",
            truncatedAfter(congFile({congregation(1, "A"), congregation(2, "B")}), 2 * kRec + 180),
            {1, 2},
            3,
            1},
        DamageCase{
            "partial last record cut before its key",
            truncatedAfter(congFile({congregation(1, "A"), congregation(2, "B")}), 2 * kRec + 100),
            {1},
            3,
            1},
        DamageCase{"key differs from slot: kept under its key",
                   congFile({congregation(1, "A"), congregation(7, "B")}),
                   {1, 7},
                   3,
                   1},
        DamageCase{"duplicate key: the one in its own slot wins",
                   congFile({congregation(2, "A"), congregation(2, "B")}),
                   {2},
                   3,
                   1},
        DamageCase{
            "record in the reserved slot 0",
            testing::concat({congregation(5, "Zero").toBytes(), congregation(1, "A").toBytes()}),
            {1},
            2,
            1},
        DamageCase{"name without NUL", withNamesWithoutNul(), {1}, 2, 0}),
    [](const auto& p) { return zelvo::testing::caseNameOf(p.param.what); });

TEST_F(CongregationTableTest, NameFillingItsFieldIsReadWhole) {
    dir.write("cong.dat", withNamesWithoutNul());
    auto t = loaded();
    EXPECT_EQ(t.displayName(0), std::string(50, 'A'));
}

TEST_F(CongregationTableTest, UnreadableFileIsNotReplaced) {
    dir.write("cong.dat", congFile({congregation(1, "A")}));
    // A file that cannot be read must not be treated like an absent one, or loading would put a
    // zero record in its place and lose the data.
    std::filesystem::permissions(dir / "cong.dat", std::filesystem::perms::none);
    // Permission bits do not stop root, so the load has to run as an ordinary user to meet the
    // refusal at all.
    EXPECT_TRUE(zelvo::testing::asOrdinaryUser(dir.path(), [&] {
        auto t = loaded();
        EXPECT_TRUE(t.empty());
    }));
    // The rights have to be restored before the test itself can read the file for the comparison.
    std::filesystem::permissions(dir / "cong.dat", std::filesystem::perms::owner_all);
    EXPECT_EQ(dir.read("cong.dat"), congFile({congregation(1, "A")}));
}

TEST_F(CongregationTableTest, AFolderInThePlaceOfTheFileIsLeftAlone) {
    // A folder of this name cannot be opened as a data file, and no file can be created over it.
    // The load reports that once, ends with an empty table and leaves the folder in place.
    std::filesystem::create_directory(dir / "cong.dat");
    auto t = loaded();
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "cong.dat"));
    ASSERT_EQ(prompt.shown.size(), 1u) << "creating the file fails";
    EXPECT_EQ(prompt.lastText(), text::format(text::str(1231), files.fullPath("cong.dat")));
}

TEST_F(CongregationTableTest, MapPicturesAreSummedAndCopied) {
    auto a = congregation(1, "A");
    a.mapFile = "karte a.jpg";
    auto b = congregation(2, "B");
    b.mapFile = "Zürich.jpg"; // on disk under its code page 1252 name
    auto c = congregation(3, "C");
    c.mapFile = "fehlt.jpg";
    auto d = congregation(4, "D");
    d.mapFile = "   ";
    auto e = congregation(5, "E");
    e.mapFile = "../outside.jpg";
    dir.write("cong.dat", congFile({a, b, c, d, e}));
    dir.write("karte a.jpg", std::string(100, 'x'));
    // In code page 1252 ü is the single byte 0xFC, so the name in the record has to be converted
    // to that form before the file is found.
    dir.write("Z\xFCrich.jpg", std::string(20, 'y'));
    std::filesystem::create_directory(dir / "sub");
    auto t = loaded();
    // Only a and b name pictures that exist, 100 + 20 bytes; the missing and the blank name add
    // nothing and cause no error.
    EXPECT_EQ(t.mapPicturesTotalSize(), 120u);
    EXPECT_EQ(t.copyMapPictures(dir / "sub"), 2u);
    EXPECT_EQ(std::filesystem::file_size(dir / "sub" / "karte a.jpg"), 100u);
    EXPECT_EQ(std::filesystem::file_size(dir / "sub" / "Z\xFCrich.jpg"), 20u);
    EXPECT_EQ(t.copyMapPictures(dir / "sub"), 2u) << "copies overwrite";
}

TEST(CongregationTableInMemory, MapPicturesAreFoundWhereTheDataFilesLive) {
    MemoryFileSystem memory;
    // This folder does not exist on disk. Pictures can only be found if the table looks them up
    // through the file system that DataFiles was given.
    const std::filesystem::path folder = "/nonexistent/zelvo-maps";
    DataFiles files(folder, nullptr, memory);
    auto a = congregation(1, "A");
    a.mapFile = "karte a.jpg";
    auto b = congregation(2, "B");
    b.mapFile = "Zürich.jpg";
    auto c = congregation(3, "C");
    c.mapFile = "fehlt.jpg";
    memory.put(folder / "cong.dat", congFile({a, b, c}));
    memory.put(folder / "karte a.jpg", Bytes(100, 'x'));
    memory.put(folder / "Z\xFCrich.jpg", Bytes(20, 'y'));

    CongregationTable t(files);
    // Without the fixture the capacity is worked out here from the size of the file, which has to
    // be in place before load is called.
    t.load(CongregationTable::capacityFor(files.sizeOf("cong.dat")), text::NameCollation());
    // The paths come in table order and carry the converted name. C's picture does not exist and
    // is left out.
    EXPECT_EQ(t.mapPictures(), (std::vector<std::filesystem::path>{folder / "karte a.jpg",
                                                                   folder / "Z\xFCrich.jpg"}));
    EXPECT_EQ(t.mapPicturesTotalSize(), 120u);
}

} // namespace
} // namespace zelvo::data
