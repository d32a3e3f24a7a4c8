#pragma once
// What the speaker and talk lists share: the environment of a pass, the row heights, the page
// furniture and the heading line of a block (drawn like the schedule's date line, in the
// speaker role's colour). Each list works out its pages in one walk over its blocks and draws
// only the pages asked for.
#include "platform/clock.hpp"
#include "reports/canvas.hpp"
#include "reports/report_fonts.hpp"
#include "reports/report_layout.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::reports {

// Everything a pass draws with besides the document and the device.
struct ListEnvironment {
    const ReportFonts& fonts;
    ScreenContext screen;
    const platform::Clock& clock; // the printed stamp's date
};

// The number label of each talk with the given title set ("12", "S-31"), or the number itself
// when the catalogue has no label for it.
std::string talkLabel(const data::CZvDoc& doc, int number);

class ListPass {
public:
    enum class RowRule {
        TextAndSpeaker, // the larger of a sixth of an inch and the text and speaker fonts
        Text,           // the larger of a sixth of an inch and the text font
        QuarterInch,
    };

    ListPass(const data::CZvDoc& doc, Canvas& canvas, const ListEnvironment& env, RowRule rowRule);

    const ReportLayout& layout() const { return layout_; }
    int row() const { return layout_.rowHeight; }
    int inch() const { return layout_.resolutionX; }
    // Vertical position of the cursor on the page: row origin + page top + cursor.
    int cursorY() const { return layout_.rowOriginY + layout_.pageTop + layout_.cursor; }

    // Page `index` (from 0) begins: its top, and when `draw` its title band; the cursor at
    // 4 rows.
    void beginPage(int index, bool draw, std::string_view title);
    // The rule of the lists: the page is full when 10 inches are less than the cursor plus
    // `rows` row heights.
    bool full(int rows = 2) const {
        return 10LL * layout_.resolutionY < static_cast<long long>(layout_.cursor) + rows * row();
    }

    // Text at x from left x; nothing for an empty text.
    void put(FontRole font, Colour colour, int x, int y, std::string_view text,
             HAlign h = HAlign::Left, VAlign v = VAlign::Bottom);
    void put(FontRole font, int x, int y, std::string_view text, HAlign h = HAlign::Left,
             VAlign v = VAlign::Bottom) {
        put(font, env_.fonts.colour(font), x, y, text, h, v);
    }

    // A block's heading line: the box or lines of the title style around it, and the texts
    // that `drawTexts` puts on it, a quarter inch above `y0`, in the colour it is given (the
    // speaker role's, white on a dark box).
    template <class DrawTexts> void headingLine(int y0, DrawTexts drawTexts) {
        const int textY = y0 - layout_.resolutionY / 4;
        const HeadingLook look = beginHeading(textY);
        drawTexts(textY, look.colour);
        canvas_.setBackgroundMode(BackgroundMode::Opaque);
    }

protected:
    struct HeadingLook {
        Colour colour;
    };
    HeadingLook beginHeading(int textY);
    FontDesc font(FontRole role) const { return env_.fonts.make(role, canvas_, env_.screen); }

    const data::CZvDoc& doc_;
    Canvas& canvas_;
    const ListEnvironment& env_;
    ReportLayout layout_;

private:
    std::optional<FontRole> currentFont_; // the role whose font the canvas holds, when known
};

// A list whose pages are worked out in one walk over its blocks (planning), noting where each
// page begins, and then drawn page by page, each walk starting where its page begins and
// stopping where the next would.
template <class PageStart> class PlannedListPass : public ListPass {
protected:
    using ListPass::ListPass;

    // Page `page` begins at `start`; while planning its start is noted.
    void openPage(int page, const PageStart& start, std::string_view title) {
        page_ = page;
        stop_ = false;
        beginPage(page_, drawing_, title);
        if (starts_ != nullptr)
            starts_->push_back(start);
    }
    // The next page begins at `start`; false when the page being drawn is done.
    bool nextPage(const PageStart& start, std::string_view title) {
        if (drawing_) {
            stop_ = true;
            return false;
        }
        openPage(page_ + 1, start, title);
        return true;
    }

    bool drawing_ = false;
    bool stop_ = false;
    int page_ = 0;
    std::vector<PageStart>* starts_ = nullptr; // filled while planning
};

} // namespace zelvo::reports
