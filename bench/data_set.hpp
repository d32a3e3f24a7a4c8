/*
 * Builds a complete data folder from pseudo-random records and hands out documents opened on it.
 * Control runs from openDocument through dataSet to the DataSet constructor, which makes the
 * folder and lets generate write each table in turn; OpenDocument then loads that folder under a
 * fixed date. Both accessors cache by size name, so later calls reuse the same folder and the same
 * document, along with any changes a benchmark made to it. The tables refer to each other by key,
 * and the keys are drawn from the counts in DataSetSize, so nothing written is read back to link
 * them.
 */
#pragma once
// The data folders the benchmarks run on, at two sizes: the fixture (a busy congregation's
// folder: 40 congregations, 400 brothers) and the large set (1,500 congregations, 40,000
// brothers, 60,000 unavailability marks). Both hold every file the program reads, 1,000 weeks
// of planned schedule and special events, so that each benchmark shows how its cost grows
// with the tables. Each folder is written once per process into a temporary folder that is
// removed at exit.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "data/talk_catalogue.hpp"
#include "platform/clock.hpp"
#include "platform/prompt.hpp"

namespace zelvo::bench {

// The counts must fit each other, since generate doesn't check them: at least 2 congregations,
// ownBrothers at least 1 and below brothers, at least one circuit and one host, and keys that fit
// 16 bits. marks can't exceed 300 times brothers, or the search for distinct marks never ends.
struct DataSetSize {
    // Also the cache key in dataSet and openDocument: two sizes sharing a name would share the
    // folder of whichever came first.
    const char* name;
    std::size_t congregations;
    std::size_t brothers;
    std::size_t marks;
    std::size_t ownBrothers; // the home brother list holds at most 100
    std::size_t circuits;
    std::size_t hosts;
};

inline constexpr DataSetSize kFixture{"fixture", 40, 400, 600, 10, 4, 12};
inline constexpr DataSetSize kLarge{"large", 1500, 40000, 60000, 90, 120, 60};

// Today 1 December 2026: the weeks held are week numbers 885-1884, the current week index 1405.
inline const platform::LocalDate kToday{2026, 12, 1};
// A week index, not a number: 52 * (2026 - 2009) = 884, the rule of calendar::firstWeekHeld. It
// has to follow kToday when the year changes.
inline constexpr unsigned kFirstWeekHeld = 884;
// 1 December 2026 is day 9836 after 27 December 1999, and 9836 / 7 = 1405, as
// calendar::currentWeekIndex computes it. It has to move together with kToday.
inline constexpr unsigned kCurrentWeek = 1405;

// Owns its folder from construction to destruction; the paths it returns are of use only while it
// lives.
class DataSet {
public:
    explicit DataSet(const DataSetSize& size) : size_(size) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zelvo-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable string,
        // and after success it holds the real folder name.
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        dir_ = pattern;
        generate();
    }
    ~DataSet() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // A copy would remove the same folder a second time, while the other object still relies on
    // it.
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    const DataSetSize& size() const { return size_; }
    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path settingsFile() const { return dir_ / "zelvod.INI"; }

private:
    using Bytes = data::Bytes;

    static void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // Records lie end to end with no separator, so a record's place follows from its size alone.
    static void append(Bytes& file, const Bytes& record) {
        file.insert(file.end(), record.begin(), record.end());
    }

