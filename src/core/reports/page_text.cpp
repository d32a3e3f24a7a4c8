/*
 * Records where each drawn text lands while a renderer draws through to the inner canvas, then
 * sorts those records into readable lines per page. TextCapture adds its running origin to the
 * position of a text, so the records share one coordinate system however often the renderer
 * translates. pageTexts works on the finished records and needs no canvas.
 */
#include "reports/page_text.hpp"

#include <algorithm>

namespace zelvo::reports {

void TextCapture::drawText(Point at, std::string_view text, HAlign h, VAlign v) {
    inner_.drawText(at, text, h, v);
    // Measured with the font now set on the inner canvas. The box is worked back from the anchor:
    // right-aligned at x 100 and 30 wide, it starts at 70.
    const TextMetrics m = inner_.textMetrics();
    const int width = inner_.textWidth(text);
    int left = at.x;
    if (h == HAlign::Centre) {
        left -= width / 2;
    } else if (h == HAlign::Right) {
        left -= width;
    }
    int top = at.y;
    if (v == VAlign::Baseline) {
        top -= m.ascent;
    } else if (v == VAlign::Bottom) {
        top -= m.height;
    }
    texts_.push_back({left + origin_.x, top + origin_.y, m.height, std::string(text)});
}

int TextCapture::drawWrappedText(const Rect& rect, std::string_view text, HAlign h, bool calcOnly) {
    const int height = inner_.drawWrappedText(rect, text, h, calcOnly);
    if (!calcOnly) {
        // The height is the one the text took, which may exceed the rectangle's.
        texts_.push_back({rect.left + origin_.x, rect.top + origin_.y, height, std::string(text)});
    }
    return height;
}

void TextCapture::translate(int dx, int dy) {
    inner_.translate(dx, dy);
    origin_.x += dx;
    origin_.y += dy;
}

std::vector<std::string> pageTexts(const std::vector<CapturedText>& texts, int pageHeight,
                                   int pageCount) {
    const int pages = std::max(1, pageCount);
    std::vector<std::vector<const CapturedText*>> onPage(static_cast<std::size_t>(pages));
    for (const CapturedText& t : texts) {
        if (t.text.empty()) {
            continue;
        }
        int page = pageHeight > 0 ? t.top / pageHeight : 0;
        // With two pages of 1000 units, a top of 2500 gives index 2 and is pulled back to 1;
        // negative tops go to page 0.
        page = std::clamp(page, 0, pages - 1);
        onPage[static_cast<std::size_t>(page)].push_back(&t);
    }

    std::vector<std::string> out;
    out.reserve(onPage.size());
    for (auto& list : onPage) {
        std::stable_sort(list.begin(), list.end(),
                         [](const CapturedText* a, const CapturedText* b) {
                             return a->top != b->top ? a->top < b->top : a->left < b->left;
                         });
        std::string page;
        std::size_t i = 0;
        while (i < list.size()) {
            // A line: the first text and those starting within half its height below it.
            const CapturedText* first = list[i];
            // Measured from the line's first text, so lines cannot chain downwards: top 100 and
            // height 20 take in tops up to 109. The minimum of 1 lets the first text join its own
            // line; without it a height of 0 would loop forever.
            const int reach = first->top + std::max(1, first->height / 2);
            std::vector<const CapturedText*> line;
            while (i < list.size() && list[i]->top < reach) {
                line.push_back(list[i++]);
            }
            // The page sort put small differences in top before left, so the line needs its own
            // order.
            std::stable_sort(
                line.begin(), line.end(),
                [](const CapturedText* a, const CapturedText* b) { return a->left < b->left; });
            if (!page.empty()) {
                page += '\n';
            }
            for (std::size_t k = 0; k < line.size(); ++k) {
                if (k > 0) {
                    page += ' ';
                }
                page += line[k]->text;
            }
        }
        out.push_back(std::move(page));
    }
    return out;
}

} // namespace zelvo::reports
