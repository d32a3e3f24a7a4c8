#include "ui/shell/talk_list_dialog.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "data/czv_doc.hpp"
#include "editors/talk_editor_model.hpp"
#include "ui/editors/pointer_lists.hpp"
#include "ui/editors/tab_stop_delegate.hpp"
#include "ui/editors/talk_editor_dialog.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {
namespace {

constexpr int kTitleTabStop = 25; // dialog units
// Pixels, and only a lower bound; gridColumnWidth() widens the column when the font needs it.
constexpr int kGridColumnWidth = 30;

// The widest grid entry must fit its column in any font.
int gridColumnWidth(const QFontMetrics& fm) {
    // A text 40 pixels wide gives a column of 48; one of 20 pixels gives 28, so the minimum of 30
    // applies.
    return std::max(kGridColumnWidth, fm.horizontalAdvance(QStringLiteral("  S-56")) + 8);
}

} // namespace

// The model is kept by reference and has to outlive the dialog. The widgets are children of the
// dialog, or of a page inside it, so Qt deletes them with it.
TalkListDialog::TalkListDialog(editors::TalkListModel& model, QWidget* parent)
    : QDialog(parent), model_(model), pages_(new QStackedWidget(this)),
      titles_(new QListWidget(this)), grid_(new HoverList(this)), pointerLine_(new QLabel(this)),
      added_(new QLabel(this)), removed_(new QLabel(this)), action_(new QPushButton(this)),
      ok_(new QPushButton(this)), close_(new QPushButton(this)) {
    // Object names make the widgets reachable through findChild() and style sheets, so renaming
    // one can break code elsewhere.
    setObjectName(QStringLiteral("talkListDialog"));
    titles_->setObjectName(QStringLiteral("talkList"));
    grid_->setObjectName(QStringLiteral("talkGrid"));
    pointerLine_->setObjectName(QStringLiteral("pointerLabel"));
    added_->setObjectName(QStringLiteral("addedLabel"));
    removed_->setObjectName(QStringLiteral("removedLabel"));
    action_->setObjectName(QStringLiteral("actionButton"));
    ok_->setObjectName(QStringLiteral("okButton"));
    close_->setObjectName(QStringLiteral("closeButton"));

    const QFontMetrics fm = fontMetrics();
    // setItemDelegate() takes no ownership; the list is given as parent so that the delegate is
    // deleted with it.
    titles_->setItemDelegate(new TabStopDelegate({kTitleTabStop}, titles_));
    titles_->setSelectionMode(QAbstractItemView::SingleSelection);
    titles_->setUniformItemSizes(true);
    titles_->setMinimumSize(fm.averageCharWidth() * 95, fm.height() * 22);

    // Each click toggles one number and leaves the others selected, without a modifier key.
    grid_->setSelectionMode(QAbstractItemView::MultiSelection);
    grid_->setViewMode(QListView::ListMode);
    // Filling downwards with wrapping on gives newspaper columns: a new column starts where the
    // height ends, and Adjust lays them out again on a resize.
    grid_->setFlow(QListView::TopToBottom);
    grid_->setWrapping(true);
    grid_->setResizeMode(QListView::Adjust);
    grid_->setUniformItemSizes(true);
    grid_->setGridSize(QSize(gridColumnWidth(fm), fm.height() + 4));
    grid_->setMinimumSize(fm.averageCharWidth() * 95, (fm.height() + 4) * 20 + 4);
    pointerLine_->setMinimumWidth(fm.averageCharWidth() * 60);
    // Without this Qt guesses the format, and a text that looks like markup would be rendered
    // instead of shown as written.
    pointerLine_->setTextFormat(Qt::PlainText);

    auto* gridPage = new QWidget(pages_);
    auto* gridLayout = new QVBoxLayout(gridPage);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(pointerLine_);
    gridLayout->addWidget(grid_, 1);
    auto* counts = new QHBoxLayout;
    counts->addWidget(added_);
    counts->addWidget(removed_);
    counts->addStretch();
    gridLayout->addLayout(counts);
    // The order of these two calls fixes the page indexes that refresh() uses: 0 for the titles, 1
    // for the grid.
    pages_->addWidget(titles_);
    pages_->addWidget(gridPage);

    ok_->setDefault(true);
    // Push buttons in a dialog are auto-default, so one of these two would take the Enter key
    // while it has the focus. Switched off, Enter stays with OK.
    action_->setAutoDefault(false);
    close_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(action_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    // Selection, not the current row: a list that takes the focus makes its first row
    // current without anyone having chosen it.
    connect(titles_, &QListWidget::itemSelectionChanged, this, [this] {
        // An empty selection is not reported, so the model keeps the entry it had.
        const auto selected = titles_->selectedItems();
        if (!refreshing_ && !selected.isEmpty()) {
            model_.selectEntry(titles_->row(selected.front()));
        }
    });
    // The row is looked up before handle() runs, because a refresh there clears the list and
    // deletes the item.
    connect(titles_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { handle(model_.activateEntry(titles_->row(item))); });
    connect(grid_, &QListWidget::itemSelectionChanged, this, [this] {
        if (refreshing_) {
            return;
        }
        // The model gets the state of the whole grid, one flag per row, not just the change. Only
        // the counts are redrawn afterwards, since the grid already shows the new selection.
        std::vector<bool> selected(static_cast<std::size_t>(grid_->count()), false);
        for (int i = 0; i < grid_->count(); ++i) {
            selected[static_cast<std::size_t>(i)] = grid_->item(i)->isSelected();
        }
        model_.setGridSelection(selected);
        updateCounts();
    });
    connect(grid_, &HoverList::pointerOverList, this, [this](const QPoint& pos) {
        const QModelIndex index = grid_->indexAt(pos);
        // Row -1 tells the model that the pointer is over no entry, as in the gaps of the list or
        // after leaving it.
        model_.pointerOverGrid(index.isValid() ? index.row() : -1);
        pointerLine_->setText(toQString(model_.pointerLine()));
    });
    connect(grid_, &HoverList::pointerLeftList, this, [this] {
        model_.pointerOverGrid(-1);
        pointerLine_->setText(toQString(model_.pointerLine()));
    });
    connect(action_, &QPushButton::clicked, this, [this] { handle(model_.action()); });
    connect(ok_, &QPushButton::clicked, this, [this] { handle(model_.ok()); });
    connect(close_, &QPushButton::clicked, this, &TalkListDialog::reject);

    setTabOrder(titles_, grid_);
    setTabOrder(grid_, action_);
    setTabOrder(action_, ok_);
    setTabOrder(ok_, close_);
    // Comes after the pages and connections are set up, because it fills the lists, switches the
    // page and sets the focus. The scrolling below needs the current item that this call creates.
    refresh();
    if (model_.scrollCurrentToTop() && titles_->currentItem() != nullptr) {
        titles_->scrollToItem(titles_->currentItem(), QAbstractItemView::PositionAtTop);
    }
}

void TalkListDialog::setTalkEditor(editors::CatalogueContext context,
                                   editors::TalkHistorySource history) {
    // emplace() needs the context only to be movable, not assignable, and it also replaces one set
    // earlier.
    editorContext_.emplace(std::move(context));
    history_ = std::move(history);
}

// Escape, the title bar's close button and the Close button all arrive here, so the model decides
// whether the dialog may end.
void TalkListDialog::reject() {
    handle(model_.close());
}

void TalkListDialog::handle(editors::TalkListOutcome outcome) {
    switch (outcome) {
    case editors::TalkListOutcome::Stay:
        refresh();
        return;
    case editors::TalkListOutcome::EditTalk:
        editTalk();
        // The editor can step the model's selection and may have changed titles, so the list is
        // redrawn whether it was accepted or cancelled.
        refresh();
        return;
    case editors::TalkListOutcome::Accept:
        QDialog::accept();
        return;
    case editors::TalkListOutcome::Reject:
        // The qualified call is needed: a plain reject() would ask the model again through the
        // override and come back here.
        QDialog::reject();
        return;
    }
}

// Without a context from setTalkEditor() this does nothing. Otherwise the model names the talk,
// the nested dialog runs, and the model is told the result even on cancel. Steps made in the
// editor move the selection of this model through the callback.
void TalkListDialog::editTalk() {
    if (!editorContext_) {
        return;
    }
    const auto request = model_.requestTalkEditor();
    editors::TalkEditorModel editor(*editorContext_, request.talkIndex, history_,
                                    [this](int step) { return model_.stepSelection(step); });
    TalkEditorDialog dialog(editor, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    model_.applyTalkEditor(accepted);
}

void TalkListDialog::fillTitles() {
    titles_->clear();
    for (const auto& e : model_.titleEntries()) {
        titles_->addItem(toQString(e.text));
    }
    titles_->setCurrentRow(model_.currentEntry());
    // Row -1 means no current entry, and then no title may stay highlighted.
    if (model_.currentEntry() < 0) {
        titles_->clearSelection();
    }
}

// The items are rebuilt only when their number changes; otherwise they are kept and only their
// selection is set. This relies on an entry keeping its text while the count stays the same, and
// on gridSelection() holding a flag for each item.
void TalkListDialog::fillGrid() {
    const auto& entries = model_.gridEntries();
    if (grid_->count() != static_cast<int>(entries.size())) {
        grid_->clear();
        for (const auto& e : entries) {
            grid_->addItem(toQString(e.text));
        }
    }
    const auto selected = model_.gridSelection();
    for (int i = 0; i < grid_->count(); ++i) {
        grid_->item(i)->setSelected(selected[static_cast<std::size_t>(i)]);
    }
}

void TalkListDialog::updateCounts() {
    setWindowTitle(toQString(model_.windowTitle()));
    // Neither list has a label of its own; the window's caption says what it lists.
    titles_->setAccessibleName(windowTitle());
    grid_->setAccessibleName(windowTitle());
    added_->setText(toQString(model_.addedLine()));
    removed_->setText(toQString(model_.removedLine()));
    added_->setVisible(!model_.addedLine().empty());
    removed_->setVisible(!model_.removedLine().empty());
}

void TalkListDialog::refresh() {
    // Filling the lists emits selection signals. Without the flag they would write half-built
    // states back into the model.
    refreshing_ = true;
    const bool grid = model_.view() == editors::TalkListView::Grid;
    if (grid) {
        fillGrid();
    } else {
        fillTitles();
    }
    pages_->setCurrentIndex(grid ? 1 : 0);
    pointerLine_->setText(toQString(model_.pointerLine()));
    updateCounts();
    // The mode picks the accelerator letters: b, s and h when editing the catalogue, o, a and l
    // otherwise. No letter occurs twice within a set, so the three buttons never compete for a
    // key.
    ok_->setText(withAccelerator(
        model_.okText(), model_.mode() == editors::TalkListMode::EditCatalogue ? QLatin1Char('b')
                                                                               : QLatin1Char('o')));
    close_->setText(
        withAccelerator(model_.closeText(), model_.mode() == editors::TalkListMode::EditCatalogue
                                                ? QLatin1Char('s')
                                                : QLatin1Char('a')));
    action_->setText(
        withAccelerator(model_.actionText(), model_.mode() == editors::TalkListMode::EditCatalogue
                                                 ? QLatin1Char('h')
                                                 : QLatin1Char('l')));
    action_->setVisible(model_.actionVisible());
    // Must be reached on every path, or later clicks in the lists would be ignored.
    refreshing_ = false;
    (grid ? static_cast<QWidget*>(grid_) : titles_)->setFocus();
}

namespace {

// The delete callback refers to the document, which must outlive every context made here.
editors::CatalogueContext catalogueContext(data::CZvDoc& doc, platform::Prompt& prompt) {
    return {doc.talks(),     doc.topics(), doc.files(),
            doc.collation(), prompt,       [&doc](std::size_t index) { doc.deleteTopic(index); }};
}

// The callbacks look up texts and names when called, and weeks points into the document, so the
// document must outlive the source as well.
editors::TalkHistorySource historySource(data::CZvDoc& doc) {
    editors::TalkHistorySource s;
    s.weeks = &doc.weeks();
    s.firstShownWeek = doc.firstShownWeek();
    s.weekText = [&doc](unsigned weekNumber) { return doc.weekText(weekNumber, 26); };
    s.brotherName = [&doc](std::uint16_t key) {
        return doc.brothers().displayNameOfKey(key, false);
    };
    s.brotherCongregation = [&doc](std::uint16_t key) {
        const auto index = doc.brothers().findByKey(key);
        // Tested before at(), which needs a real index; an unknown key gives an empty
        // congregation.
        if (index == data::BrotherTable::kNotFound) {
            return std::string();
        }
        return doc.congregations().displayNameOfKey(doc.brothers().at(index).congregationKey);
    };
    return s;
}

} // namespace

void runTalkCatalogueEditor(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent) {
    auto model = editors::TalkListModel::editCatalogue(catalogueContext(doc, prompt));
    TalkListDialog dialog(model, parent);
    // The talk editor gets a context of its own over the same document. The pickers below make no
    // such call, so editTalk() has nothing to open there.
    dialog.setTalkEditor(catalogueContext(doc, prompt), historySource(doc));
    dialog.exec();
    // Requested however the dialog ended, because its result is not looked at.
    doc.setViewRefresh(true);
}

std::optional<int> pickTalk(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent,
                            int preselected) {
    // Declared before the dialog that refers to it, so it is destroyed after it and can still be
    // asked for the choice.
    auto model =
        editors::TalkListModel::pickFromCatalogue(catalogueContext(doc, prompt), preselected);
    TalkListDialog dialog(model, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return model.chosenTalkNumber();
}

std::optional<int> pickBrotherTalk(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent,
                                   data::SpeakerRecord& brother, int preselected) {
    auto model = editors::TalkListModel::pickBrotherTalk(catalogueContext(doc, prompt), brother,
                                                         preselected);
    TalkListDialog dialog(model, parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Stands before the test for acceptance; below it, changes made in the grid would be lost on
    // cancel.
    brother = model.brother();
    if (!accepted) {
        return std::nullopt;
    }
    return model.chosenTalkNumber();
}

bool editBrotherTalkSet(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent,
                        data::SpeakerRecord& brother) {
    auto model = editors::TalkListModel::editBrotherSet(catalogueContext(doc, prompt), brother);
    TalkListDialog dialog(model, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Unlike in pickBrotherTalk(), the set is taken over only after OK.
    brother = model.brother();
    return true;
}

} // namespace zelvo::ui
