#pragma once
// The availability dialog of one brother: 52 weeks from the week that contains today, the
// weeks in which he is unavailable selected. In edit use OK turns the selection into his
// unavailability marks; in view use it only shows them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::planning {

enum class AvailabilityUse {
    // From the main menu's availability command: the marks are stored on OK; the
    // "Suspendieren" box is neither filled from the brother nor stored.
    Edit,
    // From the brother editor: as Edit, and the box starts with `suspended` and its state on OK
    // comes back in it.
    EditWithSuspension,
    // From the planning pages: nothing is stored.
    View,
};

struct AvailabilityRequest {
    std::size_t brotherIndex = 0; // in the brother table
    AvailabilityUse use = AvailabilityUse::Edit;
    bool suspended = false; // EditWithSuspension: in and (after OK) out
};

class AvailabilityModel {
public:
    static constexpr int kWeeks = 52;

    AvailabilityModel(data::CZvDoc& doc, const AvailabilityRequest& request);

    // False when the brother index names no brother (nothing is shown or stored then).
    bool valid() const { return key_ != 0; }

    std::string title() const { return title_; } // the brother's name
    bool okVisible() const;
    bool headingVisible() const; // "Wähle verplante Wochen"
    static std::string heading();
    static std::string okCaption();      // "OK"
    std::string cancelCaption() const;   // "Abbrechen", "Schließen" in view use
    static std::string countBefore();    // "verplante"
    static std::string countAfter();     // "Wochen"
    static std::string suspendCaption(); // "Suspendieren"

    // The listed weeks: row 0 is the week at index c - 1 (the week that contains today).
    int rowCount() const { return kWeeks; }
    const std::string& rowText(int row) const;
    unsigned weekIndexOfRow(int row) const;
    bool selected(int row) const;
    void setSelected(int row, bool on);
    int selectedCount() const;
    std::string countText() const;
    // The row the list is scrolled to: the first pre-selected week (0 when none).
    int topRow() const { return topRow_; }

    // "Suspendieren".
    bool suspended() const { return suspended_; }
    bool suspensionEnabled() const;
    void setSuspended(bool on);

    // OK (edit use): every week newly selected becomes a mark, every week deselected loses
    // its mark, and "blackout.dat" is written; marks outside the 52 weeks stay. The request's
    // `suspended` takes the box's state in EditWithSuspension. Does nothing in view use.
    void accept(AvailabilityRequest& request);

private:
    data::CZvDoc* doc_;
    AvailabilityUse use_;
    std::uint16_t key_ = 0;
    std::string title_;
    unsigned firstRowWeek_ = 0;
    std::vector<std::string> rows_;
    std::vector<bool> before_;
    std::vector<bool> selected_;
    int topRow_ = 0;
    bool suspended_ = false;
};

} // namespace zelvo::planning
