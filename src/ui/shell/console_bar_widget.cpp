/*
 * Turns the console model into rows of buttons and reports clicks as command ids through one
 * signal, without running anything itself. The constructor lays out the groups and the exit
 * button, and makeButton records each button with its model in buttons_. refresh later walks that
 * list to enable or disable buttons and menu entries. The command ids are also left on the widgets
 * and actions, where the help controller reads them.
 */
#include "ui/shell/console_bar_widget.hpp"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/help_topics.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

namespace {

constexpr int kButtonWidth = 210;
constexpr int kButtonHeight = 40;

// An unknown command gives an empty prompt, so its button just has no status tip.
QString promptOf(int commandId) {
    const shell::Command* c = shell::findCommand(commandId);
    return c != nullptr ? toQString(c->prompt()) : QString();
}

} // namespace

ConsoleBarWidget::ConsoleBarWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("consoleBar"));
    setProperty("helpTopic", toQString(shell::kConsoleBarTopic));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 10, 12, 10);
    outer->setSpacing(10);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    outer->addLayout(row);

    for (const shell::ConsoleGroup& group : shell::visibleConsoleGroups()) {
        auto* box = new QGroupBox(toQString(group.caption), this);
        box->setObjectName(toQString(group.objectName));
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(10, 14, 10, 10);
        column->setSpacing(8);
        for (const shell::ConsoleButton& b : group.buttons) {
            column->addWidget(makeButton(b, box));
        }
        column->addStretch(1);
        row->addWidget(box, 0, Qt::AlignTop);
    }
    // The stretch takes the spare width, so the groups stay together at the left.
    row->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    // The exit button goes through makeButton too, so refresh covers it like the others.
    bottom->addWidget(makeButton(shell::consoleExitButton(), this));
    outer->addLayout(bottom);
    outer->addStretch(1);
}

QPushButton* ConsoleBarWidget::makeButton(const shell::ConsoleButton& model, QWidget* parent) {
    auto* button = new QPushButton(toQString(model.caption), parent);
    button->setObjectName(toQString(model.objectName));
    button->setMinimumSize(kButtonWidth, kButtonHeight);
    button->setAutoDefault(false);
    QFont f = button->font();
    // A 10 point font becomes 11 point.
    f.setPointSizeF(f.pointSizeF() * 1.1);
    button->setFont(f);

    Bound bound{button, model, nullptr, {}};
    if (model.isPopup()) {
        bound.menu = new QMenu(button);
        for (const shell::PopupEntry& e : model.popup) {
            QAction* a = bound.menu->addAction(toQString(e.caption));
            // refresh reads the id back from here, and so does context help when the entry is
            // clicked.
            a->setData(e.commandId);
            a->setStatusTip(promptOf(e.commandId));
            const int id = e.commandId;
            connect(a, &QAction::triggered, this, [this, id] { emit commandRequested(id); });
            bound.entries.push_back(a);
        }
        // The lambda takes the plain pointer because bound is moved into buttons_ below. The menu
        // is a child of the button and lives as long as it does.
        QMenu* menu = bound.menu;
        connect(button, &QPushButton::clicked, this,
                [button, menu] { menu->popup(button->mapToGlobal(button->rect().bottomLeft())); });
    } else {
        const int id = model.commandId;
        // HelpController::topicOf looks for this property. A pop-up button has none, so a help
        // click on it climbs to the topic of the whole bar.
        button->setProperty("zelvoCommand", id);
        button->setStatusTip(promptOf(id));
        connect(button, &QPushButton::clicked, this, [this, id] { emit commandRequested(id); });
    }
    buttons_.push_back(std::move(bound));
    return button;
}

void ConsoleBarWidget::refresh(const shell::ShellState& state) {
    for (Bound& b : buttons_) {
        b.button->setEnabled(shell::isEnabled(b.model, state));
        for (QAction* a : b.entries) {
            // The entry is rebuilt for the check with just its command id; its caption stays
            // empty.
            const shell::PopupEntry entry{{}, a->data().toInt()};
            a->setEnabled(shell::isEnabled(entry, state));
        }
    }
}

} // namespace zelvo::ui
