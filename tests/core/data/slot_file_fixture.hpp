#pragma once
// Small builders for the slot-keyed data files ("cong.dat", "speakers.dat", "xtend.dat") of
// the table and document tests, and the fixture of the tables' tests.
#include <cstdint>
#include <string>
#include <vector>

#include "data/bytes.hpp"
#include "data/load_report.hpp"
#include "data/records.hpp"
#include "support/data_dir_test.hpp"

namespace zelvo::testing {

// Records laid one after the other; slot 0 is the first element.
inline data::Bytes concat(const std::vector<data::Bytes>& records) {
    data::Bytes out;
    for (const auto& r : records) {
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}

inline data::Bytes zeros(std::size_t n) {
    return data::Bytes(n, 0);
}

inline data::CongregationRecord congregation(std::uint16_t key, const std::string& name) {
    data::CongregationRecord r;
    r.key = key;
    r.name = name;
    return r;
}

inline data::SpeakerRecord speaker(std::uint16_t key, const std::string& first,
                                   const std::string& last, std::uint16_t congregationKey = 0) {
    data::SpeakerRecord r;
    r.key = key;
    r.firstName = first;
    r.lastName = last;
    r.congregationKey = congregationKey;
    return r;
}

// "cong.dat" with the reserved zero slot followed by the given records.
inline data::Bytes congFile(const std::vector<data::CongregationRecord>& records) {
    std::vector<data::Bytes> all{zeros(data::CongregationRecord::kSize)};
    for (const auto& r : records) {
        all.push_back(r.toBytes());
    }
    return concat(all);
}

// "speakers.dat" with the reserved zero slot followed by the given records.
inline data::Bytes speakerFile(const std::vector<data::SpeakerRecord>& records) {
    std::vector<data::Bytes> all{zeros(data::SpeakerRecord::kSize)};
    for (const auto& r : records) {
        all.push_back(r.toBytes());
    }
    return concat(all);
}

// The bytes of slot s of a file of fixed-size records.
inline data::Bytes slotBytes(const std::vector<std::uint8_t>& file, std::size_t size,
                             std::size_t slot) {
    if ((slot + 1) * size > file.size()) {
        return {};
    }
    return data::Bytes(file.begin() + static_cast<std::ptrdiff_t>(slot * size),
                       file.begin() + static_cast<std::ptrdiff_t>((slot + 1) * size));
}

// A slot-keyed table (CongregationTable, BrotherTable) over the test's data directory.
template <class Table> class SlotTableTest : public DataDirTest {
protected:
    // The table loaded from whatever the test has put into the directory.
    Table loaded(std::size_t capacity = 305) {
        Table t(files);
        t.load(capacity, collation, &report);
        return t;
    }

    data::LoadReport report;
};

} // namespace zelvo::testing
