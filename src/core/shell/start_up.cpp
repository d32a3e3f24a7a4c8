#include "shell/start_up.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/prompt.hpp"

#include "text/strings.hpp"

namespace zelvo::shell {

namespace {

// A null `error` is allowed; the caller then learns only that there is no result.
void setError(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

} // namespace

std::optional<std::filesystem::path>
dataDirectoryFromArguments(const std::vector<std::string>& arguments, std::string* error) {
    std::error_code ec;
    if (arguments.size() <= 1) {
        std::filesystem::path here = std::filesystem::current_path(ec);
        if (ec) {
            setError(error, "Das Arbeitsverzeichnis lässt sich nicht bestimmen.");
            return std::nullopt;
        }
        return here;
    }
    if (arguments.size() > 2) {
        setError(error, "Aufruf: zelvod [Datenverzeichnis]");
        return std::nullopt;
    }
    const std::filesystem::path given = arguments.at(1);
    // False for a missing path and for a plain file alike, so both get the same message.
    if (!std::filesystem::is_directory(given, ec)) {
        setError(error, text::format("Das Datenverzeichnis %1 gibt es nicht.", arguments.at(1)));
        return std::nullopt;
    }
    std::filesystem::path absolute = std::filesystem::absolute(given, ec);
    // The folder was found above, so a failure here does not stop the start: the path stays as
    // given.
    if (ec) {
        absolute = given;
    }
    return absolute.lexically_normal();
}

std::filesystem::path lastDataFolderFile(const std::filesystem::path& configHome) {
    if (configHome.empty()) {
        return {};
    }
    return configHome / "zelvo" / "zelvo.conf";
}

std::optional<std::filesystem::path> readLastDataFolder(const std::filesystem::path& file) {
    if (file.empty()) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string line;
    constexpr std::string_view kKey = "DataFolder=";
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.starts_with(kKey)) {
            const std::filesystem::path folder = line.substr(kKey.size());
            if (folder.is_absolute()) {
                return folder.lexically_normal();
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool writeLastDataFolder(const std::filesystem::path& file, const std::filesystem::path& folder) {
    if (file.empty() || !folder.is_absolute() ||
        folder.string().find_first_of("\r\n") != std::string::npos) {
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temporary = file.string() + ".neu";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << "DataFolder=" << folder.string() << "\n";
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::filesystem::path proposedDataFolder(const std::filesystem::path& home,
                                         const std::string& userDirsText) {
    // Lines such as: XDG_DOCUMENTS_DIR="$HOME/Dokumente"
    std::istringstream lines(userDirsText);
    std::string line;
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
    while (std::getline(lines, line)) {
        if (!line.starts_with(kKey) || line.size() <= kKey.size() || line.back() != '"') {
            continue;
        }
        std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
        std::filesystem::path documents;
        if (value.starts_with("$HOME/")) {
            documents = home / value.substr(6);
        } else if (value.starts_with("/")) {
            documents = value;
        } else {
            continue;
        }
        std::error_code ec;
        // A documents folder that is the home folder itself means there is none.
        if (std::filesystem::is_directory(documents, ec) &&
            documents.lexically_normal() != home.lexically_normal()) {
            return documents.lexically_normal() / "Zelvo";
        }
    }
    return home / "Zelvo";
}

std::optional<std::filesystem::path> dataDirectoryWithoutArgument(
    const std::optional<std::filesystem::path>& remembered, const std::filesystem::path& current,
    const std::filesystem::path& proposed, platform::Prompt& prompt, std::string* error) {
    std::error_code ec;
    if (remembered && std::filesystem::is_directory(*remembered, ec)) {
        return *remembered;
    }
    if (std::filesystem::exists(current / "cong.dat", ec)) {
        return current;
    }
    std::string question;
    if (remembered) {
        question = text::format("Das zuletzt benutzte Datenverzeichnis %1 gibt es nicht mehr.\n\n",
                                remembered->string());
    }
    question += text::format("Zelvo legt seine Daten in einem eigenen Ordner ab. Soll der Ordner "
                             "%1 dafür angelegt werden?\n\nBei \"Nein\" arbeitet Zelvo im "
                             "aktuellen Ordner %2.",
                             proposed.string(), current.string());
    if (!prompt.yesNo(question)) {
        return current;
    }
    std::filesystem::create_directories(proposed, ec);
    if (ec || !std::filesystem::is_directory(proposed, ec)) {
        setError(error, text::format("Das Datenverzeichnis %1 lässt sich nicht anlegen.",
                                     proposed.string()));
        return std::nullopt;
    }
    return proposed;
}

std::string dataDirectoryNotOpenedMessage(const std::filesystem::path& folder) {
    return text::format("Das Datenverzeichnis %1 lässt sich nicht öffnen.", folder.string());
}

std::string settingsNotReadMessage(const std::filesystem::path& settingsFile) {
    return text::format("Zelvo kann nicht starten: die Einstellungen in %1 lassen sich nicht "
                        "lesen.",
                        settingsFile.string());
}

} // namespace zelvo::shell
