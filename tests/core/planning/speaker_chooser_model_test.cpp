#include "planning/speaker_chooser_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/czv_doc.hpp"
#include "support/fake_planning_dialogs.hpp"
#include "support/fixture_doc.hpp"

namespace zelvo::planning {
namespace {

using testing::FakePlanningDialogs;
using testing::FixtureDoc;

constexpr std::uint16_t kAndreas = 3;   // Bonn-Beuel, ministerial servant, talks 7 8
constexpr std::uint16_t kThomas = 4;    // Bonn-Beuel, no talks
constexpr std::uint16_t kKlaus = 6;     // Köln-Süd, talks 2 19 77 150, remark "nur abends"
constexpr std::uint16_t kPeter = 7;     // Köln-Süd, talks 5 33
constexpr std::uint16_t kHeinz = 9;     // Siegburg, talks 10 11
constexpr std::uint16_t kRuediger = 11; // Siegburg, talk 120
constexpr std::uint16_t kRalf = 13;     // Euskirchen, talks 15 16 17
constexpr std::uint16_t kBernd = 14;    // no congregation, talk 160
constexpr std::uint16_t kKoelnSued = 2;

struct Chooser {
    FixtureDoc f;
    FakePlanningDialogs dialogs;
    unsigned c = f.doc().currentWeek();

    SpeakerChooserModel open(int talk, unsigned week, std::uint16_t current = 0,
                             std::uint16_t congregation = 0) {
        SpeakerChoiceRequest r;
        r.title = visitChooserTitle(f.doc(), week);
        r.weekIndex = week;
        r.talk = talk;
        r.currentSpeaker = current;
        r.congregationKey = congregation;
        return SpeakerChooserModel(f.doc(), f.prompt(), dialogs, r);
    }
    static std::vector<std::uint16_t> keys(const SpeakerChooserModel& m) {
        std::vector<std::uint16_t> out;
        for (const auto& row : m.rows()) {
            out.push_back(row.key);
        }
        return out;
    }
    // The keys in the order of the brother table.
    std::vector<std::uint16_t> inTableOrder(std::set<std::uint16_t> wanted) {
        std::vector<std::uint16_t> out;
        for (const auto& e : f.doc().brothers().entries()) {
            if (wanted.contains(e.key)) {
                out.push_back(e.key);
            }
        }
        return out;
    }
    const std::string& rowOf(const SpeakerChooserModel& m, std::uint16_t key) {
        static const std::string none;
        for (const auto& row : m.rows()) {
            if (row.key == key) {
                return row.text;
            }
        }
        return none;
    }
};

TEST(SpeakerChooser, ListsOnlyHoldersOfTheTalkNeverThoseWithoutTalksOrCongregation) {
    Chooser ch;
    const unsigned w = ch.c + 5;
    EXPECT_EQ(Chooser::keys(ch.open(10, w)), (std::vector<std::uint16_t>{kHeinz}));
    EXPECT_EQ(Chooser::keys(ch.open(160, w)), std::vector<std::uint16_t>{}); // Bernd has none
    EXPECT_EQ(Chooser::keys(ch.open(300, w)), std::vector<std::uint16_t>{});
    EXPECT_EQ(Chooser::keys(ch.open(0, w)),
              ch.inTableOrder({1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}));

    // A suspended brother is left out.
    auto& brothers = ch.f.doc().brothers();
    brothers.at(brothers.findByKey(kHeinz)).flags |= data::kBrotherSuspended;
    EXPECT_TRUE(ch.open(10, w).rows().empty());
    const auto all = Chooser::keys(ch.open(0, w));
    EXPECT_EQ(std::count(all.begin(), all.end(), kHeinz), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), kThomas), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), kBernd), 0);
}

