#include "shell/command_table.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace zelvo::shell {
namespace {

// Leaves reportMode and printing at their defaults. The cases with an empty change rely on that
// meaning the console: they expect Print to be disabled and Restore to be enabled without touching
// reportMode.
ShellState fullState() {
    ShellState s;
    s.congregationCount = 5;
    s.brotherCount = 10;
    s.ownCongregationSet = true;
    s.homeListNonEmpty = true;
    s.planHospitality = true;
    s.planReader = true;
    return s;
}

struct EnableCase {
    // Becomes part of the generated test's name, so it must be unique among the cases and keep to
    // the characters GoogleTest accepts there, ASCII letters and digits.
    const char* name;
    int commandId;
    // A plain function pointer, so only lambdas without captures convert to it. A number that a
    // case needs has to be written inside its lambda.
    void (*change)(ShellState&);
    bool enabled;
};

// Carries no state; it binds the parameter type to the suite name that the test and its
// instantiation below share.
class CommandEnabling : public ::testing::TestWithParam<EnableCase> {};

// Each case changes its own fresh full state, so cases cannot influence one another. For
// ExportOneBrother the state keeps 5 congregations but has 1 brother, and the expected answer is
// false.
TEST_P(CommandEnabling, FollowsItsRule) {
    const EnableCase& c = GetParam();
    ShellState s = fullState();
    c.change(s);
    EXPECT_EQ(commandEnabled(c.commandId, s), c.enabled) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CommandEnabling,
    ::testing::Values(
        EnableCase{"OwnCongregationNeedsOne", cmd::kEditOwnCongregation,
                   [](ShellState& s) { s.congregationCount = 0; }, false},
        EnableCase{"OwnCongregationWithOne", cmd::kEditOwnCongregation,
                   [](ShellState& s) { s.congregationCount = 1; }, true},
        EnableCase{"OwnCongregationWithTwo", cmd::kEditOwnCongregation,
                   [](ShellState& s) { s.congregationCount = 2; }, true},
        EnableCase{"ExportOneCongregation", cmd::kExportPacket,
                   [](ShellState& s) { s.congregationCount = 1; }, false},
        EnableCase{"ExportOneBrother", cmd::kExportPacket,
                   [](ShellState& s) { s.brotherCount = 1; }, false},
        EnableCase{"ExportTwoAndTwo", cmd::kExportPacket,
                   [](ShellState& s) {
                       s.brotherCount = 2;
                       s.congregationCount = 2;
                   },
                   true},
        EnableCase{"HospitalityOff", cmd::kPlanHospitality,
                   [](ShellState& s) { s.planHospitality = false; }, false},
        EnableCase{"ReaderOff", cmd::kPlanReader, [](ShellState& s) { s.planReader = false; },
                   false},
        EnableCase{"ReaderReportOff", cmd::kReportReaders,
                   [](ShellState& s) { s.planReader = false; }, false},
        EnableCase{"ChairmanNeedsHomeList", cmd::kPlanChairman,
                   [](ShellState& s) { s.homeListNonEmpty = false; }, false},
        EnableCase{"RestoreInReport", cmd::kRestore, [](ShellState& s) { s.reportMode = true; },
                   false},
        EnableCase{"RestoreInConsole", cmd::kRestore, [](ShellState&) {}, true},
        EnableCase{"PrintInConsole", cmd::kPrint, [](ShellState&) {}, false},
        EnableCase{"PreviewInConsole", cmd::kPrintPreview, [](ShellState&) {}, false},
        EnableCase{"BackInConsole", cmd::kBackToConsole, [](ShellState&) {}, false},
        EnableCase{"PrintInReport", cmd::kPrint, [](ShellState& s) { s.reportMode = true; }, true},
        EnableCase{"BackInReport", cmd::kBackToConsole, [](ShellState& s) { s.reportMode = true; },
                   true},
        EnableCase{"PdfInConsole", cmd::kSavePdf, [](ShellState&) {}, false},
        EnableCase{"PdfInReport", cmd::kSavePdf, [](ShellState& s) { s.reportMode = true; }, true},
        EnableCase{"PrintSetupInConsole", cmd::kPrintSetup, [](ShellState&) {}, true},
        EnableCase{"ScheduleInReport", cmd::kReportSchedule,
                   [](ShellState& s) { s.reportMode = true; }, true},
        EnableCase{"LetterNeedsOwnCongregation", cmd::kReportInvitationLetter,
                   [](ShellState& s) { s.ownCongregationSet = false; }, false},
        EnableCase{"WeekRecordsAlwaysEnabled", cmd::kEditWeekRecords,
                   [](ShellState& s) { s.ownCongregationSet = false; }, true},
        EnableCase{"ExitWhilePrinting", cmd::kExit,
                   [](ShellState& s) {
                       s.printing = true;
                       s.reportMode = true;
                   },
                   true},
        EnableCase{"UnknownId", 12345, [](ShellState&) {}, false}),
    [](const ::testing::TestParamInfo<EnableCase>& param) {
        return std::string(param.param.name);
    });

// Being enabled and having an effect are separate questions. Without an own congregation the
// command can still be chosen, but choosing it does nothing, so a caller that looks only at
// commandEnabled learns half of the answer.
TEST(CommandTable, WeekRecordEditorDoesNothingWithoutOwnCongregation) {
    const Command* c = findCommand(cmd::kEditWeekRecords);
    ASSERT_NE(c, nullptr);
    ShellState s = fullState();
    EXPECT_TRUE(commandHasEffect(*c, s));
    s.ownCongregationSet = false;
    EXPECT_TRUE(commandEnabled(cmd::kEditWeekRecords, s));
    EXPECT_FALSE(commandHasEffect(*c, s));
}

TEST(CommandTable, IdsAreUniqueAndFindable) {
    std::set<int> ids;
    for (const Command& c : commands()) {
        EXPECT_TRUE(ids.insert(c.id).second) << c.id;
        // Compares addresses, not contents: findCommand must point into the very table that
        // commands() exposes. The loop variable has to stay a reference, because a copy would have
        // an address of its own.
        EXPECT_EQ(findCommand(c.id), &c);
    }
    // Zero must stay unused as an id, so that looking it up finds nothing.
    EXPECT_EQ(findCommand(0), nullptr);
}

// The texts are compared exactly, so blanks at either end, the ampersands that mark mnemonics and
// the tab before a shortcut all count. A changed text in the table needs the same change here.
TEST(CommandTable, CaptionsPathsAndPromptsAsDesigned) {
    struct Expect {
        int id;
        // Menu captions from the bar inward. Two parts mean a submenu, as for Restore; an empty
        // path means an entry of the bar itself, as for Settings.
        std::vector<std::string_view> path;
        std::string_view caption;
        std::string_view prompt;
    };
    const Expect expected[] = {
        {cmd::kPrint, {"&Datei"}, "&Druck...\tCtrl+P", "Aktuelles Dokument drucken"},
        {cmd::kSavePdf,
         {"&Datei"},
         "Als PDF speichern…",
         "Aktuellen Bericht als PDF-Datei speichern"},
        {cmd::kImportPacket,
         {"&Datei"},
         "&Import Versammlungsdaten",
         "Importiere eine Datei mit Informationen einer anderen Versammlungc"},
        {cmd::kImportCsv, {"&Datei"}, "Import CSV", ""},
        {cmd::kRestore,
         {"&Datei", "&Backup und Wiederherstellung"},
         "Wiederherstellen",
         "Datenwiederherstellung von backup-Set"},
        {cmd::kEditCongregations,
         {"&Bearbeiten"},
         "&Versammlungen",
         "Hinzufügen, Bearbeiten Versammlungen, inclusive der eigenen "},
        {cmd::kEditTalks, {"&Bearbeiten"}, "Vor&träge", "Bearbeiten Vorträge und Kategorien"},
        {cmd::kPlanSummary, {"&Planung"}, "&Zusammenfassung", "Plane Zusammenfassung"},
        {cmd::kReportSchedule, {"&Ansicht"}, "&Planung", "Ansicht / Druck aktuelle Planung"},
        {cmd::kReportWorksheet,
         {"&Ansicht"},
         " Arbeitsblatt örtliche Vorträge ",
         "Arbeitsblatt örtliche Redner"},
        {cmd::kReportPhoneList,
         {"&Ansicht", "&Zuteilungslisten"},
         "Telefonliste der eingeladenen Redner",
         "Ansicht / Druck der Liste aller eingeladenen Redner mit Telefon-Nummer"},
        {cmd::kFontSmallText, {"&Schriften"}, "&Kleiner Text", ""},
        {cmd::kResetFonts, {"&Schriften"}, "&Fehler", "Reset Fonts to Defaults"},
        {cmd::kSettings, {}, "&Einstellungen", "Einstellungen"},
        {cmd::kHelpContents, {"&Hilfe"}, "&Zusammenfassung", "List Help topics"},
        {cmd::kAbout,
         {"&Hilfe"},
         "&Über Zelvo...",
         "Display program information, version number and copyright"},
    };
    for (const Expect& e : expected) {
        const Command* c = findCommand(e.id);
        // The pointer is dereferenced next, so a missing command has to end the test here;
        // EXPECT_NE would carry on with null.
        ASSERT_NE(c, nullptr) << e.id;
        EXPECT_EQ(c->menuPath, e.path) << e.id;
        EXPECT_EQ(c->caption, e.caption) << e.id;
        EXPECT_EQ(c->prompt(), e.prompt) << e.id;
    }
}

TEST(CommandTable, ThisBuildHasTheFunctionOfEveryCommand) {
    for (const Command& c : commands()) {
        EXPECT_TRUE(c.available) << c.caption;
    }
}

// The status text and the tooltip are two parts of a command's text. Print set-up shows that the
// second part may be absent: its prompt is complete and its tooltip is empty, not a repeat of the
// prompt.
TEST(CommandTable, TooltipIsTheTextAfterTheLineBreak) {
    const Command* about = findCommand(cmd::kAbout);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->tooltip(), "Über Zelvo");
    const Command* setup = findCommand(cmd::kPrintSetup);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->prompt(), "Drucker wechseln und Druckoptionen");
    EXPECT_EQ(setup->tooltip(), "");
}

