#include "ui/reports/font_role_dialog.hpp"

#include "reports/font_role.hpp"
#include "text/captions.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/reports/painter_canvas.hpp"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace zelvo::ui {

namespace {

QIcon swatch(const QColor& colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

QString nearestStyle(const QString& family, int weight, bool italic) {
    // The face's own style closest to the stored one: italic first, then the weight.
    QString best;
    int bestScore = 0;
    for (const QString& style : QFontDatabase::styles(family)) {
        const int score = (QFontDatabase::italic(family, style) != italic ? 10000 : 0) +
                          std::abs(QFontDatabase::weight(family, style) - weight);
        if (best.isEmpty() || score < bestScore) {
            best = style;
            bestScore = score;
        }
    }
    return best;
}

reports::DialogFont dialogFontOf(const QFont& font) {
    reports::DialogFont shown;
    shown.face = font.family().toStdString();
    shown.points = font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
    shown.weight = static_cast<int>(font.weight());
    shown.italic = font.italic();
    // The family nibble as the font's style hint tells it; the pitch as the face has it.
    const std::uint8_t family = PainterCanvas::fromQFont(font, 96).pitchAndFamily & 0xF0;
    shown.pitchAndFamily =
        static_cast<std::uint8_t>(family | (QFontDatabase::isFixedPitch(font.family()) ? 1 : 2));
    return shown;
}

} // namespace

QFont fontForDialog(const reports::FontDesc& stored, int dpiY) {
    const reports::DialogFont preset = reports::dialogPreset(stored, dpiY);
    // The face the system draws for the stored name ("Times New Roman" is Liberation Serif
    // where fontconfig substitutes it); the dialog lists only faces it has.
    const QFont requested = PainterCanvas::toQFont(stored, nullptr);
    const QString family = QFontInfo(requested).family();
    const QString style = nearestStyle(family, preset.weight, preset.italic);
    if (style.isEmpty()) {
        QFont font = requested;
        font.setPointSize(preset.points);
        return font;
    }
    return QFontDatabase::font(family, style, preset.points);
}

reports::FontDesc chosenFont(const reports::FontDesc& stored, const QFont& initial,
                             const QFont& chosen, int dpiY) {
    return reports::fontFromDialog(stored, dialogFontOf(initial), dialogFontOf(chosen), dpiY);
}

FontRoleDialog::FontRoleDialog(const QFont& font, const QColor& colour, const QString& caption,
                               QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("fontRoleDialog"));
    setWindowTitle(caption.isEmpty() ? toQString(reports::kFontDialogTitle) : caption);

    fonts_ = new QFontDialog(this);
    fonts_->setObjectName(QStringLiteral("fontChooser"));
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setCurrentFont(font);
    initial_ = fonts_->currentFont();
    // The embedded chooser is a dialog of its own: Enter in its lists would accept it and Esc
    // reject it, hiding it inside this one. The keys are this dialog's OK and "Abbrechen", and
    // should the chooser still close itself, this dialog closes with it the same way.
    fonts_->installEventFilter(this);
    for (QWidget* child : fonts_->findChildren<QWidget*>())
        child->installEventFilter(this);
    connect(fonts_, &QDialog::accepted, this, &QDialog::accept);
    connect(fonts_, &QDialog::rejected, this, &QDialog::reject);
    // Strikeout and underline are not part of a report font's choice.
    for (QCheckBox* box : fonts_->findChildren<QCheckBox*>()) {
        box->hide();
        if (auto* group = qobject_cast<QGroupBox*>(box->parentWidget()))
            group->hide();
    }
    // A screen reader takes a list's name from the list alone, not from the label that buddies
    // it: each list is given its label's text, and the size list, which has none, that of the
    // size field above it.
    QString sizeName;
    for (QLabel* label : fonts_->findChildren<QLabel*>()) {
        const QString text = label->text().remove(QLatin1Char('&'));
        if (auto* list = qobject_cast<QAbstractItemView*>(label->buddy()))
            list->setAccessibleName(text);
        else if (qobject_cast<QLineEdit*>(label->buddy()))
            sizeName = text;
    }
    for (QAbstractItemView* list : fonts_->findChildren<QAbstractItemView*>()) {
        if (list->accessibleName().isEmpty())
            list->setAccessibleName(sizeName);
    }
    // The sample shared its row with those boxes; without them it needs a height of its own.
    if (auto* sample = fonts_->findChild<QWidget*>(QStringLiteral("qt_fontDialog_sampleEdit"))) {
        if (QWidget* group = sample->parentWidget())
            group->setMinimumHeight(fontMetrics().height() * 6);
    }

    colourButton_ = new QPushButton(toQString(reports::kFontColourButton), this);
    colourButton_->setObjectName(QStringLiteral("colourButton"));
    connect(colourButton_, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(colour_, this, toQString(text::caption::kColour));
        if (c.isValid())
            setColour(c);
    });
    setColour(colour);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(toQString(text::caption::kOk));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    // Enter is OK wherever the focus is; the colour button opens with a click or Space.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    colourButton_->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Cancel)->setText(toQString(text::caption::kCancel));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(colourButton_);
    bottom->addStretch(1);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_, 1);
    layout->addLayout(bottom);
}

bool FontRoleDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = key->modifiers() == Qt::NoModifier ||
                           (key->modifiers() == Qt::KeypadModifier && key->key() == Qt::Key_Enter);
        if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            accept();
            return true;
        }
        if (key->matches(QKeySequence::Cancel)) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QFont FontRoleDialog::selectedFont() const {
    return fonts_->currentFont();
}

void FontRoleDialog::setSelectedFont(const QFont& font) {
    fonts_->setCurrentFont(font);
}

void FontRoleDialog::setColour(const QColor& colour) {
    colour_ = colour.isValid() ? colour : QColor(Qt::black);
    colourButton_->setIcon(swatch(colour_));
}

} // namespace zelvo::ui
