// The import dialog's state and texts, and what its OK writes: into an empty and into a
// populated data folder, matching by name across congregations, the strike list, officers and
// unavailable weeks around the current week.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "data/data_check.hpp"
#include "data/name_taken.hpp"
#include "exchange/packet.hpp"
#include "exchange/packet_export.hpp"
#include "exchange/packet_import_model.hpp"
#include "packet_fixture.hpp"

namespace zelvo::testing {
namespace {

using namespace packet_keys;
using exchange::CongregationPacket;
using exchange::PacketBrother;
using exchange::PacketImportModel;

PacketBrother brother(std::string first, std::string last, std::initializer_list<int> talks = {5}) {
    PacketBrother b;
    b.firstName = std::move(first);
    b.lastName = std::move(last);
    for (int t : talks) {
        b.talks.set(t);
    }
    return b;
}

CongregationPacket packet(std::string name, std::vector<PacketBrother> brothers) {
    CongregationPacket p;
    p.hasHeader = true;
    p.header.name = std::move(name);
    p.brothers = std::move(brothers);
    return p;
}

// The brother of that name ("First Last"), or nullptr.
const data::BrotherEntry* find(const data::CZvDoc& doc, const std::string& name) {
    const auto& t = doc.brothers();
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t.displayName(i, false) == name) {
            return &t.at(i);
        }
    }
    return nullptr;
}

std::size_t countNamed(const data::CZvDoc& doc, const std::string& name) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < doc.brothers().size(); ++i) {
        n += doc.brothers().displayName(i, false) == name ? 1 : 0;
    }
    return n;
}

data::CongregationRecord storedCongregation(const data::CZvDoc& doc, std::uint16_t key) {
    const int i = doc.congregations().findByKey(key);
    return doc.congregations().readRecord(static_cast<std::size_t>(i - 1)).record;
}

TEST(PacketImportDialog, PopulatedFolderShowsWhatWillChange) {
    PacketDoc f;
    // "köln-süd" names Köln-Süd; "klaus öztürk" is Klaus; Jürgen belongs to Bonn-Beuel; Hans is
    // new. Paul and Max of Köln-Süd are not in the packet.
    PacketImportModel m(f.doc(),
                        packet("köln-süd", {brother("  klaus ", "öztürk"), brother("Hans", "Meier"),
                                            brother("Jürgen", "Müller")}),
                        "/tmp/k.c1d");
    EXPECT_EQ(m.title(), "Import - /tmp/k.c1d");
    EXPECT_EQ(m.targetKey(), kKoeln);
    std::vector<std::string> texts;
    for (const auto& e : m.entries()) {
        texts.push_back(e.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"* klaus öztürk", "Hans Meier", "* Jürgen Müller"}));
    EXPECT_EQ(m.congregationText(),
              "Daten dieser Versammlung existieren bereits. Die bestehenden Daten werden "
              "überschrieben.");
    EXPECT_EQ(m.selectionText(), "3 von 3  Brüder sind ausgewählt für Import. ");
    EXPECT_EQ(
        m.existingText(),
        "2  Die ausgewählten Brüder existieren bereits.\nDie bestehenden Daten überschreiben.");
    EXPECT_EQ(m.newText(), "1  Neue Brüder hinzugefügt.");
    ASSERT_TRUE(m.strikeVisible());
    EXPECT_EQ(m.strikeText(), "2 Brüder werden gestrichen von\nKöln-Süd.");
    std::vector<std::uint16_t> struck;
    for (const auto& s : m.strikeList()) {
        struck.push_back(s.key);
    }
    EXPECT_EQ(struck, (std::vector<std::uint16_t>{kMax, kPaul}));
    EXPECT_EQ(m.circuitButtonText(), "Wähle Kreis");
    EXPECT_EQ(m.circuitNotFoundText(), "");
    EXPECT_EQ(m.okText(), "OK");

    m.setSelected(1, false);
    EXPECT_EQ(m.selectionText(), "2 von 3  Brüder sind ausgewählt für Import. ");
    EXPECT_EQ(m.newText(), "");
    m.setSelection({false, false, false});
    EXPECT_EQ(m.existingText(), "");
    EXPECT_EQ(m.newText(), "");
}

