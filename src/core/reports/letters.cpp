#include "reports/letters.hpp"

#include "calendar/week_text.hpp"
#include "data/czv_doc.hpp"
#include "data/file_name_forms.hpp"
#include "data/talk_catalogue.hpp"
#include "reports/title_band.hpp"
#include "text/cp1252.hpp"
#include "text/strings.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

namespace zelvo::reports {

namespace {

constexpr int kCoordinatorId = 1023; // "Vortragskoordinator"
constexpr int kMondayId = 1252;      // "Montag" ... "Samstag", then "Sonntag"
constexpr int kSundayId = 1258;

constexpr std::string_view kNoteTitle = "Einladung als Redner für einen öffentlichen Vortrag";
constexpr std::string_view kIn = "in";
constexpr std::string_view kHall = "Königreichssaal";
constexpr std::string_view kTelephone = "Telefon";
constexpr std::string_view kSalutation = "Lieber Bruder %1,";
constexpr std::string_view kClosing = "Dein Bruder,";
constexpr std::string_view kSignatureName = "%1, Vortragskoordinator, ";
constexpr std::string_view kSignatureCongregation = "%1 Versammlung";
constexpr std::string_view kVisit =
    "Wir freuen uns, dass du unsere Versammlung am %1 besuchen wirst, um den Vortrag, \"%2\" "
    "zu halten";
constexpr std::string_view kMeeting = "Die Zusammenkunft beginnt um %1.  ";
constexpr std::string_view kHallAddress = "Die Königreichssaal-Adresse lautet: ";
constexpr std::string_view kLookingForward = "Wir freuen uns auf deinen Vortrag.  ";
constexpr std::string_view kLetterSubject = "Dein Vortrag am %1";

constexpr unsigned kHeaderDateFlags = 26;
constexpr unsigned kVisitDateFlags = 2;
constexpr unsigned kTodayFlags = 34;

const std::string& weekdayName(std::uint8_t stored) {
    return stored >= 1 && stored <= 6 ? text::str(kMondayId + stored - 1) : text::str(kSundayId);
}

std::string nameOf(const data::CZvDoc& doc, std::uint32_t key) {
    return key == 0 ? std::string() : doc.brothers().displayNameOfKey(key, false);
}

std::optional<data::CongregationRecord> congregationRecord(const data::CZvDoc& doc,
                                                           std::uint32_t key) {
    const int found = doc.congregations().findByKey(key);
    if (found <= 0)
        return std::nullopt;
    const auto stored = doc.congregations().readRecord(static_cast<std::size_t>(found - 1));
    if (!stored.matches())
        return std::nullopt;
    return stored.record;
}

std::optional<data::SpeakerRecord> speakerRecord(const data::CZvDoc& doc, std::uint32_t key) {
    if (key == 0)
        return std::nullopt;
    const std::uint16_t index = doc.brothers().findByKey(key);
    if (index == data::BrotherTable::kNotFound)
        return std::nullopt;
    const auto stored = doc.brothers().readRecord(index);
    if (!stored.matches())
        return std::nullopt;
    return stored.record;
}

// The weekday argument of the week texts for the congregation's meeting day in the week.
int meetingWeekdayArgument(const data::CZvDoc& doc, std::uint32_t key, unsigned weekIndex) {
    return doc.congregations().meetingWeekdayNumber(key, weekIndex,
                                                    doc.settings().serviceYear != 0);
}

// The map picture of a congregation record as a file of the data folder; empty for no map.
std::string mapPath(const data::CZvDoc& doc, const data::CongregationRecord& record) {
    const std::string name(text::trimmed(record.mapFile));
    if (name.empty())
        return {};
    const auto spelling = data::existingSpelling(doc.files(), name);
    return (doc.files().directory() / (spelling ? *spelling : name)).string();
}

// Both letters: one page, rows of a quarter inch, x from the left margin and y from the top
// margin, text standing on its y.
class LetterPass {
public:
    LetterPass(const data::CZvDoc& doc, Canvas& canvas, const LetterEnvironment& env)
        : doc_(doc), canvas_(canvas), env_(env), settings_(doc.settings()) {
        margins(layout_, canvas_, settings_);
        standardColumns(layout_, settings_);
        layout_.rowHeight = layout_.resolutionY / 4;
        layout_.pageTop = pageTopOf(layout_, 0);
        rx_ = layout_.resolutionX;
        ry_ = layout_.resolutionY;
    }

