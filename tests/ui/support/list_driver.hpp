#pragma once
// Clicking the rows of a list widget in tests, as the mouse does.
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QtTest>

namespace zelvo::testing {

// Clicks the row; with `twice` a double click follows.
inline void clickRow(QListWidget* list, int row, bool twice = false) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice) {
        // The second press of a double click, as the window system delivers it.
        const QPointF global = list->viewport()->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &release);
    }
}

} // namespace zelvo::testing