TEST(PacketImportDialog, RenamingSwitchesTheTargetAndAsksFirst) {
    PacketDoc f;
    PacketImportModel m(f.doc(), packet("Köln-Süd", {brother("Klaus", "Öztürk")}), "k.c1d");
    m.editName("BONN-BEUEL");
    EXPECT_EQ(m.targetKey(), kBonn);
    EXPECT_EQ(m.okText(), "Anlegen");
    EXPECT_EQ(m.strikeText(), "4 Brüder werden gestrichen von\nBonn-Beuel.");
    m.editName("Bonn-Neu");
    EXPECT_EQ(m.targetKey(), 0);
    EXPECT_FALSE(m.strikeVisible());
    EXPECT_EQ(m.congregationText(), "Neue Versammlung hinzugefügt.");
    // The first OK only leaves the confirming state; nothing is written yet.
    EXPECT_FALSE(m.pressOk().has_value());
    EXPECT_EQ(m.okText(), "OK");
    EXPECT_EQ(f.doc().congregations().size(), 2u);
    const auto outcome = m.pressOk();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->congregationAdded);
    EXPECT_EQ(f.doc().congregations().size(), 3u);
    // Klaus moved into the new congregation; Köln-Süd keeps Paul and Max.
    EXPECT_EQ(find(f.doc(), "Klaus Öztürk")->congregationKey, outcome->congregationKey);
    EXPECT_EQ(find(f.doc(), "Paul Schmidt")->congregationKey, kKoeln);
}

TEST(PacketImportDialog, EmptyPacketsCannotBeImported) {
    PacketDoc f;
    for (const std::size_t size : {std::size_t{0}, std::size_t{383}}) {
        PacketImportModel m(f.doc(), exchange::parsePacket(data::Bytes(size, 0x41)), "x.c1d");
        EXPECT_EQ(m.congregationName(), "");
        EXPECT_TRUE(m.entries().empty());
        EXPECT_EQ(m.targetKey(), 0);
        EXPECT_FALSE(m.okEnabled());
        EXPECT_FALSE(m.apply().applied);
    }
    EXPECT_EQ(f.doc().congregations().size(), 2u);
    // A header alone is a congregation without brothers.
    data::Bytes header(exchange::kPacketRecordSize, 0);
    header[0] = 'X';
    PacketImportModel one(f.doc(), exchange::parsePacket(header), "x.c1d");
    EXPECT_EQ(one.congregationName(), "X");
    EXPECT_TRUE(one.entries().empty());
    EXPECT_TRUE(one.okEnabled());
}

TEST(PacketImportDialog, UnknownCircuitIsNamedAndAChosenOneTaken) {
    PacketDoc f;
    auto p = packet("Siegburg", {});
    p.header.circuitName = "Köln 7";
    PacketImportModel m(f.doc(), p, "s.c1d");
    EXPECT_EQ(m.circuitNotFoundText(),
              "Kreis nicht gefunden - Köln 7.  Wähle einen anderen Kreis oder füge ihn hinzu.");
    EXPECT_EQ(m.circuitButtonText(), "Wähle Kreis");
    m.applyCircuit(std::nullopt);
    EXPECT_EQ(m.circuitKey(), 0);
    m.applyCircuit(kCircuit);
    EXPECT_EQ(m.circuitButtonText(), "Bonn 3");
    const auto outcome = m.apply();
    EXPECT_EQ(storedCongregation(f.doc(), outcome.congregationKey).circuitKey, kCircuit);

    // A new congregation takes a circuit of exactly the header's name; an existing one keeps
    // its own.
    auto q = packet("Troisdorf", {});
    q.header.circuitName = "Bonn 3";
    EXPECT_EQ(PacketImportModel(f.doc(), q, "t.c1d").circuitKey(), kCircuit);
    q.header.circuitName = "bonn 3";
    EXPECT_EQ(PacketImportModel(f.doc(), q, "t.c1d").circuitKey(), 0);
    auto r = packet("Köln-Süd", {});
    r.header.circuitName = "Bonn 3";
    EXPECT_EQ(PacketImportModel(f.doc(), r, "k.c1d").circuitKey(), 0);
}

