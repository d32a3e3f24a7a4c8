#include "planning/incoming_page_model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/czv_doc.hpp"
#include "planning/planning_console_model.hpp"
#include "recording_page.hpp"
#include "support/fake_planning_dialogs.hpp"
#include "support/fixture_doc.hpp"

namespace zelvo::planning {
namespace {

using testing::FakePlanningDialogs;
using testing::FixtureDoc;

// Brothers and congregations of the fixture folder.
constexpr std::uint16_t kJuergen = 1; // Bonn-Beuel, talks 1 12 25 101
constexpr std::uint16_t kMichael = 5; // Bonn-Beuel, chairman of row 5
constexpr std::uint16_t kKlaus = 6;   // Köln-Süd, talks 2 19 77 150, remark "nur abends"
constexpr std::uint16_t kPeter = 7;   // Köln-Süd
constexpr std::uint16_t kHeinz = 9;   // Siegburg
constexpr std::uint16_t kKoelnSued = 2;
constexpr std::uint16_t kSiegburg = 3;
constexpr std::uint16_t kDuesseldorf = 4;

// The page on the fixture, first shown week = the current week, as the console sets it. The
// fixture's weeks in view: row 0 Heinz Bäcker (10, Siegburg, requested and confirmed), row 1
// Peter Krüger (5, Köln-Süd, requested), row 2 only Düsseldorf-Nord, row 3 a convention,
// row 6 empty, row 7 a service week, row 9 empty with Klaus Öztürk unavailable.
struct Page {
    FixtureDoc f;
    FakePlanningDialogs dialogs;
    IncomingPageModel page{f.doc(), dialogs};
    int changes = 0;
    int focus = 0;

