#include "ui/reports/painter_canvas.hpp"

#include "ui/platform/qt_text.hpp"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace zelvo::ui {

namespace {

// Built from width and height, because QRect's two-corner constructor would count the bottom right
// corner as part of the rectangle.
QRect toQRect(const reports::Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

// The upper four bits hold the family, and the mask drops the pitch bits below them. Qt uses the
// hint to pick a substitute when the named face is missing.
QFont::StyleHint styleHintOf(std::uint8_t pitchAndFamily) {
    switch (pitchAndFamily & 0xF0) {
    case reports::kFamilyRoman:
        return QFont::Serif;
    case reports::kFamilySwiss:
        return QFont::SansSerif;
    case reports::kFamilyModern:
        return QFont::Monospace;
    case reports::kFamilyScript:
        return QFont::Cursive;
    case reports::kFamilyDecorative:
        return QFont::Decorative;
    default:
        return QFont::AnyStyle;
    }
}

int cellHeight(const QFont& font, QPaintDevice* device) {
    const QFontMetrics metrics(font, device);
    return metrics.ascent() + metrics.descent();
}

Qt::Alignment hFlag(reports::HAlign h) {
    switch (h) {
    case reports::HAlign::Centre:
        return Qt::AlignHCenter;
    case reports::HAlign::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter)
    : PainterCanvas(painter, {painter.device() ? painter.device()->logicalDpiX() : 96,
                              painter.device() ? painter.device()->logicalDpiY() : 96}) {}

PainterCanvas::PainterCanvas(QPainter& painter, reports::Resolution resolution)
    : painter_(painter), resolution_(resolution) {
    painter_.save();
    if (painter_.hasClipping())
        clip_ = painter_.transform().map(painter_.clipRegion());
    pen_ = QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter_.setPen(pen_);
    painter_.setBrush(Qt::NoBrush);
    setQFont(toQFont(reports::FontDesc{}, painter_.device()));
}

PainterCanvas::~PainterCanvas() {
    painter_.restore();
}

QFont PainterCanvas::toQFont(const reports::FontDesc& desc, QPaintDevice* device) {
    QFont font;
    if (!desc.face.empty())
        font.setFamily(toQString(desc.face));
    font.setStyleHint(styleHintOf(desc.pitchAndFamily));
    font.setFixedPitch((desc.pitchAndFamily & 0x03) == reports::kFixedPitch);
    // QFont accepts weights from 1 to 1000. Zero or less stands for no given weight and becomes
    // the normal 400.
    font.setWeight(
        static_cast<QFont::Weight>(desc.weight <= 0 ? 400 : std::min(desc.weight, 1000)));
    font.setItalic(desc.italic);
    font.setUnderline(desc.underline);

    const int dpiY = device ? device->logicalDpiY() : 96;
    if (desc.height < 0) {
        font.setPixelSize(std::max(1, -desc.height));
    } else if (desc.height > 0) {
        // The cell holds the internal leading as well; find the size whose cell fits.
        font.setPixelSize(desc.height);
        const int cell = cellHeight(font, device);
        if (cell > 0) {
            // One correction in proportion: for a wanted cell of 20 pixels, a font set to 20 may
            // measure 23, so the size becomes 20 * 20 / 23 = 17.4, rounded to 17.
            const double scaled = static_cast<double>(desc.height) * desc.height / cell;
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(scaled))));
        }
    } else {
        font.setPixelSize(std::max(1, dpiY / 6)); // the default of 12 points
    }

    // This has to follow the sizing above, since the natural average width depends on the size. A
    // wanted width of 6 against a natural 8 gives a stretch of 75 percent; the limits are those
    // QFont takes. A width of 0 leaves the face's own proportions.
    if (desc.width > 0) {
        const int natural = QFontMetrics(font, device).averageCharWidth();
        if (natural > 0)
            font.setStretch(std::clamp(desc.width * 100 / natural, 1, 4000));
    }
    return font;
}

