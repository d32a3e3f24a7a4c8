#include "ui/planning/legend_button.hpp"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPainter>

#include <mutex>

namespace zelvo::ui {
namespace {

// A legend button does nothing when pressed: a screen reader reads it as the text of a legend,
// its caption, not as a button to press.
class AccessibleLegend : public QAccessibleWidget {
public:
    explicit AccessibleLegend(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const LegendButton*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* legendFactory(const QString& key, QObject* object) {
    if (key == QLatin1String(LegendButton::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new AccessibleLegend(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

LegendButton::LegendButton(const QString& caption, const QColor& colour, QWidget* parent)
    : QAbstractButton(parent), colour_(colour) {
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(legendFactory); });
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
