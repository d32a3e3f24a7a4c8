#pragma once
// When a talk was last heard in the home congregation, and whether it was heard recently: the
// talks-due list and the talk chooser both show it. Planned weeks count as heard, so a talk
// booked for the coming months is not offered again.
#include <array>
#include <cstdint>

#include "data/talk_set.hpp"

namespace zelvo::data {
class CZvDoc;
}

namespace zelvo::planning {

// How far past the reference week the search for the last hearing starts.
inline constexpr unsigned kLastHeardLookAhead = 52;
// "Recently heard": the half year on either side of the first shown week.
inline constexpr unsigned kRecentWeeks = 26;

// The last-heard week number of every talk 1-256 (index = talk number; 0 = never), for the
// reference week index R: the latest week from R + 52 back to the week after the first week
// held in memory whose incoming talk is the talk. R = 0 stands for the first shown week.
// One pass over the weeks answers all talks.
class LastHeard {
public:
    LastHeard(const data::CZvDoc& doc, unsigned referenceWeek);
    // Week number, or 0 when the talk was not found.
    std::uint16_t of(int talk) const;

private:
    std::array<std::uint16_t, 257> weeks_{};
};

// The last-heard week number of one talk (0 = never); see LastHeard.
std::uint16_t lastHeard(const data::CZvDoc& doc, int talk, unsigned referenceWeek);

// The talks heard recently: their last hearing with the reference F + 26 lies after week
// number F - 26 (F the first shown week).
data::TalkSet recentlyHeardTalks(const data::CZvDoc& doc);
bool recentlyHeard(const data::CZvDoc& doc, int talk);

// The talks that occur as incoming talk from the week at index c - 1 - weeksBack to the week
// at index F + 52 (c the current week, F the first shown week).
data::TalkSet talksHeardSince(const data::CZvDoc& doc, unsigned weeksBack);

} // namespace zelvo::planning
