// "Einstellungen" on a copy of the fixture folder: controls, keys, OK writes the settings file,
// Abbrechen does not.
#include "ui/shell/settings_dialog.hpp"

#include "data/czv_doc.hpp"
#include "platform/clock.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/screenshot.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <filesystem>
#include <memory>

using namespace zelvo;
using testing::child;

namespace {

// The fixture's settings: hospitality and readers planned and shown, title band style 1
// ("Grau"), left margin 20, top margin 50 (the default).
struct SettingsDoc : testing::FixtureDoc {
    // Reads the file from disk on each call, so a test sees what OK has written by then. It is
    // opened without QIODevice::Text, which keeps the "\r\n" that the checks look for. A file that
    // cannot be opened gives an empty array: a contains() check then fails, but two such results
    // compare as equal.
    QByteArray ini() const {
        QFile file(QString::fromStdString(settingsFile().string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Types the text as key presses; unlike QTest::keyClicks it takes any character.
void type(QWidget* widget, const QString& text) {
    // Goes through UTF-16 units. ä or U+263A is one unit and arrives as one key press; a character
    // beyond U+FFFF would arrive as two halves. The key code is unknown, so the receiving widget
    // has only the text to go by.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Clicks a check box or radio button on its indicator (a wide box does not take clicks
// beyond its text).
void tick(QAbstractButton* button) {
    // 8 pixels from the left edge and half way down lies on the indicator as long as the layout
    // runs from left to right.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// The top item of a one-line margin list.
QString topItem(QListWidget* list) {
    // indexAt takes viewport coordinates, so this finds the row scrolled to the top, whether or
    // not it is the current or selected one. With no row there the result is an empty string,
    // which matches none of the expected numbers.
    const QModelIndex index = list->indexAt(QPoint(3, 3));
    return index.isValid() ? index.data().toString() : QString();
}

// A dialog over its model, shown; the colour chooser answers with `answer`.
struct OpenDialog {
    // Uses show() and not exec(), so the constructor returns and the test drives the dialog from
    // the same function. The SettingsDoc has to outlive this object, as the model is built on its
    // document and prompt.
    explicit OpenDialog(SettingsDoc& f, std::optional<reports::Colour> answer = std::nullopt)
        : model(f.doc(), f.prompt()),
          dialog(model, nullptr, [this, answer](reports::Colour initial) {
              // Keeps the colour the dialog passes in as the starting one. The lambda writes
              // through `this`, so an OpenDialog must stay where it was built.
              offered = initial;
              return answer;
          }) {
        dialog.show();
    }
    // The order of these members matters: the dialog is constructed with the model, so the model
    // has to come first, and it is then also destroyed after the dialog.
    shell::SettingsDialogModel model;
    ui::SettingsDialog dialog;
    std::optional<reports::Colour> offered;
};

} // namespace

// Every test builds its own SettingsDoc, so an OK in one leaves the settings of the next alone.
// Most drive a shown dialog through its child widgets, found by object name, and then compare both
// places a setting lives in: the bytes of the file and the settings of the loaded document.
class SettingsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheOptionsOfTheFolder();
    void planReaderShowsAndHidesShowReader();
    void styleButtonAndColourThenOkWritesTheFile();
    void marginPickerTakesTypedDigits();
    void cancelWritesNothing();
    void escapeCancelsAndEnterIsOk();
    void aTitleThatCannotBeStoredKeepsTheDialogOpen();
    void runSaysWhetherToLayOutAgain();
    void tabGoesDownTheDialogAsItIsLaidOut();
    void theTitleTakesNoMoreThanThePageHolds();
};

void SettingsDialogTest::opensWithTheOptionsOfTheFolder() {
    SettingsDoc f;
    QVERIFY(f.created());
    OpenDialog d(f);
    // isVisible() on a child is true only while its window is shown too, so the visibility checks
    // below need the window up first.
    QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
    QCOMPARE(d.dialog.windowTitle(), QStringLiteral("Einstellungen"));
    QVERIFY(child<QCheckBox>(&d.dialog, "planHospitalityCheckBox")->isChecked());
    QVERIFY(child<QCheckBox>(&d.dialog, "planReaderCheckBox")->isChecked());
    QVERIFY(child<QCheckBox>(&d.dialog, "showReaderCheckBox")->isVisible());
    QVERIFY(child<QCheckBox>(&d.dialog, "showReaderCheckBox")->isChecked());
    QVERIFY(!child<QCheckBox>(&d.dialog, "alternativeDateCheckBox")->isChecked());
    QVERIFY(!child<QCheckBox>(&d.dialog, "autoCapitalizeCheckBox")->isVisible());
    QVERIFY(child<QRadioButton>(&d.dialog, "calendarYearRadioButton")->isChecked());
    QCOMPARE(child<QLineEdit>(&d.dialog, "titleLineEdit")->text(),
             QStringLiteral("Planung Öffentliche Vorträge"));
    // The button text carries an "&" for its keyboard shortcut; it is removed so that the check
    // does not depend on which letter has it.
    QCOMPARE(child<QPushButton>(&d.dialog, "styleButton")->text().remove(QLatin1Char('&')),
             QStringLiteral("Drucke Überschriften und Datum mit Linien"));
    QCOMPARE(child<QLabel>(&d.dialog, "styleNameLabel")->text(), QStringLiteral("Grau"));
    QVERIFY(!child<QPushButton>(&d.dialog, "colourButton")->isVisible());
    QCOMPARE(topItem(child<QListWidget>(&d.dialog, "topMarginList")), QStringLiteral("50"));
    QCOMPARE(topItem(child<QListWidget>(&d.dialog, "leftMarginList")), QStringLiteral("20"));
    // A margin counts as set by standing at the top of its list. Without the focus nothing is
    // selected, although 50 is shown.
    QVERIFY(child<QListWidget>(&d.dialog, "topMarginList")->selectedItems().isEmpty());
    testing::saveScreenshot(&d.dialog, QStringLiteral("settings_dialog"));
}

void SettingsDialogTest::planReaderShowsAndHidesShowReader() {
    SettingsDoc f;
    OpenDialog d(f);
    QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
    auto* planReader = child<QCheckBox>(&d.dialog, "planReaderCheckBox");
    auto* showReader = child<QCheckBox>(&d.dialog, "showReaderCheckBox");
    // A click toggles. The fixture starts with this box ticked, so the click clears it.
    tick(planReader);
    QVERIFY(!planReader->isChecked());
    QVERIFY(!showReader->isVisible());
    // Alt+W ticks it again from the keyboard.
    QTest::keyClick(&d.dialog, Qt::Key_W, Qt::AltModifier);
    // Qt answers a button's shortcut with an animated click that ends a moment later, so the state
    // has to be waited for.
    QTRY_VERIFY(planReader->isChecked());
    QVERIFY(showReader->isVisible());
    // Being hidden in between has not cost the box its tick.
    QVERIFY(showReader->isChecked());
}

void SettingsDialogTest::styleButtonAndColourThenOkWritesTheFile() {
    SettingsDoc f;
    // The chooser answers with pure blue, which the file check below looks for as a number.
    OpenDialog d(f, reports::rgb(0, 0, 255));
    QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
    auto* style = child<QPushButton>(&d.dialog, "styleButton");
    auto* colour = child<QPushButton>(&d.dialog, "colourButton");
    // The fixture starts at style 1 ("Grau"), so three clicks lead through the other names to
    // "Farbig", stored as 4.
    for (const char* name : {"Schwarz", "Weiss", "Farbig"}) {
        QTest::mouseClick(style, Qt::LeftButton);
        QCOMPARE(child<QLabel>(&d.dialog, "styleNameLabel")->text(), QString::fromUtf8(name));
    }
    // The colour button is hidden in style 1 and has to be visible by now, or the next click would
    // not reach it.
    QVERIFY(colour->isVisible());
    QTest::mouseClick(colour, Qt::LeftButton);
    // 12632256 is 0xC0C0C0, that is 192 for red, green and blue. Comparing optionals also fails
    // when the chooser was never called, since `offered` is then still empty.
    QCOMPARE(d.offered, std::optional<reports::Colour>(12632256u));
    testing::saveScreenshot(&d.dialog, QStringLiteral("settings_dialog_coloured"));

    QTest::mouseClick(child<QPushButton>(&d.dialog, "okButton"), Qt::LeftButton);
    // Accepting only hides the dialog; the object lives on in `d`, so its result and outcome can
    // still be read.
    QCOMPARE(d.dialog.result(), static_cast<int>(QDialog::Accepted));
    QVERIFY(d.dialog.outcome().changed);
    QVERIFY(d.dialog.outcome().written);
    const QByteArray ini = f.ini();
    // The line end is part of the pattern, so a value such as 40 would not pass for 4. On failure
    // the whole file is printed.
    QVERIFY2(ini.contains("Linien=4\r\n"), ini.constData());
    // Blue sits in the third byte of the number: 255 * 65536 = 16711680.
    QVERIFY(ini.contains("Linien*=16711680\r\n"));
    QCOMPARE(static_cast<int>(f.doc().settings().lines), 4);
}

void SettingsDialogTest::marginPickerTakesTypedDigits() {
    SettingsDoc f;
    OpenDialog d(f);
    QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
    auto* top = child<QListWidget>(&d.dialog, "topMarginList");
    auto* left = child<QListWidget>(&d.dialog, "leftMarginList");
    // Alt+O goes to the top margin; the top number is selected.
    QTest::keyClick(&d.dialog, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), top);
    // Row and number are the same in these lists: row 50 holds "50". The later comparison of
    // currentRow() with a number rests on this.
    QCOMPARE(top->currentRow(), 50);
    // The two digits join into one number: 7 and then 5 give 75, not 5.
    QTest::keyClick(top, Qt::Key_7);
    QTest::keyClick(top, Qt::Key_5);
    QCOMPARE(topItem(top), QStringLiteral("75"));
    // Leaving the list keeps 75 at the top and removes the selection.
    QTest::keyClick(&d.dialog, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), left);
    QVERIFY(top->selectedItems().isEmpty());
    QCOMPARE(topItem(top), QStringLiteral("75"));
    // Up from 20 three times, Down once: 18.
    QTest::keyClick(left, Qt::Key_Up);
    QTest::keyClick(left, Qt::Key_Up);
    QTest::keyClick(left, Qt::Key_Up);
    QTest::keyClick(left, Qt::Key_Down);
    QCOMPARE(topItem(left), QStringLiteral("18"));
    // The wheel scrolls the list; the number at the top is the value.
    const QPoint centre = left->viewport()->rect().center();
    // An angle delta of -120 is one notch of the wheel towards the user and scrolls to higher
    // numbers. The event goes to the viewport, where a scroll area receives its wheel events.
    QWheelEvent wheel(centre, left->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(left->viewport(), &wheel);
    // How far one notch scrolls depends on the platform's settings, so the test only asks that the
    // number moved and takes the new one as the expected value from here on.
    QVERIFY(topItem(left) != QStringLiteral("18"));
    const QString scrolled = topItem(left);
    // The current row may follow the scrolling with a delay, hence the retry.
    QTRY_COMPARE(left->currentRow(), scrolled.toInt());
    // Using another control and coming back must not make the list jump away from the scrolled
    // number.
    QTest::mouseClick(child<QPushButton>(&d.dialog, "styleButton"), Qt::LeftButton);
    QCOMPARE(topItem(left), scrolled);
    left->setFocus();
    QCOMPARE(topItem(left), scrolled);
    // Down and Up cancel out, so the number expected in the file is still `scrolled`. They also
    // show that the keys go on from the scrolled position.
    QTest::keyClick(left, Qt::Key_Down);
    QTest::keyClick(left, Qt::Key_Up);
    // Enter while the list has the focus is OK.
    QTest::keyClick(left, Qt::Key_Return);
    QCOMPARE(d.dialog.result(), static_cast<int>(QDialog::Accepted));
    QVERIFY(f.ini().contains("Oberer Rand=75\r\n"));
    QVERIFY2(f.ini().contains("Linker Rand=" + scrolled.toLatin1() + "\r\n"), f.ini().constData());
}

void SettingsDialogTest::cancelWritesNothing() {
    SettingsDoc f;
    // Both snapshots are taken before the dialog exists. `settings` is a copy by value, so later
    // changes to the document do not reach it.
    const QByteArray before = f.ini();
    const data::Settings settings = f.doc().settings();
    OpenDialog d(f);
    QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
    // Changes a check box, the style and a radio button, so that there is something to discard.
    tick(child<QCheckBox>(&d.dialog, "planHospitalityCheckBox"));
    QTest::mouseClick(child<QPushButton>(&d.dialog, "styleButton"), Qt::LeftButton);
    tick(child<QRadioButton>(&d.dialog, "serviceYearRadioButton"));
    QTest::mouseClick(child<QPushButton>(&d.dialog, "cancelButton"), Qt::LeftButton);
    QCOMPARE(d.dialog.result(), static_cast<int>(QDialog::Rejected));
    // `changed` stays false although controls were altered: it speaks of the settings, not of the
    // controls.
    QVERIFY(!d.dialog.outcome().changed);
    QCOMPARE(f.ini(), before);
    QVERIFY(f.doc().settings() == settings);
}

void SettingsDialogTest::escapeCancelsAndEnterIsOk() {
    SettingsDoc f;
    const QByteArray before = f.ini();
    {
        // The inner block destroys the first dialog and its model before the second pair is built
        // on the same document.
        OpenDialog d(f);
        QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
        // Without a change, Escape would leave the file as it was in any case and the comparison
        // would prove nothing.
        tick(child<QCheckBox>(&d.dialog, "printDateCheckBox"));
        QTest::keyClick(&d.dialog, Qt::Key_Escape);
        QCOMPARE(d.dialog.result(), static_cast<int>(QDialog::Rejected));
        QCOMPARE(f.ini(), before);
    }
    OpenDialog d(f);
    QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
    auto* title = child<QLineEdit>(&d.dialog, "titleLineEdit");
    title->setFocus();
    // With everything selected, the first typed character replaces the old title.
    title->selectAll();
    type(title, QStringLiteral("Vorträge 2027"));
    QTest::keyClick(title, Qt::Key_Return);
    QCOMPARE(d.dialog.result(), static_cast<int>(QDialog::Accepted));
    // In the document ä is two bytes of UTF-8, in the file the single byte E4. The escape \xE4 in
    // the next check ends by itself, because the "g" after it is no hexadecimal digit.
    QCOMPARE(f.doc().settings().title, std::string("Vorträge 2027"));
    // Code page 1252 in the file.
    QVERIFY(f.ini().contains("Vortr\xE4ge 2027\r\n"));
}

void SettingsDialogTest::aTitleThatCannotBeStoredKeepsTheDialogOpen() {
    SettingsDoc f;
    const QByteArray before = f.ini();
    OpenDialog d(f);
    QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
    auto* title = child<QLineEdit>(&d.dialog, "titleLineEdit");
    title->setFocus();
    // U+263A has no place in code page 1252. The fixture's title has 28 characters, 30 with these
    // two, so the limit of 50 is not what stops OK.
    type(title, QString::fromUtf8(" \u263A"));
    QTest::mouseClick(child<QPushButton>(&d.dialog, "okButton"), Qt::LeftButton);
    QVERIFY(d.dialog.isVisible());
    // Exactly one message, and it has to contain the character at fault.
    QCOMPARE(f.prompt().shown.size(), std::size_t{1});
    QVERIFY(f.prompt().lastText().find("\u263A") != std::string::npos);
    QCOMPARE(f.ini(), before);
}

void SettingsDialogTest::runSaysWhetherToLayOutAgain() {
    SettingsDoc f;
    // runSettingsDialog returns only once its dialog is closed, so the clicks are queued
    // beforehand and run in the dialog's own event loop.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            tick(child<QCheckBox>(modal, "omitOutgoingCheckBox"));
            QTest::keyClick(modal, Qt::Key_Return);
        }
    });
    QVERIFY(ui::runSettingsDialog(f.doc(), f.prompt(), nullptr));
    QCOMPARE(static_cast<int>(f.doc().settings().omitOutgoingSpeakers), 1);
    QVERIFY(f.ini().contains("Omit OSPK=1\r\n"));

