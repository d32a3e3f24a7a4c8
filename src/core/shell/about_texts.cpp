#include "shell/about_texts.hpp"

namespace zelvo::shell {

namespace {
// Kept in step with the project version in the top CMakeLists.txt.
constexpr const char* kVersion = "0.1.0";
} // namespace

AboutTexts aboutTexts() {
    AboutTexts t;
    t.title = "Über Zelvod";
    t.programLine = "Zelvo - Planungsprogram für Öffentliche Vorträge";
    t.versionLine = std::string("Version ") + kVersion;
    t.folderGroup = " Verzeichnis ";
    t.makerLines = {
        "Zelvo-Projekt, freie Software für Vortragskoordinatoren",
        "Fehler und Wünsche bitte an den Koordinator, der Ihnen das Programm gegeben hat",
        "Alle Daten bleiben auf diesem Rechner; das Programm nutzt kein Netzwerk",
    };
    return t;
}

} // namespace zelvo::shell
