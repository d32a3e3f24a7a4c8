#pragma once
// The drawing surface every report renderer draws on, in device units (pixels of the device,
// y growing downwards). One implementation serves screen, preview, printer and PDF; tests use
// the recording canvas. Texts are UTF-8.
#include "reports/colour.hpp"
#include "reports/font_desc.hpp"

#include <string>
#include <string_view>

namespace zelvo::reports {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Left and top inclusive, right and bottom exclusive, as a Windows RECT.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    Rect translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect intersected(const Rect& o) const {
        Rect r{left > o.left ? left : o.left, top > o.top ? top : o.top,
               right < o.right ? right : o.right, bottom < o.bottom ? bottom : o.bottom};
        if (r.empty())
            return {r.left, r.top, r.left, r.top};
        return r;
    }
    bool operator==(const Rect&) const = default;
};

// Pixels per inch.
struct Resolution {
    int x = 96;
    int y = 96;
    bool operator==(const Resolution&) const = default;
};

// What a renderer knows of the display, whatever device it draws on: the report fonts are
// stored in screen pixels, and a device with another horizontal resolution is a printer.
struct ScreenContext {
    Resolution screen;
};

enum class HAlign { Left, Centre, Right };
// Which part of the text lies on the given y: the top of its cell, its baseline, or the bottom
// of its cell (the cell is ascent + descent high).
enum class VAlign { Top, Baseline, Bottom };
enum class BackgroundMode { Transparent, Opaque };

struct TextMetrics {
    int height = 0; // ascent + descent
    int ascent = 0;
    int descent = 0;
    int averageCharWidth = 0;
    bool operator==(const TextMetrics&) const = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual Resolution resolution() const = 0;

    // Fonts are given in this device's pixels (see makeFont for the scaling of stored fonts).
    virtual void setFont(const FontDesc& font) = 0;
    virtual TextMetrics textMetrics() const = 0;
    virtual int textWidth(std::string_view text) const = 0;

    virtual void setTextColour(Colour colour) = 0;
    // Opaque text paints its cell white before the glyphs; transparent leaves what is below.
    virtual void setBackgroundMode(BackgroundMode mode) = 0;

    virtual void drawText(Point at, std::string_view text, HAlign h, VAlign v) = 0;
    // Word-wrapped into the rectangle's width, starting at its top; lines that run past the
    // bottom are still drawn. Returns the height the text takes. With calcOnly nothing is drawn.
    virtual int drawWrappedText(const Rect& rect, std::string_view text, HAlign h,
                                bool calcOnly = false) = 0;

    virtual void setPen(Colour colour, int width = 1) = 0;
    // From `from` to `to` with the current pen.
    virtual void drawLine(Point from, Point to) = 0;
    // The outline just inside the rectangle, with the current pen.
    virtual void drawRect(const Rect& rect) = 0;
    virtual void fillRect(const Rect& rect, Colour colour) = 0;
    // The picture file (a path; relative paths are taken from the current directory) stretched
    // into the rectangle. False, and nothing drawn, when the file is missing or undecodable.
    virtual bool drawPicture(const std::string& fileName, const Rect& rect) = 0;

    // The clip rectangle is given in current coordinates and intersects the current clip; it
    // stays where it is on the device when the origin moves afterwards.
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;
    // Moves the origin: later coordinates are offset by (dx, dy) on the device.
    virtual void translate(int dx, int dy) = 0;

    // Conveniences the reports use all the time.
    void drawTextBottom(Point at, std::string_view text, HAlign h = HAlign::Left) {
        drawText(at, text, h, VAlign::Bottom);
    }
    void drawTextTop(Point at, std::string_view text, HAlign h = HAlign::Left) {
        drawText(at, text, h, VAlign::Top);
    }
    int textHeight() const { return textMetrics().height; }
};

// The one test renderers make: a device whose horizontal resolution differs from the screen's
// is a printer (font scaling, the printed stamp, extra space). A printer with the screen's
// resolution is treated as the screen.
inline bool isPrinter(const Canvas& canvas, const ScreenContext& context) {
    return canvas.resolution().x != context.screen.x;
}

} // namespace zelvo::reports
