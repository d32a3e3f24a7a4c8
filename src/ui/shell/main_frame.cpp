#include "ui/shell/main_frame.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "data/czv_doc.hpp"
#include "platform/clock.hpp"
#include "platform/prompt.hpp"
#include "shell/close_rules.hpp"
#include "shell/command_table.hpp"
#include "shell/doc_state.hpp"
#include "shell/help_topics.hpp"
#include "shell/status_date.hpp"
#include "ui/editors/name_list_dialog.hpp"
#include "ui/planning/planning_console.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/shell/about_dialog.hpp"
#include "ui/shell/console_bar_widget.hpp"
#include "ui/shell/help_controller.hpp"
#include "ui/shell/shell_icons.hpp"
#include "ui/shell/talk_list_dialog.hpp"

namespace zelvo::ui {

namespace {

constexpr const char* kTitle = "Planungsprogramm für Öffentliche Vorträge - Zelvo";

// The menu caption without the "\t<key>" part, which Qt shows from the action's shortcut.
QString menuText(std::string_view caption) {
    const auto tab = caption.find('\t');
    return toQString(tab == std::string_view::npos ? caption : caption.substr(0, tab));
}

} // namespace

CMainFrame::CMainFrame(data::CZvDoc& doc, platform::Prompt& prompt, const platform::Clock& clock,
                       QWidget* parent)
    : QMainWindow(parent), doc_(doc), prompt_(prompt) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(QString::fromUtf8(kTitle));
    setWindowIcon(programIcon());
    setProperty("helpTopic", toQString(shell::kConsoleBarTopic));

    help_ = new HelpController(this);
    buildMenus();
    buildToolBar();
    buildStatusBar(clock);
    buildConsoleBar();

    setReportMode(false);
    refreshCommands();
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
    QToolBar* tools = addToolBar(QStringLiteral("Werkzeugleiste"));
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

void CMainFrame::buildConsoleBar() {
    // The console bar fills the window below the toolbar in console mode; in report mode the
    // report view takes its place. A dock would add a resize handle that has nothing to resize.
    stack_ = new QStackedWidget(this);
    stack_->setObjectName(QStringLiteral("centralStack"));
    consoleBar_ = new ConsoleBarWidget(stack_);
    connect(consoleBar_, &ConsoleBarWidget::commandRequested, this, &CMainFrame::runCommand);
    stack_->addWidget(consoleBar_);
    viewArea_ = new QWidget(stack_);
    viewArea_->setObjectName(QStringLiteral("viewArea"));
    stack_->addWidget(viewArea_);
    setCentralWidget(stack_);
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

shell::ShellState CMainFrame::state() const {
    return shell::shellStateOf(doc_, reportMode_, printing_);
}

void CMainFrame::refreshCommands() {
    const shell::ShellState s = state();
    for (const auto& [id, a] : actions_) {
        a->setEnabled(shell::commandEnabled(id, s));
    }
    consoleBar_->refresh(s);
}

void CMainFrame::setReportMode(bool on) {
    reportMode_ = on;
    if (!on) {
        printing_ = false;
    }
    stack_->setCurrentWidget(on ? viewArea_ : consoleBar_);
    // Changing a window flag hides the window; it is shown again as it was.
    if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint) != on) {
        const bool wasVisible = isVisible();
        setWindowFlag(Qt::WindowMaximizeButtonHint, on);
        if (wasVisible) {
            show();
        }
    }
    if (!on) {
        fitToConsole();
    }
    refreshCommands();
}

void CMainFrame::setPrinting(bool on) {
    printing_ = on;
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
        update();
    }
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
    const shell::ShellState s = state();
    switch (c->action) {
    case shell::CommandAction::Exit:
        close();
        return;
    case shell::CommandAction::BackToConsole:
        setReportMode(false);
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
    case shell::CommandAction::EditCircuits:
        runCircuitList(doc_, prompt_, this);
        afterDialog();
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
        // Every other command belongs to a function this build does not have; it is never
        // offered, as `available` is false for it.
        return;
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    switch (shell::closeAction(printing_, reportMode_)) {
    case shell::CloseAction::RefuseWhilePrinting:
        event->ignore();
        prompt_.message(std::string(shell::kUseCloseButtonMessage));
        return;
    case shell::CloseAction::ReturnToConsole:
        event->ignore();
        setReportMode(false);
        return;
    case shell::CloseAction::ReleaseAndClose:
        help_->cancelContextHelp();
        if (!released_) {
            doc_.release();
            released_ = true;
        }
        event->accept();
        return;
    }
}

} // namespace zelvo::ui
