#include "ui/shell/settings_dialog.hpp"

#include <algorithm>

#include <QCheckBox>
#include <QColorDialog>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/czv_doc.hpp"
#include "text/captions.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using shell::SettingsDialogModel;
using shell::SettingsOption;

namespace {

// Ties an option of the model to the name its check box gets and to the letter handed to
// withAccelerator.
struct OptionSpec {
    SettingsOption option;
    const char* objectName;
    char key;
};

// A new option needs more than a row here: the constructor also places each box in a layout and in
// the tab order by hand. There it looks boxes up with checks_[...], which gives a null pointer for
// an option without a row. The letters differ from each other and from those of the other controls
// (K, D, T, F, O, n, i), so that a letter reaches one control.
constexpr OptionSpec kOptionSpecs[] = {
    {SettingsOption::AlternativeDate, "alternativeDateCheckBox", 'A'},
    {SettingsOption::PlanHospitality, "planHospitalityCheckBox", 'B'},
    {SettingsOption::PlanReader, "planReaderCheckBox", 'W'},
    {SettingsOption::ShowReader, "showReaderCheckBox", 'L'},
    {SettingsOption::OmitTalkNumbers, "omitTalkNumbersCheckBox", 'G'},
    {SettingsOption::OmitOutgoing, "omitOutgoingCheckBox", 'R'},
    {SettingsOption::PrintDate, "printDateCheckBox", 'u'},
    {SettingsOption::AutoCapitalize, "autoCapitalizeCheckBox", 'C'},
};

} // namespace

// A one-line list of the numbers 00 to 99 whose top item is the value; keys, clicks, scrolling
// and focus go to the picker model, which says what the list shows.
class MarginPickerList : public QListWidget {
public:
    // Keeps a reference to the picker, which must therefore outlive the list.
    MarginPickerList(shell::MarginPicker& picker, const QString& objectName, QWidget* parent)
        : QListWidget(parent), picker_(picker) {
        setObjectName(objectName);
        setSelectionMode(QAbstractItemView::SingleSelection);
        // Scrolling by item makes the scroll bar count rows, so its position can be used directly
        // as a picker number: position 25 is the row 25.
        setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setUniformItemSizes(true);
        for (int n = 0; n < shell::MarginPicker::kCount; ++n)
            addItem(toQString(shell::MarginPicker::itemText(n)));
        // The size hint is not positive when the list cannot measure a row; 18 pixels then stand
        // in. With the frame added above and below, exactly one row fits, so the top row is the
        // one the user sees.
        const int rowHeight = sizeHintForRow(0) > 0 ? sizeHintForRow(0) : 18;
        setFixedHeight(rowHeight + 2 * frameWidth());
        // Room for three digits though the entries have two, plus the scroll bar, both frame edges
        // and 8 pixels of air.
        setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")) +
                      verticalScrollBar()->sizeHint().width() + 2 * frameWidth() + 8);
        // Only the user's scrolling (wheel, arrows, dragging) moves the value; the range
        // changes of the layout do not.
        connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int) {
            // Anything that arrives while showPicker() writes to the widgets is an echo of the
            // picker's own state and must not be fed back to it.
            if (syncing_)
                return;
            // Qt sends actionTriggered after moving the slider position but before changing the
            // value. Going from row 10 one step down, sliderPosition() is already 11 while value()
            // still says 10.
            picker_.scrollTo(verticalScrollBar()->sliderPosition());
            // The selection moved along; show it once the scroll bar has taken its value.
            QMetaObject::invokeMethod(
                this, [this] { showPicker(); }, Qt::QueuedConnection);
        });
        // Reacts to the press, not the release, and puts the picker's answer over whatever
        // selection the list made by itself.
        connect(this, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
            if (syncing_ || item == nullptr)
                return;
            picker_.select(QListWidget::row(item));
            showPicker();
        });
        showPicker();
    }

    // Shows the picker's top item and selection.
    void showPicker() {
        // Set for the whole update so that the handlers connected in the constructor ignore
        // signals caused here.
        syncing_ = true;
        if (const auto selected = picker_.selected()) {
            setCurrentRow(*selected, QItemSelectionModel::ClearAndSelect);
        } else {
            // The picker may have no selection. Clearing the current row as well keeps the list
            // from holding on to a row the picker does not know about.
            clearSelection();
            setCurrentRow(-1);
        }
        // Comes after the selection, because making a row current can scroll the list to it; the
        // picker's top row has to win.
        verticalScrollBar()->setValue(picker_.top());
        syncing_ = false;
    }

