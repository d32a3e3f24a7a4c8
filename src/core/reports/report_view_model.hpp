#pragma once
// The state and rules of the report view: console or report mode, which report is shown with
// which parameters, the page model (8 × 11 inch pages stacked on one canvas), scrolling and
// keys, the print range and who makes the copies, the page bands of printing, the report fonts
// and their commands, the schedule's context menu and the frame geometry of both modes. The Qt
// view shows this state and passes the user's events back; it decides nothing itself.
#include "reports/canvas.hpp"
#include "reports/font_role.hpp"
#include "reports/report_fonts.hpp"
#include "reports/report_layout.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::reports {

enum class ViewMode : std::int32_t { Console = 1, Report = 2 };

// Written by the command that opens a report; each report says what they hold.
struct ReportParameters {
    std::uint16_t startWeek = 0; // week index
    std::uint8_t count = 0;
    std::uint16_t selection = 0;
    std::uint16_t secondSelection = 0;
    bool operator==(const ReportParameters&) const = default;
};

// ---- The reports -----------------------------------------------------------------------------

enum class PageTitleRule {
    SettingsTitle,         // the title setting ("Planungsformat"/"Überschrift")
    CongregationOrSpeaker, // the congregation's name, or "Redner"
    Fixed,                 // ReportInfo::fixedTitle
    None,
    ExchangeList,       // congregation + " - " + our congregation + " " + "Zuteilung"
    BrotherAssignments, // brother + " - " + " " + "Zuteilung"
    OwnCongregation,    // our congregation's name
};

struct ReportInfo {
    int id;                     // 1..14, the view's report field
    std::string_view menuEntry; // entry of the "&Ansicht" menu
    int commandId;
    PageTitleRule titleRule;
    std::string_view fixedTitle; // for PageTitleRule::Fixed
    bool available;              // this build draws the report
};

inline constexpr int kReportCount = 14;
inline constexpr int kScheduleReport = 1;
inline constexpr int kTalksWithSpeakersReport = 3;

std::span<const ReportInfo> reportTable();
// nullptr for an id outside 1..14 or a command that opens no report.
const ReportInfo* reportInfo(int id);
const ReportInfo* reportForCommand(int commandId);

// What the page titles are made of; the caller looks the names up in the document.
struct TitleInputs {
    std::string settingsTitle;
    std::string congregationName;
    std::string ownCongregationName;
    std::string brotherName;
};
std::string pageTitle(const ReportInfo& report, const TitleInputs& inputs);

// ---- Scrolling and keys ----------------------------------------------------------------------

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct ScrollPosition {
    int x = 0;
    int y = 0;
    bool operator==(const ScrollPosition&) const = default;
};

struct ScrollExtents {
    Size total; // the whole canvas
    Size page;  // one page step
    Size line;  // one line step
    bool operator==(const ScrollExtents&) const = default;
};

// Pages 8 inches wide and 11 inches tall (report 3: 12 inches on the screen), one page step a
// quarter of the width and 4 inches down, one line a tenth of an inch across and a sixth down.
ScrollExtents reportScrollExtents(int report, int pageCount, Resolution screen);
// The console bar's client size, steps of an inch and of a quarter inch.
ScrollExtents consoleScrollExtents(Size consoleClient, Resolution screen);

// The position kept inside 0 .. total − viewport in both directions.
ScrollPosition clampScroll(ScrollPosition position, const ScrollExtents& extents, Size viewport);

enum class ViewKey { PageUp, PageDown, Home, End, Left, Right, Up, Down, Escape };

struct KeyOutcome {
    ScrollPosition position;
    ViewMode mode;
};
// Page Up/Down one page step vertically, Home/End to the top left and the bottom right, the
// arrows one line step, Esc to console mode (the position stays).
KeyOutcome applyKey(ViewKey key, ScrollPosition position, const ScrollExtents& extents,
                    Size viewport, ViewMode mode);

// ---- Printing --------------------------------------------------------------------------------

struct PageRange {
    int first = 1;
    int last = 1;
    bool operator==(const PageRange&) const = default;
};

// The page limit given to the print machinery while the view repeats the range itself.
inline constexpr int kLiftedPageLimit = 65535;

