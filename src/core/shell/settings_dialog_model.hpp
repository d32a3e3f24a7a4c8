#pragma once
// The dialog "Einstellungen": the program-wide options on a working copy of the document's
// settings. OK checks the title, copies the options into the document, writes the settings file
// and says whether the report view must lay itself out again; "Abbrechen" changes nothing.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/settings.hpp"
#include "reports/colour.hpp"

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::shell {

// The one-line number list of a margin: the numbers 0 to 99 written with two digits; the value
// is the number at the top of the list. The keyboard moves through it and typed digits choose
// a number.
class MarginPicker {
public:
    static constexpr int kCount = 100;

    // Scrolled so that the value (cut into 0 ... 99) is the top item; nothing selected.
    explicit MarginPicker(int value = 0);

    // "00" ... "99".
    static std::string itemText(int number);

    int value() const { return top_; }
    int top() const { return top_; }
    std::optional<int> selected() const { return selected_; }

    // The list was scrolled (wheel, scroll bar); a selection moves with it.
    void scrollTo(int top);
    // A click or a key selected the number; a one-line list shows it, so it becomes the top.
    void select(int number);
    // Up: the previous number, from 0 round to 99. Down: the next, from 99 round to 0.
    void keyUp();
    void keyDown();
    // A typed digit: the first selects its number, the second joins it into a two-digit
    // number; after two digits the next digit starts afresh.
    void typeDigit(int digit);
    // Any other key ends a typed number.
    void otherKey() { typed_ = 0; }
    // Getting the focus selects the top number; losing it keeps the selected number at the
    // top and removes the selection.
    void focusIn();
    void focusOut();

private:
    int current() const { return selected_.value_or(top_); }

    int top_ = 0;
    std::optional<int> selected_;
    int typed_ = 0; // digits typed so far (0 or 1)
    int typedValue_ = 0;
};

// The yes/no options, each a check box.
enum class SettingsOption {
    AlternativeDate, // "Alternatives Datumsformat ( tt mm jj )"
    PlanHospitality, // "Plane Bewirtung"
    PlanReader,      // "Plane Wachtturm-Leser"
    ShowReader,      // "Mit Wachtturm-Lesern"
    OmitTalkNumbers, // "Gehaltene Vorträge auslassen"
    OmitOutgoing,    // "Auswärtige Redner nicht anzeigen"
    PrintDate,       // "Drucke Datum"
    AutoCapitalize,  // "Auto Capitalize"
};
inline constexpr SettingsOption kSettingsOptions[] = {
    SettingsOption::AlternativeDate, SettingsOption::PlanHospitality, SettingsOption::PlanReader,
    SettingsOption::ShowReader,      SettingsOption::OmitTalkNumbers, SettingsOption::OmitOutgoing,
    SettingsOption::PrintDate,       SettingsOption::AutoCapitalize};

// What the system colour chooser is opened with.
struct ColourRequest {
    reports::Colour initial = 0;
};

struct SettingsDialogResult {
    bool changed = false; // the report view must lay itself out again
    bool written = false; // the settings file was written
};

class SettingsDialogModel {
public:
    static constexpr std::string_view kCaption = "Einstellungen";
    static constexpr std::string_view kMeetingTimeGroup = " Besprechungszeit ändern ";
    static constexpr std::string_view kCalendarYearText = "Kalenderjahr (Jan-Dez)";
    static constexpr std::string_view kServiceYearText = "Dienstjahr (Sep-Aug)";
    static constexpr std::string_view kPrintGroup = " Drucke Planung ";
    static constexpr std::string_view kTitleLabel = "Titel Planung";
    static constexpr std::string_view kColourText = "Farbe";
    static constexpr std::string_view kTopMarginLabel = "Oberer Rand ( mm )";
    static constexpr std::string_view kLeftMarginLabel = "Linker Rand ( mm )";
    static constexpr std::string_view kOkText = "OK";
    static constexpr std::string_view kCancelText = "Abbrechen";

    // Copies every option from the document.
    SettingsDialogModel(data::CZvDoc& doc, platform::Prompt& prompt);

    static std::string_view label(SettingsOption option);
    bool checked(SettingsOption option) const;
    void setChecked(SettingsOption option, bool on);
    // "Mit Wachtturm-Lesern" only while "Plane Wachtturm-Leser" is ticked; "Auto Capitalize"
    // only for the languages "eng" and "polish". A hidden option keeps its value.
    bool visible(SettingsOption option) const;

    // Which year decides between a congregation's two meeting times.
    bool serviceYear() const { return working_.serviceYear != 0; }
    void setServiceYear(bool on) { working_.serviceYear = on ? 1 : 0; }

    // The most characters of a title: as many as the title band of the printed schedule holds
    // in its standard heading font. The field takes no more; a longer title already in the
    // settings file is shown whole and refused on OK, never cut.
    static constexpr std::size_t kTitleLimit = 50;

    const std::string& title() const { return working_.title; }
    void setTitle(std::string utf8) { working_.title = std::move(utf8); }
    // Why the title cannot be stored (a character code page 1252 has no code for, a control
    // character such as a line break, or more than kTitleLimit characters); nullopt when it can.
    std::optional<std::string> titleProblem() const;

    // The title band style 0 ... 4 ("Nein", "Grau", "Schwarz", "Weiss", "Farbig").
    int style() const { return working_.lines; }
    std::string_view styleName() const;
    std::string styleButtonText() const;
    // One step on: 0 → 1 → 2 → 3 → 4 → 0 (a stored value beyond 4 counts as 0).
    void advanceStyle();
    bool colourVisible() const { return style() == 4; }

    reports::Colour colour() const { return working_.lineColour; }
    ColourRequest requestColour() const { return {working_.lineColour}; }
    // The colour chooser's answer: the chosen colour in style 4, light grey in any other.
    void applyColour(reports::Colour chosen);

    MarginPicker& topMargin() { return topMargin_; }
    MarginPicker& leftMargin() { return leftMargin_; }
    const MarginPicker& topMargin() const { return topMargin_; }
    const MarginPicker& leftMargin() const { return leftMargin_; }

    // OK: a title that cannot be stored is refused with a message and the dialog stays open
    // (nullopt). Otherwise the options go into the document and the settings file; when any
    // changed, or the document already asked for it, the view is asked to lay out again (the
    // result says so and the document's view refresh flag is set).
    std::optional<SettingsDialogResult> ok();
    // "Abbrechen": nothing is changed and nothing written.
    SettingsDialogResult cancel() const { return {}; }

    // The options as they would be stored on OK.
    data::Settings chosenSettings() const;

private:
    data::CZvDoc& doc_;
    platform::Prompt& prompt_;
    data::Settings working_;
    MarginPicker topMargin_;
    MarginPicker leftMargin_;
};

} // namespace zelvo::shell
