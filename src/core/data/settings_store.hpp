#pragma once
// The program-wide options in the settings file: which section and key holds each of them, its
// default, and the order in which they are read and written.
#include <cstdint>
#include <filesystem>
#include <functional>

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
    // Writes every option except the own congregation, in one rewrite of the file. False when
    // the file cannot be written (read-only, folder not writable) or the title has a character
    // that code page 1252 cannot hold; the file is then unchanged.
    bool write(const Settings& settings);
    // "Congregation"/"Number", written at once when the own congregation is chosen.
    bool writeOwnCongregation(std::uint32_t key);

private:
    IniFile ini_;
};

// Where the settings file lives: beside the program file, named after it with ".INI" (a final
// ".exe" gives way to it), or, when the program's folder cannot be written, under the same name in
// `<xdgConfigHome>/zelvo/` (the folder is created when the file is first written).
std::filesystem::path settingsFileFor(const std::filesystem::path& programFile,
                                      const std::filesystem::path& xdgConfigHome);
// The same with the writability test given, so both branches can be tested.
std::filesystem::path
settingsFileFor(const std::filesystem::path& programFile,
                const std::filesystem::path& xdgConfigHome,
                const std::function<bool(const std::filesystem::path& folder)>& folderWritable);

// The base folder for settings from the environment: $XDG_CONFIG_HOME when it is set to an
// absolute path, otherwise $HOME/.config; empty when neither is usable. Either may be null.
std::filesystem::path configHomeFrom(const char* xdgConfigHome, const char* home);

} // namespace zelvo::data
