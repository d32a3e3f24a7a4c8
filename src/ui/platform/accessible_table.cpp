/*
 * Presents a hand-drawn table to Qt accessibility as one table object with a child for each column
 * header and cell. Children have a single index, headers first and then the cells row by row;
 * indexOf and child convert between it and row and column. Cell objects are made on demand,
 * registered with Qt and remembered by id in cells_ until reset deletes them. Texts, places and
 * the current cell are not stored here but asked of the widget each time. A widget reports changes
 * through accessibleTableChanged and accessibleCurrentCellChanged, which send the events.
 */
#include "ui/platform/accessible_table.hpp"

#include <QWidget>

#include <mutex>

#include "ui/platform/accessible_part.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {
namespace {

// Casts sideways from one base class of the widget to another, so it needs dynamic_cast; the
// result is nullptr for a null widget or one that is no table source.
const AccessibleTableSource* sourceOf(const QWidget* widget) {
    return dynamic_cast<const AccessibleTableSource*>(widget);
}

// One cell, or a column header (row -1). It holds no texts of its own: each question goes to
// the widget, so it always tells what is drawn now.
class AccessibleTableCell : public AccessiblePart, public QAccessibleTableCellInterface {
public:
    AccessibleTableCell(QWidget* widget, int row, int column)
        : AccessiblePart(widget), row_(row), column_(column) {}

    // The position is checked against the present table: a cell made for row 19 turns invalid once
    // only 10 rows are left. Row -1 is valid only while the table has headers. The other methods
    // rely on this check before they use source() or owner() without testing them.
    bool isValid() const override {
        const AccessibleTableSource* s = source();
        if (s == nullptr || column_ < 0 || column_ >= s->accessibleTable().columnCount()) {
            return false;
        }
        return row_ == -1 ? s->accessibleTable().hasHeaders()
                          : row_ >= 0 && row_ < s->accessibleTable().rowCount();
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        const platform::TextTable& table = source()->accessibleTable();
        if (row_ == -1) {
            return t == QAccessible::Name ? toQString(table.header(column_)) : QString();
        }
        const platform::TextCell* cell = table.cell(row_, column_);
        switch (t) {
        case QAccessible::Name:
            return toQString(cell->text);
        case QAccessible::Description:
            return toQString(cell->description);
        default:
            return {};
        }
    }
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect r = source()->accessibleCellRect(row_, column_);
        // Only the corner needs mapping from widget to screen coordinates; the size stays the
        // same.
        return QRect(owner()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return row_ == -1 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // Column headers can be neither focused nor selected.
        if (row_ == -1) {
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        // The current cell counts as selected even without the keyboard focus, but as focused only
        // while the widget has it.
        if (isSelected()) {
            s.selected = true;
            s.focused = owner()->hasFocus();
        }
        if (!owner()->isVisible()) {
            s.invisible = true;
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The table cell interface is the second base class, so its address differs from that of
        // the object. The cast must be made before the pointer becomes void*, or the caller would
        // use the wrong part of the object.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override {
        if (row_ < 0 || !isValid()) {
            return false;
        }
        const platform::CellPos c = source()->currentCell();
        return c.row == row_ && c.column == column_;
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        const auto* t = tableOf();
        if (row_ == -1 || t == nullptr || !source()->accessibleTable().hasHeaders()) {
            return {};
        }
        // Asked of the table rather than made here, so that each header exists once and
        // indexOfChild can find it.
        return {t->cellInterface(-1, column_)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        const auto* t = tableOf();
        // A cell in column 0 is itself the row's header and so has none.
        if (row_ < 0 || column_ == 0 || t == nullptr ||
            !source()->accessibleTable().firstColumnNamesRows) {
            return {};
        }
        return {t->cellInterface(row_, 0)};
    }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    const AccessibleTableSource* source() const {
        return owner() != nullptr ? sourceOf(owner()) : nullptr;
    }
    AccessibleTable* tableOf() const { return dynamic_cast<AccessibleTable*>(parent()); }

    int row_;
    int column_;
};

QAccessibleInterface* tableFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && sourceOf(widget) != nullptr) {
        return new AccessibleTable(widget);
    }
    // nullptr leaves other widgets to Qt's remaining factories.
    return nullptr;
}

AccessibleTable* tableOf(QWidget* widget) {
    // Made once per widget and kept by Qt; its cells are made only when asked for.
    return widget != nullptr
               ? dynamic_cast<AccessibleTable*>(QAccessible::queryAccessibleInterface(widget))
               : nullptr;
}

AccessibleEventObserver observer = nullptr;

void send(QAccessibleEvent& event) {
    if (observer != nullptr) {
        observer(&event);
    }
    QAccessible::updateAccessibility(&event);
}

} // namespace

void setAccessibleEventObserver(AccessibleEventObserver o) {
    observer = o;
}

void installAccessibleTables() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(tableFactory); });
}

