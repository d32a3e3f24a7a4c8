/*
 * Checks how fixed-size binary records turn into structs and back. fromBytes() reads integers, bit
 * sets and code page 1252 texts at fixed offsets and toBytes() writes them again; the tests
 * compare the two with raw bytes, at chosen offsets and with short or overlong input. Bytes
 * without a meaning must survive too, so the round trips start from random records with the text
 * fields laid over them. The last tests cover rules on decoded values: talk sets, wish priorities
 * and whether a contact is needed.
 */
#include "data/records.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace zelvo::data {
namespace {

// Raw record bytes as another program would write them: random integers and reserved bytes,
// texts NUL-terminated and zero-padded inside their fields.
struct TextField {
    std::size_t at;
    std::size_t size;
    const char* text; // code page 1252 bytes
};

// Fills the record with random bytes, then clears and writes the listed text fields. Random bytes
// there would not do, since whatever follows the first NUL is no part of the text and could not
// come back. The same seed gives the same record, so a failure can be repeated. Each field must
// lie within size.
Bytes rawRecord(std::size_t size, std::initializer_list<TextField> texts, unsigned seed) {
    std::mt19937 rng(seed);
    Bytes b(size);
    for (auto& x : b) {
        x = static_cast<std::uint8_t>(rng());
    }
    for (const auto& f : texts) {
        std::memset(b.data() + f.at, 0, f.size);
        // A text that is too long is cut to its field and then has no NUL; a shorter one ends in
        // the zeros set just before.
        std::memcpy(b.data() + f.at, f.text, std::min(std::strlen(f.text), f.size));
    }
    return b;
}

template <class R> void expectRoundTrip(const Bytes& raw) {
    const R r = R::fromBytes(raw);
    // This comparison covers the reserved bytes; the next one shows that the decoded values stay
    // equal after a second pass.
    EXPECT_EQ(r.toBytes(), raw);
    EXPECT_EQ(R::fromBytes(r.toBytes()), r);
}

TEST(Records, EveryKindRoundTripsByteForByte) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
        // Literals are split after escapes such as \xFC because a hex escape takes in all hex
        // digits that follow, and the d would become part of it.
        expectRoundTrip<CongregationRecord>(rawRecord(256,
                                                      {{0, 50,
                                                        "Versammlung K\xF6ln-S\xFC"
                                                        "d"},
                                                       {50, 41, "K\xF6nigreichssaal"},
                                                       {91, 41, "50667 K\xF6ln"},
                                                       {132, 16, "0221 123456"},
                                                       {148, 16, ""},
                                                       {164, 10, "10:00"},
                                                       {188, 10, "17:30"},
                                                       {198, 28, "koeln.jpg"}},
                                                      seed));
        // The first address line has 43 characters for a field of 40, so it is cut and fills the
        // field without a NUL.
        expectRoundTrip<SpeakerRecord>(rawRecord(256,
                                                 {{0, 20, "J\xFCrgen"},
                                                  {20, 20, "M\xFCller"},
                                                  {40, 40,
                                                   "Stra\xDF"
                                                   "e 1 with a line that fills its field!!"},
                                                  {80, 40, ""},
                                                  {120, 16, "0171 99"}},
                                                 seed));
        expectRoundTrip<ContactRecord>(rawRecord(
            128, {{2, 16, "030 1"}, {18, 16, "0170 2"}, {34, 48, "a@b.de"}, {82, 46, "\x80 ok"}},
            seed));
        expectRoundTrip<TalkRecord>(
            rawRecord(154, {{0, 93, "Wie gut kenne ich Gott?"}, {93, 7, "S-31"}}, seed));
        expectRoundTrip<TopicRecord>(rawRecord(48, {{0, 46, "Familie / Jugend"}}, seed));
        expectRoundTrip<WeekRecord>(rawRecord(64, {}, seed));
        expectRoundTrip<UnavailabilityMark>(rawRecord(8, {}, seed));
        expectRoundTrip<SpecialEventRecord>(
            rawRecord(144, {{4, 40, "Kreiskongress"}, {44, 100, "Thema"}}, seed));
        expectRoundTrip<WishList>(rawRecord(96, {}, seed));
        expectRoundTrip<NameRecord>(rawRecord(32, {{0, 30, "~M\xFCller"}}, seed));
    }
}

