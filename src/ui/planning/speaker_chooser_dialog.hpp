#pragma once
// The speaker chooser "Redner": circuit and congregation lists, the speakers who hold the talk
// with their last visit, and the buttons for the selected speaker. OK refuses a speaker who is
// unavailable in the week.
#include <QDialog>

#include <optional>

#include "planning/speaker_chooser_model.hpp"

class QComboBox;
class QLabel;
class QPushButton;

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::ui {

class ChooserList;

class SpeakerChooserDialog : public QDialog {
    Q_OBJECT
public:
    SpeakerChooserDialog(data::CZvDoc& doc, platform::Prompt& prompt,
                         planning::PlanningDialogs& dialogs,
                         const planning::SpeakerChoiceRequest& request, QWidget* parent = nullptr);

    planning::SpeakerChooserModel& model() { return model_; }

public slots:
    void accept() override;

private:
    void fillSpeakers();
    void showDetails();

    planning::SpeakerChooserModel model_;
    QComboBox* circuits_;
    QComboBox* congregations_;
    ChooserList* list_;
    QPushButton* takeTalk_;
    QPushButton* review_;
    QPushButton* availability_;
    QPushButton* contact_;
    QLabel* remark_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// Opens the chooser over `parent`; the dialogs it opens on the way open over it. The chosen
// speaker, or nullopt when it was cancelled.
std::optional<planning::SpeakerChoice>
runSpeakerChooser(data::CZvDoc& doc, platform::Prompt& prompt, planning::PlanningDialogs& dialogs,
                  const planning::SpeakerChoiceRequest& request, QWidget* parent);

} // namespace zelvo::ui
