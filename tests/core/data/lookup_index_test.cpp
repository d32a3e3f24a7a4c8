// The brother and congregation tables look their entries up by key and the unavailability
// table looks marks up by (brother, week) through indexes of their own. After every kind of change
// of the tables the lookups must answer exactly what a search through the tables themselves
// answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "data/brother_table.hpp"
#include "data/congregation_table.hpp"
#include "data/czv_doc.hpp"
#include "planning/planning_fixture.hpp"
#include "slot_file_fixture.hpp"
#include "text/name_compare.hpp"

namespace zelvo::data {
namespace {

using testing::kAndreas;
using testing::kJuergen;
using testing::kKlaus;
using testing::kPeter;
using testing::kStefan;
using testing::kVisitingCongregation;
using testing::PlanningDoc;

// The first entry of the key, found by walking the table.
std::uint16_t scanForKey(const BrotherTable& t, std::uint32_t key) {
    // Key 0 means no brother: the loop condition ends the walk before an entry is compared, so an
    // entry holding 0 could not be found. The first match wins; a duplicate key further down stays
    // unseen.
    for (std::size_t i = 0; key != 0 && i < t.size(); ++i) {
        if (t.at(i).key == key) {
            return static_cast<std::uint16_t>(i);
        }
    }
    return BrotherTable::kNotFound;
}

// The first congregation of the key, index + 1, found by walking the table.
int scanForCongregation(const CongregationTable& t, std::uint32_t key) {
    // Returning index + 1 leaves 0 free for "not found": an entry at index 0 gives 1. Callers have
    // to subtract one before they use the result as an index.
    for (std::size_t i = 0; key != 0 && i < t.size(); ++i) {
        if (t.at(i).key == key) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// Reference answer for available(): a brother is free unless one entry holds both his key and this
// week. Key 0 is free in any week, since the walk does not start.
bool scanAvailable(const UnavailabilityTable& t, std::uint16_t key, std::uint16_t weekNumber) {
    for (std::size_t i = 0; key != 0 && i < t.size(); ++i) {
        if (t.at(i).key == key && t.at(i).weekNumber == weekNumber) {
            return false;
        }
    }
    return true;
}

// Reference answer for marksOf(): the weeks come in table order, which need not be by week, and a
// week entered twice would appear twice.
std::vector<std::uint16_t> scanMarksOf(const UnavailabilityTable& t, std::uint16_t key) {
    std::vector<std::uint16_t> weeks;
    for (std::size_t i = 0; key != 0 && i < t.size(); ++i) {
        if (t.at(i).key == key) {
            weeks.push_back(t.at(i).weekNumber);
        }
    }
    return weeks;
}

// Compares the indexed lookups with answers worked out afresh from the tables' entries. It is
// called after a change, with known and unknown keys alike, so it catches an index that kept an
// old position, lost an entry or answers for one that is gone. It changes nothing in the document.
void expectLookupsMatchTables(const CZvDoc& doc) {
    const BrotherTable& brothers = doc.brothers();
    // Keys 1 to 9 take in 6, which the first added brother gets, and some that are absent. 0xFFFF
    // is the largest 16-bit key; 0x10000 does not fit and would turn into 0 if a lookup cut it
    // down.
    for (std::uint32_t key : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 0xFFFFu, 0x10000u}) {
        SCOPED_TRACE("key " + std::to_string(key));
        const std::uint16_t index = scanForKey(brothers, key);
        EXPECT_EQ(brothers.findByKey(key), index);
        EXPECT_EQ(brothers.displayNameOfKey(key, true),
                  index == BrotherTable::kNotFound ? "" : brothers.displayName(index, true));
    }
    const CongregationTable& congregations = doc.congregations();
    for (std::uint32_t key : {0u, 1u, 2u, 3u, 4u, 5u, 0xFFFFu, 0x10000u}) {
        SCOPED_TRACE("congregation key " + std::to_string(key));
        const int found = scanForCongregation(congregations, key);
        EXPECT_EQ(congregations.findByKey(key), found);
        // found is index + 1, so one is taken off; a null entry stands for an unknown key and
        // makes the expected texts empty and the expected numbers 0.
        const CongregationEntry* e =
            found == 0 ? nullptr : &congregations.at(static_cast<std::size_t>(found - 1));
        EXPECT_EQ(congregations.displayNameOfKey(key, true),
                  e == nullptr ? "" : "Versammlung - " + e->name);
        EXPECT_EQ(congregations.meetingTime(key, true), e == nullptr ? "" : e->meetingTimeOdd);
        EXPECT_EQ(congregations.meetingTime(key, false), e == nullptr ? "" : e->meetingTimeEven);
        EXPECT_EQ(congregations.circuitOf(key), e == nullptr ? 0u : e->circuitKey);
        EXPECT_EQ(congregations.talkCoordinatorOf(key), e == nullptr ? 0u : e->talkCoordinatorKey);
        // Brothers without a congregation (key 0) are counted as one too.
        std::size_t members = 0;
        std::vector<std::size_t> withTalk(3, 0);
        for (std::size_t i = 0; i < brothers.size(); ++i) {
            if (brothers.at(i).congregationKey != key) {
                continue;
            }
            ++members;
            for (int talk = 0; talk < 3; ++talk) {
                withTalk[static_cast<std::size_t>(talk)] += brothers.hasTalk(i, talk) ? 1 : 0;
            }
        }
        EXPECT_EQ(brothers.countInCongregation(key), members);
        for (int talk = 0; talk < 3; ++talk) {
            EXPECT_EQ(brothers.countWithTalk(key, talk), withTalk[static_cast<std::size_t>(talk)])
                << "talk " << talk;
        }
    }
    const UnavailabilityTable& marks = doc.unavailability();
    const unsigned current = doc.currentWeek();
    for (std::uint16_t key = 0; key <= 7; ++key) {
        SCOPED_TRACE("marks of key " + std::to_string(key));
        EXPECT_EQ(marks.marksOf(key), scanMarksOf(marks, key));
        // The window from 8 weeks back to 12 ahead takes in every week that the changes mark, the
        // earliest being 6 back and the latest 9 ahead, and leaves unmarked weeks on both sides.
        for (unsigned week = current - 8; week <= current + 12; ++week) {
            const auto weekNumber = static_cast<std::uint16_t>(week);
            EXPECT_EQ(marks.available(key, weekNumber), scanAvailable(marks, key, weekNumber))
                << "week number " << week;
        }
    }
}

// Uses the lookup under test, so it may be asked only for a brother who is in the table; for an
// absent key it hands on kNotFound as if it were a position. Positions move when the table is
// sorted or an entry is deleted, so ask again after such a step.
std::size_t indexOf(const CZvDoc& doc, std::uint16_t key) {
    return doc.brothers().findByKey(key);
}

// findByKey gives index + 1 here. An absent key gives 0, and 0 - 1 turned into std::size_t is the
// largest value there is, so the key must be present.
std::size_t congregationIndexOf(const CZvDoc& doc, std::uint16_t key) {
    return static_cast<std::size_t>(doc.congregations().findByKey(key) - 1);
}

// The even time is fixed at 09:30 and differs from the odd times used below, so a lookup that
// mixed up the two would show.
CongregationRecord congregation(const char* name, const char* odd, std::uint16_t circuit) {
    CongregationRecord r;
    r.name = name;
    r.meetingTimeOdd = odd;
    r.meetingTimeEven = "09:30";
    r.circuitKey = circuit;
    return r;
}

// One way of changing the tables: what labels it in a failure's trace, and apply carries it out on
// a freshly set up document.
struct Change {
    const char* what;
    std::function<void(PlanningDoc&)> apply;
};

TEST(LookupIndex, LookupsFollowEveryChangeOfTheTables) {
    const Change changes[] = {
        {"nothing changed", [](PlanningDoc&) {}},
        {"a brother added, not sorted yet",
         [](PlanningDoc& p) {
             SpeakerRecord r = testing::speaker(0, "Anton", "Abel", 1);
             ASSERT_EQ(p.doc().brothers().add(r, {}), 6u);
         }},
        {"a brother added and the table sorted",
         [](PlanningDoc& p) {
             SpeakerRecord r = testing::speaker(0, "Anton", "Abel", 1);
             p.doc().brothers().add(r, {});
             p.doc().sortBrothers();
             // Abel comes first by last name, so the other brothers move down one place and
             // positions stored before the sort no longer hold.
             ASSERT_EQ(p.doc().brothers().keyAt(0), 6u);
         }},
        {"a brother deleted",
         [](PlanningDoc& p) { p.doc().deleteBrother(indexOf(p.doc(), kStefan)); }},
        {"the first brother deleted", [](PlanningDoc& p) { p.doc().deleteBrother(0); }},
        {"every brother deleted",
         [](PlanningDoc& p) {
             while (!p.doc().brothers().empty()) {
                 p.doc().deleteBrother(p.doc().brothers().size() - 1);
             }
         }},
        {"a brother moved to another congregation",
         [](PlanningDoc& p) {
             // Klaus has talk 1, so both the members and the talk counts must drop for his old
             // congregation and rise for the new one.
             ASSERT_TRUE(p.doc().moveBrother(indexOf(p.doc(), kKlaus), 1, false));
         }},
        {"a brother renamed and the table sorted",
         [](PlanningDoc& p) {
             const std::size_t index = indexOf(p.doc(), kAndreas);
             SpeakerRecord r = p.doc().brothers().readRecord(index).record;
             r.lastName = "Aaron";
             p.doc().brothers().storeEdited(index, r, {});
             p.doc().sortBrothers();
             ASSERT_EQ(p.doc().brothers().keyAt(0), kAndreas);
         }},
        {"a stale entry updated, so the brother is added anew",
         [](PlanningDoc& p) {
             // r is read while the record is still Peter's. Then the record is overwritten with an
             // empty one, so the table's entry points at something that is no longer his; update
             // cannot store there and adds him under another key.
             const std::size_t index = indexOf(p.doc(), kPeter);
             SpeakerRecord r = p.doc().brothers().readRecord(index).record;
             p.doc().brothers().writeRecord(kPeter, SpeakerRecord{});
             ASSERT_NE(p.doc().brothers().update(index, r, {}), kPeter);
         }},
        {"sorted by first name", [](PlanningDoc& p) { p.doc().setFirstNameFirst(true); }},
        {"marked unavailable",
         [](PlanningDoc& p) {
             p.unavailable(kKlaus, p.current() + 4);
             p.unavailable(kJuergen, p.current() + 9);
         }},
        {"a mark taken away",
         [](PlanningDoc& p) {
             p.doc().unavailability().remove(kStefan, static_cast<std::uint16_t>(p.current() + 3));
         }},
        {"every mark of a brother taken away",
         [](PlanningDoc& p) { p.doc().unavailability().removeAllOf(kJuergen); }},
        {"a freed mark reused",
         [](PlanningDoc& p) {
             // Jürgen's place is emptied and the next mark may take it over; the index then has to
             // answer for Andreas there and no longer for Jürgen in that week.
             p.doc().unavailability().remove(kJuergen, static_cast<std::uint16_t>(p.current() + 1));
             p.unavailable(kAndreas, p.current() + 7);
         }},
        {"a passed mark reused",
         [](PlanningDoc& p) {
             // Six weeks back lies inside the window that is checked, so an index that still
             // answered for a reused place would show.
             p.unavailable(kKlaus, p.current() - 6);
             p.unavailable(kPeter, p.current() + 5);
             ASSERT_TRUE(p.doc().unavailability().available(
                 kKlaus, static_cast<std::uint16_t>(p.current() - 5)));
         }},
        {"the same mark twice", [](PlanningDoc& p) { p.unavailable(kStefan, p.current() + 2); }},
        {"a congregation added, not sorted yet",
         [](PlanningDoc& p) {
             auto r = congregation("Aachen", "10:00", 7);
             ASSERT_EQ(p.doc().congregations().add(r), 3u);
         }},
        {"a congregation stored and the table sorted",
         [](PlanningDoc& p) {
             auto r = congregation("Aachen", "10:00", 7);
             ASSERT_EQ(p.doc().storeCongregation(r, std::nullopt), 3u);
             ASSERT_EQ(p.doc().congregations().at(0).key, 3u);
         }},
        {"a congregation edited in place",
         [](PlanningDoc& p) {
             auto r = congregation("Köln-Süd", "18:30", 4);
             const auto index = congregationIndexOf(p.doc(), kVisitingCongregation);
             ASSERT_EQ(p.doc().storeCongregation(r, index), kVisitingCongregation);
         }},
        {"an entry filled from a record of another key",
         [](PlanningDoc& p) {
             auto r = congregation("Köln-Süd", "18:30", 4);
             // The record says 5 while the call names the visiting congregation's key. Whichever
             // the entry holds afterwards, lookups by both keys must agree with it.
             r.key = 5;
             p.doc().congregations().fillEntry(congregationIndexOf(p.doc(), kVisitingCongregation),
                                               kVisitingCongregation, r);
         }},
        {"a congregation deleted",
         [](PlanningDoc& p) {
             p.doc().deleteCongregation(congregationIndexOf(p.doc(), kVisitingCongregation));
         }},
        {"the first congregation deleted", [](PlanningDoc& p) { p.doc().deleteCongregation(0); }},
        {"every congregation deleted, then one added",
         [](PlanningDoc& p) {
             // Deleting index 0 again and again moves the rest up until none is left. The key 1
             // given out afterwards has been in use before, so what the index knew about the old
             // holder must be gone.
             while (!p.doc().congregations().empty()) {
                 p.doc().deleteCongregation(0);
             }
             auto r = congregation("Aachen", "10:00", 7);
             ASSERT_EQ(p.doc().congregations().add(r), 1u);
         }},
        {"every table reloaded", [](PlanningDoc& p) { ASSERT_TRUE(p.doc().reloadAll()); }},
        {"the schedule reloaded", [](PlanningDoc& p) { p.doc().reloadSchedule(); }},
        {"the document released", [](PlanningDoc& p) { p.doc().release(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        PlanningDoc p;
        // Jürgen and Stefan share the week two ahead while both have another week as well, so
        // looking by brother alone or by week alone gives wrong answers.
        p.unavailable(kJuergen, p.current() + 1);
        p.unavailable(kJuergen, p.current() + 2);
        p.unavailable(kStefan, p.current() + 2);
        p.unavailable(kStefan, p.current() + 3);
        p.unavailable(kKlaus, p.current());
        // The marks have to be in the file before the reload cases run, or reloading would lose
        // them.
        ASSERT_TRUE(p.doc().unavailability().write(p.doc().files()));
        // Talks for the counts: two own brothers and a visiting one.
        for (const auto& [key, talk] : {std::pair{kJuergen, 1}, {kStefan, 2}, {kKlaus, 1}}) {
            const std::size_t index = indexOf(p.doc(), key);
            SpeakerRecord r = p.doc().brothers().readRecord(index).record;
            r.talks.set(talk);
            p.doc().brothers().storeEdited(index, r, {});
        }
        // A failed ASSERT inside apply leaves just the lambda; the comparison below still runs.
        change.apply(p);
        expectLookupsMatchTables(p.doc());
    }
}

TEST(LookupIndex, TheChangesInOneRunKeepTheLookupsRight) {
    // One document lives through all rounds, so an error that an index picks up early can show in
    // later steps; the frequent comparisons narrow down where it arose.
    PlanningDoc p;
    CZvDoc& doc = p.doc();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        SpeakerRecord r = testing::speaker(0, "Bernd", "Bauer" + std::to_string(round), 2);
        const std::uint16_t key = doc.brothers().add(r, {});
        ASSERT_NE(key, 0u);
        p.unavailable(key, p.current() + 1);
        expectLookupsMatchTables(doc);
        doc.sortBrothers();
        expectLookupsMatchTables(doc);
        doc.moveBrother(indexOf(doc, key), 1, false);
        p.unavailable(kAndreas, p.current() + round);
        expectLookupsMatchTables(doc);
        doc.deleteBrother(0);
        expectLookupsMatchTables(doc);
        auto c = congregation(("Bad Honnef " + std::to_string(round)).c_str(), "19:00", 3);
        ASSERT_NE(doc.congregations().add(c), 0u);
        expectLookupsMatchTables(doc);
        doc.sortCongregations();
        expectLookupsMatchTables(doc);
        // add has filled in c.key; the sort may have moved the entry, so its index is looked up
        // again.
        doc.deleteCongregation(congregationIndexOf(doc, c.key));
        expectLookupsMatchTables(doc);
    }
    ASSERT_TRUE(doc.reloadAll());
    expectLookupsMatchTables(doc);
}

TEST(LookupIndex, MarksOfAreGivenInTableOrderNotByWeek) {
    PlanningDoc p;
    UnavailabilityTable& marks = p.doc().unavailability();
    const auto week = [&](unsigned ahead) {
        return static_cast<std::uint16_t>(p.current() + ahead);
    };
    marks.add(kStefan, week(9));
    marks.add(kStefan, week(2));
    marks.add(kJuergen, week(1));
    marks.add(kStefan, week(5));
    EXPECT_EQ(marks.marksOf(kStefan), (std::vector<std::uint16_t>{week(9), week(2), week(5)}));
    // The second argument limits the count: the first two in table order, not the two earliest
    // weeks.
    EXPECT_EQ(marks.marksOf(kStefan, 2), (std::vector<std::uint16_t>{week(9), week(2)}));
    marks.remove(kStefan, week(9));
    marks.add(kStefan, week(7)); // takes the freed first place
    // Appended at the end or sorted by week, the list would read 2, 5, 7; the 7 in front comes
    // from the freed place.
    EXPECT_EQ(marks.marksOf(kStefan), (std::vector<std::uint16_t>{week(7), week(2), week(5)}));
}

// The sort orders by the program's name sort: the same order as text::sortByName over the
// sort names, equal names in their table order. Names share long beginnings here, so that
// the order is decided beyond the first sixteen bytes of their sort keys, and some repeat.
class BrotherSortTest : public testing::SlotTableTest<BrotherTable> {};

TEST_F(BrotherSortTest, OrderIsTheProgramsNameSort) {
    // "Schmidt-Zimmermann" has 18 characters, so the form with a final s differs from it at the
    // nineteenth; umlauts, plain vowels and case variants add names that compare closely.
    const char* const lasts[] = {"Schmidt-Zimmermann",
                                 "Schmidt-Zimmermanns",
                                 "Schmidt",
                                 "Schmidt-Zimmer",
                                 "Müller-Lüdenscheidt",
                                 "Muller-Ludenscheidt",
                                 "müller-lüdenscheidt",
                                 "Öztürk",
                                 "Oeztuerk"};
    const char* const firsts[] = {"Andreas", "Anton", "Andreas-Maria", "Jürgen", "jürgen", ""};
    std::mt19937 rng(7);
    std::vector<SpeakerRecord> records;
    // 120 records drawn from 9 x 6 = 54 possible names must repeat some, which puts the order of
    // equal names to the test.
    for (std::uint16_t key = 1; key <= 120; ++key) {
        records.push_back(testing::speaker(key, firsts[rng() % std::size(firsts)],
                                           lasts[rng() % std::size(lasts)]));
    }
    dir.write("speakers.dat", testing::speakerFile(records));
    for (const bool firstNameFirst : {false, true}) {
        SCOPED_TRACE(firstNameFirst ? "First Last" : "Last, First");
        BrotherTable t(files);
        // The order has to be set before load, which sorts by it.
        t.setFirstNameFirst(firstNameFirst);
        t.load(305, collation);

        struct Named {
            std::string name;
            std::uint16_t key;
        };
        std::vector<Named> expected;
        for (const auto& r : records) {
            expected.push_back(
                {firstNameFirst ? r.firstName + " " + r.lastName : r.lastName + ", " + r.firstName,
                 r.key});
        }
        text::sortByName(
            expected.begin(), expected.end(), [](const Named& n) { return n.name; }, collation);
        ASSERT_EQ(t.size(), expected.size());
        for (std::size_t i = 0; i < t.size(); ++i) {
            // Keys are compared because a repeated name would not tell whether two equal ones
            // changed places.
            EXPECT_EQ(t.keyAt(i), expected[i].key) << "position " << i << " " << expected[i].name;
            EXPECT_EQ(t.findByKey(expected[i].key), i);
        }
    }
}

// The table decodes only the texts it keeps; the entries are those of the whole records, and
// a short last record reads as padded with zeros.
TEST_F(BrotherSortTest, EntriesFromTheLighterDecodeMatchTheWholeRecords) {
    SpeakerRecord a = testing::speaker(1, "Jürgen", "Groß", 3);
    a.address1 = std::string(40, 'x');
    a.phone = "0228 123456";
    a.talks.set(7);
    a.talks.set(194);
    a.status = kStatusSuspended | 2;
    a.contactSlot = 0;
    // The first name fills its 20 bytes without an end mark.
    SpeakerRecord b = testing::speaker(2, "Alexander-Maximilian", "Weiß", 4);
    Bytes file = testing::speakerFile({a, b});
    // What is cut off must read as zeros, so second below has no talks and no flags.
    file.resize(file.size() - 50); // the last record loses its tail, key and names stay
    dir.write("speakers.dat", file);
    BrotherTable t = loaded();
    ASSERT_EQ(t.size(), 2u);
    BrotherEntry first;
    first.firstName = "Jürgen";
    first.lastName = "Groß";
    first.talks = a.talks;
    first.key = 1;
    first.congregationKey = 3;
    first.slot = 1;
    // The flags are derived from the status: kStatusSuspended gives kBrotherSuspended and the 2
    // gives kBrotherElder.
    first.flags = kBrotherElder | kBrotherSuspended;
    BrotherEntry second;
    second.firstName = "Alexander-Maximilian";
    second.lastName = "Weiß";
    second.key = 2;
    second.congregationKey = 4;
    second.slot = 2;
    EXPECT_EQ(t.at(t.findByKey(1)), first);
    EXPECT_EQ(t.at(t.findByKey(2)), second);
    EXPECT_EQ(t.phone(1), "0228 123456") << "texts not kept are read from the record";
    EXPECT_EQ(t.addressLines(t.findByKey(1)).lines[0], std::string(40, 'x'));
}

} // namespace
} // namespace zelvo::data
