#pragma once
// The rules every planning page judges the schedule by: whether a brother is available in a
// week, whether he already has another duty there, what a special week permits, how a whole
// week is classified for the summary's colours, and the markers that show the results.
// Problems are only shown, never refused.
#include <cstdint>
#include <optional>
#include <string>

#include "data/week_table.hpp"
#include "reports/colour.hpp"

namespace zelvo::data {
class CZvDoc;
struct WeekRecord;
} // namespace zelvo::data

namespace zelvo::planning {

// Duty kinds of a brother in a week (0 = none / check all).
inline constexpr int kNoDuty = data::kDutyNone;
inline constexpr int kIncomingSpeaker = data::kDutyIncoming;
inline constexpr int kOutgoingSpeaker = data::kDutyOutgoingSpeaker;
inline constexpr int kChairman = data::kDutyChairmanOfWeek;
inline constexpr int kReader = data::kDutyReaderOfWeek;

// Week status, the summary's classification of a week.
inline constexpr int kStatusEmpty = 0;              // nothing planned
inline constexpr int kStatusReserved = 1;           // complete or reserved
inline constexpr int kStatusPartlyPlanned = 2;      // partly planned
inline constexpr int kStatusMissingSpeaker = 3;     // a planned speaker is unavailable
inline constexpr int kStatusUnconfirmed = 4;        // complete, visiting speaker not confirmed
inline constexpr int kStatusClash = 5;              // a brother with two duties, or an event clash
inline constexpr int kStatusOutgoingIncomplete = 6; // first outgoing slot lacks talk or host

// True unless the brother is marked unavailable in the week (index). Key 0 is available.
bool available(const data::CZvDoc& doc, std::uint16_t brotherKey, unsigned weekIndex);

// The kind of another duty the brother holds in the week, or 0. The duty of `kind` itself is
// not looked at (kind 0 looks at all four). Two outgoing slots of one brother are no clash.
int otherDuty(const data::CZvDoc& doc, std::uint16_t brotherKey, unsigned weekIndex, int kind);

// The number of weeks among the 55 from the current week in which the brother has any duty.
int dutyCount(const data::CZvDoc& doc, std::uint16_t brotherKey);

// The week status 0-6 of week index k.
int weekStatus(const data::CZvDoc& doc, unsigned weekIndex);

// The name of a duty kind in problem details: "Redner", "Redner außerhalb", "Vorsitzender",
// "Leser"; empty for any other kind.
std::string dutyName(int kind);

// The list marker in front of a brother's name: "* " when he is unavailable, else "# " when he
// has another duty than `kind`, else nothing.
std::string nameMarker(const data::CZvDoc& doc, std::uint16_t brotherKey, unsigned weekIndex,
                       int kind);

// Colour markers of the summary's cells.
enum class Mark { None, Unavailable, NotConfirmed, Clash };

// The text colour of a mark; none for Mark::None (the normal window text colour).
std::optional<reports::Colour> markColour(Mark mark);

// A home duty (chairman, reader) of the week: red when he is unavailable, else purple when
// he has another duty. Mark::None for key 0.
Mark dutyMark(const data::CZvDoc& doc, std::uint16_t brotherKey, unsigned weekIndex, int kind);
// The visiting speaker: red when unavailable, else purple when he has another duty, else blue
// when the week is not confirmed. Mark::None when no speaker is set.
Mark incomingSpeakerMark(const data::CZvDoc& doc, unsigned weekIndex);
// The first outgoing speaker: red when unavailable; else purple when he has another duty or
// the week is a convention or another-event week. Mark::None when the slot is empty.
Mark outgoingSpeakerMark(const data::CZvDoc& doc, unsigned weekIndex);

// Special weeks.
bool isConventionWeek(std::uint16_t flags);
bool isServiceWeek(std::uint16_t flags);
bool isOtherEventWeek(std::uint16_t flags);
// Any of convention, service week and other event.
bool isSpecialWeek(std::uint16_t flags);

enum class HomeDuty { Chairman, Host, Reader };
// Whether the week permits the duty: never in a convention week; in a service or other-event
// week only when its planned bit (chairman 0x10, host 0x20, reader 0x40) is set; else always.
bool homeDutyPermitted(std::uint16_t flags, HomeDuty duty);
// Whether the reader page asks for a reader: never in a service week, otherwise as permitted.
bool readerNeeded(std::uint16_t flags);

// Page legends of the markers.
enum class MarkerPage { Incoming, Outgoing, Chairman, Reader };
// The legend of "* ": "( * = Fehlender Redner ! )" on the incoming and outgoing pages,
// "* = Vorsitzender ist nicht verfügbar!" and "* = Angeforderter Redner ist nicht verfügbar!".
std::string unavailableLegend(MarkerPage page);
// The "# " label before and after some listed week carries the marker.
std::string clashLabelIdle();    // "# Planungsfehler"
std::string clashLabelProblem(); // "# Planungsproblem"

// Tells a page when its "# " state has changed since its previous rebuild, so that it sends a
// refresh request and the other pages redraw their markers.
class ClashStateWatch {
public:
    // Records the state of this rebuild; true when it differs from the previous one.
    bool rebuilt(bool anyClashMarker) {
        const bool changed = anyClashMarker != last_;
        last_ = anyClashMarker;
        return changed;
    }
    bool state() const { return last_; }

private:
    bool last_ = false;
};

} // namespace zelvo::planning
