#include "reports/schedule_report.hpp"

#include "reports/recording_canvas.hpp"

#include "exchange/schedule_fixture.hpp"
#include "print_helpers.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelvo::reports {
namespace {

using testing::fullWeek;
using testing::kDec14;
using testing::kDec21;
using testing::kDec28;
using testing::kDec7;
using testing::kJan4;

// At 300 dpi with the screen at 300 dpi nothing is scaled: the row height is 300 / 6 = 50 (the
// recording canvas makes the default 16-pixel fonts 16 high), the top margin 150 + 100 = 250,
// left x 60 (margin 20), the first block's rows start at 250 + 4 × 50 = 450 and its date line
// at 450 - 75 = 375.
constexpr int kDpi = 300;
constexpr int kLeft = 60;
constexpr int kFirstRow = 450;
constexpr int kRow = 50;
constexpr int kPage = 3300;

class ScheduleReport : public ::testing::Test {
protected:
    void SetUp() override { testing::addPeople(data); }

    std::unique_ptr<data::CZvDoc> open(const std::string& tag = "Deu") {
        auto doc = data.open(tag);
        doc->settings().planHospitality = 1;
        doc->settings().planReader = 1;
        doc->settings().showReader = 1;
        doc->settings().leftMargin = 20;
        doc->settings().topMargin = 50;
        doc->settings().lines = 0;
        return doc;
    }

    int draw(const data::CZvDoc& doc, unsigned first, unsigned count,
             ScreenContext screen = {{kDpi, kDpi}}, PageSelection selection = {}) {
        canvas.clear();
        const ScheduleEnvironment env{fonts, screen, data.clock};
        return drawScheduleReport(doc, canvas, {first, count}, env, selection);
    }
    std::vector<int> pages(const data::CZvDoc& doc, unsigned first, unsigned count,
                           ScreenContext screen = {{kDpi, kDpi}}) {
        const ScheduleEnvironment env{fonts, screen, data.clock};
        return paginateSchedule(doc, canvas, {first, count}, env);
    }

    // The one text operation with this text; fails the test when there is none or several.
    DrawOp only(const std::string& text) const {
        const auto found = canvas.textOps(text);
        EXPECT_EQ(found.size(), 1u) << "text \"" << text << "\"";
        return found.empty() ? DrawOp{} : found.front();
    }
    bool drawn(const std::string& text) const { return !canvas.textOps(text).empty(); }

    void expectText(const std::string& text, Point at, HAlign h, FontRole role) const {
        SCOPED_TRACE("text \"" + text + "\"");
        const DrawOp op = only(text);
        EXPECT_EQ(op.point, at);
        EXPECT_EQ(op.hAlign, h);
        EXPECT_EQ(op.vAlign, VAlign::Bottom);
        EXPECT_EQ(op.font, fonts.get(role).font);
    }

