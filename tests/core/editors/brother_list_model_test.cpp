#include "editors/brother_list_model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/czv_doc.hpp"
#include "support/case_name.hpp"
#include "support/fixture_doc.hpp"
#include "text/strings.hpp"

namespace zelvo::editors::test {
namespace {

using platform::PromptAnswer;

// The fixture's schedule: the week numbered 1411 (index 1410) has brothers 1 and 2 as outgoing
// speakers, brother 5 speaks outside in week number 1408; brother 3 is unavailable in 1411.
constexpr unsigned kOutgoingWeek = 1410;

class BrotherListModelTest : public ::testing::Test {
protected:
    // Günter Löffler is suspended.
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a document
        // that was not created.
        ASSERT_TRUE(f.created());
        doc().brothers().at(indexOfKey(10)).flags |= data::kBrotherSuspended;
    }
    data::CZvDoc& doc() { return f.doc(); }

    static std::vector<std::string> rows(const BrotherListModel& m) {
        std::vector<std::string> out;
        for (std::size_t r = 0; r < m.rowCount(); ++r) {
            out.push_back(m.rowText(r));
        }
        return out;
    }
    // A key identifies a brother in the records, the index is his place in the table;
    // rowOfBrother() and choose() work with the index, preselectedKey and stepFrom() start from
    // the key.
    std::size_t indexOfKey(std::uint16_t key) { return doc().brothers().findByKey(key); }

