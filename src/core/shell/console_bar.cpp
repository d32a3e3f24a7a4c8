#include "shell/console_bar.hpp"

#include <algorithm>

namespace zelvo::shell {

namespace {

using R = EnableRule;

// The id must not be 0: isPopup() tells the two kinds apart by it, and a 0 here would make a
// pop-up without entries, which isShown hides.
ConsoleButton button(std::string_view caption, std::string_view objectName, int commandId,
                     R rule = R::Always) {
    return ConsoleButton{caption, objectName, commandId, {}, rule};
}

// The id 0 marks the button as a pop-up. Its rule is Always, so the menu can be opened even when
// the rules of its entries disable them all.
ConsoleButton popup(std::string_view caption, std::string_view objectName,
                    std::vector<PopupEntry> entries) {
    return ConsoleButton{caption, objectName, 0, std::move(entries), R::Always};
}

std::vector<ConsoleGroup> buildGroups() {
    return {
        ConsoleGroup{
            " Ansicht und Berichte ",
            "reportsGroup",
            {
                button("Laufende Planung", "scheduleReportButton", cmd::kReportSchedule),
                button("Redner - Vorträge", "speakersReportButton", cmd::kReportSpeakers),
                button("Vortrag - Redner", "talksReportButton", cmd::kReportTalks),
                popup(
                    "Info an Redner", "speakerInfoButton",
                    {{"Vortragsanforderung", cmd::kReportRequestNote},
                     {"Erinnerungsschreiben an eingeladene Redner", cmd::kReportInvitationLetter}}),
                popup("Zuteilungslisten", "assignmentListsButton",
                      {{"Liste der eingeplanten Redner", cmd::kReportExchangeList},
                       {"Einteilung der örtlichen Brüder", cmd::kReportBrotherAssignments},
                       {"Telefonliste - eingeladene Redner", cmd::kReportPhoneList},
                       {"Liste der auswärtigen Redner", cmd::kReportOutgoingList}}),
                button("Vortrags-Checkliste jährlich", "yearChecklistButton",
                       cmd::kReportYearChecklist),
                popup("Rückblick", "reviewButton",
                      {{"Rückblick Redner", cmd::kSpeakerReview},
                       {"Rückblick örtliche Vorträge", cmd::kTalkReview},
                       {"Rückblick auswärtige Vorträge", cmd::kOutgoingReview}}),
            },
        },
        ConsoleGroup{
            " Planung ",
            "planningGroup",
            {
                button("Zusammenfassung", "summaryButton", cmd::kPlanSummary),
                button("Örtliche Vorträge", "incomingButton", cmd::kPlanIncoming),
                button("Auswärtige Redner", "outgoingButton", cmd::kPlanOutgoing),
                button("Vorsitzender", "chairmanButton", cmd::kPlanChairman),
                button("Bewirtung", "hospitalityButton", cmd::kPlanHospitality, R::PlanHospitality),
                button("Leser", "readerButton", cmd::kPlanReader, R::PlanReader),
            },
        },
        ConsoleGroup{
            " Setup und Einstellung ",
            "setupGroup",
            {
                button("Versammlungen", "congregationsButton", cmd::kEditCongregations),
                button("Brüder", "brothersButton", cmd::kEditBrothers),
                button("Unsere Versammlung", "ownCongregationButton", cmd::kEditOwnCongregation,
                       R::AnyCongregation),
                button("Wunschliste", "wishListButton", cmd::kWishList),
                button("Kreise", "circuitsButton", cmd::kEditCircuits),
                button("Vorträge", "talksButton", cmd::kEditTalks),
                button("Rückblick bearbeiten", "weekRecordsButton", cmd::kEditWeekRecords,
                       R::OwnCongregationSet),
            },
        },
    };
}

// Built on the first call and kept until the program ends, so the spans and references handed out
// stay valid. The captions are views of string literals and need no owner.
const std::vector<ConsoleGroup>& groups() {
    static const std::vector<ConsoleGroup> g = buildGroups();
    return g;
}

// An id that the command table does not know counts as not available, so its button or entry
// disappears instead of failing.
bool commandAvailable(int id) {
    const Command* c = findCommand(id);
    return c != nullptr && c->available;
}

} // namespace

std::span<const ConsoleGroup> consoleGroups() {
    return groups();
}

// Kept outside the groups, so visibleConsoleGroups never filters it.
const ConsoleButton& consoleExitButton() {
    static const ConsoleButton exitButton = button("Programm verlassen", "exitButton", cmd::kExit);
    return exitButton;
}

bool isShown(const ConsoleButton& b) {
    if (!b.isPopup()) {
        return commandAvailable(b.commandId);
    }
    // For a pop-up without entries any_of gives false, so it is not shown.
    return std::any_of(b.popup.begin(), b.popup.end(),
                       [](const PopupEntry& e) { return commandAvailable(e.commandId); });
}

std::vector<ConsoleGroup> visibleConsoleGroups() {
    std::vector<ConsoleGroup> shown;
    for (const ConsoleGroup& g : groups()) {
        ConsoleGroup copy{g.caption, g.objectName, {}};
        for (const ConsoleButton& b : g.buttons) {
            if (isShown(b)) {
                // The button belongs to the shared layout, so the pop-up is narrowed on a copy. If
                // only "Rückblick Redner" were available, the copy of "Rückblick" would keep that
                // one entry and the layout all three.
                ConsoleButton visible = b;
                if (visible.isPopup()) {
                    // Cannot come out empty, because isShown has just found at least one available
                    // entry.
                    visible.popup = visiblePopupEntries(b);
                }
                copy.buttons.push_back(std::move(visible));
            }
        }
        if (!copy.buttons.empty()) {
            shown.push_back(std::move(copy));
        }
    }
    return shown;
}

// Keeps the order of the entries; a plain button has none and gives an empty list.
std::vector<PopupEntry> visiblePopupEntries(const ConsoleButton& b) {
    std::vector<PopupEntry> entries;
    std::copy_if(b.popup.begin(), b.popup.end(), std::back_inserter(entries),
                 [](const PopupEntry& e) { return commandAvailable(e.commandId); });
    return entries;
}

bool isEnabled(const ConsoleButton& b, const ShellState& state) {
    // Passes the button's own rule on. Going through commandEnabled would apply the rule of the
    // command instead, and a pop-up's id 0 names no command to run.
    return isEnabled(b.rule, state);
}

bool isEnabled(const PopupEntry& entry, const ShellState& state) {
    return commandEnabled(entry.commandId, state);
}

} // namespace zelvo::shell
