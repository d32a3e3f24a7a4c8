// "Fällige Vorträge" on a copy of the fixture (due talks 3, 12 high, 44 and 101 low): the list
// and its keys, the wish-list chooser behind "Bearbeiten", OK and Esc, and the print as PDF.
#include "ui/planning/talks_due_dialog.hpp"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "data/czv_doc.hpp"
#include "data/wish_list_file.hpp"
#include "support/dialog_driver.hpp"
#include "support/fake_planning_dialogs.hpp"
#include "support/fixture_doc.hpp"
#include "support/mnemonics.hpp"
#include "support/screenshot.hpp"
#include "ui/reports/report_printer.hpp"

using namespace zelvo;
using testing::child;

namespace {

QStringList rowTexts(QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) {
        rows << list->item(i)->text();
    }
    return rows;
}

QString toolOutput(const QString& tool, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty()) {
        return {};
    }
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TalksDueDialogTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheDueTalksAndChangesPrioritiesByKeyboard() {
        testing::FixtureDoc f;
        testing::FakePlanningDialogs dialogs;
        const auto before = f.dir().read("wishlist.dat");
        ui::TalksDueDialog dialog(f.doc(), f.prompt(), dialogs);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Fällige Vorträge"));
        QCOMPARE(child<QLabel>(&dialog, "heading0Label")->text(), QStringLiteral("Vortrag"));
        QCOMPARE(child<QLabel>(&dialog, "heading1Label")->text(), QStringLiteral("Priorität"));
        QCOMPARE(child<QLabel>(&dialog, "heading2Label")->text(), QStringLiteral("Zuletzt gehört"));
        auto* list = child<QListWidget>(&dialog, "talkList");
        const QStringList rows = rowTexts(list);
        QCOMPARE(rows.size(), 4);
        QVERIFY(rows[0].startsWith(QStringLiteral("  3\tM\t")));
        QVERIFY(rows[1].startsWith(QStringLiteral(" 12\tH\t")));
        QVERIFY(rows[3].startsWith(QStringLiteral("101\tN\t")));
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->hasFocus());
        QVERIFY(child<QPushButton>(&dialog, "deleteButton")->isVisible());
        QVERIFY(child<QRadioButton>(&dialog, "mediumRadio")->isChecked());
        QCOMPARE(child<QLabel>(&dialog, "titleLabel")->text(),
                 QString::fromStdString(f.doc().talks().at(2).title));
        QVERIFY(list->item(1)
                    ->data(Qt::AccessibleTextRole)
                    .toString()
                    .startsWith(QStringLiteral("Vortrag 12, Hoch")));
        testing::saveScreenshot(&dialog, QStringLiteral("talks_due_dialog"));
        QVERIFY2(testing::clashingMnemonics(&dialog).isEmpty(),
                 qPrintable(testing::clashingMnemonics(&dialog).join(QLatin1Char(';'))));
        // Tab runs from the list through the marked priority and the buttons back to it.
        QCOMPARE(testing::tabWalk(7),
                 (QStringList{QStringLiteral("mediumRadio"), QStringLiteral("deleteButton"),
                              QStringLiteral("editButton"), QStringLiteral("printButton"),
                              QStringLiteral("okButton"), QStringLiteral("cancelButton"),
                              QStringLiteral("talkList")}));

        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(child<QLabel>(&dialog, "titleLabel")->text(),
                 QString::fromStdString(f.doc().talks().at(11).title));
        QVERIFY(child<QRadioButton>(&dialog, "highRadio")->isChecked());
        QCOMPARE(testing::tabWalk(1), QStringList{QStringLiteral("highRadio")});
        list->setFocus();
        // Alt+M: "Mittel" clears the high priority; the focus goes back to the list.
        QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(list->item(1)->text().startsWith(QStringLiteral(" 12\tM\t")));
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(list->hasFocus());
        QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(list->item(1)->text().startsWith(QStringLiteral(" 12\tN\t")));
        QVERIFY(child<QRadioButton>(&dialog, "lowRadio")->isChecked());

        // Alt+L deletes talk 12.
        QTest::keyClick(&dialog, Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(list->count(), 3);
        QVERIFY(list->item(1)->text().startsWith(QStringLiteral(" 44\t")));
        // Nothing is stored before OK.
        QVERIFY(f.doc().wishList().wanted.test(12));
        QCOMPARE(f.dir().read("wishlist.dat"), before);

        // Enter is OK: stored and written.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!f.doc().wishList().wanted.test(12));
        QVERIFY(!f.doc().wishList().highPriority.test(12));
        const data::WishList stored = data::loadWishList(f.doc().files());
        QVERIFY(!stored.wanted.test(12));
        QVERIFY(stored.wanted.test(101));
        QVERIFY(stored.lowPriority.test(101));
    }

    void escapeDiscardsTheChanges() {
        testing::FixtureDoc f;
        testing::FakePlanningDialogs dialogs;
        const data::WishList before = f.doc().wishList();
        const auto file = f.dir().read("wishlist.dat");
        ui::TalksDueDialog dialog(f.doc(), f.prompt(), dialogs);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
        for (int i = 0; i < 4; ++i) {
            QTest::mouseClick(child<QPushButton>(&dialog, "deleteButton"), Qt::LeftButton);
        }
        QCOMPARE(child<QListWidget>(&dialog, "talkList")->count(), 0);
        QVERIFY(!child<QPushButton>(&dialog, "deleteButton")->isVisible());
        QCOMPARE(child<QLabel>(&dialog, "titleLabel")->text(), QString());
        testing::saveScreenshot(&dialog, QStringLiteral("talks_due_dialog_empty"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(f.doc().wishList() == before);
        QCOMPARE(f.dir().read("wishlist.dat"), file);
    }

    void editOpensTheChooserInWishListMode() {
        testing::FixtureDoc f;
        testing::FakePlanningDialogs dialogs;
        ui::TalksDueDialog dialog(f.doc(), f.prompt(), dialogs);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
        bool seen = false;
        testing::whenDialog(QStringLiteral("talkChooserDialog"), [&](QWidget* chooser) {
            seen = true;
            QVERIFY(!child<QWidget>(chooser, "wishListCheckBox")->isVisible());
            auto* talks = child<QListWidget>(chooser, "talkList");
            QCOMPARE(talks->selectionMode(), QAbstractItemView::MultiSelection);
            QCOMPARE(talks->selectedItems().size(), 4);
            // Nothing chosen yet, so nothing to tell of.
            QCOMPARE(child<QLabel>(chooser, "infoTitleLabel")->text(), QString());
            testing::saveScreenshot(chooser, QStringLiteral("talk_chooser_wish_list"));
            // Talk 1 joins, talk 3 leaves.
            talks->item(0)->setSelected(true);
            talks->item(2)->setSelected(false);
            QTest::keyClick(chooser, Qt::Key_Return);
        });
        QTest::keyClick(&dialog, Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(seen);
        auto* list = child<QListWidget>(&dialog, "talkList");
        QTRY_VERIFY(list->item(0)->text().startsWith(QStringLiteral("  1\t")));
        QCOMPARE(list->count(), 4);
        QVERIFY(list->item(0)->text().startsWith(QStringLiteral("  1\tM\t")));
        QVERIFY(list->item(1)->text().startsWith(QStringLiteral(" 12\t")));

        // A cancelled chooser changes nothing.
        testing::whenDialog(QStringLiteral("talkChooserDialog"), [&](QWidget* chooser) {
            child<QListWidget>(chooser, "talkList")->clearSelection();
            QTest::keyClick(chooser, Qt::Key_Escape);
        });
        QTest::mouseClick(child<QPushButton>(&dialog, "editButton"), Qt::LeftButton);
        QCOMPARE(list->count(), 4);
    }

    void printingWithoutAPrinterSaysSo() {
        if (ui::ReportPrinter::printerAvailable()) {
            QSKIP("this machine has a printer");
        }
        testing::FixtureDoc f;
        testing::FakePlanningDialogs dialogs;
        ui::TalksDueDialog dialog(f.doc(), f.prompt(), dialogs);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
        QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(f.prompt().shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(f.prompt().lastText()),
                 QStringLiteral("Kein Drucker verfügbar.  Überprüfe ob ein Drucker installiert "
                                "ist und versuche erneut zu drucken."));
        QVERIFY(dialog.isVisible());
    }

    void directPrintNeedsNoDialogAndNamesTheJob() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
            QSKIP("pdfinfo is not installed");
        }
        testing::FixtureDoc f;
        planning::TalksDueModel model(f.doc());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.pdf"));
        // A printer that writes a file stands in for the default printer.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QVERIFY(ui::printTalksDue(f.doc(), model, f.prompt(), &printer));
        QVERIFY(f.prompt().shown.empty());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        const QString info = toolOutput(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QStringLiteral("Fällige Vorträge")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))),
                 qPrintable(info));
        const QString text = toolOutput(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Vorrang")));
        QVERIFY(text.contains(QStringLiteral("Niedrig"))); // talk 101
    }

    void printedListAsPdf() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext is not installed");
        }
        testing::FixtureDoc f;
        planning::TalksDueModel model(f.doc());
        data::TalkSet due;
        for (int n = 1; n <= 45; ++n) {
            due.set(n);
        }
        model.applyEdit(due);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("faellig.pdf"));
        QVERIFY(ui::writeTalksDuePdf(f.doc(), model, pdf));

        const auto pageText = [&pdf](int page) {
            const QString n = QString::number(page);
            return toolOutput(QStringLiteral("pdftotext"),
                              {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                               QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf,
                               QStringLiteral("-")});
        };
        const QString page1 = pageText(1);
        const QString page2 = pageText(2);
        for (const QString& page : {page1, page2}) {
            QVERIFY(page.contains(QStringLiteral("Fällige Vorträge")));
            QVERIFY(page.contains(QStringLiteral("Vorrang")));
            QVERIFY(page.contains(QStringLiteral("Letzte:")));
        }
        const QString title1 = QString::fromStdString(f.doc().talks().at(0).title);
        QVERIFY2(page1.contains(title1), qPrintable(page1));
        QVERIFY(page1.contains(QStringLiteral("Hoch"))); // talk 12
        QVERIFY(!page1.contains(QString::fromStdString(f.doc().talks().at(38).title)));
        QVERIFY(page2.contains(QString::fromStdString(f.doc().talks().at(38).title)));
        const QString info = toolOutput(QStringLiteral("pdfinfo"), {pdf});
        if (!info.isEmpty()) {
            QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))),
                     qPrintable(info));
        }

        const QByteArray shots = qgetenv("ZELVO_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(shots));
            toolOutput(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                        QString::fromLocal8Bit(shots) + QStringLiteral("/talks_due_print")});
        }
    }
};

QTEST_MAIN(TalksDueDialogTest)
#include "planning_talks_due_test.moc"
