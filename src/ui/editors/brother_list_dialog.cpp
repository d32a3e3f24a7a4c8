#include "ui/editors/brother_list_dialog.hpp"

#include <QAbstractListModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/czv_doc.hpp"
#include "ui/editors/search_list_frame.hpp"
#include "ui/editors/tab_stop_delegate.hpp"
#include "ui/planning/availability_dialog.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

// The rows of the list model as a Qt list model: thousands of rows are shown without
// building a widget item for each, and screen readers read them as shown.
class BrotherRows : public QAbstractListModel {
public:
    BrotherRows(editors::BrotherListModel& model, QObject* parent)
        : QAbstractListModel(parent), model_(model) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat list: a valid parent is a row, and rows have no children.
        return parent.isValid() ? 0 : static_cast<int>(model_.rowCount());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) {
            return {};
        }
        const auto& text = model_.rowText(static_cast<std::size_t>(index.row()));
        if (role == Qt::DisplayRole) {
            return toQString(text);
        }
        if (role == Qt::AccessibleTextRole) {
            // The week column is read after a pause, not as a tab character.
            QString s = toQString(text);
            s.replace(QLatin1Char('\t'), QStringLiteral(", "));
            return s;
        }
        return {};
    }
    // Called after model_ has already changed its rows. The reset makes the view drop its current
    // row and selection, so callers go on to showSelection.
    void reset() {
        beginResetModel();
        endResetModel();
    }

private:
    editors::BrotherListModel& model_;
};

namespace {

// A caption that already carries "&" keeps its own accelerator; the others are passed on with a
// null character instead of a fixed key.
QString buttonText(const std::string& caption) {
    return caption.find('&') != std::string::npos ? toQString(caption)
                                                  : withAccelerator(caption, QChar());
}

} // namespace

BrotherListDialog::BrotherListDialog(editors::BrotherListModel& model, data::CZvDoc& doc,
                                     ChooseCongregation chooseCongregation, QWidget* parent)
    : QDialog(parent), model_(model), doc_(doc), chooseCongregation_(std::move(chooseCongregation)),
      rows_(new BrotherRows(model, this)), search_(new QLineEdit(this)), list_(new QListView(this)),
      footer1_(new QLabel(this)), footer2_(new QLabel(this)), edit_(new QPushButton(this)),
      close_(new QPushButton(this)), add_(new QPushButton(this)) {
    setObjectName(QStringLiteral("brotherListDialog"));
    setWindowTitle(toQString(model_.title()));
    search_->setObjectName(QStringLiteral("searchEdit"));
    list_->setObjectName(QStringLiteral("brotherList"));
    footer1_->setObjectName(QStringLiteral("footer1Label"));
    footer2_->setObjectName(QStringLiteral("footer2Label"));
    edit_->setObjectName(QStringLiteral("editButton"));
    close_->setObjectName(QStringLiteral("closeButton"));
    add_->setObjectName(QStringLiteral("addButton"));

    auto* searchLabel = new QLabel(toQString(editors::BrotherListModel::searchLabel()), this);

    list_->setModel(rows_);
    list_->setItemDelegate(new TabStopDelegate({editors::BrotherListModel::kTabStop}, list_));
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setAccessibleName(toQString(model_.title()));
    const QFontMetrics fm = fontMetrics();
    // A list of every congregation names the congregation beside each brother a search finds:
    // room for the longest name ("Last, First", 38 characters) and the longest congregation
    // name (48).
    const int columns = model_.params().congregation == 0 ? 38 + 2 + 48 : 52;
    // Ordinary letters, as the editors measure their fields: long names with umlauts and
    // capitals run wider than the font's average character.
    list_->setMinimumSize(fm.horizontalAdvance(QString(columns, QLatin1Char('n'))),
                          fm.height() * 18);
    list_->installEventFilter(this);
    search_->installEventFilter(this);

    edit_->setText(buttonText(model_.editCaption()));
    close_->setText(buttonText(model_.closeCaption()));
    add_->setText(model_.takeOver() ? withAccelerator(model_.addCaption(), QLatin1Char('n'))
                                    : buttonText(model_.addCaption()));
    add_->setVisible(model_.addVisible());
    layOutSearchList(this, searchLabel, search_, list_, {footer1_, footer2_}, edit_, add_, close_);

    connect(search_, &QLineEdit::textEdited, this, [this](const QString& t) {
        model_.setSearch(toUtf8(t));
        rows_->reset();
        showSelection();
    });
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) {
                    model_.select(current.row());
                }
            });
    connect(list_, &QListView::doubleClicked, this, [this](const QModelIndex&) { pressEdit(); });
    connect(edit_, &QPushButton::clicked, this, &BrotherListDialog::pressEdit);
    connect(add_, &QPushButton::clicked, this, &BrotherListDialog::pressAdd);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(search_, list_);
    setTabOrder(list_, edit_);
    setTabOrder(edit_, add_);
    setTabOrder(add_, close_);
    refresh();
    list_->setFocus();
}

void BrotherListDialog::showEvent(QShowEvent* event) {
    // The base class comes first because it may place the dialog; the shift of 150 right and 20
    // down is relative to that position.
    QDialog::showEvent(event);
    // The take-over chooser opens off the list it was opened from, so that both are seen.
    if (model_.offset() && !offsetDone_) {
        // A dialog gets a show event each time it is shown, and without the flag it would wander
        // further each time.
        offsetDone_ = true;
        move(pos() + QPoint(150, 20));
    }
}

