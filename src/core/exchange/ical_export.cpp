#include "exchange/ical_export.hpp"

#include "calendar/weeks.hpp"
#include "data/atomic_write.hpp"
#include "data/czv_doc.hpp"
#include "exchange/packet.hpp"
#include "platform/prompt.hpp"
#include "text/cp1252.hpp"
#include "text/strings.hpp"

#include <algorithm>
#include <cstdio>

namespace zelvo::exchange {

namespace {

constexpr int kChairmanLabelId = 1038;    // "Vorsitzender"
constexpr int kHospitalityLabelId = 1192; // "Bewirtung"

constexpr std::string_view kTalk = "Öffentlicher Vortrag";
constexpr std::string_view kReader = "Wachtturm-Leser";
constexpr std::string_view kOutgoing = "Vortrag in %1";
constexpr std::string_view kTalkNumber = "Vortrag %1";
constexpr std::string_view kProductId = "-//Zelvo//Vortragsplanung//DE";
constexpr std::size_t kMaxOctets = 75;
constexpr std::string_view kSaved = "%1 Termine gespeichert in %2";
constexpr std::string_view kNotWritten = "Die Datei %1 kann nicht geschrieben werden.";

std::string twoDigits(int n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

std::string dateValue(const platform::LocalDate& d) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", d.year, d.month, d.day);
    return buffer;
}

platform::LocalDate dateOf(const std::string& dateText) {
    const calendar::DateFields f = calendar::readDateText(dateText);
    return {2000 + f.year, f.month, f.day};
}

// The next day, for the end of a whole-day event.
platform::LocalDate nextDay(platform::LocalDate d) {
    const int length = calendar::monthLength(d.month, d.year - 2000);
    if (++d.day > length) {
        d.day = 1;
        if (++d.month > 12) {
            d.month = 1;
            ++d.year;
        }
    }
    return d;
}

std::string nameOf(const data::CZvDoc& doc, std::uint16_t key) {
    return key == 0 ? std::string() : doc.brothers().displayNameOfKey(key, false);
}

std::string talkNumberText(const data::CZvDoc& doc, std::uint16_t number) {
    if (number == 0)
        return {};
    const std::uint16_t index = doc.talks().find(number);
    if (index == data::TalkCatalogue::kNotFound)
        return {};
    return text::format(kTalkNumber, doc.talks().at(index).label);
}

// The hall of a congregation as one line: street, city.
std::string hallOf(const data::CZvDoc& doc, std::uint32_t key) {
    const int found = doc.congregations().findByKey(key);
    if (found <= 0)
        return {};
    const auto stored = doc.congregations().readRecord(static_cast<std::size_t>(found - 1));
    if (!stored.matches())
        return {};
    std::string hall = stored.record.address1;
    if (!hall.empty() && !stored.record.address2.empty())
        hall += ", ";
    return hall + stored.record.address2;
}

class EventBuilder {
public:
    EventBuilder(const data::CZvDoc& doc, std::uint16_t brother) : doc_(doc), brother_(brother) {}

