#include "reports/planning_lists.hpp"

#include "calendar/weeks.hpp"
#include "data/czv_doc.hpp"
#include "reports/schedule_report.hpp"
#include "reports/title_band.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

namespace zelvo::reports {

namespace {

constexpr int kMondayId = 1252; // "Montag" ... "Samstag", then "Sonntag"
constexpr int kSundayId = 1258;

constexpr std::string_view kConvention = "Kongress";
constexpr std::string_view kServiceWeek = "Dienstwoche";
constexpr std::string_view kOtherEvent = "Besondere Ereignisse";
constexpr std::string_view kChairman = "Vorsitzender";
constexpr std::string_view kReader = "Leser";
constexpr std::string_view kRequested = "Requested";
constexpr std::string_view kConfirmed = "Confirmed";

// Short month and year ("Dez 27. 2026").
constexpr unsigned kDateWithYear = 10;
// Short month only ("Dez 27").
constexpr unsigned kShortDate = 8;

constexpr Colour kRed = rgb(255, 0, 0);

// The weekday argument of a week text for a stored weekday (Sunday is stored as 0).
int weekdayArgument(std::uint8_t stored) {
    return stored >= 1 && stored <= 6 ? stored : 7;
}

const std::string& fullWeekdayName(std::uint8_t stored) {
    return stored >= 1 && stored <= 6 ? text::str(kMondayId + stored - 1) : text::str(kSundayId);
}

std::string nameOf(const data::CZvDoc& doc, std::uint16_t key) {
    return key == 0 ? std::string() : doc.brothers().displayNameOfKey(key, false);
}

// "Vortrag 12"; empty without a talk the catalogue knows.
std::string talkWithNumber(const data::CZvDoc& doc, std::uint16_t number) {
    const std::string label = talkNumberLabel(doc, number);
    return label.empty() ? label : "Vortrag " + label;
}

std::string ownCongregationName(const data::CZvDoc& doc) {
    return doc.congregations().displayNameOfKey(doc.ownCongregation());
}

bool serviceYear(const data::CZvDoc& doc) {
    return doc.settings().serviceYear != 0;
}

// The weeks of the schedule a list walks over: from `first` on, `count` of them, never below
// week index 0.
struct WeekSpan {
    unsigned first = 0;
    unsigned count = 0;
};
WeekSpan fromWeekBeforeCurrent(const data::CZvDoc& doc, unsigned count) {
    const unsigned current = doc.currentWeek();
    return current == 0 ? WeekSpan{0, count} : WeekSpan{current - 1, count};
}

// The texts drawn into the grid afterwards leave its lines standing: a talk number at left x
// stands on the grid's left edge, and an opaque cell would wipe that edge out.
void drawRuledGrid(Canvas& canvas, int top, int left, int rowHeight, int rows,
                   const std::vector<int>& columnLines) {
    if (columnLines.empty())
        return;
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    const int right = columnLines.back();
    const int bottom = top + rows * rowHeight;
    canvas.setPen(kBlack, 2);
    canvas.drawRect({left, top, right, bottom});
    for (int r = 1; r < rows; ++r)
        canvas.drawLine({left, top + r * rowHeight}, {right, top + r * rowHeight});
    for (int x : columnLines)
        canvas.drawLine({x, top}, {x, bottom});
}

// What every list shares: the layout record, the fonts made for the device and the pages the
// pass draws.
class ListPass {
public:
    ListPass(const data::CZvDoc& doc, Canvas& canvas, const ListEnvironment& env,
             PageSelection pages)
        : doc_(doc), canvas_(canvas), env_(env), settings_(doc.settings()), pages_(pages) {
        margins(layout_, canvas_, settings_);
        standardColumns(layout_, settings_);
    }

protected:
    FontDesc font(FontRole role) const { return env_.fonts.make(role, canvas_, env_.screen); }
    FontDesc listFont() const {
        return makeFont(fixedFont(FixedFont::List, env_.fonts.languageTag()), canvas_, env_.screen);
    }
    Colour colour(FontRole role) const { return env_.fonts.colour(role); }

    // Page `index` (from 0) becomes the page drawn on; true when the pass draws it.
    bool beginPage(int index, std::string_view title) {
        layout_.pageTop = pageTopOf(layout_, index);
        drawing_ = pages_.contains(index + 1);
        if (drawing_)
            drawTitleBand(canvas_, layout_, env_.screen, env_.fonts, settings_, env_.clock, title);
        else
            layout_.cursor = 4 * layout_.rowHeight;
        return drawing_;
    }

