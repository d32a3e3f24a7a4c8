#include "planning/planning_console_model.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "planning/summary_model.hpp"
#include "planning_fixture.hpp"
#include "recording_page.hpp"

namespace zelvo::planning {
namespace {

using testing::kHost;
using testing::kJuergen;
using testing::PlanningDoc;
using testing::PlanningFolder;
using testing::RecordingPage;

constexpr std::array kAllSlots{PageSlot::Summary,      PageSlot::Incoming, PageSlot::Chairman,
                               PageSlot::Hospitality,  PageSlot::Reader,   PageSlot::Outgoing,
                               PageSlot::SpecialEvents};

// A console with a recording page registered for every slot the settings allow, registered
// back to front so that the order must come from the console.
struct FullConsole {
    explicit FullConsole(PlanningDoc& p) : console(p.doc(), p.prompt()) {
        for (auto it = kAllSlots.rbegin(); it != kAllSlots.rend(); ++it) {
            // The console is handed a reference to the page, so the page must keep its address
            // while the vector grows.
            pages.push_back(std::make_unique<RecordingPage>());
            // A page the settings leave out is refused here but stays in the vector. Since slots
            // are added back to front, pages.front() is the SpecialEvents page.
            console.addPage(*it, *pages.back());
        }
    }
    RecordingPage& page(PageSlot slot) {
        // The cast holds because the constructor registers nothing but RecordingPage objects. The
        // slot must have a tab, since the optional is dereferenced unchecked.
        return static_cast<RecordingPage&>(console.pageAtTab(*console.tabOf(slot)));
    }
    PlanningConsoleModel console;
    std::vector<std::unique_ptr<RecordingPage>> pages;
};

// One combination of the two optional pages and the indexes it leads to, with nullopt for a page
// left out. Dropping the reader alone moves Outgoing from 5 to 4.
struct PagesCase {
    bool hospitality;
    bool reader;
    int pageCount;
    std::optional<int> hospitalityIndex;
    std::optional<int> readerIndex;
    int outgoingIndex;
};

class ConsolePagesTest : public ::testing::TestWithParam<PagesCase> {};

TEST_P(ConsolePagesTest, PagesFollowTheSettings) {
    const PagesCase& c = GetParam();
    PlanningDoc p(PlanningFolder{c.hospitality, c.reader});
    FullConsole f(p);
    EXPECT_EQ(f.console.tabCount(), c.pageCount);
    EXPECT_EQ(f.console.pageIndex(PageSlot::Hospitality), c.hospitalityIndex);
    EXPECT_EQ(f.console.pageIndex(PageSlot::Reader), c.readerIndex);
    EXPECT_EQ(f.console.pageIndex(PageSlot::Outgoing), c.outgoingIndex);
    // Tab and page index are equal here because every permitted page is registered.
    EXPECT_EQ(f.console.tabOf(PageSlot::Outgoing), c.outgoingIndex);
    EXPECT_EQ(f.console.tabOf(PageSlot::SpecialEvents), c.pageCount - 1);
    for (int tab = 0; tab < f.console.tabCount(); ++tab) {
        EXPECT_EQ(f.console.pageIndex(f.console.slotAtTab(tab)), tab);
    }
}

INSTANTIATE_TEST_SUITE_P(PlanningConsole, ConsolePagesTest,
                         ::testing::Values(PagesCase{true, true, 7, 3, 4, 5},
                                           PagesCase{true, false, 6, 3, std::nullopt, 4},
                                           PagesCase{false, true, 6, std::nullopt, 3, 4},
                                           PagesCase{false, false, 5, std::nullopt, std::nullopt,
                                                     3}),
                         [](const ::testing::TestParamInfo<PagesCase>& c) {
                             return std::string(c.param.hospitality ? "Hospitality"
                                                                    : "NoHospitality") +
                                    (c.param.reader ? "Reader" : "NoReader");
                         });

TEST(PlanningConsole, SetsTheFirstShownWeekToTheCurrentWeek) {
    PlanningDoc p;
    // Moved 30 weeks ahead so that the check fails unless constructing the console sets the week
    // back.
    p.doc().setFirstShownWeek(p.current() + 30);
    const PlanningConsoleModel console(p.doc(), p.prompt());
    EXPECT_EQ(p.doc().firstShownWeek(), p.current());
    EXPECT_EQ(PlanningConsoleModel::title(), "Planungskonsole");
    EXPECT_EQ(PlanningConsoleModel::cancelCaption(), "Abbrechen");
}

TEST(PlanningConsole, ShowsOnlyRegisteredPagesAndStartsOnTheSummaryWhenAPageIsMissing) {
    PlanningDoc p(PlanningFolder{false, false});
    PlanningConsoleModel console(p.doc(), p.prompt());
    RecordingPage summary, outgoing, hospitality;
    EXPECT_TRUE(console.addPage(PageSlot::Outgoing, outgoing));
    EXPECT_TRUE(console.addPage(PageSlot::Summary, summary));
    EXPECT_FALSE(console.addPage(PageSlot::Hospitality, hospitality)); // not planned
    EXPECT_FALSE(console.addPage(PageSlot::Summary, hospitality));     // taken
    EXPECT_EQ(console.tabCount(), 2);
    EXPECT_EQ(console.slotAtTab(0), PageSlot::Summary);
    EXPECT_EQ(console.slotAtTab(1), PageSlot::Outgoing);
    // Without the optional pages the indexes run Summary 0, Incoming 1, Chairman 2, Outgoing 3.
    // Outgoing still sits on tab 1, because just two pages are registered.
    EXPECT_EQ(console.tabForPageIndex(3), 1); // "Auswärtige Redner" without the optional pages
    EXPECT_EQ(console.tabForPageIndex(1), 0); // "Unsere Vorträge" does not exist yet
    EXPECT_EQ(console.tabForPageIndex(99), 0);
}

TEST(PlanningConsole, PagesAreInitialisedWhenFirstShown) {
    PlanningDoc p;
    FullConsole f(p);
    RecordingPage& chairman = f.page(PageSlot::Chairman);
    EXPECT_EQ(chairman.initialised, 0);
    // Shown, left and shown again: returning to a page must not initialise it a second time.
    f.console.showTab(*f.console.tabOf(PageSlot::Chairman));
    f.console.showTab(0);
    f.console.showTab(*f.console.tabOf(PageSlot::Chairman));
    EXPECT_EQ(chairman.initialised, 1);
    EXPECT_TRUE(f.console.initialised(PageSlot::Chairman));
    EXPECT_FALSE(f.console.initialised(PageSlot::Reader));
    f.console.showTab(42); // no such tab
    EXPECT_EQ(f.console.currentTab(), *f.console.tabOf(PageSlot::Chairman));
}

TEST(PlanningConsole, OkStoresTheShownPagesAndWritesBothFiles) {
    PlanningDoc p;
    FullConsole f(p);
    const unsigned k = p.current() + 2;
    RecordingPage& chairman = f.page(PageSlot::Chairman);
    chairman.doc = &p.doc();
    data::WeekRecord w;
    w.chairman = kJuergen;
    // The record waits in the page until OK. Finding it after the files are read again shows that
    // the page stored it before the files were written.
    chairman.pending = w;
    chairman.pendingWeek = k;
    f.console.showTab(0);
    f.console.showTab(*f.console.tabOf(PageSlot::Chairman));
    // Stored in memory earlier by a page.
    data::WeekRecord hosted = p.week(k + 1);
    // Changed in a copy and put back with store(), with no page involved, so the write has to
    // cover weeks that no page hands over on OK.
    hosted.host = kHost;
    p.doc().weeks().store(hosted, k + 1);
    ASSERT_FALSE(p.dir().exists("history.dat"));

    f.console.ok();
    EXPECT_EQ(chairman.oks, 1);
    // Tab 0 was shown as well, yet the summary gets no OK call.
    EXPECT_EQ(f.page(PageSlot::Summary).oks, 0);
    EXPECT_EQ(f.page(PageSlot::Reader).oks, 0); // never shown
    EXPECT_TRUE(p.dir().exists("history.dat"));
    EXPECT_TRUE(p.dir().exists("special.dat"));

    // Replaces the document with one read from the folder, so the values below come from the
    // files. The console and chairman.doc belong to the previous document and must not be used
    // after this.
    p.open();
    EXPECT_EQ(p.week(k).chairman, kJuergen);
    EXPECT_EQ(p.week(k + 1).host, kHost);
}

TEST(PlanningConsole, AbbrechenReloadsTheScheduleAndWritesNothing) {
    PlanningDoc p;
    const unsigned k = p.current() + 1;
    p.week(k).chairman = kJuergen;
    p.doc().weeks().store(p.week(k), k);
    // Puts a known state on disk for cancel() to bring back; its bytes are kept to show that the
    // file stays the same.
    ASSERT_TRUE(p.doc().weeks().write(p.doc().files()));
    const auto history = p.dir().read("history.dat");

    FullConsole f(p);
    f.console.showTab(*f.console.tabOf(PageSlot::Incoming));
    // Three changes made in memory alone: a field cleared, a field filled in another week, and a
    // special event.
    p.week(k).chairman = 0;
    p.week(k + 5).host = kHost;
    data::SpecialEventRecord convention;
    convention.weekIndex = static_cast<std::uint16_t>(k + 3);
    convention.flags = 0x02;
    p.doc().specialEvents().store(convention, p.doc().weeks());

    f.console.cancel();
    EXPECT_EQ(f.page(PageSlot::Incoming).cancels, 1);
    EXPECT_EQ(f.page(PageSlot::Chairman).cancels, 0);
    EXPECT_EQ(p.week(k).chairman, kJuergen);
    EXPECT_EQ(p.week(k + 5).host, 0);
    EXPECT_EQ(p.doc().specialEvents().size(), 0u);
    EXPECT_EQ(p.week(k + 3).flags, 0);
    EXPECT_EQ(p.dir().read("history.dat"), history);
    EXPECT_FALSE(p.dir().exists("special.dat"));
}

TEST(PlanningConsole, CloseBoxIsRefusedWithAMessage) {
    PlanningDoc p;
    PlanningConsoleModel console(p.doc(), p.prompt());
    EXPECT_FALSE(console.closeRequested());
    EXPECT_EQ(p.prompt().lastText(), "Please select either OK or Cancel to close the console.");
}

TEST(PlanningConsole, JumpSwitchesThePageAndSelectsTheRow) {
    PlanningDoc p;
    FullConsole f(p);
    std::vector<int> switched;
    f.console.setTabHandler([&](int tab) { switched.push_back(tab); });
    // With both optional pages planned, Reader is tab 4 and Chairman tab 2. The jump also
    // initialises the page, and a nullopt row switches the page without selecting anything.
    EXPECT_EQ(f.console.jumpTo(PageSlot::Reader, 7), 4);
    EXPECT_EQ(f.console.jumpTo(PageSlot::Chairman, std::nullopt), 2);
    EXPECT_EQ(switched, (std::vector<int>{4, 2}));
    EXPECT_EQ(f.page(PageSlot::Reader).rows, std::vector<int>{7});
    EXPECT_EQ(f.page(PageSlot::Reader).initialised, 1);
    EXPECT_TRUE(f.page(PageSlot::Chairman).rows.empty());
    EXPECT_EQ(f.console.currentTab(), 2);
}

TEST(PlanningConsole, RefreshReachesEveryPage) {
    PlanningDoc p;
    FullConsole f(p);
    // No tab was opened before, so the refresh must not depend on a page having been shown.
    f.console.refreshAll();
    for (const auto& page : f.pages) {
        EXPECT_EQ(page->refreshes, 1);
    }
}

// A page that asks for a refresh whenever its markers change, as the planning pages do, and
// whose markers change on every rebuild it makes of its own accord.
class AskingPage : public RecordingPage {
public:
    void refresh() override { ++refreshes; } // answers never ask again
    void userChange() { requestRefreshAll(); }
};

TEST(PlanningConsole, ARefreshRequestReachesEveryPageOnceAndEnds) {
    PlanningDoc p;
    PlanningConsoleModel console(p.doc(), p.prompt());
    AskingPage incoming;
    AskingPage chairman;
    RecordingPage summary;
    console.addPage(PageSlot::Summary, summary);
    console.addPage(PageSlot::Incoming, incoming);
    console.addPage(PageSlot::Chairman, chairman);

    incoming.userChange();
    chairman.userChange();

    EXPECT_EQ(summary.refreshes, 2);
    EXPECT_EQ(incoming.refreshes, 2);
    EXPECT_EQ(chairman.refreshes, 2);
}

TEST(PlanningConsole, EditMenuEntriesAreDisabledUntilTheirCommandsExist) {
    PlanningDoc p;
    FullConsole f(p);
    auto menu = f.console.editMenu();
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].caption, "Versammlungs");
    EXPECT_EQ(menu[1].caption, "Brüder");
    EXPECT_FALSE(menu[0].enabled);
    EXPECT_FALSE(menu[1].enabled);
    // Without a command the entry does nothing, and the pages are not refreshed either.
    f.console.runEditEntry(PlanningConsoleModel::EditEntry::Brothers);
    EXPECT_EQ(f.pages.front()->refreshes, 0);

    int brothersEdited = 0;
    f.console.setEditCommand(PlanningConsoleModel::EditEntry::Brothers, [&] { ++brothersEdited; });
    menu = f.console.editMenu();
    EXPECT_FALSE(menu[0].enabled);
    EXPECT_TRUE(menu[1].enabled);
    f.console.runEditEntry(PlanningConsoleModel::EditEntry::Brothers);
    EXPECT_EQ(brothersEdited, 1);
    EXPECT_EQ(f.pages.front()->refreshes, 1);
}

TEST(PlanningConsole, EditButtonSitsAtTheBottomLeft) {
    EXPECT_EQ(PlanningConsoleModel::editButtonRect(720, 540), (PixelRect{18, 510, 102, 21}));
    // An area without size gives an empty rectangle, not negative coordinates.
    EXPECT_EQ(PlanningConsoleModel::editButtonRect(0, 0), (PixelRect{0, 0, 0, 0}));
}

} // namespace
} // namespace zelvo::planning
