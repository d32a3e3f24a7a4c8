#pragma once
// A data folder for the letters: our congregation Bonn-Beuel (key 1) with its talk
// coordinator, two congregations we exchange speakers with (one with a coordinator, a hall and
// a map), their brothers with addresses and contact records, a few talks, and weeks in December
// 2026 (even year) and January 2027 (odd year). Opened on 18 December 2026.
#include <gtest/gtest.h>

#include <map>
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

inline constexpr unsigned kLetterDec14 = 1406; // 14 December 2026, even-year times
inline constexpr unsigned kLetterJan4 = 1409;  // 4 January 2027, odd-year times

class LetterData {
public:
    LetterData() {
        addCongregation(1, "Bonn-Beuel", "10:00", "17:30", 0, 0, 11, "Königswinterer Str. 5",
                        "53227 Bonn", "0228 470000", "", "beuel.jpg");
        addCongregation(2, "Köln-Süd", "09:30", "18:00", 6, 0, 6, "Bonner Straße 300", "50968 Köln",
                        "0221 380000", "0221 380001", "koeln.jpg");
        addCongregation(3, "Siegburg", "13:00", "", 0, 0, 0, "", "", "", "", "");
        addBrother(10, "Jürgen", "Müller", 1, "Am Weiher 3", "53227 Bonn", "0228 1111",
                   {"0228 9999", "0170 1234567", "juergen.mueller@example.org"});
        addBrother(11, "Stefan", "Groß", 1, "Rheinweg 9", "53227 Bonn", "0228 2222",
                   {"", "", "stefan+talks@example.org"});
        addBrother(12, "Andreas", "Weiß", 1, "", "", "", {});
        addBrother(6, "Klaus", "Öztürk", 2, "Severinstraße 1", "50678 Köln", "0221 6666",
                   {"", "0171 7654321", "klaus.oeztuerk@example.org"});
        addBrother(7, "Peter", "Krüger", 2, "Domplatz 2", "50667 Köln", "0221 7777", {});
        addTalk(12, "12", "Gott möchte, dass du die Obrigkeit respektierst");
        addTalk(25, "25", "Der Geist der Welt und wie man ihn zurückweist");
    }

    void addCongregation(std::uint16_t key, const std::string& name, const std::string& timeOdd,
                         const std::string& timeEven, std::uint8_t weekdayOdd,
                         std::uint8_t weekdayEven, std::uint16_t coordinator,
                         const std::string& street, const std::string& city,
                         const std::string& phone1, const std::string& phone2,
                         const std::string& map) {
        data::CongregationRecord r;
        r.key = key;
        r.name = name;
        r.meetingTimeOdd = timeOdd;
        r.meetingTimeEven = timeEven;
        r.weekdayOdd = weekdayOdd;
        r.weekdayEven = weekdayEven;
        r.talkCoordinatorKey = coordinator;
        r.address1 = street;
        r.address2 = city;
        r.phone1 = phone1;
        r.phone2 = phone2;
        r.mapFile = map;
        congregations[key] = r;
    }
    // `contact` holds business phone, mobile and e-mail; empty: no contact record.
    void addBrother(std::uint16_t key, const std::string& first, const std::string& last,
                    std::uint16_t congregation, const std::string& street, const std::string& city,
                    const std::string& phone, std::vector<std::string> contact) {
        data::SpeakerRecord r;
        r.key = key;
        r.firstName = first;
        r.lastName = last;
        r.congregationKey = congregation;
        r.address1 = street;
        r.address2 = city;
        r.phone = phone;
        if (!contact.empty()) {
            data::ContactRecord c;
            c.key = key;
            c.businessPhone = contact.at(0);
            c.mobile = contact.at(1);
            c.email = contact.at(2);
            contacts.push_back(c);
            r.contactSlot = static_cast<std::uint16_t>(contacts.size());
        }
        brothers[key] = r;
    }
    void addTalk(std::uint16_t number, const std::string& label, const std::string& title) {
        data::TalkRecord t;
        t.number = number;
        t.label = label;
        t.title = title;
        talks[number] = t;
    }
    // Weeks are written in ascending order, as the week file keeps them.
    data::WeekRecord& addWeek(unsigned weekIndex) {
        data::WeekRecord& w = weeks[weekIndex];
        w.weekNumber = static_cast<std::uint16_t>(weekIndex + 1);
        w.flags = data::kWeekHasData;
        return w;
    }
    // The week most tests start from: Klaus Öztürk of Köln-Süd visits us with talk 12 while
    // our Jürgen Müller speaks in Köln-Süd (slot 1) with talk 25.
    data::WeekRecord& addExchangeWeek(unsigned weekIndex) {
        data::WeekRecord& w = addWeek(weekIndex);
        w.speaker = 6;
        w.congregation = 2;
        w.talk = 12;
        w.outSpeaker[1] = 10;
        w.outCongregation[1] = 2;
        w.outTalk[1] = 25;
        return w;
    }
    void addHost(std::uint16_t key, const std::string& name) {
        data::NameRecord r;
        r.key = key;
        r.name = name;
        append(hosts, r.toBytes());
    }
    void addSettings(const std::string& lines) { ini += lines; }

