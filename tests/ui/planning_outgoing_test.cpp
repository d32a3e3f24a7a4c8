// The page "Auswärtige Redner" in the planning console on a copy of the fixture: keyboard use,
// the brother list behind "Bearbeiten", the talk list whose changes are written back, and the
// page with recorded choosers for the exchange and the dialogs it only asks for.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

#include "data/czv_doc.hpp"
#include "support/dialog_driver.hpp"
#include "support/fake_planning_dialogs.hpp"
#include "support/fixture_doc.hpp"
#include "support/list_driver.hpp"
#include "support/screenshot.hpp"
#include "ui/editors/pointer_lists.hpp"
#include "ui/planning/outgoing_page.hpp"
#include "ui/planning/planning_console.hpp"
#include "ui/planning/qt_planning_dialogs.hpp"

using namespace zelvo;
using planning::PageSlot;
using testing::child;

namespace {

// Keys of the fixture.
constexpr std::uint16_t kMueller = 1;
constexpr std::uint16_t kGross = 2;

// The page's rows: row 0 is the week that contains Friday 18 December 2026.
unsigned weekOfRow(const data::CZvDoc& doc, int row) {
    return doc.firstShownWeek() - 1 + static_cast<unsigned>(row);
}

QString spokenRow(QListWidget* list, int row) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    if (iface == nullptr || iface->tableInterface() == nullptr) {
        return {};
    }
    QAccessibleInterface* cell = iface->tableInterface()->cellAt(row, 0);
    return cell != nullptr ? cell->text(QAccessible::Name) : QString();
}

using zelvo::testing::clickRow;

// The console opened at the outgoing page.
struct OutgoingConsole {
    testing::FixtureDoc f;
    ui::CTabSchedule console{f.doc(), f.prompt()};
    ui::OutgoingPage* page = nullptr;

    bool open() {
        const auto index = console.model().pageIndex(PageSlot::Outgoing);
        if (!index) {
            return false;
        }
        console.selectStartPage(*index);
        console.show();
        if (!QTest::qWaitForWindowExposed(&console)) {
            return false;
        }
        page = child<ui::OutgoingPage>(&console, "outgoingPage");
        return page != nullptr && console.tabs()->currentWidget() == page;
    }
    data::WeekRecord& week(int row) { return f.doc().weeks().week(weekOfRow(f.doc(), row)); }
};

} // namespace

class PlanningOutgoingTest : public QObject {
    Q_OBJECT

private slots:
    void pageInTheConsoleByKeyboard() {
        OutgoingConsole c;
        QVERIFY(c.open());
        auto* weeks = c.page->weekList();
        auto* slotList = c.page->slotList();
        QCOMPARE(c.console.tabs()->tabText(c.console.tabs()->currentIndex()),
                 QStringLiteral("Auswärtige Redner"));
        QCOMPARE(weeks->count(), 26);
        // The first week without an outgoing speaker is selected: the top one.
        QCOMPARE(weeks->currentRow(), 0);
        QCOMPARE(slotList->count(), 0);
        QVERIFY(child<QPushButton>(c.page, "editButton")->isVisible());
        QVERIFY(!child<QPushButton>(c.page, "talkButton")->isVisible());

        const QString date1 =
            QString::fromStdString(c.f.doc().weekText(weekOfRow(c.f.doc(), 1) + 1, 0x1A));
        QCOMPARE(weeks->item(1)->text(),
                 date1 + QStringLiteral("\t55\tMichael Becker\tDüsseldorf-Nord"));
        QCOMPARE(spokenRow(weeks, 1),
                 date1 + QStringLiteral(", 55, Michael Becker, Düsseldorf-Nord"));
        QVERIFY(weeks->item(3)->text().endsWith(QStringLiteral("\t\tKongress")));
        QVERIFY(weeks->item(7)->text().endsWith(QStringLiteral("\t\tDienstwoche")));
        // Jürgen Müller is chairman of that week as well.
        QVERIFY(weeks->item(4)->text().contains(QStringLiteral("\t# Jürgen Müller (+...)\t")));
        auto* clash = child<QLabel>(c.page, "clashLabel");
        QVERIFY(clash->isVisible());
        QCOMPARE(clash->text(), QStringLiteral("# Planungsproblem"));

        weeks->setFocus();
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(weeks, Qt::Key_Down);
        }
        QCOMPARE(c.page->model().selectedRow(), 4);
        QCOMPARE(slotList->count(), 2);
        QVERIFY(slotList->item(0)->text().startsWith(QStringLiteral("Jürgen Müller - ")));
        QVERIFY(clash->text().endsWith(
            QStringLiteral("\nJürgen Müller\nVorsitzender - Redner außerhalb")));
        QCOMPARE(child<QPushButton>(c.page, "congregationButton")->accessibleName(),
                 QStringLiteral("Köln-Süd"));
        QVERIFY(child<QPushButton>(c.page, "contactButton")->isVisible());
        // Walking the weeks leaves the keyboard in the week list.
        QCOMPARE(QApplication::focusWidget(), weeks);
        testing::saveScreenshot(&c.console, QStringLiteral("planning_outgoing_page"));

