#pragma once
// The direct print of the talks-due list: a heading with the dialog's title and the column
// names, then one line a talk with its number, title, priority and last hearing; a new page
// with the heading after line 40. Page p is drawn in the 11-inch band p of the canvas, so the
// report printing and the PDF writer print it like any report.
#include <span>
#include <string>

#include "data/settings.hpp"
#include "reports/canvas.hpp"
#include "reports/report_fonts.hpp"
#include "reports/report_layout.hpp"

namespace zelvo::reports {

struct TalksDueLine {
    int talk = 0;
    std::string title;     // the talk's title
    std::string priority;  // "Hoch", "Mittel" or "Niedrig"
    std::string lastHeard; // the date, or "    -"
};

struct TalksDueGeometry {
    int top = 0;        // top margin
    int left = 0;       // L
    int priorityX = 0;  // L + 5.25 inches
    int lastHeardX = 0; // L + 6.5 inches
    int lineHeight = 0;
};

// The first and last line index of the body on a page; the heading takes lines 0 to 2.
inline constexpr int kTalksDueFirstBodyLine = 3;
inline constexpr int kTalksDueLastBodyLine = 40;
inline constexpr int kTalksDuePerPage = kTalksDueLastBodyLine - kTalksDueFirstBodyLine + 1;

// The geometry on the canvas; sets the text font to measure the line height.
TalksDueGeometry talksDueGeometry(Canvas& canvas, const data::Settings& settings,
                                  const ReportFonts& fonts, const ScreenContext& screen);

// Draws the pages asked for and returns the page count (at least 1).
int drawTalksDue(Canvas& canvas, std::string_view title, std::span<const TalksDueLine> lines,
                 const data::Settings& settings, const ReportFonts& fonts,
                 const ScreenContext& screen, PageSelection pages = PageSelection::all());

} // namespace zelvo::reports
