#pragma once
// The files of the data directory. Every data file is reached through this class, so that a
// whole-file rewrite is always atomic (on disk: temporary file in the same folder, flushed,
// renamed over the old one) and every failed write reports the same message with the file's full
// path. The files are on disk unless another file system is given (one in memory, say).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "data/bytes.hpp"
#include "data/file_system.hpp"

namespace zelvo::platform {
class Prompt;
}

namespace zelvo::data {

class DataFiles {
public:
    // `prompt` may be null: failures are then silent (tools that only read).
    DataFiles(std::filesystem::path directory, platform::Prompt* prompt);
    // The same on another file system, which must outlive this object.
    DataFiles(std::filesystem::path directory, platform::Prompt* prompt, FileSystem& fileSystem);

    const std::filesystem::path& directory() const { return directory_; }
    void setPrompt(platform::Prompt* prompt) { prompt_ = prompt; }
    platform::Prompt* prompt() const { return prompt_; }
    FileSystem& fileSystem() const { return *fileSystem_; }

    // The full path of a file, as the write-failure message names it.
    std::string fullPath(const std::string& name) const;

    bool exists(const std::string& name) const;
    // Size in bytes; 0 for a missing file.
    std::uintmax_t sizeOf(const std::string& name) const;
    // The whole file; nullopt when it cannot be opened.
    std::optional<Bytes> readAll(const std::string& name) const;
    // `size` bytes at `offset`; fewer when the file ends first; nullopt when it cannot be opened.
    std::optional<Bytes> readAt(const std::string& name, std::uintmax_t offset,
                                std::size_t size) const;

    // Replaces the file with `bytes` atomically. Returns false on failure (no message).
    bool writeWhole(const std::string& name, ByteSpan bytes);
    // Writes `bytes` at `offset` of an existing file (the file grows when offset is its end).
    // Returns false when the file cannot be opened for update or the write fails.
    bool writeAt(const std::string& name, std::uintmax_t offset, ByteSpan bytes);

    // The same, showing the write-failure message on failure.
    bool writeWholeOrReport(const std::string& name, ByteSpan bytes);
    bool writeAtOrReport(const std::string& name, std::uintmax_t offset, ByteSpan bytes);

    bool rename(const std::string& from, const std::string& to);
    bool remove(const std::string& name);

    // The write-failure message for the file, shown through the prompt.
    void reportWriteFailure(const std::string& name);
    // Its text.
    std::string writeFailureText(const std::string& name) const;

private:
    std::filesystem::path path(const std::string& name) const;

    std::filesystem::path directory_;
    platform::Prompt* prompt_;
    FileSystem* fileSystem_;
};

} // namespace zelvo::data
