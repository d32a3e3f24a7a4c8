/*
 * Sets up the application object and brings the program up in steps: the folder lock, the settings
 * file, then document and main window. The document is built on the prompt and the clock, and the
 * window on all three, so creation runs in that order and teardown in reverse. Failures in locking
 * or starting are shown through the prompt and returned as false, with the half-made object
 * dropped.
 */
#include "ui/shell/czv_app.hpp"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/czv_doc.hpp"
#include "data/settings_store.hpp"
#include "platform/clock.hpp"
#include "shell/start_up.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/shell/main_frame.hpp"
#include "ui/shell/shell_icons.hpp"

namespace zelvo::ui {

namespace {

// Qt's own dialogs (file chooser, standard buttons) speak German when the translations are
// installed; without them they stay English, which is no reason not to start.
void installGermanQtTexts(QApplication& app) {
    auto* translator = new QTranslator(&app);
    // The lookup goes from the specific to the general name: qtbase_de_DE first, then qtbase_de.
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Installing does not pass ownership; the application is the translator's parent and keeps
        // it alive.
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

CZvApp::CZvApp(int& argc, char** argv)
    : QApplication(argc, argv), clock_(std::make_unique<platform::SystemClock>()) {
    setApplicationName(QStringLiteral("zelvod"));
    // No application display name: Qt would append it to every window title ("Einstellungen —
    // Zelvo"), and the titles are the program's own German texts.
    setWindowIcon(programIcon());
    installGermanQtTexts(*this);
}

CZvApp::~CZvApp() {
    // The window refers to the document, so it goes first. Both go while the clock, the prompt and
    // the folder lock still exist.
    frame_.reset();
    doc_.reset();
}

void CZvApp::setClock(std::unique_ptr<platform::Clock> clock) {
    // A null clock is ignored, so clock_ always has an object. start hands out references to it,
    // which is why a swap has to come earlier.
    if (clock) {
        clock_ = std::move(clock);
    }
}

bool CZvApp::lockDataFolder(const std::filesystem::path& dataDirectory) {
    std::string refused;
    lock_.emplace(data::lockDataFolderForWriting(dataDirectory, &refused));
    // A non-empty text means the lock was refused. lock_ is emptied then, so it holds a value only
    // after success.
    if (!refused.empty()) {
        lock_.reset();
        prompt_.message(refused, platform::PromptIcon::Error);
        return false;
    }
    return true;
}

bool CZvApp::start(const std::filesystem::path& dataDirectory,
                   const std::filesystem::path& settingsFile) {
    doc_ = std::make_unique<data::CZvDoc>(dataDirectory, settingsFile, prompt_, *clock_);
    if (!doc_->create()) {
        prompt_.message(shell::settingsNotReadMessage(settingsFile), platform::PromptIcon::Error);
        // After a failed start document() returns null again, and no window has been made.
        doc_.reset();
        return false;
    }
    frame_ = std::make_unique<CMainFrame>(*doc_, prompt_, *clock_);
    // Messages up to here had no window to belong to; from now on the main window is their parent.
    prompt_.setParent(frame_.get());
    return true;
}

std::filesystem::path CZvApp::settingsFileForDataFolder(const std::filesystem::path& folder) {
    const std::filesystem::path configHome =
        data::configHomeFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    const std::filesystem::path file = data::settingsFileFor(folder, configHome);
    const std::filesystem::path program = applicationFilePath().toStdString();
    std::vector<std::filesystem::path> formerPlaces = {program.parent_path() /
                                                       data::kSettingsFileName};
    // With an empty config home the joined path would be relative and point into the working
    // directory, so that place is left out.
    if (!configHome.empty()) {
        formerPlaces.push_back(configHome / "zelvo" / data::kSettingsFileName);
    }
    const std::filesystem::path earlier = data::earlierSettingsFile(folder, file, formerPlaces);
    // A copy that fails leaves the defaults.
    if (!earlier.empty()) {
        data::adoptSettingsFile(earlier, file);
    }
    return file;
}

CZvApp* CZvApp::instance() {
    // Gives null when there is no application or it is of another class.
    return qobject_cast<CZvApp*>(QCoreApplication::instance());
}

} // namespace zelvo::ui
