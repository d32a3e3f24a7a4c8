/*
 * Replaces files whole by filling a hidden sibling file and renaming it over the target, and finds
 * or deletes siblings that an interrupted replacement left behind. replaceFileAtomically writes
 * the sibling through writeFully, flushes, closes and renames it, then flushes the folder. The
 * clean-up functions recognise such siblings with isAtomicWriteTempName, which must accept what
 * tempNameFor produces, so the two change together. Only the process start time is kept between
 * calls.
 */
#include "data/atomic_write.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>

namespace zelvo::data {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMarker = ".tmp";
constexpr std::uint32_t kTempNumbers = 1000000;

const fs::file_time_type kProcessStart = fs::file_time_type::clock::now();

std::string tempNameFor(const std::string& target, std::uint32_t number) {
    // The remainder keeps the number to six digits at most: target "a.dat" with 1234567 gives
    // ".a.dat.tmp234567".
    return "." + target + std::string(kTempMarker) + std::to_string(number % kTempNumbers);
}

// Flushing the folder makes the rename itself durable. Failures are ignored because the new
// contents are already in place by then.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool writeFully(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // write may take only part of the bytes, so the next round continues after them.
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool replaceFileAtomically(const fs::path& path, std::string_view bytes, bool createFolders) {
    std::error_code ec;
    fs::path target = path;
    // A rename replaces a link itself, not the file it points to, so the link is resolved first.
    if (fs::is_symlink(path, ec)) {
        const fs::path resolved = fs::canonical(path, ec);
        if (!ec) {
            target = resolved;
        }
    }
    struct stat st {};
    const bool existed = ::stat(target.c_str(), &st) == 0;
    // The owner's write bit is tested separately because access() grants root writing even on
    // read-only files.
    if (existed && (!S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) == 0 ||
                    ::access(target.c_str(), W_OK) != 0)) {
        return false;
    }
    fs::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    if (createFolders && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            return false;
        }
    }
    std::random_device rd;
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 5 && fd < 0; ++attempt) {
        temp = folder / tempNameFor(target.filename().string(), rd());
        // O_EXCL refuses an existing name, so another writer's file is not touched; only that
        // refusal leads to another number, five tries in all.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (fd < 0) {
        return false;
    }
    if (existed) {
        ::fchmod(fd, st.st_mode & 07777);
    }
    bool ok = writeFully(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        return false;
    }
    syncFolder(folder);
    return true;
}

bool isAtomicWriteTempName(std::string_view name) {
    if (name.size() < 1 + 1 + kTempMarker.size() + 1 || name.front() != '.') {
        return false;
    }
    // The leading dot guarantees a non-digit: ".a.tmp12" splits into ".a.tmp" and "12".
    const std::size_t digits = name.find_last_not_of("0123456789") + 1;
    const std::string_view number = name.substr(digits);
    const std::string_view rest = name.substr(0, digits);
    if (number.empty() || number.size() > 6 || (number.size() > 1 && number.front() == '0') ||
        !rest.ends_with(kTempMarker)) {
        return false;
    }
    // The target's own name: anything a file may be called, but not empty.
    return rest.size() > 1 + kTempMarker.size();
}

fs::file_time_type processStartTime() {
    return kProcessStart;
}

std::vector<std::string> staleTempFiles(const fs::path& folder, fs::file_time_type before) {
    std::vector<std::string> out;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        return out;
    }
    // A failed increment turns the iterator into the end, so the names found so far are returned.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isAtomicWriteTempName(name)) {
            continue;
        }
        std::error_code fileEc;
        // symlink_status: a link of that name is not ours, even when it points at a file.
        if (!fs::is_regular_file(fs::symlink_status(it->path(), fileEc))) {
            continue;
        }
        const auto modified = fs::last_write_time(it->path(), fileEc);
        if (!fileEc && modified < before) {
            out.push_back(name);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> removeStaleTempFiles(const fs::path& folder, fs::file_time_type before) {
    std::vector<std::string> removed;
    for (const std::string& name : staleTempFiles(folder, before)) {
        std::error_code ec;
        if (fs::remove(folder / name, ec)) {
            removed.push_back(name);
        }
    }
    return removed;
}

} // namespace zelvo::data
