// The "Backup" dialog in both modes on a copy of the fixture folder, by mouse and keyboard.
#include "ui/exchange/backup_dialog.hpp"

#include "data/czv_doc.hpp"
#include "data/ini_file.hpp"
#include "exchange/backup.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/screenshot.hpp"
#include "support/temp_dir.hpp"
#include "ui/platform/file_dialogs.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <optional>

using namespace zelvo;
using testing::child;
using testing::FixtureDoc;
using testing::TempDir;

namespace fs = std::filesystem;

namespace {

exchange::BackupTime at(int minute) {
    return {{2026, 12, 18}, 20, minute};
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Writes one set into `folder` at the minute given, through the dialog's own model.
void backupInto(FixtureDoc& f, const fs::path& folder, int minute) {
    exchange::BackupDialogModel m(f.doc(), f.prompt(), exchange::BackupMode::Backup,
                                  [minute] { return at(minute); });
    m.applyBrowse(folder);
    m.ok();
}

} // namespace

class BackupDialogTest : public QObject {
    Q_OBJECT

private slots:
    void backupModeByKeyboard();
    void mapsTickBoxRecomputesTheSize();
    void restoreModeListsSetsAndRestoresByKeyboard();
    void cancelLeavesEverythingAsItWas();
    void folderChooserOffersToCreateAMissingFolder();
};

void BackupDialogTest::backupModeByKeyboard() {
    FixtureDoc f;
    QVERIFY(f.created());
    TempDir backups;
    exchange::BackupDialogModel model(f.doc(), f.prompt(), exchange::BackupMode::Backup,
                                      [] { return at(15); });
    QStringList starts;
    ui::BackupDialog dialog(model, f.dir().path(), nullptr, [&](const fs::path& start) {
        starts << q(start.string());
        return std::optional<fs::path>(backups.path());
    });
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Backup"));
    QCOMPARE(child<QGroupBox>(&dialog, "sizeGroup")->title(),
             QStringLiteral(" The disk space you will need to hold the backup files "));
    QVERIFY(child<QLabel>(&dialog, "sizeLabel")
                ->text()
                .startsWith(QStringLiteral("benötigter Speicherplatz: ")));
    QCOMPARE(child<QGroupBox>(&dialog, "folderGroup")->title(),
             QStringLiteral(" Wo das backup set gespeichert wird "));
    QVERIFY(!child<QGroupBox>(&dialog, "setGroup")->isVisible());
    QCOMPARE(child<QPushButton>(&dialog, "cancelButton")->text(), QStringLiteral("Abbrechen"));
    testing::saveScreenshot(&dialog, QStringLiteral("backup_dialog"));

    // Alt+B is "Browse".
    QTest::keyClick(&dialog, Qt::Key_B, Qt::AltModifier);
    // The chooser starts at the data folder, where nothing stored points elsewhere.
    QTRY_COMPARE(starts, QStringList{q(f.dir().path().string()) + QStringLiteral("/")});
    const QString folder = q(backups.path().string()) + QStringLiteral("/");
    QCOMPARE(child<QLabel>(&dialog, "folderLabel")->text(), folder);
    QCOMPARE(child<QLabel>(&dialog, "statusLabel")->text(),
             QStringLiteral("Klick OK um ein bachup set zu erstellen in: ") + folder);

    // Enter is OK: the set is written, the dialog stays with "Schließen".
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QVERIFY(fs::is_directory(backups / "Zvx_26352_2015_18Dec26"));
    QCOMPARE(child<QLabel>(&dialog, "statusLabel")->text(), QStringLiteral("Backup ist beendet!"));
    QCOMPARE(child<QPushButton>(&dialog, "cancelButton")->text(), QStringLiteral("Schließen"));
    QCOMPARE(q(data::IniFile(f.settingsFile()).getString("Backup", "Pfad", "")), folder);
    testing::saveScreenshot(&dialog, QStringLiteral("backup_dialog_done"));

    // A further OK closes it.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void BackupDialogTest::mapsTickBoxRecomputesTheSize() {
    FixtureDoc f;
    auto stored = f.doc().congregations().readRecord(0);
    stored.record.mapFile = "karte.jpg";
    QVERIFY(f.doc().congregations().writeRecordAtIndex(0, stored.record));
    exchange::BackupDialogModel model(f.doc(), f.prompt(), exchange::BackupMode::Backup);
    ui::BackupDialog dialog(model, f.dir().path(), nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const QString without = child<QLabel>(&dialog, "sizeLabel")->text();
    f.dir().write("karte.jpg", std::string(1234, 'k'));

    auto* maps = child<QCheckBox>(&dialog, "mapsCheckBox");
    QCOMPARE(maps->text(), QStringLiteral("Mit &Kartenpfaden"));
    QTest::keyClick(&dialog, Qt::Key_K, Qt::AltModifier);
    QTRY_VERIFY(maps->isChecked());
    const QString with = child<QLabel>(&dialog, "sizeLabel")->text();
    const auto bytes = [](const QString& line) {
        return line.section(QLatin1Char(' '), -2, -2).toULongLong();
    };
    QCOMPARE(bytes(with), bytes(without) + 1234);
    QTest::keyClick(&dialog, Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(bytes(child<QLabel>(&dialog, "sizeLabel")->text()), bytes(without));
}

void BackupDialogTest::restoreModeListsSetsAndRestoresByKeyboard() {
    FixtureDoc f;
    TempDir backups;
    backupInto(f, backups.path(), 10);
    backupInto(f, backups.path(), 11);
    const std::string name = f.doc().congregations().at(0).name;
    auto stored = f.doc().congregations().readRecord(0);
    stored.record.name = "Umbenannt";
    QVERIFY(f.doc().congregations().writeRecordAtIndex(0, stored.record));
    f.doc().congregations().fillEntry(0, stored.slot, stored.record);

    exchange::BackupDialogModel model(f.doc(), f.prompt(), exchange::BackupMode::Restore,
                                      [] { return at(30); });
    ui::BackupDialog dialog(model, f.dir().path(), nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Wiederherstellen"));
    QVERIFY(!child<QGroupBox>(&dialog, "sizeGroup")->isVisible());
    QCOMPARE(child<QGroupBox>(&dialog, "folderGroup")->title(),
             QStringLiteral(" Welcher Ordner beinhaltet das backup set zur Wiederherstellung? "));
    auto* group = child<QGroupBox>(&dialog, "setGroup");
    QVERIFY(group->isVisible());
    QCOMPARE(group->title(), QStringLiteral(" Wähle das Backup-set zur Wiederherstellung "));
    auto* list = child<QListWidget>(&dialog, "setList");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Zvx_26352_2010_18Dec26"));
    QVERIFY(list->hasFocus());
    QVERIFY(!child<QPushButton>(&dialog, "okButton")->isVisible());
    QCOMPARE(child<QLabel>(&dialog, "statusLabel")->text(), QString());
    // A screen reader hears what the list is for.
    QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name),
             QStringLiteral("Wähle das Backup-set zur Wiederherstellung"));

    // End and Up pick the first set, Down the second.
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(child<QLabel>(&dialog, "folderLabel")->text(),
             q((backups / "Zvx_26352_2010_18Dec26").string()) + QStringLiteral("/"));
    QTest::keyClick(list, Qt::Key_Down);
    const fs::path set = backups / "Zvx_26352_2011_18Dec26";
    QCOMPARE(child<QLabel>(&dialog, "folderLabel")->text(), q(set.string()) + QStringLiteral("/"));
    QVERIFY(child<QPushButton>(&dialog, "okButton")->isVisible());
    QCOMPARE(child<QLabel>(&dialog, "statusLabel")->text(),
             QStringLiteral("Klick OK um von dem backup set wiederherzustellen: ") +
                 q(set.string()) + QStringLiteral("/"));
    testing::saveScreenshot(&dialog, QStringLiteral("restore_dialog"));

    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Every table was loaded again, and the message says where the former data is.
    QCOMPARE(f.doc().congregations().at(0).name, name);
    QCOMPARE(f.prompt().shown.size(), std::size_t{1});
    QVERIFY(f.prompt().lastText().ends_with((backups / "Zvx_26352_2030_18Dec26").string()));
}

void BackupDialogTest::cancelLeavesEverythingAsItWas() {
    FixtureDoc f;
    TempDir backups;
    backupInto(f, backups.path(), 10);
    const auto before = f.dir().read("cong.dat");
    for (const auto mode : {exchange::BackupMode::Backup, exchange::BackupMode::Restore}) {
        exchange::BackupDialogModel model(f.doc(), f.prompt(), mode);
        ui::BackupDialog dialog(model, f.dir().path(), nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QCOMPARE(exchange::listBackupSets(backups.path()).size(), std::size_t{1});
    QVERIFY(f.dir().read("cong.dat") == before);
    QVERIFY(f.prompt().shown.empty());
}

void BackupDialogTest::folderChooserOffersToCreateAMissingFolder() {
    TempDir data;
    TempDir stick;
    ui::CSelectFolderDialog chooser(QStringLiteral("Select folder"), data.path());
    chooser.setStartFolder(stick.path());
    QString question;
    testing::whenDialog(QStringLiteral("folderDialog"), [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Select folder"));
        QCOMPARE(dialog->labelText(QFileDialog::Accept), QStringLiteral("Select"));
        dialog->setDirectory(q(stick.path().string()));
        auto* edit = child<QLineEdit>(dialog, "fileNameEdit");
        edit->setFocus();
        testing::typeText(edit, QStringLiteral("zelvo/sets"));
        // "Select" can be pressed for a folder that is not there yet.
        QPushButton* select = nullptr;
        for (auto* b : dialog->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("Select")) {
                select = b;
            }
        }
        QVERIFY(select != nullptr);
        QTRY_VERIFY(select->isEnabled());
        testing::saveScreenshot(dialog, QStringLiteral("folder_chooser"));
        // The question comes while "Select" runs; Yes creates the folder.
        QTimer::singleShot(50, qApp, [&question] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            question = box->text();
            for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
                if (b->text().remove(QLatin1Char('&')) == QStringLiteral("Ja")) {
                    b->click();
                }
            }
        });
        select->click();
    });
    const auto chosen = chooser.run();
    const fs::path wanted = stick / "zelvo" / "sets";
    QCOMPARE(question,
             q(wanted.string()) +
                 QStringLiteral("\n\nThis path does not exist. Do you want to create it?"));
    QVERIFY(chosen.has_value());
    QCOMPARE(q(chosen->string()), q(wanted.string()) + QStringLiteral("/"));
    QVERIFY(fs::is_directory(wanted));
}

QTEST_MAIN(BackupDialogTest)
#include "exchange_backup_dialog_test.moc"
