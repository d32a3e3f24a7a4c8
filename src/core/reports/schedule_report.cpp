/*
 * Lays out and draws the schedule: consecutive weeks stacked in blocks, each with a date and talk
 * line above its rows of speakers, helpers and outgoing brothers. The two entry points for paging
 * and drawing build a short-lived pass object that measures the fonts on the given canvas first,
 * because row height decides how many weeks fit on a page. Drawing runs the same pagination
 * itself, so both give the same page breaks for the same canvas and request. Event names and talk
 * lines are settled per week before anything is drawn, and a shared layout cursor carries the
 * vertical position from one week to the next.
 */
#include "reports/schedule_report.hpp"

#include "data/czv_doc.hpp"
#include "reports/title_band.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

#include <algorithm>
#include <string_view>

namespace zelvo::reports {

namespace {

constexpr int kSpeakerLabelId = 1036;      // "Redner"
constexpr int kOutgoingLabelId = 1037;     // "Redner außerhalb"
constexpr int kChairmanLabelId = 1038;     // "Vorsitzender"
constexpr int kReaderLabelId = 1039;       // "Leser"
constexpr int kCongregationLabelId = 1057; // "Versammlung"
constexpr int kHospitalityLabelId = 1192;  // "Bewirtung"
// weekdayName adds the stored day minus one to this id, so the six ids from Monday to Saturday
// must stay consecutive.
constexpr int kMondayId = 1252;            // "Montag" ... "Samstag", then "Sonntag"
constexpr int kSundayId = 1258;

// These words are fixed here rather than looked up by id, so they stay the same whatever text::str
// returns for the labels above.
constexpr std::string_view kIn = "in";
constexpr std::string_view kTalkNumber = "Vortrag %1";
constexpr std::string_view kConvention = "Kongress";
constexpr std::string_view kServiceWeek = "Dienstwoche";
constexpr std::string_view kOtherEvent = "Besondere Ereignisse";

constexpr unsigned kWeekDateFlags = 26;

// Outgoing rows the week takes: none while outgoing speakers are hidden.
int outgoingRows(const data::WeekRecord& week, const data::Settings& settings) {
    if (settings.omitOutgoingSpeakers != 0)
        return 0;
    // Key 0 marks an empty slot. drawWeek skips slots by the same test and the same setting, so
    // the height reserved in paginate follows the rows really drawn; change both together.
    return static_cast<int>(std::count_if(week.outSpeaker.begin(), week.outSpeaker.end(),
                                          [](std::uint16_t key) { return key != 0; }));
}

// Key 0 means nobody is assigned and gives an empty string, which put() then leaves undrawn.
std::string speakerName(const data::CZvDoc& doc, std::uint16_t key) {
    return key == 0 ? std::string() : doc.brothers().displayNameOfKey(key, false);
}

// "Vortrag %1" with the talk's number label; empty for no talk or one the catalogue lacks.
std::string talkNumberText(const data::CZvDoc& doc, std::uint16_t number) {
    const std::string label = talkNumberLabel(doc, number);
    return label.empty() ? label : text::format(kTalkNumber, label);
}

// Stored days 1 to 6 map to ids 1252 to 1257, so 3 gives 1254. Every other value, 0 and 7
// included, falls back to Sunday, so no stored byte can lead to an unrelated string id.
const std::string& weekdayName(std::uint8_t stored) {
    return stored >= 1 && stored <= 6 ? text::str(kMondayId + stored - 1) : text::str(kSundayId);
}

// One pass over one canvas. It holds references to the document, canvas and environment, so these
// must outlive it; the entry points use it as a temporary within a single expression.
class SchedulePass {
public:
    // Measuring text needs the font selected, so construction already changes the canvas's font,
    // even when the caller only wants the page breaks. The week count is capped at
    // kMaxScheduleWeeks here, and everything later works with the capped value.
    SchedulePass(const data::CZvDoc& doc, Canvas& canvas, const ScheduleRequest& request,
                 const ScheduleEnvironment& env)
        : doc_(doc), canvas_(canvas), env_(env), settings_(doc.settings()),
          first_(request.firstWeek), count_(std::min(request.count, kMaxScheduleWeeks)) {
        printing_ = isPrinter(canvas_, env_.screen);
        margins(layout_, canvas_, settings_);
        standardColumns(layout_, settings_);
        canvas_.setFont(font(FontRole::Speaker));
        const int speakerHeight = canvas_.textHeight();
        canvas_.setFont(font(FontRole::Text));
        const int textHeight = canvas_.textHeight();
        // A row is at least a sixth of an inch and grows when either font is taller, so large
        // fonts don't make rows overlap. At 96 dpi the minimum is 16 pixels, with a block gap of
        // 8.
        layout_.rowHeight = std::max({layout_.resolutionY / 6, speakerHeight, textHeight});
        layout_.blockGap = layout_.rowHeight / 2;
        layout_.count = static_cast<std::uint16_t>(count_);
        layout_.startWeek = static_cast<std::uint16_t>(first_);
    }

