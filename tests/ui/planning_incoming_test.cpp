// The page "Unsere Vorträge" inside the planning console on a copy of the fixture, and its
// speaker and congregation choosers, driven by mouse and keyboard as a user would.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <optional>

#include "data/czv_doc.hpp"
#include "planning/summary_model.hpp"
#include "support/dialog_driver.hpp"
#include "support/fake_planning_dialogs.hpp"
#include "support/fixture_doc.hpp"
#include "support/list_driver.hpp"
#include "support/mnemonics.hpp"
#include "support/screenshot.hpp"
#include "ui/editors/tab_stop_delegate.hpp"
#include "ui/planning/chooser_list.hpp"
#include "ui/planning/incoming_page.hpp"
#include "ui/planning/planning_console.hpp"
#include "ui/planning/speaker_chooser_dialog.hpp"
#include "ui/planning/summary_grid.hpp"
#include "ui/planning/tab_stop_heading.hpp"
#include "ui/planning/visiting_congregation_chooser_dialog.hpp"

using namespace zelvo;
using planning::FlagColumn;
using testing::child;

namespace {

constexpr std::uint16_t kKlaus = 6;
constexpr std::uint16_t kPeter = 7;
constexpr std::uint16_t kHeinz = 9;
constexpr std::uint16_t kKoelnSued = 2;
constexpr std::uint16_t kSiegburg = 3;

// The point of a row's bracket in the list's viewport: at its tab stop plus a little.
QPoint bracketPoint(QListWidget* list, int row, int tabStop) {
    const QRect r = list->visualRect(list->model()->index(row, 0));
    const int x = ui::TabStopDelegate::dialogUnitsToPixels(list->fontMetrics(), tabStop + 3);
    return {r.left() + 4 + x, r.center().y()};
}

// The console on a copy of the fixture, shown at the page of that index and active.
struct ShownConsole {
    testing::FixtureDoc f;
    ui::CTabSchedule console{f.doc(), f.prompt()};
    bool exposed = false;

    explicit ShownConsole(int startPage) {
        console.selectStartPage(startPage);
        console.show();
        exposed = QTest::qWaitForWindowExposed(&console);
        QApplication::setActiveWindow(&console);
    }
};

// Selects the first row of the chooser's list that begins with `prefix`; its row, or -1.
int selectStartingWith(ui::ChooserList* list, const QString& prefix) {
    for (int r = 0; r < list->count(); ++r) {
        if (list->text(r).startsWith(prefix)) {
            list->selectRow(r);
            return r;
        }
    }
    return -1;
}

ui::CTabPage* incomingPage(ui::CTabSchedule& console) {
    return console.findChild<ui::CTabPage*>(QStringLiteral("incomingPage"));
}

planning::SpeakerChoiceRequest speakerRequest(data::CZvDoc& doc, unsigned week, int talk,
                                              std::uint16_t current = 0,
                                              std::uint16_t congregation = 0) {
    planning::SpeakerChoiceRequest r;
    r.title = planning::visitChooserTitle(doc, week);
    r.weekIndex = week;
    r.talk = talk;
    r.currentSpeaker = current;
    r.congregationKey = congregation;
    return r;
}

} // namespace

class PlanningIncomingTest : public QObject {
    Q_OBJECT

private slots:
    void pageShowsTheWeeksInTheConsole() {
        ShownConsole shown(1);
        QVERIFY(shown.exposed);
        ui::CTabSchedule& console = shown.console;
        QCOMPARE(console.tabs()->currentIndex(), 1);
        QCOMPARE(console.tabs()->tabText(1), QStringLiteral("Unsere Vorträge"));

        ui::CTabPage* page = incomingPage(console);
        QVERIFY(page != nullptr);
        auto* list = child<QListWidget>(page, "weekList");
        QCOMPARE(list->count(), 26);
        QCOMPARE(list->currentRow(), 2);
        QVERIFY(list->hasFocus());
        QVERIFY(list->item(0)->text().startsWith(QStringLiteral("Dez 20. 2026\t10\tHeinz Bäcker")));
        QCOMPARE(list->item(0)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Dez 20. 2026, 10, Heinz Bäcker, Siegburg, Anforderung X, "
                                "Bestätigung X, Erinnerung -"));
        QCOMPARE(list->accessibleName(), QStringLiteral("Unsere Vorträge"));

