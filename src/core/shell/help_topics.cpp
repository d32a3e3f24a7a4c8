#include "shell/help_topics.hpp"

#include <array>

#include "shell/command_table.hpp"

namespace zelvo::shell {

namespace {

constexpr std::string_view kPlanning = "planung";
constexpr std::string_view kSummary = "zusammenfassung";
constexpr std::string_view kTalks = "vortraege";
constexpr std::string_view kCircuits = "kreise";
constexpr std::string_view kExit = "verlassen";
constexpr std::string_view kHelp = "hilfe";
constexpr std::string_view kAbout = "ueber";
constexpr std::string_view kSchedule = "laufende-planung";
constexpr std::string_view kReportView = kReportViewTopic;
constexpr std::string_view kPrinting = "drucken";
constexpr std::string_view kFonts = "schriften";
constexpr std::string_view kSettings = "einstellungen";

constexpr std::array<std::string_view, 13> kAll = {
    kConsoleBarTopic, kPlanning, kSummary,    kTalks,    kCircuits, kExit,    kHelp,
    kAbout,           kSchedule, kReportView, kPrinting, kFonts,    kSettings};

struct WindowTopic {
    std::string_view title;
    std::string_view topic;
};

constexpr std::array<WindowTopic, 9> kWindows = {{
    {"Planungskonsole", kPlanning},
    {"Wähle Wochen", kSchedule},
    {"Druckvorschau", kPrinting},
    {"Einstellungen", kSettings},
    {"Wähle Vortrag zum bearbeiten", kTalks},
    {"Wähle Vortrag", kTalks},
    {"Themenbereiche", kTalks},
    {"Kreise", kCircuits},
    {"Über Zelvod", kAbout},
}};

// Windows whose title changes while they are open, known by how it begins: the week chooser
// names the chosen start week, the font dialog the role it changes.
constexpr std::array<WindowTopic, 2> kWindowPrefixes = {{
    {"Startwoche ", kSchedule},
    {"Schriftart", kFonts},
}};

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
        return c->report == 1 ? kSchedule : std::string_view{};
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
    case CommandAction::Exit:
        return kExit;
    case CommandAction::HelpContents:
    case CommandAction::HelpIndex:
    case CommandAction::ContextHelp:
    case CommandAction::HelpCurrentWindow:
        return kHelp;
    case CommandAction::About:
        return kAbout;
    default:
        return {};
    }
}

std::string_view helpTopicOfWindow(std::string_view windowTitle) {
    for (const WindowTopic& w : kWindows) {
        if (w.title == windowTitle) {
            return w.topic;
        }
    }
    for (const WindowTopic& w : kWindowPrefixes) {
        if (windowTitle.starts_with(w.title)) {
            return w.topic;
        }
    }
    return {};
}

std::span<const std::string_view> helpTopics() {
    return kAll;
}

} // namespace zelvo::shell