TEST(PacketImport, PopulatedFolderUpdatesMovesAddsAndStrikes) {
    PacketDoc f;
    auto klaus = brother("klaus", "öztürk", {40, 41});
    klaus.address1 = "Neue Str. 2";
    klaus.phone = "0221 1";
    klaus.status = 1;
    klaus.duties = data::kDutyOutgoing | 0x40; // and the talk coordinator
    auto juergen = brother("JÜRGEN", "MÜLLER", {1});
    auto hans = brother("Hans", "Meier");
    hans.mobile = "0160 1";
    PacketImportModel m(f.doc(), packet("Köln-Süd", {klaus, hans, juergen}), "k.c1d");
    const auto out = m.apply();
    ASSERT_TRUE(out.applied);
    EXPECT_EQ(out.added, 1);
    EXPECT_EQ(out.updated, 2);
    EXPECT_EQ(out.struck, 2);

    // Klaus was sent in small letters: updated, not struck, and his stored names stay.
    const auto* k = find(f.doc(), "Klaus Öztürk");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->congregationKey, kKoeln);
    const auto speakers = f.records<data::SpeakerRecord>("speakers.dat");
    EXPECT_EQ(speakers[kKlaus].address1, "Neue Str. 2");
    EXPECT_EQ(speakers[kKlaus].status, 1);
    EXPECT_EQ(speakers[kKlaus].duties, data::kDutyOutgoing);
    EXPECT_TRUE(speakers[kKlaus].talks.test(40));
    EXPECT_FALSE(speakers[kKlaus].talks.test(12));
    // Jürgen of Bonn-Beuel is moved into Köln-Süd under his stored names.
    EXPECT_EQ(speakers[kJuergen].congregationKey, kKoeln);
    EXPECT_EQ(speakers[kJuergen].firstName, "Jürgen");
    // His contact record keeps its remark; the packet's empty fields clear the others.
    const auto contacts = f.records<data::ContactRecord>("xtend.dat");
    EXPECT_EQ(contacts[0].remark, "nur abends");
    EXPECT_EQ(contacts[0].mobile, "");
    // Hans is new, with a contact record of his mobile.
    const auto* h = find(f.doc(), "Hans Meier");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->congregationKey, kKoeln);
    EXPECT_EQ(f.doc().brothers().contacts().read(h->contactSlot, h->key)->mobile, "0160 1");
    // Paul and Max are struck; Max was the secretary and is no longer.
    EXPECT_EQ(speakers[kPaul].congregationKey, 0);
    EXPECT_EQ(speakers[kMax].congregationKey, 0);
    const auto koeln = f.records<data::CongregationRecord>("cong.dat")[kKoeln];
    EXPECT_EQ(koeln.secretaryKey, 0);
    EXPECT_EQ(koeln.talkCoordinatorKey, kKlaus);
    EXPECT_EQ(koeln.name, "Köln-Süd");
    EXPECT_TRUE(data::danglingKeys(f.doc()).empty());

    // What was written is what a new start reads.
    f.open();
    EXPECT_EQ(find(f.doc(), "Hans Meier")->congregationKey, kKoeln);
    EXPECT_EQ(f.doc()
                  .congregations()
                  .at(static_cast<std::size_t>(f.doc().congregations().findByKey(kKoeln) - 1))
                  .talkCoordinatorKey,
              kKlaus);
}

// A brother named by the packet of another congregation moves into it and leaves the offices
// of his old one; the packet's congregation keeps the officers it has and takes those the packet
// names, and no other record of cong.dat changes.
struct Officers {
    std::uint16_t elders = 0;
    std::uint16_t talk = 0;
    std::uint16_t secretary = 0;
};

struct OfficerMoveCase {
    const char* label;
    const char* first; // as the packet spells him
    const char* last;
    std::uint16_t brother;
    std::uint16_t packetOf;   // the congregation whose packet is imported
    std::uint8_t officerBits; // his officer bits in that packet
    Officers bonnBefore;
    Officers koelnBefore;
    Officers bonnAfter;
    Officers koelnAfter;
};

