#include "planning/week_editor_model.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records.hpp"
#include "planning_fixture.hpp"
#include "support/case_name.hpp"
#include "support/fake_planning_dialogs.hpp"
#include "support/record_bytes.hpp"
#include "support/unprivileged.hpp"

namespace zelvo::planning {
namespace {

namespace fs = std::filesystem;
using testing::FakePlanningDialogs;
using testing::kAndreas;
using testing::kHost;
using testing::kJuergen;
using testing::kKlaus;
using testing::kOwnCongregation;
using testing::kStefan;
using testing::kVisitingCongregation;
using testing::PlanningDoc;
using testing::PlanningFolder;
using testing::recordsIn;

constexpr std::uint16_t kHasData = 0x01;
constexpr std::uint16_t kConvention = 0x02;

// The editor on the small planning folder. It is built on demand, so that a test can lay its
// weeks into the table first.
class WeekEditor : public ::testing::Test {
protected:
    explicit WeekEditor(PlanningFolder folder = {}) : f(folder) {}

    WeekEditorModel& open() {
        editor = std::make_unique<WeekEditorModel>(f.doc(), dialogs);
        return *editor;
    }
    unsigned first() { return f.doc().weeks().first(); }
    // The entry of week index k.
    int entryOf(unsigned weekIndex) { return static_cast<int>(weekIndex - first()); }
    std::vector<data::WeekRecord> written() const {
        return recordsIn<data::WeekRecord>(f.dir().read("history.dat"));
    }
    std::optional<data::WeekRecord> writtenWeek(unsigned weekIndex) const {
        for (const auto& r : written()) {
            if (r.weekNumber == weekIndex + 1) {
                return r;
            }
        }
        return std::nullopt;
    }

