#include "ui/shell/window_frame.hpp"

#include <QMargins>
#include <QWidget>
#include <QWindow>

namespace zelvo::ui {

namespace {

// Known once the window manager has framed the window; none without a window manager.
QMargins frameMargins(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

} // namespace

void placeWindowFrame(QWidget* window, const QRect& frame) {
    if (window != nullptr)
        window->setGeometry(frame.marginsRemoved(frameMargins(window)));
}

void moveWindowFrame(QWidget* window, const QPoint& topLeft) {
    if (window == nullptr)
        return;
    const QMargins m = frameMargins(window);
    window->setGeometry(QRect(topLeft + QPoint(m.left(), m.top()), window->geometry().size()));
}

} // namespace zelvo::ui
