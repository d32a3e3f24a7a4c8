/*
 * Shows a report in a scroll area by running its renderer for the exposed part at each paint,
 * while the model keeps the mode, the report, its fonts and the page count. Painting and the
 * printer's callback both go through drawReport(), so they use the same document, parameters and
 * fonts. A new report or font goes through relayout(), which measures the pages before the scroll
 * ranges are set; a paint pass also yields a page count and corrects the model's. Drawing is in
 * canvas pixels, from which the scroll bar values are subtracted to reach the viewport.
 */
#include "ui/reports/czv_view.hpp"

#include "data/czv_doc.hpp"
#include "data/ini_file.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/reports/accessible_report_view.hpp"
#include "ui/reports/font_role_dialog.hpp"
#include "ui/reports/painter_canvas.hpp"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace zelvo::ui {

namespace {

// An empty result means the key is not the report's, and keyPressEvent() then leaves it to the
// base class.
std::optional<reports::ViewKey> viewKeyOf(int key) {
    using reports::ViewKey;
    switch (key) {
    case Qt::Key_PageUp:
        return ViewKey::PageUp;
    case Qt::Key_PageDown:
        return ViewKey::PageDown;
    case Qt::Key_Home:
        return ViewKey::Home;
    case Qt::Key_End:
        return ViewKey::End;
    case Qt::Key_Left:
        return ViewKey::Left;
    case Qt::Key_Right:
        return ViewKey::Right;
    case Qt::Key_Up:
        return ViewKey::Up;
    case Qt::Key_Down:
        return ViewKey::Down;
    case Qt::Key_Escape:
        return ViewKey::Escape;
    default:
        return std::nullopt;
    }
}

// Right and bottom lie one past the last pixel, whereas QRect::right() is the last pixel itself:
// 100 pixels from 10 give 110 here, not 109.
reports::Rect rectOf(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

CZvView::CZvView(data::CZvDoc& doc, const platform::Clock& clock, QWidget* parent)
    : QAbstractScrollArea(parent), doc_(doc), clock_(clock), model_(doc.languageTag()) {
    setObjectName(QStringLiteral("reportView"));
    viewport()->setObjectName(QStringLiteral("reportViewport"));
    setFocusPolicy(Qt::StrongFocus);
    installAccessiblePages();
    // This has to come before the frame is created, which is given model_.screen().
    model_.setScreenResolution({logicalDpiX(), logicalDpiY()});
    model_.fonts().load(data::IniFile(doc_.settingsFile()));
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        model_.frame().create(rectOf(s->geometry()), model_.screen());

    addBuiltInReports(registry_, clock_);
    // The callback captures this, so the printer must not outlive the view, which owns it.
    printer_ = std::make_unique<ReportPrinter>(
        model_, [this](reports::Canvas& canvas, reports::PageSelection pages) {
            return drawReport(canvas, pages);
        });
    printer_->setPrintingObserver([this](bool on) { emit printingChanged(on); });
    updateScrollBars();
}

// The settings path is read from doc_, a reference, so the document must outlive the view.
CZvView::~CZvView() {
    saveFonts();
}

// When the model refuses the report, the view's scroll position, focus and layout stay as they
// were. modeChanged is emitted on the way from the console, not when one report replaces another.
bool CZvView::showReport(int reportId, const reports::ReportParameters& parameters) {
    const bool wasReport = model_.reportMode();
    if (!model_.openReport(reportId, parameters))
        return false;
    // The old offset belongs to the report shown before.
    setScrollPosition({0, 0});
    relayout();
    setFocus(Qt::OtherFocusReason);
    if (!wasReport)
        emit modeChanged(static_cast<int>(reports::ViewMode::Report));
    return true;
}

void CZvView::backToConsole() {
    const bool wasReport = model_.reportMode();
    model_.backToConsole();
    updateScrollBars();
    viewport()->update();
    accessiblePagesChanged(this);
    // Emitted last, so that slots find the scroll bars already set for the console.
    if (wasReport)
        emit modeChanged(static_cast<int>(reports::ViewMode::Console));
}

std::vector<std::string> CZvView::accessiblePageTexts() const {
    return reportPageTexts(*this);
}

// Entries count from 0, pageBand() is given numbers from 1. The band is in canvas pixels: one
// starting at 1056, with the view scrolled by 1000, begins 56 pixels down the viewport. The
// rectangle is not cut to the viewport, so a page scrolled away lies outside it.
QRect CZvView::accessiblePageRect(int index) const {
    const reports::Rect band = reports::pageBand(index + 1, model_.screen()).clip;
    const reports::ScrollPosition pos = scrollPosition();
    const QRect r(band.left - pos.x, band.top - pos.y, band.width(), band.height());
    return QRect(viewport()->mapToGlobal(r.topLeft()), r.size());
}

// The result is the number of pages; a report without a registered renderer draws nothing and
// counts as one.
int CZvView::drawReport(reports::Canvas& canvas, reports::PageSelection pages) const {
    const ReportRenderer* renderer = registry_.find(model_.report());
    if (renderer == nullptr)
        return 1;
    return (*renderer)(doc_, canvas, model_.parameters(), model_.fonts(), model_.screenContext(),
                       pages);
}

// The count goes into the model first, because updateScrollBars() takes the extents from there. In
// console mode nothing is measured.
void CZvView::relayout() {
    if (model_.reportMode())
        model_.setPageCount(printer_->pageCountAt(model_.screen()));
    updateScrollBars();
    viewport()->update();
    accessiblePagesChanged(this);
}

reports::Size CZvView::viewportSize() const {
    return {viewport()->width(), viewport()->height()};
}

// A range is what does not fit: a canvas 816 wide in a viewport of 600 scrolls from 0 to 216, and
// in one of 1000 the difference of -184 becomes 0, so there is nothing to scroll. Steps are kept
// at 1 or more.
void CZvView::updateScrollBars() {
    const reports::ScrollExtents e = model_.scrollExtents(viewportSize());
    const reports::Size v = viewportSize();
    horizontalScrollBar()->setRange(0, std::max(0, e.total.width - v.width));
    horizontalScrollBar()->setPageStep(std::max(1, e.page.width));
    horizontalScrollBar()->setSingleStep(std::max(1, e.line.width));
    verticalScrollBar()->setRange(0, std::max(0, e.total.height - v.height));
    verticalScrollBar()->setPageStep(std::max(1, e.page.height));
    verticalScrollBar()->setSingleStep(std::max(1, e.line.height));
}

reports::ScrollPosition CZvView::scrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// The scroll bars clamp to their present ranges, so a position further down is reached only once
// the ranges allow it.
void CZvView::setScrollPosition(reports::ScrollPosition position) {
    horizontalScrollBar()->setValue(position.x);
    verticalScrollBar()->setValue(position.y);
}

// Repaints the whole viewport instead of shifting the pixels already drawn.
void CZvView::scrollContentsBy(int, int) {
    viewport()->update();
}

// Pages are measured from the screen resolution, not the window's size, so a resize needs new
// ranges but no relayout().
void CZvView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void CZvView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Mid));
    if (!model_.reportMode())
        return;

    const reports::ScrollExtents e = model_.scrollExtents();
    const reports::ScrollPosition pos = scrollPosition();
    const QRect canvasRect(-pos.x, -pos.y, e.total.width, e.total.height);
    // Whitening and drawing are limited to where the canvas meets the exposed area; the rest keeps
    // the background colour.
    const QRect visible = canvasRect & event->rect();
    if (visible.isEmpty())
        return;
    painter.fillRect(visible, Qt::white);

    int pages = 1;
    {
        painter.save();
        // The clip is set before the translation because visible is in viewport coordinates.
        painter.setClipRect(visible);
        painter.translate(-pos.x, -pos.y);
        PainterCanvas canvas(painter, model_.screen());
        // The scroll offset turns viewport rows into canvas rows, and the + 1 makes the end
        // exclusive: rows 0 to 599 scrolled by 1000 ask for 1000 to 1600.
        pages = drawReport(
            canvas, model_.visiblePages(visible.top() + pos.y, visible.bottom() + 1 + pos.y));
    }
    painter.restore();

    // A dashed line where one page ends and the next begins.
    painter.setClipRect(visible);
    painter.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
    // At 96 dots per inch a page is 1056 pixels high, so with the view scrolled by 1000 the first
    // line is drawn at 56. A single page gets no line.
    const int pageHeight = 11 * model_.screen().y;
    for (int page = 1; page < pages; ++page) {
        const int y = page * pageHeight - pos.y;
        painter.drawLine(canvasRect.left(), y, canvasRect.right(), y);
    }

    // setPageCount() must return true only for a real change, or each paint would schedule
    // another. With this as the timer's context, the call is dropped if the view is destroyed
    // first.
    if (model_.setPageCount(pages)) {
        // The extents follow the pass; changing them here would paint again from within paint.
        QTimer::singleShot(0, this, [this] {
            updateScrollBars();
            viewport()->update();
        });
    }
}

