#include "ui/planning/special_events_page.hpp"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/editors/tab_stop_delegate.hpp"
#include "ui/planning/special_event_dialog.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

namespace {

// The row as a screen reader should read it: a pause between date and text, not a tab.
QString spoken(const QString& shown) {
    QString s = shown;
    return s.replace(QLatin1Char('\t'), QStringLiteral(", "));
}

} // namespace

SpecialEventsPage::SpecialEventsPage(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent)
    : QWidget(parent), model_(doc, prompt) {
    setObjectName(QStringLiteral("specialEventsPage"));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("eventList"));
    list_->setItemDelegate(new TabStopDelegate({planning::CCovisit::kTabStop}, list_));
    list_->setUniformItemSizes(true);
    list_->setAccessibleName(toQString(model_.title()));
    list_->setMinimumWidth(TabStopDelegate::dialogUnitsToPixels(fontMetrics(), 240));
    list_->installEventFilter(this);

    add_ =
        new QPushButton(withAccelerator(planning::CCovisit::addCaption(), QLatin1Char('h')), this);
    add_->setObjectName(QStringLiteral("addButton"));
    edit_ =
        new QPushButton(withAccelerator(planning::CCovisit::editCaption(), QLatin1Char('b')), this);
    edit_->setObjectName(QStringLiteral("editEventButton"));
    remove_ = new QPushButton(
        withAccelerator(planning::CCovisit::removeCaption(), QLatin1Char('l')), this);
    remove_->setObjectName(QStringLiteral("removeButton"));
    for (QPushButton* b : {add_, edit_, remove_}) {
        b->setAutoDefault(false);
    }

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(edit_);
    buttons->addWidget(remove_);
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addSpacing(12);
    layout->addLayout(buttons);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!updating_) {
            model_.selectRow(row);
        }
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { edit(); });
    connect(add_, &QPushButton::clicked, this, &SpecialEventsPage::add);
    connect(edit_, &QPushButton::clicked, this, &SpecialEventsPage::edit);
    connect(remove_, &QPushButton::clicked, this, &SpecialEventsPage::remove);

    setTabOrder(list_, add_);
    setTabOrder(add_, edit_);
    setTabOrder(edit_, remove_);
    model_.setChangedHandler([this] { updateFromModel(); });
    updateFromModel();
}

bool SpecialEventsPage::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the list opens the selected event, as a double click does. It never reaches the
    // console's default button: right after "Löschen" no row is selected, and Enter must not
    // then close the console.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            edit();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpecialEventsPage::add() {
    runEditor(model_.requestAdd());
}

void SpecialEventsPage::edit() {
    runEditor(model_.requestEdit());
}

void SpecialEventsPage::remove() {
    model_.pressRemove();
    list_->setFocus();
}

void SpecialEventsPage::runEditor(std::unique_ptr<planning::SpecialEventEditor> editor) {
    if (!editor) {
        return;
    }
    SpecialEventDialog dialog(*editor, this);
    if (dialog.exec() == QDialog::Accepted) {
        model_.applyEditor(*editor);
    }
    list_->setFocus();
}

void SpecialEventsPage::updateFromModel() {
    updating_ = true;
    const auto& rows = model_.rows();
    if (list_->count() != static_cast<int>(rows.size())) {
        list_->clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            list_->addItem(QString());
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QListWidgetItem* item = list_->item(static_cast<int>(i));
        const QString text = toQString(rows[i]);
        item->setText(text);
        item->setData(Qt::AccessibleTextRole, spoken(text));
    }
    list_->setCurrentRow(model_.selectedRow());
    updating_ = false;
    edit_->setVisible(model_.editVisible());
    remove_->setVisible(model_.removeVisible());
}

} // namespace zelvo::ui
