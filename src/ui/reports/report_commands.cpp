#include "ui/reports/report_commands.hpp"

#include "data/czv_doc.hpp"
#include "platform/prompt.hpp"
#include "reports/report_view_model.hpp"
#include "shell/close_rules.hpp"
#include "shell/command_table.hpp"
#include "text/captions.hpp"
#include "text/strings.hpp"
#include "ui/platform/file_dialogs.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/reports/czv_view.hpp"
#include "ui/reports/report_preview_dialog.hpp"
#include "ui/reports/report_printer.hpp"
#include "ui/shell/window_frame.hpp"

#include "reports/letters.hpp"
#include "ui/editors/congregation_picker_dialog.hpp"
#include "ui/planning/talk_review_dialog.hpp"
#include "ui/planning/week_range_dialog.hpp"
#include "ui/shell/settings_dialog.hpp"

#include <QAction>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <string>

namespace zelvo::ui {

namespace {

// The edges are computed because QRect::right() and bottom() name the last pixel inside. A screen
// at 0 with a width of 1920 gets a right edge of 1920, where right() would say 1919.
reports::Rect rectOf(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

ReportCommands::ReportCommands(data::CZvDoc& doc, platform::Prompt& prompt, CZvView* view,
                               QMainWindow* frame)
    : QObject(frame), doc_(doc), prompt_(prompt), view_(view), frame_(frame), frameObject_(frame) {
    setObjectName(QStringLiteral("reportCommands"));
    namespace cmd = shell::cmd;

    connect(makeAction(cmd::kPrint), &QAction::triggered, this, &ReportCommands::print);
    connect(makeAction(cmd::kPrintPreview), &QAction::triggered, this, &ReportCommands::preview);
    connect(makeAction(cmd::kPrintSetup), &QAction::triggered, this, &ReportCommands::printSetup);
    connect(makeAction(cmd::kSavePdf), &QAction::triggered, this, [this] { savePdf(frame_); });
    connect(makeAction(cmd::kBackToConsole), &QAction::triggered, this,
            &ReportCommands::backToConsole);
    connect(makeAction(cmd::kReportSchedule), &QAction::triggered, this,
            &ReportCommands::showSchedule);
    connect(makeAction(cmd::kSettings), &QAction::triggered, this, &ReportCommands::openSettings);
    connect(makeAction(cmd::kReportSpeakers), &QAction::triggered, this,
            &ReportCommands::showSpeakerList);
    connect(makeAction(cmd::kReportPhoneList), &QAction::triggered, this,
            &ReportCommands::showPhoneList);
    for (const int id : {cmd::kReportTalks, cmd::kReportLocalSpeakers, cmd::kReportCoordinators})
        connect(makeAction(id), &QAction::triggered, this, [this, id] {
            if (const reports::ReportInfo* info = reports::reportForCommand(id))
                showListReport(info->id);
        });
    connect(makeAction(cmd::kReportRequestNote), &QAction::triggered, this,
            &ReportCommands::showRequestNote);
    connect(makeAction(cmd::kReportInvitationLetter), &QAction::triggered, this,
            &ReportCommands::showInvitationLetter);
    connect(makeAction(cmd::kMailDraft), &QAction::triggered, this, &ReportCommands::openMailDraft);

    fontsMenu_ = new QMenu(toQString(shell::menu::kFonts), frame_);
    fontsMenu_->setObjectName(QStringLiteral("fontsMenu"));
    for (const reports::FontsMenuEntry& entry : reports::fontsMenu()) {
        QAction* a = makeAction(entry.commandId);
        const int id = entry.commandId;
        if (entry.role)
            connect(a, &QAction::triggered, this, [this, id] { chooseFont(id); });
        else
            connect(a, &QAction::triggered, this, &ReportCommands::resetFonts);
        fontsMenu_->addAction(a);
    }

    if (view_ != nullptr) {
        connect(view_, &CZvView::modeChanged, this, &ReportCommands::onModeChanged);
        connect(view_, &CZvView::printingChanged, this, &ReportCommands::printingChanged);
        connect(view_, &CZvView::settingsRequested, this, &ReportCommands::openSettings);
    }
    if (frame != nullptr)
        frame->installEventFilter(this);
    updateActions();
}

ReportCommands::~ReportCommands() = default;

// Makes the action for a command and files it in actions_, where a second action for the same id
// would take the first one's place. An id the table does not know still gets an action, with no
// text, tips or shortcut.
QAction* ReportCommands::makeAction(int commandId) {
    // Every command made here is one of the command table's.
    const shell::Command* c = shell::findCommand(commandId);
    auto* a = new QAction(c ? menuText(c->caption) : QString(), this);
    a->setObjectName(QStringLiteral("reportAction%1").arg(commandId));
    a->setData(commandId);
    if (c != nullptr) {
        a->setStatusTip(toQString(c->prompt()));
        const QString tip = toQString(c->tooltip());
        // An empty tooltip is not set, so Qt goes on showing the action's text as its tip.
        if (!tip.isEmpty())
            a->setToolTip(tip);
        if (!c->shortcut.empty())
            a->setShortcut(QKeySequence(toQString(c->shortcut)));
    }
    actions_[commandId] = a;
    return a;
}

QAction* ReportCommands::action(int commandId) const {
    const auto it = actions_.find(commandId);
    return it == actions_.end() ? nullptr : it->second;
}

// The result tells whether the id belongs to these commands, not whether anything ran: a disabled
// command also returns true.
bool ReportCommands::run(int commandId) {
    QAction* a = action(commandId);
    if (a == nullptr)
        return false;
    // Refreshed first, so that the check below goes by the view's present mode.
    updateActions();
    if (a->isEnabled())
        a->trigger();
    return true;
}

void ReportCommands::updateActions() {
    const bool report = view_ != nullptr && view_->reportMode();
    for (int id : {shell::cmd::kPrint, shell::cmd::kPrintPreview, shell::cmd::kSavePdf,
                   shell::cmd::kBackToConsole})
        action(id)->setEnabled(report);
    // A draft needs a letter on the screen.
    const int shown = report ? view_->model().report() : 0;
    action(shell::cmd::kMailDraft)
        ->setEnabled(shown == reports::kRequestNoteReport ||
                     shown == reports::kInvitationLetterReport);
}

// True means the request was dealt with here and the window should stay: either the user was told
// why it cannot close during printing, or report mode was left for the console. False, also
// without a view, lets the close go on.
bool ReportCommands::closeRequested() {
    if (view_ == nullptr)
        return false;
    const reports::ReportViewModel& model = view_->model();
    switch (shell::closeAction(model.printing(), model.reportMode())) {
    case shell::CloseAction::RefuseWhilePrinting:
        prompt_.message(std::string(shell::kUseCloseButtonMessage));
        return true;
    case shell::CloseAction::ReturnToConsole:
        backToConsole();
        return true;
    case shell::CloseAction::ReleaseAndClose:
        break;
    }
    return false;
}

void ReportCommands::print() {
    if (view_ == nullptr || !view_->reportMode())
        return;
    view_->printer().print(frame_, prompt_);
}

void ReportCommands::preview() {
    if (view_ == nullptr || !view_->reportMode())
        return;
    ReportPrinter& printer = view_->printer();
    // Sets the model's flag and announces it together, so that the listeners and closeRequested
    // see the same state.
    auto printing = [this](bool on) {
        view_->model().setPrinting(on);
        emit printingChanged(on);
    };
    // The flag is on before the dialog is built and goes off only after exec returns, so the whole
    // preview counts as printing.
    printing(true);
    ReportPreviewDialog dialog(printer, view_->model().printer(), frame_);
    // A job started from the preview ends with the flag off; the preview is still running.
    dialog.setPrintHandler([this, &printer, printing](QWidget* parent) {
        printer.print(parent, prompt_);
        printing(true);
    });
    dialog.setPdfHandler([this, printing](QWidget* parent) {
        savePdf(parent);
        printing(true);
    });
    dialog.exec();
    printing(false);
}

// Unlike printing, this works in console mode as well. The dialog edits the view's own printer
// object, so an accepted choice holds for the print jobs that follow.
void ReportCommands::printSetup() {
    if (view_ == nullptr)
        return;
    // The print dialog in its set-up use: the user chooses the printer and its paper and
    // options; which pages to print is asked when printing. Cancel leaves the printer as it was.
    ReportPrinter& printer = view_->printer();
    QPrintDialog dialog(&printer.printer(), frame_);
    dialog.setObjectName(QStringLiteral("printSetupDialog"));
    dialog.setWindowTitle(toQString(reports::kPrintSetupTitle));
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // Nothing is printed from here: the dialog's "Print" is the set-up's OK.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(toQString(text::caption::kOk));
        if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
            cancel->setText(toQString(text::caption::kCancel));
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Another printer may draw at another resolution, which the report layout depends on.
    printer.refreshResolution();
}

// A null parent means the main frame. The path comes from pdfPathChooser_ when one is set,
// otherwise from the file dialog, which starts in the document's directory with a name proposed
// for the current report.
void ReportCommands::savePdf(QWidget* parent) {
    if (view_ == nullptr || !view_->reportMode())
        return;
    if (parent == nullptr)
        parent = frame_;
    std::optional<QString> path;
    if (pdfPathChooser_) {
        path = pdfPathChooser_(parent);
    } else {
        CFileDlg chooser(CFileDlg::Mode::Save, QString::fromStdString(reports::pdfChooserTitle()),
                         toQString(reports::kPdfFilter), doc_.files().directory(), parent);
        chooser.setDefaultSuffix(QStringLiteral("pdf"));
        chooser.setFileName(toQString(reports::pdfFileName(view_->model().report())));
        if (const auto chosen = chooser.run())
            path = QString::fromStdString(chosen->string());
    }
    // No path or an empty one counts as cancelled and ends without a message; only a failed write
    // warns the user.
    if (!path || path->isEmpty())
        return;
    if (!view_->printer().writePdf(*path))
        prompt_.message(text::format(text::str(1231), path->toStdString()),
                        platform::PromptIcon::Warning);
}

void ReportCommands::backToConsole() {
    if (view_ != nullptr)
        view_->backToConsole();
}

void ReportCommands::showSchedule() {
    if (view_ == nullptr)
        return;
    const auto range = runWeekRangeDialog(doc_, prompt_, 0, frame_);
    if (!range)
        return;
    reports::ReportParameters parameters;
    // The range is narrowed to 16 bits for the week and 8 bits for the count, so the dialog must
    // keep within them: a count of 256 would arrive as 0.
    parameters.startWeek = static_cast<std::uint16_t>(range->firstWeek);
    parameters.count = static_cast<std::uint8_t>(range->count);
    view_->showReport(reports::kScheduleReport, parameters);
}

void ReportCommands::showSpeakerList() {
    if (view_ == nullptr)
        return;
    std::uint16_t circuit = speakerListCircuit_;
    const auto congregation = pickCongregation(frame_, doc_, editors::PickerMode::Any, circuit);
    if (!congregation)
        return;
    speakerListCircuit_ = circuit;
    reports::ReportParameters parameters;
    parameters.selection = *congregation;
    parameters.secondSelection = circuit;
    view_->showReport(2, parameters);
}

void ReportCommands::showPhoneList() {
    if (view_ == nullptr)
        return;
    const auto range = runWeekRangeDialog(doc_, prompt_, 1, frame_);
    if (!range)
        return;
    reports::ReportParameters parameters;
    parameters.startWeek = static_cast<std::uint16_t>(range->firstWeek);
    parameters.count = static_cast<std::uint8_t>(range->count);
    view_->showReport(9, parameters);
}

void ReportCommands::showListReport(int reportId) {
    if (view_ != nullptr)
        view_->showReport(reportId, {});
}

void ReportCommands::showRequestNote() {
    if (view_ == nullptr)
        return;
    const auto chosen = chooseFromTalkReview(frame_, doc_, prompt_, true);
    if (!chosen)
        return;
    const reports::RequestNoteChoice choice = reports::requestNoteChoiceOf(*chosen);
    reports::ReportParameters parameters;
    parameters.startWeek = static_cast<std::uint16_t>(choice.week);
    parameters.selection = static_cast<std::uint16_t>(choice.slot);
    view_->showReport(reports::kRequestNoteReport, parameters);
}

void ReportCommands::showInvitationLetter() {
    if (view_ == nullptr)
        return;
    const auto chosen = chooseFromTalkReview(frame_, doc_, prompt_, false);
    if (!chosen)
        return;
    reports::ReportParameters parameters;
    parameters.startWeek = static_cast<std::uint16_t>(*chosen & 0xFFFFu);
    view_->showReport(reports::kInvitationLetterReport, parameters);
}

void ReportCommands::openMailDraft() {
    if (view_ == nullptr || !view_->reportMode())
        return;
    const reports::ReportViewModel& model = view_->model();
    const reports::MailDraft draft = reports::mailDraftOfReport(
        doc_, model.report(), model.parameters().startWeek, model.parameters().selection);
    if (draft.subject.empty()) {
        prompt_.message(std::string(reports::kNoMailDraftMessage),
                        platform::PromptIcon::Information);
        return;
    }
    // Already percent-encoded: taken as it is.
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(reports::mailtoUrl(draft)));
    if (!QDesktopServices::openUrl(url))
        prompt_.message(std::string(reports::kMailProgramMissingMessage),
                        platform::PromptIcon::Warning);
}

void ReportCommands::openSettings() {
    // The settings dialog opens even without a view. Only when it returns true are the report's
    // pages counted and its scroll extents set anew.
    if (runSettingsDialog(doc_, prompt_, frame_) && view_ != nullptr)
        view_->relayout();
}

void ReportCommands::chooseFont(int commandId) {
    if (view_ != nullptr)
        view_->chooseFontCommand(commandId);
}

void ReportCommands::resetFonts() {
    if (view_ != nullptr)
        view_->resetFonts();
}

void ReportCommands::onModeChanged(int mode) {
    updateActions();
    // While the window follows the new mode (shown again after its flags change) it still
    // stands where the old mode had it; those moves are not the user's.
    followingMode_ = true;
    // Directly connected slots finish before emit returns, so the moves they cause fall while the
    // flag is set and eventFilter skips them. placeFrame runs after it is cleared, so its moves
    // are reported under the model's current mode.
    emit modeChanged(mode);
    followingMode_ = false;
    placeFrame(mode);
}

// Any mode other than Report is handled as the console. Report mode sets both position and size of
// the frame, from the full screen and the area free of task bars; console mode only moves it and
// keeps its size.
void ReportCommands::placeFrame(int mode) {
    if (frame_ == nullptr || view_ == nullptr)
        return;
    const QScreen* screen = frame_->screen() ? frame_->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const reports::Rect desktop = rectOf(screen->geometry());
    reports::FrameGeometry& geometry = view_->model().frame();
    if (mode == static_cast<int>(reports::ViewMode::Report)) {
        const reports::Rect r = geometry.enterReport(desktop, rectOf(screen->availableGeometry()));
        placeWindowFrame(frame_, QRect(r.left, r.top, r.width(), r.height()));
    } else {
        // Restored first, so that the size measured next is the normal window's and not that of
        // the whole screen.
        if (frame_->isMaximized() || frame_->isFullScreen())
            frame_->showNormal();
        const QSize size = frame_->frameGeometry().size();
        const reports::Point at = geometry.enterConsole({size.width(), size.height()}, desktop);
        moveWindowFrame(frame_, QPoint(at.x, at.y));
    }
}

bool ReportCommands::eventFilter(QObject* watched, QEvent* event) {
    // Only moves and resizes matter; the window may be half destroyed for other events.
    const bool move = event->type() == QEvent::Move;
    const bool resize = event->type() == QEvent::Resize;
    if ((move || resize) && !followingMode_ && watched == frameObject_ && view_ != nullptr) {
        reports::ReportViewModel& model = view_->model();
        if (move)
            model.frame().moved(model.mode(), {frame_->x(), frame_->y()});
        else if (!frame_->isMaximized())
            // The report rectangle is the whole frame, as it is placed.
            model.frame().resized(
                model.mode(), {frame_->frameGeometry().width(), frame_->frameGeometry().height()},
                model.printing());
    }
    // The event is only observed and goes on to the window as usual.
    return QObject::eventFilter(watched, event);
}

} // namespace zelvo::ui
