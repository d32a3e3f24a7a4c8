#pragma once
// Where the help page opens for a command or a window: the name of an anchor of the help page,
// empty for its beginning.
#include <span>
#include <string_view>

namespace zelvo::shell {

// The topic of a command (context help on a menu entry, toolbar or console button).
std::string_view helpTopicOfCommand(int commandId);
// The topic of a window by its object name (F1), whatever its title says at the moment; the
// beginning of the page for a window it does not know.
std::string_view helpTopicOfWindow(std::string_view windowName);
// The topic of the console bar itself (a click on a group or the panel between the buttons).
inline constexpr std::string_view kConsoleBarTopic = "konsole";
// The topic of the report view (a click into a report shown, F1 while one is shown).
inline constexpr std::string_view kReportViewTopic = "berichtsansicht";
// The title of the help window.
inline constexpr std::string_view kHelpWindowTitle = "Zelvo - Hilfe";
// Every topic named above, so that the help page can be checked for its anchors.
std::span<const std::string_view> helpTopics();

} // namespace zelvo::shell
