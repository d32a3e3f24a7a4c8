#include "ui/planning/summary_page.hpp"

#include <QAbstractSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

#include "ui/planning/legend_button.hpp"
#include "ui/planning/summary_grid.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {
namespace {

// The up-down control beside the grid: only its arrows; each step goes to the model.
class WeekSpin : public QAbstractSpinBox {
public:
    explicit WeekSpin(std::function<void(int)> step, QWidget* parent)
        : QAbstractSpinBox(parent), step_(std::move(step)) {
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        lineEdit()->setReadOnly(true);
        setFixedSize(22, 44);
    }

    void stepBy(int steps) override {
        if (step_) {
            step_(steps);
        }
    }

protected:
    // The control holds no value or range of its own, so both arrows stay enabled; a limit has to
    // come from whatever the step handler calls.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    std::function<void(int)> step_;
};

// Matched by index to SummaryModel::legendButtons() and legend_: the order must agree, and there
// may be no more than four buttons.
const char* const kLegendNames[] = {"reservedLegendButton", "unconfirmedLegendButton",
                                    "plannedLegendButton", "missingLegendButton"};

} // namespace

CTDlg::CTDlg(data::CZvDoc& doc, planning::PlanningConsoleModel& console, QWidget* parent)
    : QWidget(parent), model_(doc, console) {
    setObjectName(QStringLiteral("summaryPage"));

    start_ = new QLabel(this);
    start_->setObjectName(QStringLiteral("startLabel"));
    mode_ = new QPushButton(this);
    mode_->setObjectName(QStringLiteral("modeButton"));
    // In a dialog an auto-default button takes over Enter once it has the focus; this one must
    // not.
    mode_->setAutoDefault(false);
    grid_ = new SummaryGrid(this);
    grid_->setObjectName(QStringLiteral("summaryGrid"));
    // A screen reader names the table by the page it shows.
    grid_->setAccessibleName(toQString(model_.title()));
    spin_ = new WeekSpin(
        [this](int steps) {
            // The sign picks the loop: 3 calls spinUp three times, -2 calls spinDown twice, 0
            // calls neither.
            for (int i = 0; i < steps; ++i) {
                model_.spinUp();
            }
            for (int i = 0; i > steps; --i) {
                model_.spinDown();
            }
        },
        this);
    spin_->setObjectName(QStringLiteral("weekSpin"));

    auto* top = new QHBoxLayout;
    top->addWidget(start_);
    top->addStretch(1);
    top->addWidget(mode_);

    auto* side = new QVBoxLayout;
    side->addWidget(spin_);
    side->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(grid_, 1);
    middle->addLayout(side);

    auto* legend = new QHBoxLayout;
    const auto& buttons = planning::SummaryModel::legendButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        legend_[i] =
            new LegendButton(toQString(buttons[i].caption), toQColor(buttons[i].colour), this);
        legend_[i]->setObjectName(QString::fromLatin1(kLegendNames[i]));
        legend_[i]->hide();
        legend->addWidget(legend_[i]);
    }
    legend->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(legend);

    connect(mode_, &QPushButton::clicked, this, [this] { pressMode(); });
    grid_->setClickHandler([this](double x, double y) { model_.click(x, y); });
    model_.setChangedHandler([this] { updateFromModel(); });
    // The first fill comes last because it touches all the widgets made above, including each
    // legend button.
    updateFromModel();
}

void CTDlg::pressMode() {
    model_.pressMode();
}

void CTDlg::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateFromModel();
}

void CTDlg::updateFromModel() {
    start_->setText(toQString(model_.startLabel()));
    spin_->setToolTip(toQString(model_.spinText()));
    // The start label beside it says which week the spin stands on.
    spin_->setAccessibleName(
        toQString(model_.startLabel()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    mode_->setText(toQString(model_.modeCaption()));
    const auto statuses = model_.rowStatuses();
    grid_->setGrid(model_.layout(statuses));
    const auto visible = model_.legendVisible(statuses);
    for (std::size_t i = 0; i < legend_.size(); ++i) {
        legend_[i]->setVisible(visible[i]);
    }
}

} // namespace zelvo::ui
