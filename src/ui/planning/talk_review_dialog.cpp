#include "ui/planning/talk_review_dialog.hpp"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "text/captions.hpp"
#include "ui/editors/tab_stop_delegate.hpp"
#include "ui/planning/review_lists.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using planning::TalkReviewMode;
using planning::TalkReviewModel;

TalkReviewDialog::TalkReviewDialog(data::CZvDoc& doc, platform::Prompt& prompt, TalkReviewMode mode,
                                   int talkFilter, QWidget* parent)
    : QDialog(parent), dialogs_(doc, prompt, this), model_(doc, dialogs_, mode, talkFilter) {
    setObjectName(QStringLiteral("talkReviewDialog"));
    setWindowTitle(toQString(model_.title()));

    talkFilter_ = new QComboBox(this);
    talkFilter_->setObjectName(QStringLiteral("talkFilterCombo"));
    QLabel* talkLabel =
        labelFor(talkFilter_, TalkReviewModel::kTalkFilterLabel, QLatin1Char('V'), this);
    fillFilterCombo(talkFilter_, model_.talkFilters(), model_.talkFilterRow());

    speakerFilter_ = new QComboBox(this);
    speakerFilter_->setObjectName(QStringLiteral("speakerFilterCombo"));
    QLabel* speakerLabel =
        labelFor(speakerFilter_, TalkReviewModel::kSpeakerFilterLabel, QLatin1Char('R'), this);
    fillFilterCombo(speakerFilter_, model_.speakerFilters(), model_.speakerFilterRow());
    speakerLabel->setVisible(model_.speakerFilterVisible());
    speakerFilter_->setVisible(model_.speakerFilterVisible());

    rows_ = new QListWidget(this);
    rows_->setObjectName(QStringLiteral("weekList"));
    rows_->setAccessibleName(toQString(model_.title()));
    const std::vector<int> stops(std::begin(TalkReviewModel::kTabStops),
                                 std::end(TalkReviewModel::kTabStops));
    rows_->setItemDelegate(new TabStopDelegate(stops, rows_));
    const QFontMetrics metrics(rows_->font());
    // The last column begins at the second tab stop; room after it for a long name.
    rows_->setMinimumWidth(
        TabStopDelegate::dialogUnitsToPixels(metrics, stops.back()) +
        metrics.horizontalAdvance(QStringLiteral("Mönchengladbach-Rheydt Süd-Ost")) + 40);
    rows_->setMinimumHeight(rows_->sizeHintForRow(0) * 14);

    talk_ = new QLabel(this);
    talk_->setObjectName(QStringLiteral("talkLabel"));
    talk_->setWordWrap(true);
    talk_->setMinimumHeight(metrics.height() * 2);
    talk_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    speakerReview_ = new QPushButton(this);
    speakerReview_->setObjectName(QStringLiteral("speakerReviewButton"));
    speakerReview_->setAutoDefault(false);

    ok_ = new QPushButton(withAccelerator(text::caption::kOk, QLatin1Char('O')), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setVisible(model_.okVisible());
    // Alt+S "Schließen", or Alt+A "Abbrechen" when choosing.
    const std::string closeCaption = model_.closeCaption();
    close_ = new QPushButton(withAccelerator(closeCaption, QLatin1Char(closeCaption[0])), this);
    close_->setObjectName(QStringLiteral("closeButton"));
    // Return in the list opens the speaker review while reviewing; only a choice has a
    // default button for it to press.
    ok_->setDefault(model_.okVisible());
    ok_->setAutoDefault(model_.okVisible());
    close_->setAutoDefault(false);

    auto* filters = new QGridLayout;
    filters->addWidget(talkLabel, 0, 0);
    filters->addWidget(talkFilter_, 0, 1);
    filters->addWidget(speakerLabel, 1, 0);
    filters->addWidget(speakerFilter_, 1, 1);
    filters->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(speakerReview_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(rows_, 1);
    layout->addWidget(talk_);
    layout->addLayout(buttons);

    connect(talkFilter_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && !filling_) {
            model_.setTalkFilter(talkFilter_->itemData(index).toInt());
            fillRows();
        }
    });
    connect(speakerFilter_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && !filling_) {
            model_.setSpeakerFilter(
                static_cast<std::uint16_t>(speakerFilter_->itemData(index).toUInt()));
            fillRows();
        }
    });
    connect(rows_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_) {
            model_.select(row);
            showSelection();
        }
    });
    connect(rows_, &QListWidget::itemActivated, this, [this] { model_.openSpeakerReview(); });
    connect(speakerReview_, &QPushButton::clicked, this, [this] { model_.openSpeakerReview(); });
    connect(ok_, &QPushButton::clicked, this, &TalkReviewDialog::accept);
    connect(close_, &QPushButton::clicked, this, &TalkReviewDialog::reject);
    selectCurrentRow(rows_);

    fillRows();
}

void TalkReviewDialog::fillRows() {
    filling_ = true;
    fillReviewList(rows_, model_.rows());
    rows_->setCurrentRow(model_.selectedRow());
    filling_ = false;
    showSelection();
}

void TalkReviewDialog::showSelection() {
    talk_->setText(toQString(model_.talkLine()));
    const QString button = toQString(model_.speakerButtonText());
    speakerReview_->setText(withAccelerator(model_.speakerButtonText(), QLatin1Char('Z')));
    speakerReview_->setAccessibleName(button);
    speakerReview_->setVisible(!button.isEmpty());
}

void TalkReviewDialog::accept() {
    if (!model_.okVisible()) {
        return;
    }
    chosen_ = model_.accept();
    // Nothing to choose: the same as cancelling, so no letter is printed.
    if (!chosen_) {
        QDialog::reject();
        return;
    }
    QDialog::accept();
}

void runTalkReview(QWidget* parent, data::CZvDoc& doc, platform::Prompt& prompt, bool outgoing,
                   int talkFilter) {
    TalkReviewDialog dialog(doc, prompt,
                            outgoing ? TalkReviewMode::OutgoingReview : TalkReviewMode::Review,
                            talkFilter, parent);
    dialog.exec();
}

std::optional<std::uint32_t> chooseFromTalkReview(QWidget* parent, data::CZvDoc& doc,
                                                  platform::Prompt& prompt, bool outgoing) {
    TalkReviewDialog dialog(
        doc, prompt, outgoing ? TalkReviewMode::OutgoingChoosing : TalkReviewMode::LocalChoosing, 0,
        parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.chosen();
}

} // namespace zelvo::ui
