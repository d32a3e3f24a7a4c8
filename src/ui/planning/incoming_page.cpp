#include "ui/planning/incoming_page.hpp"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <vector>

#include "ui/editors/tab_stop_delegate.hpp"
#include "ui/planning/page_controls.hpp"
#include "ui/planning/tab_stop_heading.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using planning::IncomingPageModel;
using planning::PageButton;
using planning::PageLabel;

namespace {

// Where each heading starts: the flag headings over their brackets.
const std::vector<int> kHeadingStops{62, 95, 200, 320, 360, 400};
// A bracket "[ X ]" from its tab stop to past the next one.
constexpr int kBracketUnits = 12;

} // namespace

CTabPage::CTabPage(data::CZvDoc& doc, planning::PlanningDialogs& dialogs, QWidget* parent)
    : QWidget(parent), model_(doc, dialogs) {
    setObjectName(QStringLiteral("incomingPage"));

    date_ = new QLabel(this);
    date_->setObjectName(QStringLiteral("dateLabel"));
    QFont bold = date_->font();
    bold.setBold(true);
    date_->setFont(bold);
    talk_ = new QLabel(this);
    talk_->setObjectName(QStringLiteral("talkLabel"));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("weekList"));
    list_->setAccessibleName(toQString(model_.title()));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* delegate = new TabStopDelegate(IncomingPageModel::tabStops(), list_);
    // Date, talk, speaker and congregation end before the next column, so that a long name
    // neither runs into the congregation nor moves the flag brackets away from their clicks.
    delegate->setCutColumns(4);
    list_->setItemDelegate(delegate);
    list_->setUniformItemSizes(true);
    for (int r = 0; r < IncomingPageModel::kRows; ++r) {
        list_->addItem(QString());
    }
    const QFontMetrics metrics(list_->font());
    list_->setMinimumWidth(TabStopDelegate::dialogUnitsToPixels(metrics, 430) + 24);
    list_->viewport()->installEventFilter(this);
    // Ctrl+1, Ctrl+2 and Ctrl+3 toggle the brackets of the selected week, for the keyboard.
    list_->installEventFilter(this);
    list_->setAccessibleDescription(QStringLiteral(
        "Strg+1 Anforderung, Strg+2 Bestätigung, Strg+3 Erinnerung der gewählten Woche"));

    const auto& h = IncomingPageModel::headings();
    auto* heading = new TabStopHeading(std::vector<std::string>(h.begin(), h.end()), kHeadingStops,
                                       list_, this);
    heading->setObjectName(QStringLiteral("weekHeading"));
    // "Anforderung", "Bestätigung" and "Erinnerung" over the middle of their brackets.
    heading->setCentred(4, kBracketUnits);

    legend_ = new QLabel(this);
    legend_->setObjectName(QStringLiteral("unavailableLegend"));
    clash_ = new QLabel(this);
    clash_->setObjectName(QStringLiteral("clashLabel"));
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("exchangePrompt"));

    chooseTalk_ = makePageButton("chooseTalkButton", this);
    chooseSpeaker_ = makePageButton("chooseSpeakerButton", this);
    exchange_ = makePageButton("exchangeButton", this);
    reset_ = makePageButton("resetButton", this);
    contact_ = makePageButton("contactButton", this);
    availability_ = makePageButton("availabilityButton", this);
    speakerReview_ = makePageButton("speakerReviewButton", this);
    talkReview_ = makePageButton("talkReviewButton", this);

    auto* top = new QHBoxLayout;
    top->addWidget(date_);
    top->addSpacing(16);
    top->addWidget(talk_, 1);

    auto* labels = new QHBoxLayout;
    labels->addWidget(legend_);
    labels->addSpacing(24);
    labels->addWidget(clash_);
    labels->addStretch(1);
    labels->addWidget(prompt_);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {chooseTalk_, chooseSpeaker_, exchange_, reset_, contact_}) {
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    auto* views = new QHBoxLayout;
    for (QPushButton* b : {availability_, speakerReview_, talkReview_}) {
        views->addWidget(b);
    }
    views->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(heading);
    layout->setSpacing(4);
    layout->addWidget(list_, 1);
    layout->addLayout(labels);
    layout->addLayout(buttons);
    layout->addLayout(views);

    setTabOrder(list_, chooseTalk_);
    setTabOrder(chooseTalk_, chooseSpeaker_);
    setTabOrder(chooseSpeaker_, exchange_);
    setTabOrder(exchange_, reset_);
    setTabOrder(reset_, contact_);
    setTabOrder(contact_, availability_);
    setTabOrder(availability_, speakerReview_);
    setTabOrder(speakerReview_, talkReview_);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!updating_ && row >= 0) {
            model_.selectRow(row);
        }
    });
    connect(chooseTalk_, &QPushButton::clicked, this, [this] { model_.pressChooseTalk(); });
    connect(chooseSpeaker_, &QPushButton::clicked, this, [this] { model_.pressChooseSpeaker(); });
    connect(exchange_, &QPushButton::clicked, this, [this] { model_.pressExchange(); });
    connect(reset_, &QPushButton::clicked, this, [this] { model_.pressReset(); });
    connect(contact_, &QPushButton::clicked, this, [this] { model_.pressContact(); });
    connect(availability_, &QPushButton::clicked, this, [this] { model_.pressAvailability(); });
    connect(speakerReview_, &QPushButton::clicked, this, [this] { model_.pressSpeakerReview(); });
    connect(talkReview_, &QPushButton::clicked, this, [this] { model_.pressTalkReview(); });

    model_.setChangedHandler([this] { updateFromModel(); });
    model_.setListFocusHandler([this] { list_->setFocus(); });
    updateFromModel();
}

