// The application: where it looks for its data and settings, and its start on a data folder.
#include <QDir>
#include <QtTest>

#include <memory>

#include "data/czv_doc.hpp"
#include "platform/clock.hpp"
#include "shell_test_support.hpp"
#include "support/screenshot.hpp"
#include "ui/shell/console_bar_widget.hpp"
#include "ui/shell/czv_app.hpp"
#include "ui/shell/main_frame.hpp"

using namespace zelvo;

class ShellAppTest : public QObject {
    Q_OBJECT

private slots:
    void dataDirectoryComesFromTheArgumentOrTheWorkingDirectory() {
        QTemporaryDir dir;
        QVERIFY(QDir::setCurrent(dir.path()));
        QString error;
        const auto here = ui::dataDirectoryFromArguments({QStringLiteral("zelvod")}, &error);
        QVERIFY(here.has_value());
        QCOMPARE(QDir(QString::fromStdString(here->string())).canonicalPath(),
                 QDir(dir.path()).canonicalPath());

        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Daten Süd")));
        const auto given = ui::dataDirectoryFromArguments(
            {QStringLiteral("zelvod"), QStringLiteral("Daten Süd")}, &error);
        QVERIFY(given.has_value());
        QVERIFY(given->is_absolute());
        QCOMPARE(QDir(QString::fromStdString(given->string())).canonicalPath(),
                 QDir(dir.filePath(QStringLiteral("Daten Süd"))).canonicalPath());

        error.clear();
        QVERIFY(!ui::dataDirectoryFromArguments(
                     {QStringLiteral("zelvod"), QStringLiteral("gibt-es-nicht")}, &error)
                     .has_value());
        QVERIFY(error.contains(QStringLiteral("gibt-es-nicht")));
        error.clear();
        QVERIFY(!ui::dataDirectoryFromArguments(
                     {QStringLiteral("zelvod"), QStringLiteral("a"), QStringLiteral("b")}, &error)
                     .has_value());
        QVERIFY(!error.isEmpty());
    }

    void settingsFileIsNamedAfterTheProgram() {
        const std::filesystem::path ini = ui::CZvApp::settingsFileForThisProgram();
        const QString program = QCoreApplication::applicationFilePath();
        // The test's folder can be written, so the file lives beside the program.
        QCOMPARE(QString::fromStdString(ini.string()), program + QStringLiteral(".INI"));
    }

    void startsOnTheFixtureWithItsDocumentAndMainWindow() {
        testing::FixtureCopy data;
        ui::CZvApp* app = ui::CZvApp::instance();
        QVERIFY(app != nullptr);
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
        QCOMPARE(app->document()->brothers().size(), std::size_t{0});
    }
};

int main(int argc, char** argv) {
    ui::CZvApp app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ShellAppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "shell_app_test.moc"
