#include "ui/shell/help_controller.hpp"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include "shell/help_topics.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

namespace {

QString commandTopic(int commandId) {
    return toQString(shell::helpTopicOfCommand(commandId));
}

// The top-level widget that a key event is delivered to: the widget's own window, or the
// widget shown in the toolkit window that receives the event first.
QWidget* windowOfKey(QObject* receiver) {
    if (auto* widget = qobject_cast<QWidget*>(receiver)) {
        return widget->window();
    }
    if (auto* handle = qobject_cast<QWindow*>(receiver)) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == handle) {
                return top;
            }
        }
    }
    return nullptr;
}

} // namespace

HelpController::HelpController(QWidget* home) : QObject(home), home_(home) {
    qApp->installEventFilter(this);
}

HelpController::~HelpController() {
    // Override cursors form a stack, so the one set by beginContextHelp must be taken off again.
    if (contextHelp_) {
        QApplication::restoreOverrideCursor();
    }
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

void HelpController::showTopic(const QString& topic) {
    // A help window owned by the main window would be blocked by an open modal dialog, so it
    // belongs to the modal dialog while there is one.
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr || owner == dialog_.data()) {
        owner = home_;
    }
    // A help window closed is deleted once the event loop comes round; asked for again before
    // that, it would vanish just after showing, so a new one is made.
    if (dialog_ && (dialog_->parentWidget() != owner || !dialog_->isVisible())) {
        dialog_->deleteLater();
        dialog_ = nullptr;
    }
    if (!dialog_) {
        dialog_ = new HelpDialog(owner);
        dialog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    dialog_->showTopic(topic);
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void HelpController::beginContextHelp() {
    // A second start would push another cursor that the single restore could not remove.
    if (contextHelp_) {
        return;
    }
    contextHelp_ = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void HelpController::cancelContextHelp() {
    if (!contextHelp_) {
        return;
    }
    contextHelp_ = false;
    QApplication::restoreOverrideCursor();
}

QString HelpController::topicOf(const QWidget* widget) {
    // The walk goes from the widget to its parents and stops at the first answer. A console button
    // with a command answers at once; a label inside a group box climbs to the console bar's
    // topic.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (const auto* tool = qobject_cast<const QToolButton*>(w);
            tool != nullptr && tool->defaultAction() != nullptr &&
            tool->defaultAction()->data().isValid()) {
            return commandTopic(tool->defaultAction()->data().toInt());
        }
        const QVariant command = w->property("zelvoCommand");
        if (command.isValid()) {
            return commandTopic(command.toInt());
        }
        const QVariant topic = w->property("helpTopic");
        if (topic.isValid()) {
            return topic.toString();
        }
        if (w->isWindow()) {
            return topicOfWindow(w);
        }
    }
    return {};
}

QString HelpController::topicOfWindow(const QWidget* window) {
    if (window == nullptr) {
        return {};
    }
    const QVariant topic = window->property("helpTopic");
    if (topic.isValid()) {
        return topic.toString();
    }
    // Without a property the topic is looked up by the window's object name.
    return toQString(shell::helpTopicOfWindow(toUtf8(window->objectName())));
}

bool HelpController::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && !key->isAutoRepeat()) {
            if (key->modifiers() & Qt::ShiftModifier) {
                beginContextHelp();
            } else {
                cancelContextHelp();
                // The window the key went to is the one asked about; the active window can
                // still be the one below while a dialog just opened takes over.
                QWidget* window = windowOfKey(watched);
                if (window != nullptr && window->windowType() == Qt::Popup) {
                    window = window->parentWidget() != nullptr
                                 ? window->parentWidget()->window()
                                 : QApplication::activeWindow(); // an open menu
                }
                if (window == nullptr) {
                    window = QApplication::activeModalWidget();
                }
                if (window == nullptr) {
                    window = QApplication::activeWindow();
                }
                if (window != nullptr && window == dialog_.data()) {
                    return true;
                }
                showTopic(topicOfWindow(window));
            }
            return true;
        }
        if (contextHelp_ && key->key() == Qt::Key_Escape) {
            cancelContextHelp();
            return true;
        }
        return false;
    }
    if (contextHelp_ || swallowRelease_) {
        return handleContextClick(watched, event);
    }
    return false;
}

bool HelpController::handleContextClick(QObject* watched, QEvent* event) {
    // The control never saw the press, so it must not see the release either.
    if (event->type() == QEvent::MouseButtonRelease && swallowRelease_) {
        swallowRelease_ = false;
        return true;
    }
    if (!contextHelp_ || event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    // Objects that are not widgets, such as the native window that gets the press first, let it
    // through to the widget under the pointer.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || qobject_cast<QMenuBar*>(widget) != nullptr) {
        return false; // the menus still open, so that an entry can be asked about
    }
    QString topic;
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QAction* action = menu->actionAt(mouse->position().toPoint());
        if (action == nullptr || action->menu() != nullptr) {
            return false; // a submenu opens as usual
        }
        // An entry without a command leaves the topic empty, and help opens at its beginning.
        if (action->data().isValid()) {
            topic = commandTopic(action->data().toInt());
        }
        // Closes the clicked menu and each menu above it. For an entry in a submenu that is the
        // submenu, then its parent menu, and the loop ends at the menu bar.
        for (QWidget* w = menu; w != nullptr;) {
            auto* m = qobject_cast<QMenu*>(w);
            if (m == nullptr) {
                break;
            }
            m->close();
            w = m->parentWidget();
        }
    } else {
        topic = topicOf(widget);
    }
    // The mode ends before the help window appears, so the normal pointer is back and clicks there
    // work as usual.
    cancelContextHelp();
    swallowRelease_ = true;
    showTopic(topic);
    return true;
}

} // namespace zelvo::ui
