// The document's start on an arbitrary data directory: every data file the start reads (and
// the older ones it converts or renames) can be in the input, packed as file_pack.hpp says,
// after one byte that picks the program's language. The start must not crash, and the data
// check must be able to walk whatever was kept. The files live in memory: no folder, no fsync.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/czv_doc.hpp"
#include "data/data_check.hpp"
#include "data/file_system.hpp"
#include "file_pack.hpp"
#include "platform/clock.hpp"
#include "platform/prompt.hpp"
#include "text/strings.hpp"

namespace {

namespace data = zelvo::data;

// Languages whose start differs: the default, brothers by first name, the Italian speaker file,
// the Haitian-Creole file names.
const std::string& languageFor(std::uint8_t choice) {
    static const std::string tags[] = {zelvo::text::str(1198), "ptg", "italian", "HT"};
    return tags[choice % 4];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static data::MemoryFileSystem memory;
    // A folder that is nowhere on disk, so that what still looks at the disk finds nothing.
    static const std::filesystem::path dir = "/nonexistent/zelvo-fuzz-data";
    memory.clear();
    for (auto& file : zelvo::fuzz::unpackFiles(bytes + 1, size - 1)) {
        memory.put(dir / std::filesystem::u8path(file.name), std::move(file.bytes));
    }

    zelvo::platform::DefaultAnswerPrompt prompt;
    const zelvo::platform::FixedClock clock({2026, 12, 18});
    data::CZvDoc doc(dir, memory, dir / "zelvo.INI", prompt, clock, languageFor(bytes[0]));
    if (doc.create()) {
        (void)data::danglingKeys(doc);
        for (std::size_t i = 0; i < doc.brothers().size(); ++i) {
            (void)doc.brothers().displayName(i, true);
        }
    }
    return 0;
}