    PlanningDoc f;
    FakePlanningDialogs dialogs;
    std::unique_ptr<WeekEditorModel> editor;
};

TEST_F(WeekEditor, OpensOnTheWeekOfTodayAndListsThirtyWeeksAhead) {
    WeekEditorModel& e = open();
    const unsigned current = f.current();
    // Entry i is week F + i; the first week later than the current one is entry i, and the
    // editor opens two entries before it.
    const int initial = entryOf(current + 1) - 2;
    EXPECT_EQ(e.selectedEntry(), initial);
    EXPECT_EQ(e.selectedWeek(), current - 1);
    ASSERT_EQ(e.weekEntries().size(),
              static_cast<std::size_t>(initial + WeekEditorModel::kEntriesAfterInitial + 1));
    EXPECT_EQ(e.weekEntries().front(), f.doc().weekText(first() + 1, 0x1A));
    EXPECT_EQ(e.weekEntries().back(), f.doc().weekText(current + 30 + 1, 0x1A));
    EXPECT_EQ(e.title(), f.doc().weekText(current, 0x1A) + " - Bonn-Beuel");
    EXPECT_FALSE(e.modified());
}

TEST_F(WeekEditor, OpensOnlyWithTheOwnCongregationSet) {
    EXPECT_TRUE(WeekEditorModel::canOpen(f.doc()));
    ASSERT_TRUE(f.doc().setOwnCongregation(0));
    EXPECT_FALSE(WeekEditorModel::canOpen(f.doc()));
}

TEST_F(WeekEditor, CaptionsNameEveryDutyOfTheWeek) {
    data::WeekRecord& w = f.week(f.current() - 1);
    w.speaker = kKlaus;
    w.congregation = kVisitingCongregation;
    w.talk = 12;
    w.chairman = kJuergen;
    w.reader = kStefan;
    w.host = kHost;
    w.outSpeaker[0] = kAndreas;
    w.outCongregation[0] = kVisitingCongregation;
    w.outTalk[0] = 7;
    w.flags = kHasData;
    WeekEditorModel& e = open();
    const auto& c = e.controls();
    EXPECT_EQ(c.speakerCaption, "Redner - Klaus Öztürk");
    EXPECT_EQ(c.chairmanCaption, "Vorsitzender - Jürgen Müller");
    EXPECT_TRUE(c.readerVisible);
    EXPECT_EQ(c.readerCaption, "Leser - Stefan Groß");
    EXPECT_TRUE(c.hostVisible);
    EXPECT_EQ(c.hostCaption, "Bewirtung - Familie Becker");
    EXPECT_EQ(c.talkCaption, f.doc().talks().talkText(12, 0) + " ( 12 ) ");
    EXPECT_TRUE(c.resetVisible);
    EXPECT_EQ(e.slotEntries(), std::vector<std::string>{"Andreas Weiß"});
    EXPECT_TRUE(c.replaceVisible);
    EXPECT_TRUE(c.removeVisible);
    EXPECT_FALSE(c.slotStepVisible);
    EXPECT_EQ(c.slotTalkCaption, "Vortrag - " + f.doc().talks().talkText(7, 0) + " ( 7 ) ");
    EXPECT_EQ(c.slotCongregationCaption, "Köln-Süd");
}

TEST_F(WeekEditor, AnEmptyWeekShowsTheBareCaptions) {
    WeekEditorModel& e = open();
    const auto& c = e.controls();
    EXPECT_EQ(c.speakerCaption, "Redner");
    EXPECT_EQ(c.chairmanCaption, "Vorsitzender");
    EXPECT_EQ(c.readerCaption, "Leser");
    EXPECT_EQ(c.hostCaption, "Bewirtung");
    EXPECT_EQ(c.talkCaption, "Vortrag");
    EXPECT_FALSE(c.resetVisible);
    EXPECT_TRUE(e.slotEntries().empty());
    EXPECT_FALSE(c.replaceVisible);
    EXPECT_FALSE(c.removeVisible);
    EXPECT_FALSE(c.slotTalkVisible);
    EXPECT_FALSE(c.slotCongregationVisible);
    EXPECT_FALSE(c.slotStepVisible);
}

// "Zurücksetzen" is offered for each of the fields it clears, and not for the others.
struct ResetCase {
    const char* name;
    std::function<void(data::WeekRecord&)> fill;
    bool visible;
};

class WeekEditorReset : public WeekEditor, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(WeekEditorReset, IsShownForTheFieldsItClears) {
    data::WeekRecord& w = f.week(f.current() - 1);
    GetParam().fill(w);
    w.flags |= kHasData;
    EXPECT_EQ(open().controls().resetVisible, GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, WeekEditorReset,
    ::testing::Values(
        ResetCase{"Speaker", [](data::WeekRecord& w) { w.speaker = kKlaus; }, true},
        ResetCase{"FirstSlot", [](data::WeekRecord& w) { w.outSpeaker[0] = kJuergen; }, true},
        ResetCase{"Chairman", [](data::WeekRecord& w) { w.chairman = kJuergen; }, true},
        ResetCase{"Reader", [](data::WeekRecord& w) { w.reader = kJuergen; }, true},
        ResetCase{"Host", [](data::WeekRecord& w) { w.host = kHost; }, true},
        ResetCase{"Talk", [](data::WeekRecord& w) { w.talk = 3; }, true},
        ResetCase{"CongregationOnly",
                  [](data::WeekRecord& w) { w.congregation = kVisitingCongregation; }, false},
        ResetCase{"ConventionOnly", [](data::WeekRecord& w) { w.flags = kConvention; }, false}),
    testing::CaseName{});

TEST_F(WeekEditor, HiddenReaderAndHostButtonsDoNothingAndKeepTheStoredValues) {
    testing::PlanningDoc g(PlanningFolder{.planHospitality = false, .planReader = false});
    data::WeekRecord& w = g.week(g.current() - 1);
    w.host = kHost;
    w.reader = kStefan;
    w.flags = kHasData;
    WeekEditorModel e(g.doc(), dialogs);
    EXPECT_FALSE(e.controls().hostVisible);
    EXPECT_FALSE(e.controls().readerVisible);
    dialogs.host = 0;
    dialogs.dutyListBrother = kJuergen;
    e.pressHost();
    e.pressReader();
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_FALSE(e.modified());
    dialogs.dutyListBrother = kAndreas;
    e.pressChairman();
    ASSERT_TRUE(e.ok());
    const auto records = recordsIn<data::WeekRecord>(g.dir().read("history.dat"));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].host, kHost);
    EXPECT_EQ(records[0].reader, kStefan);
    EXPECT_EQ(records[0].chairman, kAndreas);
}

// Every button of a week's duty opens its chooser with what the week holds, and takes what the
// chooser returns.
struct ChooserCase {
    const char* name;
    std::function<void(data::WeekRecord&)> fill;
    std::function<void(FakePlanningDialogs&)> answer;
    std::function<void(WeekEditorModel&)> press;
    std::string call;
    std::function<void(const FakePlanningDialogs&, unsigned)> checkRequest;
    std::function<void(const data::WeekRecord&)> checkCopy;
};

class WeekEditorChooser : public WeekEditor, public ::testing::WithParamInterface<ChooserCase> {};

TEST_P(WeekEditorChooser, OpensItsChooserAndTakesTheChoice) {
    const ChooserCase& c = GetParam();
    const unsigned k = f.current() - 1;
    data::WeekRecord& w = f.week(k);
    c.fill(w);
    w.flags |= kHasData;
    const data::WeekRecord before = w;
    WeekEditorModel& e = open();
    c.answer(dialogs);
    c.press(e);
    ASSERT_FALSE(dialogs.calls.empty());
    // The call names what it was opened with; the request is checked where it matters.
    EXPECT_EQ(dialogs.calls.front().rfind(c.call, 0), 0u) << dialogs.calls.front();
    if (c.checkRequest) {
        c.checkRequest(dialogs, k);
    }
    EXPECT_TRUE(e.modified());
    c.checkCopy(e.copy());
    // The table changes only when the copy is stored.
    EXPECT_EQ(f.week(k), before);
}

TEST_P(WeekEditorChooser, CancelledChangesNothingButMarksTheCopy) {
    const ChooserCase& c = GetParam();
    const unsigned k = f.current() - 1;
    data::WeekRecord& w = f.week(k);
    c.fill(w);
    w.flags |= kHasData;
    WeekEditorModel& e = open();
    const data::WeekRecord before = e.copy();
    c.press(e); // every answer of the fake is unset: a cancel
    ASSERT_FALSE(dialogs.calls.empty());
    EXPECT_EQ(e.copy(), before);
    EXPECT_TRUE(e.modified());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, WeekEditorChooser,
    ::testing::Values(
        ChooserCase{
            "SpeakerFromEveryCongregation", [](data::WeekRecord& w) { w.speaker = kJuergen; },
            [](FakePlanningDialogs& d) { d.brotherSpeaker = kKlaus; },
            [](WeekEditorModel& e) { e.pressSpeaker(); }, "chooseBrotherAsSpeaker 1", nullptr,
            [](const data::WeekRecord& w) {
                EXPECT_EQ(w.speaker, kKlaus);
                EXPECT_EQ(w.congregation, kVisitingCongregation);
                EXPECT_EQ(w.talk, 0);
            }},
        ChooserCase{"SpeakerOfTheOwnCongregation", [](data::WeekRecord&) {},
                    [](FakePlanningDialogs& d) { d.brotherSpeaker = kStefan; },
                    [](WeekEditorModel& e) { e.pressSpeaker(); }, "chooseBrotherAsSpeaker 0",
                    nullptr,
                    [](const data::WeekRecord& w) {
                        EXPECT_EQ(w.speaker, kStefan);
                        EXPECT_EQ(w.congregation, kOwnCongregation);
                    }},
        ChooserCase{"Chairman", [](data::WeekRecord& w) { w.chairman = kStefan; },
                    [](FakePlanningDialogs& d) { d.dutyListBrother = kJuergen; },
                    [](WeekEditorModel& e) { e.pressChairman(); }, "chooseFromDutyList",
                    [](const FakePlanningDialogs& d, unsigned k) {
                        ASSERT_EQ(d.dutyListRequests.size(), 1u);
                        EXPECT_EQ(d.dutyListRequests[0].dutyBit, 2);
                        EXPECT_EQ(d.dutyListRequests[0].currentBrother, kStefan);
                        EXPECT_EQ(d.dutyListRequests[0].weekIndex, k);
                    },
                    [](const data::WeekRecord& w) { EXPECT_EQ(w.chairman, kJuergen); }},
        ChooserCase{"Reader", [](data::WeekRecord& w) { w.reader = kAndreas; },
                    [](FakePlanningDialogs& d) { d.dutyListBrother = kStefan; },
                    [](WeekEditorModel& e) { e.pressReader(); }, "chooseFromDutyList",
                    [](const FakePlanningDialogs& d, unsigned) {
                        ASSERT_EQ(d.dutyListRequests.size(), 1u);
                        EXPECT_EQ(d.dutyListRequests[0].dutyBit, 4);
                        EXPECT_EQ(d.dutyListRequests[0].currentBrother, kAndreas);
                    },
                    [](const data::WeekRecord& w) { EXPECT_EQ(w.reader, kStefan); }},
        ChooserCase{"Host", [](data::WeekRecord&) {},
                    [](FakePlanningDialogs& d) { d.host = kHost; },
                    [](WeekEditorModel& e) { e.pressHost(); }, "chooseHost 0", nullptr,
                    [](const data::WeekRecord& w) { EXPECT_EQ(w.host, kHost); }},
        ChooserCase{"Talk", [](data::WeekRecord& w) { w.talk = 5; },
                    [](FakePlanningDialogs& d) { d.talk = 42; },
                    [](WeekEditorModel& e) { e.pressTalk(); }, "chooseTalk",
                    [](const FakePlanningDialogs& d, unsigned k) {
                        ASSERT_EQ(d.talkRequests.size(), 1u);
                        EXPECT_EQ(d.talkRequests[0].currentTalk, 5);
                        EXPECT_EQ(d.talkRequests[0].speakerKey, 0);
                        EXPECT_EQ(d.talkRequests[0].weekIndex, k);
                    },
                    [](const data::WeekRecord& w) { EXPECT_EQ(w.talk, 42); }},
        ChooserCase{"EditAddsToTheFirstEmptySlot",
                    [](data::WeekRecord& w) { w.outSpeaker[0] = kStefan; },
                    [](FakePlanningDialogs& d) { d.outgoingSpeaker = kJuergen; },
                    [](WeekEditorModel& e) { e.pressEdit(); }, "chooseOutgoingSpeaker 0 0", nullptr,
                    [](const data::WeekRecord& w) {
                        EXPECT_EQ(w.outSpeaker[0], kStefan);
                        EXPECT_EQ(w.outSpeaker[1], kJuergen);
                    }},
        ChooserCase{"ReplaceClearsTheSlotsCongregationAndTalk",
                    [](data::WeekRecord& w) {
                        w.outSpeaker[0] = kStefan;
                        w.outCongregation[0] = kVisitingCongregation;
                        w.outTalk[0] = 9;
                    },
                    [](FakePlanningDialogs& d) { d.outgoingSpeaker = kAndreas; },
                    [](WeekEditorModel& e) { e.pressReplace(); }, "chooseOutgoingSpeaker ", nullptr,
                    [](const data::WeekRecord& w) {
                        EXPECT_EQ(w.outSpeaker[0], kAndreas);
                        EXPECT_EQ(w.outCongregation[0], 0);
                        EXPECT_EQ(w.outTalk[0], 0);
                    }},
        ChooserCase{"SlotTalk", [](data::WeekRecord& w) { w.outSpeaker[0] = kJuergen; },
                    [](FakePlanningDialogs& d) { d.brotherTalk = 17; },
                    [](WeekEditorModel& e) { e.pressSlotTalk(); }, "chooseTalkOfBrother 1 0",
                    nullptr, [](const data::WeekRecord& w) { EXPECT_EQ(w.outTalk[0], 17); }},
        ChooserCase{"SlotCongregation",
                    [](data::WeekRecord& w) {
                        w.outSpeaker[0] = kJuergen;
                        w.outCongregation[0] = kOwnCongregation;
                    },
                    [](FakePlanningDialogs& d) { d.congregation = kVisitingCongregation; },
                    [](WeekEditorModel& e) { e.pressSlotCongregation(); }, "chooseCongregation 1",
                    nullptr,
                    [](const data::WeekRecord& w) {
                        EXPECT_EQ(w.outCongregation[0], kVisitingCongregation);
                    }}),
    testing::CaseName{});

TEST_F(WeekEditor, ReplaceAsksForTheSlotsSpeakerInTheWeek) {
    const unsigned k = f.current() - 1;
    f.week(k).outSpeaker[0] = kStefan;
    f.week(k).flags = kHasData;
    WeekEditorModel& e = open();
    dialogs.outgoingSpeaker = kStefan; // the same brother: nothing to replace
    e.pressReplace();
    EXPECT_EQ(dialogs.calls,
              std::vector<std::string>{"chooseOutgoingSpeaker " + std::to_string(k) + " 2"});
    EXPECT_EQ(e.copy().outSpeaker[0], kStefan);
}

TEST_F(WeekEditor, EditAddsNoBrotherTwiceAndNoSeventh) {
    const unsigned k = f.current() - 1;
    f.week(k).outSpeaker[0] = kJuergen;
    f.week(k).flags = kHasData;
    WeekEditorModel& e = open();
    dialogs.outgoingSpeaker = kJuergen;
    e.pressEdit();
    EXPECT_EQ(e.slotEntries(), std::vector<std::string>{"Jürgen Müller"});

    data::WeekRecord& full = f.week(k + 1);
    full.outSpeaker = {kJuergen, kStefan, kKlaus, 6, 7, 8};
    full.flags = kHasData;
    e.stepForward();
    dialogs.outgoingSpeaker = kAndreas;
    e.pressEdit();
    EXPECT_EQ(e.copy().outSpeaker, full.outSpeaker);
}

TEST_F(WeekEditor, RemovingTheFirstOfThreeSlotsMovesTheOthersUp) {
    const unsigned k = f.current() - 1;
    data::WeekRecord& w = f.week(k);
    w.outSpeaker = {kJuergen, kStefan, kAndreas, 0, 0, 0};
    w.outCongregation = {1, 2, 0, 0, 0, 0};
    w.outTalk = {10, 20, 30, 0, 0, 0};
    w.flags = kHasData;
    WeekEditorModel& e = open();
    EXPECT_TRUE(e.controls().slotStepVisible);
    e.pressRemove();
    EXPECT_EQ(e.slotEntries(), (std::vector<std::string>{"Stefan Groß", "Andreas Weiß"}));
    EXPECT_EQ(e.copy().outCongregation[0], 2);
    EXPECT_EQ(e.copy().outTalk[1], 30);
    EXPECT_EQ(e.copy().outSpeaker[2], 0);
    EXPECT_EQ(e.copy().outTalk[2], 0);
}

TEST_F(WeekEditor, SlotsWithAGapArePackedAndTheSelectionFollowsTheList) {
    const unsigned k = f.current() - 1;
    data::WeekRecord& w = f.week(k);
    w.outSpeaker = {0, kStefan, 0, kAndreas, 0, 0};
    w.outTalk = {0, 12, 0, 34, 0, 0};
    w.flags = kHasData;
    const data::WeekRecord stored = w;
    WeekEditorModel& e = open();
    EXPECT_EQ(e.slotEntries(), (std::vector<std::string>{"Stefan Groß", "Andreas Weiß"}));
    EXPECT_EQ(e.copy().outTalk[1], 34);
    e.stepSlot(1);
    EXPECT_EQ(e.selectedSlot(), 1);
    e.stepSlot(1);
    EXPECT_EQ(e.selectedSlot(), 1);
    e.stepSlot(-5);
    EXPECT_EQ(e.selectedSlot(), 0);
    e.selectSlot(1);
    e.pressRemove();
    EXPECT_EQ(e.selectedSlot(), 0);
    // Packing alone is no change of the week.
    e.selectSlot(0);
    EXPECT_EQ(f.week(k), stored);
}

TEST_F(WeekEditor, StepsWithinTheListOnly) {
    WeekEditorModel& e = open();
    e.selectEntry(0);
    EXPECT_FALSE(e.canStepBack());
    e.stepBack();
    EXPECT_EQ(e.selectedEntry(), 0);
    const int last = static_cast<int>(e.weekEntries().size()) - 1;
    e.selectEntry(last);
    EXPECT_FALSE(e.canStepForward());
    e.stepForward();
    EXPECT_EQ(e.selectedEntry(), last);
    e.stepBack();
    EXPECT_EQ(e.selectedEntry(), last - 1);
    EXPECT_TRUE(e.canStepForward());
    e.selectEntry(last + 1);
    EXPECT_EQ(e.selectedEntry(), last - 1);
}

TEST_F(WeekEditor, StepsLoadTheWeekAndSelectItsFirstSlot) {
    const unsigned k = f.current() - 1;
    f.week(k).outSpeaker = {kJuergen, kStefan, 0, 0, 0, 0};
    f.week(k + 1).outSpeaker = {kAndreas, kStefan, 0, 0, 0, 0};
    f.week(k + 1).chairman = kStefan;
    WeekEditorModel& e = open();
    e.selectSlot(1);
    e.stepForward();
    EXPECT_EQ(e.selectedWeek(), k + 1);
    EXPECT_EQ(e.selectedSlot(), 0);
    EXPECT_EQ(e.controls().chairmanCaption, "Vorsitzender - Stefan Groß");
    EXPECT_EQ(e.title(), f.doc().weekText(k + 2, 0x1A) + " - Bonn-Beuel");
    EXPECT_FALSE(e.modified());
}

TEST_F(WeekEditor, APastWeekEditedThenSteppedIsKeptAfterCancel) {
    // The first week held in memory, years before today.
    const unsigned k = first();
    WeekEditorModel& e = open();
    e.selectEntry(0);
    dialogs.dutyListBrother = kJuergen;
    e.pressChairman();
    e.stepForward();
    // The table has the week now, the file not yet.
    EXPECT_EQ(f.week(k).chairman, kJuergen);
    EXPECT_FALSE(f.dir().exists("history.dat"));
    // "Abbrechen": the dialog closes without OK, and the week file is written afterwards.
    ASSERT_TRUE(e.closed());
    const auto records = written();
    ASSERT_EQ(records.size(), 1u);
    data::WeekRecord expected;
    expected.weekNumber = static_cast<std::uint16_t>(k + 1);
    expected.chairman = kJuergen;
    expected.flags = kHasData;
    EXPECT_EQ(records[0].toBytes(), expected.toBytes());
    // Byte by byte: the week number at 0, the chairman at 14, the has-data bit at 20.
    const auto bytes = f.dir().read("history.dat");
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(bytes[0] | (bytes[1] << 8), static_cast<int>(k + 1));
    EXPECT_EQ(bytes[14], kJuergen);
    EXPECT_EQ(bytes[20], kHasData);
}

TEST_F(WeekEditor, CancelWithoutSteppingLeavesTheWeekAsItWas) {
    const unsigned k = f.current() - 1;
    f.week(k).chairman = kStefan;
    f.week(k).flags = kHasData;
    WeekEditorModel& e = open();
    dialogs.dutyListBrother = kJuergen;
    e.pressChairman();
    ASSERT_TRUE(e.closed());
    const auto w = writtenWeek(k);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->chairman, kStefan);
}

