#include "data/file_system.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string_view>
#include <system_error>

#include "data/atomic_write.hpp"

namespace zelvo::data {
namespace fs = std::filesystem;

namespace {

std::string_view asText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The part of `bytes` from `offset` on, at most `size` long.
Bytes slice(const Bytes& bytes, std::uintmax_t offset, std::size_t size) {
    if (offset >= bytes.size()) {
        return {};
    }
    const auto begin = static_cast<std::size_t>(offset);
    const std::size_t n = std::min(size, bytes.size() - begin);
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(begin),
                 bytes.begin() + static_cast<std::ptrdiff_t>(begin + n));
}

// At most `size` bytes of a regular file from `offset` on; nullopt when it cannot be opened or
// is no regular file (a folder of the same name opens on Linux; it is not a data file). The
// buffer is sized by the file, not by the request, so that a read "up to the last possible
// slot" of a small file neither fills nor touches megabytes it will never use; a file that
// grows while it is read is followed up to the request.
std::optional<Bytes> readRegularFile(const fs::path& path, std::uintmax_t offset,
                                     std::size_t size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    const auto fileSize = static_cast<std::uintmax_t>(st.st_size);
    const std::uintmax_t left = fileSize > offset ? fileSize - offset : 0;
    Bytes bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(left, size)));
    std::size_t got = 0;
    const auto readSome = [&](std::uint8_t* into, std::size_t n) -> std::size_t {
        for (;;) {
            const ssize_t r = ::pread(fd, into, n, static_cast<off_t>(offset + got));
            if (r < 0 && errno == EINTR) {
                continue;
            }
            // The end, or an error: what was read stands, as with a short stream read.
            return r > 0 ? static_cast<std::size_t>(r) : 0;
        }
    };
    while (got < bytes.size()) {
        const std::size_t n = readSome(bytes.data() + got, bytes.size() - got);
        if (n == 0) {
            break;
        }
        got += n;
    }
    // Longer than it was a moment ago: the rest is followed in small pieces.
    std::uint8_t more[4096];
    while (got == bytes.size() && got < size) {
        const std::size_t n = readSome(more, std::min(sizeof more, size - got));
        if (n == 0) {
            break;
        }
        bytes.insert(bytes.end(), more, more + n);
        got += n;
    }
    ::close(fd);
    bytes.resize(got);
    return bytes;
}

} // namespace

FileSystem& FileSystem::real() {
    static RealFileSystem disk;
    return disk;
}

// The disk.

bool RealFileSystem::isFile(const fs::path& path) const {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::uintmax_t RealFileSystem::sizeOf(const fs::path& path) const {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

std::optional<Bytes> RealFileSystem::readAll(const fs::path& path) const {
    return readRegularFile(path, 0, std::numeric_limits<std::size_t>::max());
}

std::optional<Bytes> RealFileSystem::readAt(const fs::path& path, std::uintmax_t offset,
                                            std::size_t size) const {
    return readRegularFile(path, offset, size);
}

bool RealFileSystem::writeWhole(const fs::path& path, ByteSpan bytes) {
    return replaceFileAtomically(path, asText(bytes));
}

bool RealFileSystem::writeAt(const fs::path& path, std::uintmax_t offset, ByteSpan bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool ok =
        ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) >= 0 && writeFully(fd, asText(bytes));
    ok = ::close(fd) == 0 && ok;
    return ok;
}

bool RealFileSystem::rename(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool RealFileSystem::remove(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

// Memory.

std::string MemoryFileSystem::key(const fs::path& path) {
    return path.lexically_normal().string();
}

void MemoryFileSystem::put(const fs::path& path, Bytes bytes) {
    files_[key(path)] = std::move(bytes);
}

const Bytes* MemoryFileSystem::find(const fs::path& path) const {
    const auto it = files_.find(key(path));
    return it == files_.end() ? nullptr : &it->second;
}

void MemoryFileSystem::setReadOnly(const fs::path& path, bool readOnly) {
    if (readOnly) {
        readOnly_.insert(key(path));
    } else {
        readOnly_.erase(key(path));
    }
}

std::vector<std::string> MemoryFileSystem::paths() const {
    std::vector<std::string> out;
    out.reserve(files_.size());
    for (const auto& [path, bytes] : files_) {
        out.push_back(path);
    }
    return out;
}

void MemoryFileSystem::clear() {
    files_.clear();
    readOnly_.clear();
}

bool MemoryFileSystem::isFile(const fs::path& path) const {
    return find(path) != nullptr;
}

std::uintmax_t MemoryFileSystem::sizeOf(const fs::path& path) const {
    const Bytes* bytes = find(path);
    return bytes == nullptr ? 0 : bytes->size();
}

std::optional<Bytes> MemoryFileSystem::readAll(const fs::path& path) const {
    const Bytes* bytes = find(path);
    if (bytes == nullptr) {
        return std::nullopt;
    }
    return *bytes;
}

std::optional<Bytes> MemoryFileSystem::readAt(const fs::path& path, std::uintmax_t offset,
                                              std::size_t size) const {
    const Bytes* bytes = find(path);
    if (bytes == nullptr) {
        return std::nullopt;
    }
    return slice(*bytes, offset, size);
}

bool MemoryFileSystem::writeWhole(const fs::path& path, ByteSpan bytes) {
    const std::string k = key(path);
    if (!writable(k)) {
        return false;
    }
    files_[k].assign(bytes.begin(), bytes.end());
    return true;
}

bool MemoryFileSystem::writeAt(const fs::path& path, std::uintmax_t offset, ByteSpan bytes) {
    const std::string k = key(path);
    const auto it = files_.find(k);
    if (it == files_.end() || !writable(k) ||
        offset > std::numeric_limits<std::size_t>::max() - bytes.size()) {
        return false;
    }
    Bytes& file = it->second;
    const auto begin = static_cast<std::size_t>(offset);
    // A write past the end leaves a gap of zeros, as a seek past the end of a disk file does.
    if (file.size() < begin + bytes.size()) {
        file.resize(begin + bytes.size(), 0);
    }
    std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(begin));
    return true;
}

bool MemoryFileSystem::rename(const fs::path& from, const fs::path& to) {
    const std::string source = key(from);
    const std::string target = key(to);
    const auto it = files_.find(source);
    if (it == files_.end()) {
        return false;
    }
    if (source == target) {
        return true;
    }
    // The marks go with the file, as permissions do on disk.
    Bytes bytes = std::move(it->second);
    files_.erase(it);
    files_[target] = std::move(bytes);
    const bool readOnly = readOnly_.erase(source) > 0;
    setReadOnly(to, readOnly);
    return true;
}

bool MemoryFileSystem::remove(const fs::path& path) {
    const std::string k = key(path);
    readOnly_.erase(k);
    return files_.erase(k) > 0;
}

} // namespace zelvo::data
