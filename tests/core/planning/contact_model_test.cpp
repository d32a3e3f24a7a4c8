#include "planning/contact_model.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/czv_doc.hpp"
#include "data/records.hpp"
#include "platform/clock.hpp"
#include "support/case_name.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"

namespace zelvo::planning::test {
namespace {

using Group = ContactModel::Group;

// Congregations: 1 Bonn-Beuel (talk coordinator Jürgen), 2 Köln-Süd (none), 3 Siegburg (a
// coordinator key that no brother has).
constexpr std::uint16_t kBonn = 1;
constexpr std::uint16_t kKoeln = 2;
constexpr std::uint16_t kSiegburg = 3;

struct Person {
    std::uint16_t key;
    const char* first;
    const char* last;
    std::uint16_t congregation;
    const char* phone;
    bool hasContact;
    const char* business;
    const char* mobile;
    const char* email;
};

const Person kPeople[] = {
    {1, "Jürgen", "Müller", kBonn, "  0228 1111  ", true, "0228 9000", "0170 1234",
     "juergen@example.org"},
    // Everything one character too short, but the business phone.
    {2, "Stefan", "Groß", kBonn, "12345", true, "123456", " 12345 ", "a@b.de"},
    // A phone of six characters only with its blanks.
    {3, "Andreas", "Weiß", kKoeln, "  1234  ", false, "", "", ""},
    {4, "Klaus", "Öztürk", kKoeln, "0221 6666", true, "", "0171 99999", "klaus.example.org"},
    {5, "Peter", "Krüger", 0, "0221 7777", false, "", "", ""},
    // His contact slot holds the record of another brother.
    {6, "Frank", "Jäger", kKoeln, "", false, "0211 5555", "", "frank@example.org"},
};

class ContactModelTest : public ::testing::Test {
protected:
    ContactModelTest() {
        std::vector<std::uint8_t> congs(data::CongregationRecord::kSize, 0);
        for (const auto& [key, name, coordinator] :
             {std::tuple<std::uint16_t, const char*, std::uint16_t>{kBonn, "Bonn-Beuel", 1},
              {kKoeln, "Köln-Süd", 0},
              {kSiegburg, "Siegburg", 99}}) {
            data::CongregationRecord c;
            c.key = key;
            c.name = name;
            c.talkCoordinatorKey = coordinator;
            append(congs, c.toBytes());
        }
        dir.write("cong.dat", congs);

        std::vector<std::uint8_t> speakers(data::SpeakerRecord::kSize, 0);
        std::vector<std::uint8_t> contacts;
        std::uint16_t slot = 0;
        for (const Person& p : kPeople) {
            data::SpeakerRecord s;
            s.key = p.key;
            s.firstName = p.first;
            s.lastName = p.last;
            s.phone = p.phone;
            s.congregationKey = p.congregation;
            if (p.hasContact || p.key == 6) {
                data::ContactRecord c;
                c.key = p.key == 6 ? 1 : p.key;
                c.businessPhone = p.business;
                c.mobile = p.mobile;
                c.email = p.email;
                append(contacts, c.toBytes());
                s.contactSlot = ++slot;
            }
            append(speakers, s.toBytes());
        }
        dir.write("speakers.dat", speakers);
        dir.write("xtend.dat", contacts);
        dir.write("zelvod.INI", std::string("[Congregation]\r\nNumber=1\r\n"));
        doc = std::make_unique<data::CZvDoc>(dir.path(), dir / "zelvod.INI", prompt, clock);
        created = doc->create();
    }

    static void append(std::vector<std::uint8_t>& out, const data::Bytes& b) {
        out.insert(out.end(), b.begin(), b.end());
    }

