// The page "Auswärtige Redner" rebuilds its 26 rows, the selected week's slot list and its
// controls on every selection, every slot operation and every refresh of the console. The
// rows look up names, congregations, unavailability and other duties; the review button looks
// back over the weeks held. The cost must follow the rows shown, not the tables, so it is
// measured on the fixture and on the large data set.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>

#include "data_set.hpp"
#include "planning/outgoing_page_model.hpp"
#include "planning/planning_dialogs.hpp"

namespace {

using namespace zelvo;
using bench::DataSetSize;
using bench::kFixture;
using bench::kLarge;

// The rebuild opens no window.
class NoDialogs : public planning::PlanningDialogs {
public:
    std::optional<int> chooseTalk(const planning::TalkChoiceRequest&) override { return {}; }
    std::optional<planning::SpeakerChoice>
    chooseSpeaker(const planning::SpeakerChoiceRequest&) override {
        return {};
    }
    std::optional<planning::CongregationChoice>
    chooseVisitingCongregation(const planning::CongregationChoiceRequest&) override {
        return {};
    }
    std::optional<std::uint16_t> chooseFromDutyList(const planning::DutyListRequest&) override {
        return {};
    }
    std::optional<std::uint16_t> chooseHost(std::uint16_t) override { return {}; }
    std::optional<std::uint16_t> chooseOutgoingSpeaker(unsigned, std::uint16_t) override {
        return {};
    }
    std::optional<int> chooseTalkOfBrother(std::uint16_t, int) override { return {}; }
    std::optional<std::uint16_t> chooseCongregation(std::uint16_t) override { return {}; }
    void showContact(std::uint16_t, std::uint16_t) override {}
    void showAvailability(std::uint16_t) override {}
    void showSpeakerReview(std::uint16_t) override {}
    void showTalkReview(int) override {}
};

// A refresh of the console: the whole page again, the selected week at the bottom of the list,
// so that the look back over the weeks held is as long as it gets on the page.
void outgoingRebuild(benchmark::State& state, const DataSetSize& size) {
    bench::OpenDocument& d = bench::openDocument(size);
    d.doc().setFirstShownWeek(bench::kCurrentWeek);
    NoDialogs dialogs;
    planning::CSched page(d.doc(), dialogs);
    page.initialise();
    page.selectRow(planning::CSched::kRows - 1);
    std::size_t entries = 0;
    for (auto _ : state) {
        page.refresh();
        entries = page.slotEntries().size();
        benchmark::DoNotOptimize(page.rows().data());
    }
    state.counters["slots"] = static_cast<double>(entries);
}
BENCHMARK_CAPTURE(outgoingRebuild, fixture, kFixture)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(outgoingRebuild, large, kLarge)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
