// The brother editor: typing with auto-capitalisation, Enter as Tab, the appointment boxes, the
// congregation chooser, Zurück/Vor, Löschen and Abbrechen.
#include "ui/editors/brother_editor_dialog.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "data/czv_doc.hpp"
#include "editors/brother_list_model.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/screenshot.hpp"

using namespace zelvo;
using testing::child;
using testing::typeText;
using testing::whenDialog;

class BrotherEditorTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<testing::FixtureDoc> f_;

    // The editor request takes a position in doc().brothers(), not a key. The position is looked
    // up right before use, since it holds for the current order of the list.
    std::size_t indexOfKey(std::uint16_t key) { return f_->doc().brothers().findByKey(key); }
    // Takes the brothers from speakers.dat, so a check sees what was stored and not what the
    // document's list holds in memory.
    std::vector<data::SpeakerRecord> speakers() const {
        return f_->records<data::SpeakerRecord>("speakers.dat");
    }

private slots:
    // Qt Test calls this before each test function and does not run the test if the check here
    // fails.
    void init() {
        f_ = std::make_unique<testing::FixtureDoc>();
        QVERIFY(f_->created());
    }
    void cleanup() { f_.reset(); }

    void newBrotherIsTypedWithCapitalsAndEnterMovesOn() {
        bool ran = false;
        whenDialog(QStringLiteral("brotherEditorDialog"), [&](QWidget* d) {
            // QCOMPARE and QVERIFY return from the lambda, not from the test. The flag therefore
            // comes first and tells a dialog that never opened from one whose checks failed.
            ran = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Brüder bearbeiten"));
            // There is no stored brother to delete and no step function was passed, so neither
            // deletion nor stepping is offered.
            QVERIFY(!child<QPushButton>(d, "deleteButton")->isVisible());
            QVERIFY(!child<QPushButton>(d, "backButton")->isVisible());
            QVERIFY(!child<QPushButton>(d, "forwardButton")->isVisible());
            // Without a congregation chooser its button is not offered.
            QVERIFY(!child<QPushButton>(d, "congregationButton")->isVisible());
            auto* first = child<QLineEdit>(d, "firstNameEdit");
            QCOMPARE(d->focusWidget(), first);
            typeText(first, QStringLiteral("hans-jürgen"));
            // Just the first letter of the field is raised: the "j" after the hyphen stays small.
            QCOMPARE(first->text(), QStringLiteral("Hans-jürgen"));
            QTest::keyClick(first, Qt::Key_Return);
            auto* last = child<QLineEdit>(d, "lastNameEdit");
            QCOMPARE(d->focusWidget(), last);
            typeText(last, QStringLiteral("großkopf-überländer"));
            QCOMPARE(last->text(), QStringLiteral("Großkopf-überlän"));
            QCOMPARE(last->maxLength(), 18);
            QCOMPARE(child<QLineEdit>(d, "phoneEdit")->maxLength(), 14);
            QCOMPARE(child<QLineEdit>(d, "emailEdit")->maxLength(), 45);
            QTest::keyClick(last, Qt::Key_Tab);
            QCOMPARE(d->focusWidget(), child<QLineEdit>(d, "address1Edit"));
            typeText(child<QLineEdit>(d, "remarkEdit"), QStringLiteral("spricht auch Türkisch"));
            auto* elder = child<QCheckBox>(d, "elderCheckBox");
            auto* servant = child<QCheckBox>(d, "servantCheckBox");
            // The two appointments exclude each other: ticking the second clears the first. The
            // stored status further down is 1 for a servant, while an elder gives 2 in the Alt key
            // test.
            elder->click();
            servant->click();
            QVERIFY(!elder->isChecked());
            QVERIFY(servant->isChecked());
            zelvo::testing::saveScreenshot(d, QStringLiteral("editors_brother_editor_new"));
            auto* ok = child<QPushButton>(d, "okButton");
            // Return in a text field moves the focus on as Tab does, so the button needs the focus
            // before Return can press it.
            ok->setFocus();
            QTest::keyClick(ok, Qt::Key_Return);
        });
        // The two empty arguments are the step function and the congregation chooser. The
        // congregation comes from the request and ends up in the new record as key 2.
        const auto result = ui::runBrotherEditor(
            f_->doc(), {.brotherIndex = std::nullopt, .givenCongregation = 2}, {}, {}, nullptr);
        QVERIFY(ran);
        QVERIFY(result.changed);
        QCOMPARE(result.newKey, std::uint16_t{15});
        const auto s = speakers();
        // The new brother is appended: records 0 to 14 were there, so he becomes record 15 and his
        // key is 15 too.
        QCOMPARE(s.size(), std::size_t{16});
        QCOMPARE(QString::fromStdString(s[15].firstName), QStringLiteral("Hans-jürgen"));
        QCOMPARE(QString::fromStdString(s[15].lastName), QStringLiteral("Großkopf-überlän"));
        QCOMPARE(s[15].status, std::uint8_t{1});
        QCOMPARE(s[15].congregationKey, std::uint16_t{2});
        const auto c = f_->records<data::ContactRecord>("xtend.dat");
        // contactSlot counts from 1, so slot 1 is c[0]. The range is checked first because slot 0
        // would index before the start of the vector.
        QVERIFY(s[15].contactSlot > 0 && s[15].contactSlot <= c.size());
        QCOMPARE(QString::fromStdString(c[s[15].contactSlot - 1].remark),
                 QStringLiteral("spricht auch Türkisch"));
    }

    void congregationChooserAndStepsThroughTheList() {
        editors::BrotherListModel list(f_->doc(), {.congregation = 2});
        std::uint16_t offered = 0;
        // Stands in for the chooser dialog: it notes the congregation it was called with and
        // answers 4 whatever that was.
        ui::ChooseCongregation choose = [&](QWidget*, std::uint16_t current) {
            offered = current;
            return std::optional<std::uint16_t>{4};
        };
        bool ran = false;
        whenDialog(QStringLiteral("brotherEditorDialog"), [&](QWidget* d) {
            ran = true;
            auto* last = child<QLineEdit>(d, "lastNameEdit");
            QCOMPARE(last->text(), QStringLiteral("Jäger"));
            auto* cong = child<QPushButton>(d, "congregationButton");
            QVERIFY(cong->isVisible());
            QCOMPARE(cong->text(), QStringLiteral("Ver&sammlung - Köln-Süd"));
            QCOMPARE(child<QPushButton>(d, "talksButton")->text(),
                     QStringLiteral("Ansehen / &Wählen Vorträge ( 3 )"));
            zelvo::testing::saveScreenshot(d, QStringLiteral("editors_brother_editor"));
            QTest::mouseClick(child<QPushButton>(d, "forwardButton"), Qt::LeftButton);
            QCOMPARE(last->text(), QStringLiteral("Krüger"));
            // The chooser is called with Krüger's present congregation, 2, and its answer shows on
            // the button at once.
            QTest::mouseClick(cong, Qt::LeftButton);
            QCOMPARE(offered, std::uint16_t{2});
            QCOMPARE(cong->text(), QStringLiteral("Ver&sammlung - Düsseldorf-Nord"));
            QTest::mouseClick(child<QPushButton>(d, "backButton"), Qt::LeftButton);
            // Krüger left Köln-Süd's list; stepping back from him lands on its last row.
            QCOMPARE(last->text(), QStringLiteral("Öztürk"));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        // The step function captures the list by reference, so the list has to outlive this call.
        // It steps from a key, which still works for a brother who has just left the list.
        ui::runBrotherEditor(
            f_->doc(), list.editRequest(),
            [&list](std::uint16_t key, int step) { return list.stepFrom(key, step); }, choose,
            nullptr);
        QVERIFY(ran);
        // Escape closed the dialog, yet Krüger's move is in the file: it was stored before that,
        // while the editor stayed open.
        QCOMPARE(speakers()[7].congregationKey, std::uint16_t{4});
    }

    void altLettersReachFieldsAndButtons() {
        bool ran = false;
        whenDialog(QStringLiteral("brotherEditorDialog"), [&](QWidget* d) {
            ran = true;
            // Qt matches shortcuts in the active window, so the dialog is made active before the
            // Alt keys are sent.
            QApplication::setActiveWindow(d);
            QTest::keyClick(d, Qt::Key_H, Qt::AltModifier);
            // The effect of a shortcut may come after keyClick returns, so the check is repeated
            // until it holds or times out.
            QTRY_COMPARE(d->focusWidget(), child<QLineEdit>(d, "lastNameEdit"));
            QTest::keyClick(d, Qt::Key_M, Qt::AltModifier);
            QTRY_COMPARE(d->focusWidget(), child<QLineEdit>(d, "mobileEdit"));
            typeText(d->focusWidget(), QStringLiteral("0171 55"));
            // Alt+R ticks "Ältester", Alt+O stores and closes.
            QTest::keyClick(d, Qt::Key_R, Qt::AltModifier);
            QTRY_VERIFY(child<QCheckBox>(d, "elderCheckBox")->isChecked());
            QTest::keyClick(d, Qt::Key_O, Qt::AltModifier);
            QTRY_VERIFY(!d->isVisible());
        });
        const auto result =
            ui::runBrotherEditor(f_->doc(), {.brotherIndex = indexOfKey(4)}, {}, {}, nullptr);
        QVERIFY(ran);
        QVERIFY(result.changed);
        const auto s = speakers()[4];
        // The mask looks at the two appointment bits alone, whatever else status holds.
        QCOMPARE(s.status & 0x03, 2);
        const auto c = f_->records<data::ContactRecord>("xtend.dat");
        QVERIFY(s.contactSlot > 0 && s.contactSlot <= c.size());
        QCOMPARE(QString::fromStdString(c[s.contactSlot - 1].mobile), QStringLiteral("0171 55"));
    }

    // Enter stores only on "&OK" itself; on any other button it moves on, as in the fields.
    void enterOnAButtonMovesOnWithoutStoring() {
        const auto before = f_->dir().read("speakers.dat");
        bool ran = false;
        whenDialog(QStringLiteral("brotherEditorDialog"), [&](QWidget* d) {
            ran = true;
            typeText(child<QLineEdit>(d, "phoneEdit"), QStringLiteral("77"));
            auto* talks = child<QPushButton>(d, "talksButton");
            talks->setFocus();
            QTest::keyClick(talks, Qt::Key_Return);
            QVERIFY(d->isVisible());
            QCOMPARE(d->focusWidget(), child<QPushButton>(d, "availabilityButton"));
            auto* cancel = child<QPushButton>(d, "cancelButton");
            cancel->setFocus();
            QTest::keyClick(cancel, Qt::Key_Enter);
            QVERIFY(d->isVisible());
            QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
        });
        const auto result =
            ui::runBrotherEditor(f_->doc(), {.brotherIndex = indexOfKey(12)}, {}, {}, nullptr);
        QVERIFY(ran);
        QVERIFY(!result.changed);
        QCOMPARE(f_->dir().read("speakers.dat"), before);
    }

    // Names of 18 letters with umlauts and the longest congregation name are shown whole.
    void longNamesWithUmlautsAreShownWhole() {
        data::CongregationRecord cong;
        cong.name = "Großgemeinde Müllheim-Überlingen-Südöstliche Au"; // 48 characters
        const auto congKey = f_->doc().storeCongregation(cong, std::nullopt);
        QVERIFY(congKey != 0);
        auto& brothers = f_->doc().brothers();
        auto stored = brothers.readRecord(indexOfKey(4));
        stored.record.firstName = "Hans-Jürgen Ödön"; // the editor cuts at 16 when typing
        stored.record.lastName = "Großkopf-Überländ";
        stored.record.address1 = "Äußere Müllheimer Landstraße 112 b, Hof";
        stored.record.congregationKey = congKey;
        QVERIFY(brothers.writeRecord(stored.slot, stored.record));
        brothers.fillEntry(indexOfKey(4), stored.slot, stored.record);
        ui::ChooseCongregation choose = [](QWidget*, std::uint16_t) {
            return std::optional<std::uint16_t>{};
        };
        bool ran = false;
        whenDialog(QStringLiteral("brotherEditorDialog"), [&](QWidget* d) {
            ran = true;
            QVERIFY(QTest::qWaitForWindowExposed(d));
            for (auto* e : d->findChildren<QLineEdit*>()) {
                QVERIFY2(e->width() > e->fontMetrics().horizontalAdvance(e->text()),
                         qPrintable(e->objectName()));
            }
            for (auto* b : d->findChildren<QPushButton*>()) {
                if (b->isVisible()) {
                    QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(
                                               b->text().remove(QLatin1Char('&'))),
                             qPrintable(b->objectName()));
                }
            }
            zelvo::testing::saveScreenshot(d, QStringLiteral("editors_brother_editor_long"));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ui::runBrotherEditor(f_->doc(), {.brotherIndex = indexOfKey(4)}, {}, choose, nullptr);
        QVERIFY(ran);
    }

    void cancelStoresNothingAndDeleteAsksFirst() {
        // The whole file is kept as bytes, so a change to any record would show, not just one to
        // brother 12.
        const auto before = f_->dir().read("speakers.dat");
        whenDialog(QStringLiteral("brotherEditorDialog"), [&](QWidget* d) {
            // Something has to be typed first, or cancelling would have nothing to discard.
            typeText(child<QLineEdit>(d, "phoneEdit"), QStringLiteral("77"));
            QTest::mouseClick(child<QPushButton>(d, "cancelButton"), Qt::LeftButton);
        });
        auto result =
            ui::runBrotherEditor(f_->doc(), {.brotherIndex = indexOfKey(12)}, {}, {}, nullptr);
        QVERIFY(!result.changed);
        QCOMPARE(f_->dir().read("speakers.dat"), before);

        // The answer is set before the dialog runs, because the question comes up during the click
        // on the delete button.
        f_->prompt().answer(platform::PromptAnswer::Yes);
        whenDialog(QStringLiteral("brotherEditorDialog"), [&](QWidget* d) {
            QTest::mouseClick(child<QPushButton>(d, "deleteButton"), Qt::LeftButton);
        });
        result = ui::runBrotherEditor(f_->doc(), {.brotherIndex = indexOfKey(12)}, {}, {}, nullptr);
        QVERIFY(result.changed);
        QCOMPARE(QString::fromStdString(f_->prompt().lastText()),
                 QStringLiteral("wirklich löschen?"));
        // Deleting keeps the record's place and sets its key to 0, so the records behind it stay
        // at the index that equals their key.
        QCOMPARE(speakers()[12].key, std::uint16_t{0});
    }
};

QTEST_MAIN(BrotherEditorTest)
#include "editors_brother_editor_test.moc"