void CZvView::keyPressEvent(QKeyEvent* event) {
    const std::optional<reports::ViewKey> key = viewKeyOf(event->key());
    if (!key) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // The model may change the mode while handling the key, so the mode is compared before and
    // after.
    const reports::ViewMode before = model_.mode();
    const reports::KeyOutcome outcome = model_.key(*key, scrollPosition(), viewportSize());
    setScrollPosition(outcome.position);
    event->accept();
    if (model_.mode() != before) {
        updateScrollBars();
        viewport()->update();
        emit modeChanged(static_cast<int>(model_.mode()));
    }
}

void CZvView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    // The menu is null when the model offers no entries; otherwise it lives until exec() returns.
    if (std::unique_ptr<QMenu> menu = makeContextMenu())
        menu->exec(event->globalPosition().toPoint());
    event->accept();
}

void CZvView::contextMenuEvent(QContextMenuEvent* event) {
    // The mouse opens the menu when the button is released; the menu key opens it here.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        if (std::unique_ptr<QMenu> menu = makeContextMenu())
            menu->exec(event->globalPos());
    }
    // Accepted for the mouse as well, so that the event does not travel on to a parent widget.
    event->accept();
}

// The menu has both a Qt parent and a unique_ptr. That is sound as long as the pointer is released
// before the view dies: deleting a child takes it out of its parent's list.
std::unique_ptr<QMenu> CZvView::makeContextMenu() {
    const std::vector<reports::ContextMenuEntry> entries = model_.contextMenu();
    if (entries.empty())
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("reportContextMenu"));
    for (const reports::ContextMenuEntry& entry : entries) {
        QAction* action = menu->addAction(toQString(entry.label));
        action->setData(entry.commandId);
        switch (entry.kind) {
        case reports::ContextEntryKind::Settings:
            action->setObjectName(QStringLiteral("contextSettingsAction"));
            connect(action, &QAction::triggered, this, &CZvView::settingsRequested);
            break;
        case reports::ContextEntryKind::Font: {
            action->setObjectName(QStringLiteral("contextFontAction%1").arg(entry.commandId));
            // Copied for the lambda, because entries is gone by the time the menu is shown.
            const reports::FontRole role = entry.role;
            connect(action, &QAction::triggered, this, [this, role] { chooseFont(role); });
            break;
        }
        case reports::ContextEntryKind::ResetFonts:
            action->setObjectName(QStringLiteral("contextResetFontsAction"));
            connect(action, &QAction::triggered, this, &CZvView::resetFonts);
            break;
        }
    }
    return menu;
}

