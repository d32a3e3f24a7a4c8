/*
 * Gives list boxes that tell their dialog where the pointer is. In HoverList the HoverFrame
 * decides which row is framed and reports what to erase and draw; repaint() only invalidates those
 * rows, and paintEvent() draws the frame later.
 */
#include "ui/editors/pointer_lists.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace zelvo::ui {

HoverList::HoverList(QWidget* parent) : QListWidget(parent) {
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
}

void HoverList::setHighlight(bool on) {
    repaint(frame_.setHighlight(on));
}

void HoverList::repaint(const editors::HoverFrame::Change& change) {
    for (const int row : {change.erase, change.draw}) {
        // A negative row means nothing to do, and a row may have gone since it was framed.
        if (row >= 0 && item(row) != nullptr) {
            viewport()->update(visualItemRect(item(row)).adjusted(-1, -1, 1, 1));
        }
    }
}

void HoverList::mouseMoveEvent(QMouseEvent* event) {
    QListWidget::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    repaint(frame_.pointerAt(index.isValid() ? index.row() : -1));
    emit pointerOverList(pos);
}

void HoverList::leaveEvent(QEvent* event) {
    QListWidget::leaveEvent(event);
    repaint(frame_.pointerLeft());
    emit pointerLeftList();
}

void HoverList::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    const int row = frame_.framed();
    if (row < 0 || item(row) == nullptr) {
        return;
    }
    QPainter painter(viewport());
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past its rectangle, so a 100 by 20 entry is outlined
    // as 99 by 19.
    painter.drawRect(visualItemRect(item(row)).adjusted(0, 0, -1, -1));
}

ClickList::ClickList(QWidget* parent) : QListWidget(parent) {}

void ClickList::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit pointerReleased(event->position().toPoint());
    }
}

} // namespace zelvo::ui
