#pragma once
// The rotation pages of the planning console, "Vorsitz", "Wachtturm-Leser" and "Bewirtung":
// the list of 26 weeks with the duty's brother or host, and the buttons and labels beside it.
#include <QWidget>

#include "planning/rotation_page_model.hpp"

class QLabel;
class QListWidget;
class QPushButton;

namespace zelvo::ui {

class RotationPageWidget : public QWidget {
    Q_OBJECT
public:
    RotationPageWidget(data::CZvDoc& doc, planning::PlanningDialogs& dialogs,
                       planning::RotationPage page, QWidget* parent = nullptr);

    planning::RotationPageModel& model() { return model_; }
    QListWidget* list() const { return list_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateFromModel();

    planning::RotationPageModel model_;
    QLabel* weekHeading_;
    QLabel* dutyHeading_;
    QListWidget* list_;
    QPushButton* manual_;
    QPushButton* auto_;
    QPushButton* exchange_;
    QLabel* prompt_;
    QLabel* legend_;
    QLabel* problem_;
    bool updating_ = false;
};

// The three pages, as the console's setup adds them.
RotationPageWidget* makeChairmanPage(data::CZvDoc& doc, planning::PlanningDialogs& dialogs);
RotationPageWidget* makeReaderPage(data::CZvDoc& doc, planning::PlanningDialogs& dialogs);
RotationPageWidget* makeHospitalityPage(data::CZvDoc& doc, planning::PlanningDialogs& dialogs);

} // namespace zelvo::ui
