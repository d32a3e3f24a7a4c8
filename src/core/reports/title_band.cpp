/*
 * Draws the head of a report page: a right-aligned print stamp for printers when the settings ask
 * for it, then the centred title over a band styled by the settings. drawTitleBand runs the
 * sequence; titleStyle picks the look, bandRect gives the box, and drawBandBox paints it and
 * reports how text must be drawn over it. The heading font has to be selected before the band is
 * measured, and the canvas's background mode and text colour are reset at the end for whatever is
 * drawn next.
 */
#include "reports/title_band.hpp"

#include "text/strings.hpp"

#include <cstdio>

namespace zelvo::reports {

namespace {

// The twelve names have consecutive ids, so March is 1215 + 3 - 1 = 1217.
constexpr int kFirstShortMonthId = 1215; // "Jan" .. "Dez"

void drawStamp(Canvas& canvas, const ReportLayout& layout, const ScreenContext& context,
               const ReportFonts& fonts, const platform::Clock& clock) {
    const FontDesc stamp = fixedFont(FixedFont::Stamp, fonts.languageTag());
    canvas.setFont(makeFont(stamp, canvas, context));
    canvas.setTextColour(kBlack);
    // The text ends here: with resolutionX 600, 4800 - 150 = 4650.
    const int right = 8 * layout.resolutionX - layout.resolutionX / 4;
    canvas.drawText({right, layout.pageTop}, printedStampText(clock.today()), HAlign::Right,
                    VAlign::Top);
}

} // namespace

TitleStyle titleStyle(const data::Settings& settings) {
    switch (settings.lines) {
    case 1:
        return TitleStyle::Grey;
    case 2:
        return TitleStyle::Black;
    case 3:
        return TitleStyle::Lines;
    case 4:
        return settings.lineColour == 0 ? TitleStyle::Plain : TitleStyle::Coloured;
    default:
        return TitleStyle::Plain;
    }
}

Rect bandRect(const ReportLayout& layout, const data::Settings& settings, int top, int bottom) {
    const int d = layout.resolutionY;
    const int leftM = d * settings.leftMargin / 100;
    // With d 600 and a left margin of 25, leftM is 150, so the box runs from centreX - 2256 to
    // centreX + 2370.
    return {layout.centreX - 4 * d - d / 90 + leftM, top,
            layout.centreX + 4 * d - 3 * d / 10 + leftM, bottom};
}

BandLook drawBandBox(Canvas& canvas, TitleStyle style, Colour titleColour, const Rect& rect) {
    BandLook look;
    if (style == TitleStyle::Plain)
        return look;
    canvas.setPen(kBlack, 1);
    if (style == TitleStyle::Lines) {
        const Rect up = rect.translated(0, -1);
        canvas.drawLine({up.left, up.bottom}, {up.right, up.bottom});
        canvas.drawLine({up.left, up.top}, {up.right, up.top});
        // Both flags stay false because nothing was filled: the title keeps the heading colour.
        return look;
    }
    const Colour fill = style == TitleStyle::Grey    ? kLightGrey
                        : style == TitleStyle::Black ? kBlack
                                                     : titleColour;
    // Fill before outline, or the fill could cover the black border.
    canvas.fillRect(rect, fill);
    canvas.drawRect(rect);
    look.transparentText = true;
    look.whiteText = style == TitleStyle::Black || (style == TitleStyle::Coloured && dark(fill));
    return look;
}

std::string printedStampText(platform::LocalDate date) {
    // A month outside 1 to 12 is shown as January, which keeps the string id within the twelve
    // names.
    const int month = date.month >= 1 && date.month <= 12 ? date.month : 1;
    const std::string& name = text::str(kFirstShortMonthId + month - 1);
    char digits[32];
    std::snprintf(digits, sizeof digits, " %02d ", date.day);
    char year[16];
    std::snprintf(year, sizeof year, " %04d", date.year);
    return "Gedruckt" + std::string(digits) + name + year;
}

void drawTitleBand(Canvas& canvas, ReportLayout& layout, const ScreenContext& context,
                   const ReportFonts& fonts, const data::Settings& settings,
                   const platform::Clock& clock, std::string_view title) {
    // The stamp comes first because it sets its own font and colour, which the heading's then
    // replace.
    if (isPrinter(canvas, context) && settings.printDate)
        drawStamp(canvas, layout, context, fonts, clock);

    canvas.setFont(fonts.make(FontRole::Heading, canvas, context));
    canvas.setTextColour(fonts.colour(FontRole::Heading));

    const int baseline = layout.topY + layout.pageTop;
    const TitleStyle style = titleStyle(settings);
    if (style != TitleStyle::Plain) {
        const int d = layout.resolutionY;
        // textHeight() measures the font set above. With baseline 500, d 600 and text height 100,
        // the box spans 394 to 506.
        const Rect rect =
            bandRect(layout, settings, baseline - d / 90 - canvas.textHeight(), baseline + d / 90);
        const BandLook look = drawBandBox(canvas, style, settings.lineColour, rect);
        if (look.transparentText)
            canvas.setBackgroundMode(BackgroundMode::Transparent);
        if (look.whiteText)
            canvas.setTextColour(kWhite);
    }
    canvas.drawText({layout.centreX, baseline}, title, HAlign::Centre, VAlign::Bottom);

    canvas.setBackgroundMode(BackgroundMode::Opaque);
    canvas.setTextColour(kBlack);
    layout.cursor = 4 * layout.rowHeight;
}

} // namespace zelvo::reports