// Works on toolbarGroups(), the full layout. What remains of it in this build is the matter of
// visibleToolbarGroups(), tested further down.
TEST(CommandTable, EveryToolbarButtonHasATooltipAndTheStripHasTwentyTwoEntries) {
    std::size_t entries = 0;
    for (const auto& group : toolbarGroups()) {
        entries += group.size();
        for (int id : group) {
            const Command* c = findCommand(id);
            ASSERT_NE(c, nullptr) << id;
            EXPECT_FALSE(c->tooltip().empty()) << c->caption;
        }
    }
    // Groups are separated, not surrounded, by gaps, so n groups add n - 1 entries. The
    // subtraction is unsigned: with no groups it would wrap to a huge number, which still fails
    // the comparison with 22.
    entries += toolbarGroups().size() - 1; // the gaps
    EXPECT_EQ(entries, 22u);
}

TEST(CommandTable, ToolbarButtonsAsDesigned) {
    using R = EnableRule;
    struct Expect {
        std::string_view caption;
        std::string_view prompt;
        R rule;
        std::string_view key;
    };
    // In button order; a gap stands after the 1st, 2nd, 4th, 10th and 15th.
    const Expect expected[] = {
        {"&Zurück zur Eingabe", "Zurück zum Programm", R::ReportModeOnly, ""},
        {"Backup", "Erstelle ein backup set mit allen Daten", R::Always, ""},
        {"&Druck...\tCtrl+P", "Aktuelles Dokument drucken", R::ReportModeOnly, "Ctrl+P"},
        {"Druck&vorschau", "Druckvorschau", R::ReportModeOnly, ""},
        {"&Zusammenfassung", "Plane Zusammenfassung", R::Always, ""},
        {"&Unsere Vorträge", "Plane Vorträge für deine Versammlung", R::Always, ""},
        {"&Vorsitz", "Plane Vorsitzenden", R::HomeListNonEmpty, ""},
        {"&Bewirtung", "Plane Bewirtung", R::PlanHospitality, ""},
        {"&Leser", "Plane Wachtturm-Leser", R::PlanReader, ""},
        {"&auswärtige Redner", "Plane auswärtige Redner", R::Always, ""},
        {"&Versammlungen", "Hinzufügen, Bearbeiten Versammlungen, inclusive der eigenen ",
         R::Always, ""},
        {"&Brüder", "Hinzufügen, Bearbeiten, Löschen Brüder", R::Always, ""},
        {"Vor&träge", "Bearbeiten Vorträge und Kategorien", R::Always, ""},
        {"&Unsere Versammlung", "Bearbeite Versammlungs-Information", R::AnyCongregation, ""},
        {"&Wunschliste", "Vorträge dringend", R::Always, ""},
        {"&Über Zelvo...", "Display program information, version number and copyright", R::Always,
         ""},
        {"&Hilfe", "Display help for clicked on buttons, menus and windows", R::Always, "Shift+F1"},
    };
    std::vector<const Command*> buttons;
    std::vector<std::size_t> groupSizes;
    for (const auto& group : toolbarGroups()) {
        groupSizes.push_back(group.size());
        for (int id : group) {
            buttons.push_back(findCommand(id));
        }
    }
    EXPECT_EQ(groupSizes, (std::vector<std::size_t>{1, 1, 2, 6, 5, 2}));
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Command* c = buttons[i];
        const Expect& e = expected[i];
        ASSERT_NE(c, nullptr) << e.caption;
        EXPECT_EQ(c->caption, e.caption) << i;
        EXPECT_EQ(c->prompt(), e.prompt) << e.caption;
        EXPECT_EQ(c->rule, e.rule) << e.caption;
        EXPECT_EQ(c->shortcut, e.key) << e.caption;
        EXPECT_TRUE(c->available) << e.caption;
    }
}

