// The rotation pages "Vorsitz", "Wachtturm-Leser" and "Bewirtung": their rows, buttons and
// labels, "Automatisch", "Zurücksetzen", "Wechsel" and the manual choice, on the small
// planning folder.
#include "planning/rotation_page_model.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/records.hpp"
#include "planning/duty_rotation.hpp"
#include "planning/planning_console_model.hpp"
#include "planning/planning_rules.hpp"
#include "planning_fixture.hpp"
#include "rotation_support.hpp"
#include "support/fake_planning_dialogs.hpp"

namespace zelvo::planning {
namespace {

using testing::kAndreas;
using testing::kJuergen;
using testing::kKlaus;
using testing::kStefan;

class RotationPageTest : public ::testing::Test {
protected:
    RotationPageTest() {
        testing::giveDuties(doc(), {kStefan, kJuergen, kAndreas},
                            data::kDutyChairman | data::kDutyReader);
        doc().setFirstShownWeek(p.current());
    }

    data::CZvDoc& doc() { return p.doc(); }
    // The week of row r.
    unsigned row(int r) const { return p.current() - 1 + static_cast<unsigned>(r); }

    RotationPageModel& open(RotationPage page = RotationPage::Chairman) {
        model = std::make_unique<RotationPageModel>(doc(), dialogs, page);
        model->setRefreshRequester([this] {
            ++refreshRequests;
            model->refresh();
        });
        model->initialise();
        return *model;
    }

