#include "ui/planning/speaker_review_dialog.hpp"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "text/captions.hpp"
#include "ui/editors/tab_stop_delegate.hpp"
#include "ui/planning/review_lists.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using planning::SpeakerReviewModel;

SpeakerReviewDialog::SpeakerReviewDialog(data::CZvDoc& doc, std::uint16_t speakerKey,
                                         QWidget* parent)
    : QDialog(parent), model_(doc, speakerKey) {
    setObjectName(QStringLiteral("speakerReviewDialog"));

    circuits_ = new QComboBox(this);
    circuits_->setObjectName(QStringLiteral("circuitCombo"));
    congregations_ = new QComboBox(this);
    congregations_->setObjectName(QStringLiteral("congregationCombo"));
    speakers_ = new QListWidget(this);
    speakers_->setObjectName(QStringLiteral("speakerList"));
    rows_ = new QListWidget(this);
    rows_->setObjectName(QStringLiteral("weekList"));
    detail_ = new QLabel(this);
    detail_->setObjectName(QStringLiteral("detailLabel"));
    detail_->setWordWrap(true);
    detail_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    close_ = new QPushButton(withAccelerator(text::caption::kClose, QLatin1Char('S')), this);
    close_->setObjectName(QStringLiteral("closeButton"));
    close_->setDefault(true);

    QLabel* circuitLabel =
        labelFor(circuits_, SpeakerReviewModel::kCircuitLabel, QLatin1Char('K'), this);
    QLabel* congregationLabel =
        labelFor(congregations_, SpeakerReviewModel::kCongregationLabel, QLatin1Char('V'), this);
    QLabel* speakerLabel =
        labelFor(speakers_, SpeakerReviewModel::kSpeakerLabel, QLatin1Char('R'), this);
    QLabel* weeksLabel = labelFor(rows_, SpeakerReviewModel::kWeeksLabel, QLatin1Char('t'), this);

    const std::vector<int> stops(std::begin(SpeakerReviewModel::kTabStops),
                                 std::end(SpeakerReviewModel::kTabStops));
    rows_->setItemDelegate(new TabStopDelegate(stops, rows_));
    const QFontMetrics metrics(rows_->font());
    // The talk number stands at the second tab stop.
    rows_->setMinimumWidth(TabStopDelegate::dialogUnitsToPixels(metrics, stops.back()) +
                           metrics.horizontalAdvance(QStringLiteral("S-00")) + 40);
    rows_->setMinimumHeight(rows_->sizeHintForRow(0) * 16);
    speakers_->setMinimumWidth(
        metrics.horizontalAdvance(QStringLiteral("Schmidt-Überreiter, Hans-Joachim ( DAG ) ")));
    detail_->setMinimumHeight(metrics.height() * 2 + 4);

    auto* left = new QVBoxLayout;
    left->addWidget(circuitLabel);
    left->addWidget(circuits_);
    left->addWidget(congregationLabel);
    left->addWidget(congregations_);
    left->addWidget(speakerLabel);
    left->addWidget(speakers_, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(weeksLabel);
    right->addWidget(rows_, 1);
    right->addWidget(detail_);

    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addSpacing(8);
    middle->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    fillFilterCombo(circuits_, model_.circuits(), model_.circuitRow());
    fillCongregations();
    fillSpeakers();
    fillRows();

    connect(circuits_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!filling_ && index >= 0) {
            model_.selectCircuit(index);
            fillCongregations();
            fillSpeakers();
            fillRows();
        }
    });
    connect(congregations_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!filling_ && index >= 0) {
            model_.selectCongregation(index);
            fillSpeakers();
            fillRows();
        }
    });
    connect(speakers_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_ && row >= 0) {
            model_.selectSpeaker(row);
            fillRows();
        }
    });
    connect(rows_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_ && row >= 0) {
            model_.selectRow(row);
            showDetail();
        }
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    selectCurrentRow(speakers_);
    selectCurrentRow(rows_);
}

void SpeakerReviewDialog::fillCongregations() {
    filling_ = true;
    fillFilterCombo(congregations_, model_.congregations(), model_.congregationRow());
    filling_ = false;
}

void SpeakerReviewDialog::fillSpeakers() {
    filling_ = true;
    speakers_->clear();
    for (const planning::FilterEntry& e : model_.speakers()) {
        speakers_->addItem(toQString(e.text));
    }
    speakers_->setCurrentRow(model_.speakerRow());
    if (model_.speakerRow() >= 0) {
        speakers_->scrollToItem(speakers_->currentItem(), QAbstractItemView::PositionAtCenter);
    }
    filling_ = false;
}

void SpeakerReviewDialog::fillRows() {
    setWindowTitle(toQString(model_.title()));
    filling_ = true;
    fillReviewList(rows_, model_.rows());
    filling_ = false;
    showDetail();
}

void SpeakerReviewDialog::showDetail() {
    QStringList lines;
    for (const std::string& line : model_.detailLines()) {
        lines << toQString(line);
    }
    detail_->setText(lines.join(QLatin1Char('\n')));
}

// The prompt is not needed: the review only shows.
void runSpeakerReview(QWidget* parent, data::CZvDoc& doc, [[maybe_unused]] platform::Prompt& prompt,
                      std::uint16_t speakerKey) {
    SpeakerReviewDialog dialog(doc, speakerKey, parent);
    dialog.exec();
}

} // namespace zelvo::ui
