#include "ui/editors/congregation_editor_dialog.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/czv_doc.hpp"
#include "text/captions.hpp"
#include "ui/editors/map_dialog.hpp"
#include "ui/editors/name_list_dialog.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using editors::CongregationEditorModel;
using editors::Officer;

namespace {

// The limit counts UTF-16 units, so an "ü" takes one place, and it cuts text given to setText() as
// well as typing. The parent is provisional for fields that go into a group box: the box's layout
// makes them children of the box.
QLineEdit* lineEdit(QWidget* parent, const char* name, std::size_t limit, int widthChars,
                    const QString& accessibleName) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(static_cast<int>(limit));
    // Room for a full field of ordinary letters: long names with umlauts are common.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(widthChars, QLatin1Char('n'))) +
                       e->fontMetrics().averageCharWidth() * 2);
    e->setAccessibleName(accessibleName);
    return e;
}

QPushButton* button(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would press the one
    // with the focus. With this off, Enter goes to ok_, which the constructor makes the default;
    // Space still presses the focused button.
    b->setAutoDefault(false);
    return b;
}

QString trimmedLabel(std::string_view label) {
    return toQString(label).trimmed();
}

} // namespace

CongregationEditorDialog::CongregationEditorDialog(CongregationEditorModel& model,
                                                   data::CZvDoc& doc,
                                                   std::function<void(std::uint16_t)> openBrothers,
                                                   OfficerChooser chooseOfficer, QWidget* parent)
    : QDialog(parent), model_(model), doc_(doc), openBrothers_(std::move(openBrothers)),
      chooseOfficer_(std::move(chooseOfficer)) {
    setObjectName(QStringLiteral("congregationEditorDialog"));
    const QString addressName = trimmedLabel(CongregationEditorModel::kAddressGroup);
    const QString phoneName = trimmedLabel(CongregationEditorModel::kPhoneGroup);
    const QString timeName = trimmedLabel(CongregationEditorModel::kTimeLabel);
    name_ = lineEdit(this, "nameEdit", CongregationEditorModel::kNameLimit, 48,
                     toQString(CongregationEditorModel::kNameLabel));
    address1_ = lineEdit(this, "address1Edit", CongregationEditorModel::kAddressLimit, 36,
                         addressName + QStringLiteral(" 1"));
    address2_ = lineEdit(this, "address2Edit", CongregationEditorModel::kAddressLimit, 36,
                         addressName + QStringLiteral(" 2"));
    phone1_ = lineEdit(this, "phone1Edit", CongregationEditorModel::kPhoneLimit, 14,
                       phoneName + QStringLiteral(" 1"));
    phone2_ = lineEdit(this, "phone2Edit", CongregationEditorModel::kPhoneLimit, 14,
                       phoneName + QStringLiteral(" 2"));
    evenLabel_ =
        new QLabel(withAccelerator(CongregationEditorModel::kEvenLabel, QLatin1Char('d')), this);
    evenLabel_->setObjectName(QStringLiteral("evenLabel"));
    oddLabel_ =
        new QLabel(withAccelerator(CongregationEditorModel::kOddLabel, QLatin1Char('u')), this);
    oddLabel_->setObjectName(QStringLiteral("oddLabel"));
    weekdayEven_ = button(this, "weekdayEvenButton");
    weekdayOdd_ = button(this, "weekdayOddButton");
    timeEven_ = lineEdit(this, "timeEvenEdit", CongregationEditorModel::kTimeLimit, 9,
                         toQString(CongregationEditorModel::kEvenLabel).trimmed() +
                             QLatin1Char(' ') + timeName);
    timeOdd_ = lineEdit(this, "timeOddEdit", CongregationEditorModel::kTimeLimit, 9,
                        toQString(CongregationEditorModel::kOddLabel).trimmed() + QLatin1Char(' ') +
                            timeName);
    evenLabel_->setBuddy(weekdayEven_);
    oddLabel_->setBuddy(weekdayOdd_);
    const QFontMetrics fm = fontMetrics();
    const int dayWidth =
        fm.horizontalAdvance(QStringLiteral("Donnerstag")) + fm.averageCharWidth() * 4;
    weekdayEven_->setMinimumWidth(dayWidth);
    weekdayOdd_->setMinimumWidth(dayWidth);

    brothers_ = button(this, "brothersButton");
    talkCoordinator_ = button(this, "talkCoordinatorButton");
    eldersCoordinator_ = button(this, "eldersCoordinatorButton");
    secretary_ = button(this, "secretaryButton");
    circuit_ = button(this, "circuitButton");
    map_ = button(this, "mapButton");
    map_->setText(withAccelerator(CongregationEditorModel::kMapText, QLatin1Char('r')));
    delete_ = button(this, "deleteButton");
    back_ = button(this, "backButton");
    forward_ = button(this, "forwardButton");
    create_ = button(this, "createButton");
    ok_ = button(this, "okButton");
    cancel_ = button(this, "cancelButton");
    ok_->setDefault(true);
    delete_->setText(withAccelerator(CongregationEditorModel::kDeleteText, QLatin1Char('l')));
    back_->setText(withAccelerator(text::caption::kBack, QLatin1Char('z')));
    forward_->setText(withAccelerator(text::caption::kForward, QLatin1Char('v')));
    create_->setText(withAccelerator(CongregationEditorModel::kCreateText, QLatin1Char('e')));
    ok_->setText(withAccelerator(text::caption::kOk, QLatin1Char('o')));
    cancel_->setText(withAccelerator(text::caption::kCancel, QLatin1Char('a')));

    auto* nameLabel =
        new QLabel(withAccelerator(CongregationEditorModel::kNameLabel, QLatin1Char('n')), this);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setBuddy(name_);

    auto* addressBox = new QGroupBox(toQString(CongregationEditorModel::kAddressGroup), this);
    addressBox->setObjectName(QStringLiteral("addressGroupBox"));
    auto* addressLayout = new QVBoxLayout(addressBox);
    addressLayout->addWidget(address1_);
    addressLayout->addWidget(address2_);

    auto* phoneBox = new QGroupBox(toQString(CongregationEditorModel::kPhoneGroup), this);
    phoneBox->setObjectName(QStringLiteral("phoneGroupBox"));
    auto* phoneLayout = new QVBoxLayout(phoneBox);
    phoneLayout->addWidget(phone1_);
    phoneLayout->addWidget(phone2_);

    auto* timesBox = new QGroupBox(toQString(CongregationEditorModel::kTimesGroup), this);
    timesBox->setObjectName(QStringLiteral("timesGroupBox"));
    auto* times = new QGridLayout(timesBox);
    const auto addTimeRow = [&](int row, QLabel* label, QPushButton* day, QLineEdit* time) {
        auto* timeLabel = new QLabel(toQString(CongregationEditorModel::kTimeLabel), timesBox);
        timeLabel->setBuddy(time);
        times->addWidget(label, row, 0);
        times->addWidget(day, row, 1);
        times->addWidget(timeLabel, row, 2);
        times->addWidget(time, row, 3);
    };
    addTimeRow(0, evenLabel_, weekdayEven_, timeEven_);
    addTimeRow(1, oddLabel_, weekdayOdd_, timeOdd_);
    times->setColumnStretch(4, 1);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(name_, 1);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(addressBox, 2);
    boxes->addWidget(phoneBox, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(nameRow);
    left->addLayout(boxes);
    left->addWidget(timesBox);
    left->addStretch();

    auto* right = new QVBoxLayout;
    for (auto* b : {brothers_, talkCoordinator_, eldersCoordinator_, secretary_, circuit_, map_}) {
        right->addWidget(b);
    }
    right->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(delete_);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    buttons->addWidget(create_);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
        model_.setName(toUtf8(t));
        create_->setVisible(model_.createVisible());
    });
    connect(weekdayEven_, &QPushButton::clicked, this, [this] {
        model_.nextWeekday(true);
        refresh();
    });
    connect(weekdayOdd_, &QPushButton::clicked, this, [this] {
        model_.nextWeekday(false);
        refresh();
    });
    connect(brothers_, &QPushButton::clicked, this, &CongregationEditorDialog::pressBrothers);
    connect(talkCoordinator_, &QPushButton::clicked, this,
            [this] { pressOfficer(Officer::TalkCoordinator); });
    connect(eldersCoordinator_, &QPushButton::clicked, this,
            [this] { pressOfficer(Officer::EldersCoordinator); });
    connect(secretary_, &QPushButton::clicked, this, [this] { pressOfficer(Officer::Secretary); });
    connect(circuit_, &QPushButton::clicked, this, &CongregationEditorDialog::pressCircuit);
    connect(map_, &QPushButton::clicked, this, &CongregationEditorDialog::pressMap);
    connect(delete_, &QPushButton::clicked, this, &CongregationEditorDialog::pressDelete);
    connect(back_, &QPushButton::clicked, this, [this] { step(-1); });
    connect(forward_, &QPushButton::clicked, this, [this] { step(+1); });
    connect(create_, &QPushButton::clicked, this, &CongregationEditorDialog::pressCreate);
    connect(ok_, &QPushButton::clicked, this, &CongregationEditorDialog::pressOk);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    QWidget* order[] = {name_,
                        address1_,
                        address2_,
                        phone1_,
                        phone2_,
                        weekdayEven_,
                        timeEven_,
                        weekdayOdd_,
                        timeOdd_,
                        brothers_,
                        talkCoordinator_,
                        eldersCoordinator_,
                        secretary_,
                        circuit_,
                        map_,
                        delete_,
                        back_,
                        forward_,
                        create_,
                        ok_,
                        cancel_};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    showFields();
    name_->setFocus();
}

