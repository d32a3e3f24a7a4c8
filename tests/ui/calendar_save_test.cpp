// "Termine als Kalender speichern…" from the main window on a copy of the fixture data folder:
// the file chooser opens in the data folder with "vortraege.ics" proposed, the chosen file gets
// the coming weeks as iCalendar events with CRLF line ends and the message says how many, and
// cancelling the chooser writes nothing. "Termine eines Bruders als Kalender speichern…" first
// asks for the brother and writes his assignments alone.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <string>

#include "data/czv_doc.hpp"
#include "exchange/ical_export.hpp"
#include "platform/prompt.hpp"
#include "shell/command_ids.hpp"
#include "shell_test_support.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_document.hpp"
#include "support/screenshot.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/shell/main_frame.hpp"

using namespace zelvo;

namespace {

// The .ics files of a folder.
QStringList calendarFiles(const std::filesystem::path& folder) {
    return QDir(QString::fromStdString(folder.string()))
        .entryList({QStringLiteral("*.ics")}, QDir::Files, QDir::Name);
}

} // namespace

class CalendarSaveTest : public QObject {
    Q_OBJECT

private:
    testing::MainWindowOnFixture w_;

    QString dataDir() const { return QString::fromStdString(w_.data->dir().path().string()); }

    // What the chooser showed when it opened.
    struct ChooserSeen {
        QString title;
        QString folder;
        QString proposed;
    };

    // Runs the menu command; `act` gets the chooser once it is open.
    ChooserSeen saveCalendar(const std::function<void(QFileDialog*)>& act) {
        ChooserSeen seen;
        bool opened = false;
        testing::whenModal([&](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            QVERIFY(chooser != nullptr);
            opened = true;
            seen.title = chooser->windowTitle();
            seen.folder = QDir(chooser->directory()).canonicalPath();
            if (auto* edit = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                seen.proposed = edit->text();
            }
            testing::saveScreenshot(chooser, QStringLiteral("calendar-save-chooser"));
            act(chooser);
        });
        QAction* command = w_.frame->action(shell::cmd::kSaveCalendar);
        if (command == nullptr) {
            qWarning("no calendar command");
            return seen;
        }
        command->trigger();
        if (!opened) {
            qWarning("the file chooser did not open");
        }
        return seen;
    }

private slots:
    void init() { QVERIFY(w_.start()); }

    void cleanup() { w_.stop(); }

    void theFileMenuOffersTheCommand() {
        const QAction* command = w_.frame->action(shell::cmd::kSaveCalendar);
        QVERIFY(command != nullptr);
        QCOMPARE(command->text(), QStringLiteral("Termine als &Kalender speichern…"));
        QVERIFY(command->isEnabled());
    }

    void savesTheChosenFile_data() {
        QTest::addColumn<QString>("typed");    // empty: the proposed name is taken
        QTest::addColumn<QString>("expected"); // the file written in the data folder
        QTest::newRow("proposed name") << QString() << QStringLiteral("vortraege.ics");
        QTest::newRow("name with suffix")
            << QStringLiteral("Plan 2027.ics") << QStringLiteral("Plan 2027.ics");
        QTest::newRow("suffix added") << QStringLiteral("termine") << QStringLiteral("termine.ics");
    }

