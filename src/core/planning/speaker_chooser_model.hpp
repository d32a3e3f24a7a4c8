#pragma once
// The speaker chooser "Redner" of the incoming talks: the speakers of all congregations, of a
// circuit or of one congregation who hold the talk asked for, each with his last visit. It
// refuses a speaker who is unavailable in the week.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "planning/incoming_page_model.hpp"
#include "planning/planning_dialogs.hpp"

namespace zelvo::data {
class CZvDoc;
class WeekTable;
struct WeekRecord;
} // namespace zelvo::data
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::planning {

// The title of both visit choosers: the week's date (long month name and year), and
// " - Vortrag " with the talk number label when the week has a talk.
std::string visitChooserTitle(const data::CZvDoc& doc, unsigned weekIndex);

// The circuit list of both visit choosers: "Alle Kreise", then every circuit; keys alike, 0 for
// "Alle Kreise".
struct CircuitList {
    std::vector<std::string> texts;
    std::vector<std::uint16_t> keys;
};
CircuitList circuitList(const data::CZvDoc& doc);

// For every key: the week index + 1 of the latest week whose `field` holds it, searching back
// from week index `from` to the week after the first week held; 0 where none does. One pass
// over the weeks, so that a chooser need not search again for each of its rows.
std::vector<unsigned> latestWeeks(const data::WeekTable& weeks, unsigned from,
                                  std::uint16_t data::WeekRecord::*field);

// How a press of OK (or a double click) ends.
enum class ChooserOutcome { Open, Accepted, Cancelled };

class SpeakerChooserModel {
public:
    static constexpr unsigned kLastVisitLookAhead = 20;

    SpeakerChooserModel(data::CZvDoc& doc, platform::Prompt& prompt, PlanningDialogs& dialogs,
                        SpeakerChoiceRequest request);

    const std::string& title() const { return request_.title; }
    static const std::vector<std::string>& headings(); // "Redner", "Versammlung", "Letzter Besuch"
    static const std::vector<int>& tabStops();         // 132, 302

    // The circuit and congregation lists; hidden when the request names a congregation.
    bool listsVisible() const { return request_.congregationKey == 0; }
    const std::vector<std::string>& circuits() const { return circuits_.texts; }
    int circuit() const { return circuit_; }
    void chooseCircuit(int index);
    const std::vector<std::string>& congregations() const { return congregationTexts_; }
    int congregation() const { return congregation_; }
    void chooseCongregation(int index);

    // The speakers listed.
    struct Row {
        std::string text;
        std::uint16_t key = 0;
        bool unavailable = false;
        unsigned lastVisit = 0; // week index + 1 of his last visit; 0 for none
    };
    const std::vector<Row>& rows() const { return rows_; }
    int selectedRow() const { return selected_; }
    void selectRow(int row);

    // The controls of the selected speaker.
    const PageButton& takeTalkButton() const { return takeTalk_; }
    const PageButton& reviewButton() const { return review_; }
    const PageButton& availabilityButton() const { return availability_; }
    const PageButton& contactButton() const { return contact_; }
    const std::string& remark() const { return remark_; }

    // "Nehme einen Vortrag von  ": the talk chooser for his talks; on OK the week takes the
    // talk at once and the chooser goes on as on OK.
    ChooserOutcome pressTakeTalk();
    void pressReview();
    void pressAvailability();
    void pressContact();
    // OK or a double click: cancelled without a selection, refused (the dialog stays open)
    // for a speaker unavailable in the week, else accepted.
    ChooserOutcome ok();

    // The choice once accepted.
    const std::optional<SpeakerChoice>& choice() const { return choice_; }

private:
    void fillCongregations();
    void fillSpeakers();
    void clearDetails();
    void showDetails();
    ChooserOutcome accept();

    data::CZvDoc* doc_;
    platform::Prompt* prompt_;
    PlanningDialogs* dialogs_;
    SpeakerChoiceRequest request_;

    CircuitList circuits_;
    int circuit_ = 0;
    std::vector<std::string> congregationTexts_;
    std::vector<std::uint16_t> congregationKeys_; // 0 for the entry that stands for all
    int congregation_ = 0;
    // Week index + 1 of each brother's last visit, by key.
    std::vector<unsigned> lastVisitOf_;

    std::vector<Row> rows_;
    int selected_ = -1;
    PageButton takeTalk_;
    PageButton review_;
    PageButton availability_;
    PageButton contact_;
    std::string remark_;
    std::optional<int> chosenTalk_;
    std::optional<SpeakerChoice> choice_;
};

} // namespace zelvo::planning
