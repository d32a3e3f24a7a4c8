#pragma once
// The main window: menu bar, toolbar, the console bar at the top, the status bar with
// the command prompt and today's date, and the report view. Which command exists, where it is
// offered and when it is enabled comes from the command model; this window only shows it and
// starts what a command names. Console or report mode is the view's state; the window follows
// it, showing the console bar or the report.
#include <QMainWindow>

#include <map>
#include <string_view>

#include "shell/shell_state.hpp"

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Clock;
class Prompt;
} // namespace zelvo::platform

namespace zelvo::ui {

class ConsoleBarWidget;
class CZvView;
class HelpController;
class ReportCommands;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(data::CZvDoc& doc, platform::Prompt& prompt, const platform::Clock& clock,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Console mode shows the console bar; report mode hides it and gives the window to the
    // report view. Both come from the view.
    bool reportMode() const;
    // A print or print preview runs.
    bool printing() const;

    // Replaces the text of a status bar pane: 0 the prompt pane, 1 the date pane.
    void setPaneText(int pane, const QString& text);
    QString paneText(int pane) const;

    // Re-reads the state from the document and enables every command by its rule.
    void refreshCommands();
    shell::ShellState state() const;

    // Starts a command as its menu entry, toolbar or console button would.
    void runCommand(int commandId);

    // The report view, shown in report mode, and the commands that act on it.
    CZvView* view() const { return view_; }
    ReportCommands* reportCommands() const { return reportCommands_; }
    // The menu and toolbar action of a command; nullptr when this build does not offer it.
    QAction* action(int commandId) const;
    ConsoleBarWidget* consoleBar() const { return consoleBar_; }
    HelpController* help() const { return help_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildStatusBar(const platform::Clock& clock);
    void buildCentralArea(const platform::Clock& clock);
    void connectReportCommands();
    QAction* makeAction(int commandId);
    // Shows the console bar or the report, as the view's mode has become.
    void followMode(bool report);
    void fitToConsole();
    void afterDialog();

    data::CZvDoc& doc_;
    platform::Prompt& prompt_;
    std::map<int, QAction*> actions_;
    ConsoleBarWidget* consoleBar_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    CZvView* view_ = nullptr;
    ReportCommands* reportCommands_ = nullptr;
    QLabel* datePane_ = nullptr;
    HelpController* help_ = nullptr;
    bool released_ = false;
};

} // namespace zelvo::ui
