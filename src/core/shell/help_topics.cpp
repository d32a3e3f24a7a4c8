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

constexpr std::array<std::string_view, 8> kAll = {kConsoleBarTopic, kPlanning, kSummary, kTalks,
                                                  kCircuits,        kExit,     kHelp,    kAbout};

struct WindowTopic {
    std::string_view title;
    std::string_view topic;
};

constexpr std::array<WindowTopic, 6> kWindows = {{
    {"Planungskonsole", kPlanning},
    {"Wähle Vortrag zum bearbeiten", kTalks},
    {"Wähle Vortrag", kTalks},
    {"Themenbereiche", kTalks},
    {"Kreise", kCircuits},
    {"Über Zelvod", kAbout},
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
    return {};
}

std::span<const std::string_view> helpTopics() {
    return kAll;
}

} // namespace zelvo::shell
