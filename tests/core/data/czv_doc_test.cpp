/*
 * Drives CZvDoc from start to shutdown against small data files whose bytes the tests build
 * themselves. A test writes its files and settings, lets create() load them, calls an operation
 * and then compares the tables in memory, the bytes on disk and the messages the scripted prompt
 * recorded. Because loading happens in create(), files, settings and clock have to be in place
 * before the start, or be followed by a reload. The prompt and the clock belong to the fixture and
 * are shared with the document, so answers can still be queued after it has started.
 */
#include "data/czv_doc.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "data/file_system.hpp"
#include "platform/clock.hpp"
#include "slot_file_fixture.hpp"
#include "support/record_bytes.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

namespace fs = std::filesystem;
using platform::PromptAnswer;
using testing::congFile;
using testing::congregation;
using testing::ScriptedPrompt;
using testing::slotBytes;
using testing::speaker;
using testing::speakerFile;
using testing::TempDir;

// Zero-based index of the first week a document holds when the clock says 2024; StartIn2024 pins
// it. Other tests place weeks relative to it, because the document treats this very week as
// history and leaves it alone when brothers or congregations are deleted or moved, while later
// weeks are changed.
constexpr unsigned kF2024 = 780;

// Returns bare names in a set, so a comparison does not depend on the order in which the directory
// is iterated. Subdirectories are listed by name but not entered.
std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        out.insert(e.path().filename().string());
    }
    return out;
}

// Takes a zero-based index but stores a one-based number: week(780) has weekNumber 781. That keeps
// the record for index 0 distinct from a blank one, whose number is zero.
WeekRecord week(unsigned weekIndex) {
    WeekRecord w;
    w.weekNumber = static_cast<std::uint16_t>(weekIndex + 1);
    w.flags = kWeekHasData;
    return w;
}

// The general record helpers tied to WeekRecord, turning weeks into the bytes of history.dat and
// back again.
constexpr auto historyFile = testing::fileOf<WeekRecord>;
constexpr auto readHistory = testing::recordsIn<WeekRecord>;

// Looks a week up by zero-based index, so index 783 matches the stored number 784. The result
// points into the vector passed in and is null when the week is absent; callers keep that vector
// in a local variable and check for null before they dereference.
const WeekRecord* findWeek(const std::vector<WeekRecord>& weeks, unsigned weekIndex) {
    for (const auto& w : weeks) {
        if (w.weekNumber == weekIndex + 1) {
            return &w;
        }
    }
    return nullptr;
}

// Holds what a document depends on. Tests keep the document in a local variable or in a derived
// fixture, so it is destroyed before the prompt, the clock and the directories.
class CZvDocTest : public ::testing::Test {
protected:
    // Only constructs the document; nothing is loaded until create() runs. The tag picks the
    // language build, which decides which old file names are recognised and how names are sorted.
    std::unique_ptr<CZvDoc> makeDoc(const std::string& tag = "Deu") {
        return std::make_unique<CZvDoc>(data.path(), settingsPath(), prompt, clock, tag);
    }
    // Uses EXPECT_TRUE because the fatal ASSERT macros return without a value and cannot be used
    // in a function that returns the document.
    std::unique_ptr<CZvDoc> started(const std::string& tag = "Deu") {
        auto doc = makeDoc(tag);
        EXPECT_TRUE(doc->create());
        return doc;
    }
    // The settings live in a directory of their own, so a test can list the data directory exactly
    // and check separately that a start writes no settings.
    fs::path settingsPath() const { return settingsDir / "zelvod.INI"; }
    // Writes through a separate store on the same path. A document notices the new key only when
    // it reads the settings, so call this before started() or before reloadAll().
    void setOwn(std::uint32_t key) { SettingsStore(settingsPath()).writeOwnCongregation(key); }

    TempDir data;
    TempDir settingsDir;
    ScriptedPrompt prompt;
    platform::FixedClock clock{{2024, 3, 15}};
};

// The two 256-byte files hold one blank record each. Slot 0 of speakers.dat and cong.dat stays
// blank, so that a record's key equals its slot number and key 0 can mean none. xtend.dat starts
// with one blank record of 128 bytes.
TEST_F(CZvDocTest, FirstStartInAnEmptyDirectoryCreatesExactlyThreeFiles) {
    auto doc = started();
    EXPECT_EQ(filesIn(data.path()),
              (std::set<std::string>{"speakers.dat", "cong.dat", "xtend.dat"}));
    EXPECT_EQ(data.read("speakers.dat"), testing::zeros(256));
    EXPECT_EQ(data.read("cong.dat"), testing::zeros(256));
    EXPECT_EQ(data.read("xtend.dat"), testing::zeros(128));
    EXPECT_TRUE(filesIn(settingsDir.path()).empty());
    EXPECT_TRUE(prompt.shown.empty());
    // Neither talk.dat nor topic.dat exists at this point, so the talks and the ten topics come
    // from built-in defaults, and loading them does not write them out.
    EXPECT_EQ(doc->talks().at(0).label, "1");
    EXPECT_EQ(doc->talks().at(230).label, "S-31");
    EXPECT_EQ(doc->topics().size(), 10u);
    EXPECT_TRUE(doc->brothers().empty());
    EXPECT_TRUE(doc->congregations().empty());
    EXPECT_EQ(doc->weeks().count(), 1000u);
}

