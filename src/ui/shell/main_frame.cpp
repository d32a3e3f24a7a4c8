#include "ui/shell/main_frame.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "data/czv_doc.hpp"
#include "platform/clock.hpp"
#include "platform/prompt.hpp"
#include "shell/command_table.hpp"
#include "shell/doc_state.hpp"
#include "shell/help_topics.hpp"
#include "shell/status_date.hpp"
#include "ui/editors/brother_list_dialog.hpp"
#include "ui/editors/editor_links.hpp"
#include "ui/editors/name_list_dialog.hpp"
#include "ui/exchange/backup_dialog.hpp"
#include "ui/exchange/csv_dialogs.hpp"
#include "ui/exchange/packet_dialogs.hpp"
#include "ui/planning/planning_console.hpp"
#include "ui/planning/qt_planning_dialogs.hpp"
#include "ui/planning/speaker_review_dialog.hpp"
#include "ui/planning/talk_review_dialog.hpp"
#include "ui/planning/talks_due_dialog.hpp"
#include "ui/planning/week_editor_dialog.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/reports/czv_view.hpp"
#include "ui/reports/planning_list_runner.hpp"
#include "ui/reports/report_commands.hpp"
#include "ui/shell/about_dialog.hpp"
#include "ui/shell/calendar_file.hpp"
#include "ui/shell/console_bar_widget.hpp"
#include "ui/shell/help_controller.hpp"
#include "ui/shell/shell_icons.hpp"
#include "ui/shell/talk_list_dialog.hpp"

namespace zelvo::ui {

CMainFrame::CMainFrame(data::CZvDoc& doc, platform::Prompt& prompt, const platform::Clock& clock,
                       QWidget* parent)
    : QMainWindow(parent), doc_(doc), prompt_(prompt) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(toQString(shell::kMainWindowTitle));
    setWindowIcon(programIcon());
    setProperty("helpTopic", toQString(shell::kConsoleBarTopic));

    help_ = new HelpController(this);
    buildCentralArea(clock);
    buildMenus();
    buildToolBar();
    buildStatusBar(clock);
    connectReportCommands();

    followMode(false);
}

CMainFrame::~CMainFrame() = default;

QAction* CMainFrame::makeAction(int commandId) {
    const shell::Command* c = shell::findCommand(commandId);
    auto* a = new QAction(menuText(c->caption), this);
    a->setObjectName(QStringLiteral("action%1").arg(commandId));
    a->setData(commandId);
    a->setStatusTip(toQString(c->prompt()));
    const QString tip = toQString(c->tooltip());
    a->setToolTip(tip.isEmpty() ? menuText(c->caption).remove(QLatin1Char('&')) : tip);
    if (!c->shortcut.empty()) {
        a->setShortcut(QKeySequence(toQString(c->shortcut)));
        // The help keys work in every window, dialogs included; the help controller takes
        // them, so the action only shows the key.
        if (c->action == shell::CommandAction::ContextHelp ||
            c->action == shell::CommandAction::HelpCurrentWindow) {
            a->setShortcutContext(Qt::WidgetShortcut);
        }
    }
    connect(a, &QAction::triggered, this, [this, commandId] { runCommand(commandId); });
    actions_[commandId] = a;
    return a;
}

void CMainFrame::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    std::function<void(QMenu*, const std::vector<shell::MenuNode>&)> fill =
        [&](QMenu* menu, const std::vector<shell::MenuNode>& nodes) {
            for (const shell::MenuNode& n : nodes) {
                if (n.isMenu()) {
                    fill(menu->addMenu(toQString(n.caption)), n.children);
                } else {
                    menu->addAction(makeAction(n.commandId));
                }
            }
        };
    for (const shell::MenuNode& n : shell::visibleMenuBar()) {
        if (n.isMenu()) {
            QMenu* menu = bar->addMenu(toQString(n.caption));
            fill(menu, n.children);
        } else {
            bar->addAction(makeAction(n.commandId));
        }
    }
    for (int id : shell::keyOnlyCommands()) {
        addAction(makeAction(id));
    }
}

void CMainFrame::buildToolBar() {
    QToolBar* tools = addToolBar(toQString(shell::kToolBarName));
    tools->setObjectName(QStringLiteral("mainToolBar"));
    tools->setMovable(false);
    tools->setFloatable(false);
    tools->setIconSize(QSize(24, 24));
    bool first = true;
    for (const auto& group : shell::visibleToolbarGroups()) {
        if (!first) {
            tools->addSeparator();
        }
        first = false;
        for (int id : group) {
            QAction* a = action(id);
            if (a == nullptr) {
                a = makeAction(id);
            }
            a->setIcon(commandIcon(id));
            tools->addAction(a);
        }
    }
}

