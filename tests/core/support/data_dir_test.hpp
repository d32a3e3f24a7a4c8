#pragma once
// The fixture of the tests over data files: a fresh temporary data directory with the file
// access on it, a prompt that answers the boxes shown, and the default name collation.
#include <gtest/gtest.h>

#include "data/data_files.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"
#include "text/name_compare.hpp"

namespace zelvo::testing {

class DataDirTest : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedPrompt prompt;
    data::DataFiles files{dir.path(), &prompt};
    text::NameCollation collation;
};

} // namespace zelvo::testing
