#pragma once
// The console bar: the panel of large buttons, in three groups, from which the coordinator
// reaches every function, and the exit button below the groups. A button either runs a command
// of the command table or opens a pop-up menu of commands.
#include <span>
#include <string_view>
#include <vector>

#include "shell/command_table.hpp"

namespace zelvo::shell {

struct PopupEntry {
    std::string_view caption;
    int commandId;
};

struct ConsoleButton {
    std::string_view caption;
    std::string_view objectName; // the widget's name, ending in "Button"
    int commandId = 0;           // the command it runs; 0 for a pop-up button
    std::vector<PopupEntry> popup;
    // The button's own rule: it may differ from its command's ("Vorsitzender" is always
    // enabled, while "&Vorsitz" in the menu needs brothers in the home list).
    EnableRule rule = EnableRule::Always;

    bool isPopup() const { return commandId == 0; }
};

struct ConsoleGroup {
    std::string_view caption;    // with the blanks it is shown with: " Planung "
    std::string_view objectName; // ending in "Group"
    std::vector<ConsoleButton> buttons;
};

// The three groups as designed, every button included.
std::span<const ConsoleGroup> consoleGroups();
// "Programm verlassen", below the groups.
const ConsoleButton& consoleExitButton();

// A button is shown when its command exists in this build; a pop-up button when at least one of
// its entries does.
bool isShown(const ConsoleButton& button);
// The groups with only the shown buttons; a group left empty is dropped.
std::vector<ConsoleGroup> visibleConsoleGroups();
// The entries of a pop-up that this build has.
std::vector<PopupEntry> visiblePopupEntries(const ConsoleButton& button);

bool isEnabled(const ConsoleButton& button, const ShellState& state);
// A pop-up entry follows the rule of its command.
bool isEnabled(const PopupEntry& entry, const ShellState& state);

} // namespace zelvo::shell
