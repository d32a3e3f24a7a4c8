#include "ui/reports/report_printer.hpp"

#include "platform/prompt.hpp"
#include "reports/page_text.hpp"
#include "reports/print_job_memo.hpp"
#include "ui/reports/painter_canvas.hpp"

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <algorithm>
#include <string>
#include <vector>

namespace zelvo::ui {

namespace {

// QPrinter reports a single resolution, which is used for both axes.
reports::Resolution resolutionOf(const QPrinter& printer) {
    const int dpi = printer.resolution();
    return {dpi, dpi};
}

// Draws page `page` (from 1) with the painter's origin at the paper's top left; the page count
// this pass found.
int drawBand(QPainter& painter, int page, reports::Resolution resolution,
             const ReportPrinter::Drawer& drawer) {
    // The band's shift brings the wanted page to the painter's origin, and its clip keeps the
    // neighbouring pages off the sheet. A drawer that reports no pages still counts as one.
    PainterCanvas canvas(painter, resolution);
    const reports::PageBand band = reports::pageBand(page, resolution);
    canvas.translate(band.shift.x, band.shift.y);
    canvas.pushClip(band.clip);
    const int pages = drawer(canvas, reports::PageSelection::only(page));
    canvas.popClip();
    return std::max(1, pages);
}

// A pass on this draws nothing worth painting; the image only gives the fonts their metrics
// at that resolution.
QImage measuringImage(reports::Resolution resolution) {
    QImage image(1, 1, QImage::Format_RGB32);
    // Qt takes dots per metre, and an inch is 0.0254 m. Adding 0.5 rounds to the nearest whole
    // number: 72 dpi is 2834.6, stored as 2835 instead of being cut to 2834.
    image.setDotsPerMeterX(static_cast<int>(resolution.x / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(resolution.y / 0.0254 + 0.5));
    return image;
}

} // namespace

ReportPrinter::ReportPrinter(reports::ReportViewModel& model, Drawer drawer)
    : model_(model), drawer_(std::move(drawer)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    refreshResolution();
}

ReportPrinter::~ReportPrinter() = default;

bool ReportPrinter::printerAvailable() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void ReportPrinter::refreshResolution() {
    // A printer that reports no usable resolution is treated like having no printer.
    if (!printerAvailable() || printer_->resolution() <= 0)
        model_.setPrinterResolution(std::nullopt);
    else
        model_.setPrinterResolution(resolutionOf(*printer_));
}

void ReportPrinter::setPrinting(bool on) {
    // The model is set first, so an observer that reads it already finds the new state.
    model_.setPrinting(on);
    if (printingObserver_)
        printingObserver_(on);
}

int ReportPrinter::pageCountAt(reports::Resolution resolution) const {
    QImage image = measuringImage(resolution);
    QPainter painter(&image);
    PainterCanvas canvas(painter, resolution);
    // Selecting no page still makes the drawer return the report's page count, which is never
    // taken as less than 1.
    return std::max(1, drawer_(canvas, reports::PageSelection::none()));
}

std::vector<std::string> ReportPrinter::pageTextsAt(reports::Resolution resolution,
                                                    reports::PageSelection pages) const {
    QImage image = measuringImage(resolution);
    QPainter painter(&image);
    std::vector<reports::CapturedText> texts;
    int count = 1;
    {
        PainterCanvas canvas(painter, resolution);
        // Stands in front of the real canvas and collects the texts the drawer puts out. They are
        // taken out before the capture goes out of scope.
        reports::TextCapture capture(canvas);
        count = std::max(1, drawer_(capture, pages));
        texts = capture.texts();
    }
    return reports::pageTexts(texts, reports::pageBand(1, resolution).clip.height(), count);
}

int ReportPrinter::drawPage(QPainter& painter, int page, reports::Resolution resolution) const {
    return drawBand(painter, page, resolution, drawer_);
}

void ReportPrinter::print(QWidget* parent, platform::Prompt& prompt) {
    if (!printerAvailable()) {
        prompt.message(std::string(reports::kNoPrinterMessage), platform::PromptIcon::Warning);
        return;
    }
    QPrinter& printer = *printer_;
    const bool printerMakesCopies = printer.supportsMultipleCopies();
    model_.copies().prepare(printerMakesCopies);
    // The dialog needs the count for its page range. printJob() counts again, because another
    // printer chosen there may have another resolution.
    const int pages = pageCountAt(resolutionOf(printer));

    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, pages);
    if (dialog.exec() != QDialog::Accepted)
        return;

    if (model_.usePrinter(printer.printerName().toStdString()))
        refreshResolution();
    // Without a chosen range the whole report is printed. A range is put in order and cut to the
    // page count: of 5 pages, 2 to 9 becomes 2 to 5, and 4 to 0 becomes 4 to 4.
    reports::PageRange range{1, pages};
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0)
        range = {printer.fromPage(),
                 std::min(std::max(printer.toPage(), printer.fromPage()), pages)};
    // The printer may have changed in the dialog; its own word on copies counts.
    printJob(printer, printer.copyCount(), range, printer.supportsMultipleCopies());
}

bool ReportPrinter::printJob(QPrinter& printer, int copies, reports::PageRange range,
                             bool printerMakesCopies) {
    reports::PrintCopies& bookkeeping = model_.copies();
    bookkeeping.prepare(printerMakesCopies);
    bookkeeping.chosen(copies, range);
    printer.setCopyCount(bookkeeping.driverCopyCount());

    setPrinting(true);
    const reports::Resolution resolution = resolutionOf(printer);
    // The job's passes share what the renderer works out of the tables.
    const reports::PrintJobMemo job;
    const std::vector<int> pages = bookkeeping.takeSequence(pageCountAt(resolution));
    QPainter painter;
    if (!painter.begin(&printer)) {
        setPrinting(false);
        return false;
    }
    bool first = true;
    for (const int page : pages) {
        if (!first)
            printer.newPage();
        first = false;
        drawPage(painter, page, resolution);
    }
    painter.end();
    if (printerMakesCopies)
        printer.setCopyCount(1);
    setPrinting(false);
    return true;
}

bool ReportPrinter::writePdf(const QString& path) {
    // QSaveFile writes to a temporary file and replaces the target on commit(), so a failed run
    // leaves an existing PDF as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    setPrinting(true);
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        drawn = writePdfPages(writer, drawer_).has_value();
    }
    setPrinting(false);
    if (!drawn) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<int> writePdfPages(QPdfWriter& writer, const ReportPrinter::Drawer& drawer) {
    writer.setResolution(kPdfResolution);
    writer.setCreator(QStringLiteral("Zelvo"));
    const QPageSize size(QSizeF(kPageWidthInches, kPageHeightInches), QPageSize::Inch,
                         QStringLiteral("8 × 11 in"), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer))
        return std::nullopt;
    const reports::Resolution resolution{kPdfResolution, kPdfResolution};
    const reports::PrintJobMemo job;
    int pages = 1;
    {
        PainterCanvas counting(painter, resolution);
        pages = std::min(std::max(1, drawer(counting, reports::PageSelection::none())),
                         reports::kLiftedPageLimit);
    }
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        drawBand(painter, page, resolution, drawer);
    }
    if (!painter.end())
        return std::nullopt;
    return pages;
}

} // namespace zelvo::ui
