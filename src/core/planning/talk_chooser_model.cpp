#include "planning/talk_chooser_model.hpp"

#include "data/czv_doc.hpp"
#include "planning/talk_recency.hpp"
#include "text/strings.hpp"

namespace zelvo::planning {

namespace {

constexpr std::string_view kAllTopics = "Alle Kategorien";
constexpr std::string_view kWishListTitle = "Wunschliste";
constexpr std::string_view kHistoryCaption = "Zeige Rückblick - Vortrag %1";
constexpr std::string_view kLastPrefix = "Letzte:  ";
constexpr unsigned kDateForm = 26;
constexpr int kPriorityNameBase = 1178;

bool blank(const std::string& s) {
    return s.find_first_not_of(' ') == std::string::npos;
}

} // namespace

const std::vector<RecencyFilter>& recencyFilters() {
    static const std::vector<RecencyFilter> filters{
        {"Alle Vorträge", std::nullopt},          {"Nicht in der aktuellen Planung", 0u},
        {"Nicht in den letzten 6 Monaten", 26u},  {"Nicht in den letzten 12 Monaten", 52u},
        {"Nicht in den letzten 18 Monaten", 78u}, {"Nicht in den letzten 2 Jahren", 104u},
        {"Nicht in den letzten 3 Jahren", 156u},  {"Nicht in den letzten 4 Jahren", 208u},
    };
    return filters;
}

const std::string& TalkChooserModel::wishListFilterText() {
    static const std::string text = "Wie viele Vorträge in der Wunschliste";
    return text;
}

TalkChooserModel::TalkChooserModel(const data::CZvDoc& doc, PlanningDialogs& dialogs,
                                   const TalkChoiceRequest& request)
    : doc_(&doc), dialogs_(&dialogs), mode_(TalkChooserMode::SingleChoice), title_(request.title),
      due_(doc.wishList().wanted), speakerKey_(request.speakerKey),
      congregationKey_(request.congregationKey), wishListFilter_(request.wishListFilter),
      currentTalk_(request.currentTalk) {
    topicEntries_.emplace_back(kAllTopics);
    for (std::size_t i = 0; i < doc.topics().size(); ++i) {
        topicEntries_.push_back(doc.topics().at(i).name);
    }
    if (wishListFilter_) {
        // A filter that would leave nothing to choose is no help: off it goes.
        const data::TalkSet recent = recentlyHeardTalks(doc);
        bool anyFree = false;
        for (int n = 1; n <= kHighestTalk && !anyFree; ++n) {
            anyFree = due_.test(n) && !recent.test(n);
        }
        wishListFilter_ = anyFree;
    }
    build();
}

TalkChooserModel::TalkChooserModel(const data::CZvDoc& doc, PlanningDialogs& dialogs,
                                   const data::TalkSet& due)
    : doc_(&doc), dialogs_(&dialogs), mode_(TalkChooserMode::WishList), title_(kWishListTitle),
      due_(due) {
    topicEntries_.emplace_back(kAllTopics);
    for (std::size_t i = 0; i < doc.topics().size(); ++i) {
        topicEntries_.push_back(doc.topics().at(i).name);
    }
    build();
}

void TalkChooserModel::setTopic(int index) {
    if (index < 0 || index >= static_cast<int>(topicEntries_.size())) {
        return;
    }
    topic_ = index;
    build();
}

void TalkChooserModel::setRecency(int index) {
    if (index < 0 || index >= static_cast<int>(recencyFilters().size())) {
        return;
    }
    recency_ = index;
    build();
}

void TalkChooserModel::setWishListFilter(bool on) {
    if (mode_ != TalkChooserMode::SingleChoice) {
        return;
    }
    wishListFilter_ = on;
    build();
}

bool TalkChooserModel::passes(int n, const data::TalkSet& heard, const data::TalkSet& recent,
                              const data::TalkSet& held) const {
    if (wishListFilter_ && (!due_.test(n) || recent.test(n))) {
        return false;
    }
    if ((speakerKey_ != 0 || congregationKey_ != 0) && !held.test(n)) {
        return false;
    }
    const auto index = doc_->talks().find(n);
    if (index == data::TalkCatalogue::kNotFound) {
        return false;
    }
    if (topic_ > 0) {
        const auto key = doc_->topics().at(static_cast<std::size_t>(topic_ - 1)).key;
        if (!doc_->talks().hasTopic(index, key)) {
            return false;
        }
    }
    if (recencyFilters()[static_cast<std::size_t>(recency_)].weeksBack && heard.test(n)) {
        return false;
    }
    return !blank(doc_->talks().at(index).title);
}

void TalkChooserModel::build() {
    const auto& filter = recencyFilters()[static_cast<std::size_t>(recency_)];
    const data::TalkSet heard =
        filter.weeksBack ? talksHeardSince(*doc_, *filter.weeksBack) : data::TalkSet{};
    const data::TalkSet recent = wishListFilter_ ? recentlyHeardTalks(*doc_) : data::TalkSet{};
    // The talks the speaker, or any speaker of the congregation, has prepared.
    data::TalkSet held;
    if (speakerKey_ != 0) {
        const auto index = doc_->brothers().findByKey(speakerKey_);
        if (index != data::BrotherTable::kNotFound) {
            held = doc_->brothers().at(index).talks;
        }
    } else if (congregationKey_ != 0) {
        for (const auto& brother : doc_->brothers().entries()) {
            if (brother.congregationKey == congregationKey_) {
                for (std::size_t b = 0; b < held.bits.size(); ++b) {
                    held.bits[b] |= brother.talks.bits[b];
                }
            }
        }
    }

    entries_.clear();
    for (int n = 1; n <= kHighestTalk; ++n) {
        if (passes(n, heard, recent, held)) {
            const auto index = doc_->talks().find(n);
            entries_.push_back({n, "  " + doc_->talks().at(index).label});
        }
    }
    selection_.assign(entries_.size(), false);
    if (mode_ == TalkChooserMode::WishList) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            selection_[i] = due_.test(entries_[i].talk);
        }
    } else if (entryOfTalk(currentTalk_) < 0) {
        currentTalk_ = 0;
    } else {
        selection_[static_cast<std::size_t>(entryOfTalk(currentTalk_))] = true;
    }
    if (entryOfTalk(focusTalk_) < 0) {
        focusTalk_ = 0;
    }
    info_ = infoOf(restingTalk());
}