    void requestNote(RequestNoteChoice choice) {
        const data::WeekRecord week = doc_.weeks().week(choice.week);
        const std::size_t slot = std::min<std::size_t>(choice.slot, 5);
        const std::uint16_t destination = week.outCongregation[slot];
        const auto record = congregationRecord(doc_, destination);
        const int row = layout_.rowHeight;

        drawTitleBand(canvas_, layout_, env_.screen, env_.fonts, settings_, env_.clock, kNoteTitle);
        drawHeaderLine(choice.week, week, slot);

        const std::string time = doc_.meetingTimeOfWeek(destination, choice.week);
        const std::string talk =
            doc_.talks().talkText(week.outTalk[slot], data::kTalkTextPrefix | data::kTalkTextLabel);
        const int talkY = ry_ * 9 / 10;
        speaker(rx_ / 10, talkY, time);
        speaker(rx_ + rx_ / 3, talkY, talk);
        const data::OtherMeetingDay day = doc_.otherMeetingDay(destination, choice.week);
        if (day.differs)
            speaker(rx_ / 3, ry_ + ry_ / 8, "( " + weekdayName(day.weekday) + " )");

        const std::uint32_t ownKey = doc_.ownCongregation();
        const std::string coordinator = text::str(kCoordinatorId);
        const int base = ry_;
        speaker(rx_ / 10, base + 2 * row,
                coordinator + " ( " + doc_.congregations().displayNameOfKey(ownKey) + " )");
        speaker(4 * rx_, base + 2 * row,
                coordinator + " ( " + doc_.congregations().displayNameOfKey(destination) + " )");
        coordinatorBlock(doc_.congregations().talkCoordinatorOf(ownKey), rx_ / 5, base);
        coordinatorBlock(doc_.congregations().talkCoordinatorOf(destination), 4 * rx_ + rx_ / 10,
                         base);
        if (!record)
            return;
        speaker(rx_ / 10, base + 8 * row, std::string(kHall));
        speaker(3 * rx_, base + 8 * row, record->phone1);
        speaker(5 * rx_, base + 8 * row, record->phone2);
        speaker(rx_ / 5, base + 9 * row, record->address1);
        speaker(rx_ / 5, base + 10 * row, record->address2);
        drawMap(*record, {rx_ / 4, 4 * ry_ + ry_ / 2, 7 * rx_ + rx_ / 4, 9 * ry_ + ry_ / 2});
    }

    void invitationLetter(unsigned weekIndex) {
        const data::WeekRecord week = doc_.weeks().week(weekIndex);
        if (week.speaker == 0 || week.talk == 0)
            return;
        const auto own = congregationRecord(doc_, doc_.ownCongregation());
        const auto visitor = speakerRecord(doc_, week.speaker);
        if (!own || !visitor)
            return;
        const int row = layout_.rowHeight;
        const int s = ry_ / 8;
        canvas_.setFont(font(FontRole::Speaker));

        const std::uint16_t coordinatorKey =
            doc_.congregations().talkCoordinatorOf(doc_.ownCongregation());
        const auto coordinator = speakerRecord(doc_, coordinatorKey);
        const std::string coordinatorName = coordinator ? nameOf(doc_, coordinatorKey) : "";
        if (coordinator) {
            text(rx_ / 3, s + row, coordinatorName);
            text(rx_ / 3, s + 2 * row, coordinator->address1);
            text(rx_ / 3, s + 3 * row, coordinator->address2);
            text(5 * rx_, s + row, std::string(kTelephone) + ":");
            const data::ContactLines contact = doc_.brothers().contactLinesOfKey(coordinatorKey);
            for (int i = 0; i < 3; ++i)
                text(6 * rx_, s + (i + 1) * row, contact.lines[static_cast<std::size_t>(i)]);
            text(7 * rx_, s + 4 * row, contact.lines[3], HAlign::Right);
        }
        text(rx_ / 3, s + 4 * row,
             calendar::mondayText(doc_.today().dateText, kTodayFlags, 0, doc_.weekTextOptions()));

        text(rx_ / 2, ry_ + s + 4 * row, nameOf(doc_, week.speaker));
        text(rx_ / 2, ry_ + s + 5 * row, visitor->address1);
        text(rx_ / 2, ry_ + s + 6 * row, visitor->address2);

        const int closingTop = ry_ + ry_ / 5;
        text(rx_ / 3, closingTop + 8 * row, text::format(kSalutation, visitor->lastName));
        const Rect paragraph{rx_ / 3, ry_ + 10 * row, 7 * rx_, 3 * ry_ + 10 * row};
        canvas_.drawWrappedText(paragraph.translated(originX(), originY()),
                                invitationParagraph(doc_, weekIndex), HAlign::Left);
        text(rx_ / 3, closingTop + 13 * row, std::string(kClosing));
        text(rx_ / 3, closingTop + 14 * row,
             text::format(kSignatureName, coordinatorName) +
                 text::format(kSignatureCongregation, own->name));
        if (coordinator)
            drawMap(*own, {rx_ / 4, 5 * ry_, 7 * rx_ + rx_ / 4, 9 * ry_ + ry_ * 4 / 5});
    }

private:
    FontDesc font(FontRole role) const { return env_.fonts.make(role, canvas_, env_.screen); }
    int originX() const { return layout_.leftMarginPixels; }
    int originY() const { return layout_.pageTop + layout_.topMarginPixels; }

