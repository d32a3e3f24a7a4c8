#include "ui/planning/speaker_chooser_dialog.hpp"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/planning/chooser_list.hpp"
#include "ui/planning/dialogs_over.hpp"
#include "ui/planning/page_controls.hpp"
#include "ui/planning/tab_stop_heading.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using planning::SpeakerChooserModel;

namespace {

constexpr int kRowsShown = 14;
constexpr int kListUnits = 400;

} // namespace

SpeakerChooserDialog::SpeakerChooserDialog(data::CZvDoc& doc, platform::Prompt& prompt,
                                           planning::PlanningDialogs& dialogs,
                                           const planning::SpeakerChoiceRequest& request,
                                           QWidget* parent)
    : QDialog(parent), model_(doc, prompt, dialogs, request) {
    setObjectName(QStringLiteral("speakerChooser"));
    setWindowTitle(toQString(model_.title()));

    circuits_ = new QComboBox(this);
    circuits_->setObjectName(QStringLiteral("circuitList"));
    circuits_->setAccessibleName(QStringLiteral("Kreis"));
    for (const std::string& c : model_.circuits()) {
        circuits_->addItem(toQString(c));
    }
    congregations_ = new QComboBox(this);
    congregations_->setObjectName(QStringLiteral("congregationList"));
    congregations_->setAccessibleName(QStringLiteral("Versammlung"));
    auto* circuitLabel = new QLabel(withAccelerator("Kreis", QLatin1Char('K')), this);
    circuitLabel->setBuddy(circuits_);
    auto* congregationLabel = new QLabel(withAccelerator("Versammlung", QLatin1Char('V')), this);
    congregationLabel->setBuddy(congregations_);
    for (QWidget* w :
         {static_cast<QWidget*>(circuits_), static_cast<QWidget*>(congregations_),
          static_cast<QWidget*>(circuitLabel), static_cast<QWidget*>(congregationLabel)}) {
        w->setVisible(model_.listsVisible());
    }

    list_ = new ChooserList(SpeakerChooserModel::tabStops(), kListUnits, kRowsShown, this);
    list_->setObjectName(QStringLiteral("speakerList"));
    list_->setAccessibleName(QStringLiteral("Redner"));
    auto* heading = new TabStopHeading(SpeakerChooserModel::headings(),
                                       SpeakerChooserModel::tabStops(), list_, this);
    heading->setObjectName(QStringLiteral("speakerHeading"));

    takeTalk_ = makePageButton("takeTalkButton", this);
    review_ = makePageButton("reviewButton", this);
    availability_ = makePageButton("availabilityButton", this);
    contact_ = makePageButton("contactButton", this);
    remark_ = new QLabel(this);
    remark_->setObjectName(QStringLiteral("remarkLabel"));
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setAutoDefault(false);

    auto* lists = new QHBoxLayout;
    lists->addWidget(circuitLabel);
    lists->addWidget(circuits_, 1);
    lists->addSpacing(12);
    lists->addWidget(congregationLabel);
    lists->addWidget(congregations_, 2);

    auto* details = new QHBoxLayout;
    for (QPushButton* b : {takeTalk_, review_, availability_, contact_}) {
        details->addWidget(b);
    }
    details->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(remark_, 1);
    bottom->addWidget(ok_);
    bottom->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(heading);
    layout->setSpacing(4);
    layout->addWidget(list_, 1);
    layout->addLayout(details);
    layout->addLayout(bottom);

    setTabOrder(circuits_, congregations_);
    setTabOrder(congregations_, list_);
    setTabOrder(list_, takeTalk_);
    setTabOrder(takeTalk_, review_);
    setTabOrder(review_, availability_);
    setTabOrder(availability_, contact_);
    setTabOrder(contact_, ok_);
    setTabOrder(ok_, cancel_);

    connect(circuits_, &QComboBox::currentIndexChanged, this, [this](int index) {
        model_.chooseCircuit(index);
        fillSpeakers();
    });
    connect(congregations_, &QComboBox::currentIndexChanged, this, [this](int index) {
        model_.chooseCongregation(index);
        fillSpeakers();
    });
    connect(list_, &ChooserList::rowChosen, this, [this](int row) {
        model_.selectRow(row);
        showDetails();
    });
    connect(list_, &ChooserList::doubleClickedRow, this, [this] { accept(); });
    connect(takeTalk_, &QPushButton::clicked, this,
            [this] { finishChooser(*this, model_.pressTakeTalk()); });
    connect(review_, &QPushButton::clicked, this, [this] { model_.pressReview(); });
    connect(availability_, &QPushButton::clicked, this, [this] { model_.pressAvailability(); });
    connect(contact_, &QPushButton::clicked, this, [this] { model_.pressContact(); });
    connect(ok_, &QPushButton::clicked, this, &SpeakerChooserDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &SpeakerChooserDialog::reject);

    fillSpeakers();
    list_->setFocus();
}

void SpeakerChooserDialog::fillSpeakers() {
    {
        // The congregation list follows the circuit; its entry stays as the model has it.
        const QSignalBlocker circuitsQuiet(circuits_);
        const QSignalBlocker congregationsQuiet(congregations_);
        congregations_->clear();
        for (const std::string& c : model_.congregations()) {
            congregations_->addItem(toQString(c));
        }
        congregations_->setCurrentIndex(model_.congregation());
        circuits_->setCurrentIndex(model_.circuit());
    }
    list_->setRows(model_.rows(), model_.selectedRow());
    showDetails();
}

void SpeakerChooserDialog::showDetails() {
    showButton(takeTalk_, model_.takeTalkButton(), QLatin1Char('N'));
    showButton(review_, model_.reviewButton(), QLatin1Char('R'));
    showButton(availability_, model_.availabilityButton(), QLatin1Char('f'));
    showButton(contact_, model_.contactButton(), QLatin1Char('t'));
    remark_->setText(toQString(model_.remark()));
}

void SpeakerChooserDialog::accept() {
    finishChooser(*this, model_.ok());
}

std::optional<planning::SpeakerChoice>
runSpeakerChooser(data::CZvDoc& doc, platform::Prompt& prompt, planning::PlanningDialogs& dialogs,
                  const planning::SpeakerChoiceRequest& request, QWidget* parent) {
    SpeakerChooserDialog dialog(doc, prompt, dialogs, request, parent);
    const DialogsOver over(dialogs, &dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.model().choice();
}

} // namespace zelvo::ui
