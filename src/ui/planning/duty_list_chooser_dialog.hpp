#pragma once
// The duty list chooser of the home brothers ("Vorsitzender", "Leser", "Vortragsredner
// außerhalb"): choose one brother for a week, or keep the list of a duty.
#include <QDialog>

#include <cstdint>
#include <optional>

#include "planning/duty_list_chooser_model.hpp"

class QLabel;
class QListWidget;
class QPushButton;

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::ui {

class DutyListChooserDialog : public QDialog {
    Q_OBJECT
public:
    DutyListChooserDialog(data::CZvDoc& doc, const planning::DutyListRequest& request,
                          QWidget* parent = nullptr);

    planning::DutyListChooserModel& model() { return model_; }
    // After OK: what the chooser returned.
    const planning::DutyListChooserModel::Result& choiceResult() const { return result_; }

public slots:
    void accept() override;

private:
    void fillList();
    void updateButtons();

    planning::DutyListChooserModel model_;
    planning::DutyListChooserModel::Result result_;
    QListWidget* list_;
    QLabel* note_;
    QPushButton* switch_;
    QPushButton* ok_;
    QPushButton* cancel_;
    bool filling_ = false;
};

// Runs the chooser; the chosen brother's key after OK with a choice, else nullopt. The duty
// bits are written on OK whether or not a brother was chosen.
std::optional<std::uint16_t>
runDutyListChooser(data::CZvDoc& doc, const planning::DutyListRequest& request, QWidget* parent);

} // namespace zelvo::ui
