#include "planning/special_event_editor_model.hpp"

#include <algorithm>
#include <utility>

#include "data/czv_doc.hpp"
#include "data/event_table.hpp"
#include "editors/field_text.hpp"
#include "platform/prompt.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::planning {
namespace {

// Week date forms.
constexpr unsigned kRowDateForm = 0x0A;      // short month name and year
constexpr unsigned kQuestionDateForm = 0x02; // long month name and year

constexpr std::uint16_t kKindBits =
    data::kWeekConvention | data::kWeekServiceWeek | data::kWeekOtherEvent;
constexpr std::uint16_t kPermissionBits =
    data::kWeekChairmanPlanned | data::kWeekHospitalityPlanned | data::kWeekReaderPlanned;

std::string brotherName(const data::CZvDoc& doc, std::uint16_t key) {
    return key == 0 ? std::string() : doc.brothers().displayNameOfKey(key, false);
}

} // namespace

EventKind eventKindOf(std::uint16_t flags) {
    if ((flags & data::kWeekConvention) != 0) {
        return EventKind::Convention;
    }
    if ((flags & data::kWeekServiceWeek) != 0) {
        return EventKind::ServiceWeek;
    }
    if ((flags & data::kWeekOtherEvent) != 0) {
        return EventKind::Other;
    }
    return EventKind::None;
}

std::uint16_t eventKindBit(EventKind kind) {
    switch (kind) {
    case EventKind::Convention:
        return data::kWeekConvention;
    case EventKind::ServiceWeek:
        return data::kWeekServiceWeek;
    case EventKind::Other:
        return data::kWeekOtherEvent;
    case EventKind::None:
        break;
    }
    return 0;
}

std::string defaultEventText(EventKind kind) {
    switch (kind) {
    case EventKind::Convention:
        return "Kongress";
    case EventKind::ServiceWeek:
        return "Dienstwoche";
    case EventKind::Other:
        return "Besondere Ereignisse";
    case EventKind::None:
        break;
    }
    return {};
}

std::uint16_t defaultPermissions(EventKind kind) {
    return kind == EventKind::ServiceWeek
               ? static_cast<std::uint16_t>(data::kWeekChairmanPlanned |
                                            data::kWeekHospitalityPlanned)
               : std::uint16_t{0};
}

bool permissionOffered(EventKind kind, HomeDuty duty) {
    switch (kind) {
    case EventKind::ServiceWeek:
        return duty != HomeDuty::Reader;
    case EventKind::Other:
        return true;
    case EventKind::Convention:
    case EventKind::None:
        break;
    }
    return false;
}

std::uint16_t permissionBit(HomeDuty duty) {
    switch (duty) {
    case HomeDuty::Chairman:
        return data::kWeekChairmanPlanned;
    case HomeDuty::Host:
        return data::kWeekHospitalityPlanned;
    case HomeDuty::Reader:
        return data::kWeekReaderPlanned;
    }
    return 0;
}

Cancellations cancellationCheck(const data::WeekRecord& week, std::uint16_t eventFlags) {
    Cancellations c;
    c.incoming = week.speaker != 0 || week.talk != 0 || week.congregation != 0;
    c.chairman = week.chairman != 0 && (eventFlags & data::kWeekChairmanPlanned) == 0;
    c.host = week.host != 0 && (eventFlags & data::kWeekHospitalityPlanned) == 0;
    c.reader = week.reader != 0 && (eventFlags & data::kWeekReaderPlanned) == 0;
    return c;
}

void cancelAssignments(data::WeekRecord& week, const Cancellations& cancel) {
    if (cancel.incoming) {
        week.speaker = 0;
        week.talk = 0;
        week.congregation = 0;
    }
    if (cancel.chairman) {
        week.chairman = 0;
    }
    if (cancel.host) {
        week.host = 0;
    }
    if (cancel.reader) {
        week.reader = 0;
    }
}

std::string cancellationQuestion(const data::CZvDoc& doc, unsigned weekIndex,
                                 const std::string& eventText, const Cancellations& cancel) {
    const data::WeekRecord& w = doc.weeks().week(weekIndex);
    std::string q = text::format("Hinzufügen von %1 wird folgende Änderungen in %2 Planung "
                                 "erfordern:    \n\n",
                                 eventText, doc.weekText(weekIndex + 1, kQuestionDateForm, 0));
    const auto line = [&q](const char* pattern, const std::string& name) {
        q += text::format(pattern, name) + "\n";
    };
    if (cancel.incoming) {
        line("* Abbrechen Cancel Örtliche Redner %1 *", brotherName(doc, w.speaker));
    }
    if (cancel.chairman) {
        line("* Abbrechen Vorsitzender %1 *", brotherName(doc, w.chairman));
    }
    if (cancel.host) {
        line("* Abbrechen Bewirtung %1 *", doc.hosts().nameOfKey(w.host));
    }
    if (cancel.reader) {
        // The reader's line has always said "Redner".
        line("* Abbrechen Redner %1 *", brotherName(doc, w.reader));
    }
    q += "\nKlick OK um die Änderungen zu akzeptieren oder ABBRECHEN um einen anderen Termin zu "
         "wählen.\n\n";
    return q;
}

