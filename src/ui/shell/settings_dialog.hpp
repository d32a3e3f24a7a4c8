#pragma once
// The dialog "Einstellungen" over its model: check boxes, the meeting-time year, the schedule's
// title, title band style and colour, and the two margin pickers.
#include <QDialog>

#include <functional>
#include <map>
#include <optional>

#include "reports/colour.hpp"
#include "shell/settings_dialog_model.hpp"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zelvo::ui {

class MarginPickerList;

// Asks the user for a colour, starting from `initial`; nullopt when he cancels.
using ColourChooser = std::function<std::optional<reports::Colour>(reports::Colour initial)>;
// The system colour dialog.
std::optional<reports::Colour> chooseSystemColour(reports::Colour initial, QWidget* parent);

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // Without a chooser the system colour dialog is used.
    SettingsDialog(shell::SettingsDialogModel& model, QWidget* parent,
                   ColourChooser chooseColour = {});

    // What OK or Abbrechen reported.
    const shell::SettingsDialogResult& outcome() const { return outcome_; }

private:
    void refresh();
    void pressOk();
    void pressCancel();
    void pressStyle();
    void pressColour();

    shell::SettingsDialogModel& model_;
    ColourChooser chooseColour_;
    std::map<shell::SettingsOption, QCheckBox*> checks_;
    QRadioButton* calendarYear_;
    QRadioButton* serviceYear_;
    QLineEdit* title_;
    QPushButton* style_;
    QLabel* styleName_;
    QPushButton* colour_;
    QLabel* colourSwatch_;
    MarginPickerList* topMargin_;
    MarginPickerList* leftMargin_;
    QPushButton* ok_;
    QPushButton* cancel_;
    shell::SettingsDialogResult outcome_;
};

// Runs the dialog; true when the report view must lay itself out again.
bool runSettingsDialog(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent);

} // namespace zelvo::ui
