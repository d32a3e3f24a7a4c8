#pragma once
// The fixed-size records of the data files. Each reads and writes every field at its stated
// offset; reserved areas are carried along unchanged so that a record written back is the
// record that was read. `fromBytes` accepts a short span (the missing bytes read as zero).
#include <array>
#include <cstdint>
#include <string>

#include "data/bytes.hpp"
#include "data/talk_set.hpp"

namespace zelvo::data {

// One record of "cong.dat" (slot s at byte 256 * s; slot 0 reserved).
struct CongregationRecord {
    static constexpr std::size_t kSize = 256;
    std::string name;           // 0, 50
    std::string address1;       // 50, 41
    std::string address2;       // 91, 41
    std::string phone1;         // 132, 16
    std::string phone2;         // 148, 16
    std::string meetingTimeOdd; // 164, 10
    std::uint16_t key = 0;      // 174
    std::array<std::uint8_t, 2> reserved176{};
    std::uint16_t circuitKey = 0; // 178
    std::array<std::uint8_t, 2> reserved180{};
    std::uint16_t eldersCoordinatorKey = 0; // 182
    std::uint16_t secretaryKey = 0;         // 184
    std::uint16_t talkCoordinatorKey = 0;   // 186
    std::string meetingTimeEven;            // 188, 10
    std::string mapFile;                    // 198, 28
    std::uint8_t weekdayOdd = 0;            // 226: 1-6 Monday-Saturday, 0 Sunday
    std::uint8_t weekdayEven = 0;           // 227
    std::array<std::uint8_t, 28> reserved228{};

    static CongregationRecord fromBytes(ByteSpan b);
    Bytes toBytes() const;
    bool operator==(const CongregationRecord&) const = default;
};

// Duty bits of a speaker record (byte 201).
inline constexpr std::uint8_t kDutyOutgoing = 0x02;
inline constexpr std::uint8_t kDutyChairman = 0x04;
inline constexpr std::uint8_t kDutyReader = 0x10;
// Status bits (byte 200).
inline constexpr std::uint8_t kStatusAppointmentMask = 0x03; // 2 elder, 1 ministerial servant
inline constexpr std::uint8_t kStatusSuspended = 0x20;

// One record of "speakers.dat" (slot s at byte 256 * s; slot 0 reserved).
struct SpeakerRecord {
    static constexpr std::size_t kSize = 256;
    std::string firstName; // 0, 20
    std::string lastName;  // 20, 20
    std::string address1;  // 40, 40 (may fill the field without NUL)
    std::string address2;  // 80, 40
    std::string phone;     // 120, 16
    TalkSet talks;         // 136, 32
    std::array<std::uint8_t, 32> reserved168{};
    std::uint8_t status = 0;           // 200
    std::uint8_t duties = 0;           // 201
    std::uint16_t congregationKey = 0; // 202
    std::uint16_t key = 0;             // 204
    std::uint16_t contactSlot = 0;     // 206
    std::array<std::uint8_t, 48> reserved208{};

    static SpeakerRecord fromBytes(ByteSpan b);
    Bytes toBytes() const;
    bool operator==(const SpeakerRecord&) const = default;
};

// What the brother table keeps of a speaker record, decoded without the address and phone
// texts it does not keep. Only for filling table entries: a record is written back from the
// whole SpeakerRecord read again from its slot, never from these fields.
struct SpeakerTableFields {
    std::string firstName;
    std::string lastName;
    TalkSet talks;
    std::uint8_t status = 0;
    std::uint16_t congregationKey = 0;
    std::uint16_t key = 0;
    std::uint16_t contactSlot = 0;

    static SpeakerTableFields fromBytes(ByteSpan b);
};

// One record of "xtend.dat" (slots from 1; slot s at byte 128 * (s - 1)).
struct ContactRecord {
    static constexpr std::size_t kSize = 128;
    std::uint16_t key = 0;     // 0: the brother it belongs to; 0 = free
    std::string businessPhone; // 2, 16
    std::string mobile;        // 18, 16
    std::string email;         // 34, 48
    std::string remark;        // 82, 46

    static ContactRecord fromBytes(ByteSpan b);
    Bytes toBytes() const;
    // Needed when any of the four texts is non-blank after trimming.
    bool needed() const;
    bool operator==(const ContactRecord&) const = default;
};

// One record of "talk.dat" (talk i in record i - 1).
struct TalkRecord {
    static constexpr std::size_t kSize = 154;
    static constexpr std::size_t kTopicSlots = 26;
    std::string title;                               // 0, 93
    std::string label;                               // 93, 7
    std::uint16_t number = 0;                        // 100
    std::array<std::uint16_t, kTopicSlots> topics{}; // 102

