#pragma once
// The week record editor "Rückblick bearbeiten": every duty of one week as a button, the
// outgoing speakers of the week in their own group, and steps from week to week.
#include <QDialog>

#include "planning/week_editor_model.hpp"

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::planning {
class PlanningDialogs;
}

namespace zelvo::ui {

class QtPlanningDialogs;

class WeekEditorDialog : public QDialog {
    Q_OBJECT
public:
    WeekEditorDialog(data::CZvDoc& doc, planning::PlanningDialogs& dialogs,
                     QWidget* parent = nullptr);

    planning::WeekEditorModel& model() { return model_; }

public slots:
    void accept() override;

private:
    void refresh();

    planning::WeekEditorModel model_;
    QComboBox* weeks_;
    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* speaker_;
    QPushButton* chairman_;
    QPushButton* reader_;
    QPushButton* host_;
    QPushButton* talk_;
    QGroupBox* group_;
    QListWidget* slots_;
    QSpinBox* slotStep_;
    QPushButton* slotTalk_;
    QPushButton* slotCongregation_;
    QPushButton* edit_;
    QPushButton* replace_;
    QPushButton* remove_;
    QPushButton* reset_;
    QPushButton* ok_;
    QPushButton* cancel_;
    bool filling_ = false;
};

// The editor from "&Rückblick" and "Rückblick bearbeiten": does nothing while the own
// congregation is not set. The choosers open over the editor while it is open. After the
// editor closes, by either button, the week file is written once more.
void runWeekEditor(QWidget* parent, data::CZvDoc& doc, QtPlanningDialogs& dialogs);

} // namespace zelvo::ui
