/*
 * Exercises the lock that keeps two running programs from writing to one data folder. Constructing
 * a FolderLock tries to place .zelvo.lock in the folder, state() tells how that went, and the
 * destructor of a holder removes the file again. lockDataFolderForWriting does the same and also
 * fills in the German text for the user. The tests reach the different outcomes by taking a second
 * lock, by forking a child, or by writing the lock file beforehand.
 */
#include "data/folder_lock.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_dir.hpp"
#include "support/unprivileged.hpp"

namespace zelvo::data {
namespace {

namespace fs = std::filesystem;
using zelvo::testing::TempDir;

// What a lock taken in a child process meets: its state as the exit code.
int stateInChild(const fs::path& folder) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // _exit runs no destructors, so a lock taken here is not released: its file stays behind
        // and names a process that has ended.
        const FolderLock lock(folder);
        ::_exit(static_cast<int>(lock.state()));
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An exit status lies between 0 and 255, so -1 for a child killed by a signal matches nothing
    // that a child can report.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A process id that belonged to a process that has ended.
long endedProcess() {
    // Waiting matters: until it is reaped, an ended child still occupies its process id and would
    // look alive to a probe.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(0);
    }
    ::waitpid(pid, nullptr, 0);
    return static_cast<long>(pid);
}

TEST(FolderLock, TheSecondLockOnAFolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    const LockHolder me = FolderLock::thisProcess();
    {
        // The braces end first's life before the file is looked for again below.
        const FolderLock first(dir.path());
        ASSERT_TRUE(first.held()) << first.error();
        EXPECT_EQ(dir.readText(".zelvo.lock"), FolderLock::contentsFor(me));

        const FolderLock second(dir.path());
        EXPECT_EQ(second.state(), LockState::HeldElsewhere);
        EXPECT_EQ(second.holder().pid, me.pid);
        EXPECT_EQ(second.holder().host, me.host);
        EXPECT_EQ(stateInChild(dir.path()), static_cast<int>(LockState::HeldElsewhere));
        // The refused lock left the holder's file as it was.
        EXPECT_EQ(dir.readText(".zelvo.lock"), FolderLock::contentsFor(me));
    }
    EXPECT_FALSE(dir.exists(".zelvo.lock"));
    EXPECT_EQ(stateInChild(dir.path()), static_cast<int>(LockState::Held));
    // The child above left its lock file behind, so this lock has to take over from an ended
    // process.
    EXPECT_TRUE(FolderLock(dir.path()).held());
}

TEST(FolderLock, ALockLeftByAnEndedProcessOnThisHostIsTakenOver) {
    TempDir dir;
    const LockHolder me = FolderLock::thisProcess();
    dir.write(".zelvo.lock", FolderLock::contentsFor({endedProcess(), me.host}));
    const FolderLock lock(dir.path());
    ASSERT_TRUE(lock.held()) << lock.error();
    EXPECT_EQ(dir.readText(".zelvo.lock"), FolderLock::contentsFor(me));
}

TEST(FolderLock, ADamagedLockFileIsTakenOver) {
    TempDir dir;
    dir.write(".zelvo.lock", std::string("\x01\xff kein Inhalt", 13));
    EXPECT_TRUE(FolderLock(dir.path()).held());
}

TEST(FolderLock, ALockFromAnotherHostIsNotTakenOver) {
    // Whether Zelvo still runs there cannot be seen from here: the lock stays refused, the file
    // untouched, and the message says which file to remove.
    TempDir dir;
    // The number 4242 means nothing on this machine; with another host's name beside it, no local
    // process may be consulted to call the lock stale.
    const std::string foreign = FolderLock::contentsFor({4242, "buero-pc"});
    dir.write(".zelvo.lock", foreign);
    std::string message;
    const FolderLock lock = lockDataFolderForWriting(dir.path(), &message);
    EXPECT_EQ(lock.state(), LockState::ForeignHost);
    EXPECT_EQ(lock.holder().pid, 4242);
    EXPECT_EQ(lock.holder().host, "buero-pc");
    EXPECT_EQ(dir.readText(".zelvo.lock"), foreign);
    EXPECT_NE(message.find(dir.path().string()), std::string::npos) << message;
    EXPECT_NE(message.find("\n(auf dem Rechner buero-pc, Prozess 4242)."), std::string::npos)
        << message;
    EXPECT_NE(message.find("löschen Sie die Datei " + (dir / ".zelvo.lock").string()),
              std::string::npos)
        << message;
}

TEST(FolderLock, MessageNamesTheFolderAndTheHolder) {
    TempDir dir;
    std::string message;
    const FolderLock first = lockDataFolderForWriting(dir.path(), &message);
    ASSERT_TRUE(first.held());
    EXPECT_EQ(message, "");

    const FolderLock second = lockDataFolderForWriting(dir.path(), &message);
    const LockHolder me = FolderLock::thisProcess();
    EXPECT_EQ(message, "Zelvo arbeitet bereits mit dem Datenverzeichnis\n" + dir.path().string() +
                           "\n(auf dem Rechner " + me.host + ", Prozess " + std::to_string(me.pid) +
                           ").\n\nBitte benutzen Sie das Zelvo, das schon läuft, oder beenden "
                           "Sie es zuerst.");
}

TEST(FolderLock, AFolderThatNobodyMayWriteNeedsNoLock) {
    // Nothing there can be rewritten, so a program may go on to read it; no file appears.
    TempDir dir;
    fs::create_directory(dir / "cd");
    fs::permissions(dir / "cd", fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not stop root, so the attempt has to run under an ordinary user to meet a
    // refusal.
    EXPECT_TRUE(zelvo::testing::asOrdinaryUser(dir.path(), [&] {
        // The filler text shows that message is emptied, not merely left alone.
        std::string message = "not set";
        const FolderLock lock = lockDataFolderForWriting(dir / "cd", &message);
        EXPECT_EQ(lock.state(), LockState::NotWritable);
        EXPECT_EQ(message, "");
    }));
    fs::permissions(dir / "cd", fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(dir / "cd"));
}

TEST(FolderLock, AFolderThatIsGoneCannotBeLocked) {
    TempDir dir;
    std::string message;
    const FolderLock lock = lockDataFolderForWriting(dir / "gone", &message);
    EXPECT_EQ(lock.state(), LockState::Failed);
    EXPECT_NE(message.find((dir / "gone").string()), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(dir / "gone"));
}

TEST(FolderLock, ParsesOnlyWhatItWrites) {
    struct Case {
        const char* text;
        long pid;
        const char* host;
    };
    // A pid of 0 stands for text that names no holder. "123" is refused because its line feed is
    // missing, while "123\n\n" passes with an empty host.
    const Case cases[] = {
        {"123\nhost-a\n", 123, "host-a"},
        {"123\n\n", 123, ""},
        {"123", 0, ""},
        {"-5\nhost\n", 0, ""},
        {"12x\nhost\n", 0, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        const LockHolder h = FolderLock::parse(c.text);
        EXPECT_EQ(h.pid, c.pid) << c.text;
        EXPECT_EQ(h.host, c.host) << c.text;
    }
}

} // namespace
} // namespace zelvo::data
