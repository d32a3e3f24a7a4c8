#include "editors/congregation_editor_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "data/czv_doc.hpp"
#include "data/file_system.hpp"
#include "editors/congregation_list_model.hpp"
#include "editors/field_text.hpp"
#include "support/fixture_doc.hpp"
#include "support/fixture_folder.hpp"
#include "text/strings.hpp"

namespace zelvo::editors::test {
namespace {

using data::CongregationRecord;
using data::SpeakerRecord;
using platform::PromptAnswer;
using zelvo::testing::FixtureDoc;
using zelvo::testing::recordsIn;

// The fixture's congregations in table order.
constexpr const char* kBonn = "Bonn-Beuel";   // key 1, the own congregation
constexpr const char* kKoeln = "Köln-Süd";    // key 2
constexpr const char* kSiegburg = "Siegburg"; // key 3, last in the table

class CongregationEditorTest : public ::testing::Test {
protected:
    data::CZvDoc& doc() { return fixture.doc(); }
    zelvo::testing::ScriptedPrompt& prompt() { return fixture.prompt(); }
    // Raw bytes, for the tests that must prove nothing was written; records() splits the same file
    // into its slots, including slot 0, which belongs to no congregation.
    std::vector<std::uint8_t> congFile() const { return fixture.dir().read("cong.dat"); }
    std::vector<CongregationRecord> records() const {
        return fixture.records<CongregationRecord>("cong.dat");
    }
    std::size_t indexOf(std::string_view name) {
        const auto& t = doc().congregations();
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t.at(i).name == name) {
                return i;
            }
        }
        // A function with a return value cannot use the fatal assertions, so the failure is
        // recorded and the test goes on with index 0.
        ADD_FAILURE() << "no congregation " << name;
        return 0;
    }
    CongregationEditorModel openFromList(std::string_view name) {
        // The callback asks the list for the next key when the editor moves. It captures the
        // fixture, which outlives the models local to a test.
        return CongregationEditorModel::fromList(
            doc(), indexOf(name),
            [this](std::uint16_t key, int step) { return list.neighbour(key, step); });
    }

    // Declared before the list, which is built from its document and has to be destroyed first.
    FixtureDoc fixture;
    CongregationListModel list{fixture.doc(), false};
};

TEST_F(CongregationEditorTest, OpensWithTheRecordsFieldsAndButtons) {
    auto m = openFromList(kKoeln);
    EXPECT_FALSE(m.newMode());
    EXPECT_EQ(m.windowTitle(), kKoeln);
    EXPECT_EQ(m.fields().address1, "Bonner Straße 200");
    EXPECT_EQ(m.fields().timeOdd, "09:30");
    EXPECT_EQ(m.fields().timeEven, "10:00");
    EXPECT_EQ(m.weekdayText(false), "Sonntag") << "a stored 0 is Sunday";
    EXPECT_EQ(m.weekdayText(true), "Samstag") << "a stored 6 is Saturday";
    EXPECT_EQ(m.brothersText(), "Brüder ( 3 )");
    EXPECT_TRUE(m.officersVisible());
    EXPECT_EQ(m.officerText(Officer::TalkCoordinator), "Vortragskoordinator - Klaus Öztürk");
    EXPECT_EQ(m.officerText(Officer::Secretary), "Sekretär");
    EXPECT_EQ(m.circuitText(), "Kreis - NRW 12");
    EXPECT_TRUE(m.moveVisible());
    EXPECT_FALSE(m.createVisible());
    EXPECT_TRUE(m.nameEnabled());
}

