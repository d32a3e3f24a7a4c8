// The Qt canvas: fonts, metrics, fills, pictures and clips on images, and whole pages in PDF.
#include "ui/platform/qt_text.hpp"
#include "ui/reports/painter_canvas.hpp"

#include "data/settings.hpp"
#include "platform/clock.hpp"
#include "reports/report_fonts.hpp"
#include "reports/report_layout.hpp"
#include "reports/title_band.hpp"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace zelvo;
using reports::BackgroundMode;
using reports::HAlign;
using reports::VAlign;

namespace {

// Report fonts are described for a 96-dpi screen and scaled from there to the canvas, so the
// heights expected below depend on this value.
const reports::ScreenContext kScreen{{96, 96}};
// The printed stamp takes its date from this clock, so the PDF test can expect "05 Dez 2024" on
// whatever day it runs.
const platform::FixedClock kClock({2024, 12, 5});

// An 8 × 11 inch page at the given resolution, white.
QImage pageImage(int dpi, int heightInches = 11) {
    // At 100 dpi the default page is 800 × 1100 pixels. Tests that need only a strip pass a
    // smaller height in inches.
    QImage image(8 * dpi, heightInches * dpi, QImage::Format_RGB32);
    // QImage keeps its resolution per metre, and an inch is 0.0254 m. Adding 0.5 rounds to
    // nearest: 96 dpi gives 3779.53, stored as 3780 where plain truncation would store 3779.
    const int dotsPerMetre = static_cast<int>(dpi / 0.0254 + 0.5);
    // A painter on the image reports its resolution from these two values. Without them the canvas
    // would see Qt's default instead of the requested dpi, and every scaled font and margin would
    // change.
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // A new QImage has undefined contents, so the fill must come before any pixel is drawn or
    // compared.
    image.fill(Qt::white);
    return image;
}

// An image drawn on through the canvas; finish() ends the drawing so the pixels can be read.
class ImageDrawing {
public:
    // The painter and canvas are created in the body, in this order, because the painter needs the
    // finished image and the canvas needs the painter.
    ImageDrawing(int dpi, int heightInches) : image_(pageImage(dpi, heightInches)) {
        painter_.emplace(&image_);
        canvas_.emplace(*painter_);
    }
    // Valid only until finish(), which empties the optional dereferenced here. Take metrics and
    // widths from the canvas before that.
    ui::PainterCanvas& canvas() { return *canvas_; }
    // The canvas goes before the painter it was built on, and the painter must end before the
    // image is read. The returned reference lives only as long as this object.
    const QImage& finish() {
        canvas_.reset();
        painter_.reset();
        return image_;
    }

private:
    // The declaration order matters: members are destroyed in reverse, so the canvas goes first,
    // then the painter, then the image, even when a failed check leaves the test before finish().
    QImage image_;
    std::optional<QPainter> painter_;
    std::optional<ui::PainterCanvas> canvas_;
};

// The layout of page `index`, as a renderer builds it.
reports::ReportLayout layoutFor(const reports::Canvas& canvas, const data::Settings& settings,
                                int index) {
    // The order counts: margins() is the step that is given the canvas, and the resolution it
    // brings into the layout is needed for the row height below.
    reports::ReportLayout layout;
    reports::margins(layout, canvas, settings);
    reports::standardColumns(layout, settings);
    // A quarter of an inch per row: 25 pixels at 100 dpi, 75 at 300 dpi.
    layout.rowHeight = layout.resolutionY / 4;
    // Pages lie one below the other in a single canvas space, and the index selects how far down
    // this page starts. Page 0 and page 1 can therefore be drawn on the same canvas.
    layout.pageTop = reports::pageTopOf(layout, index);
    return layout;
}

// A page as the reports draw it: title band, then a few rows below it.
void drawPage(reports::Canvas& canvas, const data::Settings& settings,
              const reports::ReportFonts& fonts, int index, const QString& title,
              const QStringList& rows) {
    // The layout is built afresh for each page, so the cursor that moves below never carries over
    // from one page to the next.
    reports::ReportLayout layout = layoutFor(canvas, settings, index);
    reports::drawTitleBand(canvas, layout, kScreen, fonts, settings, kClock,
                           title.toUtf8().toStdString());
    // Selected after the title band so that the rows use this font whatever font the band left on
    // the canvas.
    canvas.setFont(fonts.make(reports::FontRole::Speaker, canvas, kScreen));
    for (const QString& row : rows) {
        // Advanced before drawing because the text is placed by its bottom edge: the first row
        // ends one row height below where the band left the cursor.
        layout.cursor += layout.rowHeight;
        canvas.drawTextBottom({layout.leftX, layout.pageTop + layout.rowOriginY + layout.cursor},
                              row.toUtf8().toStdString());
    }
}

// ok tells a failed conversion from a PDF that simply holds no text; both would leave text empty.
struct PdfText {
    QString text;
    bool ok = false;
};

PdfText pdfToText(const QString& pdf) {
    // Searches the PATH. When the tool is absent the result comes back with ok false, so callers
    // check for the tool first if they want to skip rather than fail.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    PdfText result;
    if (tool.isEmpty())
        return result;
    QProcess process;
    // The final "-" sends the text to standard output, and the forced UTF-8 matches the decoding
    // below, which the umlauts depend on.
    process.start(tool,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // waitForFinished() is false both when the tool could not start and when it runs longer than
    // 30 seconds, so one condition covers these cases along with a non-zero exit code.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return result;
    result.text = QString::fromUtf8(process.readAllStandardOutput());
    result.ok = true;
    return result;
}

// Call it before a painter opens on the writer, so that the settings apply from the first page.
// With no margins at 300 dpi the sheet is 2400 × 3300 units and its origin is the paper's corner.
void setUpWriter(QPdfWriter& writer) {
    writer.setPageSize(QPageSize(QSizeF(8, 11), QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
}

// All three channels must lie near the same level, so a strong colour does not pass as grey. Level
// 192 with tolerance 8 accepts 184 to 200 in each channel.
bool isGrey(QRgb pixel, int level, int tolerance = 8) {
    return std::abs(qRed(pixel) - level) <= tolerance &&
           std::abs(qGreen(pixel) - level) <= tolerance &&
           std::abs(qBlue(pixel) - level) <= tolerance;
}

// True when some pixel of the rectangle is (nearly) of the grey level.
bool anyGrey(const QImage& image, const QRect& area, int level, int tolerance = 40) {
    // QRect's bottom() and right() are the last row and column inside it, hence <=. An empty
    // rectangle runs no iteration and gives false.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isGrey(image.pixel(x, y), level, tolerance))
                return true;
    return false;
}

} // namespace

class PainterCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void fontsMapToTheInstalledFaces();
    void fontDialogAnswersComeBackAsDescriptions();
    void textAlignsOnTopBaselineAndBottom();
    void opaqueTextPaintsItsCellWhite();
    void textColourAndPenStayApart();
    void wrappedTextMeasuresWhatItDraws();
    void clipsStayOnTheDeviceWhenTheOriginMoves();
    void picturesStretchAndMissingOnesFail();
    void titleBandStylesOnAnImage();
    void pdfCarriesTitleStampAndUmlauts();
    void twoPagesGiveTwoPdfPages();
};

// Checks the mapping from a font description to a QFont and the metrics that follow from it. A
// negative height is the character size in pixels, a positive one the whole cell.
void PainterCanvasTest::fontsMapToTheInstalledFaces() {
    // One inch of page is enough here: only the image's resolution matters for choosing fonts, and
    // nothing is drawn.
    QImage image = pageImage(300, 1);
    QPainter painter(&image);
    ui::PainterCanvas canvas(painter);
    QCOMPARE(canvas.resolution(), (reports::Resolution{300, 300}));

    const reports::FontDesc times = reports::makeFont(
        reports::defaultFont(reports::FontRole::Text, 0), canvas, kScreen); // -50 at 300 dpi
    // Scaling from the 96-dpi screen to 300 dpi multiplies by 3.125, so 50 pixels here correspond
    // to 16 on the screen.
    QCOMPARE(times.height, -50);
    const QFont serif = ui::PainterCanvas::toQFont(times, &image);
    QCOMPARE(serif.pixelSize(), 50);
    // QFontInfo names the face the system really found, while the QFont only repeats the request.
    // Machines without Times New Roman substitute another serif face, so both outcomes are
    // accepted.
    const QString serifFamily = QFontInfo(serif).family();
    QVERIFY2(serifFamily.contains(QStringLiteral("Serif")) ||
                 serifFamily == QStringLiteral("Times New Roman"),
             qPrintable(serifFamily));

    // The default is used without scaling because only its face and weight are examined.
    const QFont sans =
        ui::PainterCanvas::toQFont(reports::defaultFont(reports::FontRole::Heading, 0), &image);
    QVERIFY(QFontInfo(sans).bold());
    const QString sansFamily = QFontInfo(sans).family();
    QVERIFY2(sansFamily.contains(QStringLiteral("Sans")) || sansFamily == QStringLiteral("Arial"),
             qPrintable(sansFamily));
    QVERIFY(QFontInfo(ui::PainterCanvas::toQFont(reports::defaultFont(reports::FontRole::Talk, 0),
                                                 &image))
                .italic());

    canvas.setFont(times);
    const reports::TextMetrics m = canvas.textMetrics();
    // The height excludes any extra gap between lines; bottom alignment and wrapped heights below
    // rely on this sum.
    QCOMPARE(m.height, m.ascent + m.descent);
    // The cell of a 50-pixel font is at least as high as its character size. The upper limit
    // leaves room for the differing ascent and descent of substituted faces.
    QVERIFY2(m.height >= 50 && m.height <= 70, qPrintable(QString::number(m.height)));
    QVERIFY(canvas.textWidth("Grüße") > 0);
    // The single string also contains a space, so it must be wider than two separate words.
    // Umlauts read as single bytes would not show here, but the PDF test compares them as text.
    QVERIFY(canvas.textWidth("Grüße Grüße") > 2 * canvas.textWidth("Grüße"));

    // A positive height is the cell: ascent + descent come out at about that height.
    reports::FontDesc cell = times;
    cell.height = 60;
    canvas.setFont(cell);
    // Font sizes step in whole pixels, so the cell can miss 60 slightly; two pixels of difference
    // are allowed.
    QVERIFY2(std::abs(canvas.textMetrics().height - 60) <= 2,
             qPrintable(QString::number(canvas.textMetrics().height)));
}

// Takes a description through QFont and back, as happens when a font dialog is filled with a
// stored font and its answer is stored again.
void PainterCanvasTest::fontDialogAnswersComeBackAsDescriptions() {
    // The image's 96 dpi equals the dpi given to fromQFont(), so sizes return unscaled.
    QImage image = pageImage(96, 1);
    const reports::FontDesc heading = reports::defaultFont(reports::FontRole::Heading, 0);
    const QFont qfont = ui::PainterCanvas::toQFont(heading, &image);
    const reports::FontDesc back = ui::PainterCanvas::fromQFont(qfont, 96);
    QCOMPARE(back.height, -27);
    QCOMPARE(back.weight, 700);
    QCOMPARE(back.italic, false);
    // The requested name must come back, not that of the installed substitute. Otherwise opening
    // and accepting the dialog would replace the stored face.
    QCOMPARE(back.face, std::string("Arial"));
    // The mask keeps the upper four bits, which hold the family, and ignores the pitch in the
    // lower bits.
    QCOMPARE(back.pitchAndFamily & 0xF0, 0x10); // the family of the stored default survives
    // A dialog answer in points: 12 pt on a 96-dpi screen is 16 pixels.
    QFont points(QStringLiteral("Liberation Serif"));
    points.setPointSize(12);
    points.setItalic(true);
    // A QFont sized in points has no pixel size of its own, so the height has to be computed from
    // the dpi: 12 × 96 / 72 = 16. It is negative because it is a character size.
    const reports::FontDesc fromPoints = ui::PainterCanvas::fromQFont(points, 96);
    QCOMPARE(fromPoints.height, -16);
    QVERIFY(fromPoints.italic);
    // Three different channel values, so swapping red and blue in the conversion would be noticed.
    QCOMPARE(ui::fromQColor(QColor(10, 20, 30)), reports::rgb(10, 20, 30));
}

// Draws capitals at known anchor points and then searches the pixels for the rows and columns
// their ink reached. Capitals have no descenders, so their last row marks the baseline.
void PainterCanvasTest::textAlignsOnTopBaselineAndBottom() {
    ImageDrawing drawing(100, 2);
    ui::PainterCanvas& canvas = drawing.canvas();
    reports::FontDesc font;
    font.height = -40;
    font.face = "Arial";
    canvas.setFont(font);
    // Leaves the cell background undrawn, so the letters' ink is the only thing that changes the
    // white page.
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    // The metrics and the width have to be fetched now, since finish() takes the canvas away.
    const reports::TextMetrics m = canvas.textMetrics();
    const int width = canvas.textWidth("HHHH");

    // Top-aligned at y = 20, right-aligned at x = 700: ink lies below 20 and left of 700.
    canvas.drawText({700, 20}, "HHHH", HAlign::Right, VAlign::Top);
    // Bottom-aligned at y = 150, centred on 200.
    canvas.drawText({200, 150}, "HHHH", HAlign::Centre, VAlign::Bottom);
    const QImage& image = drawing.finish();

    // Gives the first and last row holding a pixel darker than mid-grey, or -1 for both when there
    // is none. The threshold passes over faint antialiased edges.
    auto inkRows = [&](const QRect& area) {
        int first = -1, last = -1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    if (first < 0)
                        first = y;
                    last = y;
                    // Leaves only the inner loop: one dark pixel settles the row, and the search
                    // goes on with the next one.
                    break;
                }
        return std::pair(first, last);
    };
    // The text should fill the columns from 700 - width to 699. Stopping at row 99 keeps the
    // second text out of the search.
    const auto [topFirst, topLast] = inkRows(QRect(700 - width, 0, width, 100));
    QVERIFY(topFirst >= 20 && topFirst <= 20 + m.ascent);
    QVERIFY(topLast <= 20 + m.ascent); // capitals end on the baseline
    // Nothing may be drawn right of the anchor. Starting at 701 leaves column 700 free for
    // antialiasing.
    QVERIFY(inkRows(QRect(701, 0, 99, 100)).first < 0);
    // Centring puts half the width on either side of x = 200; rows 100 to 198 hold this text
    // alone.
    const auto [bottomFirst, bottomLast] = inkRows(QRect(200 - width / 2, 100, width, 99));
    QVERIFY(bottomFirst >= 0);
    // Bottom alignment puts the cell's lower edge at 150, so the baseline is one descent higher.
    // With a descent of 9, for example, the ink would end near row 141.
    QVERIFY(std::abs(bottomLast - (150 - m.descent)) <= 2);
}

void PainterCanvasTest::opaqueTextPaintsItsCellWhite() {
    ImageDrawing drawing(100, 1);
    ui::PainterCanvas& canvas = drawing.canvas();
    // Black text on a black ground: the letters cannot be seen, so any white found later must come
    // from the cell's background.
    canvas.fillRect({0, 0, 800, 100}, reports::kBlack);
    reports::FontDesc font;
    font.height = -30;
    canvas.setFont(font);
    canvas.setTextColour(reports::kBlack);
    canvas.drawText({10, 10}, "iii", HAlign::Left, VAlign::Top); // opaque by default
    // Changes the mode alone. Font, colour and height stay the same, so a difference between the
    // two samples comes from the background mode.
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.drawText({400, 10}, "iii", HAlign::Left, VAlign::Top);
    // The cell's bottom-left corner, in the descent below the dotless part of "i".
    const int y = 10 + canvas.textMetrics().height - 2;
    const QImage& image = drawing.finish();
    // One pixel in from each text's left edge: white where the opaque cell was painted, still
    // black where the transparent text left the ground as it was.
    QVERIFY(isGrey(image.pixel(11, y), 255));
    QVERIFY(isGrey(image.pixel(401, y), 0));
}

// Text takes the text colour and lines the pen, in whatever order they come, however often.
void PainterCanvasTest::textColourAndPenStayApart() {
    ImageDrawing drawing(100, 3);
    ui::PainterCanvas& canvas = drawing.canvas();
    reports::FontDesc font;
    font.height = -40;
    canvas.setFont(font);
    canvas.setBackgroundMode(BackgroundMode::Transparent);
    canvas.setPen(reports::rgb(0, 0, 255), 6);
    canvas.setTextColour(reports::rgb(255, 0, 0));
    canvas.drawText({10, 10}, "HHHH", HAlign::Left, VAlign::Top);
    canvas.drawLine({10, 100}, {700, 100});
    canvas.drawText({10, 110}, "HHHH", HAlign::Left, VAlign::Top);
    canvas.drawRect({300, 110, 500, 190});
    canvas.setTextColour(reports::rgb(0, 160, 0));
    canvas.drawWrappedText({550, 110, 790, 190}, "HHHH", HAlign::Left);
    canvas.drawLine({10, 250}, {700, 250});
    const QImage& image = drawing.finish();

    const auto countColour = [&](const QRect& area, QRgb colour) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixel(x, y) == colour ? 1 : 0;
        return n;
    };
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb red = qRgb(255, 0, 0);
    // Both lines blue and 6 pixels wide, wherever they come among the texts.
    for (const int y : {100, 250}) {
        QCOMPARE(countColour(QRect(600, y - 5, 1, 11), blue), 6);
        QCOMPARE(image.pixel(50, y), blue);
    }
    // The box's left side and the texts' ink.
    QCOMPARE(countColour(QRect(295, 150, 20, 1), blue), 6);
    QVERIFY(countColour(QRect(10, 10, 250, 80), red) > 50);
    QVERIFY(countColour(QRect(10, 110, 250, 80), red) > 50);
    QCOMPARE(countColour(QRect(10, 10, 250, 80), blue), 0);
    QVERIFY(countColour(QRect(550, 110, 240, 80), qRgb(0, 160, 0)) > 50);
}

