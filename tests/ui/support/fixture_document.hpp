#pragma once
// The fixture document of the core tests, with the files of its folder named by Qt paths.
#include <QString>

#include "support/fixture_doc.hpp"

namespace zelvo::testing {

// The path of the file `name` in the folder of `f`.
inline QString fixtureFile(const FixtureDoc& f, const char* name) {
    return QString::fromStdString((f.dir() / name).string());
}

} // namespace zelvo::testing
