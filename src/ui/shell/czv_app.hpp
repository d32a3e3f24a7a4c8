#pragma once
// The application: it owns the prompt, the clock, the one document and the main window, names
// the settings file after the program and runs the start.
#include <QApplication>

#include <filesystem>
#include <memory>
#include <optional>

#include "data/folder_lock.hpp"
#include "ui/platform/qt_prompt.hpp"

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Clock;
}

namespace zelvo::ui {

class CMainFrame;

class CZvApp : public QApplication {
    Q_OBJECT
public:
    CZvApp(int& argc, char** argv);
    ~CZvApp() override;

    // Tests start the program on a fixed day; call before start().
    void setClock(std::unique_ptr<platform::Clock> clock);

    // Locks the data directory for this program before anything is written there. When
    // another program works with it, the user is told which (with the folder's full path) and
    // false is returned; nothing in the folder has been touched then. The lock is held until
    // the application ends.
    bool lockDataFolder(const std::filesystem::path& dataDirectory);

    // Creates the document in the data directory (which must be the working directory) with
    // the settings file given, runs its start and creates the main window. When the start
    // fails the user is told, and false is returned.
    bool start(const std::filesystem::path& dataDirectory,
               const std::filesystem::path& settingsFile);

    data::CZvDoc* document() const { return doc_.get(); }
    CMainFrame* mainFrame() const { return frame_.get(); }
    QtPrompt& prompt() { return prompt_; }

    // The settings file of a data folder: "zelvod.INI" in it, or in $XDG_CONFIG_HOME/zelvo/
    // when the folder cannot be written. When that file does not exist yet, the one an earlier
    // version kept (beside the program or in the config folder) is copied there first, so an
    // upgrade keeps the own congregation.
    static std::filesystem::path settingsFileForDataFolder(const std::filesystem::path& folder);

    static CZvApp* instance();

private:
    QtPrompt prompt_;
    std::optional<data::FolderLock> lock_;
    std::unique_ptr<platform::Clock> clock_;
    std::unique_ptr<data::CZvDoc> doc_;
    std::unique_ptr<CMainFrame> frame_;
};

} // namespace zelvo::ui
