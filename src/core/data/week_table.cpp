#include "data/week_table.hpp"

#include <algorithm>

#include "data/data_files.hpp"
#include "data/record_stream.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

constexpr int kFileNameId = 1189;

const WeekRecord& emptyWeek() {
    static const WeekRecord empty;
    return empty;
}

} // namespace

WeekTable::WeekTable() : records_(kWeeks) {
    reset(0);
}

const std::string& WeekTable::fileName() {
    return text::str(kFileNameId);
}

void WeekTable::reset(unsigned firstWeekHeld) {
    first_ = firstWeekHeld;
    for (unsigned p = 0; p < kWeeks; ++p) {
        records_[p] = WeekRecord{};
        records_[p].weekNumber = static_cast<std::uint16_t>(first_ + p + 1);
    }
}

// The file is expected in ascending week order. A record is placed at its week when its week
// number lies inside the window and above the last placed week; a record of the same week as
// the last placed one replaces it; every other record is dropped. A record beyond the window
// is dropped without moving on, so one damaged week number cannot push the records after it
// out. A partial last record is dropped whole: its week number may itself be cut short.
void WeekTable::load(DataFiles& files, unsigned firstWeekHeld, LoadReport* report) {
    LoadRecorder rec(report, fileName());
    reset(firstWeekHeld);
    count_ = kWeeks;
    const unsigned firstNumber = first_ + 1;
    const unsigned lastNumber = first_ + kWeeks;
    const auto window = [&] {
        return " (the window holds " + std::to_string(firstNumber) + "-" +
               std::to_string(lastNumber) + ")";
    };

    unsigned cursor = first_;   // week index of the last placed week; F before any
    std::size_t placedFrom = 0; // file record placed at the cursor, + 1; 0 for none
    std::size_t kept = 0;
    const auto place = [&](std::size_t r, ByteSpan bytes) {
        WeekRecord w = WeekRecord::fromBytes(bytes);
        const unsigned n = w.weekNumber;
        if (n > lastNumber) {
            rec.dropped(r, [&] {
                return "week number " + std::to_string(n) + " is beyond the window" + window();
            });
            return true;
        }
        if (n <= first_) {
            // Weeks fall out of the window every year; the next write leaves them out.
            rec.droppedAsUsual(r, [&] {
                return "week number " + std::to_string(n) + " is before the window" + window();
            });
            return true;
        }
        if (n < cursor + 1) {
            rec.dropped(r, [&] {
                return "week number " + std::to_string(n) + " is below week number " +
                       std::to_string(cursor + 1) + " placed before it";
            });
            return true;
        }
        if (n == cursor + 1 && placedFrom != 0) {
            rec.dropped(placedFrom - 1, [&] {
                return "replaced by record " + std::to_string(r) + " of the same week number " +
                       std::to_string(n);
            });
            --kept;
        }
        cursor = n - 1;
        // A record that holds data but lost its has-data bit would vanish at the next write.
        const std::uint16_t flags = w.flags;
        updateHasData(w);
        if (w.flags != flags) {
            rec.repaired(r, [&] {
                return "week number " + std::to_string(n) +
                       " holds data but its has-data bit was clear; the bit is set again";
            });
        }
        records_[cursor - first_] = w;
        placedFrom = r + 1;
        ++kept;
        return true;
    };
    const auto read = forEachRecord(files, fileName(), WeekRecord::kSize, place);
    if (!read) {
        rec.setMissing();
        return;
    }
    recordLoadEnd(*read, kept, rec);
}

bool WeekTable::inWindow(unsigned weekIndex) const {
    return weekIndex >= first_ && weekIndex - first_ < kWeeks;
}

WeekRecord& WeekTable::week(unsigned weekIndex) {
    if (!inWindow(weekIndex)) {
        spare_ = WeekRecord{};
        return spare_;
    }
    return records_[weekIndex - first_];
}

const WeekRecord& WeekTable::week(unsigned weekIndex) const {
    return inWindow(weekIndex) ? records_[weekIndex - first_] : emptyWeek();
}

unsigned WeekTable::store(WeekRecord record, unsigned weekIndex) {
    if (inWindow(weekIndex)) {
        // The position decides the week; a record carried over from another week must not
        // take that week's number into the file.
        record.weekNumber = static_cast<std::uint16_t>(weekIndex + 1);
        updateHasData(record);
        records_[weekIndex - first_] = record;
    }
    return first_;
}

void WeekTable::updateHasData(WeekRecord& record) {
    WeekRecord empty;
    empty.weekNumber = record.weekNumber;
    if (record == empty) {
        record.flags = static_cast<std::uint16_t>(record.flags & ~kWeekHasData);
    } else {
        record.flags = static_cast<std::uint16_t>(record.flags | kWeekHasData);
    }
}

bool WeekTable::write(DataFiles& files) {
    if (count_ == 0) {
        return true;
    }
    Bytes out;
    for (const auto& w : records_) {
        if ((w.flags & kWeekHasData) != 0) {
            const Bytes b = w.toBytes();
            out.insert(out.end(), b.begin(), b.end());
        }
    }
    return files.writeWholeOrReport(fileName(), out);
}

int WeekTable::duty(std::uint16_t key, unsigned weekIndex, int skipType) const {
    if (key == 0) {
        return kDutyNone;
    }
    const WeekRecord& w = week(weekIndex);
    if (skipType != kDutyOutgoingSpeaker &&
        std::find(w.outSpeaker.begin(), w.outSpeaker.end(), key) != w.outSpeaker.end()) {
        return kDutyOutgoingSpeaker;
    }
    if (skipType != kDutyIncoming && w.speaker == key) {
        return kDutyIncoming;
    }
    if (skipType != kDutyChairmanOfWeek && w.chairman == key) {
        return kDutyChairmanOfWeek;
    }
    if (skipType != kDutyReaderOfWeek && w.reader == key) {
        return kDutyReaderOfWeek;
    }
    return kDutyNone;
}

int WeekTable::dutyWeeks(std::uint16_t key, unsigned currentWeek) const {
    int weeks = 0;
    for (unsigned k = currentWeek; k < currentWeek + kDutyWeeksSpan; ++k) {
        if (duty(key, k, kDutyNone) != kDutyNone) {
            ++weeks;
        }
    }
    return weeks;
}

std::uint16_t WeekTable::lastVisit(std::uint16_t congregationKey, unsigned firstShownWeek) const {
    if (congregationKey == 0 || firstShownWeek + kLastVisitLookAhead < first_ + 1) {
        return 0;
    }
    const unsigned from = std::min(firstShownWeek + kLastVisitLookAhead - first_, kWeeks - 1);
    for (unsigned p = from; p >= 1; --p) {
        if (records_[p].congregation == congregationKey) {
            return records_[p].weekNumber;
        }
    }
    return 0;
}

} // namespace zelvo::data
