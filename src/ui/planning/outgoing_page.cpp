#include "ui/planning/outgoing_page.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "ui/editors/tab_stop_delegate.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

// A button whose caption wraps onto more lines when it is wider than the button: the second
// exchange button names two brothers with their weeks, the talk button a title of up to 92
// characters, the others a brother's or a congregation's name. The console does not grow
// with its pages, so a caption of one line would take the room of the week list beside it.
class WrapButton : public QPushButton {
public:
    explicit WrapButton(QWidget* parent) : QPushButton(parent), label_(new QLabel(this)) {
        label_->setTextFormat(Qt::PlainText);
        label_->setWordWrap(true);
        label_->setAlignment(Qt::AlignCenter);
        label_->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(6, 4, 6, 4);
        layout->addWidget(label_);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    void setCaption(const QString& caption) {
        label_->setText(caption);
        // The label shows the text; screen readers read it as the button's name.
        setAccessibleName(caption);
        updateGeometry();
    }
    QString caption() const { return label_->text(); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        return std::max(QPushButton::sizeHint().height(), label_->heightForWidth(width - 12) + 8);
    }
    QSize sizeHint() const override {
        return {fontMetrics().averageCharWidth() * 24, heightForWidth(width())};
    }
    QSize minimumSizeHint() const override {
        return {fontMetrics().averageCharWidth() * 12, QPushButton::minimumSizeHint().height()};
    }

private:
    QLabel* label_;
};

namespace {

std::vector<int> tabStops() {
    const auto& stops = planning::CSched::kTabStops;
    return {stops.begin(), stops.end()};
}

// The headings above the week list, each at the tab stop of its column.
class HeadingRow : public QWidget {
public:
    explicit HeadingRow(QWidget* parent) : QWidget(parent) {
        QStringList names;
        for (const auto& h : planning::CSched::headings()) {
            names << toQString(h);
        }
        headings_ = names;
        setAccessibleName(names.join(QStringLiteral(", ")));
        setFixedHeight(fontMetrics().height() + 4);
    }

    // Where the list's texts begin, from the list's left edge.
    void setTextOffset(int offset) {
        offset_ = offset;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics = fontMetrics();
        for (qsizetype i = 0; i < headings_.size(); ++i) {
            const int x =
                offset_ +
                (i == 0
                     ? 0
                     : TabStopDelegate::dialogUnitsToPixels(
                           metrics, planning::CSched::kTabStops[static_cast<std::size_t>(i - 1)]));
            painter.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter,
                             headings_[i]);
        }
    }

private:
    QStringList headings_;
    int offset_ = 6;
};

// The list text as a screen reader should read it: a pause between the columns, not a tab.
QString spoken(const QString& shown) {
    QStringList parts = shown.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    for (QString& p : parts) {
        p = p.trimmed();
    }
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

void fillList(QListWidget* list, const std::vector<std::string>& texts, int current) {
    if (list->count() != static_cast<int>(texts.size())) {
        list->clear();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            list->addItem(QString());
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QListWidgetItem* item = list->item(static_cast<int>(i));
        const QString text = toQString(texts[i]);
        item->setText(text);
        item->setData(Qt::AccessibleTextRole, spoken(text));
        // A long name or congregation is cut at the list's edge; the tip shows the whole row.
        item->setToolTip(spoken(text));
    }
    if (current >= 0 && current < list->count()) {
        list->setCurrentRow(current);
    }
}

// A caption of names on a wrapping button, whose caption is plain text.
void showButton(WrapButton* button, bool visible, const std::string& caption) {
    button->setVisible(visible);
    if (visible) {
        button->setCaption(toQString(caption));
    }
}

// A caption made of names: an "&" in a name is text, not an accelerator.
void showButton(QPushButton* button, bool visible, const std::string& caption) {
    button->setVisible(visible);
    if (visible) {
        button->setText(toQString(caption).replace(QStringLiteral("&"), QStringLiteral("&&")));
    }
}

} // namespace

OutgoingPage::OutgoingPage(data::CZvDoc& doc, planning::PlanningDialogs& dialogs, QWidget* parent)
    : QWidget(parent), model_(doc, dialogs) {
    setObjectName(QStringLiteral("outgoingPage"));
    date_ = new QLabel(this);
    date_->setObjectName(QStringLiteral("dateLabel"));
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("exchangePromptLabel"));
    prompt_->setWordWrap(true);
    legend_ = new QLabel(toQString(planning::CSched::legendText()), this);
    legend_->setObjectName(QStringLiteral("legendLabel"));
    clash_ = new QLabel(this);
    clash_->setObjectName(QStringLiteral("clashLabel"));

