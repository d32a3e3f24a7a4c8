/*
 * Reads a file of fixed-size records front to back and hands whole records to a visitor.
 * forEachBlock does the reading and keeps the position; forEachRecord runs on top of it and cuts
 * each block into single records. Both return the counts and any partial last record, which a
 * loader then passes to recordLoadEnd.
 */
#include "data/record_stream.hpp"

#include <algorithm>
#include <string>

#include "data/data_files.hpp"

namespace zelvo::data {

namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

} // namespace

std::optional<RecordStream> forEachBlock(const DataFiles& files, const std::string& name,
                                         std::size_t recordSize,
                                         const std::function<bool(std::size_t, ByteSpan)>& visit) {
    // A folder of that name counts as missing.
    if (!files.exists(name)) {
        return std::nullopt;
    }
    // Rounded down to whole records, so that none straddles two blocks: 100-byte records give
    // 10485 * 100 = 1048500 bytes. A record larger than the block size still gets a block of one.
    // `recordSize` must not be 0.
    const std::size_t blockBytes = std::max<std::size_t>(1, kBlockBytes / recordSize) * recordSize;
    // A small file is read in one piece of its own size, not into a whole block.
    const std::uintmax_t size = files.sizeOf(name);
    RecordStream out;
    std::size_t index = 0;
    std::uintmax_t offset = 0;
    for (;;) {
        const std::uintmax_t left = size > offset ? size - offset : 0;
        const auto want = static_cast<std::size_t>(std::min<std::uintmax_t>(blockBytes, left));
        const auto block = files.readAt(name, offset, want);
        if (!block) {
            if (offset == 0) {
                return std::nullopt;
            }
            break; // gone while being read: what was read stands
        }
        const std::size_t n = block->size() / recordSize;
        if (n > 0 && !visit(index, ByteSpan(*block).first(n * recordSize))) {
            out.stopped = true;
            // After an early stop the counts come from the size taken at the start: 1000 bytes of
            // 300-byte records give 3 whole ones and a rest of 100.
            out.whole = static_cast<std::size_t>(size / recordSize);
            if (const std::size_t rest = size % recordSize; rest != 0) {
                out.partial.assign(rest, 0); // its contents were never reached
            }
            return out;
        }
        index += n;
        offset += std::uintmax_t{n} * recordSize;
        // A short block is the last one, and its leftover bytes are the partial record. A full
        // block leaves none over, being a multiple of the record size.
        if (block->size() < blockBytes) {
            out.partial.assign(block->begin() + static_cast<std::ptrdiff_t>(n * recordSize),
                               block->end());
            break;
        }
    }
    out.whole = index;
    return out;
}

std::optional<RecordStream> forEachRecord(const DataFiles& files, const std::string& name,
                                          std::size_t recordSize,
                                          const std::function<bool(std::size_t, ByteSpan)>& visit) {
    // `first + i` is the record's position in the file. A false from the visitor ends the block
    // loop too.
    return forEachBlock(files, name, recordSize, [&](std::size_t first, ByteSpan records) {
        for (std::size_t i = 0; i * recordSize < records.size(); ++i) {
            if (!visit(first + i, records.subspan(i * recordSize, recordSize))) {
                return false;
            }
        }
        return true;
    });
}

void recordLoadEnd(const RecordStream& read, std::size_t kept, LoadRecorder& rec) {
    // Positions count from 0, so after 5 whole records the partial one is record 5.
    if (!read.partial.empty()) {
        rec.dropped(read.whole,
                    "partial record of " + std::to_string(read.partial.size()) + " bytes");
    }
    rec.setRead(read.records());
    rec.setKept(kept);
}

} // namespace zelvo::data
