// zelvod [DATADIR]: the planning program, started in the data directory given or, without
// one, in the folder used last (on the first start, one it offers to create).
#include <QStringList>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "data/settings_store.hpp"
#include "shell/start_up.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/shell/czv_app.hpp"
#include "ui/shell/main_frame.hpp"

int main(int argc, char* argv[]) {
    zelvo::ui::CZvApp app(argc, argv);

    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments()) {
        arguments.push_back(zelvo::ui::toUtf8(argument));
    }
    std::string error;
    auto dataDirectory = zelvo::shell::dataDirectoryFromArguments(arguments, &error);
    const std::filesystem::path configHome =
        zelvo::data::configHomeFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    const std::filesystem::path lastFolderFile = zelvo::shell::lastDataFolderFile(configHome);
    const char* home = std::getenv("HOME");
    if (dataDirectory && arguments.size() <= 1 && home != nullptr && *home == '/') {
        std::ifstream userDirs(configHome / "user-dirs.dirs", std::ios::binary);
        const std::string userDirsText{std::istreambuf_iterator<char>(userDirs),
                                       std::istreambuf_iterator<char>()};
        dataDirectory = zelvo::shell::dataDirectoryWithoutArgument(
            zelvo::shell::readLastDataFolder(lastFolderFile), *dataDirectory,
            zelvo::shell::proposedDataFolder(home, userDirsText), app.prompt(), &error);
    }
    if (!dataDirectory) {
        app.prompt().message(error, zelvo::platform::PromptIcon::Error);
        return 1;
    }
    // Every data file name is relative to the working directory.
    std::error_code ec;
    std::filesystem::current_path(*dataDirectory, ec);
    if (ec) {
        app.prompt().message(zelvo::shell::dataDirectoryNotOpenedMessage(*dataDirectory),
                             zelvo::platform::PromptIcon::Error);
        return 1;
    }

    // Before anything is written: a second program on the same folder would overwrite this
    // one's changes, so it ends here without touching a file.
    if (!app.lockDataFolder(*dataDirectory)) {
        return 1;
    }

    if (!app.start(*dataDirectory, zelvo::ui::CZvApp::settingsFileForDataFolder(*dataDirectory))) {
        return 1;
    }
    // Remembered only once the folder has opened; a failed write just means the next start
    // asks again.
    zelvo::shell::writeLastDataFolder(lastFolderFile, *dataDirectory);
    app.mainFrame()->show();
    return app.exec();
}
