// The Qt side of the core's prompts and the file and folder choosers.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <filesystem>

#include "shell_test_support.hpp"
#include "support/dialog_driver.hpp"
#include "support/screenshot.hpp"
#include "ui/platform/file_dialogs.hpp"
#include "ui/platform/qt_prompt.hpp"

using namespace zelvo;
using platform::PromptAnswer;
using platform::PromptButtons;
using platform::PromptIcon;

// Drives real modal dialogs and checks both what they show and what the blocking calls hand back.
// Each test first queues a lambda with whenModal and only then calls ask() or run(). The queued
// timer fires inside the dialog's own event loop, where the lambda reads the widgets, copies what
// it saw into locals of the test and closes the dialog. Only then does the blocked call return,
// and the comparisons on those locals follow it. The two metatype declarations let the prompt
// enums travel through QTest's data columns.
Q_DECLARE_METATYPE(PromptButtons)
Q_DECLARE_METATYPE(PromptAnswer)

namespace {

// The texts are sorted because the order of the buttons in a box depends on the platform's style.
// Expected lists must therefore be written in sorted order too, such as "Abbrechen", "Ja", "Nein".
QStringList buttonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* b : box->buttons()) {
        texts << b->text();
    }
    texts.sort();
    return texts;
}

} // namespace

class ShellPlatformTest : public QObject {
    Q_OBJECT

private slots:
    // A row holds the request (buttons, defaultAnswer), the expected button texts, the objectName
    // of the button to press, the answer that press must give and the answer Escape must give.
    // Where there is more than one button, the pressed one differs from the default, so an answer
    // taken from the default would fail.
    void promptShowsGermanButtonsAndAnswersByTheButtonPressed_data() {
        QTest::addColumn<PromptButtons>("buttons");
        QTest::addColumn<PromptAnswer>("defaultAnswer");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("press");
        QTest::addColumn<PromptAnswer>("answer");
        QTest::addColumn<PromptAnswer>("onEscape");
        const QStringList jaNein{QStringLiteral("Ja"), QStringLiteral("Nein")};
        const QStringList jaNeinAbbrechen{QStringLiteral("Abbrechen"), QStringLiteral("Ja"),
                                          QStringLiteral("Nein")};
        // With a single button there is nothing to decline, so Escape also answers Ok.
        QTest::newRow("ok") << PromptButtons::Ok << PromptAnswer::Ok
                            << QStringList{QStringLiteral("OK")} << QStringLiteral("okButton")
                            << PromptAnswer::Ok << PromptAnswer::Ok;
        QTest::newRow("ok-cancel")
            << PromptButtons::OkCancel << PromptAnswer::Ok
            << QStringList{QStringLiteral("Abbrechen"), QStringLiteral("OK")}
            << QStringLiteral("cancelButton") << PromptAnswer::Cancel << PromptAnswer::Cancel;
        // There is no cancel button here, so Escape has to count as No.
        QTest::newRow("yes-no") << PromptButtons::YesNo << PromptAnswer::No << jaNein
                                << QStringLiteral("yesButton") << PromptAnswer::Yes
                                << PromptAnswer::No;
        // All three answers differ in this row: the default is Yes, the press gives No and Escape
        // gives Cancel.
        QTest::newRow("yes-no-cancel")
            << PromptButtons::YesNoCancel << PromptAnswer::Yes << jaNeinAbbrechen
            << QStringLiteral("noButton") << PromptAnswer::No << PromptAnswer::Cancel;
    }