reports::FontDesc PainterCanvas::fromQFont(const QFont& font, int dpiY) {
    reports::FontDesc desc;
    // pixelSize() is -1 for a font sized in points, which is then converted: 12 points at 96 dpi
    // are 12 * 96 / 72 = 16 pixels, stored as -16. toQFont reads that back as a pixel size of 16.
    int pixels = font.pixelSize();
    if (pixels <= 0 && font.pointSizeF() > 0)
        pixels = static_cast<int>(std::lround(font.pointSizeF() * dpiY / 72.0));
    desc.height = -std::max(1, pixels);
    desc.weight = std::clamp(static_cast<int>(font.weight()), 1, 1000);
    desc.italic = font.italic();
    desc.underline = font.underline();
    desc.face = font.family().toStdString();
    std::uint8_t family = 0;
    switch (font.styleHint()) {
    case QFont::Serif:
        family = reports::kFamilyRoman;
        break;
    case QFont::SansSerif:
        family = reports::kFamilySwiss;
        break;
    case QFont::Monospace:
    case QFont::TypeWriter:
        family = reports::kFamilyModern;
        break;
    case QFont::Cursive:
        family = reports::kFamilyScript;
        break;
    case QFont::Decorative:
        family = reports::kFamilyDecorative;
        break;
    default:
        break;
    }
    // Low bits: 1 fixed pitch, 2 variable pitch.
    desc.pitchAndFamily = static_cast<std::uint8_t>(family | (font.fixedPitch() ? 1 : 2));
    return desc;
}

void PainterCanvas::setQFont(const QFont& font) {
    font_ = font;
    metrics_ = QFontMetrics(font_, painter_.device());
    painter_.setFont(font_);
}

void PainterCanvas::setFont(const reports::FontDesc& font) {
    setQFont(toQFont(font, painter_.device()));
}

reports::TextMetrics PainterCanvas::textMetrics() const {
    reports::TextMetrics m;
    m.ascent = metrics_.ascent();
    m.descent = metrics_.descent();
    m.height = m.ascent + m.descent;
    m.averageCharWidth = metrics_.averageCharWidth();
    return m;
}

int PainterCanvas::textWidth(std::string_view text) const {
    return metrics_.horizontalAdvance(toQString(text));
}

void PainterCanvas::setTextColour(reports::Colour colour) {
    textColour_ = toQColor(colour);
}

void PainterCanvas::setBackgroundMode(reports::BackgroundMode mode) {
    opaque_ = mode == reports::BackgroundMode::Opaque;
}

void PainterCanvas::drawText(reports::Point at, std::string_view text, reports::HAlign h,
                             reports::VAlign v) {
    if (text.empty())
        return;
    const QString s = toQString(text);
    // Laying the text out is most of what a text costs; its width is only needed to align it
    // or to paint its cell, which a left-aligned transparent text (most of a list) does not.
    const bool needsWidth = opaque_ || h != reports::HAlign::Left;
    const int width = needsWidth ? metrics_.horizontalAdvance(s) : 0;
    int x = at.x;
    if (h == reports::HAlign::Centre)
        x -= width / 2;
    else if (h == reports::HAlign::Right)
        x -= width;
    const int ascent = metrics_.ascent();
    const int descent = metrics_.descent();
    int baseline = at.y;
    if (v == reports::VAlign::Top)
        baseline += ascent;
    else if (v == reports::VAlign::Bottom)
        baseline -= descent;

    if (opaque_)
        painter_.fillRect(QRect(x, baseline - ascent, width, ascent + descent), Qt::white);
    // The painter keeps the text colour as its pen until a line or box needs the canvas pen:
    // going back and forth for every text would write both pens into the PDF for each one.
    painter_.setPen(textColour_);
    painter_.drawText(QPoint(x, baseline), s);
}

int PainterCanvas::drawWrappedText(const reports::Rect& rect, std::string_view text,
                                   reports::HAlign h, bool calcOnly) {
    if (text.empty())
        return 0;
    const QString s = toQString(text);
    // Lines past the bottom are drawn, as the letters expect.
    const int flags =
        static_cast<int>(Qt::TextWordWrap | Qt::TextDontClip | Qt::AlignTop | hFlag(h));
    const QRect box(rect.left, rect.top, std::max(1, rect.width()), std::max(0, rect.height()));
    const QRect needed = metrics_.boundingRect(box, flags, s);
    if (calcOnly)
        return needed.height();
    if (opaque_)
        painter_.fillRect(needed, Qt::white);
    painter_.setPen(textColour_);
    painter_.drawText(box, flags, s);
    return needed.height();
}