    // Returns the number of weeks on each page, filling pages greedily in week order. A request
    // for no weeks still yields one page holding zero weeks, so the result is never empty.
    std::vector<int> paginate() const {
        const int res = layout_.resolutionY;
        // Usable height in pixels: 9.75 inches on the screen and 9.5 on a printer. At 96 dpi the
        // screen gets 960 − 24 = 936; a 300 dpi printer gets 3000 − 75 − 75 = 2850.
        const long long available = 10LL * res - res / 4 - (printing_ ? res / 4 : 0);
        std::vector<int> pages{0};
        int outgoing = 0;
        int weeks = 1;
        unsigned w = 0;
        while (w < count_) {
            outgoing += outgoingRows(doc_.weeks().week(first_ + w), settings_);
            // Height of the page if the current week joins it: four rows per week plus one per
            // outgoing speaker so far. With 16-pixel rows, three weeks with two outgoing speakers
            // between them need (2 + 12) × 16 = 224 pixels plus the top margin.
            const long long needed =
                static_cast<long long>(outgoing + 4 * weeks) * layout_.rowHeight +
                layout_.topMarginPixels;
            // A week that does not fit even on an empty page stays there alone.
            if (needed > available && weeks > 1) {
                // The current week is taken off this page and w is not advanced, so the next turn
                // tests the same week again on the new page. Setting weeks to 0 is right because
                // the increment at the loop's end makes it 1.
                pages.back() = weeks - 1;
                pages.push_back(0);
                outgoing = 0;
                weeks = 0;
            } else {
                pages.back() = weeks;
                ++w;
            }
            ++weeks;
        }
        return pages;
    }

    // Draws only the selected pages but returns the count of all pages, so the caller learns the
    // full length even from a partial pass.
    int draw(PageSelection selection) {
        const std::vector<int> pages = paginate();
        unsigned w = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const int page = static_cast<int>(p) + 1;
            if (page > selection.last)
                break;
            if (!selection.contains(page)) {
                // Weeks of a skipped page must still be counted off. With pages of 5 and 4 weeks
                // and only page 2 selected, drawing starts at the sixth week of the request.
                w += static_cast<unsigned>(pages[p]);
                continue;
            }
            layout_.pageTop = pageTopOf(layout_, static_cast<int>(p));
            drawTitleBand(canvas_, layout_, env_.screen, env_.fonts, settings_, env_.clock,
                          settings_.title);
            for (int i = 0; i < pages[p] && w < count_; ++i, ++w)
                drawWeek(first_ + w);
        }
        return static_cast<int>(pages.size());
    }

private:
    FontDesc font(FontRole role) const { return env_.fonts.make(role, canvas_, env_.screen); }

    // y is the bottom edge of the text and x counts from the layout's left edge. Empty text
    // returns before the font or colour is touched, so callers pass missing names without checking
    // them.
    void put(FontRole role, Colour colour, int x, int y, const std::string& text, HAlign h) {
        if (text.empty())
            return;
        canvas_.setFont(font(role));
        canvas_.setTextColour(colour);
        canvas_.drawTextBottom({layout_.leftX + x, y}, text, h);
    }
    void put(FontRole role, int x, int y, const std::string& text, HAlign h = HAlign::Left) {
        put(role, env_.fonts.colour(role), x, y, text, h);
    }

    // The date and the talk line above the rows, on the box or between the lines of the
    // title style.
    void drawDateLine(const ScheduleWeek& v, unsigned weekIndex, int y0) {
        const int rx = layout_.resolutionX;
        const int d = layout_.resolutionY;
        const int dateY = y0 - d / 4;
        const TitleStyle style = titleStyle(settings_);
        BandLook look;
        if (style != TitleStyle::Plain) {
            canvas_.setFont(font(FontRole::Talk));
            const int talkHeight = canvas_.textHeight();
            canvas_.setFont(font(FontRole::Date));
            // Date and talk share one bottom line, so the box takes the taller of the two fonts to
            // enclose both.
            const int h = std::max(talkHeight, canvas_.textHeight());
            const Rect rect = bandRect(layout_, settings_, dateY - d / 80 - h, dateY + d / 90);
            look = drawBandBox(canvas_, style, settings_.lineColour, rect);
        }
        if (look.transparentText)
            canvas_.setBackgroundMode(BackgroundMode::Transparent);
        const auto colourOf = [&](FontRole role) {
            return look.whiteText ? kWhite : env_.fonts.colour(role);
        };
        put(FontRole::Date, colourOf(FontRole::Date), 0, dateY,
            doc_.weekText(weekIndex + 1, kWeekDateFlags), HAlign::Left);
        put(FontRole::Talk, colourOf(FontRole::Talk), rx + rx / 2, dateY, v.talkLine, HAlign::Left);
        // Restored whatever the style, so the transparent mode needed over a box doesn't carry
        // over to the rows that follow.
        canvas_.setBackgroundMode(BackgroundMode::Opaque);
    }

