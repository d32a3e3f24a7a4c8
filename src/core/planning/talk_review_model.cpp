#include "planning/talk_review_model.hpp"

#include <algorithm>

#include "data/czv_doc.hpp"
#include "planning/planning_dialogs.hpp"
#include "text/captions.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::planning {

namespace {

constexpr unsigned kRowDateFlags = 26;
// The talks offered as filters: the regular numbers up to 220 whose title says more than a
// placeholder does.
constexpr int kLastFilterTalk = 220;
constexpr std::size_t kShortestFilterTitle = 10;

} // namespace

TalkReviewModel::TalkReviewModel(const data::CZvDoc& doc, PlanningDialogs& dialogs,
                                 TalkReviewMode mode, int talkFilter)
    : doc_(&doc), dialogs_(&dialogs), mode_(mode) {
    talkFilters_.push_back({"Alle", 0});
    for (int t = 1; t <= kLastFilterTalk; ++t) {
        const std::uint16_t index = doc.talks().find(t);
        if (index != data::TalkCatalogue::kNotFound &&
            text::utf8Length(doc.talks().at(index).title) >= kShortestFilterTitle) {
            talkFilters_.push_back({doc.talks().at(index).label, t});
        }
    }
    if (outgoing()) {
        speakerFilters_.push_back({"Alle Redner", 0});
        for (const data::HomeBrotherEntry& e : doc.homeBrothers().entries()) {
            if ((e.duties & data::kDutyOutgoing) != 0) {
                speakerFilters_.push_back({review::speakerName(doc, e.key), e.key});
            }
        }
    }
    // A filter given by the caller holds even for a talk the list does not offer.
    talkFilter_ = std::max(talkFilter, 0);
    rebuild();
}

bool TalkReviewModel::outgoing() const {
    return mode_ == TalkReviewMode::OutgoingReview || mode_ == TalkReviewMode::OutgoingChoosing;
}

bool TalkReviewModel::local() const {
    return mode_ == TalkReviewMode::LocalChoosing;
}

bool TalkReviewModel::choosing() const {
    return mode_ == TalkReviewMode::LocalChoosing || mode_ == TalkReviewMode::OutgoingChoosing;
}

std::string TalkReviewModel::title() const {
    switch (mode_) {
    case TalkReviewMode::Review:
        return "Rückblick Vorträge unserer Versammlung";
    case TalkReviewMode::OutgoingReview:
        return "Rückblick auswärtige Redner";
    case TalkReviewMode::LocalChoosing:
    case TalkReviewMode::OutgoingChoosing:
        return "Wähle Redner";
    }
    return {};
}

std::string TalkReviewModel::closeCaption() const {
    return std::string(choosing() ? text::caption::kCancel : text::caption::kClose);
}

int TalkReviewModel::talkFilterRow() const {
    return std::max(rowOfValue(talkFilters_, talkFilter_), 0);
}

void TalkReviewModel::setTalkFilter(int talk) {
    talkFilter_ = std::max(talk, 0);
    rebuild();
}

int TalkReviewModel::speakerFilterRow() const {
    return std::max(rowOfValue(speakerFilters_, speakerFilter_), 0);
}

void TalkReviewModel::setSpeakerFilter(std::uint16_t speakerKey) {
    if (!outgoing()) {
        return;
    }
    speakerFilter_ = speakerKey;
    rebuild();
}

std::vector<unsigned> TalkReviewModel::weekRange() const {
    std::vector<unsigned> weeks;
    const unsigned first = doc_->firstShownWeek();
    if (choosing()) {
        const unsigned from = first == 0 ? 0 : first - 1;
        for (unsigned k = from; k < from + kChoosingWeeks; ++k) {
            weeks.push_back(k);
        }
        return weeks;
    }
    // Weeks before the window held in memory are empty; they would add nothing.
    const unsigned last = std::max(1u, doc_->weeks().first());
    for (unsigned k = first + kWeeksAhead; k >= last; --k) {
        weeks.push_back(k);
    }
    return weeks;
}

std::string TalkReviewModel::rowText(unsigned weekIndex, std::uint16_t speaker, int talk,
                                     std::uint16_t congregation) const {
    std::string out = doc_->weekText(weekIndex + 1, kRowDateFlags);
    out += '\t';
    out += review::speakerName(*doc_, speaker);
    if (talkFilter_ == 0) {
        out += " ( " + review::numberText(*doc_, talk) + " )";
    }
    out += '\t';
    out += doc_->congregations().displayNameOfKey(congregation);
    return out;
}