void PainterCanvasTest::wrappedTextMeasuresWhatItDraws() {
    ImageDrawing drawing(100, 3);
    ui::PainterCanvas& canvas = drawing.canvas();
    reports::FontDesc font;
    font.height = -16;
    font.face = "Times New Roman";
    canvas.setFont(font);
    const std::string paragraph =
        "Wir freuen uns über Deinen Besuch und danken Dir herzlich für Deine Bereitschaft, "
        "bei uns einen öffentlichen Vortrag zu halten. Die Zusammenkunft beginnt um 10:00 Uhr.";
    // The numbers are left, top, right and bottom: 200 pixels wide but only 20 high, far too low
    // for the paragraph, so the text has to run past the bottom.
    const reports::Rect narrow{20, 20, 220, 40};
    const int lineHeight = canvas.textMetrics().height;
    // The final true asks for the height without drawing. Only the width of the rectangle limits
    // the text.
    const int measured = canvas.drawWrappedText(narrow, paragraph, HAlign::Left, true);
    QVERIFY2(measured >= 4 * lineHeight, qPrintable(QString::number(measured)));
    // At 760 pixels instead of 200 the paragraph breaks into fewer lines, so the height must
    // shrink.
    QVERIFY(canvas.drawWrappedText({20, 20, 780, 40}, paragraph, HAlign::Left, true) < measured);
    // Empty text takes no height at all, not one blank line.
    QCOMPARE(canvas.drawWrappedText(narrow, "", HAlign::Left, true), 0);

    const int drawn = canvas.drawWrappedText(narrow, paragraph, HAlign::Left);
    // Measuring and drawing must break lines alike, or a caller that reserves the measured height
    // would see texts overlap or gaps appear.
    QCOMPARE(drawn, measured);
    const QImage& image = drawing.finish();
    // Not clipped to the rectangle: the last lines lie below its bottom.
    QVERIFY(anyGrey(image, QRect(20, 40 + lineHeight, 200, measured - 2 * lineHeight), 0));
    // Right of the narrow rectangle the page stays white. This also shows that the measuring call
    // with the 760-pixel rectangle drew nothing, since its lines would have crossed this area.
    QVERIFY(!anyGrey(image, QRect(300, 20, 400, 200), 0));
}

