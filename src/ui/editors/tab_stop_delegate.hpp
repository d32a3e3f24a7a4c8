#pragma once
// Draws list entries whose columns are separated by tabs, each column starting at its tab
// stop, so that the columns line up in any font. Tab stops are given in dialog units (a
// quarter of the font's average character width), as the dialogs have always set them.
#include <QStyledItemDelegate>

#include <vector>

namespace zelvo::ui {

class TabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TabStopDelegate(std::vector<int> tabStopsDialogUnits, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Pixels of `units` horizontal dialog units in the font.
    static int dialogUnitsToPixels(const QFontMetrics& metrics, int units);

    // The first `count` columns, when too long for their place, end with "…" a blank before
    // the next column's tab stop instead of pushing that column to the right: a long name
    // then never runs into the next column, and the later columns stay where they belong.
    void setCutColumns(int count) { cutColumns_ = count; }

private:
    std::vector<int> tabStops_;
    int cutColumns_ = 0;
};

} // namespace zelvo::ui
