#include "reports/contact_lists_report.hpp"
#include "reports/print_job_memo.hpp"
#include "reports/recording_canvas.hpp"
#include "reports/speaker_list_report.hpp"
#include "reports/talk_speakers_report.hpp"

#include "lists_fixture.hpp"
#include "print_helpers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace zelvo::reports {
namespace {

using testing::addListPeople;
using testing::kListsCurrentWeek;
using testing::ListBrother;

// At 300 dpi with the screen at 300 dpi nothing is scaled: rows are 300 / 6 = 50 high, the top
// margin is 150 + 100 = 250, left x 60; a page's first block has its row origin 250 + 4 × 50 =
// 450 below the page top and its heading line a quarter inch (75) above that.
constexpr int kDpi = 300;
constexpr int kLeft = 60;
constexpr int kRow = 50;
constexpr int kFirstY0 = 450;
constexpr int kPage = 3300;

class SpeakerLists : public ::testing::Test {
protected:
    ListEnvironment env() const { return {fonts, {{kDpi, kDpi}}, data.clock}; }

    int speakers(const data::CZvDoc& doc, SpeakerListRequest request,
                 PageSelection pages = PageSelection::all()) {
        canvas.clear();
        return drawSpeakerListReport(doc, canvas, request, env(), pages);
    }
    int talks(const data::CZvDoc& doc, PageSelection pages = PageSelection::all()) {
        canvas.clear();
        return drawTalkSpeakersReport(doc, canvas, env(), pages);
    }

    DrawOp only(const std::string& text) const {
        const auto found = canvas.textOps(text);
        EXPECT_EQ(found.size(), 1u) << "text \"" << text << "\"";
        return found.empty() ? DrawOp{} : found.front();
    }
    bool drawn(const std::string& text) const { return !canvas.textOps(text).empty(); }
    // The page (from 0) a text operation lies on.
    static int pageOf(const DrawOp& op) { return op.point.y / kPage; }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const DrawOp& op : canvas.ops(DrawKind::Text))
            out.push_back(op.text);
        return out;
    }

    testing::ListsData data;
    ReportFonts fonts{"Deu"};
    RecordingCanvas canvas{{kDpi, kDpi}};
};

TEST_F(SpeakerLists, AllCongregationsListEverySpeakerWhoGivesTalksWithHisCongregation) {
    addListPeople(data);
    auto doc = data.open();
    EXPECT_EQ(speakers(*doc, {}), 1);

    EXPECT_EQ(only("Redner").point, (Point{1200, 250}));
    EXPECT_FALSE(drawn("Königreichssaal"));
    // Our own brother who gives no outside talks, the suspended one and the one without talks
    // are left out.
    EXPECT_FALSE(drawn("Stefan Groß"));
    EXPECT_FALSE(drawn("Peter Krüger"));
    EXPECT_FALSE(drawn("Thomas Schäfer"));

    // Jürgen Müller first (table order): heading a quarter inch above the block's origin, his
    // congregation at 2.5 inches, his first contact right-aligned at 7.5 inches.
    const DrawOp name = only("Jürgen Müller");
    EXPECT_EQ(name.point, (Point{kLeft, kFirstY0 - 75}));
    EXPECT_EQ(name.font, fonts.get(FontRole::Speaker).font);
    EXPECT_EQ(only("Bonn-Beuel").point, (Point{kLeft + 750, kFirstY0 - 75}));
    const DrawOp phone = only("0228 111111");
    EXPECT_EQ(phone.point, (Point{kLeft + 2250, kFirstY0 - 75}));
    EXPECT_EQ(phone.hAlign, HAlign::Right);
    // The address line on the block's origin.
    EXPECT_EQ(only("Rheinweg 1").point, (Point{kLeft + 30, kFirstY0}));
    EXPECT_EQ(only("53225 Bonn").point, (Point{kLeft + 900, kFirstY0}));
    // The talks 1.5 rows above the cursor, which stands 1 + 1.5 rows further down.
    const int talksY = kFirstY0 + kRow + 75 - 75;
    EXPECT_EQ(canvas.textOps("Vorträge -").front().point, (Point{kLeft + 30, talksY}));
    EXPECT_EQ(only("25").point, (Point{kLeft + 300 + 2 * 100, talksY}));
    EXPECT_EQ(only("25").font, fonts.get(FontRole::SmallText).font);

    // The servant's heading carries "DAG". The next block starts 4/3 rows below the talks:
    // headings of one-line blocks stand 1 + 1.5 + 4/3 rows apart.
    const DrawOp klaus = only("Klaus Öztürk ( DAG )");
    const DrawOp andreas = only("Andreas Weiß");
    std::vector<int> headings{name.point.y, klaus.point.y, andreas.point.y};
    std::sort(headings.begin(), headings.end());
    EXPECT_EQ(headings[1] - headings[0], kRow + 75 + 66);
    EXPECT_EQ(headings[2] - headings[1], kRow + 75 + 66);
    EXPECT_EQ(only("Köln-Süd").point.x, kLeft + 750);
    EXPECT_TRUE(drawn("0170 123456"));        // his second contact on the address line
    EXPECT_FALSE(drawn("klaus@example.org")); // the e-mail only with a congregation chosen
    EXPECT_TRUE(drawn("Andreas Weiß"));
}

