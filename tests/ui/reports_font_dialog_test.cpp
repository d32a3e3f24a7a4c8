// The report font dialog: preset to the role's face as the system draws it, with its style and
// size; an unchanged OK keeps the stored font; Enter is OK and Esc "Abbrechen" wherever the
// focus is inside the dialog.
#include "reports/font_role.hpp"
#include "support/screenshot.hpp"
#include "ui/reports/font_role_dialog.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace zelvo;

namespace {

// Used for both directions, stored font to dialog and back; different values would change the
// height on an unchanged OK.
constexpr int kDpi = 96;

reports::FontDesc storedFont(reports::FontRole role) {
    return reports::defaultFont(role, 0);
}

// The face the system draws for a stored face name.
QString resolvedFamily(const reports::FontDesc& stored) {
    QFont request(QString::fromStdString(stored.face));
    // The family sits in the upper four bits: 0x12 >> 4 is 1 and asks for a serif face, 0x22 >> 4
    // is 2 and falls to sans serif. The hint matters when the named face isn't installed.
    request.setStyleHint(stored.pitchAndFamily >> 4 == 1 ? QFont::Serif : QFont::SansSerif);
    // QFontInfo tells the face actually matched, whereas QFont::family() would only repeat the
    // request.
    return QFontInfo(request).family();
}

} // namespace

// The tests share no state: each one builds its dialog from a stored font with fontForDialog(),
// and those that check the outcome turn the selection back with chosenFont().
class FontDialogTest : public QObject {
    Q_OBJECT
private slots:
    void presetIsTheRolesFont_data();
    void presetIsTheRolesFont();
    void unchangedOkKeepsTheStoredFont();
    void aChangedStyleIsTaken();
    void enterIsOkAndEscapeIsCancel_data();
    void enterIsOkAndEscapeIsCancel();
};

// Qt Test pairs this with the test of the same name by the _data suffix and runs that test once
// per row, here one for each font role.
void FontDialogTest::presetIsTheRolesFont_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("points");
    for (reports::FontRole role : reports::kFontRoles) {
        const reports::FontDesc stored = storedFont(role);
        QTest::newRow(reports::fontRoleInfo(role).section.data())
            << static_cast<int>(role) << reports::dialogPreset(stored, kDpi).points;
    }
}