// Both leftovers get the same age, so only the suffix tells them apart: digits alone, as in 5150,
// mark a temporary file to remove, while 12x is left in place.
TEST_F(CZvDocTest, StartRemovesTemporaryFilesOfInterruptedWritesFromBeforeIt) {
    data.write("history.dat", historyFile({week(kF2024 + 3)}));
    data.write(".history.dat.tmp5150", std::string("torn"));
    data.write(".history.dat.tmp12x", std::string("not ours"));
    // Taken from the file system's own clock, since last_write_time needs that type of time point.
    // Files written a moment ago would carry a time close to the start, hence the two hours.
    const auto beforeStart = fs::file_time_type::clock::now() - std::chrono::hours(2);
    fs::last_write_time(data / ".history.dat.tmp5150", beforeStart);
    fs::last_write_time(data / ".history.dat.tmp12x", beforeStart);
    auto doc = started();
    EXPECT_EQ(doc->removedTempFiles(), std::vector<std::string>{".history.dat.tmp5150"});
    EXPECT_FALSE(data.exists(".history.dat.tmp5150"));
    EXPECT_TRUE(data.exists(".history.dat.tmp12x"));
    EXPECT_EQ(readHistory(data.read("history.dat")).size(), 1u) << "the data file is untouched";
    EXPECT_EQ(doc->startFailure(), StartFailure::None);
}

TEST_F(CZvDocTest, ContactFileThatCannotBeCreatedShowsTheWriteFailureMessage) {
    // A directory that already has the file's name makes creating the file fail whatever rights
    // the user has. The start still succeeds and reports the failure in a single message.
    fs::create_directory(data.path() / "xtend.dat");
    auto doc = started();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.lastText(), text::format(text::str(1231), doc->files().fullPath("xtend.dat")));
    EXPECT_TRUE(fs::is_directory(data.path() / "xtend.dat"));
}

TEST_F(CZvDocTest, StartIn2024) {
    auto doc = started();
    EXPECT_EQ(doc->firstWeekHeld(), kF2024);
    EXPECT_EQ(doc->weeks().first(), kF2024);
    // Weeks before the window read as blank records instead of failing. Week 780 is the first one
    // held and already carries its number 781, although there is no history file.
    EXPECT_EQ(doc->weeks().week(779), WeekRecord{});
    EXPECT_EQ(doc->weeks().week(0), WeekRecord{});
    EXPECT_EQ(doc->weeks().week(kF2024).weekNumber, kF2024 + 1);
    EXPECT_EQ(doc->today().year, 2024);
    EXPECT_EQ(doc->today().month, 3);
    EXPECT_EQ(doc->today().day, 15);
    EXPECT_EQ(doc->today().twoDigitYear, 24);
    EXPECT_EQ(doc->today().dateText, "240315");
    // Friday 15 March 2024: the current week is the one of Monday 18 March.
    EXPECT_EQ(calendar::mondayOfWeek(doc->currentWeek() + 1), "240318");
    EXPECT_EQ(doc->firstShownWeek(), doc->currentWeek());
    EXPECT_FALSE(doc->viewRefresh());
    EXPECT_FALSE(doc->firstNameFirst());
}

TEST_F(CZvDocTest, YearsBefore2010KeepTheWindowAtWeekZero) {
    // The clock has to be changed before started(), which derives the window from the year.
    clock.set({2009, 6, 1});
    auto doc = started();
    EXPECT_EQ(doc->firstWeekHeld(), 0u);
}

// Capacity is the number of whole records plus a fixed reserve. Ten speakers give 10 + 305 = 315,
// and two circuits of 32 bytes give 2 + 55 = 57. The 100 bytes after the third congregation are
// not a whole record, so the result is 3 + 305 = 308.
TEST_F(CZvDocTest, CapacitiesComeFromTheFileSizes) {
    data.write("speakers.dat", testing::zeros(10 * 256));
    data.write("cong.dat", testing::zeros(3 * 256 + 100));
    data.write("circuit.dat", testing::zeros(2 * 32));
    data.write("blackout.dat", testing::zeros(5 * 8));
    auto doc = started();
    EXPECT_EQ(doc->capacities().brothers, 315u);
    EXPECT_EQ(doc->brothers().capacity(), 315u);
    EXPECT_EQ(doc->capacities().congregations, 308u);
    EXPECT_EQ(doc->capacities().circuits, 57u);
    EXPECT_EQ(doc->capacities().hosts, 55u);
    EXPECT_EQ(doc->capacities().topics, 105u);
    // This figure depends on the capacity for brothers as well as on its own file: 5 + 2 * 315 +
    // 405 = 1040.
    EXPECT_EQ(doc->capacities().unavailability, 5u + 2 * 315 + 405);
    EXPECT_EQ(doc->capacities().specialEvents, 105u);
    EXPECT_EQ(doc->capacities().talks, 258u);
    EXPECT_EQ(doc->capacities().homeBrothers, 100u);
}

