#include "planning/planning_console_model.hpp"

#include <algorithm>

#include "data/czv_doc.hpp"
#include "platform/prompt.hpp"

namespace zelvo::planning {

PlanningConsoleModel::PlanningConsoleModel(data::CZvDoc& doc, platform::Prompt& prompt)
    : doc_(&doc), prompt_(&prompt), planHospitality_(doc.settings().planHospitality != 0),
      planReader_(doc.settings().planReader != 0) {
    doc.setFirstShownWeek(doc.currentWeek());
}

std::string PlanningConsoleModel::title() {
    return "Planungskonsole";
}

std::string PlanningConsoleModel::okCaption() {
    return "OK";
}

std::string PlanningConsoleModel::cancelCaption() {
    return "Abbrechen";
}

std::string PlanningConsoleModel::editCaption() {
    return "Bearbeiten";
}

std::string PlanningConsoleModel::closeRefusedMessage() {
    return "Please select either OK or Cancel to close the console.";
}

std::optional<int> PlanningConsoleModel::pageIndex(PageSlot slot) const {
    return shell::planningPageIndex(slot, planHospitality_, planReader_);
}

bool PlanningConsoleModel::addPage(PageSlot slot, PlanningPage& page) {
    const auto index = pageIndex(slot);
    if (!index || tabOf(slot)) {
        return false;
    }
    const auto at = std::find_if(tabs_.begin(), tabs_.end(),
                                 [&](const Tab& t) { return *pageIndex(t.slot) > *index; });
    const int position = static_cast<int>(at - tabs_.begin());
    tabs_.insert(at, Tab{slot, &page, false});
    page.setRefreshRequester([this] { refreshAll(); });
    if (current_ >= position) {
        ++current_;
    }
    return true;
}

PageSlot PlanningConsoleModel::slotAtTab(int tab) const {
    // `at` throws for a tab out of range; a negative number becomes a huge index and throws too.
    return tabs_.at(static_cast<std::size_t>(tab)).slot;
}

PlanningPage& PlanningConsoleModel::pageAtTab(int tab) const {
    return *tabs_.at(static_cast<std::size_t>(tab)).page;
}

std::optional<int> PlanningConsoleModel::tabOf(PageSlot slot) const {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (tabs_[i].slot == slot) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

int PlanningConsoleModel::tabForPageIndex(int pageIndex) const {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (this->pageIndex(tabs_[i].slot) == pageIndex) {
            return static_cast<int>(i);
        }
    }
    // Without a summary the result is 0, which showTab ignores as long as no page is registered.
    return tabOf(PageSlot::Summary).value_or(0);
}

void PlanningConsoleModel::showTab(int tab) {
    if (tab < 0 || tab >= tabCount()) {
        return;
    }
    current_ = tab;
    Tab& t = tabs_[static_cast<std::size_t>(tab)];
    if (!t.initialised) {
        // Set before the call, so that a page which leads back to showTab from its initialise() is
        // not initialised twice.
        t.initialised = true;
        t.page->initialise();
    }
}

bool PlanningConsoleModel::initialised(PageSlot slot) const {
    const auto tab = tabOf(slot);
    return tab && tabs_[static_cast<std::size_t>(*tab)].initialised;
}

std::optional<int> PlanningConsoleModel::jumpTo(PageSlot slot, std::optional<int> row) {
    const auto tab = tabOf(slot);
    if (!tab) {
        return std::nullopt;
    }
    // The page has to be initialised before it is asked for a row, and the tab handler runs in
    // between, so the row is selected last.
    showTab(*tab);
    if (tabHandler_) {
        tabHandler_(*tab);
    }
    if (row) {
        pageAtTab(*tab).selectRow(*row);
    }
    return tab;
}

// Includes pages that have never been shown, so a page's refresh() must work before its
// initialise().
void PlanningConsoleModel::refreshAll() {
    for (const Tab& t : tabs_) {
        t.page->refresh();
    }
}

// The pages must store their weeks before the writes, or the files would miss their last changes.
// A page never shown is skipped.
void PlanningConsoleModel::ok() {
    for (const Tab& t : tabs_) {
        if (t.initialised && t.slot != PageSlot::Summary) {
            t.page->ok();
        }
    }
    // Failures show the write-failure message of the data store; the console adds none.
    doc_->weeks().write(doc_->files());
    doc_->specialEvents().write(doc_->files());
}

void PlanningConsoleModel::cancel() {
    for (const Tab& t : tabs_) {
        if (t.initialised && t.slot != PageSlot::Summary) {
            t.page->cancel();
        }
    }
    // Comes after the pages have dropped their state, so the schedule read from disk has the last
    // word.
    doc_->reloadSchedule();
}

bool PlanningConsoleModel::closeRequested() {
    prompt_->message(closeRefusedMessage());
    return false;
}

// The enabled state is taken at the time of the call; a menu fetched before setEditCommand does
// not follow it.
std::vector<PlanningConsoleModel::EditMenuEntry> PlanningConsoleModel::editMenu() const {
    return {
        {EditEntry::Congregations, "Versammlungs", static_cast<bool>(editCongregations_)},
        {EditEntry::Brothers, "Brüder", static_cast<bool>(editBrothers_)},
    };
}

void PlanningConsoleModel::setEditCommand(EditEntry entry, std::function<void()> command) {
    (entry == EditEntry::Congregations ? editCongregations_ : editBrothers_) = std::move(command);
}

void PlanningConsoleModel::runEditEntry(EditEntry entry) {
    // The stored function runs through a reference, so a command must not replace its own entry
    // while it runs.
    const auto& command = entry == EditEntry::Congregations ? editCongregations_ : editBrothers_;
    if (!command) {
        return;
    }
    command();
    refreshAll();
}

PixelRect PlanningConsoleModel::editButtonRect(int clientWidth, int clientHeight) {
    // Integer division rounds down: a client area of 800 by 600 gives left 20, top 600 - 33 = 567,
    // width 114 and height 24.
    return {clientWidth / 40, clientHeight - clientHeight / 18, clientWidth / 7, clientHeight / 25};
}

} // namespace zelvo::planning
