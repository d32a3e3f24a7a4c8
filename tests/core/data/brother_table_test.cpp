#include "data/brother_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/data_files.hpp"
#include "data/name_taken.hpp"
#include "slot_file_fixture.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"
#include "text/name_compare.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

using platform::PromptAnswer;
using testing::ScriptedPrompt;
using testing::slotBytes;
using testing::speaker;
using testing::speakerFile;
using testing::TempDir;

constexpr std::size_t kRec = SpeakerRecord::kSize;
constexpr std::size_t kContact = ContactRecord::kSize;

// Sets nothing but key and remark, so the remark alone decides whether the contact needs a record.
// Callers pass key 0 to add, update and storeEdited, which put in the brother's own key.
ContactRecord contactWith(std::uint16_t key, const std::string& remark) {
    ContactRecord c;
    c.key = key;
    c.remark = remark;
    return c;
}

// The folder, the scripted prompt, the report and loaded() come from the base fixture. loaded()
// returns a table that is already sorted by name; its optional argument is the capacity, as in
// loaded(1).
class BrotherTableTest : public testing::SlotTableTest<BrotherTable> {
protected:
    // Reads the names in the order the table holds and does not sort them itself, so a comparison
    // with its result checks the table's own order.
    std::vector<std::string> sortedNames(const BrotherTable& t) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < t.size(); ++i) {
            out.push_back(t.sortName(i));
        }
        return out;
    }
};

TEST_F(BrotherTableTest, MissingFilesAreCreatedWithOneZeroRecordEach) {
    auto t = loaded();
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(dir.read("speakers.dat"), testing::zeros(kRec));
    EXPECT_EQ(dir.read("xtend.dat"), testing::zeros(kContact));
    // The zero record in the new contact file is not counted, so the first contact gets slot 1 and
    // is written over that record instead of behind it.
    EXPECT_EQ(t.contacts().count(), 0u);
}

TEST_F(BrotherTableTest, FirstBrotherOfAnEmptyDirectoryGetsSlotAndKeyOne) {
    auto t = loaded();
    auto r = speaker(0, "Hans", "Meier");
    EXPECT_EQ(t.add(r, {}), 1u);
    const auto file = dir.read("speakers.dat");
    ASSERT_EQ(file.size(), 2 * kRec);
    // add has written the new key into r, so comparing the stored bytes with r also checks that
    // caller and file agree on the key.
    EXPECT_EQ(SpeakerRecord::fromBytes(slotBytes(file, kRec, 1)), r);
    EXPECT_EQ(r.key, 1u);
    EXPECT_EQ(r.contactSlot, 0u);
    EXPECT_EQ(t.slotCount(), 2u);
    EXPECT_EQ(dir.read("xtend.dat"), testing::zeros(kContact)) << "no contact record needed";
}

// Contact slots count from 1, but contact slot n lies at record n - 1 of xtend.dat, because that
// file has no reserved record. That is why the file is still one record long after the first
// contact is stored.
TEST_F(BrotherTableTest, ARemarkAloneMakesAContactRecord) {
    auto t = loaded();
    auto r = speaker(0, "Hans", "Meier");
    ASSERT_EQ(t.add(r, contactWith(0, "kommt mit dem Zug")), 1u);
    EXPECT_EQ(r.contactSlot, 1u);
    const auto xtend = dir.read("xtend.dat");
    ASSERT_EQ(xtend.size(), kContact);
    // The key takes the first two bytes, low byte first: key 1 is stored as 1, 0.
    EXPECT_EQ(xtend[0], 1);
    EXPECT_EQ(xtend[1], 0);
    EXPECT_EQ(ContactRecord::fromBytes(xtend).remark, "kommt mit dem Zug");
    ASSERT_TRUE(t.contacts().read(1, 1));
    EXPECT_FALSE(t.contacts().read(1, 2)) << "a record of another key is not his";
    EXPECT_EQ(t.at(0).contactSlot, 1u);
}

// Spaces and tabs alone count as blank. needed() is then false, and add leaves contactSlot at 0
// instead of using up a contact record.
TEST_F(BrotherTableTest, ABlankContactIsNotNeeded) {
    ContactRecord c;
    c.email = "   ";
    c.remark = "\t";
    EXPECT_FALSE(c.needed());
    auto t = loaded();
    auto r = speaker(0, "A", "B");
    t.add(r, c);
    EXPECT_EQ(r.contactSlot, 0u);
}

