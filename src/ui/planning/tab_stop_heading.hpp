#pragma once
// The column headings above a list drawn with tab stops: each heading starts where its column
// starts in the list below (the first at the left edge, the others at the given tab stops in
// dialog units of the list's font), so that heading and column line up in any font.
#include <QList>
#include <QRect>
#include <QWidget>

#include <string>
#include <vector>

namespace zelvo::ui {

class TabStopHeading : public QWidget {
    Q_OBJECT
public:
    // One heading per column; `columnStops` holds the stop of each heading after the first.
    TabStopHeading(const std::vector<std::string>& headings, std::vector<int> columnStops,
                   QWidget* list, QWidget* parent);

    // Headings from `firstColumn` on stand centred over a column `widthUnits` wide from their
    // stop (narrow columns with long headings, such as check brackets). Where two of them would
    // touch, the second goes up a line, so that each stays over its own column.
    void setCentred(int firstColumn, int widthUnits);

    // Where each heading is drawn, in this widget.
    QList<QRect> headingRects() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList headings_;
    std::vector<int> stops_;
    QWidget* list_;
    int centredFrom_ = -1;
    int centredWidth_ = 0;
};

// The text a screen reader reads for a row with tab stops: its columns with a pause between.
QString accessibleRowText(const QString& row);

} // namespace zelvo::ui
