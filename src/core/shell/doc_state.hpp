#pragma once
// The part of the main window's state that comes from the document.
#include "shell/shell_state.hpp"

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::shell {

ShellState shellStateOf(const data::CZvDoc& doc, bool reportMode, bool printing);

} // namespace zelvo::shell