TEST_F(BrotherTableTest, RemovedSlotAndContactAreReusedLowestFirst) {
    auto t = loaded();
    for (const char* last : {"A", "B", "C"}) {
        auto r = speaker(0, "X", last);
        t.add(r, contactWith(0, std::string("remark ") + last));
    }
    // Sorting makes sure that index 1 is B, wherever add placed the new entries.
    t.sort(collation);
    const auto b = t.at(1);
    ASSERT_EQ(b.key, 2u);
    // The contact is freed in a separate call before remove, while the entry's contact slot and
    // key are still at hand.
    t.contacts().free(b.contactSlot, b.key);
    t.remove(1);
    // Both records had number 2, yet they lie at different places: record 2 of speakers.dat, after
    // the reserved one, and record 1 of xtend.dat.
    EXPECT_EQ(slotBytes(dir.read("speakers.dat"), kRec, 2), testing::zeros(kRec));
    EXPECT_EQ(slotBytes(dir.read("xtend.dat"), kContact, 1), testing::zeros(kContact));

    auto d = speaker(0, "X", "D");
    // D gets the freed number 2 as slot, key and contact slot, although both files could have
    // grown to a number 4.
    EXPECT_EQ(t.add(d, contactWith(0, "remark D")), 2u);
    EXPECT_EQ(d.contactSlot, 2u);
    EXPECT_EQ(ContactRecord::fromBytes(slotBytes(dir.read("xtend.dat"), kContact, 1)).key, 2u);
}

TEST_F(BrotherTableTest, DisplayNamesInBothOrders) {
    dir.write("speakers.dat", speakerFile({speaker(1, "Hans", "Meier")}));
    auto t = loaded();
    EXPECT_EQ(t.displayName(0, true), "Meier, Hans");
    EXPECT_EQ(t.displayName(0, false), "Hans Meier");
    // The table has one entry, so index 1 is past the end and gives an empty name. An unknown key
    // does the same below.
    EXPECT_EQ(t.displayName(1, true), "");
    EXPECT_EQ(t.displayNameOfKey(1, false), "Hans Meier");
    EXPECT_EQ(t.displayNameOfKey(2, false), "");
}

TEST_F(BrotherTableTest, SortsByLastNameOrByFirstNameWhenAsked) {
    dir.write("speakers.dat",
              speakerFile({speaker(1, "Anton", "Zeller"), speaker(2, "Bert", "Adler"),
                           speaker(3, "Carl", "Müller")}));
    auto t = loaded();
    EXPECT_EQ(sortedNames(t),
              (std::vector<std::string>{"Adler, Bert", "Müller, Carl", "Zeller, Anton"}));
    // Switching the name order changes the text that sortName builds; sort then brings the entries
    // into line with it. By last name the keys run 2, 3, 1, by first name 1, 2, 3.
    t.setFirstNameFirst(true);
    t.sort(collation);
    EXPECT_EQ(sortedNames(t),
              (std::vector<std::string>{"Anton Zeller", "Bert Adler", "Carl Müller"}));
}

TEST_F(BrotherTableTest, NamesDifferingOnlyInCaseSortNextToEachOther) {
    dir.write("speakers.dat",
              speakerFile({speaker(1, "hans", "meier"), speaker(2, "Otto", "Zorn"),
                           speaker(3, "Hans", "Meier"), speaker(4, "Anna", "Abel")}));
    auto t = loaded();
    EXPECT_EQ(t.sortName(0), "Abel, Anna");
    EXPECT_EQ(t.sortName(3), "Zorn, Otto");
    // Which of the two spellings comes first is left open. They only have to fill indexes 1 and 2
    // between Abel and Zorn.
    EXPECT_TRUE((t.keyAt(1) == 1 && t.keyAt(2) == 3) || (t.keyAt(1) == 3 && t.keyAt(2) == 1));
}