        QTest::keyClick(weeks, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), slotList);
        QTest::keyClick(slotList, Qt::Key_Down);
        QCOMPARE(c.page->model().selectedSlot(), 1);
        QCOMPARE(child<QPushButton>(c.page, "talkButton")->accessibleName(),
                 QString::fromStdString(c.f.doc().talks().talkText(44, 0x03)));
        QCOMPARE(child<QPushButton>(c.page, "congregationButton")->accessibleName(),
                 QStringLiteral("Euskirchen"));

        // Alt+L: "Löschen" removes the selected slot.
        QApplication::setActiveWindow(&c.console);
        QTest::keyClick(slotList, Qt::Key_L, Qt::AltModifier);
        // A mnemonic clicks its button a moment later, as a click is shown.
        QTRY_COMPARE(c.week(4).outSpeaker[1], std::uint16_t{0});
        QCOMPARE(c.week(4).outSpeaker[0], kMueller);
        QCOMPARE(slotList->count(), 1);
        QCOMPARE(QApplication::focusWidget(), slotList);

        // Abbrechen forgets it.
        QTest::mouseClick(child<QPushButton>(&c.console, "cancelButton"), Qt::LeftButton);
        QCOMPARE(c.week(4).outSpeaker[1], kGross);
    }

    // The longest names with umlauts, a long talk title and the longest congregation name:
    // the slot list and the slot's buttons show them whole.
    void longNamesAreShownWhole() {
        OutgoingConsole c;
        auto& doc = c.f.doc();
        auto& brothers = doc.brothers();
        const auto index = brothers.findByKey(kMueller);
        auto stored = brothers.readRecord(index);
        stored.record.firstName = "Hans-Jürgen Ödön";
        stored.record.lastName = "Großkopf-Überlände";
        QVERIFY(brothers.writeRecord(stored.slot, stored.record));
        brothers.fillEntry(index, stored.slot, stored.record);
        auto& congregations = doc.congregations();
        const int at = congregations.findByKey(2);
        QVERIFY(at > 0);
        auto record = congregations.readRecord(static_cast<std::size_t>(at - 1)).record;
        record.name = "Großgemeinde Müllheim-Überlingen-Südöstliche Au";
        QVERIFY(doc.storeCongregation(record, static_cast<std::size_t>(at - 1)) != 0);
        const auto talk = doc.talks().find(25);
        QVERIFY(talk != data::TalkCatalogue::kNotFound);
        doc.talks().at(talk).title = "Wählen Sie Gottes Königreich über alle Güter der Welt";
        QVERIFY(c.open());
        auto* weeks = c.page->weekList();
        weeks->setFocus();
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(weeks, Qt::Key_Down);
        }
        auto* slotList = c.page->slotList();
        testing::saveScreenshot(&c.console, QStringLiteral("planning_outgoing_long_names"));
        // The row is cut at the list's edge; its tip names the congregation whole.
        QVERIFY(weeks->item(4)->toolTip().endsWith(
            QStringLiteral(", Großgemeinde Müllheim-Überlingen-Südöstliche Au")));
        QVERIFY(slotList->item(0)->text().startsWith(
            QStringLiteral("Hans-Jürgen Ödön Großkopf-Überlände - ")));
        // The entry wraps within the list rather than running out of view.
        const QRect entry = slotList->visualItemRect(slotList->item(0));
        QVERIFY(entry.right() <= slotList->viewport()->width());
        QVERIFY(entry.height() * entry.width() >=
                slotList->fontMetrics().horizontalAdvance(slotList->item(0)->text()) *
                    slotList->fontMetrics().height());
        for (auto* b : c.page->findChildren<QPushButton*>()) {
            if (b->isVisible()) {
                QVERIFY2(b->width() >=
                             b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))),
                         qPrintable(b->text()));
            }
        }
        // The talk's long title wraps within its button; the lists beside keep their room.
        auto* talkButton = child<QPushButton>(c.page, "talkButton");
        QCOMPARE(talkButton->accessibleName(),
                 QStringLiteral("Vortrag - Wählen Sie Gottes Königreich über alle Güter der Welt "
                                "( 25 ) "));
        auto* caption = talkButton->findChild<QLabel*>();
        QVERIFY(caption != nullptr);
        QVERIFY(caption->height() >= caption->heightForWidth(caption->width()));
        QVERIFY(talkButton->geometry().top() >= 0);
        QVERIFY(weeks->geometry().right() < slotList->geometry().left());
    }

    // "Bearbeiten" opens the brothers of the own congregation who speak elsewhere.
    void bearbeitenChoosesFromTheBrotherList() {
        OutgoingConsole c;
        QVERIFY(c.open());
        QString title;
        QStringList rows;
        testing::whenDialog(QStringLiteral("brotherListDialog"), [&](QWidget* d) {
            title = d->windowTitle();
            auto* list = child<QListView>(d, "brotherList");
            for (int i = 0; i < list->model()->rowCount(); ++i) {
                rows << list->model()->index(i, 0).data().toString();
            }
            const auto at = std::find_if(rows.begin(), rows.end(), [](const QString& r) {
                return r.startsWith(QStringLiteral("Stefan Groß"));
            });
            QVERIFY(at != rows.end());
            list->setCurrentIndex(list->model()->index(static_cast<int>(at - rows.begin()), 0));
            QTest::mouseClick(child<QPushButton>(d, "editButton"), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(c.page, "editButton"), Qt::LeftButton);

        QCOMPARE(title, QStringLiteral("Wähle Redner außerhalb"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(c.week(0).outSpeaker[0], kGross);
        QCOMPARE(c.page->slotList()->count(), 1);
        QVERIFY(c.page->slotList()->item(0)->text().startsWith(QStringLiteral("Stefan Groß")));
        QVERIFY(c.page->weekList()->item(0)->text().contains(QStringLiteral("Stefan Groß")));
        QCOMPARE(c.console.focusWidget(), c.page->slotList());
    }

    // The talk list may change the brother's talks on the way: they are written to his record
    // even when no talk is chosen.
    void talkOfBrotherWritesHisRecordBackEvenWhenCancelled() {
        testing::FixtureDoc f;
        ui::QtPlanningDialogs dialogs(f.doc(), f.prompt(), nullptr);
        bool opened = false;
        testing::whenDialog(QStringLiteral("talkListDialog"), [&](QWidget* list) {
            opened = true;
            auto* titles = child<QListWidget>(list, "talkList");
            QCOMPARE(titles->count(), 4); // talks 1, 12, 25, 101
            QCOMPARE(titles->currentRow(), 2);
            clickRow(titles, 0, true); // the grid of his talks
            auto* grid = child<ui::HoverList>(list, "talkGrid");
            QVERIFY(grid->isVisible());
            clickRow(grid, 1); // talk 2
            QTest::mouseClick(child<QPushButton>(list, "okButton"), Qt::LeftButton);
            QCOMPARE(titles->count(), 5);
            QTest::keyClick(list, Qt::Key_Escape);
        });
        QVERIFY(!dialogs.chooseTalkOfBrother(kMueller, 25).has_value());
        QVERIFY(opened);

        const auto& brothers = f.doc().brothers();
        QVERIFY(brothers.at(brothers.findByKey(kMueller)).talks.test(2));
        const auto stored = f.records<data::SpeakerRecord>("speakers.dat");
        QCOMPARE(stored.at(kMueller).key, kMueller);
        QVERIFY(stored.at(kMueller).talks.test(2));
        QVERIFY(stored.at(kMueller).talks.test(101));
        QCOMPARE(stored.at(kMueller).lastName, std::string("Müller"));

        // A brother who is gone opens nothing.
        QVERIFY(!dialogs.chooseTalkOfBrother(999, 0).has_value());
    }

    // "Zeige Verfügbarkeit" shows the brother's weeks without storing anything; the
    // congregation button opens the congregation list in choice mode.
    void availabilityInViewUseAndTheCongregationList() {
        testing::FixtureDoc f;
        ui::QtPlanningDialogs dialogs(f.doc(), f.prompt(), nullptr);
        bool shown = false;
        testing::whenDialog(QStringLiteral("availabilityDialog"), [&](QWidget* d) {
            shown = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Stefan Groß"));
            QVERIFY(!child<QPushButton>(d, "okButton")->isVisible());
            auto* close = child<QPushButton>(d, "cancelButton");
            QCOMPARE(close->text().remove(QLatin1Char('&')), QStringLiteral("Schließen"));
            QTest::mouseClick(close, Qt::LeftButton);
        });
        const auto marks = f.dir().read("blackout.dat");
        dialogs.showAvailability(kGross);
        QVERIFY(shown);
        QCOMPARE(f.dir().read("blackout.dat"), marks);

        QString title;
        testing::whenDialog(QStringLiteral("congregationListDialog"), [&](QWidget* d) {
            title = d->windowTitle();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QCOMPARE(dialogs.chooseCongregation(2), std::nullopt);
        QCOMPARE(title, QStringLiteral("Versammlung auswählen "));
    }

    // The exchange by mouse, with long names and umlauts, and the dialogs the page only asks
    // for, recorded.
    void exchangeAndRecordedDialogs() {
        testing::FixtureDoc f;
        auto& brothers = f.doc().brothers();
        auto stored = brothers.readRecord(brothers.findByKey(kMueller));
        stored.record.firstName = "Hans-Jürgen Ödön";
        stored.record.lastName = "Großkopf-Überländ";
        QVERIFY(brothers.writeRecord(stored.slot, stored.record));
        brothers.fillEntry(brothers.findByKey(kMueller), stored.slot, stored.record);
        f.doc().sortBrothers();

        testing::FakePlanningDialogs dialogs;
        ui::OutgoingPage page(f.doc(), dialogs);
        page.resize(900, 560);
        page.model().initialise();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* weeks = page.weekList();
        auto* slotList = page.slotList();

        clickRow(weeks, 4);
        QCOMPARE(slotList->item(0)->text(),
                 QStringLiteral("Hans-Jürgen Ödön Großkopf-Überländ - Sonntag"));
        QTest::mouseClick(child<QPushButton>(&page, "talkButton"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(&page, "contactButton"), Qt::LeftButton);
        QCOMPARE(dialogs.calls,
                 (std::vector<std::string>{"chooseTalkOfBrother 1 25", "showContact 1 2"}));

        auto* exchange = child<QPushButton>(&page, "exchangeButton");
        QCOMPARE(exchange->text(), QStringLiteral("Wechsel"));
        QTest::mouseClick(exchange, Qt::LeftButton);
        QCOMPARE(exchange->text(), QStringLiteral("Abbrechen Wechsel"));
        auto* prompt = child<QLabel>(&page, "exchangePromptLabel");
        QVERIFY(prompt->isVisible());
        QVERIFY(prompt->text().startsWith(QStringLiteral(
            "Wähle einen Redner zum Wechsel mit Hans-Jürgen Ödön Großkopf-Überländ (")));
        QVERIFY(!child<QPushButton>(&page, "editButton")->isVisible());

        clickRow(weeks, 5); // Andreas Weiß alone, no congregation, no talk
        QCOMPARE(slotList->count(), 2);
        QCOMPARE(slotList->item(1)->text(), QStringLiteral(" +..."));
        clickRow(slotList, 1);
        auto* second = child<QPushButton>(&page, "secondExchangeButton");
        QVERIFY(second->isVisible());
        QVERIFY(second->accessibleName().startsWith(
            QStringLiteral("Wechsel Hans-Jürgen Ödön Großkopf-Überländ (")));
        testing::saveScreenshot(&page, QStringLiteral("planning_outgoing_exchange"));
        QTest::mouseClick(second, Qt::LeftButton);

        const data::WeekRecord& moved = f.doc().weeks().week(weekOfRow(f.doc(), 5));
        QCOMPARE(moved.outSpeaker[1], kMueller);
        QCOMPARE(moved.outTalk[1], std::uint16_t{25});
        const data::WeekRecord& left = f.doc().weeks().week(weekOfRow(f.doc(), 4));
        QCOMPARE(left.outSpeaker[0], kGross);
        QCOMPARE(left.outSpeaker[1], std::uint16_t{0});
        QVERIFY(!second->isVisible());
        QVERIFY(!prompt->isVisible());
        QCOMPARE(slotList->count(), 2);
        testing::saveScreenshot(&page, QStringLiteral("planning_outgoing_after_exchange"));
    }
};

QTEST_MAIN(PlanningOutgoingTest)
#include "planning_outgoing_test.moc"
