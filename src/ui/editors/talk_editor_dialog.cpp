#include "ui/editors/talk_editor_dialog.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/topic_list_model.hpp"
#include "text/captions.hpp"
#include "ui/editors/topic_list_dialog.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

TalkEditorDialog::TalkEditorDialog(editors::TalkEditorModel& model, QWidget* parent)
    : QDialog(parent), model_(model), label_(new QLineEdit(this)), title_(new QLineEdit(this)),
      topics_(new QListWidget(this)), topicSelect_(new QListWidget(this)),
      topicButton_(new QPushButton(this)), editTopics_(new QPushButton(this)),
      historyBox_(new QGroupBox(this)), history_(new QListWidget(historyBox_)),
      ok_(new QPushButton(this)), back_(new QPushButton(this)), forward_(new QPushButton(this)),
      cancel_(new QPushButton(this)) {
    setObjectName(QStringLiteral("talkEditorDialog"));
    label_->setObjectName(QStringLiteral("labelEdit"));
    title_->setObjectName(QStringLiteral("titleEdit"));
    topics_->setObjectName(QStringLiteral("topicList"));
    topicSelect_->setObjectName(QStringLiteral("topicSelectList"));
    topicButton_->setObjectName(QStringLiteral("topicButton"));
    editTopics_->setObjectName(QStringLiteral("editTopicsButton"));
    historyBox_->setObjectName(QStringLiteral("historyGroupBox"));
    history_->setObjectName(QStringLiteral("historyList"));
    ok_->setObjectName(QStringLiteral("okButton"));
    back_->setObjectName(QStringLiteral("backButton"));
    forward_->setObjectName(QStringLiteral("forwardButton"));
    cancel_->setObjectName(QStringLiteral("cancelButton"));

    label_->setMaxLength(static_cast<int>(editors::TalkEditorModel::kLabelLimit));
    title_->setMaxLength(static_cast<int>(editors::TalkEditorModel::kTitleLimit));
    const QFontMetrics fm = fontMetrics();
    label_->setFixedWidth(fm.horizontalAdvance(QStringLiteral("S-000")) +
                          fm.averageCharWidth() * 3);
    title_->setMinimumWidth(fm.averageCharWidth() * 60);
    topics_->setSelectionMode(QAbstractItemView::NoSelection);
    topics_->setFocusPolicy(Qt::NoFocus);
    topicSelect_->setSelectionMode(QAbstractItemView::MultiSelection);
    for (auto* list : {topics_, topicSelect_}) {
        list->setMinimumHeight(fm.height() * 8);
    }
    history_->setMinimumHeight(fm.height() * 6);
    historyBox_->setTitle(toQString(editors::TalkEditorModel::historyCaption()));
    // A list is read by its own name only, not by its group's title.
    history_->setAccessibleName(historyBox_->title().trimmed());
    topics_->setAccessibleName(toQString(editors::TopicListModel::caption()));
    topicSelect_->setAccessibleName(toQString(editors::TopicListModel::caption()));
    editTopics_->setText(
        withAccelerator(editors::TalkEditorModel::editTopicsText(), QLatin1Char('b')));
    ok_->setText(withAccelerator(text::caption::kOk, QLatin1Char('o')));
    back_->setText(withAccelerator(text::caption::kBack, QLatin1Char('z')));
    forward_->setText(withAccelerator(text::caption::kForward, QLatin1Char('v')));
    cancel_->setText(withAccelerator(text::caption::kCancel, QLatin1Char('a')));
    ok_->setDefault(true);
    for (auto* b : {topicButton_, editTopics_, back_, forward_, cancel_}) {
        b->setAutoDefault(false);
    }

    auto* numberLabel =
        new QLabel(withAccelerator(editors::TalkEditorModel::kNumberLabel, QLatin1Char('n')), this);
    numberLabel->setObjectName(QStringLiteral("numberLabel"));
    numberLabel->setBuddy(label_);
    auto* titleLabel =
        new QLabel(withAccelerator(editors::TalkEditorModel::kTitleLabel, QLatin1Char('t')), this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setBuddy(title_);

    auto* fields = new QGridLayout;
    fields->addWidget(numberLabel, 0, 0);
    fields->addWidget(label_, 0, 1, Qt::AlignLeft);
    fields->addWidget(titleLabel, 1, 0);
    fields->addWidget(title_, 1, 1);

    auto* topicButtons = new QHBoxLayout;
    topicButtons->addWidget(topicButton_);
    topicButtons->addWidget(editTopics_);
    topicButtons->addStretch();

    auto* historyLayout = new QVBoxLayout(historyBox_);
    historyLayout->addWidget(history_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(topicButtons);
    layout->addWidget(topics_);
    layout->addWidget(topicSelect_);
    layout->addWidget(historyBox_);
    layout->addLayout(buttons);

    connect(label_, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_.setLabelText(toUtf8(t)); });
    connect(title_, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_.setTitleText(toUtf8(t)); });
    connect(topicSelect_, &QListWidget::itemSelectionChanged, this, [this] {
        if (refreshing_) {
            return;
        }
        std::vector<bool> selected(static_cast<std::size_t>(topicSelect_->count()), false);
        for (int i = 0; i < topicSelect_->count(); ++i) {
            selected[static_cast<std::size_t>(i)] = topicSelect_->item(i)->isSelected();
        }
        model_.setTopicSelection(selected);
        // Only 26 topics fit a talk; the list shows what was taken over.
        const auto taken = model_.topicSelection();
        refreshing_ = true;
        for (int i = 0; i < topicSelect_->count(); ++i) {
            const bool on =
                static_cast<std::size_t>(i) < taken.size() && taken[static_cast<std::size_t>(i)];
            if (topicSelect_->item(i)->isSelected() != on) {
                topicSelect_->item(i)->setSelected(on);
            }
        }
        refreshing_ = false;
    });
    connect(topicButton_, &QPushButton::clicked, this, [this] {
        readFields();
        model_.toggleTopicEditing();
        refresh();
    });
    connect(editTopics_, &QPushButton::clicked, this, [this] {
        readFields();
        const auto result = runTopicList(model_.requestTopicList(), this);
        model_.applyTopicList(result);
        refresh();
    });
    const auto showWeek = [this](int row) {
        if (!refreshing_ && row >= 0) {
            model_.selectHistory(row);
            setWindowTitle(toQString(model_.windowTitle()));
        }
    };
    connect(history_, &QListWidget::currentRowChanged, this, showWeek);
    // The first week is selected from the start; a click on it shows it too.
    connect(history_, &QListWidget::itemClicked, this,
            [this, showWeek](QListWidgetItem* item) { showWeek(history_->row(item)); });
    connect(ok_, &QPushButton::clicked, this, &TalkEditorDialog::pressOk);
    connect(back_, &QPushButton::clicked, this, [this] { step(-1); });
    connect(forward_, &QPushButton::clicked, this, [this] { step(+1); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(label_, title_);
    setTabOrder(title_, topicButton_);
    setTabOrder(topicButton_, editTopics_);
    setTabOrder(editTopics_, topicSelect_);
    setTabOrder(topicSelect_, history_);
    setTabOrder(history_, back_);
    setTabOrder(back_, forward_);
    setTabOrder(forward_, ok_);
    setTabOrder(ok_, cancel_);
    refresh();
    title_->setFocus();
    // A blank talk's title is a single blank; typing replaces it.
    title_->selectAll();
}

// Hands both fields to the model as they stand, including text that did not come from typing.
void TalkEditorDialog::readFields() {
    model_.setLabelText(toUtf8(label_->text()));
    model_.setTitleText(toUtf8(title_->text()));
}

void TalkEditorDialog::pressOk() {
    readFields();
    // When ok() returns false the dialog stays open without a refresh, so the user's input remains
    // in place.
    if (model_.ok()) {
        accept();
    }
}

void TalkEditorDialog::step(int direction) {
    // The fields go to the model before it moves, while they still belong to the talk being left.
    readFields();
    const bool stepped = direction < 0 ? model_.back() : model_.forward();
    // A step that was not made leaves the widgets untouched, with cursor and selection where they
    // were.
    if (stepped) {
        refresh();
    }
}

// Sets the widgets from the model. Only the topic list about to be seen is filled, and the history
// only outside topic editing, so during editing it keeps its earlier rows.
void TalkEditorDialog::refresh() {
    refreshing_ = true;
    setWindowTitle(toQString(model_.windowTitle()));
    label_->setText(toQString(model_.labelText()));
    title_->setText(toQString(model_.titleText()));
    topicButton_->setText(withAccelerator(model_.topicButtonText(), QLatin1Char('w')));

    const bool editing = model_.topicEditing();
    topics_->setVisible(!editing);
    topicSelect_->setVisible(editing);
    editTopics_->setVisible(model_.editTopicsVisible());
    if (editing) {
        const auto names = model_.allTopics();
        const auto selected = model_.topicSelection();
        topicSelect_->clear();
        for (std::size_t i = 0; i < names.size(); ++i) {
            topicSelect_->addItem(toQString(names[i]));
            // The item must be in the list before it can be selected. Names without a flag in the
            // model's answer stay unselected.
            topicSelect_->item(static_cast<int>(i))
                ->setSelected(i < selected.size() && selected[i]);
        }
    } else {
        topics_->clear();
        for (const auto& name : model_.talkTopics()) {
            topics_->addItem(toQString(name));
        }
        history_->clear();
        for (const auto& e : model_.history()) {
            history_->addItem(toQString(e.date));
        }
        // refreshing_ is still set, so this does not count as choosing a week, and the title set
        // above stays.
        history_->setCurrentRow(model_.historySelected());
    }
    refreshing_ = false;
}

} // namespace zelvo::ui
