/*
 * Draws a finished grid layout stretched to the widget and adds a keyboard cell and a table for
 * screen readers. The layout keeps its own units: painting multiplies them by the two scales, and
 * mouse positions are divided by them. A mouse click and the space bar both end in the one click
 * handler, in grid units. The text table is derived from the layout on demand, sets the bounds for
 * cell moves and is dropped whenever a new layout arrives.
 */
#include "ui/planning/summary_grid.hpp"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "planning/grid_table.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {
namespace {

// Fallback size of an empty grid, and how much larger than its own units it is shown.
constexpr double kDefaultWidth = 616;
constexpr double kDefaultHeight = 327;
constexpr double kPreferredScale = 1.25;

Qt::Alignment alignmentOf(planning::GridAlign align) {
    switch (align) {
    case planning::GridAlign::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case planning::GridAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case planning::GridAlign::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    }
    // Reached only by a value outside the enumeration, which is then set to the left.
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Page Up and Page Down go to the ends of the table, not on by a screenful. An empty result tells
// keyPressEvent() that the key is not a move and must be tried further.
std::optional<platform::CellMove> cellMoveOf(int key) {
    switch (key) {
    case Qt::Key_Up:
        return platform::CellMove::Up;
    case Qt::Key_Down:
        return platform::CellMove::Down;
    case Qt::Key_Left:
        return platform::CellMove::Left;
    case Qt::Key_Right:
        return platform::CellMove::Right;
    case Qt::Key_Home:
        return platform::CellMove::RowStart;
    case Qt::Key_End:
        return platform::CellMove::RowEnd;
    case Qt::Key_PageUp:
        return platform::CellMove::Top;
    case Qt::Key_PageDown:
        return platform::CellMove::Bottom;
    default:
        return std::nullopt;
    }
}

} // namespace

SummaryGrid::SummaryGrid(QWidget* parent) : QWidget(parent) {
    grid_.width = kDefaultWidth;
    grid_.height = kDefaultHeight;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Qt does not clear the background of an opaque widget, so paintEvent() has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    installAccessibleTables();
}

void SummaryGrid::setGrid(planning::GridLayout grid) {
    grid_ = std::move(grid);
    // The scales divide by these sizes, so neither may be zero or negative.
    if (grid_.width <= 0 || grid_.height <= 0) {
        grid_.width = kDefaultWidth;
        grid_.height = kDefaultHeight;
    }
    // Dropped before the notifications below, so that anyone who asks for the table in response
    // gets one built from the new layout.
    table_.reset();
    updateGeometry();
    update();
    accessibleTableChanged(this);
    if (hasFocus()) {
        // The cells are new, and the current one may have moved into the table's columns.
        accessibleCurrentCellChanged(this);
    }
}

void SummaryGrid::setClickHandler(std::function<void(double, double)> handler) {
    clicked_ = std::move(handler);
}

// A widget 770 wide showing a grid of 616 units gives 1.25. The two axes scale independently, so
// the grid fills the widget without keeping its proportions.
double SummaryGrid::scaleX() const {
    return width() / grid_.width;
}

double SummaryGrid::scaleY() const {
    return height() / grid_.height;
}

QPointF SummaryGrid::toGrid(QPointF p) const {
    return {p.x() / scaleX(), p.y() / scaleY()};
}

QPointF SummaryGrid::fromGrid(QPointF p) const {
    return {p.x() * scaleX(), p.y() * scaleY()};
}

QRectF SummaryGrid::mapped(const planning::GridRect& r) const {
    return {r.left * scaleX(), r.top * scaleY(), r.width * scaleX(), r.height * scaleY()};
}

// The fallback grid asks for 770 by 408 pixels: 616 * 1.25, and 327 * 1.25 = 408.75 with the
// fraction cut off.
QSize SummaryGrid::sizeHint() const {
    return QSize(static_cast<int>(grid_.width * kPreferredScale),
                 static_cast<int>(grid_.height * kPreferredScale));
}

QSize SummaryGrid::minimumSizeHint() const {
    return QSize(static_cast<int>(grid_.width), static_cast<int>(grid_.height));
}

// Built at the first request and kept until setGrid(), which also ends the life of the returned
// reference.
const platform::TextTable& SummaryGrid::accessibleTable() const {
    if (!table_) {
        table_ = planning::summaryTable(grid_);
    }
    return *table_;
}

QRect SummaryGrid::accessibleCellRect(int row, int column) const {
    planning::GridRect box;
    if (row == -1) {
        // The heading row's cells span the column above the first week.
        const planning::GridRect first = planning::cellRectOfGrid(grid_, 0, column);
        // For a first cell at left 50, top 20 and width 80, the heading box is 50, 0, 80, 20. At a
        // scale of 1.25 it starts at 62.5, and rounding outwards gives x 62 and a width of 101.
        box = {first.left, 0, first.width, first.top};
    } else {
        box = planning::cellRectOfGrid(grid_, row, column);
    }
    return mapped(box).toAlignedRect();
}

platform::CellPos SummaryGrid::currentCell() const {
    // The last column of the normal mode does not exist in the V-B-L mode: the cell stays in
    // the table, and moves back when the columns return.
    const platform::TextTable& t = accessibleTable();
    // An empty table would give std::clamp an upper bound of -1 below its lower bound 0, which is
    // undefined, so it is handled first.
    if (t.rowCount() == 0 || t.columnCount() == 0) {
        return {};
    }
    // Only the returned value is limited; current_ keeps its own. With column 5 stored and five
    // columns left, this gives 4, and 5 again once a sixth is back.
    return {std::clamp(current_.row, 0, t.rowCount() - 1),
            std::clamp(current_.column, 0, t.columnCount() - 1)};
}

void SummaryGrid::setCurrentCell(platform::CellPos cell) {
    const platform::TextTable& t = accessibleTable();
    // Cells outside the table are ignored, not moved to the edge. The comparison uses the limited
    // cell, so choosing the cell already shown does not overwrite a column remembered from a wider
    // table.
    if (cell.row < 0 || cell.row >= t.rowCount() || cell.column < 0 ||
        cell.column >= t.columnCount() || cell == currentCell()) {
        return;
    }
    current_ = cell;
    update();
    accessibleCurrentCellChanged(this);
}

void SummaryGrid::keyPressEvent(QKeyEvent* event) {
    const platform::TextTable& t = accessibleTable();
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (const auto move = cellMoveOf(event->key())) {
        setCurrentCell(platform::moveCell(currentCell(), *move, t.rowCount(), t.columnCount()));
        // Accepted even when the cell is already at the edge and does not move, so the key does
        // not go on to the parent.
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space) {
        // The same as a click in the middle of the cell.
        const platform::CellPos c = currentCell();
        const planning::GridRect box = planning::cellRectOfGrid(grid_, c.row, c.column);
        // A box without width gives no click. One at left 50, top 20, 80 wide and 10 high is
        // clicked at 90, 25.
        if (clicked_ && box.width > 0) {
            clicked_(box.left + box.width / 2, box.top + box.height / 2);
        }
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SummaryGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // The widget's own focus event names the table; this names the cell in it.
    accessibleCurrentCellChanged(this);
}

void SummaryGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// Layers are painted from back to front: background, fills, rules, texts and last the focus frame,
// so each may cover the ones before it.
void SummaryGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));

    for (const auto& f : grid_.fills) {
        painter.fillRect(mapped(f.rect), toQColor(f.colour));
    }

    painter.setPen(QPen(palette().color(QPalette::Mid), 0));
    for (const auto& r : grid_.rules) {
        // Rules on the far edges are drawn just inside, so that they stay visible.
        const double x1 = std::min(r.x1 * scaleX(), width() - 1.0);
        const double x2 = std::min(r.x2 * scaleX(), width() - 1.0);
        const double y1 = std::min(r.y1 * scaleY(), height() - 1.0);
        const double y2 = std::min(r.y2 * scaleY(), height() - 1.0);
        painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }

    // The smaller scale is used so that the text fits in both directions. Size 9 at scales 1.25
    // and 1.1 gives 9.9, rounded to 10 pixels; at least 1 is kept because a font cannot have pixel
    // size 0.
    const double textScale = std::min(scaleX(), scaleY());
    QFont body = font();
    body.setPixelSize(std::max(1, static_cast<int>(grid_.textSize * textScale + 0.5)));
    QFont heading = body;
    heading.setBold(true);
    const QColor normal = palette().color(QPalette::Text);
    for (const auto& t : grid_.texts) {
        const QRectF box = mapped(t.rect);
        const QFont& f = t.heading ? heading : body;
        painter.setFont(f);
        painter.setPen(t.colour ? toQColor(*t.colour) : normal);
        // A text longer than its cell ends in "…" rather than running into the next cell.
        const QString text =
            QFontMetricsF(f).elidedText(toQString(t.text), Qt::ElideRight, box.width());
        // Shortening limits only the width; the clip also cuts what is too high for the cell. Save
        // and restore keep the clip from applying to the next text.
        painter.save();
        painter.setClipRect(box);
        painter.drawText(box, static_cast<int>(alignmentOf(t.align)), text);
        painter.restore();
    }

    if (hasFocus()) {
        // The current cell, framed while the keyboard is on the grid.
        const platform::CellPos c = currentCell();
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, hence 2
        // on the far sides. A cell of 100 by 25 becomes 97 by 22, and its frame lies one pixel
        // inside on every side.
        const QRect cell = mapped(planning::cellRectOfGrid(grid_, c.row, c.column))
                               .toAlignedRect()
                               .adjusted(1, 1, -2, -2);
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell);
    }
}

void SummaryGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The handler gets every left click, also one beside the cells, and has to find the cell
    // itself. The keyboard cell is not moved here.
    const QPointF g = toGrid(event->position());
    if (clicked_) {
        clicked_(g.x(), g.y());
    }
}

} // namespace zelvo::ui
