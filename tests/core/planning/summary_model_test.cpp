/*
 * Checks the summary grid without a window: the tests prepare a planning document, build a console
 * around it and read the layout, the legend or the target of a click back from the model. Cells
 * are found by position, so the helpers look up the text, fill or rule at a row and an x
 * coordinate, and the column constants have to agree with what the model draws. Row r shows the
 * week with the index of the first shown week - 1 + r, and row -1 is the heading. The first shown
 * week is kept both in the model and in the document; spinning moves both, and clicks count only
 * while the two agree. Recording pages fill the other tabs and note the rows and refreshes that
 * reach them.
 */
#include "planning/summary_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "planning/planning_console_model.hpp"
#include "planning/planning_rules.hpp"
#include "planning_fixture.hpp"
#include "recording_page.hpp"
#include "support/fixture_doc.hpp"

namespace zelvo::planning {
namespace {

using testing::FixtureDoc;
using testing::kAndreas;
using testing::kHost;
using testing::kJuergen;
using testing::kKlaus;
using testing::kStefan;
using testing::kVisitingCongregation;
using testing::PlanningDoc;
using testing::PlanningFolder;
using testing::RecordingPage;

constexpr double W = SummaryModel::kWidth;
// Left edges of the normal columns.
constexpr double kSpeakerX = W / 9;
// Not an edge but a point inside the talk column, between the rule at 4 * (W / 9), about 273.8,
// and the V column.
constexpr double kTalkX = 300;
constexpr double kVX = W / 2 + W / 20;
constexpr double kBX = kVX + W / 22;
constexpr double kLX = kVX + 2 * W / 22;
constexpr double kOutX = kVX + 3 * W / 22;
// Probes the host in the V - B - L mode. In that mode the chairman is read at kSpeakerX and the
// reader at kOutX.
constexpr double kHostX = W / 3 + W / 8;

// The 7 is about half of the row height of 15 and keeps the point clear of both edges: row 3 gives
// 27 + 45 + 7 = 79, between 72 and 87.
double rowMiddle(int row) {
    return SummaryModel::kHeadingHeight + row * SummaryModel::kRowHeight + 7;
}

// The top edge belongs to the rectangle and the bottom edge does not, so neighbours never both
// match. A rectangle that spans several rows matches each of them. The heading is probed at y 10.
bool inRow(const GridRect& r, int row) {
    const double y = row < 0 ? 10 : rowMiddle(row);
    return r.top <= y && y < r.bottom();
}

// The text written in the row (-1: the heading) at x, or nullptr.
const GridText* textAt(const GridLayout& g, int row, double x) {
    // The first match wins. A text that begins exactly at x counts and one that ends there does
    // not, which is why the left edges above can serve as probes.
    for (const GridText& t : g.texts) {
        if (inRow(t.rect, row) && t.rect.left <= x && x < t.rect.right()) {
            // The pointer leads into the layout passed in, so it is valid only while that layout
            // lives and its texts stay unchanged.
            return &t;
        }
    }
    return nullptr;
}

// Gives an empty string both where no text exists and where the text is empty, so a comparison
// with "" does not tell the two apart.
std::string stringAt(const GridLayout& g, int row, double x) {
    const GridText* t = textAt(g, row, x);
    return t != nullptr ? t->text : std::string();
}

// No value means either no text at x or a text without a colour of its own. A check for nullopt
// therefore proves something only beside a check of the text itself.
std::optional<reports::Colour> colourAt(const GridLayout& g, int row, double x) {
    const GridText* t = textAt(g, row, x);
    return t != nullptr ? t->colour : std::nullopt;
}

std::optional<reports::Colour> fillAt(const GridLayout& g, int row, double x) {
    std::optional<reports::Colour> out;
    // Runs through to the end instead of stopping at the first hit: where fills overlap, the last
    // one counts, as if painted over the others.
    for (const GridFill& f : g.fills) {
        if (inRow(f.rect, row) && f.rect.left <= x && x < f.rect.right()) {
            out = f.colour;
        }
    }
    return out;
}

bool hasVerticalRuleAt(const GridLayout& g, double x) {
    return std::any_of(g.rules.begin(), g.rules.end(), [&](const GridRule& r) {
        // The x is compared with a tolerance because fractions of the width are not exact in a
        // double. The y values must span the full height, so a rule through only part of the grid
        // does not count.
        return r.x1 == r.x2 && std::abs(r.x1 - x) < 0.01 && r.y1 == 0 &&
               r.y2 == SummaryModel::kHeight;
    });
}

// Text colours: red for a person who is unavailable, blue for a speaker not confirmed, purple for
// someone whose duties clash.
const reports::Colour kRed = reports::rgb(255, 0, 0);
const reports::Colour kBlue = reports::rgb(0, 0, 255);
const reports::Colour kPurple = reports::rgb(200, 2, 200);
// Fill colours of the week's status: green when the week is settled, yellow when something is
// missing, pink for a clash.
const reports::Colour kGreen = reports::rgb(128, 255, 128);
const reports::Colour kYellow = reports::rgb(255, 255, 87);
const reports::Colour kPink = reports::rgb(255, 150, 255);

// The console with the summary and, optionally, a recording page in every other slot.
struct SummaryConsole {
    SummaryConsole(data::CZvDoc& doc, platform::Prompt& prompt, bool allPages)
        : console(doc, prompt), summary(doc, console) {
        console.addPage(PageSlot::Summary, summary);
        if (allPages) {
            for (PageSlot s : {PageSlot::Incoming, PageSlot::Chairman, PageSlot::Hospitality,
                               PageSlot::Reader, PageSlot::Outgoing, PageSlot::SpecialEvents}) {
                // The console is given a reference to the page, so each page has its own
                // allocation: when the vector grows, the pointers move but the pages stay where
                // they are.
                pages.push_back(std::make_unique<RecordingPage>());
                // The console refuses a page that the folder does not plan, such as Hospitality or
                // Reader. The refused page is dropped, so that the vector holds only pages with a
                // tab.
                if (!console.addPage(s, *pages.back())) {
                    pages.pop_back();
                }
            }
        }
        // Tab 0 is the summary, so a different current tab later on comes from a click.
        console.showTab(0);
    }
    // The slot must have a tab, since the optional is used unchecked, and it must not be Summary,
    // whose page is no RecordingPage. Tests that call this pass true for allPages.
    RecordingPage& page(PageSlot slot) {
        return static_cast<RecordingPage&>(console.pageAtTab(*console.tabOf(slot)));
    }
    // Declared before the summary: members are constructed in this order, and the summary's
    // constructor is given the console.
    PlanningConsoleModel console;
    SummaryModel summary;
    std::vector<std::unique_ptr<RecordingPage>> pages;
};

// Here x 5 probes the fill of the week column and x 500 that of the outgoing column.
TEST(Summary, FixtureWeeksShowTheirDutiesAndColours) {
    FixtureDoc f;
    SummaryConsole s(f.doc(), f.prompt(), false);
    const GridLayout g = s.summary.layout();
    EXPECT_EQ(g.width, 616);
    EXPECT_EQ(g.height, 327);

    // The week of 14 December 2026, which contains today: complete and confirmed; the reader
    // is unavailable.
    EXPECT_EQ(stringAt(g, 0, 5), "Dez 20");
    // The week stays green although its reader is unavailable; only the reader's own mark turns
    // red.
    EXPECT_EQ(fillAt(g, 0, 5), kGreen);
    EXPECT_EQ(stringAt(g, 0, kSpeakerX), "Heinz Bäcker");
    EXPECT_EQ(colourAt(g, 0, kSpeakerX), std::nullopt);
    EXPECT_EQ(stringAt(g, 0, kTalkX), "10");
    EXPECT_EQ(stringAt(g, 0, kVX), "X");
    EXPECT_EQ(stringAt(g, 0, kBX), "X");
    EXPECT_EQ(stringAt(g, 0, kLX), "X");
    EXPECT_EQ(colourAt(g, 0, kLX), kRed);

    // Not confirmed, no host yet, an unavailable chairman.
    EXPECT_EQ(fillAt(g, 1, 5), kYellow);
    EXPECT_EQ(stringAt(g, 1, kSpeakerX), "Peter Krüger");
    EXPECT_EQ(colourAt(g, 1, kSpeakerX), kBlue);
    EXPECT_EQ(colourAt(g, 1, kVX), kRed);
    EXPECT_EQ(stringAt(g, 1, kBX), "");
    EXPECT_EQ(stringAt(g, 1, kOutX), "Michael Becker ( 55 ) ");

    // Only the visiting congregation is known.
    EXPECT_EQ(stringAt(g, 2, kSpeakerX), "  ?");
    EXPECT_EQ(stringAt(g, 2, kTalkX), " ?");
    EXPECT_EQ(fillAt(g, 2, 5), std::nullopt);

    EXPECT_EQ(stringAt(g, 3, kSpeakerX), "Kongress");
    EXPECT_EQ(fillAt(g, 3, 5), kGreen);

    // The chairman and reader also speaks elsewhere.
    EXPECT_EQ(fillAt(g, 4, 5), kPink);
    EXPECT_EQ(stringAt(g, 4, kOutX), "Jürgen Müller ( 25 )   + ...");
    // One person with three duties is marked in all three cells: as outgoing speaker, as chairman
    // and as reader.
    EXPECT_EQ(colourAt(g, 4, kOutX), kPurple);
    EXPECT_EQ(colourAt(g, 4, kVX), kPurple);
    EXPECT_EQ(colourAt(g, 4, kLX), kPurple);

    // An outgoing speaker without destination or talk.
    EXPECT_EQ(fillAt(g, 5, 5), kYellow);
    EXPECT_EQ(fillAt(g, 5, 500), kYellow);
    EXPECT_EQ(stringAt(g, 5, kOutX), "Andreas Weiß ( ??? ) ");

    EXPECT_EQ(stringAt(g, 7, kSpeakerX), "Dienstwoche");
    EXPECT_EQ(fillAt(g, 7, 5), kGreen);
    EXPECT_EQ(colourAt(g, 8, kSpeakerX), kBlue);

    // The order is that of legendButtons(). Green lights the first button and yellow the third,
    // while the pink week in row 4 lights none.
    EXPECT_EQ(s.summary.legendVisible(), (std::array<bool, 4>{true, false, true, false}));
    // The label shows the Sunday that closes the week, so the week of 14 December appears as 20
    // December.
    EXPECT_EQ(s.summary.startLabel(), "Start\nDez 20. 2026");
}

TEST(Summary, HeadingsAndRulesOfTheTwoModes) {
    PlanningDoc p;
    SummaryConsole s(p.doc(), p.prompt(), false);
    GridLayout g = s.summary.layout();
    EXPECT_EQ(stringAt(g, -1, kSpeakerX), "Örtliche Redner");
    EXPECT_EQ(stringAt(g, -1, kTalkX), "Vortrag");
    EXPECT_EQ(stringAt(g, -1, kVX), "V");
    EXPECT_EQ(stringAt(g, -1, kBX), "B");
    EXPECT_EQ(stringAt(g, -1, kLX), "L");
    EXPECT_EQ(stringAt(g, -1, kOutX), "Redner außerhalb");
    EXPECT_TRUE(textAt(g, -1, kSpeakerX)->heading);
    // The rules lie at 61.6, about 273.8, 336, 364, 392 and 420.
    for (double x : {W / 10, 4 * (W / 9), 12 * W / 22, 13 * W / 22, 14 * W / 22, 15 * W / 22}) {
        EXPECT_TRUE(hasVerticalRuleAt(g, x)) << x;
    }
    // Counts the horizontal lines strictly inside the grid, which leaves out its outer edges: one
    // under the heading at 27 and 19 between the 20 rows, from 42 to 312.
    const auto bands = std::count_if(g.rules.begin(), g.rules.end(), [](const GridRule& r) {
        return r.y1 == r.y2 && r.y1 > 0 && r.y1 < SummaryModel::kHeight;
    });
    EXPECT_EQ(bands, 20);

    s.summary.pressMode();
    g = s.summary.layout();
    EXPECT_EQ(stringAt(g, -1, kSpeakerX), "Vorsitzender");
    EXPECT_EQ(stringAt(g, -1, kHostX), "Bewirtung");
    EXPECT_EQ(stringAt(g, -1, kOutX), "Leser");
    // The narrow V, B and L columns give way to names, so rules between them disappear, while
    // those beside the week and before the last column stay.
    EXPECT_FALSE(hasVerticalRuleAt(g, 12 * W / 22));
    EXPECT_FALSE(hasVerticalRuleAt(g, 14 * W / 22));
    EXPECT_TRUE(hasVerticalRuleAt(g, 15 * W / 22));
    EXPECT_TRUE(hasVerticalRuleAt(g, W / 10));
}

TEST(Summary, ModeButtonTwiceReturnsWithTheShortCaption) {
    PlanningDoc p;
    SummaryConsole s(p.doc(), p.prompt(), false);
    int repaints = 0;
    // The handler must run once for each change of mode, so two changes have to give exactly two
    // calls.
    s.summary.setChangedHandler([&] { ++repaints; });
    EXPECT_EQ(s.summary.modeCaption(),
              "Enter oder hier drücken für Vorsitzenden, Bewirtung und Wachtturm-Leser "
              "( V - B - L )");
    EXPECT_FALSE(s.summary.vblMode());
    s.summary.pressMode();
    EXPECT_TRUE(s.summary.vblMode());
    EXPECT_EQ(s.summary.modeCaption(), "Zurück");
    // Enter toggles the mode just as the button does. The way back restores the normal columns but
    // not the long caption of the start.
    s.summary.enter();
    EXPECT_FALSE(s.summary.vblMode());
    EXPECT_EQ(s.summary.modeCaption(), "V - B - L");
    EXPECT_EQ(repaints, 2);
}

TEST(Summary, VblModeShowsTheNamesWithTheirMarks) {
    PlanningDoc p;
    const unsigned k = p.current() + 1; // row 2
    data::WeekRecord& w = p.week(k);
    w.chairman = kJuergen;
    w.host = kHost;
    w.reader = kStefan;
    w.speaker = kStefan; // the reader is also the visiting speaker
    p.unavailable(kJuergen, k);
    SummaryConsole s(p.doc(), p.prompt(), false);
    s.summary.pressMode();
    const GridLayout g = s.summary.layout();
    // The chairman takes the place of the visiting speaker, so Stefan Groß, who is also this
    // week's speaker, is not found here but only in the reader's column.
    EXPECT_EQ(stringAt(g, 2, kSpeakerX), "Jürgen Müller");
    EXPECT_EQ(colourAt(g, 2, kSpeakerX), kRed);
    EXPECT_EQ(stringAt(g, 2, kHostX), "Familie Becker");
    EXPECT_EQ(colourAt(g, 2, kHostX), std::nullopt);
    EXPECT_EQ(stringAt(g, 2, kOutX), "Stefan Groß");
    EXPECT_EQ(colourAt(g, 2, kOutX), kPurple);
}

TEST(Summary, HostAndReaderAreLeftOutWhenNotPlanned) {
    // The first flag stands for hospitality and the second for readers. The week still gets both
    // names, to show that stored data alone does not bring them into the grid.
    PlanningDoc p(PlanningFolder{false, false});
    const unsigned k = p.current() - 1; // row 0
    p.week(k).host = kHost;
    p.week(k).reader = kStefan;
    p.week(k).chairman = kAndreas;
    SummaryConsole s(p.doc(), p.prompt(), false);
    GridLayout g = s.summary.layout();
    EXPECT_EQ(stringAt(g, 0, kVX), "X");
    EXPECT_EQ(stringAt(g, 0, kBX), "");
    EXPECT_EQ(stringAt(g, 0, kLX), "");
    s.summary.pressMode();
    g = s.summary.layout();
    EXPECT_EQ(stringAt(g, 0, kSpeakerX), "Andreas Weiß");
    EXPECT_EQ(stringAt(g, 0, kHostX), "");
    EXPECT_EQ(stringAt(g, 0, kOutX), "");
}

TEST(Summary, SpecialWeekEdgeCases) {
    PlanningDoc p;
    const unsigned f = p.current();
    // Turns a display row into its week record: row 6 is week f + 5, the index that the
    // unavailable chairman needs further down.
    auto row = [&](int r) -> data::WeekRecord& { return p.week(f - 1 + static_cast<unsigned>(r)); };

    // A convention week with an outgoing speaker.
    row(0).flags = 0x03;
    row(0).outSpeaker[0] = kAndreas;
    row(0).outTalk[0] = 44;
    row(0).outCongregation[0] = kVisitingCongregation;
    // An outgoing speaker without a talk.
    row(1).outSpeaker[0] = kStefan;
    row(1).outCongregation[0] = kVisitingCongregation;
    // Another event with a text of its own, and one whose text is too short to replace it.
    for (const auto& [r, text] : {std::pair<int, const char*>{2, "Gedächtnismahl"}, {3, "Saal"}}) {
        data::SpecialEventRecord e;
        e.weekIndex = static_cast<std::uint16_t>(f - 1 + static_cast<unsigned>(r));
        e.flags = 0x08;
        e.text = text;
        p.doc().specialEvents().store(e, p.doc().weeks());
    }
    // The week shows "Dienstwoche" although a speaker is entered, so the kind of week takes
    // precedence over the name.
    row(4).flags = 0x05;
    row(4).speaker = kKlaus;
    // Only what is planned in a special week, no kind of week: nothing but the "?".
    row(5).flags = 0x11;
    row(5).congregation = kVisitingCongregation;
    // An unavailable chairman in a complete and confirmed week.
    row(6).speaker = kKlaus;
    row(6).talk = 150;
    row(6).congregation = kVisitingCongregation;
    row(6).confirmed = 1;
    row(6).chairman = kJuergen;
    row(6).host = kHost;
    row(6).reader = kStefan;
    p.unavailable(kJuergen, f + 5);

    SummaryConsole s(p.doc(), p.prompt(), false);
    const GridLayout g = s.summary.layout();
    EXPECT_EQ(fillAt(g, 0, 5), kPink);
    // The clash colours only the week column, whereas the missing talk in row 1 colours the
    // outgoing column too.
    EXPECT_EQ(fillAt(g, 0, 500), std::nullopt);
    EXPECT_EQ(stringAt(g, 0, kSpeakerX), "Kongress");
    EXPECT_EQ(stringAt(g, 0, kOutX), "Andreas Weiß ( 44 ) ");
    EXPECT_EQ(colourAt(g, 0, kOutX), kPurple);

    EXPECT_EQ(fillAt(g, 1, 5), kYellow);
    EXPECT_EQ(fillAt(g, 1, 500), kYellow);
    EXPECT_EQ(stringAt(g, 1, kOutX), "Stefan Groß ( ??? ) ");

    EXPECT_EQ(stringAt(g, 2, kSpeakerX), "Gedächtnismahl");
    EXPECT_EQ(stringAt(g, 3, kSpeakerX), "Besondere Ereignisse");
    EXPECT_EQ(stringAt(g, 4, kSpeakerX), "Dienstwoche");
    EXPECT_EQ(stringAt(g, 5, kSpeakerX), "  ?");
    EXPECT_EQ(stringAt(g, 5, kTalkX), " ?");

    EXPECT_EQ(fillAt(g, 6, 5), kGreen);
    EXPECT_EQ(stringAt(g, 6, kTalkX), "150");
    EXPECT_EQ(colourAt(g, 6, kVX), kRed);
    EXPECT_EQ(colourAt(g, 6, kSpeakerX), std::nullopt);

    // "reserviert" and "verplant"; the clash has no legend.
    EXPECT_EQ(s.summary.legendVisible(), (std::array<bool, 4>{true, false, true, false}));
}

TEST(Summary, LegendFollowsTheStatusesInView) {
    PlanningDoc p;
    const unsigned f = p.current();
    SummaryConsole s(p.doc(), p.prompt(), false);
    EXPECT_EQ(s.summary.legendVisible(), (std::array<bool, 4>{}));

    // Week f + 3 is row 4. It gets everything except the confirmation, which lights the second
    // button alone.
    data::WeekRecord& w = p.week(f + 3);
    w.speaker = kKlaus;
    w.talk = 2;
    w.congregation = kVisitingCongregation;
    w.chairman = kJuergen;
    w.host = kHost;
    w.reader = kStefan;
    EXPECT_EQ(s.summary.legendVisible(), (std::array<bool, 4>{false, true, false, false}));
    // A week has one status at a time: once the speaker is unavailable, the fourth button replaces
    // the second. The legend is worked out from the document at each call, so no refresh is
    // needed.
    p.unavailable(kKlaus, f + 3);
    EXPECT_EQ(s.summary.legendVisible(), (std::array<bool, 4>{false, false, false, true}));
    // Scrolled out of view.
    s.summary.spinUp();
    // After one step the rows show weeks f + 9 to f + 28, so week f + 3 no longer counts.
    EXPECT_EQ(s.summary.legendVisible(), (std::array<bool, 4>{}));

    const auto& buttons = SummaryModel::legendButtons();
    EXPECT_EQ(buttons[0].caption, "reserviert");
    EXPECT_EQ(buttons[1].caption, "nicht bestätigte örtliche Redner");
    EXPECT_EQ(buttons[2].caption, "verplant");
    EXPECT_EQ(buttons[3].caption, "Fehlende Redner");
    EXPECT_EQ(buttons[1].colour, reports::rgb(135, 220, 255));
    EXPECT_EQ(buttons[3].colour, reports::rgb(255, 150, 150));
}

TEST(Summary, SpinDownStopsAtTheFirstWeekHeld) {
    PlanningDoc p;
    SummaryConsole s(p.doc(), p.prompt(), true);
    const unsigned c = p.current();
    const unsigned held = p.doc().firstWeekHeld();
    s.summary.spinDown();
    EXPECT_EQ(s.summary.firstShownWeek(), c - 10);
    EXPECT_EQ(p.doc().firstShownWeek(), c - 10);
    // One step refreshes the other pages once, because they share the first shown week.
    EXPECT_EQ(s.page(PageSlot::Incoming).refreshes, 1);
    // Far more steps than needed, so the later ones have to stay at the limit instead of running
    // below it.
    for (int i = 0; i < 200; ++i) {
        s.summary.spinDown();
    }
    EXPECT_EQ(s.summary.firstShownWeek(), held);
    EXPECT_EQ(p.doc().firstShownWeek(), held);

    // The top row is the week before the window: only its date.
    const GridLayout g = s.summary.layout();
    EXPECT_EQ(fillAt(g, 0, 5), std::nullopt);
    EXPECT_EQ(std::count_if(g.texts.begin(), g.texts.end(),
                            [](const GridText& t) { return inRow(t.rect, 0); }),
              1);
}

TEST(Summary, SpinUpStopsAtOneHundredFiftyWeeksAhead) {
    PlanningDoc p;
    SummaryConsole s(p.doc(), p.prompt(), false);
    const unsigned c = p.current();
    // Fifteen steps of ten weeks reach c + 150; the remaining five must not move it.
    for (int i = 0; i < 20; ++i) {
        s.summary.spinUp();
    }
    EXPECT_EQ(s.summary.firstShownWeek(), c + 150);
    EXPECT_EQ(p.doc().firstShownWeek(), c + 150);
}

TEST(Summary, SpinUpFromOneHundredFortyFiveGoesToOneHundredFiftyFive) {
    // On 12 January 2026 the current week lies 475 weeks after the first week held, so
    // stepping up from the first week held reaches current week + 145.
    PlanningDoc p(PlanningFolder{true, true, {2026, 1, 12}});
    SummaryConsole s(p.doc(), p.prompt(), false);
    const unsigned c = p.current();
    const unsigned held = p.doc().firstWeekHeld();
    // The case depends on this remainder. With any other, steps of ten from the first week held
    // would miss c + 145, so the test stops here.
    ASSERT_EQ((c - held) % 10, 5u);
    // Ends only because the last step down is cut short to land exactly on the first week held.
    while (s.summary.firstShownWeek() != held) {
        s.summary.spinDown();
    }
    while (s.summary.firstShownWeek() < c + 145) {
        s.summary.spinUp();
    }
    EXPECT_EQ(s.summary.firstShownWeek(), c + 145);
    // A step that begins below the limit is taken in full, even when it passes c + 150. The next
    // step begins above the limit and comes back to it.
    s.summary.spinUp();
    EXPECT_EQ(s.summary.firstShownWeek(), c + 155);
    s.summary.spinUp();
    EXPECT_EQ(s.summary.firstShownWeek(), c + 150);
}

TEST(Summary, StartLabelAndSpinShowTheTopWeek) {
    PlanningDoc p;
    SummaryConsole s(p.doc(), p.prompt(), false);
    EXPECT_EQ(s.summary.startLabel(), "Start\nDez 20. 2026");
    EXPECT_EQ(s.summary.spinText(), "Dez 20. 2026");
    s.summary.spinUp();
    // Ten weeks are 70 days: 11 to the end of December, 31 in January and 28 in February.
    EXPECT_EQ(s.summary.startLabel(), "Start\nFeb 28. 2027");
    s.summary.pressMode();
    EXPECT_EQ(s.summary.startLabel(), "Start\nFeb 28. 2027");
}

struct ClickCase {
    // Becomes the suffix of the test name, so it has to be unique and may hold only letters and
    // digits.
    const char* name;
    bool vbl;
    double x;
    double y;
    // No jump at all means that the click leads nowhere. A jump without a row comes from the
    // heading and names only the page.
    std::optional<SummaryModel::Jump> jump;
    PlanningFolder folder = {};
};

class SummaryClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(SummaryClickTest, ClickLeadsToPageAndRow) {
    const ClickCase& c = GetParam();
    PlanningDoc p(c.folder);
    SummaryConsole s(p.doc(), p.prompt(), true);
    if (c.vbl) {
        s.summary.pressMode();
    }
    EXPECT_EQ(s.summary.jumpAt(c.x, c.y), c.jump);
}

using J = SummaryModel::Jump;
// Four below the top of row 3, which begins at 27 + 45 = 72, so y is 76.
constexpr double kRow3 = 27 + 3 * 15 + 4;

// The x values probe both sides of a border: 332 is still the talk column, 333 and 334 lead
// nowhere, and 335 is V. The row is (y - 27) / 15 rounded down: 41.9 gives 0, 42 gives 1 and 326
// gives 19. As an exception y 27 still belongs to the heading, and 327 lies outside.
INSTANTIATE_TEST_SUITE_P(
    Summary, SummaryClickTest,
    ::testing::Values(
        ClickCase{"WeekColumn", false, 10, kRow3, J{PageSlot::Incoming, 3}},
        ClickCase{"TalkColumn", false, 332, kRow3, J{PageSlot::Incoming, 3}},
        ClickCase{"OnTheTalkRule", false, 333, kRow3, std::nullopt},
        ClickCase{"OnTheRuleBeforeV", false, 334, kRow3, std::nullopt},
        ClickCase{"V", false, 335, kRow3, J{PageSlot::Chairman, 3}},
        ClickCase{"RuleAfterV", false, 363, kRow3, std::nullopt},
        ClickCase{"B", false, 370, kRow3, J{PageSlot::Hospitality, 3}},
        ClickCase{"L", false, 400, kRow3, J{PageSlot::Reader, 3}},
        ClickCase{"BetweenLAndOutgoing", false, 420, kRow3, std::nullopt},
        ClickCase{"Outgoing", false, 423, kRow3, J{PageSlot::Outgoing, 3}},
        ClickCase{"OnTheRuleBeforeOutgoing", false, 422, kRow3, std::nullopt},
        ClickCase{"RightEdge", false, 615.9, kRow3, J{PageSlot::Outgoing, 3}},
        ClickCase{"LastOfB", false, 389, kRow3, J{PageSlot::Hospitality, 3}},
        ClickCase{"BetweenBAndL", false, 392, kRow3, std::nullopt},
        ClickCase{"LastOfL", false, 417, kRow3, J{PageSlot::Reader, 3}},
        ClickCase{"BWithoutHospitality", false, 370, kRow3, std::nullopt, {false, true}},
        ClickCase{"LWithoutReaders", false, 400, kRow3, std::nullopt, {true, false}},
        ClickCase{"Heading", false, 100, 10, J{PageSlot::Incoming, std::nullopt}},
        ClickCase{"LastHeadingLine", false, 100, 27, J{PageSlot::Incoming, std::nullopt}},
        ClickCase{"FirstRow", false, 100, 28, J{PageSlot::Incoming, 0}},
        ClickCase{"EndOfFirstRow", false, 100, 41.9, J{PageSlot::Incoming, 0}},
        ClickCase{"SecondRow", false, 100, 42, J{PageSlot::Incoming, 1}},
        ClickCase{"LastRow", false, 100, 326, J{PageSlot::Incoming, 19}},
        ClickCase{"OutsideTheGrid", false, 100, 327, std::nullopt},
        ClickCase{"VblWeekColumn", true, 30, kRow3, std::nullopt},
        ClickCase{"VblChairman", true, 100, kRow3, J{PageSlot::Chairman, 3}},
        ClickCase{"VblOnTheWeekRule", true, 66, kRow3, std::nullopt},
        ClickCase{"VblFirstOfChairman", true, 67, kRow3, J{PageSlot::Chairman, 3}},
        ClickCase{"VblOnTheHostRule", true, 280, kRow3, std::nullopt},
        ClickCase{"VblLastOfHost", true, 417, kRow3, J{PageSlot::Hospitality, 3}},
        ClickCase{"VblBetweenHostAndReader", true, 420, kRow3, std::nullopt},
        ClickCase{"VblFirstOfReader", true, 423, kRow3, J{PageSlot::Reader, 3}},
        ClickCase{"VblHost", true, 300, kRow3, J{PageSlot::Hospitality, 3}},
        ClickCase{"VblBetweenChairmanAndHost", true, 279.5, kRow3, std::nullopt},
        ClickCase{"VblReader", true, 500, kRow3, J{PageSlot::Reader, 3}},
        ClickCase{"VblReaderNotPlanned", true, 500, kRow3, std::nullopt, {true, false}},
        ClickCase{"VblHostNotPlanned", true, 300, kRow3, std::nullopt, {false, true}}),
    [](const ::testing::TestParamInfo<ClickCase>& c) { return std::string(c.param.name); });

TEST(Summary, ClickOnOutgoingOpensIndexThreeWithoutTheOptionalPages) {
    PlanningDoc p(PlanningFolder{false, false});
    SummaryConsole s(p.doc(), p.prompt(), true);
    // The summary and four others: the pages for hospitality and readers were refused, which moves
    // Outgoing up from index 5 to 3.
    EXPECT_EQ(s.console.tabCount(), 5);
    EXPECT_TRUE(s.summary.click(500, rowMiddle(6)));
    EXPECT_EQ(s.console.currentTab(), 3);
    EXPECT_EQ(s.page(PageSlot::Outgoing).rows, std::vector<int>{6});
}

TEST(Summary, HeadingClickOnlySwitchesThePage) {
    PlanningDoc p;
    SummaryConsole s(p.doc(), p.prompt(), true);
    // The point lies in the V column of the heading, so the chairman's page opens but is not told
    // to select a row.
    EXPECT_TRUE(s.summary.click(350, 5));
    EXPECT_EQ(s.console.currentTab(), 2);
    EXPECT_TRUE(s.page(PageSlot::Chairman).rows.empty());
    EXPECT_EQ(s.page(PageSlot::Chairman).initialised, 1);
}

TEST(Summary, ClickOnAPageThatDoesNotExistYetIsIgnored) {
    PlanningDoc p;
    SummaryConsole s(p.doc(), p.prompt(), false);
    // Only the summary has a tab here, so the click reports false and the console stays where it
    // is.
    EXPECT_FALSE(s.summary.click(500, rowMiddle(2)));
    EXPECT_EQ(s.console.currentTab(), 0);
}

TEST(Summary, ClickIsIgnoredWhileTheFirstShownWeeksDiffer) {
    PlanningDoc p;
    SummaryConsole s(p.doc(), p.prompt(), true);
    // Changes the document's value behind the model's back. A row would then mean different weeks
    // on the two pages, so no jump is offered.
    p.doc().setFirstShownWeek(p.current() + 1);
    EXPECT_EQ(s.summary.jumpAt(100, rowMiddle(2)), std::nullopt);
    s.summary.spinUp(); // brings both together again
    EXPECT_TRUE(s.summary.jumpAt(100, rowMiddle(2)).has_value());
}

TEST(Summary, PaletteOfTheStatuses) {
    EXPECT_EQ(SummaryModel::paletteColour(1), kGreen);
    EXPECT_EQ(SummaryModel::paletteColour(2), kYellow);
    EXPECT_EQ(SummaryModel::paletteColour(3), reports::rgb(255, 150, 150));
    EXPECT_EQ(SummaryModel::paletteColour(4), reports::rgb(135, 220, 255));
    EXPECT_EQ(SummaryModel::paletteColour(5), kPink);
    // Statuses 2 and 6 share the yellow, so the colour alone does not tell them apart.
    EXPECT_EQ(SummaryModel::paletteColour(6), kYellow);
    EXPECT_EQ(SummaryModel::legendButtonOfStatus(6), 2);
    // -1 means that the status has no button, so it must not be used as an index into
    // legendButtons().
    EXPECT_EQ(SummaryModel::legendButtonOfStatus(5), -1);
    EXPECT_EQ(SummaryModel::legendButtonOfStatus(0), -1);
}

} // namespace
} // namespace zelvo::planning
