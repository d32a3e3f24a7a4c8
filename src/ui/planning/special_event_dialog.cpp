#include "ui/planning/special_event_dialog.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "text/captions.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using planning::EventKind;
using planning::HomeDuty;
using planning::SpecialEventEditor;

SpecialEventDialog::SpecialEventDialog(SpecialEventEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(&editor) {
    setObjectName(QStringLiteral("specialEventDialog"));
    setWindowTitle(toQString(SpecialEventEditor::title()));

    weeks_ = new QComboBox(this);
    weeks_->setObjectName(QStringLiteral("weekComboBox"));
    for (const std::string& row : editor.weekRows()) {
        weeks_->addItem(toQString(row));
    }
    weeks_->setMaxVisibleItems(16);
    // Screen readers on Linux name a combo box by its current text and its label.
    auto* weekLabel = new QLabel(withAccelerator("Woche", QLatin1Char('o')), this);
    weekLabel->setObjectName(QStringLiteral("weekLabel"));
    weekLabel->setBuddy(weeks_);

    convention_ = new QRadioButton(
        withAccelerator(SpecialEventEditor::kindCaption(EventKind::Convention), QLatin1Char('k')),
        this);
    convention_->setObjectName(QStringLiteral("conventionRadioButton"));
    serviceWeek_ = new QRadioButton(
        withAccelerator(SpecialEventEditor::kindCaption(EventKind::ServiceWeek), QLatin1Char('d')),
        this);
    serviceWeek_->setObjectName(QStringLiteral("serviceWeekRadioButton"));
    other_ = new QRadioButton(
        withAccelerator(SpecialEventEditor::kindCaption(EventKind::Other), QLatin1Char('a')), this);
    other_->setObjectName(QStringLiteral("otherRadioButton"));
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(convention_);
    kinds->addButton(serviceWeek_);
    kinds->addButton(other_);

    permissions_ = new QGroupBox(toQString(SpecialEventEditor::permissionHeading()), this);
    permissions_->setObjectName(QStringLiteral("permissionGroupBox"));
    chairman_ =
        new QCheckBox(withAccelerator(SpecialEventEditor::permissionCaption(HomeDuty::Chairman),
                                      QLatin1Char('v')),
                      permissions_);
    chairman_->setObjectName(QStringLiteral("chairmanCheckBox"));
    host_ = new QCheckBox(
        withAccelerator(SpecialEventEditor::permissionCaption(HomeDuty::Host), QLatin1Char('w')),
        permissions_);
    host_->setObjectName(QStringLiteral("hostCheckBox"));
    reader_ = new QCheckBox(
        withAccelerator(SpecialEventEditor::permissionCaption(HomeDuty::Reader), QLatin1Char('l')),
        permissions_);
    reader_->setObjectName(QStringLiteral("readerCheckBox"));
    // The group and its boxes keep their room while the kind hides them, so that the fields
    // below do not jump when the kind changes.
    for (QWidget* w : {static_cast<QWidget*>(permissions_), static_cast<QWidget*>(chairman_),
                       static_cast<QWidget*>(host_), static_cast<QWidget*>(reader_)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    auto* permissionLayout = new QVBoxLayout(permissions_);
    permissionLayout->addWidget(chairman_);
    permissionLayout->addWidget(host_);
    permissionLayout->addWidget(reader_);

    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("textLineEdit"));
    text_->setMaxLength(static_cast<int>(SpecialEventEditor::kTextChars));
    topic_ = new QLineEdit(this);
    topic_->setObjectName(QStringLiteral("topicLineEdit"));
    topic_->setMaxLength(static_cast<int>(SpecialEventEditor::kTopicChars));
    const QFontMetrics metrics = fontMetrics();
    text_->setMinimumWidth(metrics.averageCharWidth() * 40);
    topic_->setMinimumWidth(metrics.averageCharWidth() * 60);
    auto* textLabel =
        new QLabel(withAccelerator(SpecialEventEditor::textLabel(), QLatin1Char('r')), this);
    textLabel->setObjectName(QStringLiteral("textLabel"));
    textLabel->setBuddy(text_);
    auto* topicLabel =
        new QLabel(withAccelerator(SpecialEventEditor::topicLabel(), QLatin1Char('t')), this);
    topicLabel->setObjectName(QStringLiteral("topicLabel"));
    topicLabel->setBuddy(topic_);

    ok_ = new QPushButton(toQString(text::caption::kOk), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(toQString(text::caption::kCancel), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setAutoDefault(false);

    auto* kindLayout = new QVBoxLayout;
    kindLayout->addWidget(convention_);
    kindLayout->addWidget(serviceWeek_);
    kindLayout->addWidget(other_);
    kindLayout->addStretch(1);

    auto* upper = new QHBoxLayout;
    upper->addLayout(kindLayout);
    upper->addSpacing(24);
    upper->addWidget(permissions_, 0, Qt::AlignTop);
    upper->addStretch(1);

    auto* texts = new QFormLayout;
    texts->addRow(textLabel, text_);
    texts->addRow(topicLabel, topic_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    auto* weekRow = new QHBoxLayout;
    weekRow->addWidget(weekLabel);
    weekRow->addWidget(weeks_, 1);
    layout->addLayout(weekRow);
    layout->addSpacing(6);
    layout->addLayout(upper);
    layout->addSpacing(6);
    layout->addLayout(texts);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(weeks_, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (!updating_) {
            editor_->selectWeekRow(row);
        }
    });
    const std::pair<QRadioButton*, EventKind> kindButtons[] = {
        {convention_, EventKind::Convention},
        {serviceWeek_, EventKind::ServiceWeek},
        {other_, EventKind::Other}};
    for (const auto& [button, kind] : kindButtons) {
        connect(button, &QRadioButton::toggled, this, [this, kind = kind](bool on) {
            if (on && !updating_) {
                editor_->chooseKind(kind);
                updateFromModel();
            }
        });
    }
    for (const HomeDuty duty : {HomeDuty::Chairman, HomeDuty::Host, HomeDuty::Reader}) {
        connect(permissionBox(duty), &QCheckBox::toggled, this, [this, duty](bool on) {
            if (!updating_) {
                editor_->setPermitted(duty, on);
            }
        });
    }
    connect(text_, &QLineEdit::textEdited, this,
            [this](const QString& t) { editor_->setText(toUtf8(t)); });
    connect(topic_, &QLineEdit::textEdited, this,
            [this](const QString& t) { editor_->setTopic(toUtf8(t)); });
    connect(ok_, &QPushButton::clicked, this, &SpecialEventDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &SpecialEventDialog::reject);

    setTabOrder(weeks_, convention_);
    updateFromModel();
    weeks_->setFocus();
}

QCheckBox* SpecialEventDialog::permissionBox(HomeDuty duty) const {
    switch (duty) {
    case HomeDuty::Chairman:
        return chairman_;
    case HomeDuty::Host:
        return host_;
    case HomeDuty::Reader:
        return reader_;
    }
    return chairman_;
}

void SpecialEventDialog::updateFromModel() {
    updating_ = true;
    weeks_->setCurrentIndex(editor_->selectedWeekRow());
    convention_->setChecked(editor_->kind() == EventKind::Convention);
    serviceWeek_->setChecked(editor_->kind() == EventKind::ServiceWeek);
    other_->setChecked(editor_->kind() == EventKind::Other);
    permissions_->setVisible(editor_->permissionsVisible());
    for (const HomeDuty duty : {HomeDuty::Chairman, HomeDuty::Host, HomeDuty::Reader}) {
        QCheckBox* box = permissionBox(duty);
        box->setVisible(editor_->permissionVisible(duty));
        box->setChecked(editor_->permitted(duty));
    }
    if (toUtf8(text_->text()) != editor_->text()) {
        text_->setText(toQString(editor_->text()));
    }
    if (toUtf8(topic_->text()) != editor_->topic()) {
        topic_->setText(toQString(editor_->topic()));
    }
    updating_ = false;
}

void SpecialEventDialog::accept() {
    if (editor_->accept()) {
        QDialog::accept();
    }
}

} // namespace zelvo::ui
