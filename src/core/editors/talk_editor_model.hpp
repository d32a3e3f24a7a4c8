#pragma once
// The talk editor: changes one talk of the catalogue (number label, title, topic groups) and
// shows where the talk was given. The talk list dialog opens it and writes "talk.dat" after OK.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.hpp"
#include "editors/catalogue_context.hpp"
#include "editors/talk_history.hpp"
#include "editors/topic_list_model.hpp"

namespace zelvo::editors {

class TalkEditorModel {
public:
    static constexpr std::size_t kLabelLimit = 5;
    static constexpr std::size_t kTitleLimit = 91;

    // Moves the talk list's selection by `step` (-1 back, +1 forward) and returns the talk
    // index now selected there; nullopt when there is no such entry.
    using Navigator = std::function<std::optional<std::size_t>(int step)>;

    TalkEditorModel(CatalogueContext context, std::size_t talkIndex, TalkHistorySource history,
                    Navigator navigator = {});

    std::size_t talkIndex() const { return talkIndex_; }
    const data::TalkRecord& working() const { return working_; }

    // The talk's title with its label; while a history entry is selected, that week.
    const std::string& windowTitle() const { return windowTitle_; }

    const std::string& labelText() const { return label_; }
    const std::string& titleText() const { return title_; }
    void setLabelText(std::string text) { label_ = std::move(text); }
    void setTitleText(std::string text) { title_ = std::move(text); }

    // The topic-edit flag: the list of all topics is open for changes.
    bool topicEditing() const { return topicEditing_; }
    std::string topicButtonText() const;
    static const std::string& editTopicsText(); // "Themenbereich bearbeiten"
    // The labels of the number and title fields.
    static constexpr std::string_view kNumberLabel = "Nummer";
    static constexpr std::string_view kTitleLabel = "Titel";
    bool editTopicsVisible() const { return topicEditing_; }

    // Flag off: the names of the talk's topics.
    std::vector<std::string> talkTopics() const;
    // Flag on: all topic names in table order, and which of them the talk has.
    std::vector<std::string> allTopics() const;
    std::vector<bool> topicSelection() const;
    // A change of the multi-selection: taken over into the talk at once.
    void setTopicSelection(const std::vector<bool>& selected);
    void toggleTopicEditing();

    // "Themenbereich bearbeiten": the topic list opens on the same tables; afterwards the
    // talk loses the keys of topics deleted there and the lists are rebuilt.
    TopicListRequest requestTopicList() const;
    void applyTopicList(const TopicListResult& result);

    static const std::string& historyCaption(); // " Rückblick "
    const std::vector<TalkHistoryEntry>& history() const { return history_; }
    int historySelected() const { return historySelected_; }
    void selectHistory(int index);

    // "OK": stores; true when the editor closes (false when a text was refused).
    bool ok();
    // "Zurück" / "Vor": stores and moves to the previous / next talk of the list.
    // False when a text was refused (the editor stays on its talk).
    bool back() { return step(-1); }
    bool forward() { return step(+1); }
    // "Abbrechen" stores nothing; there is nothing to do.

private:
    void open(std::size_t talkIndex);
    bool store();
    bool step(int direction);
    void rebuildHistory();
    void takeTopicKeys(const std::vector<std::uint16_t>& keys);

    CatalogueContext context_;
    TalkHistorySource historySource_;
    Navigator navigator_;
    std::size_t talkIndex_ = 0;
    data::TalkRecord working_;
    std::string label_;
    std::string title_;
    std::string windowTitle_;
    bool topicEditing_ = false;
    std::vector<TalkHistoryEntry> history_;
    int historySelected_ = -1;
};

} // namespace zelvo::editors
