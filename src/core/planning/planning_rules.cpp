/*
 * Judges the schedule without changing it: each function reads the document or a week's flags and
 * returns a status, a mark or a text. Availability and other duties are the two basic questions,
 * and the week status, list markers and cell marks are built on them. Where both problems apply to
 * one brother, unavailability is tested first and hides the second duty. The flag tests at the end
 * decide what a special week permits and also feed the week status.
 */
#include "planning/planning_rules.hpp"

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "text/strings.hpp"

namespace zelvo::planning {
namespace {

// The text id is this base plus the duty kind, so the kinds and the ids of the texts have to stay
// in step.
constexpr int kDutyNameBase = 1035;

const data::WeekRecord& weekOf(const data::CZvDoc& doc, unsigned weekIndex) {
    return doc.weeks().week(weekIndex);
}

} // namespace

bool available(const data::CZvDoc& doc, std::uint16_t brotherKey, unsigned weekIndex) {
    // Key 0 stands for an empty slot, which must not show up as a problem.
    if (brotherKey == 0) {
        return true;
    }
    // The unavailability data takes the week as index plus one: week index 4 is asked for as 5.
    return doc.unavailability().available(brotherKey, static_cast<std::uint16_t>(weekIndex + 1));
}

int otherDuty(const data::CZvDoc& doc, std::uint16_t brotherKey, unsigned weekIndex, int kind) {
    return doc.weeks().duty(brotherKey, weekIndex, kind);
}

int dutyCount(const data::CZvDoc& doc, std::uint16_t brotherKey) {
    return doc.weeks().dutyWeeks(brotherKey, doc.currentWeek());
}

// The first test that applies decides, so the order is the ranking: event weeks, empty weeks,
// problems with speakers, an incomplete outgoing slot, and only then how complete the week is.
int weekStatus(const data::CZvDoc& doc, unsigned weekIndex) {
    const data::WeekRecord& w = weekOf(doc, weekIndex);
    const std::uint16_t firstOut = w.outSpeaker[0];

    // Nothing but the first outgoing slot counts in such a week; a talk or chairman entered there
    // does not change the status.
    if (isConventionWeek(w.flags) || isOtherEventWeek(w.flags)) {
        return firstOut != 0 ? kStatusClash : kStatusReserved;
    }
    // A service week is never empty, even with nothing entered; it goes on to the tests below.
    if (w.talk == 0 && w.speaker == 0 && firstOut == 0 && w.chairman == 0 && w.host == 0 &&
        w.reader == 0 && !isServiceWeek(w.flags)) {
        return kStatusEmpty;
    }
    if (w.speaker != 0) {
        if (!available(doc, w.speaker, weekIndex)) {
            return kStatusMissingSpeaker;
        }
        if (otherDuty(doc, w.speaker, weekIndex, kIncomingSpeaker) != kNoDuty) {
            return kStatusClash;
        }
    }
    // Each slot is judged completely before the next: if the first speaker has a second duty and
    // the second speaker is unavailable, the result is kStatusClash.
    for (const std::uint16_t out : w.outSpeaker) {
        if (out == 0) {
            continue;
        }
        if (!available(doc, out, weekIndex)) {
            return kStatusMissingSpeaker;
        }
        if (otherDuty(doc, out, weekIndex, kOutgoingSpeaker) != kNoDuty) {
            return kStatusClash;
        }
    }
    if (firstOut != 0 && (w.outTalk[0] == 0 || w.outCongregation[0] == 0)) {
        return kStatusOutgoingIncomplete;
    }
    // A duty that the settings leave out of planning counts as done, or such weeks could never
    // become complete.
    const bool hostDone = w.host != 0 || doc.settings().planHospitality == 0;
    const bool readerDone = w.reader != 0 || doc.settings().planReader == 0;
    // Outgoing speakers are not needed for a complete week. With talk, speaker and chairman set,
    // both settings off and no problem found above, `confirmed` 0 gives kStatusUnconfirmed and any
    // other value kStatusReserved.
    if (w.talk != 0 && w.speaker != 0 && w.chairman != 0 && hostDone && readerDone) {
        return w.confirmed != 0 ? kStatusReserved : kStatusUnconfirmed;
    }
    // A service week needs only the duties whose planned bits are set. With neither bit it is
    // reserved at once; with the chairman bit and no chairman it falls through to partly planned.
    if (isServiceWeek(w.flags) &&
        (w.chairman != 0 || (w.flags & data::kWeekChairmanPlanned) == 0) &&
        (w.host != 0 || (w.flags & data::kWeekHospitalityPlanned) == 0)) {
        return kStatusReserved;
    }
    return kStatusPartlyPlanned;
}

std::string dutyName(int kind) {
    // The range test relies on the kinds being consecutive from kIncomingSpeaker to kReader.
    if (kind < kIncomingSpeaker || kind > kReader) {
        return {};
    }
    return text::str(kDutyNameBase + kind);
}

// Uses the same tests in the same order as dutyMark; change both together, or the lists and the
// coloured cells will disagree.
std::string nameMarker(const data::CZvDoc& doc, std::uint16_t brotherKey, unsigned weekIndex,
                       int kind) {
    if (brotherKey == 0) {
        return {};
    }
    if (!available(doc, brotherKey, weekIndex)) {
        return "* ";
    }
    if (otherDuty(doc, brotherKey, weekIndex, kind) != kNoDuty) {
        return "# ";
    }
    return {};
}

std::optional<reports::Colour> markColour(Mark mark) {
    switch (mark) {
    case Mark::None:
        return std::nullopt;
    case Mark::Unavailable:
        return reports::rgb(255, 0, 0);
    case Mark::NotConfirmed:
        return reports::rgb(0, 0, 255);
    case Mark::Clash:
        return reports::rgb(200, 2, 200);
    }
    // Reached only by a value outside the enum, as each case above returns.
    return std::nullopt;
}

Mark dutyMark(const data::CZvDoc& doc, std::uint16_t brotherKey, unsigned weekIndex, int kind) {
    if (brotherKey == 0) {
        return Mark::None;
    }
    if (!available(doc, brotherKey, weekIndex)) {
        return Mark::Unavailable;
    }
    if (otherDuty(doc, brotherKey, weekIndex, kind) != kNoDuty) {
        return Mark::Clash;
    }
    return Mark::None;
}

Mark incomingSpeakerMark(const data::CZvDoc& doc, unsigned weekIndex) {
    const data::WeekRecord& w = weekOf(doc, weekIndex);
    if (w.speaker == 0) {
        return Mark::None;
    }
    // A missing confirmation shows only when there is no graver mark, since a cell has one colour.
    const Mark m = dutyMark(doc, w.speaker, weekIndex, kIncomingSpeaker);
    if (m != Mark::None) {
        return m;
    }
    return w.confirmed == 0 ? Mark::NotConfirmed : Mark::None;
}

Mark outgoingSpeakerMark(const data::CZvDoc& doc, unsigned weekIndex) {
    const data::WeekRecord& w = weekOf(doc, weekIndex);
    const std::uint16_t out = w.outSpeaker[0];
    if (out == 0) {
        return Mark::None;
    }
    if (!available(doc, out, weekIndex)) {
        return Mark::Unavailable;
    }
    // The event test is why dutyMark is not used here. An unavailable speaker in a convention week
    // gets Mark::Unavailable, although weekStatus calls that week a clash.
    if (otherDuty(doc, out, weekIndex, kOutgoingSpeaker) != kNoDuty || isConventionWeek(w.flags) ||
        isOtherEventWeek(w.flags)) {
        return Mark::Clash;
    }
    return Mark::None;
}

bool isConventionWeek(std::uint16_t flags) {
    return (flags & data::kWeekConvention) != 0;
}

bool isServiceWeek(std::uint16_t flags) {
    return (flags & data::kWeekServiceWeek) != 0;
}

bool isOtherEventWeek(std::uint16_t flags) {
    return (flags & data::kWeekOtherEvent) != 0;
}

bool isSpecialWeek(std::uint16_t flags) {
    return isConventionWeek(flags) || isServiceWeek(flags) || isOtherEventWeek(flags);
}

bool homeDutyPermitted(std::uint16_t flags, HomeDuty duty) {
    // Comes before the planned bits are read, so a convention flag overrides them even when the
    // service week flag is set as well.
    if (isConventionWeek(flags)) {
        return false;
    }
    if (!isServiceWeek(flags) && !isOtherEventWeek(flags)) {
        return true;
    }
    switch (duty) {
    case HomeDuty::Chairman:
        return (flags & data::kWeekChairmanPlanned) != 0;
    case HomeDuty::Host:
        return (flags & data::kWeekHospitalityPlanned) != 0;
    case HomeDuty::Reader:
        return (flags & data::kWeekReaderPlanned) != 0;
    }
    return false;
}

bool readerNeeded(std::uint16_t flags) {
    // Stricter than homeDutyPermitted: a service week with the reader bit set permits a reader,
    // but none is asked for. An other-event week with that bit does ask for one.
    return !isServiceWeek(flags) && homeDutyPermitted(flags, HomeDuty::Reader);
}

// The sign in these texts is the one nameMarker puts before a name, so they must change together.
std::string unavailableLegend(MarkerPage page) {
    switch (page) {
    case MarkerPage::Incoming:
    case MarkerPage::Outgoing:
        return "( * = Fehlender Redner ! )";
    case MarkerPage::Chairman:
        return "* = Vorsitzender ist nicht verfügbar!";
    case MarkerPage::Reader:
        return "* = Angeforderter Redner ist nicht verfügbar!";
    }
    return {};
}

std::string clashLabelIdle() {
    return "# Planungsfehler";
}

std::string clashLabelProblem() {
    return "# Planungsproblem";
}

} // namespace zelvo::planning
