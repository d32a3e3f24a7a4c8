#include "planning/visiting_congregation_chooser_model.hpp"

#include <utility>

#include "data/czv_doc.hpp"

namespace zelvo::planning {
namespace {

constexpr unsigned kVisitDateForm = 0x0A; // short month name and year

} // namespace

VisitingCongregationChooserModel::VisitingCongregationChooserModel(
    const data::CZvDoc& doc, PlanningDialogs& dialogs, CongregationChoiceRequest request)
    : doc_(&doc), dialogs_(&dialogs), request_(std::move(request)) {
    circuitTexts_.push_back("Alle Kreise");
    circuitKeys_.push_back(0);
    for (std::size_t i = 0; i < doc.circuits().size(); ++i) {
        circuitTexts_.push_back(doc.circuits().name(i));
        circuitKeys_.push_back(doc.circuits().at(i).key);
    }
    // Each congregation's latest visit, in one pass back from 25 weeks past the first shown
    // week to the week after the first week held.
    lastVisitOf_.assign(std::size_t{0xFFFF} + 1, 0);
    const data::WeekTable& weeks = doc.weeks();
    for (unsigned k = doc.firstShownWeek() + kLastVisitLookAhead; k > weeks.first(); --k) {
        if (!weeks.inWindow(k)) {
            continue;
        }
        const std::uint16_t congregation = weeks.week(k).congregation;
        if (congregation != 0 && lastVisitOf_[congregation] == 0) {
            lastVisitOf_[congregation] = k + 1;
        }
    }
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
    const std::uint16_t circuitKey = circuitKeys_[static_cast<std::size_t>(circuit_)];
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
    if (index < 0 || index >= static_cast<int>(circuitTexts_.size())) {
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
