#pragma once
// What the main window's enabling rules look at. The window fills it from the document and the
// view whenever a dialog closes or a mode changes.
namespace zelvo::shell {

struct ShellState {
    bool reportMode = false; // the view shows a report (the console bar is hidden)
    bool printing = false;   // a print or print preview is running
    int congregationCount = 0;
    int brotherCount = 0;
    bool ownCongregationSet = false;
    bool homeListNonEmpty = false; // the own congregation has brothers in its local list
    bool planHospitality = false;
    bool planReader = false;
};

} // namespace zelvo::shell