    // Needs dir_ to be set. All draws come from one generator in sequence, so adding, dropping or
    // moving a draw changes every random value after it.
    void generate() {
        static const char* const firstNames[] = {
            "Jürgen", "Stefan",   "Andreas", "Thomas", "Michael", "Klaus",    "Peter", "Frank",
            "Heinz",  "Günter",   "Rüdiger", "Ralf",   "Bernd",   "Wolfgang", "Jörg",  "Uwe",
            "Dieter", "Matthias", "Markus",  "Tobias", "Sören",   "Björn",    "Jan",   "Lukas",
            "Felix",  "Jonas",    "Paul",    "David",  "Daniel",  "Simon",    "André", "René",
        };
        static const char* const lastNames[] = {
            "Müller",   "Schmidt", "Schneider", "Fischer", "Weber",   "Meyer",      "Wagner",
            "Becker",   "Schulz",  "Hoffmann",  "Schäfer", "Koch",    "Bauer",      "Richter",
            "Klein",    "Wolf",    "Schröder",  "Neumann", "Schwarz", "Zimmermann", "Braun",
            "Krüger",   "Hofmann", "Hartmann",  "Lange",   "Schmitt", "Werner",     "Schmitz",
            "Krause",   "Meier",   "Lehmann",   "Schmid",  "Schulze", "Maier",      "Köhler",
            "Herrmann", "König",   "Walter",    "Mayer",   "Huber",   "Kaiser",     "Fuchs",
            "Peters",   "Lang",    "Scholz",    "Möller",  "Weiß",    "Jung",       "Hahn",
            "Schubert", "Vogel",   "Friedrich", "Keller",  "Günther", "Frank",      "Berger",
            "Winkler",  "Roth",    "Beck",      "Lorenz",  "Baumann", "Franke",     "Albrecht",
            "Schuster",
        };
        const DataSetSize& n = size_;
        // The fixed seed gives the same data on each run with the same standard library, which
        // keeps timings comparable.
        std::mt19937 rng(20261201);
        // An index from 0 to count - 1. A count of 0 would wrap round to a huge upper bound.
        const auto pick = [&](std::size_t count) {
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng);
        };
        // A key from 1 to count, so key(40) gives 1 to 40 and never 0.
        const auto key = [&](std::size_t count) {
            return static_cast<std::uint16_t>(1 + pick(count));
        };
        // Talk numbers 1 to 194, all within the 256 records written to talk.dat.
        const auto talk = [&] { return static_cast<std::uint16_t>(1 + pick(194)); };

        Bytes circuits;
        for (std::size_t i = 0; i < n.circuits; ++i) {
            // Circuit keys start at 30001; the congregations below draw theirs from the same
            // range.
            data::NameRecord r{"Kreis NRW " + std::to_string(i + 1),
                               static_cast<std::uint16_t>(30001 + i)};
            append(circuits, r.toBytes());
        }
        writeFile(dir_ / "circuit.dat", circuits);
        Bytes hosts;
        for (std::size_t i = 0; i < n.hosts; ++i) {
            data::NameRecord r{std::string("Familie ") + lastNames[i % std::size(lastNames)] + " " +
                                   std::to_string(i),
                               static_cast<std::uint16_t>(30001 + i)};
            append(hosts, r.toBytes());
        }
        writeFile(dir_ / "hospital.dat", hosts);

        // A blank record fills position 0, so the congregation with key s sits at s * kSize. The
        // speakers table starts the same way.
        Bytes cong(data::CongregationRecord::kSize, 0);
        for (std::size_t s = 1; s <= n.congregations; ++s) {
            data::CongregationRecord r;
            // The remainder picks the town: 3 gives Köln, 4 Düsseldorf, 5 Bonn. The number at the
            // end keeps names distinct when the drawn street repeats.
            r.name = std::string(s % 3 == 0   ? "Köln-"
                                 : s % 3 == 1 ? "Düsseldorf-"
                                              : "Bonn-") +
                     lastNames[pick(std::size(lastNames))] + "straße " + std::to_string(s);
            r.address1 = "Königsweg " + std::to_string(s);
            r.address2 = "5" + std::to_string(3000 + s) + " Bonn";
            r.phone1 = "0228 " + std::to_string(100000 + s);
            r.meetingTimeOdd = "10:00";
            r.meetingTimeEven = "17:30";
            r.key = static_cast<std::uint16_t>(s);
            r.circuitKey = static_cast<std::uint16_t>(30001 + pick(n.circuits));
            r.eldersCoordinatorKey = key(n.brothers);
            r.secretaryKey = key(n.brothers);
            r.talkCoordinatorKey = key(n.brothers);
            // 0 to 6, the range calendar::MeetingDays uses for Monday to Sunday.
            r.weekdayOdd = static_cast<std::uint8_t>(pick(7));
            r.weekdayEven = static_cast<std::uint8_t>(pick(7));
            append(cong, r.toBytes());
        }
        writeFile(dir_ / "cong.dat", cong);

