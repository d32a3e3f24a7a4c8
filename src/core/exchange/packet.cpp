#include "exchange/packet.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "text/utf8.hpp"

namespace zelvo::exchange {

namespace {

using data::Bytes;
using data::ByteSpan;
using data::getText;
using data::putText;

// Texts are written so that a NUL always ends them: a reader that stops only at a NUL never
// runs into the next field.
void putField(Bytes& b, std::size_t at, std::size_t size, std::string_view text) {
    putText(b, at, size - 1, text);
}

} // namespace

PacketHeader PacketHeader::fromBytes(ByteSpan in) {
    const Bytes b = data::padded(in, kPacketRecordSize);
    PacketHeader h;
    h.name = getText(b, 0, 70);
    h.address1 = getText(b, 70, 41);
    h.address2 = getText(b, 111, 41);
    h.phone1 = getText(b, 152, 16);
    h.phone2 = getText(b, 168, 16);
    h.meetingTimeOdd = getText(b, 314, 10);
    h.meetingTimeEven = getText(b, 324, 10);
    h.circuitName = getText(b, 334, 30);
    return h;
}

Bytes PacketHeader::toBytes() const {
    Bytes b(kPacketRecordSize, 0);
    // The name field is wider than any stored name; 49 characters is what the packet carries.
    putText(b, 0, 49, name);
    putField(b, 70, 41, address1);
    putField(b, 111, 41, address2);
    putField(b, 152, 16, phone1);
    putField(b, 168, 16, phone2);
    putField(b, 314, 10, meetingTimeOdd);
    putField(b, 324, 10, meetingTimeEven);
    putField(b, 334, 30, circuitName);
    return b;
}

PacketBrother PacketBrother::fromBytes(ByteSpan in) {
    const Bytes b = data::padded(in, kPacketRecordSize);
    PacketBrother r;
    r.firstName = getText(b, 0, 50);
    r.lastName = getText(b, 50, 20);
    r.address1 = getText(b, 70, 41);
    r.address2 = getText(b, 111, 41);
    r.phone = getText(b, 152, 16);
    r.businessPhone = getText(b, 168, 16);
    r.mobile = getText(b, 184, 16);
    r.email = getText(b, 200, 48);
    std::copy_n(b.begin() + 248, data::TalkSet::kSize, r.talks.bits.begin());
    r.status = b[312];
    r.duties = b[313];
    for (std::size_t i = 0; i < kPacketWeekSlots; ++i) {
        r.weeks[i] = data::getU16(b, 364 + 2 * i);
    }
    return r;
}

Bytes PacketBrother::toBytes() const {
    Bytes b(kPacketRecordSize, 0);
    putField(b, 0, 50, firstName);
    putField(b, 50, 20, lastName);
    putField(b, 70, 41, address1);
    putField(b, 111, 41, address2);
    putField(b, 152, 16, phone);
    putField(b, 168, 16, businessPhone);
    putField(b, 184, 16, mobile);
    putField(b, 200, 48, email);
    std::copy(talks.bits.begin(), talks.bits.end(), b.begin() + 248);
    b[312] = status;
    b[313] = duties;
    for (std::size_t i = 0; i < kPacketWeekSlots; ++i) {
        data::putU16(b, 364 + 2 * i, weeks[i]);
    }
    return b;
}

CongregationPacket parsePacket(ByteSpan bytes) {
    CongregationPacket p;
    const std::size_t n = std::min(bytes.size() / kPacketRecordSize, kMaxPacketRecords);
    if (n == 0) {
        return p;
    }
    p.hasHeader = true;
    p.header = PacketHeader::fromBytes(bytes.first(kPacketRecordSize));
    p.brothers.reserve(n - 1);
    for (std::size_t i = 1; i < n; ++i) {
        p.brothers.push_back(
            PacketBrother::fromBytes(bytes.subspan(i * kPacketRecordSize, kPacketRecordSize)));
    }
    return p;
}

Bytes packetBytes(const CongregationPacket& packet) {
    Bytes out;
    if (!packet.hasHeader) {
        return out;
    }
    out.reserve((packet.brothers.size() + 1) * kPacketRecordSize);
    const Bytes h = packet.header.toBytes();
    out.insert(out.end(), h.begin(), h.end());
    for (const auto& brother : packet.brothers) {
        const Bytes r = brother.toBytes();
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}

PacketFile readPacketFile(const std::filesystem::path& path) {
    PacketFile result;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxPacketBytes) {
        result.refusal = "Die Datei ist zu groß für ein Versammlungspaket: " + path.string();
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return result;
    }
    Bytes bytes;
    char block[1 << 16];
    while (in && bytes.size() <= kMaxPacketBytes) {
        in.read(block, sizeof block);
        const auto got = static_cast<std::size_t>(in.gcount());
        bytes.insert(bytes.end(), block, block + got);
    }
    if (bytes.size() > kMaxPacketBytes) {
        // Something that grows while it is read, or that reports no size (a pipe).
        result.refusal = "Die Datei ist zu groß für ein Versammlungspaket: " + path.string();
        return result;
    }
    result.packet = parsePacket(bytes);
    return result;
}

std::string packetFileName(std::string_view congregationName) {
    return safeFileStem(congregationName) + ".c1d";
}

std::string safeFileStem(std::string_view congregationName) {
    static constexpr std::string_view kRefused = "/\\:*?\"<>|";
    std::string out;
    std::size_t pos = 0;
    while (pos < congregationName.size()) {
        const std::string_view ch = text::utf8CharAt(congregationName, pos);
        pos += ch.size();
        const bool single = ch.size() == 1;
        const auto c = static_cast<unsigned char>(ch[0]);
        const bool control = single && (c < 0x20 || c == 0x7F);
        const bool refused = single && kRefused.find(ch[0]) != std::string_view::npos;
        const bool dot = single && ch[0] == '.';
        const bool badDot = dot && (out.empty() || out.back() == '.');
        // A C1 control (U+0080-U+009F) is a control character too.
        const bool c1 = ch.size() == 2 && static_cast<unsigned char>(ch[0]) == 0xC2 &&
                        static_cast<unsigned char>(ch[1]) < 0xA0;
        const bool malformed = single && c >= 0x80;
        if (control || refused || badDot || c1 || malformed) {
            out += '_';
        } else {
            out += ch;
        }
    }
    if (out.empty()) {
        out = "_";
    }
    return out;
}

} // namespace zelvo::exchange
