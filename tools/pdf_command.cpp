#include "pdf_command.hpp"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "calendar/weeks.hpp"
#include "data/czv_doc.hpp"
#include "data/data_check.hpp"
#include "data/ini_file.hpp"
#include "data/name_taken.hpp"
#include "data/settings_store.hpp"
#include "editors/congregation_picker_model.hpp"
#include "planning/week_range_model.hpp"
#include "platform/prompt.hpp"
#include "reports/report_fonts.hpp"
#include "reports/report_view_model.hpp"
#include "tool_arguments.hpp"
#include "ui/reports/report_printer.hpp"
#include "ui/reports/report_registry.hpp"

namespace zelvo::tool {

namespace {

constexpr int kExitOk = 0;
constexpr int kExitNotDrawn = 1;
constexpr int kExitUnusable = 2;

// The display the stored fonts were chosen on; the PDF's 300 dpi make it a printer.
constexpr reports::ScreenContext kScreen{{96, 96}};

std::optional<unsigned> weekCount(const std::string& text) {
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const unsigned n = static_cast<unsigned>(std::stoul(text));
    return n >= 1 && n <= 255 ? std::optional<unsigned>(n) : std::nullopt;
}

// The week (Monday to Sunday) that holds the date.
unsigned weekIndexOf(platform::LocalDate date) {
    const unsigned number =
        calendar::weekNumberOf(calendar::todayDateText(date.year, date.month, date.day));
    return number == 0 ? 0 : number - 1;
}

// A week range as "Wähle Wochen" offers it in `mode` when opened, then the command line's
// choice over it.
std::optional<planning::WeekRange> weekRange(const data::CZvDoc& doc, planning::WeekRangeMode mode,
                                             const PdfArguments& a) {
    platform::DefaultAnswerPrompt prompt;
    // The model writes only when its "Export" is pressed, which never happens here; the
    // document is the tool's private copy in any case.
    planning::WeekRangeModel model(const_cast<data::CZvDoc&>(doc), prompt, mode);
    planning::WeekRange range = model.chosen();
    if (a.from)
        range.firstWeek = weekIndexOf(*a.from);
    if (a.weeks)
        range.count = *a.weeks;
    return range;
}

int fail(std::ostream& errors, const std::string& reason) {
    errors << "zelvo-tool: " << reason << "\n";
    return kExitNotDrawn;
}

} // namespace

std::optional<PdfArguments> parsePdfArguments(const std::vector<std::string>& args,
                                              std::ostream& errors) {
    PdfArguments a;
    std::vector<std::string> positional;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            positional.push_back(arg);
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            value = args[++i];
        }
        if (name != "--from" && name != "--weeks" && name != "--brother" &&
            name != "--congregation" && name != "--today") {
            errors << "zelvo-tool: unknown option " << name << "\n";
            return std::nullopt;
        }
        if (!value) {
            errors << "zelvo-tool: " << name << " needs a value\n";
            return std::nullopt;
        }
        if (name == "--from" || name == "--today") {
            const auto date = parseDate(*value);
            if (!date) {
                errors << "zelvo-tool: not a date (YYYY-MM-DD, 2000-2099): " << *value << "\n";
                return std::nullopt;
            }
            (name == "--from" ? a.from : a.today) = date;
        } else if (name == "--weeks") {
            a.weeks = weekCount(*value);
            if (!a.weeks) {
                errors << "zelvo-tool: --weeks takes a number from 1 to 255: " << *value << "\n";
                return std::nullopt;
            }
        } else {
            (name == "--brother" ? a.brother : a.congregation) = *value;
        }
    }
    if (positional.size() != 3) {
        errors << "zelvo-tool: pdf needs DATADIR REPORT OUTFILE\n";
        return std::nullopt;
    }
    a.directory = positional[0];
    const std::string& number = positional[1];
    if (number.empty() || number.size() > 2 ||
        number.find_first_not_of("0123456789") != std::string::npos || std::stoi(number) < 1 ||
        std::stoi(number) > reports::kReportCount) {
        errors << "zelvo-tool: REPORT is a report number from 1 to 14: " << number << "\n";
        return std::nullopt;
    }
    a.report = std::stoi(number);
    a.outFile = positional[2];
    return a;
}

