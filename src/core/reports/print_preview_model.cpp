/*
 * Keeps the state of the print preview and decides what its buttons may do. A click enters through
 * press, which asks enabled first and then either changes page, page mode or zoom, or hands a
 * request back to the dialog. Labels, captions and enabling are computed from the same few fields
 * on each call, so the dialog has to read them again after a press. The first page stays between 1
 * and the last start that fills the view.
 */
#include "reports/print_preview_model.hpp"

#include "shell/command_ids.hpp"

#include <algorithm>
#include <array>

namespace zelvo::reports {

namespace {

using B = PreviewButton;

// Must stay in PreviewButton order, because previewButton indexes by the enum value. The PageMode
// caption is empty here since it depends on the state.
constexpr std::array<PreviewButtonInfo, 8> kButtons = {{
    {B::Print, "previewPrintButton", "Drucken...", "Drucken", "Ctrl+P"},
    {B::SavePdf, "previewPdfButton", shell::caption::kSavePdf, "Als PDF speichern", ""},
    {B::Previous, "previousPageButton", "Vorherige Seite", "Vorherige Seite", "PgUp"},
    {B::Next, "nextPageButton", "Nächste Seite", "Nächste Seite", "PgDown"},
    {B::PageMode, "pageModeButton", "", "Eine oder zwei Seiten", ""},
    {B::ZoomIn, "zoomInButton", "+", "Vergrößern", "Ctrl++"},
    {B::ZoomOut, "zoomOutButton", "−", "Verkleinern", "Ctrl+-"},
    {B::Close, "closePreviewButton", "Schließen", "Schließen", ""},
}};

constexpr std::string_view kOnePage = "Eine Seite";
constexpr std::string_view kTwoPages = "Zwei Seiten";

} // namespace

std::span<const PreviewButtonInfo> previewButtons() {
    return kButtons;
}

const PreviewButtonInfo& previewButton(PreviewButton button) {
    const auto index = static_cast<std::size_t>(button);
    return kButtons[index < kButtons.size() ? index : 0];
}

PrintPreviewModel::PrintPreviewModel(int pageCount) : pageCount_(std::max(1, pageCount)) {}

int PrintPreviewModel::pagesShown() const {
    return twoPages_ && pageCount_ >= 2 ? 2 : 1;
}

std::string PrintPreviewModel::labelFor(int first, int shown) const {
    const std::string from = std::to_string(first);
    const std::string count = std::to_string(pageCount_);
    if (shown == 2)
        return "Seiten " + from + "–" + std::to_string(first + 1) + " von " + count;
    return "Seite " + from + " von " + count;
}

std::string PrintPreviewModel::pageLabel() const {
    return labelFor(firstPage_, pagesShown());
}

std::string PrintPreviewModel::longestPageLabel() const {
    // Uses the last pair, whose numbers have the most digits: 12 pages give "Seiten 11–12 von 12".
    // The pair form is used for a single page too, where it only serves as a width.
    return labelFor(std::max(1, pageCount_ - 1), 2);
}

std::string_view PrintPreviewModel::caption(PreviewButton button) const {
    // The button offers the other way of showing the pages.
    if (button == B::PageMode)
        return twoPages_ ? kOnePage : kTwoPages;
    return previewButton(button).caption;
}

bool PrintPreviewModel::enabled(PreviewButton button) const {
    switch (button) {
    case B::Previous:
        return firstPage_ > 1;
    case B::Next:
        // Compares the last page visible: with 5 pages shown in pairs, first page 4 already shows
        // page 5, so Next is off.
        return firstPage_ + pagesShown() - 1 < pageCount_;
    case B::PageMode:
        return pageCount_ >= 2;
    case B::ZoomIn:
        return zoomStep_ + 1 < kZoomStepCount;
    case B::ZoomOut:
        return zoomStep_ > 0;
    case B::Print:
    case B::SavePdf:
    case B::Close:
        return true;
    }
    return false;
}

PreviewRequest PrintPreviewModel::press(PreviewButton button) {
    // None is also the result of a press that changed the state, so it does not tell the caller
    // whether the button was enabled.
    if (!enabled(button))
        return PreviewRequest::None;
    switch (button) {
    case B::Print:
        return PreviewRequest::Print;
    case B::SavePdf:
        return PreviewRequest::SavePdf;
    case B::Close:
        return PreviewRequest::Close;
    case B::Previous:
        previousPage();
        break;
    case B::Next:
        nextPage();
        break;
    case B::PageMode:
        setTwoPages(!twoPages_);
        break;
    case B::ZoomIn:
        zoomIn();
        break;
    case B::ZoomOut:
        zoomOut();
        break;
    }
    return PreviewRequest::None;
}

// Moves by one page even when a pair shows, so 1–2 is followed by 2–3. The limit is checked here
// again because callers can reach this without press.
void PrintPreviewModel::nextPage() {
    if (firstPage_ + pagesShown() - 1 < pageCount_)
        ++firstPage_;
}

void PrintPreviewModel::previousPage() {
    if (firstPage_ > 1)
        --firstPage_;
}

void PrintPreviewModel::setTwoPages(bool on) {
    // Set first, because pagesShown below reads it. Going from single page 5 of 5 to pairs moves
    // the first page to 5 - 2 + 1 = 4; going back to one page leaves it where it is.
    twoPages_ = on;
    // The last pair must not run past the last page.
    firstPage_ = std::min(firstPage_, std::max(1, pageCount_ - pagesShown() + 1));
}

// Both zoom methods clamp the step, which zoom() uses as an unchecked index into kZoomSteps.
void PrintPreviewModel::zoomIn() {
    zoomStep_ = std::min(zoomStep_ + 1, kZoomStepCount - 1);
}

void PrintPreviewModel::zoomOut() {
    zoomStep_ = std::max(zoomStep_ - 1, 0);
}

} // namespace zelvo::reports
