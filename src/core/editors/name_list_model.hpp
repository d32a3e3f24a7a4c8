#pragma once
// The name list of the circuits ("Kreise") or the hospitality hosts ("Bewirtung"): adds,
// renames and deletes names, each change written to "circuit.dat" / "hospital.dat" at once;
// also the chooser of one circuit or one host.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/records.hpp"

namespace zelvo::data {
class DataFiles;
class NameTable;
} // namespace zelvo::data
namespace zelvo::platform {
class Prompt;
}
namespace zelvo::text {
class NameCollation;
}

namespace zelvo::editors {

enum class NameListKind { Circuits, Hosts };

struct NameListContext {
    NameListKind kind;
    data::NameTable& table;
    data::DataFiles& files;
    const text::NameCollation& collation;
    platform::Prompt& prompt;
    // Deletes the entry at an index together with the references to it (a circuit's
    // congregations lose their circuit); empty: the table's own removal.
    std::function<void(std::size_t)> deleteEntry;
};

class NameListModel {
public:
    // The field holds 30 bytes with the closing NUL.
    static constexpr std::size_t kNameLimit = 29;

    // Edit mode.
    explicit NameListModel(NameListContext context);
    // Chooser mode with the record of `presentKey` preselected (none for 0 or an unknown key).
    static NameListModel chooser(NameListContext context, std::uint16_t presentKey);

    bool chooserMode() const { return chooser_; }
    const std::string& caption() const;   // "Kreise" / "Bewirtung"
    const std::string& addText() const;   // "Kreis hinzufügen" / "Gastgeber hinzufügen"
    const std::string& nameLabel() const; // "Kreis" / "Gastgeber", what the name field holds
    const std::string& closeText() const; // "Schliessen", in chooser mode "Abbrechen"
    static const std::string& okText();   // "OK"
    bool okVisible() const { return chooser_ || editing_; }

    // Every stored name in table order (hosts with their leading "~").
    std::vector<std::string> entries() const;
    int selected() const { return selected_; }
    bool editing() const { return editing_; }
    bool newRecord() const { return newRecord_; }
    const std::string& name() const { return name_; }
    // Set when the name field should take the focus; cleared by takeNameFocus().
    bool takeNameFocus();

    // "Kreis hinzufügen" / "Gastgeber hinzufügen".
    void add();
    // A click on an entry; in edit mode its name goes into the name field and editing starts.
    void select(int index);
    void setName(std::string name);
    // "OK". While editing: stores the name (adds, renames or, when emptied, deletes), writes
    // the file and ends editing; returns false (the list stays open). In chooser mode without
    // editing: returns true, the list closes with chosenKey().
    bool ok();
    // The key of the selected record after OK in chooser mode; 0 when none is selected.
    std::uint16_t chosenKey() const { return chosenKey_; }

private:
    NameListModel(NameListContext context, bool chooser);
    bool store();
    int indexOfName(const std::string& name) const;

    NameListContext context_;
    bool chooser_;
    int selected_ = -1;
    data::NameRecord working_;
    bool editing_ = false;
    bool newRecord_ = false;
    bool focusName_ = false;
    std::string name_;
    std::uint16_t chosenKey_ = 0;
    std::uint16_t keyBeforeAdd_ = 0; // chooser mode: the selection an addition gives back
};

} // namespace zelvo::editors
