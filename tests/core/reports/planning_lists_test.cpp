#include "reports/planning_lists.hpp"

#include "reports/planning_list_commands.hpp"
#include "reports/recording_canvas.hpp"

#include "exchange/schedule_fixture.hpp"
#include "print_helpers.hpp"
#include "support/fake_planning_dialogs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zelvo::reports {
namespace {

using testing::kDec14;
using testing::kDec21;
using testing::kDec28;
using testing::kDec7;
using testing::kJan4;

// At 300 dpi with the screen at 300 dpi nothing is scaled: left x 60 (margin 20), the top
// margin 150 + 100 = 250, a quarter-inch row 75 pixels, one page 3300 pixels.
constexpr int kDpi = 300;
constexpr int kLeft = 60;
constexpr int kTop = 250;
constexpr int kPage = 3300;

class PlanningLists : public ::testing::Test {
protected:
    void SetUp() override { testing::addPeople(data); }

    std::unique_ptr<data::CZvDoc> open(const std::string& tag = "Deu") {
        auto doc = data.open(tag);
        doc->settings().leftMargin = 20;
        doc->settings().topMargin = 50;
        doc->settings().lines = 0;
        return doc;
    }

    ListEnvironment env() const { return {fonts, {{kDpi, kDpi}}, data.clock}; }

    std::vector<DrawOp> texts(const std::string& text) const { return canvas.textOps(text); }
    DrawOp only(const std::string& text) const {
        const auto found = canvas.textOps(text);
        EXPECT_EQ(found.size(), 1u) << "text \"" << text << "\"";
        return found.empty() ? DrawOp{} : found.front();
    }
    bool drawn(const std::string& text) const { return !canvas.textOps(text).empty(); }
    // Every text drawn, in order, for failure messages.
    std::string allTexts() const {
        std::string s;
        for (const DrawOp& op : canvas.ops(DrawKind::Text))
            s += "[" + op.text + "] ";
        return s;
    }