TEST_F(CongregationEditorTest, OkWritesTheRecordInPlaceAndLeavesTheOthers) {
    const auto before = records();
    auto m = openFromList(kKoeln);
    auto f = m.fields();
    f.name = "Köln-Süd-Ost   ";
    f.phone1 = "0221 12345678901"; // 16 characters: one more than the field takes
    f.timeEven = "";
    m.setFields(f);
    // The field holds what the record stores: what is seen is what is written.
    EXPECT_EQ(m.fields().phone1, "0221 123456789");
    m.setName(std::string(50, 'x'));
    EXPECT_EQ(m.fields().name, std::string(48, 'x'));
    m.setName(f.name);
    m.nextWeekday(false); // Sunday -> Monday
    m.applyOfficer(Officer::Secretary, 7);
    ASSERT_TRUE(m.ok());
    EXPECT_TRUE(m.changed());
    EXPECT_TRUE(doc().viewRefresh());

    const auto after = records();
    ASSERT_EQ(after.size(), before.size());
    const CongregationRecord& r = after[2];
    EXPECT_EQ(r.name, "Köln-Süd-Ost");
    EXPECT_EQ(r.phone1, "0221 123456789") << "14 characters are stored";
    EXPECT_EQ(r.meetingTimeEven, "");
    EXPECT_EQ(r.weekdayOdd, 1);
    EXPECT_EQ(r.weekdayEven, 6);
    EXPECT_EQ(r.secretaryKey, 7);
    EXPECT_EQ(r.key, 2);
    for (std::size_t s : {0u, 1u, 3u, 4u, 5u}) {
        EXPECT_EQ(after[s], before[s]) << "slot " << s;
    }
    EXPECT_EQ(doc().congregations().at(indexOf("Köln-Süd-Ost")).secretaryKey, 7);
}

TEST_F(CongregationEditorTest, SundayIsStoredAsZero) {
    auto m = openFromList(kSiegburg); // odd years Saturday (6)
    EXPECT_EQ(m.weekdayText(false), "Samstag");
    // Weekdays run from 0 for Sunday to 6 for Saturday, so the step from 6 wraps to 0 and the next
    // one gives 1.
    m.nextWeekday(false);
    EXPECT_EQ(m.weekdayText(false), "Sonntag");
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(records()[3].weekdayOdd, 0);
    m.nextWeekday(false);
    EXPECT_EQ(m.weekdayText(false), "Montag") << "Sunday is followed by Monday";
}

TEST_F(CongregationEditorTest, RenamingToAnotherNameIsRefusedAndOwnNameInOtherCaseAccepted) {
    const auto before = congFile();
    auto m = openFromList(kSiegburg);
    // Names are compared without regard to case, umlauts included, and the message quotes the
    // stored spelling. The refused name is not stored: ok() lets the editor close, yet changed()
    // stays false.
    m.setName("KÖLN-SÜD");
    EXPECT_TRUE(m.ok()) << "the editor closes in any case";
    ASSERT_EQ(prompt().shown.size(), 1u);
    EXPECT_EQ(prompt().lastText(), "Köln-Süd Bezeichnung existiert bereits\n\n");
    EXPECT_EQ(prompt().shown.back().buttons, platform::PromptButtons::Ok);
    EXPECT_EQ(congFile(), before);
    EXPECT_FALSE(m.changed());

    auto again = openFromList(kSiegburg);
    // The comparison leaves out the record being edited, so its own name in another case is stored
    // without a further prompt.
    again.setName("SIEGBURG");
    EXPECT_TRUE(again.ok());
    EXPECT_EQ(prompt().shown.size(), 1u);
    EXPECT_EQ(records()[3].name, "SIEGBURG");
}

TEST_F(CongregationEditorTest, TextsThatCannotBeStoredAreRefusedWithTheirCharacters) {
    const auto before = congFile();
    auto m = openFromList(kKoeln);
    auto f = m.fields();
    // Of these letters "Ł" and "ź" are named as unstorable while "ó" is not. Unlike a taken name,
    // this keeps the editor open, and forward() refuses as well because moving stores first.
    f.address2 = "50968 Łódź";
    m.setFields(f);
    EXPECT_FALSE(m.ok()) << "the editor stays open to mend the text";
    ASSERT_EQ(prompt().shown.size(), 1u);
    EXPECT_EQ(prompt().lastText(), unstorableText("50968 Łódź"));
    EXPECT_NE(prompt().lastText().find(": Ł ź"), std::string::npos);
    EXPECT_FALSE(m.forward());
    EXPECT_EQ(m.windowTitle(), kKoeln);
    EXPECT_EQ(congFile(), before);
}

TEST_F(CongregationEditorTest, ForwardAndBackGoRoundTheEndsAndStore) {
    auto m = openFromList(kSiegburg);
    m.setName("Siegburg-Zentrum");
    ASSERT_TRUE(m.forward());
    EXPECT_EQ(m.windowTitle(), kBonn) << "after the last comes the first";
    // The change is stored before the editor leaves the record. The list finds neighbours by key,
    // so the new name does not disturb the way back.
    EXPECT_EQ(records()[3].name, "Siegburg-Zentrum");
    ASSERT_TRUE(m.back());
    EXPECT_EQ(m.windowTitle(), "Siegburg-Zentrum");
    ASSERT_TRUE(m.back());
    EXPECT_EQ(m.windowTitle(), kKoeln);
}

