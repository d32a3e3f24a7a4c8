// A backup writes every data file and the settings file into a new set and removes the oldest
// sets beyond four. The large data set (40,000 brothers, 60,000 unavailability marks) must be
// backed up in well under a second; the bytes of each set are reported beside the time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/data_files.hpp"
#include "data_set.hpp"
#include "exchange/backup.hpp"

namespace {

namespace fs = std::filesystem;
using zelvo::bench::DataSet;
using zelvo::bench::DataSetSize;
using zelvo::bench::kFixture;
using zelvo::bench::kLarge;

// A distinct minute for each set, so that no backup meets a set of its own minute.
zelvo::exchange::BackupTime minuteNumber(long n) {
    return {{2026, 1 + static_cast<int>((n / (24 * 60 * 28)) % 12),
             1 + static_cast<int>((n / (24 * 60)) % 28)},
            static_cast<int>((n / 60) % 24),
            static_cast<int>(n % 60)};
}

void backup(benchmark::State& state, const DataSetSize& size) {
    const DataSet data(size);
    std::string pattern = (fs::temp_directory_path() / "zelvo-bench-sets-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    const fs::path sets = pattern;
    zelvo::data::DataFiles files(data.dir(), nullptr);
    const zelvo::exchange::BackupSource source{files, data.settingsFile(), {}};
    long n = 0;
    for (auto _ : state) {
        const auto r = zelvo::exchange::writeBackup(source, sets, minuteNumber(n++));
        if (!r.done()) {
            state.SkipWithError("backup failed");
            break;
        }
        benchmark::DoNotOptimize(r.copied.size());
    }
    const auto bytes = static_cast<double>(zelvo::exchange::backupSize(source));
    state.counters["set_bytes"] = bytes;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
    std::error_code ec;
    fs::remove_all(sets, ec);
}

void BM_BackupFixture(benchmark::State& state) {
    backup(state, kFixture);
}
void BM_BackupLarge(benchmark::State& state) {
    backup(state, kLarge);
}

BENCHMARK(BM_BackupFixture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackupLarge)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
