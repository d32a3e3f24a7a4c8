#include "planning/duty_rotation.hpp"

#include <algorithm>
#include <vector>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "planning/planning_rules.hpp"

namespace zelvo::planning {
namespace {

std::uint16_t dutyMask(RotationDuty duty) {
    return duty == RotationDuty::Chairman ? data::kDutyChairman : data::kDutyReader;
}

std::vector<std::uint16_t> brotherCandidates(const data::CZvDoc& doc, RotationDuty duty,
                                             unsigned weekIndex) {
    std::vector<std::uint16_t> keys;
    const std::uint16_t mask = dutyMask(duty);
    for (const data::HomeBrotherEntry& h : doc.homeBrothers().entries()) {
        if ((h.duties & mask) == 0 || h.key == 0 || doc.brothers().suspended(h.key)) {
            continue;
        }
        if (!available(doc, h.key, weekIndex) || otherDuty(doc, h.key, weekIndex, kNoDuty) != 0) {
            continue;
        }
        keys.push_back(h.key);
    }
    return keys;
}

std::vector<std::uint16_t> hostCandidates(const data::CZvDoc& doc) {
    std::vector<std::uint16_t> keys;
    const data::NameTable& hosts = doc.hosts();
    for (std::size_t i = 0; i < hosts.size(); ++i) {
        const data::NameRecord& h = hosts.at(i);
        if (h.key != 0 && !h.name.starts_with('~')) {
            keys.push_back(h.key);
        }
    }
    return keys;
}

} // namespace

std::uint16_t dutyKeyOf(const data::WeekRecord& week, RotationDuty duty) {
    switch (duty) {
    case RotationDuty::Chairman:
        return week.chairman;
    case RotationDuty::Reader:
        return week.reader;
    case RotationDuty::Host:
        return week.host;
    }
    return 0;
}

void setDutyKey(data::WeekRecord& week, RotationDuty duty, std::uint16_t key) {
    switch (duty) {
    case RotationDuty::Chairman:
        week.chairman = key;
        break;
    case RotationDuty::Reader:
        week.reader = key;
        break;
    case RotationDuty::Host:
        week.host = key;
        break;
    }
}

bool rotationPermitted(std::uint16_t weekFlags, RotationDuty duty) {
    switch (duty) {
    case RotationDuty::Chairman:
        return homeDutyPermitted(weekFlags, HomeDuty::Chairman);
    case RotationDuty::Reader:
        return homeDutyPermitted(weekFlags, HomeDuty::Reader);
    case RotationDuty::Host:
        return homeDutyPermitted(weekFlags, HomeDuty::Host);
    }
    return false;
}

std::uint16_t automaticChoice(const data::CZvDoc& doc, RotationDuty duty, unsigned weekIndex) {
    const data::WeekTable& weeks = doc.weeks();
    if (!rotationPermitted(weeks.week(weekIndex).flags, duty)) {
        return 0;
    }
    const std::vector<std::uint16_t> candidates =
        duty == RotationDuty::Host ? hostCandidates(doc) : brotherCandidates(doc, duty, weekIndex);
    if (candidates.empty()) {
        return 0;
    }

    // One walk back through the weeks finds each candidate's latest week with the duty; it
    // ends as soon as every candidate has been met. Weeks before the window read as empty, so
    // the walk need not go below it.
    constexpr unsigned kNever = 0;
    std::vector<unsigned> latest(candidates.size(), kNever);
    std::size_t found = 0;
    const unsigned floor = std::max(kRotationLookBackFloor, weeks.first());
    for (unsigned k = weekIndex; k > floor && found < candidates.size();) {
        --k;
        const std::uint16_t key = dutyKeyOf(weeks.week(k), duty);
        if (key == 0) {
            continue;
        }
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            if (candidates[c] == key) {
                if (latest[c] == kNever) {
                    // Stored as index + 1, so that week 0 still counts as held.
                    latest[c] = k + 1;
                    ++found;
                }
                break;
            }
        }
    }

    std::size_t best = 0;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        if (latest[c] == kNever) {
            return candidates[c];
        }
        if (latest[c] < latest[best]) {
            best = c;
        }
    }
    return candidates[best];
}

} // namespace zelvo::planning
