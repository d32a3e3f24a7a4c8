#pragma once
// The row lists of the two review dialogs: tab-separated columns drawn at their tab stops and
// read by screen readers with a pause between the columns.
#include <QListWidget>

#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

template <class Rows> void fillReviewList(QListWidget* list, const Rows& rows) {
    list->clear();
    for (const auto& row : rows) {
        auto* item = new QListWidgetItem(toQString(row.text), list);
        QString spoken = item->text();
        spoken.replace(QLatin1Char('\t'), QStringLiteral(", "));
        item->setData(Qt::AccessibleTextRole, spoken);
    }
}

// Keeps the current row selected: the focus entering a list makes its first row current
// without selecting it, and the dialogs show whatever row is current.
inline void selectCurrentRow(QListWidget* list) {
    QObject::connect(list, &QListWidget::currentRowChanged, list, [list](int row) {
        if (QListWidgetItem* item = list->item(row); item != nullptr && !item->isSelected()) {
            item->setSelected(true);
        }
    });
}

} // namespace zelvo::ui
