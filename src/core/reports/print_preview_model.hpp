#pragma once
// The print preview: which pages it shows (two side by side when the report has two or more,
// or one at a time), the zoom, the page label, its buttons with their texts, keys and enabling,
// and what each button does. The Qt dialog shows this state and hands the user's clicks and
// keys back; it decides nothing itself.
#include <span>
#include <string>
#include <string_view>

namespace zelvo::reports {

inline constexpr std::string_view kPreviewTitle = "Druckvorschau";

// The buttons in the order Tab visits them.
enum class PreviewButton { Print, SavePdf, Previous, Next, PageMode, ZoomIn, ZoomOut, Close };

struct PreviewButtonInfo {
    PreviewButton button;
    std::string_view objectName; // for tests and the screen reader's tree
    std::string_view caption;    // PageMode: see PrintPreviewModel::caption
    std::string_view name;       // what a screen reader and the tooltip say
    std::string_view shortcut;   // in Qt's portable key text; empty for none
};
std::span<const PreviewButtonInfo> previewButtons();
const PreviewButtonInfo& previewButton(PreviewButton button);

// What a button asks of the dialog besides showing the new state.
enum class PreviewRequest { None, Print, SavePdf, Close };

class PrintPreviewModel {
public:
    // The zoom steps: 1 fits the pages to the window.
    static constexpr double kZoomSteps[] = {1.0, 1.5, 2.0, 3.0, 4.0};
    static constexpr int kZoomStepCount = 5;

    // The page count the report has on the previewed printer (at least 1).
    explicit PrintPreviewModel(int pageCount);

    int pageCount() const { return pageCount_; }
    int firstPage() const { return firstPage_; }
    bool twoPages() const { return twoPages_; }
    // 2 when two pages are asked for and the report has two or more, else 1.
    int pagesShown() const;
    int zoomStep() const { return zoomStep_; }
    double zoom() const { return kZoomSteps[zoomStep_]; }

    // "Seite 1 von 3", or "Seiten 1–2 von 3" while two pages show.
    std::string pageLabel() const;
    // The longest label this report's pages can give, so the label can keep one width.
    std::string longestPageLabel() const;
    std::string_view caption(PreviewButton button) const;
    bool enabled(PreviewButton button) const;

    // A click on an enabled button (or its key): the state changes, or the dialog is asked to
    // print, write the PDF file or close. A disabled button does nothing.
    PreviewRequest press(PreviewButton button);

    void nextPage();
    void previousPage();
    void setTwoPages(bool on);
    void zoomIn();
    void zoomOut();

private:
    std::string labelFor(int first, int shown) const;

    int pageCount_;
    int firstPage_ = 1;
    bool twoPages_ = true;
    int zoomStep_ = 0;
};

} // namespace zelvo::reports
