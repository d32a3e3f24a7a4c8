// The packet export from the menu's picker and from "Unsere Versammlung", and the import
// dialog "Import - …", driven by keyboard on the fixture data folder.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "data/czv_doc.hpp"
#include "exchange/packet.hpp"
#include "shell_test_support.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/label_fit.hpp"
#include "support/mnemonics.hpp"
#include "support/screenshot.hpp"
#include "ui/editors/our_congregation_dialog.hpp"
#include "ui/exchange/packet_dialogs.hpp"
#include "ui/platform/qt_text.hpp"

using namespace zelvo;
using testing::child;
using testing::typeText;
using testing::whenDialog;

namespace {

const QString kImport = QStringLiteral("packetImportDialog");

exchange::PacketBrother brother(const char* first, const char* last, int talk) {
    exchange::PacketBrother b;
    b.firstName = first;
    b.lastName = last;
    b.talks.set(talk);
    return b;
}

// Köln-Süd with Klaus (who exists, with a new phone), two new brothers with umlauts and long
// names; Frank Jäger and Peter Krüger of Köln-Süd are not in it.
exchange::CongregationPacket koelnPacket() {
    exchange::CongregationPacket p;
    p.hasHeader = true;
    p.header.name = "Köln-Süd";
    p.header.circuitName = "Kreis Köln-Mülheim Süd";
    auto klaus = brother("Klaus", "Öztürk", 17);
    klaus.phone = "0221 4711";
    p.brothers = {klaus, brother("Hans-Jörg Maximilian", "Weißbäcker-Schönhaus", 3),
                  brother("Ümit", "Çelik-Größenwahn", 44)};
    return p;
}

} // namespace

class PacketDialogsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::FixtureDoc> f_;