    testing::ScheduleData data;
    ReportFonts fonts{"Deu"};
    RecordingCanvas canvas{{kDpi, kDpi}};
};

TEST_F(ScheduleReport, NormalWeekDrawsEveryElementInItsPlace) {
    fullWeek(data, kDec7);
    auto doc = open();
    EXPECT_EQ(draw(*doc, kDec7, 1), 1);

    const int r0 = kFirstRow;
    const int r1 = kFirstRow + kRow;
    expectText("Dez 13. 2026", {kLeft, r0 - 75}, HAlign::Left, FontRole::Date);
    expectText("Redner", {kLeft + 30, r0}, HAlign::Left, FontRole::Description);
    expectText("Klaus Öztürk", {kLeft + 300, r0}, HAlign::Left, FontRole::Speaker);
    expectText("Versammlung", {kLeft + 1140, r0}, HAlign::Right, FontRole::Description);
    expectText("Köln-Süd", {kLeft + 1200, r0}, HAlign::Left, FontRole::Text);
    expectText("Vorsitzender", {kLeft + 30, r1}, HAlign::Left, FontRole::Description);
    expectText("Stefan Groß", {kLeft + 300, r1}, HAlign::Left, FontRole::Text);
    // Reader at 3.5 inches and host at 6 inches, their labels 0.2 inch before them.
    expectText("Leser", {kLeft + 990, r1}, HAlign::Right, FontRole::Description);
    expectText("Thomas Schäfer", {kLeft + 1050, r1}, HAlign::Left, FontRole::Text);
    expectText("Bewirtung", {kLeft + 1740, r1}, HAlign::Right, FontRole::Description);
    expectText("Müller", {kLeft + 1800, r1}, HAlign::Left, FontRole::Text); // "~" hidden

    // The talk title on the date line, and its number at 7.5 inches on row 0.
    const auto talk = canvas.textOps("Vortrag 12");
    ASSERT_EQ(talk.size(), 2u);
    EXPECT_EQ(talk[0].point, (Point{kLeft + 450, r0 - 75}));
    EXPECT_EQ(talk[0].font, fonts.get(FontRole::Talk).font);
    EXPECT_EQ(talk[1].point, (Point{kLeft + 2250, r0}));
    EXPECT_EQ(talk[1].hAlign, HAlign::Right);

    // Outgoing slots 0 and 2 on rows 2 and 4; the meeting time of the even year (Siegburg has
    // none, so no parentheses).
    const int out0 = kFirstRow + 2 * kRow;
    const int out2 = kFirstRow + 4 * kRow;
    const auto labels = canvas.textOps("Redner außerhalb");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].point, (Point{kLeft + 30, out0}));
    EXPECT_EQ(labels[1].point, (Point{kLeft + 30, out2}));
    const auto ins = canvas.textOps("in");
    ASSERT_EQ(ins.size(), 2u);
    EXPECT_EQ(ins[0].point, (Point{kLeft + 1140, out0}));
    EXPECT_EQ(ins[0].hAlign, HAlign::Right);
    expectText("Jürgen Müller", {kLeft + 450, out0}, HAlign::Left, FontRole::Text);
    expectText("Siegburg", {kLeft + 1200, out0}, HAlign::Left, FontRole::Text);
    expectText("Vortrag 25", {kLeft + 2250, out0}, HAlign::Right, FontRole::Text);
    expectText("Andreas Weiß", {kLeft + 450, out2}, HAlign::Left, FontRole::Text);
    expectText("Köln-Süd ( 10:00 )", {kLeft + 1200, out2}, HAlign::Left, FontRole::Text);
    EXPECT_EQ(canvas.textOps("Vortrag 0").size(), 0u);
}

TEST_F(ScheduleReport, EachBlockStartsBelowThePreviousOne) {
    fullWeek(data, kDec7);            // 2 outgoing: 2 + 2 + 2 rows
    data.addWeek(kDec14).speaker = 7; // none: 4 rows
    data.addWeek(kDec21);
    data.addEvent(kDec21, data::kWeekConvention, "", ""); // convention: 2 rows
    data.addWeek(kDec28).speaker = 7;
    auto doc = open();
    draw(*doc, kDec7, 4);
    // Block gap 25. Dec 7 → Dec 14: 6 rows; Dec 14 → Dec 21: 4 rows; Dec 21 (convention, o = 0)
    // → Dec 28: 2 rows.
    const int y14 = kFirstRow + 6 * kRow + 25;
    const int y21 = y14 + 4 * kRow + 25;
    const int y28 = y21 + 2 * kRow + 25;
    EXPECT_EQ(only("Dez 20. 2026").point.y, y14 - 75);
    EXPECT_EQ(only("Dez 27. 2026").point.y, y21 - 75);
    EXPECT_EQ(only("Jan 03. 2027").point.y, y28 - 75);
    EXPECT_EQ(only("Kongress").point.y, y21 - 75);
}

