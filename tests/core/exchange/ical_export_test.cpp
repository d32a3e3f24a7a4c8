#include "exchange/ical_export.hpp"

#include "reports/letters_fixture.hpp"
#include "support/case_name.hpp"
#include "text/utf8.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zelvo::exchange {
namespace {

using testing::kLetterDec14;
using testing::kLetterJan4;

// A small reader of what the file must be: CR LF lines of at most 75 octets, continuation
// lines starting with a blank, "NAME;PARAMS:VALUE" properties, BEGIN/END components, TEXT
// values with their escapes.
struct Property {
    std::string params;
    std::string value;
};
using Event = std::map<std::string, Property>;

struct Calendar {
    std::map<std::string, Property> head;
    std::vector<Event> events;
};

std::string unescaped(const std::string& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            const char c = v[++i];
            out += c == 'n' || c == 'N' ? '\n' : c;
        } else {
            out += v[i];
        }
    }
    return out;
}

Calendar parseCalendar(const std::string& file) {
    Calendar cal;
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < file.size()) {
        const std::size_t end = file.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "the last line must end in CR LF";
        if (end == std::string::npos)
            break;
        const std::string physical = file.substr(at, end - at);
        EXPECT_LE(physical.size(), 75u) << physical;
        EXPECT_EQ(physical.find('\n'), std::string::npos);
        EXPECT_EQ(physical.find('\r'), std::string::npos);
        EXPECT_TRUE(text::utf8Length(physical) > 0 || physical.empty());
        if (!physical.empty() && physical[0] == ' ') {
            EXPECT_FALSE(lines.empty());
            if (!lines.empty())
                lines.back() += physical.substr(1);
        } else {
            lines.push_back(physical);
        }
        at = end + 2;
    }
    std::vector<std::string> stack;
    Event* current = nullptr;
    for (const std::string& l : lines) {
        const std::size_t colon = l.find(':');
        EXPECT_NE(colon, std::string::npos) << l;
        if (colon == std::string::npos)
            continue;
        const std::string nameAndParams = l.substr(0, colon);
        const std::string value = l.substr(colon + 1);
        const std::size_t semi = nameAndParams.find(';');
        const std::string name = nameAndParams.substr(0, semi);
        const std::string params =
            semi == std::string::npos ? std::string() : nameAndParams.substr(semi + 1);
        if (name == "BEGIN") {
            stack.push_back(value);
            if (value == "VEVENT") {
                cal.events.emplace_back();
                current = &cal.events.back();
            }
        } else if (name == "END") {
            EXPECT_FALSE(stack.empty());
            if (!stack.empty()) {
                EXPECT_EQ(stack.back(), value);
                stack.pop_back();
            }
            current = nullptr;
        } else if (current != nullptr) {
            EXPECT_EQ(current->count(name), 0u) << "twice: " << name;
            (*current)[name] = {params, unescaped(value)};
        } else {
            cal.head[name] = {params, unescaped(value)};
        }
    }
    EXPECT_TRUE(stack.empty());
    return cal;
}

class IcalExport : public ::testing::Test {
protected:
    void SetUp() override {
        data.addHost(30001, "Familie Becker");
        for (unsigned week : {kLetterDec14, kLetterJan4}) {
            data::WeekRecord& w = data.addExchangeWeek(week);
            w.chairman = 11;
            w.reader = 12;
            w.host = 30001;
        }
    }
    Calendar calendar(const data::CZvDoc& doc, std::uint16_t brother = 0) {
        return parseCalendar(
            calendarText(assignmentEvents(doc, kLetterDec14, 4, brother), {2026, 12, 18}));
    }
    static const Event* withSummary(const Calendar& cal, const std::string& summary) {
        for (const Event& e : cal.events)
            if (e.at("SUMMARY").value == summary)
                return &e;
        ADD_FAILURE() << "no event " << summary;
        return nullptr;
    }

    testing::LetterData data;
};

