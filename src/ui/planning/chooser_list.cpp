#include "ui/planning/chooser_list.hpp"

#include <QAbstractListModel>
#include <QDialog>
#include <QKeyEvent>

#include "planning/speaker_chooser_model.hpp"
#include "ui/editors/tab_stop_delegate.hpp"
#include "ui/planning/tab_stop_heading.hpp"

namespace zelvo::ui {

class ChooserRowsModel : public QAbstractListModel {
public:
    explicit ChooserRowsModel(QObject* parent) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(texts_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= texts_.size()) {
            return {};
        }
        if (role == Qt::DisplayRole) {
            return texts_[index.row()];
        }
        if (role == Qt::AccessibleTextRole) {
            return accessibleRowText(texts_[index.row()]);
        }
        return {};
    }
    void setTexts(QStringList texts) {
        beginResetModel();
        texts_ = std::move(texts);
        endResetModel();
    }
    const QStringList& texts() const { return texts_; }

private:
    QStringList texts_;
};

ChooserList::ChooserList(const std::vector<int>& tabStops, int widthUnits, int rowsShown,
                         QWidget* parent)
    : QListView(parent), rows_(new ChooserRowsModel(this)) {
    setModel(rows_);
    auto* delegate = new TabStopDelegate(tabStops, this);
    // A long name or congregation ends before the next column instead of running into it.
    delegate->setCutColumns(static_cast<int>(tabStops.size()));
    setItemDelegate(delegate);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QFontMetrics metrics(font());
    setMinimumWidth(TabStopDelegate::dialogUnitsToPixels(metrics, widthUnits) + 24);
    setMinimumHeight(metrics.height() * rowsShown);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!filling_) {
            emit rowChosen(selectedRow());
        }
    });
    connect(this, &QListView::doubleClicked, this, [this] { emit doubleClickedRow(); });
}

void ChooserList::setTexts(QStringList texts, int selected) {
    filling_ = true;
    rows_->setTexts(std::move(texts));
    selectRow(selected);
    filling_ = false;
}

void ChooserList::keyPressEvent(QKeyEvent* event) {
    QListView::keyPressEvent(event);
    // A key that moves the cursor chooses the row it stands on, also where the cursor cannot
    // move: on the only row, Down left it current but unchosen, and Enter then cancelled.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (event->modifiers() == Qt::NoModifier && !selectionModel()->hasSelection() &&
            currentIndex().isValid()) {
            selectRow(currentIndex().row());
        }
        break;
    default:
        break;
    }
}

int ChooserList::count() const {
    return rows_->rowCount();
}

QString ChooserList::text(int row) const {
    return row >= 0 && row < rows_->texts().size() ? rows_->texts()[row] : QString();
}

int ChooserList::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void ChooserList::selectRow(int row) {
    if (row < 0 || row >= count()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex index = rows_->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void finishChooser(QDialog& dialog, planning::ChooserOutcome outcome) {
    if (outcome == planning::ChooserOutcome::Accepted) {
        dialog.done(QDialog::Accepted);
    } else if (outcome == planning::ChooserOutcome::Cancelled) {
        dialog.done(QDialog::Rejected);
    }
}

} // namespace zelvo::ui
