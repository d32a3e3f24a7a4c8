#pragma once
// The congregation list "Versammlung auswählen ": opens congregations in the editor, adds them
// and, in choice mode, hands one back. A search field narrows the list to the names holding
// the searched text; type-ahead on the list jumps to the first name beginning with the typed
// letters.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::editors {

class CongregationListModel {
public:
    static constexpr std::size_t kTypeAheadLimit = 40;
    static constexpr std::size_t kSearchLimit = 48;

    // Choice mode preselects the congregation of `currentKey`.
    CongregationListModel(data::CZvDoc& doc, bool choiceMode, std::uint16_t currentKey = 0);

    bool choiceMode() const { return choice_; }
    static const std::string& title();       // "Versammlung auswählen "
    const std::string& editText() const;     // "Bearbeiten", in choice mode "OK"
    static const std::string& addText();     // "Versammlung hinzufügen"
    static const std::string& closeText();   // "Schliessen"
    static const std::string& searchLabel(); // "Suchen:"

    // The names shown, in table order, and the table index of each row.
    const std::vector<std::string>& rows() const { return rows_; }
    std::size_t tableIndexOfRow(std::size_t row) const { return indexes_.at(row); }
    int selected() const { return selected_; }
    void select(int row);
    // The focus starts on the list, or on "Versammlung hinzufügen" when the table is empty.
    bool focusOnAdd() const;

    const std::string& searchText() const { return search_; }
    // Narrows the list over every congregation: each blank-separated word must occur (case
    // ignored) in the congregation's name or one of its phones.
    void setSearchText(std::string text);

    // A letter typed on the list (one character, UTF-8); other characters do nothing.
    void typeAhead(std::string_view character);
    const std::string& typedText() const { return typed_; }

    // "Bearbeiten" or a double click: what the dialog does next.
    enum class Step { Choose, EditSelected, EditNew, Nothing };
    Step activate() const;
    // The key of the selected congregation (choice mode: the result), 0 when none.
    std::uint16_t selectedKey() const;
    // The table index of the selected congregation; nullopt when none is selected.
    std::optional<std::size_t> selectedIndex() const;

    // After the editor closed: the list is filled again when it stored something, and selects
    // `storedKey` when that is a congregation the list shows.
    void afterEditor(bool stored, std::uint16_t storedKey);

    // The congregation before (-1) or after (+1) the one of `key` in the list, round the ends;
    // the list is first filled again from the table. 0 when the list is empty.
    std::uint16_t neighbour(std::uint16_t key, int step);

private:
    // The table may have changed: the search texts are gathered again.
    void refillFromTable();
    void fill();
    int rowOfKey(std::uint16_t key) const;

    data::CZvDoc& doc_;
    bool choice_;
    std::string search_;
    std::string typed_;
    std::vector<std::string> rows_;
    std::vector<std::size_t> indexes_;
    // The rows' keys as the list was filled: the editor may change the table meanwhile.
    std::vector<std::uint16_t> keys_;
    // Per table index: the folded name and phones the search looks in.
    std::vector<std::string> haystacks_;
    std::vector<std::string> words_;
    int selected_ = -1;
};

} // namespace zelvo::editors