    static TalkRecord fromBytes(ByteSpan b);
    Bytes toBytes() const;
    bool operator==(const TalkRecord&) const = default;
};

// One record of "topic.dat".
struct TopicRecord {
    static constexpr std::size_t kSize = 48;
    std::string name;      // 0, 46
    std::uint16_t key = 0; // 46

    static TopicRecord fromBytes(ByteSpan b);
    Bytes toBytes() const;
    bool operator==(const TopicRecord&) const = default;
};

// Week flags.
inline constexpr std::uint16_t kWeekHasData = 0x01;
inline constexpr std::uint16_t kWeekConvention = 0x02;
inline constexpr std::uint16_t kWeekServiceWeek = 0x04;
inline constexpr std::uint16_t kWeekOtherEvent = 0x08;
inline constexpr std::uint16_t kWeekChairmanPlanned = 0x10;
inline constexpr std::uint16_t kWeekHospitalityPlanned = 0x20;
inline constexpr std::uint16_t kWeekReaderPlanned = 0x40;

// One week of the schedule; also the record of "history.dat".
struct WeekRecord {
    static constexpr std::size_t kSize = 64;
    static constexpr std::size_t kOutgoingSlots = 6;
    std::uint16_t weekNumber = 0;   // 0
    std::uint16_t speaker = 0;      // 2
    std::uint16_t talk = 0;         // 4
    std::uint16_t congregation = 0; // 6
    std::uint16_t requested = 0;    // 8
    std::uint16_t confirmed = 0;    // 10
    std::uint16_t reminded = 0;     // 12
    std::uint16_t chairman = 0;     // 14
    std::uint16_t reader = 0;       // 16
    std::uint16_t host = 0;         // 18
    std::uint16_t flags = 0;        // 20
    std::array<std::uint8_t, 6> reserved22{};
    std::array<std::uint16_t, kOutgoingSlots> outSpeaker{};      // 28
    std::array<std::uint16_t, kOutgoingSlots> outCongregation{}; // 40
    std::array<std::uint16_t, kOutgoingSlots> outTalk{};         // 52

    static WeekRecord fromBytes(ByteSpan b);
    Bytes toBytes() const;
    bool operator==(const WeekRecord&) const = default;
};

// One record of "blackout.dat".
struct UnavailabilityMark {
    static constexpr std::size_t kSize = 8;
    std::uint16_t key = 0;        // 0: brother key; 0 = free
    std::uint16_t weekNumber = 0; // 2
    std::array<std::uint8_t, 4> reserved4{};

    static UnavailabilityMark fromBytes(ByteSpan b);
    Bytes toBytes() const;
    bool operator==(const UnavailabilityMark&) const = default;
};

// One record of "special.dat".
struct SpecialEventRecord {
    static constexpr std::size_t kSize = 144;
    std::uint16_t weekIndex = 0; // 0
    std::uint16_t flags = 0;     // 2: week flag bits 1-6
    std::string text;            // 4, 40
    std::string topic;           // 44, 100

    static SpecialEventRecord fromBytes(ByteSpan b);
    Bytes toBytes() const;
    bool operator==(const SpecialEventRecord&) const = default;
};

// "wishlist.dat": one block of three talk sets.
struct WishList {
    static constexpr std::size_t kSize = 96;
    TalkSet wanted;       // 0
    TalkSet highPriority; // 32
    TalkSet lowPriority;  // 64

    static WishList fromBytes(ByteSpan b);
    Bytes toBytes() const;
    // 1 high, 2 medium, 3 low; 1178 + priority is the string id of its name.
    int priority(int talk) const;
    bool operator==(const WishList&) const = default;
};

// One record of "circuit.dat" or "hospital.dat".
struct NameRecord {
    static constexpr std::size_t kSize = 32;
    std::string name;      // 0, 30
    std::uint16_t key = 0; // 30

    static NameRecord fromBytes(ByteSpan b);
    Bytes toBytes() const;
    bool operator==(const NameRecord&) const = default;
};
using CircuitRecord = NameRecord;
using HostRecord = NameRecord;

} // namespace zelvo::data
