#pragma once
// The print preview: the pages as the printer gets them, two side by side when the report has
// two or more. Page Down and Page Up turn the pages, Esc closes; the toolbar prints, writes the
// PDF file, switches between one and two pages and zooms.
#include "reports/canvas.hpp"

#include <QDialog>

#include <functional>

class QAction;
class QLabel;
class QScrollArea;

namespace zelvo::ui {

class ReportPrinter;
class PreviewPages;

class ReportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the pages at `resolution` (the printer's), counted once when the dialog opens.
    ReportPreviewDialog(ReportPrinter& printer, reports::Resolution resolution,
                        QWidget* parent = nullptr);
    ~ReportPreviewDialog() override;

    // What the toolbar's print and PDF entries do; the dialog stays open.
    void setPrintHandler(std::function<void(QWidget*)> handler) { print_ = std::move(handler); }
    void setPdfHandler(std::function<void(QWidget*)> handler) { pdf_ = std::move(handler); }

    int pageCount() const { return pageCount_; }
    // The first page shown and how many are shown (1 or 2).
    int firstPage() const { return firstPage_; }
    int pagesShown() const;

    void nextPage();
    void previousPage();
    void setTwoPages(bool on);
    void zoomIn();
    void zoomOut();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateState();
    void applyZoom();

    ReportPrinter& printer_;
    reports::Resolution resolution_;
    int pageCount_ = 1;
    int firstPage_ = 1;
    bool twoPages_ = true;
    int zoomStep_ = 0;
    std::function<void(QWidget*)> print_;
    std::function<void(QWidget*)> pdf_;

    PreviewPages* pages_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* next_ = nullptr;
    QAction* onePage_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
};

} // namespace zelvo::ui
