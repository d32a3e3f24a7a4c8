#pragma once
// Every command of the main window: its id, where the menu offers it, its caption, the status-bar
// prompt and tooltip, the rule that enables it, what it starts, and whether this build has the
// function at all. Menus and the toolbar are built from this table and show only the commands
// whose function exists; the window itself decides nothing.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command_ids.hpp"
#include "shell/planning_pages.hpp"
#include "shell/shell_state.hpp"

namespace zelvo::shell {

// The main window's title, and the name of its toolbar (read out by screen readers).
inline constexpr std::string_view kMainWindowTitle =
    "Planungsprogramm für Öffentliche Vorträge - Zelvo";
inline constexpr std::string_view kToolBarName = "Werkzeugleiste";

enum class EnableRule {
    Always,
    ReportModeOnly,
    ConsoleModeOnly,
    TwoBrothersAndTwoCongregations,
    AnyCongregation,
    HomeListNonEmpty,
    PlanHospitality,
    PlanReader,
    OwnCongregationSet,
};

bool isEnabled(EnableRule rule, const ShellState& state);

enum class CommandAction {
    Print,
    PrintPreview,
    PrintSetup,
    SavePdf,
    ExportPacket,
    ImportPacket,
    ImportCsv,
    Backup,
    Restore,
    BackToConsole,
    Exit,
    EditCongregations,
    EditBrothers,
    EditOwnCongregation,
    WishList,
    EditCircuits,
    EditTalks,
    EditWeekRecords,
    Availability,
    PlanningConsole, // at Command::planningPage
    ShowReport,      // Command::report, after its chooser
    SpeakerReview,
    TalkReview,
    OutgoingReview,
    ChooseFont, // the role comes from reports::fontRoleForCommand(id)
    ResetFonts,
    Settings,
    HelpContents,
    HelpIndex,
    ContextHelp,
    HelpCurrentWindow,
    About,
    MailDraft,           // the letter shown, as a draft in the mail program
    SaveCalendar,        // the coming weeks as an iCalendar file
    SaveBrotherCalendar, // one brother's assignments of the coming weeks, for his calendar
};

struct Command {
    int id;
    // The menus that hold the entry, outermost first; empty for an entry of the menu bar itself.
    std::vector<std::string_view> menuPath;
    std::string_view caption;      // exactly as the menu shows it, with "&" and "\t<key>"
    std::string_view promptString; // status prompt, then "\n" and the tooltip where there is one
    EnableRule rule;
    CommandAction action;
    PlanningPage planningPage = PlanningPage::Summary; // for PlanningConsole
    int report = 0;                                    // for ShowReport: report id 1-14
    std::string_view shortcut;                         // "Ctrl+P", "F1", ...; empty for none
    bool inMenu = true;                                // false: reached by its key only
    bool available = false;                            // this build has the function

    std::string_view prompt() const;  // before the line break
    std::string_view tooltip() const; // after it; empty when there is none
};

// All commands, in menu order.
std::span<const Command> commands();
// The command of an id; nullptr for an unknown id.
const Command* findCommand(int id);
// Enabled by its rule (an unknown id is never enabled).
bool commandEnabled(int id, const ShellState& state);

// The planning console page a PlanningConsole command opens, as a tab index; nothing for any
// other command, or for a page that the current settings leave out.
std::optional<int> planningStartIndex(const Command& command, const ShellState& state);

// Whether running an enabled command does anything: "&Rückblick" is always enabled but does
// nothing while the own congregation is not set.
bool commandHasEffect(const Command& command, const ShellState& state);

// One node of the menu bar as it is shown: a menu (children) or an entry (commandId).
struct MenuNode {
    std::string_view caption;
    int commandId = 0; // 0 for a menu
    std::vector<MenuNode> children;
    bool isMenu() const { return commandId == 0; }
};

// The menu bar with only the available commands; a menu left without entries is dropped.
std::vector<MenuNode> visibleMenuBar();

// The toolbar: groups of command ids in button order (a gap stands between groups).
std::span<const std::vector<int>> toolbarGroups();
// The toolbar with only the available commands; an empty group is dropped, so no gap is doubled.
std::vector<std::vector<int>> visibleToolbarGroups();

// Commands reached by a key that no menu entry shows (F1).
std::vector<int> keyOnlyCommands();

} // namespace zelvo::shell
