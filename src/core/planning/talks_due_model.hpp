#pragma once
// "Fällige Vorträge": the wish list of talks that are due, each with its priority and when it
// was last heard. The dialog works on a copy of the three sets; OK stores it in the document
// and writes "wishlist.dat", Abbrechen forgets it.
#include <optional>
#include <string>
#include <vector>

#include "data/records.hpp"
#include "reports/talks_due_print.hpp"

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::planning {

enum class TalkPriority { High = 1, Medium = 2, Low = 3 };

struct TalksDueRow {
    int talk = 0;
    std::string text; // "%3d\t%s\t%s": number, priority letter, last heard or "    -"
    TalkPriority priority = TalkPriority::Medium;
    std::string lastHeard; // the date, or "    -"
};

class TalksDueModel {
public:
    // Only talks up to this number are listed; due talks above it stay in the set unseen.
    static constexpr int kHighestListed = 200;
    // List tab stops in dialog units.
    static constexpr int kPriorityTabStop = 34;
    static constexpr int kLastHeardTabStop = 60;

    explicit TalksDueModel(data::CZvDoc& doc);

    static const std::string& title(); // "Fällige Vorträge"
    // Column headings "Vortrag", "Priorität", "Zuletzt gehört".
    static const std::vector<std::string>& columnHeadings();
    // The priority radio buttons "Hoch", "Mittel", "Niedrig".
    static const std::string& priorityText(TalkPriority priority);
    // The priority as the print names it: "Hoch", "Mittel", "Niedrig".
    static const std::string& priorityWord(TalkPriority priority) { return priorityText(priority); }

    const std::vector<TalksDueRow>& rows() const { return rows_; }
    // The selected row, -1 when the list is empty.
    int selectedRow() const { return selected_; }
    void selectRow(int row);
    // The line under the list: the selected talk's title.
    std::string titleLine() const;
    // The radio button marked: the selected talk's priority.
    TalkPriority markedPriority() const;
    // A click on a radio button: the selected talk goes into the high set exactly when "Hoch"
    // is marked and into the low set exactly when "Niedrig" is.
    void setPriority(TalkPriority priority);

    // "Löschen", hidden while the list is empty: the selected talk leaves all three sets.
    bool deleteVisible() const { return !rows_.empty(); }
    void deleteSelected();

    // "Bearbeiten": the due set the wish-list chooser opens with, and its answer (nullopt
    // when it was cancelled). The list is rebuilt either way.
    const data::TalkSet& requestEdit() const { return copy_.wanted; }
    void applyEdit(const std::optional<data::TalkSet>& due);

    // The rows as the direct print shows them, in list order.
    std::vector<reports::TalksDueLine> printLines() const;

    // The working copy of the three sets.
    const data::WishList& wishList() const { return copy_; }

    // OK: the copy into the document and "wishlist.dat" written; false when the write failed
    // (the message has been shown, the change stays in memory).
    bool ok();

private:
    void rebuild();

    data::CZvDoc* doc_;
    data::WishList copy_;
    std::vector<TalksDueRow> rows_;
    int selected_ = -1;
};

} // namespace zelvo::planning
