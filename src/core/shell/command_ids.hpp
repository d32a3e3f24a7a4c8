#pragma once
// The id and the menu caption of every command of the main window, each written here once. The
// command table, the report table and the font table take them from here, so a menu entry, the
// report it opens and the font it changes cannot drift apart. Captions are exactly as the menu
// shows them, with "&" and "\t<key>".
//
// The print commands and the ids of the report and font entries are the program's long-standing
// ids; the standard application commands (exit, about, help) keep the window toolkit's usual
// numbers; the rest are numbered from 33001 and never renumbered.
#include <string_view>

namespace zelvo::shell {

namespace cmd {
inline constexpr int kPrintSetup = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kSavePdf = 33090;
inline constexpr int kMailDraft = 33091;
inline constexpr int kSaveCalendar = 33092;
inline constexpr int kSaveBrotherCalendar = 33093;
// The series from 33001 leaves gaps between groups: 33004 is followed by 33010, 33017 by 33020 and
// 33025 by 33030. A new command can take a free number without moving others.
inline constexpr int kExportPacket = 33001;
inline constexpr int kImportPacket = 33002;
inline constexpr int kImportCsv = 33003;
inline constexpr int kBackup = 33004;
inline constexpr int kRestore = 32861;
inline constexpr int kBackToConsole = 32787;
inline constexpr int kExit = 57665;
inline constexpr int kEditCongregations = 33010;
inline constexpr int kEditBrothers = 33011;
inline constexpr int kEditOwnCongregation = 33012;
inline constexpr int kWishList = 33013;
inline constexpr int kEditCircuits = 33014;
inline constexpr int kEditTalks = 33015;
inline constexpr int kEditWeekRecords = 33016;
inline constexpr int kAvailability = 33017;
// The planning ids are consecutive, but no page is worked out from them; the command table names
// the page for each one.
inline constexpr int kPlanSummary = 33020;
inline constexpr int kPlanIncoming = 33021;
inline constexpr int kPlanChairman = 33022;
inline constexpr int kPlanHospitality = 33023;
inline constexpr int kPlanReader = 33024;
inline constexpr int kPlanOutgoing = 33025;
// A report's id is not its report number and gives no way to calculate it: 32866 opens report 1
// and 32877 report 2. The table holds the pairing.
inline constexpr int kReportSchedule = 32866;
inline constexpr int kReportSpeakers = 32877;
inline constexpr int kReportTalks = 32878;
// The three review commands have actions of their own in the table instead of a report number.
inline constexpr int kSpeakerReview = 33030;
inline constexpr int kTalkReview = 32858;
inline constexpr int kOutgoingReview = 32875;
inline constexpr int kReportYearChecklist = 32880;
inline constexpr int kReportRequestNote = 32883;
inline constexpr int kReportInvitationLetter = 32885;
inline constexpr int kReportExchangeList = 32887;
inline constexpr int kReportBrotherAssignments = 32888;
inline constexpr int kReportPhoneList = 32890;
inline constexpr int kReportOutgoingList = 32891;
inline constexpr int kReportReaders = 32893;
inline constexpr int kReportWorksheet = 32894;
inline constexpr int kReportLocalSpeakers = 32895;
inline constexpr int kReportCoordinators = 32896;
// Heading is 32868 and date 32867, so the ids do not follow the menu order and must not be used as
// an index.
inline constexpr int kFontHeading = 32868;
inline constexpr int kFontDate = 32867;
inline constexpr int kFontTalk = 32869;
inline constexpr int kFontDescription = 32872;
inline constexpr int kFontSpeaker = 32870;
inline constexpr int kFontText = 32791;
inline constexpr int kFontSmallText = 32803;
inline constexpr int kResetFonts = 32813;
inline constexpr int kSettings = 32864;
inline constexpr int kHelpContents = 57667;
inline constexpr int kHelpIndex = 57666;
inline constexpr int kContextHelp = 57669;
// The one id without a caption below, because the command is reached by key and not from a menu.
inline constexpr int kHelpCurrentWindow = 57670;
inline constexpr int kAbout = 57664;
} // namespace cmd

namespace caption {
inline constexpr std::string_view kPrintSetup = "Druck&einstellung...";
inline constexpr std::string_view kPrint = "&Druck...\tCtrl+P";
inline constexpr std::string_view kPrintPreview = "Druck&vorschau";
inline constexpr std::string_view kSavePdf = "Als PDF speichern…";
inline constexpr std::string_view kMailDraft = "Als E-&Mail öffnen…";
inline constexpr std::string_view kSaveCalendar = "Termine als &Kalender speichern…";
inline constexpr std::string_view kSaveBrotherCalendar =
    "&Termine eines Bruders als Kalender speichern…";
inline constexpr std::string_view kExportPacket = "&Erstellen und Export eines Pakets";
inline constexpr std::string_view kImportPacket = "&Import Versammlungsdaten";
inline constexpr std::string_view kImportCsv = "Import CSV";
inline constexpr std::string_view kBackup = "Backup";
inline constexpr std::string_view kRestore = "Wiederherstellen";
inline constexpr std::string_view kBackToConsole = "&Zurück zur Eingabe";
inline constexpr std::string_view kExit = "&Verlassen";
inline constexpr std::string_view kEditCongregations = "&Versammlungen";
inline constexpr std::string_view kEditBrothers = "&Brüder";
inline constexpr std::string_view kEditOwnCongregation = "&Unsere Versammlung";
inline constexpr std::string_view kWishList = "&Wunschliste";
inline constexpr std::string_view kEditCircuits = "&Kreise";
inline constexpr std::string_view kEditTalks = "Vor&träge";
inline constexpr std::string_view kEditWeekRecords = "&Rückblick";
inline constexpr std::string_view kAvailability = "Ver&fügbarkeit";
// Captions are not unique: kHelpContents has the same text. Identify a command by its id, never by
// its caption.
inline constexpr std::string_view kPlanSummary = "&Zusammenfassung";
inline constexpr std::string_view kPlanIncoming = "&Unsere Vorträge";
inline constexpr std::string_view kPlanChairman = "&Vorsitz";
inline constexpr std::string_view kPlanHospitality = "&Bewirtung";
inline constexpr std::string_view kPlanReader = "&Leser";
inline constexpr std::string_view kPlanOutgoing = "&auswärtige Redner";
// Also the text of menu::kPlanning, though this one is an entry of the view menu.
inline constexpr std::string_view kReportSchedule = "&Planung";
inline constexpr std::string_view kReportSpeakers = "&Redner - Vorträge";
inline constexpr std::string_view kReportTalks = "&Vortrag - Redner";
inline constexpr std::string_view kSpeakerReview = "R&edner- Rückblick";
inline constexpr std::string_view kTalkReview = "V&orträge - Rückblick";
inline constexpr std::string_view kOutgoingReview = "&Auswärts gehaltene Vorträge - Rückblick";
inline constexpr std::string_view kReportYearChecklist = "&Jahresübersicht Vorträge";
inline constexpr std::string_view kReportRequestNote = "Notiz für auswärtige Redner";
inline constexpr std::string_view kReportInvitationLetter = "Brief an eingeladene Redner";
inline constexpr std::string_view kReportExchangeList = "Liste Redner-Wechsel";
inline constexpr std::string_view kReportBrotherAssignments =
    "Zuteilung für Brüder unserer Versammlung";
inline constexpr std::string_view kReportPhoneList = "Telefonliste der eingeladenen Redner";
inline constexpr std::string_view kReportOutgoingList = "Liste der auswärtigen Redner";
inline constexpr std::string_view kReportReaders = "Wachtturm-Leser";
// The spaces at both ends are part of the caption.
inline constexpr std::string_view kReportWorksheet = " Arbeitsblatt örtliche Vorträge ";
inline constexpr std::string_view kReportLocalSpeakers = "örtlichen Redner";
inline constexpr std::string_view kReportCoordinators = "Vortrags-Koordinatoren";
inline constexpr std::string_view kFontHeading = "&Überschrift";
inline constexpr std::string_view kFontDate = "&Datum";
inline constexpr std::string_view kFontTalk = "&Vorträge";
inline constexpr std::string_view kFontDescription = "&Erklärungen";
inline constexpr std::string_view kFontSpeaker = "&Redner";
inline constexpr std::string_view kFontText = "&Text";
inline constexpr std::string_view kFontSmallText = "&Kleiner Text";
inline constexpr std::string_view kResetFonts = "&Fehler";
inline constexpr std::string_view kSettings = "&Einstellungen";
inline constexpr std::string_view kHelpContents = "&Zusammenfassung";
inline constexpr std::string_view kHelpIndex = "&Index";
inline constexpr std::string_view kContextHelp = "&Hilfe";
inline constexpr std::string_view kAbout = "&Über Zelvo...";
} // namespace caption

// The menus of the menu bar that hold the commands.
namespace menu {
// Menus are matched by their text when the menu bar is built, so entries share a menu only if
// their paths hold exactly the same string. Using these constants ensures that.
inline constexpr std::string_view kFile = "&Datei";
// The submenu inside kFile; caption::kBackup is the entry within it.
inline constexpr std::string_view kBackup = "&Backup und Wiederherstellung";
inline constexpr std::string_view kEdit = "&Bearbeiten";
inline constexpr std::string_view kPlanning = "&Planung";
inline constexpr std::string_view kView = "&Ansicht";
// Used as a second level below kView, not as a menu of the bar.
inline constexpr std::string_view kAssignments = "&Zuteilungslisten";
inline constexpr std::string_view kFonts = "&Schriften";
inline constexpr std::string_view kHelp = "&Hilfe";
} // namespace menu

} // namespace zelvo::shell
