/*
 * Checks how the command line is turned into a data directory and how start-up failures are
 * worded. The fixture moves the process into an empty temporary directory, so relative arguments
 * resolve there and nothing outside it matters. Accepted arguments must give a folder and refused
 * ones an empty result with an exact message. The working directory belongs to the whole process,
 * so these tests cannot share it with others running in parallel threads.
 */
#include "shell/start_up.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