    void use(const FontDesc& f, Colour c) {
        if (!drawing_)
            return;
        canvas_.setFont(f);
        canvas_.setTextColour(c);
    }
    void text(int x, int y, std::string_view s, HAlign h = HAlign::Left, VAlign v = VAlign::Top) {
        if (drawing_ && !s.empty())
            canvas_.drawText({x, y}, s, h, v);
    }
    int inches(int numerator, int denominator = 1) const {
        return layout_.resolutionX * numerator / denominator;
    }
    int inchesY(int numerator, int denominator = 1) const {
        return layout_.resolutionY * numerator / denominator;
    }

    const data::CZvDoc& doc_;
    Canvas& canvas_;
    const ListEnvironment& env_;
    const data::Settings& settings_;
    PageSelection pages_;
    ReportLayout layout_;
    bool drawing_ = false;
};

// ---- Report 11 --------------------------------------------------------------------------------

std::string readerText(const data::CZvDoc& doc, const data::WeekRecord& week) {
    if (week.reader != 0)
        return nameOf(doc, week.reader);
    if ((week.flags & data::kWeekConvention) != 0)
        return std::string(kConvention);
    if ((week.flags & data::kWeekServiceWeek) != 0)
        return std::string(kServiceWeek);
    if ((week.flags & data::kWeekOtherEvent) != 0 && (week.flags & data::kWeekReaderPlanned) == 0)
        return std::string(kOtherEvent);
    return {};
}

class ReaderListPass : public ListPass {
public:
    using ListPass::ListPass;

    int draw(unsigned weeks) {
        layout_.rowHeight = layout_.resolutionY / 4;
        if (!beginPage(0, "Wachtturm-Leser"))
            return 1;
        layout_.cursor = layout_.rowHeight;
        use(font(FontRole::Speaker), colour(FontRole::Speaker));
        const unsigned current = doc_.currentWeek();
        const unsigned half = weeks / 2;
        for (unsigned i = 0; i <= half; ++i) {
            const int y = layout_.topMarginPixels + layout_.pageTop + layout_.cursor;
            if (current + i >= 1) {
                const unsigned left = current - 1 + i;
                text(layout_.leftX + inches(1, 10), y, doc_.weekText(left + 1, kDateWithYear));
                text(layout_.leftX + inches(4, 3), y, readerText(doc_, doc_.weeks().week(left)));
            }
            const unsigned right = current + half + i;
            const data::WeekRecord& week = doc_.weeks().week(right);
            const std::string reader = readerText(doc_, week);
            // The last line shows its right half only when that week has something to show.
            if (i < half || !reader.empty()) {
                text(layout_.leftX + inches(4), y, doc_.weekText(right + 1, kDateWithYear));
                text(layout_.leftX + inches(21, 4), y, reader);
            }
            layout_.cursor += 2 * layout_.rowHeight;
        }
        return 1;
    }
};

// ---- Report 12 --------------------------------------------------------------------------------

constexpr int kWeeksPerWorksheetPage = 36;
constexpr unsigned kMaxWorksheetWeeks = 144;

std::string remarkOf(const data::CZvDoc& doc, std::uint16_t key) {
    const std::uint16_t index = doc.brothers().findByKey(key);
    if (index == data::BrotherTable::kNotFound)
        return {};
    const data::BrotherEntry& entry = doc.brothers().at(index);
    const auto contact = doc.brothers().contacts().read(entry.contactSlot, entry.key);
    if (!contact || contact->remark.empty() || contact->remark.front() == '!')
        return {};
    return std::string(text::utf8Prefix(contact->remark, 20));
}

class WorksheetPass : public ListPass {
public:
    using ListPass::ListPass;

