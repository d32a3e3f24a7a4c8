#include "ui/planning/planning_console.hpp"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

#include "ui/editors/editor_links.hpp"
#include "ui/planning/planning_pages_setup.hpp"
#include "ui/planning/qt_planning_dialogs.hpp"
#include "ui/planning/summary_page.hpp"
#include "ui/platform/qt_text.hpp"

namespace zelvo::ui {
namespace {

constexpr int kTopMargin = 8;
constexpr int kGap = 8;
// The tab widget's frame beside its tab bar.
constexpr int kTabFrame = 4;

} // namespace

CTabSchedule::CTabSchedule(data::CZvDoc& doc, platform::Prompt& prompt, QWidget* parent)
    : QDialog(parent), model_(std::make_unique<planning::PlanningConsoleModel>(doc, prompt)),
      dialogs_(std::make_unique<QtPlanningDialogs>(doc, prompt, this)) {
    setObjectName(QStringLiteral("planningConsole"));
    setWindowTitle(toQString(planning::PlanningConsoleModel::title()));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("pageTabs"));

    summary_ = new CTDlg(doc, *model_);
    addPage(planning::PageSlot::Summary, summary_->model(), summary_);
    addPlanningPages(*this, doc, prompt, *dialogs_);

    // Made after the pages, so that Tab runs from the page through "Bearbeiten" to OK and
    // "Abbrechen" and back to the page tabs.
    edit_ = new QPushButton(toQString(planning::PlanningConsoleModel::editCaption()), this);
    edit_->setObjectName(QStringLiteral("editButton"));
    edit_->setAutoDefault(false);
    ok_ = new QPushButton(toQString(planning::PlanningConsoleModel::okCaption()), this);
    ok_->setObjectName(QStringLiteral("okButton"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(toQString(planning::PlanningConsoleModel::cancelCaption()), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setAutoDefault(false);

    model_->setEditCommand(planning::PlanningConsoleModel::EditEntry::Congregations,
                           [this, &doc] { openCongregationList(this, doc); });
    model_->setEditCommand(planning::PlanningConsoleModel::EditEntry::Brothers,
                           [this, &doc] { openBrotherList(this, doc, 0); });
    model_->setTabHandler([this](int tab) { tabs_->setCurrentIndex(tab); });
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (started_) {
            model_->showTab(tab);
            focusPage();
        }
    });
    connect(ok_, &QPushButton::clicked, this, &CTabSchedule::accept);
    connect(cancel_, &QPushButton::clicked, this, &CTabSchedule::reject);
    connect(edit_, &QPushButton::clicked, this, &CTabSchedule::showEditMenu);

    // Wide enough for every page's tab, so that none hides behind the tab bar's scroll
    // buttons; the tabs fill the width less a fortieth of it on either side.
    const int tabsWidth = tabs_->tabBar()->sizeHint().width() + 2 * kTabFrame;
    const int width = (tabsWidth * 40 + 37) / 38;
    setMinimumSize(std::max(780, width), 560);
    resize(std::max(880, width), 640);
}

// Members are destroyed before the base class deletes its child widgets. Without this delete, the
// console model would be gone while the pages built on it still existed.
CTabSchedule::~CTabSchedule() {
    // The page widgets hold the page models the console points to; they go first.
    delete tabs_;
}

bool CTabSchedule::addPage(planning::PageSlot slot, planning::PlanningPage& page, QWidget* widget) {
    if (!model_->addPage(slot, page)) {
        delete widget;
        return false;
    }
    // The tab number exists because the model has just accepted the slot. It must match the
    // widget's index, since both handlers pass it on unconverted.
    tabs_->insertTab(*model_->tabOf(slot), widget, toQString(page.title()));
    return true;
}

void CTabSchedule::selectStartPage(int pageIndex) {
    const int tab = model_->tabForPageIndex(pageIndex);
    started_ = true;
    tabs_->setCurrentIndex(tab);
    model_->showTab(tab);
    focusPage();
}

void CTabSchedule::focusPage() {
    // The keyboard starts on the page's first control (its week list), not on the tab row,
    // where Tab would lead straight to OK and "Abbrechen".
    QWidget* page = tabs_->currentWidget();
    if (page == nullptr) {
        return;
    }
    for (QWidget* w = page->nextInFocusChain(); w != nullptr && w != page;
         w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w)) {
            continue;
        }
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled() && !w->isHidden() &&
            w->isVisibleTo(page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QMenu* CTabSchedule::buildEditMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("editMenu"));
    for (const auto& entry : model_->editMenu()) {
        QAction* action = menu->addAction(toQString(entry.caption));
        action->setEnabled(entry.enabled);
        // The action fires after the loop has moved on, so the lambda holds a copy of the entry's
        // identifier.
        const auto which = entry.entry;
        connect(action, &QAction::triggered, this, [this, which] { model_->runEditEntry(which); });
    }
    return menu;
}