void accessibleTableChanged(QWidget* widget) {
    if (AccessibleTable* table = tableOf(widget)) {
        // Done before the event goes out, so that a listener asking for cells in response gets new
        // ones. It cannot be left to modelChange, which Qt calls only when it passes the event on.
        table->reset();
        QAccessibleTableModelChangeEvent event(widget,
                                               QAccessibleTableModelChangeEvent::ModelReset);
        send(event);
    }
}

void accessibleCurrentCellChanged(QWidget* widget) {
    AccessibleTable* table = tableOf(widget);
    if (table == nullptr || table->source() == nullptr) {
        return;
    }
    const platform::CellPos c = table->source()->currentCell();
    const int index = table->indexOf(c.row, c.column);
    // No current cell inside the table, as when it is empty, means no event.
    if (index < 0) {
        return;
    }
    if (widget->hasFocus()) {
        QAccessibleEvent focus(widget, QAccessible::Focus);
        // The event names the widget plus a child index, which Qt resolves through child(); it
        // must therefore be the index that counts the headers.
        focus.setChild(index);
        send(focus);
    }
    QAccessibleEvent selection(widget, QAccessible::Selection);
    selection.setChild(index);
    send(selection);
}

AccessibleTable::AccessibleTable(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Table) {}

AccessibleTable::~AccessibleTable() {
    // Registered cells belong to Qt's cache and would outlive the table if they were not deleted
    // here.
    reset();
}

const AccessibleTableSource* AccessibleTable::source() const {
    return sourceOf(widget());
}

// Deletes the cell objects themselves, so pointers handed out earlier must not be used afterwards.
void AccessibleTable::reset() {
    for (const QAccessible::Id id : std::as_const(cells_)) {
        QAccessible::deleteAccessibleInterface(id);
    }
    cells_.clear();
}

void AccessibleTable::modelChange(QAccessibleTableModelChangeEvent*) {
    // Whatever the kind of change, all cells go, since inserted or removed rows shift the indices
    // that serve as keys. A second call on an empty hash does nothing.
    reset();
}

void* AccessibleTable::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int AccessibleTable::columnCount() const {
    const AccessibleTableSource* s = source();
    return s != nullptr ? s->accessibleTable().columnCount() : 0;
}

int AccessibleTable::rowCount() const {
    const AccessibleTableSource* s = source();
    return s != nullptr ? s->accessibleTable().rowCount() : 0;
}

int AccessibleTable::indexOf(int row, int column) const {
    const AccessibleTableSource* s = source();
    if (s == nullptr || column < 0 || column >= columnCount()) {
        return -1;
    }
    const int headers = s->accessibleTable().hasHeaders() ? columnCount() : 0;
    if (row == -1) {
        return headers > 0 ? column : -1;
    }
    if (row < 0 || row >= rowCount()) {
        return -1;
    }
    // With 4 columns and headers, header 2 has index 2 and cell (1, 2) has 4 + 1 * 4 + 2 = 10.
    // Without headers the same cell has 6.
    return headers + row * columnCount() + column;
}

