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

    // Moves each tab stop right where a column of some row would reach it, so that a long name
    // keeps two blanks to the next column and the columns of all rows still line up. For lists
    // whose rows are known at once and not too many (a review); empty rows clear the fit.
    void fitToRows(const QStringList& rows, const QFontMetrics& metrics);

private:
    // The pixel position of tab stop `i` in the font.
    int stopPixels(const QFontMetrics& metrics, std::size_t i) const;

    std::vector<int> tabStops_;
    int cutColumns_ = 0;
    std::vector<int> fittedPixels_;
};

} // namespace zelvo::ui
