#pragma once
// The schedule as tab-delimited text, "ptsched.txt" in the data directory, for spreadsheets and
// mail merges: a header line, an empty line, then one line per week. Lines end with CR LF,
// texts are code page 1252, fields are written as they are (no quoting).
#include <string>
#include <string_view>
#include <vector>

#include "data/bytes.hpp"

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::exchange {

inline constexpr std::string_view kScheduleExportFile = "ptsched.txt";

// The 33 column names in file order: 8 for the week, 4 for each of the six outgoing slots
// ("OutSpeaker", "OutCong", "OutTime", "OutTalk", then with 2 ... 6 appended), "InTalk".
const std::vector<std::string>& scheduleExportColumns();

// The fields of one week, in column order, UTF-8.
std::vector<std::string> scheduleExportFields(const data::CZvDoc& doc, unsigned weekIndex);

// The whole file for the weeks start ... start + count - 1.
data::Bytes scheduleExportBytes(const data::CZvDoc& doc, unsigned startWeek, unsigned count);

// Writes "ptsched.txt" into the data directory (replacing it atomically) and says where it
// went; when it cannot be written, the message that the file cannot be created. Nothing
// happens for count 0. True when the file was written.
bool exportSchedule(data::CZvDoc& doc, platform::Prompt& prompt, unsigned startWeek,
                    unsigned count);

} // namespace zelvo::exchange
