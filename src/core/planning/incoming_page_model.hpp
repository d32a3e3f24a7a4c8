#pragma once
// The page "Unsere Vorträge" of the planning console: the public talk held in the home
// congregation each week (visiting congregation, speaker, talk, and whether the request, the
// confirmation and the reminder have been done), with its choosers and the swap of two weeks'
// visits ("Wechsel"). Every change is made in the in-memory week table; the console's OK or
// Abbrechen decides whether it is kept.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "planning/planning_page.hpp"
#include "planning/planning_rules.hpp"

namespace zelvo::data {
class CZvDoc;
struct WeekRecord;
} // namespace zelvo::data

namespace zelvo::planning {

class PlanningDialogs;

// A button of the page: its caption and whether it is shown.
struct PageButton {
    std::string caption;
    bool visible = false;
    bool operator==(const PageButton&) const = default;
};

// A label of the page.
struct PageLabel {
    std::string text;
    bool visible = false;
    bool operator==(const PageLabel&) const = default;
};

// The three flag words of a visit, by the bracket column that toggles them.
enum class FlagColumn { Requested, Confirmed, Reminded };

class IncomingPageModel : public PlanningPage {
public:
    static constexpr int kRows = 26;

    IncomingPageModel(data::CZvDoc& doc, PlanningDialogs& dialogs);

    // The list's column headings and its tab stops in dialog units.
    static const std::array<std::string, 7>& headings();
    static const std::vector<int>& tabStops();

    // Which bracket column a click at x lies in, x in the list's dialog units from its left
    // text edge (as the tab stops are given); nothing between and beside the brackets.
    static std::optional<FlagColumn> flagColumnAt(double xDialogUnits);
    // The same for x in pixels of a list drawn at the standard dialog font (1.5 pixels a dialog
    // unit); with large system fonts x is first scaled by 3/4.
    static std::optional<FlagColumn> flagColumnAtPixels(int x, bool largeFonts);

    // PlanningPage.
    std::string title() const override; // "Unsere Vorträge"
    void initialise() override;
    void ok() override;
    void cancel() override;
    void refresh() override;
    void selectRow(int row) override;

    bool initialised() const { return initialised_; }
    // The week number of the top row (the first shown week the page last read).
    unsigned topWeekNumber() const { return top_; }
    unsigned weekIndexOfRow(int row) const;

    // The list.
    const std::vector<std::string>& rows() const { return rows_; }
    // The row as a screen reader reads it: its columns with a pause between, each flag by its
    // heading with "X" or "-".
    std::string accessibleRow(int row) const;
    int selectedRow() const { return selected_; }
    unsigned selectedWeek() const { return weekIndexOfRow(selected_); }
    bool anyUnavailableMarker() const { return anyUnavailable_; }
    bool anyClashMarker() const { return anyClash_; }

    // The controls for the selected week.
    const std::string& dateLabel() const { return date_; }
    const std::string& talkLabel() const { return talk_; }
    const PageLabel& exchangePrompt() const { return exchangePrompt_; }
    const PageLabel& unavailableLegend() const { return unavailableLegend_; }
    const PageLabel& clashLabel() const { return clashLabel_; }
    const PageButton& chooseTalkButton() const { return chooseTalk_; }
    const PageButton& chooseSpeakerButton() const { return chooseSpeaker_; }
    // "Wechsel" or "Wähle Versammlung".
    const PageButton& exchangeButton() const { return exchange_; }
    // "Auswahl zurücknehmen" or "Abbrechen Wechsel".
    const PageButton& resetButton() const { return reset_; }
    const PageButton& contactButton() const { return contact_; }
    const PageButton& availabilityButton() const { return availability_; }
    const PageButton& speakerReviewButton() const { return speakerReview_; }
    const PageButton& talkReviewButton() const { return talkReview_; }

    bool exchangePending() const { return exchangeSource_.has_value(); }
    std::optional<unsigned> exchangeSource() const { return exchangeSource_; }

    // A click released on a row's bracket column toggles that flag of the row's week.
    void clickFlag(int row, FlagColumn column);

    // The buttons; a hidden button does nothing.
    void pressChooseTalk();
    void pressChooseSpeaker();
    void pressExchange(); // "Wechsel" or "Wähle Versammlung", as the button reads
    void pressReset();    // "Auswahl zurücknehmen" or "Abbrechen Wechsel"
    void pressContact();
    void pressAvailability();
    void pressSpeakerReview();
    void pressTalkReview();

    // Told when the keyboard focus should go back to the week list.
    void setListFocusHandler(std::function<void()> handler) { listFocus_ = std::move(handler); }

private:
    data::WeekRecord& selectedRecord();
    std::string rowText(unsigned weekIndex);
    // Builds the 26 rows and the controls; asks every page to refresh when the "# " state
    // changed, unless this rebuild answers a refresh.
    void rebuild(bool answeringRefresh);
    void updateControls();
    void changedWeek(unsigned weekIndex);
    void focusList() const;
    std::string speakerName(std::uint16_t key) const;
    bool hasEarlierDuty(std::uint16_t key, unsigned weekIndex) const;

    data::CZvDoc* doc_;
    PlanningDialogs* dialogs_;
    bool initialised_ = false;
    unsigned top_ = 0;
    int selected_ = 0;
    std::vector<std::string> rows_;
    bool anyUnavailable_ = false;
    bool anyClash_ = false;
    ClashStateWatch clashWatch_;
    std::optional<unsigned> exchangeSource_;

    std::string date_;
    std::string talk_;
    PageLabel exchangePrompt_;
    PageLabel unavailableLegend_;
    PageLabel clashLabel_;
    PageButton chooseTalk_;
    PageButton chooseSpeaker_;
    PageButton exchange_;
    PageButton reset_;
    PageButton contact_;
    PageButton availability_;
    PageButton speakerReview_;
    PageButton talkReview_;
    std::function<void()> listFocus_;
};

// The label of a week's talk number on the planning pages: its catalogue label, "?" for a
// number outside the catalogue, empty for none.
std::string weekTalkLabel(int talk);

} // namespace zelvo::planning
