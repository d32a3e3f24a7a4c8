/*
 * Maps the program's options to section and key pairs of an INI file in both directions, and
 * decides where on disk that file lives. Reading takes its fallbacks from a default Settings
 * object, field by field; writing gathers the options into one list and hands it over in a single
 * call. Among the free functions, settingsFileFor picks the path, earlierSettingsFile looks for a
 * predecessor and adoptSettingsFile copies it. The copy has to be made before the first write,
 * because a settings file that already exists is left alone.
 */
#include "data/settings_store.hpp"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/atomic_write.hpp"
#include "text/cp1252.hpp"

namespace zelvo::data {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCongregation = "Congregation";
constexpr std::string_view kNumber = "Number";
constexpr std::string_view kVersammlung = "Versammlung";
constexpr std::string_view kAlternativeDate = "Alternatives Datum-Format";
constexpr std::string_view kMeetingTimeChange = "Meeting Time Change";
constexpr std::string_view kServiceYear = "Service Year";
constexpr std::string_view kInklusiveLeser = "Inklusive Leser";
constexpr std::string_view kBewirtung = "Bewirtung";
constexpr std::string_view kLinkerRand = "Linker Rand";
constexpr std::string_view kPlanungsformat = "Planungsformat";
constexpr std::string_view kUeberschrift = "Überschrift";
constexpr std::string_view kZeigeLeser = "Zeige Leser";
constexpr std::string_view kOmitTalks = "Omit OTLK";
constexpr std::string_view kOmitSpeakers = "Omit OSPK";
constexpr std::string_view kLinien = "Linien";
// Differs from kLinien only by the asterisk. Both keys sit in the same section, so losing it would
// make the colour and the band style share one entry.
constexpr std::string_view kLinienColour = "Linien*";
constexpr std::string_view kDatum = "Datum";
constexpr std::string_view kObererRand = "Oberer Rand";
constexpr std::string_view kWaehleOk = "Wähle OK";
constexpr std::string_view kAutoCap = "AutoCap";
// Used under two sections, kWaehleOk and kAutoCap; only the section tells the two switches apart.
constexpr std::string_view kEingeschaltet = "Eingeschaltet";

// Keeps the value modulo 256 without clamping: 300 becomes 44, 256 becomes 0 and -1 becomes 255.
std::uint8_t low8(int value) {
    return static_cast<std::uint8_t>(value);
}

// The int parameter widens the 8-bit options, so a margin of 20 is stored as the text "20".
IniEntry entry(std::string_view section, std::string_view key, int value) {
    return {std::string(section), std::string(key), std::to_string(value)};
}

} // namespace

SettingsStore::SettingsStore(fs::path iniPath) : ini_(std::move(iniPath)) {}

bool SettingsStore::read(Settings& s) const {
    read(ini_.read(), s);
    return true;
}

void SettingsStore::read(const IniText& ini, Settings& s) {
    // The names are converted for lookups once, not at every read.
    static const IniName congregation(kCongregation), number(kNumber), versammlung(kVersammlung),
        alternativeDate(kAlternativeDate), meetingTimeChange(kMeetingTimeChange),
        serviceYear(kServiceYear), inklusiveLeser(kInklusiveLeser), bewirtung(kBewirtung),
        linkerRand(kLinkerRand), planungsformat(kPlanungsformat), ueberschrift(kUeberschrift),
        zeigeLeser(kZeigeLeser), omitTalks(kOmitTalks), omitSpeakers(kOmitSpeakers),
        linien(kLinien), linienColour(kLinienColour), datum(kDatum), obererRand(kObererRand),
        autoCap(kAutoCap), eingeschaltet(kEingeschaltet);
    // The fallbacks come from this fresh object and not from `s`, so a value already in `s` does
    // not survive when its key is missing.
    const Settings d;
    s.ownCongregation = static_cast<std::uint32_t>(
        ini.getInt(congregation, number, static_cast<int>(d.ownCongregation)));
    s.alternativeDateFormat =
        low8(ini.getInt(versammlung, alternativeDate, d.alternativeDateFormat));
    s.serviceYear = low8(ini.getInt(meetingTimeChange, serviceYear, d.serviceYear));
    s.planReader = low8(ini.getInt(versammlung, inklusiveLeser, d.planReader));
    s.planHospitality = low8(ini.getInt(versammlung, bewirtung, d.planHospitality));
    s.leftMargin = low8(ini.getInt(versammlung, linkerRand, d.leftMargin));
    s.title = ini.getString(planungsformat, ueberschrift, d.title);
    s.showReader = low8(ini.getInt(planungsformat, zeigeLeser, d.showReader));
    s.omitOutgoingTalks = low8(ini.getInt(planungsformat, omitTalks, d.omitOutgoingTalks));
    s.omitOutgoingSpeakers = low8(ini.getInt(planungsformat, omitSpeakers, d.omitOutgoingSpeakers));
    s.lines = low8(ini.getInt(planungsformat, linien, d.lines));
    // The cast to unsigned mirrors the cast to int in write. The default 12632256 fits an int, so
    // it passes through unchanged.
    s.lineColour = static_cast<std::uint32_t>(
        ini.getInt(planungsformat, linienColour, static_cast<int>(d.lineColour)));
    s.printDate = low8(ini.getInt(planungsformat, datum, d.printDate));
    s.topMargin = low8(ini.getInt(planungsformat, obererRand, d.topMargin));
    s.autoCap = low8(ini.getInt(autoCap, eingeschaltet, d.autoCap));
    // Dialling is switched on for one run only, never from the file.
    s.dialling = 0;
}