void PainterCanvasTest::clipsStayOnTheDeviceWhenTheOriginMoves() {
    QImage image = pageImage(100, 3);
    QPainter painter(&image);
    {
        ui::PainterCanvas canvas(painter);
        // The second 100-pixel band of the canvas shown at the top of the device.
        canvas.translate(0, -100);
        // The clip is given in canvas coordinates and fixed on the device when pushed: canvas rows
        // 100 to 200 become device rows 0 to 100.
        canvas.pushClip({0, 100, 400, 200});
        // Translations add up: -100 and 50 leave the canvas shifted by -50.
        canvas.translate(0, 50); // moving the origin later does not move the clip
        // Covers device rows -50 to 350 across the full width, so the red that remains visible
        // shows exactly the first clip.
        canvas.fillRect({0, 0, 800, 400}, reports::rgb(255, 0, 0));
        canvas.pushClip({0, 0, 100, 100}); // device (0, -50) .. (100, 50): intersects
        // The two clips meet in device (0, 0) to (100, 50), and only there does blue replace red.
        canvas.fillRect({0, 0, 800, 400}, reports::rgb(0, 0, 255));
        canvas.popClip();
        canvas.popClip();
        canvas.popClip();                                               // one too many does nothing
        // Lies outside both earlier clips, so it appears only if the pops have lifted them
        // completely.
        canvas.fillRect({700, 250, 800, 350}, reports::rgb(0, 255, 0)); // device y 200..300
    }
    painter.end();
    // The first two samples lie above and below device row 50, where the inner clip ends: blue
    // inside it, the earlier red beneath.
    QCOMPARE(image.pixel(50, 20), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(50, 70), qRgb(255, 0, 0));
    // The lower edge of a clip is exclusive: row 99 is the last one painted and row 100 is still
    // white.
    QCOMPARE(image.pixel(300, 99), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(300, 100), qRgb(255, 255, 255));
    // Beyond the clip's right edge at 400, although the red fill was 800 wide.
    QCOMPARE(image.pixel(450, 50), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(750, 250), qRgb(0, 255, 0));
}

