// The rotation pages "Vorsitz", "Bewirtung" and "Wachtturm-Leser" inside the planning console
// and on their own, the duty list chooser, and the duty buttons of "Unsere Versammlung".
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "editors/our_congregation_model.hpp"
#include "planning/planning_fixture.hpp"
#include "planning/rotation_support.hpp"
#include "support/dialog_driver.hpp"
#include "support/fake_planning_dialogs.hpp"
#include "support/mnemonics.hpp"
#include "support/screenshot.hpp"
#include "ui/editors/editor_links.hpp"
#include "ui/editors/our_congregation_dialog.hpp"
#include "ui/planning/duty_list_chooser_dialog.hpp"
#include "ui/planning/planning_console.hpp"
#include "ui/planning/rotation_page.hpp"

using namespace zelvo;
using planning::PageSlot;
using planning::RotationPage;
using testing::child;
using testing::kAndreas;
using testing::kJuergen;
using testing::kStefan;

namespace {

constexpr std::size_t kDutyByte = 201;

// The planning folder with duties, a brother with long names and some unavailable weeks.
void prepare(testing::PlanningDoc& p) {
    data::SpeakerRecord longName;
    longName.firstName = "Maximilian-Jörg";
    longName.lastName = "Oberhäußer-Grünwald";
    longName.congregationKey = testing::kOwnCongregation;
    p.doc().brothers().add(longName, {});
    p.doc().sortBrothers();
    p.doc().rebuildHomeList();
    testing::giveDuties(p.doc(), {kStefan, kJuergen, kAndreas},
                        data::kDutyChairman | data::kDutyReader);
    for (const auto& h : p.doc().homeBrothers().entries()) {
        if (h.key != kStefan && h.key != kJuergen && h.key != kAndreas) {
            testing::giveDuties(p.doc(), {h.key}, data::kDutyChairman);
        }
    }
    p.doc().setFirstShownWeek(p.current());
}

unsigned rowWeek(testing::PlanningDoc& p, int row) {
    return p.current() - 1 + static_cast<unsigned>(row);
}

QStringList tabTitles(ui::CTabSchedule& console) {
    QStringList titles;
    for (int t = 0; t < console.tabs()->count(); ++t) {
        titles << console.tabs()->tabText(t);
    }
    return titles;
}

} // namespace

class RotationPagesTest : public QObject {
    Q_OBJECT

private slots:
    void theConsoleHasThePagesItsSettingsAllow() {
        {
            testing::PlanningDoc p;
            ui::CTabSchedule console(p.doc(), p.prompt());
            QCOMPARE(
                tabTitles(console),
                (QStringList{QStringLiteral("Zusammenfassung"), QStringLiteral("Unsere Vorträge"),
                             QStringLiteral("Vorsitz"), QStringLiteral("Bewirtung"),
                             QStringLiteral("Wachtturm-Leser"), QStringLiteral("Auswärtige Redner"),
                             QStringLiteral("Kongresse, Dienstwochen, etc")}));
        }
        {
            testing::PlanningDoc p({.planHospitality = false, .planReader = false});
            ui::CTabSchedule console(p.doc(), p.prompt());
            QCOMPARE(
                tabTitles(console),
                (QStringList{QStringLiteral("Zusammenfassung"), QStringLiteral("Unsere Vorträge"),
                             QStringLiteral("Vorsitz"), QStringLiteral("Auswärtige Redner"),
                             QStringLiteral("Kongresse, Dienstwochen, etc")}));
        }
    }

