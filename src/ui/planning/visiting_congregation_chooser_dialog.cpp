#include "ui/planning/visiting_congregation_chooser_dialog.hpp"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/editors/tab_stop_delegate.hpp"
#include "ui/planning/dialogs_over.hpp"
#include "ui/planning/page_controls.hpp"
#include "ui/planning/tab_stop_heading.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using planning::ChooserOutcome;
using planning::VisitingCongregationChooserModel;

namespace {

constexpr int kRowsShown = 14;

} // namespace

VisitingCongregationChooserDialog::VisitingCongregationChooserDialog(
    const data::CZvDoc& doc, planning::PlanningDialogs& dialogs,
    const planning::CongregationChoiceRequest& request, QWidget* parent)
    : QDialog(parent), model_(doc, dialogs, request) {
    setObjectName(QStringLiteral("congregationChooser"));
    setWindowTitle(toQString(model_.title()));

    circuits_ = new QComboBox(this);
    circuits_->setObjectName(QStringLiteral("circuitList"));
    circuits_->setAccessibleName(QStringLiteral("Kreis"));
    for (const std::string& c : model_.circuits()) {
        circuits_->addItem(toQString(c));
    }
    auto* circuitLabel = new QLabel(withAccelerator("Kreis", QLatin1Char('K')), this);
    circuitLabel->setBuddy(circuits_);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("congregationList"));
    list_->setAccessibleName(QStringLiteral("Versammlung"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setItemDelegate(
        new TabStopDelegate(VisitingCongregationChooserModel::tabStops(), list_));
    list_->setUniformItemSizes(true);
    const QFontMetrics metrics(list_->font());
    list_->setMinimumWidth(TabStopDelegate::dialogUnitsToPixels(metrics, 380) + 24);
    list_->setMinimumHeight(metrics.height() * kRowsShown);
    auto* heading = new TabStopHeading(VisitingCongregationChooserModel::headings(),
                                       VisitingCongregationChooserModel::tabStops(), list_, this);
    heading->setObjectName(QStringLiteral("congregationHeading"));

    findSpeaker_ = new QPushButton(this);
    findSpeaker_->setObjectName(QStringLiteral("findSpeakerButton"));
    findSpeaker_->setAutoDefault(false);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(circuitLabel);
    top->addWidget(circuits_);
    top->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(findSpeaker_);
    bottom->addStretch(1);
    bottom->addWidget(ok_);
    bottom->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(heading);
    layout->setSpacing(4);
    layout->addWidget(list_, 1);
    layout->addLayout(bottom);

    setTabOrder(circuits_, list_);
    setTabOrder(list_, findSpeaker_);
    setTabOrder(findSpeaker_, ok_);
    setTabOrder(ok_, cancel_);

    connect(circuits_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!filling_) {
            model_.chooseCircuit(index);
            fill();
        }
    });
    // The selection, not the current row: a list that takes the focus makes its first row
    // current without choosing it.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!filling_) {
            const QList<QListWidgetItem*> selected = list_->selectedItems();
            model_.selectRow(selected.isEmpty() ? -1 : list_->row(selected.front()));
            showSelection();
        }
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(findSpeaker_, &QPushButton::clicked, this,
            [this] { finish(model_.pressFindSpeaker()); });
    connect(ok_, &QPushButton::clicked, this, &VisitingCongregationChooserDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &VisitingCongregationChooserDialog::reject);

    fill();
    list_->setFocus();
}

void VisitingCongregationChooserDialog::fill() {
    filling_ = true;
    list_->clear();
    for (const auto& row : model_.rows()) {
        auto* item = new QListWidgetItem(toQString(row.text), list_);
        item->setData(Qt::AccessibleTextRole, accessibleRowText(toQString(row.text)));
    }
    list_->setCurrentRow(model_.selectedRow());
    filling_ = false;
    showSelection();
}

void VisitingCongregationChooserDialog::showSelection() {
    const planning::PageButton& b = model_.findSpeakerButton();
    findSpeaker_->setText(withAccelerator(b.caption, QLatin1Char('S')));
    findSpeaker_->setAccessibleName(toQString(b.caption));
    findSpeaker_->setVisible(b.visible);
}

void VisitingCongregationChooserDialog::finish(ChooserOutcome outcome) {
    if (outcome == ChooserOutcome::Accepted) {
        QDialog::accept();
    } else if (outcome == ChooserOutcome::Cancelled) {
        QDialog::reject();
    }
}

void VisitingCongregationChooserDialog::accept() {
    finish(model_.ok());
}

std::optional<planning::CongregationChoice>
runVisitingCongregationChooser(const data::CZvDoc& doc, planning::PlanningDialogs& dialogs,
                               const planning::CongregationChoiceRequest& request,
                               QWidget* parent) {
    VisitingCongregationChooserDialog dialog(doc, dialogs, request, parent);
    const DialogsOver over(dialogs, &dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.model().choice();
}

} // namespace zelvo::ui
