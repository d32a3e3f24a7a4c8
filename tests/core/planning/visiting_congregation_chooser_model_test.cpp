#include "planning/visiting_congregation_chooser_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/czv_doc.hpp"
#include "support/fake_planning_dialogs.hpp"
#include "support/fixture_doc.hpp"

namespace zelvo::planning {
namespace {

using testing::FakePlanningDialogs;
using testing::FixtureDoc;

constexpr std::uint16_t kBonn = 1;
constexpr std::uint16_t kKoelnSued = 2;
constexpr std::uint16_t kSiegburg = 3;
constexpr std::uint16_t kDuesseldorf = 4;
constexpr std::uint16_t kEuskirchen = 5;
constexpr std::uint16_t kHeinz = 9;

struct Chooser {
    FixtureDoc f;
    FakePlanningDialogs dialogs;
    unsigned c = f.doc().currentWeek();

    VisitingCongregationChooserModel open(int talk, unsigned week) {
        CongregationChoiceRequest r;
        r.title = visitChooserTitle(f.doc(), week);
        r.weekIndex = week;
        r.talk = talk;
        return VisitingCongregationChooserModel(f.doc(), dialogs, r);
    }
    static std::vector<std::uint16_t> keys(const VisitingCongregationChooserModel& m) {
        std::vector<std::uint16_t> out;
        for (const auto& row : m.rows()) {
            out.push_back(row.key);
        }
        return out;
    }
    std::vector<std::uint16_t> inTableOrder(std::vector<std::uint16_t> wanted) {
        std::vector<std::uint16_t> out;
        for (const auto& e : f.doc().congregations().entries()) {
            if (std::find(wanted.begin(), wanted.end(), e.key) != wanted.end()) {
                out.push_back(e.key);
            }
        }
        return out;
    }
};

TEST(VisitingCongregationChooser, ListsCongregationsWithHoldersOfTheTalk) {
    Chooser ch;
    const unsigned w = ch.c + 6;
    const auto any = ch.open(0, w);
    EXPECT_EQ(Chooser::keys(any),
              ch.inTableOrder({kBonn, kKoelnSued, kSiegburg, kDuesseldorf, kEuskirchen}));
    EXPECT_EQ(Chooser::keys(ch.open(11, w)), std::vector<std::uint16_t>{kSiegburg});
    EXPECT_TRUE(ch.open(160, w).rows().empty()); // only a brother without congregation has it
    EXPECT_TRUE(ch.open(999, w).rows().empty());

    for (const auto& row : any.rows()) {
        if (row.key == kBonn) {
            // Thomas Schäfer has no talk and does not count.
            EXPECT_EQ(row.speakers, 4u);
            EXPECT_EQ(row.text, "Bonn-Beuel ( 4 ) \t");
        }
        if (row.key == kSiegburg) {
            // The latest visit within 25 weeks past the first shown week.
            EXPECT_EQ(row.text, "Siegburg ( 3 ) \tGünter Löffler ( 90 ) \t" +
                                    ch.f.doc().weekText(ch.c + 8, 0x0A, 0));
        }
        if (row.key == kDuesseldorf) {
            // Its later visit wins over the week only reserved for it.
            EXPECT_EQ(row.text, "Düsseldorf-Nord ( 1 ) \tWolfgang Dürr ( 130 ) \t" +
                                    ch.f.doc().weekText(ch.c + 5, 0x0A, 0));
        }
    }
    EXPECT_EQ(VisitingCongregationChooserModel::tabStops(), (std::vector<int>{170, 310}));
    EXPECT_EQ(VisitingCongregationChooserModel::headings().front(), "Versammlung ( Redner )");
}

TEST(VisitingCongregationChooser, AVisitWithoutSpeakerOrTalkShowsWhatThereIs) {
    Chooser ch;
    ch.f.doc().weeks().week(ch.c + 20).congregation = kEuskirchen;
    const auto m = ch.open(0, ch.c + 6);
    for (const auto& row : m.rows()) {
        if (row.key == kEuskirchen) {
            EXPECT_EQ(row.text, "Euskirchen ( 1 ) \t\t" + ch.f.doc().weekText(ch.c + 21, 0x0A, 0));
        }
    }
}

TEST(VisitingCongregationChooser, CircuitNarrowsTheList) {
    Chooser ch;
    auto m = ch.open(0, ch.c + 6);
    EXPECT_EQ(m.circuits(), (std::vector<std::string>{"Alle Kreise", "NRW 12", "NRW 13", "NRW 7"}));
    m.selectRow(0);
    m.chooseCircuit(2);
    EXPECT_EQ(Chooser::keys(m), ch.inTableOrder({kSiegburg, kEuskirchen}));
    EXPECT_EQ(m.selectedRow(), -1);
    EXPECT_FALSE(m.findSpeakerButton().visible);
    m.chooseCircuit(3);
    EXPECT_EQ(Chooser::keys(m), std::vector<std::uint16_t>{kDuesseldorf});
}

TEST(VisitingCongregationChooser, OkAndTheSpeakerSearch) {
    Chooser ch;
    const unsigned w = ch.c + 6;
    auto m = ch.open(11, w);
    EXPECT_EQ(m.ok(), ChooserOutcome::Cancelled);
    m.selectRow(0);
    EXPECT_EQ(m.findSpeakerButton(), (PageButton{"Suche einen Redner aus Siegburg", true}));

    // Cancelled in the speaker chooser: this one stays open.
    EXPECT_EQ(m.pressFindSpeaker(), ChooserOutcome::Open);
    ASSERT_EQ(ch.dialogs.speakerRequests.size(), 1u);
    const SpeakerChoiceRequest& r = ch.dialogs.speakerRequests[0];
    EXPECT_EQ(r.congregationKey, kSiegburg);
    EXPECT_EQ(r.talk, 11);
    EXPECT_EQ(r.weekIndex, w);
    EXPECT_EQ(r.title, m.title());

    ch.dialogs.speaker = SpeakerChoice{kHeinz, std::nullopt};
    EXPECT_EQ(m.pressFindSpeaker(), ChooserOutcome::Accepted);
    ASSERT_TRUE(m.choice().has_value());
    EXPECT_EQ(m.choice()->congregationKey, kSiegburg);
    ASSERT_TRUE(m.choice()->speaker.has_value());
    EXPECT_EQ(m.choice()->speaker->speakerKey, kHeinz);

    auto plain = ch.open(0, w);
    plain.selectRow(1);
    EXPECT_EQ(plain.ok(), ChooserOutcome::Accepted);
    EXPECT_EQ(plain.choice()->congregationKey, plain.rows()[1].key);
    EXPECT_FALSE(plain.choice()->speaker.has_value());
}

} // namespace
} // namespace zelvo::planning
