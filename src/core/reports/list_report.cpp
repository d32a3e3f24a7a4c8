#include "reports/list_report.hpp"

#include "data/czv_doc.hpp"
#include "reports/schedule_report.hpp"
#include "reports/title_band.hpp"

#include <algorithm>

namespace zelvo::reports {

std::string talkLabel(const data::CZvDoc& doc, int number) {
    std::string label = talkNumberLabel(doc, static_cast<std::uint16_t>(number));
    return label.empty() ? std::to_string(number) : label;
}

ListPass::ListPass(const data::CZvDoc& doc, Canvas& canvas, const ListEnvironment& env,
                   RowRule rowRule)
    : doc_(doc), canvas_(canvas), env_(env) {
    margins(layout_, canvas_, doc_.settings());
    standardColumns(layout_, doc_.settings());
    const int sixth = layout_.resolutionY / 6;
    switch (rowRule) {
    case RowRule::TextAndSpeaker: {
        canvas_.setFont(font(FontRole::Speaker));
        const int speaker = canvas_.textHeight();
        canvas_.setFont(font(FontRole::Text));
        layout_.rowHeight = std::max({sixth, speaker, canvas_.textHeight()});
        break;
    }
    case RowRule::Text:
        canvas_.setFont(font(FontRole::Text));
        layout_.rowHeight = std::max(sixth, canvas_.textHeight());
        break;
    case RowRule::QuarterInch:
        layout_.rowHeight = layout_.resolutionY / 4;
        break;
    }
    // A font too small to measure must not stall a page on a zero row.
    layout_.rowHeight = std::max(1, layout_.rowHeight);
}

void ListPass::beginPage(int index, bool draw, std::string_view title) {
    currentFont_.reset();
    layout_.pageTop = pageTopOf(layout_, index);
    if (draw)
        drawTitleBand(canvas_, layout_, env_.screen, env_.fonts, doc_.settings(), env_.clock,
                      title);
    layout_.cursor = 4 * row();
}

void ListPass::put(FontRole role, Colour colour, int x, int y, std::string_view text, HAlign h,
                   VAlign v) {
    if (text.empty())
        return;
    // A list draws thousands of texts in a few fonts; the device makes a font anew for each
    // change, so the font is changed only when the role does.
    if (!currentFont_ || *currentFont_ != role) {
        canvas_.setFont(font(role));
        currentFont_ = role;
    }
    canvas_.setTextColour(colour);
    // The lists draw on white paper, where a text's cell is white already: painting it first
    // would only double what a page costs the printer and the PDF file.
    canvas_.setBackgroundMode(BackgroundMode::Transparent);
    canvas_.drawText({layout_.leftX + x, y}, text, h, v);
}

ListPass::HeadingLook ListPass::beginHeading(int textY) {
    const data::Settings& settings = doc_.settings();
    const TitleStyle style = titleStyle(settings);
    BandLook look;
    if (style != TitleStyle::Plain) {
        currentFont_.reset();
        canvas_.setFont(font(FontRole::Speaker));
        const int speaker = canvas_.textHeight();
        canvas_.setFont(font(FontRole::Text));
        const int h = std::max(speaker, canvas_.textHeight());
        const int d = layout_.resolutionY;
        const Rect rect = bandRect(layout_, settings, textY - d / 80 - h, textY + d / 90);
        look = drawBandBox(canvas_, style, settings.lineColour, rect);
    }
    if (look.transparentText)
        canvas_.setBackgroundMode(BackgroundMode::Transparent);
    return {look.whiteText ? kWhite : env_.fonts.colour(FontRole::Speaker)};
}

} // namespace zelvo::reports