SpecialEventEditor::SpecialEventEditor(data::CZvDoc& doc, platform::Prompt& prompt,
                                       std::optional<data::SpecialEventRecord> edited)
    : doc_(&doc), prompt_(&prompt), editing_(edited.has_value()) {
    const unsigned c = doc.currentWeek();
    for (unsigned k = c; k < c + kWeeks; ++k) {
        rowWeeks_.push_back(k);
    }
    if (edited) {
        const unsigned k = edited->weekIndex;
        if (k < c) {
            rowWeeks_.insert(rowWeeks_.begin(), k);
        } else if (k >= c + kWeeks) {
            rowWeeks_.push_back(k);
        }
        const auto at = std::find(rowWeeks_.begin(), rowWeeks_.end(), k);
        selectedWeekRow_ = static_cast<int>(at - rowWeeks_.begin()) + 1;
        kind_ = eventKindOf(edited->flags);
        permissions_ = static_cast<std::uint16_t>(edited->flags & kPermissionBits);
        text_ = edited->text;
        topic_ = edited->topic;
    }
    weekRows_.push_back("Wähle Woche");
    for (const unsigned k : rowWeeks_) {
        weekRows_.push_back(doc.weekText(k + 1, kRowDateForm, 0));
    }
}

std::string SpecialEventEditor::title() {
    return "Außergewöhnliche Termine";
}

std::string SpecialEventEditor::kindCaption(EventKind kind) {
    // An other event is entered as "Andere" and listed as "Besondere Ereignisse".
    return kind == EventKind::Other ? std::string("Andere") : defaultEventText(kind);
}

std::string SpecialEventEditor::permissionHeading() {
    return " Planung erlaubt ";
}

std::string SpecialEventEditor::permissionCaption(HomeDuty duty) {
    switch (duty) {
    case HomeDuty::Chairman:
        return "Vorsitz";
    case HomeDuty::Host:
        return "Bewirtung";
    case HomeDuty::Reader:
        return "Leser";
    }
    return {};
}

std::string SpecialEventEditor::textLabel() {
    return "Redner oder Termin";
}

std::string SpecialEventEditor::topicLabel() {
    return "Vortragsthema";
}

std::string SpecialEventEditor::noWeekMessage() {
    return "Bitte wähle eine Woche";
}

std::string SpecialEventEditor::noKindMessage() {
    return "Bitte wähle einen Termin";
}

void SpecialEventEditor::selectWeekRow(int row) {
    if (row >= 0 && row < static_cast<int>(weekRows_.size())) {
        selectedWeekRow_ = row;
    }
}

std::optional<unsigned> SpecialEventEditor::weekOfRow(int row) const {
    if (row < 1 || row > static_cast<int>(rowWeeks_.size())) {
        return std::nullopt;
    }
    return rowWeeks_[static_cast<std::size_t>(row - 1)];
}

void SpecialEventEditor::chooseKind(EventKind kind) {
    if (kind == EventKind::None) {
        return;
    }
    kind_ = kind;
    permissions_ = defaultPermissions(kind);
    text_ = defaultEventText(kind);
}

bool SpecialEventEditor::permissionsVisible() const {
    return permissionVisible(HomeDuty::Chairman) || permissionVisible(HomeDuty::Host) ||
           permissionVisible(HomeDuty::Reader);
}

void SpecialEventEditor::setPermitted(HomeDuty duty, bool on) {
    const std::uint16_t bit = permissionBit(duty);
    permissions_ = static_cast<std::uint16_t>(on ? (permissions_ | bit) : (permissions_ & ~bit));
}

bool SpecialEventEditor::accept() {
    accepted_ = false;
    const auto week = chosenWeek();
    if (!week) {
        prompt_->message(noWeekMessage());
        return false;
    }
    if (kind_ == EventKind::None) {
        prompt_->message(noKindMessage());
        return false;
    }
    if (!editors::acceptStorable(text_, *prompt_) || !editors::acceptStorable(topic_, *prompt_)) {
        return false;
    }
    // A full table would drop the event after its week's assignments were cancelled.
    const data::SpecialEventTable& events = doc_->specialEvents();
    if (events.find(*week) == 0 && events.size() >= events.capacity()) {
        prompt_->message("In dieser Sitzung können keine weiteren Termine gespeichert werden. "
                         "Bitte speichere die Planung mit OK und starte Zelvo neu.");
        return false;
    }

    std::uint16_t flags = eventKindBit(kind_);
    for (const HomeDuty duty : {HomeDuty::Chairman, HomeDuty::Host, HomeDuty::Reader}) {
        // A box the kind does not show counts as off.
        if (permissionVisible(duty) && permitted(duty)) {
            flags = static_cast<std::uint16_t>(flags | permissionBit(duty));
        }
    }
    data::SpecialEventRecord r;
    r.weekIndex = static_cast<std::uint16_t>(*week);
    r.flags = static_cast<std::uint16_t>(flags & (kKindBits | kPermissionBits));
    r.text = std::string(text::utf8Prefix(text_, kTextChars));
    r.topic = std::string(text::utf8Prefix(topic_, kTopicChars));

    data::WeekRecord& w = doc_->weeks().week(*week);
    const Cancellations cancel = cancellationCheck(w, r.flags);
    if (cancel.any()) {
        const platform::PromptAnswer answer =
            prompt_->ask({cancellationQuestion(*doc_, *week, r.text, cancel),
                          platform::PromptButtons::OkCancel,
                          platform::PromptAnswer::Ok,
                          platform::PromptIcon::Question,
                          {}});
        if (answer != platform::PromptAnswer::Ok) {
            return false;
        }
        cancelAssignments(w, cancel);
    }
    record_ = std::move(r);
    accepted_ = true;
    return true;
}

} // namespace zelvo::planning
