#pragma once
// The export of a congregation's packet into the data folder, with the message that tells the
// user which file to send.
#include <cstdint>
#include <optional>
#include <string>

#include "data/bytes.hpp"
#include "exchange/packet.hpp"

namespace zelvo::data {
class CZvDoc;
}
namespace zelvo::platform {
class Prompt;
}

namespace zelvo::exchange {

// The packet of the congregation with the key: its record as the header, then each of its
// brothers who travels (he has a talk or is one of its officers; of the own congregation only
// outgoing speakers who are not suspended, and the officers). Nullopt for a key no congregation
// has, or whose stored record does not match the table.
std::optional<CongregationPacket> buildPacket(const data::CZvDoc& doc, std::uint16_t key);

struct PacketExport {
    CongregationPacket packet;
    std::string fileName; // in the data folder
    std::string message;  // what the user is told once the file is written
};

std::optional<PacketExport> preparePacketExport(const data::CZvDoc& doc, std::uint16_t key);

// Writes the packet file of the congregation into the data folder and shows the export
// message. A file that cannot be written yields no file and no message; false then (and for a
// key no congregation has).
bool exportPacket(data::CZvDoc& doc, std::uint16_t key, platform::Prompt& prompt);

} // namespace zelvo::exchange
