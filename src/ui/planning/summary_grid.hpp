#pragma once
// The summary's grid: paints the layout the summary model describes, scaled to the widget's
// size, and reports left clicks in the layout's own coordinates.
#include <QPointF>
#include <QWidget>

#include <functional>

#include "planning/grid_layout.hpp"

namespace zelvo::ui {

class SummaryGrid : public QWidget {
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    double scaleX() const;
    double scaleY() const;
    QRectF mapped(const planning::GridRect& r) const;

    planning::GridLayout grid_;
    std::function<void(double, double)> clicked_;
};

} // namespace zelvo::ui
