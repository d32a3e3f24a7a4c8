#pragma once
// The brother list "Brüder": every brother or those of one congregation, marked when without
// congregation, suspended or unavailable; also the chooser of one brother for a role and the
// take-over chooser (brothers of the other congregations). A search field narrows the rows as
// the user types (first name, last name, congregation, phone).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::editors {

// What the list is opened for.
enum class BrotherRole {
    None = 0,
    ElderCoordinator = 1, // "Koordinator der Ältestenschaft"
    TalkCoordinator = 2,  // "Vortragskoordinator"
    Secretary = 3,        // "Sekretär"
    Speaker = 4,          // "Redner"
    OutgoingSpeaker = 5,  // "Redner außerhalb"
};

struct BrotherListParams {
    std::uint16_t congregation = 0; // only its brothers, named "First Last"
    std::uint16_t excluded = 0;     // its brothers are left out (take-over chooser)
    BrotherRole role = BrotherRole::None;
    std::uint16_t preselectedKey = 0;
    unsigned weekIndex = 0; // availability marks of this week; 0 = none
};

// The editor the list asks to open: an existing brother (by table index) or a new one, the
// latter for a given congregation (0: he chooses his own).
struct BrotherEditorRequest {
    std::optional<std::size_t> brotherIndex;
    std::uint16_t givenCongregation = 0;
};

// What the editor reports back to the list.
struct BrotherEditorResult {
    bool changed = false;
    // The brother a new-brother editor stored, by key (0 when none was stored).
    std::uint16_t newKey = 0;
};

class BrotherListModel {
public:
    // Tab stop of the week column, in dialog units.
    static constexpr int kTabStop = 100;
    static constexpr std::size_t kTypeAheadLimit = 40;

    BrotherListModel(data::CZvDoc& doc, BrotherListParams params);

    const BrotherListParams& params() const { return params_; }
    // Chooses a brother (a role or the take-over chooser) instead of editing.
    bool chooser() const;
    bool takeOver() const { return params_.excluded != 0 && params_.role == BrotherRole::None; }

    std::string title() const;
    std::string editCaption() const;  // "&Bearbeiten...", or "&Wählen"
    std::string closeCaption() const; // "&Schliessen", "&Abbrechen" or "Abbrechen"
    bool addVisible() const;
    std::string addCaption() const; // "&Brüder hinzufügen", in the take-over chooser "Neuer Redner"
    static std::string searchLabel(); // "S&uchen:"
    // Whether the take-over chooser opens off its centred place (150 right, 20 down).
    bool offset() const { return takeOver(); }

    // The rows shown (after the search), each with the brother's table index. While a search
    // narrows a list of every congregation, each row names the brother's congregation in a
    // second column: namesakes are common among thousands of brothers.
    std::size_t rowCount() const { return shown_.size(); }
    const std::string& rowText(std::size_t row) const;
    std::size_t brotherIndexOfRow(std::size_t row) const;
    // The row selected, -1 when the list is empty.
    int selected() const { return selected_; }
    void select(int row);
    // The row of the brother at the table index, -1 when it is not shown.
    int rowOfBrother(std::size_t brotherIndex) const;

    // Footers: the first is empty when it is not shown.
    const std::string& footer1() const { return footer1_; }
    const std::string& footer2() const { return footer2_; }

    // The search: each blank-separated word must occur (case ignored) in the brother's first
    // name, last name, congregation name or phone.
    const std::string& search() const { return search_; }
    void setSearch(std::string text);

    // Type-ahead over the rows as shown: true when the selection moved.
    bool typeAhead(char32_t letter);

    // Fills the rows again from the tables (after a change); the selection stays on its row
    // while that is still below the count - 1, else the first row.
    void refill();

    // "&Bearbeiten..." or a double click. In a chooser: the chosen brother's table index
    // (nullopt when the list is empty). Else nullopt, and editorRequest() names the editor.
    std::optional<std::size_t> choose() const;
    // The editor "&Bearbeiten..." opens (edit mode only): the selected brother, or a new one
    // when the list is empty.
    BrotherEditorRequest editRequest() const;
    // "&Brüder hinzufügen" without congregation filter, or "Neuer Redner": a new brother.
    BrotherEditorRequest addRequest() const;
    // After the editor closed: the list is filled again (after a new brother at its first row)
    // and the unavailability marks changed meanwhile are written. In the take-over chooser a
    // new brother becomes the result.
    std::optional<std::size_t> applyEditor(const BrotherEditorResult& result);

    // The editor's "&Zurück" / "&Vor" after it stored the brother of `key`: the list is filled
    // again and the row before / after his is selected (before the first comes the last,
    // after the last the first). The table index selected now, nullopt for an empty list.
    std::optional<std::size_t> stepFrom(std::uint16_t key, int step);

    // "&Brüder hinzufügen" with a congregation filter opens the take-over chooser for it.
    bool takeOverNeeded() const { return params_.congregation != 0 && !chooser(); }
    BrotherListParams takeOverParams() const;
    // The brother the take-over chooser returned joins this congregation (asked first when
    // he has one); true when he was moved. The list is filled again.
    bool applyTakeOver(std::size_t brotherIndex);

    // When the list closes: after changes the home brother list is built again.
    void close();

private:
    struct SearchEntry {
        std::string haystack; // lowered code page 1252: first, last, congregation, phone
    };
    void fill();
    void applySearch(int keepRow);
    void buildSearchIndex();
    bool congregationColumn() const;
    std::string rowTextOf(std::size_t brotherIndex, bool& noCongregation, bool& suspended,
                          bool& unavailable) const;
    std::string outgoingWeekText(std::uint16_t key) const;

    data::CZvDoc* doc_;
    BrotherListParams params_;
    std::vector<std::size_t> listed_;     // table indexes in table order
    std::vector<std::string> texts_;      // row texts of listed_
    std::vector<std::size_t> shown_;      // positions in listed_ that the search keeps
    std::vector<std::string> shownTexts_; // row texts with the congregation column, when shown
    std::vector<std::uint16_t> congregationOf_; // per position in listed_
    std::unordered_map<std::uint16_t, std::string> congregationNames_;
    std::vector<SearchEntry> index_; // per table index, built on the first search
    std::string search_;
    std::vector<std::string> searchWords_;
    std::string typed_;
    std::string footer1_;
    std::string footer2_;
    int selected_ = -1;
};

} // namespace zelvo::editors
