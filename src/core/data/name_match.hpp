#pragma once
// The equality of find-by-name: two names are the same when they differ only in the case of
// their letters (A-Z and the letters of code page 1252, so "Müller" equals "MÜLLER").
#include <string_view>

namespace zelvo::data {

bool sameNameIgnoringCase(std::string_view a, std::string_view b);

} // namespace zelvo::data