std::optional<planning::FlagColumn> CTabPage::flagColumnAt(QPoint point) const {
    const QModelIndex index = list_->indexAt(point);
    if (!index.isValid()) {
        return std::nullopt;
    }
    // The brackets lie at the list's tab stops, counted from the left edge of the item's text.
    QStyleOptionViewItem option;
    option.initFrom(list_);
    option.rect = list_->visualRect(index);
    option.features |= QStyleOptionViewItem::HasDisplay;
    const QRect text = list_->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list_);
    const QFontMetrics metrics(list_->font());
    const double pixelsPerUnit = TabStopDelegate::dialogUnitsToPixels(metrics, 400) / 400.0;
    if (pixelsPerUnit <= 0) {
        return std::nullopt;
    }
    return IncomingPageModel::flagColumnAt((point.x() - text.left()) / pixelsPerUnit);
}

bool CTabPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier && list_->currentRow() >= 0) {
            std::optional<planning::FlagColumn> column;
            switch (key->key()) {
            case Qt::Key_1:
                column = planning::FlagColumn::Requested;
                break;
            case Qt::Key_2:
                column = planning::FlagColumn::Confirmed;
                break;
            case Qt::Key_3:
                column = planning::FlagColumn::Reminded;
                break;
            default:
                break;
            }
            if (column) {
                model_.clickFlag(list_->currentRow(), *column);
                return true;
            }
        }
    }
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QPoint at = mouse->position().toPoint();
            const QModelIndex index = list_->indexAt(at);
            if (const auto column = flagColumnAt(at); column && index.isValid()) {
                model_.clickFlag(index.row(), *column);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CTabPage::updateFromModel() {
    updating_ = true;
    const auto& rows = model_.rows();
    for (int r = 0; r < list_->count() && r < static_cast<int>(rows.size()); ++r) {
        QListWidgetItem* item = list_->item(r);
        item->setText(toQString(rows[static_cast<std::size_t>(r)]));
        item->setData(Qt::AccessibleTextRole, toQString(model_.accessibleRow(r)));
    }
    if (model_.initialised() && list_->currentRow() != model_.selectedRow()) {
        list_->setCurrentRow(model_.selectedRow());
    }
    updating_ = false;

    date_->setText(toQString(model_.dateLabel()));
    talk_->setText(toQString(model_.talkLabel()));
    showLabel(prompt_, model_.exchangePrompt());
    showLabel(legend_, model_.unavailableLegend());
    showLabel(clash_, model_.clashLabel());
    showButton(chooseTalk_, model_.chooseTalkButton(), QLatin1Char('V'));
    showButton(chooseSpeaker_, model_.chooseSpeakerButton(), QLatin1Char('R'));
    showButton(exchange_, model_.exchangeButton(), QLatin1Char('W'));
    showButton(reset_, model_.resetButton(), QLatin1Char('A'));
    showButton(contact_, model_.contactButton(), QLatin1Char('K'));
    showButton(availability_, model_.availabilityButton(), QLatin1Char('f'));
    showButton(speakerReview_, model_.speakerReviewButton(), QLatin1Char('l'));
    showButton(talkReview_, model_.talkReviewButton(), QLatin1Char('t'));
}

} // namespace zelvo::ui