        Bytes speakers(data::SpeakerRecord::kSize, 0);
        Bytes contacts;
        for (std::size_t s = 1; s <= n.brothers; ++s) {
            data::SpeakerRecord r;
            r.firstName = firstNames[pick(std::size(firstNames))];
            r.lastName = lastNames[pick(std::size(lastNames))];
            r.address1 = "Rheinstraße " + std::to_string(s % 200);
            r.address2 = "53225 Bonn";
            r.phone = "0228 " + std::to_string(200000 + s);
            // Six draws, but a repeated number sets the same talk again, so a brother may end up
            // with fewer than six.
            for (int t = 0; t < 6; ++t) {
                r.talks.set(talk());
            }
            r.status = static_cast<std::uint8_t>(1 + pick(2));
            r.key = static_cast<std::uint16_t>(s);
            // The first ownBrothers keys belong to congregation 1, the home congregation named in
            // the settings below. Only these brothers get duties, and the weekly plan draws its
            // chairmen, readers and outgoing speakers from them.
            r.congregationKey = s <= n.ownBrothers ? 1 : key(n.congregations);
            r.duties = s <= n.ownBrothers
                           ? static_cast<std::uint8_t>(data::kDutyOutgoing | data::kDutyChairman)
                           : 0;
            // Every fourth brother has a contact record.
            if (s % 4 == 0) {
                data::ContactRecord c;
                c.key = r.key;
                c.mobile = "0170 " + std::to_string(s);
                c.email = "bruder" + std::to_string(s) + "@example.org";
                append(contacts, c.toBytes());
                // Taken after the append, so slots count from 1: brother 4 gets slot 1, brother 8
                // slot 2.
                r.contactSlot =
                    static_cast<std::uint16_t>(contacts.size() / data::ContactRecord::kSize);
            }
            append(speakers, r.toBytes());
        }
        writeFile(dir_ / "speakers.dat", speakers);
        writeFile(dir_ / "xtend.dat", contacts);

        Bytes talks;
        for (int t = 1; t <= 256; ++t) {
            append(talks, data::TalkCatalogue::defaultRecord(t).toBytes());
        }
        writeFile(dir_ / "talk.dat", talks);
        Bytes topics;
        for (std::size_t i = 0; i < 40; ++i) {
            data::TopicRecord t{"Themenbereich " + std::to_string(i + 1),
                                static_cast<std::uint16_t>(i + 1)};
            append(topics, t.toBytes());
        }
        writeFile(dir_ / "topic.dat", topics);

        // Every week held is planned: a visiting speaker, the home duties and three brothers
        // away; every 26th week is a convention or a service week.
        Bytes history;
        Bytes special;
        for (unsigned p = 0; p < data::WeekTable::kWeeks; ++p) {
            const unsigned weekIndex = kFirstWeekHeld + p;
            data::WeekRecord w;
            // The week record stores the number, one above the index: p = 0 gives index 884 and
            // number 885. The special event below stores the index itself.
            w.weekNumber = static_cast<std::uint16_t>(weekIndex + 1);
            w.flags = data::kWeekHasData;
            // Hits p = 13, 39, 65, 91 and so on; 13 and 65 leave 13 modulo 52 and become
            // conventions, 39 and 91 service weeks.
            if (p % 26 == 13) {
                data::SpecialEventRecord e;
                e.weekIndex = static_cast<std::uint16_t>(weekIndex);
                e.flags = p % 52 == 13 ? data::kWeekConvention
                                       : data::kWeekServiceWeek | data::kWeekChairmanPlanned;
                e.text = p % 52 == 13 ? "Regionaler Kongress" : "Besuch des Kreisaufsehers";
                e.topic = "Wachsam bleiben in schweren Zeiten";
                append(special, e.toBytes());
                // The event's flags are repeated in the week record, so history.dat and
                // special.dat agree about the week.
                w.flags = static_cast<std::uint16_t>(w.flags | e.flags);
            }
            // Skips the home brothers: in the fixture 10 + (1 to 390) gives keys 11 to 400.
            w.speaker = static_cast<std::uint16_t>(n.ownBrothers + key(n.brothers - n.ownBrothers));
            w.talk = talk();
            // Skips the home congregation: in the fixture 1 + (1 to 39) gives keys 2 to 40.
            w.congregation = static_cast<std::uint16_t>(1 + key(n.congregations - 1));
            w.requested = 1;
            // Weeks with p = 0, 5, 10 and so on stay unconfirmed, one in five.
            w.confirmed = static_cast<std::uint8_t>(p % 5 != 0);
            w.chairman = key(n.ownBrothers);
            w.reader = key(n.ownBrothers);
            w.host = static_cast<std::uint16_t>(30001 + pick(n.hosts));
            for (std::size_t o = 0; o < 3; ++o) {
                w.outSpeaker[o] = key(n.ownBrothers);
                w.outCongregation[o] = static_cast<std::uint16_t>(1 + key(n.congregations - 1));
                w.outTalk[o] = talk();
            }
            append(history, w.toBytes());
        }
        writeFile(dir_ / "history.dat", history);
        writeFile(dir_ / "special.dat", special);

