#pragma once
// Helpers of the shell's window tests: the data folder as the working directory, a private copy
// of the fixture data folder, the main window on it, and a way to act on the modal dialog that a
// command opens.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <memory>

#include "support/fixture_doc.hpp"
#include "support/fixture_folder.hpp"
#include "support/temp_dir.hpp"
#include "ui/shell/main_frame.hpp"

namespace zelvo::testing {

// Makes `folder` the working directory while it lives, as the program's start does with its data
// directory.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& folder)
        : previous_(QDir::currentPath()) {
        QDir::setCurrent(QString::fromStdString(folder.string()));
    }
    ~WorkingDirectory() { QDir::setCurrent(previous_); }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    QString previous_;
};

// A temporary copy of tests/data/fixture, made the working directory while it lives.
class FixtureCopy {
public:
    FixtureCopy() { copyFixture(dir_.path()); }

    bool valid() const { return dir_.exists("cong.dat"); }
    QString path() const { return QString::fromStdString(dir_.path().string()); }
    std::filesystem::path fsPath() const { return dir_.path(); }
    std::filesystem::path settingsFile() const { return dir_ / "zelvod.INI"; }

private:
    TempDir dir_;
    WorkingDirectory current_{dir_.path()};
};

// The main window as the program starts it, on a fresh copy of the fixture data folder that is
// the working directory while the window lives.
struct MainWindowOnFixture {
    std::unique_ptr<FixtureDoc> data;
    std::unique_ptr<WorkingDirectory> current;
    std::unique_ptr<ui::CMainFrame> frame;

    // False when the fixture's document could not be made or the window not shown.
    bool start() {
        data = std::make_unique<FixtureDoc>();
        if (!data->dir().exists("cong.dat") || !data->created()) {
            return false;
        }
        current = std::make_unique<WorkingDirectory>(data->dir().path());
        frame = std::make_unique<ui::CMainFrame>(data->doc(), data->prompt(), data->clock());
        frame->show();
        return QTest::qWaitForWindowExposed(frame.get());
    }
    void stop() {
        frame.reset();
        current.reset();
        data.reset();
    }
};

// Calls `act` with the modal dialog as soon as one is open (the caller then runs the command
// that opens it). Gives up after a few seconds, so that a missing dialog fails the test instead
// of hanging it.
inline void whenModal(std::function<void(QWidget*)> act, int triesLeft = 1500) {
    // Up to half a minute: a file chooser can take seconds to open on a loaded test machine.
    QTimer::singleShot(20, qApp, [act = std::move(act), triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible()) {
            act(modal);
            // A failed check returns early; the dialog must not stay open and hang the test.
            if (QTest::currentTestFailed()) {
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    dialog->done(QDialog::Rejected);
                }
            }
        } else if (triesLeft > 0) {
            whenModal(std::move(act), triesLeft - 1);
        }
    });
}

} // namespace zelvo::testing
