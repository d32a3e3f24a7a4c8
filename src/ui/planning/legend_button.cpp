#include "ui/planning/legend_button.hpp"

#include <QFontMetrics>
#include <QPainter>

namespace zelvo::ui {

LegendButton::LegendButton(const QString& caption, const QColor& colour, QWidget* parent)
    : QAbstractButton(parent), colour_(colour) {
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize LegendButton::sizeHint() const {
    const QFontMetrics m(font());
    return {m.horizontalAdvance(text()) + 2 * m.averageCharWidth() + 8, m.height() + 10};
}

void LegendButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(r, colour_);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(r);
    // The palette colours are all light, so black text reads on each of them.
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace zelvo::ui