    zelvo::testing::TempDir dir;
    zelvo::testing::ScriptedPrompt prompt;
    platform::FixedClock clock{{2026, 12, 18}};
    std::unique_ptr<data::CZvDoc> doc;
    bool created = false;
};

struct GatherCase {
    const char* name;
    std::uint16_t brother;
    std::array<const char*, 3> phones;
    const char* email;
};

class ContactGatherTest : public ContactModelTest,
                          public ::testing::WithParamInterface<GatherCase> {};

TEST_P(ContactGatherTest, PhonesFillThePlacesInOrderAndTheAddressHasItsOwn) {
    ASSERT_TRUE(created);
    const GatherCase& c = GetParam();
    const ContactModel m(*doc, c.brother, 0);
    ASSERT_TRUE(m.hasPerson(Group::Speaker));
    const ContactGroup& g = m.group(Group::Speaker);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(g.phones[i], c.phones[i]) << "place " << i + 1;
    }
    EXPECT_EQ(g.email, c.email);
}

INSTANTIATE_TEST_SUITE_P(
    Brothers, ContactGatherTest,
    ::testing::Values(
        GatherCase{
            "all four", 1, {"  0228 1111  ", "0228 9000", "0170 1234"}, "juergen@example.org"},
        GatherCase{"each one too short but the business phone", 2, {"123456", "", ""}, ""},
        GatherCase{"short phone and no extension record", 3, {"", "", ""}, ""},
        GatherCase{"no business phone moves the mobile up",
                   4,
                   {"0221 6666", "0171 99999", ""},
                   "klaus.example.org"},
        GatherCase{"no extension record", 5, {"0221 7777", "", ""}, ""},
        GatherCase{"another brother's extension record", 6, {"", "", ""}, ""}),
    zelvo::testing::CaseName{});

TEST_F(ContactModelTest, TheSpeakersCongregationGivesTitleAndCoordinator) {
    ASSERT_TRUE(created);
    const ContactModel m(*doc, 2, 0);
    EXPECT_EQ(m.title(), "Bonn-Beuel");
    EXPECT_EQ(m.group(Group::Speaker).caption, " Redner - Stefan Groß ");
    EXPECT_TRUE(m.hasPerson(Group::Coordinator));
    EXPECT_EQ(m.group(Group::Coordinator).caption, " Vortragskoordinator - Jürgen Müller ");
    EXPECT_EQ(m.group(Group::Coordinator).phones[1], "0228 9000");
    EXPECT_EQ(m.group(Group::Coordinator).email, "juergen@example.org");

    const ContactModel given(*doc, 4, kBonn);
    EXPECT_EQ(given.title(), "Bonn-Beuel") << "a given congregation wins over the speaker's";
    EXPECT_EQ(given.group(Group::Speaker).caption, " Redner - Klaus Öztürk ");
}

struct MissingCase {
    const char* name;
    std::uint16_t brother;
    std::uint16_t congregation;
    const char* title;
    bool speaker;
    bool coordinator;
};

class ContactMissingTest : public ContactModelTest,
                           public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ContactMissingTest, WhatIsNotFoundLeavesItsGroupEmpty) {
    ASSERT_TRUE(created);
    const MissingCase& c = GetParam();
    const ContactModel m(*doc, c.brother, c.congregation);
    EXPECT_EQ(m.title(), c.title);
    EXPECT_EQ(m.hasPerson(Group::Speaker), c.speaker);
    EXPECT_EQ(m.hasPerson(Group::Coordinator), c.coordinator);
    for (const Group g : {Group::Speaker, Group::Coordinator}) {
        if (m.hasPerson(g)) {
            continue;
        }
        const ContactGroup& group = m.group(g);
        EXPECT_EQ(group.caption, g == Group::Speaker ? " Redner " : " Vortragskoordinator ");
        EXPECT_EQ(group.phones, (std::array<std::string, 3>{}));
        EXPECT_EQ(group.email, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ContactMissingTest,
    ::testing::Values(
        MissingCase{"no brother and no congregation", 0, 0, "Kontakt", false, false},
        MissingCase{"unknown brother", 77, 0, "Kontakt", false, false},
        MissingCase{"unknown brother of a known congregation", 77, kBonn, "Bonn-Beuel", false,
                    true},
        MissingCase{"brother without a congregation", 5, 0, "Kontakt", true, false},
        MissingCase{"unknown congregation", 1, 40, "Kontakt", true, false},
        MissingCase{"congregation without a coordinator", 3, 0, "Köln-Süd", true, false},
        MissingCase{"coordinator key that no brother has", 0, kSiegburg, "Siegburg", false, false}),
    zelvo::testing::CaseName{});

TEST_F(ContactModelTest, AnAddressIsOfferedForCopyingWhileItsFieldHasTheFocus) {
    ASSERT_TRUE(created);
    ContactModel m(*doc, 1, 0);
    EXPECT_FALSE(m.actionVisible());
    EXPECT_EQ(m.pressAction(), "");
    m.focusEmail(Group::Speaker);
    ASSERT_TRUE(m.actionVisible());
    EXPECT_EQ(m.actionText(), "Kopieren juergen@example.org");
    m.focusPhone(Group::Speaker);
    EXPECT_FALSE(m.actionVisible()) << "numbers are not dialled";
    EXPECT_FALSE(m.clearClipboardOnClose("juergen@example.org"))
        << "nothing of ours is on the clipboard yet";
    m.focusEmail(Group::Coordinator);
    EXPECT_EQ(m.pressAction(), "juergen@example.org");
    EXPECT_TRUE(m.clearClipboardOnClose("juergen@example.org"));
    EXPECT_FALSE(m.clearClipboardOnClose("something copied since"));
    EXPECT_EQ(m.mailLink(Group::Speaker), "mailto:juergen@example.org");
}

TEST_F(ContactModelTest, AnEmailTextWithoutAnAtIsNeverOffered) {
    ASSERT_TRUE(created);
    ContactModel m(*doc, 4, 0);
    EXPECT_EQ(m.group(Group::Speaker).email, "klaus.example.org");
    m.focusEmail(Group::Speaker);
    EXPECT_FALSE(m.actionVisible());
    EXPECT_EQ(m.pressAction(), "");
    EXPECT_EQ(m.mailLink(Group::Speaker), "");
    m.focusEmail(Group::Coordinator); // Köln-Süd has no coordinator: an empty field
    EXPECT_FALSE(m.actionVisible());
    EXPECT_FALSE(m.clearClipboardOnClose(""));
}

TEST(ContactAddress, LongerThanThreeCharactersWithAnAt) {
    EXPECT_TRUE(ContactModel::isAddress("a@bc"));
    EXPECT_FALSE(ContactModel::isAddress("a@b"));
    EXPECT_FALSE(ContactModel::isAddress("abcdef"));
    EXPECT_FALSE(ContactModel::isAddress(""));
}

} // namespace
} // namespace zelvo::planning::test