    void week(unsigned weekIndex, std::vector<CalendarEvent>& out) const {
        const data::WeekRecord w = doc_.weeks().week(weekIndex);
        const std::uint32_t own = doc_.ownCongregation();
        const std::string monday = calendar::mondayOfWeek(weekIndex + 1);
        const bool serviceYear = doc_.settings().serviceYear != 0;
        const std::string ownDate =
            calendar::meetingDate(monday, 0, serviceYear, doc_.ownMeetingDays());
        const std::string ownTime = doc_.meetingTimeOfWeek(own, weekIndex);
        const std::string ownHall = hallOf(doc_, own);
        const auto home = [&](std::string role, std::string summary, std::string description) {
            out.push_back(event(weekIndex, role, ownDate, ownTime, std::move(summary), ownHall,
                                std::move(description)));
        };

        if (w.speaker != 0 && mine(w.speaker)) {
            std::string summary = std::string(kTalk) + ": " + nameOf(doc_, w.speaker);
            const std::string from = doc_.congregations().displayNameOfKey(w.congregation);
            if (!from.empty())
                summary += " (" + from + ")";
            home("talk", summary, talkDescription(w.talk));
        }
        if (w.chairman != 0 && mine(w.chairman))
            home("chairman", text::str(kChairmanLabelId) + ": " + nameOf(doc_, w.chairman),
                 talkDescription(w.talk));
        if (w.reader != 0 && mine(w.reader))
            home("reader", std::string(kReader) + ": " + nameOf(doc_, w.reader), {});
        if (w.host != 0 && brother_ == 0)
            home("host", text::str(kHospitalityLabelId) + ": " + doc_.hosts().nameOfKey(w.host),
                 {});
        for (std::size_t slot = 0; slot < data::WeekRecord::kOutgoingSlots; ++slot) {
            const std::uint16_t speaker = w.outSpeaker[slot];
            if (speaker == 0 || !mine(speaker))
                continue;
            const std::uint16_t to = w.outCongregation[slot];
            const int weekday =
                doc_.congregations().meetingWeekdayNumber(to, weekIndex, serviceYear);
            const std::string date =
                calendar::meetingDate(monday, weekday, serviceYear, doc_.ownMeetingDays());
            out.push_back(event(weekIndex, "out" + std::to_string(slot + 1), date,
                                doc_.meetingTimeOfWeek(to, weekIndex),
                                text::format(kOutgoing, doc_.congregations().displayNameOfKey(to)) +
                                    ": " + nameOf(doc_, speaker),
                                hallOf(doc_, to), talkDescription(w.outTalk[slot])));
        }
    }

private:
    bool mine(std::uint16_t key) const { return brother_ == 0 || key == brother_; }

    // "Vortrag 12 - title"; empty without a talk.
    std::string talkDescription(std::uint16_t number) const {
        const std::string label = talkNumberText(doc_, number);
        if (label.empty())
            return {};
        const std::string title = doc_.talks().talkText(number, 0);
        return title.empty() ? label : label + " - " + title;
    }

    CalendarEvent event(unsigned weekIndex, const std::string& role, const std::string& date,
                        const std::string& time, std::string summary, std::string location,
                        std::string description) const {
        CalendarEvent e;
        // The week, the role and whose calendar it is: the same assignment keeps its UID.
        e.uid = "w" + std::to_string(weekIndex + 1) + "-" + role + "-c" +
                std::to_string(doc_.ownCongregation());
        if (brother_ != 0)
            e.uid += "-b" + std::to_string(brother_);
        e.uid += "@zelvo";
        e.date = dateOf(date);
        e.startMinute = meetingMinute(time);
        e.summary = std::move(summary);
        e.location = std::move(location);
        e.description = std::move(description);
        return e;
    }

    const data::CZvDoc& doc_;
    std::uint16_t brother_;
};

void addLine(std::string& out, std::string_view line) {
    out += foldedLine(line);
}

} // namespace

std::optional<int> meetingMinute(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    const auto digits = [&](std::size_t& at, int most) {
        int value = 0;
        int n = 0;
        while (at < t.size() && n < most && t[at] >= '0' && t[at] <= '9') {
            value = value * 10 + (t[at] - '0');
            ++at;
            ++n;
        }
        return n == 0 ? -1 : value;
    };
    const int hour = digits(i, 2);
    if (hour < 0 || hour > 23)
        return std::nullopt;
    int minute = 0;
    if (i < t.size() && (t[i] == ':' || t[i] == '.' || t[i] == 'h' || t[i] == 'H')) {
        std::size_t at = i + 1;
        const std::size_t before = at;
        const int m = digits(at, 2);
        if (m >= 0) {
            if (at - before != 2 || m > 59)
                return std::nullopt;
            minute = m;
        }
        i = at;
    }
    // A digit right after the hour or the minutes ("123") is no time.
    if (i < t.size() && t[i] >= '0' && t[i] <= '9')
        return std::nullopt;
    return hour * 60 + minute;
}

std::vector<CalendarEvent> assignmentEvents(const data::CZvDoc& doc, unsigned firstWeek,
                                            unsigned count, std::uint16_t brotherKey) {
    std::vector<CalendarEvent> events;
    const EventBuilder builder(doc, brotherKey);
    for (unsigned w = 0; w < count; ++w)
        builder.week(firstWeek + w, events);
    return events;
}

std::string escapedText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
        case ';':
        case ',':
            out += '\\';
            out += c;
            break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == '\n')
                break;
            out += "\\n";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            // Other control characters are not allowed in a TEXT value.
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
                out += c;
        }
    }
    return out;
}