void CMainFrame::buildCentralArea(const platform::Clock& clock) {
    // The console bar fills the window below the toolbar in console mode; in report mode the
    // report view takes its place. A dock would add a resize handle that has nothing to resize.
    stack_ = new QStackedWidget(this);
    stack_->setObjectName(QStringLiteral("centralStack"));
    consoleBar_ = new ConsoleBarWidget(stack_);
    connect(consoleBar_, &ConsoleBarWidget::commandRequested, this, &CMainFrame::runCommand);
    stack_->addWidget(consoleBar_);
    view_ = new CZvView(doc_, clock, stack_);
    view_->setProperty("helpTopic", toQString(shell::kReportViewTopic));
    stack_->addWidget(view_);
    setCentralWidget(stack_);
    reportCommands_ = new ReportCommands(doc_, prompt_, view_, this);
}

void CMainFrame::connectReportCommands() {
    connect(reportCommands_, &ReportCommands::modeChanged, this,
            [this](int mode) { followMode(mode == static_cast<int>(reports::ViewMode::Report)); });
    connect(reportCommands_, &ReportCommands::printingChanged, this,
            [this](bool) { refreshCommands(); });
    // "Einstellungen" of the schedule's context menu opens the dialog through the report
    // commands (connected first); what it changed may enable other commands.
    connect(view_, &CZvView::settingsRequested, this, &CMainFrame::refreshCommands);
}

void CMainFrame::buildStatusBar(const platform::Clock& clock) {
    QStatusBar* status = statusBar();
    status->setObjectName(QStringLiteral("statusBar"));
    datePane_ = new QLabel(status);
    datePane_->setObjectName(QStringLiteral("datePane"));
    datePane_->setAlignment(Qt::AlignCenter);
    const QString today = toQString(shell::statusDateText(clock.today()));
    const QFontMetrics fm(datePane_->font());
    const int width = std::max(fm.horizontalAdvance(toQString(shell::kDatePaneSizingText)),
                               fm.horizontalAdvance(today));
    datePane_->setMinimumWidth(width + 16);
    datePane_->setText(today);
    status->addPermanentWidget(datePane_);
}

QAction* CMainFrame::action(int commandId) const {
    const auto it = actions_.find(commandId);
    return it == actions_.end() ? nullptr : it->second;
}

bool CMainFrame::reportMode() const {
    return view_->reportMode();
}

bool CMainFrame::printing() const {
    return view_->model().printing();
}

shell::ShellState CMainFrame::state() const {
    return shell::shellStateOf(doc_, reportMode(), printing());
}

void CMainFrame::refreshCommands() {
    const shell::ShellState s = state();
    reportCommands_->updateActions();
    for (const auto& [id, a] : actions_) {
        // A command of the report view also needs what the view itself requires of it.
        const QAction* own = reportCommands_->action(id);
        a->setEnabled(shell::commandEnabled(id, s) && (own == nullptr || own->isEnabled()));
    }
    consoleBar_->refresh(s);
}

void CMainFrame::followMode(bool report) {
    // The page not shown is left out of the window's size, so that the console sizes the window
    // in console mode and the report can be made smaller than the console in report mode.
    consoleBar_->setSizePolicy(report ? QSizePolicy::Ignored : QSizePolicy::Preferred,
                               report ? QSizePolicy::Ignored : QSizePolicy::Preferred);
    view_->setSizePolicy(report ? QSizePolicy::Expanding : QSizePolicy::Ignored,
                         report ? QSizePolicy::Expanding : QSizePolicy::Ignored);
    stack_->setCurrentWidget(report ? static_cast<QWidget*>(view_) : consoleBar_);
    setProperty("helpTopic", toQString(report ? shell::kReportViewTopic : shell::kConsoleBarTopic));
    // Changing a window flag hides the window; it is shown again as it was.
    if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint) != report) {
        const bool wasVisible = isVisible();
        setWindowFlag(Qt::WindowMaximizeButtonHint, report);
        if (wasVisible) {
            show();
        }
    }
    if (report) {
        view_->setFocus(Qt::OtherFocusReason);
    } else {
        fitToConsole();
    }
    refreshCommands();
}

void CMainFrame::fitToConsole() {
    // In console mode the window is as large as the console bar needs, no larger.
    if (layout() != nullptr) {
        layout()->activate();
    }
    resize(sizeHint().expandedTo(minimumSizeHint()));
}

void CMainFrame::setPaneText(int pane, const QString& text) {
    if (pane == 0) {
        statusBar()->showMessage(text);
    } else if (pane == 1) {
        datePane_->setText(text);
    }
}

QString CMainFrame::paneText(int pane) const {
    if (pane == 0) {
        return statusBar()->currentMessage();
    }
    return pane == 1 ? datePane_->text() : QString();
}

void CMainFrame::afterDialog() {
    if (doc_.viewRefresh()) {
        doc_.setViewRefresh(false);
    }
    // A dialog may have changed what the report shows, and how many pages it has.
    view_->relayout();
    refreshCommands();
}

