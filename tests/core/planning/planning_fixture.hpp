#pragma once
// A small data folder for the planning tests: the own congregation with three brothers, a
// visiting congregation with two (one of them suspended), one host, and a document opened on
// it. Tests then lay the weeks they need straight into the week table.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "platform/clock.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"

namespace zelvo::testing {

// Brother keys of the folder.
inline constexpr std::uint16_t kJuergen = 1; // own congregation
inline constexpr std::uint16_t kStefan = 2;  // own congregation
inline constexpr std::uint16_t kAndreas = 3; // own congregation
inline constexpr std::uint16_t kKlaus = 4;   // visiting congregation
inline constexpr std::uint16_t kPeter = 5;   // visiting congregation, suspended
inline constexpr std::uint16_t kOwnCongregation = 1;
inline constexpr std::uint16_t kVisitingCongregation = 2;
inline constexpr std::uint16_t kHost = 30001;

struct PlanningFolder {
    bool planHospitality = true;
    bool planReader = true;
    platform::LocalDate today{2026, 12, 18};
};

class PlanningDoc {
public:
    explicit PlanningDoc(PlanningFolder folder = {}) : clock_(folder.today) {
        writeFolder(folder);
        open();
    }

    // The folder's own files again, as a start of the program would read them.
    void open() {
        doc_ = std::make_unique<data::CZvDoc>(dir_.path(), dir_ / "zelvod.INI", prompt_, clock_);
        doc_->create();
    }

    data::CZvDoc& doc() { return *doc_; }
    ScriptedPrompt& prompt() { return prompt_; }
    const TempDir& dir() const { return dir_; }
    unsigned current() const { return doc_->currentWeek(); }

    // The week record at index k in memory, changeable.
    data::WeekRecord& week(unsigned weekIndex) { return doc_->weeks().week(weekIndex); }
    void unavailable(std::uint16_t key, unsigned weekIndex) {
        doc_->unavailability().add(key, static_cast<std::uint16_t>(weekIndex + 1));
    }

private:
    void writeFolder(const PlanningFolder& folder) {
        std::vector<data::Bytes> congs{data::Bytes(data::CongregationRecord::kSize, 0)};
        for (const auto& [key, name] :
             {std::pair<std::uint16_t, const char*>{1, "Bonn-Beuel"}, {2, "Köln-Süd"}}) {
            data::CongregationRecord c;
            c.key = key;
            c.name = name;
            congs.push_back(c.toBytes());
        }
        dir_.write("cong.dat", join(congs));

        struct Person {
            std::uint16_t key;
            const char* first;
            const char* last;
            std::uint16_t congregation;
            std::uint8_t status;
        };
        const Person people[] = {{kJuergen, "Jürgen", "Müller", 1, 0},
                                 {kStefan, "Stefan", "Groß", 1, 0},
                                 {kAndreas, "Andreas", "Weiß", 1, 0},
                                 {kKlaus, "Klaus", "Öztürk", 2, 0},
                                 {kPeter, "Peter", "Krüger", 2, 0x20}};
        std::vector<data::Bytes> speakers{data::Bytes(data::SpeakerRecord::kSize, 0)};
        for (const Person& p : people) {
            data::SpeakerRecord s;
            s.key = p.key;
            s.firstName = p.first;
            s.lastName = p.last;
            s.congregationKey = p.congregation;
            s.status = p.status;
            speakers.push_back(s.toBytes());
        }
        dir_.write("speakers.dat", join(speakers));

        data::NameRecord host;
        host.name = "Familie Becker";
        host.key = kHost;
        dir_.write("hospital.dat", host.toBytes());

        std::string ini = "[Congregation]\r\nNumber=1\r\n[Versammlung]\r\nBewirtung=";
        ini += folder.planHospitality ? "1" : "0";
        ini += "\r\nInklusive Leser=";
        ini += folder.planReader ? "1" : "0";
        ini += "\r\n";
        dir_.write("zelvod.INI", ini);
    }

    static std::vector<std::uint8_t> join(const std::vector<data::Bytes>& parts) {
        std::vector<std::uint8_t> out;
        for (const auto& p : parts) {
            out.insert(out.end(), p.begin(), p.end());
        }
        return out;
    }

    TempDir dir_;
    ScriptedPrompt prompt_;
    platform::FixedClock clock_;
    std::unique_ptr<data::CZvDoc> doc_;
};

} // namespace zelvo::testing
