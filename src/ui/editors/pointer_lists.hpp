#pragma once
// List boxes that report the mouse pointer to the dialog they sit in; the dialog turns the
// position into an entry with itemAt() / indexAt().
#include <QListWidget>

#include "editors/hover_frame.hpp"

namespace zelvo::ui {

// Reports every pointer movement and the pointer leaving the list, and frames the entry
// under the pointer while highlighting is on (the default).
class HoverList : public QListWidget {
    Q_OBJECT
public:
    explicit HoverList(QWidget* parent = nullptr);

    void setHighlight(bool on);
    bool highlight() const { return frame_.highlight(); }
    // The framed row, -1 for none.
    int framedRow() const { return frame_.framed(); }

signals:
    // The pointer is at `pos` (viewport coordinates).
    void pointerOverList(const QPoint& pos);
    // The pointer left the list.
    void pointerLeftList();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void repaint(const editors::HoverFrame::Change& change);

    editors::HoverFrame frame_;
};

// Reports the release of the left mouse button.
class ClickList : public QListWidget {
    Q_OBJECT
public:
    explicit ClickList(QWidget* parent = nullptr);

signals:
    void pointerReleased(const QPoint& pos);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace zelvo::ui