TEST_F(IcalExport, OneEventPerAssignmentAtTheMeetingTime) {
    auto doc = data.open();
    const Calendar cal = calendar(*doc);
    EXPECT_EQ(cal.head.at("VERSION").value, "2.0");
    EXPECT_FALSE(cal.head.at("PRODID").value.empty());
    // Two weeks with talk, chairman, reader, host and one speaker elsewhere; the two empty
    // weeks between give nothing.
    ASSERT_EQ(cal.events.size(), 10u);

    const Event* talk = withSummary(cal, "Öffentlicher Vortrag: Klaus Öztürk (Köln-Süd)");
    ASSERT_NE(talk, nullptr);
    // Our meeting on Sunday 20 December at the even-year time.
    EXPECT_EQ(talk->at("DTSTART").value, "20261220T173000");
    EXPECT_EQ(talk->at("DTSTART").params, "");
    EXPECT_EQ(talk->at("DURATION").value, "PT1H45M");
    EXPECT_EQ(talk->at("DTSTAMP").value, "20261218T000000Z");
    EXPECT_EQ(talk->at("LOCATION").value, "Königswinterer Str. 5, 53227 Bonn");
    EXPECT_EQ(talk->at("DESCRIPTION").value,
              "Vortrag 12 - Gott möchte, dass du die Obrigkeit respektierst");

    for (const std::string summary : {"Vorsitzender: Stefan Groß", "Wachtturm-Leser: Andreas Weiß",
                                      "Bewirtung: Familie Becker"}) {
        std::size_t n = 0;
        for (const Event& e : cal.events)
            n += e.at("SUMMARY").value == summary ? 1 : 0;
        EXPECT_EQ(n, 2u) << summary;
    }

    // Köln-Süd meets on Saturday at 09:30 in odd years, on Sunday at 18:00 in even years.
    std::vector<std::string> out;
    for (const Event& e : cal.events)
        if (e.at("SUMMARY").value == "Vortrag in Köln-Süd: Jürgen Müller") {
            out.push_back(e.at("DTSTART").value);
            EXPECT_EQ(e.at("LOCATION").value, "Bonner Straße 300, 50968 Köln");
        }
    EXPECT_EQ(out, (std::vector<std::string>{"20261220T180000", "20270109T093000"}));
}

TEST_F(IcalExport, UidsAreUniqueAndStayWhenTheAssignmentChanges) {
    auto doc = data.open();
    std::set<std::string> first;
    for (const Event& e : calendar(*doc).events)
        EXPECT_TRUE(first.insert(e.at("UID").value).second) << e.at("UID").value;

    // Another speaker and another chairman in the same weeks: the same events, updated.
    data.weeks[kLetterDec14].speaker = 7;
    data.weeks[kLetterDec14].chairman = 12;
    auto changed = data.open();
    std::set<std::string> second;
    for (const Event& e : calendar(*changed).events)
        second.insert(e.at("UID").value);
    EXPECT_EQ(first, second);
}

TEST_F(IcalExport, OneBrothersCalendarHoldsOnlyHisAssignments) {
    auto doc = data.open();
    const Calendar jurgen = calendar(*doc, 10);
    ASSERT_EQ(jurgen.events.size(), 2u);
    for (const Event& e : jurgen.events)
        EXPECT_EQ(e.at("SUMMARY").value, "Vortrag in Köln-Süd: Jürgen Müller");
    const Calendar stefan = calendar(*doc, 11);
    ASSERT_EQ(stefan.events.size(), 2u);
    EXPECT_EQ(stefan.events[0].at("SUMMARY").value, "Vorsitzender: Stefan Groß");
    // His UIDs differ from those of the whole calendar, which may be imported beside them.
    EXPECT_NE(stefan.events[0].at("UID").value, calendar(*doc).events[1].at("UID").value);
    EXPECT_TRUE(calendar(*doc, 99).events.empty());
}

TEST_F(IcalExport, AMeetingTimeThatIsNoTimeGivesAWholeDayEvent) {
    data.congregations[1].meetingTimeEven = "nach Absprache";
    auto doc = data.open();
    const Calendar cal = calendar(*doc);
    const Event* talk = withSummary(cal, "Öffentlicher Vortrag: Klaus Öztürk (Köln-Süd)");
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->at("DTSTART").params, "VALUE=DATE");
    EXPECT_EQ(talk->at("DTSTART").value, "20261220");
    EXPECT_EQ(talk->at("DTEND").value, "20261221");
    EXPECT_EQ(talk->count("DURATION"), 0u);
}

TEST_F(IcalExport, LongTextsAreFoldedAndEscapedAndReadBackWhole) {
    const std::string longName = "Äöüßäöüßäöüßäöüß";
    data.brothers[6].lastName = longName;
    data.congregations[2].name = "Köln-Süd; Saal \\ Nord, Eingang";
    auto doc = data.open();
    const std::string file = calendarText(assignmentEvents(*doc, kLetterDec14, 1), {2026, 12, 18});
    const Calendar cal = parseCalendar(file);
    const std::string summary =
        "Öffentlicher Vortrag: Klaus " + longName + " (Köln-Süd; Saal \\ Nord, Eingang)";
    EXPECT_NE(withSummary(cal, summary), nullptr);
    EXPECT_NE(file.find("\r\n "), std::string::npos); // something was folded
    EXPECT_NE(file.find("Saal \\\\ Nord\\, Eingang"), std::string::npos);
}