// Distinct numbers, a count of 14, a smallest of 1 and a largest of 14 together prove that the
// report numbers run from 1 to 14 without a hole. No one of these checks would do so alone.
TEST(CommandTable, ReportCommandsCoverTheFourteenReports) {
    std::set<int> reports;
    for (const Command& c : commands()) {
        if (c.action == CommandAction::ShowReport) {
            EXPECT_TRUE(reports.insert(c.report).second) << c.report;
        }
    }
    EXPECT_EQ(reports.size(), 14u);
    EXPECT_EQ(*reports.begin(), 1);
    EXPECT_EQ(*reports.rbegin(), 14);
}

// The index counts the planning pages in order, and pages that are switched off take no place.
// Summary, incoming and chairman come first as 0, 1 and 2; hospitality and reader follow if they
// are on. Outgoing is therefore 3 plus one for each of them: 5 with both, 4 with either one, 3
// with neither. Hospitality has no index while it is off, and About never opens a page here.
TEST(CommandTable, PlanningCommandsOpenTheirPage) {
    struct Case {
        int id;
        bool hospitality;
        bool reader;
        std::optional<int> index;
    };
    const Case cases[] = {
        {cmd::kPlanSummary, false, false, 0},     {cmd::kPlanIncoming, false, false, 1},
        {cmd::kPlanChairman, true, true, 2},      {cmd::kPlanHospitality, true, true, 3},
        {cmd::kPlanHospitality, false, true, {}}, {cmd::kPlanReader, true, true, 4},
        {cmd::kPlanReader, false, true, 3},       {cmd::kPlanOutgoing, true, true, 5},
        {cmd::kPlanOutgoing, false, true, 4},     {cmd::kPlanOutgoing, true, false, 4},
        {cmd::kPlanOutgoing, false, false, 3},    {cmd::kAbout, true, true, {}},
    };
    for (const Case& c : cases) {
        ShellState s = fullState();
        s.planHospitality = c.hospitality;
        s.planReader = c.reader;
        const Command* command = findCommand(c.id);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(planningStartIndex(*command, s), c.index)
            << command->caption << " " << c.hospitality << c.reader;
    }
}