// The values are matched by position and have the same type, so the compiler would not notice two
// of them swapped. The weekdays are absent because nextWeekday() already changes them in the
// model.
void CongregationEditorDialog::readFields() {
    model_.setFields({toUtf8(name_->text()), toUtf8(address1_->text()), toUtf8(address2_->text()),
                      toUtf8(phone1_->text()), toUtf8(phone2_->text()), toUtf8(timeEven_->text()),
                      toUtf8(timeOdd_->text())});
}

// Overwrites whatever is typed in the line edits, so a caller that wants to keep it must have run
// readFields() first.
void CongregationEditorDialog::showFields() {
    const auto& f = model_.fields();
    name_->setText(toQString(f.name));
    address1_->setText(toQString(f.address1));
    address2_->setText(toQString(f.address2));
    phone1_->setText(toQString(f.phone1));
    phone2_->setText(toQString(f.phone2));
    timeEven_->setText(toQString(f.timeEven));
    timeOdd_->setText(toQString(f.timeOdd));
    refresh();
}

void CongregationEditorDialog::refresh() {
    setWindowTitle(toQString(model_.windowTitle()));
    name_->setEnabled(model_.nameEnabled());
    weekdayEven_->setText(toQString(model_.weekdayText(true)));
    weekdayOdd_->setText(toQString(model_.weekdayText(false)));
    weekdayEven_->setAccessibleName(evenLabel_->text().remove(QLatin1Char('&')).trimmed() +
                                    QLatin1Char(' ') + weekdayEven_->text());
    weekdayOdd_->setAccessibleName(oddLabel_->text().remove(QLatin1Char('&')).trimmed() +
                                   QLatin1Char(' ') + weekdayOdd_->text());
    brothers_->setText(withAccelerator(model_.brothersText(), QLatin1Char('b')));
    brothers_->setVisible(model_.brothersVisible() && openBrothers_);
    const bool officers = model_.officersVisible() && chooseOfficer_;
    talkCoordinator_->setText(
        withAccelerator(model_.officerText(Officer::TalkCoordinator), QLatin1Char('t')));
    eldersCoordinator_->setText(
        withAccelerator(model_.officerText(Officer::EldersCoordinator), QChar(0xe4)));
    secretary_->setText(withAccelerator(model_.officerText(Officer::Secretary), QLatin1Char('s')));
    for (auto* b : {talkCoordinator_, eldersCoordinator_, secretary_}) {
        b->setVisible(officers);
    }
    circuit_->setText(withAccelerator(model_.circuitText(), QLatin1Char('k')));
    circuit_->setVisible(model_.circuitVisible());
    map_->setVisible(model_.mapVisible());
    for (auto* b : {delete_, back_, forward_}) {
        b->setVisible(model_.moveVisible());
    }
    create_->setVisible(model_.createVisible());
    // An officer's or circuit's name may make its button wider than the window now is.
    layout()->activate();
    if (isVisible()) {
        resize(size().expandedTo(sizeHint()));
    }
}

