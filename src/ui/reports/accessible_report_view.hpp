#pragma once
// Report pages for screen readers. The report view and the print preview draw their pages by
// hand, so each page they show is an accessible child of the widget (role Section) whose name
// is its first line and whose text is every text the renderer draws on it, in reading order.
// The texts come from a measuring pass of the renderer (ReportPrinter::pageTextsAt), made when
// first asked after each change.
#include <QRect>

#include <string>
#include <vector>

class QWidget;

namespace zelvo::ui {

class CZvView;

// A widget that shows report pages derives from this as well; the widget's accessible
// interface asks it for the pages.
class AccessiblePageSource {
public:
    // The texts of the pages shown, one entry a page; none when no page is shown.
    virtual std::vector<std::string> accessiblePageTexts() const = 0;
    // Where the page of entry `index` is on the screen now, in global coordinates.
    virtual QRect accessiblePageRect(int index) const = 0;

protected:
    ~AccessiblePageSource() = default;
};

// Makes Qt ask every AccessiblePageSource widget for its pages; such widgets call it when they
// are made.
void installAccessiblePages();

// The pages the widget shows changed (another report, its fonts, the mode, a page turned): the
// page texts are made again when next asked for, and screen readers are told.
void accessiblePagesChanged(QWidget* widget);

// The texts of the pages of the report the view shows, as drawn on the screen (one entry a
// page); none in console mode.
std::vector<std::string> reportPageTexts(const CZvView& view);

} // namespace zelvo::ui
