#include "data/name_match.hpp"

#include <string>

#include "text/cp1252.hpp"

namespace zelvo::data {
namespace {

unsigned char foldCase(unsigned char c) {
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned char>(c + ('a' - 'A'));
    }
    // À-Þ except the multiplication sign, and Š, Œ, Ž, Ÿ of code page 1252.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return static_cast<unsigned char>(c + 0x20);
    }
    switch (c) {
    case 0x8A:
        return 0x9A;
    case 0x8C:
        return 0x9C;
    case 0x8E:
        return 0x9E;
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

} // namespace

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    const std::string x = text::utf8ToCp1252Lossy(a);
    const std::string y = text::utf8ToCp1252Lossy(b);
    if (x.size() != y.size()) {
        return false;
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (foldCase(static_cast<unsigned char>(x[i])) !=
            foldCase(static_cast<unsigned char>(y[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace zelvo::data