    testing::ScheduleData data;
    ReportFonts fonts{"Deu"};
    RecordingCanvas canvas{{kDpi, kDpi}};
};

// ---- Report 11 --------------------------------------------------------------------------------

TEST_F(PlanningLists, ReaderListPairsTheWeeksInTwoHalves) {
    data.addWeek(kDec14).reader = 4;
    data.addWeek(kDec21).reader = 2;
    data.addWeek(kDec28).reader = 3;
    data.addWeek(kJan4);
    data.addEvent(kJan4, data::kWeekConvention, "", "");
    auto doc = open();
    ASSERT_EQ(readerListWeeks(*doc), 3u);
    EXPECT_EQ(drawReaderList(*doc, canvas, 3, env()), 1);

    EXPECT_EQ(only("Wachtturm-Leser").point.y, kTop); // the title
    // Lines 0 and 1 of N / 2 = 1: the left half from the week before the current one, the
    // right half from the current week + 1; the cursor starts one row down and steps 2 rows.
    const DrawOp thomas = only("Thomas Schäfer");
    EXPECT_EQ(thomas.point, (Point{kLeft + 400, kTop + 75}));
    EXPECT_EQ(thomas.vAlign, VAlign::Top);
    EXPECT_EQ(thomas.font, fonts.get(FontRole::Speaker).font);
    EXPECT_EQ(only("Dez 20. 2026").point, (Point{kLeft + 30, kTop + 75}));
    EXPECT_EQ(only("Andreas Weiß").point, (Point{kLeft + 1575, kTop + 75}));
    EXPECT_EQ(only("Stefan Groß").point, (Point{kLeft + 400, kTop + 225}));
    // A convention week shows what it is in the reader's place.
    EXPECT_EQ(only("Kongress").point, (Point{kLeft + 1575, kTop + 225}));
    EXPECT_EQ(only("Jan 10. 2027").point, (Point{kLeft + 1200, kTop + 225}));
}

TEST_F(PlanningLists, ReaderListOfAFullYearKeeps36WeeksOnItsPage) {
    for (unsigned w = kDec14; w < kDec14 + 52; ++w)
        data.addWeek(w).reader = 4;
    auto doc = open();
    ASSERT_EQ(readerListWeeks(*doc), 36u);
    EXPECT_EQ(drawReaderList(*doc, canvas, 36, env()), 1);
    // 19 lines of 18 + 18 weeks and the one after: 37 weeks, the last on the right of line 18.
    const auto names = texts("Thomas Schäfer");
    ASSERT_EQ(names.size(), 38u);
    int lowest = 0;
    for (const DrawOp& op : names)
        lowest = std::max(lowest, op.point.y);
    EXPECT_EQ(lowest, kTop + 75 + 18 * 150);
    EXPECT_LT(lowest + canvas.textHeight(), kPage);
}

TEST_F(PlanningLists, ReaderListWithoutReadersShowsOneLine) {
    data.addWeek(kDec14);
    auto doc = open();
    ASSERT_EQ(readerListWeeks(*doc), 0u);
    drawReaderList(*doc, canvas, 0, env());
    // The week before the current week on the left; the current week on the right only when it
    // has something to show, which it has not.
    EXPECT_TRUE(drawn("Dez 20. 2026"));
    EXPECT_FALSE(drawn("Dez 27. 2026")) << allTexts();

    canvas.clear();
    auto withEvent = [&] {
        data.addWeek(kDec21);
        data.addEvent(kDec21, data::kWeekServiceWeek, "", "");
        return open();
    };
    auto doc2 = withEvent();
    drawReaderList(*doc2, canvas, 0, env());
    EXPECT_EQ(only("Dienstwoche").point, (Point{kLeft + 1575, kTop + 75}));
}

// ---- Report 12 --------------------------------------------------------------------------------

TEST_F(PlanningLists, WorksheetOf37WeeksTakesTwoPagesTheSecondWithOneRow) {
    auto doc = open();
    EXPECT_EQ(drawWorksheet(*doc, canvas, kDec14, 37, env()), 2);
    const auto grids = canvas.ops(DrawKind::Rect);
    ASSERT_EQ(grids.size(), 2u);
    // The grid stands half an inch below the top, from the left margin to c3 + 4 1/3 inch.
    const int c1 = kLeft + 250;
    const int c3 = c1 + 750;
    EXPECT_EQ(grids[0].rect, (Rect{kLeft, kTop + 150, c3 + 1300, kTop + 150 + 36 * 75}));
    EXPECT_EQ(grids[0].penWidth, 2);
    EXPECT_EQ(grids[1].rect, (Rect{kLeft, kPage + kTop + 150, c3 + 1300, kPage + kTop + 225}));
    EXPECT_EQ(texts("Bemerkungen").size(), 2u);
    EXPECT_EQ(texts("Woche").front().point, (Point{kLeft + 30, kTop + 150}));
    // The 37th week is the only row of page 2: 4 rows below the row origin, less 1/3 - 1/20 in.
    const DrawOp last = only("Aug 29. 2027");
    EXPECT_EQ(last.point, (Point{kLeft + 15, kPage + kTop + 300 - (100 - 15)}));
    EXPECT_EQ(last.vAlign, VAlign::Bottom);
}

TEST_F(PlanningLists, WorksheetRowsShowTalkSpeakerAndWhatIsMarked) {
    {
        data::WeekRecord& w = data.addWeek(kDec21);
        w.speaker = 6;
        w.talk = 12;
        w.congregation = 2;
        w.requested = 1;
    }
    {
        data::WeekRecord& w = data.addWeek(kDec28);
        w.speaker = 7;
        w.congregation = 2;
        w.requested = 1;
        w.confirmed = 1;
    }
    data.addWeek(kJan4);
    data.addEvent(kJan4, data::kWeekConvention, "", "");
    auto doc = open();
    drawWorksheet(*doc, canvas, kDec21, 3, env());
    const int c1 = kLeft + 250;
    const int c2 = c1 + 150;
    const int c3 = c1 + 750;
    const int c4 = c3 + 600;
    const int c5 = c3 + 900;
    const int y0 = kTop + 300 - 85;
    const DrawOp talk = only("12");
    EXPECT_EQ(talk.point, (Point{kLeft + c1, y0}));
    EXPECT_EQ(talk.font, makeFont(fixedFont(FixedFont::List, "Deu"), canvas, {{kDpi, kDpi}}));
    // Drawn over the grid without wiping its lines.
    EXPECT_EQ(talk.background, BackgroundMode::Transparent);
    EXPECT_EQ(only("Klaus Öztürk").point, (Point{kLeft + c2, y0}));
    EXPECT_EQ(texts("Köln-Süd").size(), 2u);
    EXPECT_EQ(only("0221 6666").point, (Point{kLeft + c4, y0}));
    EXPECT_EQ(only("Requested").point, (Point{kLeft + c5, y0}));
    // Confirmed wins over requested.
    EXPECT_EQ(only("Confirmed").point, (Point{kLeft + c5, y0 + 75}));
    EXPECT_EQ(only("    Kongress").point, (Point{kLeft + c2, y0 + 150}));
    EXPECT_EQ(texts("Köln-Süd").front().point, (Point{kLeft + c3, y0}));
}

TEST_F(PlanningLists, WorksheetWithoutWeeksStillDrawsOnePage) {
    auto doc = open();
    EXPECT_EQ(drawWorksheet(*doc, canvas, kDec21, 0, env()), 1);
    EXPECT_EQ(canvas.ops(DrawKind::Rect).size(), 1u);
    EXPECT_EQ(drawWorksheet(*doc, canvas, kDec21, 500, env()), 4); // cut to 144 weeks
}

// ---- Report 4 ---------------------------------------------------------------------------------

TEST_F(PlanningLists, ChecklistShowsTheLatestDateWithPlusAndFutureWeeksInRed) {
    for (unsigned w : {kDec7, kDec14}) {
        data::WeekRecord& r = data.addWeek(w);
        r.speaker = 6;
        r.talk = 12;
    }
    {
        data::WeekRecord& r = data.addWeek(kJan4);
        r.speaker = 7;
        r.talk = 30;
    }
    auto doc = open();
    // The last planned week lies in 2027.
    ASSERT_EQ(checklistYear(*doc), 2027);
    const int pages = drawYearChecklist(*doc, canvas, 2027, env());
    EXPECT_GE(pages, 5);

    // The header: 2022 at 4.2 in, then each year 0.1 in after its column line.
    EXPECT_EQ(texts("2022").size(), static_cast<std::size_t>(pages));
    EXPECT_EQ(texts("2022").front().point, (Point{1260, kTop + 150}));
    EXPECT_EQ(texts("2027").front().point, (Point{2130 + 30, kTop + 150}));
    // Talk 12 twice in 2026 (column 4 from 6.5 in): the later date with "+", 1/20 inch in.
    const DrawOp twice = only("Dez 20+");
    EXPECT_EQ(twice.point.x, 1950 + 15);
    EXPECT_EQ(twice.point.y, kTop + 300 + 11 * 75 - 85);
    EXPECT_EQ(twice.textColour, fonts.colour(FontRole::Text));
    EXPECT_FALSE(twice.font.italic);
    // Talk 30 in the coming January: red and italic in the 2027 column, 1/12 inch in.
    const DrawOp future = only("Jan 10");
    EXPECT_EQ(future.point.x, 2130 + 25);
    EXPECT_EQ(future.textColour, rgb(255, 0, 0));
    EXPECT_TRUE(future.font.italic);
    // Talk 37 is the first on page 2.
    EXPECT_EQ(only("37").point.y, kPage + kTop + 300 - 85);
}

TEST_F(PlanningLists, ChecklistSplitsALongTitleIntoTwoLines) {
    auto doc = open();
    const std::string title =
        "Wie können wir in einer Welt voller Sorgen und Ängste Frieden und Glück finden?";
    doc->talks().at(doc->talks().find(3)).title = title;
    drawYearChecklist(*doc, canvas, 2026, env());
    const TitleLines lines = checklistTitleLines(title);
    ASSERT_TRUE(lines.split);
    EXPECT_EQ(lines.first, "Wie können wir in einer Welt voller Sorgen und Ängste");
    // Talk 3 is row 2: a quarter row above and below the row's text line.
    const int y = kTop + 300 + 2 * 75 - 85;
    EXPECT_EQ(only(lines.first).point, (Point{kLeft + 100, y - 18}));
    EXPECT_EQ(only(lines.second).point, (Point{kLeft + 100 + 16, y + 18}));
}

TEST_F(PlanningLists, ChecklistYearIsTheCurrentWeeksWithoutPlannedTalks) {
    auto doc = open();
    EXPECT_EQ(checklistYear(*doc), 2026);
}

TEST_F(PlanningLists, ChecklistPagesHoldTheTalksUpToTheFirstUntitledFrom151) {
    struct Case {
        int firstUntitled;
        int pages;
        std::string lastRow;
    };
    // 180 talks fill five pages exactly; 181 begin a sixth.
    for (const Case& c : {Case{181, 5, "180"}, Case{182, 6, "181"}, Case{152, 5, "151"}}) {
        SCOPED_TRACE(c.firstUntitled);
        auto doc = open();
        const auto index = doc->talks().find(c.firstUntitled);
        ASSERT_NE(index, data::TalkCatalogue::kNotFound);
        doc->talks().at(index).title.clear();
        canvas.clear();
        EXPECT_EQ(drawYearChecklist(*doc, canvas, 2026, env()), c.pages);
        EXPECT_EQ(texts("2021").size(), static_cast<std::size_t>(c.pages)); // a heading a page
        EXPECT_EQ(texts(c.lastRow).size(), 1U);
        EXPECT_TRUE(texts(std::to_string(c.firstUntitled)).empty());
    }
}

TEST(ChecklistTitleLines, SplitsFrom56CharactersAtTheLastBlank) {
    const std::string fiftyFive = std::string(50, 'a') + " bcde";
    ASSERT_EQ(fiftyFive.size(), 55u);
    EXPECT_FALSE(checklistTitleLines(fiftyFive).split);
    const std::string fiftySix = std::string(40, 'a') + " " + std::string(10, 'b') + " cdef";
    ASSERT_EQ(fiftySix.size(), 56u);
    const TitleLines lines = checklistTitleLines(fiftySix);
    EXPECT_TRUE(lines.split);
    EXPECT_EQ(lines.first, std::string(40, 'a') + " " + std::string(10, 'b'));
    EXPECT_EQ(lines.second, "cdef");
    // Characters, not bytes: 55 umlauts stay on one line.
    EXPECT_FALSE(checklistTitleLines(std::string(55 * 1, 'x').replace(0, 1, "Ü")).split);
    std::string umlauts;
    for (int i = 0; i < 55; ++i)
        umlauts += "ä";
    EXPECT_FALSE(checklistTitleLines(umlauts).split);
}

// ---- Report 8 ---------------------------------------------------------------------------------

TEST_F(PlanningLists, BrotherAssignmentsListEveryDutyOfHisWeeks) {
    {
        data::WeekRecord& w = data.addWeek(kDec21);
        w.chairman = 2;
        w.reader = 2;
    }
    {
        data::WeekRecord& w = data.addWeek(kJan4);
        w.outSpeaker[1] = 2;
        w.outCongregation[1] = 3;
        w.outTalk[1] = 25;
    }
    auto doc = open();
    EXPECT_EQ(drawBrotherAssignments(*doc, canvas, 2, env()), 1);
    EXPECT_TRUE(drawn("Stefan Groß -  Zuteilung"));
    // Row 1/5 inch = 60; the cursor starts one row down from the row origin.
    EXPECT_EQ(only("Dez 27. 2026").point, (Point{kLeft + 30, kTop + 60}));
    EXPECT_EQ(only("Vorsitzender").point, (Point{kLeft + 375, kTop + 60}));
    EXPECT_EQ(only("Leser").point, (Point{kLeft + 750, kTop + 60}));
    // The next entry after one row plus half a row; Siegburg meets on Saturday in 2027.
    const int y = kTop + 60 + 60 + 30;
    EXPECT_EQ(only("Jan 09. 2027").point, (Point{kLeft + 30, y}));
    EXPECT_EQ(only("( 13:00 - Samstag )").point, (Point{kLeft + 375, y}));
    EXPECT_EQ(only("Vortrag 25").point, (Point{kLeft + 1200, y}));
    const DrawOp in = only("in Siegburg");
    EXPECT_EQ(in.point, (Point{kLeft + 2250, y}));
    EXPECT_EQ(in.hAlign, HAlign::Right);
}

TEST_F(PlanningLists, BrotherAssignmentsNeedTheOwnCongregation) {
    data.addWeek(kDec21).chairman = 2;
    auto doc = open();
    doc->settings().ownCongregation = 0;
    EXPECT_EQ(drawBrotherAssignments(*doc, canvas, 2, env()), 1);
    EXPECT_TRUE(canvas.ops().empty());
    doc->settings().ownCongregation = 1;
    EXPECT_EQ(drawBrotherAssignments(*doc, canvas, 0, env()), 1);
    EXPECT_TRUE(canvas.ops().empty());
}

// ---- Report 7 ---------------------------------------------------------------------------------

TEST_F(PlanningLists, ExchangeListShowsBothDirectionsWithTheMeetingTimes) {
    {
        data::WeekRecord& w = data.addWeek(kDec14);
        w.speaker = 6;
        w.congregation = 2;
        w.talk = 12;
    }
    {
        data::WeekRecord& w = data.addWeek(kJan4);
        w.speaker = 7;
        w.congregation = 2;
        w.outSpeaker[0] = 1;
        w.outCongregation[0] = 2;
        w.outTalk[0] = 25;
    }
    auto doc = open();
    EXPECT_EQ(drawExchangeList(*doc, canvas, 2, env()), 1);
    EXPECT_TRUE(drawn("Köln-Süd - Bonn-Beuel Zuteilung")) << allTexts();
    // Our hall: December's even-year time, then January's with its year; Köln-Süd's hall only
    // in January.
    const DrawOp ours = only("Bonn-Beuel - 17:30 (10:00 2027)");
    EXPECT_EQ(ours.point, (Point{1200 - 50, kTop + 33}));
    EXPECT_EQ(ours.font, fonts.get(FontRole::SmallText).font);
    EXPECT_EQ(only("Köln-Süd - 09:30").point, (Point{30, kTop + 33}));

    // The body from 2 rows down; a lone line steps 2 rows and an eighth.
    EXPECT_EQ(only("Klaus Öztürk").point, (Point{400, kTop + 150}));
    EXPECT_EQ(only("Vortrag 12").point, (Point{1100, kTop + 150}));
    const auto ins = texts("in Bonn-Beuel");
    ASSERT_EQ(ins.size(), 2u);
    EXPECT_EQ(ins[0].point, (Point{2300, kTop + 150}));
    EXPECT_EQ(ins[0].hAlign, HAlign::Right);
    const int jan = kTop + 150 + 150 + 9;
    EXPECT_EQ(only("Peter Krüger").point, (Point{400, jan}));
    // Our speaker one row lower; Köln-Süd meets on Sunday (0), so his date is left out.
    EXPECT_EQ(only("Jürgen Müller").point, (Point{400, jan + 75}));
    EXPECT_EQ(only("in Köln-Süd").point, (Point{2300, jan + 75}));
    EXPECT_EQ(texts("Jan 10. 2027").size(), 1u);
    const DrawOp phone = only("0228 1111");
    EXPECT_EQ(phone.point, (Point{400, jan + 75 + 75 - 9}));
    EXPECT_EQ(phone.font, fonts.get(FontRole::SmallText).font);
    // Without a title style the header has no line; with any other style (a coloured box of
    // colour 0 too) a line runs below the meeting times.
    EXPECT_TRUE(canvas.ops(DrawKind::Line).empty());
    doc->settings().lines = 4;
    doc->settings().lineColour = 0;
    canvas.clear();
    drawExchangeList(*doc, canvas, 2, env());
    const auto lines = canvas.ops(DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].point, (Point{kLeft, kTop + 100}));
    EXPECT_EQ(lines[0].to, (Point{2300, kTop + 100}));
}