    void chairmanPageInTheConsoleByKeyboard() {
        testing::PlanningDoc p;
        prepare(p);
        p.unavailable(kJuergen, rowWeek(p, 1));
        p.week(rowWeek(p, 4)).flags = data::kWeekConvention;
        p.unavailable(kStefan, rowWeek(p, 5));
        ui::CTabSchedule console(p.doc(), p.prompt());
        console.selectStartPage(2);
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
        auto* page = qobject_cast<ui::RotationPageWidget*>(console.tabs()->currentWidget());
        QVERIFY(page != nullptr);
        QCOMPARE(page->objectName(), QStringLiteral("chairmanPage"));
        auto* list = child<QListWidget>(page, "weekList");
        QCOMPARE(list->count(), 26);
        QCOMPARE(list->item(4)->text(), QStringLiteral("Jan 17. 2027\t  Kongress"));
        QCOMPARE(list->item(4)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Jan 17. 2027, Kongress"));
        QCOMPARE(child<QLabel>(page, "dutyHeadingLabel")->text(), QStringLiteral("Vorsitz"));

        // "Automatisch" on the fourth week fills the first four.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(page->model().selectedRow(), 3);
        auto* autoButton = child<QPushButton>(page, "autoButton");
        QCOMPARE(autoButton->text(), QStringLiteral("&Automatisch Dez 20 - Jan 10"));
        QCOMPARE(autoButton->accessibleName(), QStringLiteral("Automatisch Dez 20 - Jan 10"));
        QApplication::setActiveWindow(&console);
        QTest::keyClick(list, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(p.week(rowWeek(p, 3)).chairman != 0);
        for (int r = 0; r < 4; ++r) {
            QVERIFY(p.week(rowWeek(p, r)).chairman != 0);
        }
        QVERIFY(p.week(rowWeek(p, 1)).chairman != kJuergen);
        // The next open week is the one after the convention week.
        QCOMPARE(list->currentRow(), 5);
        QVERIFY(child<QPushButton>(page, "manualButton")->isVisible());
        // Tab from the list through the page's buttons to the console's.
        QCOMPARE(testing::tabWalk(5),
                 (QStringList{QStringLiteral("manualButton"), QStringLiteral("autoButton"),
                              QStringLiteral("editButton"), QStringLiteral("okButton"),
                              QStringLiteral("cancelButton")}));
        list->setFocus();

        // The convention week hides its buttons.
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(page->model().selectedRow(), 4);
        QVERIFY(!autoButton->isVisible());
        QVERIFY(!child<QPushButton>(page, "manualButton")->isVisible());

        // Enter opens the duty list chooser for the week; Down and Enter choose in it.
        QTest::keyClick(list, Qt::Key_Down);
        bool opened = false;
        testing::whenDialog(QStringLiteral("dutyListChooser"), [&](QWidget* d) {
            opened = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Vorsitzender"));
            auto* brothers = child<QListWidget>(d, "brotherList");
            QCOMPARE(brothers->count(), 4);
            QCOMPARE(brothers->item(0)->text(), QStringLiteral("* Groß, Stefan"));
            QVERIFY(child<QLabel>(d, "unavailableLabel")->isVisible());
            QCOMPARE(child<QPushButton>(d, "okButton")->text(), QStringLiteral("&OK"));
            QVERIFY(testing::clashingMnemonics(d).isEmpty());
            QCOMPARE(testing::tabWalk(4),
                     (QStringList{QStringLiteral("switchButton"), QStringLiteral("okButton"),
                                  QStringLiteral("cancelButton"), QStringLiteral("brotherList")}));
            QCoreApplication::sendPostedEvents();
            testing::saveScreenshot(d, QStringLiteral("duty_list_chooser_week"));
            QTest::keyClick(brothers, Qt::Key_Home);
            QTest::keyClick(brothers, Qt::Key_Down);
            QCOMPARE(brothers->currentItem()->text(), QStringLiteral("Müller, Jürgen"));
            QTest::keyClick(brothers, Qt::Key_Return);
        });
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(opened);
        QVERIFY(console.isVisible());
        QCOMPARE(int(p.week(rowWeek(p, 5)).chairman), int(kJuergen));
        QCoreApplication::sendPostedEvents();
        testing::saveScreenshot(&console, QStringLiteral("rotation_chairman_page"));

        // OK of the console writes the schedule.
        QTest::mouseClick(child<QPushButton>(&console, "okButton"), Qt::LeftButton);
        p.doc().reloadSchedule();
        QCOMPARE(int(p.week(rowWeek(p, 5)).chairman), int(kJuergen));
    }

    void hostAndReaderPagesInTheConsoleOpenTheirChoosers() {
        testing::PlanningDoc p;
        prepare(p);
        const std::uint16_t second = testing::addHost(p, "Zimmermann");
        {
            // Page index 3 is "Bewirtung": Enter on a week opens the host list.
            ui::CTabSchedule console(p.doc(), p.prompt());
            console.selectStartPage(3);
            console.show();
            QVERIFY(QTest::qWaitForWindowExposed(&console));
            QWidget* page = console.tabs()->currentWidget();
            QCOMPARE(page->objectName(), QStringLiteral("hospitalityPage"));
            auto* list = child<QListWidget>(page, "weekList");
            list->setFocus();
            bool opened = false;
            testing::whenDialog(QStringLiteral("nameListDialog"), [&](QWidget* d) {
                opened = true;
                auto* hosts = child<QListWidget>(d, "nameList");
                QCOMPARE(hosts->count(), 2);
                hosts->setCurrentRow(1);
                QTest::mouseClick(child<QPushButton>(d, "okButton"), Qt::LeftButton);
            });
            QTest::keyClick(list, Qt::Key_Return);
            QVERIFY(opened);
            QVERIFY(console.isVisible());
            QCOMPARE(int(p.week(rowWeek(p, 0)).host), int(second));
            QCOMPARE(list->item(0)->text(), QStringLiteral("Dez 20. 2026\t  Zimmermann"));
            console.reject();
        }
        QCOMPARE(int(p.week(rowWeek(p, 0)).host), 0);
        {
            // Page index 4 is "Wachtturm-Leser"; "Manuelle Auswahl" opens the readers' list.
            ui::CTabSchedule console(p.doc(), p.prompt());
            console.selectStartPage(4);
            console.show();
            QVERIFY(QTest::qWaitForWindowExposed(&console));
            QWidget* page = console.tabs()->currentWidget();
            QCOMPARE(page->objectName(), QStringLiteral("readerPage"));
            bool opened = false;
            testing::whenDialog(QStringLiteral("dutyListChooser"), [&](QWidget* d) {
                opened = true;
                QCOMPARE(d->windowTitle(), QStringLiteral("Leser"));
                QCOMPARE(child<QListWidget>(d, "brotherList")->count(), 3);
                QTest::keyClick(d, Qt::Key_Escape);
            });
            QTest::mouseClick(child<QPushButton>(page, "manualButton"), Qt::LeftButton);
            QVERIFY(opened);
            QCOMPARE(int(p.week(rowWeek(p, 0)).reader), 0);
            console.reject();
        }
    }

    void pageOnItsOwnWithTheFakeDialogs() {
        testing::PlanningDoc p;
        prepare(p);
        p.week(rowWeek(p, 0)).chairman = kStefan;
        p.unavailable(kStefan, rowWeek(p, 0));
        p.week(rowWeek(p, 2)).chairman = kAndreas;
        p.week(rowWeek(p, 2)).speaker = kAndreas;
        testing::FakePlanningDialogs dialogs;
        ui::RotationPageWidget page(p.doc(), dialogs, RotationPage::Chairman);
        page.resize(760, 520);
        page.model().initialise();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* list = child<QListWidget>(&page, "weekList");
        auto* legend = child<QLabel>(&page, "legendLabel");
        auto* problem = child<QLabel>(&page, "problemLabel");
        QVERIFY(legend->isVisible());
        QVERIFY(problem->isVisible());
        QCOMPARE(page.model().selectedRow(), 1);

        // A click on the unavailable chairman's week puts his details in the legend.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QCOMPARE(legend->text(),
                 QStringLiteral("Stefan Groß - Nicht verfügbar - Dezember 20. 2026"));
        auto* exchange = child<QPushButton>(&page, "exchangeButton");
        QCOMPARE(exchange->text(), QStringLiteral("W&echsel Stefan Groß"));
        QCOMPARE(child<QPushButton>(&page, "autoButton")->text(),
                 QStringLiteral("&Zurücksetzen Dez 20"));
        QVERIFY(testing::clashingMnemonics(&page).isEmpty());
        QCoreApplication::sendPostedEvents();
        testing::saveScreenshot(&page, QStringLiteral("rotation_chairman_markers"));

        // Wechsel (Alt+E) with the week of Weiß.
        QApplication::setActiveWindow(&page);
        QTest::keyClick(list, Qt::Key_E, Qt::AltModifier);
        auto* prompt = child<QLabel>(&page, "exchangePromptLabel");
        QTRY_VERIFY(prompt->isVisible());
        QCOMPARE(exchange->text(), QStringLiteral("Abbr&echen Wechsel"));
        QVERIFY(!child<QPushButton>(&page, "manualButton")->isVisible());
        QCoreApplication::sendPostedEvents();
        testing::saveScreenshot(&page, QStringLiteral("rotation_chairman_exchange"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        QCOMPARE(int(p.week(rowWeek(p, 0)).chairman), int(kAndreas));
        QCOMPARE(int(p.week(rowWeek(p, 2)).chairman), int(kStefan));
        QVERIFY(!prompt->isVisible());

        // A double click asks the duty list for the week.
        dialogs.dutyListBrother = kJuergen;
        const QRect row7 = list->visualItemRect(list->item(7));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row7.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row7.center());
        QVERIFY(!dialogs.dutyListRequests.empty());
        QCOMPARE(dialogs.dutyListRequests.back().weekIndex, rowWeek(p, 7));
        QCOMPARE(int(p.week(rowWeek(p, 7)).chairman), int(kJuergen));
    }

    void readerAndHostPages() {
        testing::PlanningDoc p;
        prepare(p);
        const std::uint16_t hidden = testing::addHost(p, "~Schäfer-Löwenstein");
        p.week(rowWeek(p, 1)).flags = data::kWeekServiceWeek;
        testing::FakePlanningDialogs dialogs;

        ui::RotationPageWidget reader(p.doc(), dialogs, RotationPage::Reader);
        reader.resize(760, 520);
        reader.model().initialise();
        reader.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reader));
        QCOMPARE(reader.objectName(), QStringLiteral("readerPage"));
        auto* list = child<QListWidget>(&reader, "weekList");
        QCOMPARE(list->item(1)->text(), QStringLiteral("Dez 27. 2026\t  Dienstwoche"));
        list->setCurrentRow(3);
        QTest::mouseClick(child<QPushButton>(&reader, "autoButton"), Qt::LeftButton);
        QCOMPARE(int(p.week(rowWeek(p, 1)).reader), 0);
        QVERIFY(p.week(rowWeek(p, 3)).reader != 0);
        QCoreApplication::sendPostedEvents();
        testing::saveScreenshot(&reader, QStringLiteral("rotation_reader_page"));

        ui::RotationPageWidget host(p.doc(), dialogs, RotationPage::Hospitality);
        host.resize(760, 520);
        host.model().initialise();
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(!child<QPushButton>(&host, "exchangeButton")->isVisible());
        QVERIFY(!child<QLabel>(&host, "legendLabel")->isVisible());
        dialogs.host = hidden;
        auto* hostList = child<QListWidget>(&host, "weekList");
        hostList->setFocus();
        hostList->setCurrentRow(0);
        QTest::keyClick(hostList, Qt::Key_Return);
        QCOMPARE(dialogs.calls.back(), std::string("chooseHost 0"));
        QCOMPARE(int(p.week(rowWeek(p, 0)).host), int(hidden));
        QCOMPARE(hostList->item(0)->text(), QStringLiteral("Dez 20. 2026\t  Schäfer-Löwenstein"));
        QCoreApplication::sendPostedEvents();
        testing::saveScreenshot(&host, QStringLiteral("rotation_host_page"));
    }

