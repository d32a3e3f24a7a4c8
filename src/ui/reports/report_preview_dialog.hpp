#pragma once
// The print preview: the pages as the printer gets them, shown as reports::PrintPreviewModel
// says (two side by side when the report has two or more), with a row of buttons that Tab
// visits in order. Page Down and Page Up turn the pages, Ctrl+P prints, Esc closes.
#include "reports/canvas.hpp"
#include "reports/print_preview_model.hpp"

#include <QDialog>

#include <functional>
#include <map>

class QLabel;
class QPushButton;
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

    // What the print and PDF buttons do; the dialog stays open.
    void setPrintHandler(std::function<void(QWidget*)> handler) { print_ = std::move(handler); }
    void setPdfHandler(std::function<void(QWidget*)> handler) { pdf_ = std::move(handler); }

    const reports::PrintPreviewModel& model() const { return model_; }
    int pageCount() const { return model_.pageCount(); }
    // The first page shown and how many are shown (1 or 2).
    int firstPage() const { return model_.firstPage(); }
    int pagesShown() const { return model_.pagesShown(); }

    QPushButton* button(reports::PreviewButton which) const;
    // A click on the button, or its key.
    void press(reports::PreviewButton which);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateState();
    void applyZoom();

    ReportPrinter& printer_;
    reports::Resolution resolution_;
    reports::PrintPreviewModel model_;
    std::function<void(QWidget*)> print_;
    std::function<void(QWidget*)> pdf_;

    PreviewPages* pages_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    std::map<reports::PreviewButton, QPushButton*> buttons_;
};

} // namespace zelvo::ui
