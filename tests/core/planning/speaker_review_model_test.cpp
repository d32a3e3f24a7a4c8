#include "planning/speaker_review_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/fixture_doc.hpp"

namespace zelvo::planning {
namespace {

using testing::FixtureDoc;

// Brothers of the fixture folder.
constexpr std::uint16_t kJuergen = 1; // own congregation, speaks elsewhere
constexpr std::uint16_t kThomas = 4;  // own congregation, no talks prepared
constexpr std::uint16_t kKlaus = 6;   // Köln-Süd
constexpr std::uint16_t kHeinz = 9;   // Siegburg, circuit NRW 13

std::vector<std::string> textsOf(const std::vector<FilterEntry>& entries) {
    std::vector<std::string> out;
    for (const FilterEntry& e : entries) {
        out.push_back(e.text);
    }
    return out;
}

int rowOf(const SpeakerReviewModel& m, std::uint16_t key) {
    for (std::size_t i = 0; i < m.speakers().size(); ++i) {
        if (m.speakers()[i].value == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TEST(SpeakerReviewModel, CircuitAndCongregationLists) {
    FixtureDoc f;
    SpeakerReviewModel m(f.doc());
    EXPECT_EQ(m.title(), "Rückblick Redner");
    EXPECT_EQ(textsOf(m.circuits()),
              (std::vector<std::string>{"Alle Kreise", "NRW 12", "NRW 13", "NRW 7"}));
    EXPECT_EQ(textsOf(m.congregations()),
              (std::vector<std::string>{"Alle Versammlungen", "Bonn-Beuel", "Düsseldorf-Nord",
                                        "Euskirchen", "Köln-Süd", "Siegburg"}));

    m.selectCircuit(2);
    EXPECT_EQ(m.circuitRow(), 2);
    EXPECT_EQ(
        textsOf(m.congregations()),
        (std::vector<std::string>{"2 Versammlungen im Kreis NRW 13", "Euskirchen", "Siegburg"}));
    EXPECT_EQ(m.congregationRow(), 0);
    EXPECT_EQ(textsOf(m.speakers()),
              (std::vector<std::string>{"Bäcker, Heinz", "Hoß, Rüdiger", "Löffler, Günter",
                                        "Nußbaum, Ralf"}));

    m.selectCongregation(1);
    EXPECT_EQ(m.congregationRow(), 1);
    EXPECT_EQ(textsOf(m.speakers()), std::vector<std::string>{"Nußbaum, Ralf"});

    // Back to every circuit: every congregation again, and the congregation filter is gone.
    m.selectCircuit(0);
    EXPECT_EQ(m.congregations().size(), 6u);
    EXPECT_EQ(m.congregationRow(), 0);
    EXPECT_EQ(m.speakers().size(), 13u);
    m.selectCircuit(17); // no such row: nothing changes
    EXPECT_EQ(m.circuitRow(), 0);
}

TEST(SpeakerReviewModel, SpeakerListMarksServantsAndSkipsOwnBrothersWithoutTalks) {
    FixtureDoc f;
    const SpeakerReviewModel m(f.doc());
    const auto names = textsOf(m.speakers());
    // Thomas Schäfer of our own congregation has prepared no talk.
    EXPECT_EQ(rowOf(m, kThomas), -1);
    EXPECT_EQ(names.size(), 13u);
    EXPECT_NE(std::find(names.begin(), names.end(), "Jäger, Frank ( DAG ) "), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Weiß, Andreas ( DAG ) "), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Müller, Jürgen"), names.end());
    // A brother of no congregation is one of "Alle Versammlungen".
    EXPECT_NE(std::find(names.begin(), names.end(), "Fuchs, Bernd"), names.end());
}

TEST(SpeakerReviewModel, SelectedSpeakerStaysWhileTheFiltersStillListHim) {
    FixtureDoc f;
    SpeakerReviewModel m(f.doc());
    m.selectSpeaker(rowOf(m, kHeinz));
    EXPECT_EQ(m.selectedSpeaker(), kHeinz);
    m.selectCircuit(2); // NRW 13, his circuit
    EXPECT_EQ(m.selectedSpeaker(), kHeinz);
    EXPECT_EQ(m.speakers()[static_cast<std::size_t>(m.speakerRow())].value, kHeinz);
    EXPECT_FALSE(m.rows().empty());
    m.selectCongregation(1); // Euskirchen
    EXPECT_EQ(m.selectedSpeaker(), 0);
    EXPECT_EQ(m.speakerRow(), -1);
    EXPECT_TRUE(m.rows().empty());
    EXPECT_EQ(m.title(), "Rückblick Redner");
}

TEST(SpeakerReviewModel, VisitingSpeakerRowsTitleAndDetail) {
    FixtureDoc f;
    const unsigned c = f.doc().currentWeek();
    SpeakerReviewModel m(f.doc(), kKlaus);
    EXPECT_EQ(m.title(), "Rückblick - Klaus Öztürk - Köln-Süd");
    EXPECT_EQ(m.speakers()[static_cast<std::size_t>(m.speakerRow())].value, kKlaus);
    // He spoke here in the week two before the current one.
    ASSERT_EQ(m.rows().size(), 1u);
    EXPECT_EQ(m.rows()[0].text, f.doc().weekText(c - 1, 26) + "\t77");
    EXPECT_EQ(m.rows()[0].data, c - 2);
    EXPECT_TRUE(m.detailLines().empty());
    m.selectRow(0);
    EXPECT_EQ(m.detailLines(), std::vector<std::string>{f.doc().weekText(c - 1, 2) + " - " +
                                                        f.doc().talks().talkText(77, 3)});
}

TEST(SpeakerReviewModel, OwnSpeakerRowsIncludeHisTalksElsewhereNewestFirst) {
    FixtureDoc f;
    const unsigned c = f.doc().currentWeek();
    // A week beyond the reach of the rows and one at its edge.
    f.doc().weeks().week(f.doc().firstShownWeek() + 53).outSpeaker[1] = kJuergen;
    f.doc().weeks().week(f.doc().firstShownWeek() + 53).outTalk[1] = 1;
    f.doc().weeks().week(f.doc().firstShownWeek() + 52).speaker = kJuergen;
    f.doc().weeks().week(f.doc().firstShownWeek() + 52).talk = 101;
    SpeakerReviewModel m(f.doc(), kJuergen);
    EXPECT_EQ(m.title(), "Rückblick - Jürgen Müller - Bonn-Beuel");
    ASSERT_EQ(m.rows().size(), 3u);
    const unsigned edge = f.doc().firstShownWeek() + 52;
    EXPECT_EQ(m.rows()[0].text, f.doc().weekText(edge + 1, 26) + "\t101");
    EXPECT_EQ(m.rows()[0].data, edge);
    EXPECT_EQ(m.rows()[1].text, f.doc().weekText(c + 4, 26) + "  ( außerhalb )\t25");
    EXPECT_EQ(m.rows()[1].data, (1u << 16) | (c + 3));
    EXPECT_EQ(m.rows()[2].data, (1u << 16) | (c - 2));
    EXPECT_EQ(m.rows()[2].text, f.doc().weekText(c - 1, 26) + "  ( außerhalb )\t12");

    m.selectRow(1);
    EXPECT_EQ(m.detailLines(), (std::vector<std::string>{f.doc().weekText(c + 4, 2) + " - " +
                                                             f.doc().talks().talkText(25, 3),
                                                         "in Köln-Süd"}));
    m.selectRow(9); // no such row
    EXPECT_EQ(m.selectedRow(), 1);
}

TEST(SpeakerReviewModel, OutgoingSlotsOfOtherBrothersAreNotTheirs) {
    FixtureDoc f;
    const unsigned c = f.doc().currentWeek();
    // A visiting speaker's key in an outgoing slot is no talk of his elsewhere.
    f.doc().weeks().week(c + 10).outSpeaker[0] = kKlaus;
    f.doc().weeks().week(c + 10).outTalk[0] = 2;
    const SpeakerReviewModel m(f.doc(), kKlaus);
    EXPECT_EQ(m.rows().size(), 1u);
}

TEST(SpeakerReviewModel, UnknownSpeakerAndBadTalksAndCongregationsShowEmpty) {
    FixtureDoc f;
    const SpeakerReviewModel none(f.doc(), 999);
    EXPECT_EQ(none.selectedSpeaker(), 0);
    EXPECT_TRUE(none.rows().empty());
    EXPECT_EQ(none.title(), "Rückblick Redner");

    const unsigned c = f.doc().currentWeek();
    data::WeekRecord& w = f.doc().weeks().week(c + 12);
    w.outSpeaker[3] = kJuergen;
    w.outTalk[3] = 400;
    w.outCongregation[3] = 88;
    SpeakerReviewModel m(f.doc(), kJuergen);
    ASSERT_FALSE(m.rows().empty());
    EXPECT_EQ(m.rows()[0].text, f.doc().weekText(c + 13, 26) + "  ( außerhalb )\t");
    m.selectRow(0);
    EXPECT_EQ(m.detailLines(),
              (std::vector<std::string>{f.doc().weekText(c + 13, 2) + " - ", "in "}));
}

TEST(SpeakerReviewModel, OwnSpeakerWithoutTalksCanStillBeAskedFor) {
    FixtureDoc f;
    const unsigned c = f.doc().currentWeek();
    f.doc().weeks().week(c + 5).speaker = kThomas;
    f.doc().weeks().week(c + 5).talk = 33;
    const SpeakerReviewModel m(f.doc(), kThomas);
    EXPECT_EQ(m.selectedSpeaker(), kThomas);
    EXPECT_EQ(m.speakerRow(), -1);
    ASSERT_EQ(m.rows().size(), 1u);
    EXPECT_EQ(m.title(), "Rückblick - Thomas Schäfer - Bonn-Beuel");
}

} // namespace
} // namespace zelvo::planning
