#pragma once
// The availability dialog of one brother (title: his name): 52 weeks from the week that
// contains today, his unavailable weeks selected. In edit use OK stores the selection as his
// unavailability marks; in view use it only shows them and closes with "Schließen".
#include <QDialog>

#include "planning/availability_model.hpp"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::ui {

class AvailabilityDialog : public QDialog {
    Q_OBJECT
public:
    AvailabilityDialog(data::CZvDoc& doc, planning::AvailabilityRequest& request,
                       QWidget* parent = nullptr);

    planning::AvailabilityModel& model() { return model_; }

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void selectionChanged();

    planning::AvailabilityModel model_;
    planning::AvailabilityRequest* request_;
    QLabel* heading_;
    QListWidget* list_;
    QLabel* count_;
    QCheckBox* suspend_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// Runs the dialog for the brother at the request's index, in the request's use. After OK in
// the brother editor's use the request's `suspended` holds the box's state. Returns
// QDialog::Accepted or Rejected (Rejected at once for an index that names no brother).
int runAvailabilityDialog(data::CZvDoc& doc, platform::Prompt& prompt,
                          planning::AvailabilityRequest& request, QWidget* parent);

} // namespace zelvo::ui
