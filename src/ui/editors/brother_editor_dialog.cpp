#include "ui/editors/brother_editor_dialog.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/czv_doc.hpp"
#include "text/captions.hpp"
#include "text/cp1252.hpp"
#include "ui/planning/availability_dialog.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/shell/talk_list_dialog.hpp"

namespace zelvo::ui {
namespace {

using editors::BrotherEditorModel;
using F = editors::BrotherField;

struct FieldSpec {
    F field;
    const char* objectName;
    char key; // accelerator of its label; 0: none (the address lines share the group's title)
};

// The rows must stand in the numeric order of BrotherField: the constructor fills edits_ by row
// index, while edit() and the grid loop look widgets up by the enum value. A row out of place
// would tie a widget to the wrong field. A new field also means raising the size 9 here, in labels
// and in edits_.
constexpr std::array<FieldSpec, 9> kFields = {{
    {F::FirstName, "firstNameEdit", 'n'},
    {F::LastName, "lastNameEdit", 'h'},
    {F::Address1, "address1Edit", 0},
    {F::Address2, "address2Edit", 0},
    {F::Phone, "phoneEdit", 't'},
    {F::BusinessPhone, "businessPhoneEdit", 'g'},
    {F::Mobile, "mobileEdit", 'm'},
    {F::Email, "emailEdit", 'e'},
    {F::Remark, "remarkEdit", 'b'},
}};

} // namespace

BrotherEditorDialog::BrotherEditorDialog(BrotherEditorModel& model, data::CZvDoc& doc,
                                         ChooseCongregation chooseCongregation, QWidget* parent)
    : QDialog(parent), model_(model), doc_(doc), chooseCongregation_(std::move(chooseCongregation)),
      elder_(new QCheckBox(this)), servant_(new QCheckBox(this)), talks_(new QPushButton(this)),
      availability_(new QPushButton(this)), congregation_(new QPushButton(this)),
      delete_(new QPushButton(this)), back_(new QPushButton(this)), forward_(new QPushButton(this)),
      cancel_(new QPushButton(this)), ok_(new QPushButton(this)) {
    setObjectName(QStringLiteral("brotherEditorDialog"));
    setWindowTitle(toQString(BrotherEditorModel::windowTitle()));
    const QFontMetrics fm = fontMetrics();

    std::array<QLabel*, 9> labels{};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const auto& spec = kFields[i];
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(spec.objectName));
        e->setMaxLength(static_cast<int>(BrotherEditorModel::limit(spec.field)));
        e->setMinimumWidth(fm.averageCharWidth() *
                           (static_cast<int>(BrotherEditorModel::limit(spec.field)) + 3));
        edits_[i] = e;
        e->installEventFilter(this);
        if (spec.key != 0) {
            labels[i] = new QLabel(
                withAccelerator(BrotherEditorModel::label(spec.field), QLatin1Char(spec.key)),
                this);
            labels[i]->setBuddy(e);
        }
        const F field = spec.field;
        if (field == F::FirstName || field == F::LastName) {
            connect(e, &QLineEdit::textEdited, this, [this, e, field](const QString& t) {
                const auto typed = model_.typeName(field, toUtf8(t), e->cursorPosition());
                if (typed.firstChanged) {
                    edit(F::FirstName)->setText(toQString(model_.field(F::FirstName)));
                }
                if (typed.lastChanged) {
                    edit(F::LastName)->setText(toQString(model_.field(F::LastName)));
                }
                if (typed.caret >= 0) {
                    e->setCursorPosition(typed.caret);
                }
            });
        } else {
            connect(e, &QLineEdit::textEdited, this,
                    [this, field](const QString& t) { model_.setField(field, toUtf8(t)); });
        }
        // Names of the fields for screen readers, the address lines included.
        e->setAccessibleName(toQString(text::trimmed(BrotherEditorModel::label(spec.field), " ")) +
                             (field == F::Address1   ? QStringLiteral(" 1")
                              : field == F::Address2 ? QStringLiteral(" 2")
                                                     : QString()));
    }

    elder_->installEventFilter(this);
    servant_->installEventFilter(this);
    elder_->setObjectName(QStringLiteral("elderCheckBox"));
    servant_->setObjectName(QStringLiteral("servantCheckBox"));
    talks_->setObjectName(QStringLiteral("talksButton"));
    availability_->setObjectName(QStringLiteral("availabilityButton"));
    congregation_->setObjectName(QStringLiteral("congregationButton"));
    delete_->setObjectName(QStringLiteral("deleteButton"));
    back_->setObjectName(QStringLiteral("backButton"));
    forward_->setObjectName(QStringLiteral("forwardButton"));
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    ok_->setObjectName(QStringLiteral("okButton"));

    elder_->setText(withAccelerator(BrotherEditorModel::elderCaption(), QLatin1Char('r')));
    servant_->setText(withAccelerator(BrotherEditorModel::servantCaption(), QLatin1Char('d')));
    delete_->setText(QStringLiteral("&Löschen"));
    back_->setText(withAccelerator(text::caption::kBack, QLatin1Char('z')));
    forward_->setText(withAccelerator(text::caption::kForward, QLatin1Char('v')));
    cancel_->setText(withAccelerator(text::caption::kCancel, QLatin1Char('a')));
    ok_->setText(withAccelerator(text::caption::kOk, QLatin1Char('o')));
    ok_->setDefault(true);
    for (auto* b : {talks_, availability_, congregation_, delete_, back_, forward_, cancel_}) {
        b->setAutoDefault(false);
        // Enter on any other button moves on as well: only on "&OK" itself does it store.
        b->installEventFilter(this);
    }

    // One grid, so that every field starts at the same place; the address lines share the
    // group's title.
    auto* addressBox = new QGroupBox(toQString(BrotherEditorModel::label(F::Address1)), this);
    addressBox->setObjectName(QStringLiteral("addressGroupBox"));
    auto* addressLayout = new QVBoxLayout(addressBox);
    addressLayout->addWidget(edit(F::Address1));
    addressLayout->addWidget(edit(F::Address2));

    auto* fields = new QGridLayout;
    int row = 0;
    for (const F f : {F::FirstName, F::LastName, F::Address1, F::Phone, F::BusinessPhone, F::Mobile,
                      F::Email, F::Remark}) {
        if (f == F::Address1) {
            fields->addWidget(addressBox, row++, 0, 1, 2);
            continue;
        }
        const auto i = static_cast<std::size_t>(f);
        fields->addWidget(labels[i], row, 0);
        fields->addWidget(edits_[i], row, 1);
        ++row;
    }

    auto* appointment = new QHBoxLayout;
    appointment->addWidget(elder_);
    appointment->addWidget(servant_);
    appointment->addStretch();

    auto* actions = new QGridLayout;
    actions->addWidget(talks_, 0, 0);
    actions->addWidget(availability_, 0, 1);
    actions->addWidget(congregation_, 1, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(delete_);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(appointment);
    layout->addLayout(actions);
    layout->addLayout(buttons);

    connect(elder_, &QCheckBox::toggled, this, [this](bool on) {
        if (!refreshing_) {
            model_.setElder(on);
            refresh();
        }
    });
    connect(servant_, &QCheckBox::toggled, this, [this](bool on) {
        if (!refreshing_) {
            model_.setServant(on);
            refresh();
        }
    });
    connect(talks_, &QPushButton::clicked, this, [this] {
        auto copy = model_.requestTalkSet();
        if (editBrotherTalkSet(doc_, doc_.prompt(), this, copy)) {
            model_.applyTalkSet(copy);
        }
        refresh();
    });
    connect(availability_, &QPushButton::clicked, this, [this] {
        auto request = model_.requestAvailability();
        if (runAvailabilityDialog(doc_, doc_.prompt(), request, this) == QDialog::Accepted) {
            model_.applyAvailability(request);
        }
        refresh();
    });
    connect(congregation_, &QPushButton::clicked, this, [this] {
        if (!chooseCongregation_) {
            return;
        }
        const auto key = chooseCongregation_(this, model_.requestCongregation());
        if (key) {
            model_.applyCongregation(*key);
        }
        refresh();
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        if (model_.remove()) {
            accept();
        }
    });
    connect(back_, &QPushButton::clicked, this, [this] { step(-1); });
    connect(forward_, &QPushButton::clicked, this, [this] { step(+1); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok_, &QPushButton::clicked, this, &BrotherEditorDialog::pressOk);

    QWidget* order[] = {edit(F::FirstName),
                        edit(F::LastName),
                        edit(F::Address1),
                        edit(F::Address2),
                        edit(F::Phone),
                        edit(F::BusinessPhone),
                        edit(F::Mobile),
                        edit(F::Email),
                        edit(F::Remark),
                        elder_,
                        servant_,
                        talks_,
                        availability_,
                        congregation_,
                        delete_,
                        back_,
                        forward_,
                        ok_,
                        cancel_};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    refresh();
    edit(F::FirstName)->setFocus();
}

// Sees the events of the nine line edits and the two check boxes, which are the widgets it is
// installed on. Returning true swallows the key press; otherwise it would travel on to the dialog
// and press the default button, OK.
bool BrotherEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter in a field works as Tab; OK stores only when it is pressed itself.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched->isWidgetType()) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Relies on the enum values running from 0 to 8 in the order of kFields.
QLineEdit* BrotherEditorDialog::edit(F f) const {
    return edits_[static_cast<std::size_t>(f)];
}

