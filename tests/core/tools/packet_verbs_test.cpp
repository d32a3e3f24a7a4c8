// zelvo-tool's packet verbs run as a program on copies of the fixture folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "data/folder_lock.hpp"
#include "support/fixture_folder.hpp"
#include "support/shell_text.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using zelvo::testing::readText;
using zelvo::testing::shellQuoted;
using zelvo::testing::TempDir;

struct VerbRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

VerbRun tool(const std::vector<std::string>& args) {
    TempDir scratch;
    std::string command = shellQuoted(ZELVO_TOOL_PATH);
    for (const auto& a : args) {
        command += " " + shellQuoted(a);
    }
    command += " --today 2026-12-01 >" + shellQuoted((scratch / "out").string()) + " 2>" +
               shellQuoted((scratch / "err").string());
    const int status = std::system(command.c_str());
    VerbRun r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readText(scratch / "out");
    r.err = readText(scratch / "err");
    return r;
}

std::size_t lines(const std::string& s) {
    std::size_t n = 0;
    for (char c : s) {
        n += c == '\n' ? 1 : 0;
    }
    return n;
}

class PacketVerbs : public ::testing::Test {
protected:
    void SetUp() override { zelvo::testing::copyFixture(dir.path()); }
    TempDir dir;
};

TEST_F(PacketVerbs, ExportByNameWritesThePacketIntoTheFolder) {
    const VerbRun r = tool({"export-packet", dir.path().string(), "köln-süd"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(lines(r.out), 1u);
    EXPECT_NE(r.out.find("Köln-Süd"), std::string::npos);
    // Köln-Süd has three brothers with talks.
    EXPECT_EQ(fs::file_size(dir / "Köln-Süd.c1d"), 4u * 384u);
    EXPECT_FALSE(fs::exists(dir / ".zelvo.lock"));
}

TEST_F(PacketVerbs, ExportByKeyToAFileOfOnesChoice) {
    ASSERT_EQ(tool({"export-packet", dir.path().string(), "2"}).exitCode, 0);
    TempDir elsewhere;
    const VerbRun r =
        tool({"export-packet", dir.path().string(), "2", (elsewhere / "k.c1d").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readText(elsewhere / "k.c1d"), readText(dir / "Köln-Süd.c1d"));
}

TEST_F(PacketVerbs, RefusedInputGivesOneLineAndExitOne) {
    const fs::path tiny = dir / "tiny.c1d";
    std::ofstream(tiny) << "too short";
    TempDir none;
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"export-packet", dir.path().string(), "Nirgendwo"},
             {"export-packet", dir.path().string(), "1", (none / "no" / "such" / "x.c1d").string()},
             {"import-packet", dir.path().string(), tiny.string()},
             {"import-packet", dir.path().string(), (dir / "missing.c1d").string()}}) {
        const VerbRun r = tool(args);
        EXPECT_EQ(r.exitCode, 1) << args[2];
        EXPECT_EQ(lines(r.err), 1u) << r.err;
    }
}