TEST_F(CongregationEditorTest, ForCongregationHidesMovingAndFixesTheName) {
    auto m = CongregationEditorModel::forCongregation(doc(), 3);
    EXPECT_EQ(m.windowTitle(), kSiegburg);
    EXPECT_FALSE(m.moveVisible());
    EXPECT_FALSE(m.nameEnabled());
    EXPECT_FALSE(m.remove());
    EXPECT_TRUE(prompt().shown.empty());
}

TEST_F(CongregationEditorTest, DeletingTheOwnCongregationClearsItsBrothersAndTheSetting) {
    auto m = openFromList(kBonn);
    prompt().answer(PromptAnswer::No);
    EXPECT_FALSE(m.remove());
    EXPECT_EQ(records()[1].key, 1);

    prompt().answer(PromptAnswer::Yes);
    ASSERT_TRUE(m.remove());
    EXPECT_EQ(prompt().lastText(), "wirklich löschen?");
    // The slot stays in the file as an empty record, so the congregations behind it keep slots
    // that match their keys. The own congregation is gone with it: the setting falls to 0 in the
    // document and the INI file, and its brothers no longer refer to it.
    EXPECT_EQ(records()[1], CongregationRecord{}) << "the slot is zeroed";
    EXPECT_EQ(doc().congregations().size(), 4u);
    EXPECT_EQ(doc().ownCongregation(), 0u);
    for (const auto& s : fixture.records<SpeakerRecord>("speakers.dat")) {
        EXPECT_NE(s.congregationKey, 1) << s.firstName;
    }
    EXPECT_NE(fixture.dir().readText("zelvod.INI").find("Number=0"), std::string::npos);
    EXPECT_TRUE(doc().viewRefresh());
}

// The key of a deleted congregation is given to the next one added: the schedule on disk
// must not keep it, or the new congregation would inherit the old one's visits.
TEST_F(CongregationEditorTest, DeletingACongregationPlannedInTheScheduleClearsItFromTheFile) {
    const auto planned = [this] {
        int n = 0;
        for (const auto& w : fixture.records<data::WeekRecord>("history.dat")) {
            // The first week held is history that is never changed.
            if (w.weekNumber > doc().firstWeekHeld() + 1) {
                n += w.congregation == 2 ? 1 : 0;
                n += static_cast<int>(
                    std::count(w.outCongregation.begin(), w.outCongregation.end(), 2));
            }
        }
        return n;
    };
    ASSERT_GT(planned(), 0);
    auto m = openFromList(kKoeln);
    prompt().answer(PromptAnswer::Yes);
    ASSERT_TRUE(m.remove());
    EXPECT_EQ(planned(), 0);
    for (const auto& s : fixture.records<SpeakerRecord>("speakers.dat")) {
        EXPECT_NE(s.congregationKey, 2) << s.firstName;
    }

    CongregationRecord r;
    r.name = "Neu";
    EXPECT_EQ(doc().storeCongregation(r, std::nullopt), 2);
    EXPECT_EQ(planned(), 0);
}

TEST_F(CongregationEditorTest, BrothersNeedAName) {
    auto m = openFromList(kKoeln);
    m.setName("");
    EXPECT_FALSE(m.requestBrothers());
    EXPECT_EQ(prompt().lastText(), "Bitte Versammlungsnamen eingeben");
    // The request for the focus is handed out once: the first call returns it and clears it.
    EXPECT_TRUE(m.takeNameFocus());
    EXPECT_FALSE(m.takeNameFocus());
    m.setName(kKoeln);
    EXPECT_TRUE(m.requestBrothers());
    m.applyBrothers();
    EXPECT_TRUE(m.changed());
}