TEST_F(SpeakerLists, OneCongregationShowsItsHallCoordinatorAndTheSpeakersEmail) {
    addListPeople(data);
    auto doc = data.open();
    EXPECT_EQ(speakers(*doc, {2, 0, false}), 1);

    EXPECT_TRUE(drawn("Köln-Süd")); // the title
    EXPECT_EQ(only("Köln-Süd").point.y, 250);
    const int origin = 250;
    EXPECT_EQ(only("Königreichssaal").point, (Point{kLeft + 30, origin + 75}));
    EXPECT_EQ(only("Königsweg 12").point, (Point{kLeft + 30, origin + 125}));
    EXPECT_EQ(only("50677 Köln").point, (Point{kLeft + 30, origin + 175}));
    EXPECT_EQ(only("0221 123456").point, (Point{kLeft + 30, origin + 225}));
    EXPECT_EQ(only("0221 654321").point, (Point{kLeft + 30, origin + 275}));
    // The current week is an even-year week of 2026; next year's time is the odd one. Both
    // are long enough to be shown.
    EXPECT_EQ(only("10:00 ( 2026 )").point, (Point{kLeft + 900, origin + 75}));
    EXPECT_EQ(only("So 09:30 ( 2027 )").point, (Point{kLeft + 900, origin + 125}));
    // The coordinator's column at 5.5 inches; his e-mail under the hall's times.
    EXPECT_EQ(canvas.textOps("Klaus Öztürk").front().point, (Point{kLeft + 1650, origin + 75}));
    EXPECT_EQ(canvas.textOps("Domplatz 5").front().point, (Point{kLeft + 1650, origin + 125}));
    EXPECT_EQ(canvas.textOps("klaus@example.org").front().point,
              (Point{kLeft + 900, origin + 275}));

    // Only the congregation's speakers; the block pushes the first one down by 4 rows, and his
    // e-mail stands at 3 inches on his heading line.
    const DrawOp klaus = only("Klaus Öztürk ( DAG )");
    EXPECT_EQ(klaus.point.y, kFirstY0 + 4 * kRow - 75);
    const auto mails = canvas.textOps("klaus@example.org");
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[1].point, (Point{kLeft + 900, klaus.point.y}));
    EXPECT_FALSE(drawn("Jürgen Müller"));
    EXPECT_FALSE(drawn("Peter Krüger"));
}

