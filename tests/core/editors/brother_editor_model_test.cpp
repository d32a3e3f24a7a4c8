#include "editors/brother_editor_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/czv_doc.hpp"
#include "editors/field_text.hpp"
#include "support/fixture_doc.hpp"
#include "text/strings.hpp"

namespace zelvo::editors::test {
namespace {

namespace fs = std::filesystem;
using platform::PromptAnswer;
using F = BrotherField;

class BrotherEditorModelTest : public ::testing::Test {
protected:
    data::CZvDoc& doc() { return f.doc(); }
    // The model takes a position in the brother table, not a key, so the tests translate here.
    std::size_t indexOfKey(std::uint16_t key) { return doc().brothers().findByKey(key); }
    BrotherEditorModel editorOf(std::uint16_t key) {
        return BrotherEditorModel(doc(), {.brotherIndex = indexOfKey(key)});
    }
    // Without a brotherIndex the editor creates a new brother. Congregation 0 means that none is
    // given, and then the button to choose one is visible.
    BrotherEditorModel newEditor(std::uint16_t givenCongregation = 0) {
        return BrotherEditorModel(
            doc(), {.brotherIndex = std::nullopt, .givenCongregation = givenCongregation});
    }
    // The tests rely on a brother's record standing at the position of his key, so speakers()[2]
    // is brother 2. The fixture file has 15 records for 14 brothers.
    std::vector<data::SpeakerRecord> speakers() const {
        return f.records<data::SpeakerRecord>("speakers.dat");
    }
    // Contact records are reached through a brother's contactSlot, which counts from 1: slot n is
    // contacts()[n - 1], and 0 means that he has none.
    std::vector<data::ContactRecord> contacts() const {
        return f.records<data::ContactRecord>("xtend.dat");
    }
    std::vector<std::uint8_t> bytesOf(const std::string& name) const { return f.dir().read(name); }