TEST_F(CongregationEditorTest, OfficerRequestNamesTheRoleAndThePresentOfficer) {
    auto m = openFromList(kKoeln);
    const auto r = m.requestOfficer(Officer::TalkCoordinator);
    EXPECT_EQ(r.title, "Wähle Vortragskoordinator");
    EXPECT_EQ(r.congregationKey, 2);
    EXPECT_EQ(r.presentKey, 6);
    EXPECT_TRUE(m.applyMap("eine-sehr-lange-kartendatei-mit-namen.jpg"));
    EXPECT_EQ(m.mapFile(), "eine-sehr-lange-kartendatei");
    EXPECT_TRUE(prompt().shown.empty());
    EXPECT_FALSE(m.applyMap("карта.jpg")) << "code page 1252 cannot hold the name";
    EXPECT_EQ(m.mapFile(), "eine-sehr-lange-kartendatei");
    EXPECT_NE(prompt().lastText().find("карта.jpg"), std::string::npos);
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(records()[2].mapFile, "eine-sehr-lange-kartendatei");
}

TEST_F(CongregationEditorTest, NewCongregationWithATakenNameAsksToOverwrite) {
    // No index means a new congregation, and a new one has no neighbours to move to, so the
    // callback is left empty.
    auto no = CongregationEditorModel::fromList(doc(), std::nullopt, {});
    const auto before = congFile();
    no.setName("köln-süd");
    prompt().answer(PromptAnswer::No);
    EXPECT_FALSE(no.create());
    EXPECT_EQ(prompt().lastText(), "Köln-Süd Bezeichnung existiert bereits\n\nÜberschreiben??");
    EXPECT_EQ(prompt().shown.back().defaultAnswer, PromptAnswer::No);
    EXPECT_TRUE(no.newMode());
    EXPECT_EQ(congFile(), before);

    auto yes = CongregationEditorModel::fromList(doc(), std::nullopt, {});
    auto f = yes.fields();
    f.name = "Köln-Süd";
    f.address1 = "Neue Straße 1";
    yes.setFields(f);
    prompt().answer(PromptAnswer::Yes);
    ASSERT_TRUE(yes.create());
    EXPECT_EQ(yes.key(), 2) << "the overwritten congregation keeps its key";
    EXPECT_EQ(records()[2].address1, "Neue Straße 1");
    // Overwriting reuses slot 2 and adds no record, so the table still holds 5.
    EXPECT_EQ(doc().congregations().size(), 5u);
}

// An empty data folder: the first congregation.
class EmptyFolderEditorTest : public ::testing::Test {
protected:
    // The order matters: members are initialised from top to bottom, and doc needs the folder, the
    // prompt and the clock, while created needs doc.
    zelvo::testing::TempDir dir;
    zelvo::testing::ScriptedPrompt prompt;
    platform::FixedClock clock{zelvo::testing::kFixtureToday};
    data::CZvDoc doc{dir.path(), dir / "zelvod.INI", prompt, clock};
    bool created = doc.create();
};

TEST_F(EmptyFolderEditorTest, TheFirstCongregationIsAddedWithAnlegen) {
    ASSERT_TRUE(created);
    CongregationListModel list(doc, false);
    EXPECT_TRUE(list.focusOnAdd());
    ASSERT_EQ(list.activate(), CongregationListModel::Step::EditNew);
    auto m = CongregationEditorModel::fromList(doc, std::nullopt, {});
    EXPECT_TRUE(m.newMode());
    EXPECT_EQ(m.windowTitle(), "Neue Versammlung");
    EXPECT_FALSE(m.brothersVisible());
    EXPECT_FALSE(m.circuitVisible());
    EXPECT_FALSE(m.moveVisible());
    m.setName("Gö");
    EXPECT_FALSE(m.createVisible());
    m.setName("Göt");
    EXPECT_TRUE(m.createVisible()) << "from the third character on";
    ASSERT_TRUE(m.create());
    EXPECT_FALSE(m.newMode());
    EXPECT_EQ(m.key(), 1);
    EXPECT_EQ(m.windowTitle(), "Göt");
    EXPECT_TRUE(m.moveVisible());
    EXPECT_EQ(recordsIn<CongregationRecord>(dir.read("cong.dat")).size(), 2u);

    list.afterEditor(m.changed(), m.storedKey());
    EXPECT_EQ(list.rows(), std::vector<std::string>{"Göt"});
    EXPECT_EQ(list.selected(), 0);
}

