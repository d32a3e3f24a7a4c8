/*
 * Shows a report's pages as scaled sheets in a scroll area and drives them from a row of buttons.
 * Clicks and shortcut keys both end in press(), which passes the button to the model; the model
 * holds the page position and zoom step, and press() carries out the request it returns, then
 * brings the widgets in line through applyZoom() and updateState(). PreviewPages holds a page
 * range and redraws it through ReportPrinter::drawPage at every paint. The page count is taken in
 * the constructor, at the resolution the pages are drawn with.
 */
#include "ui/reports/report_preview_dialog.hpp"

#include "ui/reports/accessible_report_view.hpp"
#include "ui/reports/report_printer.hpp"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace zelvo::ui {

namespace {

// Passes the length along because a string_view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int kMargin = 16;  // around the pages, in screen pixels
constexpr int kSpacing = 16; // between two pages

} // namespace

// The pages themselves: white sheets on grey, scaled to fit the widget. Screen readers read
// the pages shown, as the report view's.
class PreviewPages : public QWidget, public AccessiblePageSource {
public:
    PreviewPages(ReportPrinter& printer, reports::Resolution resolution, QWidget* parent)
        : QWidget(parent), printer_(printer), resolution_(resolution) {
        setObjectName(QStringLiteral("previewPages"));
        setAutoFillBackground(false);
        installAccessiblePages();
    }

    void showPages(int first, int count) {
        // updateState() calls this after nearly every press, so screen readers are told only when
        // the range differs, not after a zoom or a print.
        const bool changed = first != first_ || count != count_;
        first_ = first;
        count_ = count;
        update();
        if (changed)
            accessiblePagesChanged(this);
    }

