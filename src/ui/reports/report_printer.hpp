#pragma once
// Printing the report shown: the print dialog with its page range and copies, the printer
// set-up, the printer's resolution, and the same pages written as a PDF file. Every page is one
// pass of the renderer that draws only that page, clipped to the page's 11-inch band; the pages
// go to paper in the order the view state's copies bookkeeping yields them.
#include "reports/canvas.hpp"
#include "reports/report_layout.hpp"
#include "reports/report_view_model.hpp"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QPdfWriter;
class QPrinter;
class QWidget;

namespace zelvo::platform {
class Prompt;
}

namespace zelvo::ui {

// Resolution of the PDF files and page size (inches) of the PDF files and of the preview.
inline constexpr int kPdfResolution = 300;
inline constexpr int kPageWidthInches = 8;
inline constexpr int kPageHeightInches = 11;

class ReportPrinter {
public:
    // Draws the pages asked for of the report on the canvas and returns the report's page
    // count.
    using Drawer = std::function<int(reports::Canvas& canvas, reports::PageSelection pages)>;

    ReportPrinter(reports::ReportViewModel& model, Drawer drawer);
    ~ReportPrinter();
    ReportPrinter(const ReportPrinter&) = delete;
    ReportPrinter& operator=(const ReportPrinter&) = delete;

    // The printer the print commands use; the system's default printer at first.
    QPrinter& printer() { return *printer_; }
    // True when the system offers at least one printer.
    static bool printerAvailable();
    // Reads the printer's resolution into the view state: 300 × 300 without a printer.
    void refreshResolution();

    // Told when a print job starts and ends (the printing flag of the view state follows).
    void setPrintingObserver(std::function<void(bool)> observer) {
        printingObserver_ = std::move(observer);
    }

    // The page count of the report drawn at that resolution (the screen's, or a printer's).
    int pageCountAt(reports::Resolution resolution) const;
    // Draws page `page` (from 1) with the painter's origin at the paper's top left and returns
    // the page count this pass found.
    int drawPage(QPainter& painter, int page, reports::Resolution resolution) const;
    // The texts a screen reader reads of each page drawn at that resolution (one entry a page
    // of the report, empty for a page not selected), from a measuring pass that paints nothing.
    std::vector<std::string> pageTextsAt(reports::Resolution resolution,
                                         reports::PageSelection pages) const;

    // "&Druck...": the message when there is no printer; otherwise the print dialog (pages
    // 1 .. page count, no printing to a file), then the job.
    void print(QWidget* parent, platform::Prompt& prompt);
    // The job once the choice is made: the pages of PrintCopies::sequence for the report's
    // pages on this printer, the copies made by the printer or by repeating the range. False
    // when the printer cannot be started.
    bool printJob(QPrinter& printer, int copies, reports::PageRange range, bool printerMakesCopies);

    // Writes every page as a PDF file: 8 × 11 inch pages at 300 dpi, each page its band, as
    // printed. The file is replaced only when the whole document was written.
    bool writePdf(const QString& path);

private:
    void setPrinting(bool on);

    reports::ReportViewModel& model_;
    Drawer drawer_;
    std::unique_ptr<QPrinter> printer_;
    std::function<void(bool)> printingObserver_;
};

// Writes the report `drawer` draws into `writer`: 8 × 11 inch pages at 300 dpi without margins,
// each page its band, as printed. The page count; nothing when the writer could not be painted
// on or not finished.
std::optional<int> writePdfPages(QPdfWriter& writer, const ReportPrinter::Drawer& drawer);

} // namespace zelvo::ui
