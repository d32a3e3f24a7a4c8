#include "ui/planning/week_range_dialog.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/czv_doc.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

namespace {

using planning::WeekRangeModel;

QListWidget* makeList(const QString& objectName, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view measure one item for all, which holds only while the items are equally high.
    list->setUniformItemSizes(true);
    return list;
}

} // namespace

WeekRangeDialog::WeekRangeDialog(WeekRangeModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("weekRangeDialog"));
    setWindowTitle(toQString(WeekRangeModel::kCaption));

    startList_ = makeList(QStringLiteral("startWeekList"), this);
    for (const planning::WeekRangeEntry& entry : model.startWeeks())
        startList_->addItem(toQString(entry.text));
    countList_ = makeList(QStringLiteral("weekCountList"), this);
    for (const std::string& count : model.counts())
        countList_->addItem(toQString(count));

    auto* startLabel =
        new QLabel(QStringLiteral("&") + toQString(WeekRangeModel::kStartLabel), this);
    startLabel->setObjectName(QStringLiteral("startWeekLabel"));
    startLabel->setBuddy(startList_);
    // A list is read by its own name only; the buddy does not reach the reader.
    startList_->setAccessibleName(toQString(WeekRangeModel::kStartLabel));
    // "# von Wochen" with its accelerator on the "v".
    QString countText = toQString(WeekRangeModel::kCountLabel);
    countText.insert(countText.indexOf(QLatin1Char('v')), QLatin1Char('&'));
    auto* countLabel = new QLabel(countText, this);
    countLabel->setObjectName(QStringLiteral("weekCountLabel"));
    countLabel->setBuddy(countList_);
    countList_->setAccessibleName(toQString(WeekRangeModel::kCountLabel));

    ok_ = new QPushButton(toQString(WeekRangeModel::kOkText), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(toQString(WeekRangeModel::kCancelText), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    export_ = new QPushButton(QStringLiteral("&") + toQString(WeekRangeModel::kExportText), this);
    export_->setObjectName(QStringLiteral("exportButton"));
    export_->setVisible(model.exportShown());
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    export_->setAutoDefault(false);

    auto* lists = new QGridLayout;
    lists->addWidget(startLabel, 0, 0);
    lists->addWidget(countLabel, 0, 1);
    lists->addWidget(startList_, 1, 0);
    lists->addWidget(countList_, 1, 1);
    lists->setColumnStretch(0, 3);
    lists->setColumnStretch(1, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addSpacing(12);
    buttons->addWidget(export_);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    // Room for about twelve weeks and a date text.
    const int rowHeight = startList_->sizeHintForRow(0) > 0 ? startList_->sizeHintForRow(0) : 18;
    startList_->setMinimumHeight(12 * rowHeight + 2 * startList_->frameWidth());
    startList_->setMinimumWidth(startList_->sizeHintForColumn(0) + 40);
    countList_->setMinimumWidth(countList_->sizeHintForColumn(0) + 40);

    startList_->setCurrentRow(model.startRow());
    countList_->setCurrentRow(model.countRow());
    startList_->scrollToItem(startList_->item(model.startTopRow()),
                             QAbstractItemView::PositionAtTop);
    countList_->scrollToItem(countList_->item(model.countRow()));
    refreshTitle();

    connect(startList_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.selectStart(row);
        refreshTitle();
    });
    connect(countList_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.selectCount(row);
        refreshTitle();
    });
    connect(ok_, &QPushButton::clicked, this, &WeekRangeDialog::pressOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(export_, &QPushButton::clicked, this, &WeekRangeDialog::pressExport);
    startList_->setFocus();
}

void WeekRangeDialog::refreshTitle() {
    setWindowTitle(toQString(model_.title()));
}

void WeekRangeDialog::pressOk() {
    // Stored before accept(), so that the choice is there when exec() returns.
    chosen_ = model_.chosen();
    accept();
}

// Ends as a rejection with no choice, so the caller sees the same as after a cancel and goes on
// with no range.
void WeekRangeDialog::pressExport() {
    model_.exportChosen();
    chosen_.reset();
    reject();
}

std::optional<planning::WeekRange> runWeekRangeDialog(data::CZvDoc& doc, platform::Prompt& prompt,
                                                      int mode, QWidget* parent) {
    const auto known = planning::weekRangeModeOf(mode);
    if (!known)
        return std::nullopt;
    // Declared before the dialog, which holds a reference to it and so has to be destroyed first.
    planning::WeekRangeModel model(doc, prompt, *known);
    WeekRangeDialog dialog(model, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

} // namespace zelvo::ui
