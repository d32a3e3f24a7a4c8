#pragma once
// A legend button of the summary: its rectangle filled with the colour of its status, the
// caption centred on it.
#include <QAbstractButton>
#include <QColor>

namespace zelvo::ui {

class LegendButton : public QAbstractButton {
    Q_OBJECT
public:
    LegendButton(const QString& caption, const QColor& colour, QWidget* parent = nullptr);

    const QColor& colour() const { return colour_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

} // namespace zelvo::ui