class PacketImportOfficers : public ::testing::TestWithParam<OfficerMoveCase> {};

void setOfficers(data::CongregationRecord& r, const Officers& o) {
    r.eldersCoordinatorKey = o.elders;
    r.talkCoordinatorKey = o.talk;
    r.secretaryKey = o.secretary;
}

TEST_P(PacketImportOfficers, MovedBrotherLeavesTheOfficesOfHisOldCongregation) {
    const OfficerMoveCase& c = GetParam();
    PacketDoc f;
    // The officers of the case, and a third congregation that the import has no business with.
    auto before = f.records<data::CongregationRecord>("cong.dat");
    ASSERT_EQ(before.size(), 3u);
    setOfficers(before[kBonn], c.bonnBefore);
    setOfficers(before[kKoeln], c.koelnBefore);
    data::CongregationRecord siegburg;
    siegburg.key = 3;
    siegburg.name = "Siegburg";
    siegburg.address1 = "Markt 1";
    siegburg.meetingTimeOdd = "10:00";
    siegburg.circuitKey = kCircuit;
    before.push_back(siegburg);
    f.dir().write("cong.dat", fileOf(before));
    f.open();
    const data::Bytes file = f.dir().read("cong.dat");

    // The packet the other coordinator would send, with the brother named in it.
    auto prepared = exchange::preparePacketExport(f.doc(), c.packetOf);
    ASSERT_TRUE(prepared.has_value());
    auto& brothers = prepared->packet.brothers;
    const auto& stored = f.doc().brothers().at(f.doc().brothers().findByKey(c.brother));
    std::erase_if(brothers, [&](const PacketBrother& b) {
        return b.firstName == stored.firstName && b.lastName == stored.lastName;
    });
    auto moved = brother(c.first, c.last, {5});
    moved.duties = c.officerBits;
    brothers.push_back(moved);

    PacketImportModel m(f.doc(), prepared->packet, "x.c1d");
    ASSERT_NE(m.entries().back().matchedKey, 0);
    EXPECT_EQ(m.entries().back().matchedKey, c.brother);
    ASSERT_TRUE(m.pressOk().has_value());

    EXPECT_EQ(f.records<data::SpeakerRecord>("speakers.dat")[c.brother].congregationKey,
              c.packetOf);
    // Whole records on disk: the header of the congregation's own packet repeats what it holds,
    // so only officer keys may differ.
    auto expected = before;
    setOfficers(expected[kBonn], c.bonnAfter);
    setOfficers(expected[kKoeln], c.koelnAfter);
    const data::Bytes now = f.dir().read("cong.dat");
    ASSERT_EQ(now.size(), file.size());
    EXPECT_EQ(now, fileOf(expected));
    // The table the program works with says the same.
    for (const auto& [key, officers] : {std::pair{kBonn, c.bonnAfter}, {kKoeln, c.koelnAfter}}) {
        const auto& e = f.doc().congregations().at(
            static_cast<std::size_t>(f.doc().congregations().findByKey(key) - 1));
        EXPECT_EQ(e.eldersCoordinatorKey, officers.elders) << key;
        EXPECT_EQ(e.talkCoordinatorKey, officers.talk) << key;
        EXPECT_EQ(e.secretaryKey, officers.secretary) << key;
    }
}