// When ok() returns false the dialog stays open with the typed text still in place.
void CongregationEditorDialog::pressOk() {
    readFields();
    if (model_.ok()) {
        accept();
    }
}

// The typed text has to be in the model before create() runs; afterwards the fields are filled
// anew from whatever create() left there. The dialog stays open.
void CongregationEditorDialog::pressCreate() {
    readFields();
    model_.create();
    showFields();
}

// The fields are not read, as the record is to go anyway. After a successful removal the dialog
// closes; otherwise nothing on screen changes.
void CongregationEditorDialog::pressDelete() {
    if (model_.remove()) {
        accept();
    }
}

// Just the sign of direction counts: negative calls back(), anything else forward(). The edits are
// handed over before the model moves, because showFields() then replaces them with the text of the
// record reached. If the model does not move, the fields stay untouched.
void CongregationEditorDialog::step(int direction) {
    readFields();
    if (direction < 0 ? model_.back() : model_.forward()) {
        showFields();
    }
}

// The model may refuse, and can then ask for the focus to go to the name. Otherwise the list is
// opened for the model's current key, and applyBrothers() follows once that call has returned.
// refresh() is enough afterwards, as the typed text has not changed.
void CongregationEditorDialog::pressBrothers() {
    readFields();
    if (!model_.requestBrothers()) {
        if (model_.takeNameFocus()) {
            name_->setFocus();
        }
        return;
    }
    if (openBrothers_) {
        openBrothers_(model_.key());
    }
    model_.applyBrothers();
    refresh();
}

