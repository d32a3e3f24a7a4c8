// The start of the program loads every data file. A large data directory (1,500
// congregations, 40,000 brothers, 1,000 weeks, 60,000 unavailability marks) must load in well
// under a fifth of a second on one core and in little memory. For scale, the time to merely
// read the same files is measured too, and the peak memory of a load in a fresh process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "data/talk_catalogue.hpp"
#include "platform/clock.hpp"
#include "platform/prompt.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace zelvo::data;

constexpr std::size_t kCongregations = 1500;
constexpr std::size_t kBrothers = 40000;
constexpr std::size_t kMarks = 60000;
constexpr std::size_t kCircuits = 120;
constexpr std::size_t kHosts = 60;
constexpr std::size_t kTopics = 40;
constexpr std::size_t kSpecialEvents = 150;
constexpr std::size_t kOwnBrothers = 90; // the home brother list holds at most 100
// Today 1 December 2026: the weeks held are week numbers 885-1884, the current week index 1405.
const zelvo::platform::LocalDate kToday{2026, 12, 1};
constexpr unsigned kFirstWeekHeld = 884;
constexpr unsigned kCurrentWeek = 1405;

const char* const kFirstNames[] = {
    "Jürgen", "Stefan",   "Andreas", "Thomas", "Michael", "Klaus",    "Peter", "Frank",
    "Heinz",  "Günter",   "Rüdiger", "Ralf",   "Bernd",   "Wolfgang", "Jörg",  "Uwe",
    "Dieter", "Matthias", "Markus",  "Tobias", "Sören",   "Björn",    "Jan",   "Lukas",
    "Felix",  "Jonas",    "Paul",    "David",  "Daniel",  "Simon",    "André", "René",
};
const char* const kLastNames[] = {
    "Müller",   "Schmidt",  "Schneider", "Fischer",    "Weber",   "Meyer",   "Wagner",   "Becker",
    "Schulz",   "Hoffmann", "Schäfer",   "Koch",       "Bauer",   "Richter", "Klein",    "Wolf",
    "Schröder", "Neumann",  "Schwarz",   "Zimmermann", "Braun",   "Krüger",  "Hofmann",  "Hartmann",
    "Lange",    "Schmitt",  "Werner",    "Schmitz",    "Krause",  "Meier",   "Lehmann",  "Schmid",
    "Schulze",  "Maier",    "Köhler",    "Herrmann",   "König",   "Walter",  "Mayer",    "Huber",
    "Kaiser",   "Fuchs",    "Peters",    "Lang",       "Scholz",  "Möller",  "Weiß",     "Jung",
    "Hahn",     "Schubert", "Vogel",     "Friedrich",  "Keller",  "Günther", "Frank",    "Berger",
    "Winkler",  "Roth",     "Beck",      "Lorenz",     "Baumann", "Franke",  "Albrecht", "Schuster",
};

void writeFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void appendRecord(Bytes& file, const Bytes& record) {
    file.insert(file.end(), record.begin(), record.end());
}

