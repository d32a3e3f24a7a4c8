#include "shell/start_up.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"

namespace zelvo::shell {
namespace {

namespace fs = std::filesystem;

// Runs in a fresh working directory and goes back to the one before.
class StartUpTest : public ::testing::Test {
protected:
    // dir_ is declared before before_ and the body runs after both, so the directory exists and
    // the old path is saved before the change.
    StartUpTest() : before_(fs::current_path()) { fs::current_path(dir_.path()); }
    // The body runs before the members are destroyed, so the process has left the directory by the
    // time dir_ removes it.
    ~StartUpTest() override { fs::current_path(before_); }

    testing::TempDir dir_;

private:
    fs::path before_;
};

TEST_F(StartUpTest, WithoutAnArgumentTheWorkingDirectoryIsTheDataDirectory) {
    std::string error;
    const auto folder = dataDirectoryFromArguments({"zelvod"}, &error);
    ASSERT_TRUE(folder.has_value()) << error;
    // Both sides are resolved because the temporary path may contain symbolic links, which would
    // make equal folders differ as text.
    EXPECT_EQ(fs::canonical(*folder), fs::canonical(dir_.path()));
    EXPECT_TRUE(error.empty());
}

TEST_F(StartUpTest, AFolderGivenIsMadeAbsoluteAndPlain) {
    fs::create_directories(dir_ / "Daten Süd");
    std::string error;
    const auto folder = dataDirectoryFromArguments({"zelvod", "./Daten Süd/"}, &error);
    ASSERT_TRUE(folder.has_value()) << error;
    EXPECT_TRUE(folder->is_absolute());
    EXPECT_EQ(*folder, folder->lexically_normal());
    EXPECT_EQ(fs::canonical(*folder), fs::canonical(dir_ / "Daten Süd"));
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

class RefusedArguments : public StartUpTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedArguments, NameWhatIsWrong) {
    // Gives the AFile case a regular file to find: a path that exists but is no directory gets the
    // same message as a missing one.
    dir_.write("daten.txt", std::string("keine Daten"));
    std::string error;
    EXPECT_FALSE(dataDirectoryFromArguments(GetParam().arguments, &error).has_value());
    EXPECT_EQ(error, GetParam().message);
    // Callers that need no message may pass none.
    EXPECT_FALSE(dataDirectoryFromArguments(GetParam().arguments, nullptr).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, RefusedArguments,
    ::testing::Values(
        RefusedCase{"Missing",
                    {"zelvod", "gibt-es-nicht"},
                    "Das Datenverzeichnis gibt-es-nicht gibt es nicht."},
        RefusedCase{
            "AFile", {"zelvod", "daten.txt"}, "Das Datenverzeichnis daten.txt gibt es nicht."},
        RefusedCase{"TwoFolders", {"zelvod", "a", "b"}, "Aufruf: zelvod [Datenverzeichnis]"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(StartUpTest, TheFolderUsedLastIsRememberedInTheConfigHome) {
    const fs::path file = lastDataFolderFile(dir_ / "config");
    EXPECT_EQ(file, dir_ / "config" / "zelvo" / "zelvo.conf");
    EXPECT_FALSE(readLastDataFolder(file).has_value());
    ASSERT_TRUE(writeLastDataFolder(file, dir_ / "Vorträge Süd"));
    EXPECT_EQ(readLastDataFolder(file), dir_ / "Vorträge Süd");
    // A second folder replaces the first, and no temporary file is left beside it.
    ASSERT_TRUE(writeLastDataFolder(file, dir_ / "Nord"));
    EXPECT_EQ(readLastDataFolder(file), dir_ / "Nord");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
              1);
    // Without a config home nothing is remembered.
    EXPECT_TRUE(lastDataFolderFile({}).empty());
    EXPECT_FALSE(writeLastDataFolder({}, dir_.path()));
    EXPECT_FALSE(readLastDataFolder({}).has_value());
    // A relative folder is never written.
    EXPECT_FALSE(writeLastDataFolder(file, "Daten"));
    EXPECT_EQ(readLastDataFolder(file), dir_ / "Nord");
}

TEST_F(StartUpTest, AnOddRememberedFileNamesNoFolder) {
    for (const std::string& text :
         {std::string(""), std::string("DataFolder=relativ/daten\n"),
          std::string("\x01\x02 kein Text"), std::string("[Zelvo]\nOrdner=/tmp\n")}) {
        dir_.write("zelvo.conf", text);
        EXPECT_FALSE(readLastDataFolder(dir_ / "zelvo.conf").has_value()) << text;
    }
    dir_.write("zelvo.conf", std::string("# Zelvo\r\nDataFolder=/home/a/Zelvo/\r\n"));
    EXPECT_EQ(readLastDataFolder(dir_ / "zelvo.conf"), fs::path("/home/a/Zelvo/"));
}

TEST_F(StartUpTest, TheFirstStartOffersZelvoInTheDocumentsFolderWhenThereIsOne) {
    const fs::path home = dir_.path();
    fs::create_directories(home / "Dokumente");
    EXPECT_EQ(proposedDataFolder(home, "# user dirs\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                       "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"),
              home / "Dokumente" / "Zelvo");
    EXPECT_EQ(
        proposedDataFolder(home, "XDG_DOCUMENTS_DIR=\"" + (home / "Dokumente").string() + "\"\n"),
        home / "Dokumente" / "Zelvo");
    // A documents folder that does not exist, is the home folder, or is not named at all.
    EXPECT_EQ(proposedDataFolder(home, "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n"), home / "Zelvo");
    EXPECT_EQ(proposedDataFolder(home, "XDG_DOCUMENTS_DIR=\"$HOME/\"\n"), home / "Zelvo");
    EXPECT_EQ(proposedDataFolder(home, ""), home / "Zelvo");
    EXPECT_EQ(proposedDataFolder(home, "XDG_DOCUMENTS_DIR=\"Dokumente\"\n"), home / "Zelvo");
}

TEST_F(StartUpTest, TheFolderUsedLastOpensWithoutAQuestion) {
    fs::create_directories(dir_ / "Daten");
    testing::ScriptedPrompt prompt;
    std::string error;
    EXPECT_EQ(
        dataDirectoryWithoutArgument(dir_ / "Daten", dir_.path(), dir_ / "Zelvo", prompt, &error),
        dir_ / "Daten");
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_FALSE(fs::exists(dir_ / "Zelvo"));
}

TEST_F(StartUpTest, AWorkingDirectoryWithDataOpensWithoutAQuestion) {
    dir_.write("cong.dat", std::vector<std::uint8_t>(256, 0));
    testing::ScriptedPrompt prompt;
    EXPECT_EQ(
        dataDirectoryWithoutArgument(std::nullopt, dir_.path(), dir_ / "Zelvo", prompt, nullptr),
        dir_.path());
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(StartUpTest, TheFirstStartAsksToCreateTheProposedFolder) {
    const fs::path proposed = dir_ / "Dokumente" / "Zelvo";
    testing::ScriptedPrompt prompt;
    prompt.answer(platform::PromptAnswer::Yes);
    std::string error;
    EXPECT_EQ(dataDirectoryWithoutArgument(std::nullopt, dir_.path(), proposed, prompt, &error),
              proposed);
    EXPECT_TRUE(fs::is_directory(proposed));
    ASSERT_EQ(prompt.shown.size(), 1U);
    EXPECT_EQ(prompt.shown[0].buttons, platform::PromptButtons::YesNo);
    EXPECT_EQ(prompt.shown[0].defaultAnswer, platform::PromptAnswer::Yes);
    EXPECT_EQ(prompt.shown[0].text,
              "Zelvo legt seine Daten in einem eigenen Ordner ab. Soll der Ordner " +
                  proposed.string() +
                  " dafür angelegt werden?\n\nBei \"Nein\" arbeitet Zelvo im "
                  "aktuellen Ordner " +
                  dir_.path().string() + ".");

    // An existing folder of that name is taken as it is, its files untouched.
    dir_.write("Dokumente/Zelvo/cong.dat", std::string("Daten"));
    prompt.answer(platform::PromptAnswer::Yes);
    EXPECT_EQ(dataDirectoryWithoutArgument(std::nullopt, dir_.path(), proposed, prompt, &error),
              proposed);
    EXPECT_EQ(dir_.readText("Dokumente/Zelvo/cong.dat"), "Daten");
}

TEST_F(StartUpTest, NoKeepsTheWorkingDirectoryAndCreatesNothing) {
    testing::ScriptedPrompt prompt;
    prompt.answer(platform::PromptAnswer::No);
    EXPECT_EQ(
        dataDirectoryWithoutArgument(dir_ / "weg", dir_.path(), dir_ / "Zelvo", prompt, nullptr),
        dir_.path());
    EXPECT_FALSE(fs::exists(dir_ / "Zelvo"));
    // A remembered folder that is gone is named before the question.
    EXPECT_EQ(prompt.lastText().rfind("Das zuletzt benutzte Datenverzeichnis " +
                                          (dir_ / "weg").string() + " gibt es nicht mehr.\n\n",
                                      0),
              0U);
}

TEST_F(StartUpTest, AProposedFolderThatCannotBeMadeIsNamed) {
    dir_.write("Zelvo", std::string("eine Datei"));
    testing::ScriptedPrompt prompt;
    prompt.answer(platform::PromptAnswer::Yes);
    std::string error;
    EXPECT_FALSE(
        dataDirectoryWithoutArgument(std::nullopt, dir_.path(), dir_ / "Zelvo", prompt, &error)
            .has_value());
    EXPECT_EQ(error,
              "Das Datenverzeichnis " + (dir_ / "Zelvo").string() + " lässt sich nicht anlegen.");
    EXPECT_EQ(dir_.readText("Zelvo"), "eine Datei");
}

// Needs no fixture: the paths are only put into the text and do not have to exist.
TEST(StartUpMessages, NameTheFolderOrFile) {
    EXPECT_EQ(dataDirectoryNotOpenedMessage("/home/koordinator/Vorträge"),
              "Das Datenverzeichnis /home/koordinator/Vorträge lässt sich nicht öffnen.");
    EXPECT_EQ(settingsNotReadMessage("/home/koordinator/Vorträge/zelvod.INI"),
              "Zelvo kann nicht starten: die Einstellungen in "
              "/home/koordinator/Vorträge/zelvod.INI lassen sich nicht lesen.");
}

} // namespace
} // namespace zelvo::shell