void CongregationEditorDialog::pressOfficer(Officer role) {
    if (!chooseOfficer_) {
        return;
    }
    // The test is for a present value, not for a nonzero one: a key of 0 would be applied, while
    // nullopt leaves the officer as he was.
    const auto chosen = chooseOfficer_(model_.requestOfficer(role));
    if (chosen) {
        model_.applyOfficer(role, *chosen);
    }
    refresh();
}

// Unlike brothers and officers this needs no hook, so the button's visibility rests on the model
// alone. No choice leaves the circuit unchanged.
void CongregationEditorDialog::pressCircuit() {
    const auto chosen = chooseCircuit(doc_, doc_.prompt(), this, model_.requestCircuit());
    if (chosen) {
        model_.applyCircuit(*chosen);
    }
    refresh();
}

void CongregationEditorDialog::pressMap() {
    const auto chosen = runMapDialog(this, doc_, model_.mapFile());
    if (chosen) {
        model_.applyMap(*chosen);
    }
    refresh();
}

// The model is declared before the dialog that refers to it and so is destroyed after it. The
// result of exec() is dropped: closing by OK, cancel or delete makes no difference here, and
// changed() alone gives the answer.
bool editCongregation(QWidget* parent, data::CZvDoc& doc, std::uint16_t key,
                      CongregationHooks hooks) {
    auto model = CongregationEditorModel::forCongregation(doc, key);
    CongregationEditorDialog dialog(model, doc, std::move(hooks.openBrothers),
                                    std::move(hooks.chooseOfficer), parent);
    dialog.exec();
    return model.changed();
}

} // namespace zelvo::ui