int runPdf(const PdfArguments& a, std::ostream& out, std::ostream& errors) {
    const platform::SystemClock systemClock;
    const platform::FixedClock fixedClock(a.today.value_or(platform::LocalDate{}));
    const platform::Clock& clock =
        a.today ? static_cast<const platform::Clock&>(fixedClock) : systemClock;

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window system's notes (a missing runtime folder, font fallbacks) are not the tool's
    // to pass on: a failure is one line of ours, for the cron job's mail.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "zelvo-tool: %s\n", message.toLocal8Bit().constData());
    });
    std::unique_ptr<QGuiApplication> app;
    if (QGuiApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "zelvo-tool";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }

    ui::ReportRegistry registry;
    ui::addBuiltInReports(registry, clock);
    const ui::ReportRenderer* renderer = registry.find(a.report);
    if (renderer == nullptr)
        return fail(errors, "report " + std::to_string(a.report) + " is not drawn by this build");

    const std::filesystem::path directory = a.directory;
    std::filesystem::path settingsFile = data::settingsFileFor(
        directory, data::configHomeFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
    if (const std::filesystem::path own = data::earlierSettingsFile(directory, settingsFile, {});
        !own.empty())
        settingsFile = own;
    const data::PrivateLoad load(directory, clock, settingsFile);
    if (!load.loaded()) {
        errors << "zelvo-tool: " << load.directory().string() << ": " << load.error() << "\n";
        return kExitUnusable;
    }
    const data::CZvDoc& doc = load.doc();

    // The report's parameters as its dialog would hand them over, the dialog's defaults where
    // the command line chooses nothing.
    reports::ReportParameters parameters;
    const auto congregationKey = [&]() -> std::optional<std::uint16_t> {
        if (!a.congregation)
            return std::uint16_t{0};
        const int found =
            doc.congregations().findByName(*a.congregation, false, data::kLookupOnly, nullptr);
        if (found <= 0)
            return std::nullopt;
        return doc.congregations().at(static_cast<std::size_t>(found - 1)).key;
    };
    const auto brotherKey = [&]() -> std::optional<std::uint16_t> {
        if (!a.brother)
            return std::uint16_t{0};
        const int found = doc.brothers().findByName(*a.brother, false, data::kLookupOnly, nullptr);
        if (found <= 0)
            return std::nullopt;
        return doc.brothers().at(static_cast<std::size_t>(found - 1)).key;
    };
    std::optional<planning::WeekRangeMode> rangeMode;
    switch (a.report) {
    case 1:
        rangeMode = planning::WeekRangeMode::Schedule;
        break;
    case 9:
        rangeMode = planning::WeekRangeMode::PhoneList;
        break;
    case 12:
        rangeMode = planning::WeekRangeMode::Worksheet;
        break;
    default:
        break;
    }
    if (rangeMode) {
        const auto range = weekRange(doc, *rangeMode, a);
        parameters.startWeek = static_cast<std::uint16_t>(range->firstWeek);
        parameters.count = static_cast<std::uint8_t>(range->count);
    }
    const auto congregation = congregationKey();
    if (!congregation)
        return fail(errors, "no congregation is named " + *a.congregation);
    const auto brother = brotherKey();
    if (!brother)
        return fail(errors, "no brother is named " + *a.brother);
    if (a.report == 8)
        parameters.selection = *brother;
    else
        parameters.selection = *congregation;

    reports::ReportFonts fonts(doc.languageTag());
    if (!load.settingsFile().empty())
        fonts.load(data::IniFile(load.settingsFile()));
    reports::ReportViewModel model(doc.languageTag());
    ui::ReportPrinter printer(model, [&](reports::Canvas& canvas, reports::PageSelection pages) {
        return (*renderer)(doc, canvas, parameters, fonts, kScreen, pages);
    });
    if (!printer.writePdf(QString::fromStdString(a.outFile)))
        return fail(errors, "cannot write " + a.outFile);
    out << a.outFile << ": report " << a.report << "\n";
    return kExitOk;
}

} // namespace zelvo::tool
