/*
 * Ranks the close cases: printing outweighs an open report, and only without either does the
 * program end.
 */
#include "shell/close_rules.hpp"

namespace zelvo::shell {

CloseAction closeAction(bool printing, bool reportMode) {
    if (printing) {
        return CloseAction::RefuseWhilePrinting;
    }
    if (reportMode) {
        return CloseAction::ReturnToConsole;
    }
    return CloseAction::ReleaseAndClose;
}

} // namespace zelvo::shell
