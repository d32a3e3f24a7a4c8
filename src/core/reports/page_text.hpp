#pragma once
// The text of a report's pages as a screen reader reads them: a pass of the renderer through
// TextCapture keeps every text drawn with where it lands, and pageTexts() puts them into lines,
// top to bottom and left to right, page by page.
#include "reports/canvas.hpp"

#include <string>
#include <vector>

namespace zelvo::reports {

struct CapturedText {
    int left = 0; // device position of the text's box
    int top = 0;
    int height = 0; // of its line, or of the whole wrapped block
    std::string text;
    bool operator==(const CapturedText&) const = default;
};

// Passes everything on to `inner` (which measures and draws) and keeps the texts drawn; a
// wrapped text measured only is not drawn and is not kept.
class TextCapture : public Canvas {
public:
    explicit TextCapture(Canvas& inner) : inner_(inner) {}

    const std::vector<CapturedText>& texts() const { return texts_; }

    Resolution resolution() const override { return inner_.resolution(); }
    void setFont(const FontDesc& font) override { inner_.setFont(font); }
    TextMetrics textMetrics() const override { return inner_.textMetrics(); }
    int textWidth(std::string_view text) const override { return inner_.textWidth(text); }
    void setTextColour(Colour colour) override { inner_.setTextColour(colour); }
    void setBackgroundMode(BackgroundMode mode) override { inner_.setBackgroundMode(mode); }
    void drawText(Point at, std::string_view text, HAlign h, VAlign v) override;
    int drawWrappedText(const Rect& rect, std::string_view text, HAlign h,
                        bool calcOnly = false) override;
    void setPen(Colour colour, int width = 1) override { inner_.setPen(colour, width); }
    void drawLine(Point from, Point to) override { inner_.drawLine(from, to); }
    void drawRect(const Rect& rect) override { inner_.drawRect(rect); }
    void fillRect(const Rect& rect, Colour colour) override { inner_.fillRect(rect, colour); }
    bool drawPicture(const std::string& fileName, const Rect& rect) override {
        return inner_.drawPicture(fileName, rect);
    }
    void pushClip(const Rect& rect) override { inner_.pushClip(rect); }
    void popClip() override { inner_.popClip(); }
    void translate(int dx, int dy) override;

private:
    Canvas& inner_;
    Point origin_;
    std::vector<CapturedText> texts_;
};

// The texts of each page (`pageHeight` device units tall, pages stacked from y 0) as lines:
// texts whose boxes start within half a line of the first text of a line join it, left to
// right, separated by a blank; lines are separated by a line break. Empty texts are skipped.
// There are `pageCount` entries (at least one); texts below the last page go to the last page.
std::vector<std::string> pageTexts(const std::vector<CapturedText>& texts, int pageHeight,
                                   int pageCount);

} // namespace zelvo::reports