    int draw(unsigned firstWeek, unsigned count) {
        count = std::clamp(count, 1u, kMaxWorksheetWeeks);
        layout_.rowHeight = layout_.resolutionY / 4;
        const int row = layout_.rowHeight;
        const int pageCount =
            static_cast<int>((count + kWeeksPerWorksheetPage - 1) / kWeeksPerWorksheetPage);
        const int L = layout_.leftMarginPixels;
        const int c1 = L + inches(5, 6);
        const int c2 = c1 + inches(1, 2);
        const int c3 = c1 + inches(5, 2);
        const int c4 = c3 + inches(2);
        const int c5 = c3 + inches(3);
        const int right = c3 + inches(13, 3);
        const unsigned current = doc_.currentWeek();
        for (int p = 0; p < pageCount; ++p) {
            if (p + 1 > pages_.last)
                break;
            if (!beginPage(p, "örtliche Vorträge"))
                continue;
            const unsigned pageFirst = static_cast<unsigned>(p * kWeeksPerWorksheetPage);
            const int rows =
                static_cast<int>(std::min<unsigned>(kWeeksPerWorksheetPage, count - pageFirst));
            const int gridTop = layout_.topY + layout_.pageTop + inchesY(1, 2);
            drawRuledGrid(canvas_, gridTop, L, row, rows, {c1, c2, c3, c4, c5, right});

            use(font(FontRole::Description), colour(FontRole::Description));
            const auto label = [&](int x, std::string_view s) {
                text(x, gridTop, s, HAlign::Left, VAlign::Bottom);
            };
            label(L + inches(1, 10), "Woche");
            label(c1 + inches(1, 20), "Vortrag");
            label(c2 + inches(1, 10), "Redner");
            label(c3 + inches(1, 10), "Versammlung");
            label(c4 + inches(1, 10), "Telefon");
            label(c5 + inches(1, 10), "Bemerkungen");

            use(listFont(), colour(FontRole::Text));
            for (int r = 0; r < rows; ++r) {
                const unsigned w = firstWeek + pageFirst + static_cast<unsigned>(r);
                const int rowLine = layout_.rowOriginY + layout_.pageTop + 4 * row + r * row;
                const int y = rowLine - (inchesY(1, 3) - inchesY(1, 20));
                drawWeekRow(w, current, y, c1, c2, c3, c4, c5);
            }
        }
        return pageCount;
    }

private:
    void drawWeekRow(unsigned w, unsigned current, int y, int c1, int c2, int c3, int c4, int c5) {
        const data::WeekRecord& week = doc_.weeks().week(w);
        const int x = layout_.leftX;
        const auto put = [&](int at, const std::string& s) {
            text(at, y, s, HAlign::Left, VAlign::Bottom);
        };
        put(x + inches(1, 20), doc_.weekText(w + 1, kDateWithYear));
        if (week.talk != 0)
            put(x + c1, std::to_string(week.talk));
        std::string speaker;
        if ((week.flags & data::kWeekConvention) != 0)
            speaker = "    " + std::string(kConvention);
        else if ((week.flags & data::kWeekServiceWeek) != 0)
            speaker = "    " + std::string(kServiceWeek);
        else if ((week.flags & data::kWeekOtherEvent) != 0)
            speaker = "    " + std::string(kOtherEvent);
        if (week.speaker != 0)
            speaker = nameOf(doc_, week.speaker);
        put(x + c2, speaker);
        if (week.speaker != 0) {
            put(x + c3, doc_.congregations().displayNameOfKey(week.congregation));
            put(x + c4, doc_.brothers().contactLinesOfKey(week.speaker).lines[0]);
        }
        std::string remark;
        if (w + 2 <= current) {
            if (week.speaker != 0)
                remark = remarkOf(doc_, week.speaker);
        } else if (week.confirmed != 0) {
            remark = std::string(kConfirmed);
        } else if (week.requested != 0) {
            remark = std::string(kRequested);
        }
        put(x + c5, remark);
    }
};

// ---- Report 4 ---------------------------------------------------------------------------------

constexpr int kChecklistTalks = 200;
constexpr int kChecklistYears = 6;
constexpr int kTalksPerChecklistPage = 36;
constexpr std::uint32_t kHeldAgain = 65536;

// The last week within the 70 from the current week with a visiting speaker and a talk; the
// current week when there is none.
unsigned lastPlannedWeek(const data::CZvDoc& doc) {
    const unsigned current = doc.currentWeek();
    unsigned last = current;
    for (unsigned w = current; w < current + 70; ++w) {
        const data::WeekRecord& week = doc.weeks().week(w);
        if (week.speaker != 0 && week.talk != 0)
            last = w;
    }
    return last;
}

std::string talkTitle(const data::CZvDoc& doc, int number) {
    const std::uint16_t index = doc.talks().find(number);
    return index == data::TalkCatalogue::kNotFound ? std::string() : doc.talks().at(index).title;
}

// Rows 1 .. n: up to the talk before the first one from 151 on without a title.
int checklistTalkCount(const data::CZvDoc& doc) {
    for (int t = 151; t <= kChecklistTalks; ++t)
        if (talkTitle(doc, t).empty())
            return t - 1;
    return kChecklistTalks;
}

using YearTable = std::vector<std::array<std::uint32_t, kChecklistYears>>;

YearTable yearTable(const data::CZvDoc& doc, int year) {
    YearTable table(kChecklistTalks + 1);
    const calendar::MeetingDays own = doc.ownMeetingDays();
    const unsigned first = doc.firstWeekHeld();
    for (unsigned w = lastPlannedWeek(doc) + 1; w-- > first;) {
        const int t = doc.weeks().week(w).talk;
        if (t < 1 || t > kChecklistTalks)
            continue;
        const int y = calendar::meetingYear(w, own);
        if (y < year - 5 || y > year)
            continue;
        std::uint32_t& cell =
            table[static_cast<std::size_t>(t)][static_cast<std::size_t>(y - year + 5)];
        if (cell == 0)
            cell = w + 1;
        else
            cell += kHeldAgain;
    }
    return table;
}

class ChecklistPass : public ListPass {
public:
    using ListPass::ListPass;