void TalkReviewModel::addVisitingRow(unsigned weekIndex) {
    const data::WeekRecord& w = doc_->weeks().week(weekIndex);
    if (w.talk == 0 || (talkFilter_ != 0 && w.talk != talkFilter_)) {
        return;
    }
    // The congregation the speaker belongs to, not the one the week was planned with.
    const std::uint16_t index = doc_->brothers().findByKey(w.speaker);
    const std::uint16_t congregation =
        index == data::BrotherTable::kNotFound ? 0 : doc_->brothers().at(index).congregationKey;
    TalkReviewRow row;
    row.text = rowText(weekIndex, w.speaker, w.talk, congregation);
    row.data = weekIndex;
    row.weekIndex = weekIndex;
    row.speaker = w.speaker;
    row.talk = w.talk;
    rows_.push_back(std::move(row));
}

void TalkReviewModel::addOutgoingRows(unsigned weekIndex) {
    const data::WeekRecord& w = doc_->weeks().week(weekIndex);
    for (std::size_t s = 0; s < data::WeekRecord::kOutgoingSlots; ++s) {
        const std::uint16_t speaker = w.outSpeaker[s];
        const int talk = w.outTalk[s];
        if (speakerFilter_ != 0 && speaker != speakerFilter_) {
            continue;
        }
        if (talkFilter_ != 0 ? talk != talkFilter_ : talk == 0) {
            continue;
        }
        TalkReviewRow row;
        row.text = rowText(weekIndex, speaker, talk, w.outCongregation[s]);
        row.data = (static_cast<std::uint32_t>(s) << 16) | weekIndex;
        row.weekIndex = weekIndex;
        row.slot = static_cast<int>(s);
        row.speaker = speaker;
        row.talk = talk;
        rows_.push_back(std::move(row));
    }
}

void TalkReviewModel::rebuild() {
    rows_.clear();
    for (unsigned k : weekRange()) {
        if (outgoing()) {
            addOutgoingRows(k);
        } else {
            addVisitingRow(k);
        }
    }
    selected_ = -1;
    rememberedSpeaker_ = 0;
    rememberedSpeakerWeeks_ = 0;
    select(0);
}

int TalkReviewModel::weeksAsVisitingSpeaker(std::uint16_t speaker) const {
    if (speaker == 0) {
        return 0;
    }
    const auto records = doc_->weeks().records();
    return static_cast<int>(
        std::count_if(records.begin(), records.end(), [&](const data::WeekRecord& w) {
            return w.weekNumber != 0 && w.speaker == speaker;
        }));
}

void TalkReviewModel::select(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return;
    }
    selected_ = row;
    if (mode_ == TalkReviewMode::Review) {
        const std::uint16_t speaker = rows_[static_cast<std::size_t>(row)].speaker;
        if (speaker != rememberedSpeaker_) {
            rememberedSpeaker_ = speaker;
            rememberedSpeakerWeeks_ = weeksAsVisitingSpeaker(speaker);
        }
    }
}

std::string TalkReviewModel::talkLine() const {
    if (talkFilter_ != 0) {
        return review::talkDisplay(*doc_, talkFilter_);
    }
    if (selected_ < 0) {
        return {};
    }
    return review::talkDisplay(*doc_, rows_[static_cast<std::size_t>(selected_)].talk);
}

std::string TalkReviewModel::speakerButtonText() const {
    if (mode_ != TalkReviewMode::Review || rememberedSpeakerWeeks_ < 2) {
        return {};
    }
    const std::string name = review::speakerName(*doc_, rememberedSpeaker_);
    if (name.empty()) {
        return {};
    }
    return text::format("Zeige Rückblick - %1", name);
}

void TalkReviewModel::openSpeakerReview() {
    if (speakerButtonVisible()) {
        dialogs_->showSpeakerReview(rememberedSpeaker_);
    }
}

std::optional<std::uint32_t> TalkReviewModel::accept() const {
    if (selected_ < 0) {
        return std::nullopt;
    }
    return rows_[static_cast<std::size_t>(selected_)].data;
}

} // namespace zelvo::planning
