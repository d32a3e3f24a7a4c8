#pragma once
// The dialog "Wähle Wochen": a list of start weeks, a list of numbers of weeks, OK, Abbrechen
// and, for the running schedule, Export.
#include <QDialog>

#include <optional>

#include "planning/week_range_model.hpp"

class QListWidget;
class QPushButton;

namespace zelvo::ui {

class WeekRangeDialog : public QDialog {
    Q_OBJECT
public:
    WeekRangeDialog(planning::WeekRangeModel& model, QWidget* parent);

    // What OK chose; nullopt after Abbrechen, Esc or Export.
    std::optional<planning::WeekRange> chosen() const { return chosen_; }

private:
    void pressOk();
    void pressExport();
    void refreshTitle();

    planning::WeekRangeModel& model_;
    QListWidget* startList_;
    QListWidget* countList_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* export_;
    std::optional<planning::WeekRange> chosen_;
};

// Runs the dialog in mode 0 (schedule), 1 (phone list) or 11 (worksheet). Returns the start
// week and the number of weeks on OK; nullopt on Abbrechen, after Export (the file is written,
// no report is to be shown) and for a number that is no mode.
std::optional<planning::WeekRange> runWeekRangeDialog(data::CZvDoc& doc, platform::Prompt& prompt,
                                                      int mode, QWidget* parent);

} // namespace zelvo::ui