    int draw(int year) {
        layout_.rowHeight = layout_.resolutionY / 4;
        const int row = layout_.rowHeight;
        const int n = checklistTalkCount(doc_);
        // Counting n + 1 rows, as once done, printed an empty last sheet when n filled the pages.
        const int pageCount = (n + kTalksPerChecklistPage - 1) / kTalksPerChecklistPage;
        const YearTable table = yearTable(doc_, year);
        const unsigned current = doc_.currentWeek();
        std::vector<int> columnLines;
        for (int i = 0; i <= kChecklistYears; ++i)
            columnLines.push_back(inches(41 + 6 * i, 10));
        for (int p = 0; p < pageCount; ++p) {
            if (p + 1 > pages_.last)
                break;
            if (!beginPage(p, "Öffentliche Vorträge"))
                continue;
            const int firstTalk = p * kTalksPerChecklistPage + 1;
            const int rows = std::clamp(n - firstTalk + 1, 0, kTalksPerChecklistPage);
            const int gridTop = layout_.topY + layout_.pageTop + inchesY(1, 2);
            drawRuledGrid(canvas_, gridTop, layout_.leftMarginPixels, row, rows, columnLines);

            use(font(FontRole::Speaker), colour(FontRole::Speaker));
            text(inches(42, 10), gridTop, std::to_string(year - 5), HAlign::Left, VAlign::Bottom);
            for (int i = 1; i < kChecklistYears; ++i)
                text(columnLines[static_cast<std::size_t>(i)] + inches(1, 10), gridTop,
                     std::to_string(year - 5 + i), HAlign::Left, VAlign::Bottom);

            for (int r = 0; r < rows; ++r) {
                const int t = firstTalk + r;
                const int rowLine = layout_.rowOriginY + layout_.pageTop + 4 * row + r * row;
                const int y = rowLine - (inchesY(1, 3) - inchesY(1, 20));
                drawTalkRow(t, y, table[static_cast<std::size_t>(t)], columnLines, current);
            }
        }
        return std::max(1, pageCount);
    }

private:
    void drawTalkRow(int t, int y, const std::array<std::uint32_t, kChecklistYears>& cells,
                     const std::vector<int>& columnLines, unsigned current) {
        const int x = layout_.leftX;
        const int row = layout_.rowHeight;
        use(font(FontRole::Text), colour(FontRole::Text));
        text(x, y, talkNumberLabel(doc_, static_cast<std::uint16_t>(t)), HAlign::Left,
             VAlign::Bottom);
        const FontDesc list = listFont();
        use(list, colour(FontRole::Text));
        const TitleLines title = checklistTitleLines(talkTitle(doc_, t));
        if (title.split) {
            text(x + inches(1, 3), y - row / 4, title.first, HAlign::Left, VAlign::Bottom);
            text(x + inches(1, 3) + inches(1, 18), y + row / 4, title.second, HAlign::Left,
                 VAlign::Bottom);
        } else {
            text(x + inches(1, 3), y, title.first, HAlign::Left, VAlign::Bottom);
        }
        for (int i = 0; i < kChecklistYears; ++i) {
            const std::uint32_t cell = cells[static_cast<std::size_t>(i)];
            if (cell == 0)
                continue;
            const unsigned weekNumber = cell % kHeldAgain;
            const bool again = cell >= kHeldAgain;
            std::string date = doc_.weekText(weekNumber, kShortDate);
            if (again)
                date += "+";
            const int left = columnLines[static_cast<std::size_t>(i)];
            const int at = left + (again ? inches(1, 20) : inches(1, 12));
            if (weekNumber - 1 >= current) {
                FontDesc italic = list;
                italic.italic = true;
                use(italic, kRed);
            } else {
                use(list, colour(FontRole::Text));
            }
            text(at, y, date, HAlign::Left, VAlign::Bottom);
        }
    }
};

// ---- Report 8 ---------------------------------------------------------------------------------

constexpr unsigned kAssignmentWeeks = 55;
constexpr int kMaxAssignmentEntries = 22;

class AssignmentsPass : public ListPass {
public:
    using ListPass::ListPass;

