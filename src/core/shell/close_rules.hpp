#pragma once
// What closing the main window does (system menu, "&Verlassen", "Programm verlassen").
#include <string_view>

namespace zelvo::shell {

enum class CloseAction {
    RefuseWhilePrinting, // show kUseCloseButtonMessage and stay open
    ReturnToConsole,     // leave the report, show the console bar, stay open
    ReleaseAndClose,     // release the document's tables and end the program
};

inline constexpr std::string_view kUseCloseButtonMessage = "Use Close Button";

CloseAction closeAction(bool printing, bool reportMode);

} // namespace zelvo::shell