TEST_F(PlanningLists, ExchangeListNeedsTheOwnCongregationAndAKnownCongregation) {
    data.addWeek(kDec14).speaker = 6;
    auto doc = open();
    EXPECT_EQ(drawExchangeList(*doc, canvas, 99, env()), 1);
    EXPECT_TRUE(canvas.ops().empty());
    doc->settings().ownCongregation = 0;
    EXPECT_EQ(drawExchangeList(*doc, canvas, 2, env()), 1);
    EXPECT_TRUE(canvas.ops().empty());
}

TEST_F(PlanningLists, ExchangeListOfManyWeeksTakesASecondPageAndBreaksOntoIt) {
    for (unsigned w = kDec14; w < kDec14 + 20; ++w) {
        data::WeekRecord& r = data.addWeek(w);
        r.speaker = 6;
        r.congregation = 2;
        r.talk = 12;
    }
    auto doc = open();
    EXPECT_EQ(drawExchangeList(*doc, canvas, 2, env()), 2);
    const auto speakers = texts("Klaus Öztürk");
    ASSERT_EQ(speakers.size(), 20u);
    // The header again on page 2, and the weeks go on 2 rows below the row origin there.
    EXPECT_EQ(texts("Köln-Süd - Bonn-Beuel Zuteilung").size(), 2u);
    const auto onSecond = std::count_if(speakers.begin(), speakers.end(),
                                        [](const DrawOp& op) { return op.point.y > kPage; });
    EXPECT_GT(onSecond, 0);
    EXPECT_TRUE(std::any_of(speakers.begin(), speakers.end(),
                            [](const DrawOp& op) { return op.point.y == kPage + kTop + 150; }));
    for (const DrawOp& op : speakers)
        EXPECT_LT(op.point.y % kPage, 10 * kDpi + kTop) << op.point.y;
}

