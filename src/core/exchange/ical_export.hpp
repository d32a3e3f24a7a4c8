#pragma once
// The coming weeks as an iCalendar file (RFC 5545) for the calendars of phones and mail
// programs: one event per assignment (the visiting talk, chairman, reader, host, each of our
// speakers elsewhere) at the meeting time of the congregation where it takes place. Events keep
// their UID from export to export, so importing the file again updates them instead of adding
// them twice. Times are local ("floating"), as the meeting times are.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <filesystem>

#include "platform/clock.hpp"

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::exchange {

// Weeks the calendar reaches, from the current week.
inline constexpr unsigned kCalendarWeeks = 26;
// An event lasts as long as the meeting.
inline constexpr int kMeetingMinutes = 105;

struct CalendarEvent {
    std::string uid;
    platform::LocalDate date;
    // Minutes after midnight; nullopt when the meeting time cannot be read: a whole-day event.
    std::optional<int> startMinute;
    std::string summary;
    std::string location;
    std::string description;
};

// "10:00", "9.30", "9:30 Uhr", "19h30", "10" as minutes after midnight; nullopt for a text
// that names no time of day.
std::optional<int> meetingMinute(std::string_view meetingTime);

// The events of the weeks first ... first + count - 1, in week order and within a week in the
// order talk, chairman, reader, host, slots 0 to 5. With a brother key only his assignments
// (speaker, chairman, reader, speaker elsewhere).
std::vector<CalendarEvent> assignmentEvents(const data::CZvDoc& doc, unsigned firstWeek,
                                            unsigned count, std::uint16_t brotherKey = 0);

// The whole file: VCALENDAR with one VEVENT per event, lines ending in CR LF, folded so that no
// line is longer than 75 octets (never inside a UTF-8 character), texts escaped. `stamp` is the
// DTSTAMP of every event (midnight UTC of that day).
std::string calendarText(const std::vector<CalendarEvent>& events, platform::LocalDate stamp);

// Writes the kCalendarWeeks weeks from the current one into the file (replaced whole); with a
// brother key only his assignments. The number of events written, or nothing when the file
// cannot be written. The window and zelvo-tool ical both write through this.
std::optional<std::size_t> writeCalendar(const data::CZvDoc& doc, const std::filesystem::path& file,
                                         std::uint16_t brotherKey = 0);

// What "Termine als Kalender speichern" writes: the kCalendarWeeks weeks from the current one
// into the file (replaced whole), then says how many events went where, or that the file
// cannot be written. True when it was written. With a brother key only his assignments, the
// file he puts into his own calendar.
bool saveCalendar(const data::CZvDoc& doc, const std::filesystem::path& file,
                  platform::Prompt& prompt, std::uint16_t brotherKey = 0);

// The name the file chooser proposes: "vortraege.ics" for the whole calendar,
// "termine-<first name>-<last name>.ics" for one brother's.
std::string calendarFileName(const data::CZvDoc& doc, std::uint16_t brotherKey);

// A property line folded as the file needs it, CR LF after each part.
std::string foldedLine(std::string_view line);
// TEXT value escaping: backslash, semicolon, comma and line breaks.
std::string escapedText(std::string_view text);

} // namespace zelvo::exchange
