#include "shell/command_table.hpp"

#include <algorithm>

namespace zelvo::shell {

namespace {

using A = CommandAction;
using R = EnableRule;
using P = PlanningPage;

constexpr std::string_view kFile = menu::kFile;
// The submenu's title, named apart from cmd::kBackup and caption::kBackup, which belong to the
// entry inside it.
constexpr std::string_view kBackupMenu = menu::kBackup;
constexpr std::string_view kEdit = menu::kEdit;
constexpr std::string_view kPlanning = menu::kPlanning;
constexpr std::string_view kView = menu::kView;
constexpr std::string_view kAssignments = menu::kAssignments;
constexpr std::string_view kFonts = menu::kFonts;
constexpr std::string_view kHelp = menu::kHelp;

// The base of the other builders. Fields without a parameter, such as available, inMenu, shortcut
// and report, keep the defaults of Command until a wrapper sets them.
Command entry(int id, std::vector<std::string_view> path, std::string_view caption,
              std::string_view promptString, R rule, A action) {
    Command c{};
    c.id = id;
    c.menuPath = std::move(path);
    c.caption = caption;
    c.promptString = promptString;
    c.rule = rule;
    c.action = action;
    return c;
}

// Fixes the menu and the action, so a planning command differs from its neighbours in the page it
// opens. planningStartIndex reads planningPage for this action only.
Command planning(int id, std::string_view caption, std::string_view promptString, R rule, P page) {
    Command c = entry(id, {kPlanning}, caption, promptString, rule, A::PlanningConsole);
    c.planningPage = page;
    return c;
}

// reportId is the report's own number, 1 to 14 in the table, and is independent of the command id.
Command report(int id, std::vector<std::string_view> path, std::string_view caption,
               std::string_view promptString, R rule, int reportId) {
    Command c = entry(id, std::move(path), caption, promptString, rule, A::ShowReport);
    c.report = reportId;
    return c;
}

// Sets the flag that the menu bar, the visible toolbar and the key-only list test. findCommand and
// commandEnabled do not look at it, so a command can be found and enabled without being shown.
Command present(Command c) {
    c.available = true;
    return c;
}

Command font(int id, std::string_view caption, std::string_view promptString) {
    return present(entry(id, {kFonts}, caption, promptString, R::Always, A::ChooseFont));
}

// Stores the key's text only; a caption that should display the key carries it after its own tab.
Command withKey(Command c, std::string_view key) {
    c.shortcut = key;
    return c;
}

std::vector<Command> buildTable() {
    std::vector<Command> t;
    // "&Datei"
    t.push_back(
        present(withKey(entry(cmd::kPrint, {kFile}, caption::kPrint,
                              "Aktuelles Dokument drucken\nDrucken", R::ReportModeOnly, A::Print),
                        "Ctrl+P")));
    t.push_back(present(entry(cmd::kPrintPreview, {kFile}, caption::kPrintPreview,
                              "Druckvorschau\nDruckvorschau", R::ReportModeOnly, A::PrintPreview)));
    t.push_back(present(entry(cmd::kPrintSetup, {kFile}, caption::kPrintSetup,
                              "Drucker wechseln und Druckoptionen", R::Always, A::PrintSetup)));
    // Saving the report as a PDF file stands in for printing to a file, which the print dialog
    // does not offer.
    t.push_back(
        present(entry(cmd::kSavePdf, {kFile}, caption::kSavePdf,
                      "Aktuellen Bericht als PDF-Datei speichern", R::ReportModeOnly, A::SavePdf)));
    // The letters also go out as e-mail drafts; the command is enabled while one is shown.
    t.push_back(present(entry(cmd::kMailDraft, {kFile}, caption::kMailDraft,
                              "Den gezeigten Brief als E-Mail-Entwurf im E-Mail-Programm öffnen",
                              R::ReportModeOnly, A::MailDraft)));
    t.push_back(present(entry(cmd::kSaveCalendar, {kFile}, caption::kSaveCalendar,
                              "Die Zuteilungen der kommenden Wochen als iCalendar-Datei speichern",
                              R::Always, A::SaveCalendar)));
    t.push_back(present(
        entry(cmd::kSaveBrotherCalendar, {kFile}, caption::kSaveBrotherCalendar,
              "Die Zuteilungen eines Bruders in den kommenden Wochen als iCalendar-Datei speichern",
              R::Always, A::SaveBrotherCalendar)));
    t.push_back(present(entry(cmd::kExportPacket, {kFile}, caption::kExportPacket,
                              "Erstelle eine Datei mit den Informationen deiner Versammlung",
                              R::TwoBrothersAndTwoCongregations, A::ExportPacket)));
    t.push_back(present(entry(cmd::kImportPacket, {kFile}, caption::kImportPacket,
                              "Importiere eine Datei mit Informationen einer anderen Versammlungc",
                              R::Always, A::ImportPacket)));
    t.push_back(
        present(entry(cmd::kImportCsv, {kFile}, caption::kImportCsv, "", R::Always, A::ImportCsv)));
    t.push_back(
        present(entry(cmd::kBackup, {kFile, kBackupMenu}, caption::kBackup,
                      "Erstelle ein backup set mit allen Daten\nBackup", R::Always, A::Backup)));
    t.push_back(
        present(entry(cmd::kRestore, {kFile, kBackupMenu}, caption::kRestore,
                      "Datenwiederherstellung von backup-Set", R::ConsoleModeOnly, A::Restore)));
    t.push_back(present(entry(cmd::kBackToConsole, {kFile}, caption::kBackToConsole,
                              "Zurück zum Programm\nZurück zur Eingabe", R::ReportModeOnly,
                              A::BackToConsole)));
    t.push_back(present(
        entry(cmd::kExit, {kFile}, caption::kExit, "Quit the application", R::Always, A::Exit)));
    // "&Bearbeiten"
    t.push_back(
        present(entry(cmd::kEditCongregations, {kEdit}, caption::kEditCongregations,
                      "Hinzufügen, Bearbeiten Versammlungen, inclusive der eigenen \nVersammlungen",
                      R::Always, A::EditCongregations)));
    t.push_back(present(entry(cmd::kEditBrothers, {kEdit}, caption::kEditBrothers,
                              "Hinzufügen, Bearbeiten, Löschen Brüder\nBrüder", R::Always,
                              A::EditBrothers)));
    t.push_back(present(entry(cmd::kEditOwnCongregation, {kEdit}, caption::kEditOwnCongregation,
                              "Bearbeite Versammlungs-Information\nUnsere Versammlung",
                              R::AnyCongregation, A::EditOwnCongregation)));
    t.push_back(present(entry(cmd::kWishList, {kEdit}, caption::kWishList,
                              "Vorträge dringend\nWunschliste", R::Always, A::WishList)));
    t.push_back(present(entry(cmd::kEditCircuits, {kEdit}, caption::kEditCircuits,
                              "Hinzufügen, Bearbeiten Kreise", R::Always, A::EditCircuits)));
    t.push_back(
        present(entry(cmd::kEditTalks, {kEdit}, caption::kEditTalks,
                      "Bearbeiten Vorträge und Kategorien\nVorträge", R::Always, A::EditTalks)));
    t.push_back(
        present(entry(cmd::kEditWeekRecords, {kEdit}, caption::kEditWeekRecords,
                      "Bearbeite Rückblick Öffentliche Vorträge", R::Always, A::EditWeekRecords)));
    t.push_back(
        present(entry(cmd::kAvailability, {kEdit}, caption::kAvailability,
                      "Markiere nicht verfügbare Termine der Brüder", R::Always, A::Availability)));
    // "&Planung"
    t.push_back(present(planning(cmd::kPlanSummary, caption::kPlanSummary,
                                 "Plane Zusammenfassung\nZusammenfassung", R::Always, P::Summary)));
    t.push_back(present(planning(cmd::kPlanIncoming, caption::kPlanIncoming,
                                 "Plane Vorträge für deine Versammlung\nUnsere Vorträge", R::Always,
                                 P::Incoming)));
    t.push_back(present(planning(cmd::kPlanChairman, caption::kPlanChairman,
                                 "Plane Vorsitzenden\nVorsitz", R::HomeListNonEmpty, P::Chairman)));
    t.push_back(
        present(planning(cmd::kPlanHospitality, caption::kPlanHospitality,
                         "Plane Bewirtung\nBewirtung", R::PlanHospitality, P::Hospitality)));
    t.push_back(
        present(planning(cmd::kPlanReader, caption::kPlanReader,
                         "Plane Wachtturm-Leser\nWachtturm-Leser", R::PlanReader, P::Reader)));
    t.push_back(
        present(planning(cmd::kPlanOutgoing, caption::kPlanOutgoing,
                         "Plane auswärtige Redner\nAuswärtige Redner", R::Always, P::Outgoing)));
    // "&Ansicht"
    t.push_back(present(report(cmd::kReportSchedule, {kView}, caption::kReportSchedule,
                               "Ansicht / Druck aktuelle Planung", R::Always, 1)));
    t.push_back(present(report(
        cmd::kReportSpeakers, {kView}, caption::kReportSpeakers,
        "Liste der Redner mit Kontakt-Informationen und Vorträge, die sie halten ", R::Always, 2)));
    t.push_back(
        present(report(cmd::kReportTalks, {kView}, caption::kReportTalks,
                       "Liste welche Vorträge von welchen Redner gehalten werden", R::Always, 3)));
    t.push_back(present(entry(cmd::kSpeakerReview, {kView}, caption::kSpeakerReview,
                              "Rückblick auf Vortrag eines bestimmten Redners", R::Always,
                              A::SpeakerReview)));
    t.push_back(
        present(entry(cmd::kTalkReview, {kView}, caption::kTalkReview,
                      "Rückblick auf bestimmte oder alle Vorträge", R::Always, A::TalkReview)));
    t.push_back(present(entry(cmd::kOutgoingReview, {kView}, caption::kOutgoingReview,
                              "Ansicht Rückblick der auswärtigen Redner, wähle einen Redner oder "
                              "Vortrag oder zeige alles",
                              R::Always, A::OutgoingReview)));
    t.push_back(present(report(cmd::kReportYearChecklist, {kView}, caption::kReportYearChecklist,
                               "Ansicht / Druck der jährlichen Checkliste", R::Always, 4)));
    t.push_back(
        present(report(cmd::kReportRequestNote, {kView, kAssignments}, caption::kReportRequestNote,
                       "Vortrags-Anforderung für örtliche Redner", R::Always, 5)));
    t.push_back(present(report(
        cmd::kReportInvitationLetter, {kView, kAssignments}, caption::kReportInvitationLetter,
        "Erinnerungsschreiben an eingeladene Redner", R::OwnCongregationSet, 6)));
    t.push_back(present(
        report(cmd::kReportExchangeList, {kView, kAssignments}, caption::kReportExchangeList,
               "Ansicht Vortragszuteilungen von / an eine(r) Versammlung", R::Always, 7)));
    t.push_back(present(report(
        cmd::kReportBrotherAssignments, {kView, kAssignments}, caption::kReportBrotherAssignments,
        "Ansicht aller Zuteilungen für einen örtlichen Bruder", R::Always, 8)));
    t.push_back(present(report(
        cmd::kReportPhoneList, {kView, kAssignments}, caption::kReportPhoneList,
        "Ansicht / Druck der Liste aller eingeladenen Redner mit Telefon-Nummer", R::Always, 9)));
    t.push_back(present(report(
        cmd::kReportOutgoingList, {kView, kAssignments}, caption::kReportOutgoingList,
        "Ansicht der Liste aller Vortragsanforderungen anderer Versammlungen", R::Always, 10)));
    t.push_back(present(report(cmd::kReportReaders, {kView}, caption::kReportReaders,
                               "Ansicht / Druck Wachtturm-Leser", R::PlanReader, 11)));
    t.push_back(present(report(cmd::kReportWorksheet, {kView}, caption::kReportWorksheet,
                               "Arbeitsblatt örtliche Redner", R::Always, 12)));
    t.push_back(
        present(report(cmd::kReportLocalSpeakers, {kView}, caption::kReportLocalSpeakers,
                       "List local speakers with talks they have prepared", R::Always, 13)));
    t.push_back(
        present(report(cmd::kReportCoordinators, {kView}, caption::kReportCoordinators,
                       "Liste der Vortrags-Koordinatoren mit Kontaktinfos", R::Always, 14)));
    // "&Schriften"
    t.push_back(
        font(cmd::kFontHeading, caption::kFontHeading, "Schriftart für Planungs-Überschrift"));
    t.push_back(font(cmd::kFontDate, caption::kFontDate, "Schriftart für Planungsdaten"));
    t.push_back(font(cmd::kFontTalk, caption::kFontTalk, "Schriftart für Vortragsthemen"));
    t.push_back(font(cmd::kFontDescription, caption::kFontDescription,
                     "Schriftart für Beschreibung ( Redner, Vorsitzender, etc )"));
    t.push_back(font(cmd::kFontSpeaker, caption::kFontSpeaker, "Schriftart für Redner-Namen"));
    t.push_back(font(cmd::kFontText, caption::kFontText, "Schriftart für Vorsitzenden, etc"));
    t.push_back(font(cmd::kFontSmallText, caption::kFontSmallText, ""));
    t.push_back(present(entry(cmd::kResetFonts, {kFonts}, caption::kResetFonts,
                              "Reset Fonts to Defaults", R::Always, A::ResetFonts)));
    // "&Einstellungen", an entry of the menu bar itself
    t.push_back(present(
        entry(cmd::kSettings, {}, caption::kSettings, "Einstellungen", R::Always, A::Settings)));
    // "&Hilfe"
    t.push_back(present(entry(cmd::kHelpContents, {kHelp}, caption::kHelpContents,
                              "List Help topics", R::Always, A::HelpContents)));
    t.push_back(present(entry(cmd::kHelpIndex, {kHelp}, caption::kHelpIndex, "Index of keywords",
                              R::Always, A::HelpIndex)));
    t.push_back(present(withKey(
        entry(cmd::kContextHelp, {kHelp}, caption::kContextHelp,
              "Display help for clicked on buttons, menus and windows\nHilfe zu einem Element",
              R::Always, A::ContextHelp),
        "Shift+F1")));
    t.push_back(present(entry(cmd::kAbout, {kHelp}, caption::kAbout,
                              "Display program information, version number and copyright\nÜber "
                              "Zelvo",
                              R::Always, A::About)));
    // F1 has no menu entry of its own.
    Command f1 = present(
        withKey(entry(cmd::kHelpCurrentWindow, {}, "", "", R::Always, A::HelpCurrentWindow), "F1"));
    f1.inMenu = false;
    t.push_back(f1);
    return t;
}

// Built on the first call and never changed afterwards, so the pointers and spans handed out below
// stay valid until the program ends.
const std::vector<Command>& table() {
    static const std::vector<Command> t = buildTable();
    return t;
}

// Each inner list is one group of buttons, left to right. It names ids whether or not they are
// available; visibleToolbarGroups does the filtering.
const std::vector<std::vector<int>>& toolbarTable() {
    static const std::vector<std::vector<int>> groups = {
        {cmd::kBackToConsole},
        {cmd::kBackup},
        {cmd::kPrint, cmd::kPrintPreview},
        {cmd::kPlanSummary, cmd::kPlanIncoming, cmd::kPlanChairman, cmd::kPlanHospitality,
         cmd::kPlanReader, cmd::kPlanOutgoing},
        {cmd::kEditCongregations, cmd::kEditBrothers, cmd::kEditTalks, cmd::kEditOwnCongregation,
         cmd::kWishList},
        {cmd::kAbout, cmd::kContextHelp},
    };
    return groups;
}

// An id that is not in the table counts as unavailable, so it simply drops out of the toolbar.
bool isAvailable(int id) {
    const Command* c = findCommand(id);
    return c != nullptr && c->available;
}

// Walks down the path one menu per call, creating what is not there yet. For {kFile, kBackupMenu}
// it finds or adds kFile, then kBackupMenu among its children, and the third call, with an empty
// path, appends the command there.
void insert(std::vector<MenuNode>& level, std::span<const std::string_view> path,
            const Command& c) {
    // An empty path from the start, as kSettings has, puts the command directly on the bar.
    if (path.empty()) {
        level.push_back(MenuNode{c.caption, c.id, {}});
        return;
    }
    // isMenu() keeps an entry from being taken for the parent when the captions agree, as
    // "&Planung" does for a report entry and a menu.
    auto it = std::find_if(level.begin(), level.end(), [&](const MenuNode& n) {
        return n.isMenu() && n.caption == path.front();
    });
    if (it == level.end()) {
        // Id 0, since a menu runs no command.
        level.push_back(MenuNode{path.front(), 0, {}});
        // push_back may move the elements and invalidate the old iterator, so it is taken afresh
        // from the end.
        it = level.end() - 1;
    }
    insert(it->children, path.subspan(1), c);
}

} // namespace

// Up to the first line break, or the whole string without one: "Drucker wechseln und
// Druckoptionen" is returned as it stands. The result is a view into promptString, not a copy.
std::string_view Command::prompt() const {
    const auto nl = promptString.find('\n');
    return nl == std::string_view::npos ? promptString : promptString.substr(0, nl);
}

// The part after the first line break, so "Hinzufügen, Bearbeiten, Löschen Brüder\nBrüder" gives
// "Brüder". Without a break there is no tooltip; the prompt is not used in its place.
std::string_view Command::tooltip() const {
    const auto nl = promptString.find('\n');
    return nl == std::string_view::npos ? std::string_view{} : promptString.substr(nl + 1);
}

bool isEnabled(EnableRule rule, const ShellState& s) {
    switch (rule) {
    case R::Always:
        return true;
    case R::ReportModeOnly:
        return s.reportMode;
    case R::ConsoleModeOnly:
        return !s.reportMode;
    case R::TwoBrothersAndTwoCongregations:
        return s.brotherCount >= 2 && s.congregationCount >= 2;
    case R::AnyCongregation:
        // Also with a single congregation: the dialog is the only way to name a first
        // congregation as the own one and to reach the duty lists of its brothers.
        return s.congregationCount >= 1;
    case R::HomeListNonEmpty:
        return s.homeListNonEmpty;
    case R::PlanHospitality:
        return s.planHospitality;
    case R::PlanReader:
        return s.planReader;
    case R::OwnCongregationSet:
        return s.ownCongregationSet;
    }
    return false;
}

std::span<const Command> commands() {
    return table();
}

// Returns null for an unknown id, which callers must test. The pointer leads into the shared
// table, so it must not be deleted and need not be copied.
const Command* findCommand(int id) {
    for (const Command& c : table()) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

// The null test comes first, so an unknown id is reported as disabled and its rule is never read.
bool commandEnabled(int id, const ShellState& state) {
    const Command* c = findCommand(id);
    return c != nullptr && isEnabled(c->rule, state);
}

// Empty for a command that opens no planning page. Otherwise the page goes to planningPageIndex
// together with the hospitality and reader settings, and an empty answer is passed on.
std::optional<int> planningStartIndex(const Command& command, const ShellState& state) {
    if (command.action != A::PlanningConsole) {
        return std::nullopt;
    }
    return planningPageIndex(command.planningPage, state.planHospitality, state.planReader);
}

// Stricter than commandEnabled: after the rule it checks conditions that the rule does not
// express. An enabled entry can therefore still do nothing when chosen.
bool commandHasEffect(const Command& command, const ShellState& state) {
    if (!isEnabled(command.rule, state)) {
        return false;
    }
    if (command.action == A::EditWeekRecords) {
        return state.ownCongregationSet;
    }
    if (command.action == A::PlanningConsole) {
        // A planning command needs a start page under the present settings; without one it has no
        // effect.
        return planningStartIndex(command, state).has_value();
    }
    return true;
}

// Makes a new tree at each call from the available commands. It takes no state, so entries whose
// rule fails remain in the tree and have to be disabled separately through commandEnabled.
std::vector<MenuNode> visibleMenuBar() {
    std::vector<MenuNode> bar;
    for (const Command& c : table()) {
        if (c.available && c.inMenu) {
            insert(bar, c.menuPath, c);
        }
    }
    // Only available commands were inserted, so every menu created holds at least one entry.
    return bar;
}

// The complete groups, including ids that are not available; use visibleToolbarGroups for what is
// to be shown.
std::span<const std::vector<int>> toolbarGroups() {
    return toolbarTable();
}

std::vector<std::vector<int>> visibleToolbarGroups() {
    std::vector<std::vector<int>> shown;
    for (const auto& group : toolbarTable()) {
        std::vector<int> ids;
        // Keeps the order within the group. If only kPlanSummary is available among the planning
        // ids, that group shrinks to one button.
        std::copy_if(group.begin(), group.end(), std::back_inserter(ids), isAvailable);
        // A group with nothing left is dropped, so callers never receive an empty one.
        if (!ids.empty()) {
            shown.push_back(std::move(ids));
        }
    }
    return shown;
}

// Available commands that no menu shows, whose keys must be bound from this list. The F1 entry is
// the one buildTable takes out of the menus.
std::vector<int> keyOnlyCommands() {
    std::vector<int> ids;
    for (const Command& c : table()) {
        if (c.available && !c.inMenu) {
            ids.push_back(c.id);
        }
    }
    return ids;
}

} // namespace zelvo::shell