int TalkChooserModel::entryOfTalk(int talk) const {
    if (talk == 0) {
        return -1;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].talk == talk) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int TalkChooserModel::talkOfEntry(int entry) const {
    return entry >= 0 && entry < static_cast<int>(entries_.size())
               ? entries_[static_cast<std::size_t>(entry)].talk
               : 0;
}

int TalkChooserModel::restingTalk() const {
    return mode_ == TalkChooserMode::SingleChoice ? currentTalk_ : focusTalk_;
}

void TalkChooserModel::selectEntry(int entry) {
    if (mode_ != TalkChooserMode::SingleChoice) {
        return;
    }
    currentTalk_ = talkOfEntry(entry);
    selection_.assign(entries_.size(), false);
    if (currentTalk_ != 0) {
        selection_[static_cast<std::size_t>(entry)] = true;
    }
    info_ = infoOf(currentTalk_);
}

void TalkChooserModel::setSelection(std::vector<bool> selected) {
    if (mode_ != TalkChooserMode::WishList) {
        return;
    }
    selected.resize(entries_.size(), false);
    selection_ = std::move(selected);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        due_.set(entries_[i].talk, selection_[i]);
    }
}

bool TalkChooserModel::historyVisible() const {
    return mode_ == TalkChooserMode::SingleChoice && currentTalk_ != 0 &&
           lastHeard(*doc_, currentTalk_, 0) != 0;
}

std::string TalkChooserModel::historyCaption() const {
    const auto index = doc_->talks().find(currentTalk_);
    const std::string label =
        index == data::TalkCatalogue::kNotFound ? std::string() : doc_->talks().at(index).label;
    return text::format(kHistoryCaption, label);
}

void TalkChooserModel::showHistory() {
    if (historyVisible()) {
        dialogs_->showTalkReview(currentTalk_);
    }
}

void TalkChooserModel::pointerOver(int entry) {
    const int talk = talkOfEntry(entry);
    info_ = infoOf(talk != 0 ? talk : restingTalk());
}

TalkInfoLines TalkChooserModel::infoOf(int talk) const {
    TalkInfoLines lines;
    if (talk == 0) {
        return lines;
    }
    lines.title = doc_->talks().talkText(talk, data::kTalkTextLabel);
    lines.last = std::string(kLastPrefix);
    const std::uint16_t week = lastHeard(*doc_, talk, 0);
    if (week != 0) {
        lines.last += doc_->weekText(week, kDateForm);
        const auto& record = doc_->weeks().week(static_cast<unsigned>(week - 1));
        const std::string speaker = doc_->brothers().displayNameOfKey(record.speaker, false);
        const std::string congregation =
            doc_->congregations().displayNameOfKey(record.congregation);
        if (!speaker.empty() || !congregation.empty()) {
            lines.speaker = speaker + " - " + congregation;
        }
    }
    if (wishListFilter_) {
        lines.priority = text::str(kPriorityNameBase + doc_->wishList().priority(talk));
    }
    return lines;
}

data::TalkSet TalkChooserModel::dueSet() const {
    return due_;
}

} // namespace zelvo::planning