    // The texts of the pages shown, as the printer gets them.
    std::vector<std::string> accessiblePageTexts() const override {
        // The range is inclusive: first_ 3 and count_ 2 give pages 3 to 4.
        const int last = first_ + count_ - 1;
        const std::vector<std::string> all =
            printer_.pageTextsAt(resolution_, reports::PageSelection::range(first_, last));
        std::vector<std::string> shown;
        // The list holds one text per report page from index 0, so page 3 is all[2]. The size
        // check keeps the index in bounds if this pass finds fewer pages than the range expects.
        for (int page = first_; page <= last && page <= static_cast<int>(all.size()); ++page)
            shown.push_back(all[static_cast<std::size_t>(page - 1)]);
        return shown;
    }
    // The index counts the sheets shown from 0, in the order of accessiblePageTexts(). Only the
    // corner is mapped to the screen, since moving does not change the size.
    QRect accessiblePageRect(int index) const override {
        const QRect sheet = sheetRect(index).toAlignedRect();
        return QRect(mapToGlobal(sheet.topLeft()), sheet.size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        // Lines of one printer pixel stay visible at the reduced size only when not smoothed.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

        const double scale = pageScale();
        for (int i = 0; i < count_; ++i) {
            const QRectF sheet = sheetRect(i);
            // The shadow is painted first; the white sheet then covers all but its right and
            // bottom edges.
            painter.fillRect(sheet.translated(4, 4), QColor(64, 64, 64));
            painter.fillRect(sheet, Qt::white);
            // Without the save and restore, the second sheet would be moved and scaled on top of
            // the first one's transform. The clip is set while coordinates are still widget
            // pixels; after the translate and scale, one unit is one printer pixel from the
            // paper's corner, as drawPage() expects.
            painter.save();
            painter.setClipRect(sheet);
            painter.translate(sheet.topLeft());
            painter.scale(scale, scale);
            printer_.drawPage(painter, first_ + i, resolution_);
            painter.restore();
        }
    }

private:
    double pageWidth() const { return kPageWidthInches * resolution_.x; }
    double pageHeight() const { return kPageHeightInches * resolution_.y; }

    // Widget pixels per printer pixel: the sheets shown fit the widget within the margins.
    double pageScale() const {
        // Example at 300 dpi, two pages in a 900 by 700 widget: 852 by 668 pixels remain for
        // sheets of 2400 by 3300, so the scale is min(852 / 4800, 668 / 3300) = 0.1775. The floor
        // of 0.01 keeps the scale positive when the widget is smaller than its margins.
        const double availW = width() - 2.0 * kMargin - (count_ - 1) * kSpacing;
        const double availH = height() - 2.0 * kMargin;
        return std::max(0.01, std::min(availW / (count_ * pageWidth()), availH / pageHeight()));
    }

    // The sheet of the i-th page shown (from 0), side by side and centred in the widget.
    QRectF sheetRect(int i) const {
        const double scale = pageScale();
        const double shownW = pageWidth() * scale;
        const double shownH = pageHeight() * scale;
        const double totalW = count_ * shownW + (count_ - 1) * kSpacing;
        // In the same example a sheet is 426 wide and the row 868, so the sheets start at x = 16
        // and x = 458.
        const double x = (width() - totalW) / 2 + i * (shownW + kSpacing);
        const double y = (height() - shownH) / 2;
        return QRectF(x, y, shownW, shownH);
    }

    ReportPrinter& printer_;
    reports::Resolution resolution_;
    // The pages shown run from first_ to first_ + count_ - 1, counted from 1.
    int first_ = 1;
    int count_ = 1;
};

ReportPreviewDialog::ReportPreviewDialog(ReportPrinter& printer, reports::Resolution resolution,
                                         QWidget* parent)
    : QDialog(parent), printer_(printer), resolution_(resolution),
      model_(printer.pageCountAt(resolution)) {
    setObjectName(QStringLiteral("previewDialog"));
    setWindowTitle(qs(reports::kPreviewTitle));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("previewButtonBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 4, 6, 4);
    QWidget* previous = nullptr;
    // The list must contain Next, which creates the page label that updateState() writes to, and
    // Print, which takes the focus at the end.
    for (const reports::PreviewButtonInfo& info : reports::previewButtons()) {
        auto* b = new QPushButton(bar);
        b->setObjectName(qs(info.objectName));
        b->setAccessibleName(qs(info.name));
        b->setToolTip(qs(info.name));
        b->setFocusPolicy(Qt::StrongFocus);
        const reports::PreviewButton which = info.button;
        connect(b, &QPushButton::clicked, this, [this, which] { press(which); });
        if (!info.shortcut.empty()) {
            // The shortcut belongs to the dialog, not to its button, so it works whichever button
            // has the focus.
            auto* key = new QShortcut(QKeySequence(qs(info.shortcut)), this);
            connect(key, &QShortcut::activated, this, [this, which] { press(which); });
        }
        // "+" and "−" need no more room than their symbol.
        if (info.caption.size() <= 3 && which != reports::PreviewButton::PageMode)
            b->setMaximumWidth(b->fontMetrics().height() * 3);
        row->addWidget(b);
        // The page label stands between the page buttons and the page mode.
        if (which == reports::PreviewButton::Next) {
            pageLabel_ = new QLabel(bar);
            pageLabel_->setObjectName(QStringLiteral("pageLabel"));
            pageLabel_->setContentsMargins(8, 0, 8, 0);
            pageLabel_->setAlignment(Qt::AlignCenter);
            // As wide as the longest label, so the buttons after it stay put while paging.
            pageLabel_->setMinimumWidth(
                pageLabel_->fontMetrics().horizontalAdvance(qs(model_.longestPageLabel())) + 16);
            row->addWidget(pageLabel_);
        }
        if (previous != nullptr)
            setTabOrder(previous, b);
        previous = b;
        buttons_[which] = b;
    }
    row->addStretch(1);

    pages_ = new PreviewPages(printer_, resolution_, this);
    pages_->setAccessibleName(qs(reports::kPreviewTitle));
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("previewScrollArea"));
    // The scroll area stays out of the Tab order, which leaves Tab to the button row.
    scroll_->setFocusPolicy(Qt::NoFocus);
    // The scroll area takes over ownership of the pages widget here.
    scroll_->setWidget(pages_);
    scroll_->setWidgetResizable(true);
    scroll_->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(scroll_, 1);

    // On a screen with 800 by 600 available, the limit of nine tenths gives 720 by 540.
    QSize size(900, 700);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    // Needs the pages, the label and the buttons, so it runs after all of them exist.
    updateState();
    buttons_[reports::PreviewButton::Print]->setFocus(Qt::OtherFocusReason);
}

ReportPreviewDialog::~ReportPreviewDialog() = default;

QPushButton* ReportPreviewDialog::button(reports::PreviewButton which) const {
    const auto it = buttons_.find(which);
    return it == buttons_.end() ? nullptr : it->second;
}

void ReportPreviewDialog::press(reports::PreviewButton which) {
    // Remembered because the model changes its zoom step inside press(), and the pages are resized
    // only if it did.
    const int zoomBefore = model_.zoomStep();
    switch (model_.press(which)) {
    case reports::PreviewRequest::Print:
        // The handlers are optional; a button without one does nothing here. They receive the
        // dialog so that they can use it as the parent of their own windows.
        if (print_)
            print_(this);
        break;
    case reports::PreviewRequest::SavePdf:
        if (pdf_)
            pdf_(this);
        break;
    case reports::PreviewRequest::Close:
        reject();
        // Leaves at once, as a closing dialog needs no refresh.
        return;
    case reports::PreviewRequest::None:
        break;
    }
    if (model_.zoomStep() != zoomBefore)
        applyZoom();
    updateState();
}

void ReportPreviewDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A zoomed page area is a multiple of the viewport, so it has to be worked out again for the
    // new size.
    applyZoom();
}

void ReportPreviewDialog::applyZoom() {
    // Step 0 fits the pages to the window: the scroll area stretches the widget to the viewport,
    // and pageScale() fits the sheets into it.
    if (model_.zoomStep() == 0) {
        scroll_->setWidgetResizable(true);
        return;
    }
    // Resizing by the scroll area must be off, or it would set the widget back to the viewport's
    // size. At zoom 1.5 a viewport of 800 by 600 gives a widget of 1200 by 900, and the sheets
    // grow with it.
    scroll_->setWidgetResizable(false);
    const double zoom = model_.zoom();
    const QSize view = scroll_->viewport()->size();
    pages_->resize(static_cast<int>(view.width() * zoom), static_cast<int>(view.height() * zoom));
}

void ReportPreviewDialog::updateState() {
    pages_->showPages(model_.firstPage(), model_.pagesShown());
    pageLabel_->setText(qs(model_.pageLabel()));
    for (const auto& [which, b] : buttons_) {
        b->setText(qs(model_.caption(which)));
        // A button that loses its use keeps the focus on the row rather than dropping it.
        const bool enabled = model_.enabled(which);
        // Checked before setEnabled(), since Qt takes the focus away from a widget that is
        // disabled. If the focus lands on a button that is disabled later in this loop, that
        // button's turn moves it on again.
        if (!enabled && b->hasFocus())
            focusNextChild();
        b->setEnabled(enabled);
    }
}

} // namespace zelvo::ui
