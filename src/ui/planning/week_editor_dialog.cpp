#include "ui/planning/week_editor_dialog.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "data/czv_doc.hpp"
#include "ui/planning/qt_planning_dialogs.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text = {}) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// A duty button says what it holds; its accessible name keeps the duty even when the caption
// is a talk's title.
void showButton(QPushButton* b, const std::string& caption, const QString& duty,
                bool visible = true) {
    b->setText(toQString(caption));
    b->setAccessibleName(duty);
    b->setAccessibleDescription(toQString(caption));
    b->setVisible(visible);
}

} // namespace

WeekEditorDialog::WeekEditorDialog(data::CZvDoc& doc, planning::PlanningDialogs& dialogs,
                                   QWidget* parent)
    : QDialog(parent), model_(doc, dialogs) {
    using planning::WeekEditorModel;
    setObjectName(QStringLiteral("weekEditorDialog"));

    weeks_ = new QComboBox(this);
    weeks_->setObjectName(QStringLiteral("weekList"));
    weeks_->setAccessibleName(QStringLiteral("Woche"));
    weeks_->setMaxVisibleItems(16);
    for (const std::string& entry : model_.weekEntries()) {
        weeks_->addItem(toQString(entry));
    }
    auto* weekLabel = new QLabel(QStringLiteral("&Woche:"), this);
    weekLabel->setBuddy(weeks_);
    back_ = button(this, "backButton", toQString(WeekEditorModel::backCaption()));
    forward_ = button(this, "forwardButton", toQString(WeekEditorModel::forwardCaption()));

    speaker_ = button(this, "speakerButton");
    chairman_ = button(this, "chairmanButton");
    reader_ = button(this, "readerButton");
    host_ = button(this, "hostButton");
    talk_ = button(this, "talkButton");
    for (QPushButton* b : {speaker_, chairman_, reader_, host_, talk_}) {
        b->setMinimumWidth(fontMetrics().averageCharWidth() * 56);
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 8px;"));
    }

    group_ = new QGroupBox(toQString(WeekEditorModel::groupTitle()), this);
    group_->setObjectName(QStringLiteral("outgoingGroup"));
    slots_ = new QListWidget(group_);
    slots_->setObjectName(QStringLiteral("slotList"));
    slots_->setAccessibleName(QStringLiteral("Auswärtige Redner"));
    // Room for the six slots a week has, and no more.
    slots_->setFixedHeight(fontMetrics().lineSpacing() * WeekEditorModel::kSlots +
                           2 * slots_->frameWidth() + 6);
    slotStep_ = new QSpinBox(group_);
    slotStep_->setObjectName(QStringLiteral("slotSpin"));
    slotStep_->setAccessibleName(QStringLiteral("Auswärtiger Redner Nummer"));
    slotStep_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    slotTalk_ = button(group_, "slotTalkButton");
    slotCongregation_ = button(group_, "slotCongregationButton");
    edit_ = button(group_, "editButton", toQString(WeekEditorModel::editCaption()));
    replace_ = button(group_, "replaceButton", toQString(WeekEditorModel::replaceCaption()));
    remove_ = button(group_, "removeButton", toQString(WeekEditorModel::removeCaption()));
    for (QPushButton* b : {slotTalk_, slotCongregation_}) {
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 8px;"));
    }

    reset_ = button(this, "resetButton", toQString(WeekEditorModel::resetCaption()));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    cancel_ = button(this, "cancelButton", QStringLiteral("Abbrechen"));

    auto* top = new QHBoxLayout;
    top->addWidget(weekLabel);
    top->addWidget(weeks_, 1);
    top->addWidget(back_);
    top->addWidget(forward_);

    auto* duties = new QVBoxLayout;
    for (QPushButton* b : {speaker_, talk_, chairman_, reader_, host_}) {
        duties->addWidget(b);
    }

    auto* slotRow = new QHBoxLayout;
    slotRow->addWidget(slots_, 1);
    slotRow->addWidget(slotStep_, 0, Qt::AlignTop);
    auto* slotButtons = new QHBoxLayout;
    slotButtons->addWidget(edit_);
    slotButtons->addWidget(replace_);
    slotButtons->addWidget(remove_);
    slotButtons->addStretch(1);
    auto* groupLayout = new QVBoxLayout(group_);
    groupLayout->addLayout(slotRow);
    groupLayout->addWidget(slotTalk_);
    groupLayout->addWidget(slotCongregation_);
    groupLayout->addLayout(slotButtons);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(reset_);
    bottom->addStretch(1);
    bottom->addWidget(ok_);
    bottom->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(duties);
    layout->addWidget(group_);
    layout->addStretch(1);
    layout->addLayout(bottom);

    // The tab order follows the window from top to bottom.
    setTabOrder(weeks_, back_);
    setTabOrder(back_, forward_);
    setTabOrder(forward_, speaker_);
    setTabOrder(speaker_, talk_);
    setTabOrder(talk_, chairman_);
    setTabOrder(chairman_, reader_);
    setTabOrder(reader_, host_);
    setTabOrder(host_, slots_);
    setTabOrder(slots_, slotStep_);
    setTabOrder(slotStep_, slotTalk_);
    setTabOrder(slotTalk_, slotCongregation_);
    setTabOrder(slotCongregation_, edit_);
    setTabOrder(edit_, replace_);
    setTabOrder(replace_, remove_);
    setTabOrder(remove_, reset_);
    setTabOrder(reset_, ok_);
    setTabOrder(ok_, cancel_);

    connect(weeks_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!filling_) {
            model_.selectEntry(index);
            refresh();
        }
    });
    // Each button runs its model operation; the week is shown again afterwards.
    using Operation = void (WeekEditorModel::*)();
    const std::pair<QPushButton*, Operation> operations[] = {
        {back_, &WeekEditorModel::stepBack},
        {forward_, &WeekEditorModel::stepForward},
        {speaker_, &WeekEditorModel::pressSpeaker},
        {chairman_, &WeekEditorModel::pressChairman},
        {reader_, &WeekEditorModel::pressReader},
        {host_, &WeekEditorModel::pressHost},
        {talk_, &WeekEditorModel::pressTalk},
        {edit_, &WeekEditorModel::pressEdit},
        {replace_, &WeekEditorModel::pressReplace},
        {remove_, &WeekEditorModel::pressRemove},
        {slotTalk_, &WeekEditorModel::pressSlotTalk},
        {slotCongregation_, &WeekEditorModel::pressSlotCongregation},
        {reset_, &WeekEditorModel::pressReset},
    };
    for (const auto& [b, operation] : operations) {
        connect(b, &QPushButton::clicked, this, [this, operation = operation] {
            (model_.*operation)();
            refresh();
        });
    }
    connect(slots_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_ && row >= 0) {
            model_.selectSlot(row);
            refresh();
        }
    });
    connect(slotStep_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!filling_) {
            model_.stepSlot(value - 1 - model_.selectedSlot());
            refresh();
        }
    });
    connect(ok_, &QPushButton::clicked, this, &WeekEditorDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    refresh();
    weeks_->setFocus();
}

