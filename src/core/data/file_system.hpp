#pragma once
// Where the data files live. DataFiles reaches them through this interface: the real one is the
// disk with atomic whole-file rewrites; the one in memory lets a fuzz target or a test run a
// whole load without a temporary folder and without flushing anything to disk.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/bytes.hpp"

namespace zelvo::data {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The disk, shared by every DataFiles that is not given another file system.
    static FileSystem& real();

    // A regular file (a folder of the same name is not one).
    virtual bool isFile(const std::filesystem::path& path) const = 0;
    // Size in bytes; 0 for a missing file.
    virtual std::uintmax_t sizeOf(const std::filesystem::path& path) const = 0;
    // The whole file; nullopt when it cannot be opened.
    virtual std::optional<Bytes> readAll(const std::filesystem::path& path) const = 0;
    // `size` bytes at `offset`; fewer when the file ends first; nullopt when it cannot be opened.
    virtual std::optional<Bytes> readAt(const std::filesystem::path& path, std::uintmax_t offset,
                                        std::size_t size) const = 0;
    // Replaces (or creates) the file with `bytes` so that it is never seen half written.
    virtual bool writeWhole(const std::filesystem::path& path, ByteSpan bytes) = 0;
    // Writes `bytes` at `offset` of an existing file; the file grows when the write passes its
    // end. A missing file is not created.
    virtual bool writeAt(const std::filesystem::path& path, std::uintmax_t offset,
                         ByteSpan bytes) = 0;
    // Moves the file, replacing `to`.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // True when there was a file and it is gone.
    virtual bool remove(const std::filesystem::path& path) = 0;
};

class RealFileSystem final : public FileSystem {
public:
    bool isFile(const std::filesystem::path& path) const override;
    std::uintmax_t sizeOf(const std::filesystem::path& path) const override;
    std::optional<Bytes> readAll(const std::filesystem::path& path) const override;
    std::optional<Bytes> readAt(const std::filesystem::path& path, std::uintmax_t offset,
                                std::size_t size) const override;
    // Temporary file in the same folder, flushed, renamed over the old one; a file marked
    // read-only is not replaced.
    bool writeWhole(const std::filesystem::path& path, ByteSpan bytes) override;
    bool writeAt(const std::filesystem::path& path, std::uintmax_t offset, ByteSpan bytes) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool remove(const std::filesystem::path& path) override;
};

// Files held in memory under their full paths (lexically normalised), with no folders: any
// path can hold a file. A file marked read-only refuses every write, as on disk.
class MemoryFileSystem final : public FileSystem {
public:
    void put(const std::filesystem::path& path, Bytes bytes);
    // The file's bytes, null when there is none.
    const Bytes* find(const std::filesystem::path& path) const;
    void setReadOnly(const std::filesystem::path& path, bool readOnly);
    // The full paths of every file, in order.
    std::vector<std::string> paths() const;
    void clear();

    bool isFile(const std::filesystem::path& path) const override;
    std::uintmax_t sizeOf(const std::filesystem::path& path) const override;
    std::optional<Bytes> readAll(const std::filesystem::path& path) const override;
    std::optional<Bytes> readAt(const std::filesystem::path& path, std::uintmax_t offset,
                                std::size_t size) const override;
    bool writeWhole(const std::filesystem::path& path, ByteSpan bytes) override;
    bool writeAt(const std::filesystem::path& path, std::uintmax_t offset, ByteSpan bytes) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool remove(const std::filesystem::path& path) override;

private:
    static std::string key(const std::filesystem::path& path);
    bool writable(const std::string& key) const { return !readOnly_.contains(key); }

    std::map<std::string, Bytes> files_;
    std::set<std::string> readOnly_;
};

} // namespace zelvo::data