    int draw(std::uint16_t brother) {
        layout_.rowHeight = layout_.resolutionY / 5;
        const int row = layout_.rowHeight;
        if (doc_.ownCongregation() == 0 || brother == 0)
            return 1;
        TitleInputs inputs;
        inputs.brotherName = nameOf(doc_, brother);
        const std::string title = pageTitle(*reportInfo(kBrotherAssignmentsReport), inputs);
        if (!beginPage(0, title))
            return 1;
        layout_.cursor = row;
        const FontDesc speakerFont = font(FontRole::Speaker);
        use(speakerFont, colour(FontRole::Speaker));
        const std::string ownName = ownCongregationName(doc_);
        const WeekSpan span = fromWeekBeforeCurrent(doc_, kAssignmentWeeks);
        int entries = 0;
        for (unsigned w = span.first;
             w < span.first + span.count && entries < kMaxAssignmentEntries; ++w) {
            if (doc_.weeks().duty(brother, w, 0) == 0)
                continue;
            ++entries;
            const data::WeekRecord& week = doc_.weeks().week(w);
            int offset = 0;
            const auto y = [&] {
                return layout_.rowOriginY + layout_.pageTop + layout_.cursor + offset;
            };
            const bool chairman = week.chairman == brother;
            const bool reader = week.reader == brother;
            const bool speaker = week.speaker == brother;
            if (chairman || reader || speaker) {
                text(layout_.leftX + inches(1, 10), y(), doc_.weekText(w + 1, kDateWithYear));
                if (chairman)
                    text(layout_.leftX + inches(5, 4), y(), kChairman);
                if (reader)
                    text(layout_.leftX + inches(5, 2), y(), kReader);
                if (speaker) {
                    text(layout_.leftX + inches(4), y(), talkWithNumber(doc_, week.talk));
                    text(layout_.leftX + inches(15, 2), y(), "in " + ownName, HAlign::Right);
                }
                offset = row;
            }
            for (std::size_t s = 0; s < data::WeekRecord::kOutgoingSlots; ++s) {
                if (week.outSpeaker[s] != brother)
                    continue;
                const std::uint16_t to = week.outCongregation[s];
                const data::OtherMeetingDay day =
                    doc_.congregations().otherMeetingDay(to, w, serviceYear(doc_));
                text(layout_.leftX + inches(1, 10), y(),
                     doc_.weekText(w + 1, kDateWithYear, weekdayArgument(day.weekday)));
                const std::string time = doc_.meetingTimeOfWeek(to, w);
                if (!time.empty()) {
                    std::string s2 = "( " + time;
                    if (day.differs)
                        s2 += " - " + fullWeekdayName(day.weekday);
                    s2 += " )";
                    text(layout_.leftX + inches(5, 4), y(), s2);
                }
                text(layout_.leftX + inches(4), y(), talkWithNumber(doc_, week.outTalk[s]));
                text(layout_.leftX + inches(15, 2), y(),
                     "in " + doc_.congregations().displayNameOfKey(to), HAlign::Right);
                offset += row;
            }
            layout_.cursor += (offset == 0 ? row : offset) + row / 2;
        }
        return 1;
    }
};

// ---- Report 7 ---------------------------------------------------------------------------------

constexpr unsigned kExchangeWeeks = 156; // the week before the current one to 154 after it
constexpr int kExchangeLinesPerPage = 30;

bool visitingFrom(const data::WeekRecord& week, std::uint16_t congregation) {
    return week.speaker != 0 && week.congregation == congregation;
}

bool goingTo(const data::WeekRecord& week, std::size_t slot, std::uint16_t congregation) {
    return week.outSpeaker[slot] != 0 && week.outCongregation[slot] == congregation;
}

class ExchangePass : public ListPass {
public:
    using ListPass::ListPass;

