// Week texts are built afresh for every week a list, page or report shows, so the conversions
// behind them must cost a small fixed time whatever the week.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calendar/week_text.hpp"
#include "calendar/weeks.hpp"

namespace {

using namespace zelvo::calendar;

WeekTextOptions germanOptions(bool alternative) {
    WeekTextOptions o;
    o.languageTag = "Deu";
    o.alternativeFormat = alternative;
    o.todayTwoDigitYear = 24;
    o.own = MeetingDays{6, 6};
    return o;
}

// Every week number of the range 0-1999, one per call.
void weekTextOfAllWeeks(benchmark::State& state) {
    const auto flags = static_cast<unsigned>(state.range(0));
    const WeekTextOptions options = germanOptions(state.range(1) != 0);
    unsigned week = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(weekText(week, flags, 0, options));
        week = week == 1999 ? 0 : week + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(weekTextOfAllWeeks)
    ->ArgNames({"flags", "alt"})
    ->Args({0x02, 0})
    ->Args({0x0A, 0})
    ->Args({0x00, 0})
    ->Args({0x02, 1})
    ->Args({0x22, 0});

void weekTextLateWeek(benchmark::State& state) {
    // The last week of the range: the slowest case for a week-by-week conversion.
    const WeekTextOptions options = germanOptions(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(weekText(1999, 0x02, 0, options));
    }
}
BENCHMARK(weekTextLateWeek);

void weekTextLowerCase(benchmark::State& state) {
    WeekTextOptions options = germanOptions(true);
    options.languageTag = "rus";
    unsigned week = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(weekText(week, 0x02, 0, options));
        week = week == 1999 ? 0 : week + 1;
    }
}
BENCHMARK(weekTextLowerCase);

void mondayOfWeekAll(benchmark::State& state) {
    unsigned week = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mondayOfWeek(week));
        week = week == 2000 ? 0 : week + 1;
    }
}
BENCHMARK(mondayOfWeekAll);

std::vector<std::string> everyDayText() {
    std::vector<std::string> days;
    for (unsigned week = 0; week <= 2000; ++week) {
        const std::string monday = mondayOfWeek(week);
        for (int w = 1; w <= 7; ++w) {
            days.push_back(meetingDate(monday, w, false, MeetingDays{}));
        }
    }
    return days;
}

void weekNumberOfRealDates(benchmark::State& state) {
    const std::vector<std::string> days = everyDayText();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(weekNumberOf(days[i]));
        i = i + 1 == days.size() ? 0 : i + 1;
    }
}
BENCHMARK(weekNumberOfRealDates);

void weekNumberOfOddTexts(benchmark::State& state) {
    // Texts that are no real date take the comparison path.
    const std::vector<std::string> texts = {"240230", "991299", "000100",  "381301",
                                            "abcdef", "2401",   "0001031", ""};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(weekNumberOf(texts[i]));
        i = i + 1 == texts.size() ? 0 : i + 1;
    }
}
BENCHMARK(weekNumberOfOddTexts);

} // namespace

BENCHMARK_MAIN();