        std::set<std::pair<std::uint16_t, std::uint16_t>> seen;
        Bytes blackout;
        // Counts distinct pairs of brother and week, not draws: a repeated pair is dropped and
        // drawn again, so the file gets exactly n.marks records, in draw order rather than sorted.
        while (seen.size() < n.marks) {
            data::UnavailabilityMark m;
            m.key = key(n.brothers);
            // Week numbers 1405 to 1704, from the week containing kToday onwards.
            m.weekNumber = static_cast<std::uint16_t>(kCurrentWeek + pick(300));
            if (seen.emplace(m.key, m.weekNumber).second) {
                append(blackout, m.toBytes());
            }
        }
        writeFile(dir_ / "blackout.dat", blackout);

        data::WishList wish;
        for (int t : {3, 12, 44, 101, 150}) {
            wish.wanted.set(t);
        }
        // Talk 12 is also among the wanted ones set above.
        wish.highPriority.set(12);
        writeFile(dir_ / "wishlist.dat", wish.toBytes());

        // Number=1 has to match the congregation key given to the home brothers.
        const std::string ini =
            "[Congregation]\r\nNumber=1\r\n[Versammlung]\r\nBewirtung=1\r\nInklusive Leser=1\r\n"
            "[Planungsformat]\r\nZeige Leser=1\r\nLinien=1\r\n";
        writeFile(settingsFile(), Bytes(ini.begin(), ini.end()));
    }

    DataSetSize size_;
    std::filesystem::path dir_;
};

// The folder of a size, written at its first use.
inline const DataSet& dataSet(const DataSetSize& size) {
    static std::map<std::string, std::unique_ptr<DataSet>> sets;
    // A new name yields an empty pointer, which marks the folder as not yet written.
    auto& set = sets[size.name];
    if (!set) {
        set = std::make_unique<DataSet>(size);
    }
    return *set;
}

// A document opened on a folder as the program opens it at start.
class OpenDocument {
public:
    explicit OpenDocument(const DataSet& set)
        : doc_(set.dir(), set.settingsFile(), prompt_, clock_) {
        if (!doc_.create()) {
            std::fprintf(stderr, "create() failed on the %s data set\n", set.size().name);
            // exit still destroys the static sets, so the folder is removed on this path too.
            std::exit(1);
        }
    }
    data::CZvDoc& doc() { return doc_; }
    platform::Prompt& prompt() { return prompt_; }
    const platform::Clock& clock() const { return clock_; }

private:
    platform::DefaultAnswerPrompt prompt_;
    // Pins the date, so the current week stays inside the generated schedule whenever the
    // benchmarks run.
    platform::FixedClock clock_{kToday};
    // Declared last because members are constructed in this order and doc_ is handed prompt_ and
    // clock_.
    data::CZvDoc doc_;
};

// The opened document of a size, kept for the whole run.
inline OpenDocument& openDocument(const DataSetSize& size) {
    static std::map<std::string, std::unique_ptr<OpenDocument>> docs;
    auto& doc = docs[size.name];
    if (!doc) {
        doc = std::make_unique<OpenDocument>(dataSet(size));
    }
    return *doc;
}

} // namespace zelvo::bench
