// The duty list chooser: its choice list, its edit list, brother-choice mode and the duty
// bytes OK writes to "speakers.dat".
#include "planning/duty_list_chooser_model.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/records.hpp"
#include "planning_fixture.hpp"
#include "rotation_support.hpp"
#include "support/unprivileged.hpp"
#include "text/strings.hpp"

namespace zelvo::planning {
namespace {

namespace fs = std::filesystem;
using testing::kAndreas;
using testing::kJuergen;
using testing::kStefan;

constexpr std::size_t kDutyByte = 201;

class DutyListChooserTest : public ::testing::Test {
protected:
    DutyListChooserTest() {
        testing::giveDuties(doc(), {kStefan, kJuergen}, data::kDutyChairman);
        testing::giveDuties(doc(), {kAndreas}, data::kDutyReader | 0x01);
    }
    data::CZvDoc& doc() { return p.doc(); }
    std::vector<std::uint8_t> speakers() const { return p.dir().read("speakers.dat"); }
    std::uint8_t dutyByteOnFile(std::uint16_t slot) const {
        return speakers().at(std::size_t{slot} * data::SpeakerRecord::kSize + kDutyByte);
    }
    std::uint16_t homeDuties(std::uint16_t key) {
        return doc()
            .homeBrothers()
            .at(static_cast<std::size_t>(doc().homeBrothers().find(key) - 1))
            .duties;
    }

    testing::PlanningDoc p;
};

TEST_F(DutyListChooserTest, TitlesAndCaptionsByDutyAndMode) {
    struct Case {
        int bit;
        std::uint16_t current;
        bool brotherChoice;
        const char* title;
        const char* ok;
    };
    for (const Case& c : {Case{1, 0, false, "Vortragsredner außerhalb", "OK"},
                          Case{2, kStefan, false, "Vorsitzender", "Wählen"},
                          Case{4, 0, false, "Leser", "OK"}, Case{0, 0, true, "Wählen", "OK"}}) {
        DutyListChooserModel m(doc(), {c.bit, c.current, 0, c.brotherChoice});
        EXPECT_EQ(m.title(), c.title) << c.bit;
        EXPECT_EQ(m.okCaption(), c.ok) << c.bit;
        EXPECT_EQ(m.switchVisible(), !c.brotherChoice) << c.bit;
        EXPECT_EQ(m.switchCaption(), "Bearbeiten Liste");
        EXPECT_FALSE(m.editing());
    }
}

TEST_F(DutyListChooserTest, TheChoiceListMarksSuspendedAndUnavailableBrothers) {
    const unsigned week = p.current() + 3;
    p.unavailable(kJuergen, week);
    doc().brothers().at(doc().brothers().findByKey(kStefan)).flags |= data::kBrotherSuspended;
    DutyListChooserModel m(doc(), {2, kJuergen, week, false});
    EXPECT_EQ(m.rows(),
              (std::vector<std::string>{"* Groß, Stefan (Suspendiert)", "* Müller, Jürgen"}));
    EXPECT_EQ(m.choice(), 1);
    EXPECT_EQ(m.chosenBrother(), kJuergen);
    ASSERT_TRUE(m.unavailableNoteVisible());
    EXPECT_EQ(m.unavailableNote(), "* Nicht verfügbar - Januar 17. 2027");

    p.unavailable(kStefan, week);
    DutyListChooserModel both(doc(), {2, 0, week, false});
    EXPECT_EQ(both.rows()[0], "* * Groß, Stefan (Suspendiert)");

    // Without a week nobody is unavailable.
    DutyListChooserModel noWeek(doc(), {2, 0, 0, false});
    EXPECT_EQ(noWeek.rows()[1], "Müller, Jürgen");
    EXPECT_FALSE(noWeek.unavailableNoteVisible());
    EXPECT_EQ(noWeek.choice(), -1);
}

TEST_F(DutyListChooserTest, TheEditListKeepsTheDutyAndOkWritesEveryDutyByte) {
    const auto before = speakers();
    DutyListChooserModel m(doc(), {2, 0, 0, false});
    m.pressSwitch();
    ASSERT_TRUE(m.editing());
    EXPECT_EQ(m.switchCaption(), "Liste ansehen");
    EXPECT_EQ(m.rows(),
              (std::vector<std::string>{"Groß, Stefan", "Müller, Jürgen", "Weiß, Andreas"}));
    EXPECT_TRUE(m.rowSelected(0));
    EXPECT_TRUE(m.rowSelected(1));
    EXPECT_FALSE(m.rowSelected(2));

    // Müller off, Weiß on: each change is taken at once, other duty bits stay.
    m.setRowSelected(1, false);
    m.setRowSelected(2, true);
    EXPECT_EQ(m.duties(), (std::vector<std::uint16_t>{0x04, 0x00, 0x15}));
    // Nothing is in the home list or on file before OK.
    EXPECT_EQ(homeDuties(kJuergen), 0x04);
    EXPECT_EQ(speakers(), before);

    m.pressSwitch();
    EXPECT_EQ(m.rows(), (std::vector<std::string>{"Groß, Stefan", "Weiß, Andreas"}));
    m.choose(1);
    const auto result = m.accept();
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.brother, kAndreas);
    EXPECT_EQ(homeDuties(kAndreas), 0x15);