    Page() {
        page.setChangedHandler([this] { ++changes; });
        page.setListFocusHandler([this] { ++focus; });
        page.initialise();
    }
    data::WeekRecord& row(int r) { return f.doc().weeks().week(page.weekIndexOfRow(r)); }
    std::string date(int r, unsigned form) {
        return f.doc().weekText(page.weekIndexOfRow(r) + 1, form, 0);
    }
    void select(int r) { page.selectRow(r); }
};

TEST(IncomingPage, OpensOnTheFirstWeekStillToPlanWithTheWeeksAsRows) {
    Page p;
    EXPECT_EQ(p.page.title(), "Unsere Vorträge");
    ASSERT_EQ(p.page.rows().size(), 26u);
    EXPECT_EQ(p.page.weekIndexOfRow(0), p.f.doc().currentWeek() - 1);
    EXPECT_EQ(p.page.selectedRow(), 2); // rows 0 and 1 have talk and speaker
    EXPECT_EQ(p.focus, 1);

    EXPECT_EQ(p.page.rows()[0], "Dez 20. 2026\t10\tHeinz Bäcker\tSiegburg\t[ X\t]\t[ X\t]\t[\t]");
    EXPECT_EQ(p.page.rows()[1],
              p.date(1, 0x1A) + "\t5\tPeter Krüger\tKöln-Süd\t[ X\t]\t[\t]\t[\t]");
    EXPECT_EQ(p.page.rows()[3], p.date(3, 0x1A) + "\t\tKongress");
    EXPECT_EQ(p.page.rows()[6], p.date(6, 0x1A) + "\t  \t\t\t[\t]\t[\t]\t[\t]");
    EXPECT_EQ(p.page.rows()[7], p.date(7, 0x1A) + "\t\tDienstwoche");
    EXPECT_FALSE(p.page.anyUnavailableMarker());
    EXPECT_FALSE(p.page.anyClashMarker());

    // A screen reader hears the columns, and each flag by its heading.
    EXPECT_EQ(p.page.accessibleRow(0), "Dez 20. 2026, 10, Heinz Bäcker, Siegburg, Anforderung X, "
                                       "Bestätigung X, Erinnerung -");
    EXPECT_EQ(p.page.accessibleRow(3), p.date(3, 0x1A) + ", Kongress");
    EXPECT_EQ(p.page.accessibleRow(26), "");
    EXPECT_EQ(IncomingPageModel::tabStops(),
              (std::vector<int>{62, 95, 200, 320, 330, 360, 370, 400, 410}));
}

TEST(IncomingPage, AWeekReservedForACongregationAsksForTheCongregationChooser) {
    Page p; // row 2 is selected: only Düsseldorf-Nord
    EXPECT_EQ(p.page.rows()[2], p.date(2, 0x1A) + "\t  \t\tDüsseldorf-Nord\t[\t]\t[\t]\t[\t]");
    EXPECT_EQ(p.page.exchangeButton(), (PageButton{"Wähle Versammlung", true}));
    EXPECT_EQ(p.page.chooseTalkButton(), (PageButton{"Wähle Vortrag", true}));
    EXPECT_EQ(p.page.chooseSpeakerButton(), (PageButton{"Redner wählen", true}));
    EXPECT_EQ(p.page.resetButton(), (PageButton{"Auswahl zurücknehmen", true}));
    EXPECT_TRUE(p.page.contactButton().visible);
    EXPECT_FALSE(p.page.talkReviewButton().visible);
    EXPECT_FALSE(p.page.exchangePrompt().visible);
    EXPECT_EQ(p.page.dateLabel(), p.date(2, 0x18));
    EXPECT_EQ(p.page.talkLabel(), "");

    // A complete week offers the swap and the review of its talk.
    p.select(0);
    EXPECT_EQ(p.page.exchangeButton(), (PageButton{"Wechsel", true}));
    EXPECT_EQ(p.page.talkReviewButton(), (PageButton{"Zeige Rückblick - Vortrag 10", true}));
    EXPECT_EQ(p.page.talkLabel(), p.f.doc().talks().talkText(10, 0) + " ( 10 ) ");

    // An empty week: nothing to take back, nobody to contact.
    p.select(6);
    EXPECT_FALSE(p.page.resetButton().visible);
    EXPECT_FALSE(p.page.contactButton().visible);
    EXPECT_TRUE(p.page.exchangeButton().visible);
    EXPECT_EQ(p.page.exchangeButton().caption, "Wähle Versammlung");
}

TEST(IncomingPage, ServiceAndConventionWeeksHideTheChoices) {
    Page p;
    for (const int r : {3, 7}) {
        p.select(r);
        EXPECT_FALSE(p.page.chooseTalkButton().visible) << r;
        EXPECT_FALSE(p.page.chooseSpeakerButton().visible) << r;
        EXPECT_FALSE(p.page.exchangeButton().visible) << r;
        p.page.pressChooseTalk();
        p.page.pressChooseSpeaker();
        p.page.pressExchange();
    }
    EXPECT_TRUE(p.dialogs.calls.empty());
}

struct FlagStep {
    FlagColumn column;
    bool requested, confirmed, reminded;
};

TEST(IncomingPage, BracketClicksToggleTheFlagsOfTheRowsWeek) {
    using enum FlagColumn;
    // Each case starts from the empty row 6.
    const std::vector<std::vector<FlagStep>> cases{
        {{Requested, true, false, false}, {Requested, false, false, false}},
        // Confirmed without a request is allowed; clearing the request clears it too.
        {{Confirmed, false, true, false},
         {Requested, true, true, false},
         {Requested, false, false, false}},
        {{Requested, true, false, false},
         {Confirmed, true, true, false},
         {Reminded, true, true, true},
         {Confirmed, true, false, false}},
        {{Reminded, false, false, true}, {Reminded, false, false, false}},
        {{Reminded, false, false, true},
         {Requested, true, false, true},
         {Requested, false, false, false}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        Page p;
        const int before = p.focus;
        for (const FlagStep& step : cases[c]) {
            p.page.clickFlag(6, step.column);
            const data::WeekRecord& w = p.row(6);
            EXPECT_EQ(w.requested != 0, step.requested) << c;
            EXPECT_EQ(w.confirmed != 0, step.confirmed) << c;
            EXPECT_EQ(w.reminded != 0, step.reminded) << c;
            // A flag that is set holds the week number of the top row.
            for (const std::uint16_t flag : {w.requested, w.confirmed, w.reminded}) {
                EXPECT_TRUE(flag == 0 || flag == p.page.topWeekNumber()) << c;
            }
        }
        EXPECT_GT(p.focus, before);
        // The row shows them; the selection stays where it was.
        EXPECT_EQ(p.page.selectedRow(), 2);
    }

    Page p;
    p.page.clickFlag(6, FlagColumn::Confirmed);
    EXPECT_TRUE(p.page.rows()[6].ends_with("[\t]\t[ X\t]\t[\t]"));
    EXPECT_EQ(p.row(6).flags & data::kWeekHasData, data::kWeekHasData);
}

TEST(IncomingPage, ClickPositionsFindTheBracketColumns) {
    using enum FlagColumn;
    const std::vector<std::pair<double, std::optional<FlagColumn>>> units{
        {0, std::nullopt},   {319, std::nullopt},   {320, Requested},    {333, Requested},
        {334, std::nullopt}, {359.5, std::nullopt}, {360, Confirmed},    {373, Confirmed},
        {400, Reminded},     {413, Reminded},       {414, std::nullopt}, {-5, std::nullopt}};
    for (const auto& [x, column] : units) {
        EXPECT_EQ(IncomingPageModel::flagColumnAt(x), column) << x;
    }
    const std::vector<std::tuple<int, bool, std::optional<FlagColumn>>> pixels{
        {479, false, std::nullopt}, {480, false, Requested},   {500, false, Requested},
        {501, false, std::nullopt}, {550, false, Confirmed},   {610, false, Reminded},
        {640, true, Requested},     {500, true, std::nullopt}, {800, true, Reminded},
        {740, true, Confirmed}};
    for (const auto& [x, large, column] : pixels) {
        EXPECT_EQ(IncomingPageModel::flagColumnAtPixels(x, large), column) << x << large;
    }
}

TEST(IncomingPage, ExchangeSwapsTheVisitsAndClearsTheirFlags) {
    Page p;
    const data::WeekRecord first = p.row(0);
    const data::WeekRecord second = p.row(1);
    p.select(0);
    p.page.pressExchange();
    EXPECT_TRUE(p.page.exchangePending());
    EXPECT_EQ(p.page.exchangePrompt(),
              (PageLabel{"Wähle einen Redner zum Wechsel mit Heinz Bäcker oder -> ", true}));
    EXPECT_FALSE(p.page.chooseTalkButton().visible);
    EXPECT_FALSE(p.page.chooseSpeakerButton().visible);
    EXPECT_FALSE(p.page.exchangeButton().visible);
    EXPECT_EQ(p.page.resetButton(), (PageButton{"Abbrechen Wechsel", true}));

    // A special week and the source itself leave it pending, the prompt unchanged.
    p.select(3);
    p.select(0);
    EXPECT_TRUE(p.page.exchangePending());
    EXPECT_EQ(p.page.exchangePrompt().text,
              "Wähle einen Redner zum Wechsel mit Heinz Bäcker oder -> ");
    EXPECT_EQ(p.row(0), first);

    p.select(1);
    EXPECT_FALSE(p.page.exchangePending());
    EXPECT_EQ(p.row(0).speaker, second.speaker);
    EXPECT_EQ(p.row(0).talk, second.talk);
    EXPECT_EQ(p.row(0).congregation, second.congregation);
    EXPECT_EQ(p.row(1).speaker, first.speaker);
    EXPECT_EQ(p.row(1).talk, first.talk);
    EXPECT_EQ(p.row(1).congregation, first.congregation);
    for (const int r : {0, 1}) {
        EXPECT_EQ(p.row(r).requested, 0);
        EXPECT_EQ(p.row(r).confirmed, 0);
        EXPECT_EQ(p.row(r).reminded, 0);
        EXPECT_TRUE(p.page.rows()[static_cast<std::size_t>(r)].ends_with("\t[\t]\t[\t]\t[\t]"));
    }
    // The other duties of the weeks stay where they were.
    EXPECT_EQ(p.row(0).chairman, first.chairman);
    EXPECT_EQ(p.row(1).chairman, second.chairman);
    EXPECT_FALSE(p.page.exchangePrompt().visible);
    EXPECT_EQ(p.page.resetButton().caption, "Auswahl zurücknehmen");
}

TEST(IncomingPage, ExchangeWithAnEmptyWeekMovesTheVisit) {
    Page p;
    const data::WeekRecord source = p.row(0);
    p.select(0);
    p.page.pressExchange();
    p.select(6);
    EXPECT_EQ(p.row(6).speaker, source.speaker);
    EXPECT_EQ(p.row(6).talk, source.talk);
    EXPECT_EQ(p.row(6).congregation, source.congregation);
    EXPECT_EQ(p.row(6).flags & data::kWeekHasData, data::kWeekHasData);
    EXPECT_EQ(p.row(0).speaker, 0);
    EXPECT_EQ(p.row(0).talk, 0);
    EXPECT_EQ(p.row(0).congregation, 0);
    // The chairman, reader and host keep the source week's data bit.
    EXPECT_EQ(p.row(0).flags & data::kWeekHasData, data::kWeekHasData);
    EXPECT_EQ(p.page.rows()[0], "Dez 20. 2026\t  \t\t\t[\t]\t[\t]\t[\t]");
}

TEST(IncomingPage, AbbrechenWechselAndAuswahlZuruecknehmen) {
    Page p;
    const data::WeekRecord first = p.row(0);
    p.select(0);
    p.page.pressExchange();
    p.page.pressReset();
    EXPECT_FALSE(p.page.exchangePending());
    p.select(1);
    EXPECT_EQ(p.row(0), first);

    p.page.pressReset(); // week 1: Peter Krüger, requested
    EXPECT_EQ(p.row(1).speaker, 0);
    EXPECT_EQ(p.row(1).talk, 0);
    EXPECT_EQ(p.row(1).congregation, 0);
    EXPECT_EQ(p.row(1).requested, 0);
    EXPECT_NE(p.row(1).chairman, 0);
    EXPECT_FALSE(p.page.resetButton().visible);
    EXPECT_EQ(p.page.rows()[1], p.date(1, 0x1A) + "\t  \t\t\t[\t]\t[\t]\t[\t]");
}

TEST(IncomingPage, TalkChooserGetsTheWeekAndItsChoiceIsTaken) {
    Page p;
    // Reserved for a congregation only: its talks, no wish list.
    p.page.pressChooseTalk();
    ASSERT_EQ(p.dialogs.talkRequests.size(), 1u);
    TalkChoiceRequest r = p.dialogs.talkRequests[0];
    EXPECT_EQ(r.title, p.date(2, 0x02) + " - Düsseldorf-Nord");
    EXPECT_EQ(r.weekIndex, p.page.weekIndexOfRow(2));
    EXPECT_EQ(r.congregationKey, kDuesseldorf);
    EXPECT_EQ(r.speakerKey, 0);
    EXPECT_FALSE(r.wishListFilter);
    EXPECT_EQ(p.row(2).talk, 0); // cancelled

    p.select(1);
    p.dialogs.talk = 33;
    p.page.pressChooseTalk();
    r = p.dialogs.talkRequests.back();
    EXPECT_EQ(r.title, p.date(1, 0x02) + " - Peter Krüger");
    EXPECT_EQ(r.currentTalk, 5);
    EXPECT_EQ(r.speakerKey, kPeter);
    EXPECT_EQ(r.congregationKey, 0);
    EXPECT_EQ(p.row(1).talk, 33);
    EXPECT_TRUE(p.page.rows()[1].starts_with(p.date(1, 0x1A) + "\t33\t"));

    p.select(6);
    p.page.pressChooseTalk();
    EXPECT_TRUE(p.dialogs.talkRequests.back().wishListFilter);
    EXPECT_EQ(p.dialogs.talkRequests.back().title, p.date(6, 0x02));
    EXPECT_EQ(p.row(6).talk, 33);
    EXPECT_EQ(p.row(6).flags & data::kWeekHasData, data::kWeekHasData);
}

TEST(IncomingPage, SpeakerChoiceBringsHisCongregationAndATalkChosenOnTheWay) {
    Page p;
    p.select(6);
    p.row(6).talk = 77;
    p.dialogs.speaker = SpeakerChoice{kKlaus, std::nullopt};
    p.page.pressChooseSpeaker();
    ASSERT_EQ(p.dialogs.speakerRequests.size(), 1u);
    const SpeakerChoiceRequest& r = p.dialogs.speakerRequests[0];
    EXPECT_EQ(r.title, p.date(6, 0x02) + " - Vortrag 77");
    EXPECT_EQ(r.talk, 77);
    EXPECT_EQ(r.currentSpeaker, 0);
    EXPECT_EQ(r.congregationKey, 0);
    EXPECT_EQ(p.row(6).speaker, kKlaus);
    EXPECT_EQ(p.row(6).congregation, kKoelnSued);
    EXPECT_EQ(p.row(6).talk, 77);

    // The reserved week asks only its congregation's speakers; a talk chosen on the way counts.
    p.select(2);
    p.dialogs.speaker = SpeakerChoice{kHeinz, 11};
    p.page.pressChooseSpeaker();
    EXPECT_EQ(p.dialogs.speakerRequests.back().congregationKey, kDuesseldorf);
    EXPECT_EQ(p.row(2).speaker, kHeinz);
    EXPECT_EQ(p.row(2).congregation, kSiegburg);
    EXPECT_EQ(p.row(2).talk, 11);

    // Cancelled: nothing changes.
    p.select(1);
    const data::WeekRecord before = p.row(1);
    p.dialogs.speaker.reset();
    p.page.pressChooseSpeaker();
    EXPECT_EQ(p.row(1), before);
}

TEST(IncomingPage, CongregationChoiceReservesTheWeek) {
    Page p;
    p.select(6);
    p.dialogs.visitingCongregation = CongregationChoice{kSiegburg, std::nullopt};
    p.page.pressExchange();
    ASSERT_EQ(p.dialogs.congregationRequests.size(), 1u);
    EXPECT_EQ(p.dialogs.congregationRequests[0].title, p.date(6, 0x02));
    EXPECT_EQ(p.dialogs.congregationRequests[0].weekIndex, p.page.weekIndexOfRow(6));
    EXPECT_EQ(p.row(6).congregation, kSiegburg);
    EXPECT_EQ(p.row(6).speaker, 0);
    EXPECT_EQ(p.page.rows()[6], p.date(6, 0x1A) + "\t  \t\tSiegburg\t[\t]\t[\t]\t[\t]");

    // With a speaker found in the congregation chooser.
    p.dialogs.visitingCongregation =
        CongregationChoice{kSiegburg, SpeakerChoice{kHeinz, std::nullopt}};
    p.page.pressExchange();
    EXPECT_EQ(p.row(6).speaker, kHeinz);
    EXPECT_EQ(p.row(6).congregation, kSiegburg);
}

TEST(IncomingPage, UnavailableAndDoubleBookedSpeakersAreMarked) {
    Page p;
    // Klaus is unavailable in row 9; Michael is chairman in row 5 and comes as speaker too.
    p.row(9) = data::WeekRecord{};
    p.row(9).speaker = kKlaus;
    p.row(9).congregation = kKoelnSued;
    p.row(5).speaker = kMichael;
    p.page.refresh();
    EXPECT_TRUE(p.page.rows()[9].starts_with(p.date(9, 0x1A) + "\t  \t* Klaus Öztürk\tKöln-Süd"));
    EXPECT_NE(p.page.rows()[5].find("\t# Michael Becker\t"), std::string::npos);
    EXPECT_TRUE(p.page.anyUnavailableMarker());
    EXPECT_TRUE(p.page.anyClashMarker());

    // Another week selected: the legend and the general problem label.
    p.select(0);
    EXPECT_EQ(p.page.unavailableLegend(), (PageLabel{"( * = Fehlender Redner ! )", true}));
    EXPECT_FALSE(p.page.availabilityButton().visible);
    EXPECT_EQ(p.page.clashLabel(), (PageLabel{"# Planungsproblem", true}));

    p.select(9);
    EXPECT_FALSE(p.page.unavailableLegend().visible);
    EXPECT_EQ(p.page.availabilityButton(),
              (PageButton{"Zeige Verfügbarkeit - Klaus Öztürk", true}));
    p.page.pressAvailability();
    EXPECT_EQ(p.dialogs.calls.back(), "showAvailability 6");

    p.select(5);
    EXPECT_EQ(p.page.clashLabel().text,
              "# Planungsproblem - " + p.date(5, 0x08) + " - Vorsitzender - Redner");
    // Jürgen in row 4 would be speaker elsewhere that week too: the first duty found is named.
    p.row(4).speaker = kJuergen;
    p.page.refresh();
    p.select(4);
    EXPECT_EQ(p.page.clashLabel().text,
              "# Planungsproblem - " + p.date(4, 0x08) + " - Redner außerhalb - Redner");

    // Unavailable and double-booked: only "* ", and the "# " state still counts.
    p.row(4).speaker = 0;
    p.row(5).speaker = 0;
    p.row(9).chairman = kKlaus;
    p.page.refresh();
    EXPECT_NE(p.page.rows()[9].find("\t* Klaus"), std::string::npos);
    EXPECT_TRUE(p.page.anyClashMarker());
}

TEST(IncomingPage, RecordsNamingWhatNoLongerExistsShowEmptyAndStayAsTheyAre) {
    Page p;
    p.row(6).speaker = 4000;      // no such brother
    p.row(6).congregation = 4000; // no such congregation
    p.row(6).talk = 300;          // outside the catalogue
    p.row(6).requested = 1;
    data::WeekTable::updateHasData(p.row(6));
    const data::WeekRecord stored = p.row(6);
    p.page.refresh();
    p.select(6);
    EXPECT_EQ(p.page.rows()[6], p.date(6, 0x1A) + "\t?\t\t\t[ X\t]\t[\t]\t[\t]");
    EXPECT_EQ(p.page.talkLabel(), "");
    EXPECT_FALSE(p.page.talkReviewButton().visible);
    EXPECT_FALSE(p.page.speakerReviewButton().visible);
    EXPECT_EQ(p.page.exchangeButton().caption, "Wechsel");
    EXPECT_EQ(p.row(6), stored);

    // A congregation that is gone does not narrow the speaker chooser.
    p.page.pressChooseSpeaker();
    EXPECT_EQ(p.dialogs.speakerRequests.back().congregationKey, 0);
    EXPECT_EQ(p.dialogs.speakerRequests.back().title, p.date(6, 0x02) + " - Vortrag ?");
    EXPECT_EQ(p.row(6), stored);

    // The talk chooser gets the week as it is; cancelled, it changes nothing.
    p.page.pressChooseTalk();
    EXPECT_EQ(p.dialogs.talkRequests.back().currentTalk, 300);
    EXPECT_EQ(p.dialogs.talkRequests.back().speakerKey, 4000);
    EXPECT_EQ(p.row(6), stored);
    // The flag brackets and the contact still work on what is there.
    p.page.pressContact();
    EXPECT_EQ(p.row(6), stored);
    p.page.clickFlag(6, FlagColumn::Reminded);
    EXPECT_NE(p.row(6).reminded, 0);
    EXPECT_EQ(p.row(6).speaker, 4000);
    EXPECT_EQ(p.row(6).talk, 300);
}

TEST(IncomingPage, ViewsOpenForTheSelectedWeek) {
    Page p;
    // Klaus came before, in the week held first of the fixture: his review is offered.
    p.select(6);
    p.row(6).speaker = kKlaus;
    p.row(6).congregation = kKoelnSued;
    p.row(6).talk = 19;
    p.page.refresh();
    EXPECT_EQ(p.page.speakerReviewButton(), (PageButton{"Zeige Rückblick - Klaus Öztürk", true}));
    p.page.pressSpeakerReview();
    p.page.pressTalkReview();
    p.page.pressContact();
    EXPECT_EQ(p.dialogs.calls, (std::vector<std::string>{"showSpeakerReview 6", "showTalkReview 19",
                                                         "showContact 6 2"}));

    // Wolfgang Dürr (row 5) comes for the first time.
    p.select(5);
    EXPECT_FALSE(p.page.speakerReviewButton().visible);
    // An outgoing talk of his own counts as served before.
    p.row(1).outSpeaker[3] = p.row(5).speaker;
    p.page.refresh();
    EXPECT_TRUE(p.page.speakerReviewButton().visible);
}

TEST(IncomingPage, RefreshFollowsTheFirstShownWeekAndKeepsTheRow) {
    Page p;
    p.f.doc().setFirstShownWeek(p.f.doc().currentWeek() + 10);
    p.page.refresh();
    EXPECT_EQ(p.page.topWeekNumber(), p.f.doc().currentWeek() + 10);
    EXPECT_EQ(p.page.selectedRow(), 2);
    EXPECT_EQ(p.page.selectedWeek(), p.f.doc().currentWeek() + 11);
    EXPECT_EQ(p.page.rows()[0].substr(0, p.date(0, 0x1A).size()), p.date(0, 0x1A));
}

TEST(IncomingPage, RefreshBeforeTheFirstShowDoesNotInitialise) {
    FixtureDoc f;
    FakePlanningDialogs dialogs;
    IncomingPageModel page(f.doc(), dialogs);
    page.refresh();
    EXPECT_FALSE(page.initialised());
    EXPECT_EQ(page.rows().size(), 26u);
    page.ok(); // nothing to store yet
    page.initialise();
    EXPECT_EQ(page.selectedRow(), 2);
}

TEST(IncomingPage, OkStoresTheSelectedWeekWithItsDataBit) {
    Page p;
    p.select(6);
    p.row(6).congregation = kSiegburg; // changed without the page's knowledge
    p.page.ok();
    EXPECT_EQ(p.row(6).flags & data::kWeekHasData, data::kWeekHasData);
    EXPECT_EQ(p.row(6).weekNumber, p.page.weekIndexOfRow(6) + 1);
}

// Two pages that both ask for a refresh when their "# " state changes: the requests end, as a
// page never asks while it answers one.
TEST(IncomingPage, ClashChangeRefreshesEveryPageOnce) {
    FixtureDoc f;
    platform::DefaultAnswerPrompt prompt;
    PlanningConsoleModel console(f.doc(), prompt);
    FakePlanningDialogs dialogs;
    IncomingPageModel first(f.doc(), dialogs);
    IncomingPageModel second(f.doc(), dialogs);
    testing::RecordingPage chairman("Vorsitz");
    ASSERT_TRUE(console.addPage(PageSlot::Incoming, first));
    ASSERT_TRUE(console.addPage(PageSlot::Outgoing, second));
    ASSERT_TRUE(console.addPage(PageSlot::Chairman, chairman));
    int firstChanges = 0;
    int secondChanges = 0;
    first.setChangedHandler([&] { ++firstChanges; });
    second.setChangedHandler([&] { ++secondChanges; });
    console.showTab(*console.tabOf(PageSlot::Incoming));
    console.showTab(*console.tabOf(PageSlot::Outgoing));
    EXPECT_EQ(chairman.refreshes, 0); // no "# " in view: nothing changed

    // Jürgen becomes speaker in a week where he is chairman.
    first.selectRow(0);
    dialogs.speaker = SpeakerChoice{kJuergen, std::nullopt};
    f.doc().weeks().week(first.weekIndexOfRow(0)).chairman = kJuergen;
    firstChanges = secondChanges = 0;
    first.pressChooseSpeaker();
    EXPECT_TRUE(first.anyClashMarker());
    EXPECT_EQ(chairman.refreshes, 1);
    EXPECT_TRUE(second.anyClashMarker());
    EXPECT_GE(secondChanges, 1);

    // The second page took the new state while answering: its next rebuild asks nothing.
    second.clickFlag(6, FlagColumn::Reminded);
    EXPECT_EQ(chairman.refreshes, 1);

    // Taken back: one more round, then quiet.
    first.pressReset();
    EXPECT_FALSE(first.anyClashMarker());
    EXPECT_EQ(chairman.refreshes, 2);
    first.clickFlag(6, FlagColumn::Reminded);
    EXPECT_EQ(chairman.refreshes, 2);
}

} // namespace
} // namespace zelvo::planning
