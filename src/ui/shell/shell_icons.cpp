#include "ui/shell/shell_icons.hpp"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "shell/command_table.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

namespace {

// All coordinates in the paint functions assume this grid. At size 16 the factor is 0.5, so a tile
// reaching from 2 to 30 lands on pixels 1 to 15.
constexpr int kSize = 32; // drawn large, scaled down by the toolbar

using Painter = void (*)(QPainter&);

QIcon draw(Painter paint) {
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pm(size, size);
        // A new pixmap has undefined content, so it is cleared before painting.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // The casts matter: as integers 16 / 32 would be 0 and the picture would vanish.
        p.scale(static_cast<double>(size) / kSize, static_cast<double>(size) / kSize);
        paint(p);
        // Painting has to be finished before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

// Leaves its pen and brush set on the painter, so callers choose their own before drawing on. The
// outline is the fill colour at 1/1.4 of its brightness.
void tile(QPainter& p, const QColor& colour) {
    p.setPen(QPen(colour.darker(140), 1.5));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
}

// Centres the text in the same square that tile() fills. The font size is in pixels of the grid
// and so scales with the icon; two or more characters get the smaller size to fit.
void letter(QPainter& p, const QString& text, const QColor& colour) {
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(text.size() > 1 ? 13 : 18);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, text);
}

// The summary: a week column in the planning colours beside the grid lines.
void paintSummary(QPainter& p) {
    tile(p, QColor(250, 250, 250));
    const QColor rows[] = {QColor(128, 255, 128), QColor(255, 255, 87), QColor(255, 150, 150),
                           QColor(135, 220, 255), QColor(128, 255, 128)};
    p.setPen(Qt::NoPen);
    // Rows are 4.2 apart and 3.6 high, leaving a gap of 0.6. The last one runs from 22.8 to 26.4,
    // still inside the tile.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(rows[i]);
        p.drawRect(QRectF(5, 6 + i * 4.2, 7, 3.6));
    }
    p.setPen(QPen(QColor(90, 90, 90), 1));
    for (int i = 0; i < 5; ++i) {
        // 7.8 is the middle of the first row (6 + 3.6 / 2), so each line meets its coloured field
        // at half height.
        const double y = 7.8 + i * 4.2;
        p.drawLine(QPointF(14, y), QPointF(27, y));
    }
}

// The talk catalogue: a closed book.
void paintTalks(QPainter& p) {
    p.setPen(QPen(QColor(60, 40, 20), 1.5));
    p.setBrush(QColor(170, 90, 40));
    p.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
    // The darker strip over the left edge is the spine.
    p.setBrush(QColor(120, 60, 25));
    p.drawRect(QRectF(6, 3, 4, 26));
    p.setPen(QPen(QColor(255, 235, 200), 1.5));
    p.drawLine(QPointF(13, 10), QPointF(23, 10));
    p.drawLine(QPointF(13, 14), QPointF(21, 14));
}

// A sheet of paper with text lines, the base of the print and preview images.
void paintSheet(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    // The text lines follow the height of the sheet: from 2 to 14, as for the printer, there are
    // two, at 6 and 9.5; from 2 to 26, as for the preview, there are six.
    for (double y = r.top() + 4; y < r.bottom() - 2; y += 3.5) {
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    }
}

// Back to the console: an arrow pointing left onto the console's buttons.
void paintBackToConsole(QPainter& p) {
    tile(p, QColor(225, 232, 242));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 165, 190));
    for (int i = 0; i < 3; ++i) {
        p.drawRect(QRectF(19, 7 + i * 6.5, 8, 4.5));
    }
    QPainterPath arrow;
    arrow.moveTo(4, 16);
    arrow.lineTo(12, 8);
    arrow.lineTo(12, 12.5);
    arrow.lineTo(17, 12.5);
    arrow.lineTo(17, 19.5);
    arrow.lineTo(12, 19.5);
    arrow.lineTo(12, 24);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(20, 70, 140), 1));
    p.setBrush(QColor(60, 120, 200));
    p.drawPath(arrow);
}

// A printer with a sheet coming out of it.
void paintPrint(QPainter& p) {
    // The sheet reaches down to 14 and the printer body starts at 12, so the body must be drawn
    // second to make the paper seem to stick out.
    paintSheet(p, QRectF(9, 2, 14, 12));
    p.setPen(QPen(QColor(50, 50, 50), 1.2));
    p.setBrush(QColor(150, 150, 155));
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    p.setBrush(QColor(90, 90, 95));
    p.drawRect(QRectF(7, 20, 18, 9));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 23, 14, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 200, 80));
    p.drawEllipse(QRectF(24, 15, 3, 3));
}