void PainterCanvasTest::picturesStretchAndMissingOnesFail() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A square picture for a target of 700 × 100 pixels, so stretching and keeping the proportions
    // give clearly different results.
    QImage small(2, 2, QImage::Format_RGB32);
    small.fill(qRgb(200, 0, 0));
    // The space and umlauts in the name test the UTF-8 path that drawPicture() receives.
    const QString jpeg = dir.filePath(QStringLiteral("karte äöü.jpg"));
    QVERIFY(small.save(jpeg, "JPEG", 100));
    const QString broken = dir.filePath(QStringLiteral("kaputt.jpg"));
    {
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Begins like a JPEG but holds no image data, so the failure has to come from decoding and
        // not from the file name or a failed open.
        file.write("\xFF\xD8\xFF\xE0 not a picture");
    }

    ImageDrawing drawing(100, 2);
    ui::PainterCanvas& canvas = drawing.canvas();
    QVERIFY(canvas.drawPicture(jpeg.toUtf8().toStdString(), {25, 50, 725, 150}));
    // Broken, absent and unnamed pictures must each be reported by false. They share a target of
    // their own, so a stray mark from any of them shows up below.
    QVERIFY(!canvas.drawPicture(broken.toUtf8().toStdString(), {25, 150, 725, 190}));
    QVERIFY(!canvas.drawPicture(dir.filePath(QStringLiteral("fehlt.jpg")).toUtf8().toStdString(),
                                {25, 150, 725, 190}));
    QVERIFY(!canvas.drawPicture("", {25, 150, 725, 190}));
    const QImage& image = drawing.finish();
    // JPEG is lossy, so the channels are compared with limits instead of the exact 200 and 0.
    QVERIFY(qRed(image.pixel(400, 100)) > 150 && qGreen(image.pixel(400, 100)) < 60);
    // Close to the lower right corner of the target. With its proportions kept, the square would
    // be only 100 pixels wide and could not fill both this point and the middle.
    QVERIFY(qRed(image.pixel(720, 145)) > 150);
    QCOMPARE(image.pixel(400, 170), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(20, 100), qRgb(255, 255, 255));
}