TEST_F(BrotherTableTest, FindByKeyNameAndSortedName) {
    dir.write("speakers.dat",
              speakerFile({speaker(1, "Hans", "Meier"), speaker(2, "Karl", "Abel")}));
    auto t = loaded();
    // Sorted, Karl Abel is index 0 and Hans Meier index 1. findByKey returns that index, with
    // kNotFound for an unknown key and for key 0. findByName below returns the index plus one, so
    // the same brother is 2 there, 0 means no match and -1 a name that is taken.
    EXPECT_EQ(t.findByKey(1), 1u);
    EXPECT_EQ(t.findByKey(0), BrotherTable::kNotFound);
    EXPECT_EQ(t.findByKey(9), BrotherTable::kNotFound);
    EXPECT_EQ(t.findByName("hans MEIER", false, kLookupOnly, &prompt), 2);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(t.findByName("Hans Meier", false, 1, &prompt), 0) << "his own index is skipped";
    // The excluded index 0 is Abel, so Meier still counts as a clash: one message appears and the
    // result is -1.
    EXPECT_EQ(t.findByName("Hans Meier", false, 0, &prompt), -1);
    EXPECT_EQ(prompt.lastText(), nameTakenText("Hans Meier", false));
    // The answer has to be queued before the call that asks. With confirm set, the excluded index
    // 1 no longer hides Meier: the question is asked, and Yes returns his position 2.
    prompt.answer(PromptAnswer::Yes);
    EXPECT_EQ(t.findByName("Hans Meier", true, 1, &prompt), 2);
    EXPECT_EQ(prompt.shown.back().buttons, platform::PromptButtons::YesNo);
    // Unlike findByName, this lookup returns the plain index, so 1 is Meier himself and -1 means
    // not found.
    EXPECT_EQ(t.findBySortedName("Meier, Hans"), 1);
    EXPECT_EQ(t.findBySortedName("meier, hans"), -1) << "case counts";
}

TEST_F(BrotherTableTest, EntryFlagsComeFromTheStatusByte) {
    auto elder = speaker(1, "A", "Elder");
    elder.status = 0x02;
    auto servant = speaker(2, "B", "Servant");
    servant.status = 0x01 | 0x20;
    dir.write("speakers.dat", speakerFile({elder, servant}));
    auto t = loaded();
    // The marks flag does not come from the status byte. It is set by hand here to see whether it
    // survives a later refill of the entry.
    t.at(0).flags |= kBrotherHasMarks;
    EXPECT_EQ(t.at(0).flags, kBrotherElder | kBrotherHasMarks);
    EXPECT_EQ(t.at(1).flags, kBrotherServant | kBrotherSuspended);
    // suspended takes a key, not an index. The suspended servant stands at index 1 but has key 2,
    // so suspended(1) asks about the elder.
    EXPECT_FALSE(t.suspended(1));
    EXPECT_TRUE(t.suspended(2));
    // Refilling keeps bit 0.
    t.fillEntry(0, 1, servant);
    // The elder flag is gone, because the other flags are built anew from the servant's status
    // 0x21.
    EXPECT_EQ(t.at(0).flags, kBrotherServant | kBrotherSuspended | kBrotherHasMarks);
}

TEST_F(BrotherTableTest, WriteIntoSlotZeroIsRefused) {
    auto t = loaded();
    EXPECT_FALSE(t.writeRecord(0, speaker(1, "A", "B")));
    ASSERT_EQ(prompt.shown.size(), 1u);
    // rfind with start position 0 can match only at the very beginning, so this checks how the
    // message starts and leaves the rest of its text open.
    EXPECT_EQ(prompt.lastText().rfind("Oh no!\n\nYou can't do that!\n\n", 0), 0u);
    EXPECT_EQ(prompt.lastText().find('@'), std::string::npos) << "names no person";
    EXPECT_EQ(dir.read("speakers.dat"), testing::zeros(kRec));
}

TEST_F(BrotherTableTest, UpdateKeepsKeyAndContactSlot) {
    auto t = loaded();
    auto r = speaker(0, "Hans", "Meier");
    t.add(r, contactWith(0, "old remark"));
    // Key 77 and contact slot 9 do not belong to this brother. update replaces both with the
    // stored values, 1 and 1, in the caller's record too, so a caller cannot move a brother to
    // another key by editing these fields.
    auto changed = speaker(77, "Hans", "Maier");
    changed.contactSlot = 9;
    EXPECT_EQ(t.update(0, changed, contactWith(0, "new remark")), 1u);
    EXPECT_EQ(changed.key, 1u);
    EXPECT_EQ(changed.contactSlot, 1u);
    EXPECT_EQ(t.contacts().read(1, 1)->remark, "new remark");
    EXPECT_EQ(t.at(0).lastName, "Maier");
    EXPECT_EQ(SpeakerRecord::fromBytes(slotBytes(dir.read("speakers.dat"), kRec, 1)), changed);

    // Without contact texts the slot is dropped; the old record stays in the file.
    auto plain = speaker(0, "Hans", "Maier");
    t.update(0, plain, {});
    EXPECT_EQ(plain.contactSlot, 0u);
    EXPECT_EQ(t.at(0).contactSlot, 0u);
    // This is where update differs from storeEdited, which zeroes a contact record that is no
    // longer needed.
    EXPECT_TRUE(t.contacts().read(1, 1));
}

