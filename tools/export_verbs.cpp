#include "export_verbs.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "calendar/weeks.hpp"
#include "data/atomic_write.hpp"
#include "data/czv_doc.hpp"
#include "data/data_check.hpp"
#include "data/folder_lock.hpp"
#include "data/name_taken.hpp"
#include "data/settings_store.hpp"
#include "exchange/ical_export.hpp"
#include "exchange/schedule_export.hpp"
#include "tool_arguments.hpp"

namespace zelvo::tool {

namespace {

namespace fs = std::filesystem;

// The positional arguments of a verb and its options.
struct VerbLine {
    std::vector<std::string> positional;
    std::optional<platform::LocalDate> today;
    std::optional<std::string> brother;
};

std::optional<VerbLine> parseVerbLine(const std::vector<std::string>& args, bool withBrother,
                                      std::ostream& errors) {
    VerbLine line;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&](std::string_view option) -> std::optional<std::string> {
            const std::string prefix = std::string(option) + "=";
            if (arg.starts_with(prefix))
                return arg.substr(prefix.size());
            if (i + 1 >= args.size()) {
                errors << "zelvo-tool: " << option << " needs a value\n";
                return std::nullopt;
            }
            return args[++i];
        };
        if (arg == "--today" || arg.starts_with("--today=")) {
            const auto text = value("--today");
            if (!text)
                return std::nullopt;
            line.today = parseDate(*text);
            if (!line.today) {
                errors << "zelvo-tool: not a date (YYYY-MM-DD, 2000-2099): " << *text << "\n";
                return std::nullopt;
            }
        } else if (withBrother && (arg == "--brother" || arg.starts_with("--brother="))) {
            line.brother = value("--brother");
            if (!line.brother)
                return std::nullopt;
        } else if (arg.starts_with("-") && arg != "-") {
            errors << "zelvo-tool: unknown option " << arg << "\n";
            return std::nullopt;
        } else {
            line.positional.push_back(arg);
        }
    }
    return line;
}

// The data folder loaded as the program would load it, on a private copy.
class Loaded {
public:
    Loaded(const fs::path& directory, const std::optional<platform::LocalDate>& today)
        : fixed_(today.value_or(platform::LocalDate{})) {
        clock_ = today ? static_cast<const platform::Clock*>(&fixed_) : &system_;
        const platform::Clock& clock = *clock_;
        fs::path settings = data::settingsFileFor(
            directory, data::configHomeFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
        if (const fs::path own = data::earlierSettingsFile(directory, settings, {}); !own.empty())
            settings = own;
        load_ = std::make_unique<data::PrivateLoad>(directory, clock, settings);
    }
    bool loaded(std::ostream& errors) const {
        if (!load_->loaded())
            errors << "zelvo-tool: " << load_->directory().string() << ": " << load_->error()
                   << "\n";
        return load_->loaded();
    }
    const data::CZvDoc& doc() const { return load_->doc(); }
    platform::LocalDate today() const { return clock_->today(); }

private:
    platform::SystemClock system_;
    platform::FixedClock fixed_;
    const platform::Clock* clock_ = nullptr;
    std::unique_ptr<data::PrivateLoad> load_;
};

bool writeFile(const fs::path& target, const std::string& bytes, std::ostream& errors) {
    if (!data::replaceFileAtomically(target, bytes)) {
        errors << "zelvo-tool: cannot write " << target.string() << "\n";
        return false;
    }
    return true;
}

std::optional<unsigned> weekCount(const std::string& text) {
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const unsigned n = static_cast<unsigned>(std::stoul(text));
    if (n < 1 || n > kMaxExportWeeks)
        return std::nullopt;
    return n;
}

} // namespace

std::optional<unsigned> weekIndexOfDate(const platform::LocalDate& date) {
    if (date.year < 2000 || date.year > 2099)
        return std::nullopt;
    const std::string text = calendar::makeDateText(date.year - 2000, date.month, date.day);
    const unsigned number = calendar::weekNumberOf(text);
    // Week number 0 is the week before the first; the last number has no week after it to
    // tell where it ends.
    if (number == 0 || text >= calendar::mondayOfWeek(number + 1))
        return std::nullopt;
    return number - 1;
}

int exportScheduleVerb(const std::vector<std::string>& args, std::ostream& out,
                       std::ostream& errors) {
    const auto line = parseVerbLine(args, false, errors);
    if (!line)
        return kVerbRefused;
    const auto& p = line->positional;
    if (p.size() < 3 || p.size() > 4) {
        errors << "zelvo-tool: export-schedule needs DATADIR FROM-DATE WEEKS [OUTFILE]\n";
        return kVerbRefused;
    }
    const auto from = parseDate(p[1]);
    const auto week = from ? weekIndexOfDate(*from) : std::nullopt;
    if (!week) {
        errors << "zelvo-tool: not a date (YYYY-MM-DD, 2000-2099): " << p[1] << "\n";
        return kVerbRefused;
    }
    const auto count = weekCount(p[2]);
    if (!count) {
        errors << "zelvo-tool: WEEKS must be a number from 1 to " << kMaxExportWeeks << ": " << p[2]
               << "\n";
        return kVerbRefused;
    }
    const Loaded loaded(p[0], line->today);
    if (!loaded.loaded(errors))
        return kVerbUnusable;
    const data::Bytes bytes = exchange::scheduleExportBytes(loaded.doc(), *week, *count);
    const std::string contents(bytes.begin(), bytes.end());
    fs::path target;
    std::optional<data::FolderLock> lock;
    if (p.size() == 4) {
        target = p[3];
    } else {
        // Into the data folder itself, as the program writes it: only under the folder's lock.
        std::string message;
        lock.emplace(data::lockDataFolderForWriting(p[0], &message));
        if (!message.empty()) {
            // The program's message box has it on several lines; a refusal is one line.
            std::replace(message.begin(), message.end(), '\n', ' ');
            errors << "zelvo-tool: " << message << "\n";
            return kVerbRefused;
        }
        target = fs::path(p[0]) / std::string(exchange::kScheduleExportFile);
    }
    if (!writeFile(target, contents, errors))
        return kVerbRefused;
    out << target.string() << ": " << *count << " weeks from " << calendar::mondayOfWeek(*week + 1)
        << "\n";
    return kVerbOk;
}

int icalVerb(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors) {
    const auto line = parseVerbLine(args, true, errors);
    if (!line)
        return kVerbRefused;
    const auto& p = line->positional;
    if (p.size() != 2) {
        errors << "zelvo-tool: ical needs DATADIR OUTFILE\n";
        return kVerbRefused;
    }
    const Loaded loaded(p[0], line->today);
    if (!loaded.loaded(errors))
        return kVerbUnusable;
    const data::CZvDoc& doc = loaded.doc();
    std::uint16_t brother = 0;
    if (line->brother) {
        const int found =
            doc.brothers().findByName(*line->brother, false, data::kLookupOnly, nullptr);
        if (found <= 0) {
            errors << "zelvo-tool: no brother named " << *line->brother << "\n";
            return kVerbRefused;
        }
        brother = doc.brothers().keyAt(static_cast<std::size_t>(found - 1));
    }
    const auto written = exchange::writeCalendar(doc, p[1], brother);
    if (!written) {
        errors << "zelvo-tool: cannot write " << p[1] << "\n";
        return kVerbRefused;
    }
    out << p[1] << ": " << *written << " events\n";
    return kVerbOk;
}

} // namespace zelvo::tool