TEST_F(PlanningLists, LongNamesAreDrawnWholeWithoutMovingTheColumns) {
    data.addBrother(9, "Maximilian-Friedrich", "von Hohenzollern-Si", 1);
    data.addCongregation(4, "Mönchengladbach-Rheydt Süd-Ost (Königreichssaal)", "10:00", "10:00");
    {
        data::WeekRecord& w = data.addWeek(kDec21);
        w.outSpeaker[0] = 9;
        w.outCongregation[0] = 4;
        w.outTalk[0] = 25;
    }
    auto doc = open();
    drawOutgoingList(*doc, canvas, outgoingListCount(*doc), env());
    const std::string name = "Maximilian-Friedrich von Hohenzollern-Si";
    EXPECT_EQ(only(name).point, (Point{kLeft + 400, kTop + 75}));
    EXPECT_EQ(only("Vortrag 25").point, (Point{kLeft + 1100, kTop + 75}));
    EXPECT_EQ(only("Mönchengladbach-Rheydt Süd-Ost (Königreichssaal)").point,
              (Point{kLeft + 1500, kTop + 75}));
    canvas.clear();
    drawExchangeList(*doc, canvas, 4, env());
    EXPECT_EQ(only(name).point.x, 400);
    EXPECT_TRUE(drawn("in Mönchengladbach-Rheydt Süd-Ost (Königreichssaal)"));
}

