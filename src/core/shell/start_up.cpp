/*
 * Settles the folder the program works on and words the German messages for a start that fails. A
 * failure comes back as an empty optional, with its text in the caller's string. The file system
 * queries report through an error code instead of throwing a filesystem_error.
 */
#include "shell/start_up.hpp"

#include <system_error>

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

std::string dataDirectoryNotOpenedMessage(const std::filesystem::path& folder) {
    return text::format("Das Datenverzeichnis %1 lässt sich nicht öffnen.", folder.string());
}

std::string settingsNotReadMessage(const std::filesystem::path& settingsFile) {
    return text::format("Zelvo kann nicht starten: die Einstellungen in %1 lassen sich nicht "
                        "lesen.",
                        settingsFile.string());
}

} // namespace zelvo::shell
