#include "exchange/folder_choice.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"

namespace zelvo::exchange {
namespace {

namespace fs = std::filesystem;
using platform::PromptAnswer;
using platform::PromptButtons;
using testing::ScriptedPrompt;
using testing::TempDir;

TEST(FolderChoice, TakesTheTypedFolderOrTheOneViewedWithASeparator) {
    TempDir dir;
    fs::create_directory(dir / "sets");
    ScriptedPrompt prompt;
    EXPECT_EQ(selectFolder("", dir.path(), prompt), dir.path().string() + "/");
    EXPECT_EQ(selectFolder((dir / "sets/").string(), "/", prompt), (dir / "sets").string() + "/");
    // A name is taken inside the folder viewed.
    EXPECT_EQ(selectFolder("sets", dir.path(), prompt), (dir / "sets").string() + "/");
    EXPECT_TRUE(prompt.shown.empty());
}

TEST(FolderChoice, TwoSeparatorsInARowAreRefusedAndTheChooserStays) {
    TempDir dir;
    ScriptedPrompt prompt;
    EXPECT_FALSE(selectFolder(dir.path().string() + "//sets", "/", prompt).has_value());
    ASSERT_EQ(prompt.shown.size(), 1U);
    EXPECT_EQ(prompt.lastText(), "Invalid Folder");
}

TEST(FolderChoice, MissingFolderIsCreatedWithItsParentsOnYes) {
    TempDir dir;
    const fs::path wanted = dir / "stick" / "zelvo";
    ScriptedPrompt prompt;
    prompt.answer(PromptAnswer::Yes);
    EXPECT_EQ(selectFolder(wanted.string(), "/", prompt), wanted.string() + "/");
    ASSERT_EQ(prompt.shown.size(), 1U);
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(prompt.lastText(),
              wanted.string() + "\n\nThis path does not exist. Do you want to create it?");
    EXPECT_TRUE(fs::is_directory(wanted));
}

TEST(FolderChoice, NoTakesThePathAsItIs) {
    TempDir dir;
    const fs::path wanted = dir / "later";
    ScriptedPrompt prompt;
    prompt.answer(PromptAnswer::No);
    EXPECT_EQ(selectFolder(wanted.string(), "/", prompt), wanted.string() + "/");
    EXPECT_FALSE(fs::exists(wanted));
}

TEST(FolderChoice, FolderThatCannotBeCreatedKeepsTheChooserOpen) {
    TempDir dir;
    dir.write("file", std::string("not a folder"));
    const fs::path wanted = dir / "file" / "sets";
    ScriptedPrompt prompt;
    prompt.answer(PromptAnswer::Yes);
    EXPECT_FALSE(selectFolder(wanted.string(), "/", prompt).has_value());
    ASSERT_EQ(prompt.shown.size(), 2U);
    EXPECT_EQ(prompt.lastText(), "Could not create folder:\n" + wanted.string());
}

} // namespace
} // namespace zelvo::exchange