    std::unique_ptr<data::CZvDoc> open(const std::string& languageTag = "Deu") {
        dir.write("cong.dat", slots(congregations));
        dir.write("speakers.dat", slots(brothers));
        std::vector<std::uint8_t> xtend;
        for (const data::ContactRecord& c : contacts)
            append(xtend, c.toBytes());
        dir.write("xtend.dat", xtend);
        std::vector<std::uint8_t> talkFile;
        if (!talks.empty()) {
            const std::uint16_t last = talks.rbegin()->first;
            for (std::uint16_t n = 1; n <= last; ++n) {
                data::TalkRecord t;
                if (const auto it = talks.find(n); it != talks.end())
                    t = it->second;
                else
                    t.number = n;
                append(talkFile, t.toBytes());
            }
        }
        dir.write("talk.dat", talkFile);
        std::vector<std::uint8_t> history;
        for (const auto& [index, w] : weeks)
            append(history, w.toBytes());
        dir.write("history.dat", history);
        dir.write("hospital.dat", hosts);
        dir.write("zelvod.INI", text::utf8ToCp1252Lossy("[Congregation]\r\nNumber=1\r\n" + ini));
        auto doc = std::make_unique<data::CZvDoc>(dir.path(), dir / "zelvod.INI", prompt, clock,
                                                  languageTag);
        EXPECT_TRUE(doc->create());
        return doc;
    }

    std::map<std::uint16_t, data::CongregationRecord> congregations;
    std::map<std::uint16_t, data::SpeakerRecord> brothers;
    std::vector<data::ContactRecord> contacts;
    std::map<std::uint16_t, data::TalkRecord> talks;
    std::map<unsigned, data::WeekRecord> weeks;
    std::vector<std::uint8_t> hosts;
    std::string ini;
    TempDir dir;
    ScriptedPrompt prompt;
    platform::FixedClock clock{{2026, 12, 18}};

private:
    static void append(std::vector<std::uint8_t>& file, const std::vector<std::uint8_t>& bytes) {
        file.insert(file.end(), bytes.begin(), bytes.end());
    }
    template <class Record>
    static std::vector<std::uint8_t> slots(const std::map<std::uint16_t, Record>& records) {
        std::vector<std::uint8_t> file(Record::kSize, 0);
        for (const auto& [slot, r] : records) {
            const std::size_t at = static_cast<std::size_t>(slot) * Record::kSize;
            if (file.size() < at + Record::kSize)
                file.resize(at + Record::kSize, 0);
            const std::vector<std::uint8_t> bytes = r.toBytes();
            std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
        }
        return file;
    }
};

} // namespace zelvo::testing