// Bonn-Beuel: Andreas elders' coordinator, Jürgen talk coordinator; Köln-Süd: Max secretary.
INSTANTIATE_TEST_SUITE_P(
    Moves, PacketImportOfficers,
    ::testing::Values(OfficerMoveCase{"TalkCoordinatorToKoeln",
                                      "JÜRGEN",
                                      "MÜLLER",
                                      kJuergen,
                                      kKoeln,
                                      0,
                                      {kAndreas, kJuergen, 0},
                                      {0, 0, kMax},
                                      {kAndreas, 0, 0},
                                      {0, 0, kMax}},
                      OfficerMoveCase{"EldersCoordinatorBecomesKoelnsToo",
                                      "Andreas",
                                      "Weiß",
                                      kAndreas,
                                      kKoeln,
                                      exchange::kPacketEldersCoordinator,
                                      {kAndreas, kJuergen, 0},
                                      {0, 0, kMax},
                                      {0, kJuergen, 0},
                                      {kAndreas, 0, kMax}},
                      OfficerMoveCase{"TwoOfficesBothCleared",
                                      "Jürgen",
                                      "Müller",
                                      kJuergen,
                                      kKoeln,
                                      exchange::kPacketTalkCoordinator,
                                      {kAndreas, kJuergen, kJuergen},
                                      {0, 0, kMax},
                                      {kAndreas, 0, 0},
                                      {0, kJuergen, kMax}},
                      OfficerMoveCase{"SecretaryToBonn",
                                      "Max",
                                      "Kurz",
                                      kMax,
                                      kBonn,
                                      0,
                                      {kAndreas, kJuergen, 0},
                                      {0, 0, kMax},
                                      {kAndreas, kJuergen, 0},
                                      {0, 0, 0}},
                      // Named by his own congregation's packet he does not move: nothing to clear,
                      // even without the officer bit in the packet.
                      OfficerMoveCase{"SecretaryOfTheImportedCongregation",
                                      "max",
                                      "kurz",
                                      kMax,
                                      kKoeln,
                                      0,
                                      {kAndreas, kJuergen, 0},
                                      {0, 0, kMax},
                                      {kAndreas, kJuergen, 0},
                                      {0, 0, kMax}}),
    [](const ::testing::TestParamInfo<OfficerMoveCase>& info) { return info.param.label; });

TEST(PacketImport, DeselectedBrothersStayButTheStrikeListIsStruck) {
    PacketDoc f;
    PacketImportModel m(
        f.doc(), packet("Köln-Süd", {brother("Klaus", "Öztürk", {99}), brother("Neu", "Mann")}),
        "k.c1d");
    m.setSelection({false, false});
    const auto out = m.apply();
    EXPECT_EQ(out.added + out.updated, 0);
    EXPECT_EQ(out.struck, 2);
    EXPECT_EQ(find(f.doc(), "Neu Mann"), nullptr);
    EXPECT_FALSE(f.doc().brothers().at(f.doc().brothers().findByKey(kKlaus)).talks.test(99));
}

TEST(PacketImport, LongNamesMatchAsStoredSoASecondImportAddsNobody) {
    PacketDoc f;
    const std::string first = "Maximilian-Alexander-Friedrich-Wilhelm"; // 38 characters
    const std::string last = "Sachsen-Coburg-und-Gotha-Saalfeld";
    const auto p = packet("Köln-Süd", {brother(first, last)});
    PacketImportModel(f.doc(), p, "k.c1d").apply();
    const std::string stored =
        PacketImportModel::storedFirstName(first) + " " + PacketImportModel::storedLastName(last);
    ASSERT_EQ(countNamed(f.doc(), stored), 1u);
    PacketImportModel again(f.doc(), p, "k.c1d");
    EXPECT_EQ(again.entries()[0].text, "* " + stored);
    EXPECT_FALSE(again.strikeVisible());
    again.apply();
    EXPECT_EQ(countNamed(f.doc(), stored), 1u);
}

