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

#include "shell/planning_pages.hpp"
#include "shell/shell_state.hpp"

namespace zelvo::shell {

enum class EnableRule {
    Always,
    ReportModeOnly,
    ConsoleModeOnly,
    TwoBrothersAndTwoCongregations,
    TwoCongregations,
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

// Command ids. The print commands and the ids of the report and font entries are the program's
// long-standing ids; the standard application commands (exit, about, help) keep the window
// toolkit's usual numbers; the rest are numbered from 33001 and never renumbered.
namespace cmd {
inline constexpr int kPrintSetup = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kSavePdf = 33090;
inline constexpr int kExportPacket = 33001;
inline constexpr int kImportPacket = 33002;
inline constexpr int kImportCsv = 33003;
inline constexpr int kBackup = 33004;
inline constexpr int kRestore = 32861;
inline constexpr int kBackToConsole = 32787;
inline constexpr int kExit = 57665;
inline constexpr int kEditCongregations = 33010;
inline constexpr int kEditBrothers = 33011;
inline constexpr int kEditOwnCongregation = 33012;
inline constexpr int kWishList = 33013;
inline constexpr int kEditCircuits = 33014;
inline constexpr int kEditTalks = 33015;
inline constexpr int kEditWeekRecords = 33016;
inline constexpr int kAvailability = 33017;
inline constexpr int kPlanSummary = 33020;
inline constexpr int kPlanIncoming = 33021;
inline constexpr int kPlanChairman = 33022;
inline constexpr int kPlanHospitality = 33023;
inline constexpr int kPlanReader = 33024;
inline constexpr int kPlanOutgoing = 33025;
inline constexpr int kReportSchedule = 32866;
inline constexpr int kReportSpeakers = 32877;
inline constexpr int kReportTalks = 32878;
inline constexpr int kSpeakerReview = 33030;
inline constexpr int kTalkReview = 32858;
inline constexpr int kOutgoingReview = 32875;
inline constexpr int kReportYearChecklist = 32880;
inline constexpr int kReportRequestNote = 32883;
inline constexpr int kReportInvitationLetter = 32885;
inline constexpr int kReportExchangeList = 32887;
inline constexpr int kReportBrotherAssignments = 32888;
inline constexpr int kReportPhoneList = 32890;
inline constexpr int kReportOutgoingList = 32891;
inline constexpr int kReportReaders = 32893;
inline constexpr int kReportWorksheet = 32894;
inline constexpr int kReportLocalSpeakers = 32895;
inline constexpr int kReportCoordinators = 32896;
inline constexpr int kFontHeading = 32868;
inline constexpr int kFontDate = 32867;
inline constexpr int kFontTalk = 32869;
inline constexpr int kFontDescription = 32872;
inline constexpr int kFontSpeaker = 32870;
inline constexpr int kFontText = 32791;
inline constexpr int kFontSmallText = 32803;
inline constexpr int kResetFonts = 32813;
inline constexpr int kSettings = 32864;
inline constexpr int kHelpContents = 57667;
inline constexpr int kHelpIndex = 57666;
inline constexpr int kContextHelp = 57669;
inline constexpr int kHelpCurrentWindow = 57670;
inline constexpr int kAbout = 57664;
} // namespace cmd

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
