#include "ui/planning/talk_chooser_dialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "data/czv_doc.hpp"
#include "ui/editors/pointer_lists.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using planning::TalkChooserMode;
using planning::TalkChooserModel;

namespace {

constexpr int kColumnWidth = 30;
constexpr int kColumnsShown = 16;
constexpr int kRowsShown = 14;

// The widest entry must fit its column in any font.
int columnWidth(const QFontMetrics& fm) {
    return std::max(kColumnWidth, fm.horizontalAdvance(QStringLiteral("  230")) + 8);
}

} // namespace

TalkChooserDialog::TalkChooserDialog(TalkChooserModel& model, QWidget* parent)
    : QDialog(parent), model_(model), title_(new QLabel(this)), list_(new HoverList(this)),
      topics_(new QComboBox(this)), recency_(new QComboBox(this)), wishList_(new QCheckBox(this)),
      history_(new QPushButton(this)), infoTitle_(new QLabel(this)), infoLast_(new QLabel(this)),
      infoSpeaker_(new QLabel(this)), infoPriority_(new QLabel(this)),
      ok_(new QPushButton(QStringLiteral("&OK"), this)),
      cancel_(new QPushButton(QStringLiteral("&Abbrechen"), this)) {
    setObjectName(QStringLiteral("talkChooserDialog"));
    setWindowTitle(toQString(model_.windowTitle()));
    title_->setObjectName(QStringLiteral("titleLabel"));
    title_->setText(toQString(model_.windowTitle()));
    title_->setTextFormat(Qt::PlainText);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);

    list_->setObjectName(QStringLiteral("talkList"));
    list_->setAccessibleName(QStringLiteral("Vorträge"));
    list_->setSelectionMode(model_.mode() == TalkChooserMode::WishList
                                ? QAbstractItemView::MultiSelection
                                : QAbstractItemView::SingleSelection);
    list_->setViewMode(QListView::ListMode);
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(true);
    const QFontMetrics fm = list_->fontMetrics();
    const int rowHeight = fm.height() + 4;
    list_->setGridSize(QSize(columnWidth(fm), rowHeight));
    list_->setMinimumSize(columnWidth(fm) * kColumnsShown + 8, rowHeight * kRowsShown + 8);

    topics_->setObjectName(QStringLiteral("topicCombo"));
    topics_->setAccessibleName(QStringLiteral("Themenbereich"));
    for (const auto& t : model_.topicEntries()) {
        topics_->addItem(toQString(t));
    }
    recency_->setObjectName(QStringLiteral("recencyCombo"));
    recency_->setAccessibleName(QStringLiteral("Zuletzt gehört"));
    for (const auto& r : planning::recencyFilters()) {
        recency_->addItem(toQString(r.text));
    }
    wishList_->setObjectName(QStringLiteral("wishListCheckBox"));
    wishList_->setText(withAccelerator(TalkChooserModel::wishListFilterText(), QLatin1Char('W')));
    wishList_->setChecked(model_.wishListFilter());
    wishList_->setVisible(model_.wishListFilterVisible());
    history_->setObjectName(QStringLiteral("historyButton"));
    history_->setAutoDefault(false);

    const QList<QLabel*> info{infoTitle_, infoLast_, infoSpeaker_, infoPriority_};
    const char* infoNames[] = {"infoTitleLabel", "infoLastLabel", "infoSpeakerLabel",
                               "infoPriorityLabel"};
    for (int i = 0; i < info.size(); ++i) {
        info[i]->setObjectName(QString::fromLatin1(infoNames[i]));
        info[i]->setTextFormat(Qt::PlainText);
        info[i]->setMinimumWidth(fm.averageCharWidth() * 70);
    }

    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setAutoDefault(false);

    auto* filters = new QVBoxLayout;
    filters->addWidget(topics_);
    filters->addWidget(recency_);
    filters->addWidget(wishList_);
    filters->addStretch(1);
    filters->addWidget(history_);
    auto* middle = new QHBoxLayout;
    middle->addWidget(list_, 1);
    middle->addLayout(filters);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addLayout(middle, 1);
    for (QLabel* l : info) {
        layout->addWidget(l);
    }
    layout->addLayout(buttons);

    connect(topics_, &QComboBox::currentIndexChanged, this, [this](int index) {
        model_.setTopic(index);
        fillList();
    });
    connect(recency_, &QComboBox::currentIndexChanged, this, [this](int index) {
        model_.setRecency(index);
        fillList();
    });
    connect(wishList_, &QCheckBox::toggled, this, [this](bool on) {
        model_.setWishListFilter(on);
        fillList();
    });
    connect(list_, &QListWidget::itemSelectionChanged, this, &TalkChooserDialog::selectionChanged);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        if (model_.mode() == TalkChooserMode::SingleChoice) {
            accept();
        }
    });
    connect(list_, &HoverList::pointerOverList, this, [this](const QPoint& pos) {
        const QModelIndex index = list_->indexAt(pos);
        model_.pointerOver(index.isValid() ? index.row() : -1);
        showInfo();
    });
    connect(list_, &HoverList::pointerLeftList, this, [this] {
        model_.pointerOver(-1);
        showInfo();
    });
    connect(history_, &QPushButton::clicked, this, [this] { model_.showHistory(); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(list_, topics_);
    setTabOrder(topics_, recency_);
    setTabOrder(recency_, wishList_);
    setTabOrder(wishList_, history_);
    setTabOrder(history_, ok_);
    setTabOrder(ok_, cancel_);

    fillList();
    list_->setFocus();
}

void TalkChooserDialog::fillList() {
    filling_ = true;
    list_->clear();
    const auto& entries = model_.entries();
    const auto& selected = model_.selection();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* item = new QListWidgetItem(toQString(entries[i].text), list_);
        // A screen reader reads the talk with its title, not a bare number.
        item->setData(Qt::AccessibleTextRole, toQString(model_.infoOf(entries[i].talk).title));
        item->setSelected(selected[i]);
    }
    const int current = model_.mode() == TalkChooserMode::SingleChoice ? model_.currentEntry() : -1;
    if (current >= 0) {
        list_->setCurrentRow(current, QItemSelectionModel::Current);
        list_->scrollToItem(list_->item(current));
    }
    filling_ = false;
    updateHistoryButton();
    showInfo();
}

