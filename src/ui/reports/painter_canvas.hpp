#pragma once
// The report canvas over a QPainter: one class for the screen, the print preview, the printer
// and PDF, so that all four show the same pages.
#include "reports/canvas.hpp"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <QRegion>

#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace zelvo::ui {

class PainterCanvas : public reports::Canvas {
public:
    // The painter must be active. The resolution is the device's logical dots per inch unless
    // given. The painter's state is saved here and restored when the canvas goes away, which
    // should be before the painter ends.
    explicit PainterCanvas(QPainter& painter);
    PainterCanvas(QPainter& painter, reports::Resolution resolution);
    ~PainterCanvas() override;
    PainterCanvas(const PainterCanvas&) = delete;
    PainterCanvas& operator=(const PainterCanvas&) = delete;

    reports::Resolution resolution() const override { return resolution_; }
    void setFont(const reports::FontDesc& font) override;
    reports::TextMetrics textMetrics() const override;
    int textWidth(std::string_view text) const override;
    void setTextColour(reports::Colour colour) override;
    void setBackgroundMode(reports::BackgroundMode mode) override;
    void drawText(reports::Point at, std::string_view text, reports::HAlign h,
                  reports::VAlign v) override;
    int drawWrappedText(const reports::Rect& rect, std::string_view text, reports::HAlign h,
                        bool calcOnly = false) override;
    void setPen(reports::Colour colour, int width = 1) override;
    void drawLine(reports::Point from, reports::Point to) override;
    void drawRect(const reports::Rect& rect) override;
    void fillRect(const reports::Rect& rect, reports::Colour colour) override;
    bool drawPicture(const std::string& fileName, const reports::Rect& rect) override;
    void pushClip(const reports::Rect& rect) override;
    void popClip() override;
    void translate(int dx, int dy) override;

    // The Qt font for a font description in pixels of `device`: negative heights are the
    // character height (the pixel size), positive ones the cell height (ascent + descent).
    static QFont toQFont(const reports::FontDesc& font, QPaintDevice* device);
    // The other way, for the font dialog: a Qt font as a description in pixels of a device with
    // the given vertical resolution (negative height = character height); no character set.
    static reports::FontDesc fromQFont(const QFont& font, int dpiY);

private:
    void setQFont(const QFont& font);
    void applyClip();

    QPainter& painter_;
    reports::Resolution resolution_;
    QFont font_;
    QFontMetrics metrics_{font_}; // of font_ on the painter's device
    QColor textColour_{Qt::black};
    bool opaque_ = true;
    QPen pen_;
    std::optional<QRegion> clip_; // on the device, untransformed
    std::vector<std::optional<QRegion>> clipStack_;
};

} // namespace zelvo::ui