TEST_F(BrotherTableTest, UpdateOfAStaleEntryAddsTheBrotherAsNew) {
    dir.write("speakers.dat", speakerFile({speaker(1, "Hans", "Meier")}));
    auto t = loaded();
    // Empties slot 1 behind the table's back, so the entry for key 1 no longer matches the file.
    dir.write("speakers.dat", speakerFile({speaker(0, "", "")}));
    auto r = speaker(0, "Hans", "Meier");
    // The brother is added under the new number 2 rather than in the emptied slot 1, which the old
    // entry still names. That entry stays, so the table then holds two.
    EXPECT_EQ(t.update(0, r, {}), 2u);
    EXPECT_EQ(t.size(), 2u);
}

TEST_F(BrotherTableTest, AStaleContactSlotNeverOverwritesAnotherBrothersRecord) {
    auto t = loaded();
    auto a = speaker(0, "A", "A");
    t.add(a, contactWith(0, "A's remark"));
    auto b = speaker(0, "B", "B");
    t.add(b, {});
    // B's record names A's contact slot (a damaged file).
    auto bEdited = speaker(2, "B", "B");
    bEdited.contactSlot = a.contactSlot;
    // Contact record 1 carries key 1, not B's key 2, so storeEdited may not write there. B gets a
    // record of his own, and the new slot number is put into bEdited.
    t.storeEdited(1, bEdited, contactWith(0, "B's remark"));
    EXPECT_NE(bEdited.contactSlot, a.contactSlot);
    EXPECT_EQ(t.contacts().read(a.contactSlot, 1)->remark, "A's remark");
    EXPECT_EQ(t.contacts().read(bEdited.contactSlot, 2)->remark, "B's remark");
}

TEST_F(BrotherTableTest, StoreEditedFreesAContactThatIsNoLongerNeeded) {
    auto t = loaded();
    auto a = speaker(0, "A", "A");
    t.add(a, contactWith(0, "remark"));
    // The copy still names contact slot 1. With no contact texts left, storeEdited zeroes that
    // record and sets the slot to 0 in both the record and the table entry.
    auto edited = a;
    t.storeEdited(0, edited, {});
    EXPECT_EQ(edited.contactSlot, 0u);
    EXPECT_EQ(dir.read("xtend.dat"), testing::zeros(kContact));
    EXPECT_EQ(t.at(0).contactSlot, 0u);
}

TEST_F(BrotherTableTest, AddressAndContactLines) {
    auto r = speaker(1, "Hans", "Meier");
    r.address1 = "  Weg "; // 3 characters after trimming: not given
    r.address2 = "77777 Ort";
    r.phone = "07221 1234";
    dir.write("speakers.dat", speakerFile({r}));
    auto t = loaded();
    auto rec = t.readRecord(0).record;
    ContactRecord c;
    c.businessPhone = "12345"; // 5 characters: not given
    c.mobile = "0171 99999";
    c.email = "a@b.de"; // 6 characters: not given
    rec.contactSlot = 0;
    t.update(0, rec, c);

    const auto address = t.addressLines(0);
    // count is the number of lines that are given, not the index of the last one: the only address
    // line here stands at index 1, and index 0 stays empty.
    EXPECT_EQ(address.count, 1);
    EXPECT_EQ(address.lines[0], "");
    EXPECT_EQ(address.lines[1], "77777 Ort");

    auto lines = t.contactLinesOfKey(1);
    EXPECT_EQ(lines.count, 2);
    EXPECT_EQ(lines.lines[0], "07221 1234");
    EXPECT_EQ(lines.lines[1], "0171 99999");
    EXPECT_EQ(lines.lines[3], "");

    c.email = "hans@meier.de";
    t.update(0, rec, c);
    lines = t.contactLines(0);
    // Each contact text has a fixed place, so the e-mail stands at index 3 while the count is 3. A
    // loop that stops at the count would miss it.
    EXPECT_EQ(lines.count, 3);
    EXPECT_EQ(lines.lines[3], "hans@meier.de");
    // phone takes a key; with one brother loaded, index 1 would be out of range. Unknown keys give
    // an empty text or a count of 0.
    EXPECT_EQ(t.phone(1), "07221 1234");
    EXPECT_EQ(t.phone(5), "");
    EXPECT_EQ(t.contactLinesOfKey(5).count, 0);
}

