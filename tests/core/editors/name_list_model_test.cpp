#include "editors/name_list_model.hpp"

#include <gtest/gtest.h>

#include "data/data_files.hpp"
#include "data/name_table.hpp"
#include "editor_fixture.hpp"
#include "support/case_name.hpp"
#include "support/data_dir_test.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"
#include "text/name_compare.hpp"

namespace zelvo::editors::test {
namespace {

using data::NameRecord;
using data::NameTable;

class NameListModelTest : public zelvo::testing::DataDirTest {
protected:
    // Lays down the file and loads the table from it.
    void start(NameListKind kind, const std::vector<NameRecord>& records) {
        kind_ = kind;
        table = kind == NameListKind::Circuits ? NameTable::circuits() : NameTable::hosts();
        if (!records.empty()) {
            // An empty vector writes no file, so the first write is left to the model.
            dir.write(table.fileName(), fileOf(records));
        }
        table.load(files, records.size() + 55);
    }
    // The deletion callback stays unset here. The model then removes an emptied entry itself; a
    // test that wants its own deletion assigns deleteEntry on the returned context.
    NameListContext context() { return {kind_, table, files, collation, prompt, {}}; }
    std::vector<NameRecord> inFile() const {
        return recordsIn<NameRecord>(dir.read(table.fileName()));
    }
    int indexOf(const std::string& stored) const {
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table.at(i).name == stored) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // start() replaces both members, so call it before context() or indexOf().
    NameListKind kind_ = NameListKind::Circuits;
    NameTable table = NameTable::circuits();
};

// Listed in name order with keys 30001 to 30003, so a file left unchanged compares equal to the
// whole vector.
const std::vector<NameRecord> kCircuits = {
    {"Bayern-Nord", 30001}, {"Hessen 3", 30002}, {"Sachsen", 30003}};
const std::vector<NameRecord> kHosts = {{"Becker", 30001}, {"Schmidt", 30002}, {"~Müller", 30003}};

struct KindTexts {
    NameListKind kind;
    const char* caption;
    const char* add;
    const char* label; // the name field's, for screen readers
    const char* file;
};

class NameListTexts : public NameListModelTest, public ::testing::WithParamInterface<KindTexts> {};

TEST_P(NameListTexts, EditModeShowsTheStoredNamesAndOkOnlyWhileEditing) {
    const auto& p = GetParam();
    start(p.kind, p.kind == NameListKind::Circuits ? kCircuits : kHosts);
    NameListModel m(context());
    EXPECT_EQ(m.caption(), p.caption);
    EXPECT_EQ(m.addText(), p.add);
    EXPECT_EQ(m.nameLabel(), p.label);
    EXPECT_EQ(m.closeText(), "Schliessen");
    EXPECT_FALSE(m.chooserMode());
    EXPECT_FALSE(m.okVisible());
    EXPECT_EQ(m.entries().size(), 3u);
    EXPECT_EQ(table.fileName(), p.file);

    m.select(1);
    EXPECT_TRUE(m.editing());
    EXPECT_TRUE(m.okVisible());
    EXPECT_EQ(m.name(), m.entries()[1]);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NameListTexts,
                         ::testing::Values(KindTexts{NameListKind::Circuits, "Kreise",
                                                     "Kreis hinzufügen", "Kreis", "circuit.dat"},
                                           KindTexts{NameListKind::Hosts, "Bewirtung",
                                                     "Gastgeber hinzufügen", "Gastgeber",
                                                     "hospital.dat"}),
                         [](const auto& c) { return zelvo::testing::caseNameOf(c.param.caption); });

TEST_F(NameListModelTest, TheFirstCircuitGetsKey30001AndIsWritten) {
    start(NameListKind::Circuits, {});
    NameListModel m(context());
    m.add();
    EXPECT_TRUE(m.takeNameFocus());
    m.setName("  Baden 2  ");
    EXPECT_FALSE(m.ok()); // the list stays open
    EXPECT_FALSE(m.editing());
    EXPECT_EQ(m.name(), "");
    EXPECT_EQ(inFile(), (std::vector<NameRecord>{{"Baden 2", 30001}}));
}

// Deleting "Hessen 3" frees 30002 between two used keys, and the new circuit gets that key rather
// than 30004. A key can therefore come to mean another record after a deletion.
TEST_F(NameListModelTest, ANewCircuitTakesTheSmallestFreeKey) {
    start(NameListKind::Circuits, kCircuits);
    NameListModel m(context());
    m.select(indexOf("Hessen 3"));
    m.setName("");
    m.ok();
    m.add();
    m.setName("Allgäu");
    m.ok();
    EXPECT_EQ(inFile(), (std::vector<NameRecord>{
                            {"Allgäu", 30002}, {"Bayern-Nord", 30001}, {"Sachsen", 30003}}));
}

// Other data refers to a circuit by its key, so a rename may move the record but not renumber it:
// 30001 goes from first to last place.
TEST_F(NameListModelTest, RenamingKeepsTheKeyAndResorts) {
    start(NameListKind::Circuits, kCircuits);
    NameListModel m(context());
    m.select(indexOf("Bayern-Nord"));
    m.setName("Thüringen");
    m.ok();
    EXPECT_EQ(inFile(), (std::vector<NameRecord>{
                            {"Hessen 3", 30002}, {"Sachsen", 30003}, {"Thüringen", 30001}}));
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(NameListModelTest, RenamingToAnotherRecordsNameShowsTheMessageAndKeepsTheOldName) {
    start(NameListKind::Circuits, kCircuits);
    NameListModel m(context());
    m.select(indexOf("Sachsen"));
    m.setName("HESSEN 3");
    m.ok();
    // The comparison ignores case, and the message quotes the stored spelling, not the typed one.
    EXPECT_EQ(prompt.lastText(), "Hessen 3 Bezeichnung existiert bereits\n\n");
    EXPECT_EQ(inFile(), kCircuits);
}

TEST_F(NameListModelTest, EmptyingANameDeletesThroughTheDocumentsDeletion) {
    start(NameListKind::Circuits, kCircuits);
    std::vector<std::size_t> deleted;
    auto ctx = context();
    // The callback must take the entry out of the table itself. If the model removed index 1 as
    // well, "Sachsen" would be lost too.
    ctx.deleteEntry = [&](std::size_t i) {
        deleted.push_back(i);
        table.remove(i);
    };
    NameListModel m(ctx);
    m.select(indexOf("Hessen 3"));
    // A name of blanks only counts as empty and so deletes the entry.
    m.setName("   ");
    m.ok();
    EXPECT_EQ(deleted, std::vector<std::size_t>{1});
    EXPECT_EQ(inFile(), (std::vector<NameRecord>{{"Bayern-Nord", 30001}, {"Sachsen", 30003}}));
}

TEST_F(NameListModelTest, HostWithTildeIsListedWithItAndAddingTheSameNameIsRefused) {
    start(NameListKind::Hosts, kHosts);
    NameListModel m(context());
    EXPECT_EQ(m.entries(), (std::vector<std::string>{"Becker", "Schmidt", "~Müller"}));
    m.add();
    m.setName("müller");
    m.ok();
    // The leading tilde and the case are both ignored when looking for duplicates, so "müller"
    // clashes with "~Müller". The message leaves the tilde out.
    EXPECT_EQ(prompt.lastText(), "Müller Bezeichnung existiert bereits\n\n");
    EXPECT_EQ(inFile(), kHosts);

    m.add();
    m.setName("~Zander");
    m.ok();
    EXPECT_EQ(inFile().back(), (NameRecord{"~Zander", 30004}));
    // The tilde is stored in the file but dropped when a name is looked up by key.
    EXPECT_EQ(table.nameOfKey(30004), "Zander");
}

TEST_F(NameListModelTest, NamesAreCutToTheFieldAndUnstorableTextsRefused) {
    start(NameListKind::Hosts, {});
    NameListModel m(context());
    m.add();
    m.setName("Familie Bartholomäus-Weißenberger aus Nürnberg");
    m.ok();
    ASSERT_EQ(inFile().size(), 1u);
    // The cut is made after 29 characters, not bytes: ä and ß take two bytes each in UTF-8, so the
    // result is 31 bytes long.
    EXPECT_EQ(inFile()[0].name, "Familie Bartholomäus-Weißenbe");

    m.add();
    m.setName("Chen 陈");
    m.ok();
    EXPECT_NE(prompt.lastText().find("陈"), std::string::npos);
    // After a refusal the entry stays in editing, so the text can be corrected; nothing has
    // reached the file.
    EXPECT_TRUE(m.editing());
    EXPECT_EQ(inFile().size(), 1u);
}

TEST_F(NameListModelTest, ChooserPreselectsThePresentEntryAndReturnsTheChosenKey) {
    start(NameListKind::Circuits, kCircuits);
    auto m = NameListModel::chooser(context(), 30003);
    EXPECT_TRUE(m.chooserMode());
    EXPECT_EQ(m.closeText(), "Abbrechen");
    EXPECT_TRUE(m.okVisible());
    EXPECT_EQ(m.selected(), indexOf("Sachsen"));

    m.select(indexOf("Bayern-Nord"));
    EXPECT_FALSE(m.editing()); // choosing does not start editing
    EXPECT_TRUE(m.ok());
    EXPECT_EQ(m.chosenKey(), 30001);
    EXPECT_EQ(inFile(), kCircuits);
}

TEST_F(NameListModelTest, ChooserForACongregationWithoutCircuitHasNoSelectionAndOkGivesZero) {
    start(NameListKind::Circuits, kCircuits);
    // Key 0 means no circuit, and 30999 is not in the table. Both open without a selection, and OK
    // then gives 0 instead of handing the unknown key back.
    for (const std::uint16_t present : {std::uint16_t{0}, std::uint16_t{30999}}) {
        auto m = NameListModel::chooser(context(), present);
        EXPECT_EQ(m.selected(), -1);
        EXPECT_TRUE(m.ok());
        EXPECT_EQ(m.chosenKey(), 0);
    }
}

// OK has two steps here: the first stores the typed name and selects it at its sorted place, the
// second closes the chooser with its key. Keys 30001 to 30003 are taken, so the new one is 30004.
TEST_F(NameListModelTest, ANameAddedInTheChooserIsSelectedForOk) {
    start(NameListKind::Circuits, kCircuits);
    auto m = NameListModel::chooser(context(), 30002);
    m.add();
    m.setName("Rheinland");
    EXPECT_FALSE(m.ok()); // stores, stays open
    EXPECT_EQ(m.entries()[static_cast<std::size_t>(m.selected())], "Rheinland");
    EXPECT_TRUE(m.ok());
    EXPECT_EQ(m.chosenKey(), 30004);
    EXPECT_EQ(inFile().size(), 4u);

    // A refused addition gives the earlier selection back.
    auto again = NameListModel::chooser(context(), 30002);
    again.add();
    // Differs from "Sachsen" only in case, so it is refused as a duplicate and the selection
    // returns to key 30002.
    again.setName("sachsen");
    again.ok();
    EXPECT_EQ(again.selected(), indexOf("Hessen 3"));
}

} // namespace
} // namespace zelvo::editors::test
