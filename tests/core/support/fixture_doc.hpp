#pragma once
// A private copy of the test data folder tests/data/fixture (its schedule lies in December 2026
// - March 2027) with a document opened on it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/czv_doc.hpp"
#include "platform/clock.hpp"
#include "support/fixture_folder.hpp"
#include "support/record_bytes.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"

namespace zelvo::testing {

// The day the fixture's tests are run on: its current week begins on Monday 21 December 2026.
inline constexpr platform::LocalDate kFixtureToday{2026, 12, 18};

class FixtureDoc {
public:
    explicit FixtureDoc(platform::LocalDate today = kFixtureToday) : clock_(today) {
        copyFixture(dir_.path());
        doc_ = std::make_unique<data::CZvDoc>(dir_.path(), settingsFile(), prompt_, clock_);
        created_ = doc_->create();
    }

    data::CZvDoc& doc() { return *doc_; }
    ScriptedPrompt& prompt() { return prompt_; }
    const platform::FixedClock& clock() const { return clock_; }
    const TempDir& dir() const { return dir_; }
    std::filesystem::path settingsFile() const { return dir_ / "zelvod.INI"; }
    // Whether the document's start succeeded.
    bool created() const { return created_; }
    // The whole records of the folder's file `name`, as they are on disk now.
    template <class Record> std::vector<Record> records(const std::string& name) const {
        return recordsIn<Record>(dir_.read(name));
    }

private:
    TempDir dir_;
    ScriptedPrompt prompt_;
    platform::FixedClock clock_;
    std::unique_ptr<data::CZvDoc> doc_;
    bool created_ = false;
};

} // namespace zelvo::testing
