#include "shell/help_topics.hpp"

#include <array>

#include "shell/command_table.hpp"

namespace zelvo::shell {

namespace {

constexpr std::string_view kPlanning = "planung";
constexpr std::string_view kSummary = "zusammenfassung";
constexpr std::string_view kTalks = "vortraege";
constexpr std::string_view kWishList = "wunschliste";
constexpr std::string_view kCircuits = "kreise";
constexpr std::string_view kCongregations = "versammlungen";
constexpr std::string_view kBrothers = "brueder";
constexpr std::string_view kExit = "verlassen";
constexpr std::string_view kHelp = "hilfe";
constexpr std::string_view kAbout = "ueber";
constexpr std::string_view kSchedule = "laufende-planung";
constexpr std::string_view kReportView = kReportViewTopic;
constexpr std::string_view kPrinting = "drucken";
constexpr std::string_view kFonts = "schriften";
constexpr std::string_view kSettings = "einstellungen";
constexpr std::string_view kReviews = "rueckblick";
constexpr std::string_view kPackets = "pakete";
constexpr std::string_view kCsvImport = "csv-import";
constexpr std::string_view kBackup = "backup";
constexpr std::string_view kPlanningLists = "planungslisten";
constexpr std::string_view kWeekEditor = "rueckblick-bearbeiten";
constexpr std::string_view kLists = "redner-und-vortragslisten";
constexpr std::string_view kLetters = "briefe";
constexpr std::string_view kCalendar = "kalender";
constexpr std::string_view kSpecialWeeks = "besondere-wochen";
constexpr std::string_view kChooseSpeaker = "redner-waehlen";
constexpr std::string_view kDutyList = "dienstliste";
constexpr std::string_view kAvailability = "verfuegbarkeit";
constexpr std::string_view kContact = "kontakt";
constexpr std::string_view kMap = "karte";
constexpr std::string_view kFileChooser = "dateiauswahl";

constexpr auto kAll = std::to_array<std::string_view>(
    {kConsoleBarTopic, kPlanning,      kSummary,       kTalks,
     kCircuits,        kExit,          kHelp,          kAbout,
     kSchedule,        kReportView,    kPrinting,      kFonts,
     kSettings,        kCongregations, kBrothers,      kReviews,
     kWishList,        kPackets,       kBackup,        kPlanningLists,
     kWeekEditor,      kLists,         kLetters,       kCalendar,
     kCsvImport,       kSpecialWeeks,  kChooseSpeaker, kDutyList,
     kAvailability,    kContact,       kMap,           kFileChooser});

// The speaker and talk lists share one page of the help.
bool isSpeakerOrTalkList(int report) {
    return report == 2 || report == 3 || report == 9 || report == 13 || report == 14;
}

struct WindowTopic {
    std::string_view name;
    std::string_view topic;
};

// By the object name each window is built with: the titles of several windows change while
// they are open (the week chooser names the start week, the talk editor its talk), their names
// do not. The name list serves the circuits; the hosts list, which shares it, has no command of
// its own.
constexpr auto kWindows = std::to_array<WindowTopic>({
    {"planningConsole", kPlanning},
    {"weekRangeDialog", kSchedule},
    {"previewDialog", kPrinting},
    {"printDialog", kPrinting},
    {"printSetupDialog", kPrinting},
    {"fontRoleDialog", kFonts},
    {"settingsDialog", kSettings},
    {"talkListDialog", kTalks},
    {"talkEditorDialog", kTalks},
    {"topicListDialog", kTalks},
    {"nameListDialog", kCircuits},
    {"aboutDialog", kAbout},
    {"congregationListDialog", kCongregations},
    {"congregationEditorDialog", kCongregations},
    {"ourCongregationDialog", kCongregations},
    {"congregationPickerDialog", kCongregations},
    {"brotherListDialog", kBrothers},
    {"brotherEditorDialog", kBrothers},
    {"talkReviewDialog", kReviews},
    {"speakerReviewDialog", kReviews},
    {"talksDueDialog", kWishList},
    {"talkChooserDialog", kWishList},
    {"packetImportDialog", kPackets},
    {"csvMappingDialog", kCsvImport},
    {"csvChoiceDialog", kCsvImport},
    {"backupDialog", kBackup},
    {"weekEditorDialog", kWeekEditor},
    {"specialEventDialog", kSpecialWeeks},
    {"congregationChooser", kChooseSpeaker},
    {"speakerChooser", kChooseSpeaker},
    {"dutyListChooser", kDutyList},
    {"availabilityDialog", kAvailability},
    {"contactDialog", kContact},
    {"mapDialog", kMap},
    {"fileDialog", kFileChooser},
    {"folderDialog", kFileChooser},
    {"helpDialog", kHelp},
});

} // namespace

std::string_view helpTopicOfCommand(int commandId) {
    const Command* c = findCommand(commandId);
    if (c == nullptr) {
        return {};
    }
    switch (c->action) {
    case CommandAction::PlanningConsole:
        return c->planningPage == PlanningPage::Summary ? kSummary : kPlanning;
    case CommandAction::ShowReport:
        if (c->report == 1)
            return kSchedule;
        if (c->report == 5 || c->report == 6)
            return kLetters;
        if (isSpeakerOrTalkList(c->report))
            return kLists;
        // The planning lists share one topic.
        switch (c->report) {
        case 4:
        case 7:
        case 8:
        case 10:
        case 11:
        case 12:
            return kPlanningLists;
        default:
            return {};
        }
    case CommandAction::Print:
    case CommandAction::PrintPreview:
    case CommandAction::PrintSetup:
    case CommandAction::SavePdf:
        return kPrinting;
    case CommandAction::BackToConsole:
        return kReportView;
    case CommandAction::ChooseFont:
    case CommandAction::ResetFonts:
        return kFonts;
    case CommandAction::Settings:
        return kSettings;
    case CommandAction::EditTalks:
        return kTalks;
    case CommandAction::EditCircuits:
        return kCircuits;
    case CommandAction::WishList:
        return kWishList;
    case CommandAction::EditCongregations:
    case CommandAction::EditOwnCongregation:
        return kCongregations;
    case CommandAction::EditBrothers:
    case CommandAction::Availability:
        return kBrothers;
    case CommandAction::Exit:
        return kExit;
    case CommandAction::HelpContents:
    case CommandAction::HelpIndex:
    case CommandAction::ContextHelp:
    case CommandAction::HelpCurrentWindow:
        return kHelp;
    case CommandAction::About:
        return kAbout;
    case CommandAction::MailDraft:
        return kLetters;
    case CommandAction::SaveCalendar:
    case CommandAction::SaveBrotherCalendar:
        return kCalendar;
    case CommandAction::SpeakerReview:
    case CommandAction::TalkReview:
    case CommandAction::OutgoingReview:
        return kReviews;
    case CommandAction::ExportPacket:
    case CommandAction::ImportPacket:
        return kPackets;
    case CommandAction::ImportCsv:
        return kCsvImport;
    case CommandAction::Backup:
    case CommandAction::Restore:
        return kBackup;
    case CommandAction::EditWeekRecords:
        return kWeekEditor;
    default:
        return {};
    }
}

std::string_view helpTopicOfWindow(std::string_view windowName) {
    for (const WindowTopic& w : kWindows) {
        // The whole name must match, including upper and lower case.
        if (w.name == windowName) {
            return w.topic;
        }
    }
    return {};
}

std::span<const std::string_view> helpTopics() {
    return kAll;
}

} // namespace zelvo::shell
