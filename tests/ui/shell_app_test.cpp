// The application: where it looks for its data and settings, and its start on a data folder.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <optional>

#include "data/czv_doc.hpp"
#include "data/folder_lock.hpp"
#include "platform/clock.hpp"
#include "shell_test_support.hpp"
#include "support/screenshot.hpp"
#include "ui/platform/file_dialogs.hpp"
#include "ui/shell/console_bar_widget.hpp"
#include "ui/shell/czv_app.hpp"
#include "ui/shell/main_frame.hpp"

using namespace zelvo;

namespace {

// Reads the bytes unchanged, line ends included. A file that cannot be opened gives an empty
// array, the same as an empty file.
QByteArray readAll(const std::filesystem::path& file) {
    QFile f(QString::fromStdString(file.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The tests share the one CZvApp that main() creates and run in the order of declaration. Each
// works on a temporary folder of its own, apart from the check of the window titles, which needs
// none. Dialogs that block are answered by a whenModal handler registered before the call that
// opens them.
class ShellAppTest : public QObject {
    Q_OBJECT

private slots:
    void settingsFileLivesInTheDataFolder() {
        QTemporaryDir config;
        // Points the config folder at an empty temporary one, so that settings of the user running
        // the test play no part. The variable holds for the whole process and is therefore unset
        // at the end.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        testing::FixtureCopy data;
        QCOMPARE(ui::CZvApp::settingsFileForDataFolder(data.fsPath()), data.settingsFile());
        qunsetenv("XDG_CONFIG_HOME");
    }

    void anUpgradeKeepsTheSettingsOfTheConfigFolder() {
        // An earlier version wrote its settings into the config folder; the data folder has
        // none yet. The start copies them over, so the own congregation stays.
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        testing::FixtureCopy data;
        const std::filesystem::path old =
            std::filesystem::path(config.path().toStdString()) / "zelvo" / "zelvod.INI";
        // rename() does not create folders, so the parent has to exist first.
        std::filesystem::create_directories(old.parent_path());
        // Moves the file rather than copying it, which leaves the data folder without settings. A
        // rename works only within one file system, so both folders have to be on the same one.
        std::filesystem::rename(data.settingsFile(), old);
        const QByteArray oldBytes = readAll(old);

        // The call does more than return a path: the copying happens in it, so it has to come
        // before the data folder's file is read.
        QCOMPARE(ui::CZvApp::settingsFileForDataFolder(data.fsPath()), data.settingsFile());
        QCOMPARE(readAll(data.settingsFile()), oldBytes);
        // Shows that the comparison above was not between two empty arrays, which unreadable files
        // would also give.
        QVERIFY(oldBytes.contains("[Congregation]\r\nNumber=1"));
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Qt returns the application name when no display name is set, so equality here means that
    // none was set.
    void windowTitlesAreTheProgramsOwn() {
        // Qt appends an application display name to every title shown; the program sets none.
        QVERIFY(QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName());
    }

    void qtsOwnDialogsSpeakGerman() {
        // The translations of Qt's own dialogs come with qt6-translations-l10n (scripts/setup).
        const QString qm =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
        if (!QFile::exists(qm)) {
            QSKIP("qtbase_de.qm is not installed");
        }
        QTemporaryDir data;
        ui::CFileDlg chooser(ui::CFileDlg::Mode::Open, QStringLiteral("Paket importieren"),
                             QStringLiteral("Pakete (*.c1d)"), data.path().toStdString());
        QStringList headings;
        // Registered before run(), which blocks until the chooser closes. The handler fills
        // `headings` by reference and they are checked after run() has returned.
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            // "treeView" is the object name inside Qt's own file dialog; a native chooser would
            // have no such child.
            auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(tree != nullptr);
            for (int i = 0; i < tree->header()->count(); ++i) {
                headings << tree->model()->headerData(i, Qt::Horizontal).toString();
            }
            testing::saveScreenshot(dialog, QStringLiteral("file_chooser_german"));
            dialog->reject();
        });
        // The rejected chooser yields no path.
        QVERIFY(!chooser.run().has_value());
        // Columns 1 and 3 are size and date. value() gives an empty string for a missing column,
        // so the check fails instead of reading past the end.
        QCOMPARE(headings.value(1), QStringLiteral("Größe"));
        QCOMPARE(headings.value(3), QStringLiteral("Änderungsdatum"));
    }

    void aSecondProgramOnTheFolderIsToldAndTouchesNothing() {
        testing::FixtureCopy data;
        ui::CZvApp* app = ui::CZvApp::instance();
        QDir folder(data.path());
        // Stands for the other program. The optional builds the lock in place and lets the test
        // release it at a chosen moment with reset().
        std::optional<data::FolderLock> other(std::in_place, data.fsPath());
        QVERIFY(other->held());
        // Taken once the other lock is held, hidden entries included, so anything the refused
        // attempt adds or removes shows up as a difference.
        const QStringList before = folder.entryList(QDir::AllEntries | QDir::Hidden);

        QString message;
        testing::whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            message = box->text();
            testing::saveScreenshot(box, QStringLiteral("second_start_refused"));
            box->accept();
        });
        QVERIFY(!app->lockDataFolder(data.fsPath()));
        // Only the beginning is compared, since the text after "Rechner" depends on the machine.
        QVERIFY2(message.startsWith(QStringLiteral("Zelvo arbeitet bereits mit dem "
                                                   "Datenverzeichnis\n%1\n(auf dem Rechner ")
                                        .arg(data.path())),
                 qPrintable(message));
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden), before);

        // Once the other program has ended, the folder is this one's.
        other.reset();
        QVERIFY(app->lockDataFolder(data.fsPath()));
        // A further lock on the same folder must fail, which shows that the application really
        // holds it. The temporary object is gone at the end of the statement.
        QVERIFY(!data::FolderLock(data.fsPath()).held());
    }

    void startsOnTheFixtureWithItsDocumentAndMainWindow() {
        testing::FixtureCopy data;
        ui::CZvApp* app = ui::CZvApp::instance();
        QVERIFY(app != nullptr);
        // The clock is set before start(), so that whatever depends on today's date comes out the
        // same on each run.
        app->setClock(std::make_unique<platform::FixedClock>(platform::LocalDate{2026, 12, 9}));
        QVERIFY(app->start(data.fsPath(), data.settingsFile()));
        QVERIFY(app->document() != nullptr);
        QVERIFY(app->mainFrame() != nullptr);
        QCOMPARE(app->document()->congregations().size(), std::size_t{5});
        QCOMPARE(app->document()->currentWeek(), app->document()->firstShownWeek());
        app->mainFrame()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app->mainFrame()));
        QVERIFY(app->mainFrame()->consoleBar()->isVisible());
        QVERIFY(app->mainFrame()->close());
        // The document object is still there after the window has closed, but it holds no brothers
        // any more.
        QCOMPARE(app->document()->brothers().size(), std::size_t{0});
    }
};

// Written out instead of using QTEST_MAIN because the tests need a CZvApp as the application
// object.
int main(int argc, char** argv) {
    ui::CZvApp app(argc, argv);
    // Closing the last window would otherwise ask the application to quit while tests are still
    // running.
    app.setQuitOnLastWindowClosed(false);
    ShellAppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "shell_app_test.moc"