    void savesTheChosenFile() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        const QString dir = dataDir();
        const ChooserSeen seen = saveCalendar([&](QFileDialog* chooser) {
            // The name is typed over the proposed one, as the user does: the chooser leaves
            // its name field alone while that has the focus.
            if (!typed.isEmpty()) {
                auto* edit = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(edit != nullptr);
                edit->setFocus();
                edit->selectAll();
                testing::typeText(edit, typed);
                QCOMPARE(edit->text(), typed);
            }
            const QString name = typed.isEmpty() ? QStringLiteral("vortraege.ics") : typed;
            testing::chooseFile(chooser, dir + QStringLiteral("/") + name);
        });
        QCOMPARE(seen.title, QStringLiteral("Termine als Kalender speichern"));
        QCOMPARE(seen.folder, QDir(dir).canonicalPath());
        QCOMPARE(seen.proposed, QStringLiteral("vortraege.ics"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        QCOMPARE(calendarFiles(w_.data->dir().path()), QStringList{expected});
        QFile file(dir + QStringLiteral("/") + expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(bytes.endsWith("END:VCALENDAR\r\n"));
        // Every line ends in CR LF: no bare LF, no bare CR.
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
        QCOMPARE(bytes.count("\r"), bytes.count("\r\n"));
        const qsizetype events = bytes.count("BEGIN:VEVENT\r\n");
        QVERIFY2(events > 0, "the fixture's coming weeks have talks");
        QCOMPARE(bytes.count("END:VEVENT\r\n"), events);
        QCOMPARE(bytes.count("\r\nSUMMARY:"), events);
        QCOMPARE(bytes.count("\r\nDTSTART"), events);

        // One message, naming the number of events and the file.
        QCOMPARE(w_.data->prompt().shown.size(), std::size_t(1));
        const platform::PromptRequest& message = w_.data->prompt().shown.front();
        QCOMPARE(message.icon, platform::PromptIcon::Information);
        const QString text = ui::toQString(message.text);
        QVERIFY2(text.startsWith(QString::number(events) + QStringLiteral(" Termine gespeichert")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(expected), qPrintable(text));
    }

    void oneBrothersCalendarHoldsOnlyHisAssignments() {
        // A local brother with assignments in the coming weeks.
        data::CZvDoc& doc = w_.data->doc();
        std::uint16_t brother = 0;
        std::size_t expectedEvents = 0;
        for (std::size_t i = 0; i < doc.homeBrothers().size() && brother == 0; ++i) {
            const std::uint16_t key = doc.homeBrothers().at(i).key;
            expectedEvents =
                exchange::assignmentEvents(doc, doc.currentWeek(), exchange::kCalendarWeeks, key)
                    .size();
            if (expectedEvents > 0) {
                brother = key;
            }
        }
        QVERIFY2(brother != 0, "the fixture has a local brother with assignments");
        const QString name = ui::toQString(doc.brothers().displayNameOfKey(brother, false));
        const QString proposedName = ui::toQString(exchange::calendarFileName(doc, brother));
        QVERIFY2(proposedName.startsWith(QStringLiteral("termine-")), qPrintable(proposedName));

        bool chose = false;
        bool saved = false;
        const QString dir = dataDir();
        testing::whenDialog(QStringLiteral("dutyListChooser"), [&](QWidget* dialog) {
            auto* list = testing::child<QListWidget>(dialog, "brotherList");
            QVERIFY(list != nullptr);
            const QStringList parts = name.split(QLatin1Char(' '));
            for (int row = 0; row < list->count(); ++row) {
                const QString text = list->item(row)->text();
                if (text.contains(parts.front()) && text.contains(parts.back())) {
                    list->setCurrentRow(row);
                    chose = true;
                }
            }
            QVERIFY(chose);
            testing::whenModal([&](QWidget* modal) {
                auto* chooser = qobject_cast<QFileDialog*>(modal);
                QVERIFY(chooser != nullptr);
                auto* edit = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(edit != nullptr);
                QCOMPARE(edit->text(), proposedName);
                saved = true;
                testing::chooseFile(chooser, dir + QStringLiteral("/") + proposedName);
            });
            testing::child<QPushButton>(dialog, "okButton")->click();
        });
        QAction* command = w_.frame->action(shell::cmd::kSaveBrotherCalendar);
        QVERIFY(command != nullptr);
        QCOMPARE(command->text(), QStringLiteral("&Termine eines Bruders als Kalender speichern…"));
        command->trigger();
        QVERIFY(chose);
        QVERIFY(saved);

        QCOMPARE(calendarFiles(w_.data->dir().path()), QStringList{proposedName});
        QFile file(dir + QStringLiteral("/") + proposedName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QCOMPARE(text.count(QStringLiteral("BEGIN:VEVENT\r\n")),
                 static_cast<qsizetype>(expectedEvents));
        // Unfolded, each summary names him.
        const QString unfolded = QString(text).replace(QStringLiteral("\r\n "), QString());
        for (const QString& line : unfolded.split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QStringLiteral("SUMMARY:"))) {
                QVERIFY2(line.contains(name), qPrintable(line));
            }
        }
        QCOMPARE(w_.data->prompt().shown.size(), std::size_t(1));
    }

    void cancellingTheBrotherChooserWritesNothing() {
        testing::whenDialog(QStringLiteral("dutyListChooser"),
                            [&](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        w_.frame->action(shell::cmd::kSaveBrotherCalendar)->trigger();
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(calendarFiles(w_.data->dir().path()).isEmpty());
        QVERIFY(w_.data->prompt().shown.empty());
    }

    void cancellingWritesNothing_data() {
        QTest::addColumn<bool>("escape"); // Esc, or the chooser's "Abbrechen" button
        QTest::newRow("Esc") << true;
        QTest::newRow("Abbrechen") << false;
    }

    void cancellingWritesNothing() {
        QFETCH(bool, escape);
        const QString dir = dataDir();
        saveCalendar([&](QFileDialog* chooser) {
            // A name typed first is not saved either.
            chooser->selectFile(dir + QStringLiteral("/abgebrochen.ics"));
            if (escape) {
                QTest::keyClick(chooser, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* b : chooser->findChildren<QAbstractButton*>()) {
                if (b->text() == QStringLiteral("Abbrechen")) {
                    b->click();
                    return;
                }
            }
            QFAIL("no Abbrechen button");
        });
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(calendarFiles(w_.data->dir().path()).isEmpty());
        QVERIFY(w_.data->prompt().shown.empty());
        // The working directory stays the data folder.
        QCOMPARE(QDir(QDir::currentPath()).canonicalPath(), QDir(dir).canonicalPath());
    }
};

QTEST_MAIN(CalendarSaveTest)
#include "calendar_save_test.moc"
