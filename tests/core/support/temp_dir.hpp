/*
 * Ties a directory on disk to the lifetime of an object: the constructor creates it under the
 * system's temporary folder, and the destructor deletes it with all it holds. In between, the
 * helpers resolve names against its path and move bytes in binary mode, so line ends stay as
 * given.
 */
#pragma once
// A fresh temporary directory per test, removed afterwards; with helpers to lay down raw files.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace zelvo::testing {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("zelvo-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // A test may have taken away the owner's rights, and without them the directory could not
        // be emptied. The error code keeps both calls from throwing, which in a destructor would
        // end the program.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    // Two objects with one path would each delete the directory, the first while the other still
    // uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // A file that cannot be opened reads as empty; exists() tells a missing file from an empty
    // one.
    std::vector<std::uint8_t> read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The file's bytes as a string, to compare with text.
    std::string readText(const std::string& name) const {
        const auto bytes = read(name);
        return {bytes.begin(), bytes.end()};
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

private:
    std::filesystem::path path_;
};

} // namespace zelvo::testing
