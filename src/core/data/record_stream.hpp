#pragma once
// Reading a record file from start to end in blocks, so that a damaged file of any size costs
// one block of memory rather than its whole size. The loaders of the tables rewritten whole
// ("history.dat", "blackout.dat", "special.dat", "talk.dat", "topic.dat", the circuits and
// hosts) read through this.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "data/bytes.hpp"
#include "data/load_report.hpp"

namespace zelvo::data {

class DataFiles;

struct RecordStream {
    std::size_t whole = 0; // whole records in the file, read or not
    Bytes partial;         // the bytes of a partial last record (read only when reached)
    bool stopped = false;  // the visitor ended the reading early
    // Whole records plus a partial last one.
    std::size_t records() const { return whole + (partial.empty() ? 0 : 1); }
};

// Calls `visit(index, record)` for each whole record of `name` in file order until it returns
// false. Nothing when the file is missing, not a file or cannot be opened.
std::optional<RecordStream> forEachRecord(const DataFiles& files, const std::string& name,
                                          std::size_t recordSize,
                                          const std::function<bool(std::size_t, ByteSpan)>& visit);

// The same a block at a time: `visit(firstIndex, records)` gets whole records only, so that
// a loader can look ahead within the block.
std::optional<RecordStream> forEachBlock(const DataFiles& files, const std::string& name,
                                         std::size_t recordSize,
                                         const std::function<bool(std::size_t, ByteSpan)>& visit);

// The end of a whole-file table's load: the records read and kept, and a partial last record,
// which such a table drops (its own fields may be cut short).
void recordLoadEnd(const RecordStream& read, std::size_t kept, LoadRecorder& rec);

} // namespace zelvo::data
