#include "planning/special_events_page_model.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/event_table.hpp"
#include "planning/planning_console_model.hpp"
#include "planning/planning_rules.hpp"
#include "planning/special_event_editor_model.hpp"
#include "planning_fixture.hpp"
#include "support/case_name.hpp"

namespace zelvo::planning {
namespace {

using platform::PromptAnswer;
using testing::kAndreas;
using testing::kHost;
using testing::kJuergen;
using testing::kKlaus;
using testing::kOwnCongregation;
using testing::kStefan;
using testing::kVisitingCongregation;
using testing::PlanningDoc;

constexpr std::uint16_t kHasData = 0x01;
constexpr std::uint16_t kConvention = 0x02;
constexpr std::uint16_t kService = 0x04;
constexpr std::uint16_t kOther = 0x08;
constexpr std::uint16_t kChairmanPlanned = 0x10;
constexpr std::uint16_t kHostPlanned = 0x20;
constexpr std::uint16_t kReaderPlanned = 0x40;

const std::string kQuestionEnd = "\nKlick OK um die Änderungen zu akzeptieren oder ABBRECHEN um "
                                 "einen anderen Termin zu wählen.\n\n";

// The page on the small planning folder, outside a console: its refresh requests are counted
// and answered by the page itself.
class SpecialEventsPage : public ::testing::Test {
protected:
    SpecialEventsPage() : page(f.doc(), f.prompt()) {
        page.setRefreshRequester([this] {
            ++refreshRequests;
            page.refresh();
        });
        page.initialise();
    }

    // A week `weeksAhead` after the current week; the editor lists it in row weeksAhead + 1.
    unsigned weekAhead(unsigned weeksAhead) const { return f.current() + weeksAhead; }
    static int editorRow(unsigned weeksAhead) { return static_cast<int>(weeksAhead) + 1; }

    // A week with everything a week can hold: a confirmed visit, the three home duties and
    // two outgoing speakers.
    data::WeekRecord& planFullWeek(unsigned weekIndex) {
        data::WeekRecord& w = f.week(weekIndex);
        w.speaker = kKlaus;
        w.talk = 12;
        w.congregation = kVisitingCongregation;
        w.requested = 1;
        w.confirmed = 1;
        w.reminded = 1;
        w.chairman = kJuergen;
        w.host = kHost;
        w.reader = kStefan;
        w.outSpeaker[0] = kAndreas;
        w.outCongregation[0] = kVisitingCongregation;
        w.outTalk[0] = 33;
        w.outSpeaker[1] = kJuergen;
        w.outCongregation[1] = kOwnCongregation;
        w.outTalk[1] = 7;
        w.flags = kHasData;
        return w;
    }

    // "Hinzufügen" with the week and the kind chosen.
    std::unique_ptr<SpecialEventEditor> newEvent(unsigned weeksAhead, EventKind kind) {
        auto editor = page.requestAdd();
        editor->selectWeekRow(editorRow(weeksAhead));
        editor->chooseKind(kind);
        return editor;
    }

    // Adds an event through the editor as the user would; true when the editor closed with OK
    // (the event is then stored).
    bool add(unsigned weeksAhead, EventKind kind, const std::string& text = {}) {
        auto editor = newEvent(weeksAhead, kind);
        if (!text.empty()) {
            editor->setText(text);
        }
        if (!editor->accept()) {
            return false;
        }
        page.applyEditor(*editor);
        return true;
    }

    std::string questionDate(unsigned weekIndex) { return f.doc().weekText(weekIndex + 1, 0x02); }
    std::string rowDate(unsigned weekIndex) { return f.doc().weekText(weekIndex + 1, 0x0A); }