void PainterCanvas::setPen(reports::Colour colour, int width) {
    // A width of 0 would give a cosmetic pen in Qt, which ignores the painter's scaling, so the
    // least width is 1.
    pen_ = QPen(toQColor(colour), std::max(1, width), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter_.setPen(pen_);
}

void PainterCanvas::drawLine(reports::Point from, reports::Point to) {
    painter_.setPen(pen_);
    painter_.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void PainterCanvas::drawRect(const reports::Rect& rect) {
    if (rect.empty())
        return;
    const int w = std::max(1, pen_.width());
    // A rectangle no wider or higher than the pen has no inside left; the inset below would give a
    // size of zero or less, so it is filled in the pen's colour instead.
    if (rect.width() <= w || rect.height() <= w) {
        painter_.fillRect(toQRect(rect), pen_.color());
        return;
    }
    // The stroke runs along the middle of the pen, so move it in by half a pen to stay inside.
    const double half = w / 2.0;
    painter_.setPen(pen_);
    painter_.setBrush(Qt::NoBrush);
    // With left 10, width 100 and a pen of 3, the path starts at 11.5 and is 97 wide, so the
    // stroke covers exactly 10 to 110.
    painter_.drawRect(
        QRectF(rect.left + half, rect.top + half, rect.width() - w, rect.height() - w));
}

void PainterCanvas::fillRect(const reports::Rect& rect, reports::Colour colour) {
    if (!rect.empty())
        painter_.fillRect(toQRect(rect), toQColor(colour));
}

// False means there is no file name or the image could not be loaded. An image that loads but has
// an empty rectangle still counts as success, with nothing drawn. The picture is stretched to the
// rectangle without keeping its proportions, and the file is read again at each call.
bool PainterCanvas::drawPicture(const std::string& fileName, const reports::Rect& rect) {
    if (fileName.empty())
        return false;
    const QImage image(toQString(fileName));
    if (image.isNull())
        return false;
    if (rect.empty())
        return true;
    const bool smooth = painter_.testRenderHint(QPainter::SmoothPixmapTransform);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawImage(toQRect(rect), image);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    return true;
}

void PainterCanvas::applyClip() {
    // No value means no clip at all, which differs from an empty region, where nothing may be
    // drawn.
    if (!clip_) {
        painter_.setClipping(false);
        return;
    }
    const QTransform transform = painter_.transform();
    // setClipRegion reads its region through the current transform. As clip_ is already in device
    // pixels, the transform is taken away for the call and then put back; otherwise the offset
    // would count twice.
    painter_.resetTransform();
    painter_.setClipRegion(*clip_);
    painter_.setTransform(transform);
}

// Each push needs its own popClip. The previous clip is stacked even when there was none, and the
// new one is intersected with it, so a nested clip can only narrow. After a translate of (0,
// 1056), a rectangle from y 10 to 60 is kept as 1066 to 1116.
void PainterCanvas::pushClip(const reports::Rect& rect) {
    clipStack_.push_back(clip_);
    const QRegion device(painter_.transform().mapRect(toQRect(rect)));
    clip_ = clip_ ? clip_->intersected(device) : device;
    applyClip();
}

void PainterCanvas::popClip() {
    // A pop without a push changes nothing, so the clip the painter came with stays in force.
    if (clipStack_.empty())
        return;
    clip_ = clipStack_.back();
    clipStack_.pop_back();
    applyClip();
}

// Adds to the offset already in force. It is not stacked: the caller takes it back with the
// opposite offset, or it lasts until the destructor restores the painter.
void PainterCanvas::translate(int dx, int dy) {
    painter_.translate(dx, dy);
}

} // namespace zelvo::ui