// Three old names have a free target and are renamed. Istwa.dat does not, since history.dat is
// already there, so week 801 stays in use and week 800 is not merged in.
TEST_F(CZvDocTest, HaitianCreoleFilesAreRenamedOnlyWhenTheNewNameIsFree) {
    const auto cong = congFile({congregation(1, "Pòtoprens")});
    const auto speakers = speakerFile({speaker(1, "Jan", "Pyè")});
    data.write("Kong.dat", cong);
    data.write("Orat\xE8.dat", speakers);                 // the code page 1252 name, byte 0xE8
    data.write("Sij\xC3\xA8.dat", std::string(48, '\0')); // the UTF-8 spelling is found too
    data.write("Istwa.dat", historyFile({week(800)}));
    data.write("history.dat", historyFile({week(801)}));
    auto doc = started("HT");
    EXPECT_FALSE(data.exists("Kong.dat"));
    // Comparing the bytes shows that the content was carried over unchanged, and the table check
    // after it shows that the rename came before loading.
    EXPECT_EQ(data.read("cong.dat"), cong);
    EXPECT_EQ(doc->congregations().displayName(0), "Pòtoprens");
    EXPECT_FALSE(data.exists("Orat\xE8.dat"));
    EXPECT_EQ(doc->brothers().displayName(0, false), "Jan Pyè");
    EXPECT_TRUE(data.exists("topic.dat"));
    EXPECT_TRUE(data.exists("Istwa.dat")) << "both exist: both stay";
    EXPECT_EQ(data.read("history.dat"), historyFile({week(801)}));
}

TEST_F(CZvDocTest, HaitianCreoleFilesAreRenamedWhereTheDataFilesLive) {
    // Files in memory, under a folder that is nowhere on disk: the renames must see them there.
    MemoryFileSystem memory;
    // The path must not exist on disk. A rename that went to the real disk would find nothing
    // there, and Kong.dat would still be in memory afterwards.
    const fs::path folder = "/nonexistent/zelvo-haitian";
    const auto cong = congFile({congregation(1, "Pòtoprens")});
    memory.put(folder / "Kong.dat", cong);
    memory.put(folder / "Orat\xE8.dat", speakerFile({speaker(1, "Jan", "Pyè")}));
    memory.put(folder / "Istwa.dat", historyFile({week(800)}));
    memory.put(folder / "history.dat", historyFile({week(801)}));
    CZvDoc doc(folder, memory, settingsPath(), prompt, clock, "HT");
    ASSERT_TRUE(doc.create());

    EXPECT_EQ(memory.find(folder / "Kong.dat"), nullptr);
    ASSERT_NE(memory.find(folder / "cong.dat"), nullptr);
    EXPECT_EQ(*memory.find(folder / "cong.dat"), cong);
    EXPECT_EQ(doc.congregations().displayName(0), "Pòtoprens");
    EXPECT_EQ(memory.find(folder / "Orat\xE8.dat"), nullptr);
    EXPECT_EQ(doc.brothers().displayName(0, false), "Jan Pyè");
    EXPECT_NE(memory.find(folder / "Istwa.dat"), nullptr) << "both exist: both stay";
    // The rename is recorded in the load report under the old name, with the new name in the note.
    const auto& files = doc.lastLoadReport().files;
    const auto kong = std::find_if(files.begin(), files.end(),
                                   [](const FileLoadStats& f) { return f.file == "Kong.dat"; });
    ASSERT_NE(kong, files.end());
    EXPECT_EQ(kong->note, "renamed to \"cong.dat\"");
    EXPECT_FALSE(fs::exists(folder));
}

// Without the HT tag the old name means nothing: the file stays where it is and its congregation
// is not loaded.
TEST_F(CZvDocTest, HaitianCreoleNamesAreLeftAloneInOtherBuilds) {
    data.write("Kong.dat", congFile({congregation(1, "A")}));
    auto doc = started();
    EXPECT_TRUE(data.exists("Kong.dat"));
    EXPECT_TRUE(doc->congregations().empty());
}

// Old entries are 96 bytes long and new ones 128, so three of them grow from 288 to 384 bytes.
// Contact records have no blank slot in front: zero-based slot 1 holds key 2. The old file is kept
// after the conversion.
TEST_F(CZvDocTest, OldContactFileIsConvertedAtStart) {
    Bytes old(3 * 96, 0);
    for (std::size_t i = 0; i < 3; ++i) {
        old[i * 96] = static_cast<std::uint8_t>(i + 1);
        old[i * 96 + 82] = 'X'; // beyond the three texts: not taken over
    }
    // Offset 34 of the second entry, byte 130 of the file, is where the e-mail text begins. The X
    // at offset 82 of the same entry must not turn up in the remark.
    old[96 + 34] = 'm';
    data.write("extend.dat", old);
    auto doc = started();
    const auto xtend = data.read("xtend.dat");
    ASSERT_EQ(xtend.size(), 3 * 128u);
    EXPECT_EQ(doc->brothers().contacts().count(), 3u);
    EXPECT_EQ(ContactRecord::fromBytes(slotBytes(xtend, 128, 1)).key, 2u);
    EXPECT_EQ(ContactRecord::fromBytes(slotBytes(xtend, 128, 1)).email, "m");
    EXPECT_EQ(ContactRecord::fromBytes(slotBytes(xtend, 128, 1)).remark, "");
    EXPECT_TRUE(data.exists("extend.dat"));
}

// Here an existing speakers.dat does not block the old file, unlike in the Haitian Creole build.
// The one in place holds no speaker, so oratori.dat is larger and takes over its name.
TEST_F(CZvDocTest, ItalianBuildTakesTheLargerOldSpeakerFile) {
    data.write("speakers.dat", speakerFile({}));
    data.write("oratori.dat", speakerFile({speaker(1, "Mario", "Rossi")}));
    auto doc = started("italian");
    EXPECT_FALSE(data.exists("oratori.dat"));
    ASSERT_EQ(doc->brothers().size(), 1u);
    EXPECT_EQ(doc->brothers().displayName(0, false), "Mario Rossi");
}

