#pragma once
// The summary's grid: paints the layout the summary model describes, scaled to the widget's
// size, and reports left clicks in the layout's own coordinates. For the keyboard and screen
// readers it is also a table of its cells (a row per week, the columns as drawn) with a current
// cell: the arrow keys move it, Space clicks it.
#include <QPointF>
#include <QWidget>

#include <functional>
#include <optional>

#include "planning/grid_layout.hpp"
#include "ui/platform/accessible_table.hpp"

namespace zelvo::ui {

class SummaryGrid : public QWidget, public AccessibleTableSource {
    Q_OBJECT
public:
    explicit SummaryGrid(QWidget* parent = nullptr);

    void setGrid(planning::GridLayout grid);
    const planning::GridLayout& grid() const { return grid_; }
    // Told of every left click, in grid coordinates.
    void setClickHandler(std::function<void(double x, double y)> handler);

    // Between widget pixels and grid coordinates.
    QPointF toGrid(QPointF widgetPoint) const;
    QPointF fromGrid(QPointF gridPoint) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // AccessibleTableSource
    const platform::TextTable& accessibleTable() const override;
    QRect accessibleCellRect(int row, int column) const override;
    platform::CellPos currentCell() const override;
    void setCurrentCell(platform::CellPos cell) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    double scaleX() const;
    double scaleY() const;
    QRectF mapped(const planning::GridRect& r) const;

    planning::GridLayout grid_;
    std::function<void(double, double)> clicked_;
    // Made when first asked after each new grid.
    mutable std::optional<platform::TextTable> table_;
    platform::CellPos current_;
};

} // namespace zelvo::ui