// The folder can be read but not written: OK shows the write-failure message once, and closing
// the editor afterwards does not show it again.
TEST_F(WeekEditor, AFailedWriteOnOkIsShownOnce) {
    WeekEditorModel& e = open();
    dialogs.brotherSpeaker = kKlaus;
    e.pressSpeaker();
    const auto before = f.dir().read("history.dat");
    fs::permissions(f.dir().path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(testing::asOrdinaryUser(f.dir().path(), [&] {
        EXPECT_FALSE(e.ok());
        EXPECT_FALSE(e.closed());
        ASSERT_EQ(f.prompt().shown.size(), 1u);
        EXPECT_NE(f.prompt().lastText().find("history.dat"), std::string::npos)
            << f.prompt().lastText();
    }));
    fs::permissions(f.dir().path(), fs::perms::owner_all);
    EXPECT_EQ(f.dir().read("history.dat"), before);
}

TEST_F(WeekEditor, TheLastWeekOfTheListIsEditedAndWrittenOnOk) {
    // Thirty weeks after the current week: beyond the 26 weeks a console page lists.
    WeekEditorModel& e = open();
    const int last = static_cast<int>(e.weekEntries().size()) - 1;
    e.selectEntry(last);
    const unsigned k = e.selectedWeek();
    EXPECT_EQ(k, f.current() + 30);
    dialogs.brotherSpeaker = kKlaus;
    e.pressSpeaker();
    dialogs.outgoingSpeaker = kStefan;
    e.pressEdit();
    dialogs.congregation = kVisitingCongregation;
    e.pressSlotCongregation();
    ASSERT_TRUE(e.ok());
    EXPECT_FALSE(e.modified());
    ASSERT_TRUE(e.closed());
    const auto records = written();
    ASSERT_EQ(records.size(), 1u);
    data::WeekRecord expected;
    expected.weekNumber = static_cast<std::uint16_t>(k + 1);
    expected.speaker = kKlaus;
    expected.congregation = kVisitingCongregation;
    expected.flags = kHasData;
    expected.outSpeaker[0] = kStefan;
    expected.outCongregation[0] = kVisitingCongregation;
    EXPECT_EQ(records[0].toBytes(), expected.toBytes());
}

TEST_F(WeekEditor, EveryWeekLeftAfterAChangeIsStored) {
    const unsigned k = f.current() - 1;
    // Slots with a gap in the next week: stored packed once the editor has a change.
    f.week(k + 1).outSpeaker = {0, kStefan, 0, 0, 0, 0};
    WeekEditorModel& e = open();
    dialogs.host = kHost;
    e.pressHost();
    e.stepForward();
    e.stepForward();
    EXPECT_EQ(f.week(k).host, kHost);
    EXPECT_EQ(f.week(k + 1).outSpeaker[0], kStefan);
    EXPECT_EQ(f.week(k + 1).flags, kHasData);
}

TEST_F(WeekEditor, ResetClearsAllButTheWeekNumberAndStoresAtOnce) {
    const unsigned k = f.current() - 1;
    data::WeekRecord& w = f.week(k);
    w.speaker = kKlaus;
    w.congregation = kVisitingCongregation;
    w.requested = 1;
    w.chairman = kJuergen;
    w.outSpeaker[0] = kStefan;
    w.flags = kHasData | kConvention;
    WeekEditorModel& e = open();
    e.pressReset();
    data::WeekRecord empty;
    empty.weekNumber = static_cast<std::uint16_t>(k + 1);
    EXPECT_EQ(f.week(k), empty);
    EXPECT_EQ(e.copy(), empty);
    EXPECT_FALSE(e.controls().resetVisible);
    EXPECT_TRUE(e.slotEntries().empty());
    // With its has-data bit cleared the week leaves the file.
    ASSERT_TRUE(e.ok());
    EXPECT_TRUE(written().empty());
}

TEST_F(WeekEditor, KeysThatNameNobodyShowAsQuestionMarksAndStayUnchanged) {
    const unsigned k = f.current() - 1;
    data::WeekRecord& w = f.week(k);
    w.speaker = 77;
    w.congregation = 88;
    w.talk = 300;
    w.chairman = 99;
    w.reader = 98;
    w.host = 30999;
    w.outSpeaker[0] = 97;
    w.outCongregation[0] = 96;
    w.outTalk[0] = 999;
    w.flags = kHasData;
    ASSERT_TRUE(f.doc().weeks().write(f.doc().files()));
    const auto before = f.dir().read("history.dat");
    WeekEditorModel& e = open();
    const auto& c = e.controls();
    EXPECT_EQ(c.speakerCaption, "Redner - ?");
    EXPECT_EQ(c.chairmanCaption, "Vorsitzender - ?");
    EXPECT_EQ(c.readerCaption, "Leser - ?");
    EXPECT_EQ(c.hostCaption, "Bewirtung - ?");
    EXPECT_EQ(c.talkCaption, "?");
    EXPECT_EQ(e.slotEntries(), std::vector<std::string>{"?"});
    EXPECT_EQ(c.slotTalkCaption, "Vortrag - ?");
    EXPECT_EQ(c.slotCongregationCaption, "?");
    // A brother who is gone has no talk list to choose from.
    e.pressSlotTalk();
    EXPECT_TRUE(dialogs.calls.empty());
    e.stepForward();
    e.stepBack();
    ASSERT_TRUE(e.ok());
    ASSERT_TRUE(e.closed());
    EXPECT_EQ(f.dir().read("history.dat"), before);
}

TEST_F(WeekEditor, ChoicesThatNameNobodyAreNotTaken) {
    const unsigned k = f.current() - 1;
    f.week(k).outSpeaker[0] = kJuergen;
    f.week(k).flags = kHasData;
    WeekEditorModel& e = open();
    const data::WeekRecord before = e.copy();
    dialogs.brotherSpeaker = 55;
    dialogs.dutyListBrother = 55;
    dialogs.host = 30555;
    dialogs.talk = 0;
    dialogs.outgoingSpeaker = 55;
    dialogs.brotherTalk = 257;
    dialogs.congregation = 55;
    e.pressSpeaker();
    e.pressChairman();
    e.pressReader();
    e.pressHost();
    e.pressTalk();
    e.pressEdit();
    e.pressReplace();
    e.pressSlotTalk();
    e.pressSlotCongregation();
    EXPECT_EQ(dialogs.calls.size(), 9u);
    EXPECT_EQ(e.copy(), before);
}

} // namespace
} // namespace zelvo::planning
