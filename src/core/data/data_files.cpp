/*
 * Maps plain data file names to paths under one directory and hands each operation to the file
 * system chosen at construction. Reads and writes pass that file system's result straight back.
 * The OrReport variants add one step: on a false result they build the failure text from the full
 * path and show it through the prompt, if there is one.
 */
#include "data/data_files.hpp"

#include <system_error>

#include "platform/prompt.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace fs = std::filesystem;

// Delegates with the shared disk object, so instances made this way all use the same FileSystem.
DataFiles::DataFiles(fs::path directory, platform::Prompt* prompt)
    : DataFiles(std::move(directory), prompt, FileSystem::real()) {}

// Both pointers are borrowed; nothing here deletes them.
DataFiles::DataFiles(fs::path directory, platform::Prompt* prompt, FileSystem& fileSystem)
    : directory_(std::move(directory)), prompt_(prompt), fileSystem_(&fileSystem) {}

fs::path DataFiles::path(const std::string& name) const {
    // The name is read as UTF-8, and on Linux its bytes go into the path unchanged.
    return directory_ / fs::u8path(name);
}

std::string DataFiles::fullPath(const std::string& name) const {
    std::error_code ec;
    const fs::path p = fs::absolute(path(name), ec);
    // Normalising is purely lexical, so the file need not exist: "/srv/./data/x" becomes
    // "/srv/data/x". If the absolute path cannot be found, the path as built is used.
    return (ec ? path(name) : p).lexically_normal().string();
}

bool DataFiles::exists(const std::string& name) const {
    return fileSystem_->isFile(path(name));
}

std::uintmax_t DataFiles::sizeOf(const std::string& name) const {
    return fileSystem_->sizeOf(path(name));
}

std::optional<Bytes> DataFiles::readAll(const std::string& name) const {
    return fileSystem_->readAll(path(name));
}

std::optional<Bytes> DataFiles::readAt(const std::string& name, std::uintmax_t offset,
                                       std::size_t size) const {
    return fileSystem_->readAt(path(name), offset, size);
}

bool DataFiles::writeWhole(const std::string& name, ByteSpan bytes) {
    return fileSystem_->writeWhole(path(name), bytes);
}

bool DataFiles::writeAt(const std::string& name, std::uintmax_t offset, ByteSpan bytes) {
    return fileSystem_->writeAt(path(name), offset, bytes);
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
    return fileSystem_->rename(path(from), path(to));
}

bool DataFiles::remove(const std::string& name) {
    return fileSystem_->remove(path(name));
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