TEST(PacketImport, EmptyFolderGetsTheCongregationItsOfficersAndWeeks) {
    PacketDoc source;
    const auto prepared = exchange::preparePacketExport(source.doc(), kBonn);
    ASSERT_TRUE(prepared.has_value());
    PacketDoc f(false);
    PacketImportModel m(f.doc(), prepared->packet, "Bonn-Beuel.c1d");
    EXPECT_EQ(m.congregationText(), "Neue Versammlung hinzugefügt.");
    EXPECT_EQ(m.circuitNotFoundText(),
              "Kreis nicht gefunden - Bonn 3.  Wähle einen anderen Kreis oder füge ihn hinzu.");
    const auto out = m.apply();
    ASSERT_TRUE(out.applied);
    EXPECT_EQ(out.added, 2);
    const auto c = storedCongregation(f.doc(), out.congregationKey);
    EXPECT_EQ(c.name, "Bonn-Beuel");
    EXPECT_EQ(c.address1, "Königswinterer Str. 5");
    EXPECT_EQ(c.meetingTimeEven, "17:30");
    EXPECT_EQ(c.talkCoordinatorKey, find(f.doc(), "Jürgen Müller")->key);
    EXPECT_EQ(c.eldersCoordinatorKey, find(f.doc(), "Andreas Weiß")->key);
    // Of Jürgen's ten weeks the one before the current week is not taken over.
    const auto marks = f.doc().unavailability().marksOf(find(f.doc(), "Jürgen Müller")->key, 100);
    EXPECT_EQ(marks,
              (std::vector<std::uint16_t>{1408, 1409, 1410, 1412, 1414, 1417, 1422, 1432, 1442}));
    EXPECT_TRUE(data::danglingKeys(f.doc()).empty());
}

TEST(PacketImport, UnavailableWeeksAroundTheCurrentWeek) {
    PacketDoc f;
    const std::uint16_t c = f.currentWeekNumber();
    auto& marks = f.doc().unavailability();
    // Klaus: the week before the current one, one inside the imported span that the packet no
    // longer has, the packet's last week already, and one after it.
    for (const std::uint16_t w : {std::uint16_t(c - 1), std::uint16_t(c + 3), std::uint16_t(c + 8),
                                  std::uint16_t(c + 20)}) {
        marks.add(kKlaus, w);
    }
    auto klaus = brother("Klaus", "Öztürk");
    klaus.weeks = {
        std::uint16_t(c - 5), c, std::uint16_t(c + 8), std::uint16_t(c + 2), 0, 0, 0, 0, 0, 0};
    PacketImportModel(f.doc(), packet("Köln-Süd", {klaus}), "k.c1d").apply();
    auto got = marks.marksOf(kKlaus, 100);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::uint16_t>{c, std::uint16_t(c + 2), std::uint16_t(c + 8),
                                               std::uint16_t(c + 20)}));
    // On disk too, and week c + 8 once.
    std::vector<std::uint16_t> onDisk;
    for (const auto& m : f.records<data::UnavailabilityMark>("blackout.dat")) {
        if (m.key == kKlaus) {
            onDisk.push_back(m.weekNumber);
        }
    }
    std::sort(onDisk.begin(), onDisk.end());
    EXPECT_EQ(onDisk, got);
}

TEST(PacketImport, WeeksOnlyInThePastChangeNothing) {
    PacketDoc f;
    const std::uint16_t c = f.currentWeekNumber();
    f.doc().unavailability().add(kKlaus, std::uint16_t(c - 1));
    auto klaus = brother("Klaus", "Öztürk");
    klaus.weeks[0] = std::uint16_t(c - 2);
    PacketImportModel(f.doc(), packet("Köln-Süd", {klaus}), "k.c1d").apply();
    EXPECT_EQ(f.doc().unavailability().marksOf(kKlaus, 10),
              (std::vector<std::uint16_t>{std::uint16_t(c - 1)}));
}

TEST(PacketImport, WeekNumbersBeyondTheScheduleAreLeftOut) {
    PacketDoc f;
    const std::uint16_t c = f.currentWeekNumber();
    auto klaus = brother("Klaus", "Öztürk");
    klaus.weeks = {0xFFFF, std::uint16_t(c + 1), 0, 0, 0, 0, 0, 0, 0, 0};
    PacketImportModel(f.doc(), packet("Köln-Süd", {klaus}), "k.c1d").apply();
    EXPECT_EQ(f.doc().unavailability().marksOf(kKlaus, 10),
              (std::vector<std::uint16_t>{std::uint16_t(c + 1)}));
}

