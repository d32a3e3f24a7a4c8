/*
 * Turns a range of weeks into one tab-delimited text buffer and writes it in a single call.
 * exportSchedule() asks scheduleExportBytes() for the buffer, which takes the fields of each week
 * from scheduleExportFields() and passes them to appendLine(). Texts stay UTF-8 until appendLine()
 * cleans and converts them. The column list and the field list are built separately and nothing
 * compares them, so a column added to one needs its field at the same place in the other.
 */
#include "exchange/schedule_export.hpp"

#include <algorithm>

#include <filesystem>
#include <system_error>

#include "data/czv_doc.hpp"
#include "platform/prompt.hpp"
#include "reports/schedule_report.hpp"
#include "text/cp1252.hpp"
#include "text/strings.hpp"

namespace zelvo::exchange {

namespace {

constexpr int kCannotCreateId = 1231;
constexpr unsigned kWeekDateFlags = 26;
constexpr std::string_view kExported =
    "The Schedule has been exported to a tab delimited file named\n\n%1/ptsched.txt.";
constexpr std::string_view kServiceWeek = "Dienstwoche";

// Key 0 stands for nobody and gives an empty field, which keeps the later columns in place.
std::string name(const data::CZvDoc& doc, std::uint16_t key) {
    return key == 0 ? std::string() : doc.brothers().displayNameOfKey(key, false);
}

void appendCp1252(data::Bytes& out, std::string_view utf8) {
    // Every text comes from the data files or the string table, so it fits code page 1252.
    const std::string bytes = text::utf8ToCp1252Lossy(utf8);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void appendLine(data::Bytes& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out.push_back('\t');
        // A tab or line break inside a name (from another program's files) would shift every
        // later column of the week; it becomes a blank.
        std::string field = fields[i];
        // Works on the UTF-8 bytes before the conversion. That cannot damage a letter, since bytes
        // of multi-byte characters are never tab, CR or LF. Each match becomes its own blank, so a
        // CR LF pair leaves two.
        std::replace_if(
            field.begin(), field.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; },
            ' ');
        appendCp1252(out, field);
    }
    out.push_back('\r');
    out.push_back('\n');
}

// The data directory as the message shows it: absolute, without a trailing separator.
std::string directoryText(const data::CZvDoc& doc) {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::absolute(doc.files().directory(), ec);
    // If no absolute path can be made, the message shows the directory as the document holds it.
    if (ec)
        dir = doc.files().directory();
    std::string text = dir.lexically_normal().string();
    // The message text puts its own slash after %1, so one at the end here would appear twice. A
    // path that is just "/" is kept.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

} // namespace

const std::vector<std::string>& scheduleExportColumns() {
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> c = {"Week",          "InTalkTitle", "InSpeaker", "InSpkPhone",
                                      "InSpeakerCong", "Chairman",    "Reader",    "Hospitality"};
        for (int k = 1; k <= 6; ++k) {
            // The first slot has no digit: k = 1 gives "OutSpeaker", k = 2 gives "OutSpeaker2".
            // With 8 columns before the loop, 6 * 4 from it and "InTalk" after it, the list has 33
            // names.
            const std::string digit = k == 1 ? std::string() : std::to_string(k);
            for (const char* column : {"OutSpeaker", "OutCong", "OutTime", "OutTalk"})
                c.push_back(column + digit);
        }
        c.push_back("InTalk");
        return c;
    }();
    return columns;
}

std::vector<std::string> scheduleExportFields(const data::CZvDoc& doc, unsigned weekIndex) {
    // Outside the window held in memory the week table answers with an empty record, so a
    // week before it has its date and nothing else.
    const reports::ScheduleWeek v = reports::scheduleWeek(doc, weekIndex);
    const data::WeekRecord& week = v.record;
    std::string speaker = name(doc, week.speaker);
    // In a service week the event's name takes the speaker's column, or the fixed word when the
    // event has no name.
    if (v.serviceWeek)
        speaker = v.eventName.empty() ? std::string(kServiceWeek) : v.eventName;

    std::vector<std::string> fields;
    fields.reserve(scheduleExportColumns().size());
    // weekText() takes the week number, which is one above the index: index 0 is week 1.
    fields.push_back(doc.weekText(weekIndex + 1, kWeekDateFlags));
    fields.push_back(v.talkLine);
    fields.push_back(speaker);
    fields.push_back(week.speaker == 0 ? std::string() : doc.brothers().phone(week.speaker));
    fields.push_back(doc.congregations().displayNameOfKey(week.congregation));
    fields.push_back(name(doc, week.chairman));
    fields.push_back(name(doc, week.reader));
    fields.push_back(doc.hosts().nameOfKey(week.host));
    // kOutgoingSlots has to equal the six slots written out in scheduleExportColumns(); otherwise
    // "InTalk" and its value end up in different columns.
    for (std::size_t i = 0; i < data::WeekRecord::kOutgoingSlots; ++i) {
        const std::uint16_t destination = week.outCongregation[i];
        fields.push_back(name(doc, week.outSpeaker[i]));
        fields.push_back(doc.congregations().displayNameOfKey(destination));
        // An unused slot still adds its four fields, and the meeting time is looked up only when
        // there is a destination.
        fields.push_back(destination == 0 ? std::string()
                                          : doc.meetingTimeOfWeek(destination, weekIndex));
        fields.push_back(reports::talkNumberLabel(doc, week.outTalk[i]));
    }
    fields.push_back(reports::talkNumberLabel(doc, week.talk));
    return fields;
}

data::Bytes scheduleExportBytes(const data::CZvDoc& doc, unsigned startWeek, unsigned count) {
    data::Bytes out;
    appendLine(out, scheduleExportColumns());
    out.push_back('\r');
    out.push_back('\n');
    for (unsigned i = 0; i < count; ++i)
        appendLine(out, scheduleExportFields(doc, startWeek + i));
    return out;
}

bool exportSchedule(data::CZvDoc& doc, platform::Prompt& prompt, unsigned startWeek,
                    unsigned count) {
    if (count == 0)
        return false;
    const std::string file(kScheduleExportFile);
    // The buffer is complete before the file is touched. A failed write ends in the error message
    // and false, without the success message.
    if (!doc.files().writeWhole(file, scheduleExportBytes(doc, startWeek, count))) {
        prompt.message(text::format(text::str(kCannotCreateId), file), platform::PromptIcon::Error);
        return false;
    }
    prompt.message(text::format(kExported, directoryText(doc)), platform::PromptIcon::Information);
    return true;
}

} // namespace zelvo::exchange