// The two names sort in opposite ways: Abel Costa (key 2) comes first by first name, Bruno Alves
// (key 1) by last name. Both documents read the same directory, so only the tag makes the
// difference.
TEST_F(CZvDocTest, PortugueseBuildSortsByFirstName) {
    data.write("speakers.dat",
               speakerFile({speaker(1, "Bruno", "Alves"), speaker(2, "Abel", "Costa")}));
    auto ptg = started("ptg");
    EXPECT_TRUE(ptg->firstNameFirst());
    EXPECT_EQ(ptg->brothers().keyAt(0), 2u);
    auto deu = started();
    EXPECT_EQ(deu->brothers().keyAt(0), 1u);
}

TEST_F(CZvDocTest, LoadReportCoversEveryFile) {
    auto file = speakerFile({speaker(1, "A", "A"), speaker(5, "B", "B")});
    // The file is now 3 * 256 + 7 = 775 bytes: blank slot 0, two speakers and a tail of 7 bytes.
    // The tail counts as a record read, which gives four.
    file.resize(file.size() + 7);
    data.write("speakers.dat", file);
    auto doc = started();
    const auto& report = doc->lastLoadReport();
    for (const char* name :
         {"speakers.dat", "xtend.dat", "cong.dat", "circuit.dat", "hospital.dat", "talk.dat",
          "topic.dat", "history.dat", "blackout.dat", "wishlist.dat", "special.dat"}) {
        // Files that do not exist on disk, such as circuit.dat here, must have an entry too.
        EXPECT_NE(report.statsOf(name), nullptr) << name;
    }
    EXPECT_EQ(report.statsOf("speakers.dat")->read, 4u);
    EXPECT_EQ(report.statsOf("speakers.dat")->kept, 2u);
    EXPECT_EQ(report.issuesOf("speakers.dat").size(), 2u); // key 5 in slot 2; the partial record
}

TEST_F(CZvDocTest, DeletingCongregationTwoOfThree) {
    data.write("cong.dat",
               congFile({congregation(1, "A"), congregation(2, "B"), congregation(3, "C")}));
    data.write("speakers.dat",
               speakerFile({speaker(1, "Hans", "Meier", 2), speaker(2, "Karl", "Abel", 1)}));
    auto first = week(kF2024);
    first.congregation = 2;
    auto second = week(kF2024 + 1);
    second.congregation = 2;
    // Key 2 appears twice next to key 1, so the check below can tell clearing the matching entries
    // from clearing the whole list: {2, 1, 0, 2, 0, 0} becomes {0, 1, 0, 0, 0, 0}.
    second.outCongregation = {2, 1, 0, 2, 0, 0};
    const auto history = historyFile({first, second});
    data.write("history.dat", history);
    auto doc = started();

    // The argument is a zero-based table index, not a key. The table is sorted A, B, C, so index 1
    // is B with key 2.
    doc->deleteCongregation(1);
    ASSERT_EQ(doc->congregations().size(), 2u);
    // For congregations findByKey returns a one-based position, with 0 for not found. For brothers
    // it returns a zero-based index and kNotFound, so only the congregation result needs 1
    // subtracted before it is used with at().
    EXPECT_EQ(doc->congregations().findByKey(2), 0);
    // Deleting blanks the slot where it is. The records behind it must not move up, because their
    // keys are their slot numbers.
    EXPECT_EQ(slotBytes(data.read("cong.dat"), 256, 2), testing::zeros(256));
    const auto hans = doc->brothers().findByKey(1);
    EXPECT_EQ(doc->brothers().at(hans).congregationKey, 0u);
    EXPECT_EQ(
        SpeakerRecord::fromBytes(slotBytes(data.read("speakers.dat"), 256, 1)).congregationKey, 0u);
    EXPECT_EQ(doc->brothers().at(doc->brothers().findByKey(2)).congregationKey, 1u);
    EXPECT_EQ(doc->weeks().week(kF2024).congregation, 2u) << "the first week is history";
    EXPECT_EQ(doc->weeks().week(kF2024 + 1).congregation, 0u);
    EXPECT_EQ(doc->weeks().week(kF2024 + 1).outCongregation,
              (std::array<std::uint16_t, 6>{0, 1, 0, 0, 0, 0}));
    // This differs from deleteBrother and moveBrother, after which the changed weeks are already
    // in history.dat.
    EXPECT_EQ(data.read("history.dat"), history) << "the schedule is not written here";

    auto d = congregation(0, "D");
    // Without an index the record is added, and it gets the freed key 2 instead of a new key 4.
    EXPECT_EQ(doc->storeCongregation(d, std::nullopt), 2u);
}

// The own key has to be cleared in the settings file as well as in memory. Key 2 is handed out
// again right afterwards, and a leftover setting would make the new congregation the own one at
// the next start.
TEST_F(CZvDocTest, DeletingTheOwnCongregationLeavesNone) {
    data.write("cong.dat", congFile({congregation(1, "A"), congregation(2, "B")}));
    setOwn(2);
    auto doc = started();
    ASSERT_EQ(doc->ownCongregation(), 2u);
    doc->deleteCongregation(1);
    EXPECT_EQ(doc->ownCongregation(), 0u);
    Settings s;
    SettingsStore(settingsPath()).read(s);
    EXPECT_EQ(s.ownCongregation, 0u);
    auto c = congregation(0, "New");
    EXPECT_EQ(doc->storeCongregation(c, std::nullopt), 2u);
    EXPECT_EQ(doc->ownCongregation(), 0u) << "the reused key does not become the own";
}

