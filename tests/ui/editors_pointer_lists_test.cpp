// The lists that report the mouse pointer to their dialog.
#include "ui/editors/pointer_lists.hpp"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include "support/screenshot.hpp"

using namespace zelvo;

namespace {

// Builds one mouse event by hand. The button argument is the one that caused the event, buttons
// are those held down afterwards: a left release therefore passes LeftButton and NoButton, and a
// plain move passes NoButton twice.
void send(QWidget* viewport, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), button, buttons,
                  Qt::NoModifier);
    // sendEvent delivers before it returns, so the signal counts can be checked on the next line.
    QApplication::sendEvent(viewport, &e);
}

template <class List> void fill(List& list) {
    for (int i = 1; i <= 8; ++i) {
        list.addItem(QStringLiteral("  %1").arg(i));
    }
    list.resize(160, 200);
    list.show();
    // The list has to be on screen before the tests ask for row rectangles and grab its picture.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
}

} // namespace

// Both tests fill a list, aim events at the centre of a row and count the signals that come out.
// The reported point is in viewport coordinates, which is checked by turning it back into a row
// with indexAt.
class PointerListsTest : public QObject {
    Q_OBJECT

private slots:
    void hoverListReportsMovesAndLeavingAndFramesTheEntry() {
        ui::HoverList list;
        list.setObjectName(QStringLiteral("hoverList"));
        fill(list);
        QSignalSpy over(&list, &ui::HoverList::pointerOverList);
        QSignalSpy left(&list, &ui::HoverList::pointerLeftList);

        const QPoint at = list.visualItemRect(list.item(2)).center();
        send(list.viewport(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        QCOMPARE(over.count(), 1);
        QCOMPARE(over.at(0).at(0).toPoint(), at);
        QCOMPARE(list.indexAt(over.at(0).at(0).toPoint()).row(), 2);
        QCOMPARE(list.framedRow(), 2);
        zelvo::testing::saveScreenshot(&list, QStringLiteral("editors_hover_list"));
        const QImage shot = list.viewport()->grab().toImage();
        const QRect r = list.visualItemRect(list.item(2));
        // Looks at one pixel on the top edge of the entry, two to the right of its corner, where
        // the frame line must be black.
        QCOMPARE(shot.pixelColor(r.left() + 2, r.top()), QColor(Qt::black));

        QEvent leave(QEvent::Leave);
        // Leave is sent to the list itself, whereas the moves go to its viewport.
        QApplication::sendEvent(&list, &leave);
        QCOMPARE(left.count(), 1);
        QCOMPARE(list.framedRow(), -1);

        // Highlighting controls the frame alone, so the second move raises the count to 2 while no
        // row is framed.
        list.setHighlight(false);
        send(list.viewport(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        QCOMPARE(over.count(), 2); // still reported
        QCOMPARE(list.framedRow(), -1);
    }

    void clickListReportsTheReleaseOfTheLeftButtonOnly() {
        ui::ClickList list;
        fill(list);
        QSignalSpy released(&list, &ui::ClickList::pointerReleased);
        const QPoint at = list.visualItemRect(list.item(4)).center();
        send(list.viewport(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        QCOMPARE(released.count(), 0);
        // A full right click, press and release, must pass without a report.
        send(list.viewport(), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        send(list.viewport(), QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        QCOMPARE(released.count(), 0);
        send(list.viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(released.count(), 0);
        send(list.viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(released.count(), 1);
        QCOMPARE(list.indexAt(released.at(0).at(0).toPoint()).row(), 4);
    }
};

QTEST_MAIN(PointerListsTest)
#include "editors_pointer_lists_test.moc"
