// The report table and the font table name their commands by id and caption; both must be the
// command table's own, so that a menu entry opens the report or font it names.
#include "shell/command_ids.hpp"
#include "shell/command_table.hpp"

#include "reports/font_role.hpp"
#include "reports/report_view_model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvo::shell {
namespace {

TEST(CommandIds, ReportAndFontTablesAgreeWithTheCommandTable) {
    // Every report names the command that opens it, with that command's caption; the command
    // opens that report, and both agree on whether this build draws it.
    for (const reports::ReportInfo& report : reports::reportTable()) {
        SCOPED_TRACE(::testing::Message() << "report " << report.id);
        const Command* c = findCommand(report.commandId);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->caption, report.menuEntry);
        EXPECT_EQ(c->action, CommandAction::ShowReport);
        EXPECT_EQ(c->report, report.id);
        EXPECT_EQ(c->available, report.available);
    }
    // ... and every report command of the command table has its report.
    for (const Command& c : commands()) {
        if (c.action != CommandAction::ShowReport)
            continue;
        const reports::ReportInfo* report = reports::reportForCommand(c.id);
        ASSERT_NE(report, nullptr) << c.caption;
        EXPECT_EQ(report->id, c.report) << c.caption;
    }

    // Every font role names its "&Schriften" command; the command's prompt is the caption of
    // the role's font dialog.
    for (reports::FontRole role : reports::kFontRoles) {
        const reports::FontRoleInfo& info = reports::fontRoleInfo(role);
        SCOPED_TRACE(std::string(info.section));
        const Command* c = findCommand(info.commandId);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->caption, info.menuEntry);
        EXPECT_EQ(c->action, CommandAction::ChooseFont);
        EXPECT_EQ(c->prompt(), info.dialogCaption);
        EXPECT_EQ(reports::fontRoleForCommand(c->id), &info);
    }
    for (const Command& c : commands()) {
        if (c.action == CommandAction::ChooseFont) {
            EXPECT_NE(reports::fontRoleForCommand(c.id), nullptr) << c.caption;
        }
    }

    // The view's "&Schriften" menu is the command table's, entry for entry and in its order.
    std::vector<int> fontsMenu;
    for (const reports::FontsMenuEntry& e : reports::fontsMenu()) {
        const Command* c = findCommand(e.commandId);
        ASSERT_NE(c, nullptr) << e.caption;
        EXPECT_EQ(c->caption, e.caption);
        EXPECT_EQ(c->action, e.role ? CommandAction::ChooseFont : CommandAction::ResetFonts);
        fontsMenu.push_back(e.commandId);
    }
    std::vector<int> tableFonts;
    for (const Command& c : commands())
        if (c.menuPath == std::vector<std::string_view>{menu::kFonts})
            tableFonts.push_back(c.id);
    EXPECT_EQ(fontsMenu, tableFonts);

    // The schedule's context menu sends the command table's settings and reset commands.
    reports::ReportViewModel view("Deu");
    view.openReport(reports::kScheduleReport, {});
    for (const reports::ContextMenuEntry& e : view.contextMenu()) {
        const Command* c = findCommand(e.commandId);
        ASSERT_NE(c, nullptr) << e.label;
        switch (e.kind) {
        case reports::ContextEntryKind::Settings:
            EXPECT_EQ(c->action, CommandAction::Settings);
            break;
        case reports::ContextEntryKind::Font:
            EXPECT_EQ(reports::fontRoleForCommand(e.commandId)->role, e.role);
            break;
        case reports::ContextEntryKind::ResetFonts:
            EXPECT_EQ(c->action, CommandAction::ResetFonts);
            EXPECT_EQ(c->prompt(), e.label);
            break;
        }
    }
}

} // namespace
} // namespace zelvo::shell
