#pragma once
// The congregation chooser "Versammlung ( Redner )" of the incoming talks: the congregations of
// all circuits or of one that have a speaker of the talk asked for, each with the number of such
// speakers and its last visit. From it the speaker chooser can be opened for one congregation.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "planning/planning_dialogs.hpp"
#include "planning/speaker_chooser_model.hpp"

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::planning {

class VisitingCongregationChooserModel {
public:
    static constexpr unsigned kLastVisitLookAhead = 25;

    VisitingCongregationChooserModel(const data::CZvDoc& doc, PlanningDialogs& dialogs,
                                     CongregationChoiceRequest request);

    const std::string& title() const { return request_.title; }
    // "Versammlung ( Redner )", "Letzter Besuch ( Vortrag )", "Woche".
    static const std::vector<std::string>& headings();
    static const std::vector<int>& tabStops(); // 170, 310

    // "Alle Kreise", then every circuit.
    const std::vector<std::string>& circuits() const { return circuits_.texts; }
    int circuit() const { return circuit_; }
    void chooseCircuit(int index);

    struct Row {
        std::string text;
        std::uint16_t key = 0;
        std::size_t speakers = 0; // of the talk asked for (any talk for 0)
    };
    const std::vector<Row>& rows() const { return rows_; }
    int selectedRow() const { return selected_; }
    void selectRow(int row);

    // "Suche einen Redner aus " and the selected congregation's name.
    const PageButton& findSpeakerButton() const { return findSpeaker_; }
    // Opens the speaker chooser for this congregation; accepted when a speaker was chosen.
    ChooserOutcome pressFindSpeaker();
    // OK or a double click: cancelled without a selection, else accepted.
    ChooserOutcome ok();

    const std::optional<CongregationChoice>& choice() const { return choice_; }

private:
    void fill();

    const data::CZvDoc* doc_;
    PlanningDialogs* dialogs_;
    CongregationChoiceRequest request_;
    CircuitList circuits_;
    int circuit_ = 0;
    // Week index + 1 of each congregation's last visit, by key.
    std::vector<unsigned> lastVisitOf_;
    std::vector<Row> rows_;
    int selected_ = -1;
    PageButton findSpeaker_;
    std::optional<CongregationChoice> choice_;
};

} // namespace zelvo::planning
