#pragma once
// Placing a top-level window by its outer frame (title bar and borders included). Under a
// window manager the frame is the manager's, and Qt's own move and resize mix the two: a move
// places the frame, a resize sizes the client. The frame rectangle is turned into the client
// area with the window's frame margins taken off and given to the window in one step.
#include <QPoint>
#include <QRect>

class QWidget;

namespace zelvo::ui {

// The window's frame takes the rectangle `frame`.
void placeWindowFrame(QWidget* window, const QRect& frame);
// The window's frame moves to `topLeft`; the client keeps its size.
void moveWindowFrame(QWidget* window, const QPoint& topLeft);

} // namespace zelvo::ui
