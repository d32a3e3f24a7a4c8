/*
 * Takes a snapshot of the document for the rules that enable commands. Counts and flags are
 * copied, so the state must be taken again after the document changes.
 */
#include "shell/doc_state.hpp"

#include "data/czv_doc.hpp"

namespace zelvo::shell {

ShellState shellStateOf(const data::CZvDoc& doc, bool reportMode, bool printing) {
    ShellState s;
    s.reportMode = reportMode;
    s.printing = printing;
    s.congregationCount = static_cast<int>(doc.congregations().size());
    s.brotherCount = static_cast<int>(doc.brothers().size());
    // The id 0 stands for no own congregation.
    s.ownCongregationSet = doc.ownCongregation() != 0;
    s.homeListNonEmpty = !doc.homeBrothers().empty();
    s.planHospitality = doc.settings().planHospitality != 0;
    s.planReader = doc.settings().planReader != 0;
    return s;
}

} // namespace zelvo::shell