TEST_F(SpeakerLists, TitlesFollowTheFilters) {
    addListPeople(data);
    auto doc = data.open();
    EXPECT_EQ(speakerListTitle(*doc, {}), "Redner");
    EXPECT_EQ(speakerListTitle(*doc, {0, 30002, false}), "Redner - Kreis Sieg");
    EXPECT_EQ(speakerListTitle(*doc, {2, 30001, false}), "Köln-Süd");
    EXPECT_EQ(speakerListTitle(*doc, ownSpeakersRequest(*doc)), "Bonn-Beuel");

    // The circuit filter goes by the speaker's congregation.
    speakers(*doc, {0, 30002, false});
    EXPECT_TRUE(drawn("Andreas Weiß"));
    EXPECT_FALSE(drawn("Jürgen Müller"));
    EXPECT_FALSE(drawn("Klaus Öztürk ( DAG )"));
}

TEST_F(SpeakerLists, FortyFiveTalksFillThreeLinesOfTwenty) {
    addListPeople(data);
    ListBrother many{.key = 10, .first = "René", .last = "Vielredner", .congregation = 3};
    for (int t = 1; t <= 45; ++t)
        many.talks.push_back(t);
    data.addBrother(many);
    auto doc = data.open();
    speakers(*doc, {3, 0, false});

    const int y0 = only("René Vielredner").point.y + 75;
    const int first = y0 + kRow; // address line, then 1.5 rows; the talks 1.5 rows above
    EXPECT_EQ(only("1").point, (Point{kLeft + 300, first}));
    EXPECT_EQ(only("20").point, (Point{kLeft + 300 + 19 * 100, first}));
    EXPECT_EQ(only("21").point, (Point{kLeft + 300, first + kRow}));
    EXPECT_EQ(only("41").point, (Point{kLeft + 300, first + 2 * kRow}));
    EXPECT_EQ(only("45").point, (Point{kLeft + 300 + 4 * 100, first + 2 * kRow}));
}

TEST_F(SpeakerLists, OwnSpeakersEndWithTheTalksNobodyHasPrepared) {
    addListPeople(data);
    // Titles up to 154, then two empty ones: 154 talks are in use.
    data.setTalkTitles({{155, ""}, {156, ""}});
    auto doc = data.open();
    EXPECT_EQ(talksInUse(*doc), 154);
    speakers(*doc, ownSpeakersRequest(*doc));

    // Every brother of ours, whatever his duties, with his e-mail column and no address line.
    const DrawOp stefan = only("Stefan Groß");
    EXPECT_TRUE(drawn("Jürgen Müller"));
    EXPECT_FALSE(drawn("Rheinweg 1"));
    EXPECT_FALSE(drawn("Klaus Öztürk ( DAG )"));
    const DrawOp free = only("Frei");
    EXPECT_GT(free.point.y, stefan.point.y);
    // "Frei" holds 1..154 without 1, 12, 25 and 40: 150 talks in eight lines.
    const auto entries = speakerListEntries(*doc, ownSpeakersRequest(*doc));
    ASSERT_FALSE(entries.empty());
    EXPECT_TRUE(entries.back().free);
    EXPECT_EQ(entries.back().talks.count(), 150);
    EXPECT_FALSE(entries.back().talks.test(12));
    EXPECT_TRUE(entries.back().talks.test(154));
    EXPECT_FALSE(entries.back().talks.test(155));
    EXPECT_EQ(canvas.textOps("154").size(), 1u);
    EXPECT_TRUE(canvas.textOps("155").empty());
    EXPECT_EQ(canvas.textOps("12").size(), 2u);
}

TEST_F(SpeakerLists, TalksInUseFollowTheFirstTwoEmptyTitles) {
    struct Case {
        std::vector<int> empty;
        int expected;
    };
    // The start fills empty titles from 161 on with the built-in ones, so the cases stay below.
    for (const Case& c : std::vector<Case>{{{}, 200},
                                           {{158, 159}, 157},
                                           {{151, 152}, 200},
                                           {{152, 153}, 151},
                                           {{100, 101}, 200},
                                           {{154, 156}, 200}}) {
        testing::ListsData d;
        std::vector<std::pair<int, std::string>> titles;
        for (int n = 1; n <= 200; ++n)
            titles.push_back({n, "Vortrag Nummer " + std::to_string(n)});
        for (int n : c.empty)
            titles.push_back({n, ""});
        d.setTalkTitles(titles);
        auto doc = d.open();
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(talksInUse(*doc), c.expected);
    }
}