// Sets up Hans (key 1) as a speaker and talk coordinator of Bühl, with visits in weeks 780 and
// 783. Week 784 belongs to speaker 9 but names the same congregation, so it shows whether a move
// picks weeks by speaker or by congregation alone.
class MoveBrotherTest : public CZvDocTest {
protected:
    void SetUp() override {
        auto from = congregation(1, "Bühl");
        from.talkCoordinatorKey = 1;
        data.write("cong.dat", congFile({from, congregation(2, "Zell")}));
        auto hans = speaker(1, "Hans", "Meier", 1);
        hans.talks.set(12);
        hans.talks.set(40);
        data.write("speakers.dat", speakerFile({hans}));
        first = week(kF2024);
        first.speaker = 1;
        first.congregation = 1;
        auto second = week(kF2024 + 3);
        second.speaker = 1;
        second.congregation = 1;
        auto other = week(kF2024 + 4);
        other.speaker = 9;
        other.congregation = 1;
        data.write("history.dat", historyFile({first, second, other}));
        doc = started();
        // The contact is added through the started document, so the brother table links it to Hans
        // itself and no slot number has to be written by hand.
        auto record = doc->brothers().readRecord(0).record;
        ContactRecord contact;
        contact.mobile = "0171 1234567";
        doc->brothers().update(0, record, contact);
    }
    WeekRecord first;
    std::unique_ptr<CZvDoc> doc;
};

TEST_F(MoveBrotherTest, WithConfirmationAskedAndAnsweredNo) {
    const auto before = data.read("speakers.dat");
    prompt.answer(PromptAnswer::No);
    // The first argument is a table index, the second a congregation key. The question names the
    // congregation he would leave, and after No neither the table nor speakers.dat has changed.
    EXPECT_FALSE(doc->moveBrother(0, 2, true));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.lastText(),
              "Hans Meier ist festgelegt für die Bühl Versammlung.\n\nMöchtest du ihn "
              "verschieben?");
    EXPECT_EQ(prompt.shown[0].buttons, platform::PromptButtons::YesNo);
    EXPECT_EQ(doc->brothers().at(0).congregationKey, 1u);
    EXPECT_EQ(doc->congregations().at(0).talkCoordinatorKey, 1u);
    EXPECT_EQ(data.read("speakers.dat"), before);
}

TEST_F(MoveBrotherTest, WithConfirmationAnsweredYes) {
    prompt.answer(PromptAnswer::Yes);
    EXPECT_TRUE(doc->moveBrother(0, 2, true));
    EXPECT_EQ(doc->brothers().at(0).congregationKey, 2u);
    // A coordinator must belong to the congregation, so moving him away also empties that post in
    // Bühl, both in the table and in the record that readRecord returns.
    EXPECT_EQ(doc->congregations().at(0).talkCoordinatorKey, 0u);
    EXPECT_EQ(doc->congregations().readRecord(0).record.talkCoordinatorKey, 0u);
}

TEST_F(MoveBrotherTest, WithoutConfirmationKeepsTalksAndContactAndMovesHisVisits) {
    EXPECT_TRUE(doc->moveBrother(0, 2, false));
    EXPECT_TRUE(prompt.shown.empty());
    const auto stored = doc->brothers().readRecord(0);
    ASSERT_TRUE(stored.matches());
    EXPECT_EQ(stored.record.congregationKey, 2u);
    EXPECT_TRUE(stored.record.talks.test(12));
    EXPECT_TRUE(stored.record.talks.test(40));
    EXPECT_EQ(doc->brothers().contactLines(0).lines[0], "0171 1234567");
    // Of the three weeks only 783 changes: 780 is the first week held, and 784 has a different
    // speaker.
    EXPECT_EQ(doc->weeks().week(kF2024).congregation, 1u) << "the first week is history";
    EXPECT_EQ(doc->weeks().week(kF2024 + 3).congregation, 2u);
    EXPECT_EQ(doc->weeks().week(kF2024 + 4).congregation, 1u) << "another speaker's visit";
    const auto written = readHistory(data.read("history.dat"));
    ASSERT_NE(findWeek(written, kF2024 + 3), nullptr);
    EXPECT_EQ(findWeek(written, kF2024 + 3)->congregation, 2u);
    // Compares the whole record, so no other field of the first week may have changed when the
    // file was written.
    EXPECT_EQ(*findWeek(written, kF2024), first);
}