TEST_F(ScheduleReport, ConventionWeek) {
    data::WeekRecord& w = data.addWeek(kDec14);
    w.chairman = 2;
    w.reader = 4;
    w.outSpeaker[0] = 1;
    w.outCongregation[0] = 2;
    w.outTalk[0] = 3;
    data.addEvent(kDec14, data::kWeekConvention, "Regionaler Kongress", "Ein Thema");
    auto doc = open();
    draw(*doc, kDec14, 1);

    // The event's name, not its theme; no speaker, congregation or chairman labels, no labels
    // for reader and host; the outgoing row is row 0.
    expectText("Regionaler Kongress", {kLeft + 450, kFirstRow - 75}, HAlign::Left, FontRole::Talk);
    EXPECT_FALSE(drawn("Ein Thema"));
    EXPECT_FALSE(drawn("Redner"));
    EXPECT_FALSE(drawn("Versammlung"));
    EXPECT_FALSE(drawn("Vorsitzender"));
    EXPECT_FALSE(drawn("Leser"));
    EXPECT_FALSE(drawn("Bewirtung"));
    expectText("Stefan Groß", {kLeft + 300, kFirstRow + kRow}, HAlign::Left, FontRole::Text);
    expectText("Thomas Schäfer", {kLeft + 1050, kFirstRow + kRow}, HAlign::Left, FontRole::Text);
    expectText("Redner außerhalb", {kLeft + 30, kFirstRow}, HAlign::Left, FontRole::Description);
    expectText("Jürgen Müller", {kLeft + 450, kFirstRow}, HAlign::Left, FontRole::Text);
    expectText("Vortrag 3", {kLeft + 2250, kFirstRow}, HAlign::Right, FontRole::Text);
}

TEST_F(ScheduleReport, ConventionWithPlannedDutiesShowsTheirLabels) {
    data::WeekRecord& w = data.addWeek(kDec14);
    w.chairman = 2;
    data.addEvent(kDec14,
                  data::kWeekConvention | data::kWeekChairmanPlanned | data::kWeekReaderPlanned |
                      data::kWeekHospitalityPlanned,
                  "", "");
    auto doc = open();
    draw(*doc, kDec14, 1);
    EXPECT_TRUE(drawn("Kongress"));
    EXPECT_TRUE(drawn("Vorsitzender"));
    EXPECT_TRUE(drawn("Leser"));
    EXPECT_TRUE(drawn("Bewirtung"));
    EXPECT_FALSE(drawn("Redner"));
}

TEST_F(ScheduleReport, ServiceAndOtherEventWeeks) {
    struct Case {
        const char* name;
        std::uint16_t flags;
        std::string eventName;
        std::string theme;
        std::string talkLine;
        std::string speaker; // empty: none drawn
        bool speakerLabel;
    };
    const Case cases[] = {
        {"service week with texts", data::kWeekServiceWeek, "Kreisaufseher Besuch",
         "Wachsam bleiben", "Wachsam bleiben", "Kreisaufseher Besuch", true},
        {"service week without texts", data::kWeekServiceWeek, "", "", "Dienstwoche", "Dienstwoche",
         true},
        {"service week with a name only", data::kWeekServiceWeek, "Besuch", "", "Besuch", "Besuch",
         true},
        {"other event with a name", data::kWeekOtherEvent, "Gedächtnismahl", "", "Gedächtnismahl",
         "Gedächtnismahl", true},
        {"other event without texts", data::kWeekOtherEvent, "", "", "Besondere Ereignisse", "",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ScheduleData d;
        testing::addPeople(d);
        data::WeekRecord& w = d.addWeek(kDec21);
        w.speaker = 6; // left over from before the event; the event replaces him
        w.congregation = 2;
        w.reader = 4;
        d.addEvent(kDec21, c.flags, c.eventName, c.theme);
        auto doc = d.open();
        doc->settings().planReader = 1;
        doc->settings().showReader = 1;
        RecordingCanvas rc{{kDpi, kDpi}};
        drawScheduleReport(*doc, rc, {kDec21, 1}, {fonts, {{kDpi, kDpi}}, d.clock});

        const auto line = rc.textOps(c.talkLine);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.front().point, (Point{kLeft + 450, kFirstRow - 75}));
        EXPECT_EQ(rc.textOps("Redner").size(), c.speakerLabel ? 1u : 0u);
        EXPECT_TRUE(rc.textOps("Klaus Öztürk").empty());
        EXPECT_TRUE(rc.textOps("Versammlung").empty());
        if (!c.speaker.empty()) {
            const auto speaker = rc.textOps(c.speaker);
            ASSERT_FALSE(speaker.empty());
            EXPECT_EQ(speaker.back().point, (Point{kLeft + 300, kFirstRow}));
            EXPECT_EQ(speaker.back().font, fonts.get(FontRole::Speaker).font);
        }
        // The congregation is drawn in every week; the reader not in a service week.
        EXPECT_EQ(rc.textOps("Köln-Süd").size(), 1u);
        EXPECT_EQ(rc.textOps("Thomas Schäfer").size(), c.flags == data::kWeekServiceWeek ? 0u : 1u);
    }
}