    void dutyListChooserEditsTheList() {
        testing::PlanningDoc p;
        prepare(p);
        p.doc().brothers().at(p.doc().brothers().findByKey(kAndreas)).flags |=
            data::kBrotherSuspended;
        ui::DutyListChooserDialog dialog(p.doc(), {4, 0, 0, false});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Leser"));
        auto* list = child<QListWidget>(&dialog, "brotherList");
        auto* toggle = child<QPushButton>(&dialog, "switchButton");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(2)->text(), QStringLiteral("* Weiß, Andreas (Suspendiert)"));
        QCOMPARE(toggle->text(), QStringLiteral("&Bearbeiten Liste"));

        QApplication::setActiveWindow(&dialog);
        QTest::keyClick(list, Qt::Key_B, Qt::AltModifier);
        QTRY_COMPARE(toggle->text(), QStringLiteral("&Liste ansehen"));
        QVERIFY(testing::clashingMnemonics(&dialog).isEmpty());
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->selectionMode(), QAbstractItemView::MultiSelection);
        QCOMPARE(list->selectedItems().size(), 3);
        QCoreApplication::sendPostedEvents();
        testing::saveScreenshot(&dialog, QStringLiteral("duty_list_chooser_edit"));
        // The long-named brother joins the readers, Groß leaves them.
        int longRow = -1;
        for (int r = 0; r < list->count(); ++r) {
            if (list->item(r)->text().startsWith(QStringLiteral("Oberhäußer"))) {
                longRow = r;
            }
        }
        QVERIFY(longRow >= 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(longRow)).center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(list->count(), 3);
        QVERIFY(!list->item(0)->text().contains(QStringLiteral("Groß")));

        const auto before = p.dir().read("speakers.dat");
        QTest::mouseClick(child<QPushButton>(&dialog, "okButton"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const auto after = p.dir().read("speakers.dat");
        QCOMPARE(after.size(), before.size());
        QCOMPARE(int(after[std::size_t{kStefan} * 256 + kDutyByte]), 0x04);
        QCOMPARE(int(after[std::size_t{kJuergen} * 256 + kDutyByte]), 0x14);
    }

    void ourCongregationOpensTheDutyLists() {
        testing::PlanningDoc p;
        prepare(p);
        editors::OurCongregationModel model(p.doc());
        ui::OurCongregationDialog dialog(model, p.doc(), ui::ourCongregationHooks(nullptr, p.doc()),
                                         nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* chairman = child<QPushButton>(&dialog, "chairmanButton");
        auto* outgoing = child<QPushButton>(&dialog, "outgoingButton");
        auto* reader = child<QPushButton>(&dialog, "readerButton");
        QVERIFY(chairman->isVisible() && outgoing->isVisible() && reader->isVisible());
        QCOMPARE(chairman->text().remove(QLatin1Char('&')), QStringLiteral("Vorsitzender  ( 4 )"));
        QCoreApplication::sendPostedEvents();
        testing::saveScreenshot(&dialog, QStringLiteral("our_congregation_duties"));

        // "Vortragsredner außerhalb": Weiß is put on the list.
        testing::whenDialog(QStringLiteral("dutyListChooser"), [&](QWidget* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Vortragsredner außerhalb"));
            auto* list = child<QListWidget>(d, "brotherList");
            QCOMPARE(list->count(), 0);
            QTest::mouseClick(child<QPushButton>(d, "switchButton"), Qt::LeftButton);
            for (int r = 0; r < list->count(); ++r) {
                if (list->item(r)->text() == QStringLiteral("Weiß, Andreas")) {
                    list->item(r)->setSelected(true);
                }
            }
            QTest::mouseClick(child<QPushButton>(d, "okButton"), Qt::LeftButton);
        });
        QTest::mouseClick(outgoing, Qt::LeftButton);
        QCOMPARE(outgoing->text().remove(QLatin1Char('&')),
                 QStringLiteral("Vortragsredner außerhalb  ( 1 )"));
        const auto bytes = p.dir().read("speakers.dat");
        QCOMPARE(int(bytes[std::size_t{kAndreas} * 256 + kDutyByte]), 0x16);
    }
};

QTEST_MAIN(RotationPagesTest)
#include "planning_rotation_test.moc"
