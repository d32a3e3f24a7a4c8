#include "ui/editors/congregation_list_dialog.hpp"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "data/czv_doc.hpp"
#include "editors/congregation_editor_model.hpp"
#include "ui/editors/search_list_frame.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {

using editors::CongregationListModel;

CongregationListDialog::CongregationListDialog(CongregationListModel& model, data::CZvDoc& doc,
                                               CongregationHooks hooks, QWidget* parent)
    : QDialog(parent), model_(model), doc_(doc), hooks_(std::move(hooks)),
      search_(new QLineEdit(this)), list_(new QListWidget(this)), edit_(new QPushButton(this)),
      add_(new QPushButton(this)), close_(new QPushButton(this)) {
    setObjectName(QStringLiteral("congregationListDialog"));
    setWindowTitle(toQString(CongregationListModel::title()));
    search_->setObjectName(QStringLiteral("searchEdit"));
    list_->setObjectName(QStringLiteral("congregationList"));
    edit_->setObjectName(QStringLiteral("editButton"));
    add_->setObjectName(QStringLiteral("addButton"));
    close_->setObjectName(QStringLiteral("closeButton"));
    search_->setMaxLength(static_cast<int>(CongregationListModel::kSearchLimit));
    list_->setAccessibleName(toQString(CongregationListModel::title()).trimmed());
    const QFontMetrics fm = fontMetrics();
    baseWidth_ = fm.averageCharWidth() * 50;
    list_->setMinimumSize(baseWidth_, fm.height() * 16);
    list_->installEventFilter(this);

    auto* searchLabel =
        new QLabel(withAccelerator(CongregationListModel::searchLabel(), QLatin1Char('u')), this);
    edit_->setText(withAccelerator(model_.editText(),
                                   model_.choiceMode() ? QLatin1Char('o') : QLatin1Char('b')));
    add_->setText(withAccelerator(CongregationListModel::addText(), QLatin1Char('h')));
    close_->setText(withAccelerator(CongregationListModel::closeText(), QLatin1Char('s')));
    layOutSearchList(this, searchLabel, search_, list_, {}, edit_, add_, close_);

    connect(search_, &QLineEdit::textChanged, this, [this](const QString& t) {
        model_.setSearchText(toUtf8(t));
        fill();
    });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_) {
            model_.select(row);
        }
    });
    // Enter reaches the default button; a double click does the same.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { pressEdit(); });
    connect(edit_, &QPushButton::clicked, this, &CongregationListDialog::pressEdit);
    connect(add_, &QPushButton::clicked, this, [this] { openEditor(std::nullopt); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(search_, list_);
    setTabOrder(list_, edit_);
    setTabOrder(edit_, add_);
    setTabOrder(add_, close_);
    fill();
    if (model_.focusOnAdd()) {
        add_->setFocus();
    } else {
        list_->setFocus();
    }
}

void CongregationListDialog::fill() {
    filling_ = true;
    list_->clear();
    const auto& rows = model_.rows();
    int widest = 0;
    for (const auto& name : rows) {
        list_->addItem(toQString(name));
        widest = std::max(widest, list_->fontMetrics().horizontalAdvance(toQString(name)));
    }
    filling_ = false;
    fitWidth(widest);
    showSelection();
}

void CongregationListDialog::fitWidth(int widestName) {
    // Names of up to 48 characters, many of them wide letters and umlauts, are shown whole:
    // the list is at least as wide as the widest name with the item's margins, the frame and
    // the scroll bar that a long list shows.
    const QFontMetrics fm = list_->fontMetrics();
    const int margins = 2 * list_->frameWidth() + 2 * (fm.averageCharWidth() + 4) +
                        list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    list_->setMinimumWidth(std::max(baseWidth_, widestName + margins));
}

// With no selected row, as for -1, there is no current item and nothing to scroll to. On return
// filling_ is false in any case, so a caller still changing the list must set it again.
void CongregationListDialog::showSelection() {
    filling_ = true;
    list_->setCurrentRow(model_.selected());
    if (auto* item = list_->currentItem()) {
        list_->scrollToItem(item, QAbstractItemView::PositionAtTop);
    }
    filling_ = false;
}

bool CongregationListDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // Takes single visible characters, with Shift allowed. Space, Enter, the arrows and Ctrl
        // or Alt combinations go on to the list and the dialog.
        if (plain && text.size() == 1 && text.at(0).isPrint() && !text.at(0).isSpace()) {
            model_.typeAhead(toUtf8(text));
            showSelection();
            // Consumes the key; otherwise the list's own keyboard search would move the row a
            // second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Serves the button and the double click alike. A choice merely closes the dialog; the caller
// reads the key from the model afterwards.
void CongregationListDialog::pressEdit() {
    switch (model_.activate()) {
    case CongregationListModel::Step::Choose:
        accept();
        return;
    case CongregationListModel::Step::EditSelected:
        openEditor(model_.selectedIndex());
        return;
    case CongregationListModel::Step::EditNew:
        openEditor(std::nullopt);
        return;
    case CongregationListModel::Step::Nothing:
        return;
    }
}

// nullopt opens the editor for a new congregation. Its back and forward follow this list's order
// through neighbour(). The hooks are copied, not moved, because the list can open further editors.
void CongregationListDialog::openEditor(std::optional<std::size_t> index) {
    auto editor = editors::CongregationEditorModel::fromList(
        doc_, index, [this](std::uint16_t key, int step) { return model_.neighbour(key, step); });
    CongregationEditorDialog dialog(editor, doc_, hooks_.openBrothers, hooks_.chooseOfficer, this);
    dialog.exec();
    // Runs however the editor was closed, since something may have been stored before a cancel. It
    // must precede fill(), which reads the model's rows and selection.
    model_.afterEditor(editor.changed(), editor.storedKey());
    fill();
    list_->setFocus();
}

void runCongregationList(QWidget* parent, data::CZvDoc& doc, CongregationHooks hooks) {
    CongregationListModel model(doc, false);
    CongregationListDialog dialog(model, doc, std::move(hooks), parent);
    dialog.exec();
}

std::optional<std::uint16_t> chooseCongregation(QWidget* parent, data::CZvDoc& doc,
                                                std::uint16_t currentKey) {
    // The empty hooks given to the dialog below hide the brother and officer buttons in an editor
    // opened from this chooser.
    CongregationListModel model(doc, true, currentKey);
    CongregationListDialog dialog(model, doc, {}, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return model.selectedKey();
}

} // namespace zelvo::ui
