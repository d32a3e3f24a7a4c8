#include "planning/speaker_chooser_model.hpp"

#include <utility>

#include "data/czv_doc.hpp"
#include "planning/planning_rules.hpp"
#include "platform/prompt.hpp"

namespace zelvo::planning {
namespace {

constexpr unsigned kTitleDateForm = 0x02; // long month name and year
constexpr unsigned kVisitDateForm = 0x0A; // short month name and year

std::string trimRemark(const std::string& remark) {
    std::size_t at = 0;
    while (at < remark.size() && (remark[at] == '!' || remark[at] == ' ')) {
        ++at;
    }
    return remark.substr(at);
}

} // namespace

std::string visitChooserTitle(const data::CZvDoc& doc, unsigned weekIndex) {
    std::string title = doc.weekText(weekIndex + 1, kTitleDateForm, 0);
    const int talk = doc.weeks().week(weekIndex).talk;
    if (talk != 0) {
        title += " - Vortrag " + weekTalkLabel(talk);
    }
    return title;
}

CircuitList circuitList(const data::CZvDoc& doc) {
    CircuitList list{{"Alle Kreise"}, {0}};
    for (std::size_t i = 0; i < doc.circuits().size(); ++i) {
        list.texts.push_back(doc.circuits().name(i));
        list.keys.push_back(doc.circuits().at(i).key);
    }
    return list;
}

std::vector<unsigned> latestWeeks(const data::WeekTable& weeks, unsigned from,
                                  std::uint16_t data::WeekRecord::*field) {
    std::vector<unsigned> latest(std::size_t{0xFFFF} + 1, 0);
    for (unsigned k = from; k > weeks.first(); --k) {
        if (!weeks.inWindow(k)) {
            continue;
        }
        const std::uint16_t key = weeks.week(k).*field;
        if (key != 0 && latest[key] == 0) {
            latest[key] = k + 1;
        }
    }
    return latest;
}

SpeakerChooserModel::SpeakerChooserModel(data::CZvDoc& doc, platform::Prompt& prompt,
                                         PlanningDialogs& dialogs, SpeakerChoiceRequest request)
    : doc_(&doc), prompt_(&prompt), dialogs_(&dialogs), request_(std::move(request)),
      circuits_(circuitList(doc)),
      lastVisitOf_(latestWeeks(doc.weeks(), doc.firstShownWeek() + kLastVisitLookAhead,
                               &data::WeekRecord::speaker)) {
    fillCongregations();
    fillSpeakers();
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        if (request_.currentSpeaker != 0 && rows_[r].key == request_.currentSpeaker) {
            selectRow(static_cast<int>(r));
            break;
        }
    }
}

const std::vector<std::string>& SpeakerChooserModel::headings() {
    static const std::vector<std::string> h{"Redner", "Versammlung", "Letzter Besuch"};
    return h;
}

const std::vector<int>& SpeakerChooserModel::tabStops() {
    static const std::vector<int> stops{132, 302};
    return stops;
}

void SpeakerChooserModel::fillCongregations() {
    congregationTexts_.clear();
    congregationKeys_.clear();
    const data::CongregationTable& congregations = doc_->congregations();
    const std::uint16_t circuitKey = circuits_.keys[static_cast<std::size_t>(circuit_)];
    if (circuitKey == 0) {
        congregationTexts_.push_back("Alle Versammlungen");
        congregationKeys_.push_back(0);
        for (std::size_t i = 0; i < congregations.size(); ++i) {
            congregationTexts_.push_back(congregations.displayName(i));
            congregationKeys_.push_back(congregations.at(i).key);
        }
    } else {
        std::vector<std::string> names;
        std::vector<std::uint16_t> keys;
        for (std::size_t i = 0; i < congregations.size(); ++i) {
            if (congregations.at(i).circuitKey == circuitKey) {
                names.push_back(congregations.displayName(i));
                keys.push_back(congregations.at(i).key);
            }
        }
        congregationTexts_.push_back(std::to_string(names.size()) + " Versammlungen im Kreis " +
                                     circuits_.texts[static_cast<std::size_t>(circuit_)]);
        congregationKeys_.push_back(0);
        congregationTexts_.insert(congregationTexts_.end(), names.begin(), names.end());
        congregationKeys_.insert(congregationKeys_.end(), keys.begin(), keys.end());
    }
    congregation_ = 0;
}

void SpeakerChooserModel::fillSpeakers() {
    rows_.clear();
    selected_ = -1;
    clearDetails();
    const data::BrotherTable& brothers = doc_->brothers();
    const data::CongregationTable& congregations = doc_->congregations();
    const unsigned week = request_.weekIndex;
    const std::uint16_t circuitKey =
        request_.congregationKey != 0 ? 0 : circuits_.keys[static_cast<std::size_t>(circuit_)];
    const std::uint16_t congregationKey =
        request_.congregationKey != 0 ? request_.congregationKey
                                      : congregationKeys_[static_cast<std::size_t>(congregation_)];
    for (const data::BrotherEntry& e : brothers.entries()) {
        if ((e.flags & data::kBrotherSuspended) != 0 || e.congregationKey == 0) {
            continue;
        }
        if (congregationKey != 0 && e.congregationKey != congregationKey) {
            continue;
        }
        if (circuitKey != 0 && congregations.circuitOf(e.congregationKey) != circuitKey) {
            continue;
        }
        if (request_.talk != 0 ? !e.talks.test(request_.talk) : !e.talks.any()) {
            continue;
        }
        Row row;
        row.key = e.key;
        row.unavailable = !available(*doc_, e.key, week);
        row.lastVisit = lastVisitOf_[e.key];
        if (row.unavailable) {
            row.text = "* ";
        }
        row.text += e.firstName + " " + e.lastName;
        if ((e.flags & data::kBrotherServant) != 0) {
            row.text += " ( DAG ) ";
        }
        row.text += '\t';
        row.text += congregations.displayNameOfKey(e.congregationKey);
        row.text += '\t';
        if (row.lastVisit != 0) {
            const data::WeekRecord& visit = doc_->weeks().week(row.lastVisit - 1);
            row.text += doc_->weekText(row.lastVisit, kVisitDateForm, 0);
            if (visit.talk != 0) {
                row.text += " ( " + weekTalkLabel(visit.talk) + " ) ";
            }
        }
        rows_.push_back(std::move(row));
    }
}

