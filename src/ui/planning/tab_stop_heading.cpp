#include "ui/planning/tab_stop_heading.hpp"

#include <QPainter>

#include "ui/editors/tab_stop_delegate.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {
namespace {

// The list's text begins a frame and a small item margin right of its own left edge.
constexpr int kTextMargin = 4;

} // namespace

TabStopHeading::TabStopHeading(const std::vector<std::string>& headings,
                               std::vector<int> columnStops, QWidget* list, QWidget* parent)
    : QWidget(parent), stops_(std::move(columnStops)), list_(list) {
    for (const std::string& h : headings) {
        headings_.push_back(toQString(h));
    }
    // The headings are read with the list they name.
    setAccessibleName(headings_.join(QStringLiteral(", ")));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TabStopHeading::setCentred(int firstColumn, int widthUnits) {
    centredFrom_ = firstColumn;
    centredWidth_ = widthUnits;
    update();
}

QSize TabStopHeading::sizeHint() const {
    const int lines = centredFrom_ >= 0 ? 2 : 1;
    return {100, lines * fontMetrics().height() + 4};
}

QList<QRect> TabStopHeading::headingRects() const {
    const QFontMetrics own = fontMetrics();
    const QFontMetrics metrics(list_ != nullptr ? list_->font() : font());
    const int origin =
        (list_ != nullptr ? list_->mapTo(parentWidget(), QPoint(0, 0)).x() - x() : 0) + kTextMargin;
    const int blank = own.horizontalAdvance(QLatin1Char(' '));
    const int lineHeight = own.height();
    // Headings stand on the line next to the list; the one above takes centred headings that
    // would touch their neighbour.
    const int bottom = height() - lineHeight - 2;
    const int top = std::max(0, bottom - lineHeight);
    int bottomEnd = 0;
    int topEnd = 0;
    QList<QRect> rects;
    for (qsizetype c = 0; c < headings_.size(); ++c) {
        int left = origin;
        if (c > 0 && c - 1 < static_cast<qsizetype>(stops_.size())) {
            left += TabStopDelegate::dialogUnitsToPixels(metrics,
                                                         stops_[static_cast<std::size_t>(c - 1)]);
        }
        const int width = own.horizontalAdvance(headings_[c]);
        const bool centred = centredFrom_ >= 0 && c >= centredFrom_;
        if (centred) {
            left += (TabStopDelegate::dialogUnitsToPixels(metrics, centredWidth_) - width) / 2;
        }
        int y = bottom;
        if (centred && left < bottomEnd && left >= topEnd && top < bottom) {
            y = top;
        } else {
            // A heading wider than its column pushes the next one along instead of overlapping.
            left = std::max(left, bottomEnd);
        }
        rects.push_back(QRect(left, y, width + 2, lineHeight));
        (y == bottom ? bottomEnd : topEnd) = left + width + blank;
    }
    return rects;
}

void TabStopHeading::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const QList<QRect> rects = headingRects();
    for (qsizetype c = 0; c < headings_.size() && c < rects.size(); ++c) {
        painter.drawText(rects[c], Qt::AlignLeft | Qt::AlignVCenter, headings_[c]);
    }
}

QString accessibleRowText(const QString& row) {
    QStringList parts;
    for (const QString& part : row.split(QLatin1Char('\t'))) {
        const QString t = part.trimmed();
        if (!t.isEmpty()) {
            parts.push_back(t);
        }
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace zelvo::ui