void TalkChooserDialog::selectionChanged() {
    if (filling_) {
        return;
    }
    if (model_.mode() == TalkChooserMode::SingleChoice) {
        const auto items = list_->selectedItems();
        model_.selectEntry(items.isEmpty() ? -1 : list_->row(items.front()));
        updateHistoryButton();
    } else {
        std::vector<bool> selected(static_cast<std::size_t>(list_->count()), false);
        for (int i = 0; i < list_->count(); ++i) {
            selected[static_cast<std::size_t>(i)] = list_->item(i)->isSelected();
        }
        model_.setSelection(std::move(selected));
        // The entry just ticked or unticked is the one whose lines stay when the pointer goes.
        model_.setFocusEntry(list_->currentRow());
        model_.pointerOver(-1);
    }
    showInfo();
}

void TalkChooserDialog::updateHistoryButton() {
    history_->setVisible(model_.historyVisible());
    if (model_.historyVisible()) {
        history_->setText(withAccelerator(model_.historyCaption(), QLatin1Char('R')));
    }
}

void TalkChooserDialog::showInfo() {
    const auto& info = model_.info();
    infoTitle_->setText(toQString(info.title));
    infoLast_->setText(toQString(info.last));
    infoSpeaker_->setText(toQString(info.speaker));
    infoPriority_->setText(toQString(info.priority));
}

std::optional<int> runTalkChooser(QWidget* parent, data::CZvDoc& doc, platform::Prompt& prompt,
                                  planning::PlanningDialogs& dialogs,
                                  const planning::TalkChoiceRequest& request) {
    (void)prompt; // the chooser asks nothing of the user beyond its own window
    TalkChooserModel model(doc, dialogs, request);
    TalkChooserDialog dialog(model, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return model.chosenTalk();
}

std::optional<data::TalkSet> runWishListChooser(QWidget* parent, data::CZvDoc& doc,
                                                planning::PlanningDialogs& dialogs,
                                                const data::TalkSet& due) {
    TalkChooserModel model(doc, dialogs, due);
    TalkChooserDialog dialog(model, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return model.dueSet();
}

} // namespace zelvo::ui