    // In the font already chosen.
    void text(int x, int y, const std::string& s, HAlign h = HAlign::Left) {
        if (!s.empty())
            canvas_.drawTextBottom({originX() + x, originY() + y}, s, h);
    }
    void put(FontRole role, Colour colour, int x, int y, const std::string& s,
             HAlign h = HAlign::Left) {
        if (s.empty())
            return;
        canvas_.setFont(font(role));
        canvas_.setTextColour(colour);
        text(x, y, s, h);
    }
    void speaker(int x, int y, const std::string& s) {
        put(FontRole::Speaker, env_.fonts.colour(FontRole::Speaker), x, y, s);
    }

    // The coordinator's name and his first three contact texts, one row each.
    void coordinatorBlock(std::uint16_t key, int x, int base) {
        const int row = layout_.rowHeight;
        speaker(x, base + 3 * row, nameOf(doc_, key));
        if (key == 0)
            return;
        const data::ContactLines contact = doc_.brothers().contactLinesOfKey(key);
        for (int i = 0; i < 3; ++i)
            speaker(x + rx_ / 10, base + (4 + i) * row, contact.lines[static_cast<std::size_t>(i)]);
    }

    // The date, the speaker and the destination, on the box or between the lines of the
    // title style, as the schedule's date lines are.
    void drawHeaderLine(unsigned weekIndex, const data::WeekRecord& week, std::size_t slot) {
        const int y = layout_.cursor - ry_ / 2;
        const std::uint16_t destination = week.outCongregation[slot];
        const TitleStyle style = titleStyle(settings_);
        BandLook look;
        if (style != TitleStyle::Plain) {
            canvas_.setFont(font(FontRole::Talk));
            const int talkHeight = canvas_.textHeight();
            canvas_.setFont(font(FontRole::Date));
            const int h = std::max(talkHeight, canvas_.textHeight());
            const int baseline = originY() + y;
            look = drawBandBox(
                canvas_, style, settings_.lineColour,
                bandRect(layout_, settings_, baseline - ry_ / 80 - h, baseline + ry_ / 90));
        }
        if (look.transparentText)
            canvas_.setBackgroundMode(BackgroundMode::Transparent);
        const auto colourOf = [&](FontRole role) {
            return look.whiteText ? kWhite : env_.fonts.colour(role);
        };
        put(FontRole::Date, colourOf(FontRole::Date), 0, y,
            doc_.weekText(weekIndex + 1, kHeaderDateFlags,
                          meetingWeekdayArgument(doc_, destination, weekIndex)));
        put(FontRole::Talk, colourOf(FontRole::Talk), 2 * rx_, y,
            nameOf(doc_, week.outSpeaker[slot]));
        put(FontRole::Talk, colourOf(FontRole::Talk), 7 * rx_ + rx_ / 2, y,
            std::string(kIn) + " " + doc_.congregations().displayNameOfKey(destination),
            HAlign::Right);
        canvas_.setBackgroundMode(BackgroundMode::Opaque);
    }