// ---- Report 10 --------------------------------------------------------------------------------

class OutgoingList : public PlanningLists {
protected:
    void SetUp() override {
        PlanningLists::SetUp();
        for (unsigned w : {kDec14, kDec21, kDec28, kJan4}) {
            data::WeekRecord& r = data.addWeek(w);
            for (std::size_t s = 0; s < 5; ++s) {
                r.outSpeaker[s] = 1;
                r.outCongregation[s] = 3;
                r.outTalk[s] = 25;
            }
        }
    }
};

TEST_F(OutgoingList, EighteenEntriesToAPage) {
    auto doc = open();
    ASSERT_EQ(outgoingListCount(*doc), 20u);
    EXPECT_EQ(drawOutgoingList(*doc, canvas, 20, env()), 2);
    EXPECT_EQ(texts("Vortragsredner außerhalb").size(), 2u);
    const auto names = texts("Jürgen Müller");
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(names[0].point, (Point{kLeft + 400, kTop + 75}));
    EXPECT_EQ(names[17].point, (Point{kLeft + 400, kTop + 75 + 17 * 150}));
    EXPECT_EQ(names[18].point, (Point{kLeft + 400, kPage + kTop + 75}));
    // Siegburg meets on Saturday in the odd-year weeks, we on Sunday: the day is named on the
    // second line.
    const auto times = texts("13:00 - Samstag");
    ASSERT_EQ(times.size(), 10u);
    EXPECT_EQ(times[9].point, (Point{kLeft + 150, kPage + kTop + 75 + 150 + 75 - 9}));
    EXPECT_EQ(texts("Jan 09. 2027").size(), 5u);
    EXPECT_EQ(texts("Siegburg").front().point, (Point{kLeft + 1500, kTop + 75}));
    // Only the second page drawn: its entries alone.
    canvas.clear();
    EXPECT_EQ(drawOutgoingList(*doc, canvas, 20, env(), PageSelection::only(2)), 2);
    EXPECT_EQ(texts("Jürgen Müller").size(), 2u);
    // Entries beyond those counted still get their page, also when only the pages are counted.
    canvas.clear();
    EXPECT_EQ(drawOutgoingList(*doc, canvas, 18, env(), PageSelection::none()), 2);
    EXPECT_TRUE(canvas.ops(DrawKind::Text).empty());
}

