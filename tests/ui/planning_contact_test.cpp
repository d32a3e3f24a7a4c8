// The contact dialog on the fixture data folder: what it shows, copying an address to the
// clipboard and emptying it again, the mail link, and reaching everything by keyboard.
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

#include "data/czv_doc.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/mnemonics.hpp"
#include "support/screenshot.hpp"
#include "ui/planning/contact_dialog.hpp"
#include "ui/planning/qt_planning_dialogs.hpp"

using namespace zelvo;
using testing::child;
using testing::whenDialog;

namespace {

const QString kContact = QStringLiteral("contactDialog");

// Stands in for the desktop's mail program.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

class ContactDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::FixtureDoc> f_;

private slots:
    void init() {
        f_ = std::make_unique<testing::FixtureDoc>();
        QVERIFY(f_->created());
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { f_.reset(); }

    void showsCoordinatorAndSpeakerAndCopiesAnAddress() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        bool ran = false;
        whenDialog(kContact, [&](QWidget* d) {
            ran = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Bonn-Beuel"));
            QCOMPARE(child<QGroupBox>(d, "coordinatorGroupBox")->title(),
                     QStringLiteral(" Vortragskoordinator - Jürgen Müller "));
            QCOMPARE(child<QGroupBox>(d, "speakerGroupBox")->title(),
                     QStringLiteral(" Redner - Klaus Öztürk "));
            QCOMPARE(child<QLineEdit>(d, "coordinatorPhone1Edit")->text(),
                     QStringLiteral("0228 1111"));
            QCOMPARE(child<QLineEdit>(d, "coordinatorPhone2Edit")->text(),
                     QStringLiteral("0228 9000"));
            QCOMPARE(child<QLineEdit>(d, "coordinatorPhone3Edit")->text(),
                     QStringLiteral("0170 123451"));
            // No business phone: the mobile takes the second place.
            QCOMPARE(child<QLineEdit>(d, "speakerPhone2Edit")->text(),
                     QStringLiteral("0170 123456"));
            QCOMPARE(child<QLineEdit>(d, "speakerPhone3Edit")->text(), QString());
            auto* email = child<QLineEdit>(d, "speakerEmailEdit");
            QCOMPARE(email->text(), QStringLiteral("ztrk@example.org"));
            QVERIFY(email->isReadOnly());
            QCOMPARE(email->accessibleName(), QStringLiteral("Redner E-mail"));
            QCOMPARE(child<QLabel>(d, "hintLabel")->text(),
                     QStringLiteral("Wähle die Telefon-Nummer oder kopiere die email-Adresse"));
            auto* close = child<QPushButton>(d, "closeButton");
            QCOMPARE(close->text(), QStringLiteral("&Schliessen"));
            auto* action = child<QPushButton>(d, "actionButton");
            QVERIFY(!action->isVisible());

            // A field takes the focus only once its window is active.
            QTRY_VERIFY(d->isActiveWindow());
            // By keyboard: from the coordinator's first phone to his e-mail.
            child<QLineEdit>(d, "coordinatorPhone1Edit")->setFocus();
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(d, "coordinatorEmailEdit"));
            QVERIFY(action->isVisible());
            QCOMPARE(action->text(), QStringLiteral("&Kopieren mller@example.org"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QVERIFY2(!action->isVisible(), "a phone offers nothing: numbers are not dialled");
            email->setFocus();
            QCOMPARE(action->text(), QStringLiteral("&Kopieren ztrk@example.org"));
            testing::saveScreenshot(d, QStringLiteral("planning_contact_dialog"));
            QVERIFY2(testing::clashingMnemonics(d).isEmpty(),
                     qPrintable(testing::clashingMnemonics(d).join(QLatin1Char(';'))));
            // A mnemonic clicks its button a moment later.
            QTest::keyClick(email, Qt::Key_K, Qt::AltModifier);
            QTRY_COMPARE(clipboard->text(), QStringLiteral("ztrk@example.org"));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ui::showContact(nullptr, f_->doc(), 6, 1);
        QVERIFY(ran);
        QCOMPARE(clipboard->text(), QString()); // emptied on close
    }

    void whatWasCopiedSinceStaysOnTheClipboard() {
        QClipboard* clipboard = QGuiApplication::clipboard();
        whenDialog(kContact, [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Köln-Süd"));
            // A field takes the focus only once its window is active.
            QTRY_VERIFY(d->isActiveWindow());
            child<QLineEdit>(d, "coordinatorEmailEdit")->setFocus();
            QVERIFY(child<QPushButton>(d, "actionButton")->isVisible());
            QTest::mouseClick(child<QPushButton>(d, "actionButton"), Qt::LeftButton);
            QCOMPARE(clipboard->text(), QStringLiteral("ztrk@example.org"));
            clipboard->setText(QStringLiteral("Notiz aus einem anderen Programm"));
            QTest::mouseClick(child<QPushButton>(d, "closeButton"), Qt::LeftButton);
        });
        // Through the planning pages' interface: the speaker's own congregation.
        ui::QtPlanningDialogs dialogs(f_->doc(), f_->prompt(), nullptr);
        dialogs.showContact(6, 0);
        QCOMPARE(clipboard->text(), QStringLiteral("Notiz aus einem anderen Programm"));

        // Nothing of ours was put there: closing leaves the clipboard alone.
        whenDialog(kContact, [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
        ui::showContact(nullptr, f_->doc(), 6, 0);
        QCOMPARE(clipboard->text(), QStringLiteral("Notiz aus einem anderen Programm"));
    }

    void theMailLinkOpensTheMailProgram() {
        MailCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        whenDialog(kContact, [&](QWidget* d) {
            auto* mail = child<QPushButton>(d, "speakerMailButton");
            QVERIFY(mail->isVisible());
            QCOMPARE(mail->accessibleName(),
                     QStringLiteral("E-Mail schreiben an ztrk@example.org"));
            mail->setFocus();
            QTest::keyClick(mail, Qt::Key_Space);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ui::showContact(nullptr, f_->doc(), 6, 0);
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:ztrk@example.org"))});
    }

    void withoutAPersonTheGroupsStayEmpty() {
        bool ran = false;
        whenDialog(kContact, [&](QWidget* d) {
            ran = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Kontakt"));
            QCOMPARE(child<QGroupBox>(d, "speakerGroupBox")->title(), QStringLiteral(" Redner "));
            QCOMPARE(child<QGroupBox>(d, "coordinatorGroupBox")->title(),
                     QStringLiteral(" Vortragskoordinator "));
            for (auto* e : d->findChildren<QLineEdit*>()) {
                QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
            }
            QVERIFY(!child<QPushButton>(d, "speakerMailButton")->isVisible());
            QTRY_VERIFY(d->isActiveWindow());
            child<QLineEdit>(d, "speakerEmailEdit")->setFocus();
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(d, "speakerEmailEdit"));
            QVERIFY(!child<QPushButton>(d, "actionButton")->isVisible());
            testing::saveScreenshot(d, QStringLiteral("planning_contact_dialog_empty"));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ui::showContact(nullptr, f_->doc(), 99, 0);
        QVERIFY(ran);
    }
};

QTEST_MAIN(ContactDialogTest)
#include "planning_contact_test.moc"