    auto* headings = new HeadingRow(this);
    weeks_ = new QListWidget(this);
    weeks_->setObjectName(QStringLiteral("weekList"));
    weeks_->setItemDelegate(new TabStopDelegate(tabStops(), weeks_));
    weeks_->setUniformItemSizes(true);
    weeks_->setAccessibleName(toQString(model_.title()));
    weeks_->setMinimumWidth(TabStopDelegate::dialogUnitsToPixels(fontMetrics(), 290));
    slots_ = new QListWidget(this);
    slots_->setObjectName(QStringLiteral("slotList"));
    slots_->setMaximumHeight(fontMetrics().height() * 8);
    slots_->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    // A long name with its weekday wraps onto a second line instead of running out of view.
    slots_->setWordWrap(true);
    slots_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    edit_ = addButton("editButton");
    edit_->setText(withAccelerator(planning::CSched::editCaption(), QLatin1Char('b')));
    reset_ = addButton("resetButton");
    reset_->setText(withAccelerator(planning::CSched::resetCaption(), QLatin1Char('z')));
    remove_ = addButton("removeButton");
    remove_->setText(withAccelerator(planning::CSched::removeCaption(), QLatin1Char('l')));
    talk_ = addWrapButton("talkButton");
    congregation_ = addWrapButton("congregationButton");
    availability_ = addWrapButton("availabilityButton");
    review_ = addWrapButton("reviewButton");
    contact_ = addButton("contactButton");
    contact_->setText(withAccelerator(planning::CSched::contactCaption(), QLatin1Char('k')));
    exchange_ = addButton("exchangeButton");
    secondExchange_ = new WrapButton(this);
    secondExchange_->setObjectName(QStringLiteral("secondExchangeButton"));
    secondExchange_->setAutoDefault(false);

    slots_->setAccessibleName(QStringLiteral("Redner außerhalb"));

    auto* left = new QVBoxLayout;
    left->addWidget(headings);
    left->addWidget(weeks_, 1);
    auto* legends = new QHBoxLayout;
    legends->addWidget(legend_);
    legends->addStretch(1);
    left->addLayout(legends);
    left->addWidget(clash_);

    auto* slotButtons = new QHBoxLayout;
    slotButtons->addWidget(edit_);
    slotButtons->addWidget(reset_);
    slotButtons->addWidget(remove_);
    slotButtons->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(date_);
    right->addWidget(slots_);
    right->addLayout(slotButtons);
    right->addWidget(talk_);
    right->addWidget(congregation_);
    right->addSpacing(6);
    right->addWidget(availability_);
    right->addWidget(review_);
    right->addWidget(contact_);
    right->addSpacing(6);
    right->addWidget(exchange_);
    right->addWidget(secondExchange_);
    right->addWidget(prompt_);
    right->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    connect(weeks_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!updating_ && row >= 0) {
            model_.selectRow(row);
        }
    });
    connect(slots_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!updating_ && row >= 0) {
            model_.selectSlot(row);
        }
    });
    connect(edit_, &QPushButton::clicked, this, [this] { act(&planning::CSched::pressEdit); });
    connect(reset_, &QPushButton::clicked, this, [this] { act(&planning::CSched::pressReset); });
    connect(remove_, &QPushButton::clicked, this, [this] { act(&planning::CSched::pressRemove); });
    connect(talk_, &QPushButton::clicked, this, [this] { act(&planning::CSched::pressTalk); });
    connect(congregation_, &QPushButton::clicked, this,
            [this] { act(&planning::CSched::pressCongregation); });
    connect(availability_, &QPushButton::clicked, this,
            [this] { act(&planning::CSched::pressAvailability); });
    connect(review_, &QPushButton::clicked, this, [this] { act(&planning::CSched::pressReview); });
    connect(contact_, &QPushButton::clicked, this,
            [this] { act(&planning::CSched::pressContact); });
    connect(exchange_, &QPushButton::clicked, this,
            [this] { act(&planning::CSched::pressExchange); });
    connect(secondExchange_, &QPushButton::clicked, this,
            [this] { act(&planning::CSched::pressSecondExchange); });

    setTabOrder(weeks_, slots_);
    model_.setChangedHandler([this] { updateFromModel(); });
    updateFromModel();
    QMetaObject::invokeMethod(
        this,
        [this, headings] {
            // The texts of the list begin after its frame and the item's margin.
            headings->setTextOffset(weeks_->frameWidth() + weeks_->spacing() + 1);
        },
        Qt::QueuedConnection);
}

WrapButton* OutgoingPage::addWrapButton(const char* name) {
    auto* button = new WrapButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QPushButton* OutgoingPage::addButton(const char* name) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

void OutgoingPage::act(void (planning::CSched::*press)()) {
    (model_.*press)();
    slots_->setFocus();
}

void OutgoingPage::updateFromModel() {
    updating_ = true;
    fillList(weeks_, model_.rows(), model_.initialised() ? model_.selectedRow() : -1);
    fillList(slots_, model_.slotEntries(), model_.selectedSlot());
    updating_ = false;

    const planning::CSched::Controls& c = model_.controls();
    date_->setText(model_.initialised() ? toQString(model_.dateLabel()) : QString());
    prompt_->setVisible(c.promptVisible);
    prompt_->setText(toQString(c.prompt));
    legend_->setVisible(c.legendVisible);
    clash_->setVisible(c.clashVisible);
    clash_->setText(toQString(c.clashText));
    edit_->setVisible(c.editVisible);
    reset_->setVisible(c.resetVisible);
    remove_->setVisible(c.removeVisible);
    showButton(talk_, c.talkVisible, c.talkCaption);
    showButton(congregation_, c.congregationVisible, c.congregationCaption);
    showButton(availability_, c.availabilityVisible, c.availabilityCaption);
    showButton(review_, c.reviewVisible, c.reviewCaption);
    contact_->setVisible(c.contactVisible);
    showButton(exchange_, c.exchangeVisible, c.exchangeCaption);
    secondExchange_->setVisible(c.secondExchangeVisible);
    secondExchange_->setCaption(toQString(c.secondExchangeCaption));
}

} // namespace zelvo::ui
