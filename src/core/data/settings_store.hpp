#pragma once
// The program-wide options in the settings file: which section and key holds each of them, its
// default, and the order in which they are read and written.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "data/ini_file.hpp"
#include "data/settings.hpp"

namespace zelvo::data {

class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path iniPath);

    const std::filesystem::path& path() const { return ini_.path(); }
    // The file itself, for the other values kept in it (report fonts, backup folder).
    IniFile& ini() { return ini_; }
    const IniFile& ini() const { return ini_; }

    // Fills every field from the file, a missing key (or a missing or unreadable file) giving the
    // field's default. Numbers held in 8 bits keep their low 8 bits; dialling is always off after
    // a read, whatever the file says. Always succeeds.
    bool read(Settings& settings) const;
    // The same from the text of a settings file already read (or given as bytes).
    static void read(const IniText& ini, Settings& settings);
    // Writes every option except the own congregation, in one rewrite of the file. False when
    // the file cannot be written (read-only, folder not writable) or the title has a character
    // that code page 1252 cannot hold; the file is then unchanged.
    bool write(const Settings& settings);
    // "Congregation"/"Number", written at once when the own congregation is chosen.
    bool writeOwnCongregation(std::uint32_t key);

private:
    IniFile ini_;
};

// The settings file's name. Backup sets carry it under the same name.
inline constexpr std::string_view kSettingsFileName = "zelvod.INI";

// Where the settings of a data folder live, for the program and zelvo-tool alike: "zelvod.INI"
// in the data folder, since the settings (the own congregation above all) belong to its data.
// Only when the data folder cannot be written does the file live in `<configHome>/zelvo/`
// (created when the file is first written); without a config home it stays in the data folder.
std::filesystem::path settingsFileFor(const std::filesystem::path& dataFolder,
                                      const std::filesystem::path& configHome);
// The same with the writability test given, so both branches can be tested.
std::filesystem::path
settingsFileFor(const std::filesystem::path& dataFolder, const std::filesystem::path& configHome,
                const std::function<bool(const std::filesystem::path& folder)>& folderWritable);

// When `settingsFile` (from settingsFileFor) does not exist yet, the file to take its place:
// the data folder's own "zelvod.INI" when the settings live elsewhere (a read-only data folder),
// else, when the data folder already holds data ("cong.dat", written at every start), the first
// of `formerPlaces` that exists (where earlier versions kept the file: beside the program, the
// config folder). A new, empty data folder takes nothing from elsewhere, so it does not inherit
// another folder's own congregation. Empty when there is nothing to take.
std::filesystem::path earlierSettingsFile(const std::filesystem::path& dataFolder,
                                          const std::filesystem::path& settingsFile,
                                          const std::vector<std::filesystem::path>& formerPlaces);

// Copies `earlier` to `settingsFile` unless that exists already (the copy is whole or not at
// all); true when `settingsFile` exists afterwards.
bool adoptSettingsFile(const std::filesystem::path& earlier,
                       const std::filesystem::path& settingsFile);

// The base folder for settings from the environment: $XDG_CONFIG_HOME when it is set to an
// absolute path, otherwise $HOME/.config; empty when neither is usable. Either may be null.
std::filesystem::path configHomeFrom(const char* xdgConfigHome, const char* home);

} // namespace zelvo::data