// Backup: a floppy disk with an arrow going into it.
void paintBackup(QPainter& p) {
    p.setPen(QPen(QColor(20, 40, 80), 1.2));
    p.setBrush(QColor(50, 90, 160));
    QPainterPath disk;
    disk.moveTo(4, 4);
    disk.lineTo(24, 4);
    disk.lineTo(28, 8);
    disk.lineTo(28, 28);
    disk.lineTo(4, 28);
    disk.closeSubpath();
    p.drawPath(disk);
    p.setBrush(QColor(220, 225, 232));
    p.drawRect(QRectF(9, 4, 13, 8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 17, 16, 11));
    QPainterPath arrow;
    arrow.moveTo(16, 27);
    arrow.lineTo(11, 21);
    arrow.lineTo(14, 21);
    arrow.lineTo(14, 14);
    arrow.lineTo(18, 14);
    arrow.lineTo(18, 21);
    arrow.lineTo(21, 21);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(20, 100, 30), 1));
    p.setBrush(QColor(60, 180, 70));
    p.drawPath(arrow);
}

// A page under a magnifying glass.
void paintPreview(QPainter& p) {
    paintSheet(p, QRectF(4, 2, 18, 24));
    p.setPen(QPen(QColor(60, 40, 20), 3));
    // The handle goes first so that the rim of the lens covers its end. The lens has a
    // half-transparent fill, which lets the sheet show through.
    p.drawLine(QPointF(22, 22), QPointF(29, 29));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(200, 225, 255, 170));
    p.drawEllipse(QRectF(11, 11, 13, 13));
}

void paintAbout(QPainter& p) {
    p.setPen(QPen(QColor(20, 70, 140), 1.5));
    p.setBrush(QColor(60, 120, 200));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    letter(p, QStringLiteral("i"), Qt::white);
}

// Context help: an arrow with a question mark.
void paintContextHelp(QPainter& p) {
    QPainterPath arrow;
    arrow.moveTo(4, 3);
    arrow.lineTo(4, 22);
    arrow.lineTo(9, 17);
    arrow.lineTo(12, 25);
    arrow.lineTo(15, 24);
    arrow.lineTo(12, 16);
    arrow.lineTo(18, 16);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    // letter() would centre the mark on the whole icon; here it belongs to the right of the arrow,
    // so it gets its own rectangle.
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(18);
    p.setFont(f);
    p.setPen(QColor(20, 70, 140));
    p.drawText(QRectF(15, 2, 16, 24), Qt::AlignCenter, QStringLiteral("?"));
}

void paintProgram(QPainter& p) {
    tile(p, QColor(40, 90, 160));
    // A lectern under the initial.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 200, 140));
    p.drawRect(QRectF(10, 22, 12, 4));
    letter(p, QStringLiteral("Z"), Qt::white);
}

// Drops the & that marks a menu shortcut, so "&Print" gives "P". An empty caption gives a question
// mark, so the tile is not left blank.
QString initials(std::string_view caption) {
    QString text = toQString(caption);
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    return text.isEmpty() ? QStringLiteral("?") : text.left(1).toUpper();
}

} // namespace

QIcon programIcon() {
    return draw(paintProgram);
}

QIcon commandIcon(int commandId) {
    switch (commandId) {
    case shell::cmd::kBackToConsole:
        return draw(paintBackToConsole);
    case shell::cmd::kBackup:
        return draw(paintBackup);
    case shell::cmd::kPrint:
        return draw(paintPrint);
    case shell::cmd::kPrintPreview:
        return draw(paintPreview);
    case shell::cmd::kPlanSummary:
        return draw(paintSummary);
    case shell::cmd::kEditTalks:
        return draw(paintTalks);
    case shell::cmd::kAbout:
        return draw(paintAbout);
    case shell::cmd::kContextHelp:
        return draw(paintContextHelp);
    default:
        break;
    }
    const shell::Command* c = shell::findCommand(commandId);
    const QString text = initials(c != nullptr ? c->caption : std::string_view{});
    QIcon icon;
    for (int size : {16, 24, 32}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(static_cast<double>(size) / kSize, static_cast<double>(size) / kSize);
        tile(p, QColor(225, 232, 242));
        letter(p, text, QColor(30, 50, 90));
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace zelvo::ui
