#pragma once
// The editor "Außergewöhnliche Termine": the week, the kind of event, what may still be
// planned in it and its texts. Everything it shows and decides comes from
// planning::SpecialEventEditor; OK closes it only when the model accepts.
#include <QDialog>

#include "planning/special_event_editor_model.hpp"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zelvo::ui {

class SpecialEventDialog : public QDialog {
    Q_OBJECT
public:
    SpecialEventDialog(planning::SpecialEventEditor& editor, QWidget* parent = nullptr);

    planning::SpecialEventEditor& editor() { return *editor_; }

public slots:
    void accept() override;

private:
    void updateFromModel();
    QCheckBox* permissionBox(planning::HomeDuty duty) const;

    planning::SpecialEventEditor* editor_;
    QComboBox* weeks_;
    QRadioButton* convention_;
    QRadioButton* serviceWeek_;
    QRadioButton* other_;
    QGroupBox* permissions_;
    QCheckBox* chairman_;
    QCheckBox* host_;
    QCheckBox* reader_;
    QLineEdit* text_;
    QLineEdit* topic_;
    QPushButton* ok_;
    QPushButton* cancel_;
    bool updating_ = false;
};

} // namespace zelvo::ui
