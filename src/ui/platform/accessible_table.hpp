#pragma once
// Screen-reader access to tables that widgets draw by hand. A widget that also derives from
// AccessibleTableSource is shown to Qt accessibility as a table (role Table, a cell per text,
// the heading row as column headers), with focus and selection on its current cell.
#include <QAccessibleWidget>
#include <QHash>
#include <QRect>

#include "platform/text_table.hpp"

namespace zelvo::ui {

class AccessibleTableSource {
public:
    virtual ~AccessibleTableSource() = default;
    // The texts the widget draws now.
    virtual const platform::TextTable& accessibleTable() const = 0;
    // Where a cell is drawn, in widget coordinates; row -1 is the heading row.
    virtual QRect accessibleCellRect(int row, int column) const = 0;
    // The current cell (always inside the table while it has cells).
    virtual platform::CellPos currentCell() const = 0;
    virtual void setCurrentCell(platform::CellPos cell) = 0;
};

// Makes Qt ask for these interfaces; the first widget with a table calls it.
void installAccessibleTables();

// What a widget tells screen readers: its table was drawn anew (all cells may have changed),
// or its current cell moved (focus, when it has the keyboard focus, and selection follow).
void accessibleTableChanged(QWidget* widget);
void accessibleCurrentCellChanged(QWidget* widget);

// Also shown every notification sent above, whether or not a screen reader listens (Qt passes
// them on only while one does); for tests. nullptr: none.
using AccessibleEventObserver = void (*)(QAccessibleEvent* event);
void setAccessibleEventObserver(AccessibleEventObserver observer);

class AccessibleTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit AccessibleTable(QWidget* widget);
    ~AccessibleTable() override;

    const AccessibleTableSource* source() const;
    // The child index of a cell; row -1 is the heading row. -1 outside.
    int indexOf(int row, int column) const;
    // Forgets the cell interfaces handed out, after the table changed.
    void reset();

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // A cell, or a column header for row -1.
    QAccessibleInterface* cellInterface(int row, int column) const;

private:
    mutable QHash<int, QAccessible::Id> cells_; // by child index
};

} // namespace zelvo::ui
