/*
 * Checks the tab delimited schedule export at three levels: the fields of one week, the bytes for
 * a run of weeks, and the file with its message to the user. The fixture lays down records in
 * memory, open() writes them as a data folder and starts the document, and the export reads from
 * that document. Records must therefore be added before open(). Expected text is written in UTF-8
 * and converted to code page 1252 before it is compared.
 */
#include "exchange/schedule_export.hpp"

#include "exchange/schedule_fixture.hpp"
#include "text/cp1252.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace zelvo::exchange {
namespace {

using testing::kDec14;
using testing::kDec21;
using testing::kDec28;
using testing::kDec7;

// Each empty field still contributes its separator, so n stands for n blank columns. One outgoing
// slot takes four: speaker, congregation, time and talk.
std::string tabs(int n) {
    return std::string(static_cast<std::size_t>(n), '\t');
}

std::string asText(const data::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The 33 names need 32 tabs, and an empty line separates them from the first week. The text is
// pure ASCII, so its length is the same in UTF-8 and in code page 1252.
const std::string kHeader =
    "Week\tInTalkTitle\tInSpeaker\tInSpkPhone\tInSpeakerCong\tChairman\tReader\tHospitality\t"
    "OutSpeaker\tOutCong\tOutTime\tOutTalk\tOutSpeaker2\tOutCong2\tOutTime2\tOutTalk2\t"
    "OutSpeaker3\tOutCong3\tOutTime3\tOutTalk3\tOutSpeaker4\tOutCong4\tOutTime4\tOutTalk4\t"
    "OutSpeaker5\tOutCong5\tOutTime5\tOutTalk5\tOutSpeaker6\tOutCong6\tOutTime6\tOutTalk6\t"
    "InTalk\r\n"
    "\r\n";

class ScheduleExport : public ::testing::Test {
protected:
    void SetUp() override {
        testing::addPeople(data);
        // A normal week: outgoing speakers in slots 0 and 2.
        testing::fullWeek(data, kDec7);
        // A convention with both event texts, and a service week without any.
        data.addWeek(kDec14);
        // addEvent() looks up the week's record to set its flags, so addWeek() has to come first.
        // It replaces the flags instead of adding to them, which is why the service week below
        // passes its chairman flag along with the event.
        data.addEvent(kDec14, data::kWeekConvention, "Regionaler Kongress", "Ein Thema");
        data.addWeek(kDec21).chairman = 2;
        data.addEvent(kDec21, data::kWeekServiceWeek | data::kWeekChairmanPlanned, "", "");
        // A normal week without outgoing speakers, in the odd year.
        data::WeekRecord& odd = data.addWeek(kDec28);
        odd.speaker = 7;
        odd.talk = 1;
        odd.congregation = 2;
    }

    testing::ScheduleData data;
};

TEST_F(ScheduleExport, TabsAndLineBreaksInNamesDoNotShiftTheColumns) {
    data.addBrother(9, "Hans\tPeter", "Meier\r\nSohn", 2);
    // Week 1410 lies after the weeks from SetUp(), which keeps the history records in ascending
    // order.
    data::WeekRecord& w = data.addWeek(kDec7 + 5);
    w.speaker = 9;
    w.congregation = 2;
    auto doc = data.open();
    const std::string line = asText(scheduleExportBytes(*doc, kDec7 + 5, 1)).substr(kHeader.size());
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 32);
    // The first carriage return is the one that ends the row, so none is left inside a name.
    EXPECT_EQ(line.find('\r'), line.size() - 2);
    // Each control character becomes one space: the tab gives a single space, the CR LF pair gives
    // two.
    EXPECT_NE(line.find("\tHans Peter Meier  Sohn\t"), std::string::npos) << line;
}

TEST_F(ScheduleExport, BytesOfNormalConventionAndServiceWeeks) {
    auto doc = data.open();
    // Every row adds up to 32 tabs. For Dec 7 that is 8 up to Hospitality, 4 for slot 0, 4 for the
    // empty slot 1, 4 for slot 2 and 12 for slots 3 to 5, with the talk number last. The leading
    // "~" of the host's name is not exported.
    const std::string expected =
        kHeader +
        // Dec 7: slot 1 empty, slot 2 used, its talk and Siegburg's even-year time empty.
        "Dez 13. 2026\tVortrag 12\tKlaus Öztürk\t0221 6666\tKöln-Süd\tStefan Groß\t"
        "Thomas Schäfer\tMüller\t"
        "Jürgen Müller\tSiegburg\t\t25\t" +
        tabs(4) + "Andreas Weiß\tKöln-Süd\t10:00\t\t" + tabs(12) +
        "12\r\n"
        // Dec 14: the convention's "Redner oder Termin" text, not its theme.
        "Dez 20. 2026\tRegionaler Kongress\t" +
        tabs(6) + tabs(24) +
        "\r\n"
        // Dec 21: a service week without texts.
        "Dez 27. 2026\tDienstwoche\tDienstwoche\t\t\tStefan Groß\t\t\t" +
        tabs(24) +
        "\r\n"
        // Dec 28: no outgoing speakers, 24 empty fields between Hospitality and InTalk.
        "Jan 03. 2027\tWie gut kenne ich Gott?\tPeter Krüger\t\tKöln-Süd\t\t\t\t" +
        tabs(24) + "1\r\n";
    const data::Bytes bytes = scheduleExportBytes(*doc, kDec7, 4);
    EXPECT_EQ(asText(bytes), text::utf8ToCp1252(expected).value());
    // Code page 1252 on disk: "Ö" is one byte.
    const std::string raw = asText(bytes);
    EXPECT_NE(raw.find("Klaus \xD6zt\xFCrk"), std::string::npos);
    // 0xC3 is the first byte of "Ö", "ü" and "ß" in UTF-8, so finding none shows that no name was
    // left unconverted.
    EXPECT_EQ(raw.find("\xC3"), std::string::npos);
}

TEST_F(ScheduleExport, HeaderHasThirtyThreeColumnsAndNoTrailingTab) {
    auto doc = data.open();
    EXPECT_EQ(scheduleExportColumns().size(), 33u);
    const std::string raw = asText(scheduleExportBytes(*doc, kDec7, 0));
    EXPECT_EQ(raw, kHeader);
    for (unsigned week = kDec7; week <= kDec28; ++week) {
        EXPECT_EQ(scheduleExportFields(*doc, week).size(), 33u);
    }
}

TEST_F(ScheduleExport, AWeekBeforeTheWindowHasOnlyItsDate) {
    // The window held in memory begins with week 884 (Monday 12 December 2016) in 2026.
    testing::ScheduleData d;
    // A separate data set is needed because week 884 would have to be added before the weeks that
    // SetUp() has already laid down.
    testing::addPeople(d);
    d.addWeek(884).speaker = 6;
    auto doc = d.open();
    ASSERT_EQ(doc->firstWeekHeld(), 884u);
    const std::string expected = kHeader + "Dez 11. 2016" + tabs(32) + "\r\n" +
                                 "Dez 18. 2016\t\tKlaus Öztürk\t0221 6666" + tabs(29) + "\r\n";
    // Starting at 883 puts the first row just outside the window and the second on its first week.
    // The second row has 3 tabs before the phone number and 29 after it, 32 again.
    EXPECT_EQ(asText(scheduleExportBytes(*doc, 883, 2)), text::utf8ToCp1252(expected).value());
}

TEST_F(ScheduleExport, WritesTheFileAndSaysWhere) {
    auto doc = data.open();
    // The older, longer content would leave a tail behind if the file were overwritten without
    // being cut.
    data.dir.write("ptsched.txt", std::string("old contents that are longer than the new"));
    ASSERT_TRUE(exportSchedule(*doc, data.prompt, kDec7, 2));
    const auto written = data.dir.read("ptsched.txt");
    EXPECT_EQ(data::Bytes(written.begin(), written.end()), scheduleExportBytes(*doc, kDec7, 2));
    ASSERT_EQ(data.prompt.shown.size(), 1u);
    EXPECT_EQ(data.prompt.lastText(),
              "The Schedule has been exported to a tab delimited file named\n\n" +
                  data.dir.path().lexically_normal().string() + "/ptsched.txt.");
}

TEST_F(ScheduleExport, NothingHappensForNoWeeks) {
    auto doc = data.open();
    // Zero weeks yield a bare header from scheduleExportBytes(), but here they stop the export
    // before any file or message.
    EXPECT_FALSE(exportSchedule(*doc, data.prompt, kDec7, 0));
    EXPECT_FALSE(data.dir.exists("ptsched.txt"));
    EXPECT_TRUE(data.prompt.shown.empty());
}

TEST_F(ScheduleExport, AFileThatCannotBeCreatedIsReported) {
    auto doc = data.open();
    // A folder of that name cannot be replaced by the file.
    std::filesystem::create_directory(data.dir / "ptsched.txt");
    EXPECT_FALSE(exportSchedule(*doc, data.prompt, kDec7, 2));
    ASSERT_EQ(data.prompt.shown.size(), 1u);
    EXPECT_EQ(data.prompt.lastText(),
              "Nicht möglich, eine neue Datei zu erstellen: ptsched.txt.\nSchreibschutz entfernen "
              "/ file or obtain permission to create files in this directory.");
    EXPECT_TRUE(std::filesystem::is_directory(data.dir / "ptsched.txt"));
    // No temporary file is left behind.
    int files = 0;
    // The blocking folder itself accounts for the one match; a leftover whose name contains
    // "ptsched" would raise the count to 2.
    for (const auto& entry : std::filesystem::directory_iterator(data.dir.path()))
        files += entry.path().filename().string().find("ptsched") != std::string::npos;
    EXPECT_EQ(files, 1);
}

} // namespace
} // namespace zelvo::exchange