    // Asks the same request twice on one prompt object: first answered by a click on the named
    // button, then by Escape.
    void promptShowsGermanButtonsAndAnswersByTheButtonPressed() {
        QFETCH(PromptButtons, buttons);
        QFETCH(PromptAnswer, defaultAnswer);
        QFETCH(QStringList, texts);
        QFETCH(QString, press);
        QFETCH(PromptAnswer, answer);
        QFETCH(PromptAnswer, onEscape);

        ui::QtPrompt prompt;
        // The empty last field is the caption; the title then has to be "Zelvo". The umlaut and
        // the doubled question mark must reach the box unchanged.
        const platform::PromptRequest request{
            "Überschreiben??", buttons, defaultAnswer, PromptIcon::Question, {}};
        QStringList shownTexts;
        QString title;
        QString text;
        QString defaultName;
        // Starts with a value the test does not expect, so the later comparison can only hold if
        // the lambda has read the box.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        testing::whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            shownTexts = buttonTexts(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            // A box without a default button gives an empty name, which fails the comparison below
            // instead of dereferencing null.
            defaultName =
                box->defaultButton() != nullptr ? box->defaultButton()->objectName() : QString();
            // Comes last, because the click ends the box; everything to be checked has been copied
            // out by now.
            box->findChild<QPushButton*>(press)->click();
        });
        // Must run before the other comparisons: the locals are filled while ask() is blocked.
        QCOMPARE(prompt.ask(request), answer);
        QCOMPARE(shownTexts, texts);
        QCOMPARE(title, QStringLiteral("Zelvo"));
        QCOMPARE(text, QStringLiteral("Überschreiben??"));
        QCOMPARE(icon, QMessageBox::Question);
        // Turns the default answer into the objectName of its button. The "yes-no" row has the
        // default No and so expects "noButton"; Cancel is what remains at the end of the chain.
        const char* expectedDefault = defaultAnswer == PromptAnswer::Ok    ? "okButton"
                                      : defaultAnswer == PromptAnswer::Yes ? "yesButton"
                                      : defaultAnswer == PromptAnswer::No  ? "noButton"
                                                                           : "cancelButton";
        QCOMPARE(defaultName, QString::fromLatin1(expectedDefault));

        // The first lambda was used up by the first box, so the second ask() needs its own.
        testing::whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QCOMPARE(prompt.ask(request), onEscape);
    }

    // The counterpart of the empty caption: a given one becomes the title. The line break and the
    // "<b>" must come back from text() as they were passed, neither escaped nor removed.
    void promptTakesTheCaptionGivenAndKeepsLineBreaks() {
        ui::QtPrompt prompt;
        QString title;
        QString text;
        testing::whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            title = box->windowTitle();
            text = box->text();
            // Return presses the default button, here the only one, and so ends the box.
            QTest::keyClick(modal, Qt::Key_Return);
        });
        prompt.ask({"Erste Zeile\nzweite Zeile <b>", PromptButtons::Ok, PromptAnswer::Ok,
                    PromptIcon::Warning, "Planungskonsole"});
        QCOMPARE(title, QStringLiteral("Planungskonsole"));
        QCOMPARE(text, QStringLiteral("Erste Zeile\nzweite Zeile <b>"));
    }

    void fileChooserReturnsTheFileAndRestoresTheDataDirectory() {
        QTemporaryDir data;
        QTemporaryDir elsewhere;
        const QString packet = elsewhere.filePath(QStringLiteral("Köln-Süd.c1d"));
        {
            QFile f(packet);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        QVERIFY(QDir::setCurrent(data.path()));
        ui::CFileDlg chooser(ui::CFileDlg::Mode::Open, QStringLiteral("Paket importieren"),
                             QStringLiteral("Pakete (*.c1d)"), data.path().toStdString());
        chooser.setStartFolder(elsewhere.path().toStdString());
        QString title;
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            title = dialog->windowTitle();
            QDir::setCurrent(elsewhere.path()); // as a chooser may do
            testing::chooseFile(dialog, packet);
        });
        const auto chosen = chooser.run();
        QCOMPARE(title, QStringLiteral("Paket importieren"));
        QVERIFY(chosen.has_value());
        QCOMPARE(QString::fromStdString(chosen->string()), packet);
        QCOMPARE(QDir::currentPath(), QDir(data.path()).canonicalPath());

        testing::whenModal([&](QWidget* modal) {
            QDir::setCurrent(elsewhere.path());
            qobject_cast<QFileDialog*>(modal)->reject();
        });
        QVERIFY(!chooser.run().has_value());
        QCOMPARE(QDir::currentPath(), QDir(data.path()).canonicalPath());
    }

    // Measures the detail view of the open dialog with one long file name in it: no visible column
    // may cut its text, and all of them together must fit without scrolling sideways.
    void fileChooserIsWideEnoughForItsColumns() {
        QTemporaryDir data;
        const QString name = QStringLiteral("Versammlung Köln-Süd, Dezember 2026.c1d");
        {
            QFile f(data.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        ui::CFileDlg chooser(ui::CFileDlg::Mode::Open, QStringLiteral("Paket importieren"),
                             QStringLiteral("Pakete (*.c1d)"), data.path().toStdString());
        int columnsWidth = 0;
        int viewWidth = 0;
        QStringList cut;
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->viewMode(), QFileDialog::Detail);
            // This is the name of the list inside Qt's own file dialog; a native dialog of the
            // platform has no such child.
            auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(tree != nullptr);
            // The listing comes in the background.
            QTRY_VERIFY(tree->model()->rowCount(tree->rootIndex()) == 1);
            QHeaderView* header = tree->header();
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                columnsWidth += header->sectionSize(i);
                // Each heading fits, and so does the packet's entry (the name with its icon).
                const QModelIndex cell = tree->model()->index(0, i, tree->rootIndex());
                // The wider of heading and cell decides. With a name 250 pixels wide, an icon of
                // 16 and a heading hint of 60, column 0 needs 250 + 12 + 16 = 278, so a width of
                // 270 would count as cut. Only column 0 has the icon.
                int needed =
                    std::max(header->sectionSizeHint(i),
                             tree->fontMetrics().horizontalAdvance(cell.data().toString()) + 12 +
                                 (i == 0 ? tree->iconSize().width() : 0));
                // Narrow columns are collected instead of failing at once, so the message at the
                // end names all of them.
                if (header->sectionSize(i) < needed)
                    cut << tree->model()->headerData(i, Qt::Horizontal).toString();
            }
            // The viewport is the area left for the cells, without the frame and a vertical scroll
            // bar.
            viewWidth = tree->viewport()->width();
            testing::saveScreenshot(dialog, QStringLiteral("file_chooser"));
            dialog->reject();
        });
        QVERIFY(!chooser.run().has_value());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        QVERIFY2(columnsWidth <= viewWidth,
                 qPrintable(QStringLiteral("%1 > %2").arg(columnsWidth).arg(viewWidth)));
    }

    // The same restore check as for files, but the result is the folder the dialog stands in when
    // it is accepted.
    void folderChooserReturnsTheFolderAndRestoresTheDataDirectory() {
        QTemporaryDir data;
        QTemporaryDir backups;
        QVERIFY(QDir::setCurrent(data.path()));
        ui::CSelectFolderDialog chooser(QStringLiteral("Backup-Verzeichnis"),
                                        data.path().toStdString());
        chooser.setStartFolder(backups.path().toStdString());
        testing::whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            QVERIFY(dialog->fileMode() == QFileDialog::Directory);
            QDir::setCurrent(backups.path());
            // Entering the folder itself: selecting it by name races with the dialog's
            // background listing of its parent.
            dialog->setDirectory(backups.path());
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const auto chosen = chooser.run();
        QVERIFY(chosen.has_value());
        // Both sides are made canonical, so a linked temporary folder or a different spelling of
        // the same path does not matter.
        QCOMPARE(QDir(QString::fromStdString(chosen->string())).canonicalPath(),
                 QDir(backups.path()).canonicalPath());
        QCOMPARE(QDir::currentPath(), QDir(data.path()).canonicalPath());
    }
};

// Supplies the main function with the application object that widgets and the timers on qApp need.
// The moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ShellPlatformTest)
#include "shell_platform_test.moc"