    // Draws one week at the layout cursor and then moves the cursor past it, so weeks must be
    // drawn in order. Row positions are bottom edges, counted from y0.
    void drawWeek(unsigned weekIndex) {
        const ScheduleWeek v = scheduleWeek(doc_, weekIndex);
        const data::WeekRecord& week = v.record;
        const int rx = layout_.resolutionX;
        const int row = layout_.rowHeight;
        const int y0 = layout_.pageTop + layout_.topMarginPixels + layout_.cursor;
        const auto rowY = [&](int r) { return y0 + r * row; };
        const int tenth = rx / 10;
        const int inch1 = rx;
        const int inch15 = rx + rx / 2;
        const int inch38 = 4 * rx - rx / 5;
        const int inch4 = 4 * rx;
        const int inch75 = 7 * rx + rx / 2;
        const bool normal = !v.special;
        const bool planReader = settings_.planReader != 0;
        const bool showReader = settings_.showReader != 0;
        const bool planHospitality = settings_.planHospitality != 0;
        const bool omitNumbers = settings_.omitOutgoingTalks != 0;

        drawDateLine(v, weekIndex, y0);

        // Row 0: the visiting speaker and his congregation.
        if ((!v.convention && !v.otherEvent) || (v.otherEvent && !v.eventName.empty()))
            put(FontRole::Description, tenth, rowY(0), text::str(kSpeakerLabelId));
        std::string speaker;
        // A service week without an event name shows the fixed word in the speaker's place.
        // Another event without a name leaves it empty, while a convention alone still goes
        // through the speaker key.
        if (v.serviceWeek || v.otherEvent)
            speaker =
                v.eventName.empty() && v.serviceWeek ? std::string(kServiceWeek) : v.eventName;
        else
            speaker = speakerName(doc_, week.speaker);
        put(FontRole::Speaker, inch1, rowY(0), speaker);
        if (normal)
            put(FontRole::Description, inch38, rowY(0), text::str(kCongregationLabelId),
                HAlign::Right);
        put(FontRole::Text, inch4, rowY(0),
            doc_.congregations().displayNameOfKey(week.congregation));
        if (!omitNumbers)
            put(FontRole::Text, inch75, rowY(0), talkNumberText(doc_, week.talk), HAlign::Right);

        // Row 1: chairman, reader and host.
        const std::uint16_t flags = week.flags;
        // Labels and names are decided separately. In a special week the chairman's label needs
        // the planned flag, while the name appears whenever a chairman is stored; reader and host
        // follow the same pattern with their settings added.
        if ((normal || (flags & data::kWeekChairmanPlanned) != 0) && week.chairman != 0)
            put(FontRole::Description, tenth, rowY(1), text::str(kChairmanLabelId));
        put(FontRole::Text, inch1, rowY(1), speakerName(doc_, week.chairman));
        const int readerX = layout_.firstColumnX;
        if ((normal && planReader && showReader) ||
            (planReader && (flags & data::kWeekReaderPlanned) != 0))
            put(FontRole::Description, readerX - rx / 5, rowY(1), text::str(kReaderLabelId),
                HAlign::Right);
        if (planReader && showReader && !v.serviceWeek)
            put(FontRole::Text, readerX, rowY(1), speakerName(doc_, week.reader));
        const int hostX = layout_.secondColumnX;
        if ((normal && planHospitality) ||
            (planHospitality && (flags & data::kWeekHospitalityPlanned) != 0))
            put(FontRole::Description, hostX - rx / 5, rowY(1), text::str(kHospitalityLabelId),
                HAlign::Right);
        if (planHospitality)
            put(FontRole::Text, hostX, rowY(1), doc_.hosts().nameOfKey(week.host));

        // The own brothers who speak elsewhere; an empty slot leaves its row blank.
        const int o = v.convention ? 0 : 2;
        int drawn = 0;
        if (settings_.omitOutgoingSpeakers == 0) {
            for (std::size_t i = 0; i < data::WeekRecord::kOutgoingSlots; ++i) {
                if (week.outSpeaker[i] == 0)
                    continue;
                const int y = rowY(o + static_cast<int>(i));
                put(FontRole::Description, tenth, y, text::str(kOutgoingLabelId));
                put(FontRole::Description, inch38, y, std::string(kIn), HAlign::Right);
                put(FontRole::Text, inch15, y, speakerName(doc_, week.outSpeaker[i]));
                put(FontRole::Text, inch4, y,
                    scheduleDestinationText(doc_, weekIndex, week.outCongregation[i]));
                if (!omitNumbers)
                    put(FontRole::Text, inch75, y, talkNumberText(doc_, week.outTalk[i]),
                        HAlign::Right);
                ++drawn;
            }
        }
        canvas_.setTextColour(kBlack);
        // Two rows are added beyond the content, which leaves room for the next week's date line
        // above its own row 0. A normal week with two outgoing speakers, 16-pixel rows and a gap
        // of 8 moves on by (2 + 2 + 2) × 16 + 8 = 104.
        layout_.cursor += (drawn + o + 2) * row + layout_.blockGap;
    }