// Who makes the copies of a print job and, when the view does, which page comes next.
class PrintCopies {
public:
    // Before the print dialog: a printer that declares several copies makes them itself.
    void prepare(bool printerMakesCopies);
    // After the dialog: the copies asked for (at least 1) and the range chosen. The view keeps
    // copies − 1 still to print and the range's end; the page limit is lifted.
    void chosen(int copiesAsked, PageRange range);

    bool driverCopies() const { return driverCopies_; }
    // The copy count to hand to the printer: the copies asked when it makes them, else 1.
    int driverCopyCount() const { return driverCopies_ ? copiesAsked_ : 1; }
    int copiesStill() const { return copiesStill_; }
    int lastPage() const { return lastPage_; }
    // The highest page the job may reach: the range's end, or kLiftedPageLimit.
    int pageLimit() const { return driverCopies_ ? range_.last : kLiftedPageLimit; }

    // The job is about to print `page` (counting on from the range's first page): the page to
    // print, which is the range's first again when the range is done and copies remain;
    // nothing when the job ends.
    std::optional<int> pageToPrint(int page);

    // The pages in the order they go to paper, for the choice made (this object unchanged).
    // Pages beyond `pageCount` (the report's pages on the printer that prints) are left out:
    // they would be blank paper.
    std::vector<int> sequence(int pageCount = kLiftedPageLimit) const;
    // The same pages for the job that prints them: the bookkeeping steps through them, so the
    // copies still to print are used up afterwards.
    std::vector<int> takeSequence(int pageCount);

private:
    bool driverCopies_ = false;
    int copiesAsked_ = 1;
    int copiesStill_ = 0;
    int lastPage_ = 1;
    PageRange range_;
};

// The piece of the canvas that makes printed page `page` (from 1) on a device of that
// resolution: the clip is the page's 11-inch band in canvas coordinates; shifting the origin by
// `shift` first brings the band's top to the paper's origin.
struct PageBand {
    Rect clip;
    Point shift;
    bool operator==(const PageBand&) const = default;
};
PageBand pageBand(int page, Resolution device);

// "&Druck..." without any printer.
inline constexpr std::string_view kNoPrinterMessage =
    "Kein Drucker verfügbar.  Überprüfe ob ein Drucker installiert ist und versuche erneut zu "
    "drucken.";

// The title of "Druck&einstellung...", the print dialog in its set-up use.
inline constexpr std::string_view kPrintSetupTitle = "Druckeinstellung";

// The file chooser of "Als PDF speichern…": its title (the command's caption without the
// ellipsis), its filter and the file name it proposes, the report's menu entry without "&" and
// the blanks around it ("Bericht" when the report has no entry), with ".pdf".
std::string pdfChooserTitle();
inline constexpr std::string_view kPdfFilter = "PDF-Dateien (*.pdf)";
std::string pdfFileName(int reportId);

// ---- Fonts and the context menu --------------------------------------------------------------

struct FontDialogRequest {
    FontRole role;
    ColouredFont preset;
    std::string caption; // empty: the dialog's own
};

enum class ContextEntryKind { Settings, Font, ResetFonts };
struct ContextMenuEntry {
    ContextEntryKind kind;
    std::string_view label;
    int commandId;
    FontRole role; // for Font
};
inline constexpr std::string_view kSettingsEntry = "Einstellungen";

// The entries of the "&Schriften" menu in order: the seven roles, then "&Fehler".
struct FontsMenuEntry {
    std::string_view caption;
    int commandId;
    std::optional<FontRole> role; // nothing for the reset entry
};
std::vector<FontsMenuEntry> fontsMenu();

// ---- Frame geometry --------------------------------------------------------------------------

// Where the main window goes in each mode. Positions and the report-mode size are remembered
// for the run only.
class FrameGeometry {
public:
    // At creation: the desktop with its top 2 pixels lower and its bottom an eighth of an inch
    // higher; on a desktop wider than 8.5 inches the right edge at 8.3 inches.
    void create(const Rect& desktop, Resolution screen);

