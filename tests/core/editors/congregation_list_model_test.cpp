#include "editors/congregation_list_model.hpp"

#include <gtest/gtest.h>

#include "data/czv_doc.hpp"
#include "editors/congregation_picker_model.hpp"
#include "editors/our_congregation_model.hpp"
#include "support/case_name.hpp"
#include "support/fixture_doc.hpp"

namespace zelvo::editors::test {
namespace {

using zelvo::testing::FixtureDoc;
using Rows = std::vector<std::string>;

// In name order, which is not key order: these rows have the keys 1, 4, 5, 2, 3.
const Rows kAll = {"Bonn-Beuel", "Düsseldorf-Nord", "Euskirchen", "Köln-Süd", "Siegburg"};

TEST(CongregationList, ShowsEveryNameAndSelectsTheFirst) {
    FixtureDoc f;
    CongregationListModel m(f.doc(), false);
    EXPECT_EQ(m.title(), "Versammlung auswählen ");
    EXPECT_EQ(m.editText(), "Bearbeiten");
    EXPECT_EQ(m.rows(), kAll);
    EXPECT_EQ(m.selected(), 0);
    EXPECT_FALSE(m.focusOnAdd());
    EXPECT_EQ(m.activate(), CongregationListModel::Step::EditSelected);
}

TEST(CongregationList, ChoiceModePreselectsTheCurrentKeyAndReturnsTheChosen) {
    FixtureDoc f;
    CongregationListModel m(f.doc(), true, 2);
    EXPECT_EQ(m.editText(), "OK");
    EXPECT_EQ(m.rows()[static_cast<std::size_t>(m.selected())], "Köln-Süd");
    m.select(4);
    EXPECT_EQ(m.activate(), CongregationListModel::Step::Choose);
    EXPECT_EQ(m.selectedKey(), 3);
}

// The text in what contains blanks, which GoogleTest does not accept in test names, so the suite
// below passes it through caseNameOf().
struct TypeAheadCase {
    const char* what;
    // Strings and not single chars, because a letter such as "Ö" takes more than one byte in
    // UTF-8.
    std::vector<const char*> typed;
    int selected;
    const char* searchText;
};

class CongregationTypeAhead : public ::testing::TestWithParam<TypeAheadCase> {};

TEST_P(CongregationTypeAhead, SelectsTheFirstNameBeginningWithTheLetters) {
    FixtureDoc f;
    CongregationListModel m(f.doc(), false);
    // Starting from row 2 tells a selection left as it was from a reset to the first row.
    m.select(2);
    for (const char* c : GetParam().typed) {
        m.typeAhead(c);
    }
    EXPECT_EQ(m.selected(), GetParam().selected);
    EXPECT_EQ(m.typedText(), GetParam().searchText);
}

// For "b", "o", "d": "b" and "bo" select row 0, "bod" matches nothing, so the search restarts with
// "d" and selects row 1. When the single letter fails as well, the text is emptied and the
// selection stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, CongregationTypeAhead,
    ::testing::Values(TypeAheadCase{"one letter", {"s"}, 4, "s"},
                      TypeAheadCase{"case ignored", {"K", "Ö"}, 3, "KÖ"},
                      TypeAheadCase{"no match restarts with the letter", {"b", "o", "d"}, 1, "d"},
                      TypeAheadCase{"nothing matches at all", {"x"}, 2, ""},
                      TypeAheadCase{"other characters do nothing", {"-", "1"}, 2, ""}),
    [](const auto& p) { return zelvo::testing::caseNameOf(p.param.what); });

TEST(CongregationTypeAheadLimit, BeyondFortyLettersTheSearchStartsAgain) {
    FixtureDoc f;
    data::CongregationRecord r;
    // The name is longer than the limit, so a 41st letter would still match; the text is emptied
    // by the limit and not by a failed match.
    r.name = std::string(45, 'a');
    ASSERT_NE(f.doc().storeCongregation(r, std::nullopt), 0);
    CongregationListModel m(f.doc(), false);
    for (int i = 0; i < 40; ++i) {
        m.typeAhead("a");
    }
    EXPECT_EQ(m.typedText(), std::string(40, 'a'));
    m.typeAhead("a");
    EXPECT_EQ(m.typedText(), "");
}

TEST(CongregationSearch, FiltersByAnyPartOfTheNameAndKeepsTheSelection) {
    FixtureDoc f;
    CongregationListModel m(f.doc(), false);
    m.select(3); // Köln-Süd
    m.setSearchText("SÜ");
    EXPECT_EQ(m.rows(), Rows{"Köln-Süd"});
    EXPECT_EQ(m.selectedKey(), 2);
    // The search before moved "Köln-Süd" from row 3 to row 0 and kept it selected; it has no "e",
    // so now the selection falls to the first row.
    m.setSearchText("e");
    EXPECT_EQ(m.rows(), (Rows{"Bonn-Beuel", "Düsseldorf-Nord", "Euskirchen", "Siegburg"}));
    EXPECT_EQ(m.selected(), 0) << "the selected congregation is no longer shown";
    m.setSearchText("zzz");
    EXPECT_TRUE(m.rows().empty());
    // This differs from an empty table, where activate() leads to a new entry.
    EXPECT_EQ(m.activate(), CongregationListModel::Step::Nothing);
    m.setSearchText("");
    EXPECT_EQ(m.rows(), kAll);
}

TEST(CongregationSearch, FindsAPhoneAndWantsEveryWord) {
    FixtureDoc f;
    CongregationListModel m(f.doc(), false);
    m.setSearchText("02241 5");
    EXPECT_EQ(m.rows(), Rows{"Siegburg"});
    m.setSearchText("köln  0221");
    EXPECT_EQ(m.rows(), Rows{"Köln-Süd"});
    m.setSearchText("köln 0228");
    EXPECT_TRUE(m.rows().empty());

    // A phone changed in the editor is found once the list is filled again.
    auto stored = f.doc().congregations().readRecord(0); // Bonn-Beuel
    stored.record.phone2 = "0160 777";
    ASSERT_TRUE(f.doc().congregations().writeRecord(stored.slot, stored.record));
    m.setSearchText("0160");
    EXPECT_TRUE(m.rows().empty());
    m.afterEditor(true, 1);
    EXPECT_EQ(m.rows(), Rows{"Bonn-Beuel"});
}

TEST(CongregationSearch, MovingInTheEditorFollowsTheFilteredList) {
    FixtureDoc f;
    CongregationListModel m(f.doc(), false);
    m.setSearchText("e");
    ASSERT_EQ(m.rows(), (Rows{"Bonn-Beuel", "Düsseldorf-Nord", "Euskirchen", "Siegburg"}));
    // The shown keys are 1, 4, 5, 3 in row order; a step forward from 3 wraps to 1, and a step
    // back from 1 wraps to 3.
    EXPECT_EQ(m.neighbour(1, +1), 4);
    EXPECT_EQ(m.neighbour(3, +1), 1) << "Köln-Süd, not shown, is passed over";
    EXPECT_EQ(m.neighbour(1, -1), 3);
}

TEST(OurCongregation, WithTheOwnCongregationEveryButtonWorks) {
    FixtureDoc f;
    OurCongregationModel m(f.doc());
    EXPECT_EQ(m.windowTitle(), "Bonn-Beuel");
    EXPECT_EQ(m.chooseText(), "Wechsel Versammlung");
    EXPECT_TRUE(m.othersEnabled());
    EXPECT_EQ(m.dutyText(Duty::Outgoing), "Vortragsredner außerhalb  ( 3 )");
    EXPECT_EQ(m.dutyText(Duty::Chairman), "Vorsitzender  ( 4 )");
    EXPECT_EQ(m.dutyText(Duty::Reader), "Leser  ( 3 )");
    EXPECT_TRUE(m.dutyVisible(Duty::Reader));
    EXPECT_TRUE(m.hostsVisible());
    EXPECT_EQ(m.hostsText(), "Bewirtung  ( 3 )");
    EXPECT_TRUE(m.exportEnabled());
    EXPECT_EQ(m.requestEditor(), 1);
    EXPECT_EQ(m.requestExport(), 1);
}

TEST(OurCongregation, WithoutOneOnlyTheChoiceCanBeUsedAndItIsWritten) {
    FixtureDoc f;
    ASSERT_TRUE(f.doc().setOwnCongregation(0));
    OurCongregationModel m(f.doc());
    EXPECT_EQ(m.windowTitle(), "Unsere Versammlung");
    EXPECT_EQ(m.chooseText(), "Wähle Versammlung");
    EXPECT_FALSE(m.othersEnabled());
    EXPECT_EQ(m.dutyText(Duty::Outgoing), "Vortragsredner außerhalb  ( 0 )");

    EXPECT_EQ(m.requestChoice(), 0);
    m.applyChoice(3);
    EXPECT_EQ(f.doc().ownCongregation(), 3u);
    EXPECT_NE(f.dir().readText("zelvod.INI").find("Number=3"), std::string::npos);
    EXPECT_EQ(m.windowTitle(), "Siegburg");
    EXPECT_EQ(m.chooseText(), "Wechsel Versammlung");
    EXPECT_EQ(m.dutyText(Duty::Outgoing), "Vortragsredner außerhalb  ( 0 )");

    m.applyChoice(0); // "Abbrechen": the present one stays, written again
    EXPECT_EQ(f.doc().ownCongregation(), 3u);
}

TEST(CongregationPicker, ModeAnyOffersAllCongregationsFirst) {
    FixtureDoc f;
    CongregationPickerModel m(f.doc(), PickerMode::Any, 0);
    EXPECT_EQ(m.title(), "Wähle Versammlung");
    ASSERT_EQ(m.rows().size(), 6u);
    EXPECT_EQ(m.rows()[0], "Alle Versammlungen");
    EXPECT_EQ(m.selected(), 0);
    EXPECT_EQ(m.chosenKey(), 0);
    // The entry for all congregations takes row 0 with key 0 and shifts the rest by one, so row 4
    // is "Köln-Süd", which stands in row 3 of the plain list.
    m.select(4);
    EXPECT_EQ(m.chosenKey(), 2);
}

TEST(CongregationPicker, TheCircuitFilterLimitsTheList) {
    FixtureDoc f;
    CongregationPickerModel m(f.doc(), PickerMode::Export, 0);
    ASSERT_TRUE(m.circuitFilterVisible());
    EXPECT_EQ(m.circuitChoices(), (Rows{"Alle Kreise", "NRW 12", "NRW 13", "NRW 7"}));
    EXPECT_EQ(m.rows(), kAll);
    EXPECT_EQ(m.chosenKey(), 1) << "the export preselects the own congregation";
    // Choice 0 lifts the filter, so choice 2 is "NRW 13" with key 30002. The own congregation is
    // not in that circuit, and the first remaining row is chosen, key 5.
    m.chooseCircuit(2);
    EXPECT_EQ(m.circuitKey(), 30002);
    EXPECT_EQ(m.rows(), (Rows{"Euskirchen", "Siegburg"}));
    EXPECT_EQ(m.chosenKey(), 5);
    m.chooseCircuit(0);
    EXPECT_EQ(m.rows(), kAll);

    CongregationPickerModel filtered(f.doc(), PickerMode::Any, 30003);
    EXPECT_EQ(filtered.rows(), (Rows{"Alle Versammlungen", "Düsseldorf-Nord"}));
    EXPECT_EQ(filtered.circuitChoice(), 3);
}

TEST(CongregationPicker, ScheduleModeShowsOnlyCongregationsPlannedWithUs) {
    FixtureDoc f;
    data::CongregationRecord r;
    r.name = "Aachen";
    r.circuitKey = 30001;
    const auto key = f.doc().storeCongregation(r, std::nullopt);
    ASSERT_NE(key, 0);
    // The circuit key 30001 does not narrow the rows in this mode: "Euskirchen" from circuit 30002
    // is still listed. The new congregation is left out because no week is planned with it.
    CongregationPickerModel m(f.doc(), PickerMode::InSchedule, 30001);
    EXPECT_FALSE(m.circuitFilterVisible());
    EXPECT_EQ(m.rows(), (Rows{"Düsseldorf-Nord", "Euskirchen", "Köln-Süd", "Siegburg"}))
        << "neither the own congregation nor one without visits";
    EXPECT_FALSE(CongregationPickerModel::inSchedule(f.doc(), key));
}

} // namespace
} // namespace zelvo::editors::test
