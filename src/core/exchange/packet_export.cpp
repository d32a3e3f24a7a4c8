#include "exchange/packet_export.hpp"

#include "data/czv_doc.hpp"
#include "platform/prompt.hpp"
#include "text/strings.hpp"

namespace zelvo::exchange {

namespace {

constexpr std::string_view kOwnMessage =
    "Örtliche Versammlungsinformationen wurden in folgende Datei exportiert: \"%1\" located in "
    "your Zelvo directory.\n\nExportierte Daten inklusive Brüder, Vorträge, und "
    "Verfügbarkeit.\n\nDu kannst die Datei \"%1\" zum Vortragskoordinator senden, mit dem du "
    "Termine machen möchtest.";
constexpr std::string_view kOtherMessage =
    "%1 Versammlungsinformationen wurden in folgende Datei exportiert: \"\"%2.C1D\"\" located "
    "in your Zelvo\ndirectory.\n\nExportierte Daten inklusive Brüder, Vorträge, und "
    "Verfügbarkeit.";

std::uint8_t officerBits(const data::CongregationRecord& c, std::uint16_t key) {
    std::uint8_t bits = 0;
    if (c.eldersCoordinatorKey == key) {
        bits |= kPacketEldersCoordinator;
    }
    if (c.talkCoordinatorKey == key) {
        bits |= kPacketTalkCoordinator;
    }
    if (c.secretaryKey == key) {
        bits |= kPacketSecretary;
    }
    return bits;
}

} // namespace

std::optional<CongregationPacket> buildPacket(const data::CZvDoc& doc, std::uint16_t key) {
    const int found = doc.congregations().findByKey(key);
    if (found <= 0) {
        return std::nullopt;
    }
    const auto stored = doc.congregations().readRecord(static_cast<std::size_t>(found - 1));
    if (!stored.matches()) {
        return std::nullopt;
    }
    const data::CongregationRecord& c = stored.record;
    CongregationPacket p;
    p.hasHeader = true;
    p.header.name = c.name;
    p.header.address1 = c.address1;
    p.header.address2 = c.address2;
    p.header.phone1 = c.phone1;
    p.header.phone2 = c.phone2;
    p.header.meetingTimeOdd = c.meetingTimeOdd;
    p.header.meetingTimeEven = c.meetingTimeEven;
    p.header.circuitName = doc.circuits().nameOfKey(c.circuitKey);

    const bool own = key == doc.ownCongregation();
    const auto& brothers = doc.brothers();
    for (std::size_t i = 0; i < brothers.size(); ++i) {
        const auto& e = brothers.at(i);
        if (e.congregationKey != key || e.key == 0) {
            continue;
        }
        const std::uint8_t officer = officerBits(c, e.key);
        if (!e.talks.any() && officer == 0) {
            continue;
        }
        const auto speaker = brothers.readRecord(i);
        if (!speaker.matches()) {
            continue;
        }
        const data::SpeakerRecord& s = speaker.record;
        const bool travels =
            (s.duties & data::kDutyOutgoing) != 0 && (s.status & data::kStatusSuspended) == 0;
        if (own && !travels && officer == 0) {
            continue;
        }
        PacketBrother b;
        b.firstName = s.firstName;
        b.lastName = s.lastName;
        b.address1 = s.address1;
        b.address2 = s.address2;
        b.phone = s.phone;
        if (const auto contact = brothers.contacts().read(s.contactSlot, s.key)) {
            b.businessPhone = contact->businessPhone;
            b.mobile = contact->mobile;
            b.email = contact->email;
        }
        if (!own || travels) {
            b.talks = s.talks;
        }
        b.status = s.status;
        // The officer bits say what the congregation's record names him; a bit left in the
        // stored byte (by another program) would make him an officer at every import.
        constexpr std::uint8_t kOfficerBits =
            kPacketEldersCoordinator | kPacketTalkCoordinator | kPacketSecretary;
        b.duties = static_cast<std::uint8_t>((s.duties & ~kOfficerBits) | officer);
        const auto weeks = doc.unavailability().marksOf(s.key, kPacketWeekSlots);
        for (std::size_t w = 0; w < weeks.size() && w < kPacketWeekSlots; ++w) {
            b.weeks[w] = weeks[w];
        }
        p.brothers.push_back(b);
    }
    return p;
}

std::optional<PacketExport> preparePacketExport(const data::CZvDoc& doc, std::uint16_t key) {
    auto packet = buildPacket(doc, key);
    if (!packet) {
        return std::nullopt;
    }
    PacketExport out;
    out.fileName = packetFileName(packet->header.name);
    if (key == doc.ownCongregation()) {
        out.message = text::format(kOwnMessage, out.fileName);
    } else {
        const std::string stem = out.fileName.substr(0, out.fileName.size() - 4);
        out.message = text::format(kOtherMessage, packet->header.name, stem);
    }
    out.packet = std::move(*packet);
    return out;
}

bool exportPacket(data::CZvDoc& doc, std::uint16_t key, platform::Prompt& prompt) {
    const auto prepared = preparePacketExport(doc, key);
    if (!prepared) {
        return false;
    }
    if (!doc.files().writeWhole(prepared->fileName, packetBytes(prepared->packet))) {
        return false;
    }
    prompt.message(prepared->message);
    return true;
}

} // namespace zelvo::exchange