    PlanningDoc f;
    CCovisit page;
    int refreshRequests = 0;
};

TEST_F(SpecialEventsPage, ConventionOverAPlannedWeekAsksFirstAndOkCancelsAllButTheOutgoing) {
    const unsigned k = weekAhead(3);
    const data::WeekRecord before = planFullWeek(k);

    auto editor = newEvent(3, EventKind::Convention);
    f.prompt().answer(PromptAnswer::Ok);
    ASSERT_TRUE(editor->accept());

    ASSERT_EQ(f.prompt().shown.size(), 1u);
    const platform::PromptRequest& q = f.prompt().shown[0];
    EXPECT_EQ(q.text, "Hinzufügen von Kongress wird folgende Änderungen in " + questionDate(k) +
                          " Planung erfordern:    \n\n"
                          "* Abbrechen Cancel Örtliche Redner Klaus Öztürk *\n"
                          "* Abbrechen Vorsitzender Jürgen Müller *\n"
                          "* Abbrechen Bewirtung Familie Becker *\n"
                          "* Abbrechen Redner Stefan Groß *\n" +
                          kQuestionEnd);
    EXPECT_EQ(q.buttons, platform::PromptButtons::OkCancel);
    EXPECT_EQ(q.icon, platform::PromptIcon::Question);

    // The visit and the home duties are gone, its marks and the outgoing speakers stay.
    data::WeekRecord expected = before;
    expected.speaker = 0;
    expected.talk = 0;
    expected.congregation = 0;
    expected.chairman = 0;
    expected.host = 0;
    expected.reader = 0;
    EXPECT_EQ(f.week(k), expected);
    // Nothing is marked before the page stores the event.
    EXPECT_TRUE(page.rows().empty());

    page.applyEditor(*editor);
    EXPECT_EQ(f.week(k).flags, kConvention | kHasData);
    EXPECT_EQ(f.week(k).outSpeaker[0], kAndreas);
    EXPECT_EQ(f.week(k).outSpeaker[1], kJuergen);
    EXPECT_EQ(page.rows(), std::vector<std::string>{rowDate(k) + "\tKongress"});
    EXPECT_EQ(page.selectedRow(), 0);
    EXPECT_TRUE(page.modified());
    EXPECT_EQ(refreshRequests, 1);
    // The outgoing speakers of a convention week are a clash for the summary.
    EXPECT_EQ(weekStatus(f.doc(), k), kStatusClash);
}

TEST_F(SpecialEventsPage, AbbrechenInTheQuestionCancelsNothingAndKeepsTheEditorOpen) {
    const unsigned k = weekAhead(5);
    const data::WeekRecord before = planFullWeek(k);

    auto editor = newEvent(5, EventKind::Other);
    editor->setText("Kreisaufseher");
    f.prompt().answer(PromptAnswer::Cancel);
    EXPECT_FALSE(editor->accept());
    ASSERT_EQ(f.prompt().shown.size(), 1u);
    EXPECT_EQ(f.prompt().shown[0].text.rfind("Hinzufügen von Kreisaufseher wird", 0), 0u);
    EXPECT_EQ(f.week(k), before);
    EXPECT_EQ(f.doc().specialEvents().size(), 0u);
    EXPECT_FALSE(page.modified());
    EXPECT_EQ(refreshRequests, 0);

    // Still open: the user allows everything but the visit, and the question asks only that.
    editor->setPermitted(HomeDuty::Chairman, true);
    editor->setPermitted(HomeDuty::Host, true);
    editor->setPermitted(HomeDuty::Reader, true);
    f.prompt().answer(PromptAnswer::Ok);
    ASSERT_TRUE(editor->accept());
    EXPECT_EQ(f.prompt().shown[1].text,
              "Hinzufügen von Kreisaufseher wird folgende Änderungen in " + questionDate(k) +
                  " Planung erfordern:    \n\n* Abbrechen Cancel Örtliche Redner Klaus Öztürk *\n" +
                  kQuestionEnd);
    page.applyEditor(*editor);
    EXPECT_EQ(f.week(k).speaker, 0);
    EXPECT_EQ(f.week(k).chairman, kJuergen);
    EXPECT_EQ(f.week(k).host, kHost);
    EXPECT_EQ(f.week(k).reader, kStefan);
    EXPECT_EQ(f.week(k).flags,
              kOther | kChairmanPlanned | kHostPlanned | kReaderPlanned | kHasData);
}

TEST_F(SpecialEventsPage, AVisitOfOnlyACongregationIsCancelledWithAnEmptyName) {
    const unsigned k = weekAhead(2);
    f.week(k).congregation = kVisitingCongregation;
    f.week(k).requested = 3;
    ASSERT_TRUE(add(2, EventKind::ServiceWeek));
    EXPECT_EQ(f.prompt().lastText(), "Hinzufügen von Dienstwoche wird folgende Änderungen in " +
                                         questionDate(k) +
                                         " Planung erfordern:    \n\n"
                                         "* Abbrechen Cancel Örtliche Redner  *\n" +
                                         kQuestionEnd);
    EXPECT_EQ(f.week(k).congregation, 0);
    EXPECT_EQ(f.week(k).requested, 3);
}

TEST_F(SpecialEventsPage, AnEventOverAnEmptyWeekAsksNothing) {
    const unsigned k = weekAhead(0);
    ASSERT_TRUE(add(0, EventKind::Convention));
    EXPECT_TRUE(f.prompt().shown.empty());
    EXPECT_EQ(f.week(k).flags, kConvention | kHasData);
    EXPECT_EQ(page.rows(), std::vector<std::string>{rowDate(k) + "\tKongress"});
}

struct PermissionCase {
    std::string name;
    EventKind kind;
    // Boxes the user changes after choosing the kind (a hidden box may be set, too).
    std::vector<std::pair<HomeDuty, bool>> boxes;
    bool groupVisible;
    bool readerVisible;
    std::uint16_t flags; // the stored event's flags
    bool chairmanKept;
    bool hostKept;
    bool readerKept;
};

class EventPermissionTest : public SpecialEventsPage,
                            public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(EventPermissionTest, TheKindAndItsBoxesDecideWhatStaysPlanned) {
    const PermissionCase& c = GetParam();
    const unsigned k = weekAhead(4);
    data::WeekRecord& w = f.week(k);
    w.chairman = kJuergen;
    w.host = kHost;
    w.reader = kStefan;
    w.flags = kHasData;

    auto editor = newEvent(4, c.kind);
    EXPECT_EQ(editor->permissionsVisible(), c.groupVisible);
    EXPECT_EQ(editor->permissionVisible(HomeDuty::Chairman), c.groupVisible);
    EXPECT_EQ(editor->permissionVisible(HomeDuty::Host), c.groupVisible);
    EXPECT_EQ(editor->permissionVisible(HomeDuty::Reader), c.readerVisible);
    for (const auto& [duty, on] : c.boxes) {
        editor->setPermitted(duty, on);
    }
    ASSERT_TRUE(editor->accept());
    page.applyEditor(*editor);

    EXPECT_EQ(f.doc().specialEvents().at(0).flags, c.flags);
    EXPECT_EQ(f.week(k).flags, c.flags | kHasData);
    EXPECT_EQ(f.week(k).chairman != 0, c.chairmanKept);
    EXPECT_EQ(f.week(k).host != 0, c.hostKept);
    EXPECT_EQ(f.week(k).reader != 0, c.readerKept);
    // The other pages judge the week by the same bits.
    EXPECT_EQ(homeDutyPermitted(f.week(k).flags, HomeDuty::Chairman), c.chairmanKept);
    EXPECT_EQ(homeDutyPermitted(f.week(k).flags, HomeDuty::Host), c.hostKept);
    EXPECT_EQ(homeDutyPermitted(f.week(k).flags, HomeDuty::Reader), c.readerKept);
}

INSTANTIATE_TEST_SUITE_P(
    SpecialEvents, EventPermissionTest,
    ::testing::Values(PermissionCase{"convention permits nothing",
                                     EventKind::Convention,
                                     {},
                                     false,
                                     false,
                                     kConvention,
                                     false,
                                     false,
                                     false},
                      PermissionCase{"convention ignores boxes it hides",
                                     EventKind::Convention,
                                     {{HomeDuty::Chairman, true}, {HomeDuty::Reader, true}},
                                     false,
                                     false,
                                     kConvention,
                                     false,
                                     false,
                                     false},
                      PermissionCase{"service week keeps chairman and host",
                                     EventKind::ServiceWeek,
                                     {},
                                     true,
                                     false,
                                     kService | kChairmanPlanned | kHostPlanned,
                                     true,
                                     true,
                                     false},
                      PermissionCase{"service week never keeps the reader",
                                     EventKind::ServiceWeek,
                                     {{HomeDuty::Reader, true}},
                                     true,
                                     false,
                                     kService | kChairmanPlanned | kHostPlanned,
                                     true,
                                     true,
                                     false},
                      PermissionCase{"service week without chairman",
                                     EventKind::ServiceWeek,
                                     {{HomeDuty::Chairman, false}},
                                     true,
                                     false,
                                     kService | kHostPlanned,
                                     false,
                                     true,
                                     false},
                      PermissionCase{"other event permits nothing at first",
                                     EventKind::Other,
                                     {},
                                     true,
                                     true,
                                     kOther,
                                     false,
                                     false,
                                     false},
                      PermissionCase{"other event with the reader",
                                     EventKind::Other,
                                     {{HomeDuty::Reader, true}},
                                     true,
                                     true,
                                     kOther | kReaderPlanned,
                                     false,
                                     false,
                                     true}),
    testing::CaseName{});

TEST_F(SpecialEventsPage, ChoosingAKindResetsTheBoxesAndTheText) {
    auto editor = page.requestAdd();
    EXPECT_EQ(editor->kind(), EventKind::None);
    EXPECT_FALSE(editor->permissionsVisible());
    EXPECT_EQ(editor->text(), "");

    editor->chooseKind(EventKind::Other);
    EXPECT_EQ(editor->text(), "Besondere Ereignisse");
    editor->setText("Gedächtnismahl");
    editor->setTopic("Thema");
    editor->setPermitted(HomeDuty::Reader, true);

    editor->chooseKind(EventKind::ServiceWeek);
    EXPECT_EQ(editor->text(), "Dienstwoche");
    EXPECT_EQ(editor->topic(), "Thema");
    EXPECT_TRUE(editor->permitted(HomeDuty::Chairman));
    EXPECT_TRUE(editor->permitted(HomeDuty::Host));
    EXPECT_FALSE(editor->permitted(HomeDuty::Reader));

    editor->chooseKind(EventKind::Convention);
    EXPECT_EQ(editor->text(), "Kongress");
    EXPECT_FALSE(editor->permitted(HomeDuty::Chairman));
    EXPECT_FALSE(editor->permitted(HomeDuty::Host));
}

TEST_F(SpecialEventsPage, OkWithoutWeekOrKindShowsItsMessageAndStaysOpen) {
    const unsigned k = weekAhead(1);
    f.week(k).chairman = kJuergen;
    auto editor = page.requestAdd();
    editor->chooseKind(EventKind::Convention);
    EXPECT_FALSE(editor->accept());
    EXPECT_EQ(f.prompt().lastText(), "Bitte wähle eine Woche");

    auto second = page.requestAdd();
    second->selectWeekRow(editorRow(1));
    EXPECT_FALSE(second->accept());
    EXPECT_EQ(f.prompt().lastText(), "Bitte wähle einen Termin");
    // Choosing "Wähle Woche" again takes the week back.
    second->chooseKind(EventKind::Convention);
    second->selectWeekRow(0);
    EXPECT_FALSE(second->accept());
    EXPECT_EQ(f.prompt().lastText(), "Bitte wähle eine Woche");

    EXPECT_EQ(f.prompt().shown.size(), 3u);
    // An editor that did not close with OK stores nothing.
    page.applyEditor(*second);
    EXPECT_EQ(f.week(k).chairman, kJuergen);
    EXPECT_EQ(f.doc().specialEvents().size(), 0u);
    EXPECT_FALSE(page.modified());
}

TEST_F(SpecialEventsPage, TheEditorListsTheNext104WeeksAfterWaehleWoche) {
    auto editor = page.requestAdd();
    const auto& rows = editor->weekRows();
    ASSERT_EQ(rows.size(), 105u);
    EXPECT_EQ(rows[0], "Wähle Woche");
    EXPECT_EQ(rows[1], rowDate(f.current()));
    EXPECT_EQ(rows[104], rowDate(f.current() + 103));
    EXPECT_EQ(editor->selectedWeekRow(), 0);
    EXPECT_EQ(editor->weekOfRow(0), std::nullopt);
    EXPECT_EQ(editor->weekOfRow(104), f.current() + 103);
    EXPECT_EQ(editor->weekOfRow(105), std::nullopt);
    editor->selectWeekRow(200); // no such row: the choice stays
    EXPECT_EQ(editor->selectedWeekRow(), 0);
}

TEST_F(SpecialEventsPage, EditingKeepsAWeekOutsideTheListAsARowOfItsOwn) {
    struct Case {
        unsigned week;
        std::size_t row;
    };
    const Case cases[] = {{f.current() - 3, 1}, {f.current() + 110, 105}};
    for (const Case& c : cases) {
        data::SpecialEventRecord e;
        e.weekIndex = static_cast<std::uint16_t>(c.week);
        e.flags = kService | kHostPlanned;
        e.text = "Dienstwoche";
        e.topic = "Thema";
        f.doc().specialEvents().store(e, f.doc().weeks());
        page.refresh();
        page.selectRow(f.doc().specialEvents().find(c.week) - 1);

        auto editor = page.requestEdit();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->editing());
        ASSERT_EQ(editor->weekRows().size(), 106u);
        EXPECT_EQ(editor->weekRows()[c.row], rowDate(c.week));
        EXPECT_EQ(editor->selectedWeekRow(), static_cast<int>(c.row));
        EXPECT_EQ(editor->kind(), EventKind::ServiceWeek);
        EXPECT_FALSE(editor->permitted(HomeDuty::Chairman));
        EXPECT_TRUE(editor->permitted(HomeDuty::Host));
        EXPECT_EQ(editor->text(), "Dienstwoche");
        EXPECT_EQ(editor->topic(), "Thema");

        editor->setTopic("Neues Thema");
        ASSERT_TRUE(editor->accept());
        page.applyEditor(*editor);
        const int at = f.doc().specialEvents().find(c.week);
        ASSERT_NE(at, 0);
        EXPECT_EQ(f.doc().specialEvents().at(static_cast<std::size_t>(at - 1)).topic,
                  "Neues Thema");
        EXPECT_EQ(f.doc().specialEvents().at(static_cast<std::size_t>(at - 1)).flags,
                  kService | kHostPlanned);
    }
    EXPECT_EQ(f.doc().specialEvents().size(), 2u);
}

TEST_F(SpecialEventsPage, AnEventForAWeekThatHasOneReplacesIt) {
    const unsigned k = weekAhead(6);
    ASSERT_TRUE(add(6, EventKind::ServiceWeek));
    ASSERT_TRUE(add(6, EventKind::Convention, "Bezirkskongress"));
    EXPECT_EQ(page.rows(), std::vector<std::string>{rowDate(k) + "\tBezirkskongress"});
    EXPECT_EQ(f.week(k).flags, kConvention | kHasData);
}

TEST_F(SpecialEventsPage, EditingToAnotherWeekLeavesTheOldWeeksEvent) {
    const unsigned oldWeek = weekAhead(2);
    const unsigned newWeek = weekAhead(9);
    ASSERT_TRUE(add(2, EventKind::Convention));
    page.selectRow(0);
    auto editor = page.requestEdit();
    editor->selectWeekRow(editorRow(9));
    ASSERT_TRUE(editor->accept());
    page.applyEditor(*editor);

    EXPECT_EQ(page.rows(), (std::vector<std::string>{rowDate(oldWeek) + "\tKongress",
                                                     rowDate(newWeek) + "\tKongress"}));
    EXPECT_EQ(page.selectedRow(), 1);
    EXPECT_EQ(page.selectedWeek(), newWeek);
    EXPECT_EQ(f.week(oldWeek).flags, kConvention | kHasData);
    EXPECT_EQ(f.week(newWeek).flags, kConvention | kHasData);
}

TEST_F(SpecialEventsPage, RowsAreInWeekOrderAndTheButtonsFollowTheSelection) {
    ASSERT_TRUE(add(8, EventKind::Convention));
    ASSERT_TRUE(add(1, EventKind::Other, "Gedächtnismahl"));
    EXPECT_EQ(page.rows(), (std::vector<std::string>{rowDate(weekAhead(1)) + "\tGedächtnismahl",
                                                     rowDate(weekAhead(8)) + "\tKongress"}));
    EXPECT_EQ(page.selectedRow(), 0); // the event just stored

    page.selectRow(-1);
    EXPECT_FALSE(page.editVisible());
    EXPECT_FALSE(page.removeVisible());
    EXPECT_EQ(page.requestEdit(), nullptr);
    page.selectRow(1);
    EXPECT_TRUE(page.editVisible());
    EXPECT_TRUE(page.removeVisible());
    EXPECT_EQ(page.selectedWeek(), weekAhead(8));
    page.selectRow(2); // beyond the list
    EXPECT_EQ(page.selectedRow(), -1);
    EXPECT_EQ(page.selectedWeek(), std::nullopt);
}

TEST_F(SpecialEventsPage, RemovingAnEventLeavesTheAssignmentsAndTheHasDataBit) {
    const unsigned k = weekAhead(3);
    f.week(k).outSpeaker[0] = kAndreas;
    f.week(k).outCongregation[0] = kVisitingCongregation;
    f.week(k).outTalk[0] = 8;
    f.week(k).flags = kHasData;
    const unsigned empty = weekAhead(5);
    ASSERT_TRUE(add(3, EventKind::Convention));
    ASSERT_TRUE(add(5, EventKind::ServiceWeek));
    const data::WeekRecord withEvent = f.week(k);
    page.ok();
    refreshRequests = 0;

    page.selectRow(0);
    page.pressRemove();
    data::WeekRecord expected = withEvent;
    expected.flags = kHasData;
    EXPECT_EQ(f.week(k), expected);
    EXPECT_EQ(page.rows(), std::vector<std::string>{rowDate(empty) + "\tDienstwoche"});
    EXPECT_EQ(page.selectedRow(), -1);
    EXPECT_TRUE(page.modified());
    EXPECT_EQ(refreshRequests, 1);
    EXPECT_EQ(weekStatus(f.doc(), k), kStatusPartlyPlanned);

    // A week that had nothing but the event still counts as having data.
    page.selectRow(0);
    page.pressRemove();
    EXPECT_EQ(f.week(empty).flags, kHasData);
    EXPECT_TRUE(page.rows().empty());

    // Nothing selected: nothing to remove.
    page.pressRemove();
    EXPECT_EQ(refreshRequests, 2);
}

TEST_F(SpecialEventsPage, TextsAreCutToTheirLengthInCharacters) {
    auto editor = page.requestAdd();
    editor->selectWeekRow(1);
    editor->chooseKind(EventKind::Other);
    editor->setText(std::string(30, 'a') + "ÄÖÜäöüßé" + "zzz");
    editor->setTopic(std::string(90, 't') + "öööö" + "zz");
    ASSERT_TRUE(editor->accept());
    EXPECT_EQ(editor->record().text, std::string(30, 'a') + "ÄÖÜäöüßé");
    EXPECT_EQ(editor->record().topic, std::string(90, 't') + "öööö");
}

TEST_F(SpecialEventsPage, ATextTheDataFileCannotHoldIsRefused) {
    const unsigned k = weekAhead(1);
    f.week(k).chairman = kJuergen;
    auto editor = newEvent(1, EventKind::Other);
    editor->setText("Treffen ✓");
    EXPECT_FALSE(editor->accept());
    ASSERT_EQ(f.prompt().shown.size(), 1u);
    EXPECT_NE(f.prompt().lastText().find("✓"), std::string::npos);
    EXPECT_EQ(f.week(k).chairman, kJuergen); // no question, nothing cancelled
}

TEST_F(SpecialEventsPage, AFullTableRefusesANewWeekBeforeCancellingAnything) {
    data::SpecialEventTable& events = f.doc().specialEvents();
    for (unsigned i = 0; events.size() < events.capacity(); ++i) {
        data::SpecialEventRecord e;
        e.weekIndex = static_cast<std::uint16_t>(weekAhead(20 + i));
        e.flags = kConvention;
        ASSERT_TRUE(events.store(e, f.doc().weeks()));
    }
    const unsigned k = weekAhead(1);
    f.week(k).chairman = kJuergen;
    EXPECT_FALSE(add(1, EventKind::Convention));
    ASSERT_EQ(f.prompt().shown.size(), 1u);
    EXPECT_NE(f.prompt().lastText().find("keine weiteren Termine"), std::string::npos);
    EXPECT_EQ(f.week(k).chairman, kJuergen);
    EXPECT_EQ(f.week(k).flags, 0);

    // A week that has an event can still be changed.
    EXPECT_TRUE(add(20, EventKind::ServiceWeek));
    EXPECT_EQ(f.week(weekAhead(20)).flags, kService | kChairmanPlanned | kHostPlanned | kHasData);
}

// The console's OK writes the event as the classic 144-byte record.
TEST(SpecialEventsInTheConsole, OkWritesSpecialDatAndHistoryDat) {
    PlanningDoc f;
    PlanningConsoleModel console(f.doc(), f.prompt());
    CCovisit page(f.doc(), f.prompt());
    ASSERT_TRUE(console.addPage(PageSlot::SpecialEvents, page));
    console.showTab(*console.tabOf(PageSlot::SpecialEvents));

    const unsigned k = f.current() + 2;
    f.week(k).reader = kStefan;
    auto editor = page.requestAdd();
    editor->selectWeekRow(3);
    editor->chooseKind(EventKind::ServiceWeek);
    editor->setText("Dienstwoche Kreisaufseher");
    editor->setTopic("Süße Früchte");
    ASSERT_TRUE(editor->accept());
    page.applyEditor(*editor);
    console.ok();
    EXPECT_FALSE(page.modified());

    std::vector<std::uint8_t> expected(144, 0);
    expected[0] = static_cast<std::uint8_t>(k & 0xFF);
    expected[1] = static_cast<std::uint8_t>(k >> 8);
    expected[2] = 0x34; // service week, chairman and hospitality planned
    const std::string text = "Dienstwoche Kreisaufseher";
    std::copy(text.begin(), text.end(), expected.begin() + 4);
    const std::vector<std::uint8_t> topic{'S', 0xFC, 0xDF, 'e', ' ', 'F',
                                          'r', 0xFC, 'c',  'h', 't', 'e'};
    std::copy(topic.begin(), topic.end(), expected.begin() + 44);
    EXPECT_EQ(f.dir().read("special.dat"), expected);

    // history.dat holds the week with its reader cancelled and its new flags.
    f.open();
    EXPECT_EQ(f.week(k).reader, 0);
    EXPECT_EQ(f.week(k).flags, 0x35);
    ASSERT_EQ(f.doc().specialEvents().size(), 1u);
    EXPECT_EQ(f.doc().specialEvents().at(0).topic, "Süße Früchte");
}

TEST(SpecialEventsInTheConsole, AbbrechenForgetsTheEventAndItsCancellations) {
    PlanningDoc f;
    PlanningConsoleModel console(f.doc(), f.prompt());
    CCovisit page(f.doc(), f.prompt());
    ASSERT_TRUE(console.addPage(PageSlot::SpecialEvents, page));
    console.showTab(*console.tabOf(PageSlot::SpecialEvents));
    const unsigned k = f.current();
    f.week(k).chairman = kJuergen;
    f.week(k).flags = kHasData;
    f.doc().weeks().write(f.doc().files());

    auto editor = page.requestAdd();
    editor->selectWeekRow(1);
    editor->chooseKind(EventKind::Convention);
    ASSERT_TRUE(editor->accept());
    page.applyEditor(*editor);
    EXPECT_EQ(f.week(k).chairman, 0);

    console.cancel();
    EXPECT_EQ(f.week(k).chairman, kJuergen);
    EXPECT_EQ(f.week(k).flags, kHasData);
    EXPECT_EQ(f.doc().specialEvents().size(), 0u);
    EXPECT_FALSE(page.modified());
    page.refresh();
    EXPECT_TRUE(page.rows().empty());
    EXPECT_FALSE(f.dir().exists("special.dat"));
}

} // namespace
} // namespace zelvo::planning
