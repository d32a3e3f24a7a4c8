// The start of the program loads every data file. The large data set (1,500 congregations,
// 40,000 brothers, 1,000 weeks, 60,000 unavailability marks) must load in well under a fifth
// of a second on one core and in little memory. For scale, the time to merely read the same
// files is measured too, in the same run, and the peak memory of a load in a fresh process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data_set.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using zelvo::bench::DataSet;
using zelvo::bench::DataSetSize;
using zelvo::bench::kFixture;
using zelvo::bench::kLarge;
using zelvo::bench::kToday;
using zelvo::data::CZvDoc;

std::size_t loadOnce(const DataSet& d) {
    zelvo::platform::DefaultAnswerPrompt prompt;
    const zelvo::platform::FixedClock clock(kToday);
    CZvDoc doc(d.dir(), d.settingsFile(), prompt, clock);
    if (!doc.create()) {
        std::fprintf(stderr, "create() failed\n");
        std::exit(1);
    }
    return doc.brothers().size() + doc.congregations().size() + doc.unavailability().size();
}

// Reads every file of the folder whole with read(2), the least a load can cost; the bytes read.
std::size_t readAllFiles(const std::vector<fs::path>& files, std::vector<char>& buffer) {
    std::size_t total = 0;
    for (const auto& f : files) {
        const int fd = ::open(f.c_str(), O_RDONLY);
        if (fd < 0) {
            return 0;
        }
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) {
            total += static_cast<std::size_t>(n);
        }
        ::close(fd);
    }
    return total;
}

std::vector<fs::path> filesOf(const DataSet& d) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(d.dir())) {
        files.push_back(e.path());
    }
    return files;
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The whole load. Its counters give, from this same run, the load's mean time, the raw read's
// mean time (read between the loads, so both see the same page cache) and their ratio.
void createDocument(benchmark::State& state, const DataSetSize& size) {
    const DataSet& d = zelvo::bench::dataSet(size);
    const std::vector<fs::path> files = filesOf(d);
    std::vector<char> buffer(1 << 20);
    std::size_t loaded = 0;
    double loadMs = 0;
    double readMs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        loaded = loadOnce(d);
        loadMs += millisecondsSince(start);
        benchmark::DoNotOptimize(loaded);
        state.PauseTiming();
        const auto readStart = Clock::now();
        benchmark::DoNotOptimize(readAllFiles(files, buffer));
        readMs += millisecondsSince(readStart);
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["entries"] = static_cast<double>(loaded);
    state.counters["load_ms"] = loadMs / n;
    state.counters["read_ms"] = readMs / n;
    state.counters["x_read"] = readMs > 0 ? loadMs / readMs : 0;
}
BENCHMARK_CAPTURE(createDocument, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(createDocument, large, kLarge)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The brother sort of the load on its own: the table is sorted by the other name order each
// time, so that every sort starts from an order that is not its own.
void brotherSort(benchmark::State& state, const DataSetSize& size) {
    zelvo::bench::OpenDocument& d = zelvo::bench::openDocument(size);
    bool firstNameFirst = d.doc().brothers().firstNameFirst();
    for (auto _ : state) {
        firstNameFirst = !firstNameFirst;
        d.doc().setFirstNameFirst(firstNameFirst);
        benchmark::DoNotOptimize(d.doc().brothers().keyAt(0));
    }
    d.doc().setFirstNameFirst(false);
    state.counters["brothers"] = static_cast<double>(d.doc().brothers().size());
}
BENCHMARK_CAPTURE(brotherSort, large, kLarge)->Unit(benchmark::kMillisecond);

// What reading the same files costs at the least: each one read whole with read(2).
void readFilesLikeCat(benchmark::State& state, const DataSetSize& size) {
    const DataSet& d = zelvo::bench::dataSet(size);
    const std::vector<fs::path> files = filesOf(d);
    std::vector<char> buffer(1 << 20);
    std::size_t total = 0;
    for (auto _ : state) {
        total = readAllFiles(files, buffer);
        if (total == 0) {
            state.SkipWithError("open failed");
            return;
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["bytes"] = static_cast<double>(total);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(total));
}
BENCHMARK_CAPTURE(readFilesLikeCat, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readFilesLikeCat, large, kLarge)->Unit(benchmark::kMillisecond);

// `cat` itself, once per iteration (the process start is included).
void catFiles(benchmark::State& state, const DataSetSize& size) {
    const DataSet& d = zelvo::bench::dataSet(size);
    const std::string command = "cat '" + d.dir().string() + "'/* > /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("cat failed");
            return;
        }
    }
}
BENCHMARK_CAPTURE(catFiles, fixture, kFixture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(catFiles, large, kLarge)->Unit(benchmark::kMillisecond);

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
void peakMemoryOfLoad(benchmark::State& state, const DataSetSize& size) {
    const DataSet& d = zelvo::bench::dataSet(size);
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
BENCHMARK_CAPTURE(peakMemoryOfLoad, fixture, kFixture)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(peakMemoryOfLoad, large, kLarge)->Unit(benchmark::kMillisecond)->Iterations(3);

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
