#pragma once
// The date shown in the right pane of the status bar.
#include <string>
#include <string_view>

#include "platform/clock.hpp"

namespace zelvo::shell {

// "%b %d, %Y" with the German short month names of the string table: "Dez 05, 2024".
// A month outside 1-12 gives "???" in its place rather than a wrong name.
std::string statusDateText(const platform::LocalDate& date);

// The pane is sized to hold this text.
inline constexpr std::string_view kDatePaneSizingText = "Working Month";

} // namespace zelvo::shell