// The large data directory, written once per process into a temporary folder that is removed
// at exit.
class LargeDirectory {
public:
    LargeDirectory() {
        std::string pattern = (fs::temp_directory_path() / "zelvo-bench-load-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        dir_ = pattern;
        generate();
    }
    ~LargeDirectory() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }
    fs::path settingsFile() const { return dir_ / "zelvod.INI"; }

private:
    void generate() {
        std::mt19937 rng(20261201);
        const auto pick = [&](std::size_t n) {
            return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
        };
        const auto key = [&](std::size_t n) { return static_cast<std::uint16_t>(1 + pick(n)); };

        Bytes circuits;
        for (std::size_t i = 0; i < kCircuits; ++i) {
            NameRecord r{"Kreis NRW " + std::to_string(i + 1),
                         static_cast<std::uint16_t>(30001 + i)};
            appendRecord(circuits, r.toBytes());
        }
        writeFile(dir_ / "circuit.dat", circuits);
        Bytes hosts;
        for (std::size_t i = 0; i < kHosts; ++i) {
            NameRecord r{std::string("Familie ") + kLastNames[i % std::size(kLastNames)] + " " +
                             std::to_string(i),
                         static_cast<std::uint16_t>(30001 + i)};
            appendRecord(hosts, r.toBytes());
        }
        writeFile(dir_ / "hospital.dat", hosts);

        Bytes cong(CongregationRecord::kSize, 0);
        for (std::size_t s = 1; s <= kCongregations; ++s) {
            CongregationRecord r;
            r.name = std::string(s % 3 == 0   ? "Köln-"
                                 : s % 3 == 1 ? "Düsseldorf-"
                                              : "Bonn-") +
                     kLastNames[pick(std::size(kLastNames))] + "straße " + std::to_string(s);
            r.address1 = "Königsweg " + std::to_string(s);
            r.address2 = "5" + std::to_string(3000 + s) + " Bonn";
            r.phone1 = "0228 " + std::to_string(100000 + s);
            r.meetingTimeOdd = "10:00";
            r.meetingTimeEven = "17:30";
            r.key = static_cast<std::uint16_t>(s);
            r.circuitKey = static_cast<std::uint16_t>(30001 + pick(kCircuits));
            r.eldersCoordinatorKey = key(kBrothers);
            r.secretaryKey = key(kBrothers);
            r.talkCoordinatorKey = key(kBrothers);
            r.weekdayOdd = static_cast<std::uint8_t>(pick(7));
            r.weekdayEven = static_cast<std::uint8_t>(pick(7));
            appendRecord(cong, r.toBytes());
        }
        writeFile(dir_ / "cong.dat", cong);

        Bytes speakers(SpeakerRecord::kSize, 0);
        Bytes contacts;
        for (std::size_t s = 1; s <= kBrothers; ++s) {
            SpeakerRecord r;
            r.firstName = kFirstNames[pick(std::size(kFirstNames))];
            r.lastName = kLastNames[pick(std::size(kLastNames))];
            r.address1 = "Rheinstraße " + std::to_string(s % 200);
            r.address2 = "53225 Bonn";
            r.phone = "0228 " + std::to_string(200000 + s);
            for (int t = 0; t < 6; ++t) {
                r.talks.set(static_cast<int>(1 + pick(194)));
            }
            r.status = static_cast<std::uint8_t>(1 + pick(2));
            r.key = static_cast<std::uint16_t>(s);
            r.congregationKey = s <= kOwnBrothers ? 1 : key(kCongregations);
            r.duties =
                s <= kOwnBrothers ? static_cast<std::uint8_t>(kDutyOutgoing | kDutyChairman) : 0;
            if (s % 4 == 0) {
                ContactRecord c;
                c.key = r.key;
                c.mobile = "0170 " + std::to_string(s);
                c.email = "bruder" + std::to_string(s) + "@example.org";
                appendRecord(contacts, c.toBytes());
                r.contactSlot = static_cast<std::uint16_t>(contacts.size() / ContactRecord::kSize);
            }
            appendRecord(speakers, r.toBytes());
        }
        writeFile(dir_ / "speakers.dat", speakers);
        writeFile(dir_ / "xtend.dat", contacts);

        Bytes talks;
        for (int n = 1; n <= 256; ++n) {
            appendRecord(talks, TalkCatalogue::defaultRecord(n).toBytes());
        }
        writeFile(dir_ / "talk.dat", talks);
        Bytes topics;
        for (std::size_t i = 0; i < kTopics; ++i) {
            TopicRecord t{"Themenbereich " + std::to_string(i + 1),
                          static_cast<std::uint16_t>(i + 1)};
            appendRecord(topics, t.toBytes());
        }
        writeFile(dir_ / "topic.dat", topics);

        Bytes history;
        for (unsigned p = 0; p < WeekTable::kWeeks; ++p) {
            WeekRecord w;
            w.weekNumber = static_cast<std::uint16_t>(kFirstWeekHeld + p + 1);
            w.speaker = key(kBrothers);
            w.talk = static_cast<std::uint16_t>(1 + pick(194));
            w.congregation = key(kCongregations);
            w.requested = 1;
            w.confirmed = 1;
            w.chairman = key(kOwnBrothers);
            w.reader = key(kOwnBrothers);
            w.host = static_cast<std::uint16_t>(30001 + pick(kHosts));
            w.flags = kWeekHasData;
            for (std::size_t o = 0; o < 2; ++o) {
                w.outSpeaker[o] = key(kOwnBrothers);
                w.outCongregation[o] = key(kCongregations);
                w.outTalk[o] = static_cast<std::uint16_t>(1 + pick(194));
            }
            appendRecord(history, w.toBytes());
        }
        writeFile(dir_ / "history.dat", history);

        std::set<std::pair<std::uint16_t, std::uint16_t>> seen;
        Bytes blackout;
        while (seen.size() < kMarks) {
            UnavailabilityMark m;
            m.key = key(kBrothers);
            m.weekNumber = static_cast<std::uint16_t>(kCurrentWeek + pick(300));
            if (seen.emplace(m.key, m.weekNumber).second) {
                appendRecord(blackout, m.toBytes());
            }
        }
        writeFile(dir_ / "blackout.dat", blackout);

        Bytes special;
        for (std::size_t i = 0; i < kSpecialEvents; ++i) {
            SpecialEventRecord e;
            e.weekIndex = static_cast<std::uint16_t>(kFirstWeekHeld + 6 * i);
            e.flags = i % 2 == 0 ? kWeekConvention : kWeekServiceWeek | kWeekChairmanPlanned;
            e.text = i % 2 == 0 ? "Regionaler Kongress" : "Besuch des Kreisaufsehers";
            e.topic = "Wachsam bleiben";
            appendRecord(special, e.toBytes());
        }
        writeFile(dir_ / "special.dat", special);

        WishList wish;
        for (int t : {3, 12, 44, 101, 150}) {
            wish.wanted.set(t);
        }
        wish.highPriority.set(12);
        writeFile(dir_ / "wishlist.dat", wish.toBytes());

        std::ofstream ini(settingsFile(), std::ios::binary);
        ini << "[Congregation]\r\nNumber=1\r\n[Versammlung]\r\nBewirtung=1\r\n";
    }

