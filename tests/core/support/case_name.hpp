#pragma once
// Names for the cases of parameterised tests, so that ctest lists every case by what it tries
// and the name is the same in every build (without one, GoogleTest names a case by a dump of
// its bytes, pointers included).
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace zelvo::testing {

// `text` as a test name, which may hold only letters, digits and '_': every run of other
// characters becomes one '_', none at either end; "Case" when nothing is left.
inline std::string caseNameOf(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) {
            name += '_';
        }
        gap = false;
        name += c;
    }
    return name.empty() ? std::string("Case") : name;
}

// The name generator for cases that carry their `name`.
struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return caseNameOf(info.param.name);
    }
};

} // namespace zelvo::testing