void CMainFrame::runCommand(int commandId) {
    const shell::Command* c = shell::findCommand(commandId);
    if (c == nullptr || !c->available) {
        return;
    }
    if (help_->contextHelpActive() && c->action != shell::CommandAction::ContextHelp) {
        help_->cancelContextHelp();
        help_->showTopic(toQString(shell::helpTopicOfCommand(commandId)));
        return;
    }
    // Printing, the schedule, back to the console, fonts and settings: the view's commands
    // keep the view's state and the window's in step.
    if (reportCommands_->run(commandId)) {
        refreshCommands();
        return;
    }
    // The planning lists ask for their congregation, brother or weeks, then show the report.
    if (runPlanningListCommand(commandId, doc_, prompt_, *view_, this)) {
        refreshCommands();
        return;
    }
    const shell::ShellState s = state();
    switch (c->action) {
    case shell::CommandAction::Exit:
        close();
        return;
    case shell::CommandAction::PlanningConsole: {
        const auto page = shell::planningStartIndex(*c, s);
        if (page) {
            runPlanningConsole(doc_, prompt_, *page, this);
        }
        afterDialog();
        return;
    }
    case shell::CommandAction::EditTalks:
        runTalkCatalogueEditor(doc_, prompt_, this);
        afterDialog();
        return;
    case shell::CommandAction::EditBrothers:
        openBrotherList(this, doc_, 0);
        afterDialog();
        return;
    case shell::CommandAction::Availability:
        runAvailabilityList(this, doc_);
        afterDialog();
        return;
    case shell::CommandAction::WishList: {
        QtPlanningDialogs dialogs(doc_, prompt_, this);
        runTalksDue(this, doc_, prompt_, dialogs);
        afterDialog();
        return;
    }
    case shell::CommandAction::EditWeekRecords: {
        // Without the own congregation the command does nothing.
        QtPlanningDialogs dialogs(doc_, prompt_, this);
        runWeekEditor(this, doc_, dialogs);
        afterDialog();
        return;
    }
    case shell::CommandAction::EditCircuits:
        runCircuitList(doc_, prompt_, this);
        afterDialog();
        return;
    case shell::CommandAction::EditCongregations:
        openCongregationList(this, doc_);
        afterDialog();
        return;
    case shell::CommandAction::EditOwnCongregation:
        openOurCongregation(this, doc_);
        afterDialog();
        return;
    case shell::CommandAction::ExportPacket:
        runPacketExport(this, doc_);
        afterDialog();
        return;
    case shell::CommandAction::ImportPacket:
        runPacketImport(this, doc_);
        afterDialog();
        return;
    case shell::CommandAction::ImportCsv:
        runCsvImport(this, doc_);
        afterDialog();
        return;
    case shell::CommandAction::SpeakerReview:
        runSpeakerReview(this, doc_, prompt_, 0);
        afterDialog();
        return;
    case shell::CommandAction::TalkReview:
        runTalkReview(this, doc_, prompt_, false, 0);
        afterDialog();
        return;
    case shell::CommandAction::OutgoingReview:
        runTalkReview(this, doc_, prompt_, true, 0);
        afterDialog();
        return;
    case shell::CommandAction::Backup:
        runBackupDialog(doc_, prompt_, exchange::BackupMode::Backup, this);
        afterDialog();
        return;
    case shell::CommandAction::Restore:
        // A restore reloads every table; afterDialog redraws the views and re-enables the
        // commands by the new counts.
        runBackupDialog(doc_, prompt_, exchange::BackupMode::Restore, this);
        afterDialog();
        return;
    case shell::CommandAction::SaveCalendar:
        saveCalendarFile(this, doc_, prompt_);
        return;
    case shell::CommandAction::SaveBrotherCalendar:
        saveBrotherCalendarFile(this, doc_, prompt_);
        return;
    case shell::CommandAction::HelpContents:
    case shell::CommandAction::HelpIndex:
        help_->showTopic(QString());
        return;
    case shell::CommandAction::HelpCurrentWindow:
        help_->showTopic(HelpController::topicOfWindow(this));
        return;
    case shell::CommandAction::ContextHelp:
        help_->beginContextHelp();
        return;
    case shell::CommandAction::About: {
        AboutDialog about(this);
        about.exec();
        afterDialog();
        return;
    }
    default:
        // The view's commands and the planning lists were run above.
        return;
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // While printing the window stays ("Use Close Button"); with a report shown it returns to
    // the console. Both are the view's state.
    if (reportCommands_->closeRequested()) {
        event->ignore();
        return;
    }
    help_->cancelContextHelp();
    if (!released_) {
        doc_.release();
        released_ = true;
    }
    event->accept();
}

} // namespace zelvo::ui
