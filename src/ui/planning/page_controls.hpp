#pragma once
// Buttons and labels of the planning pages and choosers, as their models describe them: the
// caption with its Alt key, the name a screen reader reads, and whether it is shown.
#include <QLabel>
#include <QPushButton>

#include "planning/incoming_page_model.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

// A button that Enter does not press unless it has the focus.
inline QPushButton* makePageButton(const char* objectName, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setAutoDefault(false);
    return b;
}

inline void showButton(QPushButton* b, const planning::PageButton& model, QChar key) {
    b->setText(withAccelerator(model.caption, key));
    b->setAccessibleName(toQString(model.caption));
    b->setVisible(model.visible);
}

inline void showLabel(QLabel* l, const planning::PageLabel& model) {
    l->setText(toQString(model.text));
    l->setVisible(model.visible);
}

} // namespace zelvo::ui