    // On file: only the duty bytes changed, each to its brother's bits.
    const auto after = speakers();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(dutyByteOnFile(kStefan), 0x04);
    EXPECT_EQ(dutyByteOnFile(kJuergen), 0x00);
    EXPECT_EQ(dutyByteOnFile(kAndreas), 0x15);
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i % data::SpeakerRecord::kSize != kDutyByte) {
            ASSERT_EQ(after[i], before[i]) << i;
        }
    }
    // A fresh start reads the lists back.
    p.open();
    EXPECT_EQ(homeDuties(kStefan), 0x04);
    EXPECT_EQ(homeDuties(kJuergen), 0x00);
    EXPECT_EQ(homeDuties(kAndreas), 0x15);
}

TEST_F(DutyListChooserTest, OkInTheEditListAppliesItAndReturnsTheChoiceIfStillListed) {
    DutyListChooserModel m(doc(), {2, 0, 0, false});
    m.choose(1); // Müller
    m.pressSwitch();
    m.setSelectedRows({0, 1, 2});
    EXPECT_TRUE(m.okVisible());
    auto result = m.accept();
    EXPECT_EQ(result.brother, kJuergen);
    EXPECT_EQ(dutyByteOnFile(kAndreas), 0x15);

    DutyListChooserModel n(doc(), {2, 0, 0, false});
    n.choose(0); // Groß
    n.pressSwitch();
    n.setSelectedRows({2});
    result = n.accept();
    EXPECT_TRUE(result.accepted);
    EXPECT_FALSE(result.brother);
    EXPECT_EQ(dutyByteOnFile(kStefan), 0x00);
}

TEST_F(DutyListChooserTest, WithACurrentBrotherTheEditListHidesOk) {
    DutyListChooserModel m(doc(), {4, kAndreas, 0, false});
    EXPECT_TRUE(m.okVisible());
    m.pressSwitch();
    EXPECT_FALSE(m.okVisible());
    m.pressSwitch();
    EXPECT_TRUE(m.okVisible());
}

TEST_F(DutyListChooserTest, ClosedWithoutOkNothingChanges) {
    const auto before = speakers();
    {
        DutyListChooserModel m(doc(), {2, 0, 0, false});
        m.pressSwitch();
        m.setSelectedRows({});
    }
    EXPECT_EQ(homeDuties(kStefan), 0x04);
    EXPECT_EQ(speakers(), before);
}

TEST_F(DutyListChooserTest, BrotherChoiceModeOffersBrothersWithAssignments) {
    p.week(p.current() + 2).reader = kAndreas;
    p.week(p.current() + 60).chairman = kStefan; // beyond the 55 weeks
    DutyListChooserModel m(doc(), {0, 0, 0, true});
    EXPECT_EQ(m.rows(), (std::vector<std::string>{"Weiß, Andreas"}));
    m.pressSwitch();
    EXPECT_FALSE(m.editing());
    EXPECT_FALSE(m.accept().accepted);
    m.choose(0);
    const auto result = m.accept();
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.brother, kAndreas);
}

// "speakers.dat" can be read but not written.
TEST_F(DutyListChooserTest, AFailedWriteShowsTheMessageAndKeepsTheBitsInMemory) {
    const auto before = speakers();
    DutyListChooserModel m(doc(), {2, 0, 0, false});
    m.pressSwitch();
    m.setSelectedRows({2});
    fs::permissions(p.dir() / "speakers.dat", fs::perms::owner_read);
    EXPECT_TRUE(testing::asOrdinaryUser(p.dir().path(), [&] {
        const auto result = m.accept();
        EXPECT_TRUE(result.accepted);
        EXPECT_EQ(p.prompt().lastText(),
                  text::format(text::str(1231), doc().files().fullPath("speakers.dat")));
        EXPECT_EQ(homeDuties(kAndreas), 0x15);
    }));
    fs::permissions(p.dir() / "speakers.dat", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(speakers(), before);
}

TEST_F(DutyListChooserTest, BrothersWithABlankNameAreNotListed) {
    data::SpeakerRecord blank;
    blank.firstName = " ";
    blank.lastName = "";
    blank.congregationKey = testing::kOwnCongregation;
    blank.duties = data::kDutyChairman;
    ASSERT_NE(doc().brothers().add(blank, {}), 0);
    doc().sortBrothers();
    doc().rebuildHomeList();
    ASSERT_EQ(doc().homeBrothers().size(), 4u);
    // The rebuilt list has the bits on file: only the blank brother's.
    testing::giveDuties(doc(), {kStefan, kJuergen}, data::kDutyChairman);
    DutyListChooserModel m(doc(), {2, 0, 0, false});
    EXPECT_EQ(m.rowCount(), 2);
    m.pressSwitch();
    EXPECT_EQ(m.rowCount(), 3);
}

} // namespace
} // namespace zelvo::planning
