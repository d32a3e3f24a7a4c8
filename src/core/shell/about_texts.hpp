#pragma once
// The texts of the About dialog.
#include <string>
#include <vector>

namespace zelvo::shell {

struct AboutTexts {
    std::string title;                   // window title
    std::string programLine;             // the program's name line
    std::string versionLine;             // "Version ..."
    std::string folderGroup;             // caption of the group that shows the data directory
    std::vector<std::string> makerLines; // who makes the program and where to turn
};

AboutTexts aboutTexts();

} // namespace zelvo::shell