// Gives key 1 every kind of reference a brother can have here: posts in two congregations, a
// contact, an unavailability mark, and parts in the schedule. Karl (key 2) has matching entries
// that must survive, which shows that only the deleted key is cleared.
TEST_F(CZvDocTest, DeletingABrotherClearsEveryReference) {
    auto own = congregation(1, "Own");
    own.eldersCoordinatorKey = 1;
    own.secretaryKey = 2;
    auto other = congregation(2, "Other");
    other.talkCoordinatorKey = 1;
    data.write("cong.dat", congFile({own, other}));
    auto hans = speaker(1, "Hans", "Meier", 1);
    // Contact slots are counted from one, so slot 1 is the record at the very start of xtend.dat.
    hans.contactSlot = 1;
    data.write("speakers.dat", speakerFile({hans, speaker(2, "Karl", "Abel", 1)}));
    ContactRecord contact;
    contact.key = 1;
    contact.email = "hans@example.org";
    data.write("xtend.dat", contact.toBytes());
    setOwn(1);

    clock.set({2024, 3, 15});
    // Worked out from the same date as the clock, so both marks fall three weeks after the
    // document's current week.
    const unsigned current = calendar::currentWeekIndex("240315");
    UnavailabilityMark his{1, static_cast<std::uint16_t>(current + 3), {}};
    UnavailabilityMark karls{2, static_cast<std::uint16_t>(current + 3), {}};
    data.write("blackout.dat", testing::concat({his.toBytes(), karls.toBytes()}));

    auto firstWeek = week(kF2024);
    firstWeek.chairman = 1;
    auto later = week(kF2024 + 2);
    later.speaker = 1;
    later.reader = 1;
    later.chairman = 1;
    later.outSpeaker = {2, 0, 1, 0, 0, 1};
    data.write("history.dat", historyFile({firstWeek, later}));

    auto doc = started();
    ASSERT_EQ(doc->homeBrothers().size(), 2u);
    const auto index = doc->brothers().findByKey(1);
    // Nothing in the speaker record set this flag; loading derives it from the marks in
    // blackout.dat.
    EXPECT_TRUE(doc->brothers().at(index).flags & kBrotherHasMarks);
    doc->deleteBrother(index);

    EXPECT_EQ(doc->brothers().findByKey(1), BrotherTable::kNotFound);
    EXPECT_EQ(slotBytes(data.read("speakers.dat"), 256, 1), testing::zeros(256));
    EXPECT_EQ(data.read("xtend.dat"), testing::zeros(128));
    ASSERT_EQ(doc->homeBrothers().size(), 1u);
    EXPECT_EQ(doc->homeBrothers().at(0), (HomeBrotherEntry{2, 0, 0}));
    const auto& ownEntry = doc->congregations().at(doc->congregations().findByKey(1) - 1);
    EXPECT_EQ(ownEntry.eldersCoordinatorKey, 0u);
    EXPECT_EQ(ownEntry.secretaryKey, 2u);
    const auto otherIndex = static_cast<std::size_t>(doc->congregations().findByKey(2) - 1);
    EXPECT_EQ(doc->congregations().at(otherIndex).talkCoordinatorKey, 0u);
    EXPECT_EQ(doc->congregations().readRecord(otherIndex).record.talkCoordinatorKey, 0u);
    EXPECT_EQ(doc->congregations().readRecord(otherIndex).record.name, "Other");
    // Only the first record of the file is decoded here. His mark is blanked in place, and Karl's
    // mark behind it still makes Karl unavailable.
    EXPECT_EQ(UnavailabilityMark::fromBytes(data.read("blackout.dat")), UnavailabilityMark{});
    EXPECT_TRUE(doc->unavailability().available(1, static_cast<std::uint16_t>(current + 3)));
    EXPECT_FALSE(doc->unavailability().available(2, static_cast<std::uint16_t>(current + 3)));

    const auto written = readHistory(data.read("history.dat"));
    ASSERT_NE(findWeek(written, kF2024 + 2), nullptr);
    const auto& w = *findWeek(written, kF2024 + 2);
    EXPECT_EQ(w.speaker, 0u);
    EXPECT_EQ(w.reader, 0u);
    EXPECT_EQ(w.chairman, 0u);
    // Positions 2 and 5 held key 1 and are now zero; Karl's entry at position 0 stays.
    EXPECT_EQ(w.outSpeaker, (std::array<std::uint16_t, 6>{2, 0, 0, 0, 0, 0}));
    ASSERT_NE(findWeek(written, kF2024), nullptr);
    EXPECT_EQ(findWeek(written, kF2024)->chairman, 1u) << "the first week is history";

    auto next = speaker(0, "Neu", "Bruder", 1);
    // Key 1 goes to the next brother added, so a reference left behind by the deletion would now
    // point at him.
    EXPECT_EQ(doc->brothers().add(next, {}), 1u) << "the freed slot and key are reused";
}

TEST_F(CZvDocTest, OwnCongregationIsWrittenAtOnceAndGivesTheMeetingDays) {
    auto own = congregation(2, "Own");
    own.weekdayOdd = 0;
    own.weekdayEven = 3;
    data.write("cong.dat", congFile({congregation(1, "Other"), own}));
    data.write("speakers.dat", speakerFile({speaker(1, "A", "A", 2), speaker(2, "B", "B", 1)}));
    auto doc = started();
    // Speakers are loaded, but with no own congregation set none of them counts as a home brother.
    // Setting key 2 rebuilds the list without a reload.
    EXPECT_TRUE(doc->homeBrothers().empty());
    EXPECT_EQ(doc->ownMeetingDays().odd, 6);
    EXPECT_TRUE(doc->setOwnCongregation(2));
    Settings s;
    SettingsStore(settingsPath()).read(s);
    EXPECT_EQ(s.ownCongregation, 2u);
    ASSERT_EQ(doc->homeBrothers().size(), 1u);
    EXPECT_EQ(doc->homeBrothers().at(0).key, 1u);
    // The stored day 3 is reported as 2, one lower. The stored day 0 gives 6, the same value as
    // before an own congregation was chosen.
    EXPECT_EQ(doc->ownMeetingDays().odd, 6);
    EXPECT_EQ(doc->ownMeetingDays().even, 2);
    EXPECT_EQ(doc->weekTextOptions().own.even, 2);
    EXPECT_EQ(doc->weekTextOptions().todayTwoDigitYear, 24);
    EXPECT_EQ(doc->weekText(kF2024 + 1, 0x20 | 0x02),
              calendar::weekText(kF2024 + 1, 0x20 | 0x02, 0, doc->weekTextOptions()));
}