void WeekEditorDialog::refresh() {
    using planning::WeekEditorModel;
    filling_ = true;
    setWindowTitle(toQString(model_.title()));
    weeks_->setCurrentIndex(model_.selectedEntry());
    back_->setEnabled(model_.canStepBack());
    forward_->setEnabled(model_.canStepForward());

    const WeekEditorModel::Controls& c = model_.controls();
    showButton(speaker_, c.speakerCaption, QStringLiteral("Redner"));
    showButton(chairman_, c.chairmanCaption, QStringLiteral("Vorsitzender"));
    showButton(reader_, c.readerCaption, QStringLiteral("Leser"), c.readerVisible);
    showButton(host_, c.hostCaption, QStringLiteral("Bewirtung"), c.hostVisible);
    showButton(talk_, c.talkCaption, QStringLiteral("Vortrag"));

    slots_->clear();
    for (const std::string& entry : model_.slotEntries()) {
        slots_->addItem(toQString(entry));
    }
    if (slots_->count() > 0) {
        slots_->setCurrentRow(model_.selectedSlot());
    }
    slotStep_->setRange(1, std::max(1, slots_->count()));
    slotStep_->setValue(model_.selectedSlot() + 1);
    slotStep_->setVisible(c.slotStepVisible);
    showButton(slotTalk_, c.slotTalkCaption, QStringLiteral("Vortrag des auswärtigen Redners"),
               c.slotTalkVisible);
    showButton(slotCongregation_, c.slotCongregationCaption,
               QStringLiteral("Versammlung des auswärtigen Redners"), c.slotCongregationVisible);
    replace_->setVisible(c.replaceVisible);
    remove_->setVisible(c.removeVisible);
    reset_->setVisible(c.resetVisible);
    filling_ = false;
}

void WeekEditorDialog::accept() {
    // The write-failure message is shown by the week table; the editor closes all the same,
    // as the weeks stay in memory.
    model_.ok();
    QDialog::accept();
}

void runWeekEditor(QWidget* parent, data::CZvDoc& doc, QtPlanningDialogs& dialogs) {
    if (!planning::WeekEditorModel::canOpen(doc)) {
        return;
    }
    QWidget* before = dialogs.parent();
    WeekEditorDialog editor(doc, dialogs, parent);
    dialogs.setParent(&editor);
    editor.exec();
    dialogs.setParent(before);
    editor.model().closed();
}

} // namespace zelvo::ui