    testing::PlanningDoc p;
    testing::FakePlanningDialogs dialogs;
    std::unique_ptr<RotationPageModel> model;
    int refreshRequests = 0;
};

TEST_F(RotationPageTest, TitlesAndHeadings) {
    EXPECT_EQ(open(RotationPage::Chairman).title(), "Vorsitz");
    EXPECT_EQ(model->headings()[1], "Vorsitz");
    EXPECT_EQ(model->slot(), PageSlot::Chairman);
    EXPECT_EQ(open(RotationPage::Reader).title(), "Wachtturm-Leser");
    EXPECT_EQ(model->slot(), PageSlot::Reader);
    EXPECT_EQ(open(RotationPage::Hospitality).title(), "Bewirtung");
    EXPECT_EQ(model->headings()[0], "Woche");
    EXPECT_EQ(model->headings()[1], "Bewirtung");
}

TEST_F(RotationPageTest, RowsShowTheDateAndTheBrotherWithMarkers) {
    p.week(row(0)).chairman = kJuergen;
    p.week(row(1)).chairman = kStefan;
    p.unavailable(kStefan, row(1));
    p.week(row(2)).chairman = kAndreas;
    p.week(row(2)).speaker = kAndreas;
    p.week(row(3)).flags = data::kWeekConvention;
    p.week(row(4)).flags = data::kWeekServiceWeek;
    p.week(row(5)).flags = data::kWeekOtherEvent;
    p.week(row(6)).flags = data::kWeekServiceWeek | data::kWeekChairmanPlanned;
    auto& m = open();
    ASSERT_EQ(m.rowCount(), 26);
    EXPECT_EQ(m.rowText(0), "Dez 20. 2026\t  Jürgen Müller");
    EXPECT_EQ(m.rowText(1), "Dez 27. 2026\t  * Stefan Groß");
    EXPECT_EQ(m.rowText(2), "Jan 03. 2027\t  # Andreas Weiß");
    EXPECT_EQ(m.rowText(3), "Jan 10. 2027\t  Kongress");
    EXPECT_EQ(m.rowText(4), "Jan 17. 2027\t  Dienstwoche");
    EXPECT_EQ(m.rowText(5), "Jan 24. 2027\t  Besondere Ereignisse");
    EXPECT_EQ(m.rowText(6), "Jan 31. 2027\t  ");
    EXPECT_EQ(m.rowText(25), "Jun 13. 2027\t  ");
    EXPECT_TRUE(m.legendVisible());
    EXPECT_TRUE(m.problemVisible());
    // The first week that still needs a chairman: the service week with its chairman bit.
    EXPECT_EQ(m.selectedRow(), 6);
}

TEST_F(RotationPageTest, TheReaderPageNeverPlansAServiceWeek) {
    p.week(row(0)).reader = kJuergen;
    p.week(row(1)).flags = data::kWeekServiceWeek | data::kWeekReaderPlanned | 0x10;
    p.week(row(2)).flags = data::kWeekOtherEvent | data::kWeekReaderPlanned;
    p.week(row(2)).chairman = kStefan;
    auto& m = open(RotationPage::Reader);
    EXPECT_EQ(m.rowText(1), "Dez 27. 2026\t  Dienstwoche");
    EXPECT_EQ(m.rowText(2), "Jan 03. 2027\t  ");
    // Settled: the other-event week with its reader bit is the first to need a reader.
    EXPECT_EQ(m.selectedRow(), 2);
    m.selectRow(1);
    EXPECT_FALSE(m.manualVisible());
    EXPECT_FALSE(m.autoVisible());

    // "Automatisch" on the week after it starts after the service week; the chairman of the
    // other-event week is not made its reader.
    m.selectRow(3);
    EXPECT_EQ(m.autoRunStart(), row(2));
    m.pressAutoOrReset();
    EXPECT_EQ(p.week(row(1)).reader, 0);
    EXPECT_EQ(p.week(row(2)).reader, kAndreas);
    EXPECT_EQ(p.week(row(3)).reader, kStefan);
}

TEST_F(RotationPageTest, AutomatischFillsEveryOpenWeekUpToTheTopRow) {
    auto& m = open();
    EXPECT_EQ(m.selectedRow(), 0);
    m.selectRow(5);
    EXPECT_EQ(m.autoCaption(), "Automatisch Dez 20 - Jan 24");
    m.pressAutoOrReset();
    // Rotation in list order: Groß, Müller, Weiß, and again.
    const std::uint16_t expected[] = {kStefan, kJuergen, kAndreas, kStefan, kJuergen, kAndreas};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(p.week(row(r)).chairman, expected[r]) << r;
        EXPECT_NE(p.week(row(r)).flags & data::kWeekHasData, 0) << r;
    }
    EXPECT_EQ(p.week(row(6)).chairman, 0);
    // The next open week is selected.
    EXPECT_EQ(m.selectedRow(), 6);
    EXPECT_EQ(m.autoCaption(), "Automatisch Jan 31");
}

TEST_F(RotationPageTest, AutomatischStartsAfterTheNearestSettledWeek) {
    p.week(row(1)).chairman = kJuergen;
    p.week(row(3)).flags = data::kWeekConvention;
    auto& m = open();
    m.selectRow(6);
    EXPECT_EQ(m.autoRunStart(), row(4));
    m.pressAutoOrReset();
    EXPECT_EQ(p.week(row(0)).chairman, 0);
    EXPECT_EQ(p.week(row(2)).chairman, 0);
    EXPECT_EQ(p.week(row(3)).chairman, 0);
    for (int r = 4; r <= 6; ++r) {
        EXPECT_NE(p.week(row(r)).chairman, 0) << r;
    }
}

TEST_F(RotationPageTest, AutomatischLooksOneWeekAboveTheTopRow) {
    // The week above the top row is settled: the run starts at the top row.
    p.week(row(-1)).chairman = kStefan;
    auto& m = open();
    m.selectRow(2);
    EXPECT_EQ(m.autoRunStart(), row(0));
    m.pressAutoOrReset();
    // Groß served just before: the others come first.
    EXPECT_EQ(p.week(row(0)).chairman, kJuergen);
    EXPECT_EQ(p.week(row(1)).chairman, kAndreas);
    EXPECT_EQ(p.week(row(2)).chairman, kStefan);
}

TEST_F(RotationPageTest, ZuruecksetzenWithChairmenToTheEndClearsOnlyThatWeek) {
    for (int r = 0; r <= 26; ++r) {
        p.week(row(r)).chairman = kJuergen;
    }
    auto& m = open();
    EXPECT_EQ(m.selectedRow(), 0);
    m.selectRow(20);
    EXPECT_EQ(m.autoCaption(), "Zurücksetzen Mai 09");
    m.pressAutoOrReset();
    EXPECT_EQ(p.week(row(20)).chairman, 0);
    EXPECT_EQ(p.week(row(19)).chairman, kJuergen);
    EXPECT_EQ(p.week(row(21)).chairman, kJuergen);
    EXPECT_EQ(m.selectedRow(), 20);
}

TEST_F(RotationPageTest, ZuruecksetzenFollowedByTwoChairmenAndAGapClearsThreeWeeks) {
    for (int r = 2; r <= 4; ++r) {
        p.week(row(r)).chairman = kStefan;
    }
    p.week(row(6)).chairman = kAndreas;
    auto& m = open();
    m.selectRow(2);
    EXPECT_EQ(m.autoCaption(), "Zurücksetzen Jan 03 - Jan 17");
    m.pressAutoOrReset();
    for (int r = 2; r <= 5; ++r) {
        EXPECT_EQ(p.week(row(r)).chairman, 0) << r;
        EXPECT_EQ(p.week(row(r)).flags & data::kWeekHasData, 0) << r;
    }
    EXPECT_EQ(p.week(row(6)).chairman, kAndreas);
}

TEST_F(RotationPageTest, AConventionWeekGetsNobodyAndHidesItsButtons) {
    p.week(row(2)).flags = data::kWeekConvention;
    for (const RotationPage page :
         {RotationPage::Chairman, RotationPage::Reader, RotationPage::Hospitality}) {
        auto& m = open(page);
        m.selectRow(2);
        EXPECT_FALSE(m.manualVisible());
        EXPECT_FALSE(m.autoVisible());
        m.pressAutoOrReset();
        m.selectRow(4);
        m.pressAutoOrReset();
        EXPECT_NE(dutyKeyOf(p.week(row(3)), m.duty()), 0);
        EXPECT_EQ(dutyKeyOf(p.week(row(2)), m.duty()), 0);
        // The run started after the convention week.
        EXPECT_EQ(dutyKeyOf(p.week(row(1)), m.duty()), 0);
    }
}

TEST_F(RotationPageTest, AServiceWeekWithItsChairmanBitGetsAChairman) {
    p.week(row(1)).flags = data::kWeekServiceWeek | data::kWeekChairmanPlanned;
    auto& m = open();
    m.selectRow(1);
    EXPECT_TRUE(m.autoVisible());
    m.pressAutoOrReset();
    EXPECT_EQ(p.week(row(0)).chairman, kStefan);
    EXPECT_EQ(p.week(row(1)).chairman, kJuergen);
    EXPECT_EQ(m.rowText(1), "Dez 27. 2026\t  Jürgen Müller");

    auto& r = open(RotationPage::Reader);
    r.selectRow(1);
    EXPECT_FALSE(r.autoVisible());
    r.selectRow(2);
    r.pressAutoOrReset();
    EXPECT_EQ(p.week(row(1)).reader, 0);
}

TEST_F(RotationPageTest, TheIncomingSpeakerIsNeverTheChairman) {
    for (int r = 0; r < 9; ++r) {
        p.week(row(r)).speaker = kAndreas;
    }
    auto& m = open();
    m.selectRow(8);
    m.pressAutoOrReset();
    for (int r = 0; r < 9; ++r) {
        EXPECT_NE(p.week(row(r)).chairman, kAndreas) << r;
        EXPECT_NE(p.week(row(r)).chairman, 0) << r;
    }
}

TEST_F(RotationPageTest, ButtonsAndLabelsOfAnUnavailableChairmanWithAClash) {
    p.week(row(3)).chairman = kStefan;
    p.unavailable(kStefan, row(3));
    p.week(row(4)).chairman = kJuergen;
    p.week(row(4)).outSpeaker[0] = kJuergen;
    auto& m = open();
    EXPECT_EQ(m.legendText(), "* = Vorsitzender ist nicht verfügbar!");
    EXPECT_EQ(m.problemText(), "# Planungsproblem");

    m.selectRow(3);
    EXPECT_EQ(m.legendText(), "Stefan Groß - Nicht verfügbar - Januar 10. 2027");
    EXPECT_EQ(m.exchangeCaption(), "Wechsel Stefan Groß");
    EXPECT_TRUE(m.exchangeVisible());

    m.selectRow(4);
    EXPECT_EQ(m.legendText(), "* = Vorsitzender ist nicht verfügbar!");
    EXPECT_EQ(m.problemText(),
              "# Planungsproblem  Jan 17\nJürgen Müller\nRedner außerhalb - Vorsitzender");

    auto& r = open(RotationPage::Reader);
    EXPECT_FALSE(r.legendVisible());
    EXPECT_FALSE(r.problemVisible());
    EXPECT_EQ(r.problemText(), "# Planungsfehler");
    EXPECT_EQ(r.legendText(), "* = Angeforderter Redner ist nicht verfügbar!");
}

TEST_F(RotationPageTest, ARefreshRequestGoesOutWhenTheClashStateChanges) {
    auto& m = open();
    EXPECT_EQ(refreshRequests, 0);
    // Müller becomes outgoing speaker in week row 0, then is made its chairman by hand.
    p.week(row(0)).outSpeaker[0] = kJuergen;
    dialogs.dutyListBrother = kJuergen;
    m.pressManual();
    EXPECT_EQ(p.week(row(0)).chairman, kJuergen);
    EXPECT_TRUE(m.problemVisible());
    EXPECT_EQ(refreshRequests, 1);
    // A refresh with the same state sends nothing, nor does one that finds it changed.
    m.refresh();
    p.week(row(0)).outSpeaker[0] = 0;
    m.refresh();
    EXPECT_FALSE(m.problemVisible());
    EXPECT_EQ(refreshRequests, 1);
    // ... and the state it found is the one the next rebuild compares with.
    m.selectRow(1);
    m.pressAutoOrReset();
    EXPECT_EQ(refreshRequests, 1);
}

TEST_F(RotationPageTest, ManualChoiceAsksTheDutyListAndTakesTheBrother) {
    p.week(row(2)).chairman = kStefan;
    auto& m = open();
    m.selectRow(2);
    dialogs.dutyListBrother = kAndreas;
    m.pressManual();
    ASSERT_EQ(dialogs.dutyListRequests.size(), 1u);
    EXPECT_EQ(dialogs.dutyListRequests[0].dutyBit, 2);
    EXPECT_EQ(dialogs.dutyListRequests[0].currentBrother, kStefan);
    EXPECT_EQ(dialogs.dutyListRequests[0].weekIndex, row(2));
    EXPECT_FALSE(dialogs.dutyListRequests[0].brotherChoiceMode);
    EXPECT_EQ(p.week(row(2)).chairman, kAndreas);

    // Cancelled: nothing changes and the selection stays.
    dialogs.dutyListBrother.reset();
    m.selectRow(2);
    m.pressManual();
    EXPECT_EQ(p.week(row(2)).chairman, kAndreas);
    EXPECT_EQ(m.selectedRow(), 2);

    auto& r = open(RotationPage::Reader);
    dialogs.dutyListBrother = kJuergen;
    r.activateRow(7);
    EXPECT_EQ(dialogs.dutyListRequests.back().dutyBit, 4);
    EXPECT_EQ(dialogs.dutyListRequests.back().weekIndex, row(7));
    EXPECT_EQ(p.week(row(7)).reader, kJuergen);
}

TEST_F(RotationPageTest, TheHostPageChoosesFromTheHostListAndHasNoExchange) {
    const std::uint16_t hidden = testing::addHost(p, "~Müller");
    p.week(row(0)).host = testing::kHost;
    auto& m = open(RotationPage::Hospitality);
    EXPECT_EQ(m.rowText(0), "Dez 20. 2026\t  Familie Becker");
    EXPECT_EQ(m.selectedRow(), 1);
    EXPECT_FALSE(m.exchangeVisible());
    EXPECT_FALSE(m.legendVisible());
    EXPECT_FALSE(m.problemVisible());

    // "~Müller" is chosen by hand and shown without the tilde, never by "Automatisch".
    dialogs.host = hidden;
    m.pressManual();
    EXPECT_EQ(dialogs.calls.back(), "chooseHost 0");
    EXPECT_EQ(p.week(row(1)).host, hidden);
    EXPECT_EQ(m.rowText(1), "Dez 27. 2026\t  Müller");
    m.selectRow(4);
    m.pressAutoOrReset();
    for (int r = 2; r <= 4; ++r) {
        EXPECT_EQ(p.week(row(r)).host, testing::kHost) << r;
    }
    m.selectRow(0);
    m.pressManual();
    EXPECT_EQ(dialogs.calls.back(), "chooseHost " + std::to_string(testing::kHost));
}

TEST_F(RotationPageTest, WechselSwapsTheChairmenOfTwoWeeks) {
    p.week(row(1)).chairman = kStefan;
    p.week(row(5)).chairman = kAndreas;
    auto& m = open();
    m.selectRow(1);
    m.pressExchange();
    EXPECT_TRUE(m.exchangePending());
    EXPECT_EQ(m.exchangeCaption(), "Abbrechen Wechsel");
    EXPECT_EQ(m.exchangePrompt(), "Wähle einen Vorsitzenden zum Wechsel mit\nStefan Groß\noder");
    EXPECT_FALSE(m.manualVisible());
    EXPECT_FALSE(m.autoVisible());

    // A week without a chairman is no partner: the exchange waits.
    m.selectRow(3);
    EXPECT_TRUE(m.exchangePending());
    EXPECT_TRUE(m.exchangeVisible());
    m.selectRow(5);
    EXPECT_FALSE(m.exchangePending());
    EXPECT_EQ(p.week(row(1)).chairman, kAndreas);
    EXPECT_EQ(p.week(row(5)).chairman, kStefan);
    EXPECT_EQ(m.exchangePrompt(), "");

    // Pressed again while pending it ends the exchange.
    m.selectRow(1);
    m.pressExchange();
    m.pressExchange();
    EXPECT_FALSE(m.exchangePending());
    m.selectRow(5);
    EXPECT_EQ(p.week(row(1)).chairman, kAndreas);

    auto& r = open(RotationPage::Reader);
    p.week(row(2)).reader = kJuergen;
    r.refresh();
    r.selectRow(2);
    r.pressExchange();
    EXPECT_EQ(r.exchangePrompt(), "Wähle einen Redner zum Wechsel mit\nJürgen Müller\noder");
}

TEST_F(RotationPageTest, AChairmanKeyThatNamesNobodyShowsAQuestionAndStays) {
    p.week(row(1)).chairman = 999;
    const data::WeekRecord before = p.week(row(1));
    auto& m = open();
    EXPECT_EQ(m.rowText(1), "Dez 27. 2026\t  ?");
    m.selectRow(1);
    EXPECT_EQ(m.exchangeCaption(), "Wechsel ?");
    m.refresh();
    m.ok();
    EXPECT_EQ(p.week(row(1)), before);
    // Automatisch above it does not take the key for a brother.
    m.selectRow(0);
    m.pressAutoOrReset();
    EXPECT_EQ(p.week(row(1)), before);
}

TEST_F(RotationPageTest, TheRowSelectionRequestActsAsAClick) {
    p.week(row(4)).chairman = kAndreas;
    p.week(row(9)).chairman = kJuergen;
    auto& m = open();
    m.selectRow(4);
    m.pressExchange();
    m.selectRow(9);
    EXPECT_EQ(p.week(row(4)).chairman, kJuergen);
    m.selectRow(26); // beyond the list: ignored
    m.selectRow(-1);
    EXPECT_EQ(p.week(row(9)).chairman, kAndreas);
}

TEST_F(RotationPageTest, ARefreshReadsTheFirstShownWeekAgain) {
    auto& m = open();
    doc().setFirstShownWeek(p.current() + 10);
    m.refresh();
    EXPECT_EQ(m.weekIndexOfRow(0), p.current() + 9);
    EXPECT_EQ(m.rowText(0).substr(0, 12), "Feb 28. 2027");
}

// A year of chairmen filled run by run, with holidays and special weeks in it.
TEST_F(RotationPageTest, AYearOfRotation) {
    testing::giveDuties(doc(), {kKlaus}, data::kDutyChairman); // not a home brother: no effect
    const unsigned start = row(0);
    std::set<unsigned> specials;
    for (const auto& [offset, flags] : std::map<unsigned, std::uint16_t>{
             {6, data::kWeekConvention},
             {19, data::kWeekServiceWeek},
             {30, data::kWeekServiceWeek | data::kWeekChairmanPlanned},
             {44, data::kWeekOtherEvent}}) {
        p.week(start + offset).flags = flags;
        if ((flags & data::kWeekChairmanPlanned) == 0) {
            specials.insert(start + offset);
        }
    }
    // Each brother is away for some weeks; Weiß gives a talk elsewhere now and then.
    for (unsigned k = 10; k < 14; ++k) {
        p.unavailable(kStefan, start + k);
    }
    for (unsigned k = 25; k < 28; ++k) {
        p.unavailable(kJuergen, start + k);
        p.unavailable(kAndreas, start + k);
    }
    for (unsigned k = 3; k < 52; k += 9) {
        p.week(start + k).outSpeaker[0] = kAndreas;
    }

    auto& m = open();
    for (int half = 0; half < 2; ++half) {
        doc().setFirstShownWeek(p.current() + 26 * static_cast<unsigned>(half));
        m.refresh();
        // As the user would: "Automatisch" on the week the page selects, until none is open.
        for (int press = 0; press < 26 && m.selectedKey() == 0 && m.autoVisible(); ++press) {
            m.pressAutoOrReset();
        }
    }

    std::map<std::uint16_t, int> served;
    for (unsigned k = start; k < start + 52; ++k) {
        const std::uint16_t c = p.week(k).chairman;
        if (specials.contains(k)) {
            EXPECT_EQ(c, 0) << k - start;
            continue;
        }
        ASSERT_NE(c, 0) << k - start;
        EXPECT_TRUE(available(doc(), c, k)) << k - start;
        EXPECT_EQ(otherDuty(doc(), c, k, kChairman), 0) << k - start;
        // Nobody twice running while another could have taken the week.
        if (k > start && p.week(k - 1).chairman == c) {
            for (const std::uint16_t other : {kStefan, kJuergen, kAndreas}) {
                if (other != c) {
                    EXPECT_TRUE(!available(doc(), other, k) ||
                                otherDuty(doc(), other, k, kNoDuty) != 0)
                        << k - start;
                }
            }
        }
        ++served[c];
    }
    EXPECT_FALSE(served.contains(kKlaus));
    // Weeks 25-27 had only Groß: he serves them all, and the three still share the year.
    for (unsigned k = 25; k < 28; ++k) {
        EXPECT_EQ(p.week(start + k).chairman, kStefan);
    }
    for (const std::uint16_t key : {kStefan, kJuergen, kAndreas}) {
        EXPECT_GE(served[key], 14) << key;
        EXPECT_LE(served[key], 19) << key;
    }
}

} // namespace
} // namespace zelvo::planning

