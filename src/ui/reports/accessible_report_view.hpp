#pragma once
// The report view for screen readers. Its pages are hand-drawn, so each page of the report
// shown is an accessible child of the view (role Section) whose name is its first line and
// whose text is every text the renderer draws on it, in reading order. The texts come from a
// measuring pass of the renderer, made when first asked after each change.
#include <string>
#include <vector>

namespace zelvo::ui {

class CZvView;

// Makes Qt ask for the view's interface; the view calls it when it is made.
void installAccessibleReportView();

// The report shown, its fonts or the mode changed: the page texts are made again when next
// asked for, and screen readers are told.
void accessibleReportChanged(CZvView* view);

// The texts of the pages of the report the view shows, as drawn on the screen (one entry a
// page); none in console mode.
std::vector<std::string> reportPageTexts(const CZvView& view);

} // namespace zelvo::ui
