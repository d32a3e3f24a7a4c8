/*
 * Collects the weeks in which a talk was given by walking back through the week table, and builds
 * the list text and window title for each hit. The callbacks for texts and names may be left
 * empty; the week number or a shorter title then takes their place.
 */
#include "editors/talk_history.hpp"

#include <algorithm>

#include "data/week_table.hpp"

namespace zelvo::editors {

std::vector<TalkHistoryEntry> talkHistory(const TalkHistorySource& source, int talkNumber) {
    std::vector<TalkHistoryEntry> out;
    // The count must not be 0 below, where the last week is worked out as first + count - 1.
    if (source.weeks == nullptr || source.weeks->count() == 0 || talkNumber <= 0) {
        return out;
    }
    const data::WeekTable& weeks = *source.weeks;
    const unsigned first = weeks.first();
    const unsigned last = first + static_cast<unsigned>(weeks.count()) - 1;
    // With first 100 and 10 weeks, last is 109; a first shown week of 120 is lowered to 109.
    const unsigned from = std::min(source.firstShownWeek, last);
    // Ends before the first week, so in that example 109 down to 101 are searched. Comparing with
    // > also keeps the unsigned counter from wrapping when first is 0.
    for (unsigned k = from; k > first; --k) {
        const data::WeekRecord& w = weeks.week(k);
        if (w.talk != talkNumber) {
            continue;
        }
        TalkHistoryEntry e;
        e.weekIndex = k;
        e.date = source.weekText ? source.weekText(k + 1) : std::to_string(k + 1);
        e.title = e.date;
        if (w.speaker != 0 && source.brotherName) {
            // Without a name the congregation is not asked for either, and the title stays the
            // bare date.
            const std::string name = source.brotherName(w.speaker);
            if (!name.empty()) {
                e.title += " - " + name;
                const std::string congregation =
                    source.brotherCongregation ? source.brotherCongregation(w.speaker) : "";
                if (!congregation.empty()) {
                    e.title += " - " + congregation;
                }
            }
        }
        out.push_back(std::move(e));
    }
    return out;
}

} // namespace zelvo::editors