TEST_F(OutgoingList, FrenchPutsTheTimeInParentheses) {
    auto doc = open("french");
    drawOutgoingList(*doc, canvas, 20, env());
    EXPECT_EQ(texts("(13:00 - Samstag)").size(), 10u) << allTexts();
}

TEST_F(PlanningLists, OutgoingListWithoutSlotsIsOneEmptyPage) {
    auto doc = open();
    EXPECT_EQ(outgoingListCount(*doc), 0u);
    EXPECT_EQ(drawOutgoingList(*doc, canvas, 0, env()), 1);
    EXPECT_EQ(canvas.ops(DrawKind::Text).size(), 1u); // the title
}

// ---- The commands -----------------------------------------------------------------------------

TEST_F(PlanningLists, CommandsAskTheirChooserAndStoreTheChoice) {
    data.addWeek(kDec21).reader = 2;
    auto doc = open();
    testing::FakePlanningDialogs dialogs;
    std::optional<std::uint16_t> congregation = 3;
    std::optional<planning::WeekRange> weeks = planning::WeekRange{kDec28, 200};
    PlanningListChoosers choosers{dialogs, [&] { return congregation; }, [&] { return weeks; }};

    dialogs.dutyListBrother = 2;
    const auto brother = planningListParameters(kBrotherAssignmentsReport, *doc, choosers);
    ASSERT_TRUE(brother);
    EXPECT_EQ(brother->selection, 2);
    ASSERT_EQ(dialogs.dutyListRequests.size(), 1u);
    EXPECT_TRUE(dialogs.dutyListRequests[0].brotherChoiceMode);
    dialogs.dutyListBrother.reset();
    EXPECT_FALSE(planningListParameters(kBrotherAssignmentsReport, *doc, choosers));

    EXPECT_EQ(planningListParameters(kExchangeListReport, *doc, choosers)->selection, 3);
    congregation.reset();
    EXPECT_FALSE(planningListParameters(kExchangeListReport, *doc, choosers));

    const auto sheet = planningListParameters(kWorksheetReport, *doc, choosers);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->startWeek, kDec28);
    EXPECT_EQ(sheet->count, 144);
    weeks.reset();
    EXPECT_FALSE(planningListParameters(kWorksheetReport, *doc, choosers));

    // The counted lists need no chooser.
    EXPECT_EQ(planningListParameters(kReaderListReport, *doc, choosers)->count, 1);
    EXPECT_EQ(planningListParameters(kYearChecklistReport, *doc, choosers)->selection, 2026);
    EXPECT_EQ(planningListParameters(kOutgoingListReport, *doc, choosers)->selection, 0);
    EXPECT_FALSE(planningListParameters(kScheduleReport, *doc, choosers));
    // Without the dialog the worksheet takes what "Wähle Wochen" preselects.
    const ReportParameters defaults = defaultListParameters(*doc, kWorksheetReport);
    EXPECT_EQ(defaults.startWeek, kDec14);
    EXPECT_EQ(defaults.count, 36);
}

} // namespace
} // namespace zelvo::reports
