#pragma once
// Several files in one fuzz input: a run of (name, contents) pairs, each a name length byte, the
// name, a 32-bit little-endian contents length and the contents. A length that runs past the end
// of the input takes what is left, so a mutated input still gives files. Written by
// tests/fuzz/make_corpus.py for the seed corpus.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/bytes.hpp"

namespace zelvo::fuzz {

struct PackedFile {
    std::string name;
    data::Bytes bytes;
};

inline std::vector<PackedFile> unpackFiles(const std::uint8_t* data, std::size_t size) {
    std::vector<PackedFile> out;
    std::size_t at = 0;
    while (at < size) {
        const std::size_t declared = data[at++];
        const std::size_t nameLength = std::min(declared, size - at);
        PackedFile file;
        file.name.assign(reinterpret_cast<const char*>(data + at), nameLength);
        at += nameLength;
        std::uint32_t length = 0;
        for (int i = 0; i < 4 && at < size; ++i) {
            length |= static_cast<std::uint32_t>(data[at++]) << (8 * i);
        }
        const std::size_t n = std::min<std::size_t>(length, size - at);
        file.bytes.assign(data + at, data + at + n);
        at += n;
        out.push_back(std::move(file));
    }
    return out;
}

} // namespace zelvo::fuzz
