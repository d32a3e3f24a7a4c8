#include "ui/planning/visiting_congregation_chooser_dialog.hpp"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/planning/chooser_list.hpp"
#include "ui/planning/dialogs_over.hpp"
#include "ui/planning/page_controls.hpp"
#include "ui/planning/tab_stop_heading.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using planning::VisitingCongregationChooserModel;

namespace {

constexpr int kRowsShown = 14;
constexpr int kListUnits = 380;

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

    list_ =
        new ChooserList(VisitingCongregationChooserModel::tabStops(), kListUnits, kRowsShown, this);
    list_->setObjectName(QStringLiteral("congregationList"));
    list_->setAccessibleName(QStringLiteral("Versammlung"));
    auto* heading = new TabStopHeading(VisitingCongregationChooserModel::headings(),
                                       VisitingCongregationChooserModel::tabStops(), list_, this);
    heading->setObjectName(QStringLiteral("congregationHeading"));

    findSpeaker_ = new QPushButton(this);
    findSpeaker_->setObjectName(QStringLiteral("findSpeakerButton"));
    findSpeaker_->setAutoDefault(false);
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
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
        model_.chooseCircuit(index);
        fill();
    });
    connect(list_, &ChooserList::rowChosen, this, [this](int row) {
        model_.selectRow(row);
        showSelection();
    });
    connect(list_, &ChooserList::doubleClickedRow, this, [this] { accept(); });
    connect(findSpeaker_, &QPushButton::clicked, this,
            [this] { finishChooser(*this, model_.pressFindSpeaker()); });
    connect(ok_, &QPushButton::clicked, this, &VisitingCongregationChooserDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &VisitingCongregationChooserDialog::reject);

    fill();
    list_->setFocus();
}

void VisitingCongregationChooserDialog::fill() {
    list_->setRows(model_.rows(), model_.selectedRow());
    showSelection();
}

void VisitingCongregationChooserDialog::showSelection() {
    const planning::PageButton& b = model_.findSpeakerButton();
    findSpeaker_->setText(withAccelerator(b.caption, QLatin1Char('S')));
    findSpeaker_->setAccessibleName(toQString(b.caption));
    findSpeaker_->setVisible(b.visible);
}

void VisitingCongregationChooserDialog::accept() {
    finishChooser(*this, model_.ok());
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