namespace zelvo::planning {
namespace {

// The chairman and reader pages in one console: a clash made on one page shows on the other
// after the refresh the first one asks for.
TEST(RotationPagesInTheConsole, AClashMadeOnOnePageIsMarkedOnTheOther) {
    testing::PlanningDoc p;
    testing::giveDuties(p.doc(), {kStefan, kJuergen, kAndreas},
                        data::kDutyChairman | data::kDutyReader);
    PlanningConsoleModel console(p.doc(), p.prompt());
    testing::FakePlanningDialogs dialogs;
    RotationPageModel chairman(p.doc(), dialogs, RotationPage::Chairman);
    RotationPageModel reader(p.doc(), dialogs, RotationPage::Reader);
    ASSERT_TRUE(console.addPage(PageSlot::Chairman, chairman));
    ASSERT_TRUE(console.addPage(PageSlot::Reader, reader));
    console.showTab(*console.tabOf(PageSlot::Reader));
    console.showTab(*console.tabOf(PageSlot::Chairman));
    const unsigned top = p.current() - 1;
    p.week(top).reader = kJuergen;
    reader.refresh();
    EXPECT_EQ(reader.rowText(0), "Dez 20. 2026\t  Jürgen Müller");

    dialogs.dutyListBrother = kJuergen;
    chairman.selectRow(0);
    chairman.pressManual();
    EXPECT_EQ(chairman.rowText(0), "Dez 20. 2026\t  # Jürgen Müller");
    EXPECT_EQ(reader.rowText(0), "Dez 20. 2026\t  # Jürgen Müller");
    EXPECT_TRUE(reader.problemVisible());
    // The choice moved the selection on to the next open week; back to the one of the clash.
    EXPECT_EQ(chairman.selectedRow(), 1);
    chairman.selectRow(0);
    EXPECT_EQ(chairman.problemText(),
              "# Planungsproblem  Dez 20\nJürgen Müller\nLeser - Vorsitzender");

    // OK stores the week with its has-data bit and writes it.
    console.ok();
    p.doc().reloadSchedule();
    EXPECT_EQ(p.week(top).chairman, kJuergen);
    EXPECT_NE(p.week(top).flags & data::kWeekHasData, 0);
}

} // namespace
} // namespace zelvo::planning
