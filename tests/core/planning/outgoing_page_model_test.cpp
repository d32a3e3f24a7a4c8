#include "planning/outgoing_page_model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "planning/planning_rules.hpp"
#include "planning_fixture.hpp"
#include "support/case_name.hpp"
#include "support/fake_planning_dialogs.hpp"

namespace zelvo::planning {
namespace {

using testing::FakePlanningDialogs;
using testing::kAndreas;
using testing::kJuergen;
using testing::kKlaus;
using testing::kOwnCongregation;
using testing::kStefan;
using testing::kVisitingCongregation;
using testing::PlanningDoc;

constexpr std::uint16_t kHasData = 0x01;
constexpr std::uint16_t kConvention = 0x02;
constexpr std::uint16_t kService = 0x04;
constexpr std::uint16_t kOtherEvent = 0x08;

struct Slot {
    std::uint16_t speaker = 0;
    std::uint16_t congregation = 0;
    std::uint16_t talk = 0;
};

// The page on the small planning folder, with the weeks of its rows at hand.
class OutgoingPage : public ::testing::Test {
protected:
    OutgoingPage() : page(f.doc(), dialogs) {
        page.setRefreshRequester([this] {
            ++refreshRequests;
            page.refresh();
        });
    }

    // Week index of row r (row 0 is the week that contains today).
    unsigned weekOf(int row) const { return f.current() - 1 + static_cast<unsigned>(row); }
    data::WeekRecord& week(int row) { return f.week(weekOf(row)); }
    void fill(int row, std::vector<Slot> slots, std::uint16_t flags = kHasData) {
        data::WeekRecord& w = week(row);
        w.flags = flags;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            w.outSpeaker[i] = slots[i].speaker;
            w.outCongregation[i] = slots[i].congregation;
            w.outTalk[i] = slots[i].talk;
        }
    }
    std::vector<std::uint16_t> speakers(int row) {
        const auto& s = week(row).outSpeaker;
        return {s.begin(), s.end()};
    }
    // The date the week list shows for the row.
    std::string date(int row) { return f.doc().weekText(weekOf(row) + 1, 0x1A); }
    std::string shortDate(int row) { return f.doc().weekText(weekOf(row) + 1, 0x09); }
    // Opens the page on the row.
    void open(int row) {
        page.initialise();
        page.selectRow(row);
    }

