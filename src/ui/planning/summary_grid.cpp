#include "ui/planning/summary_grid.hpp"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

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
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

SummaryGrid::SummaryGrid(QWidget* parent) : QWidget(parent) {
    grid_.width = kDefaultWidth;
    grid_.height = kDefaultHeight;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SummaryGrid::setGrid(planning::GridLayout grid) {
    grid_ = std::move(grid);
    if (grid_.width <= 0 || grid_.height <= 0) {
        grid_.width = kDefaultWidth;
        grid_.height = kDefaultHeight;
    }
    updateGeometry();
    update();
}

void SummaryGrid::setClickHandler(std::function<void(double, double)> handler) {
    clicked_ = std::move(handler);
}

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

QSize SummaryGrid::sizeHint() const {
    return QSize(static_cast<int>(grid_.width * kPreferredScale),
                 static_cast<int>(grid_.height * kPreferredScale));
}

QSize SummaryGrid::minimumSizeHint() const {
    return QSize(static_cast<int>(grid_.width), static_cast<int>(grid_.height));
}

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
        painter.save();
        painter.setClipRect(box);
        painter.drawText(box, static_cast<int>(alignmentOf(t.align)), text);
        painter.restore();
    }
}

void SummaryGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF g = toGrid(event->position());
    if (clicked_) {
        clicked_(g.x(), g.y());
    }
}

} // namespace zelvo::ui
