#include "data/data_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "data/atomic_write.hpp"
#include "platform/prompt.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace fs = std::filesystem;

DataFiles::DataFiles(fs::path directory, platform::Prompt* prompt)
    : directory_(std::move(directory)), prompt_(prompt) {}

fs::path DataFiles::path(const std::string& name) const {
    return directory_ / fs::u8path(name);
}

std::string DataFiles::fullPath(const std::string& name) const {
    std::error_code ec;
    const fs::path p = fs::absolute(path(name), ec);
    return (ec ? path(name) : p).lexically_normal().string();
}

bool DataFiles::exists(const std::string& name) const {
    std::error_code ec;
    return fs::is_regular_file(path(name), ec);
}

std::uintmax_t DataFiles::sizeOf(const std::string& name) const {
    std::error_code ec;
    const auto size = fs::file_size(path(name), ec);
    return ec ? 0 : size;
}

std::optional<Bytes> DataFiles::readAll(const std::string& name) const {
    // A folder of the same name opens as a stream on Linux; it is not a data file.
    if (!exists(name)) {
        return std::nullopt;
    }
    std::ifstream in(path(name), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Bytes bytes;
    in.seekg(0, std::ios::end);
    const auto end = in.tellg();
    if (end > 0) {
        bytes.resize(static_cast<std::size_t>(end));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(end));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    return bytes;
}

std::optional<Bytes> DataFiles::readAt(const std::string& name, std::uintmax_t offset,
                                       std::size_t size) const {
    if (!exists(name)) {
        return std::nullopt;
    }
    std::ifstream in(path(name), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Bytes bytes(size, 0);
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in) {
        return Bytes{};
    }
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool DataFiles::writeWhole(const std::string& name, ByteSpan bytes) {
    return replaceFileAtomically(
        path(name), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool DataFiles::writeAt(const std::string& name, std::uintmax_t offset, ByteSpan bytes) {
    const int fd = ::open(path(name).c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool ok =
        ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) >= 0 &&
        writeFully(fd, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    ok = ::close(fd) == 0 && ok;
    return ok;
}

bool DataFiles::writeWholeOrReport(const std::string& name, ByteSpan bytes) {
    if (writeWhole(name, bytes)) {
        return true;
    }
    reportWriteFailure(name);
    return false;
}

bool DataFiles::writeAtOrReport(const std::string& name, std::uintmax_t offset, ByteSpan bytes) {
    if (writeAt(name, offset, bytes)) {
        return true;
    }
    reportWriteFailure(name);
    return false;
}

bool DataFiles::rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(path(from), path(to), ec);
    return !ec;
}

bool DataFiles::remove(const std::string& name) {
    std::error_code ec;
    return fs::remove(path(name), ec);
}

std::string DataFiles::writeFailureText(const std::string& name) const {
    return text::format(text::str(1231), fullPath(name));
}

void DataFiles::reportWriteFailure(const std::string& name) {
    if (prompt_ != nullptr) {
        prompt_->message(writeFailureText(name), platform::PromptIcon::Error);
    }
}

} // namespace zelvo::data