TEST_F(BrotherTableTest, AddressLineFillingItsFieldIsReadWhole) {
    auto r = speaker(1, "Hans", "Meier");
    // Forty characters fill the field and leave no room for a NUL, so reading has to stop at the
    // end of the field.
    r.address1 = std::string(40, 'x');
    dir.write("speakers.dat", speakerFile({r}));
    auto t = loaded();
    EXPECT_EQ(t.addressLines(0).lines[0], std::string(40, 'x'));
}

TEST_F(BrotherTableTest, TalksAndCongregationCounts) {
    auto a = speaker(1, "A", "A", 5);
    a.talks.set(12);
    auto b = speaker(2, "B", "B", 5);
    auto c = speaker(3, "C", "C", 6);
    c.talks.set(12);
    dir.write("speakers.dat", speakerFile({a, b, c}));
    auto t = loaded();
    EXPECT_TRUE(t.hasTalk(0, 12));
    EXPECT_FALSE(t.hasTalk(0, 13));
    // Talk number 0 stands for any talk: brother a has talk 12 and passes, b has none and fails.
    // An index past the end, such as 9, is false as well.
    EXPECT_TRUE(t.hasTalk(0, 0));
    EXPECT_FALSE(t.hasTalk(1, 0));
    EXPECT_FALSE(t.hasTalk(9, 0));
    EXPECT_EQ(t.countInCongregation(5), 2u);
    // Talk 12 is held by a and c, but c belongs to congregation 6, which leaves one. With talk 0
    // the count is again one, because b has no talk at all.
    EXPECT_EQ(t.countWithTalk(5, 12), 1u);
    EXPECT_EQ(t.countWithTalk(5, 0), 1u);
    EXPECT_EQ(t.keyAt(9), 0u);
}

TEST_F(BrotherTableTest, CapacityOfATenRecordFile) {
    // The argument is a file size in bytes: ten records plus 305 spare places make 315.
    EXPECT_EQ(BrotherTable::capacityFor(10 * kRec), 315u);
}

TEST_F(BrotherTableTest, FreeSlotsAreTheSlotsAdditionsOneAfterAnotherTake) {
    // Slots 2 and 4 are free (zero records), 5 is the end of the file.
    dir.write("speakers.dat", speakerFile({speaker(1, "A", "A"), speaker(0, "", ""),
                                           speaker(3, "C", "C"), speaker(0, "", "")}));
    auto t = loaded();
    EXPECT_EQ(t.freeSlots(4), (std::vector<std::uint16_t>{2, 4, 5, 6}));
    const auto slots = t.freeSlots(3);
    auto first = speaker(0, "D", "D");
    auto second = speaker(0, "E", "E");
    EXPECT_EQ(t.addAt(slots[0], first, {}), 2u);
    EXPECT_EQ(t.addAt(slots[1], second, {}), 4u);
    // What add takes next is the third of them.
    auto third = speaker(0, "F", "F");
    EXPECT_EQ(t.add(third, {}), slots[2]);
    // A slot in use is refused and nothing is stored.
    auto again = speaker(0, "G", "G");
    EXPECT_EQ(t.addAt(2, again, {}), 0u);
    EXPECT_EQ(t.addAt(0, again, {}), 0u);
    EXPECT_EQ(t.size(), 5u);
}

