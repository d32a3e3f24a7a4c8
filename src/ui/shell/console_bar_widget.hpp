#pragma once
// The console bar: the groups of large buttons docked at the top of the main window, built from
// the command model. A button asks for its command; a pop-up button opens its menu below itself.
#include <QWidget>

#include <vector>

#include "shell/console_bar.hpp"

class QAction;
class QMenu;
class QPushButton;

namespace zelvo::ui {

class ConsoleBarWidget : public QWidget {
    Q_OBJECT
public:
    explicit ConsoleBarWidget(QWidget* parent = nullptr);

    // Enables every button and pop-up entry by its rule.
    void refresh(const shell::ShellState& state);

signals:
    void commandRequested(int commandId);

private:
    struct Bound {
        QPushButton* button;
        shell::ConsoleButton model;
        QMenu* menu = nullptr;
        std::vector<QAction*> entries;
    };

    QPushButton* makeButton(const shell::ConsoleButton& model, QWidget* parent);

    std::vector<Bound> buttons_;
};

} // namespace zelvo::ui