void FontDialogTest::presetIsTheRolesFont() {
    QFETCH(int, role);
    QFETCH(int, points);
    const reports::FontDesc stored = storedFont(static_cast<reports::FontRole>(role));
    ui::FontRoleDialog dialog(ui::fontForDialog(stored, kDpi), Qt::black, QStringLiteral("x"));
    const QFont shown = dialog.initialFont();
    QCOMPARE(shown.family(), resolvedFamily(stored));
    // The generic name would mean that no concrete face had been settled on.
    QVERIFY2(shown.family() != QStringLiteral("Sans Serif"), qPrintable(shown.family()));
    // Which substitute is drawn depends on the installed fonts, so this is checked only where
    // Times New Roman is missing and Liberation Serif is present.
    if (stored.face == "Times New Roman" &&
        !QFontDatabase::hasFamily(QStringLiteral("Times New Roman")) &&
        QFontDatabase::hasFamily(QStringLiteral("Liberation Serif")))
        QCOMPARE(shown.family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(static_cast<int>(shown.weight()), stored.weight);
    QCOMPARE(shown.italic(), stored.italic);
    QCOMPARE(shown.pointSize(), points);
    // The lists of the chooser show the same.
    auto* chooser = dialog.findChild<QFontDialog*>(QStringLiteral("fontChooser"));
    QVERIFY(chooser != nullptr);
    QCOMPARE(chooser->currentFont().family(), shown.family());
}

void FontDialogTest::unchangedOkKeepsTheStoredFont() {
    // "Times New Roman" is drawn with another face here; the stored name stays.
    for (reports::FontRole role : reports::kFontRoles) {
        const reports::FontDesc stored = storedFont(role);
        ui::FontRoleDialog dialog(ui::fontForDialog(stored, kDpi), Qt::black, QString());
        // One role is enough for the picture; the other dialogs are shown further down, just
        // before the click.
        if (role == reports::FontRole::Talk) {
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            testing::saveScreenshot(&dialog, QStringLiteral("font_role_dialog"));
        }
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
        QVERIFY(ok != nullptr);
        // The spy has to exist before the click, as it counts only signals sent after its
        // creation.
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        if (!dialog.isVisible())
            dialog.show();
        ok->click();
        QCOMPARE(accepted.count(), 1);
        // Compares the whole description, so the face name and the height must both survive the
        // way through the dialog.
        QCOMPARE(ui::chosenFont(stored, dialog.initialFont(), dialog.selectedFont(), kDpi), stored);
    }
}

void FontDialogTest::aChangedStyleIsTaken() {
    // The talk role is bold italic; the user takes the plain style of the same face.
    const reports::FontDesc stored = storedFont(reports::FontRole::Talk);
    ui::FontRoleDialog dialog(ui::fontForDialog(stored, kDpi), Qt::black, QString());
    const QString family = dialog.initialFont().family();
    QString plain;
    // Looks for an upright style of weight 400 by its properties, since style names differ between
    // faces. If several fit, the last one wins.
    for (const QString& style : QFontDatabase::styles(family))
        if (!QFontDatabase::italic(family, style) && QFontDatabase::weight(family, style) == 400)
            plain = style;
    if (plain.isEmpty())
        QSKIP("the face has no plain style here");
    // Stands in for the user's choice in the lists.
    dialog.setSelectedFont(QFontDatabase::font(family, plain, 16));
    const reports::FontDesc chosen =
        ui::chosenFont(stored, dialog.initialFont(), dialog.selectedFont(), kDpi);
    reports::FontDesc expected = stored;
    expected.weight = 400;
    expected.italic = false;
    // 16 points at 96 dpi are 21.33 pixels. Adding 36, half of 72, rounds to the nearest: -(1536 +
    // 36) / 72 = -1572 / 72, which integer division cuts to -21. Fields not set here, the face
    // among them, must stay as stored.
    expected.height = -(16 * kDpi + 36) / 72;
    QCOMPARE(chosen, expected);
}

void FontDialogTest::enterIsOkAndEscapeIsCancel_data() {
    QTest::addColumn<QString>("focus"); // object name of the chooser's part, or "" for the list
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Enter in the family list") << QString() << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter in the family list") << QString() << int(Qt::Key_Enter) << true;
    QTest::newRow("Esc in the family list") << QString() << int(Qt::Key_Escape) << false;
    QTest::newRow("Enter in the size field")
        << QStringLiteral("size") << int(Qt::Key_Return) << true;
    QTest::newRow("Esc in the size field")
        << QStringLiteral("size") << int(Qt::Key_Escape) << false;
    // Here the dialog itself gets the key, without any part of the chooser in between.
    QTest::newRow("Enter on the dialog") << QStringLiteral("dialog") << int(Qt::Key_Return) << true;
}

void FontDialogTest::enterIsOkAndEscapeIsCancel() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, accepted);
    const reports::FontDesc stored = storedFont(reports::FontRole::Heading);
    ui::FontRoleDialog dialog(ui::fontForDialog(stored, kDpi), Qt::black, QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* chooser = dialog.findChild<QFontDialog*>(QStringLiteral("fontChooser"));
    QVERIFY(chooser != nullptr);

    QWidget* target = &dialog;
    if (focus.isEmpty()) {
        // The first list view found is taken for the family list, which relies on the order of the
        // chooser's children.
        const QList<QListView*> lists = chooser->findChildren<QListView*>();
        QVERIFY(!lists.isEmpty());
        target = lists.first();
    } else if (focus == QStringLiteral("size")) {
        // The size field is the line edit that holds the point size.
        const QString size = QString::number(dialog.initialFont().pointSize());
        // Cleared so that a failed search is caught below and doesn't quietly test the dialog
        // itself.
        target = nullptr;
        // Read-only edits are passed over, because one of them may show the same number.
        for (QLineEdit* edit : chooser->findChildren<QLineEdit*>())
            if (!edit->isReadOnly() && edit->text() == size)
                target = edit;
        QVERIFY(target != nullptr);
    }
    target->setFocus();
    QSignalSpy done(&dialog, &QDialog::finished);
    // A real keypad Enter carries the keypad modifier, so the simulated one does too.
    QTest::keyClick(target, static_cast<Qt::Key>(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // Exactly one: the key must neither be swallowed by the focused part nor close the dialog
    // twice.
    QCOMPARE(done.count(), 1);
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    // The chooser inside was never left empty: it still holds the preset.
    QVERIFY(!chooser->isHidden());
    // Holds after Esc as well as after Enter, since neither key may alter the selection.
    QCOMPARE(ui::chosenFont(stored, dialog.initialFont(), dialog.selectedFont(), kDpi), stored);
}

QTEST_MAIN(FontDialogTest)
#include "reports_font_dialog_test.moc"
