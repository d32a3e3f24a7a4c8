#pragma once
// The frame the searchable lists (congregations, brothers) share: the search field with its
// label above the list, any lines beneath the list, and the row of "Bearbeiten", the adding
// button and, at the right, the closing button. The first is the default button.
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

namespace zelvo::ui {

inline void layOutSearchList(QDialog* dialog, QLabel* searchLabel, QLineEdit* search, QWidget* list,
                             std::initializer_list<QWidget*> belowList, QPushButton* edit,
                             QPushButton* add, QPushButton* close) {
    searchLabel->setObjectName(QStringLiteral("searchLabel"));
    searchLabel->setBuddy(search);
    search->setClearButtonEnabled(true);
    edit->setDefault(true);
    add->setAutoDefault(false);
    close->setAutoDefault(false);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(search, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(edit);
    buttons->addWidget(add);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(searchRow);
    layout->addWidget(list, 1);
    for (QWidget* w : belowList) {
        layout->addWidget(w);
    }
    layout->addLayout(buttons);
}

} // namespace zelvo::ui
