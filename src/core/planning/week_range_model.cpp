#include "planning/week_range_model.hpp"

#include "data/czv_doc.hpp"
#include "exchange/schedule_export.hpp"
#include "text/strings.hpp"

#include <algorithm>

namespace zelvo::planning {

namespace {

constexpr unsigned kListFlags = 10; // short month and year
constexpr unsigned kTitleFlags = 2; // long month and year
constexpr std::string_view kTitleStart = "Startwoche %1";
constexpr unsigned kLookAhead = 19; // weeks searched for the first one still open
constexpr unsigned kWorksheetCount = 36;

struct ModeShape {
    unsigned before;   // start weeks listed before the current week
    unsigned listed;   // start weeks listed; 0 = from week 0 to current + 25
    unsigned maxCount; // numbers listed
};

ModeShape shapeOf(WeekRangeMode mode) {
    switch (mode) {
    case WeekRangeMode::Schedule:
        return {5, 26, 52};
    case WeekRangeMode::PhoneList:
        return {5, 39, 36};
    case WeekRangeMode::Worksheet:
        return {0, 0, 144};
    }
    return {5, 26, 52};
}

// d + 1, with d the first of the next 19 weeks that has neither a visiting speaker nor a
// special event (1 when all are taken): the run ends just before the first open week.
unsigned openRunCount(const data::CZvDoc& doc) {
    constexpr std::uint16_t kSpecial =
        data::kWeekConvention | data::kWeekServiceWeek | data::kWeekOtherEvent;
    const unsigned current = doc.currentWeek();
    for (unsigned d = 1; d <= kLookAhead; ++d) {
        const data::WeekRecord& week = doc.weeks().week(current + d);
        if (week.speaker == 0 && (week.flags & kSpecial) == 0)
            return d + 1;
    }
    return 2;
}

} // namespace

std::optional<WeekRangeMode> weekRangeModeOf(int mode) {
    switch (mode) {
    case 0:
        return WeekRangeMode::Schedule;
    case 1:
        return WeekRangeMode::PhoneList;
    case 11:
        return WeekRangeMode::Worksheet;
    default:
        return std::nullopt;
    }
}

WeekRangeModel::WeekRangeModel(data::CZvDoc& doc, platform::Prompt& prompt, WeekRangeMode mode)
    : doc_(doc), prompt_(prompt), mode_(mode) {
    const ModeShape shape = shapeOf(mode);
    const unsigned current = doc.currentWeek();
    // Early in 2000 there are fewer weeks before the current one than the list would show.
    const unsigned first = shape.listed == 0 ? 0 : current - std::min(current, shape.before);
    const unsigned last = shape.listed == 0 ? current + 25 : first + shape.listed - 1;
    startWeeks_.reserve(last - first + 1);
    for (unsigned k = first; k <= last; ++k)
        startWeeks_.push_back({k, doc.weekText(k + 1, kListFlags)});

    counts_.reserve(shape.maxCount);
    for (unsigned n = 1; n <= shape.maxCount; ++n)
        counts_.push_back(std::to_string(n));

    const unsigned preselected = current == 0 ? 0 : current - 1;
    startRow_ = static_cast<int>(std::max(preselected, first) - first);
    const unsigned count = mode == WeekRangeMode::Worksheet ? kWorksheetCount : openRunCount(doc);
    countRow_ = static_cast<int>(count - 1);
    startTopRow_ = mode == WeekRangeMode::Worksheet ? std::max(0, startRow_ - 8) : startRow_;
}

void WeekRangeModel::selectStart(int row) {
    if (row >= 0 && row < static_cast<int>(startWeeks_.size()))
        startRow_ = row;
}

void WeekRangeModel::selectCount(int row) {
    if (row >= 0 && row < static_cast<int>(counts_.size()))
        countRow_ = row;
}

std::string WeekRangeModel::title() const {
    const WeekRange range = chosen();
    return std::to_string(range.count) + " " +
           text::format(kTitleStart, doc_.weekText(range.firstWeek + 1, kTitleFlags));
}

WeekRange WeekRangeModel::chosen() const {
    return {startWeeks_.at(static_cast<std::size_t>(startRow_)).weekIndex,
            static_cast<unsigned>(countRow_ + 1)};
}

bool WeekRangeModel::exportChosen() {
    const WeekRange range = chosen();
    return exchange::exportSchedule(doc_, prompt_, range.firstWeek, range.count);
}

} // namespace zelvo::planning