// Many speakers: the pages break where a block no longer fits, each page carries the title,
// and drawing the pages one at a time draws exactly what the whole report draws.
TEST_F(SpeakerLists, LongListsBreakIntoPagesThatDrawAloneAsInTheWhole) {
    addListPeople(data);
    for (std::uint16_t k = 20; k < 120; ++k)
        data.addBrother({.key = k,
                         .first = "Sören",
                         .last = "Äpfelbaum-Langername" + std::to_string(k),
                         .congregation = 3,
                         .talks = {1, 2, 3},
                         .street = "Am Hang 4",
                         .city = "53721 Siegburg"});
    // One speaker with every talk, to run over a page's end.
    ListBrother all{.key = 200, .first = "Zacharias", .last = "Zöllner", .congregation = 3};
    for (int t = 1; t <= 256; ++t)
        all.talks.push_back(t);
    data.addBrother(all);
    auto doc = data.open();

    const int pages = speakers(*doc, {0, 0, false});
    ASSERT_GT(pages, 3);
    const std::vector<std::string> whole = texts();
    EXPECT_EQ(canvas.textOps("Redner").size(), static_cast<std::size_t>(pages));
    for (const DrawOp& op : canvas.ops(DrawKind::Text)) {
        // Nothing runs into the next page's band.
        const int within = op.point.y - pageOf(op) * kPage;
        EXPECT_LT(within, kPage - kDpi / 4) << op.text;
    }
    std::vector<std::string> pieced;
    for (int p = 1; p <= pages; ++p) {
        EXPECT_EQ(speakers(*doc, {0, 0, false}, PageSelection::only(p)), pages);
        EXPECT_EQ(canvas.textOps("Redner").size(), 1u);
        for (const DrawOp& op : canvas.ops(DrawKind::Text))
            EXPECT_EQ(pageOf(op), p - 1) << op.text;
        const auto t = texts();
        pieced.insert(pieced.end(), t.begin(), t.end());
    }
    EXPECT_EQ(pieced, whole);
    EXPECT_EQ(speakers(*doc, {0, 0, false}, PageSelection::none()), pages);
    EXPECT_TRUE(canvas.ops(DrawKind::Text).empty());

    speakers(*doc, {0, 0, false});
    EXPECT_EQ(canvas.textOps("S-56").size(), 1u);
}

TEST_F(SpeakerLists, ASpeakerRunningPastThePageGoesOnWithHisHeading) {
    addListPeople(data);
    // Enough three-talk speakers to bring the cursor close to the end of page 1.
    for (std::uint16_t k = 20; k < 31; ++k)
        data.addBrother({.key = k,
                         .first = "Anton",
                         .last = "Aal" + std::to_string(k),
                         .congregation = 3,
                         .talks = {5}});
    ListBrother all{.key = 200,
                    .first = "Zacharias",
                    .last = "Zöllner",
                    .congregation = 3,
                    .street = "Am Zoll 9"};
    for (int t = 1; t <= 256; ++t)
        all.talks.push_back(t);
    data.addBrother(all);
    auto doc = data.open();
    EXPECT_EQ(speakers(*doc, {3, 0, false}), 2);
    const auto heads = canvas.textOps("Zacharias Zöllner");
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(pageOf(heads[0]), 0);
    EXPECT_EQ(heads[1].point.y, kPage + 250 + 3 * kRow - 75);
    EXPECT_EQ(canvas.textOps("Siegburg").size(), 2u); // the title of both pages
    // Each talk once: the first lines on page 1, the rest after the repeated heading and
    // address line on page 2.
    EXPECT_EQ(pageOf(only("1")), 0);
    EXPECT_EQ(pageOf(only("230")), 1);
    const DrawOp last = only("S-56");
    EXPECT_EQ(pageOf(last), 1);
    EXPECT_EQ(canvas.textOps("Am Zoll 9").size(), 2u);
}