        // Row 2 is reserved for Düsseldorf-Nord only.
        QCOMPARE(child<QPushButton>(page, "exchangeButton")->text(),
                 QStringLiteral("&Wähle Versammlung"));
        QCOMPARE(child<QPushButton>(page, "exchangeButton")->accessibleName(),
                 QStringLiteral("Wähle Versammlung"));
        QCOMPARE(child<QPushButton>(page, "chooseTalkButton")->text(),
                 QStringLiteral("Wähle &Vortrag"));
        QVERIFY(child<QPushButton>(page, "resetButton")->isVisible());
        QVERIFY(!child<QPushButton>(page, "talkReviewButton")->isVisible());
        QVERIFY(!child<QLabel>(page, "exchangePrompt")->isVisible());
        testing::saveScreenshot(&console, QStringLiteral("planning_incoming_page"));

        // A service week: no choices, the list says what the week is.
        list->setCurrentRow(7);
        QVERIFY(list->item(7)->text().endsWith(QStringLiteral("\t\tDienstwoche")));
        QVERIFY(!child<QPushButton>(page, "chooseTalkButton")->isVisible());
        QVERIFY(!child<QPushButton>(page, "chooseSpeakerButton")->isVisible());
        QVERIFY(!child<QPushButton>(page, "exchangeButton")->isVisible());

