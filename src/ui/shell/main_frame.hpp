#pragma once
// The main window: menu bar, toolbar, the console bar at the top, the status bar with
// the command prompt and today's date, and the place of the report view. Which command exists,
// where it is offered and when it is enabled comes from the command model; this window only
// shows it and starts what a command names.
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
class HelpController;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(data::CZvDoc& doc, platform::Prompt& prompt, const platform::Clock& clock,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Console mode shows the console bar; report mode hides it and gives the window to the
    // report view.
    bool reportMode() const { return reportMode_; }
    void setReportMode(bool on);
    // Set by the view while a print or print preview runs.
    bool printing() const { return printing_; }
    void setPrinting(bool on);

    // Replaces the text of a status bar pane: 0 the prompt pane, 1 the date pane.
    void setPaneText(int pane, const QString& text);
    QString paneText(int pane) const;

    // Re-reads the state from the document and enables every command by its rule.
    void refreshCommands();
    shell::ShellState state() const;

    // Starts a command as its menu entry, toolbar or console button would.
    void runCommand(int commandId);

    // The place of the report view, shown in report mode.
    QWidget* viewArea() const { return viewArea_; }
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
    void buildConsoleBar();
    QAction* makeAction(int commandId);
    void fitToConsole();
    void afterDialog();

    data::CZvDoc& doc_;
    platform::Prompt& prompt_;
    std::map<int, QAction*> actions_;
    ConsoleBarWidget* consoleBar_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QWidget* viewArea_ = nullptr;
    QLabel* datePane_ = nullptr;
    HelpController* help_ = nullptr;
    bool reportMode_ = false;
    bool printing_ = false;
    bool released_ = false;
};

} // namespace zelvo::ui
