#pragma once
// One program per data folder. Two programs that both rewrite the data files of one folder
// overwrite each other's changes, so whoever writes there first takes a lock: the file
// ".zelvo.lock" in the folder, held with flock() for as long as the program runs and holding
// the process id and the host name of its holder. The kernel lets go of the lock when the
// process ends, however it ends, so a lock file left behind by a crash on this host is simply
// taken over. A lock file from another host cannot be checked from here (its process may still
// run there, and a network folder may not pass locks between hosts), so it is never taken over:
// the user is told which file to remove once Zelvo no longer runs there. The name matches no data
// file, settings file or picture, so neither a backup set nor a packet nor the data check carries
// it along.
#include <filesystem>
#include <string>
#include <string_view>

namespace zelvo::data {

inline constexpr std::string_view kFolderLockFileName = ".zelvo.lock";

// Who holds (or held) a lock, as its lock file says; pid 0 and an empty host when it says
// nothing readable.
struct LockHolder {
    long pid = 0;
    std::string host;
};

enum class LockState {
    Held,          // this object holds the lock
    HeldElsewhere, // a running program holds it (on this host, or one on another host says so)
    ForeignHost,   // the file names another host whose program may or may not still run
    NotWritable,   // this user may not create the lock file in the folder
    Failed,        // any other failure (see error())
};

class FolderLock {
public:
    // Tries to lock `folder`; never waits. Touches no file unless the lock is taken (a missing
    // lock file is created for it).
    explicit FolderLock(const std::filesystem::path& folder);
    // Lets go of the lock and removes the lock file when this object holds it.
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    LockState state() const { return state_; }
    bool held() const { return state_ == LockState::Held; }
    // The holder named by the lock file when the lock was refused.
    const LockHolder& holder() const { return holder_; }
    const std::filesystem::path& file() const { return file_; }
    // The system's reason when state() is Failed or NotWritable.
    const std::string& error() const { return error_; }

    // This process as a lock file names it.
    static LockHolder thisProcess();
    // The contents of a lock file: "<pid>\n<host>\n".
    static std::string contentsFor(const LockHolder& holder);
    static LockHolder parse(std::string_view contents);

private:
    void release();

    std::filesystem::path file_;
    int fd_ = -1;
    LockState state_ = LockState::Failed;
    LockHolder holder_;
    std::string error_;
};

// The German message for a lock that was refused: it names the folder with its full path and,
// when the lock file says so, the host and process that work with it.
std::string folderLockMessage(const std::filesystem::path& folder, const FolderLock& lock);

// The lock a command that writes into a data folder takes before it writes (zelvod at start,
// and every zelvo-tool verb that changes files). `message` is set to what to tell the user when
// the command must not go on, and left empty when it may: the lock is held, or this user may
// create no file in the folder (then this program can rewrite none of its files either). Reading
// verbs that work on a private copy need none.
FolderLock lockDataFolderForWriting(const std::filesystem::path& folder, std::string* message);

} // namespace zelvo::data