TEST_F(SpeakerLists, AnEmptyFolderDrawsOnlyTheTitle) {
    auto doc = data.open();
    EXPECT_EQ(speakers(*doc, {}), 1);
    EXPECT_EQ(texts(), std::vector<std::string>{"Redner"});
    EXPECT_GE(talks(*doc), 2);
    EXPECT_TRUE(drawn("Vortrag 1"));
    canvas.clear();
    EXPECT_EQ(drawCoordinatorsReport(*doc, canvas, env()), 1);
    EXPECT_EQ(texts(), std::vector<std::string>{"Vortrags-Koordinatoren"});
    canvas.clear();
    EXPECT_EQ(drawPhoneListReport(*doc, canvas, {kListsCurrentWeek, 10}, env()), 1);
    EXPECT_EQ(texts(), std::vector<std::string>{"Telefonliste - eingeladene Redner"});
}

// ---- Report 3 ------------------------------------------------------------------------------

TEST_F(SpeakerLists, TalksListTheirSpeakersInTwoColumns) {
    addListPeople(data);
    data.setTalkTitles({{1, "Wie gut kennst du Gott?"},
                        {2, "Wirst du die letzten Tage überleben?"},
                        {3, "Vorwärts mit Gottes vereinter Organisation"}});
    auto doc = data.open();
    const auto counts = talkSpeakerCounts(*doc);
    // Talk 12: Müller (gives outside talks) and Öztürk; not Groß (own, no outside talks) nor
    // Krüger (suspended).
    EXPECT_EQ(counts[11], 2);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[39], 0);
    talks(*doc);

    const DrawOp heading = only("Vortrag 1");
    // The cursor grows by half a row before the heading.
    EXPECT_EQ(heading.point, (Point{kLeft, kFirstY0 + 25 - 75}));
    EXPECT_EQ(heading.font, fonts.get(FontRole::Speaker).font);
    const DrawOp title = only("Wie gut kennst du Gott?");
    EXPECT_EQ(title.point, (Point{kLeft + 300, heading.point.y}));
    EXPECT_EQ(title.font, fonts.get(FontRole::Text).font);
    // Its one speaker 2.5 rows above the cursor, which grew by 4/3 + 1 rows.
    const auto muellers = canvas.textOps("Jürgen Müller ( Bonn-Beuel )");
    ASSERT_EQ(muellers.size(), 3u); // talks 1, 12, 25
    EXPECT_EQ(muellers[0].point, (Point{kLeft + 30, kFirstY0 + 25 + 66 + 50 - 125}));
    EXPECT_EQ(muellers[0].font, fonts.get(FontRole::SmallText).font);

    // Talk 12: the second speaker in the right column on the same row.
    const auto twelve = canvas.textOps("Klaus Öztürk ( Köln-Süd )");
    ASSERT_EQ(twelve.size(), 2u);
    EXPECT_EQ(twelve[1].point.x, kLeft + 30 + 1200);
    EXPECT_EQ(twelve[1].point.y, muellers[1].point.y);
    EXPECT_TRUE(canvas.textOps("Peter Krüger ( Köln-Süd )").empty());
    EXPECT_TRUE(canvas.textOps("Stefan Groß ( Bonn-Beuel )").empty());

    // Talk 2 nobody gives: only its heading; talk 3 follows 0.5 + 4/3 rows later.
    const DrawOp two = only("Vortrag 2");
    const DrawOp three = only("Vortrag 3");
    EXPECT_EQ(three.point.y - two.point.y, 25 + 66);
}

TEST_F(SpeakerLists, TheTalkListRunsToTheLastTitledTalkAfter150) {
    {
        testing::ListsData d;
        d.setTalkTitles({{156, ""}});
        auto doc = d.open();
        EXPECT_EQ(listedTalkCount(*doc), 155);
        canvas.clear();
        drawTalkSpeakersReport(*doc, canvas, env());
        EXPECT_EQ(canvas.textOps("Vortrag 155").size(), 2u); // heading and built-in title
        EXPECT_FALSE(drawn("Vortrag 156"));
    }
    testing::ListsData d;
    std::vector<std::pair<int, std::string>> titles;
    for (int n = 151; n <= 200; ++n)
        titles.push_back({n, "Titel " + std::to_string(n)});
    titles.push_back({120, ""});
    d.setTalkTitles(titles);
    auto doc = d.open();
    EXPECT_EQ(listedTalkCount(*doc), 200);
}

