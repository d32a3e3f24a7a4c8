/*
 * Checks four independent rules of the shell with literal inputs: the index of a planning page,
 * the action on closing, the spelling of a date and the about texts. Each test calls free
 * functions and compares what they return, so no state passes between tests.
 */
#include "shell/about_texts.hpp"
#include "shell/close_rules.hpp"
#include "shell/planning_pages.hpp"
#include "shell/status_date.hpp"

#include <gtest/gtest.h>

namespace zelvo::shell {
namespace {

TEST(PlanningPages, AbsentPagesTakeNoIndex) {
    struct Case {
        bool hospitality;
        bool reader;
        std::optional<int> hosp;
        std::optional<int> readerPage;
        int outgoing;
        int events;
    };
    // The first three pages hold 0 to 2 in each row, and an absent page moves the later ones up by
    // one: Outgoing is 5 with both optional pages, 4 with one, 3 with none.
    const Case cases[] = {
        {true, true, 3, 4, 5, 6},
        {true, false, 3, {}, 4, 5},
        {false, true, {}, 3, 4, 5},
        {false, false, {}, {}, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hospitality << c.reader);
        EXPECT_EQ(planningPageIndex(PlanningPage::Summary, c.hospitality, c.reader), 0);
        EXPECT_EQ(planningPageIndex(PlanningPage::Incoming, c.hospitality, c.reader), 1);
        EXPECT_EQ(planningPageIndex(PlanningPage::Chairman, c.hospitality, c.reader), 2);
        // An empty optional equals no number, so an absent page must give no index rather than 0
        // or -1.
        EXPECT_EQ(planningPageIndex(PlanningPage::Hospitality, c.hospitality, c.reader), c.hosp);
        EXPECT_EQ(planningPageIndex(PlanningPage::Reader, c.hospitality, c.reader), c.readerPage);
        EXPECT_EQ(planningPageIndex(PlanningPage::Outgoing, c.hospitality, c.reader), c.outgoing);
        EXPECT_EQ(planningPageIndex(PlanningPage::SpecialEvents, c.hospitality, c.reader),
                  c.events);
    }
}

TEST(CloseRules, PrintingRefusesReportReturnsConsoleCloses) {
    EXPECT_EQ(closeAction(true, true), CloseAction::RefuseWhilePrinting);
    EXPECT_EQ(closeAction(true, false), CloseAction::RefuseWhilePrinting);
    EXPECT_EQ(closeAction(false, true), CloseAction::ReturnToConsole);
    EXPECT_EQ(closeAction(false, false), CloseAction::ReleaseAndClose);
    EXPECT_EQ(kUseCloseButtonMessage, "Use Close Button");
}

TEST(StatusDate, GermanShortMonthTwoDigitDayFourDigitYear) {
    EXPECT_EQ(statusDateText({2024, 12, 5}), "Dez 05, 2024");
    EXPECT_EQ(statusDateText({2000, 1, 31}), "Jan 31, 2000");
    EXPECT_EQ(statusDateText({2025, 3, 1}), "Mar 01, 2025");
    EXPECT_EQ(statusDateText({2025, 10, 17}), "Okt 17, 2025");
    EXPECT_EQ(statusDateText({2025, 13, 17}), "??? 17, 2025");
    EXPECT_EQ(statusDateText({2025, 0, 17}), "??? 17, 2025");
}

TEST(AboutTexts, NameTheProgramAndTheFolderWithoutInventedAddresses) {
    const AboutTexts t = aboutTexts();
    EXPECT_EQ(t.title, "Über Zelvod");
    EXPECT_EQ(t.programLine, "Zelvo - Planungsprogram für Öffentliche Vorträge");
    EXPECT_EQ(t.folderGroup, " Verzeichnis ");
    // Searching backwards from position 0 can match only at the start, so the prefix is fixed and
    // the number is free.
    EXPECT_EQ(t.versionLine.rfind("Version ", 0), 0u);
    ASSERT_EQ(t.makerLines.size(), 3u);
    for (const std::string& line : t.makerLines) {
        EXPECT_EQ(line.find("http"), std::string::npos) << line;
        EXPECT_EQ(line.find('@'), std::string::npos) << line;
    }
}

} // namespace
} // namespace zelvo::shell