// Draws the same page once per line style and samples chosen pixels of the band. The top of each
// page is also collected on one sheet for viewing.
void PainterCanvasTest::titleBandStylesOnAnImage() {
    // At 100 dpi with margins 50/20: baseline 83, box from x 19 to 790, bottom 84.
    struct Style {
        int lines;
        reports::Colour colour;
        QRgb box; // inside the box, away from the text
        int text; // grey level of the title's ink
    };
    // Style 4 appears twice because it fills the box with the line colour and picks the ink by
    // contrast: white on dark blue, black on yellow.
    const Style styles[] = {
        {0, reports::kLightGrey, qRgb(255, 255, 255), 0},
        {1, reports::kLightGrey, qRgb(192, 192, 192), 0},
        {2, reports::kLightGrey, qRgb(0, 0, 0), 255},
        {3, reports::kLightGrey, qRgb(255, 255, 255), 0},
        {4, reports::rgb(0, 0, 128), qRgb(0, 0, 128), 255},
        {4, reports::rgb(255, 255, 0), qRgb(255, 255, 0), 0},
    };
    const int bandHeight = 130;
    // One strip per table row, 6 × 130 = 780 pixels high; it grows with the table.
    QImage sheet(800, bandHeight * static_cast<int>(std::size(styles)), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter sheetPainter(&sheet);
    QImage lastPage;

    for (std::size_t i = 0; i < std::size(styles); ++i) {
        const Style& s = styles[i];
        // Fresh settings for each style, so nothing set for one can influence the next.
        data::Settings settings;
        settings.lines = static_cast<std::uint8_t>(s.lines);
        settings.lineColour = s.colour;
        settings.printDate = 1;
        reports::ReportFonts fonts("Deu");
        QImage page = pageImage(100);
        QPainter painter(&page);
        {
            ui::PainterCanvas canvas(painter);
            drawPage(canvas, settings, fonts, 0, QStringLiteral("Planung Öffentliche Vorträge"),
                     {QStringLiteral("Grüße aus Köln – Straße")});
        }
        // The canvas has ended with its block; now the painter must end too before the page is
        // copied and its pixels are read.
        painter.end();
        // Copies the top 130 rows of the page to strip i: the third style, i = 2, starts at y =
        // 260.
        sheetPainter.drawImage(0, static_cast<int>(i) * bandHeight, page, 0, 0, 800, bandHeight);
        lastPage = page;

        const QString what = QStringLiteral("style %1").arg(s.lines);
        // Left of the title but inside the box, where only the fill can show. Flat fills are not
        // antialiased, so the colour must match exactly.
        QVERIFY2(page.pixel(30, 75) == s.box, qPrintable(what));
        if (s.lines == 3) {
            // One line along the bottom (moved up a pixel), none inside.
            QVERIFY2(isGrey(page.pixel(30, 83), 0), qPrintable(what));
            QVERIFY2(isGrey(page.pixel(30, 84), 255), qPrintable(what));
        }
        if (s.lines == 1 || s.lines == 2) {
            QVERIFY2(isGrey(page.pixel(19, 75), 0), qPrintable(what)); // the black outline
            QVERIFY2(isGrey(page.pixel(18, 75), 255), qPrintable(what));
        }
        // The area where the title stands. Its ink is searched for at the grey level from the
        // table, so white text on a dark box is found as well.
        QVERIFY2(anyGrey(page, QRect(250, 55, 300, 27), s.text), qPrintable(what));
        // The stamp needs a printer; 100 dpi is one, so it stands at the top right.
        // Small antialiased glyphs: dark enough rather than black.
        QVERIFY2(anyGrey(page, QRect(650, 0, 125, 12), 0, 120), qPrintable(what));
    }
    sheetPainter.end();

    // Pictures are kept only when this variable names a folder; otherwise the test leaves no files
    // behind.
    const QByteArray screens = qgetenv("ZELVO_SCREENS_DIR");
    if (!screens.isEmpty()) {
        const QString folder = QString::fromLocal8Bit(screens);
        QDir().mkpath(folder);
        QVERIFY(sheet.save(folder + QStringLiteral("/title_band_styles.png")));
        QVERIFY(lastPage.save(folder + QStringLiteral("/title_band_page.png")));
    }
}

// Writes a real page and reads its text back with an outside tool, which shows that the letters
// are stored as text and that umlauts survive.
void PainterCanvasTest::pdfCarriesTitleStampAndUmlauts() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("planung.pdf"));
    {
        // The block matters: the file is complete only when the painter has ended and the writer
        // is gone, and pdfToText() reads it after that.
        QPdfWriter writer(pdf);
        setUpWriter(writer);
        QPainter painter(&writer);
        ui::PainterCanvas canvas(painter);
        QCOMPARE(canvas.resolution(), (reports::Resolution{300, 300}));
        data::Settings settings;
        settings.lines = 2;
        settings.printDate = 1;
        reports::ReportFonts fonts("Deu");
        drawPage(canvas, settings, fonts, 0, QStringLiteral("Planung Öffentliche Vorträge"),
                 {QStringLiteral("Grüße aus Köln"), QStringLiteral("Straße der Einheit")});
    }
    const PdfText out = pdfToText(pdf);
    QVERIFY(out.ok);
    QVERIFY2(out.text.contains(QStringLiteral("Planung Öffentliche Vorträge")),
             qPrintable(out.text));
    QVERIFY2(out.text.contains(QStringLiteral("Grüße aus Köln")), qPrintable(out.text));
    QVERIFY2(out.text.contains(QStringLiteral("Straße der Einheit")), qPrintable(out.text));
    QVERIFY2(out.text.contains(QStringLiteral("Gedruckt 05 Dez 2024")), qPrintable(out.text));
    // pdftotext ends each page with a form feed, so one of them means exactly one page.
    QCOMPARE(out.text.count(QLatin1Char('\f')), 1);
}