TEST(SpeakerChooser, RowsShowMarkerServantCongregationAndLastVisit) {
    Chooser ch;
    const unsigned w = ch.c + 8; // Klaus is unavailable here
    const SpeakerChooserModel m = ch.open(0, w);
    EXPECT_EQ(m.title(), ch.f.doc().weekText(w + 1, 0x02, 0));
    // Heinz came in the top week of the console, Klaus in the week before.
    EXPECT_EQ(ch.rowOf(m, kHeinz),
              "Heinz Bäcker\tSiegburg\t" + ch.f.doc().weekText(ch.c, 0x0A, 0) + " ( 10 ) ");
    EXPECT_EQ(ch.rowOf(m, kKlaus),
              "* Klaus Öztürk\tKöln-Süd\t" + ch.f.doc().weekText(ch.c - 1, 0x0A, 0) + " ( 77 ) ");
    EXPECT_EQ(ch.rowOf(m, kAndreas), "Andreas Weiß ( DAG ) \tBonn-Beuel\t");
    EXPECT_EQ(SpeakerChooserModel::tabStops(), (std::vector<int>{132, 302}));

    // A visit without a talk shows only its date; visits past 20 weeks ahead are not looked at.
    ch.f.doc().weeks().week(ch.c + 12).speaker = kRuediger;
    ch.f.doc().weeks().week(ch.c + 21).speaker = kRalf;
    const SpeakerChooserModel later = ch.open(0, w);
    EXPECT_EQ(ch.rowOf(later, kRuediger),
              "Rüdiger Hoß\tSiegburg\t" + ch.f.doc().weekText(ch.c + 13, 0x0A, 0));
    EXPECT_EQ(ch.rowOf(later, kRalf)
                  .ends_with("\t" + ch.f.doc().weekText(ch.c + 4, 0x0A, 0) + " ( 15 ) "),
              true);
}

TEST(SpeakerChooser, CircuitAndCongregationListsNarrowTheSpeakers) {
    Chooser ch;
    SpeakerChooserModel m = ch.open(0, ch.c + 5);
    ASSERT_TRUE(m.listsVisible());
    EXPECT_EQ(m.circuits(), (std::vector<std::string>{"Alle Kreise", "NRW 12", "NRW 13", "NRW 7"}));
    ASSERT_FALSE(m.congregations().empty());
    EXPECT_EQ(m.congregations().front(), "Alle Versammlungen");
    EXPECT_EQ(m.congregations().size(), 6u);

    m.chooseCircuit(2); // NRW 13: Siegburg and Euskirchen
    EXPECT_EQ(m.congregation(), 0);
    ASSERT_EQ(m.congregations().size(), 3u);
    EXPECT_EQ(m.congregations()[0], "2 Versammlungen im Kreis NRW 13");
    EXPECT_EQ(ch.inTableOrder({9, 10, 11, 13}), Chooser::keys(m));

    const auto at = std::find(m.congregations().begin(), m.congregations().end(), "Euskirchen");
    ASSERT_NE(at, m.congregations().end());
    m.selectRow(0);
    EXPECT_TRUE(m.contactButton().visible);
    m.chooseCongregation(static_cast<int>(at - m.congregations().begin()));
    EXPECT_EQ(Chooser::keys(m), std::vector<std::uint16_t>{kRalf});
    // Choosing a list drops the details of the speaker shown.
    EXPECT_EQ(m.selectedRow(), -1);
    EXPECT_FALSE(m.contactButton().visible);
    EXPECT_EQ(m.remark(), "");

    m.chooseCircuit(0);
    EXPECT_EQ(m.congregations().front(), "Alle Versammlungen");
    EXPECT_EQ(m.rows().size(), 12u);
}

TEST(SpeakerChooser, AGivenCongregationHidesTheListsAndPreselectsTheSpeaker) {
    Chooser ch;
    SpeakerChooserModel m = ch.open(0, ch.c + 5, kKlaus, kKoelnSued);
    EXPECT_FALSE(m.listsVisible());
    EXPECT_EQ(Chooser::keys(m), ch.inTableOrder({6, 7, 8}));
    ASSERT_GE(m.selectedRow(), 0);
    EXPECT_EQ(m.rows()[static_cast<std::size_t>(m.selectedRow())].key, kKlaus);
    EXPECT_EQ(m.takeTalkButton(),
              (PageButton{"Nehme einen Vortrag von   - Klaus Öztürk ( 4 )", true}));
    EXPECT_EQ(m.reviewButton(), (PageButton{"Zeige Rückblick - Klaus Öztürk", true}));
    EXPECT_FALSE(m.availabilityButton().visible);
    EXPECT_TRUE(m.contactButton().visible);
    EXPECT_EQ(m.remark(), " - nur abends -");

    m.pressReview();
    m.pressContact();
    EXPECT_EQ(ch.dialogs.calls,
              (std::vector<std::string>{"showSpeakerReview 6", "showContact 6 2"}));

    // With a talk given there is no talk to take; a speaker without a visit has no review.
    SpeakerChooserModel withTalk = ch.open(5, ch.c + 5, kPeter);
    EXPECT_FALSE(withTalk.takeTalkButton().visible);
    EXPECT_TRUE(withTalk.reviewButton().visible); // Peter came in the current week
    withTalk.selectRow(-1);
    EXPECT_FALSE(withTalk.reviewButton().visible);

    // The current speaker, when not listed, selects nothing.
    EXPECT_EQ(ch.open(10, ch.c + 5, kKlaus).selectedRow(), -1);
}