// Copies the model's whole state into the widgets. Call it after any change to the model that did
// not come from typing. Everything between setting and clearing refreshing_ must run through,
// because an early return would leave the check boxes ignoring clicks.
void BrotherEditorDialog::refresh() {
    refreshing_ = true;
    for (const auto& spec : kFields) {
        QLineEdit* e = edit(spec.field);
        const QString t = toQString(model_.field(spec.field));
        // Writing equal text again would still move the cursor to the end and clear the undo
        // history of the field.
        if (e->text() != t) {
            e->setText(t);
        }
    }
    elder_->setChecked(model_.elder());
    servant_->setChecked(model_.servant());
    // These three captions depend on the brother shown, so the accelerator is put in anew with
    // each text.
    talks_->setText(withAccelerator(model_.talkButtonText(), QLatin1Char('w')));
    availability_->setText(withAccelerator(model_.availabilityText(), QLatin1Char('j')));
    availability_->setEnabled(model_.availabilityEnabled());
    congregation_->setText(withAccelerator(model_.congregationText(), QLatin1Char('s')));
    // Needs both the model's consent and a chooser function; without the latter a click could do
    // nothing.
    congregation_->setVisible(model_.congregationVisible() && bool(chooseCongregation_));
    delete_->setVisible(model_.deleteVisible());
    back_->setVisible(model_.stepVisible());
    forward_->setVisible(model_.stepVisible());
    refreshing_ = false;
}

void BrotherEditorDialog::pressOk() {
    // If the model declines, the dialog stays open and the input remains.
    if (model_.ok()) {
        accept();
    }
}

void BrotherEditorDialog::step(int direction) {
    // Negative steps back, anything else forward. If the model does not step, the fields and the
    // focus stay as they are; otherwise the next brother starts at the first name.
    const bool stepped = direction < 0 ? model_.back() : model_.forward();
    if (stepped) {
        refresh();
        edit(F::FirstName)->setFocus();
    }
}

editors::BrotherEditorResult runBrotherEditor(data::CZvDoc& doc,
                                              editors::BrotherEditorRequest request,
                                              editors::BrotherEditorModel::Navigator navigator,
                                              ChooseCongregation chooseCongregation,
                                              QWidget* parent) {
    // Declared before the dialog, which refers to it, so that the dialog is destroyed first.
    editors::BrotherEditorModel model(doc, request, std::move(navigator));
    BrotherEditorDialog dialog(model, doc, std::move(chooseCongregation), parent);
    dialog.exec();
    // The return value of exec is not needed: the model knows what was stored, also when the user
    // leaves with Cancel.
    return model.result();
}

} // namespace zelvo::ui