TEST_F(ScheduleReport, ReaderAndHospitalityColumns) {
    struct Case {
        bool hospitality, reader, show;
        bool readerDrawn;
        int readerX, hostX; // from left x; -1: not drawn
    };
    const Case cases[] = {
        {true, true, true, true, 1050, 1800}, {true, false, true, false, -1, 1350},
        {true, true, false, false, -1, 1350}, {false, true, true, true, 1350, -1},
        {false, false, false, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "hospitality " << c.hospitality << " reader "
                                          << c.reader << " show " << c.show);
        testing::ScheduleData d;
        testing::addPeople(d);
        fullWeek(d, kDec7);
        auto doc = d.open();
        doc->settings().planHospitality = c.hospitality ? 1 : 0;
        doc->settings().planReader = c.reader ? 1 : 0;
        doc->settings().showReader = c.show ? 1 : 0;
        RecordingCanvas rc{{kDpi, kDpi}};
        drawScheduleReport(*doc, rc, {kDec7, 1}, {fonts, {{kDpi, kDpi}}, d.clock});
        const auto reader = rc.textOps("Thomas Schäfer");
        const auto readerLabel = rc.textOps("Leser");
        const auto host = rc.textOps("Müller");
        const auto hostLabel = rc.textOps("Bewirtung");
        if (c.readerX < 0) {
            EXPECT_TRUE(reader.empty());
            EXPECT_TRUE(readerLabel.empty());
        } else {
            ASSERT_EQ(reader.size(), 1u);
            EXPECT_EQ(reader[0].point.x, kLeft + c.readerX);
            ASSERT_EQ(readerLabel.size(), 1u);
            EXPECT_EQ(readerLabel[0].point.x, kLeft + c.readerX - 60);
        }
        if (c.hostX < 0) {
            EXPECT_TRUE(host.empty());
            EXPECT_TRUE(hostLabel.empty());
        } else {
            ASSERT_EQ(host.size(), 1u);
            EXPECT_EQ(host[0].point.x, kLeft + c.hostX);
            ASSERT_EQ(hostLabel.size(), 1u);
            EXPECT_EQ(hostLabel[0].point.x, kLeft + c.hostX - 60);
        }
    }
}

TEST_F(ScheduleReport, HiddenOutgoingSpeakersAreNeitherDrawnNorCounted) {
    for (unsigned k = kDec7; k < kDec7 + 14; ++k) {
        data::WeekRecord& w = data.addWeek(k);
        w.speaker = 6;
        w.outSpeaker[0] = 1;
        w.outSpeaker[1] = 2;
    }
    auto doc = open();
    // s + 4n rows must stay within 53 (2925 - 250 over 50): with two outgoing rows a week
    // 8 weeks fit, without them 13.
    EXPECT_EQ(pages(*doc, kDec7, 14), (std::vector<int>{8, 6}));
    doc->settings().omitOutgoingSpeakers = 1;
    EXPECT_EQ(pages(*doc, kDec7, 14), (std::vector<int>{13, 1}));
    draw(*doc, kDec7, 2);
    EXPECT_FALSE(drawn("Redner außerhalb"));
    EXPECT_FALSE(drawn("Jürgen Müller"));
    // The second block follows after 4 rows and the gap.
    EXPECT_EQ(only("Dez 20. 2026").point.y, kFirstRow + 4 * kRow + 25 - 75);
}