    testing::FixtureDoc f;
};

TEST_F(BrotherEditorModelTest, OpensABrotherWithHisContactRecordAndButtons) {
    ASSERT_TRUE(f.created());
    auto m = editorOf(1);
    EXPECT_FALSE(m.isNew());
    EXPECT_TRUE(m.deleteVisible());
    EXPECT_TRUE(m.stepVisible());
    EXPECT_TRUE(m.congregationVisible());
    EXPECT_EQ(m.field(F::FirstName), "Jürgen");
    EXPECT_EQ(m.field(F::LastName), "Müller");
    EXPECT_EQ(m.field(F::Address1), "Rheinstraße 4");
    EXPECT_EQ(m.field(F::Phone), "0228 1111");
    EXPECT_EQ(m.field(F::BusinessPhone), "0228 9000");
    EXPECT_EQ(m.field(F::Mobile), "0170 123451");
    EXPECT_EQ(m.field(F::Email), "mller@example.org");
    EXPECT_TRUE(m.elder());
    EXPECT_FALSE(m.servant());
    EXPECT_EQ(m.congregationText(), "Versammlung - Bonn-Beuel");
    EXPECT_EQ(m.talkButtonText(), "Ansehen / Wählen Vorträge ( 4 )");
    EXPECT_EQ(m.availabilityText(), "Jederzeit verfügbar");

    EXPECT_EQ(editorOf(6).availabilityText(), "Click für nicht verfügbare Termine");
    auto stored = doc().brothers().readRecord(indexOfKey(10));
    // 0x20 is the suspended bit. It is written to the table first, because the editor opened
    // afterwards takes its state from there.
    stored.record.status |= 0x20;
    ASSERT_TRUE(doc().brothers().writeRecord(stored.slot, stored.record));
    EXPECT_EQ(editorOf(10).availabilityText(), "Suspendiert");
    EXPECT_EQ(editorOf(14).congregationText(), "Versammlung - ");
    EXPECT_TRUE(editorOf(3).servant());
}

TEST_F(BrotherEditorModelTest, NewBrotherHidesDeleteAndStepsAndAGivenCongregationItsButton) {
    auto m = newEditor();
    EXPECT_TRUE(m.isNew());
    EXPECT_FALSE(m.deleteVisible());
    EXPECT_FALSE(m.stepVisible());
    EXPECT_TRUE(m.congregationVisible());
    EXPECT_FALSE(m.availabilityEnabled());
    EXPECT_EQ(m.field(F::FirstName), "");
    EXPECT_EQ(m.talkButtonText(), "Ansehen / Wählen Vorträge ( 0 )");
    auto given = newEditor(3);
    EXPECT_FALSE(given.congregationVisible());
    EXPECT_EQ(given.congregationKey(), 3);
}

TEST_F(BrotherEditorModelTest, TypingCapitalisesTheFirstLetterAndCutsAt16) {
    auto m = newEditor();
    // typeName takes the whole text of the field with the caret, and its result tells which of the
    // two name fields it altered. Here the text becomes a capital, so the field counts as changed,
    // and the caret stays at 1.
    auto t = m.typeName(F::FirstName, "h", 1);
    EXPECT_TRUE(t.firstChanged);
    EXPECT_EQ(t.caret, 1);
    EXPECT_EQ(m.field(F::FirstName), "H");
    t = m.typeName(F::FirstName, "Hans", 4);
    EXPECT_FALSE(t.firstChanged);
    EXPECT_EQ(m.field(F::FirstName), "Hans");
    // This name has 16 letters but 18 bytes in UTF-8, so the limit counts characters. The 17
    // letters typed next are cut back to these 16, and the caret moves from 17 to 16.
    t = m.typeName(F::LastName, "überall-Großmann", 16); // 16: stands; "ü" is no a-z
    EXPECT_FALSE(t.lastChanged);
    t = m.typeName(F::LastName, "überall-Großmannx", 17);
    EXPECT_TRUE(t.lastChanged);
    EXPECT_EQ(t.caret, 16);
    EXPECT_EQ(m.field(F::LastName), "überall-Großmann");
}

TEST_F(BrotherEditorModelTest, WithoutAutoCapitalisationTooLongNamesCutTheFirstName) {
    // With the setting off, neither the capital nor the limit of 16 applies: the 18 letters below
    // stand as typed.
    doc().settings().autoCap = 0;
    auto m = newEditor();
    EXPECT_FALSE(m.autoCapitalising());
    EXPECT_FALSE(m.typeName(F::FirstName, "johann-sebastianus", 18).firstChanged);
    EXPECT_EQ(m.field(F::FirstName), "johann-sebastianus");
    EXPECT_FALSE(m.typeName(F::LastName, "Mustermann-Schulz", 17).firstChanged); // 35 in all
    // 18 + 17 = 35 letters still fit, 18 + 18 = 36 do not. The first name then shrinks to its
    // initial and a full stop although the last name was being typed, so firstChanged is set and
    // lastChanged is not.
    const auto t = m.typeName(F::LastName, "Mustermann-Schulze", 18);
    EXPECT_TRUE(t.firstChanged);
    EXPECT_FALSE(t.lastChanged);
    EXPECT_EQ(m.field(F::FirstName), "j.");
    EXPECT_EQ(m.field(F::LastName), "Mustermann-Schulze");
}

TEST_F(BrotherEditorModelTest, ServantClearsElderAndTheStatusKeepsItsOtherBits) {
    auto stored = doc().brothers().readRecord(indexOfKey(2));
    stored.record.status = 0x42; // elder plus a bit the editor does not own
    ASSERT_TRUE(doc().brothers().writeRecord(stored.slot, stored.record));
    auto m = editorOf(2);
    ASSERT_TRUE(m.elder());
    m.setServant(true);
    EXPECT_FALSE(m.elder());
    ASSERT_TRUE(m.ok());
    // Setting servant swaps the elder bit 0x02 for 0x01 and leaves 0x40 alone: 0x42 becomes 0x41.
    EXPECT_EQ(speakers()[2].status, 0x41);
    EXPECT_EQ(speakers()[2].duties, 0x06);
}

TEST_F(BrotherEditorModelTest, FirstBrotherWithOnlyARemarkGetsAContactRecord) {
    auto m = newEditor(2);
    m.typeName(F::FirstName, "Karl", 4);
    m.typeName(F::LastName, "Neumann", 7);
    m.setField(F::Remark, "ruft gern zurück");
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(m.result().newKey, 15);
    const auto s = speakers();
    // The new brother is appended: 15 records become 16, and key 15 stands at position 15.
    ASSERT_EQ(s.size(), 16u);
    EXPECT_EQ(s[15].key, 15);
    EXPECT_EQ(s[15].congregationKey, 2);
    // Slot 0 has to end the test here, since contactSlot - 1 is used as an index below.
    ASSERT_NE(s[15].contactSlot, 0);
    const auto c = contacts();
    ASSERT_GE(c.size(), s[15].contactSlot);
    EXPECT_EQ(c[s[15].contactSlot - 1].key, 15);
    EXPECT_EQ(c[s[15].contactSlot - 1].remark, "ruft gern zurück");
    EXPECT_TRUE(doc().viewRefresh());
}

TEST_F(BrotherEditorModelTest, NewBrotherOfATakenNameAsksToOverwriteKeepingKeyAndSlot) {
    auto m = newEditor(2);
    m.typeName(F::FirstName, "Peter", 5);
    m.typeName(F::LastName, "Krüger", 6);
    m.setField(F::Phone, "0221 4242");
    f.prompt().answer(PromptAnswer::No);
    EXPECT_FALSE(m.ok());
    EXPECT_NE(f.prompt().lastText().find("Überschreiben??"), std::string::npos);
    EXPECT_EQ(speakers()[7].phone, "0221 7777");

    f.prompt().answer(PromptAnswer::Yes);
    ASSERT_TRUE(m.ok());
    const auto s = speakers();
    EXPECT_EQ(s.size(), 15u);
    EXPECT_EQ(s[7].key, 7);
    EXPECT_EQ(s[7].phone, "0221 4242");
    EXPECT_EQ(doc().brothers().size(), 14u);
}

TEST_F(BrotherEditorModelTest, TheNameIsFoundWhateverTheCaseOfItsUmlauts) {
    auto m = newEditor(1);
    m.setField(F::FirstName, "JÜRGEN");
    m.setField(F::LastName, "MÜLLER");
    f.prompt().answer(PromptAnswer::No);
    EXPECT_FALSE(m.ok());
    EXPECT_NE(f.prompt().lastText().find("Überschreiben??"), std::string::npos);
    EXPECT_EQ(speakers().size(), 15u);
}

TEST_F(BrotherEditorModelTest, ExistingBrotherMayNotTakeAnotherBrothersName) {
    const auto before = bytesOf("speakers.dat");
    auto m = editorOf(3);
    m.typeName(F::FirstName, "stefan", 6);
    m.typeName(F::LastName, "GROSS", 5);
    // This replaces the last name typed just before, so the comparison is made with the spelling
    // that has ß.
    m.setField(F::LastName, "Groß");
    EXPECT_FALSE(m.ok());
    // An existing brother is refused outright. The question whether to overwrite is asked for a
    // new brother, where there is no second record to be left over.
    EXPECT_NE(f.prompt().lastText().find("Bezeichnung existiert bereits"), std::string::npos);
    EXPECT_EQ(bytesOf("speakers.dat"), before);
}

// Namesakes in different congregations are ordinary: the name counts as taken only among the
// brothers of the congregation he is stored into.
TEST_F(BrotherEditorModelTest, ANamesakeInAnotherCongregationDoesNotTakeTheName) {
    auto added = newEditor(1); // Peter Krüger is of Köln-Süd
    added.typeName(F::FirstName, "Peter", 5);
    added.typeName(F::LastName, "Krüger", 6);
    ASSERT_TRUE(added.ok());
    EXPECT_TRUE(f.prompt().shown.empty());
    EXPECT_EQ(added.result().newKey, 15);
    auto s = speakers();
    ASSERT_EQ(s.size(), 16u);
    EXPECT_EQ(s[15].lastName, "Krüger");
    EXPECT_EQ(s[15].congregationKey, 1);
    EXPECT_EQ(s[7].congregationKey, 2);

    // Both may be changed later on, and a brother of a third congregation may take the name.
    auto first = editorOf(7);
    first.setField(F::Phone, "0221 1000");
    ASSERT_TRUE(first.ok());
    auto third = editorOf(9);
    third.typeName(F::FirstName, "Peter", 5);
    third.typeName(F::LastName, "Krüger", 6);
    ASSERT_TRUE(third.ok());
    EXPECT_TRUE(f.prompt().shown.empty());
    s = speakers();
    EXPECT_EQ(s[7].phone, "0221 1000");
    EXPECT_EQ(s[9].firstName, "Peter");

    // Moving one of them to the other's congregation finds the name taken there.
    const auto before = bytesOf("speakers.dat");
    auto moving = editorOf(15);
    moving.applyCongregation(2);
    EXPECT_FALSE(moving.ok());
    EXPECT_NE(f.prompt().lastText().find("Bezeichnung existiert bereits"), std::string::npos);
    EXPECT_EQ(bytesOf("speakers.dat"), before);
}

TEST_F(BrotherEditorModelTest, EmptyLastNameStoresNothingAndSaysNothing) {
    const auto before = bytesOf("speakers.dat");
    auto m = newEditor();
    m.typeName(F::FirstName, "Karl", 4);
    // Spaces alone count as an empty name.
    m.setField(F::LastName, "   ");
    EXPECT_FALSE(m.ok());
    EXPECT_TRUE(f.prompt().shown.empty());
    EXPECT_EQ(bytesOf("speakers.dat"), before);
}

TEST_F(BrotherEditorModelTest, TextsCodePage1252CannotHoldAreRefusedNamingTheCharacters) {
    const auto before = bytesOf("xtend.dat");
    auto m = editorOf(1);
    // Windows code page 1252 has neither the Ł nor the arrow. The refusal comes before the contact
    // file is touched, and its message lists the characters concerned.
    m.setField(F::Remark, "Łukasz → Bonn");
    EXPECT_FALSE(m.ok());
    EXPECT_EQ(f.prompt().lastText(), unstorableText("Łukasz → Bonn"));
    EXPECT_NE(f.prompt().lastText().find("Ł →"), std::string::npos);
    EXPECT_EQ(bytesOf("xtend.dat"), before);
}

TEST_F(BrotherEditorModelTest, FieldsAreCutToWhatTheirRecordHolds) {
    auto m = newEditor();
    // Sixteen digits are cut to 14 when the field is set, not when it is stored, so the field
    // already shows what the record can hold.
    m.setField(F::Phone, "0123456789012345");
    m.setField(F::Email, std::string(50, 'e'));
    m.setField(F::Address1, std::string(45, 'a'));
    EXPECT_EQ(m.field(F::Phone), "01234567890123");
    EXPECT_EQ(m.field(F::Email).size(), 45u);
    EXPECT_EQ(m.field(F::Address1).size(), 40u);
}

TEST_F(BrotherEditorModelTest, ClearingEveryContactTextFreesTheContactRecord) {
    auto m = editorOf(6);
    // Read before ok, because the brother's slot is 0 afterwards and the freed contact record
    // could no longer be found through him.
    const auto slot = speakers()[6].contactSlot;
    ASSERT_NE(slot, 0);
    for (const auto field : {F::BusinessPhone, F::Mobile, F::Email, F::Remark}) {
        // A blank counts as empty. Once these four texts are gone, the brother gives up his slot
        // and the key in the contact record becomes 0.
        m.setField(field, " ");
    }
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(speakers()[6].contactSlot, 0);
    EXPECT_EQ(contacts()[slot - 1].key, 0);
}

TEST_F(BrotherEditorModelTest, TalkSetAndSuspensionComeBackFromTheirDialogs) {
    auto m = editorOf(4);
    // The request is a copy: the changes below reach the model through applyTalkSet, and the file
    // through ok. The suspension travels the same way.
    auto copy = m.requestTalkSet();
    copy.talks.set(12, true);
    copy.talks.set(200, true);
    m.applyTalkSet(copy);
    EXPECT_EQ(m.talkButtonText(), "Ansehen / Wählen Vorträge ( 2 )");
    auto request = m.requestAvailability();
    EXPECT_EQ(request.brotherIndex, indexOfKey(4));
    EXPECT_EQ(request.use, planning::AvailabilityUse::EditWithSuspension);
    EXPECT_FALSE(request.suspended);
    request.suspended = true;
    m.applyAvailability(request);
    EXPECT_EQ(m.availabilityText(), "Suspendiert");
    ASSERT_TRUE(m.ok());
    const auto s = speakers()[4];
    EXPECT_TRUE(s.talks.test(12));
    EXPECT_TRUE(s.talks.test(200));
    EXPECT_EQ(s.status & 0x20, 0x20);
    EXPECT_EQ(s.duties, 0x10);
    // The table in memory has to agree with the status bit read from the file above.
    EXPECT_TRUE(doc().brothers().suspended(4));
}

TEST_F(BrotherEditorModelTest, DeletingABrotherPlannedInFutureWeeksClearsScheduleAndMarks) {
    auto m = editorOf(2);
    f.prompt().answer(PromptAnswer::No);
    EXPECT_FALSE(m.remove());
    EXPECT_EQ(f.prompt().lastText(), "wirklich löschen?");
    EXPECT_EQ(speakers()[2].key, 2);

    f.prompt().answer(PromptAnswer::Yes);
    ASSERT_TRUE(m.remove());
    // The record is zeroed where it stands and not cut out, so the brothers behind it keep their
    // positions.
    EXPECT_EQ(speakers()[2], data::SpeakerRecord{});
    EXPECT_EQ(doc().brothers().findByKey(2), data::BrotherTable::kNotFound);
    // A key left behind in the schedule or the marks would pass to the next holder of key 2, which
    // is the new brother added at the end of this test.
    for (const auto& w : f.records<data::WeekRecord>("history.dat")) {
        EXPECT_NE(w.chairman, 2) << w.weekNumber;
        EXPECT_NE(w.reader, 2) << w.weekNumber;
        for (const auto k : w.outSpeaker) {
            EXPECT_NE(k, 2) << w.weekNumber;
        }
    }
    for (const auto& mark : f.records<data::UnavailabilityMark>("blackout.dat")) {
        EXPECT_NE(mark.key, 2);
    }
    EXPECT_EQ(doc().homeBrothers().find(2), 0);
    EXPECT_TRUE(m.result().changed);

    // The next new brother takes the freed slot and key.
    auto next = newEditor(1);
    next.setField(F::LastName, "Neu");
    ASSERT_TRUE(next.ok());
    EXPECT_EQ(next.result().newKey, 2);
    // The count is still 15, because the freed record was reused instead of a new one being
    // appended.
    EXPECT_EQ(speakers().size(), 15u);
}

TEST_F(BrotherEditorModelTest, MovingTheTalkCoordinatorClearsHisOfficeAndMovesHisVisits) {
    auto m = editorOf(6);
    // Brother 6 leaves congregation 2, where he is talk coordinator, for congregation 5. The
    // congregation he leaves must lose his key, while his talks and his contact record stay with
    // him.
    EXPECT_EQ(m.requestCongregation(), 2);
    m.applyCongregation(5);
    EXPECT_EQ(m.congregationText(), "Versammlung - Euskirchen");
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(speakers()[6].congregationKey, 5);
    EXPECT_EQ(speakers()[6].talks.count(), 4);
    EXPECT_EQ(contacts()[speakers()[6].contactSlot - 1].remark, "nur abends");
    EXPECT_EQ(f.records<data::CongregationRecord>("cong.dat")[2].talkCoordinatorKey, 0);
    // Without a week that has speaker 6 the loop would check nothing and pass, so the test also
    // demands that one was found.
    bool planned = false;
    for (const auto& w : f.records<data::WeekRecord>("history.dat")) {
        if (w.speaker == 6) {
            planned = true;
            EXPECT_EQ(w.congregation, 5);
        }
    }
    EXPECT_TRUE(planned);
}

TEST_F(BrotherEditorModelTest, DeletingTheLastBrotherLeavesAnEmptyTableThatTakesANewOne) {
    while (!doc().brothers().empty()) {
        // The table closes up after a removal, so position 0 is a valid brother as long as the
        // table is not empty. Each removal asks, so the answer is set again in each pass.
        auto m = BrotherEditorModel(doc(), {.brotherIndex = 0});
        f.prompt().answer(PromptAnswer::Yes);
        ASSERT_TRUE(m.remove());
    }
    // The emptied records may stay in the file, but none may keep a key. Numbering then starts
    // again at 1.
    for (const auto& s : speakers()) {
        EXPECT_EQ(s.key, 0);
    }
    BrotherListModel list(doc(), {});
    EXPECT_EQ(list.rowCount(), 0u);
    // With no row to edit, the request carries no brotherIndex, which is how an editor is told to
    // create a new brother.
    EXPECT_FALSE(list.editRequest().brotherIndex);
    auto m = newEditor();
    m.setField(F::LastName, "Erster");
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(m.result().newKey, 1);
}

TEST_F(BrotherEditorModelTest, AFullTableRefusesTheNewBrotherWithAMessage) {
    auto& brothers = doc().brothers();
    for (int i = 0; !brothers.full(); ++i) {
        data::SpeakerRecord r;
        r.lastName = "Füll" + std::to_string(i);
        // add returns 0 when it takes no brother. ASSERT leaves the test then, whereas the loop
        // would otherwise go on without the table filling up.
        ASSERT_NE(brothers.add(r, {}), 0);
    }
    // Taken after the filling, so the comparison below is with the file of the full table.
    const auto before = bytesOf("speakers.dat");
    auto m = newEditor();
    m.setField(F::LastName, "Zuviel");
    EXPECT_FALSE(m.ok());
    EXPECT_NE(f.prompt().lastText().find("kein Platz"), std::string::npos);
    EXPECT_EQ(bytesOf("speakers.dat"), before);
}

// The data folder is replaced by a plain file, so that the write fails for root as well.
TEST_F(BrotherEditorModelTest, AFailedWriteShowsTheMessageAndLeavesTheFileAsItWas) {
    const fs::path dir = f.dir().path();
    const fs::path moved = dir.string() + ".moved";
    const auto before = bytesOf("speakers.dat");
    auto m = editorOf(1);
    m.setField(F::Phone, "0228 0000");
    // The editor is opened while the folder is still in place, so it is ok that first meets the
    // plain file.
    fs::rename(dir, moved);
    { std::ofstream(dir) << "not a folder"; }
    // The result is kept in a variable so that the folder is put back before the checks, one of
    // which reads the file again.
    const bool stored = m.ok();
    fs::remove(dir);
    fs::rename(moved, dir);
    EXPECT_TRUE(stored); // the change stays in memory
    EXPECT_EQ(f.prompt().lastText(),
              text::format(text::str(1231), doc().files().fullPath("speakers.dat")));
    EXPECT_EQ(bytesOf("speakers.dat"), before);
}

// Deleting when nothing can be written: each file that fails says so, and every file on disk
// stays as it was.
TEST_F(BrotherEditorModelTest, ADeletionThatCannotBeWrittenLeavesEveryFileAsItWas) {
    const fs::path dir = f.dir().path();
    const fs::path moved = dir.string() + ".moved";
    std::vector<std::vector<std::uint8_t>> before;
    for (const char* name : {"speakers.dat", "xtend.dat", "history.dat", "cong.dat"}) {
        before.push_back(bytesOf(name));
    }
    auto m = editorOf(6); // talk coordinator of Köln-Süd, with a contact record
    f.prompt().answer(PromptAnswer::Yes);
    fs::rename(dir, moved);
    { std::ofstream(dir) << "not a folder"; }
    const bool removed = m.remove();
    fs::remove(dir);
    fs::rename(moved, dir);
    EXPECT_TRUE(removed); // gone from the tables, as with every failed write
    std::vector<std::string> texts;
    for (const auto& shown : f.prompt().shown) {
        texts.push_back(shown.text);
    }
    for (const char* name : {"speakers.dat", "history.dat"}) {
        const auto failure = text::format(text::str(1231), doc().files().fullPath(name));
        EXPECT_NE(std::find(texts.begin(), texts.end(), failure), texts.end()) << name;
    }
    std::size_t i = 0;
    for (const char* name : {"speakers.dat", "xtend.dat", "history.dat", "cong.dat"}) {
        EXPECT_EQ(bytesOf(name), before[i++]) << name;
    }
}

TEST_F(BrotherEditorModelTest, StepStoresAndWalksTheListRows) {
    BrotherListModel list(doc(), {.congregation = 3});
    // The list supplies the order of the steps: the function turns the current key and a direction
    // into the next row. The editor thus walks the rows of congregation 3 and not the whole table.
    BrotherEditorModel m(doc(), list.editRequest(),
                         [&list](std::uint16_t key, int step) { return list.stepFrom(key, step); });
    EXPECT_EQ(m.field(F::LastName), "Bäcker");
    m.setField(F::Phone, "02241 4711");
    // A step stores the open brother before it moves on, so record 9 has the new number although
    // ok was not called here.
    ASSERT_TRUE(m.forward());
    EXPECT_EQ(m.field(F::LastName), "Hoß");
    EXPECT_EQ(speakers()[9].phone, "02241 4711");
    ASSERT_TRUE(m.back());
    ASSERT_TRUE(m.back());
    EXPECT_EQ(m.field(F::LastName), "Löffler");
}

} // namespace
} // namespace zelvo::editors::test
