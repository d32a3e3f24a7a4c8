#pragma once
// The font dialog of a report font: the system's font choice without the strikeout and
// underline boxes, and the text colour the report font is drawn in.
#include "reports/font_desc.hpp"

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QPushButton;

namespace zelvo::ui {

class FontRoleDialog : public QDialog {
    Q_OBJECT
public:
    // An empty caption keeps the dialog's own ("Schriftart").
    FontRoleDialog(const QFont& font, const QColor& colour, const QString& caption,
                   QWidget* parent = nullptr);

    // The font as the dialog showed it at first (the face the system found for the preset).
    QFont initialFont() const { return initial_; }
    QFont selectedFont() const;
    QColor selectedColour() const { return colour_; }
    void setColour(const QColor& colour);
    void setSelectedFont(const QFont& font);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFontDialog* fonts_ = nullptr;
    QPushButton* colourButton_ = nullptr;
    QFont initial_;
    QColor colour_;
};

// The stored font (screen pixels) as the dialog is preset to it: the face the system draws for
// the stored name, its style nearest to the stored weight and italic, the size in points for a
// display of `dpiY` (see reports::dialogPreset).
QFont fontForDialog(const reports::FontDesc& stored, int dpiY);

// The dialog's answer as a stored font: only what the user changed from what the dialog showed
// at first is taken (see reports::fontFromDialog).
reports::FontDesc chosenFont(const reports::FontDesc& stored, const QFont& initial,
                             const QFont& chosen, int dpiY);

} // namespace zelvo::ui
