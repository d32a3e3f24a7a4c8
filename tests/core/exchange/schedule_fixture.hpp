#pragma once
// A small data folder for the schedule's report and export: congregations, brothers, hosts,
// weeks and special events laid down as records, opened as the document on 18 December 2026
// (the current week then begins on Monday 21 December 2026, week index 1407).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "platform/clock.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"
#include "text/cp1252.hpp"

namespace zelvo::testing {

// Week indexes of the weeks the tests use (Mondays).
inline constexpr unsigned kDec7 = 1405; // 7 December 2026, even-year times
inline constexpr unsigned kDec14 = 1406;
inline constexpr unsigned kDec21 = 1407; // the current week
inline constexpr unsigned kDec28 = 1408; // from here the odd-year times apply
inline constexpr unsigned kJan4 = 1409;

class ScheduleData {
public:
    void addCongregation(std::uint16_t key, const std::string& name, const std::string& timeOdd,
                         const std::string& timeEven, std::uint8_t weekdayOdd = 0,
                         std::uint8_t weekdayEven = 0) {
        data::CongregationRecord r;
        r.key = key;
        r.name = name;
        r.meetingTimeOdd = timeOdd;
        r.meetingTimeEven = timeEven;
        r.weekdayOdd = weekdayOdd;
        r.weekdayEven = weekdayEven;
        put(congregations_, key, r.toBytes());
    }
    void addBrother(std::uint16_t key, const std::string& first, const std::string& last,
                    std::uint16_t congregation, const std::string& phone = {}) {
        data::SpeakerRecord r;
        r.key = key;
        r.firstName = first;
        r.lastName = last;
        r.congregationKey = congregation;
        r.phone = phone;
        put(speakers_, key, r.toBytes());
    }
    void addHost(std::uint16_t key, const std::string& name) {
        data::NameRecord r;
        r.key = key;
        r.name = name;
        append(hosts_, r.toBytes());
    }
    // The week's record; written in ascending week order, so add weeks in that order.
    data::WeekRecord& addWeek(unsigned weekIndex) {
        data::WeekRecord w;
        w.weekNumber = static_cast<std::uint16_t>(weekIndex + 1);
        w.flags = data::kWeekHasData;
        weeks_.push_back(w);
        return weeks_.back();
    }
    // The event and its flags in the week's record (as storing an event does).
    void addEvent(unsigned weekIndex, std::uint16_t flags, const std::string& name,
                  const std::string& theme) {
        data::SpecialEventRecord e;
        e.weekIndex = static_cast<std::uint16_t>(weekIndex);
        e.flags = flags;
        e.text = name;
        e.topic = theme;
        append(events_, e.toBytes());
        for (data::WeekRecord& w : weeks_)
            if (w.weekNumber == weekIndex + 1)
                w.flags = static_cast<std::uint16_t>(data::kWeekHasData | flags);
    }
    // Lines of the settings file (UTF-8, written in code page 1252).
    void addSettings(const std::string& lines) { ini_ += lines; }

    // Writes the folder and starts the document.
    std::unique_ptr<data::CZvDoc> open(const std::string& languageTag = "Deu") {
        dir.write("cong.dat", withZeroSlot(congregations_));
        dir.write("speakers.dat", withZeroSlot(speakers_));
        dir.write("hospital.dat", hosts_);
        std::vector<std::uint8_t> history;
        for (const data::WeekRecord& w : weeks_)
            append(history, w.toBytes());
        dir.write("history.dat", history);
        dir.write("special.dat", events_);
        dir.write("zelvod.INI", text::utf8ToCp1252Lossy("[Congregation]\r\nNumber=1\r\n" + ini_));
        auto doc = std::make_unique<data::CZvDoc>(dir.path(), dir / "zelvod.INI", prompt, clock,
                                                  languageTag);
        EXPECT_TRUE(doc->create());
        return doc;
    }

    TempDir dir;
    ScriptedPrompt prompt;
    platform::FixedClock clock{{2026, 12, 18}};

private:
    static void put(std::vector<std::uint8_t>& file, std::uint16_t slot,
                    const std::vector<std::uint8_t>& record) {
        const std::size_t at = static_cast<std::size_t>(slot) * record.size();
        if (file.size() < at + record.size())
            file.resize(at + record.size(), 0);
        std::copy(record.begin(), record.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    }
    static void append(std::vector<std::uint8_t>& file, const std::vector<std::uint8_t>& bytes) {
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    static std::vector<std::uint8_t> withZeroSlot(std::vector<std::uint8_t> file) {
        if (file.size() < 256)
            file.resize(256, 0);
        return file;
    }

    std::vector<std::uint8_t> congregations_;
    std::vector<std::uint8_t> speakers_;
    std::vector<std::uint8_t> hosts_;
    std::vector<std::uint8_t> events_;
    std::vector<data::WeekRecord> weeks_;
    std::string ini_;
};

// The folder most tests start from: our congregation Bonn-Beuel (key 1) with its brothers,
// two visiting congregations, two hosts.
inline void addPeople(ScheduleData& d) {
    d.addCongregation(1, "Bonn-Beuel", "10:00", "17:30");
    d.addCongregation(2, "Köln-Süd", "09:30", "10:00", 0, 6);
    d.addCongregation(3, "Siegburg", "13:00", "", 6, 0);
    d.addBrother(1, "Jürgen", "Müller", 1, "0228 1111");
    d.addBrother(2, "Stefan", "Groß", 1);
    d.addBrother(3, "Andreas", "Weiß", 1);
    d.addBrother(4, "Thomas", "Schäfer", 1);
    d.addBrother(6, "Klaus", "Öztürk", 2, "0221 6666");
    d.addBrother(7, "Peter", "Krüger", 2);
    d.addHost(30001, "Familie Becker");
    d.addHost(30002, "~Müller");
}

// A normal week with every element: visiting speaker, talk, chairman, reader, host and two
// outgoing speakers, the second in slot 2 so that slot 1's row stays blank.
inline data::WeekRecord& fullWeek(ScheduleData& data, unsigned week) {
    data::WeekRecord& w = data.addWeek(week);
    w.speaker = 6;
    w.talk = 12;
    w.congregation = 2;
    w.chairman = 2;
    w.reader = 4;
    w.host = 30002;
    w.outSpeaker[0] = 1;
    w.outCongregation[0] = 3;
    w.outTalk[0] = 25;
    w.outSpeaker[2] = 3;
    w.outCongregation[2] = 2;
    return w;
}

} // namespace zelvo::testing