    // The second run accepts without touching a control.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::keyClick(modal, Qt::Key_Return);
    });
    // Clears the document's refresh flag first, so that the false result speaks for the second run
    // alone.
    f.doc().setViewRefresh(false);
    QVERIFY(!ui::runSettingsDialog(f.doc(), f.prompt(), nullptr));
}

void SettingsDialogTest::tabGoesDownTheDialogAsItIsLaidOut() {
    // The fixture plans readers (so "Mit Wachtturm-Lesern" shows) in style 1 (no "Farbe");
    // "Auto Capitalize" is hidden in this language. Of the two year buttons Tab stops at the
    // checked one.
    SettingsDoc f;
    OpenDialog d(f);
    // Waits for the active window, not just an exposed one, because focusWidget() and Tab need the
    // focus to be in the dialog.
    QVERIFY(QTest::qWaitForWindowActive(&d.dialog));
    // Focus starts on alternativeDateCheckBox, so that name comes last: 14 presses of Tab go once
    // round and end where they began.
    const QStringList expected = {QStringLiteral("planHospitalityCheckBox"),
                                  QStringLiteral("planReaderCheckBox"),
                                  QStringLiteral("calendarYearRadioButton"),
                                  QStringLiteral("showReaderCheckBox"),
                                  QStringLiteral("omitTalkNumbersCheckBox"),
                                  QStringLiteral("omitOutgoingCheckBox"),
                                  QStringLiteral("titleLineEdit"),
                                  QStringLiteral("styleButton"),
                                  QStringLiteral("topMarginList"),
                                  QStringLiteral("leftMarginList"),
                                  QStringLiteral("printDateCheckBox"),
                                  QStringLiteral("okButton"),
                                  QStringLiteral("cancelButton"),
                                  QStringLiteral("alternativeDateCheckBox")};
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("alternativeDateCheckBox"));
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Each key goes to the widget that the Tab before it reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void SettingsDialogTest::theTitleTakesNoMoreThanThePageHolds() {
    SettingsDoc f;
    {
        OpenDialog d(f);
        QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
        auto* title = child<QLineEdit>(&d.dialog, "titleLineEdit");
        title->setFocus();
        title->selectAll();
        // Of the 60 characters typed, the field keeps the first 50 and ignores the rest.
        type(title, QString(60, QLatin1Char('x')));
        QCOMPARE(title->text(), QString(50, QLatin1Char('x')));
        QTest::mouseClick(child<QPushButton>(&d.dialog, "okButton"), Qt::LeftButton);
        QVERIFY(!d.dialog.isVisible());
        QCOMPARE(f.doc().settings().title, std::string(50, 'x'));
    }
    // A longer title that stands in the settings file already is shown whole, not cut; OK says
    // it is too long and writes nothing.
    f.doc().settings().title = std::string(70, 'y');
    // The 70 characters were set in the document only. The file still holds the 50 "x" of the
    // first part, and that is what must remain.
    const QByteArray before = f.ini();
    OpenDialog d(f);
    QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
    // The limit of 50 holds for typing; setting the text when the dialog opens must not cut it, or
    // OK would quietly shorten the title.
    QCOMPARE(child<QLineEdit>(&d.dialog, "titleLineEdit")->text(), QString(70, QLatin1Char('y')));
    QTest::mouseClick(child<QPushButton>(&d.dialog, "okButton"), Qt::LeftButton);
    QVERIFY(d.dialog.isVisible());
    // The message names both the limit and the actual length, 50 and 70.
    QVERIFY(f.prompt().lastText().find("höchstens 50 Zeichen, er hat 70") != std::string::npos);
    QCOMPARE(f.ini(), before);
}

// Supplies main() with a QApplication. The .moc include has to follow because the Q_OBJECT class
// is declared in a .cpp file.
QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
