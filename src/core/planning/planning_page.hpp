#pragma once
// One page of the planning console, as the console sees it. Each page model derives from this
// and registers itself with the console (PlanningConsoleModel::addPage) under its slot.
#include <functional>
#include <string>
#include <utility>

#include "shell/planning_pages.hpp"

namespace zelvo::planning {

// Which page a page is; the tab order and the indexes the commands use follow from it.
using PageSlot = shell::PlanningPage;

class PlanningPage {
public:
    virtual ~PlanningPage() = default;

    // The tab title ("Zusammenfassung", "Unsere Vorträge", ...).
    virtual std::string title() const = 0;
    // Called once, the first time the page is shown.
    virtual void initialise() {}
    // OK of the console: store the page's working week record back into the week table. The
    // console writes "history.dat" and "special.dat" afterwards.
    virtual void ok() {}
    // Abbrechen of the console: drop the page's working state. The console reloads the week
    // table and the special events from disk afterwards.
    virtual void cancel() {}
    // The first shown week (or the data) changed: re-read it from the document and rebuild.
    virtual void refresh() = 0;
    // Select row r of the list (the week at index F - 1 + r) as a click on it would.
    virtual void selectRow(int row) = 0;

    // The view that shows the page; told whenever the page's state changed.
    void setChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }
    // The console: asked to refresh every page (this one included) when the page's problem
    // markers changed. A page never asks while it answers a refresh, so the requests end.
    void setRefreshRequester(std::function<void()> requester) {
        refreshRequester_ = std::move(requester);
    }

protected:
    void requestRefreshAll() const {
        if (refreshRequester_) {
            refreshRequester_();
        }
    }
    void notifyChanged() const {
        if (changed_) {
            changed_();
        }
    }

private:
    std::function<void()> changed_;
    std::function<void()> refreshRequester_;
};

} // namespace zelvo::planning
