/*
 * Checks the list in which a brother's unavailable weeks are marked, from the request that opens
 * it to the marks in memory and in "blackout.dat". The constructor fills the rows from the
 * document, setSelected() changes only the model, and accept() stores the result according to the
 * request's use. In these tests c = p.current() is the index of the week after today's, so row r
 * shows week index c - 1 + r. The file holds week numbers, which are one higher than the index.
 */
#include "planning/availability_model.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "planning/planning_rules.hpp"
#include "planning_fixture.hpp"

namespace zelvo::planning {
namespace {

using testing::kJuergen;
using testing::kPeter;
using testing::kStefan;
using testing::PlanningDoc;

// Requests carry the brother's position in the table, not his key, so the key has to be translated
// first.
std::size_t indexOf(data::CZvDoc& doc, std::uint16_t key) {
    return doc.brothers().findByKey(key);
}

// The marks in "blackout.dat" as (key, week number) pairs.
std::set<std::pair<int, int>> marksOnDisk(const PlanningDoc& p) {
    std::set<std::pair<int, int>> out;
    const auto bytes = p.dir().read("blackout.dat");
    // A record is 8 bytes, of which the first two pairs are read as little-endian 16-bit values;
    // the other four bytes are not compared. An incomplete record at the end is skipped.
    // Collecting into a set makes the comparison independent of the order in the file.
    for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
        out.insert({bytes[i] | (bytes[i + 1] << 8), bytes[i + 2] | (bytes[i + 3] << 8)});
    }
    return out;
}

AvailabilityRequest request(PlanningDoc& p, std::uint16_t key, AvailabilityUse use) {
    return {indexOf(p.doc(), key), use, false};
}

TEST(AvailabilityModel, ListsFiftyTwoWeeksFromTheWeekOfToday) {
    PlanningDoc p;
    const unsigned c = p.current();
    const AvailabilityModel m(p.doc(), request(p, kStefan, AvailabilityUse::Edit));
    ASSERT_TRUE(m.valid());
    EXPECT_EQ(m.title(), "Stefan Groß");
    ASSERT_EQ(m.rowCount(), 52);
    EXPECT_EQ(m.weekIndexOfRow(0), c - 1);
    EXPECT_EQ(m.weekIndexOfRow(51), c + 50);
    // 18 December 2026: the week of Monday 14 December, meeting on Sunday the 20th.
    EXPECT_EQ(m.rowText(0), "Dez 20. 2026");
    // Two weeks after 20 December is 3 January, so the text has to take the year of the meeting
    // and not that of today.
    EXPECT_EQ(m.rowText(2), "Jan 03. 2027");
    // weekText() is given c for the row with index c - 1, since it takes the week number.
    EXPECT_EQ(m.rowText(0), p.doc().weekText(c, 0x1A));
    EXPECT_EQ(m.selectedCount(), 0);
    EXPECT_EQ(m.topRow(), 0);
}

TEST(AvailabilityModel, PreselectsHisMarkedWeeksAndScrollsToTheFirst) {
    PlanningDoc p;
    const unsigned c = p.current();
    // The later week is marked first, so topRow() must find the earliest row and not the first
    // mark stored. Weeks c + 4 and c + 9 are rows 5 and 10; the other brother's week c + 2 would
    // be row 3.
    p.unavailable(kStefan, c + 9);
    p.unavailable(kStefan, c + 4);
    p.unavailable(kStefan, c + 60); // beyond the list
    p.unavailable(kJuergen, c + 2); // another brother
    const AvailabilityModel m(p.doc(), request(p, kStefan, AvailabilityUse::Edit));
    EXPECT_EQ(m.selectedCount(), 2);
    EXPECT_EQ(m.countText(), "2");
    EXPECT_TRUE(m.selected(5));
    EXPECT_TRUE(m.selected(10));
    EXPECT_FALSE(m.selected(3));
    EXPECT_EQ(m.topRow(), 5);
}

TEST(AvailabilityModel, EditUseStoresTheChangedWeeksAndWritesTheFile) {
    PlanningDoc p;
    const unsigned c = p.current();
    p.unavailable(kStefan, c + 4);
    p.unavailable(kStefan, c + 9);
    p.unavailable(kStefan, c + 60);
    AvailabilityRequest r = request(p, kStefan, AvailabilityUse::Edit);
    AvailabilityModel m(p.doc(), r);
    EXPECT_EQ(m.cancelCaption(), "Abbrechen");
    EXPECT_TRUE(m.okVisible());
    EXPECT_TRUE(m.headingVisible());
    m.setSelected(5, false); // week c + 4
    m.setSelected(0, true);  // week c - 1
    m.setSelected(51, true); // week c + 50
    // Rows 0, 10 and 51 remain. The mark at c + 60 lies outside the 52 rows and is not counted.
    EXPECT_EQ(m.selectedCount(), 3);
    m.accept(r);

    EXPECT_TRUE(available(p.doc(), kStefan, c + 4));
    EXPECT_FALSE(available(p.doc(), kStefan, c - 1));
    EXPECT_FALSE(available(p.doc(), kStefan, c + 50));
    EXPECT_FALSE(available(p.doc(), kStefan, c + 9));
    EXPECT_FALSE(available(p.doc(), kStefan, c + 60));
    // Week indexes c - 1, c + 9, c + 50 and c + 60 appear as numbers one higher. The last was
    // never on the list and has to survive the save.
    const std::set<std::pair<int, int>> expected{{kStefan, static_cast<int>(c)},
                                                 {kStefan, static_cast<int>(c + 10)},
                                                 {kStefan, static_cast<int>(c + 51)},
                                                 {kStefan, static_cast<int>(c + 61)}};
    EXPECT_EQ(marksOnDisk(p), expected);
    // The flag that lets a deletion clear his marks in the file.
    EXPECT_NE(p.doc().brothers().at(indexOf(p.doc(), kStefan)).flags & data::kBrotherHasMarks, 0);

    // Opening the document again makes the next model depend on what was written, not on the marks
    // still in memory.
    p.open();
    const AvailabilityModel again(p.doc(), request(p, kStefan, AvailabilityUse::Edit));
    EXPECT_EQ(again.selectedCount(), 3);
}

TEST(AvailabilityModel, UnselectingAllKeepsTheMarksOutsideTheList) {
    PlanningDoc p;
    const unsigned c = p.current();
    // These weeks test both edges: c - 1 and c + 50 are rows 0 and 51, while c + 51 is the first
    // week past the list. Only the three listed weeks may be cleared.
    for (unsigned k : {c - 1, c + 7, c + 50, c + 51, c + 80}) {
        p.unavailable(kStefan, k);
    }
    AvailabilityRequest r = request(p, kStefan, AvailabilityUse::Edit);
    AvailabilityModel m(p.doc(), r);
    EXPECT_EQ(m.selectedCount(), 3);
    for (int row = 0; row < m.rowCount(); ++row) {
        m.setSelected(row, false);
    }
    m.accept(r);
    const std::set<std::pair<int, int>> expected{{kStefan, static_cast<int>(c + 52)},
                                                 {kStefan, static_cast<int>(c + 81)}};
    EXPECT_EQ(marksOnDisk(p), expected);
}

TEST(AvailabilityModel, ViewUseShowsAndStoresNothing) {
    PlanningDoc p;
    const unsigned c = p.current();
    p.unavailable(kPeter, c + 3);
    // The mark is saved beforehand so that there is a file to compare byte for byte after
    // accept().
    p.doc().unavailability().write(p.doc().files());
    const auto before = p.dir().read("blackout.dat");
    AvailabilityRequest r = request(p, kPeter, AvailabilityUse::View);
    AvailabilityModel m(p.doc(), r);
    EXPECT_FALSE(m.okVisible());
    EXPECT_FALSE(m.headingVisible());
    EXPECT_EQ(m.cancelCaption(), "Schließen");
    EXPECT_EQ(m.selectedCount(), 1);
    // He is suspended; the box shows it but cannot be changed here.
    EXPECT_TRUE(m.suspended());
    EXPECT_FALSE(m.suspensionEnabled());
    m.setSuspended(false);
    EXPECT_TRUE(m.suspended());
    // Row 4 is his marked week c + 3 and row 8 the free week c + 7. Trying both directions shows
    // that accept() neither removes nor adds a mark in this use.
    m.setSelected(4, false);
    m.setSelected(8, true);
    m.accept(r);
    EXPECT_FALSE(available(p.doc(), kPeter, c + 3));
    EXPECT_TRUE(available(p.doc(), kPeter, c + 7));
    EXPECT_EQ(p.dir().read("blackout.dat"), before);
}

TEST(AvailabilityModel, SuspendBoxOnlyComesBackToTheBrotherEditor) {
    PlanningDoc p;
    // From the main menu: not filled (though he is suspended) and not stored.
    AvailabilityRequest menu = request(p, kPeter, AvailabilityUse::Edit);
    AvailabilityModel fromMenu(p.doc(), menu);
    EXPECT_FALSE(fromMenu.suspended());
    EXPECT_FALSE(fromMenu.suspensionEnabled());
    fromMenu.accept(menu);
    EXPECT_FALSE(menu.suspended);

    // From the brother editor: filled from the editor's flag, returned on OK.
    AvailabilityRequest editor{indexOf(p.doc(), kStefan), AvailabilityUse::EditWithSuspension,
                               true};
    AvailabilityModel fromEditor(p.doc(), editor);
    EXPECT_TRUE(fromEditor.suspended());
    EXPECT_TRUE(fromEditor.suspensionEnabled());
    fromEditor.setSuspended(false);
    EXPECT_TRUE(editor.suspended); // nothing returned before OK
    fromEditor.accept(editor);
    EXPECT_FALSE(editor.suspended);
}

TEST(AvailabilityModel, UnknownBrotherShowsNothingAndStoresNothing) {
    PlanningDoc p;
    // 99 is a position past the end of the brothers' table, so there is nobody to show.
    AvailabilityRequest r{99, AvailabilityUse::Edit, false};
    AvailabilityModel m(p.doc(), r);
    EXPECT_FALSE(m.valid());
    EXPECT_EQ(m.title(), "");
    m.setSelected(1, true);
    // Rows -1 and 52 lie just outside the list's range and must be ignored without touching
    // memory.
    m.setSelected(-1, true);
    m.setSelected(52, true);
    EXPECT_FALSE(m.selected(52));
    m.accept(r);
    EXPECT_EQ(p.doc().unavailability().size(), 0u);
    EXPECT_FALSE(p.dir().exists("blackout.dat"));
}

TEST(AvailabilityModel, FailedWriteKeepsTheMarksAndReports) {
    PlanningDoc p;
    // A folder with the file's name makes the write fail.
    std::filesystem::create_directory(p.dir() / "blackout.dat");
    AvailabilityRequest r = request(p, kJuergen, AvailabilityUse::Edit);
    AvailabilityModel m(p.doc(), r);
    m.setSelected(3, true);
    // Counted just before accept(), so that messages from opening the document do not disturb the
    // check.
    const std::size_t shown = p.prompt().shown.size();
    m.accept(r);
    EXPECT_EQ(p.prompt().shown.size(), shown + 1);
    EXPECT_FALSE(available(p.doc(), kJuergen, m.weekIndexOfRow(3)));
    // The mark stays in memory and still counts as unsaved, so the change is not lost with the
    // failed write.
    EXPECT_TRUE(p.doc().unavailabilityChanged());
}

} // namespace
} // namespace zelvo::planning
