// zelvod [DATADIR]: the planning program, started in the data directory given or in the
// working directory.
#include <QStringList>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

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
    const auto dataDirectory = zelvo::shell::dataDirectoryFromArguments(arguments, &error);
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
    app.mainFrame()->show();
    return app.exec();
}