void CZvView::chooseFont(reports::FontRole role) {
    // Without a request for this role no dialog opens.
    const std::optional<reports::FontDialogRequest> request = model_.fontRequest(role);
    if (!request)
        return;
    const int dpiY = model_.screen().y;
    const QFont preset = fontForDialog(request->preset.font, dpiY);
    const QColor colour = toQColor(request->preset.colour);
    const QString caption = QString::fromStdString(request->caption);

    std::optional<FontChoice> choice;
    // A chooser that has been set replaces the dialog. Both ways fill the same optional, and an
    // empty one, as after a cancelled dialog, changes nothing.
    if (fontChooser_) {
        choice = fontChooser_(preset, colour, caption, this);
    } else {
        FontRoleDialog dialog(preset, colour, caption, this);
        if (dialog.exec() == QDialog::Accepted)
            choice =
                FontChoice{dialog.selectedFont(), dialog.selectedColour(), dialog.initialFont()};
    }
    if (!choice)
        return;
    // The resolution must be the one given to fontForDialog() above, since this is the way back
    // from the dialog's font to the report's.
    const reports::FontDesc font =
        chosenFont(request->preset.font, choice->initial, choice->font, dpiY);
    if (model_.applyFontChoice(role, font, fromQColor(choice->colour)))
        fontsChanged();
}

// True means that the command belongs to a font role, even if the user then cancels the dialog.
bool CZvView::chooseFontCommand(int commandId) {
    const reports::FontRoleInfo* info = reports::fontRoleForCommand(commandId);
    if (info == nullptr)
        return false;
    chooseFont(info->role);
    return true;
}

void CZvView::resetFonts() {
    if (model_.resetFonts())
        fontsChanged();
}

bool CZvView::saveFonts() {
    data::IniFile file(doc_.settingsFile());
    return model_.fonts().save(file);
}

void CZvView::fontsChanged() {
    // Written at once, so a font choice survives a crash; the program's end writes the rest.
    saveFonts();
    // Other fonts can move the page breaks, so the pages are counted again rather than just
    // repainted.
    relayout();
}

} // namespace zelvo::ui