TEST(SpeakerChooser, RemarkDropsLeadingMarksAndBlanks) {
    Chooser ch;
    auto& brothers = ch.f.doc().brothers();
    const auto& e = brothers.at(brothers.findByKey(kKlaus));
    auto contact = *brothers.contacts().read(e.contactSlot, e.key);
    for (const auto& [stored, shown] :
         std::vector<std::pair<std::string, std::string>>{{"!! ruft zurück", " - ruft zurück -"},
                                                          {"  !", ""},
                                                          {"", ""},
                                                          {"a ! b", " - a ! b -"}}) {
        contact.remark = stored;
        ASSERT_TRUE(brothers.contacts().write(e.contactSlot, contact));
        EXPECT_EQ(ch.open(0, ch.c + 5, kKlaus).remark(), shown) << stored;
    }
}

TEST(SpeakerChooser, OkRefusesAnUnavailableSpeakerAndCancelsWithoutSelection) {
    Chooser ch;
    const unsigned w = ch.c + 8;
    SpeakerChooserModel m = ch.open(19, w, kKlaus);
    ASSERT_EQ(m.selectedRow(), 0);
    EXPECT_EQ(m.availabilityButton(), (PageButton{"Zeige Verfügbarkeit - Klaus Öztürk", true}));
    m.pressAvailability();
    EXPECT_EQ(ch.dialogs.calls.back(), "showAvailability 6");
    EXPECT_EQ(m.ok(), ChooserOutcome::Open);
    EXPECT_EQ(ch.f.prompt().lastText(),
              "Klaus Öztürk ist nicht verfügbar - " + ch.f.doc().weekText(w + 1, 0x02, 0));
    EXPECT_FALSE(m.choice().has_value());

    m.selectRow(-1);
    EXPECT_EQ(m.ok(), ChooserOutcome::Cancelled);

    SpeakerChooserModel other = ch.open(5, w, kPeter);
    EXPECT_EQ(other.ok(), ChooserOutcome::Accepted);
    ASSERT_TRUE(other.choice().has_value());
    EXPECT_EQ(other.choice()->speakerKey, kPeter);
    EXPECT_FALSE(other.choice()->talk.has_value());
}

TEST(SpeakerChooser, TakingATalkSetsItAtOnceThenGoesOnAsOk) {
    Chooser ch;
    const unsigned w = ch.c + 5; // empty
    SpeakerChooserModel m = ch.open(0, w, kPeter);
    EXPECT_EQ(m.pressTakeTalk(), ChooserOutcome::Open); // cancelled in the talk chooser
    EXPECT_EQ(ch.f.doc().weeks().week(w).talk, 0);

    ch.dialogs.talk = 33;
    EXPECT_EQ(m.pressTakeTalk(), ChooserOutcome::Accepted);
    const TalkChoiceRequest& r = ch.dialogs.talkRequests.back();
    EXPECT_EQ(r.title, ch.f.doc().weekText(w + 1, 0x02, 0) + " - Peter Krüger");
    EXPECT_EQ(r.speakerKey, kPeter);
    EXPECT_EQ(r.weekIndex, w);
    EXPECT_EQ(ch.f.doc().weeks().week(w).talk, 33);
    ASSERT_TRUE(m.choice().has_value());
    EXPECT_EQ(m.choice()->talk, 33);

    // Refused afterwards: the talk stays in the week, the chooser stays open.
    const unsigned away = ch.c + 8;
    SpeakerChooserModel klaus = ch.open(0, away, kKlaus);
    ch.dialogs.talk = 19;
    EXPECT_EQ(klaus.pressTakeTalk(), ChooserOutcome::Open);
    EXPECT_EQ(ch.f.doc().weeks().week(away).talk, 19);
    EXPECT_FALSE(klaus.choice().has_value());
}

TEST(SpeakerChooser, TitleNamesTheTalkOfTheWeek) {
    Chooser ch;
    EXPECT_EQ(visitChooserTitle(ch.f.doc(), ch.c - 1),
              ch.f.doc().weekText(ch.c, 0x02, 0) + " - Vortrag 10");
    EXPECT_EQ(visitChooserTitle(ch.f.doc(), ch.c + 5), ch.f.doc().weekText(ch.c + 6, 0x02, 0));
    ch.f.doc().weeks().week(ch.c + 5).talk = 245;
    EXPECT_EQ(visitChooserTitle(ch.f.doc(), ch.c + 5),
              ch.f.doc().weekText(ch.c + 6, 0x02, 0) + " - Vortrag S-45");
}

} // namespace
} // namespace zelvo::planning
