// The map-picture names of the congregation file: the input is "cong.dat". Every record's
// map-picture name becomes the file names it is looked up under, none of them may leave the
// data folder, and the pictures found are files of the folder. A second pass takes the raw input as
// such a name, for bytes no record decodes to.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "data/congregation_table.hpp"
#include "data/data_files.hpp"
#include "data/file_name_forms.hpp"
#include "data/file_system.hpp"
#include "text/name_compare.hpp"

namespace {

namespace data = zelvo::data;
namespace fs = std::filesystem;

// A folder that is nowhere on disk: the lookups find only what is in memory.
const fs::path kDirectory = "/nonexistent/zelvo-fuzz-maps";

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

void checkSpellings(std::string_view name) {
    const auto spellings = data::nameSpellings(kDirectory, name);
    check(spellings.size() <= 2);
    for (const fs::path& p : spellings) {
        check(p.parent_path() == kDirectory);
        check(p.has_filename() && p.filename() != "." && p.filename() != "..");
        check(p.lexically_normal() == p);
    }
    if (spellings.size() == 2) {
        check(spellings[0] != spellings[1]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static data::MemoryFileSystem memory;
    memory.clear();
    data::DataFiles files(kDirectory, nullptr, memory);
    memory.put(kDirectory / data::CongregationTable::fileName(), data::Bytes(bytes, bytes + size));
    // Pictures the seed records name, one under its code page 1252 name as Windows left it.
    memory.put(kDirectory / "Karte Bonn.jpg", data::Bytes(3, 'x'));
    memory.put(kDirectory / "K\xF6nigsweg.png", data::Bytes(5, 'y'));

    const zelvo::text::NameCollation collation;
    data::CongregationTable table(files);
    table.load(data::CongregationTable::capacityFor(size), collation);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto stored = table.readRecord(i);
        checkSpellings(stored.record.mapFile);
    }
    // What is found is a file of the data folder, each once: the congregation file itself when
    // a record names it, the pictures beside it under either spelling.
    const auto pictures = table.mapPictures();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        check(pictures[i].parent_path() == kDirectory && memory.find(pictures[i]) != nullptr);
        for (std::size_t j = 0; j < i; ++j) {
            check(pictures[j] != pictures[i]);
        }
    }
    checkSpellings(std::string_view(reinterpret_cast<const char*>(bytes), size));
    return 0;
}