void CTabSchedule::showEditMenu() {
    QMenu* menu = buildEditMenu();
    // Opens at the button's lower left corner and blocks until the menu closes. The chosen entry
    // runs within this call, so the menu can be deleted right after it.
    menu->exec(edit_->mapToGlobal(QPoint(0, edit_->height())));
    delete menu;
}

void CTabSchedule::accept() {
    // Set before anything else, so that a close event arising from the finish is let through by
    // closeEvent(). reject() does the same.
    finishing_ = true;
    model_->ok();
    QDialog::accept();
}

void CTabSchedule::reject() {
    finishing_ = true;
    model_->cancel();
    QDialog::reject();
}

void CTabSchedule::closeEvent(QCloseEvent* event) {
    if (finishing_) {
        event->accept();
        return;
    }
    // The base handler is not called, because it would turn the close box into a reject() and so
    // into a cancel.
    model_->closeRequested();
    event->ignore();
}

void CTabSchedule::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The base class would answer Enter by clicking the default button, OK, and end the console.
    // On the summary page the key presses the page's mode button instead.
    if (enter && event->modifiers() == Qt::NoModifier && tabs_->currentWidget() == summary_) {
        summary_->pressMode();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CTabSchedule::showEvent(QShowEvent* event) {
    // Covers a console shown without a chosen start page; runPlanningConsole() has chosen one by
    // then, and it is kept.
    if (!started_) {
        selectStartPage(0);
    }
    QDialog::showEvent(event);
}

void CTabSchedule::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeButtons();
}

// Example for an 880 by 640 window, an edit rectangle at left 10, top 600, width 90, height 24,
// and a font 16 high: the buttons become 26 high and stay at 600. If 90 is wide enough for the
// texts, cancel starts at 880 - 10 - 90 = 780 and OK at 780 - 8 - 90 = 682. The tabs get 860 by
// 584.
void CTabSchedule::placeButtons() {
    const int w = width();
    const int h = height();
    const planning::PixelRect r = planning::PlanningConsoleModel::editButtonRect(w, h);
    // The button row follows "Bearbeiten"; it never gets lower than its text needs.
    const int buttonHeight = std::max(r.height, fontMetrics().height() + 10);
    // Taller buttons push the row upwards, so that 2 pixels stay free below it.
    const int top = std::min(r.top, h - buttonHeight - 2);
    edit_->setGeometry(r.left, top, std::max(r.width, edit_->sizeHint().width()), buttonHeight);

    const int buttonWidth =
        std::max({r.width, ok_->sizeHint().width(), cancel_->sizeHint().width()});
    const int cancelLeft = w - r.left - buttonWidth;
    cancel_->setGeometry(cancelLeft, top, buttonWidth, buttonHeight);
    ok_->setGeometry(cancelLeft - kGap - buttonWidth, top, buttonWidth, buttonHeight);

    tabs_->setGeometry(r.left, kTopMargin, w - 2 * r.left, top - kGap - kTopMargin);
}

int runPlanningConsole(data::CZvDoc& doc, platform::Prompt& prompt, int startPage,
                       QWidget* parent) {
    CTabSchedule console(doc, prompt, parent);
    console.selectStartPage(startPage);
    return console.exec();
}

} // namespace zelvo::ui