bool SettingsStore::write(const Settings& s) {
    // The own congregation is left out so that saving an outdated Settings copy cannot switch it;
    // writeOwnCongregation is the way to store it. Dialling is stored although read ignores it.
    // The title is text, so its entry is built directly instead of through entry().
    const std::vector<IniEntry> entries = {
        entry(kVersammlung, kInklusiveLeser, s.planReader),
        entry(kMeetingTimeChange, kServiceYear, s.serviceYear),
        entry(kVersammlung, kBewirtung, s.planHospitality),
        entry(kVersammlung, kAlternativeDate, s.alternativeDateFormat),
        entry(kVersammlung, kLinkerRand, s.leftMargin),
        {std::string(kPlanungsformat), std::string(kUeberschrift), s.title},
        entry(kPlanungsformat, kZeigeLeser, s.showReader),
        entry(kPlanungsformat, kOmitTalks, s.omitOutgoingTalks),
        entry(kPlanungsformat, kOmitSpeakers, s.omitOutgoingSpeakers),
        entry(kPlanungsformat, kLinien, s.lines),
        entry(kPlanungsformat, kLinienColour, static_cast<int>(s.lineColour)),
        entry(kPlanungsformat, kObererRand, s.topMargin),
        entry(kPlanungsformat, kDatum, s.printDate),
        entry(kWaehleOk, kEingeschaltet, s.dialling),
        entry(kAutoCap, kEingeschaltet, s.autoCap),
    };
    return ini_.writeStrings(entries);
}

bool SettingsStore::writeOwnCongregation(std::uint32_t key) {
    return ini_.writeInt(kCongregation, kNumber, static_cast<int>(key));
}

fs::path settingsFileFor(const fs::path& dataFolder, const fs::path& configHome,
                         const std::function<bool(const fs::path& folder)>& folderWritable) {
    // An empty data folder means the current directory. Only the writability test needs the ".";
    // the returned path is built from `dataFolder` itself and is then plain "zelvod.INI".
    const fs::path folder = dataFolder.empty() ? fs::path(".") : dataFolder;
    // With no config home there is no alternative, so the folder is not even tested and a
    // read-only one is returned as well.
    if (configHome.empty() || folderWritable(folder)) {
        return dataFolder / kSettingsFileName;
    }
    return configHome / "zelvo" / kSettingsFileName;
}

fs::path settingsFileFor(const fs::path& dataFolder, const fs::path& configHome) {
    return settingsFileFor(dataFolder, configHome, [](const fs::path& folder) {
        // Creating a file in a directory takes both write and search permission on it. A folder
        // that does not exist fails the test too, which sends the settings to the config home if
        // there is one.
        return ::access(folder.c_str(), W_OK | X_OK) == 0;
    });
}

fs::path earlierSettingsFile(const fs::path& dataFolder, const fs::path& settingsFile,
                             const std::vector<fs::path>& formerPlaces) {
    // The error_code overloads keep the checks from throwing; a check that fails counts as "not
    // there".
    std::error_code ec;
    if (fs::exists(settingsFile, ec)) {
        return {};
    }
    // The comparison is on the path as written. It keeps the settings file from being offered as
    // its own predecessor.
    const auto usable = [&](const fs::path& candidate) {
        std::error_code fileEc;
        return candidate != settingsFile && fs::is_regular_file(candidate, fileEc);
    };
    // When the settings live in the data folder, this path equals `settingsFile`, is refused by
    // `usable`, and the search goes on to the former places.
    const fs::path own = dataFolder / kSettingsFileName;
    if (usable(own)) {
        return own;
    }
    if (!fs::is_regular_file(dataFolder / "cong.dat", ec)) {
        return {};
    }
    // The order of the list is the order of preference.
    for (const fs::path& candidate : formerPlaces) {
        if (usable(candidate)) {
            return candidate;
        }
    }
    return {};
}

bool adoptSettingsFile(const fs::path& earlier, const fs::path& settingsFile) {
    std::error_code ec;
    // Tested before `earlier` is opened, so an existing file gives true even when there is no
    // readable predecessor.
    if (fs::exists(settingsFile, ec)) {
        return true;
    }
    // Binary mode carries the bytes over undecoded, so the encoding of the text plays no part in
    // the copy.
    std::ifstream in(earlier, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return false;
    }
    return replaceFileAtomically(settingsFile, bytes, true);
}

fs::path configHomeFrom(const char* xdgConfigHome, const char* home) {
    // An empty or relative value counts as unset: "conf" here with a home of "/home/u" gives
    // "/home/u/.config". The null test must come first, since a path cannot be built from a null
    // pointer.
    if (xdgConfigHome != nullptr && fs::path(xdgConfigHome).is_absolute()) {
        return xdgConfigHome;
    }
    if (home != nullptr && fs::path(home).is_absolute()) {
        return fs::path(home) / ".config";
    }
    // settingsFileFor takes the empty path as "no config home" and stays in the data folder.
    return {};
}

} // namespace zelvo::data
