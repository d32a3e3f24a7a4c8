// The summary page as a screen reader sees it: the grid is a table of the texts it paints, a
// row per week, with its heading row as column headers and the week colours described; the
// focus and selection follow the current cell the keys move; the legend buttons read as their
// captions.
#include <QAccessible>
#include <QtTest>

#include <vector>

#include "planning/summary_model.hpp"
#include "support/dialog_driver.hpp"
#include "support/fixture_doc.hpp"
#include "support/screenshot.hpp"
#include "ui/planning/legend_button.hpp"
#include "ui/planning/planning_console.hpp"
#include "ui/planning/summary_grid.hpp"
#include "ui/planning/summary_page.hpp"

using namespace zelvo;
using planning::SummaryModel;
using testing::child;

namespace {

// The notifications sent, with the interface each names (resolved while it is sent).
struct Seen {
    QAccessible::Event type;
    // Index of the cell among the table's accessible children, which the tests compare with
    // indexOfChild().
    int child;
    // Borrowed pointer, kept only to be compared with the interface the table hands out for the
    // expected cell.
    QAccessibleInterface* target;
};
// File-wide because the observer is a plain function with no context of its own. Events pile up in
// the order sent until init() empties the list.
std::vector<Seen> seen;

// The interface has to be asked for here: the event belongs to the sender and must not be kept
// after this call returns.
void record(QAccessibleEvent* event) {
    seen.push_back({event->type(), event->child(), event->accessibleInterface()});
}

// A missing cell turns into a text that matches no expected name, so the comparison fails with a
// readable message instead of a null dereference.
QString nameOf(QAccessibleInterface* iface) {
    return iface != nullptr ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

QAccessibleTableInterface* tableOf(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface != nullptr ? iface->tableInterface() : nullptr;
}

// The last event of that type, or nullptr.
const Seen* last(QAccessible::Event type) {
    // Walks from the newest event back, so earlier events of the same type don't hide the latest
    // one. The pointer returned leads into the vector and holds only until the next event is
    // recorded, as push_back may move the elements.
    for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
        if (it->type == type) {
            return &*it;
        }
    }
    return nullptr;
}

// The console on a copy of the fixture, opened at the summary.
struct ShownSummary {
    // The grid is looked up once the page is chosen and the window shown; exposed() reports a
    // failed lookup as false.
    ShownSummary() : console(f.doc(), f.prompt()) {
        console.selectStartPage(0);
        console.show();
        grid = child<ui::SummaryGrid>(&console, "summaryGrid");
    }
    // Tests call this first. The null check comes before the wait, so a missing grid fails at
    // once, and the wait gives the window its place on the screen before any global position is
    // worked out.
    bool exposed() { return grid != nullptr && QTest::qWaitForWindowExposed(&console); }

    // Must stay declared before the console, which takes its document and prompt: members are
    // built in this order and destroyed in reverse, so the fixture outlives the console.
    testing::FixtureDoc f;
    ui::CTabSchedule console;
    ui::SummaryGrid* grid = nullptr;
};

} // namespace