std::string foldedLine(std::string_view line) {
    std::string out;
    std::size_t start = 0;
    std::size_t room = kMaxOctets;
    while (line.size() - start > room) {
        std::size_t cut = start + room;
        // Never between the bytes of one UTF-8 character.
        while (cut > start && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        out.append(line.substr(start, cut - start));
        out += "\r\n ";
        start = cut;
        room = kMaxOctets - 1; // the continuation's leading blank counts
    }
    out.append(line.substr(start));
    out += "\r\n";
    return out;
}

std::string calendarText(const std::vector<CalendarEvent>& events, platform::LocalDate stamp) {
    std::string out;
    addLine(out, "BEGIN:VCALENDAR");
    addLine(out, "VERSION:2.0");
    addLine(out, "PRODID:" + std::string(kProductId));
    addLine(out, "CALSCALE:GREGORIAN");
    const std::string dtstamp = "DTSTAMP:" + dateValue(stamp) + "T000000Z";
    for (const CalendarEvent& e : events) {
        addLine(out, "BEGIN:VEVENT");
        addLine(out, "UID:" + e.uid);
        addLine(out, dtstamp);
        if (e.startMinute) {
            addLine(out, "DTSTART:" + dateValue(e.date) + "T" + twoDigits(*e.startMinute / 60) +
                             twoDigits(*e.startMinute % 60) + "00");
            addLine(out, "DURATION:PT" + std::to_string(kMeetingMinutes / 60) + "H" +
                             std::to_string(kMeetingMinutes % 60) + "M");
        } else {
            addLine(out, "DTSTART;VALUE=DATE:" + dateValue(e.date));
            addLine(out, "DTEND;VALUE=DATE:" + dateValue(nextDay(e.date)));
        }
        addLine(out, "SUMMARY:" + escapedText(e.summary));
        if (!e.location.empty())
            addLine(out, "LOCATION:" + escapedText(e.location));
        if (!e.description.empty())
            addLine(out, "DESCRIPTION:" + escapedText(e.description));
        addLine(out, "END:VEVENT");
    }
    addLine(out, "END:VCALENDAR");
    return out;
}

std::optional<std::size_t> writeCalendar(const data::CZvDoc& doc, const std::filesystem::path& file,
                                         std::uint16_t brotherKey) {
    const auto events = assignmentEvents(doc, doc.currentWeek(), kCalendarWeeks, brotherKey);
    const data::TodayFields& today = doc.today();
    if (!data::replaceFileAtomically(file,
                                     calendarText(events, {today.year, today.month, today.day})))
        return std::nullopt;
    return events.size();
}

bool saveCalendar(const data::CZvDoc& doc, const std::filesystem::path& file,
                  platform::Prompt& prompt, std::uint16_t brotherKey) {
    const auto written = writeCalendar(doc, file, brotherKey);
    if (!written) {
        prompt.message(text::format(kNotWritten, file.string()), platform::PromptIcon::Error);
        return false;
    }
    prompt.message(text::format(kSaved, std::to_string(*written), file.string()),
                   platform::PromptIcon::Information);
    return true;
}

std::string calendarFileName(const data::CZvDoc& doc, std::uint16_t brotherKey) {
    std::string name(text::trimmed(nameOf(doc, brotherKey)));
    if (name.empty())
        return "vortraege.ics";
    std::replace(name.begin(), name.end(), ' ', '-');
    return "termine-" + safeFileStem(name) + ".ics";
}

} // namespace zelvo::exchange