TEST_F(IcalExport, SavingWritesTheComingWeeksAndSaysWhere) {
    auto doc = data.open(); // today 18 December: the weeks from 21 December
    const std::filesystem::path file = data.dir / "termine.ics";
    EXPECT_TRUE(saveCalendar(*doc, file, data.prompt));
    const Calendar cal = parseCalendar(data.dir.readText("termine.ics"));
    EXPECT_EQ(cal.events.size(), 5u); // the January week
    for (const Event& e : cal.events)
        EXPECT_EQ(e.at("UID").value.rfind("w1410-", 0), 0u) << e.at("UID").value;
    EXPECT_EQ(data.prompt.lastText(), "5 Termine gespeichert in " + file.string());

    const std::filesystem::path nowhere = data.dir / "fehlt" / "termine.ics";
    EXPECT_FALSE(saveCalendar(*doc, nowhere, data.prompt));
    EXPECT_EQ(data.prompt.lastText(),
              "Die Datei " + nowhere.string() + " kann nicht geschrieben werden.");
    EXPECT_EQ(data.prompt.shown.back().icon, platform::PromptIcon::Error);
}

TEST_F(IcalExport, OneBrothersFileIsNamedAfterHimAndHoldsHisAssignments) {
    data.brothers[6].lastName = "Öz/türk";
    auto doc = data.open();
    EXPECT_EQ(calendarFileName(*doc, 0), "vortraege.ics");
    EXPECT_EQ(calendarFileName(*doc, 99), "vortraege.ics"); // no such brother
    EXPECT_EQ(calendarFileName(*doc, 10), "termine-Jürgen-Müller.ics");
    // A name never leads out of the folder it is saved in.
    EXPECT_EQ(calendarFileName(*doc, 6), "termine-Klaus-Öz_türk.ics");

    const std::filesystem::path file = data.dir / "termine-Jürgen-Müller.ics";
    EXPECT_TRUE(saveCalendar(*doc, file, data.prompt, 10));
    const Calendar cal = parseCalendar(data.dir.readText("termine-Jürgen-Müller.ics"));
    EXPECT_EQ(cal.events.size(),
              assignmentEvents(*doc, doc->currentWeek(), kCalendarWeeks, 10).size());
    for (const Event& e : cal.events)
        EXPECT_NE(e.at("SUMMARY").value.find("Jürgen Müller"), std::string::npos);
    EXPECT_EQ(data.prompt.lastText(),
              std::to_string(cal.events.size()) + " Termine gespeichert in " + file.string());
}

TEST(IcalFolding, NeverCutsACharacterAndKeepsEveryLineShort) {
    for (std::size_t length = 70; length < 160; ++length) {
        std::string line = "SUMMARY:";
        while (line.size() < length)
            line += line.size() % 3 == 0 ? "ü" : "a";
        const std::string folded = foldedLine(line);
        std::string whole;
        std::size_t at = 0;
        bool first = true;
        while (at < folded.size()) {
            const std::size_t end = folded.find("\r\n", at);
            ASSERT_NE(end, std::string::npos);
            std::string part = folded.substr(at, end - at);
            EXPECT_LE(part.size(), 75u);
            if (!first) {
                ASSERT_EQ(part[0], ' ');
                part.erase(0, 1);
            }
            // Each part is whole UTF-8 on its own.
            EXPECT_EQ(text::utf8Length(part) > 0, !part.empty());
            std::size_t pos = 0;
            char32_t cp = 0;
            while (pos < part.size())
                ASSERT_TRUE(text::decodeUtf8(part, pos, cp)) << part;
            whole += part;
            first = false;
            at = end + 2;
        }
        EXPECT_EQ(whole, line);
    }
}

TEST(IcalText, EscapesWhatTextValuesMustEscape) {
    EXPECT_EQ(escapedText("a,b;c\\d\ne\r\nf"), "a\\,b\\;c\\\\d\\ne\\nf");
    EXPECT_EQ(escapedText(std::string("x\x01y")), "xy");
}

struct MinuteCase {
    std::string text;
    std::optional<int> minute;
};

class MeetingMinute : public ::testing::TestWithParam<MinuteCase> {};

TEST_P(MeetingMinute, ReadsTheTimesCongregationsWrite) {
    EXPECT_EQ(meetingMinute(GetParam().text), GetParam().minute);
}

INSTANTIATE_TEST_SUITE_P(
    Times, MeetingMinute,
    ::testing::Values(MinuteCase{"10:00", 600}, MinuteCase{"9.30", 570},
                      MinuteCase{"9:30 Uhr", 570}, MinuteCase{"19h30", 1170},
                      MinuteCase{" 10", 600}, MinuteCase{"", std::nullopt},
                      MinuteCase{"Sonntag", std::nullopt}, MinuteCase{"24:00", std::nullopt},
                      MinuteCase{"10:75", std::nullopt}, MinuteCase{"123", std::nullopt},
                      MinuteCase{"10:5", std::nullopt}),
    [](const ::testing::TestParamInfo<MinuteCase>& c) {
        return "t" + zelvo::testing::caseNameOf(c.param.text) + "_" + std::to_string(c.index);
    });

} // namespace
} // namespace zelvo::exchange
