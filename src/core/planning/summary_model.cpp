/*
 * Turns twenty consecutive weeks of the document into texts, colour fills and rules for one
 * fixed-size grid, and turns clicks on that grid back into a page and row. A paint takes the row
 * statuses first and hands the same set to the grid and the legend, so the two agree. The first
 * shown week and the layout mode are the state that shapes all of this; texts, colours and marks
 * are read afresh from the document. Spinning stores the new first week here and in the document
 * before the console refreshes its pages, and clicks count only while those two values are equal.
 */
#include "planning/summary_model.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "calendar/week_text.hpp"
#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "planning/planning_console_model.hpp"
#include "planning/planning_rules.hpp"
#include "text/utf8.hpp"

namespace zelvo::planning {
namespace {

constexpr double W = SummaryModel::kWidth;
constexpr double kPad = 2;
constexpr double kTextSize = 9;

// Column positions as fractions of the width.
constexpr double kWeekRight = W / 10;
// With W = 616 the week column ends at 61.6, names start at 68.4 and the rule after the speaker
// stands at 273.8.
constexpr double kNameLeft = W / 9;
constexpr double kSpeakerRule = 4 * (W / 9);
constexpr double kTalkRight = W / 2;
// W / 22 is 28 units, so these four rules stand at 336, 364, 392 and 420. The click limits further
// down are whole numbers set around them and do not follow if the fractions change.
constexpr double kRule12 = 12 * W / 22;
constexpr double kRule13 = 13 * W / 22;
constexpr double kRule14 = 14 * W / 22;
constexpr double kRule15 = 15 * W / 22;
// The starts are 338.8, 366.8, 394.8 and 422.8, each 2.8 units to the right of its rule.
constexpr double kVLeft = W / 2 + W / 20;
constexpr double kBLeft = kVLeft + W / 22;
constexpr double kLLeft = kVLeft + 2 * (W / 22);
constexpr double kOutLeft = kVLeft + 3 * (W / 22);
constexpr double kHostLeft = W / 3 + W / 8;

// Week date forms.
constexpr unsigned kCellDateForm = 0x18;  // short month name
constexpr unsigned kLabelDateForm = 0x1A; // short month name and year

// An event text replaces "Besondere Ereignisse" only when it says more than a word or two.
constexpr std::size_t kEventTextMinimum = 5;

// Where a click leads, by whole grid units across the 616-wide grid: each band takes the x
// strictly between its limits. The narrow gaps between the bands (the column rules) lead
// nowhere. A band of a duty that is not planned takes the click without a jump.
struct ClickBand {
    // Both limits are exclusive: after 334 and before 363 takes x from 335 to 362.
    int after;
    int before;
    PageSlot page;
};

// The normal layout: speaker and talk | V | B | L | outgoing speakers.
constexpr int kIncomingEnd = 333;
constexpr int kChairmanStart = 334;
constexpr int kChairmanEnd = 363;
constexpr int kHostStart = 365;
constexpr int kHostEnd = 390;
constexpr int kReaderStart = 394;
constexpr int kDutiesEnd = 418;
constexpr int kOutgoingStart = 422;
// The V-B-L layout: chairman | host | reader, right of the week column.
constexpr int kVblChairmanStart = 66;
constexpr int kVblChairmanEnd = 279;
constexpr int kVblHostStart = 280;
// Past the grid's right edge: the last band reaches to it.
constexpr int kGridEnd = static_cast<int>(SummaryModel::kWidth) + 1;

// The first band starts at x = 0, so a click on the week column also leads to the incoming
// speaker. In the V-B-L bands the week column leads nowhere.
constexpr std::array<ClickBand, 5> kNormalBands{{
    {-1, kIncomingEnd, PageSlot::Incoming},
    {kChairmanStart, kChairmanEnd, PageSlot::Chairman},
    {kHostStart, kHostEnd, PageSlot::Hospitality},
    {kReaderStart, kDutiesEnd, PageSlot::Reader},
    {kOutgoingStart, kGridEnd, PageSlot::Outgoing},
}};
// The host band ends at the limit of the normal layout's narrow columns, and the reader takes the
// place of the outgoing speakers. The page therefore depends on the mode: x = 500 is Outgoing in
// one and Reader in the other.
constexpr std::array<ClickBand, 3> kVblBands{{
    {kVblChairmanStart, kVblChairmanEnd, PageSlot::Chairman},
    {kVblHostStart, kDutiesEnd, PageSlot::Hospitality},
    {kOutgoingStart, kGridEnd, PageSlot::Reader},
}};

// Row 0 starts at 27 and row 19 at 312; that last row ends at 327, which is kHeight.
double rowTop(int row) {
    return SummaryModel::kHeadingHeight + row * SummaryModel::kRowHeight;
}

GridRect box(double left, double right, double top, double height) {
    return {left, top, right - left, height};
}

// An empty text adds no entry, so callers can pass a name or label without testing it first. The
// colour given with it is dropped too.
void addText(GridLayout& grid, GridRect rect, std::string text, GridAlign align,
             std::optional<reports::Colour> colour = std::nullopt, bool heading = false) {
    if (text.empty()) {
        return;
    }
    grid.texts.push_back({rect, std::move(text), align, colour, heading});
}

void addVertical(GridLayout& grid, double x) {
    grid.rules.push_back({x, 0, x, SummaryModel::kHeight});
}

} // namespace

// Document and console are kept as plain pointers and not owned, so both must outlive the model.
// initialise reads doc_, which the initialiser list has set by then; called from a constructor, it
// runs this class's version even if a class derives from it.
SummaryModel::SummaryModel(data::CZvDoc& doc, PlanningConsoleModel& console)
    : doc_(&doc), console_(&console) {
    initialise();
}

std::string SummaryModel::title() const {
    return "Zusammenfassung";
}

// currentWeek is a week index while first_ is a week number, one higher than its index. The top
// row is therefore the week before the current one: with a current index of 100, row 0 shows index
// 99 and row 1 the current week.
void SummaryModel::initialise() {
    first_ = static_cast<std::uint16_t>(doc_->currentWeek());
    vbl_ = false;
    modeCaption_ =
        "Enter oder hier drücken für Vorsitzenden, Bewirtung und Wachtturm-Leser ( V - B - L )";
}

// Nothing painted is cached, so announcing the change is enough: the next layout reads the
// document again.
void SummaryModel::refresh() {
    notifyChanged();
}

// addRow passes a week status straight in as the index, so these case numbers must stay in step
// with the kStatus constants. Any other index gives white.
reports::Colour SummaryModel::paletteColour(int index) {
    switch (index) {
    case 1:
        return reports::rgb(128, 255, 128);
    case 2:
    case 6:
        return reports::rgb(255, 255, 87);
    case 3:
        return reports::rgb(255, 150, 150);
    case 4:
        return reports::rgb(135, 220, 255);
    case 5:
        return reports::rgb(255, 150, 255);
    default:
        return reports::kWhite;
    }
}

// The order is the order on the page, not that of the palette. legendButtonOfStatus returns
// positions in this array, so both must change together.
const std::array<LegendButton, 4>& SummaryModel::legendButtons() {
    static const std::array<LegendButton, 4> buttons{{
        {"reserviert", 1, paletteColour(1)},
        {"nicht bestätigte örtliche Redner", 4, paletteColour(4)},
        {"verplant", 2, paletteColour(2)},
        {"Fehlende Redner", 3, paletteColour(3)},
    }};
    return buttons;
}

// Two statuses share the button "verplant", and a status without a button gives -1, which
// legendVisible must skip before indexing.
int SummaryModel::legendButtonOfStatus(int status) {
    switch (status) {
    case kStatusReserved:
        return 0;
    case kStatusUnconfirmed:
        return 1;
    case kStatusPartlyPlanned:
    case kStatusOutgoingIncomplete:
        return 2;
    case kStatusMissingSpeaker:
        return 3;
    default:
        return -1;
    }
}

unsigned SummaryModel::weekIndexOfRow(int row) const {
    // Row r shows the week at index F - 1 + r, whose week number is F + r.
    return static_cast<unsigned>(first_) + static_cast<unsigned>(row) - 1u;
}

// Entry r belongs to grid row r, because addRow finds its week through the same weekIndexOfRow.
SummaryModel::RowStatuses SummaryModel::rowStatuses() const {
    RowStatuses statuses{};
    for (int r = 0; r < kRows; ++r) {
        statuses[static_cast<std::size_t>(r)] = weekStatus(*doc_, weekIndexOfRow(r));
    }
    return statuses;
}

std::array<bool, 4> SummaryModel::legendVisible(const RowStatuses& statuses) const {
    std::array<bool, 4> visible{};
    for (const int status : statuses) {
        const int button = legendButtonOfStatus(status);
        if (button >= 0) {
            visible[static_cast<std::size_t>(button)] = true;
        }
    }
    return visible;
}

// The statuses must come from rowStatuses for the same first_, otherwise rows get the colours of
// other weeks. Both modes share the frame, the row lines and the rules after the week, after the
// speaker and at 420; the normal mode adds three more, making 30 rules against 27.
GridLayout SummaryModel::layout(const RowStatuses& statuses) const {
    GridLayout grid;
    grid.width = kWidth;
    grid.height = kHeight;
    grid.textSize = kTextSize;

    const double headTop = 0;
    const double headHeight = kHeadingHeight;
    if (!vbl_) {
        addText(grid, box(kNameLeft, kSpeakerRule - kPad, headTop, headHeight), "Örtliche Redner",
                GridAlign::Left, std::nullopt, true);
        addText(grid, box(kSpeakerRule + kPad, kRule12 - kPad, headTop, headHeight), "Vortrag",
                GridAlign::Centre, std::nullopt, true);
        addText(grid, box(kVLeft, kRule13 - kPad, headTop, headHeight), "V", GridAlign::Left,
                std::nullopt, true);
        addText(grid, box(kBLeft, kRule14 - kPad, headTop, headHeight), "B", GridAlign::Left,
                std::nullopt, true);
        addText(grid, box(kLLeft, kRule15 - kPad, headTop, headHeight), "L", GridAlign::Left,
                std::nullopt, true);
        addText(grid, box(kOutLeft, W - kPad, headTop, headHeight), "Redner außerhalb",
                GridAlign::Left, std::nullopt, true);
    } else {
        addText(grid, box(kNameLeft, kSpeakerRule - kPad, headTop, headHeight), "Vorsitzender",
                GridAlign::Left, std::nullopt, true);
        addText(grid, box(kHostLeft, kRule15 - kPad, headTop, headHeight), "Bewirtung",
                GridAlign::Left, std::nullopt, true);
        addText(grid, box(kOutLeft, W - kPad, headTop, headHeight), "Leser", GridAlign::Left,
                std::nullopt, true);
    }

    for (int r = 0; r < kRows; ++r) {
        addRow(grid, r, statuses[static_cast<std::size_t>(r)]);
    }

    // Rules: the frame, the bands and the columns of the mode.
    grid.rules.push_back({0, 0, W, 0});
    grid.rules.push_back({0, kHeight, W, kHeight});
    addVertical(grid, 0);
    addVertical(grid, W);
    for (int r = 0; r < kRows; ++r) {
        grid.rules.push_back({0, rowTop(r), W, rowTop(r)});
    }
    addVertical(grid, kWeekRight);
    addVertical(grid, kSpeakerRule);
    if (!vbl_) {
        addVertical(grid, kRule12);
        addVertical(grid, kRule13);
        addVertical(grid, kRule14);
    }
    addVertical(grid, kRule15);
    return grid;
}

// Fills one week row in either mode. Key 0 means nobody is entered, and the host and reader appear
// only if the settings plan these duties, even when the week still holds a key.
void SummaryModel::addRow(GridLayout& grid, int row, int status) const {
    const unsigned k = weekIndexOfRow(row);
    const data::WeekRecord& w = doc_->weeks().week(k);
    const data::Settings& settings = doc_->settings();
    const bool planHospitality = settings.planHospitality != 0;
    const bool planReader = settings.planReader != 0;
    const double top = rowTop(row);
    const double h = kRowHeight;
    const auto brotherName = [&](std::uint16_t key) {
        return key == 0 ? std::string() : doc_->brothers().displayNameOfKey(key, false);
    };

    if (status != kStatusEmpty) {
        grid.fills.push_back({box(0, kWeekRight, top, h), paletteColour(status)});
        // The V-B-L layout shows the reader in this column, so the colour for incomplete outgoing
        // speakers would mislead there.
        if (status == kStatusOutgoingIncomplete && !vbl_) {
            grid.fills.push_back({box(kRule15, W, top, h), paletteColour(status)});
        }
    }
    // weekText takes a week number and k is an index, hence k + 1.
    addText(grid, box(kPad, kWeekRight - kPad, top, h), doc_->weekText(k + 1, kCellDateForm, 0),
            GridAlign::Left);

    if (vbl_) {
        // The chairman needs no test for 0: the name is then empty and addText drops it together
        // with its mark.
        addText(grid, box(kNameLeft, kSpeakerRule - kPad, top, h), brotherName(w.chairman),
                GridAlign::Left, markColour(dutyMark(*doc_, w.chairman, k, kChairman)));
        if (planHospitality && w.host != 0) {
            addText(grid, box(kHostLeft, kRule15 - kPad, top, h), doc_->hosts().nameOfKey(w.host),
                    GridAlign::Left);
        }
        if (planReader && w.reader != 0) {
            addText(grid, box(kOutLeft, W - kPad, top, h), brotherName(w.reader), GridAlign::Left,
                    markColour(dutyMark(*doc_, w.reader, k, kReader)));
        }
        return;
    }

    // Speaker cell: the visiting speaker, or what the special week is.
    std::string speakerText;
    Mark speakerMark = Mark::None;
    // Only a week with no flag beyond kWeekHasData shows its speaker. Otherwise the first matching
    // kind names the week, so a convention wins over a service week if both flags are set.
    if ((w.flags & ~data::kWeekHasData) == 0) {
        speakerText = brotherName(w.speaker);
        speakerMark = incomingSpeakerMark(*doc_, k);
    } else if (isConventionWeek(w.flags)) {
        speakerText = "Kongress";
    } else if (isServiceWeek(w.flags)) {
        speakerText = "Dienstwoche";
    } else if (isOtherEventWeek(w.flags)) {
        speakerText = "Besondere Ereignisse";
        // find gives a position counted from 1, so a result of 1 is entry 0 of the list, and 0 or
        // less means no entry. A text of length 5 keeps the general caption; one of length 6
        // replaces it.
        if (const int at = doc_->specialEvents().find(k); at > 0) {
            const std::string& eventText =
                doc_->specialEvents().at(static_cast<std::size_t>(at - 1)).text;
            if (text::utf8Length(eventText) > kEventTextMinimum) {
                speakerText = eventText;
            }
        }
    }
    // A congregation without a name to show means the speaker is still open. The mark was worked
    // out for the speaker, so it must not colour the question mark.
    if (speakerText.empty() && w.congregation != 0) {
        speakerText = "  ?";
        speakerMark = Mark::None;
    }
    addText(grid, box(kNameLeft, kSpeakerRule - kPad, top, h), speakerText, GridAlign::Left,
            markColour(speakerMark));

    // Talk cell.
    std::string talkText;
    if (w.talk != 0) {
        talkText = data::TalkCatalogue::labelOf(w.talk);
    } else if (w.congregation != 0) {
        talkText = " ?";
    }
    addText(grid, box(kSpeakerRule + kPad, kTalkRight, top, h), talkText, GridAlign::Right);

    // V, B and L.
    if (w.chairman != 0) {
        // The column is only 28 units wide, so an X stands for the name, and its colour still
        // carries the duty mark.
        addText(grid, box(kVLeft, kRule13 - kPad, top, h), "X", GridAlign::Left,
                markColour(dutyMark(*doc_, w.chairman, k, kChairman)));
    }
    if (planHospitality && w.host != 0) {
        addText(grid, box(kBLeft, kRule14 - kPad, top, h), "X", GridAlign::Left);
    }
    if (planReader && w.reader != 0) {
        addText(grid, box(kLLeft, kRule15 - kPad, top, h), "X", GridAlign::Left,
                markColour(dutyMark(*doc_, w.reader, k, kReader)));
    }

    // The first outgoing speaker, with a hint when there are more.
    if (w.outSpeaker[0] != 0) {
        std::string out =
            brotherName(w.outSpeaker[0]) + " ( " +
            (w.outTalk[0] != 0 ? data::TalkCatalogue::labelOf(w.outTalk[0]) : std::string("???")) +
            " ) ";
        if (w.outSpeaker[1] != 0) {
            out += "  + ...";
        }
        addText(grid, box(kOutLeft, W - kPad, top, h), out, GridAlign::Left,
                markColour(outgoingSpeakerMark(*doc_, k)));
    }
}

// first_ is already a week number, so it goes to weekText without the + 1 that addRow needs, and
// the date equals that of row 0.
std::string SummaryModel::startLabel() const {
    return "Start\n" + doc_->weekText(first_, kLabelDateForm, 0);
}

std::string SummaryModel::spinText() const {
    return doc_->weekText(first_, kLabelDateForm, 0);
}

// The document must have the new week before refreshAll, since pages that read it while refreshing
// would otherwise show the old one.
void SummaryModel::setFirst(unsigned weekIndex) {
    first_ = static_cast<std::uint16_t>(weekIndex);
    doc_->setFirstShownWeek(first_);
    console_->refreshAll();
    // The summary may not be registered with the console (a console without it); it repaints
    // itself in any case.
    if (!console_->tabOf(PageSlot::Summary)) {
        notifyChanged();
    }
}

void SummaryModel::spinDown() {
    const unsigned held = doc_->firstWeekHeld();
    // The comparison keeps the subtraction from passing the first week held: with held = 100, 110
    // steps to 100, and 109 goes to 100 instead of 99.
    setFirst(first_ > held + (kSpinStep - 1) ? first_ - kSpinStep : held);
}

void SummaryModel::spinUp() {
    const unsigned limit = doc_->currentWeek() + kSpinAhead;
    // The step is not clipped: from limit - 5 it goes to limit + 5.
    setFirst(first_ < limit ? first_ + kSpinStep : limit);
}

// The long caption set by initialise is gone after the first press; from then on the button
// alternates between the two short ones.
void SummaryModel::pressMode() {
    vbl_ = !vbl_;
    modeCaption_ = vbl_ ? "Zurück" : "V - B - L";
    notifyChanged();
}

std::optional<SummaryModel::Jump> SummaryModel::jumpAt(double gx, double gy) const {
    // A jump carries a row but no week, so it is meaningful only while this page and the document
    // start at the same week. initialise sets first_ alone, so they can differ until the next
    // spin.
    if (first_ != doc_->firstShownWeek()) {
        return std::nullopt;
    }
    if (gx < 0 || gy < 0 || gx >= kWidth || gy >= kHeight) {
        return std::nullopt;
    }
    const int x = static_cast<int>(std::floor(gx));
    const int y = static_cast<int>(std::floor(gy));
    // Each row covers 15 units: y = 41 gives 14 / 15 = row 0 and y = 42 gives row 1. The value is
    // used only below the heading, so the results for smaller y do not matter.
    const int row = (y - kHeadingHeight) / kRowHeight;
    const bool planHospitality = doc_->settings().planHospitality != 0;
    const bool planReader = doc_->settings().planReader != 0;

    std::optional<PageSlot> page;
    // The two band arrays differ in length and so in type; the span lets one loop walk either.
    const std::span<const ClickBand> bands =
        vbl_ ? std::span<const ClickBand>(kVblBands) : std::span<const ClickBand>(kNormalBands);
    for (const ClickBand& band : bands) {
        if (x > band.after && x < band.before) {
            // Leaving the loop with no page set makes the click on an unplanned duty count as
            // ignored.
            if (band.page == PageSlot::Hospitality && !planHospitality) {
                break;
            }
            if (band.page == PageSlot::Reader && !planReader) {
                break;
            }
            page = band.page;
            break;
        }
    }
    if (!page) {
        return std::nullopt;
    }
    Jump jump{*page, std::nullopt};
    // A click in the heading, or on the line at y = 27, opens the page without choosing a row.
    if (y > kHeadingHeight) {
        jump.row = row;
    }
    return jump;
}

bool SummaryModel::click(double x, double y) {
    const auto jump = jumpAt(x, y);
    if (!jump) {
        return false;
    }
    return console_->jumpTo(jump->page, jump->row).has_value();
}

} // namespace zelvo::planning
