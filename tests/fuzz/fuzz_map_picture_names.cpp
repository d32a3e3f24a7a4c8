// The map-picture names of the congregation file: the input is "cong.dat". Every record's
// map-picture name becomes the file names it is looked up under, and none of them may leave
// the data folder. A second pass takes the raw input as such a name, for bytes no record
// decodes to.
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

// A folder that is nowhere on disk: the lookups find nothing.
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

    const zelvo::text::NameCollation collation;
    data::CongregationTable table(files);
    table.load(data::CongregationTable::capacityFor(size), collation);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto stored = table.readRecord(i);
        checkSpellings(stored.record.mapFile);
    }
    check(table.mapPictures().empty());
    checkSpellings(std::string_view(reinterpret_cast<const char*>(bytes), size));
    return 0;
}