// Each test builds its own ShownSummary and so starts from a fresh fixture; the only state the
// tests share is the list of recorded events.
class SummaryAccessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Offscreen no screen reader listens, so Qt hands no notification on; the grid shows
        // them here as well.
        ui::setAccessibleEventObserver(record);
    }
    // Runs before each test function; otherwise last() could find a notification left by an
    // earlier test and let a missing one pass.
    void init() { seen.clear(); }

    void gridIsATableOfTheTextsItPaints() {
        ShownSummary s;
        QVERIFY(s.exposed());
        ui::SummaryGrid* grid = s.grid;

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->role(), QAccessible::Table);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Zusammenfassung"));
        QAccessibleTableInterface* table = iface->tableInterface();
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), SummaryModel::kRows);
        QCOMPARE(table->columnCount(), 7);
        // The headings count as children too: 7 headers and 20 * 7 = 140 cells make 147.
        QCOMPARE(iface->childCount(), 7 + 20 * 7);

        // Each text the grid paints is the name of the cell under it, headings in the header
        // row; the cell is found where the text lies on the screen.
        const planning::GridLayout& g = grid->grid();
        // With no texts the loop below would check nothing and still pass.
        QVERIFY(!g.texts.empty());
        for (const planning::GridText& t : g.texts) {
            // The middle of the text is used so that rounding to whole pixels can't push the point
            // over a cell border. It goes from grid to widget to screen coordinates, since
            // childAt() expects screen ones.
            const QPointF middle =
                grid->fromGrid({t.rect.left + t.rect.width / 2, t.rect.top + t.rect.height / 2});
            const QPoint global = grid->mapToGlobal(middle.toPoint());
            QAccessibleInterface* cell = iface->childAt(global.x(), global.y());
            QVERIFY2(cell != nullptr, t.text.c_str());
            QCOMPARE(cell->role(), t.heading ? QAccessible::ColumnHeader : QAccessible::Cell);
            // Containing is enough here, as a cell's name may hold more than this one painted
            // text.
            QVERIFY2(cell->text(QAccessible::Name).contains(QString::fromStdString(t.text)),
                     t.text.c_str());
            // The hit test and the reported rectangle must agree about the same point.
            QVERIFY(cell->rect().contains(global));
        }

        // The week that contains today, as the fixture plans it.
        QCOMPARE(nameOf(table->cellAt(0, 0)), QStringLiteral("Dez 20"));
        QCOMPARE(nameOf(table->cellAt(0, 1)), QStringLiteral("Heinz Bäcker"));
        QCOMPARE(nameOf(table->cellAt(0, 2)), QStringLiteral("10"));
        // The blanks inside the brackets and at the end belong to the compared text.
        QCOMPARE(nameOf(table->cellAt(1, 6)), QStringLiteral("Michael Becker ( 55 ) "));
        // The week colour is told as the description of the date cell in column 0; a week without
        // one, such as row 2, has an empty description.
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Description), QStringLiteral("reserviert"));
        QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Description), QStringLiteral("verplant"));
        QCOMPARE(table->cellAt(2, 0)->text(QAccessible::Description), QString());
        QCOMPARE(table->rowDescription(0), QStringLiteral("Dez 20"));
        // Rows run from 0 to 19, so 20 is the first index past the end and gives null, not a
        // clamped cell.
        QCOMPARE(table->cellAt(20, 0), nullptr);

        // Column headers as drawn; the week column has none.
        const QStringList headers{QString(),
                                  QStringLiteral("Örtliche Redner"),
                                  QStringLiteral("Vortrag"),
                                  QStringLiteral("V"),
                                  QStringLiteral("B"),
                                  QStringLiteral("L"),
                                  QStringLiteral("Redner außerhalb")};
        // Row 3 stands in for the body rows: each of its cells must know its own position and lead
        // back to its headers.
        for (int c = 0; c < 7; ++c) {
            QCOMPARE(table->columnDescription(c), headers[c]);
            QAccessibleTableCellInterface* cell = table->cellAt(3, c)->tableCellInterface();
            QVERIFY(cell != nullptr);
            QCOMPARE(cell->rowIndex(), 3);
            QCOMPARE(cell->columnIndex(), c);
            const auto heads = cell->columnHeaderCells();
            // The week column has a header cell as well, only with an empty name.
            QCOMPARE(heads.size(), 1);
            QCOMPARE(heads.front()->text(QAccessible::Name), headers[c]);
            QCOMPARE(heads.front()->role(), QAccessible::ColumnHeader);
            // The week's date names the row.
            const auto rowHeads = cell->rowHeaderCells();
            if (c == 0) {
                // The date cell is itself the row's header, so it names none.
                QVERIFY(rowHeads.isEmpty());
            } else {
                QCOMPARE(rowHeads.size(), 1);
                // Compared by pointer: asking for the same cell twice must yield the same
                // interface object.
                QCOMPARE(rowHeads.front(), table->cellAt(3, 0));
                QCOMPARE(nameOf(rowHeads.front()), QStringLiteral("Jan 10"));
            }
        }
    }

    void modeChangeRebuildsTheTable() {
        ShownSummary s;
        QVERIFY(s.exposed());
        ui::SummaryGrid* grid = s.grid;
        QAccessibleTableInterface* table = tableOf(grid);
        QAccessibleInterface* outgoing = table->cellAt(1, 6);
        QVERIFY(outgoing->isValid());

        // The table pointer taken before the switch is used again afterwards, so the same
        // interface has to answer for the new columns.
        s.console.summaryPage()->pressMode();
        QVERIFY(last(QAccessible::TableModelChanged) != nullptr);
        QCOMPARE(table->columnCount(), 4);
        QCOMPARE(table->columnDescription(1), QStringLiteral("Vorsitzender"));
        QCOMPARE(table->columnDescription(2), QStringLiteral("Bewirtung"));
        QCOMPARE(table->columnDescription(3), QStringLiteral("Leser"));
        // Column 6 existed before the switch; now only 0 to 3 do.
        QCOMPARE(table->cellAt(0, 6), nullptr);
        QCOMPARE(nameOf(table->cellAt(0, 0)), QStringLiteral("Dez 20"));
        QVERIFY(!table->cellAt(0, 1)->text(QAccessible::Name).isEmpty());
        testing::saveScreenshot(&s.console, QStringLiteral("planning_summary_access_vbl"));
    }

    void focusAndSelectionFollowTheKeys() {
        ShownSummary s;
        QVERIFY(s.exposed());
        ui::SummaryGrid* grid = s.grid;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
        QAccessibleTableInterface* table = iface->tableInterface();

        grid->setFocus(Qt::TabFocusReason);
        // Focus may arrive only through the event loop, hence the retrying check.
        QTRY_VERIFY(grid->hasFocus());
        // Gaining the focus is enough to announce the first cell; no key has been pressed yet.
        QCOMPARE(iface->focusChild(), table->cellAt(0, 0));
        QVERIFY(last(QAccessible::Focus) != nullptr);
        QCOMPARE(last(QAccessible::Focus)->target, table->cellAt(0, 0));
        QCOMPARE(table->selectedCellCount(), 1);

        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Right);
        // Down takes {0, 0} to {1, 0} and Right takes that to {1, 1}. The extra parentheses keep
        // the macro from splitting its arguments at the comma inside the braces.
        QCOMPARE(grid->currentCell(), (platform::CellPos{1, 1}));
        QAccessibleInterface* cell = table->cellAt(1, 1);
        QCOMPARE(iface->focusChild(), cell);
        QCOMPARE(nameOf(cell), QStringLiteral("Peter Krüger"));
        QVERIFY(cell->state().focused);
        QVERIFY(cell->state().selected);
        // The selection moves along with the current cell and doesn't grow, so the starting cell
        // has to lose it.
        QVERIFY(!table->cellAt(0, 0)->state().selected);
        QCOMPARE(table->selectedCells(), QList<QAccessibleInterface*>{cell});
        const Seen* focus = last(QAccessible::Focus);
        QVERIFY(focus != nullptr);
        QCOMPARE(focus->child, iface->indexOfChild(cell));
        QCOMPARE(focus->target, cell);
        const Seen* selection = last(QAccessible::Selection);
        QVERIFY(selection != nullptr);
        QCOMPARE(selection->child, iface->indexOfChild(cell));
        QCOMPARE(selection->target, cell);

        // The ends of the row and the table; the cell never leaves it.
        QTest::keyClick(grid, Qt::Key_End);
        // End moves to the last column, 6, within the same row; Right then has nowhere to go and
        // must not wrap into row 2.
        QCOMPARE(grid->currentCell(), (platform::CellPos{1, 6}));
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentCell(), (platform::CellPos{1, 6}));
        QTest::keyClick(grid, Qt::Key_PageDown);
        // One PageDown from row 1 reaches row 19, the last of the 20, and keeps the column.
        QCOMPARE(grid->currentCell(), (platform::CellPos{19, 6}));
        QCOMPARE(last(QAccessible::Focus)->target, table->cellAt(19, 6));
        testing::saveScreenshot(&s.console, QStringLiteral("planning_summary_access_focus"));

        // In the V-B-L mode's four columns the cell stays inside the table.
        s.console.summaryPage()->pressMode();
        // Column 6 is gone, so it is cut to 3, the last of 0 to 3, while row 19 stays.
        QCOMPARE(grid->currentCell(), (platform::CellPos{19, 3}));
        QCOMPARE(iface->focusChild(), table->cellAt(19, 3));
        QVERIFY(table->cellAt(19, 3)->state().focused);
        // The switch itself must send a Focus event; without one the newest would still be that of
        // column 6.
        QCOMPARE(last(QAccessible::Focus)->target, table->cellAt(19, 3));

        // Without the keyboard focus no cell is focused, though one stays selected.
        grid->clearFocus();
        QTRY_VERIFY(!grid->hasFocus());
        QCOMPARE(iface->focusChild(), nullptr);
        QVERIFY(!table->cellAt(19, 3)->state().focused);
        QVERIFY(table->cellAt(19, 3)->state().selected);
    }

    // Space has to report a point inside the current cell. The test checks this by passing the
    // reported point to the model's jumpAt() and looking at which page and row it finds there.
    void spaceClicksTheCurrentCell() {
        ShownSummary s;
        QVERIFY(s.exposed());
        ui::SummaryGrid* grid = s.grid;
        std::vector<QPointF> clicks;
        grid->setClickHandler([&](double x, double y) { clicks.emplace_back(x, y); });
        const SummaryModel& model = s.console.summaryPage()->model();

        grid->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(grid->hasFocus());
        struct Case {
            platform::CellPos cell;
            planning::PageSlot page;
        };
        // Row 2 is used throughout, so a wrong row shows up as well as a wrong column. Columns 0
        // and 2 aren't part of the list.
        const Case cases[] = {{{2, 1}, planning::PageSlot::Incoming},
                              {{2, 3}, planning::PageSlot::Chairman},
                              {{2, 4}, planning::PageSlot::Hospitality},
                              {{2, 5}, planning::PageSlot::Reader},
                              {{2, 6}, planning::PageSlot::Outgoing}};
        for (const Case& c : cases) {
            grid->setCurrentCell(c.cell);
            // Emptied after the cell is set, so the count covers the key press alone.
            clicks.clear();
            QTest::keyClick(grid, Qt::Key_Space);
            QCOMPARE(clicks.size(), std::size_t{1});
            const auto jump = model.jumpAt(clicks.front().x(), clicks.front().y());
            QVERIFY(jump.has_value());
            QCOMPARE(jump->page, c.page);
            // Compared as an optional, so a jump without a row fails here too.
            QCOMPARE(jump->row, std::optional<int>(2));
        }
    }

    void legendButtonsReadAsTheirCaptions() {
        ShownSummary s;
        QVERIFY(s.exposed());
        // Paired by index with legendButtons(): the order must match, and a further button there
        // needs its object name added here, or the loop reads past the array.
        const char* const names[] = {"reservedLegendButton", "unconfirmedLegendButton",
                                     "plannedLegendButton", "missingLegendButton"};
        const auto& buttons = SummaryModel::legendButtons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            auto* button = child<ui::LegendButton>(&s.console, names[i]);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
            QVERIFY(iface != nullptr);
            QCOMPARE(iface->text(QAccessible::Name), QString::fromStdString(buttons[i].caption));
            QCOMPARE(iface->role(), QAccessible::StaticText);
            // A hidden button still has an interface, which must report itself invisible.
            QCOMPARE(iface->state().invisible, !button->isVisible());
        }
        // The shown ones are in the page's tree, where a screen reader finds them.
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(s.console.summaryPage());
        QStringList names2;
        // Looks at the page's direct children only, not deeper in the tree.
        for (int i = 0; i < page->childCount(); ++i) {
            names2 << page->child(i)->text(QAccessible::Name);
        }
        QVERIFY(names2.contains(QStringLiteral("reserviert")));
        QVERIFY(names2.contains(QStringLiteral("verplant")));
    }
};

// Supplies main() with an application object. The moc include after it is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(SummaryAccessTest)
#include "planning_summary_access_test.moc"
