#pragma once
// `zelvo-tool pdf DATADIR REPORT OUTFILE [--from YYYY-MM-DD] [--weeks N] [--brother NAME]
// [--congregation NAME] [--today YYYY-MM-DD]`: draws report REPORT (1-14) of a data folder
// into a PDF with the renderer and PDF writer of the program's window. The folder is read from
// a private copy; only OUTFILE is written.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clock.hpp"

namespace zelvo::tool {

struct PdfArguments {
    std::string directory;
    int report = 0;
    std::string outFile;
    std::optional<platform::LocalDate> from;
    std::optional<unsigned> weeks;
    std::optional<std::string> brother;
    std::optional<std::string> congregation;
    std::optional<platform::LocalDate> today;
};

// `args[0]` is "pdf". Nullopt, with a one-line reason on `errors`, when the line makes no
// sense.
std::optional<PdfArguments> parsePdfArguments(const std::vector<std::string>& args,
                                              std::ostream& errors);

// Runs the verb: 0 when the file was written, 1 with a one-line reason when the report cannot
// be drawn (a number this build does not draw, a name that matches nothing, a file that cannot
// be written), 2 when the folder cannot be read. `argv0` starts the window system offscreen.
int runPdf(const PdfArguments& arguments, std::ostream& out, std::ostream& errors);

} // namespace zelvo::tool