TEST_F(CZvDocTest, StoringCongregations) {
    data.write("cong.dat", congFile({congregation(1, "Bühl"), congregation(2, "Zell")}));
    auto doc = started();

    // Names are compared without regard to case, umlauts included, so BÜHL collides with Bühl. The
    // question shows the name already stored, not the new spelling.
    auto dup = congregation(0, "BÜHL");
    dup.meetingTimeOdd = "10:00";
    prompt.answer(PromptAnswer::No);
    EXPECT_EQ(doc->storeCongregation(dup, std::nullopt), 0u);
    EXPECT_EQ(doc->congregations().size(), 2u);
    EXPECT_EQ(prompt.lastText(), "Bühl Bezeichnung existiert bereits\n\nÜberschreiben??");

    prompt.answer(PromptAnswer::Yes);
    // Overwriting reuses the existing record: the key stays 1 and the table does not grow, but
    // name and meeting time are the new ones. The earlier No returned 0, which means nothing was
    // stored.
    EXPECT_EQ(doc->storeCongregation(dup, std::nullopt), 1u);
    EXPECT_EQ(doc->congregations().size(), 2u);
    EXPECT_EQ(doc->congregations().readRecord(0).record.meetingTimeOdd, "10:00");
    EXPECT_EQ(doc->congregations().displayName(0), "BÜHL");

    auto fresh = congregation(0, "Achern");
    EXPECT_EQ(doc->storeCongregation(fresh, std::nullopt), 3u);
    EXPECT_EQ(doc->congregations().displayName(0), "Achern") << "sorted after an addition";

    // After the addition the order is Achern, BÜHL, Zell, so index 2 is Zell with key 2. Passing
    // that index edits the record where it is, although Aaa would sort first.
    auto renamed = doc->congregations().readRecord(2).record; // Zell
    renamed.name = "Aaa";
    EXPECT_EQ(doc->storeCongregation(renamed, 2), 2u);
    EXPECT_EQ(doc->congregations().displayName(2), "Aaa") << "an edit is not re-sorted";
}