TEST_F(SpeakerLists, ManySpeakersOfATalkGoOnUnderItsHeadingOnTheNextPage) {
    addListPeople(data);
    data.setTalkTitles({{1, "Wie gut kennst du Gott?"}});
    for (std::uint16_t k = 20; k < 200; ++k)
        data.addBrother({.key = k,
                         .first = "Jörg",
                         .last = "Bäcker" + std::to_string(k),
                         .congregation = 3,
                         .talks = {1}});
    auto doc = data.open();
    const int pages = talks(*doc);
    EXPECT_GE(pages, 3);
    const auto headings = canvas.textOps("Vortrag 1");
    ASSERT_GE(headings.size(), 2u);
    EXPECT_EQ(pageOf(headings[1]), 1);
    EXPECT_EQ(headings[1].point.y, kPage + kFirstY0 - 75);
    for (std::uint16_t k = 20; k < 200; ++k)
        EXPECT_EQ(canvas.textOps("Jörg Bäcker" + std::to_string(k) + " ( Siegburg )").size(), 1u)
            << k;
    const std::vector<std::string> whole = texts();
    std::vector<std::string> pieced;
    for (int p = 1; p <= pages; ++p) {
        talks(*doc, PageSelection::only(p));
        const auto t = texts();
        pieced.insert(pieced.end(), t.begin(), t.end());
    }
    EXPECT_EQ(pieced, whole);
}

// ---- Report 9 ------------------------------------------------------------------------------

TEST_F(SpeakerLists, ThePhoneListSkipsWeeksWithoutSpeakerAndTakesEighteenAPage) {
    addListPeople(data);
    const unsigned first = kListsCurrentWeek;
    // 36 weeks, every sixth without a visiting speaker: 30 entries.
    for (unsigned w = 0; w < 36; ++w)
        data.addVisit(first + w, w % 6 == 5 ? 0 : 6, 2, static_cast<std::uint16_t>(w + 1));
    auto doc = data.open();
    canvas.clear();
    EXPECT_EQ(drawPhoneListReport(*doc, canvas, {first, 36}, env()), 2);
    const auto names = canvas.textOps("Klaus Öztürk");
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const DrawOp& op) { return op.point.y < kPage; }),
              18);
    // The first entry's top one quarter-inch row below the title's baseline.
    const int y = 250 + 75;
    EXPECT_EQ(names[0].point, (Point{kLeft + 300 + 100, y}));
    EXPECT_EQ(names[0].vAlign, VAlign::Top);
    EXPECT_EQ(names[0].font, fonts.get(FontRole::Speaker).font);
    EXPECT_EQ(names[1].point.y, y + 2 * 75);
    // Phone and mobile: the last in the rightmost column.
    const DrawOp mobile = canvas.textOps("0170 123456").front();
    const DrawOp phone = canvas.textOps("0221 666666").front();
    EXPECT_EQ(mobile.point, (Point{kLeft + 2250, y}));
    EXPECT_EQ(phone.point, (Point{kLeft + 1800 + 90, y}));
    EXPECT_EQ(phone.hAlign, HAlign::Right);
    // Line 2, 5/6 of a row lower: talk, congregation, e-mail.
    EXPECT_EQ(only("Vortrag 1").point, (Point{kLeft + 100, y + 62}));
    EXPECT_EQ(canvas.textOps("Köln-Süd").front().point, (Point{kLeft + 450, y + 62}));
    EXPECT_EQ(canvas.textOps("klaus@example.org").front().point, (Point{kLeft + 2250, y + 62}));
    EXPECT_FALSE(drawn("Vortrag 6")); // a week without a speaker
    EXPECT_EQ(canvas.textOps("Telefonliste - eingeladene Redner").size(), 2u);

    canvas.clear();
    drawPhoneListReport(*doc, canvas, {first, 36}, env(), PageSelection::only(2));
    EXPECT_EQ(canvas.textOps("Klaus Öztürk").size(), 12u);
    EXPECT_EQ(canvas.textOps("Klaus Öztürk").front().point.y, kPage + y);
}

