#pragma once
// Helpers of the shell's window tests: a private copy of the fixture data folder, and a way to
// act on the modal dialog that a command opens.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>

namespace zelvo::testing {

// A temporary copy of tests/data/fixture, made the working directory while it lives.
class FixtureCopy {
public:
    FixtureCopy() : previous_(QDir::currentPath()) {
        const QDir source(QStringLiteral(ZELVO_TEST_DATA_DIR "/fixture"));
        for (const QString& name : source.entryList(QDir::Files)) {
            QFile::copy(source.filePath(name), dir_.filePath(name));
        }
        QDir::setCurrent(dir_.path());
    }
    ~FixtureCopy() { QDir::setCurrent(previous_); }
    FixtureCopy(const FixtureCopy&) = delete;
    FixtureCopy& operator=(const FixtureCopy&) = delete;

    bool valid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    std::filesystem::path fsPath() const { return dir_.path().toStdString(); }
    std::filesystem::path settingsFile() const { return fsPath() / "zelvod.INI"; }

private:
    QString previous_;
    QTemporaryDir dir_;
};

// Calls `act` with the modal dialog as soon as one is open (the caller then runs the command
// that opens it). Gives up after a few seconds, so that a missing dialog fails the test instead
// of hanging it.
inline void whenModal(std::function<void(QWidget*)> act, int triesLeft = 250) {
    QTimer::singleShot(20, qApp, [act = std::move(act), triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            act(modal);
        } else if (triesLeft > 0) {
            whenModal(std::move(act), triesLeft - 1);
        }
    });
}

} // namespace zelvo::testing
