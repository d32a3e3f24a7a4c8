#include "ui/editors/topic_list_dialog.hpp"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/editors/button_text.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

TopicListDialog::TopicListDialog(editors::TopicListModel& model, QWidget* parent)
    : QDialog(parent), model_(model), list_(new QListWidget(this)), name_(new QLineEdit(this)),
      add_(new QPushButton(this)), ok_(new QPushButton(this)), close_(new QPushButton(this)) {
    setObjectName(QStringLiteral("topicListDialog"));
    setWindowTitle(toQString(model.caption()));
    list_->setObjectName(QStringLiteral("topicList"));
    name_->setObjectName(QStringLiteral("nameEdit"));
    add_->setObjectName(QStringLiteral("addButton"));
    ok_->setObjectName(QStringLiteral("okButton"));
    close_->setObjectName(QStringLiteral("closeButton"));

    name_->setMaxLength(static_cast<int>(editors::TopicListModel::kNameLimit));
    add_->setText(withAccelerator(model.addText(), QLatin1Char('h')));
    ok_->setText(withAccelerator(model.okText(), QLatin1Char('o')));
    close_->setText(withAccelerator(model.closeText(), QLatin1Char('s')));
    ok_->setDefault(true);
    add_->setAutoDefault(false);
    close_->setAutoDefault(false);
    list_->setMinimumSize(fontMetrics().averageCharWidth() * 46, fontMetrics().height() * 14);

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
            model_.select(list_->row(selected.front()));
            refresh(false);
        }
    });
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.setName(toUtf8(text)); });
    connect(add_, &QPushButton::clicked, this, [this] {
        model_.add();
        refresh(false);
    });
    connect(ok_, &QPushButton::clicked, this, &TopicListDialog::pressOk);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(list_, name_);
    setTabOrder(name_, ok_);
    setTabOrder(ok_, add_);
    setTabOrder(add_, close_);
    refresh(true);
}

void TopicListDialog::pressOk() {
    if (!model_.editing()) {
        return;
    }
    model_.setName(toUtf8(name_->text()));
    model_.ok();
    refresh(true);
}

void TopicListDialog::refresh(bool rebuild) {
    refreshing_ = true;
    if (rebuild) {
        list_->clear();
        for (const auto& e : model_.entries()) {
            list_->addItem(toQString(e));
        }
    }
    list_->setCurrentRow(model_.selected());
    if (model_.selected() < 0) {
        list_->clearSelection();
    }
    name_->setText(toQString(model_.name()));
    name_->setVisible(model_.editing());
    ok_->setVisible(model_.editing());
    refreshing_ = false;
    if (model_.takeNameFocus()) {
        name_->setFocus();
    } else if (!model_.editing()) {
        list_->setFocus();
    }
}

editors::TopicListResult runTopicList(const editors::TopicListRequest& request, QWidget* parent) {
    editors::TopicListModel model(request.context);
    TopicListDialog dialog(model, parent);
    dialog.exec();
    return model.result();
}

} // namespace zelvo::ui
