#pragma once
// "Fällige Vorträge": the wish list with priorities and last hearings, edited on a copy that
// OK stores; "Bearbeiten" opens the talk chooser in wish-list mode, "Drucken" prints the list
// on the default printer without asking.
#include <QDialog>

#include <optional>

#include "planning/talks_due_model.hpp"

class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;
class QRadioButton;
class QString;

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}
namespace zelvo::planning {
class PlanningDialogs;
}

namespace zelvo::ui {

class TalksDueDialog : public QDialog {
    Q_OBJECT
public:
    TalksDueDialog(data::CZvDoc& doc, platform::Prompt& prompt, planning::PlanningDialogs& dialogs,
                   QWidget* parent = nullptr);

    planning::TalksDueModel& model() { return model_; }

public slots:
    void accept() override;

private:
    void fillList();
    void showSelection();
    void edit();
    void print();

    data::CZvDoc& doc_;
    platform::Prompt& prompt_;
    planning::PlanningDialogs& dialogs_;
    planning::TalksDueModel model_;
    QListWidget* list_;
    QLabel* titleLine_;
    QRadioButton* high_;
    QRadioButton* medium_;
    QRadioButton* low_;
    QPushButton* delete_;
    QPushButton* edit_;
    QPushButton* print_;
    QPushButton* ok_;
    QPushButton* cancel_;
    bool filling_ = false;
};

// The list as the direct print draws it, on the printer given (the default printer when none
// is given); without any printer the message "Kein Drucker verfügbar..." and nothing printed.
// False when nothing was printed.
bool printTalksDue(data::CZvDoc& doc, const planning::TalksDueModel& model,
                   platform::Prompt& prompt, QPrinter* printer = nullptr);
// The same pages as a PDF file; false when it could not be written.
bool writeTalksDuePdf(data::CZvDoc& doc, const planning::TalksDueModel& model, const QString& path);

// "&Wunschliste": runs the dialog; OK stores and writes the wish list.
void runTalksDue(QWidget* parent, data::CZvDoc& doc, platform::Prompt& prompt,
                 planning::PlanningDialogs& dialogs);

} // namespace zelvo::ui