    // Report mode: at the remembered position when it is usable, else centred across the top;
    // the remembered size, with the bottom kept inside the work area.
    Rect enterReport(const Rect& desktop, const Rect& workArea) const;
    // Console mode, for a frame of that size: at the remembered position when both coordinates
    // are at least 1, else centred on the desktop.
    Point enterConsole(Size frameSize, const Rect& desktop) const;

    void moved(ViewMode mode, Point position);
    // The report-mode size follows the user's resizing, except while printing.
    void resized(ViewMode mode, Size size, bool printing);

    const Rect& reportRect() const { return reportRect_; }
    std::optional<Point> remembered(ViewMode mode) const;

private:
    Rect reportRect_;
    std::optional<Point> reportPosition_;
    std::optional<Point> consolePosition_;
};

// ---- The view state --------------------------------------------------------------------------

class ReportViewModel {
public:
    static constexpr int kPageHeight = 110; // tenths of an inch
    static constexpr int kPageWidth = 80;
    static constexpr Resolution kNoPrinterResolution{300, 300};

    explicit ReportViewModel(std::string languageTag);

    ViewMode mode() const { return mode_; }
    bool reportMode() const { return mode_ == ViewMode::Report; }
    int report() const { return report_; }
    const ReportParameters& parameters() const { return parameters_; }

    // A report command after its chooser: parameters stored, report mode. False, and nothing
    // changed, for a report this build does not draw.
    bool openReport(int id, const ReportParameters& parameters);
    // "&Zurück zur Eingabe" and Esc: console mode, the printing flag cleared.
    void backToConsole();

    // Written by the renderer on every pass; at least 1.
    int pageCount() const { return pageCount_; }
    // True when the count changed, so the view rescrolls.
    bool setPageCount(int count);

    Resolution screen() const { return screen_; }
    void setScreenResolution(Resolution screen);
    ScreenContext screenContext() const { return {screen_}; }
    Resolution printer() const { return printer_; }
    // The default printer's resolution, or nothing when no printer can be reached (300 × 300).
    void setPrinterResolution(std::optional<Resolution> printer);

    // True from the start to the end of a print or preview job.
    bool printing() const { return printing_; }
    void setPrinting(bool on) { printing_ = on; }

    const std::string& lastPrinterName() const { return lastPrinter_; }
    // The printer the print dialog chose; true when it differs from the one used last, so the
    // printer resolution is read again. It becomes the one used last.
    bool usePrinter(const std::string& name);

    // The pages a screen pass draws to fill the canvas rows top .. bottom (exclusive): those
    // whose 11-inch band they cross, and the page above, whose last block may run past its band
    // on the screen, where nothing clips it.
    PageSelection visiblePages(int top, int bottom) const;

    // The range the print dialog offers: 1 .. page count.
    PageRange printRange() const { return {1, pageCount_}; }
    PrintCopies& copies() { return copies_; }
    const PrintCopies& copies() const { return copies_; }

    ScrollExtents scrollExtents(Size consoleClient = {}) const;
    KeyOutcome key(ViewKey key, ScrollPosition position, Size viewport, Size consoleClient = {});

    // Fonts. The view redraws when a choice or the reset returns true.
    ReportFonts& fonts() { return fonts_; }
    const ReportFonts& fonts() const { return fonts_; }
    // The font dialog for a "&Schriften" command; nothing for any other command.
    std::optional<FontDialogRequest> fontRequest(int commandId) const;
    std::optional<FontDialogRequest> fontRequest(FontRole role) const;
    bool applyFontChoice(FontRole role, const FontDesc& font, Colour colour);
    bool resetFonts();

    // The right-button menu: only while the schedule is shown.
    std::vector<ContextMenuEntry> contextMenu() const;

    FrameGeometry& frame() { return frame_; }
    const FrameGeometry& frame() const { return frame_; }

private:
    ViewMode mode_ = ViewMode::Console;
    int report_ = kScheduleReport;
    int pageCount_ = 1;
    Resolution screen_{96, 96};
    Resolution printer_ = kNoPrinterResolution;
    ReportParameters parameters_;
    bool printing_ = false;
    PrintCopies copies_;
    std::string lastPrinter_;
    ReportFonts fonts_;
    FrameGeometry frame_;
};

} // namespace zelvo::reports
