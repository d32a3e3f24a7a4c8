#pragma once
// A small data folder for the speaker and talk lists: congregations with their halls, circuits
// and talk coordinators, brothers with talks, addresses, contacts, duties and status, and weeks
// with visiting speakers; opened as the document on 18 December 2026 (the current week begins
// on Monday 21 December 2026, week index 1407, an even-year week).
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "platform/clock.hpp"
#include "support/record_bytes.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"
#include "text/cp1252.hpp"

namespace zelvo::testing {

inline constexpr unsigned kListsCurrentWeek = 1407;

struct ListBrother {
    std::uint16_t key = 0;
    std::string first;
    std::string last;
    std::uint16_t congregation = 0;
    std::vector<int> talks;
    std::string street;
    std::string city;
    std::string phone;
    std::string mobile;
    std::string email;
    std::uint8_t status = 0; // 1 ministerial servant, 0x20 suspended
    std::uint8_t duties = 0; // of our own brothers: kDutyOutgoing gives outside talks
};

class ListsData {
public:
    data::CongregationRecord& addCongregation(std::uint16_t key, const std::string& name,
                                              std::uint16_t circuit = 0,
                                              std::uint16_t coordinator = 0) {
        data::CongregationRecord r;
        r.key = key;
        r.name = name;
        r.circuitKey = circuit;
        r.talkCoordinatorKey = coordinator;
        congregations_.push_back(r);
        return congregations_.back();
    }
    void addCircuit(std::uint16_t key, const std::string& name) {
        circuits_.push_back(data::NameRecord{name, key});
    }
    void addBrother(const ListBrother& b) {
        data::SpeakerRecord r;
        r.key = b.key;
        r.firstName = b.first;
        r.lastName = b.last;
        r.congregationKey = b.congregation;
        r.address1 = b.street;
        r.address2 = b.city;
        r.phone = b.phone;
        r.status = b.status;
        r.duties = b.duties;
        for (int t : b.talks)
            r.talks.set(t);
        if (!b.mobile.empty() || !b.email.empty()) {
            data::ContactRecord c;
            c.key = b.key;
            c.mobile = b.mobile;
            c.email = b.email;
            contacts_.push_back(c);
            r.contactSlot = static_cast<std::uint16_t>(contacts_.size());
        }
        speakers_.push_back(r);
    }
    // A visiting speaker in a week; weeks are written in ascending order, so add them so.
    void addVisit(unsigned weekIndex, std::uint16_t speaker, std::uint16_t congregation,
                  std::uint16_t talk) {
        data::WeekRecord w;
        w.weekNumber = static_cast<std::uint16_t>(weekIndex + 1);
        w.flags = data::kWeekHasData;
        w.speaker = speaker;
        w.congregation = congregation;
        w.talk = talk;
        weeks_.push_back(w);
    }
    // Records of "talk.dat" replacing the built-in titles (number, title); the rest default.
    void setTalkTitles(std::vector<std::pair<int, std::string>> titles) {
        titles_ = std::move(titles);
        writeTalks_ = true;
    }
    void addSettings(const std::string& lines) { ini_ += lines; }

    // Writes the folder and starts the document; nullptr when the start fails.
    std::unique_ptr<data::CZvDoc> open() {
        dir.write("cong.dat", slotFileOf(congregations_));
        dir.write("speakers.dat", slotFileOf(speakers_));
        dir.write("xtend.dat", fileOf(contacts_));
        dir.write("circuit.dat", fileOf(circuits_));
        dir.write("history.dat", fileOf(weeks_));
        if (writeTalks_) {
            std::vector<data::TalkRecord> talks;
            for (int n = 1; n <= 256; ++n) {
                talks.push_back(data::TalkCatalogue::defaultRecord(n));
                for (const auto& [number, title] : titles_)
                    if (number == n)
                        talks.back().title = title;
            }
            dir.write("talk.dat", fileOf(talks));
        }
        dir.write("zelvod.INI", text::utf8ToCp1252Lossy("[Congregation]\r\nNumber=1\r\n"
                                                        "[Planungsformat]\r\nLinien=0\r\n" +
                                                        ini_));
        auto doc = std::make_unique<data::CZvDoc>(dir.path(), dir / "zelvod.INI", prompt, clock);
        if (!doc->create())
            return nullptr;
        doc->settings().leftMargin = 20;
        doc->settings().topMargin = 50;
        doc->settings().lines = 0;
        return doc;
    }

    TempDir dir;
    ScriptedPrompt prompt;
    platform::FixedClock clock{{2026, 12, 18}};

private:
    std::deque<data::CongregationRecord> congregations_; // addCongregation hands out references
    std::vector<data::SpeakerRecord> speakers_;
    std::vector<data::ContactRecord> contacts_;
    std::vector<data::NameRecord> circuits_;
    std::vector<data::WeekRecord> weeks_;
    std::vector<std::pair<int, std::string>> titles_;
    bool writeTalks_ = false;
    std::string ini_;
};

// Our congregation Bonn-Beuel (key 1, circuit 30001, coordinator Jürgen Müller), Köln-Süd
// (key 2, circuit 30001, coordinator Klaus Öztürk) and Siegburg (key 3, circuit 30002, no
// coordinator).
inline void addListPeople(ListsData& d) {
    d.addCircuit(30001, "Kreis Rhein");
    d.addCircuit(30002, "Kreis Sieg");
    auto& beuel = d.addCongregation(1, "Bonn-Beuel", 30001, 1);
    beuel.meetingTimeOdd = "10:00";
    beuel.meetingTimeEven = "17:30";
    auto& koeln = d.addCongregation(2, "Köln-Süd", 30001, 6);
    koeln.address1 = "Königsweg 12";
    koeln.address2 = "50677 Köln";
    koeln.phone1 = "0221 123456";
    koeln.phone2 = "0221 654321";
    koeln.meetingTimeOdd = "So 09:30";
    koeln.meetingTimeEven = "10:00";
    d.addCongregation(3, "Siegburg", 30002, 0);
    d.addBrother({.key = 1,
                  .first = "Jürgen",
                  .last = "Müller",
                  .congregation = 1,
                  .talks = {1, 12, 25},
                  .street = "Rheinweg 1",
                  .city = "53225 Bonn",
                  .phone = "0228 111111",
                  .duties = data::kDutyOutgoing});
    d.addBrother(
        {.key = 2, .first = "Stefan", .last = "Groß", .congregation = 1, .talks = {12, 40}});
    d.addBrother({.key = 6,
                  .first = "Klaus",
                  .last = "Öztürk",
                  .congregation = 2,
                  .talks = {3, 12},
                  .street = "Domplatz 5",
                  .city = "50667 Köln",
                  .phone = "0221 666666",
                  .mobile = "0170 123456",
                  .email = "klaus@example.org",
                  .status = 1});
    d.addBrother({.key = 7,
                  .first = "Peter",
                  .last = "Krüger",
                  .congregation = 2,
                  .talks = {12},
                  .status = data::kStatusSuspended});
    d.addBrother({.key = 8, .first = "Andreas", .last = "Weiß", .congregation = 3, .talks = {7}});
    d.addBrother({.key = 9, .first = "Thomas", .last = "Schäfer", .congregation = 3});
}

} // namespace zelvo::testing