// For changes that may touch the footers as well as the rows. An empty footer is hidden so that it
// takes no space in the layout.
void BrotherListDialog::refresh() {
    rows_->reset();
    footer1_->setText(toQString(model_.footer1()));
    footer1_->setVisible(!model_.footer1().empty());
    footer2_->setText(toQString(model_.footer2()));
    footer2_->setVisible(!model_.footer2().empty());
    showSelection();
}

void BrotherListDialog::showSelection(QAbstractItemView::ScrollHint hint) {
    const int row = model_.selected();
    if (row < 0) {
        return;
    }
    const QModelIndex index = rows_->index(row);
    list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    list_->scrollTo(index, hint);
}

bool BrotherListDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == search_ && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up ||
                               key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp)) {
        // The arrows walk the list while the search field keeps the focus.
        QApplication::sendEvent(list_, event);
        search_->setFocus();
        return true;
    }
    // Every printable character is the type-ahead's: a letter searches, any other does
    // nothing (the view's own search would jump to the rows marked "* " or "(§) ").
    if (watched == list_ && (key->modifiers() & ~Qt::ShiftModifier) == 0 &&
        key->text().size() == 1 && key->text().at(0).isPrint() && !key->text().at(0).isSpace()) {
        if (model_.typeAhead(key->text().at(0).unicode())) {
            // The row found is scrolled to the top, with the names that follow it below.
            showSelection(QAbstractItemView::PositionAtTop);
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

editors::BrotherEditorResult
BrotherListDialog::runEditor(const editors::BrotherEditorRequest& request) {
    // The callback lets the editor step to neighbours in the order of this list. It captures this,
    // which holds because the editor runs modally and is gone before the call returns.
    return runBrotherEditor(
        doc_, request, [this](std::uint16_t key, int step) { return model_.stepFrom(key, step); },
        chooseCongregation_, this);
}

void BrotherListDialog::pressEdit() {
    // In a chooser this button and a double click pick the row instead of editing it. Without a
    // choice the dialog stays open.
    if (model_.chooser()) {
        chosen_ = model_.choose();
        if (chosen_) {
            accept();
        }
        return;
    }
    model_.applyEditor(runEditor(model_.editRequest()));
    refresh();
    list_->setFocus();
}

void BrotherListDialog::pressAdd() {
    if (model_.takeOver()) {
        // In the take-over chooser, adding a brother can itself be the choice: when applyEditor
        // returns an index, the dialog closes with it. Otherwise the list stays open and is
        // refreshed.
        chosen_ = model_.applyEditor(runEditor(model_.addRequest()));
        if (chosen_) {
            accept();
        } else {
            refresh();
        }
        return;
    }
    if (model_.takeOverNeeded()) {
        // The chooser has its own model on the same document, and both objects live just for this
        // branch. The dialog is declared second because it refers to the model.
        editors::BrotherListModel chooser(doc_, model_.takeOverParams());
        BrotherListDialog dialog(chooser, doc_, chooseCongregation_, this);
        if (dialog.exec() == QDialog::Accepted && dialog.chosen()) {
            model_.applyTakeOver(*dialog.chosen());
        } else {
            // Runs when the chooser ends without a choice; it could have opened the editor on the
            // shared document in the meantime.
            model_.refill();
        }
        refresh();
        return;
    }
    model_.applyEditor(runEditor(model_.addRequest()));
    refresh();
}

void runBrotherList(QWidget* parent, data::CZvDoc& doc, std::uint16_t congregationKey,
                    ChooseCongregation chooseCongregation) {
    // The model must be declared before the dialog and closed after exec, once no more input can
    // reach it.
    editors::BrotherListModel model(doc, {.congregation = congregationKey});
    BrotherListDialog dialog(model, doc, std::move(chooseCongregation), parent);
    dialog.exec();
    model.close();
}

// With an empty chooser function the editors opened from this list do not show the congregation
// button.
void runBrotherList(QWidget* parent, data::CZvDoc& doc, std::uint16_t congregationKey) {
    runBrotherList(parent, doc, congregationKey, {});
}

std::optional<std::size_t> chooseBrother(QWidget* parent, data::CZvDoc& doc,
                                         editors::BrotherListParams params) {
    editors::BrotherListModel model(doc, params);
    BrotherListDialog dialog(model, doc, {}, parent);
    // Acceptance is noted before the model is closed; a rejected dialog gives nullopt.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    model.close();
    return accepted ? dialog.chosen() : std::nullopt;
}

void runAvailabilityList(QWidget* parent, data::CZvDoc& doc) {
    std::uint16_t last = 0;
    // Alternates between choosing a speaker and editing his availability until the choice is
    // cancelled. Cancelling the availability dialog only leads back to the list.
    for (;;) {
        const auto index = chooseBrother(
            parent, doc, {.role = editors::BrotherRole::Speaker, .preselectedKey = last});
        if (!index) {
            return;
        }
        // Preselection works by key while the choice is an index, so the index is converted; the
        // next round then opens on the same speaker.
        last = doc.brothers().keyAt(*index);
        planning::AvailabilityRequest request{*index, planning::AvailabilityUse::Edit, false};
        runAvailabilityDialog(doc, doc.prompt(), request, parent);
    }
}

} // namespace zelvo::ui
