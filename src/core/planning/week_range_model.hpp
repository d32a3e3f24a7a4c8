#pragma once
// The dialog "Wähle Wochen": a start week and a number of weeks for the reports that print a
// run of weeks, and in the schedule's mode the export of that run to "ptsched.txt".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::planning {

// The callers' modes, by the numbers they have always had.
enum class WeekRangeMode {
    Schedule = 0,   // the running schedule; offers "Export"
    PhoneList = 1,  // the phone list of the invited speakers
    Worksheet = 11, // the worksheet of the local talks
};
// The mode of a number; nullopt for a number that is no mode.
std::optional<WeekRangeMode> weekRangeModeOf(int mode);

struct WeekRange {
    unsigned firstWeek = 0; // week index
    unsigned count = 0;     // number of weeks
    bool operator==(const WeekRange&) const = default;
};

struct WeekRangeEntry {
    unsigned weekIndex = 0;
    std::string text; // the week's date text
};

class WeekRangeModel {
public:
    static constexpr std::string_view kCaption = "Wähle Wochen";
    static constexpr std::string_view kStartLabel = "Startwoche";
    static constexpr std::string_view kCountLabel = "# von Wochen";
    static constexpr std::string_view kOkText = "OK";
    static constexpr std::string_view kCancelText = "Abbrechen";
    static constexpr std::string_view kExportText = "Export";

    // Fills both lists for the mode and preselects; the export goes through `prompt`.
    WeekRangeModel(data::CZvDoc& doc, platform::Prompt& prompt, WeekRangeMode mode);

    WeekRangeMode mode() const { return mode_; }
    bool exportShown() const { return mode_ == WeekRangeMode::Schedule; }

    const std::vector<WeekRangeEntry>& startWeeks() const { return startWeeks_; }
    // "1", "2", ...
    const std::vector<std::string>& counts() const { return counts_; }
    int startRow() const { return startRow_; }
    int countRow() const { return countRow_; }
    // The entry the start list is scrolled to show at its top when the dialog opens.
    int startTopRow() const { return startTopRow_; }

    // Rows outside the list are ignored.
    void selectStart(int row);
    void selectCount(int row);

    // The window title: the number of weeks, a blank and "Startwoche" with the start's date.
    std::string title() const;
    // What OK returns.
    WeekRange chosen() const;
    // "Export": writes the chosen weeks to "ptsched.txt" with its messages. The dialog then
    // closes as cancelled, so that no report is shown. True when the file was written.
    bool exportChosen();

private:
    data::CZvDoc& doc_;
    platform::Prompt& prompt_;
    WeekRangeMode mode_;
    std::vector<WeekRangeEntry> startWeeks_;
    std::vector<std::string> counts_;
    int startRow_ = 0;
    int countRow_ = 0;
    int startTopRow_ = 0;
};

} // namespace zelvo::planning