    void drawMap(const data::CongregationRecord& record, Rect rect) {
        const std::string path = mapPath(doc_, record);
        if (!path.empty())
            canvas_.drawPicture(path, rect.translated(originX(), originY()));
    }

    const data::CZvDoc& doc_;
    Canvas& canvas_;
    const LetterEnvironment& env_;
    const data::Settings& settings_;
    ReportLayout layout_;
    int rx_ = 0;
    int ry_ = 0;
};

std::string firstLast(const data::SpeakerRecord& r) {
    std::string name(text::trimmed(r.firstName));
    const std::string_view last = text::trimmed(r.lastName);
    if (!name.empty() && !last.empty())
        name += ' ';
    return name + std::string(last);
}

void addLine(std::string& body, const std::string& line) {
    if (!line.empty())
        body += line + "\n";
}

// Characters a mailto: header value may carry as they are (RFC 3986 unreserved).
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string percentEncoded(std::string_view s, std::string_view keep = {}) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '\n') {
            out += "%0D%0A";
        } else if (c == '\r') {
            // A stored "\r\n" gives one line break, not two.
            if (i + 1 >= s.size() || s[i + 1] != '\n')
                out += "%0D%0A";
        } else if (unreserved(c) || keep.find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

} // namespace

int drawRequestNote(const data::CZvDoc& doc, Canvas& canvas, RequestNoteChoice choice,
                    const LetterEnvironment& env, PageSelection pages) {
    if (pages.contains(1))
        LetterPass(doc, canvas, env).requestNote(choice);
    return 1;
}

int drawInvitationLetter(const data::CZvDoc& doc, Canvas& canvas, unsigned week,
                         const LetterEnvironment& env, PageSelection pages) {
    if (pages.contains(1))
        LetterPass(doc, canvas, env).invitationLetter(week);
    return 1;
}

std::string meetingSentence(const std::string& languageTag, const std::string& meetingTime) {
    std::string sentence = text::format(kMeeting, meetingTime);
    if (languageTag != "ptg")
        return sentence;
    // " às 1" with the hour 1 (not 10 to 12) reads " à 1"; "à" is one byte in the stored code
    // page but two in UTF-8, so the places are counted in the stored form.
    std::string stored = text::utf8ToCp1252Lossy(sentence);
    const std::string match = text::utf8ToCp1252Lossy(" às 1");
    const std::size_t at = stored.find(match);
    if (at == std::string::npos || at <= 10)
        return sentence;
    const std::size_t next = at + 5;
    if (next < stored.size() && (stored[next] == '0' || stored[next] == '1' || stored[next] == '2'))
        return sentence;
    stored.erase(at + 2, 1);
    return text::cp1252ToUtf8(stored);
}

std::string invitationParagraph(const data::CZvDoc& doc, unsigned weekIndex) {
    const data::WeekRecord week = doc.weeks().week(weekIndex);
    if (week.speaker == 0 || week.talk == 0)
        return {};
    const auto own = congregationRecord(doc, doc.ownCongregation());
    if (!own || !speakerRecord(doc, week.speaker))
        return {};
    const std::uint16_t index = doc.talks().find(week.talk);
    const std::string title =
        index == data::TalkCatalogue::kNotFound ? std::string() : doc.talks().at(index).title;
    const std::string label =
        index == data::TalkCatalogue::kNotFound ? std::string() : doc.talks().at(index).label;
    std::string p = text::format(kVisit, doc.weekText(weekIndex + 1, kVisitDateFlags), title);
    p += " ( #" + label + " ).  ";
    p +=
        meetingSentence(doc.languageTag(), doc.meetingTimeOfWeek(doc.ownCongregation(), weekIndex));
    p += std::string(kHallAddress) + own->address1 + ", " + own->address2 + ".  ";
    p += std::string(kTelephone) + ": " + own->phone1 + ".  ";
    p += kLookingForward;
    return p;
}

MailDraft requestNoteMail(const data::CZvDoc& doc, RequestNoteChoice choice) {
    MailDraft draft;
    const data::WeekRecord week = doc.weeks().week(choice.week);
    const std::size_t slot = std::min<std::size_t>(choice.slot, 5);
    const std::uint16_t speakerKey = week.outSpeaker[slot];
    if (speakerKey == 0)
        return draft;
    const std::uint16_t destination = week.outCongregation[slot];
    draft.to = doc.brothers().contactLinesOfKey(speakerKey).lines[3];
    draft.subject = std::string(kNoteTitle);
    const int weekdayArg = meetingWeekdayArgument(doc, destination, choice.week);
    std::string& b = draft.body;
    addLine(b, nameOf(doc, speakerKey));
    b += "\n";
    addLine(b, doc.weekText(choice.week + 1, kHeaderDateFlags, weekdayArg) + " " +
                   doc.meetingTimeOfWeek(destination, choice.week));
    addLine(b, std::string(kIn) + " " + doc.congregations().displayNameOfKey(destination));
    const data::OtherMeetingDay day = doc.otherMeetingDay(destination, choice.week);
    if (day.differs)
        addLine(b, "( " + weekdayName(day.weekday) + " )");
    addLine(b,
            doc.talks().talkText(week.outTalk[slot], data::kTalkTextPrefix | data::kTalkTextLabel));
    const auto coordinatorLines = [&](std::uint32_t congregation) {
        const std::uint16_t key = doc.congregations().talkCoordinatorOf(congregation);
        b += "\n";
        addLine(b, text::str(kCoordinatorId) + " ( " +
                       doc.congregations().displayNameOfKey(congregation) + " )");
        addLine(b, nameOf(doc, key));
        if (key == 0)
            return;
        const data::ContactLines contact = doc.brothers().contactLinesOfKey(key);
        for (const std::string& line : contact.lines)
            addLine(b, line);
    };
    coordinatorLines(doc.ownCongregation());
    coordinatorLines(destination);
    if (const auto record = congregationRecord(doc, destination)) {
        b += "\n";
        std::string hall(kHall);
        for (const std::string* phone : {&record->phone1, &record->phone2})
            if (!phone->empty())
                hall += "  " + *phone;
        addLine(b, hall);
        addLine(b, record->address1);
        addLine(b, record->address2);
    }
    return draft;
}

MailDraft invitationMail(const data::CZvDoc& doc, unsigned weekIndex) {
    MailDraft draft;
    const std::string paragraph = invitationParagraph(doc, weekIndex);
    if (paragraph.empty())
        return draft;
    const data::WeekRecord week = doc.weeks().week(weekIndex);
    const auto visitor = speakerRecord(doc, week.speaker);
    draft.to = doc.brothers().contactLinesOfKey(week.speaker).lines[3];
    draft.subject = text::format(kLetterSubject, doc.weekText(weekIndex + 1, kVisitDateFlags));
    const std::uint16_t coordinatorKey =
        doc.congregations().talkCoordinatorOf(doc.ownCongregation());
    const auto coordinator = speakerRecord(doc, coordinatorKey);
    std::string& b = draft.body;
    b += text::format(kSalutation, visitor->lastName) + "\n\n";
    b += paragraph;
    // The paragraph's sentences end in two blanks for the printed page; a message ends them.
    while (!b.empty() && b.back() == ' ')
        b.pop_back();
    b += "\n\n" + std::string(kClosing) + "\n";
    b += text::format(kSignatureName, coordinator ? firstLast(*coordinator) : "") +
         text::format(kSignatureCongregation,
                      doc.congregations().displayNameOfKey(doc.ownCongregation())) +
         "\n";
    if (coordinator) {
        const data::ContactLines contact = doc.brothers().contactLinesOfKey(coordinatorKey);
        for (const std::string& line : contact.lines)
            addLine(b, line);
    }
    return draft;
}

MailDraft mailDraftOfReport(const data::CZvDoc& doc, int report, std::uint16_t startWeek,
                            std::uint16_t selection) {
    if (report == kRequestNoteReport)
        return requestNoteMail(doc, {startWeek, selection});
    if (report == kInvitationLetterReport)
        return invitationMail(doc, startWeek);
    return {};
}

std::string mailtoUrl(const MailDraft& draft) {
    // The address keeps "@" and the "+" of sub-addresses; everything else is encoded.
    std::string url = "mailto:" + percentEncoded(text::trimmed(draft.to), "@+");
    url += "?subject=" + percentEncoded(draft.subject);
    url += "&body=" + percentEncoded(draft.body);
    return url;
}

} // namespace zelvo::reports
