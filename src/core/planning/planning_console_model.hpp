#pragma once
// The planning console: the one transaction of the schedule. Its pages change the week table
// and the special events in memory; OK writes "history.dat" and "special.dat", Abbrechen
// reloads both from disk. Pages register themselves under their slot; the console shows, in
// the fixed tab order, only the pages that the settings allow and that have registered.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "planning/planning_page.hpp"

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::planning {

// A rectangle in pixels of the window's client area.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

class PlanningConsoleModel {
public:
    // The entries of the "Bearbeiten" pop-up.
    enum class EditEntry { Congregations, Brothers };
    struct EditMenuEntry {
        EditEntry entry;
        std::string caption;
        bool enabled = false;
    };

    // Sets the document's first shown week to the current week.
    PlanningConsoleModel(data::CZvDoc& doc, platform::Prompt& prompt);
    PlanningConsoleModel(const PlanningConsoleModel&) = delete;
    PlanningConsoleModel& operator=(const PlanningConsoleModel&) = delete;

    static std::string title();         // "Planungskonsole"
    static std::string okCaption();     // "OK"
    static std::string cancelCaption(); // "Abbrechen"
    static std::string editCaption();   // "Bearbeiten"
    // Shown when the window is closed by its close box.
    static std::string closeRefusedMessage();

    // The page's index in the full console (the index the commands open it by), or nothing
    // when the settings leave it out.
    std::optional<int> pageIndex(PageSlot slot) const;

    // Registers the page; false (and ignored) when the settings leave the slot out or the slot
    // is taken. The page must outlive the console model.
    bool addPage(PageSlot slot, PlanningPage& page);

    // The registered pages in tab order.
    int tabCount() const { return static_cast<int>(tabs_.size()); }
    PageSlot slotAtTab(int tab) const;
    PlanningPage& pageAtTab(int tab) const;
    std::optional<int> tabOf(PageSlot slot) const;
    // The tab that a start page index opens; the summary when that page does not exist.
    int tabForPageIndex(int pageIndex) const;

    // The view switched to the tab (the first time, the page is initialised).
    void showTab(int tab);
    int currentTab() const { return current_; }
    bool initialised(PageSlot slot) const;
    // Told when the model switches the tab itself (a jump from the summary).
    void setTabHandler(std::function<void(int)> handler) { tabHandler_ = std::move(handler); }

    // Switches to the page and, with a row, asks it to select that row. Nothing happens when
    // the page is not in the console; returns its tab then.
    std::optional<int> jumpTo(PageSlot slot, std::optional<int> row);
    // Every registered page re-reads the first shown week and rebuilds.
    void refreshAll();

    // OK: every initialised page but the summary stores its week; then both files are written.
    void ok();
    // Abbrechen: the pages drop their working state and the schedule is read again from disk.
    void cancel();
    // The close box: refused with a message. Always false.
    bool closeRequested();

    // The "Bearbeiten" pop-up. An entry is enabled once its command is given.
    std::vector<EditMenuEntry> editMenu() const;
    void setEditCommand(EditEntry entry, std::function<void()> command);
    // Runs the entry's command (nothing when it has none); the pages refresh afterwards, as the
    // names and congregations they show may have changed.
    void runEditEntry(EditEntry entry);
    // Where the "Bearbeiten" button sits in a client area of that size: left at 1/40 of the
    // width, 1/7 of the width wide, top at the height less 1/18 of it, 1/25 of the height high.
    static PixelRect editButtonRect(int clientWidth, int clientHeight);

    data::CZvDoc& doc() { return *doc_; }

private:
    struct Tab {
        PageSlot slot;
        PlanningPage* page;
        bool initialised = false;
    };

    data::CZvDoc* doc_;
    platform::Prompt* prompt_;
    // The pages are fixed when the console is set up, as the settings were then.
    bool planHospitality_ = false;
    bool planReader_ = false;
    std::vector<Tab> tabs_;
    int current_ = -1;
    std::function<void(int)> tabHandler_;
    std::function<void()> editCongregations_;
    std::function<void()> editBrothers_;
};

} // namespace zelvo::planning
