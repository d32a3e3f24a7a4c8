#pragma once
// For tests that run a program through the shell: a word quoted for sh, and a file's text.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zelvo::testing {

inline std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return q + "'";
}

inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace zelvo::testing
