#include "ui/planning/duty_list_chooser_dialog.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

namespace {

constexpr int kRowsShown = 14;

} // namespace

DutyListChooserDialog::DutyListChooserDialog(data::CZvDoc& doc,
                                             const planning::DutyListRequest& request,
                                             QWidget* parent)
    : QDialog(parent), model_(doc, request) {
    setObjectName(QStringLiteral("dutyListChooser"));
    setWindowTitle(toQString(model_.title()));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("brotherList"));
    list_->setAccessibleName(toQString(model_.title()));
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("unavailableLabel"));
    switch_ = new QPushButton(this);
    switch_->setObjectName(QStringLiteral("switchButton"));
    switch_->setAutoDefault(false);
    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(
        withAccelerator(planning::DutyListChooserModel::cancelCaption(), QLatin1Char('A')), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setAutoDefault(false);

    const QFontMetrics metrics(list_->font());
    list_->setMinimumWidth(metrics.averageCharWidth() * 36);
    list_->setMinimumHeight(metrics.height() * kRowsShown / 2);
    resize(metrics.averageCharWidth() * 48, metrics.height() * (kRowsShown + 6));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(switch_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(note_);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (filling_) {
            return;
        }
        if (model_.editing()) {
            std::vector<int> rows;
            for (int r = 0; r < list_->count(); ++r) {
                if (list_->item(r)->isSelected()) {
                    rows.push_back(r);
                }
            }
            model_.setSelectedRows(rows);
        } else {
            model_.choose(list_->currentItem() != nullptr && list_->currentItem()->isSelected()
                              ? list_->currentRow()
                              : -1);
        }
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        if (!model_.editing()) {
            accept();
        }
    });
    connect(switch_, &QPushButton::clicked, this, [this] {
        model_.pressSwitch();
        fillList();
        list_->setFocus();
    });
    connect(ok_, &QPushButton::clicked, this, &DutyListChooserDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    fillList();
    list_->setFocus();
}

void DutyListChooserDialog::fillList() {
    filling_ = true;
    list_->clear();
    list_->setSelectionMode(model_.editing() ? QAbstractItemView::MultiSelection
                                             : QAbstractItemView::SingleSelection);
    for (int r = 0; r < model_.rowCount(); ++r) {
        list_->addItem(toQString(model_.rows()[static_cast<std::size_t>(r)]));
        if (model_.editing()) {
            list_->item(r)->setSelected(model_.rowSelected(r));
        }
    }
    if (!model_.editing() && model_.choice() >= 0) {
        list_->setCurrentRow(model_.choice());
    } else if (list_->count() > 0) {
        list_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
    filling_ = false;
    updateButtons();
}

void DutyListChooserDialog::updateButtons() {
    // Alt+B and Alt+L switch the lists, as their captions begin; Alt+O or Alt+W is OK.
    switch_->setText(withAccelerator(model_.switchCaption(),
                                     model_.editing() ? QLatin1Char('L') : QLatin1Char('B')));
    switch_->setVisible(model_.switchVisible());
    ok_->setText(withAccelerator(model_.okCaption(), QLatin1Char(model_.okCaption()[0])));
    ok_->setVisible(model_.okVisible());
    note_->setText(toQString(model_.unavailableNote()));
    note_->setVisible(model_.unavailableNoteVisible());
}

void DutyListChooserDialog::accept() {
    if (!model_.okVisible()) {
        return;
    }
    result_ = model_.accept();
    if (result_.accepted) {
        QDialog::accept();
    } else {
        QDialog::reject();
    }
}

std::optional<std::uint16_t>
runDutyListChooser(data::CZvDoc& doc, const planning::DutyListRequest& request, QWidget* parent) {
    DutyListChooserDialog dialog(doc, request, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.choiceResult().brother;
}

} // namespace zelvo::ui
