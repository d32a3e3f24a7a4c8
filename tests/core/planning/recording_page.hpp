#pragma once
// A console page for the tests: records what the console asked of it, and on OK stores a
// prepared week record, as a planning page stores the week it worked on.
#include <optional>
#include <string>
#include <vector>

#include "data/czv_doc.hpp"
#include "planning/planning_page.hpp"

namespace zelvo::testing {

class RecordingPage : public planning::PlanningPage {
public:
    explicit RecordingPage(std::string title = "Seite") : title_(std::move(title)) {}

    std::string title() const override { return title_; }
    void initialise() override { ++initialised; }
    void ok() override {
        ++oks;
        if (doc != nullptr && pending) {
            doc->weeks().store(*pending, pendingWeek);
        }
    }
    void cancel() override { ++cancels; }
    void refresh() override { ++refreshes; }
    void selectRow(int row) override { rows.push_back(row); }

    // What ok() stores.
    data::CZvDoc* doc = nullptr;
    std::optional<data::WeekRecord> pending;
    unsigned pendingWeek = 0;

    int initialised = 0;
    int oks = 0;
    int cancels = 0;
    int refreshes = 0;
    std::vector<int> rows;

private:
    std::string title_;
};

} // namespace zelvo::testing
