/*
 * Lets the user pick one congregation from a list that a circuit filter can narrow. The
 * CongregationPickerModel supplies the circuits, the rows and the selection; the dialog shows them
 * and reports the user's changes back. A new circuit goes to the model first, and fill() then
 * rebuilds the list from it. pickCongregation() runs the dialog and reads the result from the
 * model after it has closed.
 */
#include "ui/editors/congregation_picker_dialog.hpp"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "text/captions.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using editors::CongregationPickerModel;

CongregationPickerDialog::CongregationPickerDialog(CongregationPickerModel& model, QWidget* parent)
    : QDialog(parent), model_(model), circuits_(new QComboBox(this)), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("congregationPickerDialog"));
    setWindowTitle(toQString(CongregationPickerModel::title()));
    circuits_->setObjectName(QStringLiteral("circuitCombo"));
    circuits_->setAccessibleName(toQString(CongregationPickerModel::kAllCircuits));
    list_->setObjectName(QStringLiteral("congregationList"));
    list_->setAccessibleName(toQString(CongregationPickerModel::title()));
    const QFontMetrics fm = fontMetrics();
    list_->setMinimumSize(fm.averageCharWidth() * 50, fm.height() * 14);
    auto* ok = new QPushButton(withAccelerator(text::caption::kOk, QLatin1Char('o')), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(withAccelerator(text::caption::kCancel, QLatin1Char('a')), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAutoDefault(false);

    // The combo's index is passed to the model as the position in circuitChoices(), so the entries
    // must keep that order, without sorting or extra items.
    for (const auto& name : model_.circuitChoices()) {
        circuits_->addItem(toQString(name));
    }
    circuits_->setCurrentIndex(model_.circuitChoice());
    circuits_->setVisible(model_.circuitFilterVisible());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(circuits_);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    // activated reports a choice by the user, not the setCurrentIndex() above, so the model is not
    // told what it has just supplied.
    connect(circuits_, &QComboBox::activated, this, [this](int index) {
        model_.chooseCircuit(index);
        fill();
    });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_) {
            model_.select(row);
        }
    });
    // The row is already in the model by then, because the first press of the double click made it
    // current.
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(circuits_, list_);
    setTabOrder(list_, ok);
    setTabOrder(ok, cancel);
    fill();
    list_->setFocus();
}

// Setting the current row happens inside the guarded stretch as well; otherwise it would be
// reported to the model as a choice by the user.
void CongregationPickerDialog::fill() {
    filling_ = true;
    list_->clear();
    for (const auto& name : model_.rows()) {
        list_->addItem(toQString(name));
    }
    list_->setCurrentRow(model_.selected());
    filling_ = false;
}

// circuitKey works both ways: it sets the filter at the start and receives the one last used.
std::optional<std::uint16_t> pickCongregation(QWidget* parent, const data::CZvDoc& doc,
                                              editors::PickerMode mode, std::uint16_t& circuitKey) {
    CongregationPickerModel model(doc, mode, circuitKey);
    CongregationPickerDialog dialog(model, parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Done before the check for acceptance, so a changed circuit is kept even after a cancel and a
    // caller passing the same variable starts there next time.
    circuitKey = model.circuitKey();
    if (!accepted) {
        return std::nullopt;
    }
    return model.chosenKey();
}

} // namespace zelvo::ui