void PainterCanvasTest::twoPagesGiveTwoPdfPages() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("zwei.pdf"));
    {
        QPdfWriter writer(pdf);
        setUpWriter(writer);
        QPainter painter(&writer);
        data::Settings settings;
        settings.lines = 3;
        reports::ReportFonts fonts("Deu");
        // The height of one sheet in device units, 3300. It must equal the paper height from
        // setUpWriter(), or the second page would not start at the top.
        const int bandHeight = 11 * 300;
        // Both pages drawn on each sheet, clipped to the sheet's band and the band shifted to
        // the top of the paper: the clip alone keeps the other page off the sheet.
        for (int page = 1; page <= 2; ++page) {
            // The painter already stands on the first page when it opens; calling newPage() for it
            // too would put a blank sheet in front.
            if (page > 1)
                QVERIFY(writer.newPage());
            ui::PainterCanvas canvas(painter);
            // For sheet 2 this shifts the canvas up by 3300, so its rows 3300 to 6600 fall on the
            // paper.
            canvas.translate(0, -(page - 1) * bandHeight);
            // Pushed after the shift because the clip is in canvas coordinates. For sheet 2 it
            // runs from 3300 to 6600, which is the whole paper.
            canvas.pushClip({0, (page - 1) * bandHeight, 8 * 300, page * bandHeight});
            drawPage(canvas, settings, fonts, 0, QStringLiteral("Seite eins Übersicht"),
                     {QStringLiteral("erste Zeile")});
            drawPage(canvas, settings, fonts, 1, QStringLiteral("Seite zwei Übersicht"),
                     {QStringLiteral("zweite Zeile")});
            canvas.popClip();
        }
    }
    const QByteArray screens = qgetenv("ZELVO_SCREENS_DIR");
    if (!screens.isEmpty()) {
        const QString kept = QString::fromLocal8Bit(screens) + QStringLiteral("/two_pages.pdf");
        // QFile::copy() refuses to overwrite, so a file kept from an earlier run has to be removed
        // first.
        QFile::remove(kept);
        QVERIFY(QDir().mkpath(QString::fromLocal8Bit(screens)) && QFile::copy(pdf, kept));
    }
    const PdfText out = pdfToText(pdf);
    QVERIFY(out.ok);
    // The form feed after the last page would leave an empty last part; skipping empty parts makes
    // the indexes match the pages.
    const QStringList pages = out.text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(out.text.count(QLatin1Char('\f')), 2);
    // value() gives an empty string when there are too few pages, so the check fails with the text
    // shown instead of stopping the program.
    QVERIFY2(pages.value(0).contains(QStringLiteral("Seite eins Übersicht")), qPrintable(out.text));
    QVERIFY2(pages.value(1).contains(QStringLiteral("Seite zwei Übersicht")), qPrintable(out.text));
    QVERIFY2(pages.value(1).contains(QStringLiteral("zweite Zeile")), qPrintable(out.text));
    // Each page shows only its own band.
    QVERIFY2(!pages.value(0).contains(QStringLiteral("zwei")), qPrintable(out.text));
    // The word "eins" occurs only in the first title. The check before this one covers the second
    // page's title and its row, since "zweite" contains "zwei".
    QVERIFY2(!pages.value(1).contains(QStringLiteral("eins")), qPrintable(out.text));
}

// Supplies main() with the application object that fonts need. The .moc file is included because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PainterCanvasTest)
#include "painter_canvas_test.moc"
