#pragma once
// Clicking the rows of a list widget in tests, as the mouse does, and looking at what a row
// shows.
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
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

// Whether anything is drawn in a row of the list between two horizontal pixel positions,
// counted from the left edge of the row's text.
inline bool inkInRow(QListWidget* list, int row, int fromPixel, int toPixel) {
    const QModelIndex index = list->model()->index(row, 0);
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualRect(index);
    option.features |= QStyleOptionViewItem::HasDisplay;
    const QRect text = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
    const QImage image = list->viewport()->grab().toImage();
    const QRgb background = image.pixel(option.rect.right() - 2, option.rect.center().y());
    for (int x = text.left() + fromPixel; x <= text.left() + toPixel; ++x) {
        for (int y = option.rect.top() + 1; y < option.rect.bottom(); ++y) {
            if (image.pixel(x, y) != background) {
                return true;
            }
        }
    }
    return false;
}

} // namespace zelvo::testing
