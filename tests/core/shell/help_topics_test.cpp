#include "shell/help_topics.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/command_table.hpp"

namespace zelvo::shell {
namespace {

// Counts the empty topic as known, since a command may have no help. A caller that needs a real
// topic has to check for emptiness itself.
bool known(std::string_view topic) {
    const auto all = helpTopics();
    return topic.empty() || std::find(all.begin(), all.end(), topic) != all.end();
}

TEST(HelpTopics, EveryAvailableCommandLeadsToAKnownTopic) {
    for (const Command& c : commands()) {
        const std::string_view topic = helpTopicOfCommand(c.id);
        EXPECT_TRUE(known(topic)) << c.caption << " -> " << topic;
        // Only commands available in this build must have a topic. The others may give an empty
        // one, as kReportSpeakers does below, but never one that helpTopics() lacks.
        if (c.available) {
            EXPECT_FALSE(topic.empty()) << c.caption;
        }
    }
}

TEST(HelpTopics, CommandsAndWindows) {
    struct Case {
        int id;
        std::string_view topic;
    };
    const Case commandsWithTopics[] = {
        {cmd::kReportSchedule, "laufende-planung"},
        {cmd::kPrint, "drucken"},
        {cmd::kPrintPreview, "drucken"},
        {cmd::kPrintSetup, "drucken"},
        {cmd::kSavePdf, "drucken"},
        {cmd::kBackToConsole, "berichtsansicht"},
        {cmd::kFontSmallText, "schriften"},
        {cmd::kResetFonts, "schriften"},
        {cmd::kSettings, "einstellungen"},
        {cmd::kReportSpeakers, "redner-und-vortragslisten"},
        {cmd::kReportTalks, "redner-und-vortragslisten"},
        {cmd::kReportPhoneList, "redner-und-vortragslisten"},
        {cmd::kReportLocalSpeakers, "redner-und-vortragslisten"},
        {cmd::kReportCoordinators, "redner-und-vortragslisten"},
    };
    for (const Case& c : commandsWithTopics) {
        EXPECT_EQ(helpTopicOfCommand(c.id), c.topic) << c.id;
    }
    EXPECT_EQ(helpTopicOfCommand(cmd::kPlanSummary), "zusammenfassung");
    EXPECT_EQ(helpTopicOfCommand(cmd::kPlanOutgoing), "planung");
    EXPECT_EQ(helpTopicOfCommand(cmd::kEditTalks), "vortraege");
    EXPECT_EQ(helpTopicOfCommand(cmd::kEditBrothers), "brueder");
    EXPECT_EQ(helpTopicOfCommand(cmd::kAvailability), "brueder");
    for (int id : {cmd::kSpeakerReview, cmd::kTalkReview, cmd::kOutgoingReview}) {
        EXPECT_EQ(helpTopicOfCommand(id), "rueckblick") << id;
    }
    EXPECT_EQ(helpTopicOfWindow("talkReviewDialog"), "rueckblick");
    EXPECT_EQ(helpTopicOfWindow("speakerReviewDialog"), "rueckblick");
    EXPECT_EQ(helpTopicOfCommand(cmd::kEditWeekRecords), "rueckblick-bearbeiten");
    EXPECT_EQ(helpTopicOfWindow("weekEditorDialog"), "rueckblick-bearbeiten");
    EXPECT_EQ(helpTopicOfCommand(cmd::kWishList), "wunschliste");
    EXPECT_EQ(helpTopicOfCommand(cmd::kExportPacket), "pakete");
    EXPECT_EQ(helpTopicOfCommand(cmd::kImportPacket), "pakete");
    EXPECT_EQ(helpTopicOfWindow("packetImportDialog"), "pakete");
    for (int id :
         {cmd::kReportYearChecklist, cmd::kReportExchangeList, cmd::kReportBrotherAssignments,
          cmd::kReportOutgoingList, cmd::kReportReaders, cmd::kReportWorksheet}) {
        EXPECT_EQ(helpTopicOfCommand(id), "planungslisten") << id;
    }
    EXPECT_EQ(helpTopicOfCommand(0), "");
}

TEST(HelpTopics, WindowsAreKnownByTheirNameNotTheirTitle) {
    struct Case {
        std::string_view window;
        std::string_view topic;
    };
    const Case cases[] = {
        {"weekRangeDialog", "laufende-planung"},
        {"talkEditorDialog", "vortraege"},
        {"talkListDialog", "vortraege"},
        {"planningConsole", "planung"},
        {"previewDialog", "drucken"},
        {"fontRoleDialog", "schriften"},
        {"settingsDialog", "einstellungen"},
        {"nameListDialog", "kreise"},
        {"congregationListDialog", "versammlungen"},
        {"congregationEditorDialog", "versammlungen"},
        {"ourCongregationDialog", "versammlungen"},
        {"congregationPickerDialog", "versammlungen"},
        {"brotherListDialog", "brueder"},
        {"brotherEditorDialog", "brueder"},
        {"talksDueDialog", "wunschliste"},
        {"talkChooserDialog", "wunschliste"},
        {"specialEventDialog", "besondere-wochen"},
        {"congregationChooser", "redner-waehlen"},
        {"speakerChooser", "redner-waehlen"},
        {"dutyListChooser", "dienstliste"},
        {"availabilityDialog", "verfuegbarkeit"},
        {"contactDialog", "kontakt"},
        {"mapDialog", "karte"},
        {"fileDialog", "dateiauswahl"},
        {"folderDialog", "dateiauswahl"},
        {"helpDialog", "hilfe"},
        // Titles, which change while a window is open, are no names.
        {"Wähle Wochen", ""},
        {"Startwoche Dezember 2026", ""},
        {"Einstellungen", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(helpTopicOfWindow(c.window), c.topic) << c.window;
    }
}

} // namespace
} // namespace zelvo::shell
