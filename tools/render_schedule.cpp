// Draws the schedule of a data folder into a PDF, page by page as the printer gets it (each page
// drawn on its own, clipped to its 11-inch band), so the report can be looked at without the
// program's window. Prints the page count, how long the drawing took and the file's size.
//
// zelvo-render-schedule --data DIR --out FILE.pdf [--style 0-4] [--colour RRGGBB]
//                       [--first WEEKINDEX] [--count N] [--date YYYY-MM-DD] [--repeat N]
// Without --first the schedule starts two weeks before the current week; without --count it
// runs 14 weeks. The settings and report fonts come from DIR/zelvod.INI; --style and --colour
// change the title band in memory only. DIR is opened as the program opens it (which creates a
// missing congregation or brother file), so give it a copy.
#include <QGuiApplication>
#include <QPdfWriter>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "data/czv_doc.hpp"
#include "data/ini_file.hpp"
#include "platform/clock.hpp"
#include "platform/prompt.hpp"
#include "reports/report_fonts.hpp"
#include "reports/schedule_report.hpp"
#include "ui/reports/report_printer.hpp"

using namespace zelvo;

namespace {

// The display the stored fonts were chosen on; any other resolution is a printer.
constexpr reports::ScreenContext kScreen{{96, 96}};

struct Options {
    std::filesystem::path data;
    std::string out;
    std::optional<int> style;
    std::optional<reports::Colour> colour;
    std::optional<unsigned> first;
    unsigned count = 14;
    platform::LocalDate date{2026, 12, 18};
    int repeat = 1;
};

[[noreturn]] void usage(const char* message) {
    std::fprintf(stderr,
                 "%s\nusage: zelvo-render-schedule --data DIR --out FILE.pdf [--style 0-4] "
                 "[--colour RRGGBB] [--first WEEKINDEX] [--count N] [--date YYYY-MM-DD] "
                 "[--repeat N]\n",
                 message);
    std::exit(2);
}

long number(const std::string& text, int base = 10) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, base);
    if (text.empty() || *end != '\0')
        usage(("not a number: " + text).c_str());
    return value;
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            usage(("missing value after " + arg).c_str());
        const std::string value = argv[++i];
        if (arg == "--data") {
            o.data = value;
        } else if (arg == "--out") {
            o.out = value;
        } else if (arg == "--style") {
            o.style = static_cast<int>(number(value));
        } else if (arg == "--colour") {
            const long rgb = number(value, 16);
            o.colour =
                reports::rgb(static_cast<int>((rgb >> 16) & 0xFF),
                             static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
        } else if (arg == "--first") {
            o.first = static_cast<unsigned>(number(value));
        } else if (arg == "--count") {
            o.count = static_cast<unsigned>(number(value));
        } else if (arg == "--date") {
            if (value.size() != 10)
                usage("the date is YYYY-MM-DD");
            o.date = {static_cast<int>(number(value.substr(0, 4))),
                      static_cast<int>(number(value.substr(5, 2))),
                      static_cast<int>(number(value.substr(8, 2)))};
        } else if (arg == "--repeat") {
            o.repeat = static_cast<int>(number(value));
        } else {
            usage(("unknown option " + arg).c_str());
        }
    }
    if (o.data.empty() || o.out.empty())
        usage("--data and --out are required");
    return o;
}

// One PDF as the program writes it; returns the page count (0 when it could not be written).
int printSchedule(const data::CZvDoc& doc, const Options& o, const reports::ReportFonts& fonts,
                  const platform::Clock& clock, const reports::ScheduleRequest& request) {
    QPdfWriter writer(QString::fromStdString(o.out));
    writer.setTitle(QString::fromStdString(doc.settings().title));
    const reports::ScheduleEnvironment env{fonts, kScreen, clock};
    return ui::writePdfPages(writer,
                             [&](reports::Canvas& canvas, reports::PageSelection pages) {
                                 return reports::drawScheduleReport(doc, canvas, request, env,
                                                                    pages);
                             })
        .value_or(0);
}

} // namespace

int main(int argc, char** argv) {
    // Read before Qt sees the arguments: it would take "--style" for its own option.
    const Options o = parse(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    platform::DefaultAnswerPrompt prompt;
    platform::FixedClock clock(o.date);
    const std::filesystem::path ini = o.data / "zelvod.INI";
    data::CZvDoc doc(o.data, ini, prompt, clock);
    if (!doc.create()) {
        std::fprintf(stderr, "cannot read the settings %s\n", ini.c_str());
        return 1;
    }
    if (o.style)
        doc.settings().lines = static_cast<std::uint8_t>(*o.style);
    if (o.colour)
        doc.settings().lineColour = *o.colour;
    reports::ReportFonts fonts(doc.languageTag());
    fonts.load(data::IniFile(ini));

    const unsigned current = doc.currentWeek();
    const reports::ScheduleRequest request{o.first.value_or(current >= 2 ? current - 2 : 0),
                                           o.count};
    int pages = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < (o.repeat > 0 ? o.repeat : 1); ++i)
        pages = printSchedule(doc, o, fonts, clock, request);
    const auto elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count() /
        (o.repeat > 0 ? o.repeat : 1);
    std::error_code error;
    const auto bytes = std::filesystem::file_size(o.out, error);
    std::printf("%s: %u weeks from week %u, %d page(s), %.1f ms per PDF, %llu bytes\n",
                o.out.c_str(), request.count, request.firstWeek, pages, elapsed,
                error ? 0ULL : static_cast<unsigned long long>(bytes));
    return 0;
}