int AccessibleTable::childCount() const {
    const AccessibleTableSource* s = source();
    if (s == nullptr) {
        return 0;
    }
    // 20 rows of 4 columns with headers make 4 + 80 = 84 children.
    return (s->accessibleTable().hasHeaders() ? columnCount() : 0) + rowCount() * columnCount();
}

QAccessibleInterface* AccessibleTable::cellInterface(int row, int column) const {
    const int index = indexOf(row, column);
    if (index < 0) {
        return nullptr;
    }
    // The same position gives the same object until the next reset, which keeps its id stable for
    // screen readers.
    if (const auto found = cells_.constFind(index); found != cells_.constEnd()) {
        return QAccessible::accessibleInterface(*found);
    }
    auto* cell = new AccessibleTableCell(widget(), row, column);
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface* AccessibleTable::child(int index) const {
    const int columns = columnCount();
    if (index < 0 || index >= childCount() || columns == 0) {
        return nullptr;
    }
    const int headers = source()->accessibleTable().hasHeaders() ? columns : 0;
    if (index < headers) {
        return cellInterface(-1, index);
    }
    // The reverse of indexOf: for index 10 with 4 headers, 6 / 4 is row 1 and 6 % 4 is column 2.
    return cellInterface((index - headers) / columns, (index - headers) % columns);
}

int AccessibleTable::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) {
        return -1;
    }
    // Only cells handed out by this table are its children.
    for (auto it = cells_.constBegin(); it != cells_.constEnd(); ++it) {
        // Compares object identity, not position, so a cell that this table did not register gives
        // -1.
        if (QAccessible::accessibleInterface(it.value()) == child) {
            return it.key();
        }
    }
    return -1;
}

QAccessibleInterface* AccessibleTable::childAt(int x, int y) const {
    const AccessibleTableSource* s = source();
    if (s == nullptr) {
        return nullptr;
    }
    const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
    // Starts at the heading row if there is one. The first rectangle containing the point wins,
    // and a point outside them all gives nullptr.
    const int first = s->accessibleTable().hasHeaders() ? -1 : 0;
    for (int r = first; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (s->accessibleCellRect(r, c).contains(p)) {
                return cellInterface(r, c);
            }
        }
    }
    return nullptr;
}

QAccessibleInterface* AccessibleTable::focusChild() const {
    const AccessibleTableSource* s = source();
    if (s == nullptr || !widget()->hasFocus()) {
        return nullptr;
    }
    const platform::CellPos c = s->currentCell();
    // An empty table yields nullptr here, because indexOf rejects the position.
    return cellInterface(c.row, c.column);
}

QAccessibleInterface* AccessibleTable::cellAt(int row, int column) const {
    // cellInterface takes -1 as the heading row, but this interface counts data rows only, so
    // negative rows are turned away first.
    return row < 0 ? nullptr : cellInterface(row, column);
}

int AccessibleTable::selectedCellCount() const {
    return selectedCells().size();
}

// Holds at most one cell, the current one, with or without keyboard focus.
QList<QAccessibleInterface*> AccessibleTable::selectedCells() const {
    const AccessibleTableSource* s = source();
    if (s == nullptr) {
        return {};
    }
    const platform::CellPos c = s->currentCell();
    if (QAccessibleInterface* cell = cellAt(c.row, c.column)) {
        return {cell};
    }
    return {};
}

QString AccessibleTable::columnDescription(int column) const {
    const AccessibleTableSource* s = source();
    return s != nullptr ? toQString(s->accessibleTable().header(column)) : QString();
}

QString AccessibleTable::rowDescription(int row) const {
    const AccessibleTableSource* s = source();
    if (s == nullptr || !s->accessibleTable().firstColumnNamesRows) {
        return {};
    }
    const platform::TextCell* first = s->accessibleTable().cell(row, 0);
    // A row without a first cell gets an empty description.
    return first != nullptr ? toQString(first->text) : QString();
}

} // namespace zelvo::ui
