#pragma once
// A small data folder for the packet tests: the own congregation "Bonn-Beuel" in circuit
// "Bonn 3" and the congregation "Köln-Süd", each with brothers who travel and brothers who do
// not, officers with and without talks, a suspended speaker and one with twelve unavailable
// weeks.
#include <cstdint>
#include <filesystem>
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

namespace zelvo::testing {

namespace packet_keys {
inline constexpr std::uint16_t kBonn = 1;
inline constexpr std::uint16_t kKoeln = 2;
inline constexpr std::uint16_t kJuergen = 1; // Bonn, outgoing speaker, talk coordinator
inline constexpr std::uint16_t kStefan = 2;  // Bonn, talks but no outgoing duty
inline constexpr std::uint16_t kAndreas = 3; // Bonn, elders' coordinator without talks
inline constexpr std::uint16_t kPeter = 4;   // Bonn, outgoing but suspended
inline constexpr std::uint16_t kKlaus = 5;   // Köln, talks, no outgoing duty
inline constexpr std::uint16_t kPaul = 6;    // Köln, no talks, no office
inline constexpr std::uint16_t kMax = 7;     // Köln, suspended, secretary
inline constexpr std::uint16_t kCircuit = 30001;
} // namespace packet_keys

// The day of these tests: the current week begins on Monday 21 December 2026.
inline constexpr platform::LocalDate kPacketToday{2026, 12, 18};

class PacketDoc {
public:
    // `populated`: the folder above; otherwise an empty data folder.
    explicit PacketDoc(bool populated = true) : clock_(kPacketToday) {
        if (populated) {
            writeFolder();
        }
        open();
    }

    void open() {
        doc_ = std::make_unique<data::CZvDoc>(dir_.path(), dir_ / "zelvod.INI", prompt_, clock_);
        doc_->create();
    }

    data::CZvDoc& doc() { return *doc_; }
    ScriptedPrompt& prompt() { return prompt_; }
    const TempDir& dir() const { return dir_; }
    // The number of the current week (its index plus 1).
    std::uint16_t currentWeekNumber() const {
        return static_cast<std::uint16_t>(doc_->currentWeek() + 1);
    }
    template <class Record> std::vector<Record> records(const std::string& name) const {
        return recordsIn<Record>(dir_.read(name));
    }

private:
    void writeFolder() {
        using namespace packet_keys;
        data::CongregationRecord bonn;
        bonn.key = kBonn;
        bonn.name = "Bonn-Beuel";
        bonn.address1 = "Königswinterer Str. 5";
        bonn.address2 = "53227 Bonn";
        bonn.phone1 = "0228 123456";
        bonn.phone2 = "0228 654321";
        bonn.meetingTimeOdd = "10:00";
        bonn.meetingTimeEven = "17:30";
        bonn.circuitKey = kCircuit;
        bonn.eldersCoordinatorKey = kAndreas;
        bonn.talkCoordinatorKey = kJuergen;
        bonn.weekdayOdd = 0;
        bonn.weekdayEven = 6;
        data::CongregationRecord koeln;
        koeln.key = kKoeln;
        koeln.name = "Köln-Süd";
        koeln.address1 = "Brühler Str. 1";
        koeln.meetingTimeOdd = "9:30";
        koeln.secretaryKey = kMax;
        dir_.write("cong.dat", fileOf(std::vector<data::CongregationRecord>{{}, bonn, koeln}));

        struct Person {
            std::uint16_t key;
            const char* first;
            const char* last;
            std::uint16_t congregation;
            std::initializer_list<int> talks;
            std::uint8_t status;
            std::uint8_t duties;
        };
        const Person people[] = {
            {kJuergen, "Jürgen", "Müller", kBonn, {1, 100, 256}, 2, data::kDutyOutgoing},
            {kStefan, "Stefan", "Groß", kBonn, {5}, 1, data::kDutyChairman},
            {kAndreas, "Andreas", "Weiß", kBonn, {}, 2, data::kDutyReader},
            {kPeter, "Peter", "Krüger", kBonn, {7}, 0x20, data::kDutyOutgoing},
            {kKlaus, "Klaus", "Öztürk", kKoeln, {12, 13}, 2, 0},
            {kPaul, "Paul", "Schmidt", kKoeln, {}, 0, 0},
            {kMax, "Max", "Kurz", kKoeln, {3}, 0x21, 0},
        };
        std::vector<data::SpeakerRecord> speakers{{}};
        for (const Person& p : people) {
            data::SpeakerRecord s;
            s.key = p.key;
            s.firstName = p.first;
            s.lastName = p.last;
            s.congregationKey = p.congregation;
            for (int t : p.talks) {
                s.talks.set(t);
            }
            s.status = p.status;
            s.duties = p.duties;
            s.address1 = std::string(p.last) + "weg 1";
            s.phone = "0228 " + std::to_string(p.key);
            if (p.key == kJuergen) {
                s.contactSlot = 1;
            }
            speakers.push_back(s);
        }
        dir_.write("speakers.dat", fileOf(speakers));

        data::ContactRecord contact;
        contact.key = kJuergen;
        contact.businessPhone = "0228 999";
        contact.mobile = "0171 555";
        contact.email = "juergen@example.org";
        contact.remark = "nur abends";
        dir_.write("xtend.dat", fileOf(std::vector<data::ContactRecord>{contact}));

        data::CircuitRecord circuit;
        circuit.key = kCircuit;
        circuit.name = "Bonn 3";
        dir_.write("circuit.dat", circuit.toBytes());

        // Twelve weeks of Jürgen from the week before the current one on (week number 1408 is
        // the week of 21 December 2026), the last two out of their order.
        std::vector<data::UnavailabilityMark> marks;
        for (const int w :
             {1407, 1408, 1409, 1410, 1412, 1414, 1417, 1422, 1432, 1442, 1502, 1472}) {
            data::UnavailabilityMark m;
            m.key = kJuergen;
            m.weekNumber = static_cast<std::uint16_t>(w);
            marks.push_back(m);
        }
        dir_.write("blackout.dat", fileOf(marks));
        dir_.write("zelvod.INI", std::string("[Congregation]\r\nNumber=1\r\n"));
    }

    TempDir dir_;
    ScriptedPrompt prompt_;
    platform::FixedClock clock_;
    std::unique_ptr<data::CZvDoc> doc_;
};

} // namespace zelvo::testing
