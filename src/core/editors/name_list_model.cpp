#include "editors/name_list_model.hpp"

#include "data/name_table.hpp"
#include "data/name_taken.hpp"
#include "editors/field_text.hpp"
#include "text/captions.hpp"
#include "text/cp1252.hpp"
#include "text/utf8.hpp"

namespace zelvo::editors {
namespace {

const std::string& pick(NameListKind kind, const std::string& circuits, const std::string& hosts) {
    return kind == NameListKind::Circuits ? circuits : hosts;
}

} // namespace

NameListModel::NameListModel(NameListContext context) : NameListModel(std::move(context), false) {}

NameListModel::NameListModel(NameListContext context, bool chooser)
    : context_(std::move(context)), chooser_(chooser) {}

NameListModel NameListModel::chooser(NameListContext context, std::uint16_t presentKey) {
    NameListModel m(std::move(context), true);
    // The third record is found as 3 and becomes index 2; an unknown key gives 0 and so -1, no
    // selection.
    m.selected_ = m.context_.table.findByKey(presentKey) - 1;
    return m;
}

const std::string& NameListModel::caption() const {
    static const std::string circuits = "Kreise";
    static const std::string hosts = "Bewirtung";
    return pick(context_.kind, circuits, hosts);
}

const std::string& NameListModel::addText() const {
    static const std::string circuits = "Kreis hinzufügen";
    static const std::string hosts = "Gastgeber hinzufügen";
    return pick(context_.kind, circuits, hosts);
}

const std::string& NameListModel::nameLabel() const {
    static const std::string circuits = "Kreis";
    static const std::string hosts = "Gastgeber";
    return pick(context_.kind, circuits, hosts);
}

const std::string& NameListModel::closeText() const {
    static const std::string close = "Schliessen";
    static const std::string cancel(text::caption::kCancel);
    return chooser_ ? cancel : close;
}

const std::string& NameListModel::okText() {
    static const std::string s(text::caption::kOk);
    return s;
}

std::vector<std::string> NameListModel::entries() const {
    std::vector<std::string> out;
    out.reserve(context_.table.size());
    for (std::size_t i = 0; i < context_.table.size(); ++i) {
        out.push_back(context_.table.at(i).name);
    }
    return out;
}

bool NameListModel::takeNameFocus() {
    // Reading the flag clears it, so one add() moves the focus once and later refreshes leave it
    // where the user put it.
    const bool f = focusName_;
    focusName_ = false;
    return f;
}

void NameListModel::add() {
    // The key is kept instead of the index, because the sort in store() may move the record. 0
    // stands for no selection.
    keyBeforeAdd_ = selected_ >= 0 && static_cast<std::size_t>(selected_) < context_.table.size()
                        ? context_.table.at(static_cast<std::size_t>(selected_)).key
                        : 0;
    newRecord_ = true;
    editing_ = true;
    focusName_ = true;
    selected_ = -1;
    working_ = {};
    name_.clear();
}

void NameListModel::select(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= context_.table.size()) {
        return;
    }
    selected_ = index;
    if (chooser_) {
        // Choosing a name while a new one is being typed drops the new one.
        editing_ = false;
        newRecord_ = false;
        name_.clear();
        return;
    }
    // Editing works on a copy; the table keeps the old record until store() puts the copy back.
    working_ = context_.table.at(static_cast<std::size_t>(index));
    name_ = working_.name;
    newRecord_ = false;
    editing_ = true;
}

void NameListModel::setName(std::string name) {
    name_ = std::move(name);
}

int NameListModel::indexOfName(const std::string& name) const {
    return context_.table.findByName(name, true, data::kLookupOnly, nullptr) - 1;
}

bool NameListModel::store() {
    // Cutting comes before trimming: a cut just behind a space would otherwise leave that space at
    // the end of the name.
    const std::string name(text::trimmed(text::utf8Prefix(name_, kNameLimit), " "));
    // An empty name skips the check because it has a meaning of its own below. A refusal returns
    // before anything has changed, so the typed text stays in the field and editing goes on.
    if (!name.empty() && !acceptStorable(name, context_.prompt)) {
        return false;
    }
    auto& table = context_.table;
    std::string kept; // the name to select afterwards in chooser mode
    if (newRecord_) {
        if (!name.empty()) {
            data::NameRecord record;
            record.name = name;
            if (table.add(std::move(record), &context_.prompt, context_.collation)) {
                kept = name;
            }
        }
    } else if (selected_ >= 0 && static_cast<std::size_t>(selected_) < table.size() &&
               table.at(static_cast<std::size_t>(selected_)).key == working_.key) {
        // The key comparison above ensures that the index still leads to the record copied into
        // working_, so no other record is renamed or deleted.
        const auto index = static_cast<std::size_t>(selected_);
        if (name.empty()) {
            if (context_.deleteEntry) {
                context_.deleteEntry(index);
            } else {
                table.remove(index);
            }
        } else if (table.findByName(name, false, selected_, &context_.prompt) == 0) {
            // Only the name in the copy changes; the record goes back with the key it had.
            working_.name = name;
            table.at(index) = working_;
            kept = name;
        }
    }
    // Reached whether or not the table took the name, so editing ends in both cases.
    editing_ = false;
    newRecord_ = false;
    // The sort must precede both the write, which saves this order, and the lookups below, whose
    // indexes depend on it.
    table.sort(context_.collation);
    table.write(context_.files);
    name_.clear();
    if (!chooser_) {
        selected_ = -1;
    } else if (!kept.empty()) {
        selected_ = indexOfName(kept);
    } else {
        // Nothing was added, so the selection returns to the record that add() remembered.
        selected_ = table.findByKey(keyBeforeAdd_) - 1;
    }
    return true;
}

bool NameListModel::ok() {
    if (editing_) {
        // The result of store() is not needed: the list stays open after a stored name and after a
        // refused one.
        store();
        return false;
    }
    if (!chooser_) {
        return false;
    }
    chosenKey_ = selected_ >= 0 && static_cast<std::size_t>(selected_) < context_.table.size()
                     ? context_.table.at(static_cast<std::size_t>(selected_)).key
                     : 0;
    return true;
}

} // namespace zelvo::editors
