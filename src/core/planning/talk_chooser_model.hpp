#pragma once
// The talk chooser: in single-choice mode it picks the talk of a week, narrowed to a speaker's
// or a congregation's talks, a topic, talks not heard for a while, or the due talks of the
// wish list; in wish-list mode it edits which talks are due. Information on the talk under the
// pointer (or the chosen one) shows when and by whom it was last heard.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/talk_set.hpp"
#include "planning/planning_dialogs.hpp"

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::planning {

enum class TalkChooserMode { SingleChoice, WishList };

// An entry of the recency list: its text and how many weeks back the talk must not have been
// heard (nullopt: no filter).
struct RecencyFilter {
    std::string text;
    std::optional<unsigned> weeksBack;
};
const std::vector<RecencyFilter>& recencyFilters();

struct TalkChooserEntry {
    int talk = 0;
    std::string text; // "  " and the talk number label
};

// The lines about one talk; all empty when no talk is shown.
struct TalkInfoLines {
    std::string title;    // title " ( " label " ) "
    std::string last;     // "Letzte:  " and the date of the last hearing, if any
    std::string speaker;  // the speaker of that week " - " his congregation
    std::string priority; // while the wish-list filter is on
    bool operator==(const TalkInfoLines&) const = default;
};

class TalkChooserModel {
public:
    // Talks above this number are never offered.
    static constexpr int kHighestTalk = 220;

    // Single-choice mode for a week.
    TalkChooserModel(const data::CZvDoc& doc, PlanningDialogs& dialogs,
                     const TalkChoiceRequest& request);
    // Wish-list mode on the due set given.
    TalkChooserModel(const data::CZvDoc& doc, PlanningDialogs& dialogs, const data::TalkSet& due);

    TalkChooserMode mode() const { return mode_; }
    const std::string& windowTitle() const { return title_; }

    // The topic list: "Alle Kategorien", then every topic group.
    const std::vector<std::string>& topicEntries() const { return topicEntries_; }
    int topic() const { return topic_; }
    void setTopic(int index);
    // The recency list (recencyFilters()).
    int recency() const { return recency_; }
    void setRecency(int index);
    // "Wie viele Vorträge in der Wunschliste"; hidden in wish-list mode.
    static const std::string& wishListFilterText();
    bool wishListFilterVisible() const { return mode_ == TalkChooserMode::SingleChoice; }
    bool wishListFilter() const { return wishListFilter_; }
    void setWishListFilter(bool on);

    const std::vector<TalkChooserEntry>& entries() const { return entries_; }
    // The entry of a talk, -1 when it is not listed.
    int entryOfTalk(int talk) const;

    // Single-choice mode: the chosen talk (0 = none) and its entry (-1 when not listed).
    int currentTalk() const { return currentTalk_; }
    int currentEntry() const { return entryOfTalk(currentTalk_); }
    // Selecting an entry (-1: none) makes its talk the current talk.
    void selectEntry(int entry);

    // Wish-list mode: which entries are selected; the due talks at first.
    const std::vector<bool>& selection() const { return selection_; }
    void setSelection(std::vector<bool> selected);
    // The entry last selected or deselected, whose information shows when the pointer is away.
    void setFocusEntry(int entry) { focusTalk_ = talkOfEntry(entry); }

    // "Zeige Rückblick - Vortrag %1", shown while the current talk has a last hearing.
    bool historyVisible() const;
    std::string historyCaption() const;
    // Opens the talk review with the current talk as its filter.
    void showHistory();

    // The pointer over an entry (-1: over none or it left the list): the information of that
    // talk, or of the selected talk when it is over none.
    void pointerOver(int entry);
    const TalkInfoLines& info() const { return info_; }
    // The lines of any talk (empty for 0).
    TalkInfoLines infoOf(int talk) const;

    // OK. Single-choice mode: the current talk (0 for none).
    int chosenTalk() const { return currentTalk_; }
    // Wish-list mode: the due set with every listed talk in it exactly when selected; talks not
    // listed keep their membership.
    data::TalkSet dueSet() const;

private:
    void build();
    bool passes(int talk, const data::TalkSet& heard, const data::TalkSet& recent,
                const data::TalkSet& held) const;
    int talkOfEntry(int entry) const;
    // The talk whose information shows while the pointer is away from the list.
    int restingTalk() const;

    const data::CZvDoc* doc_;
    PlanningDialogs* dialogs_;
    TalkChooserMode mode_;
    std::string title_;
    data::TalkSet due_;
    std::uint16_t speakerKey_ = 0;
    std::uint16_t congregationKey_ = 0;
    std::vector<std::string> topicEntries_;
    int topic_ = 0;
    int recency_ = 0;
    bool wishListFilter_ = false;
    std::vector<TalkChooserEntry> entries_;
    std::vector<bool> selection_;
    int currentTalk_ = 0;
    int focusTalk_ = 0;
    TalkInfoLines info_;
};

} // namespace zelvo::planning