        // No heading touches another, and each flag heading stands over its own brackets.
        auto* heading = child<ui::TabStopHeading>(page, "weekHeading");
        const QList<QRect> rects = heading->headingRects();
        QCOMPARE(rects.size(), 7);
        for (qsizetype a = 0; a < rects.size(); ++a) {
            for (qsizetype b = a + 1; b < rects.size(); ++b) {
                QVERIFY2(!rects[a].intersects(rects[b]), qPrintable(QString::number(a)));
            }
        }
        const QPoint listOrigin =
            heading->mapFromGlobal(list->viewport()->mapToGlobal(QPoint(0, 0)));
        for (const auto& [column, stop] : {std::pair{4, 320}, {5, 360}, {6, 400}}) {
            // The bracket's middle lies 6 units past its stop; a little either side is fine.
            const int from = bracketPoint(list, 0, stop + 6 - 3 - 2).x() + listOrigin.x();
            const int to = bracketPoint(list, 0, stop + 6 - 3 + 2).x() + listOrigin.x();
            const int centre = rects[column].center().x();
            QVERIFY2(centre >= from && centre <= to, qPrintable(QString::number(column)));
        }
    }

    void markersShowTheirLabelsAndButtons() {
        testing::FixtureDoc f;
        // Klaus comes in a week he is unavailable; Michael, with a long name, is also chairman.
        const unsigned top = f.doc().currentWeek() - 1;
        f.doc().weeks().week(top + 9).speaker = kKlaus;
        f.doc().weeks().week(top + 9).congregation = kKoelnSued;
        f.doc().weeks().week(top + 5).speaker = 5;
        f.doc().weeks().week(top + 5).congregation = kKoelnSued;
        auto& brothers = f.doc().brothers();
        brothers.at(brothers.findByKey(5)).firstName = "Michael-Johannes Friedrich";
        ui::CTabSchedule console(f.doc(), f.prompt());
        console.selectStartPage(1);
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
        ui::CTabPage* page = incomingPage(console);
        auto* list = child<QListWidget>(page, "weekList");
        auto* legend = child<QLabel>(page, "unavailableLegend");
        auto* clash = child<QLabel>(page, "clashLabel");
        auto* availability = child<QPushButton>(page, "availabilityButton");
        QVERIFY(list->item(9)->text().contains(QStringLiteral("\t* Klaus Öztürk\t")));
        QVERIFY(list->item(5)->text().contains(QStringLiteral("\t# Michael-Johannes Friedrich")));
        // His name, too long for its column, ends a blank before the congregation, which
        // starts at its own tab stop.
        const QFontMetrics metrics(list->font());
        const int congregationStop = ui::TabStopDelegate::dialogUnitsToPixels(metrics, 200);
        const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
        QVERIFY(!testing::inkInRow(list, 5, congregationStop - blank + 1, congregationStop - 1));
        QVERIFY(testing::inkInRow(list, 5, congregationStop, congregationStop + blank * 4));

        list->setCurrentRow(0);
        QVERIFY(legend->isVisible());
        QCOMPARE(legend->text(), QStringLiteral("( * = Fehlender Redner ! )"));
        QVERIFY(clash->isVisible());
        QCOMPARE(clash->text(), QStringLiteral("# Planungsproblem"));
        QVERIFY(!availability->isVisible());

        list->setCurrentRow(9);
        QVERIFY(!legend->isVisible());
        QVERIFY(availability->isVisible());
        QCOMPARE(availability->accessibleName(),
                 QStringLiteral("Zeige Verfügbarkeit - Klaus Öztürk"));
        testing::saveScreenshot(&console, QStringLiteral("planning_incoming_unavailable"));

        list->setCurrentRow(5);
        QVERIFY(clash->text().startsWith(QStringLiteral("# Planungsproblem - ")));
        QVERIFY(clash->text().endsWith(QStringLiteral(" - Vorsitzender - Redner")));
        testing::saveScreenshot(&console, QStringLiteral("planning_incoming_clash"));
    }

    void bracketClicksToggleTheFlags() {
        ShownConsole shown(1);
        QVERIFY(shown.exposed);
        testing::FixtureDoc& f = shown.f;
        ui::CTabSchedule& console = shown.console;
        ui::CTabPage* page = incomingPage(console);
        auto* list = child<QListWidget>(page, "weekList");
        const unsigned week = page->model().weekIndexOfRow(6);

        const QPoint requested = bracketPoint(list, 6, 320);
        QCOMPARE(page->flagColumnAt(requested), std::optional(FlagColumn::Requested));
        QCOMPARE(page->flagColumnAt(bracketPoint(list, 6, 360)),
                 std::optional(FlagColumn::Confirmed));
        QCOMPARE(page->flagColumnAt(bracketPoint(list, 6, 400)),
                 std::optional(FlagColumn::Reminded));
        QCOMPARE(page->flagColumnAt(bracketPoint(list, 6, 100)), std::nullopt);

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, requested);
        QCOMPARE(list->currentRow(), 6);
        QVERIFY(f.doc().weeks().week(week).requested != 0);
        QVERIFY(list->item(6)->text().endsWith(QStringLiteral("[ X\t]\t[\t]\t[\t]")));
        QVERIFY(list->hasFocus());

        // Confirmed, then the request taken back clears both.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bracketPoint(list, 6, 360));
        QVERIFY(f.doc().weeks().week(week).confirmed != 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, requested);
        QCOMPARE(int(f.doc().weeks().week(week).requested), 0);
        QCOMPARE(int(f.doc().weeks().week(week).confirmed), 0);

        // A click beside the brackets only selects.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bracketPoint(list, 9, 100));
        QCOMPARE(list->currentRow(), 9);
        QCOMPARE(int(f.doc().weeks().week(page->model().weekIndexOfRow(9)).requested), 0);

        // The keyboard toggles the same brackets of the selected week: Ctrl+1, 2 and 3.
        const unsigned ninth = page->model().weekIndexOfRow(9);
        QTest::keyClick(list, Qt::Key_1, Qt::ControlModifier);
        QVERIFY(f.doc().weeks().week(ninth).requested != 0);
        QTest::keyClick(list, Qt::Key_2, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_3, Qt::ControlModifier);
        QVERIFY(list->item(9)->text().endsWith(QStringLiteral("[ X\t]\t[ X\t]\t[ X\t]")));
        QCOMPARE(list->currentRow(), 9);
        QVERIFY(list->hasFocus());
        QTest::keyClick(list, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(int(f.doc().weeks().week(ninth).requested), 0);
        QCOMPARE(int(f.doc().weeks().week(ninth).confirmed), 0);
        QCOMPARE(int(f.doc().weeks().week(ninth).reminded), 0);
        // A plain digit stays the list's own key.
        QTest::keyClick(list, Qt::Key_1);
        QCOMPARE(int(f.doc().weeks().week(ninth).requested), 0);
    }

    void summaryClickSelectsTheWeekOnThePage() {
        ShownConsole shown(0);
        QVERIFY(shown.exposed);
        ui::CTabSchedule& console = shown.console;
        auto* grid = child<ui::SummaryGrid>(&console, "summaryGrid");
        const double y =
            planning::SummaryModel::kHeadingHeight + 5 * planning::SummaryModel::kRowHeight + 7;
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->fromGrid(QPointF(100, y)).toPoint());
        QCOMPARE(console.tabs()->currentIndex(), 1);
        ui::CTabPage* page = incomingPage(console);
        QCOMPARE(page->model().selectedRow(), 5);
        QCOMPARE(child<QListWidget>(page, "weekList")->currentRow(), 5);
        QCOMPARE(child<QPushButton>(page, "exchangeButton")->text(), QStringLiteral("&Wechsel"));
    }

    void keyboardExchangeAndCongregationChooser() {
        ShownConsole shown(1);
        QVERIFY(shown.exposed);
        testing::FixtureDoc& f = shown.f;
        ui::CTabSchedule& console = shown.console;
        ui::CTabPage* page = incomingPage(console);
        auto* list = child<QListWidget>(page, "weekList");
        const unsigned reserved = page->model().weekIndexOfRow(2);

        // Alt+W on the reserved week: the congregation chooser; the keyboard picks Siegburg.
        bool opened = false;
        testing::whenDialog(QStringLiteral("congregationChooser"), [&](QWidget* d) {
            opened = true;
            auto* rows = child<ui::ChooserList>(d, "congregationList");
            QCOMPARE(d->focusWidget(), rows);
            QVERIFY(selectStartingWith(rows, QStringLiteral("Siegburg")) >= 0);
            QVERIFY(child<QPushButton>(d, "findSpeakerButton")->isVisible());
            testing::saveScreenshot(d, QStringLiteral("planning_congregation_chooser"));
            QVERIFY2(testing::clashingMnemonics(d).isEmpty(),
                     qPrintable(testing::clashingMnemonics(d).join(QLatin1Char(';'))));
            QTest::keyClick(d, Qt::Key_Return);
        });
        // A mnemonic clicks its button a moment later, as a click is shown.
        QTest::keyClick(list, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(opened);
        QCOMPARE(int(f.doc().weeks().week(reserved).congregation), int(kSiegburg));
        QVERIFY(list->item(2)->text().contains(QStringLiteral("\tSiegburg\t")));

        // Rows 0 and 1 swapped by the keyboard: Up to row 0, Alt+W, Down.
        const std::uint16_t first = f.doc().weeks().week(reserved - 2).speaker;
        const std::uint16_t second = f.doc().weeks().week(reserved - 1).speaker;
        QApplication::setActiveWindow(&console);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentRow(), 0);
        QTest::keyClick(list, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(page->model().exchangePending());
        auto* prompt = child<QLabel>(page, "exchangePrompt");
        QVERIFY(prompt->isVisible());
        QCOMPARE(prompt->text(),
                 QStringLiteral("Wähle einen Redner zum Wechsel mit Heinz Bäcker oder -> "));
        QCOMPARE(child<QPushButton>(page, "resetButton")->text(),
                 QStringLiteral("&Abbrechen Wechsel"));
        QVERIFY(!child<QPushButton>(page, "chooseTalkButton")->isVisible());
        testing::saveScreenshot(&console, QStringLiteral("planning_incoming_exchange"));
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(!page->model().exchangePending());
        QCOMPARE(f.doc().weeks().week(reserved - 2).speaker, second);
        QCOMPARE(f.doc().weeks().week(reserved - 1).speaker, first);
        QVERIFY(!prompt->isVisible());

        // Alt+A takes the week's choice back; Esc leaves the console without saving.
        QTest::keyClick(list, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(int(f.doc().weeks().week(reserved - 1).speaker), 0);
        QTest::keyClick(&console, Qt::Key_Escape);
        QCOMPARE(console.result(), int(QDialog::Rejected));
        QCOMPARE(int(f.doc().weeks().week(reserved - 1).speaker), int(second));
        QCOMPARE(int(f.doc().weeks().week(reserved - 2).speaker), int(first));
    }

    void speakerChooserByKeyboard() {
        testing::FixtureDoc f;
        testing::FakePlanningDialogs dialogs;
        const unsigned week = f.doc().currentWeek() + 8; // Klaus is unavailable here
        // A long name shows how the columns make room.
        auto& brothers = f.doc().brothers();
        brothers.at(brothers.findByKey(kPeter)).firstName = "Peter-Maximilian Alexander";
        ui::SpeakerChooserDialog dialog(f.doc(), f.prompt(), dialogs,
                                        speakerRequest(f.doc(), week, 0, kKlaus));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
        QCOMPARE(dialog.windowTitle(), QString::fromStdString(f.doc().weekText(week + 1, 0x02)));
        auto* list = child<ui::ChooserList>(&dialog, "speakerList");
        auto* circuits = child<QComboBox>(&dialog, "circuitList");
        auto* congregations = child<QComboBox>(&dialog, "congregationList");
        QVERIFY(circuits->isVisible());
        QCOMPARE(circuits->itemText(0), QStringLiteral("Alle Kreise"));
        QCOMPARE(congregations->itemText(0), QStringLiteral("Alle Versammlungen"));
        QCOMPARE(list->count(), 12);
        QVERIFY(list->selectedRow() >= 0);
        QVERIFY(
            list->text(list->selectedRow()).startsWith(QStringLiteral("* Klaus Öztürk\tKöln-Süd")));
        QCOMPARE(list->model()
                     ->index(list->selectedRow(), 0)
                     .data(Qt::AccessibleTextRole)
                     .toString()
                     .left(24),
                 QStringLiteral("* Klaus Öztürk, Köln-Süd"));
        QCOMPARE(child<QLabel>(&dialog, "remarkLabel")->text(), QStringLiteral(" - nur abends -"));
        QVERIFY(child<QPushButton>(&dialog, "availabilityButton")->isVisible());
        testing::saveScreenshot(&dialog, QStringLiteral("planning_speaker_chooser"));
        QVERIFY2(testing::clashingMnemonics(&dialog).isEmpty(),
                 qPrintable(testing::clashingMnemonics(&dialog).join(QLatin1Char(';'))));

        // Enter on the unavailable speaker is refused and the dialog stays.
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QVERIFY(f.prompt().lastText().starts_with("Klaus Öztürk ist nicht verfügbar - "));

        // Alt+F shows his availability; then the circuit NRW 13 by keyboard.
        QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(dialogs.calls.size(), std::size_t(1));
        QCOMPARE(dialogs.calls.back(), std::string("showAvailability 6"));
        circuits->setFocus();
        QTest::keyClick(circuits, Qt::Key_Down);
        QTest::keyClick(circuits, Qt::Key_Down);
        QCOMPARE(circuits->currentIndex(), 2);
        QCOMPARE(congregations->currentText(), QStringLiteral("2 Versammlungen im Kreis NRW 13"));
        QCOMPARE(list->count(), 4);
        QVERIFY(!child<QPushButton>(&dialog, "contactButton")->isVisible());

        // Tab twice to the list, Down to a speaker, Alt+N takes a talk of his: accepted.
        QTest::keyClick(circuits, Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget(), congregations);
        QTest::keyClick(congregations, Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(list->selectedRow() >= 0);
        const std::uint16_t chosen =
            dialog.model().rows()[static_cast<std::size_t>(list->selectedRow())].key;
        dialogs.talk = 10;
        QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.model().choice().has_value());
        QCOMPARE(dialog.model().choice()->speakerKey, chosen);
        QCOMPARE(dialog.model().choice()->talk, std::optional<int>(10));
        QCOMPARE(int(f.doc().weeks().week(week).talk), 10);
    }

    void speakerChooserForOneCongregationAndEsc() {
        testing::FixtureDoc f;
        testing::FakePlanningDialogs dialogs;
        const unsigned week = f.doc().currentWeek() + 5;
        ui::SpeakerChooserDialog dialog(f.doc(), f.prompt(), dialogs,
                                        speakerRequest(f.doc(), week, 5, 0, kKoelnSued));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
        QVERIFY(!child<QComboBox>(&dialog, "circuitList")->isVisible());
        QVERIFY(!child<QComboBox>(&dialog, "congregationList")->isVisible());
        auto* list = child<ui::ChooserList>(&dialog, "speakerList");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->selectedRow(), -1);
        QCOMPARE(dialog.model().selectedRow(), -1);
        testing::saveScreenshot(&dialog, QStringLiteral("planning_speaker_chooser_congregation"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // By keyboard: the list opens with its only row current but not chosen; Down cannot
        // move the cursor, yet it chooses the row, so that Enter takes him.
        {
            ui::SpeakerChooserDialog again(f.doc(), f.prompt(), dialogs,
                                           speakerRequest(f.doc(), week, 5, 0, kKoelnSued));
            again.show();
            QVERIFY(QTest::qWaitForWindowExposed(&again));
            QApplication::setActiveWindow(&again);
            auto* rows = child<ui::ChooserList>(&again, "speakerList");
            rows->setFocus();
            QTRY_VERIFY(rows->hasFocus());
            QCOMPARE(rows->selectedRow(), -1);
            QTest::keyClick(rows, Qt::Key_Down);
            QCOMPARE(rows->selectedRow(), 0);
            QCOMPARE(again.model().selectedRow(), 0);
            QTest::keyClick(rows, Qt::Key_Return);
            QCOMPARE(again.result(), int(QDialog::Accepted));
        }

        // Through the run function, a double click chooses.
        bool opened = false;
        testing::whenDialog(QStringLiteral("speakerChooser"), [&](QWidget* d) {
            opened = true;
            auto* rows = child<ui::ChooserList>(d, "speakerList");
            const QRect r = rows->visualRect(rows->model()->index(0, 0));
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, r.center());
        });
        const auto choice = ui::runSpeakerChooser(
            f.doc(), f.prompt(), dialogs, speakerRequest(f.doc(), week, 5, 0, kKoelnSued), nullptr);
        QVERIFY(opened);
        QVERIFY(choice.has_value());
        QCOMPARE(choice->speakerKey, kPeter);
    }

    void congregationChooserFindsASpeaker() {
        testing::FixtureDoc f;
        testing::FakePlanningDialogs dialogs;
        const unsigned week = f.doc().currentWeek() + 5;
        planning::CongregationChoiceRequest request;
        request.title = planning::visitChooserTitle(f.doc(), week);
        request.weekIndex = week;
        request.talk = 0;
        ui::VisitingCongregationChooserDialog dialog(f.doc(), dialogs, request);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
        auto* list = child<ui::ChooserList>(&dialog, "congregationList");
        auto* find = child<QPushButton>(&dialog, "findSpeakerButton");
        QCOMPARE(list->count(), 5);
        QVERIFY(!find->isVisible());

        // Enter without a selection closes as cancelled.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        dialog.show();
        QApplication::setActiveWindow(&dialog);
        auto* circuits = child<QComboBox>(&dialog, "circuitList");
        circuits->setCurrentIndex(2); // NRW 13
        QCOMPARE(list->count(), 2);
        list->setFocus();
        QVERIFY(selectStartingWith(list, QStringLiteral("Siegburg")) >= 0);
        QCOMPARE(find->text(), QStringLiteral("&Suche einen Redner aus Siegburg"));
        QVERIFY(find->isVisible());
        dialogs.speaker = planning::SpeakerChoice{kHeinz, std::nullopt};
        QTest::keyClick(&dialog, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.model().choice()->congregationKey, kSiegburg);
        QCOMPARE(dialog.model().choice()->speaker->speakerKey, kHeinz);
        QCOMPARE(dialogs.speakerRequests.back().congregationKey, kSiegburg);
    }

    void pageChoosesASpeakerThroughTheRealChooser() {
        ShownConsole shown(1);
        QVERIFY(shown.exposed);
        testing::FixtureDoc& f = shown.f;
        ui::CTabSchedule& console = shown.console;
        ui::CTabPage* page = incomingPage(console);
        auto* list = child<QListWidget>(page, "weekList");
        list->setCurrentRow(6);
        const unsigned week = page->model().weekIndexOfRow(6);
        bool opened = false;
        testing::whenDialog(QStringLiteral("speakerChooser"), [&](QWidget* d) {
            opened = true;
            QVERIFY(d->parentWidget() != nullptr);
            auto* rows = child<ui::ChooserList>(d, "speakerList");
            QVERIFY(selectStartingWith(rows, QStringLiteral("Klaus")) >= 0);
            QTest::keyClick(d, Qt::Key_Return);
        });
        QTest::keyClick(list, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(opened);
        QCOMPARE(int(f.doc().weeks().week(week).speaker), int(kKlaus));
        QCOMPARE(int(f.doc().weeks().week(week).congregation), int(kKoelnSued));
        QVERIFY(child<QPushButton>(page, "speakerReviewButton")->isVisible());
        QCOMPARE(child<QPushButton>(page, "contactButton")->text(), QStringLiteral("&Kontakt"));
    }
};

QTEST_MAIN(PlanningIncomingTest)
#include "planning_incoming_test.moc"
