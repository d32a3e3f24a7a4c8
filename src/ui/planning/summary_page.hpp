#pragma once
// The summary page of the planning console ("Zusammenfassung"): the start label, the week
// spin, the mode button, the grid of twenty weeks and the legend.
#include <QWidget>

#include <array>

#include "planning/summary_model.hpp"

class QAbstractSpinBox;
class QLabel;
class QPushButton;

namespace zelvo::ui {

class LegendButton;
class SummaryGrid;

class CTDlg : public QWidget {
    Q_OBJECT
public:
    CTDlg(data::CZvDoc& doc, planning::PlanningConsoleModel& console, QWidget* parent = nullptr);

    planning::SummaryModel& model() { return model_; }
    SummaryGrid* grid() const { return grid_; }

    // The mode button's action; Enter on the page does the same.
    void pressMode();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateFromModel();

    planning::SummaryModel model_;
    QLabel* start_;
    QAbstractSpinBox* spin_;
    QPushButton* mode_;
    SummaryGrid* grid_;
    std::array<LegendButton*, 4> legend_{};
};

} // namespace zelvo::ui
