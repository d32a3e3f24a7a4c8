#include "planning/talk_review_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "planning_fixture.hpp"
#include "support/fake_planning_dialogs.hpp"

namespace zelvo::planning {
namespace {

using testing::FakePlanningDialogs;
using testing::kAndreas;
using testing::kJuergen;
using testing::kKlaus;
using testing::kOwnCongregation;
using testing::kPeter;
using testing::kStefan;
using testing::kVisitingCongregation;
using testing::PlanningDoc;

// A visiting talk in week k.
void visit(PlanningDoc& p, unsigned k, std::uint16_t speaker, int talk,
           std::uint16_t congregation = kVisitingCongregation) {
    data::WeekRecord& w = p.week(k);
    w.speaker = speaker;
    w.talk = static_cast<std::uint16_t>(talk);
    w.congregation = congregation;
}

// An own speaker's talk elsewhere, in slot s of week k.
void away(PlanningDoc& p, unsigned k, std::size_t slot, std::uint16_t speaker, int talk,
          std::uint16_t congregation = kVisitingCongregation) {
    data::WeekRecord& w = p.week(k);
    w.outSpeaker[slot] = speaker;
    w.outTalk[slot] = static_cast<std::uint16_t>(talk);
    w.outCongregation[slot] = congregation;
}

std::string date(PlanningDoc& p, unsigned k) {
    return p.doc().weekText(k + 1, 26);
}

std::vector<unsigned> weeksOf(const TalkReviewModel& m) {
    std::vector<unsigned> out;
    for (const TalkReviewRow& r : m.rows()) {
        out.push_back(r.weekIndex);
    }
    return out;
}

void giveOutsideTalks(PlanningDoc& p, std::uint16_t key) {
    data::HomeBrotherList& home = p.doc().homeBrothers();
    home.at(static_cast<std::size_t>(home.find(key) - 1)).duties |= data::kDutyOutgoing;
}

TEST(TalkReviewModel, TitlesAndButtonsOfTheFourModes) {
    struct Case {
        const char* name;
        TalkReviewMode mode;
        const char* title;
        bool ok;
        bool speakerFilter;
        const char* close;
    };
    const Case cases[] = {
        {"Review", TalkReviewMode::Review, "Rückblick Vorträge unserer Versammlung", false, false,
         "Schließen"},
        {"OutgoingReview", TalkReviewMode::OutgoingReview, "Rückblick auswärtige Redner", false,
         true, "Schließen"},
        {"LocalChoosing", TalkReviewMode::LocalChoosing, "Wähle Redner", true, false, "Abbrechen"},
        {"OutgoingChoosing", TalkReviewMode::OutgoingChoosing, "Wähle Redner", true, false,
         "Abbrechen"},
    };
    PlanningDoc p;
    FakePlanningDialogs dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TalkReviewModel m(p.doc(), dialogs, c.mode);
        EXPECT_EQ(m.title(), c.title);
        EXPECT_EQ(m.okVisible(), c.ok);
        EXPECT_EQ(m.choosing(), c.ok);
        EXPECT_EQ(m.speakerFilterVisible(), c.speakerFilter);
        EXPECT_EQ(m.closeCaption(), c.close);
    }
}

TEST(TalkReviewModel, ReviewListsVisitingTalksNewestFirstUpToTwentyWeeksAhead) {
    PlanningDoc p;
    const unsigned f = p.doc().firstShownWeek();
    visit(p, f - 30, kKlaus, 12);
    visit(p, f - 1, kPeter, 3);
    visit(p, f + 5, kKlaus, 101);
    visit(p, f + 20, kPeter, 44);
    visit(p, f + 21, kKlaus, 7);                        // beyond the review
    p.week(f + 2).congregation = kVisitingCongregation; // a congregation but no talk yet
    FakePlanningDialogs dialogs;
    const TalkReviewModel m(p.doc(), dialogs, TalkReviewMode::Review);

    EXPECT_EQ(weeksOf(m), (std::vector<unsigned>{f + 20, f + 5, f - 1, f - 30}));
    ASSERT_EQ(m.rows().size(), 4u);
    EXPECT_EQ(m.rows()[1].text, date(p, f + 5) + "\tKlaus Öztürk ( 101 )\tKöln-Süd");
    EXPECT_EQ(m.rows()[1].data, f + 5);
    EXPECT_EQ(m.rows()[0].text, date(p, f + 20) + "\tPeter Krüger ( 44 )\tKöln-Süd");
    // The first row is selected and its talk shown.
    EXPECT_EQ(m.selectedRow(), 0);
    EXPECT_EQ(m.talkLine(), p.doc().talks().talkText(44, 0x03));
    EXPECT_EQ(m.talkLine().rfind("Vortrag - ", 0), 0u);
    EXPECT_NE(m.talkLine().find(" ( 44 ) "), std::string::npos);
}

TEST(TalkReviewModel, TalkFilterKeepsOnlyThatTalkAndHidesTheNumberColumn) {
    PlanningDoc p;
    const unsigned f = p.doc().firstShownWeek();
    visit(p, f + 3, kKlaus, 12);
    visit(p, f + 2, kPeter, 44);
    visit(p, f - 4, kPeter, 12);
    FakePlanningDialogs dialogs;
    TalkReviewModel m(p.doc(), dialogs, TalkReviewMode::Review);
    ASSERT_EQ(m.rows().size(), 3u);

    m.setTalkFilter(12);
    EXPECT_EQ(weeksOf(m), (std::vector<unsigned>{f + 3, f - 4}));
    EXPECT_EQ(m.rows()[0].text, date(p, f + 3) + "\tKlaus Öztürk\tKöln-Süd");
    EXPECT_EQ(m.rows()[1].text, date(p, f - 4) + "\tPeter Krüger\tKöln-Süd");
    EXPECT_EQ(m.talkFilter(), 12);
    EXPECT_EQ(m.talkFilters()[static_cast<std::size_t>(m.talkFilterRow())].value, 12);
    EXPECT_EQ(m.talkLine(), p.doc().talks().talkText(12, 0x03));

    m.setTalkFilter(0);
    EXPECT_EQ(m.rows().size(), 3u);
    EXPECT_NE(m.rows()[0].text.find(" ( 12 )"), std::string::npos);

    // Opened with a filter by a planning page.
    const TalkReviewModel opened(p.doc(), dialogs, TalkReviewMode::Review, 44);
    EXPECT_EQ(weeksOf(opened), std::vector<unsigned>{f + 2});
}

TEST(TalkReviewModel, TalkFilterListOffersTalksWithARealTitleByNumber) {
    PlanningDoc p;
    p.doc().talks().at(p.doc().talks().find(5)).title = "Kurz"; // too short to be offered
    p.doc().talks().at(p.doc().talks().find(6)).title = "Ein Ölzweig";
    FakePlanningDialogs dialogs;
    const TalkReviewModel m(p.doc(), dialogs, TalkReviewMode::Review);
    const auto& list = m.talkFilters();
    ASSERT_GT(list.size(), 2u);
    EXPECT_EQ(list[0].text, "Alle");
    EXPECT_EQ(list[0].value, 0);
    EXPECT_EQ(list[1].text, "1");
    EXPECT_EQ(list[1].value, 1);
    const auto offered = [&](int talk) {
        return std::any_of(list.begin(), list.end(),
                           [&](const FilterEntry& e) { return e.value == talk; });
    };
    EXPECT_FALSE(offered(5));
    // Ten characters (not bytes) are enough.
    EXPECT_TRUE(offered(6));
    // The numbers without a title (a blank) and everything past 220 are not offered.
    EXPECT_FALSE(offered(200));
    EXPECT_FALSE(offered(231));
    for (const FilterEntry& e : list) {
        EXPECT_LE(e.value, 220);
    }
}

TEST(TalkReviewModel, SpeakerWithTwoTalksGetsTheReviewButtonOneWithOneTalkDoesNot) {
    PlanningDoc p;
    const unsigned f = p.doc().firstShownWeek();
    visit(p, f + 4, kKlaus, 12);
    visit(p, f + 3, kPeter, 44);
    visit(p, f - 60, kKlaus, 1);
    FakePlanningDialogs dialogs;
    TalkReviewModel m(p.doc(), dialogs, TalkReviewMode::Review);

    ASSERT_EQ(m.rows().size(), 3u);
    EXPECT_EQ(m.rememberedSpeaker(), kKlaus);
    EXPECT_TRUE(m.speakerButtonVisible());
    EXPECT_EQ(m.speakerButtonText(), "Zeige Rückblick - Klaus Öztürk");
    m.openSpeakerReview();
    EXPECT_EQ(dialogs.calls, std::vector<std::string>{"showSpeakerReview 4"});

    m.select(1);
    EXPECT_EQ(m.rememberedSpeaker(), kPeter);
    EXPECT_FALSE(m.speakerButtonVisible());
    EXPECT_EQ(m.speakerButtonText(), "");
    m.openSpeakerReview();
    EXPECT_EQ(dialogs.calls.size(), 1u);

    m.select(2);
    EXPECT_TRUE(m.speakerButtonVisible());

    // His other week counts though the filter does not list it.
    m.setTalkFilter(12);
    ASSERT_EQ(m.rows().size(), 1u);
    EXPECT_EQ(m.speakerButtonText(), "Zeige Rückblick - Klaus Öztürk");
}

TEST(TalkReviewModel, SpeakerButtonOnlyInThePlainReview) {
    PlanningDoc p;
    const unsigned f = p.doc().firstShownWeek();
    visit(p, f + 1, kKlaus, 12);
    visit(p, f + 2, kKlaus, 44);
    away(p, f + 1, 0, kJuergen, 3);
    away(p, f + 2, 0, kJuergen, 4);
    FakePlanningDialogs dialogs;
    for (TalkReviewMode mode : {TalkReviewMode::LocalChoosing, TalkReviewMode::OutgoingReview,
                                TalkReviewMode::OutgoingChoosing}) {
        TalkReviewModel m(p.doc(), dialogs, mode);
        ASSERT_FALSE(m.rows().empty());
        EXPECT_FALSE(m.speakerButtonVisible());
        m.openSpeakerReview();
    }
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST(TalkReviewModel, LocalChoosingSpansTheWeekBeforeTheFirstShownAndTwentyAfter) {
    PlanningDoc p;
    const unsigned f = p.doc().firstShownWeek();
    for (unsigned k = f - 3; k <= f + 22; ++k) {
        visit(p, k, kKlaus, 12);
    }
    FakePlanningDialogs dialogs;
    TalkReviewModel m(p.doc(), dialogs, TalkReviewMode::LocalChoosing);
    std::vector<unsigned> expected;
    for (unsigned k = f - 1; k <= f + 19; ++k) {
        expected.push_back(k);
    }
    EXPECT_EQ(weeksOf(m), expected);
    EXPECT_EQ(m.accept(), std::optional<std::uint32_t>(f - 1));
    m.select(3);
    EXPECT_EQ(m.accept(), std::optional<std::uint32_t>(f + 2));
    // A row past the end keeps the selection.
    m.select(99);
    EXPECT_EQ(m.accept(), std::optional<std::uint32_t>(f + 2));
}

TEST(TalkReviewModel, ChoosingWithNoTalksInTheWindowActsAsCancel) {
    PlanningDoc p;
    const unsigned f = p.doc().firstShownWeek();
    visit(p, f - 2, kKlaus, 12);    // just before the window
    visit(p, f + 20, kKlaus, 12);   // just after it
    away(p, f + 3, 0, kJuergen, 0); // a speaker elsewhere but no talk yet
    FakePlanningDialogs dialogs;
    for (TalkReviewMode mode : {TalkReviewMode::LocalChoosing, TalkReviewMode::OutgoingChoosing}) {
        const TalkReviewModel m(p.doc(), dialogs, mode);
        EXPECT_TRUE(m.rows().empty());
        EXPECT_EQ(m.selectedRow(), -1);
        EXPECT_EQ(m.accept(), std::nullopt);
        EXPECT_EQ(m.talkLine(), "");
    }
}

TEST(TalkReviewModel, OutgoingRowsOnePerSlotWithTheSlotInTheResult) {
    PlanningDoc p;
    const unsigned f = p.doc().firstShownWeek();
    away(p, f + 2, 0, kJuergen, 12, kVisitingCongregation);
    away(p, f + 2, 4, kStefan, 44, kOwnCongregation);
    away(p, f + 2, 5, kAndreas, 0); // no talk yet: not listed without a talk filter
    away(p, f + 1, 1, kJuergen, 7);
    visit(p, f + 1, kKlaus, 3); // a visiting talk is no outgoing row
    FakePlanningDialogs dialogs;
    TalkReviewModel m(p.doc(), dialogs, TalkReviewMode::OutgoingChoosing);

    ASSERT_EQ(m.rows().size(), 3u);
    // Oldest first while choosing; slots in order within a week.
    EXPECT_EQ(m.rows()[0].text, date(p, f + 1) + "\tJürgen Müller ( 7 )\tKöln-Süd");
    EXPECT_EQ(m.rows()[0].data, (1u << 16) | (f + 1));
    EXPECT_EQ(m.rows()[1].text, date(p, f + 2) + "\tJürgen Müller ( 12 )\tKöln-Süd");
    EXPECT_EQ(m.rows()[1].data, f + 2);
    EXPECT_EQ(m.rows()[2].text, date(p, f + 2) + "\tStefan Groß ( 44 )\tBonn-Beuel");
    m.select(2);
    EXPECT_EQ(m.accept(), std::optional<std::uint32_t>((4u << 16) | (f + 2)));

    const TalkReviewModel review(p.doc(), dialogs, TalkReviewMode::OutgoingReview);
    ASSERT_EQ(review.rows().size(), 3u);
    EXPECT_EQ(review.rows()[0].data, f + 2); // newest first
    EXPECT_EQ(review.rows()[2].data, (1u << 16) | (f + 1));
}

TEST(TalkReviewModel, OutgoingSpeakerAndTalkFilters) {
    PlanningDoc p;
    giveOutsideTalks(p, kJuergen);
    giveOutsideTalks(p, kAndreas);
    const unsigned f = p.doc().firstShownWeek();
    away(p, f + 3, 0, kJuergen, 12);
    away(p, f + 3, 1, kAndreas, 12);
    away(p, f + 2, 2, kJuergen, 44);
    away(p, f + 1, 3, kJuergen, 0);
    FakePlanningDialogs dialogs;
    TalkReviewModel m(p.doc(), dialogs, TalkReviewMode::OutgoingReview);

    std::vector<std::string> names;
    for (const FilterEntry& e : m.speakerFilters()) {
        names.push_back(e.text);
    }
    // The home brothers with the duty of outside talks, in the table's order ("Last, First").
    EXPECT_EQ(names, (std::vector<std::string>{"Alle Redner", "Jürgen Müller", "Andreas Weiß"}));
    EXPECT_EQ(m.speakerFilters()[0].value, 0);
    EXPECT_EQ(m.speakerFilters()[1].value, kJuergen);
    EXPECT_EQ(m.speakerFilters()[2].value, kAndreas);

    EXPECT_EQ(m.rows().size(), 3u);
    m.setSpeakerFilter(kJuergen);
    EXPECT_EQ(m.speakerFilters()[static_cast<std::size_t>(m.speakerFilterRow())].value, kJuergen);
    ASSERT_EQ(m.rows().size(), 2u);
    EXPECT_EQ(m.rows()[0].data, f + 3);
    EXPECT_EQ(m.rows()[1].data, (2u << 16) | (f + 2));

    m.setTalkFilter(12);
    ASSERT_EQ(m.rows().size(), 1u);
    EXPECT_EQ(m.rows()[0].text, date(p, f + 3) + "\tJürgen Müller\tKöln-Süd");

    m.setSpeakerFilter(0);
    EXPECT_EQ(m.rows().size(), 2u);
}

TEST(TalkReviewModel, UnknownKeysAndTalkNumbersAreShownEmpty) {
    PlanningDoc p;
    const unsigned f = p.doc().firstShownWeek();
    visit(p, f + 1, 777, 300, 99);
    away(p, f + 1, 2, 888, 999, 77);
    FakePlanningDialogs dialogs;
    TalkReviewModel visiting(p.doc(), dialogs, TalkReviewMode::Review);
    ASSERT_EQ(visiting.rows().size(), 1u);
    EXPECT_EQ(visiting.rows()[0].text, date(p, f + 1) + "\t (  )\t");
    EXPECT_EQ(visiting.talkLine(), "");
    EXPECT_FALSE(visiting.speakerButtonVisible());

    TalkReviewModel outgoing(p.doc(), dialogs, TalkReviewMode::OutgoingReview);
    ASSERT_EQ(outgoing.rows().size(), 1u);
    EXPECT_EQ(outgoing.rows()[0].text, date(p, f + 1) + "\t (  )\t");
    EXPECT_EQ(outgoing.rows()[0].data, (2u << 16) | (f + 1));
}

} // namespace
} // namespace zelvo::planning