// Checks both directions: the walk rejects entries that should not be shown, and the loop over the
// table afterwards finds commands that are missing from the menus.
TEST(VisibleMenus, HoldOnlyAvailableCommandsAndNoEmptyMenu) {
    std::set<int> seen;
    // A std::function because the lambda calls itself, which one declared with auto could not do
    // by name inside its own initialiser.
    std::function<void(const std::vector<MenuNode>&)> walk = [&](const auto& level) {
        for (const MenuNode& n : level) {
            if (n.isMenu()) {
                EXPECT_FALSE(n.children.empty()) << n.caption;
                walk(n.children);
            } else {
                const Command* c = findCommand(n.commandId);
                // Inside the lambda this leaves only the current call of walk. The levels above go
                // on, so other menus are still checked.
                ASSERT_NE(c, nullptr);
                EXPECT_TRUE(c->available) << c->caption;
                // A command may stand in the menus only once; a second entry fails here even if
                // both are correct.
                EXPECT_TRUE(seen.insert(n.commandId).second);
            }
        }
    };
    walk(visibleMenuBar());
    for (const Command& c : commands()) {
        // Both sides are booleans: a command is seen exactly when it is available and meant for a
        // menu. One that is available but has inMenu false must therefore be absent.
        EXPECT_EQ(seen.count(c.id) == 1, c.available && c.inMenu) << c.caption;
    }
}