protected:
    // The keys handled here are not passed to QListWidget, whose own arrow movement and search by
    // typing would change the list behind the picker's back.
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key == Qt::Key_Up) {
            picker_.keyUp();
        } else if (key == Qt::Key_Down) {
            picker_.keyDown();
        } else if (key >= Qt::Key_0 && key <= Qt::Key_9 &&
                   (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Qt numbers the digit keys in sequence, so Key_7 - Key_0 gives 7. The keypad modifier
            // is masked out above, so digits from the number pad count too, while a digit with
            // Ctrl or Alt goes to the branch below.
            picker_.typeDigit(key - Qt::Key_0);
        } else {
            // Enter, Esc and the rest belong to the dialog.
            picker_.otherKey();
            // An ignored key event travels on to the parent widget; accepting it would keep Enter
            // and Esc from the dialog.
            event->ignore();
            return;
        }
        event->accept();
        showPicker();
    }
    // A scroll bar limits setValue() to its present range, so a top row set before the list was
    // laid out may not have held. It is set again here, and likewise after a resize.
    void showEvent(QShowEvent* event) override {
        QListWidget::showEvent(event);
        showPicker();
    }
    void resizeEvent(QResizeEvent* event) override {
        QListWidget::resizeEvent(event);
        showPicker();
    }
    // The base class goes first, since its focus handling may touch the current row; the picker's
    // view of selection is then shown over it. Losing focus works the same way.
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        picker_.focusIn();
        showPicker();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QListWidget::focusOutEvent(event);
        picker_.focusOut();
        showPicker();
    }

private:
    // Owned by the dialog model; the list holds no value of its own.
    shell::MarginPicker& picker_;
    // True while showPicker() is writing to the list and its scroll bar.
    bool syncing_ = false;
};