private slots:
    void init() {
        f_ = std::make_unique<testing::FixtureDoc>();
        QVERIFY(f_->created());
    }
    void cleanup() { f_.reset(); }

    void importDialogShowsTheTextsAndImportsByKeyboard() {
        bool ran = false;
        whenDialog(kImport, [&](QWidget* d) {
            ran = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Import - CSV-Liste"));
            QCOMPARE(child<QLineEdit>(d, "congregationNameEdit")->text(),
                     QStringLiteral("Köln-Süd"));
            auto* list = child<QListWidget>(d, "brotherList");
            QCOMPARE(list->count(), 3);
            QCOMPARE(list->item(0)->text(), QStringLiteral("* Klaus Öztürk"));
            QCOMPARE(list->item(1)->text(),
                     QStringLiteral("Hans-Jörg Maximilian Weißbäcker-Schönhaus"));
            QCOMPARE(child<QLabel>(d, "selectionLabel")->text(),
                     QStringLiteral("3 von 3  Brüder sind ausgewählt für Import. "));
            QCOMPARE(child<QLabel>(d, "newLabel")->text(),
                     QStringLiteral("2  Neue Brüder hinzugefügt."));
            QVERIFY(child<QLabel>(d, "strikeLabel")->isVisible());
            // The circuit button's letter follows its name, so it avoids the labels' letters.
            ZELVO_VERIFY_DISTINCT_MNEMONICS(d, QString());
            QCOMPARE(child<QLabel>(d, "strikeLabel")->text(),
                     QStringLiteral("2 Brüder werden gestrichen von\nKöln-Süd."));
            QCOMPARE(child<QComboBox>(d, "strikeCombo")->count(), 2);
            // The circuit of the existing congregation is kept; the packet's is not named.
            QVERIFY(!child<QLabel>(d, "circuitNotFoundLabel")->isVisible());
            auto* preview = child<QTreeWidget>(d, "previewTree");
            QCOMPARE(preview->topLevelItemCount(), 1);
            QCOMPARE(preview->topLevelItem(0)->text(0), QStringLiteral("Klaus Öztürk"));
            const QTreeWidgetItem* klaus = preview->topLevelItem(0);
            const QTreeWidgetItem* phone = nullptr;
            for (int i = 0; i < klaus->childCount(); ++i) {
                if (klaus->child(i)->text(0) == QStringLiteral("Telefon")) {
                    phone = klaus->child(i);
                }
            }
            QVERIFY(phone != nullptr);
            QCOMPARE(phone->text(2), QStringLiteral("0221 4711"));
            QVERIFY(testing::labelsFit(d));
            testing::saveScreenshot(d, QStringLiteral("exchange_packet_import"));

            // Space on the third brother takes him out of the import.
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Space);
            QVERIFY(!list->item(2)->isSelected());
            QCOMPARE(child<QLabel>(d, "selectionLabel")->text(),
                     QStringLiteral("2 von 3  Brüder sind ausgewählt für Import. "));
            QCOMPARE(child<QLabel>(d, "newLabel")->text(),
                     QStringLiteral("1  Neue Brüder hinzugefügt."));
            auto* ok = child<QPushButton>(d, "okButton");
            QCOMPARE(ok->text(), QStringLiteral("&OK"));
            QTest::keyClick(d, Qt::Key_Return);
        });
        QVERIFY(ui::runPacketImportDialog(nullptr, f_->doc(), koelnPacket(), "CSV-Liste"));
        QVERIFY(ran);
        const auto& t = f_->doc().brothers();
        bool hans = false;
        bool uemit = false;
        for (std::size_t i = 0; i < t.size(); ++i) {
            hans = hans || t.displayName(i, false).starts_with("Hans-Jörg");
            uemit = uemit || t.displayName(i, false).starts_with("Ümit");
        }
        QVERIFY(hans);
        QVERIFY(!uemit);
    }

    void renamingAsksFirstAndEscapeChangesNothing() {
        const std::size_t before = f_->doc().congregations().size();
        bool ran = false;
        whenDialog(kImport, [&](QWidget* d) {
            ran = true;
            auto* name = child<QLineEdit>(d, "congregationNameEdit");
            name->setFocus();
            name->selectAll();
            typeText(name, QStringLiteral("Köln-Nord Mülheim"));
            auto* ok = child<QPushButton>(d, "okButton");
            // Alt+L: A is "Abbrechen"'s.
            QCOMPARE(ok->text(), QStringLiteral("An&legen"));
            ZELVO_VERIFY_DISTINCT_MNEMONICS(d, QString());
            QCOMPARE(child<QLabel>(d, "congregationLabel")->text(),
                     QStringLiteral("Neue Versammlung hinzugefügt."));
            QVERIFY(!child<QComboBox>(d, "strikeCombo")->isVisible());
            testing::saveScreenshot(d, QStringLiteral("exchange_packet_import_rename"));
            QTest::keyClick(d, Qt::Key_Return);
            QCOMPARE(ok->text(), QStringLiteral("&OK"));
            QVERIFY(d->isVisible());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QVERIFY(!ui::runPacketImportDialog(nullptr, f_->doc(), koelnPacket(), "k.c1d"));
        QVERIFY(ran);
        QCOMPARE(f_->doc().congregations().size(), before);
    }

    void emptyPacketCannotBeImported() {
        bool ran = false;
        whenDialog(kImport, [&](QWidget* d) {
            ran = true;
            QVERIFY(!child<QPushButton>(d, "okButton")->isEnabled());
            QCOMPARE(child<QListWidget>(d, "brotherList")->count(), 0);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QVERIFY(!ui::runPacketImportDialog(nullptr, f_->doc(), {}, "leer.c1d"));
        QVERIFY(ran);
    }

    void menuImportChoosesAFileThenOpensTheDialogOnIt() {
        const auto packetPath = f_->dir() / "Köln-Süd.c1d";
        {
            const auto bytes = exchange::packetBytes(koelnPacket());
            std::ofstream out(packetPath, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        }
        QVERIFY(QDir::setCurrent(QString::fromStdString(f_->dir().path().string())));
        QString chooserTitle;
        QString importTitle;
        testing::whenModal([&](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            QVERIFY(chooser != nullptr);
            chooserTitle = chooser->windowTitle();
            whenDialog(kImport, [&](QWidget* d) {
                importTitle = d->windowTitle();
                QTest::keyClick(d, Qt::Key_Escape);
            });
            testing::chooseFile(chooser, QString::fromStdString(packetPath.string()));
        });
        ui::runPacketImport(nullptr, f_->doc());
        QCOMPARE(chooserTitle,
                 QStringLiteral("Wähle die Versammungs-Datei ( .C1D ) zum Importieren"));
        QCOMPARE(importTitle,
                 QStringLiteral("Import - ") + QString::fromStdString(packetPath.string()));
        QCOMPARE(QDir::currentPath(),
                 QDir(QString::fromStdString(f_->dir().path().string())).canonicalPath());
    }

    void menuExportPicksTheOwnCongregationFirst() {
        bool ran = false;
        whenDialog(QStringLiteral("congregationPickerDialog"), [&](QWidget* d) {
            ran = true;
            auto* list = d->findChild<QListWidget*>();
            QVERIFY(list != nullptr);
            QCOMPARE(list->currentItem()->text(), QStringLiteral("Bonn-Beuel"));
            QTest::keyClick(d, Qt::Key_Return);
        });
        ui::runPacketExport(nullptr, f_->doc());
        QVERIFY(ran);
        QVERIFY(std::filesystem::exists(f_->dir() / "Bonn-Beuel.c1d"));
        QVERIFY(f_->prompt().lastText().starts_with("Örtliche Versammlungsinformationen"));
    }

    void ourCongregationExportsItsPacket() {
        bool ran = false;
        whenDialog(QStringLiteral("ourCongregationDialog"), [&](QWidget* d) {
            ran = true;
            auto* b = child<QPushButton>(d, "exportButton");
            QVERIFY(b->isEnabled());
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Space);
            QVERIFY(std::filesystem::exists(f_->dir() / "Bonn-Beuel.c1d"));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ui::runOurCongregation(nullptr, f_->doc());
        QVERIFY(ran);
    }
};

QTEST_MAIN(PacketDialogsTest)
#include "exchange_packets_test.moc"
