#pragma once
// Where a talk was given: the weeks from the first shown week back to the second week held in
// memory whose incoming talk is the talk, newest first ("Rückblick" of the talk editor).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zelvo::data {
class WeekTable;
}

namespace zelvo::editors {

struct TalkHistorySource {
    const data::WeekTable* weeks = nullptr; // none: no history
    unsigned firstShownWeek = 0;            // week index
    // The date of a week in the week-list form (week number k + 1).
    std::function<std::string(unsigned weekNumber)> weekText;
    // "First Last" of a brother; empty for an unknown key.
    std::function<std::string(std::uint16_t brotherKey)> brotherName;
    // The name of the brother's congregation; empty when he has none.
    std::function<std::string(std::uint16_t brotherKey)> brotherCongregation;
};

struct TalkHistoryEntry {
    unsigned weekIndex = 0;
    std::string date;  // the list entry
    std::string title; // the window title while the entry is selected
};

std::vector<TalkHistoryEntry> talkHistory(const TalkHistorySource& source, int talkNumber);

} // namespace zelvo::editors
