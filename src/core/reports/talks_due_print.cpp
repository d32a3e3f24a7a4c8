#include "reports/talks_due_print.hpp"

#include <algorithm>

namespace zelvo::reports {

namespace {

constexpr std::string_view kTalkHeading = "Vortrag";
constexpr std::string_view kPriorityHeading = "Vorrang";
constexpr std::string_view kLastHeardHeading = "Letzte:  ";
constexpr int kPageInches = 11;

int pageCountOf(std::size_t lines) {
    return std::max(1, static_cast<int>((lines + kTalksDuePerPage - 1) / kTalksDuePerPage));
}

} // namespace

TalksDueGeometry talksDueGeometry(Canvas& canvas, const data::Settings& settings,
                                  const ReportFonts& fonts, const ScreenContext& screen) {
    const Resolution r = canvas.resolution();
    TalksDueGeometry g;
    g.top = r.y * settings.topMargin / 100;
    if (g.top > r.y) {
        g.top = r.y / 2;
    }
    g.left = r.x * settings.leftMargin / 100;
    g.priorityX = g.left + r.x * 21 / 4;
    g.lastHeardX = g.left + r.x * 13 / 2;
    canvas.setFont(fonts.make(FontRole::Text, canvas, screen));
    const int height = std::max(canvas.textHeight(), r.y / 6);
    g.lineHeight = height + height / 10;
    return g;
}

int drawTalksDue(Canvas& canvas, std::string_view title, std::span<const TalksDueLine> lines,
                 const data::Settings& settings, const ReportFonts& fonts,
                 const ScreenContext& screen, PageSelection pages) {
    const int pageCount = pageCountOf(lines.size());
    const Resolution r = canvas.resolution();
    const TalksDueGeometry g = talksDueGeometry(canvas, settings, fonts, screen);
    const FontDesc heading = fonts.make(FontRole::Heading, canvas, screen);
    const FontDesc description = fonts.make(FontRole::Description, canvas, screen);
    const FontDesc text = fonts.make(FontRole::Text, canvas, screen);
    const FontDesc list = makeFont(fixedFont(FixedFont::List, fonts.languageTag()), canvas, screen);
    canvas.setTextColour(kBlack);
    canvas.setBackgroundMode(BackgroundMode::Transparent);

    for (int page = 1; page <= pageCount; ++page) {
        if (!pages.contains(page)) {
            continue;
        }
        const int pageTop = (page - 1) * kPageInches * r.y;
        const auto lineY = [&](int line) { return pageTop + g.top + line * g.lineHeight; };

        canvas.setFont(heading);
        canvas.drawTextTop({g.left, lineY(0)}, title);
        canvas.setFont(description);
        canvas.drawTextTop({g.left, lineY(2)}, kTalkHeading);
        canvas.drawTextTop({g.priorityX, lineY(2)}, kPriorityHeading);
        canvas.drawTextTop({g.lastHeardX, lineY(2)}, kLastHeardHeading);

        const std::size_t first = static_cast<std::size_t>(page - 1) * kTalksDuePerPage;
        const std::size_t last = std::min(lines.size(), first + kTalksDuePerPage);
        for (std::size_t i = first; i < last; ++i) {
            const TalksDueLine& line = lines[i];
            const int y = lineY(kTalksDueFirstBodyLine + static_cast<int>(i - first));
            canvas.setFont(text);
            canvas.drawTextTop({g.left, y}, std::to_string(line.talk));
            canvas.setFont(list);
            canvas.drawTextTop({g.left + r.y / 3, y + r.y / 40}, line.title);
            canvas.drawTextTop({g.priorityX, y}, line.priority);
            canvas.drawTextTop({g.lastHeardX - r.y / 10, y}, line.lastHeard);
        }
    }
    return pageCount;
}

} // namespace zelvo::reports
