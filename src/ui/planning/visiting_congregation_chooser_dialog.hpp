#pragma once
// The congregation chooser "Versammlung ( Redner )": a circuit list and the congregations that
// have a speaker of the talk, with their last visit; from it the speaker chooser opens for the
// selected congregation.
#include <QDialog>

#include <optional>

#include "planning/visiting_congregation_chooser_model.hpp"

class QComboBox;
class QPushButton;

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::ui {

class ChooserList;

class VisitingCongregationChooserDialog : public QDialog {
    Q_OBJECT
public:
    VisitingCongregationChooserDialog(const data::CZvDoc& doc, planning::PlanningDialogs& dialogs,
                                      const planning::CongregationChoiceRequest& request,
                                      QWidget* parent = nullptr);

    planning::VisitingCongregationChooserModel& model() { return model_; }

public slots:
    void accept() override;

private:
    void fill();
    void showSelection();

    planning::VisitingCongregationChooserModel model_;
    QComboBox* circuits_;
    ChooserList* list_;
    QPushButton* findSpeaker_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// Opens the chooser over `parent`; the speaker chooser opens over it. The chosen congregation
// (with a speaker when one was chosen on the way), or nullopt when it was cancelled.
std::optional<planning::CongregationChoice>
runVisitingCongregationChooser(const data::CZvDoc& doc, planning::PlanningDialogs& dialogs,
                               const planning::CongregationChoiceRequest& request, QWidget* parent);

} // namespace zelvo::ui
