/*
 * Translates between the fixed byte layouts of the data files and the record structs. Each
 * fromBytes first gets a span of full record size, with short input filled up with zeros, and then
 * picks fields at fixed offsets. Each toBytes starts from a zeroed buffer and puts the fields back
 * at the same offsets, so the two functions of a record must be changed together. Reserved bytes
 * are carried along, so that loading and saving a record keeps them.
 */
#include "data/records.hpp"

#include <algorithm>
#include <string_view>

#include "text/cp1252.hpp"

namespace zelvo::data {
namespace {

// Element i lies at `at + 2 * i`, without gaps; the array's own length decides how many bytes are
// read.
template <std::size_t N>
void getU16Array(ByteSpan b, std::size_t at, std::array<std::uint16_t, N>& a) {
    for (std::size_t i = 0; i < N; ++i) {
        a[i] = getU16(b, at + 2 * i);
    }
}

template <std::size_t N>
void putU16Array(MutableByteSpan b, std::size_t at, const std::array<std::uint16_t, N>& a) {
    for (std::size_t i = 0; i < N; ++i) {
        putU16(b, at + 2 * i, a[i]);
    }
}

TalkSet getTalkSet(ByteSpan b, std::size_t at) {
    TalkSet s;
    getRaw(b, at, s.bits);
    return s;
}

// The record's bytes: a whole record is read where it lies; only a short one is copied,
// padded with zeros, into `store`.
ByteSpan whole(ByteSpan in, std::size_t size, Bytes& store) {
    // The result points into either `in` or `store`, so both must outlive it. Bytes beyond `size`
    // are ignored.
    if (in.size() >= size) {
        return in.first(size);
    }
    store = padded(in, size);
    return ByteSpan(store);
}

// The same text as getText, read in one pass: a text of ASCII only is taken as it is.
std::string nameText(ByteSpan b, std::size_t at, std::size_t size) {
    if (at >= b.size()) {
        return {};
    }
    const auto* p = b.data() + at;
    // Stays within both the field and the span. The scan below ends at the first zero byte or, in
    // a field filled to its last byte, at this limit.
    const std::size_t limit = std::min(size, b.size() - at);
    std::size_t n = 0;
    bool ascii = true;
    for (; n < limit && p[n] != 0; ++n) {
        ascii = ascii && p[n] < 0x80;
    }
    const std::string_view raw(reinterpret_cast<const char*>(p), n);
    // ASCII bytes are the same in code page 1252 and UTF-8, so such a text needs no conversion.
    return ascii ? std::string(raw) : text::cp1252ToUtf8(raw);
}

bool blankAfterTrim(const std::string& s) {
    return text::trimmed(s).empty();
}

} // namespace

// The fields lie end to end, so widening one would shift all that follow: address1 takes bytes 50
// to 90, address2 starts at 91, and the last text before the keys ends at 173.
CongregationRecord CongregationRecord::fromBytes(ByteSpan in) {
    Bytes store;
    const ByteSpan b = whole(in, kSize, store);
    CongregationRecord r;
    r.name = getText(b, 0, 50);
    r.address1 = getText(b, 50, 41);
    r.address2 = getText(b, 91, 41);
    r.phone1 = getText(b, 132, 16);
    r.phone2 = getText(b, 148, 16);
    r.meetingTimeOdd = getText(b, 164, 10);
    r.key = getU16(b, 174);
    // Kept as raw bytes only so that toBytes can put them back.
    getRaw(b, 176, r.reserved176);
    r.circuitKey = getU16(b, 178);
    getRaw(b, 180, r.reserved180);
    r.eldersCoordinatorKey = getU16(b, 182);
    r.secretaryKey = getU16(b, 184);
    r.talkCoordinatorKey = getU16(b, 186);
    r.meetingTimeEven = getText(b, 188, 10);
    r.mapFile = getText(b, 198, 28);
    r.weekdayOdd = b[226];
    r.weekdayEven = b[227];
    getRaw(b, 228, r.reserved228);
    return r;
}

// Mirrors fromBytes offset by offset. Bytes that no field fills stay zero.
Bytes CongregationRecord::toBytes() const {
    Bytes out(kSize, 0);
    MutableByteSpan b(out);
    putText(b, 0, 50, name);
    putText(b, 50, 41, address1);
    putText(b, 91, 41, address2);
    putText(b, 132, 16, phone1);
    putText(b, 148, 16, phone2);
    putText(b, 164, 10, meetingTimeOdd);
    putU16(b, 174, key);
    putRaw(b, 176, reserved176);
    putU16(b, 178, circuitKey);
    putRaw(b, 180, reserved180);
    putU16(b, 182, eldersCoordinatorKey);
    putU16(b, 184, secretaryKey);
    putU16(b, 186, talkCoordinatorKey);
    putText(b, 188, 10, meetingTimeEven);
    putText(b, 198, 28, mapFile);
    b[226] = weekdayOdd;
    b[227] = weekdayEven;
    putRaw(b, 228, reserved228);
    return out;
}

// The talk set takes the 32 bytes from 136 to 167, and the reserved block after it runs up to the
// status byte at 200.
SpeakerRecord SpeakerRecord::fromBytes(ByteSpan in) {
    Bytes store;
    const ByteSpan b = whole(in, kSize, store);
    SpeakerRecord r;
    r.firstName = getText(b, 0, 20);
    r.lastName = getText(b, 20, 20);
    r.address1 = getText(b, 40, 40);
    r.address2 = getText(b, 80, 40);
    r.phone = getText(b, 120, 16);
    r.talks = getTalkSet(b, 136);
    getRaw(b, 168, r.reserved168);
    r.status = b[200];
    r.duties = b[201];
    r.congregationKey = getU16(b, 202);
    r.key = getU16(b, 204);
    r.contactSlot = getU16(b, 206);
    getRaw(b, 208, r.reserved208);
    return r;
}

// Reads a subset of the same layout as SpeakerRecord::fromBytes, so an offset changed there must
// be changed here too. Address, phone, duties and the reserved bytes are left out, so a full
// record cannot be written back from the result.
SpeakerTableFields SpeakerTableFields::fromBytes(ByteSpan in) {
    Bytes store;
    const ByteSpan b = whole(in, SpeakerRecord::kSize, store);
    SpeakerTableFields f;
    f.firstName = nameText(b, 0, 20);
    f.lastName = nameText(b, 20, 20);
    // b holds the whole record, so the talk bits are copied in one piece.
    std::copy_n(b.begin() + 136, TalkSet::kSize, f.talks.bits.begin());
    f.status = b[200];
    f.congregationKey = getU16(b, 202);
    f.key = getU16(b, 204);
    f.contactSlot = getU16(b, 206);
    return f;
}

// Needs the complete record: a field left at its default is written as such over the stored one.
Bytes SpeakerRecord::toBytes() const {
    Bytes out(kSize, 0);
    MutableByteSpan b(out);
    putText(b, 0, 20, firstName);
    putText(b, 20, 20, lastName);
    putText(b, 40, 40, address1);
    putText(b, 80, 40, address2);
    putText(b, 120, 16, phone);
    putRaw(b, 136, talks.bits);
    putRaw(b, 168, reserved168);
    b[200] = status;
    b[201] = duties;
    putU16(b, 202, congregationKey);
    putU16(b, 204, key);
    putU16(b, 206, contactSlot);
    putRaw(b, 208, reserved208);
    return out;
}

// Unlike in the other records with a key, the key comes first here, and the texts start at byte 2.
ContactRecord ContactRecord::fromBytes(ByteSpan in) {
    Bytes store;
    const ByteSpan b = whole(in, kSize, store);
    ContactRecord r;
    r.key = getU16(b, 0);
    r.businessPhone = getText(b, 2, 16);
    r.mobile = getText(b, 18, 16);
    r.email = getText(b, 34, 48);
    r.remark = getText(b, 82, 46);
    return r;
}

Bytes ContactRecord::toBytes() const {
    Bytes out(kSize, 0);
    MutableByteSpan b(out);
    putU16(b, 0, key);
    putText(b, 2, 16, businessPhone);
    putText(b, 18, 16, mobile);
    putText(b, 34, 48, email);
    putText(b, 82, 46, remark);
    return out;
}

// One field with more than blanks in it is enough. The key is not looked at, so a record with a
// key and four blank texts is not needed.
bool ContactRecord::needed() const {
    return !blankAfterTrim(businessPhone) || !blankAfterTrim(mobile) || !blankAfterTrim(email) ||
           !blankAfterTrim(remark);
}

// The label's 7 bytes end at 99, directly before the number; the topic keys follow from 102 in
// steps of 2.
TalkRecord TalkRecord::fromBytes(ByteSpan in) {
    Bytes store;
    const ByteSpan b = whole(in, kSize, store);
    TalkRecord r;
    r.title = getText(b, 0, 93);
    r.label = getText(b, 93, 7);
    r.number = getU16(b, 100);
    getU16Array(b, 102, r.topics);
    return r;
}

Bytes TalkRecord::toBytes() const {
    Bytes out(kSize, 0);
    MutableByteSpan b(out);
    putText(b, 0, 93, title);
    putText(b, 93, 7, label);
    putU16(b, 100, number);
    putU16Array(b, 102, topics);
    return out;
}

TopicRecord TopicRecord::fromBytes(ByteSpan in) {
    Bytes store;
    const ByteSpan b = whole(in, kSize, store);
    // The values are matched to the members by position, so reordering the members of TopicRecord
    // would break this line.
    return {getText(b, 0, 46), getU16(b, 46)};
}

Bytes TopicRecord::toBytes() const {
    Bytes out(kSize, 0);
    MutableByteSpan b(out);
    putText(b, 0, 46, name);
    putU16(b, 46, key);
    return out;
}

// Eleven 16-bit values fill bytes 0 to 21, followed by 6 reserved bytes. The three arrays start 12
// bytes apart, which is room for six values each: the last outSpeaker lies at 28 + 2 * 5 = 38,
// just before outCongregation at 40.
WeekRecord WeekRecord::fromBytes(ByteSpan in) {
    Bytes store;
    const ByteSpan b = whole(in, kSize, store);
    WeekRecord r;
    r.weekNumber = getU16(b, 0);
    r.speaker = getU16(b, 2);
    r.talk = getU16(b, 4);
    r.congregation = getU16(b, 6);
    r.requested = getU16(b, 8);
    r.confirmed = getU16(b, 10);
    r.reminded = getU16(b, 12);
    r.chairman = getU16(b, 14);
    r.reader = getU16(b, 16);
    r.host = getU16(b, 18);
    r.flags = getU16(b, 20);
    getRaw(b, 22, r.reserved22);
    getU16Array(b, 28, r.outSpeaker);
    getU16Array(b, 40, r.outCongregation);
    getU16Array(b, 52, r.outTalk);
    return r;
}

Bytes WeekRecord::toBytes() const {
    Bytes out(kSize, 0);
    MutableByteSpan b(out);
    putU16(b, 0, weekNumber);
    putU16(b, 2, speaker);
    putU16(b, 4, talk);
    putU16(b, 6, congregation);
    putU16(b, 8, requested);
    putU16(b, 10, confirmed);
    putU16(b, 12, reminded);
    putU16(b, 14, chairman);
    putU16(b, 16, reader);
    putU16(b, 18, host);
    putU16(b, 20, flags);
    putRaw(b, 22, reserved22);
    // The arrays must not grow past six elements, or each would overwrite the start of the next.
    putU16Array(b, 28, outSpeaker);
    putU16Array(b, 40, outCongregation);
    putU16Array(b, 52, outTalk);
    return out;
}

// A key and a week number, then reserved bytes from offset 4 that are carried through unchanged.
UnavailabilityMark UnavailabilityMark::fromBytes(ByteSpan in) {
    Bytes store;
    const ByteSpan b = whole(in, kSize, store);
    UnavailabilityMark m;
    m.key = getU16(b, 0);
    m.weekNumber = getU16(b, 2);
    getRaw(b, 4, m.reserved4);
    return m;
}

Bytes UnavailabilityMark::toBytes() const {
    Bytes out(kSize, 0);
    MutableByteSpan b(out);
    putU16(b, 0, key);
    putU16(b, 2, weekNumber);
    putRaw(b, 4, reserved4);
    return out;
}

// The two texts follow the numbers directly: 40 bytes from 4, then 100 bytes from 44, ending at
// byte 143.
SpecialEventRecord SpecialEventRecord::fromBytes(ByteSpan in) {
    Bytes store;
    const ByteSpan b = whole(in, kSize, store);
    SpecialEventRecord r;
    r.weekIndex = getU16(b, 0);
    r.flags = getU16(b, 2);
    r.text = getText(b, 4, 40);
    r.topic = getText(b, 44, 100);
    return r;
}

Bytes SpecialEventRecord::toBytes() const {
    Bytes out(kSize, 0);
    MutableByteSpan b(out);
    putU16(b, 0, weekIndex);
    putU16(b, 2, flags);
    putText(b, 4, 40, text);
    putText(b, 44, 100, topic);
    return out;
}

// Three talk sets of 32 bytes back to back. They are matched by position, so the order here must
// stay that of the members: wanted, high, low.
WishList WishList::fromBytes(ByteSpan in) {
    Bytes store;
    const ByteSpan b = whole(in, kSize, store);
    return {getTalkSet(b, 0), getTalkSet(b, 32), getTalkSet(b, 64)};
}

Bytes WishList::toBytes() const {
    Bytes out(kSize, 0);
    MutableByteSpan b(out);
    putRaw(b, 0, wanted.bits);
    putRaw(b, 32, highPriority.bits);
    putRaw(b, 64, lowPriority.bits);
    return out;
}

// Gives 1 for high, 2 for neither and 3 for low. High is tested first, so a talk marked in both
// sets gets 1. The wanted set plays no part.
int WishList::priority(int talk) const {
    if (highPriority.test(talk)) {
        return 1;
    }
    return lowPriority.test(talk) ? 3 : 2;
}

// The name's 30 bytes are followed directly by the key. The key is taken as it stands; its range
// is checked by NameTable::load.
NameRecord NameRecord::fromBytes(ByteSpan in) {
    Bytes store;
    const ByteSpan b = whole(in, kSize, store);
    return {getText(b, 0, 30), getU16(b, 30)};
}

Bytes NameRecord::toBytes() const {
    Bytes out(kSize, 0);
    MutableByteSpan b(out);
    putText(b, 0, 30, name);
    putU16(b, 30, key);
    return out;
}

} // namespace zelvo::data
