#pragma once
// The topic list "Themenbereiche": adds, renames and deletes topic groups. Every confirmed
// change is written to "topic.dat" at once.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records.hpp"
#include "editors/catalogue_context.hpp"

namespace zelvo::editors {

// The input of the topic list when another editor opens it, and what it reports back.
struct TopicListRequest {
    CatalogueContext context;
};
struct TopicListResult {
    std::vector<std::uint16_t> deletedKeys; // keys of the topics deleted, in order
};

class TopicListModel {
public:
    static constexpr std::size_t kNameLimit = 45;

    explicit TopicListModel(CatalogueContext context);

    static const std::string& caption();   // "Themenbereiche"
    static const std::string& addText();   // "Themenbereich hinzufügen"
    static const std::string& nameLabel(); // "Themenbereich", what the name field holds
    static const std::string& okText();    // "OK"
    static const std::string& closeText(); // "Schliessen"

    // Every topic name in table order.
    std::vector<std::string> entries() const;
    // The selected position, -1 for none.
    int selected() const { return selected_; }
    // The name field and "OK" are shown only while editing.
    bool editing() const { return editing_; }
    bool newTopic() const { return newTopic_; }
    const std::string& name() const { return name_; }
    // Set when the name field should take the focus; cleared by takeNameFocus().
    bool takeNameFocus();

    // "Themenbereich hinzufügen".
    void add();
    // A click on an entry: its name goes into the name field, editing starts.
    void select(int index);
    void setName(std::string name);
    // "OK": stores the name (adds, renames or, with an empty name, deletes), writes
    // "topic.dat" and ends editing. A name that cannot be stored keeps editing on.
    void ok();

    TopicListResult result() const { return result_; }

private:
    void deleteAt(std::size_t index);

    CatalogueContext context_;
    int selected_ = -1;
    data::TopicRecord working_;
    bool editing_ = false;
    bool newTopic_ = false;
    bool focusName_ = false;
    std::string name_;
    TopicListResult result_;
};

} // namespace zelvo::editors
