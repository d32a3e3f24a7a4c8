#include "ui/editors/tab_stop_delegate.hpp"

#include <QApplication>
#include <QPainter>

namespace zelvo::ui {

TabStopDelegate::TabStopDelegate(std::vector<int> tabStopsDialogUnits, QObject* parent)
    : QStyledItemDelegate(parent), tabStops_(std::move(tabStopsDialogUnits)) {}

int TabStopDelegate::dialogUnitsToPixels(const QFontMetrics& metrics, int units) {
    // The average width of the Latin letters, as the dialog base unit has always been taken.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // 52 letters divided by 26 give twice the average, so adding 1 and halving rounds it: an
    // advance of 390 gives 15, then 16 / 2 = 8.
    const int average = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    // Adding 2 rounds the quarters to the nearest pixel: 6 units at an average of 7 give 44 / 4 =
    // 11.
    return (units * average + 2) / 4;
}

int TabStopDelegate::stopPixels(const QFontMetrics& metrics, std::size_t i) const {
    return i < fittedPixels_.size() ? fittedPixels_[i] : dialogUnitsToPixels(metrics, tabStops_[i]);
}

void TabStopDelegate::fitToRows(const QStringList& rows, const QFontMetrics& metrics) {
    fittedPixels_.clear();
    if (rows.isEmpty()) {
        return;
    }
    std::vector<int> widest(tabStops_.size(), 0);
    for (const QString& row : rows) {
        const QStringList columns = row.split(QLatin1Char('\t'));
        for (qsizetype c = 0; c + 1 < columns.size() && c < static_cast<qsizetype>(widest.size());
             ++c) {
            widest[static_cast<std::size_t>(c)] = std::max(widest[static_cast<std::size_t>(c)],
                                                           metrics.horizontalAdvance(columns[c]));
        }
    }
    const int gap = 2 * metrics.horizontalAdvance(QLatin1Char(' '));
    int start = 0;
    for (std::size_t i = 0; i < tabStops_.size(); ++i) {
        const int stop = std::max(dialogUnitsToPixels(metrics, tabStops_[i]),
                                  widest[i] > 0 ? start + widest[i] + gap : 0);
        fittedPixels_.push_back(std::max(stop, start));
        start = fittedPixels_.back();
    }
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStringList columns = opt.text.split(QLatin1Char('\t'));
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const QFontMetrics metrics(opt.font);
    painter->save();
    painter->setFont(opt.font);
    const bool selected = (opt.state & QStyle::State_Selected) != 0;
    const QPalette::ColorGroup group =
        (opt.state & QStyle::State_Enabled) != 0 ? QPalette::Normal : QPalette::Disabled;
    painter->setPen(
        opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    int x = textRect.left();
    for (qsizetype c = 0; c < columns.size(); ++c) {
        if (c > 0) {
            const int stop =
                c - 1 < static_cast<qsizetype>(tabStops_.size())
                    ? stopPixels(metrics, static_cast<std::size_t>(c - 1))
                    : x - textRect.left() + metrics.horizontalAdvance(QLatin1Char(' '));
            // A column that runs past its tab stop pushes the next one a blank further, unless
            // it was cut short at that stop.
            const int pushed = c - 1 < cutColumns_
                                   ? x
                                   : x + metrics.horizontalAdvance(columns[c - 1]) +
                                         metrics.horizontalAdvance(QLatin1Char(' '));
            x = std::max(textRect.left() + stop, pushed);
        }
        int right = textRect.right();
        if (c < cutColumns_ && c + 1 < columns.size() &&
            c < static_cast<qsizetype>(tabStops_.size())) {
            right =
                std::min(right, textRect.left() + stopPixels(metrics, static_cast<std::size_t>(c)) -
                                    metrics.horizontalAdvance(QLatin1Char(' ')));
        }
        const QRect cell(x, textRect.top(), right - x + 1, textRect.height());
        if (cell.width() <= 0) {
            if (right < textRect.right()) {
                continue;
            }
            break;
        }
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          metrics.elidedText(columns[c], Qt::ElideRight, cell.width()));
    }
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStringList columns = opt.text.split(QLatin1Char('\t'));
    const QFontMetrics metrics(opt.font);
    int width = 0;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const int stop = c == 0 ? 0
                         : c - 1 < static_cast<qsizetype>(tabStops_.size())
                             ? stopPixels(metrics, static_cast<std::size_t>(c - 1))
                             : width + metrics.horizontalAdvance(QLatin1Char(' '));
        width = std::max(width + (c > 0 ? metrics.horizontalAdvance(QLatin1Char(' ')) : 0), stop) +
                metrics.horizontalAdvance(columns[c]);
    }
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(width + 8);
    return size;
}

} // namespace zelvo::ui
