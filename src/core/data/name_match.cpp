/*
 * Converts both names from UTF-8 to code page 1252, then compares them without case.
 */
#include "data/name_match.hpp"

#include <string>

#include "text/cp1252.hpp"

namespace zelvo::data {

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return text::equalIgnoringCaseCp1252(text::utf8ToCp1252Lossy(a), text::utf8ToCp1252Lossy(b));
}

} // namespace zelvo::data
