// The settings file reader on arbitrary bytes: the bytes become the settings file, every key the
// program reads is read from it, and a change made to the text must leave every other value
// readable as before.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/ini_file.hpp"
#include "data/settings_store.hpp"
#include "text/cp1252.hpp"

namespace {

using zelvo::data::IniText;

// The settings are read from a file by its path, so the input goes to a real file: in memory
// (/dev/shm) where there is one, so that no run waits for a disk. It is removed at exit.
struct ScratchFile {
    std::filesystem::path path;
    ScratchFile() {
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path folder =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        path = folder / ("zelvo-fuzz-ini-" + std::to_string(::getpid()) + ".INI");
    }
    ~ScratchFile() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

const std::filesystem::path& scratchFile() {
    static const ScratchFile file;
    return file.path;
}

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

bool equalAsciiFold(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

// The keys kept beside the program's own options: report fonts and the backup folder.
void readOtherKeys(const IniText& ini) {
    static const char* const kFontSections[] = {
        "Schrift",         "Schriftart Leser",        "Schrift Datum",
        "Schrift Vortrag", "Schriftart Beschreibung", "Schriftart Redner",
        "Kleine Schrift"};
    static const char* const kFontKeys[] = {"Höhe",           "Breite",  "Italic", "Underline",
                                            "PitchAndFamily", "CharSet", "RGB"};
    for (const char* section : kFontSections) {
        for (const char* key : kFontKeys) {
            (void)ini.getInt(section, key, 0);
        }
        (void)ini.getString(section, "FaceName", "System");
    }
    (void)ini.getString("Backup", "Pfad", "");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    {
        // A new file instead of a truncated one: ext4 writes a file truncated to nothing back to
        // disk when it is closed.
        std::error_code ec;
        std::filesystem::remove(scratchFile(), ec);
        std::ofstream out(scratchFile(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Through the file, as the program reads it at start.
    zelvo::data::SettingsStore store(scratchFile());
    zelvo::data::Settings settings;
    check(store.read(settings));
    check(settings.dialling == 0);
    const IniText ini = store.ini().read();
    readOtherKeys(ini);

    // Every key the text holds can be found under the names it lists.
    std::vector<std::tuple<std::string, std::string, std::string>> before;
    for (const std::string& section : ini.sectionNames()) {
        for (const std::string& key : ini.keyNames(section)) {
            const std::optional<std::string> value = ini.value(section, key);
            check(value.has_value());
            before.emplace_back(section, key, *value);
        }
    }

    // Set one key to a value taken from the input; it reads back exactly and nothing else moves.
    const std::vector<std::string> sections = ini.sectionNames();
    const std::string section = sections.empty() ? "Fuzz" : sections[size % sections.size()];
    const std::string key = "Zelvo-Fuzz-Key";
    std::string raw(bytes.substr(bytes.size() > 16 ? bytes.size() - 16 : 0));
    std::erase_if(raw, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    const std::string value = zelvo::text::cp1252ToUtf8(raw);

    IniText changed = ini;
    std::string target = section;
    if (!changed.set(target, key, value)) {
        // A name read from the file may hold what a written line must not (a CR, say): the
        // refusal leaves the text as it was, and the value goes to a section of its own.
        check(changed.toBytes() == ini.toBytes());
        target = "Zelvo-Fuzz-Section";
        check(changed.set(target, key, value));
    }
    const std::string written = changed.toBytes();
    const IniText reread = IniText::parse(written);
    check(reread.toBytes() == written);
    check(reread.value(target, key) == value);
    for (const auto& [s, k, v] : before) {
        if (equalAsciiFold(s, target) && equalAsciiFold(k, key)) {
            continue;
        }
        check(reread.value(s, k) == v);
    }
    return 0;
}
