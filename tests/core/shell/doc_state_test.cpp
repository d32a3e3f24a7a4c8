/*
 * Runs shellStateOf on real documents, one opened on a copied fixture and one on an empty folder,
 * and hands the result to the command table. This covers the way from stored data through
 * ShellState to enabled commands and page indexes. The tests call create() and require its success
 * before they read any state.
 */
#include "shell/doc_state.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/czv_doc.hpp"
#include "platform/clock.hpp"
#include "shell/command_table.hpp"
#include "support/fixture_folder.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"

namespace zelvo::shell {
namespace {

// The member order matters: doc comes last, so it is destroyed first, while the folder, prompt and
// clock it was built with still exist. The constructor does not call create(); that is left to the
// test.
struct OpenedDoc {
    testing::TempDir dir;
    testing::ScriptedPrompt prompt;
    platform::FixedClock clock{{2026, 12, 9}};
    std::unique_ptr<data::CZvDoc> doc;

    explicit OpenedDoc(bool withFixture) {
        if (withFixture) {
            testing::copyFixture(dir.path());
        }
        doc = std::make_unique<data::CZvDoc>(dir.path(), dir.path() / "zelvod.INI", prompt, clock);
    }
};

TEST(DocState, FixtureEnablesTheCommandsThatNeedData) {
    OpenedDoc o(true);
    ASSERT_TRUE(o.doc->create());
    const ShellState s = shellStateOf(*o.doc, false, false);
    EXPECT_EQ(s.congregationCount, 5);
    EXPECT_EQ(s.brotherCount, 14);
    EXPECT_TRUE(s.ownCongregationSet);
    EXPECT_TRUE(s.homeListNonEmpty);
    EXPECT_TRUE(s.planHospitality);
    EXPECT_TRUE(s.planReader);
    EXPECT_FALSE(s.reportMode);
    EXPECT_TRUE(commandEnabled(cmd::kExportPacket, s));
    EXPECT_TRUE(commandEnabled(cmd::kPlanChairman, s));
    // Both flags come from the caller, not from the document.
    EXPECT_TRUE(shellStateOf(*o.doc, true, true).printing);
}

TEST(DocState, EmptyFolderLeavesThemDisabled) {
    OpenedDoc o(false);
    ASSERT_TRUE(o.doc->create());
    const ShellState s = shellStateOf(*o.doc, false, false);
    EXPECT_EQ(s.congregationCount, 0);
    EXPECT_EQ(s.brotherCount, 0);
    EXPECT_FALSE(s.ownCongregationSet);
    EXPECT_FALSE(s.homeListNonEmpty);
    EXPECT_FALSE(s.planHospitality);
    EXPECT_FALSE(commandEnabled(cmd::kEditOwnCongregation, s));
    EXPECT_FALSE(commandEnabled(cmd::kPlanChairman, s));
}

TEST(DocState, TurningHospitalityOffMovesTheOutgoingPage) {
    OpenedDoc o(true);
    ASSERT_TRUE(o.doc->create());
    const Command* outgoing = findCommand(cmd::kPlanOutgoing);
    ASSERT_NE(outgoing, nullptr);
    EXPECT_EQ(planningStartIndex(*outgoing, shellStateOf(*o.doc, false, false)), 5);
    // The returned state is a snapshot, so the change shows only in a new call of shellStateOf,
    // where the page moves from 5 to 4 without reopening the document.
    o.doc->settings().planHospitality = 0;
    EXPECT_EQ(planningStartIndex(*outgoing, shellStateOf(*o.doc, false, false)), 4);
}

} // namespace
} // namespace zelvo::shell