    int draw(std::uint16_t c) {
        layout_.rowHeight = layout_.resolutionY / 4;
        const int found = doc_.congregations().findByKey(c);
        if (doc_.ownCongregation() == 0 || c == 0 || found <= 0)
            return 1;
        c_ = c;
        name_ = doc_.congregations().displayNameOfKey(c);
        span_ = fromWeekBeforeCurrent(doc_, kExchangeWeeks);
        TitleInputs inputs;
        inputs.congregationName = name_;
        inputs.ownCongregationName = ownCongregationName(doc_);
        title_ = pageTitle(*reportInfo(kExchangeListReport), inputs);
        ownLine_ = timeLine(ownCongregationName(doc_), doc_.ownCongregation(), true);
        theirLine_ = timeLine(name_, c, false);

        int page = 0;
        header(page);
        const int row = layout_.rowHeight;
        for (unsigned w = span_.first; w < span_.first + span_.count; ++w) {
            const data::WeekRecord& week = doc_.weeks().week(w);
            const bool visiting = visitingFrom(week, c);
            bool outgoing = false;
            for (std::size_t s = 0; s < data::WeekRecord::kOutgoingSlots; ++s)
                outgoing = outgoing || goingTo(week, s, c);
            if (!visiting && !outgoing)
                continue;
            if (layout_.cursor >= inchesY(10)) {
                ++page;
                header(page);
            }
            drawWeek(w, week, visiting, row);
        }
        return std::max({1, page + 1, estimatedPages()});
    }

private:
    // One page, or two when the lines the weeks need exceed what a page holds.
    int estimatedPages() const {
        int lines = 0;
        for (unsigned w = span_.first; w < span_.first + span_.count; ++w) {
            const data::WeekRecord& week = doc_.weeks().week(w);
            const bool visiting = visitingFrom(week, c_);
            if (visiting)
                lines += 2;
            for (std::size_t s = 0; s < data::WeekRecord::kOutgoingSlots; ++s) {
                if (!goingTo(week, s, c_) ||
                    doc_.brothers().findByKey(week.outSpeaker[s]) == data::BrotherTable::kNotFound)
                    continue;
                ++lines;
                if (!visiting)
                    ++lines;
                if (doc_.brothers().contactLinesOfKey(week.outSpeaker[s]).count > 0 && s != 0)
                    ++lines;
            }
        }
        return lines > kExchangeLinesPerPage ? 2 : 1;
    }

    // "name - time" of the hall the exchanges meet in: ours for C's speakers coming to us, C's
    // for ours going there; with the second time and its year when the exchanges run into a
    // year with another time.
    std::string timeLine(const std::string& name, std::uint16_t hall, bool incoming) const {
        std::string first;
        bool haveFirst = false;
        for (unsigned w = span_.first; w < span_.first + span_.count; ++w) {
            const data::WeekRecord& week = doc_.weeks().week(w);
            bool exchange = incoming && visitingFrom(week, c_);
            for (std::size_t s = 0; s < data::WeekRecord::kOutgoingSlots && !incoming; ++s)
                exchange = exchange || goingTo(week, s, c_);
            if (!exchange)
                continue;
            const std::string time = doc_.meetingTimeOfWeek(hall, w);
            if (!haveFirst) {
                first = time;
                haveFirst = true;
            } else if (time != first) {
                return meetingTimeLine(name, first, time,
                                       calendar::meetingYear(w, doc_.ownMeetingDays()));
            }
        }
        if (!haveFirst)
            first = doc_.meetingTimeOfWeek(hall, doc_.currentWeek());
        return meetingTimeLine(name, first, {}, 0);
    }

    void header(int page) {
        beginPage(page, title_);
        const int y = layout_.topMarginPixels + layout_.pageTop;
        use(font(FontRole::SmallText), colour(FontRole::SmallText));
        text(inches(4) - inches(1, 6), y + inchesY(1, 9), ownLine_);
        text(inches(1, 10), y + inchesY(1, 9), theirLine_);
        // Any title style but "Nein" underlines the header, a colour of 0 included.
        if (drawing_ && settings_.lines != 0) {
            canvas_.setPen(kBlack, 1);
            canvas_.drawLine({layout_.leftMarginPixels, y + inchesY(1, 3)},
                             {inches(23, 3), y + inchesY(1, 3)});
        }
        layout_.cursor = 2 * layout_.rowHeight;
    }

    void drawWeek(unsigned w, const data::WeekRecord& week, bool visiting, int row) {
        const FontDesc speakerFont = font(FontRole::Speaker);
        use(speakerFont, colour(FontRole::Speaker));
        int offset = 0;
        int lines = 0;
        const auto y = [&] {
            return layout_.rowOriginY + layout_.pageTop + layout_.cursor + offset;
        };
        if (visiting) {
            text(inches(1, 10), y(), doc_.weekText(w + 1, kDateWithYear));
            text(inches(4, 3), y(), nameOf(doc_, week.speaker));
            text(inches(11, 3), y(), talkWithNumber(doc_, week.talk));
            text(inches(23, 3), y(), "in " + ownCongregationName(doc_), HAlign::Right);
            lines = 1;
            offset = row;
        }
        for (std::size_t s = 0; s < data::WeekRecord::kOutgoingSlots; ++s) {
            if (!goingTo(week, s, c_))
                continue;
            const data::OtherMeetingDay day =
                doc_.congregations().otherMeetingDay(c_, w, serviceYear(doc_));
            use(speakerFont, colour(FontRole::Speaker));
            if (lines == 0 || day.weekday != 0)
                text(inches(1, 10), y(),
                     doc_.weekText(w + 1, kDateWithYear, weekdayArgument(day.weekday)));
            const std::uint16_t key = week.outSpeaker[s];
            text(inches(4, 3), y(), nameOf(doc_, key));
            text(inches(11, 3), y(), talkWithNumber(doc_, week.outTalk[s]));
            text(inches(23, 3), y(), "in " + name_, HAlign::Right);
            const data::ContactLines contact = doc_.brothers().contactLinesOfKey(key);
            if (contact.count > 0) {
                use(font(FontRole::SmallText), colour(FontRole::SmallText));
                const int contactY = y() + row - row / 8;
                std::string phones = contact.lines[0];
                if (text::utf8Length(contact.lines[1]) > 4)
                    phones += "    " + contact.lines[1];
                text(inches(4, 3), contactY, phones);
                if (text::utf8Length(contact.lines[3]) > 4)
                    text(inches(4), contactY, contact.lines[3]);
                offset += 2 * row;
            } else {
                offset += row;
            }
            ++lines;
        }
        // Two rows to a line, closer when a week has several; never onto the week's own
        // contact lines.
        int advance = 2 * lines * row + layout_.blockGap + (lines < 2 ? row / 8 : -(5 * row / 6));
        advance = std::max(advance, offset + row / 8);
        layout_.cursor += advance;
    }

