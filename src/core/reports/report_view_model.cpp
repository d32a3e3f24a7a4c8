#include "reports/report_view_model.hpp"

#include "shell/command_ids.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace zelvo::reports {

namespace {

using R = PageTitleRule;

namespace cmd = shell::cmd;
namespace caption = shell::caption;

constexpr std::array<ReportInfo, kReportCount> kReports = {{
    {1, caption::kReportSchedule, cmd::kReportSchedule, R::SettingsTitle, "", true},
    {2, caption::kReportSpeakers, cmd::kReportSpeakers, R::CongregationOrSpeaker, "", true},
    {3, caption::kReportTalks, cmd::kReportTalks, R::Fixed, "Liste der Öffentlichen Vorträge",
     true},
    {4, caption::kReportYearChecklist, cmd::kReportYearChecklist, R::Fixed, "Öffentliche Vorträge",
     true},
    {5, caption::kReportRequestNote, cmd::kReportRequestNote, R::Fixed,
     "Einladung als Redner für einen öffentlichen Vortrag", true},
    {6, caption::kReportInvitationLetter, cmd::kReportInvitationLetter, R::None, "", true},
    {7, caption::kReportExchangeList, cmd::kReportExchangeList, R::ExchangeList, "", true},
    {8, caption::kReportBrotherAssignments, cmd::kReportBrotherAssignments, R::BrotherAssignments,
     "", true},
    {9, caption::kReportPhoneList, cmd::kReportPhoneList, R::Fixed,
     "Telefonliste - eingeladene Redner", true},
    {10, caption::kReportOutgoingList, cmd::kReportOutgoingList, R::Fixed,
     "Vortragsredner außerhalb", true},
    {11, caption::kReportReaders, cmd::kReportReaders, R::Fixed, "Wachtturm-Leser", true},
    {12, caption::kReportWorksheet, cmd::kReportWorksheet, R::Fixed, "örtliche Vorträge", true},
    {13, caption::kReportLocalSpeakers, cmd::kReportLocalSpeakers, R::OwnCongregation, "", true},
    {14, caption::kReportCoordinators, cmd::kReportCoordinators, R::Fixed, "Vortrags-Koordinatoren",
     true},
}};

constexpr std::string_view kAssignment = "Zuteilung";

int clampTo(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

} // namespace

// ---- The reports -----------------------------------------------------------------------------

std::span<const ReportInfo> reportTable() {
    return kReports;
}

const ReportInfo* reportInfo(int id) {
    // Ids come from callers, so both ends are checked before the index is formed; an unknown id
    // gives null, which openReport() and pdfFileName() handle.
    if (id < 1 || id > kReportCount)
        return nullptr;
    return &kReports[static_cast<std::size_t>(id - 1)];
}

const ReportInfo* reportForCommand(int commandId) {
    for (const ReportInfo& info : kReports)
        if (info.commandId == commandId)
            return &info;
    return nullptr;
}

std::string pageTitle(const ReportInfo& report, const TitleInputs& in) {
    switch (report.titleRule) {
    case R::SettingsTitle:
        return in.settingsTitle;
    case R::CongregationOrSpeaker:
        // Without a congregation name the title falls back to the plain word for speakers.
        return in.congregationName.empty() ? std::string("Redner") : in.congregationName;
    case R::Fixed:
        return std::string(report.fixedTitle);
    case R::None:
        return {};
    case R::ExchangeList:
        return in.congregationName + " - " + in.ownCongregationName + " " +
               std::string(kAssignment);
    case R::BrotherAssignments:
        return in.brotherName + " - " + " " + std::string(kAssignment);
    case R::OwnCongregation:
        return in.ownCongregationName;
    }
    // Reached only by a rule value outside the cases above.
    return {};
}

// ---- Scrolling and keys ----------------------------------------------------------------------

ScrollExtents reportScrollExtents(int report, int pageCount, Resolution screen) {
    // A count of 0 still gives one page of scroll range.
    const int pages = std::max(1, pageCount);
    // Report 3's pages are taller on the screen than on paper: 110 / 9 = 12 inches.
    const int inchesPerPage = ReportViewModel::kPageHeight / (report == 3 ? 9 : 10);
    ScrollExtents e;
    // At 96 pixels per inch two pages are 2 × 96 × 11 = 2112 pixels high, or 2304 for report 3.
    e.total = {ReportViewModel::kPageWidth / 10 * screen.x, pages * screen.y * inchesPerPage};
    e.page = {e.total.width / 4, 4 * screen.y};
    // A line step is a tenth of an inch across and a sixth down: 9 and 16 pixels at 96 per inch.
    e.line = {screen.x / 10, screen.y / 6};
    return e;
}

ScrollExtents consoleScrollExtents(Size consoleClient, Resolution screen) {
    ScrollExtents e;
    e.total = consoleClient;
    e.page = {screen.x, screen.y};
    e.line = {screen.x / 4, screen.y / 4};
    return e;
}

ScrollPosition clampScroll(ScrollPosition p, const ScrollExtents& e, Size viewport) {
    // The furthest position still shows a full viewport: a total of 2112 with a viewport of 800
    // stops at 1312. Content smaller than the viewport leaves only 0.
    const int maxX = std::max(0, e.total.width - viewport.width);
    const int maxY = std::max(0, e.total.height - viewport.height);
    return {clampTo(p.x, 0, maxX), clampTo(p.y, 0, maxY)};
}

KeyOutcome applyKey(ViewKey key, ScrollPosition p, const ScrollExtents& e, Size viewport,
                    ViewMode mode) {
    switch (key) {
    case ViewKey::PageUp:
        p.y -= e.page.height;
        break;
    case ViewKey::PageDown:
        p.y += e.page.height;
        break;
    case ViewKey::Home:
        p = {0, 0};
        break;
    case ViewKey::End:
        // Deliberately past the end; clampScroll() below pulls it back to the last full viewport.
        // The other steps rely on the same clamp and so need no bounds of their own.
        p = {e.total.width, e.total.height};
        break;
    case ViewKey::Left:
        p.x -= e.line.width;
        break;
    case ViewKey::Right:
        p.x += e.line.width;
        break;
    case ViewKey::Up:
        p.y -= e.line.height;
        break;
    case ViewKey::Down:
        p.y += e.line.height;
        break;
    case ViewKey::Escape:
        // Escape leaves the position alone and only returns the new mode; ReportViewModel::key()
        // carries the change out.
        mode = ViewMode::Console;
        break;
    }
    return {clampScroll(p, e, viewport), mode};
}

// ---- Printing --------------------------------------------------------------------------------

void PrintCopies::prepare(bool printerMakesCopies) {
    // Must be set before chosen(), which reads it to decide whether copies have to be made by
    // repeating pages. The rest is reset so that nothing from an earlier job remains.
    driverCopies_ = printerMakesCopies;
    copiesAsked_ = 1;
    copiesStill_ = 0;
    lastPage_ = 1;
    range_ = {};
}

void PrintCopies::chosen(int copiesAsked, PageRange range) {
    copiesAsked_ = std::max(1, copiesAsked);
    // The first page is corrected before the last, which is measured against it: 0 to 3 becomes 1
    // to 3, and 5 to 3 becomes 5 to 5.
    range.first = std::max(1, range.first);
    range.last = std::max(range.first, range.last);
    range_ = range;
    lastPage_ = range.last;
    // Counts the copies still to come after the first: three asked gives 2, or 0 when the driver
    // repeats the pages.
    copiesStill_ = driverCopies_ ? 0 : copiesAsked_ - 1;
}

std::optional<int> PrintCopies::pageToPrint(int page) {
    if (page < range_.first || page > pageLimit())
        return std::nullopt;
    // Stepping past the last page starts the next copy. For pages 2 to 3 with one copy left,
    // asking for 4 uses that copy up and returns 2, provided pageLimit() admits 4. The caller must
    // go on from the page returned, not the one it asked for.
    if (!driverCopies_ && page > lastPage_) {
        if (copiesStill_ <= 0)
            return std::nullopt;
        --copiesStill_;
        return range_.first;
    }
    return page;
}

std::vector<int> PrintCopies::sequence(int pageCount) const {
    // Works on a copy, so looking at the sequence does not use up the remaining copies as
    // takeSequence() does.
    PrintCopies job = *this;
    return job.takeSequence(pageCount);
}

std::vector<int> PrintCopies::takeSequence(int pageCount) {
    std::vector<int> pages;
    // No end condition here: the loop stops only when pageToPrint() has nothing more to give.
    for (int page = range_.first;; ++page) {
        const std::optional<int> next = pageToPrint(page);
        if (!next)
            break;
        page = *next;
        // Pages beyond the report are left out but still counted through, because the next copy
        // begins only after the chosen range's last page.
        if (page <= pageCount)
            pages.push_back(page);
    }
    return pages;
}

std::string pdfChooserTitle() {
    std::string title(caption::kSavePdf);
    constexpr std::string_view kEllipsis = "…";
    if (title.ends_with(kEllipsis))
        title.resize(title.size() - kEllipsis.size());
    return title;
}

std::string pdfFileName(int reportId) {
    const ReportInfo* info = reportInfo(reportId);
    std::string name;
    if (info != nullptr)
        for (char c : info->menuEntry)
            if (c != '&')
                name += c;
    const auto first = name.find_first_not_of(' ');
    // A blank name must be caught first, since substr() throws when started at npos. It then takes
    // the same fallback name as an unknown id.
    name = first == std::string::npos ? std::string()
                                      : name.substr(first, name.find_last_not_of(' ') - first + 1);
    return (name.empty() ? std::string("Bericht") : name) + ".pdf";
}

PageBand pageBand(int page, Resolution device) {
    const int h = 11 * device.y;
    const int w = 8 * device.x;
    // Pages lie below one another, 11 inches each. Page 2 at 600 pixels per inch covers 6600 to
    // 13200, and the offset of -6600 brings it back to the top of the sheet. Page numbers below 1
    // count as 1.
    const int top = (std::max(1, page) - 1) * h;
    return {{0, top, w, top + h}, {0, -top}};
}

// ---- Fonts and the context menu --------------------------------------------------------------

std::vector<FontsMenuEntry> fontsMenu() {
    std::vector<FontsMenuEntry> entries;
    // This list alone sets the menu order. The reset entry that follows belongs to no role and
    // carries none.
    for (FontRole role : {FontRole::Heading, FontRole::Date, FontRole::Talk, FontRole::Description,
                          FontRole::Speaker, FontRole::Text, FontRole::SmallText}) {
        const FontRoleInfo& info = fontRoleInfo(role);
        entries.push_back({info.menuEntry, info.commandId, role});
    }
    entries.push_back({caption::kResetFonts, cmd::kResetFonts, std::nullopt});
    return entries;
}

// ---- Frame geometry --------------------------------------------------------------------------

namespace {

// The report frame at creation: its top this many pixels below the desktop's, its bottom an
// eighth of an inch (screen y / 8) above the desktop's.
constexpr int kReportTopInset = 2;
constexpr int kReportBottomInsetPerInch = 8;
// On a desktop wider than 8.5 inches the frame ends 8.3 inches from the desktop's left edge;
// both in tenths of an inch.
constexpr int kWideDesktopTenths = 85;
constexpr int kReportRightTenths = 83;
constexpr int kTenthsPerInch = 10;
// A remembered report position is used when it lies this far inside the desktop: x at least 1
// and at most desktop width less a tenth, y at least -20 (the title may stick out above) and at
// most desktop height less a fifth.
constexpr int kMinimumX = 1;
constexpr int kMinimumReportY = -20;
constexpr int kRightMarginDivisor = 10;
constexpr int kBottomMarginDivisor = 5;
// A remembered console position is used when both coordinates are at least this.
constexpr int kMinimumConsoleXY = 1;

} // namespace

void FrameGeometry::create(const Rect& desktop, Resolution screen) {
    reportRect_ = desktop;
    reportRect_.top += kReportTopInset;
    reportRect_.bottom -= screen.y / kReportBottomInsetPerInch;
    // Multiplying before dividing keeps the tenths. At 96 pixels per inch the limit is 816 pixels,
    // so on a desktop 1920 wide the frame ends 796 from the left edge.
    if (desktop.width() > kWideDesktopTenths * screen.x / kTenthsPerInch)
        reportRect_.right = desktop.left + kReportRightTenths * screen.x / kTenthsPerInch;
}

Rect FrameGeometry::enterReport(const Rect& desktop, const Rect& workArea) const {
    const int width = reportRect_.width();
    const int height = reportRect_.height();
    // The size comes from reportRect_, but its corner is not used: without a usable remembered
    // position the frame is centred across the desktop and set at its top.
    Point at{desktop.left + (desktop.width() - width) / 2, desktop.top};
    if (reportPosition_) {
        // The limits are checked relative to the desktop's corner, so they also hold for a desktop
        // that does not start at 0, 0. The position itself is used unconverted.
        const Point p{reportPosition_->x - desktop.left, reportPosition_->y - desktop.top};
        const int w = desktop.width();
        const int h = desktop.height();
        if (p.x >= kMinimumX && p.y >= kMinimumReportY && p.x <= w - w / kRightMarginDivisor &&
            p.y <= h - h / kBottomMarginDivisor)
            at = *reportPosition_;
    }
    Rect r{at.x, at.y, at.x + width, at.y + height};
    if (r.bottom > workArea.bottom)
        r.bottom = std::max(r.top + 1, workArea.bottom);
    return r;
}

Point FrameGeometry::enterConsole(Size frameSize, const Rect& desktop) const {
    // There is no upper limit here, unlike for the report. The fallback centres the frame: 800 by
    // 600 on a desktop of 1920 by 1080 goes to 560, 240.
    if (consolePosition_ && consolePosition_->x - desktop.left >= kMinimumConsoleXY &&
        consolePosition_->y - desktop.top >= kMinimumConsoleXY)
        return *consolePosition_;
    return {desktop.left + (desktop.width() - frameSize.width) / 2,
            desktop.top + (desktop.height() - frameSize.height) / 2};
}

void FrameGeometry::moved(ViewMode mode, Point position) {
    if (mode == ViewMode::Report) {
        reportPosition_ = position;
        // Shifted by the difference from the old corner, so the size that enterReport() reuses is
        // kept.
        reportRect_ =
            reportRect_.translated(position.x - reportRect_.left, position.y - reportRect_.top);
    } else {
        consolePosition_ = position;
    }
}

void FrameGeometry::resized(ViewMode mode, Size size, bool printing) {
    // Console sizes, changes made while printing and empty sizes must not replace the remembered
    // report size.
    if (mode != ViewMode::Report || printing || size.width <= 0 || size.height <= 0)
        return;
    reportRect_.right = reportRect_.left + size.width;
    reportRect_.bottom = reportRect_.top + size.height;
}

std::optional<Point> FrameGeometry::remembered(ViewMode mode) const {
    // Empty until moved() has been called for that mode.
    return mode == ViewMode::Report ? reportPosition_ : consolePosition_;
}

// ---- The view state --------------------------------------------------------------------------

ReportViewModel::ReportViewModel(std::string languageTag) : fonts_(std::move(languageTag)) {}

bool ReportViewModel::openReport(int id, const ReportParameters& parameters) {
    const ReportInfo* info = reportInfo(id);
    // Checked before anything is assigned, so a refused report leaves the current view as it was.
    if (info == nullptr || !info->available)
        return false;
    report_ = id;
    parameters_ = parameters;
    mode_ = ViewMode::Report;
    return true;
}

void ReportViewModel::backToConsole() {
    // The report, its parameters and the page count are kept; only the mode and the printing state
    // change.
    mode_ = ViewMode::Console;
    printing_ = false;
}

bool ReportViewModel::setPageCount(int count) {
    // Compared after raising to 1, so 0 reported while one page is kept is no change.
    const int kept = std::max(1, count);
    if (kept == pageCount_)
        return false;
    pageCount_ = kept;
    return true;
}

void ReportViewModel::setScreenResolution(Resolution screen) {
    // Each axis falls back to 96 by itself, whereas setPrinterResolution() replaces both when
    // either is unusable.
    screen_ = {screen.x > 0 ? screen.x : 96, screen.y > 0 ? screen.y : 96};
}

void ReportViewModel::setPrinterResolution(std::optional<Resolution> printer) {
    if (!printer || printer->x <= 0 || printer->y <= 0)
        printer_ = kNoPrinterResolution;
    else
        printer_ = *printer;
}

bool ReportViewModel::usePrinter(const std::string& name) {
    // True only when the name differs from the last one used, so repeating the same printer
    // reports no change.
    if (name == lastPrinter_)
        return false;
    lastPrinter_ = name;
    return true;
}

PageSelection ReportViewModel::visiblePages(int top, int bottom) const {
    const int band = 11 * std::max(1, screen_.y);
    if (bottom <= top)
        return PageSelection::none();
    // The bottom is exclusive, hence the - 1 below. At 96 pixels per inch a page is 1056 high, so
    // 1100 to 2112 shows page 2 alone; the page before it is added, giving 1 to 2.
    const int first = std::max(0, top) / band + 1;
    const int last = std::max(0, bottom - 1) / band + 1;
    return PageSelection::range(std::max(1, first - 1), last);
}

ScrollExtents ReportViewModel::scrollExtents(Size consoleClient) const {
    if (mode_ == ViewMode::Report)
        return reportScrollExtents(report_, pageCount_, screen_);
    return consoleScrollExtents(consoleClient, screen_);
}

KeyOutcome ReportViewModel::key(ViewKey k, ScrollPosition position, Size viewport,
                                Size consoleClient) {
    const KeyOutcome outcome = applyKey(k, position, scrollExtents(consoleClient), viewport, mode_);
    // Leaving goes through backToConsole() so that the printing state is cleared too. Escape in
    // the console changes nothing.
    if (outcome.mode == ViewMode::Console && mode_ == ViewMode::Report)
        backToConsole();
    return outcome;
}

std::optional<FontDialogRequest> ReportViewModel::fontRequest(int commandId) const {
    const FontRoleInfo* info = fontRoleForCommand(commandId);
    if (info == nullptr)
        return std::nullopt;
    return fontRequest(info->role);
}

std::optional<FontDialogRequest> ReportViewModel::fontRequest(FontRole role) const {
    return FontDialogRequest{role, fonts_.get(role), std::string(fontRoleInfo(role).dialogCaption)};
}

bool ReportViewModel::applyFontChoice(FontRole role, const FontDesc& font, Colour colour) {
    return fonts_.choose(role, font, colour);
}

bool ReportViewModel::resetFonts() {
    // Changes only the table in memory and its mark; the settings file follows at the next
    // ReportFonts::save(). The answer is true even if the fonts already were the defaults.
    fonts_.resetToDefaults();
    return true;
}

std::vector<ContextMenuEntry> ReportViewModel::contextMenu() const {
    std::vector<ContextMenuEntry> entries;
    // Only the schedule report has a context menu; elsewhere the list is empty.
    if (mode_ != ViewMode::Report || report_ != kScheduleReport)
        return entries;
    entries.push_back({ContextEntryKind::Settings, kSettingsEntry, cmd::kSettings, FontRole::Text});
    for (const FontMenuEntry& e : scheduleContextFontEntries())
        entries.push_back(
            {ContextEntryKind::Font, e.label, fontRoleInfo(e.role).commandId, e.role});
    // The kind identifies this entry; resetting applies to the whole font table, not to the role
    // given here.
    entries.push_back(
        {ContextEntryKind::ResetFonts, kResetFontsText, cmd::kResetFonts, FontRole::Text});
    return entries;
}

} // namespace zelvo::reports