TEST(PacketImport, PreviewListsTheChangedFieldsOfExistingBrothers) {
    PacketDoc f;
    auto klaus = brother("Klaus", "Öztürk", {12, 14});
    klaus.address1 = "Öztürkweg 1";
    klaus.phone = "0221 77";
    klaus.status = 2;
    klaus.email = "klaus@example.org";
    PacketImportModel m(f.doc(), packet("Köln-Süd", {klaus, brother("Neu", "Mann")}), "k.c1d");
    const auto preview = m.preview();
    ASSERT_EQ(preview.size(), 1u);
    EXPECT_EQ(preview[0].name, "Klaus Öztürk");
    std::vector<std::string> lines;
    for (const auto& c : preview[0].changes) {
        lines.push_back(c.field + ": " + c.before + " -> " + c.after);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Telefon: 0228 5 -> 0221 77",
                                               "E-mail:  -> klaus@example.org",
                                               "Vorträge: 12, 13 -> 12, 14"}));
    m.setSelected(0, false);
    EXPECT_TRUE(m.preview().empty());
}

TEST(PacketRoundTrip, ExportImportExportGivesTheSameFile) {
    PacketDoc source;
    ASSERT_TRUE(exchange::exportPacket(source.doc(), kKoeln, source.prompt()));
    const data::Bytes first = source.dir().read("Köln-Süd.c1d");
    PacketDoc f(false);
    const auto read = exchange::readPacketFile(source.dir() / "Köln-Süd.c1d");
    ASSERT_TRUE(read.refusal.empty());
    PacketImportModel(f.doc(), read.packet, "k.c1d").apply();
    const int index =
        f.doc().congregations().findByName("Köln-Süd", false, data::kLookupOnly, nullptr);
    ASSERT_GT(index, 0);
    ASSERT_TRUE(exchange::exportPacket(
        f.doc(), f.doc().congregations().at(static_cast<std::size_t>(index - 1)).key, f.prompt()));
    EXPECT_EQ(f.dir().read("Köln-Süd.c1d"), first);
}

TEST(PacketReader, OddInputIsReadAsFarAsItIsWhole) {
    // A partial last record is ignored.
    data::Bytes bytes(exchange::kPacketRecordSize * 2 + 7, 0);
    // Names filling their fields without NUL stay inside their fields.
    std::fill_n(bytes.begin(), 70, 'A');
    std::fill_n(bytes.begin() + 384, 70, 'B');
    const auto p = exchange::parsePacket(bytes);
    ASSERT_TRUE(p.hasHeader);
    EXPECT_EQ(p.header.name, std::string(70, 'A'));
    ASSERT_EQ(p.brothers.size(), 1u);
    EXPECT_EQ(p.brothers[0].firstName, std::string(50, 'B'));
    EXPECT_EQ(p.brothers[0].lastName, std::string(20, 'B'));
    EXPECT_EQ(exchange::parsePacket(data::Bytes(383, 1)).hasHeader, false);
}

TEST(PacketReader, FilesTooLargeForAPacketAreRefusedUnread) {
    TempDir dir;
    {
        std::ofstream out(dir / "big.c1d", std::ios::binary);
        out.seekp(static_cast<std::streamoff>(100) * 1024 * 1024);
        out.put('x');
    }
    const auto read = exchange::readPacketFile(dir / "big.c1d");
    EXPECT_FALSE(read.refusal.empty());
    EXPECT_FALSE(read.packet.hasHeader);
    const auto missing = exchange::readPacketFile(dir / "none.c1d");
    EXPECT_TRUE(missing.refusal.empty());
    EXPECT_FALSE(missing.packet.hasHeader);
}

TEST(PacketImport, GarbageImportsLeaveTheTablesConsistent) {
    PacketDoc f;
    data::Bytes bytes(exchange::kPacketRecordSize * 5, 0);
    std::uint32_t x = 12345;
    for (auto& b : bytes) {
        x = x * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(x >> 24);
    }
    bytes[69] = 0; // a name that fits
    PacketImportModel m(f.doc(), exchange::parsePacket(bytes), "g.c1d");
    EXPECT_EQ(m.entries().size(), 4u);
    m.apply();
    EXPECT_TRUE(data::danglingKeys(f.doc()).empty());
    f.open();
    EXPECT_TRUE(data::danglingKeys(f.doc()).empty());
    EXPECT_EQ(f.doc().brothers().size(), 7u + 4u);
}

} // namespace
} // namespace zelvo::testing
