#pragma once
// Duties of the planning folder's home brothers and more hosts, for the rotation tests.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "data/czv_doc.hpp"
#include "data/name_taken.hpp"
#include "data/records.hpp"
#include "planning_fixture.hpp"

namespace zelvo::testing {

// Gives each brother the duty bits (0x02 outgoing, 0x04 chairman, 0x10 reader) in the home
// brother list; the list's order is the brother table's: Groß, Müller, Weiß.
inline void giveDuties(data::CZvDoc& doc, std::initializer_list<std::uint16_t> keys,
                       std::uint16_t mask) {
    for (const std::uint16_t key : keys) {
        const int at = doc.homeBrothers().find(key);
        if (at > 0) {
            doc.homeBrothers().at(static_cast<std::size_t>(at - 1)).duties |= mask;
        }
    }
}

// Adds a host under the next free key and returns it.
inline std::uint16_t addHost(PlanningDoc& p, const std::string& name) {
    data::NameRecord record;
    record.name = name;
    p.doc().hosts().add(record, &p.prompt(), p.doc().collation());
    const int at = p.doc().hosts().findByName(name, false, data::kLookupOnly, nullptr);
    return at > 0 ? p.doc().hosts().at(static_cast<std::size_t>(at - 1)).key : 0;
}

} // namespace zelvo::testing
