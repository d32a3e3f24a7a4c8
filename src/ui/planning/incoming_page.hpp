#pragma once
// The page "Unsere Vorträge" of the planning console: the week list with its flag brackets,
// the selected week's date and talk, and the buttons that choose, swap and show. Everything
// the page does is the model's; the widget shows it and passes clicks and keys on.
#include <QWidget>

#include "planning/incoming_page_model.hpp"

class QLabel;
class QListWidget;
class QPushButton;

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::ui {

class CTabPage : public QWidget {
    Q_OBJECT
public:
    CTabPage(data::CZvDoc& doc, planning::PlanningDialogs& dialogs, QWidget* parent = nullptr);

    planning::IncomingPageModel& model() { return model_; }
    QListWidget* list() const { return list_; }

    // The bracket column under a point of the list's viewport, if any.
    std::optional<planning::FlagColumn> flagColumnAt(QPoint viewportPoint) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateFromModel();

    planning::IncomingPageModel model_;
    QLabel* date_;
    QLabel* talk_;
    QListWidget* list_;
    QLabel* legend_;
    QLabel* clash_;
    QLabel* prompt_;
    QPushButton* chooseTalk_;
    QPushButton* chooseSpeaker_;
    QPushButton* exchange_;
    QPushButton* reset_;
    QPushButton* contact_;
    QPushButton* availability_;
    QPushButton* speakerReview_;
    QPushButton* talkReview_;
    bool updating_ = false;
};

} // namespace zelvo::ui
