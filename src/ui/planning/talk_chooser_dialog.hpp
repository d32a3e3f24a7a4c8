#pragma once
// The talk chooser: a grid of talk numbers narrowed by topic, by how long ago a talk was heard
// and by the wish list, with information on the talk under the pointer. Picks one talk for a
// week, or (wish-list mode) edits which talks are due.
#include <QDialog>

#include <optional>

#include "data/talk_set.hpp"
#include "planning/talk_chooser_model.hpp"

class QCheckBox;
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

class HoverList;

class TalkChooserDialog : public QDialog {
    Q_OBJECT
public:
    TalkChooserDialog(planning::TalkChooserModel& model, QWidget* parent = nullptr);

    planning::TalkChooserModel& model() { return model_; }

private:
    void fillList();
    void showInfo();
    void updateHistoryButton();
    void selectionChanged();

    planning::TalkChooserModel& model_;
    QLabel* title_;
    HoverList* list_;
    QComboBox* topics_;
    QComboBox* recency_;
    QCheckBox* wishList_;
    QPushButton* history_;
    QLabel* infoTitle_;
    QLabel* infoLast_;
    QLabel* infoSpeaker_;
    QLabel* infoPriority_;
    QPushButton* ok_;
    QPushButton* cancel_;
    bool filling_ = false;
};

// Single-choice mode: the chosen talk (0 = none), nullopt when cancelled.
std::optional<int> runTalkChooser(QWidget* parent, data::CZvDoc& doc, platform::Prompt& prompt,
                                  planning::PlanningDialogs& dialogs,
                                  const planning::TalkChoiceRequest& request);

// Wish-list mode: the due set after OK, nullopt when cancelled.
std::optional<data::TalkSet> runWishListChooser(QWidget* parent, data::CZvDoc& doc,
                                                planning::PlanningDialogs& dialogs,
                                                const data::TalkSet& due);

} // namespace zelvo::ui
