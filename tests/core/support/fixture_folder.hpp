#pragma once
// The test data folder tests/data/fixture, written by an independent script straight from the
// record layouts.
#include <filesystem>

namespace zelvo::testing {

// Copies the files of the fixture folder into `folder`, which exists.
inline void copyFixture(const std::filesystem::path& folder) {
    for (const auto& e : std::filesystem::directory_iterator(
             std::filesystem::path(ZELVO_TEST_DATA_DIR) / "fixture")) {
        std::filesystem::copy_file(e.path(), folder / e.path().filename());
    }
}

} // namespace zelvo::testing
