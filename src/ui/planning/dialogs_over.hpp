#pragma once
// While one lives, the planning dialogs that a chooser opens on the way open over the chooser,
// not over the window beneath it; afterwards they open where they did before.
#include <QPointer>
#include <QWidget>

#include "ui/planning/qt_planning_dialogs.hpp"

namespace zelvo::ui {

class DialogsOver {
public:
    DialogsOver(planning::PlanningDialogs& dialogs, QWidget* window)
        : qt_(dynamic_cast<QtPlanningDialogs*>(&dialogs)) {
        if (qt_ != nullptr) {
            previous_ = qt_->parent();
            qt_->setParent(window);
        }
    }
    ~DialogsOver() {
        if (qt_ != nullptr) {
            qt_->setParent(previous_);
        }
    }
    DialogsOver(const DialogsOver&) = delete;
    DialogsOver& operator=(const DialogsOver&) = delete;

private:
    QtPlanningDialogs* qt_;
    QPointer<QWidget> previous_;
};

} // namespace zelvo::ui