TEST(VisibleMenus, ThisBuildOffersTheFunctionsItHas) {
    const auto bar = visibleMenuBar();
    std::vector<std::string_view> menus;
    for (const MenuNode& n : bar) {
        menus.push_back(n.caption);
    }
    EXPECT_EQ(menus, (std::vector<std::string_view>{"&Datei", "&Bearbeiten", "&Planung", "&Ansicht",
                                                    "&Schriften", "&Einstellungen", "&Hilfe"}));
    const auto ids = [](const MenuNode& menu) {
        std::vector<int> v;
        for (const MenuNode& n : menu.children) {
            v.push_back(n.commandId);
        }
        return v;
    };
    // The PDF command follows the printer set-up, then the letter's e-mail draft and the
    // calendar files.
    EXPECT_EQ(ids(bar[0]),
              (std::vector<int>{cmd::kPrint, cmd::kPrintPreview, cmd::kPrintSetup, cmd::kSavePdf,
                                cmd::kMailDraft, cmd::kSaveCalendar, cmd::kSaveBrotherCalendar,
                                cmd::kExportPacket, cmd::kImportPacket, cmd::kImportCsv, 0,
                                cmd::kBackToConsole, cmd::kExit}));
    // "&Backup und Wiederherstellung" holds both commands.
    ASSERT_TRUE(bar[0].children[10].isMenu());
    EXPECT_EQ(bar[0].children[10].caption, "&Backup und Wiederherstellung");
    EXPECT_EQ(ids(bar[0].children[10]), (std::vector<int>{cmd::kBackup, cmd::kRestore}));
    EXPECT_EQ(ids(bar[1]),
              (std::vector<int>{cmd::kEditCongregations, cmd::kEditBrothers,
                                cmd::kEditOwnCongregation, cmd::kWishList, cmd::kEditCircuits,
                                cmd::kEditTalks, cmd::kEditWeekRecords, cmd::kAvailability}));
    EXPECT_EQ(ids(bar[2]),
              (std::vector<int>{cmd::kPlanSummary, cmd::kPlanIncoming, cmd::kPlanChairman,
                                cmd::kPlanHospitality, cmd::kPlanReader, cmd::kPlanOutgoing}));
    EXPECT_EQ(
        ids(bar[3]),
        (std::vector<int>{cmd::kReportSchedule, cmd::kReportSpeakers, cmd::kReportTalks,
                          cmd::kSpeakerReview, cmd::kTalkReview, cmd::kOutgoingReview,
                          cmd::kReportYearChecklist, 0, cmd::kReportReaders, cmd::kReportWorksheet,
                          cmd::kReportLocalSpeakers, cmd::kReportCoordinators}));
    // "&Zuteilungslisten" holds the lists of this build.
    const MenuNode& assignments = bar[3].children[7];
    EXPECT_EQ(assignments.caption, "&Zuteilungslisten");
    EXPECT_EQ(ids(assignments),
              (std::vector<int>{cmd::kReportRequestNote, cmd::kReportInvitationLetter,
                                cmd::kReportExchangeList, cmd::kReportBrotherAssignments,
                                cmd::kReportPhoneList, cmd::kReportOutgoingList}));
    EXPECT_EQ(ids(bar[4]),
              (std::vector<int>{cmd::kFontHeading, cmd::kFontDate, cmd::kFontTalk,
                                cmd::kFontDescription, cmd::kFontSpeaker, cmd::kFontText,
                                cmd::kFontSmallText, cmd::kResetFonts}));
    // "&Einstellungen" is an entry of the menu bar itself, not a menu.
    EXPECT_FALSE(bar[5].isMenu());
    EXPECT_EQ(bar[5].commandId, cmd::kSettings);
    EXPECT_EQ(ids(bar[6]), (std::vector<int>{cmd::kHelpContents, cmd::kHelpIndex, cmd::kContextHelp,
                                             cmd::kAbout}));
    EXPECT_EQ(keyOnlyCommands(), std::vector<int>{cmd::kHelpCurrentWindow});
}

TEST(VisibleToolbar, DropsEmptyGroupsSoNoGapIsDoubled) {
    const auto groups = visibleToolbarGroups();
    for (const auto& g : groups) {
        EXPECT_FALSE(g.empty());
        for (int id : g) {
            EXPECT_TRUE(findCommand(id)->available);
        }
    }
    EXPECT_EQ(groups, (std::vector<std::vector<int>>{
                          {cmd::kBackToConsole},
                          {cmd::kBackup},
                          {cmd::kPrint, cmd::kPrintPreview},
                          {cmd::kPlanSummary, cmd::kPlanIncoming, cmd::kPlanChairman,
                           cmd::kPlanHospitality, cmd::kPlanReader, cmd::kPlanOutgoing},
                          {cmd::kEditCongregations, cmd::kEditBrothers, cmd::kEditTalks,
                           cmd::kEditOwnCongregation, cmd::kWishList},
                          {cmd::kAbout, cmd::kContextHelp}}));
}

} // namespace
} // namespace zelvo::shell