// ---- Report 14 -----------------------------------------------------------------------------

TEST_F(SpeakerLists, CoordinatorsComeWithTheirCongregationAndContacts) {
    addListPeople(data);
    auto doc = data.open();
    canvas.clear();
    EXPECT_EQ(drawCoordinatorsReport(*doc, canvas, env()), 1);

    // Bonn-Beuel, Köln-Süd, Siegburg in table order, four rows apart.
    const DrawOp juergen = only("Jürgen Müller");
    EXPECT_EQ(juergen.point, (Point{kLeft, kFirstY0 - 75}));
    EXPECT_EQ(only("Bonn-Beuel").point, (Point{kLeft + 750, kFirstY0 - 75}));
    EXPECT_EQ(only("0228 111111").point, (Point{kLeft + 2250, kFirstY0 - 75}));
    EXPECT_EQ(only("Rheinweg 1").point, (Point{kLeft + 30, kFirstY0}));
    EXPECT_EQ(only("53225 Bonn").point, (Point{kLeft + 30, kFirstY0 + kRow}));
    const DrawOp klaus = only("Klaus Öztürk");
    EXPECT_EQ(klaus.point.y, kFirstY0 + 4 * kRow - 75);
    EXPECT_EQ(only("0170 123456").point, (Point{kLeft + 2250, kFirstY0 + 4 * kRow}));
    EXPECT_EQ(only("klaus@example.org").point, (Point{kLeft + 900, kFirstY0 + 5 * kRow}));
    EXPECT_EQ(only("  -").point, (Point{kLeft, kFirstY0 + 8 * kRow - 75}));
    EXPECT_EQ(only("Siegburg").point.y, kFirstY0 + 8 * kRow - 75);
}

TEST_F(SpeakerLists, HeadingLinesTakeTheTitleStyleAndWhiteTextOnBlack) {
    addListPeople(data);
    auto doc = data.open();
    doc->settings().lines = 2;
    canvas.clear();
    drawCoordinatorsReport(*doc, canvas, env());
    const DrawOp juergen = only("Jürgen Müller");
    EXPECT_EQ(juergen.textColour, kWhite);
    EXPECT_EQ(juergen.background, BackgroundMode::Transparent);
    // The title band and one box per congregation.
    EXPECT_EQ(canvas.ops(DrawKind::Fill).size(), 4u);
    // Below the heading the text is drawn in the speaker role's colour.
    EXPECT_EQ(only("Rheinweg 1").textColour, fonts.colour(FontRole::Speaker));
}

TEST_F(SpeakerLists, APrintJobReusesThePlanOfItsFirstPass) {
    addListPeople(data);
    auto doc = data.open();
    const PrintJobMemo job;
    EXPECT_TRUE(PrintJobMemo::active());
    EXPECT_EQ(speakers(*doc, {}), 1);
    // Within the job the tables do not change; a pass draws what the first one planned even
    // when a table is changed behind the job's back, which shows the plan was kept.
    doc->brothers().at(doc->brothers().findByKey(8)).flags |= data::kBrotherSuspended;
    speakers(*doc, {});
    EXPECT_TRUE(drawn("Andreas Weiß"));
}

TEST_F(SpeakerLists, OutsideAJobEveryPassReadsTheTables) {
    addListPeople(data);
    auto doc = data.open();
    EXPECT_FALSE(PrintJobMemo::active());
    speakers(*doc, {});
    EXPECT_TRUE(drawn("Andreas Weiß"));
    doc->brothers().at(doc->brothers().findByKey(8)).flags |= data::kBrotherSuspended;
    speakers(*doc, {});
    EXPECT_FALSE(drawn("Andreas Weiß"));
}

} // namespace
} // namespace zelvo::reports
