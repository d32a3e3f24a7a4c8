#pragma once
// The schedule in memory: a window of 1000 consecutive week records beginning at the first
// week held in memory, loaded from and written to "history.dat" (the weeks that hold data).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/load_report.hpp"
#include "data/records.hpp"

namespace zelvo::data {

class DataFiles;

// Duty kinds of a brother in a week; also the skip type of WeekTable::duty.
inline constexpr int kDutyNone = 0;
inline constexpr int kDutyIncoming = 1;
inline constexpr int kDutyOutgoingSpeaker = 2;
inline constexpr int kDutyChairmanOfWeek = 3;
inline constexpr int kDutyReaderOfWeek = 4;

class WeekTable {
public:
    static constexpr unsigned kWeeks = 1000;
    static constexpr unsigned kDutyWeeksSpan = 55;
    static constexpr unsigned kLastVisitLookAhead = 25;

    // An empty window at week index 0 with count 0 (nothing is written until loaded).
    WeekTable();

    static const std::string& fileName(); // "history.dat"

    // Numbers every week of the window beginning at `firstWeekHeld`, then places the records
    // of "history.dat" (ascending week numbers expected; see the .cpp for what is dropped).
    void load(DataFiles& files, unsigned firstWeekHeld, LoadReport* report = nullptr);

    unsigned first() const { return first_; }
    std::size_t count() const { return count_; }

    // The record of week index k, changeable in place. Outside the window: a spare all-zero
    // record, zeroed again on every such call, so changes made to it are lost.
    WeekRecord& week(unsigned weekIndex);
    // Read-only: outside the window an all-zero record.
    const WeekRecord& week(unsigned weekIndex) const;
    bool inWindow(unsigned weekIndex) const;

    // Sets the record's week number to k + 1, recomputes its has-data bit and copies it to
    // week k; outside the window nothing is stored. Returns the first week held.
    unsigned store(WeekRecord record, unsigned weekIndex);

    // Replaces "history.dat" with every record whose has-data bit is set, in window order;
    // the write-failure message on failure. Does nothing before the first load.
    bool write(DataFiles& files);

    // The duty of brother `key` in week k: 2 outgoing speaker (unless skipType is 2),
    // 1 incoming speaker (unless 1), 3 chairman (unless 3), 4 reader (unless 4), else 0.
    int duty(std::uint16_t key, unsigned weekIndex, int skipType) const;
    // Weeks among the 55 from the current week in which the brother has any duty.
    int dutyWeeks(std::uint16_t key, unsigned currentWeek) const;
    // Week number of the newest week visited by the congregation, searching from 25 weeks past
    // the first shown week down to the second week of the window; 0 when none.
    std::uint16_t lastVisit(std::uint16_t congregationKey, unsigned firstShownWeek) const;

    std::span<WeekRecord> records() { return records_; }
    std::span<const WeekRecord> records() const { return records_; }

    // Sets the has-data bit when the record differs from an empty record of its week number
    // (the flags included, so a set bit keeps itself), else clears it.
    static void updateHasData(WeekRecord& record);

private:
    void reset(unsigned firstWeekHeld);

    std::vector<WeekRecord> records_;
    unsigned first_ = 0;
    std::size_t count_ = 0;
    WeekRecord spare_;
};

} // namespace zelvo::data
