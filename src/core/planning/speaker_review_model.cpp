#include "planning/speaker_review_model.hpp"

#include <algorithm>

#include "data/czv_doc.hpp"
#include "planning/review_texts.hpp"
#include "text/strings.hpp"

namespace zelvo::planning {

namespace {

constexpr unsigned kRowDateFlags = 26;
constexpr unsigned kDetailDateFlags = 2;

std::uint16_t keyOf(const FilterEntry& e) {
    return static_cast<std::uint16_t>(e.value);
}

} // namespace

SpeakerReviewModel::SpeakerReviewModel(const data::CZvDoc& doc, std::uint16_t speakerKey)
    : doc_(&doc) {
    circuits_.push_back({"Alle Kreise", 0});
    for (std::size_t i = 0; i < doc.circuits().size(); ++i) {
        circuits_.push_back({doc.circuits().name(i), doc.circuits().at(i).key});
    }
    buildCongregations();
    buildSpeakers();
    // The speaker asked for is shown even when the lists would not offer him (a brother of
    // our own congregation without prepared talks who once spoke here).
    if (speakerKey != 0 && doc.brothers().findByKey(speakerKey) != data::BrotherTable::kNotFound) {
        speaker_ = speakerKey;
    }
    buildRows();
}

std::string SpeakerReviewModel::title() const {
    if (speaker_ == 0) {
        return "Rückblick Redner";
    }
    std::string out = "Rückblick - " + review::speakerName(*doc_, speaker_);
    const std::uint16_t index = doc_->brothers().findByKey(speaker_);
    const std::string congregation =
        doc_->congregations().displayNameOfKey(doc_->brothers().at(index).congregationKey);
    if (!congregation.empty()) {
        out += " - " + congregation;
    }
    return out;
}

int SpeakerReviewModel::circuitRow() const {
    return std::max(rowOfValue(circuits_, circuit_), 0);
}

void SpeakerReviewModel::selectCircuit(int row) {
    if (row < 0 || row >= static_cast<int>(circuits_.size())) {
        return;
    }
    circuit_ = keyOf(circuits_[static_cast<std::size_t>(row)]);
    congregation_ = 0;
    buildCongregations();
    buildSpeakers();
}

int SpeakerReviewModel::congregationRow() const {
    return std::max(rowOfValue(congregations_, congregation_), 0);
}

void SpeakerReviewModel::selectCongregation(int row) {
    if (row < 0 || row >= static_cast<int>(congregations_.size())) {
        return;
    }
    congregation_ = keyOf(congregations_[static_cast<std::size_t>(row)]);
    buildSpeakers();
}

void SpeakerReviewModel::buildCongregations() {
    congregations_.clear();
    std::vector<FilterEntry> members;
    for (const data::CongregationEntry& c : doc_->congregations().entries()) {
        if (circuit_ == 0 || c.circuitKey == circuit_) {
            members.push_back({c.name, c.key});
        }
    }
    if (circuit_ == 0) {
        congregations_.push_back({"Alle Versammlungen", 0});
    } else {
        const std::string heading =
            text::format("Versammlungen im Kreis %1", doc_->circuits().nameOfKey(circuit_));
        congregations_.push_back({std::to_string(members.size()) + " " + heading, 0});
    }
    congregations_.insert(congregations_.end(), members.begin(), members.end());
}

bool SpeakerReviewModel::listed(std::size_t brotherIndex) const {
    const data::BrotherEntry& b = doc_->brothers().at(brotherIndex);
    if (congregation_ != 0 && b.congregationKey != congregation_) {
        return false;
    }
    if (circuit_ != 0 && doc_->congregations().circuitOf(b.congregationKey) != circuit_) {
        return false;
    }
    const std::uint32_t own = doc_->ownCongregation();
    return own == 0 || b.congregationKey != own || b.talks.any();
}

void SpeakerReviewModel::buildSpeakers() {
    speakers_.clear();
    const data::BrotherTable& brothers = doc_->brothers();
    for (std::size_t i = 0; i < brothers.size(); ++i) {
        if (!listed(i)) {
            continue;
        }
        std::string name = brothers.displayName(i, true);
        if ((brothers.at(i).flags & data::kBrotherServant) != 0) {
            name += " ( DAG ) ";
        }
        speakers_.push_back({std::move(name), brothers.at(i).key});
    }
    // A speaker the new filters no longer list is let go, so that the window never shows
    // the weeks of somebody it does not name.
    if (speaker_ != 0 && rowOfValue(speakers_, speaker_) < 0) {
        speaker_ = 0;
        buildRows();
    }
}

int SpeakerReviewModel::speakerRow() const {
    return speaker_ == 0 ? -1 : rowOfValue(speakers_, speaker_);
}

void SpeakerReviewModel::selectSpeaker(int row) {
    if (row < 0 || row >= static_cast<int>(speakers_.size())) {
        return;
    }
    speaker_ = keyOf(speakers_[static_cast<std::size_t>(row)]);
    buildRows();
}

void SpeakerReviewModel::buildRows() {
    rows_.clear();
    selectedRow_ = -1;
    if (speaker_ == 0) {
        return;
    }
    const std::uint16_t index = doc_->brothers().findByKey(speaker_);
    const std::uint32_t own = doc_->ownCongregation();
    const bool ownSpeaker = own != 0 && doc_->brothers().at(index).congregationKey == own;
    const unsigned last = std::max(1u, doc_->weeks().first());
    for (unsigned k = doc_->firstShownWeek() + kWeeksAhead; k >= last; --k) {
        const data::WeekRecord& w = doc_->weeks().week(k);
        // The date text only for the weeks that give a row; most give none.
        std::string date;
        const auto dateOfWeek = [&]() -> const std::string& {
            if (date.empty()) {
                date = doc_->weekText(k + 1, kRowDateFlags);
            }
            return date;
        };
        if (w.speaker == speaker_) {
            SpeakerReviewRow row;
            row.text = dateOfWeek() + "\t" + review::numberText(*doc_, w.talk);
            row.data = k;
            row.weekIndex = k;
            row.talk = w.talk;
            rows_.push_back(std::move(row));
        }
        if (!ownSpeaker) {
            continue;
        }
        for (std::size_t s = 0; s < data::WeekRecord::kOutgoingSlots; ++s) {
            if (w.outSpeaker[s] != speaker_) {
                continue;
            }
            SpeakerReviewRow row;
            row.text = dateOfWeek() + "  ( außerhalb )\t" + review::numberText(*doc_, w.outTalk[s]);
            row.data = (static_cast<std::uint32_t>(s + 1) << 16) | k;
            row.weekIndex = k;
            row.slot = static_cast<int>(s);
            row.talk = w.outTalk[s];
            row.destination = w.outCongregation[s];
            rows_.push_back(std::move(row));
        }
    }
}

void SpeakerReviewModel::selectRow(int row) {
    if (row >= 0 && row < static_cast<int>(rows_.size())) {
        selectedRow_ = row;
    }
}

std::vector<std::string> SpeakerReviewModel::detailLines() const {
    if (selectedRow_ < 0) {
        return {};
    }
    const SpeakerReviewRow& row = rows_[static_cast<std::size_t>(selectedRow_)];
    std::vector<std::string> lines{doc_->weekText(row.weekIndex + 1, kDetailDateFlags) + " - " +
                                   review::talkDisplay(*doc_, row.talk)};
    if (row.slot >= 0) {
        lines.push_back("in " + doc_->congregations().displayNameOfKey(row.destination));
    }
    return lines;
}

} // namespace zelvo::planning
