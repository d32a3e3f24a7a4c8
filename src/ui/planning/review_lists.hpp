#pragma once
// The row lists of the two review dialogs: tab-separated columns drawn at their tab stops and
// read by screen readers with a pause between the columns.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QStringList>

#include <string_view>
#include <vector>

#include "planning/review_texts.hpp"
#include "ui/editors/tab_stop_delegate.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

template <class Rows> void fillReviewList(QListWidget* list, const Rows& rows) {
    list->clear();
    QStringList texts;
    for (const auto& row : rows) {
        auto* item = new QListWidgetItem(toQString(row.text), list);
        QString spoken = item->text();
        spoken.replace(QLatin1Char('\t'), QStringLiteral(", "));
        item->setData(Qt::AccessibleTextRole, spoken);
        texts.push_back(item->text());
    }
    // A long name moves the next column of every row, not just its own.
    if (auto* delegate = qobject_cast<TabStopDelegate*>(list->itemDelegate())) {
        delegate->fitToRows(texts, list->fontMetrics());
        list->viewport()->update();
    }
}

// The filter list's entries, each with its value as item data.
inline void fillFilterCombo(QComboBox* combo, const std::vector<planning::FilterEntry>& entries,
                            int current) {
    combo->clear();
    for (const planning::FilterEntry& e : entries) {
        combo->addItem(toQString(e.text), e.value);
    }
    combo->setCurrentIndex(current);
}

// A label naming the control, for the eye (Alt + `key` reaches it) and for screen readers.
inline QLabel* labelFor(QWidget* control, std::string_view caption, QChar key, QWidget* parent) {
    auto* label = new QLabel(withAccelerator(caption, key), parent);
    label->setBuddy(control);
    control->setAccessibleName(toQString(caption));
    return label;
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
