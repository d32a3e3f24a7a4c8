// The congregation list, editor, "Unsere Versammlung" and the picker, driven on the fixture
// data folder.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include "data/czv_doc.hpp"
#include "platform/clock.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/screenshot.hpp"
#include "ui/editors/congregation_editor_dialog.hpp"
#include "ui/editors/congregation_list_dialog.hpp"
#include "ui/editors/congregation_picker_dialog.hpp"
#include "ui/editors/our_congregation_dialog.hpp"

using namespace zelvo;
using testing::child;
using testing::typeText;
using testing::whenDialog;

namespace {

// Drives the congregation dialogs by key and mouse on a fixture data folder: the list, the editor,
// the page of the own congregation and the picker. Each test registers a handler for the dialog it
// expects, calls the ui function that shows it and then checks the return value, cong.dat or the
// document. Where one dialog opens another, the inner handler is registered inside the outer one,
// before the key or click that opens it. The two object names used most often are kept here as
// constants.
const QString kList = QStringLiteral("congregationListDialog");
const QString kEditor = QStringLiteral("congregationEditorDialog");

// Gives the rows in the order shown, so a comparison covers both the filter and the sorting.
QStringList rowsOf(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        out << list->item(i)->text();
    }
    return out;
}

// Nothing of the button's text is cut off.
bool fitsItsText(QPushButton* b) {
    // The "&" marks the Alt letter and is not drawn, so it is taken out before measuring: "&OK" is
    // measured as "OK". The text is a copy, and the button keeps its own.
    return b->width() >= b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&')));
}

} // namespace

class CongregationDialogsTest : public QObject {
    Q_OBJECT

private:
    // Owns the data folder and the document opened on it. The dialogs work on this document by
    // reference, so it lives until cleanup.
    std::unique_ptr<testing::FixtureDoc> f_;

private slots:
    // Runs before each test function. The tests add congregations and change the own one, so they
    // must not share a folder.
    void init() {
        f_ = std::make_unique<testing::FixtureDoc>();
        QVERIFY(f_->created());
    }
    void cleanup() { f_.reset(); }