TEST_F(PacketVerbs, UnusableFolderOrArgumentsGiveExitTwo) {
    EXPECT_EQ(tool({"export-packet", (dir / "nothing").string(), "1"}).exitCode, 2);
    EXPECT_EQ(tool({"import-packet", dir.path().string()}).exitCode, 2);
    EXPECT_EQ(tool({"export-packet", dir.path().string(), "1", "a", "b"}).exitCode, 2);
    // Another program works with the folder.
    std::string message;
    const auto lock = zelvo::data::lockDataFolderForWriting(dir.path(), &message);
    ASSERT_TRUE(lock.held());
    const VerbRun r = tool({"export-packet", dir.path().string(), "1"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(fs::exists(dir / "Bonn-Beuel.c1d"));
}

TEST_F(PacketVerbs, ImportPrintsTheDialogsTextsAndChangesTheFolder) {
    TempDir other;
    zelvo::testing::copyFixture(other.path());
    ASSERT_EQ(tool({"export-packet", other.path().string(), "Köln-Süd"}).exitCode, 0);
    // The packet of Köln-Süd into a folder that has it: its three brothers are updated.
    fs::rename(other / "Köln-Süd.c1d", other / "k.c1d");
    const VerbRun r = tool({"import-packet", dir.path().string(), (other / "k.c1d").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream in(r.out);
    std::vector<std::string> got;
    for (std::string l; std::getline(in, l);) {
        got.push_back(l);
    }
    EXPECT_EQ(got, (std::vector<std::string>{
                       "Daten dieser Versammlung existieren bereits. Die bestehenden Daten werden "
                       "überschrieben.",
                       "3 von 3  Brüder sind ausgewählt für Import. ",
                       "3  Die ausgewählten Brüder existieren bereits.",
                       "Die bestehenden Daten überschreiben.",
                       "Importiert in Köln-Süd: 0 neu, 3 geändert, 0 gestrichen."}));
    EXPECT_FALSE(fs::exists(dir / ".zelvo.lock"));
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

TEST_F(PacketVerbs, ImportCsvTakesTheNamedColumnsAndImportsOneCongregation) {
    TempDir other;
    // Code page 1252, as spreadsheets on the coordinators' machines write it.
    writeFile(other / "liste.csv", "Versammlung;Redner;Vortragsnummer;Telefon;Email;x\r\n"
                                   "Lohmar-Nord;Hans Meier;12;0224 1;;\r\n"
                                   "Lohmar-Nord;J\xFCrgen Roth;7;;;\r\n"
                                   "Lohmar-Nord;Hans Meier;13;;;\r\n"
                                   "Troisdorf;Karl Kurz;5;;;\r\n");
    const VerbRun r =
        tool({"import-csv", dir.path().string(), (other / "liste.csv").string(), "Lohmar-Nord"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Importiert in Lohmar-Nord: 2 neu, 0 geändert, 0 gestrichen."),
              std::string::npos)
        << r.out;
    EXPECT_FALSE(fs::exists(dir / ".zelvo.lock"));
    // The verb does not change the saved mapping; only the dialog's "Weiter" does.
    EXPECT_FALSE(fs::exists(dir / "zvmap.dat"));
    const VerbRun dump = tool({"dump", dir.path().string()});
    EXPECT_NE(dump.out.find("Jürgen"), std::string::npos);
}

TEST_F(PacketVerbs, ImportCsvUsesTheSavedMapping) {
    TempDir other;
    writeFile(other / "liste.CSV", "Gemeinde,Name,Nr,Tel\nLohmar-Nord,\"Meier, Hans\",12,0224 1\n");
    // Speaker in column 1, talk number in column 2, congregation in column 0.
    std::string map(840, '\0');
    const auto putIndex = [&](int slot, int value) {
        for (int i = 0; i < 4; ++i) {
            map[static_cast<std::size_t>(4 * slot + i)] =
                static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    const auto putText = [&](int slot, const std::string& text) {
        map.replace(static_cast<std::size_t>(40 + 80 * slot), text.size(), text);
    };
    for (int slot = 0; slot < 9; ++slot) {
        putIndex(slot, -1);
    }
    putIndex(0, 1);
    putText(0, "Name");
    putIndex(1, 2);
    putText(1, "Nr");
    putIndex(4, 0);
    putText(4, "Gemeinde");
    writeFile(dir / "zvmap.dat", map);
    const VerbRun r =
        tool({"import-csv", dir.path().string(), (other / "liste.CSV").string(), "Lohmar-Nord"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Importiert in Lohmar-Nord: 1 neu"), std::string::npos) << r.out;
    EXPECT_NE(tool({"dump", dir.path().string()}).out.find("Meier"), std::string::npos);
}

TEST_F(PacketVerbs, ImportCsvRefusesWhatItCannotImport) {
    TempDir other;
    writeFile(other / "kurz.csv", "Versammlung,Redner,Vortragsnummer,x\nLohmar-Nord,Hans\n");
    writeFile(other / "fremd.csv", "a,b,c,d\n1,2,3,4\n");
    writeFile(other / "gut.csv",
              "Versammlung,Redner,Vortragsnummer,x\nLohmar-Nord,Hans Meier,1,\n");
    writeFile(other / "gut.txt",
              "Versammlung,Redner,Vortragsnummer,x\nLohmar-Nord,Hans Meier,1,\n");
    const std::string before = readText(dir / "speakers.dat");
    struct Case {
        std::string file;
        std::string congregation;
        std::string reason;
    };
    for (const Case& c : {Case{"kurz.csv", "Lohmar-Nord", "nicht alle erforderlichen Kopfzeilen"},
                          Case{"fremd.csv", "Lohmar-Nord", "nicht zugeordnet"},
                          Case{"gut.csv", "Bonn", "keine Versammlung Bonn"},
                          Case{"gut.txt", "Lohmar-Nord", "Endung .csv"},
                          Case{"fehlt.csv", "Lohmar-Nord", "nicht alle erforderlichen"}}) {
        const VerbRun r =
            tool({"import-csv", dir.path().string(), (other / c.file).string(), c.congregation});
        EXPECT_EQ(r.exitCode, 1) << c.file;
        EXPECT_EQ(lines(r.err), 1u) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
    EXPECT_EQ(readText(dir / "speakers.dat"), before);
    EXPECT_EQ(tool({"import-csv", dir.path().string(), (other / "gut.csv").string()}).exitCode, 2);
}

} // namespace
