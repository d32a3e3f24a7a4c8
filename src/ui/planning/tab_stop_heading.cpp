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
    return {100, fontMetrics().height() + 4};
}

void TabStopHeading::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const QFontMetrics metrics(list_ != nullptr ? list_->font() : font());
    const int origin =
        (list_ != nullptr ? list_->mapTo(parentWidget(), QPoint(0, 0)).x() - x() : 0) + kTextMargin;
    int lastEnd = 0;
    for (qsizetype c = 0; c < headings_.size(); ++c) {
        int left = origin;
        if (c > 0 && c - 1 < static_cast<qsizetype>(stops_.size())) {
            left += TabStopDelegate::dialogUnitsToPixels(metrics,
                                                         stops_[static_cast<std::size_t>(c - 1)]);
        }
        const int width = painter.fontMetrics().horizontalAdvance(headings_[c]);
        if (centredFrom_ >= 0 && c >= centredFrom_) {
            left += (TabStopDelegate::dialogUnitsToPixels(metrics, centredWidth_) - width) / 2;
        }
        // A heading wider than its column pushes the next one along instead of overlapping.
        left = std::max(left, lastEnd);
        painter.drawText(QRect(left, 0, width + 2, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         headings_[c]);
        lastEnd = left + width + painter.fontMetrics().horizontalAdvance(QLatin1Char(' '));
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