    void searchingAndEditingWritesTheRecord() {
        bool listRan = false;
        bool editorRan = false;
        whenDialog(kList, [&](QWidget* d) {
            listRan = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Versammlung auswählen "));
            auto* list = child<QListWidget>(d, "congregationList");
            QCOMPARE(d->focusWidget(), list);
            QCOMPARE(list->count(), 5);
            QCOMPARE(list->currentRow(), 0);
            auto* search = child<QLineEdit>(d, "searchEdit");
            typeText(search, QStringLiteral("sü"));
            QCOMPARE(rowsOf(list), QStringList{QStringLiteral("Köln-Süd")});
            testing::saveScreenshot(d, QStringLiteral("editors_congregation_list_search"));
            whenDialog(kEditor, [&](QWidget* e) {
                editorRan = true;
                QCOMPARE(e->windowTitle(), QStringLiteral("Köln-Süd"));
                auto* address = child<QLineEdit>(e, "address1Edit");
                QCOMPARE(address->text(), QStringLiteral("Bonner Straße 200"));
                QCOMPARE(address->maxLength(), 40);
                // Typing stops where the record ends.
                QCOMPARE(child<QLineEdit>(e, "nameEdit")->maxLength(), 48);
                QCOMPARE(child<QLineEdit>(e, "phone1Edit")->maxLength(), 14);
                QCOMPARE(child<QLineEdit>(e, "timeOddEdit")->maxLength(), 9);
                auto* day = child<QPushButton>(e, "weekdayOddButton");
                QCOMPARE(day->text(), QStringLiteral("Sonntag"));
                QTest::mouseClick(day, Qt::LeftButton);
                QCOMPARE(day->text(), QStringLiteral("Montag"));
                QVERIFY(!child<QPushButton>(e, "brothersButton")->isVisible());
                QVERIFY(!child<QPushButton>(e, "createButton")->isVisible());
                auto* circuit = child<QPushButton>(e, "circuitButton");
                QCOMPARE(circuit->text(), QStringLiteral("&Kreis - NRW 12"));
                QVERIFY(child<QPushButton>(e, "forwardButton")->isVisible());
                address->selectAll();
                typeText(address, QStringLiteral("Äußere Ringstraße 1"));
                testing::saveScreenshot(e, QStringLiteral("editors_congregation_editor"));
                QTest::keyClick(address, Qt::Key_Return);
            });
            QTest::keyClick(list, Qt::Key_Return);
            QCOMPARE(d->focusWidget(), list);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ui::runCongregationList(nullptr, f_->doc());
        QVERIFY(listRan);
        QVERIFY(editorRan);
        const auto r = f_->records<data::CongregationRecord>("cong.dat")[2];
        QCOMPARE(QString::fromStdString(r.name), QStringLiteral("Köln-Süd"));
        QCOMPARE(QString::fromStdString(r.address1), QStringLiteral("Äußere Ringstraße 1"));
        QCOMPARE(r.weekdayOdd, std::uint8_t{1});
    }

    void typeAheadJumpsAndAltKeysReachTheButtons() {
        bool ran = false;
        bool editorRan = false;
        whenDialog(kList, [&](QWidget* d) {
            ran = true;
            auto* list = child<QListWidget>(d, "congregationList");
            QTest::keyClicks(list, QStringLiteral("eu"));
            QCOMPARE(list->currentItem()->text(), QStringLiteral("Euskirchen"));
            typeText(list, QStringLiteral("Kö"));
            QCOMPARE(list->currentItem()->text(), QStringLiteral("Köln-Süd"));
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(list->currentItem()->text(), QStringLiteral("Siegburg"));
            whenDialog(kEditor, [&](QWidget* e) {
                editorRan = true;
                QCOMPARE(e->windowTitle(), QStringLiteral("Siegburg"));
                auto* forward = child<QPushButton>(e, "forwardButton");
                auto* back = child<QPushButton>(e, "backButton");
                QCOMPARE(forward->shortcut(), QKeySequence(Qt::ALT | Qt::Key_V));
                QCOMPARE(back->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Z));
                // qWaitForWindowActive() counts the editor active while the list it belongs to
                // still is, but its shortcuts work only once it is the active window itself;
                // and a mnemonic clicks its button a moment later, as a click is shown.
                QTRY_VERIFY(e->isActiveWindow());
                QTest::keyClick(e, Qt::Key_V, Qt::AltModifier);
                QTRY_COMPARE(e->windowTitle(), QStringLiteral("Bonn-Beuel"));
                QTest::keyClick(e, Qt::Key_Z, Qt::AltModifier);
                QTRY_COMPARE(e->windowTitle(), QStringLiteral("Siegburg"));
                QTest::mouseClick(back, Qt::LeftButton);
                QCOMPARE(e->windowTitle(), QStringLiteral("Köln-Süd"));
                QTest::keyClick(e, Qt::Key_Escape);
            });
            QVERIFY(QTest::qWaitForWindowActive(d));
            // A mnemonic clicks its button a moment later, as a click is shown.
            QTest::keyClick(list, Qt::Key_B, Qt::AltModifier);
            QTRY_VERIFY(editorRan);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ui::runCongregationList(nullptr, f_->doc());
        QVERIFY(ran);
    }

    void addingALongNameWithUmlauts() {
        const QString longName =
            QStringLiteral("Großgemeinde Müllheim-Überlingen-Südöstliche Außenbezirke Nord");
        bool ran = false;
        whenDialog(kList, [&](QWidget* d) {
            whenDialog(kEditor, [&](QWidget* e) {
                ran = true;
                QCOMPARE(e->windowTitle(), QStringLiteral("Neue Versammlung"));
                auto* name = child<QLineEdit>(e, "nameEdit");
                QCOMPARE(e->focusWidget(), name);
                auto* create = child<QPushButton>(e, "createButton");
                typeText(name, QStringLiteral("Gr"));
                QVERIFY(!create->isVisible());
                typeText(name, longName.mid(2));
                QCOMPARE(name->text(), longName.left(48));
                QVERIFY(create->isVisible());
                QVERIFY(!child<QPushButton>(e, "deleteButton")->isVisible());
                QTest::mouseClick(create, Qt::LeftButton);
                QCOMPARE(e->windowTitle(), longName.left(48));
                QVERIFY(!create->isVisible());
                QVERIFY(child<QPushButton>(e, "circuitButton")->isVisible());
                testing::saveScreenshot(e, QStringLiteral("editors_congregation_editor_long"));
                for (auto* b : e->findChildren<QPushButton*>()) {
                    if (b->isVisible()) {
                        QVERIFY2(fitsItsText(b), qPrintable(b->objectName()));
                    }
                }
                QTest::keyClick(e, Qt::Key_Escape);
            });
            QTest::mouseClick(child<QPushButton>(d, "addButton"), Qt::LeftButton);
            auto* list = child<QListWidget>(d, "congregationList");
            QCOMPARE(list->count(), 6);
            QCOMPARE(list->currentItem()->text(), longName.left(48));
            testing::saveScreenshot(d, QStringLiteral("editors_congregation_list"));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ui::runCongregationList(nullptr, f_->doc());
        QVERIFY(ran);
        const auto records = f_->records<data::CongregationRecord>("cong.dat");
        QCOMPARE(records.size(), std::size_t{7});
        QCOMPARE(QString::fromStdString(records[6].name), longName.left(48));
    }

    void theLongestNameFitsTheListAtItsOpeningWidth() {
        data::CongregationRecord record;
        record.name = "Wuppertal-Wichlinghausen-Nord Mühlenweg Wolfsmühl"; // 48 characters
        QVERIFY(f_->doc().storeCongregation(record, std::nullopt) != 0);
        bool ran = false;
        whenDialog(kList, [&](QWidget* d) {
            ran = true;
            auto* list = child<QListWidget>(d, "congregationList");
            QCOMPARE(list->count(), 6);
            const int textMargin =
                2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
            for (int i = 0; i < list->count(); ++i) {
                const QString name = list->item(i)->text();
                const int needed = list->fontMetrics().horizontalAdvance(name) + textMargin;
                QVERIFY2(list->viewport()->width() >= needed, qPrintable(name));
            }
            testing::saveScreenshot(d, QStringLiteral("editors_congregation_list_longest"));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ui::runCongregationList(nullptr, f_->doc());
        QVERIFY(ran);
    }

    void brothersAndOfficersGoThroughTheGivenFunctions() {
        std::vector<std::uint16_t> brotherLists;
        std::vector<std::string> officerTitles;
        // The hooks take the place of the brother list and the officer chooser and note what they
        // were called with. The second answers 8, the key of Frank Jäger. They hold references to
        // the vectors above, which outlive the editor.
        ui::CongregationHooks hooks{
            [&](std::uint16_t key) { brotherLists.push_back(key); },
            [&](const editors::OfficerRequest& r) -> std::optional<std::uint16_t> {
                officerTitles.push_back(r.title);
                return std::uint16_t{8};
            }};
        bool ran = false;
        whenDialog(kEditor, [&](QWidget* e) {
            ran = true;
            auto* brothers = child<QPushButton>(e, "brothersButton");
            QVERIFY(brothers->isVisible());
            QCOMPARE(brothers->text(), QStringLiteral("&Brüder ( 3 )"));
            auto* talk = child<QPushButton>(e, "talkCoordinatorButton");
            QVERIFY(talk->isVisible());
            QCOMPARE(talk->text(), QStringLiteral("Vor&tragskoordinator - Klaus Öztürk"));
            // The hook answers inside this click, so the button shows the new name right after it.
            QTest::mouseClick(child<QPushButton>(e, "eldersCoordinatorButton"), Qt::LeftButton);
            QCOMPARE(child<QPushButton>(e, "eldersCoordinatorButton")->text(),
                     QStringLiteral("Koordinator der &Ältestenschaft - Frank Jäger"));
            QTest::mouseClick(brothers, Qt::LeftButton);
            testing::saveScreenshot(e, QStringLiteral("editors_congregation_editor_officers"));
            for (auto* b : e->findChildren<QPushButton*>()) {
                if (b->isVisible()) {
                    QVERIFY2(fitsItsText(b), qPrintable(b->objectName()));
                }
            }
            QTest::mouseClick(child<QPushButton>(e, "okButton"), Qt::LeftButton);
        });
        // Key 2 is Köln-Süd, which has three brothers. Passing hooks is what makes the brothers
        // button visible here.
        QVERIFY(ui::editCongregation(nullptr, f_->doc(), 2, hooks));
        QVERIFY(ran);
        // Comparing whole vectors also checks the number of calls: one for the brothers of
        // congregation 2 and one for the officer.
        QCOMPARE(brotherLists, std::vector<std::uint16_t>{2});
        QCOMPARE(officerTitles, std::vector<std::string>{"Wähle Koordinator der Ältestenschaft"});
        QCOMPARE(f_->records<data::CongregationRecord>("cong.dat")[2].eldersCoordinatorKey,
                 std::uint16_t{8});
    }

    // Officers with the longest names and address lines filled to their end stay readable.
    void longOfficerNamesAndFullFieldsAreShownWhole() {
        auto& brothers = f_->doc().brothers();
        for (const std::uint16_t key : {6, 7, 8}) {
            const auto index = brothers.findByKey(key);
            auto stored = brothers.readRecord(index);
            stored.record.firstName = "Hans-Jürgen Ödön" + std::to_string(key).substr(0, 1);
            stored.record.lastName = "Großkopf-Überlände";
            QVERIFY(brothers.writeRecord(stored.slot, stored.record));
            brothers.fillEntry(index, stored.slot, stored.record);
        }
        auto& congregations = f_->doc().congregations();
        const int at = congregations.findByKey(2);
        QVERIFY(at > 0);
        auto record = congregations.readRecord(static_cast<std::size_t>(at - 1)).record;
        record.name = "Großgemeinde Müllheim-Überlingen-Südöstliche Au";
        record.address1 = "Äußere Müllheimer Landstraße 112 b, Hofä";
        record.address2 = "79379 Müllheim-Südöstliche Außenbezirkeö";
        record.phone1 = "07631 12345678";
        record.eldersCoordinatorKey = 8;
        record.secretaryKey = 7;
        QVERIFY(f_->doc().storeCongregation(record, static_cast<std::size_t>(at - 1)) != 0);
        bool ran = false;
        whenDialog(kEditor, [&](QWidget* e) {
            ran = true;
            QVERIFY(QTest::qWaitForWindowExposed(e));
            QVERIFY(child<QPushButton>(e, "secretaryButton")->isVisible());
            for (auto* b : e->findChildren<QPushButton*>()) {
                if (b->isVisible()) {
                    QVERIFY2(fitsItsText(b), qPrintable(b->objectName()));
                }
            }
            for (auto* l : e->findChildren<QLineEdit*>()) {
                QVERIFY2(l->width() > l->fontMetrics().horizontalAdvance(l->text()),
                         qPrintable(l->objectName()));
            }
            testing::saveScreenshot(e, QStringLiteral("editors_congregation_editor_long_officers"));
            QTest::keyClick(e, Qt::Key_Escape);
        });
        ui::CongregationHooks hooks{
            [](std::uint16_t) {},
            [](const editors::OfficerRequest&) { return std::optional<std::uint16_t>{}; }};
        QVERIFY(!ui::editCongregation(nullptr, f_->doc(), 2, hooks));
        QVERIFY(ran);
    }

    void choiceModeReturnsTheChosenKey() {
        whenDialog(kList, [&](QWidget* d) {
            auto* ok = child<QPushButton>(d, "editButton");
            QCOMPARE(ok->text(), QStringLiteral("&OK"));
            auto* list = child<QListWidget>(d, "congregationList");
            // The key passed in, 3, sets the starting row. Up then moves to Köln-Süd, so the
            // returned 2 is the choice and not the value passed in.
            QCOMPARE(list->currentItem()->text(), QStringLiteral("Siegburg"));
            QTest::keyClick(list, Qt::Key_Up);
            QTest::keyClick(list, Qt::Key_Return);
        });
        QCOMPARE(ui::chooseCongregation(nullptr, f_->doc(), 3), std::optional<std::uint16_t>(2));

        // A handler serves one showing of the dialog, so the second run needs its own. Escape
        // gives no key at all, not the preselected 3.
        whenDialog(kList, [&](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QCOMPARE(ui::chooseCongregation(nullptr, f_->doc(), 3), std::nullopt);
    }

    void ourCongregationLeadsToTheHostsAndTheEditor() {
        bool ran = false;
        whenDialog(QStringLiteral("ourCongregationDialog"), [&](QWidget* d) {
            ran = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Bonn-Beuel"));
            QCOMPARE(child<QPushButton>(d, "chooseButton")->text(),
                     QStringLiteral("&Wechsel Versammlung"));
            QVERIFY(!child<QPushButton>(d, "outgoingButton")->isVisible());
            auto* hosts = child<QPushButton>(d, "hostsButton");
            QVERIFY(hosts->isVisible() && hosts->isEnabled());
            QCOMPARE(hosts->text(), QStringLiteral("&Bewirtung  ( 3 )"));
            auto* exportButton = child<QPushButton>(d, "exportButton");
            QVERIFY(exportButton->isVisible());
            QVERIFY(exportButton->isEnabled());
            testing::saveScreenshot(d, QStringLiteral("editors_our_congregation"));
            whenDialog(QStringLiteral("nameListDialog"), [](QWidget* h) {
                QCOMPARE(h->windowTitle(), QStringLiteral("Bewirtung"));
                QTest::keyClick(h, Qt::Key_Escape);
            });
            QTest::mouseClick(hosts, Qt::LeftButton);
            whenDialog(kEditor, [](QWidget* e) {
                QCOMPARE(e->windowTitle(), QStringLiteral("Bonn-Beuel"));
                QVERIFY(!child<QLineEdit>(e, "nameEdit")->isEnabled());
                QVERIFY(!child<QPushButton>(e, "forwardButton")->isVisible());
                QVERIFY(!child<QPushButton>(e, "deleteButton")->isVisible());
                QTest::keyClick(e, Qt::Key_Escape);
            });
            QTest::mouseClick(child<QPushButton>(d, "editButton"), Qt::LeftButton);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        ui::runOurCongregation(nullptr, f_->doc());
        QVERIFY(ran);
    }

    void withoutOwnCongregationOnlyTheChoiceWorks() {
        QVERIFY(f_->doc().setOwnCongregation(0));
        bool ran = false;
        whenDialog(QStringLiteral("ourCongregationDialog"), [&](QWidget* d) {
            ran = true;
            // Not the program's name, as for a window without a title.
            QCOMPARE(d->windowTitle(), QStringLiteral("Unsere Versammlung"));
            auto* choose = child<QPushButton>(d, "chooseButton");
            QCOMPARE(choose->text(), QStringLiteral("&Wähle Versammlung"));
            QVERIFY(!child<QPushButton>(d, "hostsButton")->isEnabled());
            QVERIFY(!child<QPushButton>(d, "editButton")->isEnabled());
            whenDialog(kList, [](QWidget* l) {
                auto* list = child<QListWidget>(l, "congregationList");
                QCOMPARE(list->currentRow(), 0);
                QTest::keyClick(list, Qt::Key_End);
                QTest::keyClick(list, Qt::Key_Return);
            });
            QTest::mouseClick(choose, Qt::LeftButton);
            QCOMPARE(d->windowTitle(), QStringLiteral("Siegburg"));
            QCOMPARE(choose->text(), QStringLiteral("&Wechsel Versammlung"));
            QVERIFY(child<QPushButton>(d, "editButton")->isEnabled());
            QTest::keyClick(d, Qt::Key_Return);
        });
        ui::runOurCongregation(nullptr, f_->doc());
        QVERIFY(ran);
        QCOMPARE(f_->doc().ownCongregation(), 3u);
        QVERIFY(f_->dir().readText("zelvod.INI").find("Number=3") != std::string::npos);
    }

    void pickerFiltersByCircuit() {
        bool ran = false;
        whenDialog(QStringLiteral("congregationPickerDialog"), [&](QWidget* d) {
            ran = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Wähle Versammlung"));
            auto* combo = child<QComboBox>(d, "circuitCombo");
            QVERIFY(combo->isVisible());
            QCOMPARE(combo->itemText(0), QStringLiteral("Alle Kreise"));
            auto* list = child<QListWidget>(d, "congregationList");
            // The five congregations and the entry for all of them, which stays at the top when a
            // circuit is chosen.
            QCOMPARE(list->count(), 6);
            QCOMPARE(list->item(0)->text(), QStringLiteral("Alle Versammlungen"));
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Down); // "NRW 12"
            QCOMPARE(rowsOf(list),
                     (QStringList{QStringLiteral("Alle Versammlungen"),
                                  QStringLiteral("Bonn-Beuel"), QStringLiteral("Köln-Süd")}));
            testing::saveScreenshot(d, QStringLiteral("editors_congregation_picker"));
            list->setFocus();
            // End goes to the last row of the filtered list, Köln-Süd, so the result is key 2. In
            // the full list the last row would be Siegburg with key 3.
            QTest::keyClick(list, Qt::Key_End);
            QTest::keyClick(list, Qt::Key_Return);
        });
        // The picker changes this variable: it goes in as 0 and comes back as the circuit chosen
        // in the box, beside the returned congregation key.
        std::uint16_t circuit = 0;
        QCOMPARE(ui::pickCongregation(nullptr, f_->doc(), editors::PickerMode::Any, circuit),
                 std::optional<std::uint16_t>(2));
        QVERIFY(ran);
        QCOMPARE(circuit, std::uint16_t{30001});
    }
};

// Provides main with a QApplication and runs the private slots as tests. The .moc file is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(CongregationDialogsTest)
#include "editors_congregation_test.moc"
