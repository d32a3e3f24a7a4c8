// The table loaders on arbitrary bytes: the first byte chooses the data file, the rest becomes
// its contents. Loading must not crash, and what was kept must survive a write and a second
// load unchanged, with nothing more dropped. The file lives in memory: no folder, no fsync.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/data_files.hpp"
#include "data/event_table.hpp"
#include "data/file_system.hpp"
#include "data/load_report.hpp"
#include "data/name_table.hpp"
#include "data/talk_catalogue.hpp"
#include "data/topic_table.hpp"
#include "data/unavailability_table.hpp"
#include "data/week_table.hpp"
#include "data/wish_list_file.hpp"
#include "text/name_compare.hpp"

namespace {

namespace data = zelvo::data;

constexpr unsigned kFirstWeek = 780;
constexpr unsigned kCurrentWeek = 1300;

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

data::MemoryFileSystem& memory() {
    static data::MemoryFileSystem files;
    return files;
}

// A folder that is nowhere on disk.
const std::filesystem::path kDirectory = "/nonexistent/zelvo-fuzz-tables";

void put(const std::string& name, const std::uint8_t* data, std::size_t size) {
    memory().clear();
    memory().put(kDirectory / name, data::Bytes(data, data + size));
}

bool nothingDropped(const data::LoadReport& report) {
    for (const auto& i : report.issues) {
        if (i.dropped) {
            return false;
        }
    }
    return true;
}

template <class Table> bool sameEntries(const Table& a, const Table& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(a.at(i) == b.at(i))) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const unsigned kind = bytes[0] % 8;
    const std::uint8_t* body = bytes + 1;
    const std::size_t length = size - 1;
    data::DataFiles files(kDirectory, nullptr, memory());
    const zelvo::text::NameCollation collation;
    data::LoadReport again;

    switch (kind) {
    case 0: {
        put(data::TalkCatalogue::fileName(), body, length);
        data::TalkCatalogue a, b;
        a.load(files);
        // The catalogue is always written whole, 256 records: without a whole record from the
        // input the round trip would only write and read the built-in defaults again, the same
        // on every run and most of a run's time.
        if (length < data::TalkRecord::kSize) {
            break;
        }
        check(a.write(files));
        b.load(files, &again);
        check(sameEntries(a, b) && again.issues.empty());
        break;
    }
    case 1: {
        put(data::TopicTable::fileName(), body, length);
        data::TopicTable a, b;
        a.setCapacity(length / 48 + 105);
        a.load(files, collation);
        if (a.empty()) {
            break;
        }
        check(a.write(files));
        b.setCapacity(a.capacity());
        b.load(files, collation, &again);
        check(sameEntries(a, b) && nothingDropped(again));
        break;
    }
    case 2:
    case 3: {
        data::NameTable a = kind == 2 ? data::NameTable::circuits() : data::NameTable::hosts();
        data::NameTable b = kind == 2 ? data::NameTable::circuits() : data::NameTable::hosts();
        put(a.fileName(), body, length);
        a.load(files, length / 32 + 55);
        if (a.empty()) {
            break;
        }
        check(a.write(files));
        b.load(files, a.capacity(), &again);
        check(sameEntries(a, b) && nothingDropped(again));
        break;
    }
    case 4: {
        put(data::WeekTable::fileName(), body, length);
        data::WeekTable a, b;
        a.load(files, kFirstWeek);
        check(a.write(files));
        b.load(files, kFirstWeek, &again);
        for (unsigned p = 0; p < data::WeekTable::kWeeks; ++p) {
            check(a.records()[p] == b.records()[p]);
        }
        check(nothingDropped(again));
        break;
    }
    case 5: {
        put(data::UnavailabilityTable::fileName(), body, length);
        data::UnavailabilityTable a, b;
        a.load(files, kCurrentWeek, length / 8 + 405);
        a.setChanged(true);
        check(a.write(files));
        b.load(files, kCurrentWeek, a.capacity(), &again);
        check(sameEntries(a, b) && nothingDropped(again));
        break;
    }
    case 6: {
        put(data::SpecialEventTable::fileName(), body, length);
        data::SpecialEventTable a, b;
        a.load(files, length / 144 + 105);
        check(a.write(files));
        b.load(files, a.capacity(), &again);
        check(sameEntries(a, b) && nothingDropped(again));
        break;
    }
    default: {
        put(data::wishListFileName(), body, length);
        const data::WishList a = data::loadWishList(files);
        check(data::writeWishList(files, a));
        check(data::loadWishList(files) == a);
        break;
    }
    }
    return 0;
}
