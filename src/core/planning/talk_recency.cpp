#include "planning/talk_recency.hpp"

#include <algorithm>

#include "data/czv_doc.hpp"

namespace zelvo::planning {

namespace {

// The last week index the table holds.
long lastHeldWeek(const data::CZvDoc& doc) {
    return static_cast<long>(doc.weeks().first()) + data::WeekTable::kWeeks - 1;
}

} // namespace

LastHeard::LastHeard(const data::CZvDoc& doc, unsigned referenceWeek) {
    const unsigned reference = referenceWeek == 0 ? doc.firstShownWeek() : referenceWeek;
    const long lowest = static_cast<long>(doc.weeks().first()) + 1;
    const long highest =
        std::min(static_cast<long>(reference) + kLastHeardLookAhead, lastHeldWeek(doc));
    // Newest first: the first week met for a talk is its last hearing.
    for (long k = highest; k >= lowest; --k) {
        const auto& week = doc.weeks().week(static_cast<unsigned>(k));
        const int talk = week.talk;
        if (talk >= 1 && talk <= 256 && weeks_[static_cast<std::size_t>(talk)] == 0) {
            weeks_[static_cast<std::size_t>(talk)] = static_cast<std::uint16_t>(k + 1);
        }
    }
}

std::uint16_t LastHeard::of(int talk) const {
    return talk >= 1 && talk <= 256 ? weeks_[static_cast<std::size_t>(talk)] : 0;
}

std::uint16_t lastHeard(const data::CZvDoc& doc, int talk, unsigned referenceWeek) {
    return LastHeard(doc, referenceWeek).of(talk);
}

data::TalkSet recentlyHeardTalks(const data::CZvDoc& doc) {
    const long first = doc.firstShownWeek();
    const LastHeard heard(doc, doc.firstShownWeek() + kRecentWeeks);
    data::TalkSet recent;
    for (int n = 1; n <= 256; ++n) {
        const std::uint16_t week = heard.of(n);
        if (week != 0 && static_cast<long>(week) > first - static_cast<long>(kRecentWeeks)) {
            recent.set(n);
        }
    }
    return recent;
}

bool recentlyHeard(const data::CZvDoc& doc, int talk) {
    return recentlyHeardTalks(doc).test(talk);
}

data::TalkSet talksHeardSince(const data::CZvDoc& doc, unsigned weeksBack) {
    const long from =
        std::max(static_cast<long>(doc.currentWeek()) - 1 - static_cast<long>(weeksBack),
                 static_cast<long>(doc.weeks().first()));
    const long to =
        std::min(static_cast<long>(doc.firstShownWeek()) + kLastHeardLookAhead, lastHeldWeek(doc));
    data::TalkSet heard;
    for (long k = from; k <= to; ++k) {
        heard.set(doc.weeks().week(static_cast<unsigned>(k)).talk);
    }
    return heard;
}

} // namespace zelvo::planning
