#include "ui/editors/list_edit_dialog.hpp"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

ListEditDialog::ListEditDialog(const Setup& setup, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)), name_(new QLineEdit(this)),
      add_(new QPushButton(this)), ok_(new QPushButton(this)), close_(new QPushButton(this)),
      hideIdleName_(setup.hideIdleName) {
    setObjectName(setup.dialogName);
    setWindowTitle(toQString(setup.caption));
    list_->setObjectName(setup.listName);
    name_->setObjectName(QStringLiteral("nameEdit"));
    add_->setObjectName(QStringLiteral("addButton"));
    ok_->setObjectName(QStringLiteral("okButton"));
    close_->setObjectName(QStringLiteral("closeButton"));

    name_->setMaxLength(static_cast<int>(setup.nameLimit));
    // Neither field has a label: the list is named by the window's caption, the field by
    // what it holds.
    list_->setAccessibleName(toQString(setup.caption));
    name_->setAccessibleName(toQString(setup.nameLabel));
    add_->setText(withAccelerator(setup.addText, QLatin1Char('h')));
    ok_->setText(withAccelerator(setup.okText, QLatin1Char('o')));
    close_->setText(withAccelerator(setup.closeText, setup.closeKey));
    ok_->setDefault(true);
    add_->setAutoDefault(false);
    close_->setAutoDefault(false);
    list_->setMinimumSize(fontMetrics().averageCharWidth() * setup.widthChars,
                          fontMetrics().height() * setup.heightLines);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(name_);
    layout->addLayout(buttons);

    // Selection, not the current row: a list that takes the focus makes its first row
    // current without anyone having chosen it.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        const auto selected = list_->selectedItems();
        if (!refreshing_ && !selected.isEmpty()) {
            selectEntry(list_->row(selected.front()));
            refresh(false);
        }
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { pressEntry(); });
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editName(toUtf8(text)); });
    connect(add_, &QPushButton::clicked, this, [this] {
        pressAdd();
        refresh(false);
    });
    connect(ok_, &QPushButton::clicked, this, [this] { pressOk(); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(list_, name_);
    setTabOrder(name_, ok_);
    setTabOrder(ok_, add_);
    setTabOrder(add_, close_);
}

std::string ListEditDialog::typedName() const {
    return toUtf8(name_->text());
}

void ListEditDialog::refresh(bool rebuild) {
    refreshing_ = true;
    if (rebuild) {
        list_->clear();
        for (const auto& e : entries()) {
            list_->addItem(toQString(e));
        }
    }
    const int selected = selectedEntry();
    list_->setCurrentRow(selected >= 0 ? selected : -1);
    // Qt keeps the current row and the selection apart, so the highlight is cleared in its own
    // step.
    if (selected < 0) {
        list_->clearSelection();
    }
    name_->setText(toQString(nameText()));
    if (hideIdleName_) {
        name_->setVisible(editing());
    } else {
        name_->setEnabled(editing());
    }
    ok_->setVisible(okVisible());
    refreshing_ = false;
    // takeNameFocus() is not const and may change the model, so it is asked just once per refresh.
    if (takeNameFocus()) {
        name_->setFocus();
    } else if (!editing()) {
        list_->setFocus();
    }
}

} // namespace zelvo::ui