std::optional<reports::Colour> chooseSystemColour(reports::Colour initial, QWidget* parent) {
    const QColor chosen =
        QColorDialog::getColor(toQColor(initial), parent, toQString(text::caption::kColour));
    // QColorDialog reports a cancel as an invalid colour, which becomes nullopt so that callers
    // need not know about QColor.
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

SettingsDialog::SettingsDialog(SettingsDialogModel& model, QWidget* parent,
                               ColourChooser chooseColour)
    : QDialog(parent), model_(model), chooseColour_(std::move(chooseColour)) {
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(toQString(SettingsDialogModel::kCaption));
    if (!chooseColour_)
        chooseColour_ = [this](reports::Colour initial) {
            return chooseSystemColour(initial, this);
        };

    for (const OptionSpec& spec : kOptionSpecs) {
        auto* box = new QCheckBox(
            withAccelerator(SettingsDialogModel::label(spec.option), QLatin1Char(spec.key)), this);
        box->setObjectName(QString::fromLatin1(spec.objectName));
        checks_[spec.option] = box;
        connect(box, &QCheckBox::toggled, this, [this, option = spec.option](bool on) {
            model_.setChecked(option, on);
            refresh();
        });
    }

    auto* meetingGroup = new QGroupBox(toQString(SettingsDialogModel::kMeetingTimeGroup), this);
    meetingGroup->setObjectName(QStringLiteral("meetingTimeGroupBox"));
    calendarYear_ = new QRadioButton(
        withAccelerator(SettingsDialogModel::kCalendarYearText, QLatin1Char('K')), this);
    calendarYear_->setObjectName(QStringLiteral("calendarYearRadioButton"));
    serviceYear_ = new QRadioButton(
        withAccelerator(SettingsDialogModel::kServiceYearText, QLatin1Char('D')), this);
    serviceYear_->setObjectName(QStringLiteral("serviceYearRadioButton"));
    auto* meetingLayout = new QVBoxLayout(meetingGroup);
    meetingLayout->addWidget(calendarYear_);
    meetingLayout->addWidget(serviceYear_);
    connect(serviceYear_, &QRadioButton::toggled, this,
            [this](bool on) { model_.setServiceYear(on); });

    title_ = new QLineEdit(toQString(model.title()), this);
    title_->setObjectName(QStringLiteral("titleLineEdit"));
    // A longer title from the settings file stays whole (OK then says it is too long).
    title_->setMaxLength(std::max(static_cast<int>(SettingsDialogModel::kTitleLimit),
                                  static_cast<int>(title_->text().size())));
    title_->setMinimumWidth(title_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    connect(title_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.setTitle(toUtf8(text)); });
    auto* titleLabel =
        new QLabel(withAccelerator(SettingsDialogModel::kTitleLabel, QLatin1Char('T')), this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setBuddy(title_);

    style_ = new QPushButton(this);
    style_->setObjectName(QStringLiteral("styleButton"));
    style_->setAutoDefault(false);
    connect(style_, &QPushButton::clicked, this, &SettingsDialog::pressStyle);
    styleName_ = new QLabel(this);
    styleName_->setObjectName(QStringLiteral("styleNameLabel"));
    styleName_->setMinimumWidth(
        styleName_->fontMetrics().horizontalAdvance(QStringLiteral("Schwarz")) + 8);
    colour_ =
        new QPushButton(withAccelerator(SettingsDialogModel::kColourText, QLatin1Char('F')), this);
    colour_->setObjectName(QStringLiteral("colourButton"));
    colour_->setAutoDefault(false);
    connect(colour_, &QPushButton::clicked, this, &SettingsDialog::pressColour);
    colourSwatch_ = new QLabel(this);
    colourSwatch_->setObjectName(QStringLiteral("colourSwatchLabel"));
    colourSwatch_->setFixedSize(22, 22);
    colourSwatch_->setFrameShape(QFrame::Box);
    colourSwatch_->setAutoFillBackground(true);

    topMargin_ = new MarginPickerList(model.topMargin(), QStringLiteral("topMarginList"), this);
    leftMargin_ = new MarginPickerList(model.leftMargin(), QStringLiteral("leftMarginList"), this);
    auto* topLabel =
        new QLabel(withAccelerator(SettingsDialogModel::kTopMarginLabel, QLatin1Char('O')), this);
    topLabel->setObjectName(QStringLiteral("topMarginLabel"));
    topLabel->setBuddy(topMargin_);
    auto* leftLabel =
        new QLabel(withAccelerator(SettingsDialogModel::kLeftMarginLabel, QLatin1Char('n')), this);
    leftLabel->setObjectName(QStringLiteral("leftMarginLabel"));
    leftLabel->setBuddy(leftMargin_);
    // A list is read by its own name only; the buddy does not reach the reader.
    topMargin_->setAccessibleName(toQString(SettingsDialogModel::kTopMarginLabel));
    leftMargin_->setAccessibleName(toQString(SettingsDialogModel::kLeftMarginLabel));

    auto* printGroup = new QGroupBox(toQString(SettingsDialogModel::kPrintGroup), this);
    printGroup->setObjectName(QStringLiteral("printGroupBox"));
    auto* print = new QVBoxLayout(printGroup);
    print->addWidget(checks_[SettingsOption::ShowReader]);
    print->addWidget(checks_[SettingsOption::OmitTalkNumbers]);
    print->addWidget(checks_[SettingsOption::OmitOutgoing]);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(titleLabel);
    titleRow->addWidget(title_, 1);
    print->addLayout(titleRow);
    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(style_);
    styleRow->addWidget(styleName_);
    styleRow->addStretch(1);
    styleRow->addWidget(colour_);
    styleRow->addWidget(colourSwatch_);
    print->addLayout(styleRow);
    auto* marginRow = new QHBoxLayout;
    marginRow->addWidget(topLabel);
    marginRow->addWidget(topMargin_);
    marginRow->addSpacing(16);
    marginRow->addWidget(leftLabel);
    marginRow->addWidget(leftMargin_);
    marginRow->addStretch(1);
    print->addLayout(marginRow);
    print->addWidget(checks_[SettingsOption::PrintDate]);

    ok_ = new QPushButton(toQString(SettingsDialogModel::kOkText), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(toQString(SettingsDialogModel::kCancelText), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &SettingsDialog::pressOk);
    connect(cancel_, &QPushButton::clicked, this, &SettingsDialog::pressCancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(checks_[SettingsOption::AlternativeDate]);
    layout->addWidget(checks_[SettingsOption::PlanHospitality]);
    layout->addWidget(checks_[SettingsOption::PlanReader]);
    layout->addWidget(meetingGroup);
    layout->addWidget(printGroup);
    layout->addWidget(checks_[SettingsOption::AutoCapitalize]);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes down the dialog as it is laid out, not in the order the controls were made.
    const QList<QWidget*> tabOrder = {checks_[SettingsOption::AlternativeDate],
                                      checks_[SettingsOption::PlanHospitality],
                                      checks_[SettingsOption::PlanReader],
                                      calendarYear_,
                                      serviceYear_,
                                      checks_[SettingsOption::ShowReader],
                                      checks_[SettingsOption::OmitTalkNumbers],
                                      checks_[SettingsOption::OmitOutgoing],
                                      title_,
                                      style_,
                                      colour_,
                                      topMargin_,
                                      leftMargin_,
                                      checks_[SettingsOption::PrintDate],
                                      checks_[SettingsOption::AutoCapitalize],
                                      ok_,
                                      cancel_};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));

    {
        const QSignalBlocker blockCalendar(calendarYear_);
        const QSignalBlocker blockService(serviceYear_);
        (model.serviceYear() ? serviceYear_ : calendarYear_)->setChecked(true);
    }
    refresh();
    checks_[SettingsOption::AlternativeDate]->setFocus();
}

// Copies the model into the controls that depend on it. The title, year buttons and margin lists
// are left out, as they look after themselves.
void SettingsDialog::refresh() {
    for (const auto& [option, box] : checks_) {
        // setChecked() would otherwise emit toggled, whose handler calls refresh() again in the
        // middle of this loop.
        const QSignalBlocker block(box);
        box->setChecked(model_.checked(option));
        box->setVisible(model_.visible(option));
    }
    style_->setText(withAccelerator(model_.styleButtonText(), QLatin1Char('i')));
    styleName_->setText(toQString(model_.styleName()));
    colour_->setVisible(model_.colourVisible());
    colourSwatch_->setVisible(model_.colourVisible());
    QPalette palette = colourSwatch_->palette();
    palette.setColor(QPalette::Window, toQColor(model_.colour()));
    colourSwatch_->setPalette(palette);
}

void SettingsDialog::pressStyle() {
    model_.advanceStyle();
    refresh();
}

// A cancelled choice leaves both model and display as they were.
void SettingsDialog::pressColour() {
    const shell::ColourRequest request = model_.requestColour();
    if (const auto chosen = chooseColour_(request.initial)) {
        model_.applyColour(*chosen);
        refresh();
    }
}

// Without a result from the model the dialog stays open and outcome_ is untouched, so the user can
// correct the input and press OK again.
void SettingsDialog::pressOk() {
    if (const auto outcome = model_.ok()) {
        outcome_ = *outcome;
        accept();
    }
}

void SettingsDialog::pressCancel() {
    outcome_ = model_.cancel();
    reject();
}

// The model is declared before the dialog and so destroyed after it, as the dialog refers to it.
// The return value of exec() is not needed, because the outcome itself says whether anything
// changed.
bool runSettingsDialog(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent) {
    shell::SettingsDialogModel model(doc, prompt);
    SettingsDialog dialog(model, parent);
    dialog.exec();
    return dialog.outcome().changed;
}

} // namespace zelvo::ui
