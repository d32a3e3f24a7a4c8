#pragma once
// The talk editor: number label, title and topic groups of one talk, and where it was given.
#include <QDialog>

#include "editors/talk_editor_model.hpp"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zelvo::ui {

class TalkEditorDialog : public QDialog {
    Q_OBJECT
public:
    TalkEditorDialog(editors::TalkEditorModel& model, QWidget* parent);

private:
    void refresh();
    void readFields();
    void pressOk();
    void step(int direction);

    editors::TalkEditorModel& model_;
    QLineEdit* label_;
    QLineEdit* title_;
    QListWidget* topics_;      // the talk's topics
    QListWidget* topicSelect_; // all topics, multi-selection
    QPushButton* topicButton_;
    QPushButton* editTopics_;
    QGroupBox* historyBox_;
    QListWidget* history_;
    QPushButton* ok_;
    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* cancel_;
    bool refreshing_ = false;
};

} // namespace zelvo::ui
