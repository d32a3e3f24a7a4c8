#include "ui/reports/font_role_dialog.hpp"

#include "ui/reports/painter_canvas.hpp"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace zelvo::ui {

namespace {

QIcon swatch(const QColor& colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

QFont fontForDialog(const reports::FontDesc& stored, int dpiY) {
    QFont font = PainterCanvas::toQFont(stored, nullptr);
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : 16;
    font.setPointSizeF(pixels * 72.0 / (dpiY > 0 ? dpiY : 96));
    return font;
}

reports::FontDesc chosenFont(const reports::FontDesc& stored, const QFont& initial,
                             const QFont& chosen, int dpiY) {
    reports::FontDesc desc = PainterCanvas::fromQFont(chosen, dpiY);
    if (chosen.family() == initial.family()) {
        desc.face = stored.face;
        desc.pitchAndFamily = stored.pitchAndFamily;
    }
    if (std::lround(chosen.pointSizeF()) == std::lround(initial.pointSizeF()))
        desc.height = stored.height;
    desc.width = stored.width;
    desc.underline = stored.underline;
    desc.charSet = stored.charSet;
    return desc;
}

FontRoleDialog::FontRoleDialog(const QFont& font, const QColor& colour, const QString& caption,
                               QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("fontRoleDialog"));
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Schriftart") : caption);

    fonts_ = new QFontDialog(this);
    fonts_->setObjectName(QStringLiteral("fontChooser"));
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setCurrentFont(font);
    initial_ = fonts_->currentFont();
    // Strikeout and underline are not part of a report font's choice.
    for (QCheckBox* box : fonts_->findChildren<QCheckBox*>()) {
        box->hide();
        if (auto* group = qobject_cast<QGroupBox*>(box->parentWidget()))
            group->hide();
    }

    colourButton_ = new QPushButton(QStringLiteral("&Farbe..."), this);
    colourButton_->setObjectName(QStringLiteral("colourButton"));
    connect(colourButton_, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(colour_, this, QStringLiteral("Farbe"));
        if (c.isValid())
            setColour(c);
    });
    setColour(colour);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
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
