#include "editors/topic_list_model.hpp"

#include "data/data_files.hpp"
#include "data/talk_catalogue.hpp"
#include "data/topic_table.hpp"
#include "editors/field_text.hpp"
#include "text/captions.hpp"
#include "text/cp1252.hpp"
#include "text/utf8.hpp"

namespace zelvo::editors {

TopicListModel::TopicListModel(CatalogueContext context) : context_(std::move(context)) {}

const std::string& TopicListModel::caption() {
    static const std::string s = "Themenbereiche";
    return s;
}

const std::string& TopicListModel::addText() {
    static const std::string s = "Themenbereich hinzufügen";
    return s;
}

const std::string& TopicListModel::nameLabel() {
    static const std::string s = "Themenbereich";
    return s;
}

const std::string& TopicListModel::okText() {
    static const std::string s(text::caption::kOk);
    return s;
}

const std::string& TopicListModel::closeText() {
    static const std::string s = "Schliessen";
    return s;
}

std::vector<std::string> TopicListModel::entries() const {
    std::vector<std::string> out;
    out.reserve(context_.topics.size());
    for (std::size_t i = 0; i < context_.topics.size(); ++i) {
        out.push_back(context_.topics.at(i).name);
    }
    return out;
}

// Reading the flag clears it, so one add() moves the focus once, not on each refresh.
bool TopicListModel::takeNameFocus() {
    const bool f = focusName_;
    focusName_ = false;
    return f;
}

void TopicListModel::add() {
    newTopic_ = true;
    editing_ = true;
    focusName_ = true;
    selected_ = -1;
    working_ = {};
    name_.clear();
}

void TopicListModel::select(int index) {
    // A position outside the table leaves a running edit as it was.
    if (index < 0 || static_cast<std::size_t>(index) >= context_.topics.size()) {
        return;
    }
    selected_ = index;
    working_ = context_.topics.at(static_cast<std::size_t>(index));
    name_ = working_.name;
    newTopic_ = false;
    editing_ = true;
}

void TopicListModel::setName(std::string name) {
    name_ = std::move(name);
}

void TopicListModel::deleteAt(std::size_t index) {
    // The key has to be read before the removal, because afterwards this index no longer names the
    // topic.
    result_.deletedKeys.push_back(context_.topics.at(index).key);
    if (context_.deleteTopic) {
        context_.deleteTopic(index);
    } else {
        context_.topics.remove(index, context_.talks);
    }
    // The talks lost the key just now; "topic.dat" without the topic and a "talk.dat" that
    // still names its key would give the key's next owner those talks after a restart.
    context_.talks.write(context_.files);
}

void TopicListModel::ok() {
    if (!editing_) {
        return;
    }
    // A name made of blanks only becomes empty here: that deletes a selected topic and adds
    // nothing for a new one.
    const std::string name(text::trimmed(text::utf8Prefix(name_, kNameLimit), " "));
    if (!name.empty() && !acceptStorable(name, context_.prompt)) {
        return;
    }
    auto& topics = context_.topics;
    // The key copied by select() must still be at that position, so a table changed in between
    // does not get the wrong topic renamed or deleted.
    const bool existing = !newTopic_ && selected_ >= 0 &&
                          static_cast<std::size_t>(selected_) < topics.size() &&
                          topics.at(static_cast<std::size_t>(selected_)).key == working_.key;
    if (newTopic_) {
        if (!name.empty()) {
            data::TopicRecord record;
            record.name = name;
            topics.add(std::move(record), &context_.prompt, context_.collation);
        }
    } else if (existing) {
        const auto index = static_cast<std::size_t>(selected_);
        if (name.empty()) {
            deleteAt(index);
        } else if (topics.findByName(name, false, selected_, &context_.prompt) == 0) {
            // Reached only when findByName() returned 0. With another result the old name stays,
            // and editing ends below all the same.
            working_.name = name;
            topics.at(index) = working_;
        }
    }
    editing_ = false;
    newTopic_ = false;
    selected_ = -1;
    topics.sort(context_.collation);
    topics.write(context_.files);
    name_.clear();
}

} // namespace zelvo::editors