TEST_F(ScheduleReport, PaginationAndDrawingAgree) {
    // 30 weeks, every third with one outgoing speaker.
    for (unsigned k = 0; k < 30; ++k) {
        data::WeekRecord& w = data.addWeek(kDec7 + k);
        w.speaker = 7;
        if (k % 3 == 0)
            w.outSpeaker[0] = 1;
    }
    auto doc = open();
    const std::vector<int> table = pages(*doc, kDec7, 30);
    ASSERT_EQ(table, (std::vector<int>{12, 12, 6}));
    EXPECT_EQ(draw(*doc, kDec7, 30), 3);

    // One title per page at its band, and each week's date on the page the table gives it.
    const auto titles = canvas.textOps("Planung Öffentliche Vorträge");
    ASSERT_EQ(titles.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(titles[static_cast<std::size_t>(p)].point, (Point{1200, p * kPage + 250}));
        EXPECT_EQ(titles[static_cast<std::size_t>(p)].hAlign, HAlign::Centre);
    }
    std::vector<int> weeksOnPage(3, 0);
    for (const DrawOp& op : canvas.ops(DrawKind::Text))
        if (op.font == fonts.get(FontRole::Date).font)
            ++weeksOnPage.at(static_cast<std::size_t>(op.point.y / kPage));
    EXPECT_EQ(weeksOnPage, table);
    // Every page starts its first block at the same place below its title.
    EXPECT_EQ(only("Dez 13. 2026").point.y, kFirstRow - 75);
    EXPECT_EQ(canvas.textOps(doc->weekText(kDec7 + 12 + 1, 26)).at(0).point.y,
              kPage + kFirstRow - 75);
}

// The texts drawn, in drawing order.
std::vector<std::string> textsOf(const RecordingCanvas& canvas) {
    std::vector<std::string> texts;
    for (const DrawOp& op : canvas.ops(DrawKind::Text))
        texts.push_back(op.text);
    return texts;
}

// The topmost and the lowest y an operation touches.
std::pair<int, int> verticalExtent(const DrawOp& op) {
    switch (op.kind) {
    case DrawKind::Line:
        return {std::min(op.point.y, op.to.y), std::max(op.point.y, op.to.y)};
    case DrawKind::Rect:
    case DrawKind::Fill:
    case DrawKind::WrappedText:
    case DrawKind::Picture:
        return {op.rect.top, op.rect.bottom - 1};
    default:
        return {op.point.y, op.point.y};
    }
}

TEST_F(ScheduleReport, EachPageDrawsOnlyItsOwnBlocks) {
    // Three pages of weeks with outgoing speakers, drawn in the grey box style so that boxes
    // are drawn too.
    for (unsigned k = 0; k < 30; ++k) {
        data::WeekRecord& w = data.addWeek(kDec7 + k);
        w.speaker = 7;
        w.chairman = 2;
        if (k % 3 == 0)
            w.outSpeaker[0] = 1;
    }
    auto doc = open();
    doc->settings().lines = 1;
    ASSERT_EQ(draw(*doc, kDec7, 30), 3);
    const std::vector<std::string> whole = textsOf(canvas);
    const std::size_t wholeOps = canvas.ops().size();

    std::vector<std::string> joined;
    std::size_t joinedOps = 0;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(::testing::Message() << "page " << page);
        EXPECT_EQ(draw(*doc, kDec7, 30, {{kDpi, kDpi}}, PageSelection::only(page)), 3);
        EXPECT_EQ(canvas.textOps("Planung Öffentliche Vorträge").size(), 1u);
        for (const DrawOp& op : canvas.ops()) {
            const auto [top, bottom] = verticalExtent(op);
            EXPECT_GE(top, (page - 1) * kPage) << "\"" << op.text << "\"";
            EXPECT_LT(bottom, page * kPage) << "\"" << op.text << "\"";
        }
        const std::vector<std::string> texts = textsOf(canvas);
        joined.insert(joined.end(), texts.begin(), texts.end());
        joinedOps += canvas.ops().size();
    }
    // Together the pages draw the report once: the same texts in the same order, nothing twice.
    EXPECT_EQ(joined, whole);
    EXPECT_EQ(joinedOps, wholeOps);
}

TEST_F(ScheduleReport, APassThatDrawsNoPageStillCountsThem) {
    for (unsigned k = 0; k < 30; ++k)
        data.addWeek(kDec7 + k).speaker = 7;
    auto doc = open();
    EXPECT_EQ(draw(*doc, kDec7, 30, {{kDpi, kDpi}}, PageSelection::none()),
              static_cast<int>(pages(*doc, kDec7, 30).size()));
    EXPECT_TRUE(canvas.ops().empty());
    // A page beyond the report draws nothing either.
    const int count = draw(*doc, kDec7, 30);
    EXPECT_EQ(draw(*doc, kDec7, 30, {{kDpi, kDpi}}, PageSelection::only(count + 1)), count);
    EXPECT_TRUE(canvas.ops().empty());
}

