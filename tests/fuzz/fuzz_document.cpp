// The document's start on arbitrary congregation, speaker and contact files (and an old
// contact file to convert): the start must not crash, and the data check must be able to walk
// whatever was kept. The first three bytes split the rest into the four files.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/czv_doc.hpp"
#include "data/data_check.hpp"
#include "platform/clock.hpp"
#include "platform/prompt.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path& scratchDir() {
    static const fs::path dir = [] {
        auto p = fs::temp_directory_path() / ("zelvo-fuzz-doc-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return dir;
}

void put(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const fs::path& dir = scratchDir();
    for (const auto& entry : fs::directory_iterator(dir)) {
        fs::remove_all(entry.path());
    }
    const std::uint8_t* rest = data + 3;
    std::size_t left = size - 3;
    const char* names[] = {"cong.dat", "speakers.dat", "xtend.dat"};
    for (int i = 0; i < 3; ++i) {
        const std::size_t n = std::min<std::size_t>(left, std::size_t{data[i]} * 16);
        // A contact file of zero length lets the old one be converted.
        if (n > 0 || i != 2) {
            put(dir / names[i], rest, n);
        }
        rest += n;
        left -= n;
    }
    if (left > 0) {
        put(dir / "extend.dat", rest, left);
    }

    zelvo::platform::DefaultAnswerPrompt prompt;
    const zelvo::platform::FixedClock clock({2026, 12, 18});
    zelvo::data::CZvDoc doc(dir, dir / "fuzz.INI", prompt, clock);
    if (doc.create()) {
        (void)zelvo::data::danglingKeys(doc);
        for (std::size_t i = 0; i < doc.brothers().size(); ++i) {
            (void)doc.brothers().displayName(i, true);
        }
    }
    return 0;
}