TEST_F(EmptyFolderEditorTest, AFullTableAddsNothing) {
    ASSERT_TRUE(created);
    // storeCongregation() gives a new record its key and returns it, or 0 on failure, so the
    // assertion also ends the loop if storing fails before the table is full. The growing size
    // keeps the names distinct: "V0", "V1" and so on.
    while (!doc.congregations().full()) {
        CongregationRecord r;
        r.name = "V" + std::to_string(doc.congregations().size());
        ASSERT_NE(doc.storeCongregation(r, std::nullopt), 0);
    }
    const auto before = dir.read("cong.dat");
    auto m = CongregationEditorModel::fromList(doc, std::nullopt, {});
    m.setName("Noch eine");
    EXPECT_FALSE(m.create());
    EXPECT_TRUE(m.newMode()) << "what was typed stays in the editor";
    EXPECT_EQ(dir.read("cong.dat"), before);
}

TEST_F(EmptyFolderEditorTest, DeletingTheLastCongregationEmptiesTheList) {
    CongregationRecord r;
    r.name = "Einzige";
    ASSERT_EQ(doc.storeCongregation(r, std::nullopt), 1);
    CongregationListModel list(doc, false);
    auto m = CongregationEditorModel::fromList(doc, list.selectedIndex(), {});
    prompt.answer(PromptAnswer::Yes);
    ASSERT_TRUE(m.remove());
    list.afterEditor(m.changed(), m.storedKey());
    EXPECT_TRUE(list.rows().empty());
    EXPECT_EQ(list.selected(), -1);
    EXPECT_EQ(list.activate(), CongregationListModel::Step::EditNew);
    // Deleting does not shorten the file: slot 0 and the cleared slot 1 remain as two empty
    // records.
    EXPECT_EQ(recordsIn<CongregationRecord>(dir.read("cong.dat")),
              std::vector<CongregationRecord>(2));
}

// The disk, but record writes into "cong.dat" fail while `failing` is set.
class FailingCongFile final : public data::FileSystem {
public:
    bool isFile(const std::filesystem::path& p) const override { return real.isFile(p); }
    std::uintmax_t sizeOf(const std::filesystem::path& p) const override { return real.sizeOf(p); }
    std::optional<data::Bytes> readAll(const std::filesystem::path& p) const override {
        return real.readAll(p);
    }
    std::optional<data::Bytes> readAt(const std::filesystem::path& p, std::uintmax_t o,
                                      std::size_t n) const override {
        return real.readAt(p, o, n);
    }
    bool writeWhole(const std::filesystem::path& p, data::ByteSpan b) override {
        return real.writeWhole(p, b);
    }
    bool writeAt(const std::filesystem::path& p, std::uintmax_t o, data::ByteSpan b) override {
        // The switch is tested first, so a refused write never reaches the disk. Positioned writes
        // to this one file name fail, while writeWhole() still goes through.
        return !(failing && p.filename() == "cong.dat") && real.writeAt(p, o, b);
    }
    bool rename(const std::filesystem::path& f, const std::filesystem::path& t) override {
        return real.rename(f, t);
    }
    bool remove(const std::filesystem::path& p) override { return real.remove(p); }

    data::RealFileSystem real;
    bool failing = false;
};

TEST(CongregationEditorWriteFailure, ShowsTheMessageAndLeavesTheFile) {
    zelvo::testing::TempDir dir;
    zelvo::testing::copyFixture(dir.path());
    zelvo::testing::ScriptedPrompt prompt;
    platform::FixedClock clock{zelvo::testing::kFixtureToday};
    FailingCongFile fs;
    data::CZvDoc doc(dir.path(), fs, dir / "zelvod.INI", prompt, clock);
    ASSERT_TRUE(doc.create());
    const auto before = dir.read("cong.dat");
    // Set after create() and after the bytes are read, so loading runs undisturbed.
    fs.failing = true;

    auto m = CongregationEditorModel::forCongregation(doc, 2);
    auto f = m.fields();
    f.address1 = "Neue Straße 1";
    m.setFields(f);
    // A failed write does not keep the editor open: ok() returns true, and the user learns of the
    // failure from the message.
    EXPECT_TRUE(m.ok());
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.lastText(), doc.files().writeFailureText("cong.dat"));
    EXPECT_EQ(dir.read("cong.dat"), before);
}

} // namespace
} // namespace zelvo::editors::test