TEST_F(ScheduleReport, PrintingReservesAnotherQuarterInch) {
    // 13 weeks and one outgoing row: 53 rows fit the screen's page, not the printer's.
    for (unsigned k = 0; k < 13; ++k) {
        data::WeekRecord& w = data.addWeek(kDec7 + k);
        w.speaker = 7;
        if (k == 0)
            w.outSpeaker[0] = 1;
    }
    auto doc = open();
    EXPECT_EQ(pages(*doc, kDec7, 13), (std::vector<int>{13}));
    // The same canvas counts as a printer when the screen has another resolution; the fonts
    // scale by 300 / 96, so the rows stay 50 high.
    EXPECT_EQ(pages(*doc, kDec7, 13, {{96, 96}}), (std::vector<int>{12, 1}));
    EXPECT_EQ(draw(*doc, kDec7, 13, {{96, 96}}), 2);
}

TEST_F(ScheduleReport, AWeekTooTallForAPageGetsAPageOfItsOwn) {
    for (unsigned k = 0; k < 3; ++k)
        data.addWeek(kDec7 + k).speaker = 7;
    auto doc = open();
    ColouredFont huge = fonts.get(FontRole::Text);
    huge.font.height = -900; // rows of 900 pixels: 4 rows never fit an 11-inch page
    fonts.set(FontRole::Text, huge);
    EXPECT_EQ(pages(*doc, kDec7, 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(draw(*doc, kDec7, 3), 3);
    EXPECT_EQ(canvas.textOps("Planung Öffentliche Vorträge").size(), 3u);
}

TEST_F(ScheduleReport, EmptyAndOversizedRanges) {
    auto doc = open();
    // No weeks: one page with its title.
    EXPECT_EQ(draw(*doc, kDec7, 0), 1);
    EXPECT_EQ(canvas.textOps("Planung Öffentliche Vorträge").size(), 1u);
    // A count beyond the view's parameter is cut to 255 weeks; weeks outside the schedule
    // window are empty weeks.
    const std::vector<int> table = pages(*doc, 900, 1000);
    int weeks = 0;
    for (int n : table)
        weeks += n;
    EXPECT_EQ(weeks, 255);
    EXPECT_EQ(draw(*doc, 900, 1000), static_cast<int>(table.size()));
}

TEST_F(ScheduleReport, DestinationTexts) {
    struct Case {
        const char* tag;
        bool omitNumbers;
        std::string siegburg; // Siegburg: no even-year time, meets on Sunday in even years
        std::string koeln;    // Köln-Süd: 10:00 on Saturday in even years
        bool numbers;
    };
    const Case cases[] = {
        {"Deu", false, "Siegburg", "Köln-Süd ( 10:00 )", true},
        {"Deu", true, "Siegburg ( Son )", "Köln-Süd ( 10:00 - Sam )", false},
        {"eng", false, "Siegburg ( Son )", "Köln-Süd ( 10:00 - Sam )", true},
        {"rus", false, "Siegburg ( Son )", "Köln-Süd ( 10:00 - Sam )", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tag << " omit " << c.omitNumbers);
        testing::ScheduleData d;
        testing::addPeople(d);
        fullWeek(d, kDec7);
        auto doc = d.open(c.tag);
        doc->settings().omitOutgoingTalks = c.omitNumbers ? 1 : 0;
        RecordingCanvas rc{{kDpi, kDpi}};
        drawScheduleReport(*doc, rc, {kDec7, 1}, {fonts, {{kDpi, kDpi}}, d.clock});
        EXPECT_EQ(rc.textOps(c.siegburg).size(), 1u);
        EXPECT_EQ(rc.textOps(c.koeln).size(), 1u);
        EXPECT_EQ(rc.textOps("Vortrag 25").size(), c.numbers ? 1u : 0u);
        // The visiting talk's number goes with the outgoing ones; its title stays.
        EXPECT_EQ(rc.textOps("Vortrag 12").size(), c.numbers ? 2u : 1u);
    }
    // A destination no congregation has: no name and no meeting day.
    testing::ScheduleData d;
    testing::addPeople(d);
    auto doc = d.open("eng");
    EXPECT_EQ(scheduleDestinationText(*doc, kDec7, 99), "");
    EXPECT_EQ(scheduleDestinationText(*doc, kJan4, 2), "Köln-Süd ( 09:30 - Son )");
}

TEST_F(ScheduleReport, DateBoxInEachTitleStyle) {
    fullWeek(data, kDec7);
    auto doc = open();
    // The block's box: from the band's left and right, bottom 3 below the date line, top 3 plus
    // the larger of the date (19) and talk (16) heights above it.
    const Rect box{57, 375 - 3 - 19, 2370, 378};
    struct Case {
        int lines;
        Colour colour;
        bool filled;
        Colour fill;
        bool lines2;
        Colour text;
    };
    const Case cases[] = {
        {0, kLightGrey, false, 0, false, kBlack},
        {1, kLightGrey, true, kLightGrey, false, kBlack},
        {2, kLightGrey, true, kBlack, false, kWhite},
        {3, kLightGrey, false, 0, true, kBlack},
        {4, rgb(0, 0, 160), true, rgb(0, 0, 160), false, kWhite},
        {4, rgb(255, 255, 160), true, rgb(255, 255, 160), false, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << c.lines);
        doc->settings().lines = static_cast<std::uint8_t>(c.lines);
        doc->settings().lineColour = c.colour;
        draw(*doc, kDec7, 1);
        std::vector<DrawOp> fills;
        for (const DrawOp& op : canvas.ops(DrawKind::Fill))
            if (op.rect == box)
                fills.push_back(op);
        EXPECT_EQ(fills.size(), c.filled ? 1u : 0u);
        if (c.filled && !fills.empty()) {
            EXPECT_EQ(fills[0].fillColour, c.fill);
        }
        int lines = 0;
        for (const DrawOp& op : canvas.ops(DrawKind::Line))
            if (op.point.x == box.left && op.to.x == box.right &&
                (op.point.y == box.top - 1 || op.point.y == box.bottom - 1))
                ++lines;
        EXPECT_EQ(lines, c.lines2 ? 2 : 0);
        const DrawOp date = only("Dez 13. 2026");
        EXPECT_EQ(date.textColour, c.text);
        EXPECT_EQ(date.background, c.filled ? BackgroundMode::Transparent : BackgroundMode::Opaque);
        EXPECT_EQ(canvas.textOps("Vortrag 12").at(0).textColour, c.text);
        // The rows below keep their own colour and an opaque background.
        EXPECT_EQ(only("Klaus Öztürk").textColour, kBlack);
        EXPECT_EQ(only("Klaus Öztürk").background, BackgroundMode::Opaque);
    }
}

TEST_F(ScheduleReport, FontColoursAndTheTitleFromTheSettings) {
    fullWeek(data, kDec7);
    auto doc = open();
    doc->settings().title = "Vorträge im Winter";
    ColouredFont speaker = fonts.get(FontRole::Speaker);
    speaker.colour = rgb(0, 0, 200);
    fonts.set(FontRole::Speaker, speaker);
    draw(*doc, kDec7, 1);
    EXPECT_EQ(only("Vorträge im Winter").point, (Point{1200, 250}));
    EXPECT_EQ(only("Klaus Öztürk").textColour, rgb(0, 0, 200));
    EXPECT_EQ(only("Köln-Süd").textColour, kBlack);
}

TEST_F(ScheduleReport, RowHeightFollowsTheLargerOfSpeakerAndTextFonts) {
    data.addWeek(kDec7).speaker = 6;
    data.addWeek(kDec14).speaker = 7;
    auto doc = open();
    ColouredFont speaker = fonts.get(FontRole::Speaker);
    speaker.font.height = -70;
    fonts.set(FontRole::Speaker, speaker);
    draw(*doc, kDec7, 2);
    // Rows of 70: the first block at 250 + 280, the next after 4 rows and a gap of 35.
    EXPECT_EQ(only("Klaus Öztürk").point.y, 250 + 280);
    EXPECT_EQ(only("Peter Krüger").point.y, 250 + 280 + 4 * 70 + 35);
}

} // namespace
} // namespace zelvo::reports