TEST(Records, FieldsSitAtTheirOffsets) {
    WeekRecord w;
    w.weekNumber = 0x1234;
    w.flags = 0x0041;
    // The array starts at 28 and holds two-byte values, so index 5 lies at 28 + 10 = 38, low byte
    // first: EF at 38, BE at 39.
    w.outSpeaker[5] = 0xBEEF;
    w.outTalk[0] = 17;
    const Bytes b = w.toBytes();
    ASSERT_EQ(b.size(), 64u);
    EXPECT_EQ(b[0], 0x34);
    EXPECT_EQ(b[1], 0x12);
    EXPECT_EQ(b[20], 0x41);
    EXPECT_EQ(b[38], 0xEF);
    EXPECT_EQ(b[39], 0xBE);
    EXPECT_EQ(b[52], 17);

    SpeakerRecord s;
    s.lastName = "Meier";
    s.talks.set(9);
    s.status = 0x22;
    s.duties = kDutyChairman;
    s.congregationKey = 3;
    s.key = 7;
    s.contactSlot = 2;
    const Bytes sb = s.toBytes();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sb[20]), 5), "Meier");
    EXPECT_EQ(sb[136 + 1], 0x01); // talk 9 is bit 0 of byte 1
    EXPECT_EQ(sb[200], 0x22);
    EXPECT_EQ(sb[201], kDutyChairman);
    EXPECT_EQ(sb[202], 3);
    EXPECT_EQ(sb[204], 7);
    EXPECT_EQ(sb[206], 2);

    CongregationRecord c;
    c.key = 5;
    c.circuitKey = 30001;
    c.weekdayOdd = 6;
    const Bytes cb = c.toBytes();
    EXPECT_EQ(getU16(cb, 174), 5);
    EXPECT_EQ(getU16(cb, 178), 30001);
    EXPECT_EQ(cb[226], 6);
}

TEST(Records, TextsAreCodePage1252OnDiskAndUtf8InMemory) {
    SpeakerRecord s;
    s.firstName = "Jürgen";
    const Bytes b = s.toBytes();
    EXPECT_EQ(b[1], 0xFC);
    EXPECT_EQ(SpeakerRecord::fromBytes(b).firstName, "Jürgen");
}

TEST(Records, FullAddressLineWithoutNulIsReadWhole) {
    Bytes raw(256, 0);
    std::memset(raw.data() + 40, 'A', 40); // fills the field, runs into the next one
    std::memcpy(raw.data() + 80, "Zweite", 6);
    // Reading has to stop after the field's 40 bytes; a search for the next NUL would take Zweite
    // into address1 as well.
    const SpeakerRecord s = SpeakerRecord::fromBytes(raw);
    EXPECT_EQ(s.address1, std::string(40, 'A'));
    EXPECT_EQ(s.address2, "Zweite");
}

TEST(Records, ShortInputReadsAsZeros) {
    // The third byte is the low half of speaker; its missing high half counts as 0, which gives 7.
    const Bytes half = {0x05, 0x00, 0x07};
    const WeekRecord w = WeekRecord::fromBytes(half);
    EXPECT_EQ(w.weekNumber, 5);
    EXPECT_EQ(w.speaker, 7);
    EXPECT_EQ(w.talk, 0);
    EXPECT_EQ(CongregationRecord::fromBytes({}), CongregationRecord{});
}

TEST(Records, TextLongerThanItsFieldIsCut) {
    TopicRecord t;
    // 60 letters exceed the field's 46 bytes and must not spill into the key stored behind it.
    t.name = std::string(60, 'x');
    t.key = 9;
    const TopicRecord back = TopicRecord::fromBytes(t.toBytes());
    EXPECT_EQ(back.name, std::string(46, 'x'));
    EXPECT_EQ(back.key, 9);
}

TEST(Records, TalkSetAndWishListPriorities) {
    // Talks count from 1: talk n is bit (n - 1) % 8 of byte (n - 1) / 8, so talk 256 is bit 7 of
    // byte 31, which is 0x80.
    TalkSet s;
    s.set(1);
    s.set(256);
    s.set(300); // outside the set: ignored
    EXPECT_TRUE(s.test(1));
    EXPECT_TRUE(s.test(256));
    EXPECT_FALSE(s.test(0));
    EXPECT_EQ(s.count(), 2);
    EXPECT_EQ(s.bits[31], 0x80);
    s.set(1, false);
    EXPECT_EQ(s.count(), 1);

    WishList w;
    w.highPriority.set(5);
    w.lowPriority.set(5);
    w.lowPriority.set(6);
    // A talk in both sets counts as high priority, 1; one found only in the low set gives 3, and
    // one in neither gives 2.
    EXPECT_EQ(w.priority(5), 1);
    EXPECT_EQ(w.priority(6), 3);
    EXPECT_EQ(w.priority(7), 2);
}

TEST(Records, ContactNeededWhenAnyTextIsNotBlank) {
    ContactRecord c;
    EXPECT_FALSE(c.needed());
    c.email = "   ";
    EXPECT_FALSE(c.needed());
    c.remark = "nur abends";
    EXPECT_TRUE(c.needed());
}

} // namespace
} // namespace zelvo::data
