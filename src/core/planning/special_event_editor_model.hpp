#pragma once
// The editor "Außergewöhnliche Termine" that enters one convention, service week or other
// event: its week among the next 104, its kind, what may still be planned in it and its texts.
// OK checks which assignments of the week the event would cancel and cancels them only after
// the user has accepted the list in a question box.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records.hpp"
#include "planning/planning_rules.hpp"

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::planning {

// The kinds of special event; None until the user chooses one.
enum class EventKind { None, Convention, ServiceWeek, Other };

// The kind whose bit the flags hold (convention before service week before other event).
EventKind eventKindOf(std::uint16_t flags);
// The week flag bit of a kind (0 for None).
std::uint16_t eventKindBit(EventKind kind);
// The text an event of the kind starts with: "Kongress", "Dienstwoche", "Besondere Ereignisse".
std::string defaultEventText(EventKind kind);
// The planned bits a kind starts with: a service week plans chairman and hospitality.
std::uint16_t defaultPermissions(EventKind kind);
// Whether the editor offers the permission for the kind: none for a convention, chairman and
// hospitality for a service week, all three for another event.
bool permissionOffered(EventKind kind, HomeDuty duty);
// The planned bit of a home duty (chairman 0x10, host 0x20, reader 0x40).
std::uint16_t permissionBit(HomeDuty duty);

// What an event would cancel in its week. Outgoing speakers are never cancelled.
struct Cancellations {
    bool incoming = false; // the visiting speaker, his talk and congregation
    bool chairman = false;
    bool host = false;
    bool reader = false;
    bool any() const { return incoming || chairman || host || reader; }
    bool operator==(const Cancellations&) const = default;
};

// The assignments of the week that an event with these flags does not permit: every event
// cancels the visit; chairman, host and reader go unless their planned bit is set.
Cancellations cancellationCheck(const data::WeekRecord& week, std::uint16_t eventFlags);
// Clears what the check found. The request, confirmation and reminder marks of the visit stay.
void cancelAssignments(data::WeekRecord& week, const Cancellations& cancel);
// The question that lists the cancellations before they are made.
std::string cancellationQuestion(const data::CZvDoc& doc, unsigned weekIndex,
                                 const std::string& eventText, const Cancellations& cancel);

class SpecialEventEditor {
public:
    static constexpr int kWeeks = 104;
    static constexpr std::size_t kTextChars = 38;
    static constexpr std::size_t kTopicChars = 94;

    // A new event when `edited` is empty, else a copy of that event to change.
    SpecialEventEditor(data::CZvDoc& doc, platform::Prompt& prompt,
                       std::optional<data::SpecialEventRecord> edited = std::nullopt);

    static std::string title();                          // "Außergewöhnliche Termine"
    static std::string kindCaption(EventKind kind);      // "Kongress", "Dienstwoche", "Andere"
    static std::string permissionHeading();              // " Planung erlaubt "
    static std::string permissionCaption(HomeDuty duty); // "Vorsitz", "Bewirtung", "Leser"
    static std::string textLabel();                      // "Redner oder Termin"
    static std::string topicLabel();                     // "Vortragsthema"
    static std::string noWeekMessage();                  // "Bitte wähle eine Woche"
    static std::string noKindMessage();                  // "Bitte wähle einen Termin"

    bool editing() const { return editing_; }

    // The week list: "Wähle Woche", then the weeks from the current week on (form 10). An
    // edited event whose week lies outside them keeps its week as a row of its own, first
    // for a past week and last for a later one, so that changing its texts keeps its week.
    const std::vector<std::string>& weekRows() const { return weekRows_; }
    int selectedWeekRow() const { return selectedWeekRow_; }
    void selectWeekRow(int row);
    // The week index of a row; nothing for "Wähle Woche".
    std::optional<unsigned> weekOfRow(int row) const;
    std::optional<unsigned> chosenWeek() const { return weekOfRow(selectedWeekRow_); }

    // The kind buttons: choosing one sets the default permissions and the default text.
    EventKind kind() const { return kind_; }
    void chooseKind(EventKind kind);

    // " Planung erlaubt ": shown for a service week and another event.
    bool permissionsVisible() const;
    bool permissionVisible(HomeDuty duty) const { return permissionOffered(kind_, duty); }
    bool permitted(HomeDuty duty) const { return (permissions_ & permissionBit(duty)) != 0; }
    void setPermitted(HomeDuty duty, bool on);

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const std::string& topic() const { return topic_; }
    void setTopic(std::string topic) { topic_ = std::move(topic); }

    // OK: false (with a message, or after Abbrechen in the question) keeps the editor open.
    // True closes it; record() is then the event to store and the week's cancelled
    // assignments are already cleared in the week table.
    bool accept();
    // Whether the last accept() closed the editor.
    bool accepted() const { return accepted_; }
    const data::SpecialEventRecord& record() const { return record_; }

private:
    data::CZvDoc* doc_;
    platform::Prompt* prompt_;
    bool editing_ = false;
    std::vector<unsigned> rowWeeks_; // the week of each row after "Wähle Woche"
    std::vector<std::string> weekRows_;
    int selectedWeekRow_ = 0;
    EventKind kind_ = EventKind::None;
    std::uint16_t permissions_ = 0;
    std::string text_;
    std::string topic_;
    data::SpecialEventRecord record_;
    bool accepted_ = false;
};

} // namespace zelvo::planning