    const data::CZvDoc& doc_;
    Canvas& canvas_;
    const ScheduleEnvironment& env_;
    const data::Settings& settings_;
    unsigned first_;
    unsigned count_;
    bool printing_ = false;
    ReportLayout layout_;
};

} // namespace

// Resolves what kind of week it is and which words stand on its talk line. Special events are
// looked up only when one of the three flags is set; an event entry for an ordinary week has no
// effect here.
ScheduleWeek scheduleWeek(const data::CZvDoc& doc, unsigned weekIndex) {
    ScheduleWeek v;
    v.record = doc.weeks().week(weekIndex);
    const std::uint16_t flags = v.record.flags;
    v.convention = (flags & data::kWeekConvention) != 0;
    v.serviceWeek = (flags & data::kWeekServiceWeek) != 0;
    v.otherEvent = (flags & data::kWeekOtherEvent) != 0;
    v.special = v.convention || v.serviceWeek || v.otherEvent;
    if (!v.special) {
        v.talkLine = doc.talks().talkText(v.record.talk, 0);
        return v;
    }
    const int position = doc.specialEvents().find(weekIndex);
    // find counts from 1, with 0 or less for no entry, while at counts from 0; hence the
    // subtraction.
    if (position > 0) {
        const data::SpecialEventRecord& event =
            doc.specialEvents().at(static_cast<std::size_t>(position - 1));
        v.eventName = event.text;
        v.eventTheme = event.topic;
    }
    // The theme wins over the name except for conventions, which show their name. If that leaves
    // nothing, a fixed word is used, with convention ranking before service week when both flags
    // are set.
    v.talkLine = !v.eventTheme.empty() && !v.convention ? v.eventTheme : v.eventName;
    if (v.talkLine.empty())
        v.talkLine = std::string(v.convention    ? kConvention
                                 : v.serviceWeek ? kServiceWeek
                                                 : kOtherEvent);
    return v;
}

// Unlike the event and congregation lookups here, the talk lookup gives an index usable as it is,
// with kNotFound for a miss. Talk 0 means none and isn't searched for.
std::string talkNumberLabel(const data::CZvDoc& doc, std::uint16_t number) {
    if (number == 0)
        return {};
    const std::uint16_t index = doc.talks().find(number);
    return index == data::TalkCatalogue::kNotFound ? std::string() : doc.talks().at(index).label;
}

std::vector<int> paginateSchedule(const data::CZvDoc& doc, Canvas& canvas,
                                  const ScheduleRequest& request, const ScheduleEnvironment& env) {
    return SchedulePass(doc, canvas, request, env).paginate();
}

int drawScheduleReport(const data::CZvDoc& doc, Canvas& canvas, const ScheduleRequest& request,
                       const ScheduleEnvironment& env, PageSelection pages) {
    return SchedulePass(doc, canvas, request, env).draw(pages);
}

// Builds the congregation's name followed by time and day in brackets, such as " ( 19:00 - Son )"
// for a Sunday meeting at 19:00. With no time only the day appears, and with neither the brackets
// are dropped.
std::string scheduleDestinationText(const data::CZvDoc& doc, unsigned weekIndex,
                                    std::uint16_t congregationKey) {
    std::string time = doc.meetingTimeOfWeek(congregationKey, weekIndex);
    const std::string& tag = doc.languageTag();
    // The setting that hides talk numbers in drawWeek also turns the weekday on; for the tags
    // "eng" and "rus" the day is shown regardless.
    const bool withDay = doc.settings().omitOutgoingTalks != 0 || tag == "eng" || tag == "rus";
    const int found = doc.congregations().findByKey(congregationKey);
    // Without a known congregation there is no meeting day to show.
    if (withDay && found > 0) {
        if (!time.empty())
            time += " - ";
        time += text::utf8Prefix(
            weekdayName(doc.congregations().meetingWeekdayOfWeek(
                static_cast<std::size_t>(found - 1), weekIndex, doc.settings().serviceYear != 0)),
            3);
    }
    if (!time.empty())
        time = " ( " + time + " )";
    return doc.congregations().displayNameOfKey(congregationKey) + time;
}

} // namespace zelvo::reports
