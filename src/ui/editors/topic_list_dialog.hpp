#pragma once
// The topic list "Themenbereiche".
#include <QDialog>

#include "editors/topic_list_model.hpp"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zelvo::ui {

class TopicListDialog : public QDialog {
    Q_OBJECT
public:
    TopicListDialog(editors::TopicListModel& model, QWidget* parent);

private:
    void refresh(bool rebuild);
    void pressOk();

    editors::TopicListModel& model_;
    QListWidget* list_;
    QLineEdit* name_;
    QPushButton* add_;
    QPushButton* ok_;
    QPushButton* close_;
    bool refreshing_ = false;
};

// Runs the topic list over the tables of `request`; what it deleted comes back.
editors::TopicListResult runTopicList(const editors::TopicListRequest& request, QWidget* parent);

} // namespace zelvo::ui
