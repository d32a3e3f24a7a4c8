/*
 * Turns drawing calls into DrawOp records instead of pixels. The setters only change the current
 * state; each drawing, clipping or translating call has begin() copy that state into a new record,
 * adds its own arguments and appends it to ops_. Recorded points and rectangles stay as the caller
 * gave them, while the clip stack holds device coordinates, so a reader of the records must add
 * the origin itself.
 */
#include "reports/recording_canvas.hpp"

#include "text/utf8.hpp"

#include <cstdlib>
#include <filesystem>

namespace zelvo::reports {

TextMetrics RecordingCanvas::textMetrics() const {
    TextMetrics m;
    // The sign of the height is dropped: -15 gives height 15, ascent 12, descent 3 and width 7.
    // Taking the descent by subtraction keeps ascent plus descent equal to the height despite
    // integer division.
    m.height = font_.height == 0 ? 12 : std::abs(font_.height);
    m.ascent = m.height * 4 / 5;
    m.descent = m.height - m.ascent;
    m.averageCharWidth = font_.width > 0 ? font_.width : m.height / 2;
    return m;
}

int RecordingCanvas::textWidth(std::string_view text) const {
    return static_cast<int>(text::utf8Length(text)) * textMetrics().averageCharWidth;
}

DrawOp RecordingCanvas::begin(DrawKind kind) const {
    DrawOp op;
    op.kind = kind;
    op.font = font_;
    op.textColour = textColour_;
    op.background = background_;
    op.penColour = penColour_;
    op.penWidth = penWidth_;
    op.origin = origin_;
    if (!clips_.empty())
        op.clip = clips_.back();
    return op;
}

void RecordingCanvas::drawText(Point at, std::string_view text, HAlign h, VAlign v) {
    DrawOp op = begin(DrawKind::Text);
    op.point = at;
    op.text = std::string(text);
    op.hAlign = h;
    op.vAlign = v;
    ops_.push_back(std::move(op));
}

std::vector<std::string> RecordingCanvas::wrapLines(std::string_view text, int width) const {
    // Greedy on blanks; a word wider than the line stands alone on its line; '\n' breaks.
    std::vector<std::string> lines;
    std::string line;
    std::size_t pos = 0;
    auto flush = [&] {
        lines.push_back(line);
        line.clear();
    };
    // The bound includes text.size() because a text ending in a separator leaves pos there; the
    // search then finds nothing, the word is empty and the loop ends.
    while (pos <= text.size()) {
        const std::size_t end = text.find_first_of(" \n", pos);
        const std::string_view word =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (!word.empty()) {
            const std::string candidate =
                line.empty() ? std::string(word) : line + " " + std::string(word);
            // With characters 6 wide and a width of 30, "ab cd ef" gives "ab cd" (exactly 30 still
            // fits) and "ef". Empty words are skipped above, so a run of blanks shrinks to one.
            if (!line.empty() && textWidth(candidate) > width) {
                flush();
                line = std::string(word);
            } else {
                line = candidate;
            }
        }
        if (end == std::string_view::npos)
            break;
        if (text[end] == '\n')
            flush();
        pos = end + 1;
    }
    // An empty text still yields one empty line, but a final '\n' adds none after it.
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

int RecordingCanvas::drawWrappedText(const Rect& rect, std::string_view text, HAlign h,
                                     bool calcOnly) {
    DrawOp op = begin(DrawKind::WrappedText);
    op.rect = rect;
    op.text = std::string(text);
    op.hAlign = h;
    op.calcOnly = calcOnly;
    // Empty text is handled here because wrapLines() would count one line for it.
    op.result = text.empty()
                    ? 0
                    : static_cast<int>(wrapLines(text, rect.width()).size()) * textMetrics().height;
    const int used = op.result;
    ops_.push_back(std::move(op));
    return used;
}

void RecordingCanvas::setPen(Colour colour, int width) {
    penColour_ = colour;
    penWidth_ = width < 1 ? 1 : width;
}

void RecordingCanvas::drawLine(Point from, Point to) {
    DrawOp op = begin(DrawKind::Line);
    op.point = from;
    op.to = to;
    ops_.push_back(std::move(op));
}

void RecordingCanvas::drawRect(const Rect& rect) {
    DrawOp op = begin(DrawKind::Rect);
    op.rect = rect;
    ops_.push_back(std::move(op));
}

void RecordingCanvas::fillRect(const Rect& rect, Colour colour) {
    DrawOp op = begin(DrawKind::Fill);
    op.rect = rect;
    op.fillColour = colour;
    ops_.push_back(std::move(op));
}

bool RecordingCanvas::drawPicture(const std::string& fileName, const Rect& rect) {
    bool loads = false;
    if (pictureLoader_) {
        loads = pictureLoader_(fileName);
    } else {
        // The error_code overload reports a missing file through ec instead of throwing; size
        // means nothing until ec is checked.
        std::error_code ec;
        const auto size = std::filesystem::file_size(fileName, ec);
        loads = !ec && size > 0;
    }
    DrawOp op = begin(DrawKind::Picture);
    op.rect = rect;
    op.text = fileName;
    op.result = loads ? 1 : 0;
    ops_.push_back(std::move(op));
    return loads;
}

void RecordingCanvas::pushClip(const Rect& rect) {
    // Recorded before the new clip is stacked, so the record's own clip is the enclosing one.
    DrawOp op = begin(DrawKind::PushClip);
    op.rect = rect;
    ops_.push_back(std::move(op));
    // Fixed in device coordinates now, so a later translate() does not move it. With origin x 10,
    // a clip from 0 to 50 becomes 10 to 60, and an outer clip ending at 40 cuts it to 10 to 40.
    Rect device = rect.translated(origin_.x, origin_.y);
    if (!clips_.empty())
        device = device.intersected(clips_.back());
    clips_.push_back(device);
}

void RecordingCanvas::popClip() {
    // Popping an empty stack changes nothing but is still recorded. The record is made afterwards
    // and so carries the restored clip.
    if (!clips_.empty())
        clips_.pop_back();
    ops_.push_back(begin(DrawKind::PopClip));
}

void RecordingCanvas::translate(int dx, int dy) {
    // Steps add up. The origin moves first, so the record holds the new origin beside the step.
    origin_.x += dx;
    origin_.y += dy;
    DrawOp op = begin(DrawKind::Translate);
    op.point = {dx, dy};
    ops_.push_back(std::move(op));
}

std::vector<DrawOp> RecordingCanvas::ops(DrawKind kind) const {
    std::vector<DrawOp> found;
    for (const DrawOp& op : ops_)
        if (op.kind == kind)
            found.push_back(op);
    return found;
}

std::vector<DrawOp> RecordingCanvas::textOps(std::string_view text) const {
    std::vector<DrawOp> found;
    for (const DrawOp& op : ops_)
        if (op.kind == DrawKind::Text && op.text == text)
            found.push_back(op);
    return found;
}

} // namespace zelvo::reports