    fs::path dir_;
};

const LargeDirectory& largeDirectory() {
    static const LargeDirectory dir;
    return dir;
}

std::size_t loadOnce(const LargeDirectory& d) {
    zelvo::platform::DefaultAnswerPrompt prompt;
    const zelvo::platform::FixedClock clock(kToday);
    CZvDoc doc(d.dir(), d.settingsFile(), prompt, clock);
    if (!doc.create()) {
        std::fprintf(stderr, "create() failed\n");
        std::exit(1);
    }
    return doc.brothers().size() + doc.congregations().size() + doc.unavailability().size();
}

void createDocument(benchmark::State& state) {
    const LargeDirectory& d = largeDirectory();
    std::size_t loaded = 0;
    for (auto _ : state) {
        loaded = loadOnce(d);
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["entries"] = static_cast<double>(loaded);
}
BENCHMARK(createDocument)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What reading the same files costs at the least: each one read whole with read(2).
void readFilesLikeCat(benchmark::State& state) {
    const LargeDirectory& d = largeDirectory();
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(d.dir())) {
        files.push_back(e.path());
    }
    std::vector<char> buffer(1 << 20);
    std::size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (const auto& f : files) {
            const int fd = ::open(f.c_str(), O_RDONLY);
            if (fd < 0) {
                state.SkipWithError("open failed");
                return;
            }
            for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) {
                total += static_cast<std::size_t>(n);
            }
            ::close(fd);
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["bytes"] = static_cast<double>(total);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(total));
}
BENCHMARK(readFilesLikeCat)->Unit(benchmark::kMillisecond);

// `cat` itself, once per iteration (the process start is included).
void catFiles(benchmark::State& state) {
    const LargeDirectory& d = largeDirectory();
    const std::string command = "cat '" + d.dir().string() + "'/* > /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("cat failed");
            return;
        }
    }
}
BENCHMARK(catFiles)->Unit(benchmark::kMillisecond);

// The peak resident set of this process so far, in KiB. VmHWM belongs to the process image,
// so a freshly started process does not inherit its parent's peak, as ru_maxrss does across
// posix_spawn and exec.
long peakRssKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Run in a fresh process: the peak resident set before and after one load, in KiB.
int memoryProbe(const char* dir) {
    zelvo::platform::DefaultAnswerPrompt prompt;
    const zelvo::platform::FixedClock clock(kToday);
    const long before = peakRssKiB();
    CZvDoc doc(dir, fs::path(dir) / "zelvod.INI", prompt, clock);
    if (!doc.create()) {
        return 1;
    }
    std::printf("%ld %ld\n", before, peakRssKiB());
    return 0;
}

// The peak memory of a load, measured in a child process so that the benchmark's own
// allocations (and the generated files' buffers) do not count.
void peakMemoryOfLoad(benchmark::State& state) {
    const LargeDirectory& d = largeDirectory();
    long before = 0;
    long after = 0;
    for (auto _ : state) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) {
            state.SkipWithError("pipe failed");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        std::string self = fs::read_symlink("/proc/self/exe").string();
        std::string flag = "--zelvo-memory-probe";
        std::string dir = d.dir().string();
        char* argv[] = {self.data(), flag.data(), dir.data(), nullptr};
        pid_t pid = 0;
        const int rc = ::posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        std::string out;
        char buf[256];
        for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) {
            out.append(buf, static_cast<std::size_t>(n));
        }
        ::close(pipeFds[0]);
        int status = 0;
        if (rc != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0 || std::sscanf(out.c_str(), "%ld %ld", &before, &after) != 2) {
            state.SkipWithError("memory probe failed");
            return;
        }
    }
    state.counters["peakRSS_MiB"] = static_cast<double>(after) / 1024.0;
    state.counters["baseRSS_MiB"] = static_cast<double>(before) / 1024.0;
    state.counters["growth_MiB"] = static_cast<double>(after - before) / 1024.0;
}
BENCHMARK(peakMemoryOfLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--zelvo-memory-probe") {
        return memoryProbe(argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