// The file has the blank slot and A, so the capacity is 2 + 305 = 307. With A taking one place,
// 306 of the 400 attempts succeed and the other 94 return 0 without a message.
TEST_F(CZvDocTest, FullCongregationTableMakesNoAdditionSilently) {
    data.write("cong.dat", congFile({congregation(1, "A")}));
    auto doc = started();
    std::size_t added = 0;
    for (int i = 0; i < 400; ++i) {
        auto c = congregation(0, "C" + std::to_string(i));
        if (doc->storeCongregation(c, std::nullopt) != 0) {
            ++added;
        }
    }
    EXPECT_EQ(added, doc->capacities().congregations - 1);
    EXPECT_EQ(doc->congregations().size(), doc->capacities().congregations);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(CZvDocTest, DeletingACircuitClearsItFromItsCongregations) {
    NameRecord c1{"Kreis 1", 30001};
    NameRecord c2{"Kreis 2", 30002};
    data.write("circuit.dat", testing::concat({c1.toBytes(), c2.toBytes()}));
    auto a = congregation(1, "A");
    a.circuitKey = 30001;
    auto b = congregation(2, "B");
    b.circuitKey = 30002;
    data.write("cong.dat", congFile({a, b}));
    auto doc = started();
    // Circuit keys are stored numbers such as 30001, not slot numbers, and findByKey gives a
    // one-based position; the index to delete is therefore one less.
    doc->deleteCircuit(static_cast<std::size_t>(doc->circuits().findByKey(30001) - 1));
    EXPECT_EQ(doc->circuits().size(), 1u);
    EXPECT_EQ(doc->congregations().at(0).circuitKey, 0u);
    EXPECT_EQ(doc->congregations().readRecord(0).record.circuitKey, 0u);
    EXPECT_EQ(doc->congregations().at(1).circuitKey, 30002u);
}

TEST_F(CZvDocTest, DeletingATopicTakesItFromTheTalks) {
    auto doc = started();
    // Topic 4 is attached to the first built-in talk, so the test needs no files of its own.
    ASSERT_EQ(doc->talks().at(0).topics[0], 4u);
    doc->deleteTopic(static_cast<std::size_t>(doc->topics().findByKey(4) - 1));
    EXPECT_EQ(doc->talks().at(0).topics[0], 0u);
    EXPECT_EQ(doc->topics().size(), 9u);
}

TEST_F(CZvDocTest, ReloadScheduleDiscardsPlanningChanges) {
    auto w = week(kF2024 + 5);
    w.talk = 12;
    data.write("history.dat", historyFile({w}));
    auto doc = started();
    // week() gives access to the held record itself, so 99 exists in memory only, and the reload
    // brings back the 12 from history.dat.
    doc->weeks().week(kF2024 + 5).talk = 99;
    doc->reloadSchedule();
    EXPECT_EQ(doc->weeks().week(kF2024 + 5).talk, 12u);
    // Reloading the schedule renews part of the report; the entries of files it did not read again
    // must remain.
    EXPECT_NE(doc->lastLoadReport().statsOf("speakers.dat"), nullptr);
    EXPECT_NE(doc->lastLoadReport().statsOf("history.dat"), nullptr);
}

TEST_F(CZvDocTest, ReloadAllReadsRestoredFilesAndSettings) {
    auto doc = started();
    std::vector<CongregationRecord> many;
    for (std::uint16_t k = 1; k <= 20; ++k) {
        many.push_back(congregation(k, "C" + std::to_string(100 + k)));
    }
    data.write("cong.dat", congFile(many));
    data.write("speakers.dat", speakerFile({speaker(1, "A", "A", 7)}));
    setOwn(7);
    EXPECT_TRUE(doc->reloadAll());
    EXPECT_EQ(doc->congregations().size(), 20u);
    // Capacities are worked out again from the new file: 20 congregations and the blank slot make
    // 21 records, plus the reserve of 305.
    EXPECT_EQ(doc->capacities().congregations, 21u + 305);
    EXPECT_EQ(doc->ownCongregation(), 7u);
    ASSERT_EQ(doc->homeBrothers().size(), 1u);
    doc->release();
    EXPECT_TRUE(doc->brothers().empty());
    EXPECT_TRUE(doc->congregations().empty());
    EXPECT_TRUE(doc->homeBrothers().empty());
}

// A write that cannot be made shows the message with the file's full path; the change stays
// in memory and the file on disk is the old one. The data directory is replaced by a regular
// file of the same name so that the write fails for root as well.
TEST_F(CZvDocTest, FailedWriteReportsAndKeepsTheChangeInMemory) {
    TempDir outer;
    const fs::path dataDir = outer / "data";
    const fs::path moved = outer / "moved";
    fs::create_directory(dataDir);
    const auto cong = congFile({congregation(1, "Bühl")});
    {
        std::ofstream out(dataDir / "cong.dat", std::ios::binary);
        out.write(reinterpret_cast<const char*>(cong.data()),
                  static_cast<std::streamsize>(cong.size()));
    }
    CZvDoc doc(dataDir, settingsPath(), prompt, clock, "Deu");
    ASSERT_TRUE(doc.create());
    ASSERT_TRUE(prompt.shown.empty());

    fs::permissions(dataDir,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // From here on the data path leads to a regular file, so nothing can be created below it,
    // while the original cong.dat waits under the other name for the comparison at the end.
    fs::rename(dataDir, moved);
    { std::ofstream(dataDir) << "not a folder"; }

    auto record = doc.congregations().readRecord(0).record;
    record.name = "Bühl-Süd";
    doc.storeCongregation(record, 0);

    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.lastText(),
              text::format(text::str(1231), (dataDir / "cong.dat").lexically_normal().string()));
    EXPECT_NE(prompt.lastText().find("Nicht möglich, eine neue Datei zu erstellen: "),
              std::string::npos);
    EXPECT_EQ(doc.congregations().displayName(0), "Bühl-Süd");

    fs::remove(dataDir);
    // Entries of a folder can only be deleted while it is writable, so the right taken away above
    // is given back before the temporary directory is cleared up.
    fs::permissions(moved, fs::perms::owner_all, fs::perm_options::add);
    std::ifstream in(moved / "cong.dat", std::ios::binary);
    const std::vector<std::uint8_t> onDisk{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    EXPECT_EQ(onDisk, cong);
}

// Any bytes in any data file: the start and the operations on what was loaded never crash.
TEST_F(CZvDocTest, GarbageInEveryFileNeverCrashes) {
    const char* names[] = {"speakers.dat", "xtend.dat",   "cong.dat",     "talk.dat",
                           "topic.dat",    "history.dat", "blackout.dat", "special.dat",
                           "wishlist.dat", "circuit.dat", "hospital.dat", "extend.dat"};
    // The seed alone fixes the sizes and bytes, and mt19937 yields the same sequence everywhere,
    // so a failing seed can be run again. Sizes run from 0 to 2999 bytes, which covers empty files
    // and partial last records.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        TempDir dir;
        std::mt19937 rng(seed);
        for (const char* name : names) {
            Bytes bytes(rng() % 3000);
            for (auto& b : bytes) {
                // Many small values, so keys often point at real slots.
                b = static_cast<std::uint8_t>(rng() % 4 == 0 ? rng() : rng() % 4);
            }
            dir.write(name, bytes);
        }
        ScriptedPrompt quiet;
        CZvDoc doc(dir.path(), settingsPath(), quiet, clock, "Deu");
        ASSERT_TRUE(doc.create());
        for (std::size_t i = 0; i < doc.brothers().size(); ++i) {
            doc.brothers().contactLines(i);
            doc.brothers().addressLines(i);
            doc.brotherCircuit(i);
        }
        doc.rebuildHomeList();
        doc.brothers().writeDutyBits();
        auto r = speaker(0, "Neu", "Bruder");
        doc.brothers().add(r, {});
        // Moving needs a brother at index 1, so fewer than two are skipped. The target key 3 need
        // not belong to a loaded congregation, and passing false keeps the move from asking a
        // question.
        if (doc.brothers().size() > 1) {
            doc.moveBrother(1, 3, false);
            doc.deleteBrother(0);
        }
        if (!doc.congregations().empty()) {
            doc.deleteCongregation(0);
        }
        // Reads back what the operations above wrote on top of the random bytes. Reaching the next
        // line is the result being tested, as a crash would end the whole test program.
        doc.reloadAll();
        SUCCEED();
    }
}

} // namespace
} // namespace zelvo::data