    std::uint16_t c_ = 0;
    std::string name_;
    std::string title_;
    std::string ownLine_;
    std::string theirLine_;
    WeekSpan span_;
};

// ---- Report 10 --------------------------------------------------------------------------------

constexpr unsigned kOutgoingWeeks = 55;
constexpr unsigned kOutgoingCountWeeks = 52; // the week before the current one to 50 after it
constexpr int kOutgoingPerPage = 18;

class OutgoingPass : public ListPass {
public:
    using ListPass::ListPass;

    int draw(unsigned count) {
        layout_.rowHeight = layout_.resolutionY / 4;
        const int row = layout_.rowHeight;
        int pageCount =
            static_cast<int>(count / kOutgoingPerPage) + (count % kOutgoingPerPage != 0 ? 1 : 0);
        const std::string_view title = "Vortragsredner außerhalb";
        const bool french = doc_.languageTag() == "french";
        int page = 0;
        int onPage = 0;
        beginPage(page, title);
        layout_.cursor = row;
        const WeekSpan span = fromWeekBeforeCurrent(doc_, kOutgoingWeeks);
        for (unsigned w = span.first; w < span.first + span.count; ++w) {
            const data::WeekRecord& week = doc_.weeks().week(w);
            for (std::size_t s = 0; s < data::WeekRecord::kOutgoingSlots; ++s) {
                const std::uint16_t to = week.outCongregation[s];
                if (week.outSpeaker[s] == 0 || to == 0 || week.outTalk[s] == 0)
                    continue;
                if (onPage == kOutgoingPerPage) {
                    ++page;
                    onPage = 0;
                    beginPage(page, title);
                    layout_.cursor = row;
                }
                ++onPage;
                const int y = layout_.topMarginPixels + layout_.pageTop + layout_.cursor;
                const data::OtherMeetingDay day =
                    doc_.congregations().otherMeetingDay(to, w, serviceYear(doc_));
                use(font(FontRole::Speaker), colour(FontRole::Speaker));
                text(layout_.leftX + inches(1, 10), y,
                     doc_.weekText(w + 1, kDateWithYear, weekdayArgument(day.weekday)));
                text(layout_.leftX + inches(4, 3), y, nameOf(doc_, week.outSpeaker[s]));
                text(layout_.leftX + inches(11, 3), y, talkWithNumber(doc_, week.outTalk[s]));
                text(layout_.leftX + inches(5), y, doc_.congregations().displayNameOfKey(to));
                std::string time = doc_.meetingTimeOfWeek(to, w);
                if (day.differs)
                    time += " - " + fullWeekdayName(day.weekday);
                if (french)
                    time = "(" + time + ")";
                text(layout_.leftX + inches(1, 2), y + row - row / 8, time);
                layout_.cursor += 2 * row + layout_.blockGap;
            }
        }
        // Slots of the last weeks, beyond those counted, still get their page.
        return std::max({1, pageCount, page + 1});
    }
};

} // namespace

// ---- Parameters -------------------------------------------------------------------------------

unsigned readerListWeeks(const data::CZvDoc& doc) {
    const WeekSpan span = fromWeekBeforeCurrent(doc, 52);
    unsigned n = 0;
    for (unsigned w = span.first; w < span.first + span.count; ++w)
        if (doc.weeks().week(w).reader != 0)
            ++n;
    return std::min(n, 36u);
}

int checklistYear(const data::CZvDoc& doc) {
    return calendar::meetingYear(lastPlannedWeek(doc), doc.ownMeetingDays());
}

unsigned outgoingListCount(const data::CZvDoc& doc) {
    const WeekSpan span = fromWeekBeforeCurrent(doc, kOutgoingCountWeeks);
    unsigned n = 0;
    for (unsigned w = span.first; w < span.first + span.count; ++w) {
        const data::WeekRecord& week = doc.weeks().week(w);
        n += static_cast<unsigned>(std::count_if(week.outSpeaker.begin(), week.outSpeaker.end(),
                                                 [](std::uint16_t k) { return k != 0; }));
    }
    return n;
}

ReportParameters defaultListParameters(const data::CZvDoc& doc, int reportId) {
    ReportParameters p;
    switch (reportId) {
    case kYearChecklistReport:
        p.selection = static_cast<std::uint16_t>(checklistYear(doc));
        break;
    case kOutgoingListReport:
        p.selection = static_cast<std::uint16_t>(outgoingListCount(doc));
        break;
    case kReaderListReport:
        p.count = static_cast<std::uint8_t>(readerListWeeks(doc));
        break;
    case kWorksheetReport: {
        // What "Wähle Wochen" preselects for the worksheet: 36 weeks from the week before the
        // current one.
        p.startWeek = static_cast<std::uint16_t>(fromWeekBeforeCurrent(doc, 0).first);
        p.count = 36;
        break;
    }
    default:
        break;
    }
    return p;
}

// ---- Renderers --------------------------------------------------------------------------------

int drawReaderList(const data::CZvDoc& doc, Canvas& canvas, unsigned weeks,
                   const ListEnvironment& env, PageSelection pages) {
    return ReaderListPass(doc, canvas, env, pages).draw(std::min(weeks, 36u));
}

int drawWorksheet(const data::CZvDoc& doc, Canvas& canvas, unsigned firstWeek, unsigned count,
                  const ListEnvironment& env, PageSelection pages) {
    return WorksheetPass(doc, canvas, env, pages).draw(firstWeek, count);
}

int drawYearChecklist(const data::CZvDoc& doc, Canvas& canvas, int year, const ListEnvironment& env,
                      PageSelection pages) {
    return ChecklistPass(doc, canvas, env, pages).draw(year);
}

int drawBrotherAssignments(const data::CZvDoc& doc, Canvas& canvas, std::uint16_t brotherKey,
                           const ListEnvironment& env, PageSelection pages) {
    return AssignmentsPass(doc, canvas, env, pages).draw(brotherKey);
}

int drawExchangeList(const data::CZvDoc& doc, Canvas& canvas, std::uint16_t congregationKey,
                     const ListEnvironment& env, PageSelection pages) {
    return ExchangePass(doc, canvas, env, pages).draw(congregationKey);
}

int drawOutgoingList(const data::CZvDoc& doc, Canvas& canvas, unsigned count,
                     const ListEnvironment& env, PageSelection pages) {
    return OutgoingPass(doc, canvas, env, pages).draw(count);
}

int drawPlanningList(int reportId, const data::CZvDoc& doc, Canvas& canvas,
                     const ReportParameters& parameters, const ListEnvironment& env,
                     PageSelection pages) {
    switch (reportId) {
    case kYearChecklistReport:
        return drawYearChecklist(doc, canvas, parameters.selection, env, pages);
    case kExchangeListReport:
        return drawExchangeList(doc, canvas, parameters.selection, env, pages);
    case kBrotherAssignmentsReport:
        return drawBrotherAssignments(doc, canvas, parameters.selection, env, pages);
    case kOutgoingListReport:
        return drawOutgoingList(doc, canvas, parameters.selection, env, pages);
    case kReaderListReport:
        return drawReaderList(doc, canvas, parameters.count, env, pages);
    case kWorksheetReport:
        return drawWorksheet(doc, canvas, parameters.startWeek, parameters.count, env, pages);
    default:
        return 0;
    }
}

// ---- Shared pieces ----------------------------------------------------------------------------

TitleLines checklistTitleLines(const std::string& title) {
    TitleLines lines;
    if (text::utf8Length(title) < 56) {
        lines.first = title;
        return lines;
    }
    lines.split = true;
    const std::string_view head = text::utf8Prefix(title, 55);
    const std::size_t blank = head.rfind(' ');
    if (blank == std::string_view::npos) {
        lines.first = std::string(head);
        lines.second = title.substr(head.size());
        return lines;
    }
    lines.first = title.substr(0, blank);
    lines.second = title.substr(blank + 1);
    return lines;
}

std::string meetingTimeLine(const std::string& name, const std::string& firstTime,
                            const std::string& secondTime, int secondYear) {
    if (secondTime.empty() && secondYear == 0)
        return name + " - " + firstTime;
    return name + " - " + firstTime + " (" + secondTime + " " + std::to_string(secondYear) + ")";
}

} // namespace zelvo::reports
