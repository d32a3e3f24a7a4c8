#pragma once
// A canvas for tests: fixed, simple font metrics and a list of everything drawn, so a test can
// say what was drawn where, in which font and colour, under which clip.
//
// Metrics of a font: height = |font height| (12 when 0), ascent = height × 4 / 5, descent the
// rest; every character (code point) is height / 2 wide, or the font's width when it has one.
#include "reports/canvas.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zelvo::reports {

enum class DrawKind { Text, WrappedText, Line, Rect, Fill, Picture, PushClip, PopClip, Translate };

struct DrawOp {
    DrawKind kind = DrawKind::Text;
    Point point;      // Text: the anchor; Line: the start; Translate: (dx, dy)
    Point to;         // Line: the end
    Rect rect;        // WrappedText, Rect, Fill, Picture, PushClip: the rectangle as given
    std::string text; // Text, WrappedText: the text; Picture: the file name
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool calcOnly = false; // WrappedText measured only
    int result = 0;        // WrappedText: height returned; Picture: 1 when drawn

    // The state the operation was drawn with.
    FontDesc font;
    Colour textColour = kBlack;
    BackgroundMode background = BackgroundMode::Opaque;
    Colour penColour = kBlack;
    int penWidth = 1;
    Colour fillColour = 0;    // Fill
    Point origin;             // the translation at the time
    std::optional<Rect> clip; // the clip on the device at the time, if any
};

class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(Resolution resolution = {}) : resolution_(resolution) {}

    Resolution resolution() const override { return resolution_; }
    void setFont(const FontDesc& font) override { font_ = font; }
    TextMetrics textMetrics() const override;
    int textWidth(std::string_view text) const override;
    void setTextColour(Colour colour) override { textColour_ = colour; }
    void setBackgroundMode(BackgroundMode mode) override { background_ = mode; }
    void drawText(Point at, std::string_view text, HAlign h, VAlign v) override;
    int drawWrappedText(const Rect& rect, std::string_view text, HAlign h,
                        bool calcOnly = false) override;
    void setPen(Colour colour, int width = 1) override;
    void drawLine(Point from, Point to) override;
    void drawRect(const Rect& rect) override;
    void fillRect(const Rect& rect, Colour colour) override;
    bool drawPicture(const std::string& fileName, const Rect& rect) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;
    void translate(int dx, int dy) override;

    // Decides whether a picture "loads"; by default when the file exists and is not empty.
    void setPictureLoader(std::function<bool(const std::string&)> loader) {
        pictureLoader_ = std::move(loader);
    }

    const std::vector<DrawOp>& ops() const { return ops_; }
    std::vector<DrawOp> ops(DrawKind kind) const;
    // The text operations whose text is `text`.
    std::vector<DrawOp> textOps(std::string_view text) const;
    void clear() { ops_.clear(); }

    const FontDesc& font() const { return font_; }
    Colour textColour() const { return textColour_; }
    BackgroundMode backgroundMode() const { return background_; }
    Point origin() const { return origin_; }
    std::size_t clipDepth() const { return clips_.size(); }

    // The lines the wrapping rule breaks a text into for the current font and a width.
    std::vector<std::string> wrapLines(std::string_view text, int width) const;

private:
    DrawOp begin(DrawKind kind) const;

    Resolution resolution_;
    FontDesc font_;
    Colour textColour_ = kBlack;
    BackgroundMode background_ = BackgroundMode::Opaque;
    Colour penColour_ = kBlack;
    int penWidth_ = 1;
    Point origin_;
    std::vector<Rect> clips_; // device rectangles, the innermost last
    std::function<bool(const std::string&)> pictureLoader_;
    std::vector<DrawOp> ops_;
};

} // namespace zelvo::reports
