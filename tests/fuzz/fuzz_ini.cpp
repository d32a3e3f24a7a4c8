// The settings file reader on arbitrary bytes: the bytes are the settings file's text (read
// from bytes, no file), every key the program reads is read from it, and a change made to the text
// must leave every other value readable as before.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/ini_file.hpp"
#include "data/settings_store.hpp"
#include "text/cp1252.hpp"

namespace {

using zelvo::data::IniName;
using zelvo::data::IniText;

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

// The keys kept beside the program's own options: report fonts and the backup folder, their
// names converted for lookups once, as a reader of many keys does.
void readOtherKeys(const IniText& ini) {
    static const std::vector<IniName> kFontSections = [] {
        std::vector<IniName> names;
        for (const char* n : {"Schrift", "Schriftart Leser", "Schrift Datum", "Schrift Vortrag",
                              "Schriftart Beschreibung", "Schriftart Redner", "Kleine Schrift"}) {
            names.emplace_back(n);
        }
        return names;
    }();
    static const std::vector<IniName> kFontKeys = [] {
        std::vector<IniName> names;
        for (const char* n :
             {"Höhe", "Breite", "Italic", "Underline", "PitchAndFamily", "CharSet", "RGB"}) {
            names.emplace_back(n);
        }
        return names;
    }();
    static const IniName kFaceName("FaceName"), kBackup("Backup"), kPath("Pfad");
    for (const IniName& section : kFontSections) {
        for (const IniName& key : kFontKeys) {
            (void)ini.getInt(section, key, 0);
        }
        (void)ini.getString(section, kFaceName, "System");
    }
    (void)ini.getString(kBackup, kPath, "");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The bytes as the program reads them at start, with every option and the other keys.
    const IniText ini = IniText::parse(bytes);
    zelvo::data::Settings settings;
    settings.dialling = 1;
    zelvo::data::SettingsStore::read(ini, settings);
    check(settings.dialling == 0);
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
