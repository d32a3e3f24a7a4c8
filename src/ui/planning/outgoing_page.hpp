#pragma once
// The page "Auswärtige Redner" of the planning console: the week list, the slot list of the
// selected week and the buttons that change its slots. Everything it shows comes from
// planning::CSched.
#include <QWidget>

#include "planning/outgoing_page_model.hpp"

class QLabel;
class QListWidget;
class QPushButton;

namespace zelvo::ui {

class WrapButton;

class OutgoingPage : public QWidget {
    Q_OBJECT
public:
    OutgoingPage(data::CZvDoc& doc, planning::PlanningDialogs& dialogs, QWidget* parent = nullptr);

    planning::CSched& model() { return model_; }
    QListWidget* weekList() const { return weeks_; }
    QListWidget* slotList() const { return slots_; }

private:
    void updateFromModel();
    // A slot button's action; the keyboard then stays with the slot list.
    void act(void (planning::CSched::*press)());
    QPushButton* addButton(const char* name);
    WrapButton* addWrapButton(const char* name);

    planning::CSched model_;
    QLabel* date_;
    QLabel* prompt_;
    QListWidget* weeks_;
    QListWidget* slots_;
    QLabel* legend_;
    QLabel* clash_;
    QPushButton* edit_;
    QPushButton* reset_;
    QPushButton* remove_;
    WrapButton* talk_;
    WrapButton* congregation_;
    WrapButton* availability_;
    WrapButton* review_;
    QPushButton* contact_;
    QPushButton* exchange_;
    WrapButton* secondExchange_;
    bool updating_ = false;
};

} // namespace zelvo::ui