    PlanningDoc f;
    FakePlanningDialogs dialogs;
    CSched page;
    int refreshRequests = 0;
};

TEST_F(OutgoingPage, RowShowsTalkMarkerNameHintAndCongregation) {
    fill(0, {{kJuergen, kVisitingCongregation, 12}, {kStefan, 0, 0}});
    fill(1, {{kAndreas, 0, 0}});
    open(2);

    ASSERT_EQ(page.rows().size(), 26u);
    EXPECT_EQ(page.rows()[0], date(0) + "\t12\tJürgen Müller (+...)\tKöln-Süd");
    EXPECT_EQ(page.rows()[1], date(1) + "\t   \tAndreas Weiß\t");
    EXPECT_EQ(page.rows()[2], date(2) + "\t   \t\t");
    EXPECT_EQ(page.rows()[25], date(25) + "\t   \t\t");
    EXPECT_EQ(CSched::headings()[0], "Woche");
    EXPECT_EQ(page.title(), "Auswärtige Redner");

    // The selected week's row shows its selected slot; the others their first.
    page.selectRow(0);
    page.selectSlot(1);
    EXPECT_EQ(page.rows()[0], date(0) + "\t   \tStefan Groß (+...)\t");
    page.selectRow(1);
    EXPECT_EQ(page.rows()[0], date(0) + "\t12\tJürgen Müller (+...)\tKöln-Süd");
}

TEST_F(OutgoingPage, InitialSelectionIsTheFirstWeekStillToPlan) {
    for (int r = 0; r < CSched::kRows; ++r) {
        fill(r, {{kJuergen, kOwnCongregation, 5}});
    }
    fill(3, {{kStefan, kVisitingCongregation, 0}}); // no talk yet
    fill(7, {});                                    // nobody yet
    page.initialise();
    EXPECT_EQ(page.selectedRow(), 3);
    EXPECT_EQ(page.selectedWeek(), weekOf(3));
    EXPECT_EQ(page.dateLabel(), f.doc().weekText(weekOf(3) + 1, 0x18));
}

TEST_F(OutgoingPage, InitialSelectionIsTheTopRowWhenEveryWeekIsPlanned) {
    for (int r = 0; r < CSched::kRows; ++r) {
        fill(r, {{kJuergen, kOwnCongregation, 5}});
    }
    page.initialise();
    EXPECT_EQ(page.selectedRow(), 0);
}

TEST_F(OutgoingPage, BearbeitenAddsIntoTheFirstEmptySlotAndSelectsIt) {
    fill(0, {{kJuergen, 0, 0}, {kStefan, 0, 0}});
    open(0);
    dialogs.outgoingSpeaker = kAndreas;
    page.pressEdit();

    EXPECT_EQ(dialogs.calls.back(), "chooseOutgoingSpeaker " + std::to_string(weekOf(0)) + " 0");
    EXPECT_EQ(speakers(0), (std::vector<std::uint16_t>{kJuergen, kStefan, kAndreas, 0, 0, 0}));
    EXPECT_EQ(page.selectedSlot(), 2);
    EXPECT_EQ(page.slotEntries(),
              (std::vector<std::string>{"Jürgen Müller", "Stefan Groß", "Andreas Weiß"}));
    EXPECT_EQ(page.rows()[0], date(0) + "\t   \tAndreas Weiß (+...)\t");
    EXPECT_TRUE(page.controls().editVisible);
}

TEST_F(OutgoingPage, BearbeitenWithSixSlotsUsedAddsNothing) {
    fill(0, {{kJuergen, 1, 1},
             {kStefan, 1, 2},
             {kAndreas, 1, 3},
             {kJuergen, 2, 4},
             {kStefan, 2, 5},
             {kAndreas, 2, 6}});
    const data::WeekRecord before = week(0);
    open(0);
    page.selectSlot(4);
    dialogs.outgoingSpeaker = kKlaus;
    page.pressEdit();
    EXPECT_EQ(week(0), before);
    EXPECT_EQ(page.selectedSlot(), 0);
    EXPECT_EQ(page.slotEntries().size(), 6u);
}

TEST_F(OutgoingPage, BearbeitenWithoutAValidChoiceChangesNothing) {
    fill(0, {{kJuergen, 0, 0}});
    const data::WeekRecord before = week(0);
    open(0);
    for (const std::optional<std::uint16_t> answer :
         {std::optional<std::uint16_t>(), std::optional<std::uint16_t>(0),
          std::optional<std::uint16_t>(99)}) {
        dialogs.outgoingSpeaker = answer;
        page.pressEdit();
        EXPECT_EQ(week(0), before);
    }
}

TEST_F(OutgoingPage, RemovingTheFirstOfThreeMovesTheOthersUp) {
    fill(0, {{kJuergen, 1, 10}, {kStefan, 2, 20}, {kAndreas, 1, 30}});
    open(0);
    page.selectSlot(0);
    page.pressRemove();

    const data::WeekRecord& w = week(0);
    EXPECT_EQ(speakers(0), (std::vector<std::uint16_t>{kStefan, kAndreas, 0, 0, 0, 0}));
    EXPECT_EQ(w.outCongregation[0], 2);
    EXPECT_EQ(w.outTalk[0], 20);
    EXPECT_EQ(w.outTalk[1], 30);
    EXPECT_EQ(w.outTalk[2], 0);
    EXPECT_EQ(page.slotEntries(),
              (std::vector<std::string>{"Stefan Groß - Sonntag", "Andreas Weiß - Sonntag"}));
    EXPECT_EQ(page.selectedSlot(), 0);

    // Removing the last entry keeps the selection on the list.
    page.selectSlot(1);
    page.pressRemove();
    EXPECT_EQ(page.slotEntries(), (std::vector<std::string>{"Stefan Groß - Sonntag"}));
    EXPECT_EQ(page.selectedSlot(), 0);
    page.pressRemove();
    EXPECT_TRUE(page.slotEntries().empty());
    EXPECT_FALSE(page.controls().removeVisible);
    EXPECT_FALSE(page.controls().talkVisible);
    EXPECT_FALSE(page.controls().exchangeVisible);
}

TEST_F(OutgoingPage, AWeekWithAGapIsPackedWhenSelected) {
    fill(0, {{0, 0, 0}, {kStefan, 2, 20}, {0, 0, 0}, {kAndreas, 1, 30}});
    open(0);
    EXPECT_EQ(speakers(0), (std::vector<std::uint16_t>{kStefan, kAndreas, 0, 0, 0, 0}));
    EXPECT_EQ(week(0).outTalk[1], 30);
    EXPECT_EQ(week(0).outTalk[3], 0);
}

TEST_F(OutgoingPage, ZuruecksetzenReplacesTheBrotherAndClearsHisCongregationAndTalk) {
    fill(0, {{kJuergen, 2, 10}, {kStefan, 2, 20}});
    open(0);
    page.selectSlot(1);

    dialogs.outgoingSpeaker = kStefan; // the same brother: nothing changes
    page.pressReset();
    EXPECT_EQ(week(0).outTalk[1], 20);
    EXPECT_EQ(dialogs.calls.back(),
              "chooseOutgoingSpeaker " + std::to_string(weekOf(0)) + " " + std::to_string(kStefan));

    dialogs.outgoingSpeaker = kAndreas;
    page.pressReset();
    EXPECT_EQ(speakers(0), (std::vector<std::uint16_t>{kJuergen, kAndreas, 0, 0, 0, 0}));
    EXPECT_EQ(week(0).outCongregation[1], 0);
    EXPECT_EQ(week(0).outTalk[1], 0);
    EXPECT_EQ(week(0).outTalk[0], 10);
}

TEST_F(OutgoingPage, TalkAndCongregationButtons) {
    fill(0, {{kJuergen, 0, 0}});
    open(0);
    EXPECT_EQ(page.controls().talkCaption, "Vortrag");
    EXPECT_EQ(page.controls().congregationCaption, "Versammlung");
    EXPECT_FALSE(page.controls().contactVisible);

    dialogs.brotherTalk = 12;
    page.pressTalk();
    EXPECT_EQ(dialogs.calls.back(), "chooseTalkOfBrother " + std::to_string(kJuergen) + " 0");
    EXPECT_EQ(week(0).outTalk[0], 12);
    EXPECT_EQ(page.controls().talkCaption,
              "Vortrag - " + f.doc().talks().at(11).title + " ( 12 ) ");

    dialogs.congregation = kVisitingCongregation;
    page.pressCongregation();
    EXPECT_EQ(dialogs.calls.back(), "chooseCongregation 0");
    EXPECT_EQ(week(0).outCongregation[0], kVisitingCongregation);
    EXPECT_EQ(page.controls().congregationCaption, "Köln-Süd");
    EXPECT_TRUE(page.controls().contactVisible);
    EXPECT_EQ(page.rows()[0], date(0) + "\t12\tJürgen Müller\tKöln-Süd");

    // Cancelled choosers keep what is there.
    dialogs.brotherTalk.reset();
    dialogs.congregation.reset();
    page.pressTalk();
    page.pressCongregation();
    EXPECT_EQ(dialogs.calls.back(), "chooseCongregation " + std::to_string(kVisitingCongregation));
    EXPECT_EQ(week(0).outTalk[0], 12);
    EXPECT_EQ(week(0).outCongregation[0], kVisitingCongregation);

    page.pressContact();
    EXPECT_EQ(dialogs.calls.back(), "showContact " + std::to_string(kJuergen) + " " +
                                        std::to_string(kVisitingCongregation));
}

// The weekday of the destination congregation follows the odd or even year of the week: its
// stored days are Wednesday in odd years and Sunday (0) in even years.
struct WeekdayCase {
    const char* name;
    int row; // row 0 is the week of Monday 14 December 2026
    const char* entry;
};

class OutgoingWeekday : public OutgoingPage, public ::testing::WithParamInterface<WeekdayCase> {};

TEST_P(OutgoingWeekday, FollowsTheYearOfTheWeek) {
    const int at = f.doc().congregations().findByKey(kVisitingCongregation);
    ASSERT_GT(at, 0);
    auto& entry = f.doc().congregations().at(static_cast<std::size_t>(at - 1));
    entry.weekdayOdd = 3;
    entry.weekdayEven = 0;
    fill(GetParam().row, {{kJuergen, kVisitingCongregation, 0}, {kStefan, 0, 0}});
    open(GetParam().row);
    EXPECT_EQ(page.slotEntries(), (std::vector<std::string>{GetParam().entry, "Stefan Groß"}));
}

INSTANTIATE_TEST_SUITE_P(
    Weeks, OutgoingWeekday,
    ::testing::Values(WeekdayCase{"December2026", 1, "Jürgen Müller - Sonntag"},
                      // Monday 28 December: the year's last days count
                      // for the next year already.
                      WeekdayCase{"LastDaysOf2026", 2, "Jürgen Müller - Mittwoch"},
                      WeekdayCase{"January2027", 4, "Jürgen Müller - Mittwoch"}),
    testing::CaseName());

TEST_F(OutgoingPage, NoWeekdayForAStoredDayThatIsNoDay) {
    const int at = f.doc().congregations().findByKey(kVisitingCongregation);
    auto& entry = f.doc().congregations().at(static_cast<std::size_t>(at - 1));
    entry.weekdayOdd = 9;
    entry.weekdayEven = 9;
    fill(0, {{kJuergen, kVisitingCongregation, 0}});
    open(0);
    EXPECT_EQ(page.slotEntries(), (std::vector<std::string>{"Jürgen Müller"}));
}

TEST_F(OutgoingPage, ConventionWeekMarksTheSpeakerAndTheSummaryShowsAClash) {
    fill(0, {{kJuergen, kVisitingCongregation, 12}}, kHasData | kConvention);
    fill(1, {}, kHasData | kConvention);
    fill(2, {}, kHasData | kOtherEvent);
    open(0);

    EXPECT_EQ(page.rows()[0], date(0) + "\t12\t# Jürgen Müller\tKöln-Süd");
    EXPECT_EQ(page.rows()[1], date(1) + "\t\tKongress");
    EXPECT_EQ(page.rows()[2], date(2) + "\t\tBesondere Ereignisse");
    EXPECT_TRUE(page.controls().clashVisible);
    EXPECT_EQ(page.controls().clashText, "# Planungsproblem  " +
                                             f.doc().weekText(weekOf(0) + 1, 0x08) +
                                             "\nJürgen Müller\nKongress - Redner außerhalb");
    EXPECT_TRUE(page.controls().editVisible);

    EXPECT_EQ(weekStatus(f.doc(), weekOf(0)), kStatusClash);
    EXPECT_EQ(outgoingSpeakerMark(f.doc(), weekOf(0)), Mark::Clash);
    // The "# " marker came up: the other pages were asked once to redraw theirs.
    EXPECT_EQ(refreshRequests, 1);
    page.selectRow(3);
    EXPECT_EQ(refreshRequests, 1);
}

TEST_F(OutgoingPage, ServiceWeekListsOnlyDienstwocheAndOffersNoBearbeiten) {
    fill(0, {{kJuergen, kVisitingCongregation, 12}, {kStefan, 0, 0}}, kHasData | kService);
    open(0);
    EXPECT_EQ(page.rows()[0], date(0) + "\t\tDienstwoche");
    EXPECT_FALSE(page.controls().editVisible);
    // The slots themselves stay reachable.
    EXPECT_EQ(page.slotEntries().size(), 2u);
    EXPECT_TRUE(page.controls().removeVisible);
    dialogs.outgoingSpeaker = kAndreas;
    page.pressEdit();
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(OutgoingPage, AnotherDutyInTheWeekIsAProblem) {
    fill(0, {{kJuergen, 0, 0}, {kJuergen, 0, 0}, {kStefan, 0, 0}});
    week(0).chairman = kStefan;
    open(0);
    // Twice outgoing in one week is no clash.
    EXPECT_EQ(page.rows()[0], date(0) + "\t   \tJürgen Müller (+...)\t");
    EXPECT_FALSE(page.controls().clashVisible);
    EXPECT_EQ(page.controls().clashText, "# Planungsfehler");

    page.selectSlot(2);
    EXPECT_EQ(page.rows()[0], date(0) + "\t   \t# Stefan Groß (+...)\t");
    EXPECT_TRUE(page.controls().clashVisible);
    EXPECT_EQ(page.controls().clashText, "# Planungsproblem  " +
                                             f.doc().weekText(weekOf(0) + 1, 0x08) +
                                             "\nStefan Groß\nVorsitzender - Redner außerhalb");
    EXPECT_EQ(refreshRequests, 1);
    page.selectSlot(0);
    EXPECT_FALSE(page.controls().clashVisible);
    EXPECT_EQ(refreshRequests, 2);
}

TEST_F(OutgoingPage, UnavailableSpeakerShowsTheAvailabilityButtonInsteadOfTheLegend) {
    fill(0, {{kJuergen, 0, 0}, {kStefan, 0, 0}});
    week(0).chairman = kStefan; // unavailable wins over another duty in the row
    f.unavailable(kStefan, weekOf(0));
    fill(1, {{kStefan, 0, 0}});
    f.unavailable(kStefan, weekOf(1));
    open(0);

    EXPECT_EQ(page.rows()[1], date(1) + "\t   \t* Stefan Groß\t");
    EXPECT_TRUE(page.controls().legendVisible);
    EXPECT_FALSE(page.controls().availabilityVisible);
    EXPECT_EQ(CSched::legendText(), "( * = Fehlender Redner ! )");

    page.selectSlot(1);
    EXPECT_EQ(page.rows()[0], date(0) + "\t   \t* Stefan Groß (+...)\t");
    EXPECT_FALSE(page.controls().legendVisible);
    EXPECT_TRUE(page.controls().availabilityVisible);
    EXPECT_EQ(page.controls().availabilityCaption, "Zeige Verfügbarkeit - Stefan Groß");
    page.pressAvailability();
    EXPECT_EQ(dialogs.calls.back(), "showAvailability " + std::to_string(kStefan));
}

TEST_F(OutgoingPage, ReviewButtonForABrotherWhoServedInAnEarlierWeek) {
    fill(0, {{kJuergen, 0, 0}, {kStefan, 0, 0}});
    f.week(weekOf(0) - 3).speaker = kStefan;
    fill(3, {{kJuergen, 0, 0}, {kStefan, 0, 0}});
    open(0);
    EXPECT_FALSE(page.controls().reviewVisible); // his only week is this one
    page.selectSlot(1);
    EXPECT_TRUE(page.controls().reviewVisible);
    EXPECT_EQ(page.controls().reviewCaption, "Zeige Rückblick - Stefan Groß");
    page.pressReview();
    EXPECT_EQ(dialogs.calls.back(), "showSpeakerReview " + std::to_string(kStefan));

    page.selectRow(3);
    page.selectSlot(0);
    EXPECT_TRUE(page.controls().reviewVisible); // outgoing in the week of row 0
}

TEST_F(OutgoingPage, ExchangeIntoThePlusEntryMovesTheEntry) {
    fill(0, {{kJuergen, kVisitingCongregation, 12}});
    fill(2, {{kStefan, kOwnCongregation, 3}});
    open(0);
    EXPECT_EQ(page.controls().exchangeCaption, "Wechsel");
    ASSERT_TRUE(page.controls().exchangeVisible);
    page.pressExchange();

    EXPECT_TRUE(page.exchangePending());
    EXPECT_TRUE(page.controls().promptVisible);
    EXPECT_EQ(page.controls().prompt,
              "Wähle einen Redner zum Wechsel mit Jürgen Müller (" + shortDate(0) + ") oder -> ");
    EXPECT_EQ(page.controls().exchangeCaption, "Abbrechen Wechsel");
    EXPECT_FALSE(page.controls().editVisible);
    EXPECT_FALSE(page.controls().resetVisible);
    EXPECT_FALSE(page.controls().removeVisible);
    EXPECT_FALSE(page.controls().secondExchangeVisible); // still the source week
    EXPECT_EQ(page.slotEntries(), (std::vector<std::string>{"Jürgen Müller - Sonntag", " +..."}));

    page.selectRow(2);
    EXPECT_EQ(page.slotEntries(), (std::vector<std::string>{"Stefan Groß - Sonntag", " +..."}));
    page.selectSlot(1);
    EXPECT_TRUE(page.controls().secondExchangeVisible);
    EXPECT_EQ(page.controls().secondExchangeCaption,
              "Wechsel Jürgen Müller (" + shortDate(0) + ") <->  (" + shortDate(2) + ")");
    page.pressSecondExchange();

    EXPECT_FALSE(page.exchangePending());
    EXPECT_EQ(speakers(2), (std::vector<std::uint16_t>{kStefan, kJuergen, 0, 0, 0, 0}));
    EXPECT_EQ(week(2).outCongregation[1], kVisitingCongregation);
    EXPECT_EQ(week(2).outTalk[1], 12);
    EXPECT_EQ(speakers(0), (std::vector<std::uint16_t>(6, 0)));
    EXPECT_EQ(week(0).outTalk[0], 0);
    EXPECT_EQ(page.slotEntries(),
              (std::vector<std::string>{"Stefan Groß - Sonntag", "Jürgen Müller - Sonntag"}));
    EXPECT_EQ(page.rows()[0], date(0) + "\t   \t\t");
    EXPECT_FALSE(page.controls().secondExchangeVisible);
    EXPECT_FALSE(page.controls().promptVisible);
}

TEST_F(OutgoingPage, ExchangeAcrossWeeksSwapsBothEntriesAndKeepsTheSourcePacked) {
    fill(0, {{kJuergen, kVisitingCongregation, 12}, {kAndreas, kOwnCongregation, 7}});
    fill(5, {{kStefan, kOwnCongregation, 3}});
    open(0);
    page.pressExchange();
    page.selectRow(5);
    page.selectSlot(0);
    EXPECT_EQ(page.controls().secondExchangeCaption, "Wechsel Jürgen Müller (" + shortDate(0) +
                                                         ") <-> Stefan Groß (" + shortDate(5) +
                                                         ")");
    page.pressSecondExchange();
    EXPECT_EQ(speakers(0), (std::vector<std::uint16_t>{kStefan, kAndreas, 0, 0, 0, 0}));
    EXPECT_EQ(week(0).outTalk[0], 3);
    EXPECT_EQ(speakers(5), (std::vector<std::uint16_t>{kJuergen, 0, 0, 0, 0, 0}));
    EXPECT_EQ(week(5).outCongregation[0], kVisitingCongregation);

    // From the first slot into an empty week: the source week closes its gap.
    page.selectRow(0);
    page.selectSlot(0);
    page.pressExchange();
    page.selectRow(9); // empty week: no entries, its first slot takes the entry
    EXPECT_TRUE(page.slotEntries().empty());
    EXPECT_TRUE(page.controls().secondExchangeVisible);
    page.pressSecondExchange();
    EXPECT_EQ(speakers(9), (std::vector<std::uint16_t>{kStefan, 0, 0, 0, 0, 0}));
    EXPECT_EQ(speakers(0), (std::vector<std::uint16_t>{kAndreas, 0, 0, 0, 0, 0}));
    EXPECT_EQ(week(0).outTalk[0], 7);
    EXPECT_EQ(page.rows()[0], date(0) + "\t7\tAndreas Weiß\tBonn-Beuel");
}

TEST_F(OutgoingPage, AbbrechenWechselEndsTheExchange) {
    fill(0, {{kJuergen, 0, 0}, {0, 0, 0}, {kStefan, 0, 0}});
    open(0);
    page.pressExchange();
    page.pressExchange();
    EXPECT_FALSE(page.exchangePending());
    EXPECT_EQ(page.slotEntries(), (std::vector<std::string>{"Jürgen Müller", "Stefan Groß"}));
    EXPECT_EQ(page.controls().exchangeCaption, "Wechsel");
    EXPECT_TRUE(page.controls().editVisible);
    // The console's Abbrechen drops a pending exchange too.
    page.pressExchange();
    page.cancel();
    EXPECT_FALSE(page.exchangePending());
}

TEST_F(OutgoingPage, SlotWithKeysThatNoLongerExistIsShownAndLeftAsItIs) {
    fill(0, {{77, 55, 300}, {kJuergen, 55, 0}});
    const data::WeekRecord before = week(0);
    open(0);

    EXPECT_EQ(page.rows()[0], date(0) + "\t?\t? (+...)\t");
    EXPECT_EQ(page.slotEntries(), (std::vector<std::string>{"?", "Jürgen Müller"}));
    EXPECT_EQ(page.controls().talkCaption, "Vortrag");
    EXPECT_EQ(page.controls().congregationCaption, "Versammlung");
    EXPECT_FALSE(page.controls().contactVisible);
    EXPECT_TRUE(page.controls().exchangeVisible);

    // The talk list of a brother who is gone is not opened.
    page.pressTalk();
    page.pressContact();
    EXPECT_TRUE(dialogs.calls.empty());
    page.selectSlot(1);
    page.selectRow(3);
    page.selectRow(0);
    page.refresh();
    EXPECT_EQ(week(0), before);
}

TEST_F(OutgoingPage, RefreshFollowsTheFirstShownWeekWithoutAskingForAnotherRefresh) {
    fill(0, {{kJuergen, 0, 0}}, kHasData | kConvention);
    fill(10, {{kStefan, 0, 0}});
    open(2);
    EXPECT_EQ(refreshRequests, 1);

    f.doc().setFirstShownWeek(f.doc().firstShownWeek() + 10);
    page.refresh(); // the "# " row is out of sight now
    EXPECT_EQ(refreshRequests, 1);
    EXPECT_FALSE(page.controls().clashVisible);
    EXPECT_EQ(page.selectedRow(), 2);
    EXPECT_EQ(page.selectedWeek(), weekOf(12));
    EXPECT_EQ(page.rows()[0], date(10) + "\t   \tStefan Groß\t");
}

TEST_F(OutgoingPage, RefreshBeforeTheFirstShowDoesNothing) {
    page.refresh();
    EXPECT_FALSE(page.initialised());
    EXPECT_TRUE(page.rows().empty());
    EXPECT_EQ(refreshRequests, 0);
}

TEST_F(OutgoingPage, WeekLeftBehindHoldsTheHasDataBitAndOkStoresTheSelectedWeek) {
    open(0);
    dialogs.outgoingSpeaker = kJuergen;
    page.pressEdit();
    page.selectRow(1);
    EXPECT_EQ(week(0).flags & kHasData, kHasData);

    dialogs.outgoingSpeaker = kStefan;
    page.pressEdit();
    page.ok();
    EXPECT_EQ(week(1).flags & kHasData, kHasData);
    EXPECT_EQ(week(1).weekNumber, weekOf(1) + 1);
}

} // namespace
} // namespace zelvo::planning
