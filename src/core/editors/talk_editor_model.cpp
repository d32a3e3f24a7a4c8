/*
 * Edits one talk through copies: open() loads the record and its two texts, the setters and topic
 * methods change only these copies, and store() puts them back into the catalogue in memory.
 * Moving to a neighbouring talk stores first, then asks the navigator for the next index and opens
 * it. Topics are held in the talk as keys in a fixed number of slots, where 0 is a free slot.
 */
#include "editors/talk_editor_model.hpp"

#include <algorithm>

#include "data/talk_catalogue.hpp"
#include "data/topic_table.hpp"
#include "editors/field_text.hpp"
#include "text/cp1252.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::editors {
namespace {

constexpr int kChooseTopicId = 1026; // "Wähle Themenbereich"
constexpr int kViewListId = 1020;    // "Liste ansehen"
constexpr int kForTalkId = 1028;     // "für Vortrag"

// Without the test for 0, a topic with key 0 would match the free slots of a talk.
bool holdsKey(const data::TalkRecord& r, std::uint16_t key) {
    return key != 0 && std::find(r.topics.begin(), r.topics.end(), key) != r.topics.end();
}

} // namespace

TalkEditorModel::TalkEditorModel(CatalogueContext context, std::size_t talkIndex,
                                 TalkHistorySource history, Navigator navigator)
    : context_(std::move(context)), historySource_(std::move(history)),
      navigator_(std::move(navigator)) {
    // An index past the end is lowered to the last talk, so open() gets a valid position.
    open(std::min(talkIndex, data::TalkCatalogue::kTalks - 1));
}

// The topic-edit flag is not touched here, so an open topic list stays open while stepping through
// the talks.
void TalkEditorModel::open(std::size_t talkIndex) {
    talkIndex_ = talkIndex;
    working_ = context_.talks.at(talkIndex);
    label_ = working_.label;
    title_ = working_.title;
    windowTitle_ = context_.talks.talkText(working_.number, data::kTalkTextLabel);
    rebuildHistory();
}

void TalkEditorModel::rebuildHistory() {
    history_ = talkHistory(historySource_, working_.number);
    // Row 0 is the newest week; -1 means the talk has no history.
    historySelected_ = history_.empty() ? -1 : 0;
}

std::string TalkEditorModel::topicButtonText() const {
    return text::str(topicEditing_ ? kViewListId : kChooseTopicId) + " " + text::str(kForTalkId) +
           " " + working_.label + " ";
}

const std::string& TalkEditorModel::editTopicsText() {
    static const std::string s = "Themenbereich bearbeiten";
    return s;
}

const std::string& TalkEditorModel::historyCaption() {
    static const std::string s = " Rückblick ";
    return s;
}

std::vector<std::string> TalkEditorModel::talkTopics() const {
    std::vector<std::string> out;
    // Going through the table instead of the talk's slots gives the names in table order and
    // passes over keys that no topic has.
    for (std::size_t i = 0; i < context_.topics.size(); ++i) {
        const auto& topic = context_.topics.at(i);
        if (!holdsKey(working_, topic.key)) {
            continue;
        }
        std::string name(text::trimmedStart(topic.name, " "));
        if (!name.empty()) {
            out.push_back(std::move(name));
        }
    }
    return out;
}

std::vector<std::string> TalkEditorModel::allTopics() const {
    std::vector<std::string> out;
    out.reserve(context_.topics.size());
    for (std::size_t i = 0; i < context_.topics.size(); ++i) {
        // Blank names stay in, unlike in talkTopics(): row i here must be the same topic as
        // element i of topicSelection() and setTopicSelection().
        out.push_back(context_.topics.at(i).name);
    }
    return out;
}

std::vector<bool> TalkEditorModel::topicSelection() const {
    std::vector<bool> out;
    out.reserve(context_.topics.size());
    for (std::size_t i = 0; i < context_.topics.size(); ++i) {
        out.push_back(holdsKey(working_, context_.topics.at(i).key));
    }
    return out;
}

void TalkEditorModel::takeTopicKeys(const std::vector<std::uint16_t>& keys) {
    // Clearing first leaves no old key behind a shorter selection: keys 4 and 9 become 4, 9 and
    // then zeros. Keys beyond the last slot are dropped.
    working_.topics.fill(0);
    const std::size_t n = std::min(keys.size(), working_.topics.size());
    std::copy_n(keys.begin(), n, working_.topics.begin());
}

void TalkEditorModel::setTopicSelection(const std::vector<bool>& selected) {
    // A selection reported while the list is closed would otherwise overwrite the talk's topics.
    if (!topicEditing_) {
        return;
    }
    std::vector<std::uint16_t> keys;
    // Stops at the shorter of the two; a topic the selection does not reach counts as not
    // selected.
    const std::size_t n = std::min(selected.size(), context_.topics.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (selected[i]) {
            keys.push_back(context_.topics.at(i).key);
        }
    }
    takeTopicKeys(keys);
}

void TalkEditorModel::toggleTopicEditing() {
    topicEditing_ = !topicEditing_;
    if (!topicEditing_) {
        rebuildHistory();
    }
}

TopicListRequest TalkEditorModel::requestTopicList() const {
    return TopicListRequest{context_};
}

void TalkEditorModel::applyTopicList(const TopicListResult& result) {
    // The topic list removed deleted keys from the catalogue, but not from this working copy;
    // left here they would come back with the next store, and name whichever topic is given
    // the freed key next.
    for (const auto key : result.deletedKeys) {
        // The loop goes on after a match, so repeated keys are cleared too. The gaps this leaves
        // do no harm, because holdsKey() searches all slots.
        for (auto& k : working_.topics) {
            if (k == key) {
                k = 0;
            }
        }
    }
}

void TalkEditorModel::selectHistory(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= history_.size()) {
        return;
    }
    historySelected_ = index;
    windowTitle_ = history_[static_cast<std::size_t>(index)].title;
}

bool TalkEditorModel::store() {
    // Both texts are cut before they are checked, so a character beyond the limit cannot cause a
    // refusal.
    const std::string label(text::utf8Prefix(label_, kLabelLimit));
    const std::string title(text::utf8Prefix(title_, kTitleLimit));
    // Both checks come before the first assignment, so a refusal leaves the record and the
    // catalogue unchanged. If the label is refused, the title is not checked and one message
    // appears.
    if (!acceptStorable(label, context_.prompt) || !acceptStorable(title, context_.prompt)) {
        return false;
    }
    working_.label = label;
    working_.title = title;
    context_.talks.at(talkIndex_) = working_;
    return true;
}

bool TalkEditorModel::ok() {
    return store();
}

bool TalkEditorModel::step(int direction) {
    // Storing must come before the navigator call, which moves the selection in the talk list:
    // after a refusal the list and the editor still stand on the same talk.
    if (!store()) {
        return false;
    }
    std::optional<std::size_t> next;
    if (navigator_) {
        next = navigator_(direction);
    }
    // Without a neighbour the same talk is opened again, which loads the texts as they were
    // stored, cut to their limits.
    open(next.value_or(talkIndex_));
    return true;
}

} // namespace zelvo::editors
