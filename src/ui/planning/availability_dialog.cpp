#include "ui/planning/availability_dialog.hpp"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using planning::AvailabilityModel;

namespace {

constexpr int kRowsShown = 14;

} // namespace

AvailabilityDialog::AvailabilityDialog(data::CZvDoc& doc, planning::AvailabilityRequest& request,
                                       QWidget* parent)
    : QDialog(parent), model_(doc, request), request_(&request) {
    setObjectName(QStringLiteral("availabilityDialog"));
    setWindowTitle(toQString(model_.title()));

    heading_ = new QLabel(toQString(AvailabilityModel::heading()), this);
    heading_->setObjectName(QStringLiteral("headingLabel"));
    heading_->setVisible(model_.headingVisible());

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("weekList"));
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    // Named by its heading even where the heading is not shown.
    list_->setAccessibleName(toQString(AvailabilityModel::heading()));
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (int r = 0; r < model_.rowCount(); ++r) {
        list_->addItem(toQString(model_.rowText(r)));
        list_->item(r)->setSelected(model_.selected(r));
    }
    // Wide enough for the longest date and a scroll bar; a quarter year of whole rows high.
    const QFontMetrics metrics(list_->font());
    list_->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("0000 00. 0000")) + 48);
    list_->setFixedHeight(list_->sizeHintForRow(0) * kRowsShown + 2 * list_->frameWidth());

    auto* before = new QLabel(toQString(AvailabilityModel::countBefore()), this);
    before->setObjectName(QStringLiteral("countBeforeLabel"));
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("countLabel"));
    auto* after = new QLabel(toQString(AvailabilityModel::countAfter()), this);
    after->setObjectName(QStringLiteral("countAfterLabel"));
    for (QLabel* l : {before, count_, after}) {
        l->setAlignment(Qt::AlignHCenter);
    }

    suspend_ = new QCheckBox(toQString(AvailabilityModel::suspendCaption()), this);
    suspend_->setObjectName(QStringLiteral("suspendCheckBox"));
    suspend_->setChecked(model_.suspended());
    suspend_->setEnabled(model_.suspensionEnabled());

    ok_ = new QPushButton(toQString(AvailabilityModel::okCaption()), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setVisible(model_.okVisible());
    ok_->setDefault(model_.okVisible());
    cancel_ = new QPushButton(toQString(model_.cancelCaption()), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setDefault(!model_.okVisible());

    auto* side = new QVBoxLayout;
    side->addStretch(1);
    side->addWidget(before);
    side->addWidget(count_);
    side->addWidget(after);
    side->addStretch(1);
    side->addWidget(suspend_);

    auto* middle = new QHBoxLayout;
    middle->addWidget(list_, 1);
    middle->addSpacing(12);
    middle->addLayout(side);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::itemSelectionChanged, this, &AvailabilityDialog::selectionChanged);
    connect(suspend_, &QCheckBox::toggled, this, [this](bool on) { model_.setSuspended(on); });
    connect(ok_, &QPushButton::clicked, this, &AvailabilityDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &AvailabilityDialog::reject);
    selectionChanged();
}

// The signal does not say which rows changed, so all of them are copied. The count text is fetched
// after the loop, when the model knows the whole selection.
void AvailabilityDialog::selectionChanged() {
    for (int r = 0; r < list_->count(); ++r) {
        model_.setSelected(r, list_->item(r)->isSelected());
    }
    count_->setText(toQString(model_.countText()));
}

void AvailabilityDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // item() gives null for a row outside the list, and then the list stays where it is.
    if (QListWidgetItem* top = list_->item(model_.topRow())) {
        list_->scrollToItem(top, QAbstractItemView::PositionAtTop);
    }
}

void AvailabilityDialog::accept() {
    // Hiding the button does not block this public slot, so the same condition is checked again;
    // in that case the dialog stays open.
    if (!model_.okVisible()) {
        return;
    }
    // The request is completed before the base call ends exec(), so the caller finds the result in
    // it on return.
    model_.accept(*request_);
    QDialog::accept();
}

// A failed write shows the write-failure message through the document's own prompt.
int runAvailabilityDialog(data::CZvDoc& doc, [[maybe_unused]] platform::Prompt& prompt,
                          planning::AvailabilityRequest& request, QWidget* parent) {
    AvailabilityDialog dialog(doc, request, parent);
    // The model is a member of the dialog, so it can be asked only after construction; an invalid
    // one ends the run before anything is shown.
    if (!dialog.model().valid()) {
        return QDialog::Rejected;
    }
    return dialog.exec();
}

} // namespace zelvo::ui
