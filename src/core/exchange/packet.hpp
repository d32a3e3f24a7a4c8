#pragma once
// Congregation packets (".c1d"): one congregation and those of its brothers who give talks, as
// records of 384 bytes with no header and no trailer. Record 0 is the congregation, every
// further record one brother. The packet is also built in memory (the CSV import makes one) and
// handed to the same import dialog, so the in-memory form is the unit both sides share.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/bytes.hpp"
#include "data/talk_set.hpp"

namespace zelvo::exchange {

inline constexpr std::size_t kPacketRecordSize = 384;
// Brother keys are 16-bit with 0 reserved, so no data folder can take more brothers than this
// from one packet; a longer file is someone else's file, not a packet.
inline constexpr std::size_t kMaxPacketRecords = 0xFFFF;
inline constexpr std::uintmax_t kMaxPacketBytes =
    std::uintmax_t{kMaxPacketRecords} * kPacketRecordSize + (kPacketRecordSize - 1);

// Officer bits of a packet brother's duty byte.
inline constexpr std::uint8_t kPacketEldersCoordinator = 0x20;
inline constexpr std::uint8_t kPacketTalkCoordinator = 0x40;
inline constexpr std::uint8_t kPacketSecretary = 0x80;
inline constexpr std::uint8_t kPacketDutyBits = 0x1F;
inline constexpr std::size_t kPacketWeekSlots = 10;

struct PacketHeader {
    std::string name;            // 0, 70 (at most 49 characters)
    std::string address1;        // 70, 41
    std::string address2;        // 111, 41
    std::string phone1;          // 152, 16
    std::string phone2;          // 168, 16
    std::string meetingTimeOdd;  // 314, 10
    std::string meetingTimeEven; // 324, 10
    std::string circuitName;     // 334, 30

    static PacketHeader fromBytes(data::ByteSpan b);
    data::Bytes toBytes() const;
    bool operator==(const PacketHeader&) const = default;
};

struct PacketBrother {
    std::string firstName;                               // 0, 50
    std::string lastName;                                // 50, 20
    std::string address1;                                // 70, 41
    std::string address2;                                // 111, 41
    std::string phone;                                   // 152, 16
    std::string businessPhone;                           // 168, 16
    std::string mobile;                                  // 184, 16
    std::string email;                                   // 200, 48
    data::TalkSet talks;                                 // 248, 32
    std::uint8_t status = 0;                             // 312
    std::uint8_t duties = 0;                             // 313: duty bits 0-4, officer bits 5-7
    std::array<std::uint16_t, kPacketWeekSlots> weeks{}; // 364: week numbers, 0 = none

    static PacketBrother fromBytes(data::ByteSpan b);
    data::Bytes toBytes() const;
    bool operator==(const PacketBrother&) const = default;
};

struct CongregationPacket {
    PacketHeader header;
    std::vector<PacketBrother> brothers;
    // False for a packet without records (an empty or unreadable file): nothing to import.
    bool hasHeader = false;

    bool operator==(const CongregationPacket&) const = default;
};

// The packet in `bytes`: as many whole records as there are (a partial last record is
// ignored); shorter than one record gives a packet without header.
CongregationPacket parsePacket(data::ByteSpan bytes);
// The file's bytes, record after record.
data::Bytes packetBytes(const CongregationPacket& packet);

struct PacketFile {
    CongregationPacket packet;
    // Set when the file was refused (too large to be a packet); the packet is then empty.
    std::string refusal;
};

// Reads a packet file. A file that cannot be opened counts as a packet without records; a file
// larger than any packet can be is refused without reading it.
PacketFile readPacketFile(const std::filesystem::path& path);

// The file name of a congregation's packet: its name and ".c1d". A name comes from other
// people's packets and lists, so whatever could lead out of the data folder or name a hidden
// file there is replaced by "_": "/", "\", NUL and other control characters, the characters
// other desktops refuse in file names, a leading ".", a "." after a ".". Letters such as
// umlauts stay. An empty name gives "_".
std::string packetFileName(std::string_view congregationName);
// The same name without an extension, for other files named after people or congregations.
std::string safeFileStem(std::string_view name);

} // namespace zelvo::exchange