    testing::FixtureDoc f;
};

TEST_F(BrotherListModelTest, AllBrothersLastNameFirstWithTheirMarksAndFooters) {
    ASSERT_TRUE(f.created());
    BrotherListModel m(doc(), {});
    EXPECT_EQ(m.title(), "Brüder");
    EXPECT_EQ(m.editCaption(), "&Bearbeiten...");
    EXPECT_EQ(m.closeCaption(), "&Schliessen");
    EXPECT_TRUE(m.addVisible());
    EXPECT_EQ(m.addCaption(), "&Brüder hinzufügen");
    EXPECT_FALSE(m.chooser());

    const auto r = rows(m);
    ASSERT_EQ(r.size(), 14u);
    EXPECT_NE(std::find(r.begin(), r.end(), "* Fuchs, Bernd"), r.end());
    EXPECT_NE(std::find(r.begin(), r.end(), "(§) Löffler, Günter"), r.end());
    EXPECT_NE(std::find(r.begin(), r.end(), "Müller, Jürgen"), r.end());
    EXPECT_EQ(m.footer1(), "* Keine Versammlung ( 1 )");
    EXPECT_EQ(m.footer2(), "(§) Suspendiert ( 1 )");
    EXPECT_EQ(m.selected(), 0);
    // Strips the marks and compares the rest with the name of the brother the row maps to. The
    // strip works on bytes: in UTF-8 the paragraph sign is C2 A7 and an initial "Ö" is C3 96, so
    // it stops before the name.
    for (std::size_t row = 0; row < m.rowCount(); ++row) {
        EXPECT_EQ(doc().brothers().displayName(m.brotherIndexOfRow(row), true),
                  r[row].substr(r[row].find_first_not_of("*(§) ")));
    }
}

TEST_F(BrotherListModelTest, CongregationFilterListsItsBrothersFirstNameFirst) {
    // The rows run by last name although the first name leads. The brother without a congregation
    // is not listed here, and the footer for the star is empty.
    BrotherListModel m(doc(), {.congregation = 3});
    EXPECT_EQ(rows(m),
              (std::vector<std::string>{"Heinz Bäcker", "Rüdiger Hoß", "(§) Günter Löffler"}));
    EXPECT_EQ(m.footer1(), "");
    EXPECT_EQ(m.footer2(), "(§) Suspendiert ( 1 )");
}

TEST_F(BrotherListModelTest, BrotherWithoutCongregationWhoIsSuspendedCarriesBothMarks) {
    auto& e = doc().brothers().at(indexOfKey(14));
    e.flags |= data::kBrotherSuspended;
    BrotherListModel m(doc(), {});
    const auto r = rows(m);
    EXPECT_NE(std::find(r.begin(), r.end(), "(§) * Fuchs, Bernd"), r.end());
    EXPECT_EQ(m.footer2(), "(§) Suspendiert ( 2 )");
}

TEST_F(BrotherListModelTest, RoleChooserSelectsThePreselectedBrotherAndReturnsTheChoice) {
    BrotherListModel m(
        doc(), {.congregation = 2, .role = BrotherRole::TalkCoordinator, .preselectedKey = 7});
    EXPECT_EQ(m.title(), "Wähle Vortragskoordinator");
    EXPECT_EQ(m.editCaption(), "&Wählen");
    EXPECT_EQ(m.closeCaption(), "&Abbrechen");
    EXPECT_FALSE(m.addVisible());
    ASSERT_GE(m.selected(), 0);
    EXPECT_EQ(m.rowText(static_cast<std::size_t>(m.selected())), "Peter Krüger");
    EXPECT_EQ(m.choose(), indexOfKey(7));
}

TEST_F(BrotherListModelTest, OutgoingSpeakerRoleListsHomeSpeakersWithTalksAndTheirNearestWeek) {
    // The first held week is then at most 1402, so the week numbered 1408 (index 1407) is sure to
    // be held.
    ASSERT_GE(kOutgoingWeek, doc().firstWeekHeld() + 8);
    doc().brothers().at(indexOfKey(5)).flags |= data::kBrotherServant;
    // The week is passed as an index, while the expected texts use week numbers, which are one
    // higher: index 1410 is week 1411. Key 5 has his outside talk in 1408, so his row names that
    // week.
    BrotherListModel m(doc(), {.role = BrotherRole::OutgoingSpeaker, .weekIndex = kOutgoingWeek});
    EXPECT_EQ(m.title(), "Wähle Redner außerhalb");
    // Weiß and Schäfer have no outgoing duty; the brothers of other congregations none at all.
    EXPECT_EQ(rows(m), (std::vector<std::string>{
                           "Becker, Michael (DAG)\t # " + doc().weekText(1408, 9),
                           "Groß, Stefan\t # " + doc().weekText(1411, 9),
                           "Müller, Jürgen\t # " + doc().weekText(1411, 9),
                       }));
    EXPECT_EQ(m.footer1(), "");
}

TEST_F(BrotherListModelTest, WeekMarksUnavailableBrothersAndNamesTheWeekInTheFooter) {
    // With a week given, the star also marks who is unavailable then, besides the brother without
    // a congregation, and the footer names the week in place of a count.
    BrotherListModel m(doc(), {.role = BrotherRole::Speaker, .weekIndex = kOutgoingWeek});
    const auto r = rows(m);
    EXPECT_NE(std::find(r.begin(), r.end(), "* Weiß, Andreas"), r.end());
    EXPECT_NE(std::find(r.begin(), r.end(), "* Fuchs, Bernd"), r.end());
    EXPECT_EQ(m.footer1(), text::format(text::str(1097), doc().weekText(1411, 2)));
}

struct SearchCase {
    const char* name;
    const char* search;
    std::vector<std::string> rows;
};

// WithParamInterface is used because the base fixture already derives from testing::Test;
// TestWithParam would bring in that base a second time.
class BrotherListSearchTest : public BrotherListModelTest,
                              public ::testing::WithParamInterface<SearchCase> {};

TEST_P(BrotherListSearchTest, NarrowsTheRowsAsTyped) {
    BrotherListModel m(doc(), {});
    m.setSearch(GetParam().search);
    EXPECT_EQ(rows(m), GetParam().rows);
    EXPECT_EQ(m.selected(), GetParam().rows.empty() ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BrotherListSearchTest,
    ::testing::Values(SearchCase{"LastNameWithoutCase", "MÜL", {"Müller, Jürgen\tBonn-Beuel"}},
                      SearchCase{"FirstName", "rüdi", {"Hoß, Rüdiger\tSiegburg"}},
                      SearchCase{"Congregation",
                                 "köln-süd",
                                 {"Jäger, Frank\tKöln-Süd", "Krüger, Peter\tKöln-Süd",
                                  "Öztürk, Klaus\tKöln-Süd"}},
                      SearchCase{"Phone", "0211 12", {"Dürr, Wolfgang\tDüsseldorf-Nord"}},
                      SearchCase{"EveryWordMustMatch", "klaus  köln", {"Öztürk, Klaus\tKöln-Süd"}},
                      SearchCase{"WithoutCongregation", "fuchs", {"* Fuchs, Bernd\t"}},
                      SearchCase{"NothingMatches", "zzz", {}}),
    zelvo::testing::CaseName{});

// Among thousands of brothers many share a name; the rows a search finds say whose they are.
// A list of one congregation, and the rows without a search, stay as they are.
TEST_F(BrotherListModelTest, OnlyASearchOverEveryCongregationNamesTheCongregation) {
    BrotherListModel all(doc(), {});
    all.setSearch("krü");
    EXPECT_EQ(rows(all), std::vector<std::string>{"Krüger, Peter\tKöln-Süd"});
    all.setSearch("");
    EXPECT_EQ(all.rowText(static_cast<std::size_t>(all.rowOfBrother(indexOfKey(7)))),
              "Krüger, Peter");

    BrotherListModel one(doc(), {.congregation = 2});
    one.setSearch("krü");
    EXPECT_EQ(rows(one), std::vector<std::string>{"Peter Krüger"});

    // A type-ahead still finds the name at the start of the row.
    all.setSearch("e");
    all.select(0);
    ASSERT_TRUE(all.typeAhead(U'k'));
    EXPECT_EQ(all.rowText(static_cast<std::size_t>(all.selected())), "Krüger, Peter\tKöln-Süd");
}

TEST_F(BrotherListModelTest, BlankSearchShowsEveryRowAndTheSelectionFollowsTheBrother) {
    BrotherListModel m(doc(), {});
    const int hoss = m.rowOfBrother(indexOfKey(11));
    m.select(hoss);
    m.setSearch("ü");
    ASSERT_GE(m.selected(), 0);
    EXPECT_EQ(m.brotherIndexOfRow(static_cast<std::size_t>(m.selected())), indexOfKey(11));
    // Blanks count as no search: the 14 rows return, and the brother is selected at his old row.
    m.setSearch("   ");
    EXPECT_EQ(m.rowCount(), 14u);
    EXPECT_EQ(m.selected(), hoss);
}

TEST_F(BrotherListModelTest, TypeAheadFindsThePrefixAndRestartsWithTheLetter) {
    BrotherListModel m(doc(), {});
    EXPECT_TRUE(m.typeAhead(U'k'));
    EXPECT_EQ(m.rowText(static_cast<std::size_t>(m.selected())), "Krüger, Peter");
    EXPECT_FALSE(m.typeAhead(U'x')); // "kx" matches nothing, "x" neither: the text is emptied
    EXPECT_EQ(m.rowText(static_cast<std::size_t>(m.selected())), "Krüger, Peter");
    // This matches because the failed "x" emptied the text; "kxm" would find nothing.
    EXPECT_TRUE(m.typeAhead(U'm'));
    EXPECT_EQ(m.rowText(static_cast<std::size_t>(m.selected())), "Müller, Jürgen");
    EXPECT_FALSE(m.typeAhead(U'1'));
}

TEST_F(BrotherListModelTest, TakeOverAsksAndMovesTheTalkCoordinatorWithHisVisits) {
    BrotherListModel list(doc(), {.congregation = 1});
    ASSERT_TRUE(list.takeOverNeeded());
    // The parameters exclude congregation 1: 14 brothers less its 5 leave 9, the one without a
    // congregation among them.
    BrotherListModel chooser(doc(), list.takeOverParams());
    EXPECT_EQ(chooser.title(), "Wähle Redner");
    EXPECT_EQ(chooser.editCaption(), "&Wählen");
    EXPECT_EQ(chooser.closeCaption(), "Abbrechen");
    EXPECT_EQ(chooser.addCaption(), "Neuer Redner");
    EXPECT_EQ(chooser.rowCount(), 9u); // everyone but Bonn-Beuel's five
    chooser.select(chooser.rowOfBrother(indexOfKey(6)));
    const auto chosen = chooser.choose();
    ASSERT_TRUE(chosen);

    f.prompt().answer(PromptAnswer::No);
    EXPECT_FALSE(list.applyTakeOver(*chosen));
    EXPECT_EQ(f.prompt().lastText(),
              "Klaus Öztürk ist festgelegt für die Köln-Süd Versammlung.\n\nMöchtest du ihn "
              "verschieben?");
    EXPECT_EQ(list.rowCount(), 5u);

    f.prompt().answer(PromptAnswer::Yes);
    EXPECT_TRUE(list.applyTakeOver(*chosen));
    EXPECT_EQ(list.rowCount(), 6u);
    EXPECT_EQ(list.rowText(static_cast<std::size_t>(list.selected())), "Klaus Öztürk");

    // Read back from the files to show that the move was written; here the slot number equals the
    // key. He was the talk coordinator of congregation 2, so that post goes back to 0, and the
    // weeks he speaks in follow him to congregation 1.
    const auto speakers = f.records<data::SpeakerRecord>("speakers.dat");
    EXPECT_EQ(speakers[6].congregationKey, 1);
    EXPECT_EQ(speakers[6].talks.count(), 4); // his talks stay
    const auto congs = f.records<data::CongregationRecord>("cong.dat");
    EXPECT_EQ(congs[2].talkCoordinatorKey, 0);
    const auto weeks = f.records<data::WeekRecord>("history.dat");
    for (const auto& w : weeks) {
        if (w.speaker == 6) {
            EXPECT_EQ(w.congregation, 1) << w.weekNumber;
        }
    }
}

TEST_F(BrotherListModelTest, EditorRequestsFollowTheSelectionAndAnEmptyList) {
    BrotherListModel m(doc(), {.congregation = 4});
    auto r = m.editRequest();
    ASSERT_TRUE(r.brotherIndex);
    EXPECT_EQ(*r.brotherIndex, indexOfKey(12));
    EXPECT_EQ(m.addRequest().givenCongregation, 4);

    doc().deleteBrother(indexOfKey(12));
    // The deletion goes directly to the document, so the model is told to read it again. The
    // request then names no brother but still carries congregation 4.
    m.refill();
    EXPECT_EQ(m.rowCount(), 0u);
    EXPECT_EQ(m.selected(), -1);
    r = m.editRequest();
    EXPECT_FALSE(r.brotherIndex);
    EXPECT_EQ(r.givenCongregation, 4);
}

TEST_F(BrotherListModelTest, NewSpeakerFromTheTakeOverChooserBecomesItsResult) {
    BrotherListModel chooser(doc(), {.excluded = 1});
    EXPECT_EQ(chooser.addRequest().givenCongregation, 1);
    EXPECT_EQ(chooser.applyEditor({.changed = true, .newKey = 3}), indexOfKey(3));
    BrotherListModel list(doc(), {});
    list.select(5);
    EXPECT_EQ(list.applyEditor({.changed = true, .newKey = 3}), std::nullopt);
    EXPECT_EQ(list.selected(), 0) << "after a new brother the list starts at its top";
    list.select(5);
    list.applyEditor({.changed = true});
    EXPECT_EQ(list.selected(), 5) << "after a change the position stays";
}

TEST_F(BrotherListModelTest, StepWrapsAroundTheRows) {
    BrotherListModel m(doc(), {.congregation = 3});
    // The rows have the keys 9, 11, 10 in this order, so one step back from 9 wraps to 10.
    EXPECT_EQ(m.stepFrom(9, -1), indexOfKey(10)); // before the first comes the last
    EXPECT_EQ(m.stepFrom(10, +1), indexOfKey(9));
    EXPECT_EQ(m.stepFrom(9, +1), indexOfKey(11));
}

TEST_F(BrotherListModelTest, ClosingAfterChangesBuildsTheHomeListAgain) {
    BrotherListModel m(doc(), {});
    // Emptying the list shows whether close() rebuilds it: without the refresh flag it stays
    // empty, with the flag set the 5 home brothers are back.
    doc().brothers().homeList().clear();
    m.close();
    EXPECT_TRUE(doc().homeBrothers().empty());
    doc().setViewRefresh(true);
    m.close();
    EXPECT_EQ(doc().homeBrothers().size(), 5u);
}

} // namespace
} // namespace zelvo::editors::test