TEST_F(BrotherTableTest, FullTableMakesNoAddition) {
    dir.write("speakers.dat", speakerFile({speaker(1, "A", "A")}));
    auto t = loaded(1);
    auto r = speaker(0, "B", "B");
    // The table is full at one entry. add has to find that out before it writes to either file, or
    // the contact would be left in xtend.dat without an owner. It returns 0 and shows nothing, so
    // telling the user is up to the caller.
    EXPECT_EQ(t.add(r, contactWith(0, "x")), 0u);
    EXPECT_EQ(t.size(), 1u);
    EXPECT_EQ(dir.read("speakers.dat"), speakerFile({speaker(1, "A", "A")}));
    EXPECT_EQ(dir.read("xtend.dat"), testing::zeros(kContact));
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(BrotherTableTest, HomeListTakesTheOwnBrothersWithTheirDutyBytes) {
    auto a = speaker(1, "A", "A", 5);
    a.duties = kDutyOutgoing | kDutyChairman;
    auto b = speaker(2, "B", "B", 6);
    b.duties = kDutyReader;
    auto c = speaker(3, "C", "C", 5);
    c.duties = kDutyReader | kDutyOutgoing;
    c.status = kStatusSuspended;
    auto d = speaker(4, "D", "D", 0);
    dir.write("speakers.dat", speakerFile({a, b, c, d}));
    auto t = loaded();
    t.buildHomeList(5);
    auto& home = t.homeList();
    ASSERT_EQ(home.size(), 2u);
    // An entry holds the key, the index in the table and the duty byte. Brother c is listed
    // although he is suspended; only givesOutsideTalks takes that into account.
    EXPECT_EQ(home.at(0), (HomeBrotherEntry{1, 0, kDutyOutgoing | kDutyChairman}));
    EXPECT_EQ(home.at(1), (HomeBrotherEntry{3, 2, kDutyReader | kDutyOutgoing}));
    // The arguments are duty bits, not positions. Going out is the one duty that both brothers
    // share, hence the 2.
    EXPECT_EQ(home.countWithDuty(1), 2u);
    EXPECT_EQ(home.countWithDuty(2), 1u);
    EXPECT_EQ(home.countWithDuty(4), 1u);
    // find takes a key and returns the position plus one, so key 3 in second place gives 2, and 0
    // means not in the list.
    EXPECT_EQ(home.find(3), 2);
    EXPECT_EQ(home.find(2), 0);
    // This takes an index of the table, not a position in the home list: index 2 is c.
    EXPECT_TRUE(t.givesOutsideTalks(0));
    EXPECT_FALSE(t.givesOutsideTalks(2)) << "suspended";
    EXPECT_FALSE(t.givesOutsideTalks(1)) << "not a home brother";

    // home is a reference to the table's own list, so it shows the rebuilt content without being
    // fetched again.
    t.buildHomeList(0);
    ASSERT_EQ(home.size(), 1u);
    EXPECT_EQ(home.at(0).key, 4u) << "own key 0 takes the brothers without congregation";
}

TEST_F(BrotherTableTest, DutyBitsAreWrittenIntoTheRecordsAndReadBack) {
    auto a = speaker(1, "A", "A", 5);
    a.duties = 0x80; // a bit the program does not know
    a.talks.set(3);
    dir.write("speakers.dat", speakerFile({a}));
    auto t = loaded();
    t.buildHomeList(5);
    t.homeList().at(0).duties = kDutyChairman;
    EXPECT_TRUE(t.writeDutyBits());
    auto stored = SpeakerRecord::fromBytes(slotBytes(dir.read("speakers.dat"), kRec, 1));
    // The duty byte is replaced as a whole, so the earlier 0x80 is gone too, while the rest of the
    // record, here the talk, is kept.
    EXPECT_EQ(stored.duties, kDutyChairman);
    EXPECT_TRUE(stored.talks.test(3));
    t.buildHomeList(5);
    EXPECT_EQ(t.homeList().at(0).duties, kDutyChairman);
}

TEST_F(BrotherTableTest, HomeListHoldsAtMostAHundred) {
    std::vector<SpeakerRecord> records;
    for (std::uint16_t k = 1; k <= 105; ++k) {
        // Adding 1000 keeps all numbers four digits long, so that the names sort in the same order
        // as the keys.
        records.push_back(speaker(k, "F", "L" + std::to_string(1000 + k), 1));
    }
    dir.write("speakers.dat", speakerFile(records));
    auto t = loaded();
    t.buildHomeList(1);
    EXPECT_EQ(t.homeList().size(), 100u);
}

TEST_F(BrotherTableTest, HomeBrothersSpreadOverALargeFileEachGetTheirOwnDutyByte) {
    // Home brothers next to each other, 16 and 17 records apart and in the last slot; their
    // names sort against their slots. Every other brother has duties that no home one has.
    const std::vector<std::uint16_t> homeSlots = {2, 3, 19, 36, 299};
    std::vector<SpeakerRecord> records;
    for (std::uint16_t k = 1; k <= 299; ++k) {
        // The names run backwards: slot 2 becomes L1998 and slot 299 becomes L1701, which sorts
        // first. Index and slot therefore differ, and mixing them up would fetch another brother's
        // duties.
        auto r = speaker(k, "F", "L" + std::to_string(2000 - k), 6);
        r.duties = 0x7F;
        records.push_back(r);
    }
    for (std::size_t h = 0; h < homeSlots.size(); ++h) {
        // records starts with slot 1, because speakerFile puts the reserved record in front; slot
        // 299 is therefore records[298].
        auto& r = records[homeSlots[h] - 1];
        r.congregationKey = 5;
        r.duties = static_cast<std::uint8_t>(h + 1);
    }
    dir.write("speakers.dat", speakerFile(records));
    auto t = loaded();
    t.buildHomeList(5);
    const auto& home = t.homeList();
    ASSERT_EQ(home.size(), homeSlots.size());
    for (std::size_t p = 0; p < home.size(); ++p) {
        const std::uint16_t key = home.at(p).key;
        SCOPED_TRACE(key);
        // Leads from the key back to the number the brother was given above. For the first entry,
        // key 299, h is 4 and the expected duty byte is 5.
        const auto h = static_cast<std::size_t>(std::find(homeSlots.begin(), homeSlots.end(), key) -
                                                homeSlots.begin());
        ASSERT_LT(h, homeSlots.size());
        EXPECT_EQ(home.at(p).duties, h + 1);
        EXPECT_EQ(t.keyAt(home.at(p).index), key);
    }
    EXPECT_EQ(home.at(0).key, 299u) << "table order, not slot order";
}

TEST_F(BrotherTableTest, HomeListFollowsRemovalAndSorting) {
    dir.write("speakers.dat", speakerFile({speaker(1, "A", "A", 5), speaker(2, "B", "B", 5),
                                           speaker(3, "C", "C", 5)}));
    auto t = loaded();
    t.buildHomeList(5);
    // The home list follows without a new buildHomeList: key 1 drops out, and the indexes of keys
    // 2 and 3 move from 1 and 2 to 0 and 1.
    t.remove(0);
    ASSERT_EQ(t.homeList().size(), 2u);
    EXPECT_EQ(t.homeList().at(0), (HomeBrotherEntry{2, 0, 0}));
    EXPECT_EQ(t.homeList().at(1), (HomeBrotherEntry{3, 1, 0}));

    // Changes only the entry in memory. After sorting, key 2 stands behind key 3, and the home
    // list takes over both the order and the new indexes.
    t.at(0).lastName = "Z";
    t.sort(collation);
    EXPECT_EQ(t.homeList().at(0), (HomeBrotherEntry{3, 0, 0}));
    EXPECT_EQ(t.homeList().at(1), (HomeBrotherEntry{2, 1, 0}));
}

TEST_F(BrotherTableTest, DamagedSpeakerFilesKeepWhatIsValid) {
    auto file = speakerFile({speaker(1, "A", "A"), speaker(9, "B", "B"), speaker(9, "C", "C"),
                             speaker(0, "free", ""), speaker(5, "E", "E")});
    // Slot 0 with a key, and a partial last record that still holds its key.
    file[204] = 3;
    file.resize(file.size() - 40);
    dir.write("speakers.dat", file);
    auto t = loaded();
    std::vector<std::uint16_t> keys;
    for (const auto& e : t.entries()) {
        keys.push_back(e.key);
    }
    // Slot 2 keeps key 9; slot 3's second key 9 is left out; slot 5 is partial but keyed.
    EXPECT_EQ(keys, (std::vector<std::uint16_t>{1, 9, 5}));
    // Six slots: the reserved one, four whole records and the partial one. The four issues are the
    // key in slot 0, the foreign key in slot 2, the repeated key in slot 3 and the cut record.
    EXPECT_EQ(t.slotCount(), 6u);
    EXPECT_EQ(report.issuesOf("speakers.dat").size(), 4u);
    // The next brother takes the free slot 4 and neither a used key nor the dropped record.
    auto r = speaker(0, "New", "New");
    EXPECT_EQ(t.add(r, {}), 4u);
    const auto after = dir.read("speakers.dat");
    EXPECT_EQ(SpeakerRecord::fromBytes(slotBytes(after, kRec, 3)).firstName, "C");
}

TEST_F(BrotherTableTest, ContactFileEdges) {
    dir.write("xtend.dat", Bytes(kContact + 10, 0)); // one record and a partial one
    auto t = loaded();
    // The ten extra bytes count as a record of their own, so the count is rounded up to 2.
    EXPECT_EQ(t.contacts().count(), 2u);
    auto& c = t.contacts();
    EXPECT_EQ(c.allocate(contactWith(0, "x")), 0u) << "key 0 is never stored";
    EXPECT_EQ(c.allocate(contactWith(7, "x")), 1u);
    // Record 1 has just been taken and 2 is partial, so the file grows to 3. That is why slot 4
    // below lies beyond the count.
    EXPECT_EQ(c.allocate(contactWith(8, "y")), 3u) << "the partial record is not reused";
    EXPECT_FALSE(c.write(4, contactWith(8, "z"))) << "beyond the count";
    EXPECT_FALSE(c.write(0, contactWith(8, "z")));
    c.free(1, 8);
    EXPECT_TRUE(c.read(1, 7)) << "free needs the owner's key";
    c.free(1, 7);
    EXPECT_FALSE(c.read(1, 7));
    EXPECT_FALSE(c.read(0, 0));
    EXPECT_FALSE(c.read(200, 7));
}

TEST(ContactConversion, OldRecordsKeepKeyAndTexts) {
    TempDir dir;
    DataFiles files(dir.path(), nullptr);
    Bytes old(3 * ContactFile::kOldRecordSize, 0);
    // Copies the text without a NUL. The buffer is filled with zeros, so a text shorter than its
    // field is still terminated.
    const auto put = [&](std::size_t record, std::size_t at, const std::string& s) {
        std::copy(s.begin(), s.end(), old.begin() + static_cast<std::ptrdiff_t>(record * 96 + at));
    };
    for (std::size_t i = 0; i < 3; ++i) {
        old[i * 96] = static_cast<std::uint8_t>(i + 1);
        put(i, 2, "0721 " + std::to_string(i));
        put(i, 18, "0171 " + std::to_string(i));
        put(i, 34, "bruder" + std::to_string(i) + "@example.org");
    }
    // An e-mail without NUL up to the end of the old record is cut to its new field.
    put(2, 34, std::string(62, 'm'));
    dir.write("extend.dat", old);
    LoadReport report;
    ASSERT_TRUE(ContactFile::convertOldFile(files, &report));
    const auto xtend = dir.read("xtend.dat");
    ASSERT_EQ(xtend.size(), 3 * kContact);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto r = ContactRecord::fromBytes(slotBytes(xtend, kContact, i));
        EXPECT_EQ(r.key, i + 1);
        EXPECT_EQ(r.businessPhone, "0721 " + std::to_string(i));
        EXPECT_EQ(r.mobile, "0171 " + std::to_string(i));
        EXPECT_EQ(r.remark, "");
    }
    EXPECT_EQ(ContactRecord::fromBytes(slotBytes(xtend, kContact, 0)).email, "bruder0@example.org");
    EXPECT_EQ(ContactRecord::fromBytes(slotBytes(xtend, kContact, 2)).email, std::string(47, 'm'));
    // Only the third record has a text that had to be cut, so only that one is reported.
    EXPECT_EQ(report.issuesOf("extend.dat").size(), 1u);
    EXPECT_EQ(dir.read("extend.dat"), old) << "the old file stays";
    EXPECT_FALSE(ContactFile::convertOldFile(files, &report)) << "only while xtend.dat is missing";
}

