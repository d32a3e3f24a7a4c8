#include "planning/visiting_congregation_chooser_model.hpp"

#include <utility>

#include "data/czv_doc.hpp"

namespace zelvo::planning {
namespace {

constexpr unsigned kVisitDateForm = 0x0A; // short month name and year

} // namespace

VisitingCongregationChooserModel::VisitingCongregationChooserModel(
    const data::CZvDoc& doc, PlanningDialogs& dialogs, CongregationChoiceRequest request)
    : doc_(&doc), dialogs_(&dialogs), request_(std::move(request)), circuits_(circuitList(doc)),
      lastVisitOf_(latestWeeks(doc.weeks(), doc.firstShownWeek() + kLastVisitLookAhead,
                               &data::WeekRecord::congregation)) {
    fill();
}

const std::vector<std::string>& VisitingCongregationChooserModel::headings() {
    static const std::vector<std::string> h{"Versammlung ( Redner )", "Letzter Besuch ( Vortrag )",
                                            "Woche"};
    return h;
}

const std::vector<int>& VisitingCongregationChooserModel::tabStops() {
    static const std::vector<int> stops{170, 310};
    return stops;
}

void VisitingCongregationChooserModel::fill() {
    rows_.clear();
    selected_ = -1;
    findSpeaker_ = {};
    const data::CongregationTable& congregations = doc_->congregations();
    const std::uint16_t circuitKey = circuits_.keys[static_cast<std::size_t>(circuit_)];
    for (std::size_t i = 0; i < congregations.size(); ++i) {
        const data::CongregationEntry& c = congregations.at(i);
        if (circuitKey != 0 && c.circuitKey != circuitKey) {
            continue;
        }
        const std::size_t speakers = doc_->brothers().countWithTalk(c.key, request_.talk);
        if (speakers == 0) {
            continue;
        }
        Row row;
        row.key = c.key;
        row.speakers = speakers;
        row.text = congregations.displayName(i) + " ( " + std::to_string(speakers) + " ) \t";
        if (const unsigned visit = lastVisitOf_[c.key]; visit != 0) {
            const data::WeekRecord& w = doc_->weeks().week(visit - 1);
            row.text += doc_->brothers().displayNameOfKey(w.speaker, false);
            if (w.talk != 0) {
                row.text += " ( " + weekTalkLabel(w.talk) + " ) ";
            }
            row.text += '\t';
            row.text += doc_->weekText(visit, kVisitDateForm, 0);
        }
        rows_.push_back(std::move(row));
    }
}

void VisitingCongregationChooserModel::chooseCircuit(int index) {
    if (index < 0 || index >= static_cast<int>(circuits_.texts.size())) {
        return;
    }
    circuit_ = index;
    fill();
}

void VisitingCongregationChooserModel::selectRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        selected_ = -1;
        findSpeaker_ = {};
        return;
    }
    selected_ = row;
    findSpeaker_.caption =
        "Suche einen Redner aus " +
        doc_->congregations().displayNameOfKey(rows_[static_cast<std::size_t>(row)].key);
    findSpeaker_.visible = true;
}

ChooserOutcome VisitingCongregationChooserModel::pressFindSpeaker() {
    if (selected_ < 0) {
        return ChooserOutcome::Open;
    }
    const std::uint16_t key = rows_[static_cast<std::size_t>(selected_)].key;
    SpeakerChoiceRequest speakerRequest;
    speakerRequest.title = request_.title;
    speakerRequest.weekIndex = request_.weekIndex;
    speakerRequest.talk = request_.talk;
    speakerRequest.currentSpeaker = doc_->weeks().week(request_.weekIndex).speaker;
    speakerRequest.congregationKey = key;
    const std::optional<SpeakerChoice> speaker = dialogs_->chooseSpeaker(speakerRequest);
    if (!speaker || speaker->speakerKey == 0) {
        return ChooserOutcome::Open;
    }
    choice_ = CongregationChoice{key, speaker};
    return ChooserOutcome::Accepted;
}

ChooserOutcome VisitingCongregationChooserModel::ok() {
    if (selected_ < 0) {
        return ChooserOutcome::Cancelled;
    }
    choice_ = CongregationChoice{rows_[static_cast<std::size_t>(selected_)].key, std::nullopt};
    return ChooserOutcome::Accepted;
}

} // namespace zelvo::planning
