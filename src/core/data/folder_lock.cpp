/*
 * Claims a data folder for one process by means of a lock file that carries the holder's process
 * id and host name. The constructor opens the file, tries for the kernel lock, checks that the
 * path still names the file it opened, judges what an earlier holder wrote, and only then writes
 * its own entry. Each outcome ends in a LockState, with the other holder or an error text kept for
 * the message shown to the user. Only an object in possession of the descriptor removes the file,
 * on release or destruction.
 */
#include "data/folder_lock.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "data/atomic_write.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace fs = std::filesystem;

namespace {

// A holder that lets go removes the lock file; whoever opened the old file meanwhile finds it
// gone after getting the lock and opens the new one. A few rounds are plenty for that race.
constexpr int kAttempts = 5;

// Signal 0 delivers nothing and only tests whether the process exists; EPERM means it does but
// belongs to another user. Zero and negative ids are refused first because kill takes them as
// process groups.
bool processRuns(long pid) {
    if (pid <= 0) {
        return false;
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Reading with pread leaves the descriptor's own offset at 0. The constructor depends on that:
// after truncating, its write must start at the beginning of the file. A read error ends the text
// just as the end of the file does.
std::string readAll(int fd) {
    std::string contents;
    std::array<char, 256> buffer{};
    off_t at = 0;
    // A lock file is two short lines; anything much longer is not ours to read through.
    while (contents.size() < 4096) {
        const ssize_t n = ::pread(fd, buffer.data(), buffer.size(), at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        contents.append(buffer.data(), static_cast<std::size_t>(n));
        at += n;
    }
    return contents;
}

// Compares device and inode, so a file that was removed and created again under the same name
// counts as a different one.
bool sameFile(int fd, const fs::path& path) {
    struct stat open {};
    struct stat named {};
    if (::fstat(fd, &open) != 0 || ::stat(path.c_str(), &named) != 0) {
        return false;
    }
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

LockHolder FolderLock::thisProcess() {
    LockHolder me;
    me.pid = static_cast<long>(::getpid());
    std::array<char, 256> host{};
    // The last byte of the zeroed buffer is held back, so the name is terminated even when it is
    // cut short.
    if (::gethostname(host.data(), host.size() - 1) == 0) {
        me.host = host.data();
    }
    return me;
}

std::string FolderLock::contentsFor(const LockHolder& holder) {
    return std::to_string(holder.pid) + "\n" + holder.host + "\n";
}

// Reads the form contentsFor writes: "4711\nalpha\n" gives pid 4711 and host "alpha". Without a
// first newline, or with a first line that is not wholly a positive number in range, such as
// "47x", the default holder comes back. The newline after the host may be missing.
LockHolder FolderLock::parse(std::string_view contents) {
    LockHolder holder;
    const std::size_t firstEnd = contents.find('\n');
    if (firstEnd == std::string_view::npos) {
        return holder;
    }
    const std::string_view pidText = contents.substr(0, firstEnd);
    long pid = 0;
    const auto [end, ec] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    if (ec != std::errc() || end != pidText.data() + pidText.size() || pid <= 0) {
        return holder;
    }
    std::string_view rest = contents.substr(firstEnd + 1);
    rest = rest.substr(0, rest.find('\n'));
    holder.pid = pid;
    holder.host = std::string(rest);
    return holder;
}

FolderLock::FolderLock(const fs::path& folder) : file_(folder / kFolderLockFileName) {
    const LockHolder me = thisProcess();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // The file is not truncated on opening, since it may hold another process's entry.
        // O_CLOEXEC keeps the descriptor out of programs started later, which would otherwise keep
        // the lock alive, and O_NOFOLLOW makes a symbolic link at this name an error.
        const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            const int err = errno;
            error_ = std::strerror(err);
            state_ = (err == EACCES || err == EROFS || err == EPERM) ? LockState::NotWritable
                                                                     : LockState::Failed;
            return;
        }
        bool kernelLock = true;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            if (err == EWOULDBLOCK) {
                // The holder may not have written its entry yet; the message then simply leaves
                // out who it is.
                holder_ = parse(readAll(fd));
                ::close(fd);
                state_ = LockState::HeldElsewhere;
                return;
            }
            if (err != ENOLCK && err != EINVAL && err != EOPNOTSUPP) {
                error_ = std::strerror(err);
                ::close(fd);
                state_ = LockState::Failed;
                return;
            }
            // A file system without locks: the lock file's contents are all there is to go by.
            kernelLock = false;
        }
        // The previous holder may have unlinked this file between the open and the lock. A lock on
        // an unlinked file would keep nobody out, so the next round opens the path anew.
        if (!sameFile(fd, file_)) {
            ::close(fd);
            continue;
        }
        const LockHolder previous = parse(readAll(fd));
        // Checked even with the kernel lock in hand, because a lock taken on another machine need
        // not be visible here. An entry without a host is treated as local.
        if (previous.pid != 0 && !previous.host.empty() && previous.host != me.host) {
            holder_ = previous;
            ::close(fd);
            state_ = LockState::ForeignHost;
            return;
        }
        // With the kernel lock held, a local entry is a leftover, since the kernel drops the lock
        // when its holder ends. Without it, a running process of that id is the only sign of a
        // holder.
        if (!kernelLock && processRuns(previous.pid)) {
            holder_ = previous;
            ::close(fd);
            state_ = LockState::HeldElsewhere;
            return;
        }
        if (::ftruncate(fd, 0) != 0 || !writeFully(fd, contentsFor(me))) {
            error_ = std::strerror(errno);
            ::close(fd);
            state_ = LockState::Failed;
            return;
        }
        // The descriptor stays open from here on, as closing it would give up the lock.
        fd_ = fd;
        holder_ = me;
        state_ = LockState::Held;
        return;
    }
    error_ = "the lock file keeps changing";
    state_ = LockState::Failed;
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : file_(std::move(other.file_)), fd_(other.fd_), state_(other.state_),
      holder_(std::move(other.holder_)), error_(std::move(other.error_)) {
    // The source must lose the descriptor, or its destructor would delete the lock file and close
    // the lock now owned by this object.
    other.fd_ = -1;
    other.state_ = LockState::Failed;
}

FolderLock::~FolderLock() {
    release();
}

void FolderLock::release() {
    // Makes a second call harmless and keeps objects that never got the lock, or were moved from,
    // from deleting another holder's file.
    if (fd_ < 0) {
        return;
    }
    // Removed while still held, so nobody takes the lock on a file that is about to go.
    ::unlink(file_.c_str());
    ::close(fd_);
    fd_ = -1;
}

std::string folderLockMessage(const fs::path& folder, const FolderLock& lock) {
    const LockHolder& h = lock.holder();
    std::string who;
    if (h.pid != 0 && !h.host.empty()) {
        who = text::format("\n(auf dem Rechner %1, Prozess %2)", h.host, std::to_string(h.pid));
    } else if (h.pid != 0) {
        who = text::format("\n(Prozess %1)", std::to_string(h.pid));
    }
    // An empty text comes back for NotWritable as well as Held, so callers must ask the state to
    // know whether the lock was obtained.
    switch (lock.state()) {
    case LockState::Held:
    case LockState::NotWritable:
        return {};
    case LockState::HeldElsewhere:
        return text::format("Zelvo arbeitet bereits mit dem Datenverzeichnis\n%1%2.\n\nBitte "
                            "benutzen Sie das Zelvo, das schon läuft, oder beenden Sie es "
                            "zuerst.",
                            folder.string(), who);
    case LockState::ForeignHost:
        return text::format("Zelvo arbeitet bereits mit dem Datenverzeichnis\n%1%2.",
                            folder.string(), who) +
               text::format("\n\nLäuft Zelvo dort nicht mehr, löschen Sie die Datei %1 und "
                            "starten Sie Zelvo erneut.",
                            lock.file().string());
    case LockState::Failed:
        break;
    }
    return text::format("Das Datenverzeichnis\n%1\nlässt sich nicht für Zelvo allein öffnen: %2.",
                        folder.string(), lock.error());
}

// The lock lasts as long as the returned object, so the caller has to keep it while writing. A
// given message is always overwritten, with an empty text when there is nothing to tell.
FolderLock lockDataFolderForWriting(const fs::path& folder, std::string* message) {
    FolderLock lock(folder);
    if (message != nullptr) {
        *message = folderLockMessage(folder, lock);
    }
    return lock;
}

} // namespace zelvo::data