void SpeakerChooserModel::chooseCircuit(int index) {
    if (!listsVisible() || index < 0 || index >= static_cast<int>(circuits_.texts.size())) {
        return;
    }
    circuit_ = index;
    fillCongregations();
    fillSpeakers();
}

void SpeakerChooserModel::chooseCongregation(int index) {
    if (!listsVisible() || index < 0 || index >= static_cast<int>(congregationTexts_.size())) {
        return;
    }
    congregation_ = index;
    fillSpeakers();
}

void SpeakerChooserModel::clearDetails() {
    takeTalk_ = {};
    review_ = {};
    availability_ = {};
    contact_ = {};
    remark_.clear();
}

void SpeakerChooserModel::selectRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        selected_ = -1;
        clearDetails();
        return;
    }
    selected_ = row;
    showDetails();
}

void SpeakerChooserModel::showDetails() {
    const Row& row = rows_[static_cast<std::size_t>(selected_)];
    const std::uint16_t at = doc_->brothers().findByKey(row.key);
    const data::BrotherEntry& e = doc_->brothers().at(at);
    const std::string name = e.firstName + " " + e.lastName;
    takeTalk_.caption =
        "Nehme einen Vortrag von   - " + name + " ( " + std::to_string(e.talks.count()) + " )";
    takeTalk_.visible = request_.talk == 0;
    review_.caption = "Zeige Rückblick - " + name;
    review_.visible = row.lastVisit != 0;
    availability_.caption = "Zeige Verfügbarkeit - " + name;
    availability_.visible = row.unavailable;
    contact_.caption = "Kontakt";
    contact_.visible = true;
    remark_.clear();
    if (const auto contact = doc_->brothers().contacts().read(e.contactSlot, e.key)) {
        const std::string remark = trimRemark(contact->remark);
        if (!remark.empty()) {
            remark_ = " - " + remark + " -";
        }
    }
}

ChooserOutcome SpeakerChooserModel::pressTakeTalk() {
    if (selected_ < 0 || !takeTalk_.visible) {
        return ChooserOutcome::Open;
    }
    const Row& row = rows_[static_cast<std::size_t>(selected_)];
    const unsigned week = request_.weekIndex;
    TalkChoiceRequest talkRequest;
    talkRequest.title = doc_->weekText(week + 1, kTitleDateForm, 0) + " - " +
                        doc_->brothers().displayNameOfKey(row.key, false);
    talkRequest.weekIndex = week;
    talkRequest.currentTalk = doc_->weeks().week(week).talk;
    talkRequest.speakerKey = row.key;
    const std::optional<int> talk = dialogs_->chooseTalk(talkRequest);
    if (!talk) {
        return ChooserOutcome::Open;
    }
    // The week takes the talk at once, even if the speaker is then refused.
    data::WeekRecord& w = doc_->weeks().week(week);
    w.talk = static_cast<std::uint16_t>(*talk);
    data::WeekTable::updateHasData(w);
    chosenTalk_ = *talk;
    return accept();
}

void SpeakerChooserModel::pressReview() {
    if (selected_ >= 0 && review_.visible) {
        dialogs_->showSpeakerReview(rows_[static_cast<std::size_t>(selected_)].key);
    }
}

void SpeakerChooserModel::pressAvailability() {
    if (selected_ >= 0 && availability_.visible) {
        dialogs_->showAvailability(rows_[static_cast<std::size_t>(selected_)].key);
    }
}

void SpeakerChooserModel::pressContact() {
    if (selected_ < 0) {
        return;
    }
    const std::uint16_t key = rows_[static_cast<std::size_t>(selected_)].key;
    const std::uint16_t at = doc_->brothers().findByKey(key);
    dialogs_->showContact(key, doc_->brothers().at(at).congregationKey);
}

ChooserOutcome SpeakerChooserModel::accept() {
    const Row& row = rows_[static_cast<std::size_t>(selected_)];
    if (!available(*doc_, row.key, request_.weekIndex)) {
        prompt_->message(doc_->brothers().displayNameOfKey(row.key, false) +
                         " ist nicht verfügbar - " +
                         doc_->weekText(request_.weekIndex + 1, kTitleDateForm, 0));
        return ChooserOutcome::Open;
    }
    choice_ = SpeakerChoice{row.key, chosenTalk_};
    return ChooserOutcome::Accepted;
}

ChooserOutcome SpeakerChooserModel::ok() {
    if (selected_ < 0) {
        return ChooserOutcome::Cancelled;
    }
    return accept();
}

} // namespace zelvo::planning