// Every old field filled to its last byte, none with a NUL: each text is cut to its own new
// field, and a cut business phone or mobile costs none of the texts after it.
TEST(ContactConversion, FullOldFieldsAreEachCutToTheirNewField) {
    TempDir dir;
    DataFiles files(dir.path(), nullptr);
    Bytes old(ContactFile::kOldRecordSize, 0);
    old[0] = 9;
    const auto fill = [&](std::size_t at, std::size_t n, char c) {
        std::fill_n(old.begin() + static_cast<std::ptrdiff_t>(at), n, static_cast<std::uint8_t>(c));
    };
    // The three fields adjoin without a gap, 2 to 17, 18 to 33 and 34 to 95. A reader looking for
    // the next NUL instead of the field's end would run on into the following text.
    fill(2, 16, 'b');
    fill(18, 16, 'm');
    fill(34, 62, 'e');
    dir.write("extend.dat", old);
    LoadReport report;
    ASSERT_TRUE(ContactFile::convertOldFile(files, &report));
    const auto xtend = dir.read("xtend.dat");
    ASSERT_EQ(xtend.size(), kContact);
    const auto r = ContactRecord::fromBytes(xtend);
    EXPECT_EQ(r.key, 9u);
    EXPECT_EQ(r.businessPhone, std::string(15, 'b'));
    EXPECT_EQ(r.mobile, std::string(15, 'm'));
    EXPECT_EQ(r.email, std::string(47, 'e'));
    EXPECT_EQ(r.remark, "");
    // These are the last bytes of the new fields: 2 + 15 for the business phone, 18 + 15 for the
    // mobile and 34 + 47 for the e-mail.
    EXPECT_EQ(xtend[17], 0) << "each new field keeps its NUL";
    EXPECT_EQ(xtend[33], 0);
    EXPECT_EQ(xtend[81], 0);
    EXPECT_EQ(report.issuesOf("extend.dat").size(), 1u) << "one line for the record";
}

} // namespace
} // namespace zelvo::data
