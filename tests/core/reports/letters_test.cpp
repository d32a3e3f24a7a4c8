#include "reports/letters.hpp"

#include "reports/recording_canvas.hpp"

#include "letters_fixture.hpp"
#include "print_helpers.hpp"

#include "support/case_name.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "calendar/week_text.hpp"

namespace zelvo::reports {
namespace {

using testing::kLetterDec14;
using testing::kLetterJan4;

// At 300 dpi with the screen at 300 dpi nothing is scaled. Left margin 20 gives 60 pixels, top
// margin 50 gives 150 + 100 = 250; rows are a quarter inch, 75 pixels.
constexpr int kDpi = 300;
constexpr int kX = 60;
constexpr int kY = 250;
constexpr int kRow = 75;

class Letters : public ::testing::Test {
protected:
    void SetUp() override {
        // Both weeks: our Jürgen Müller speaks in Köln-Süd in slot 1 (talk 25) while Klaus
        // Öztürk from Köln-Süd visits us with talk 12.
        for (unsigned week : {kLetterDec14, kLetterJan4}) {
            data.addExchangeWeek(week);
        }
        data.dir.write("koeln.jpg", std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF});
        data.dir.write("beuel.jpg", std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF});
    }

    std::unique_ptr<data::CZvDoc> open(const std::string& tag = "Deu") {
        auto doc = data.open(tag);
        doc->settings().leftMargin = 20;
        doc->settings().topMargin = 50;
        doc->settings().lines = 0;
        return doc;
    }

    int note(const data::CZvDoc& doc, unsigned week, unsigned slot,
             PageSelection pages = PageSelection::all()) {
        canvas.clear();
        const LetterEnvironment env{fonts, {{kDpi, kDpi}}, data.clock};
        return drawRequestNote(doc, canvas, {week, slot}, env, pages);
    }
    int letter(const data::CZvDoc& doc, unsigned week) {
        canvas.clear();
        const LetterEnvironment env{fonts, {{kDpi, kDpi}}, data.clock};
        return drawInvitationLetter(doc, canvas, week, env);
    }

    DrawOp only(const std::string& text) const {
        const auto found = canvas.textOps(text);
        EXPECT_EQ(found.size(), 1u) << "text \"" << text << "\"";
        return found.empty() ? DrawOp{} : found.front();
    }
    void expectText(const std::string& text, Point at, FontRole role,
                    HAlign h = HAlign::Left) const {
        SCOPED_TRACE("text \"" + text + "\"");
        const DrawOp op = only(text);
        EXPECT_EQ(op.point, at);
        EXPECT_EQ(op.hAlign, h);
        EXPECT_EQ(op.vAlign, VAlign::Bottom);
        EXPECT_EQ(op.font, fonts.get(role).font);
    }
    bool drawn(const std::string& text) const { return !canvas.textOps(text).empty(); }
    std::vector<DrawOp> pictures() const { return canvas.ops(DrawKind::Picture); }

    testing::LetterData data;
    ReportFonts fonts{"Deu"};
    RecordingCanvas canvas{{kDpi, kDpi}};
};

TEST_F(Letters, RequestNoteDrawsEveryLineInItsPlace) {
    auto doc = open();
    EXPECT_EQ(note(*doc, kLetterDec14, 1), 1);

    expectText("Einladung als Redner für einen öffentlichen Vortrag", {1200, kY}, FontRole::Heading,
               HAlign::Centre);
    // The header line half an inch above the cursor the title band leaves (4 rows): the
    // meeting day of Köln-Süd (Sunday in even years), the speaker and the destination.
    const int header = kY + 4 * kRow - 150;
    expectText(doc->weekText(kLetterDec14 + 1, 26, 7), {kX, header}, FontRole::Date);
    expectText("Jürgen Müller", {kX + 600, header}, FontRole::Talk);
    expectText("in Köln-Süd", {kX + 2250, header}, FontRole::Talk, HAlign::Right);

    expectText("18:00", {kX + 30, kY + 270}, FontRole::Speaker);
    expectText("Vortrag - Der Geist der Welt und wie man ihn zurückweist ( 25 ) ",
               {kX + 400, kY + 270}, FontRole::Speaker);
    // Both meet on Sunday: no other weekday line.
    EXPECT_FALSE(drawn("( Sonntag )"));

    const int base = kY + 300;
    expectText("Vortragskoordinator ( Bonn-Beuel )", {kX + 30, base + 2 * kRow}, FontRole::Speaker);
    expectText("Vortragskoordinator ( Köln-Süd )", {kX + 1200, base + 2 * kRow}, FontRole::Speaker);
    // Each coordinator's name, then his first three contact texts (the e-mail is not shown).
    expectText("Stefan Groß", {kX + 60, base + 3 * kRow}, FontRole::Speaker);
    expectText("0228 2222", {kX + 90, base + 4 * kRow}, FontRole::Speaker);
    EXPECT_FALSE(drawn("stefan+talks@example.org"));
    expectText("Klaus Öztürk", {kX + 1230, base + 3 * kRow}, FontRole::Speaker);
    expectText("0221 6666", {kX + 1260, base + 4 * kRow}, FontRole::Speaker);
    expectText("0171 7654321", {kX + 1260, base + 5 * kRow}, FontRole::Speaker);

    expectText("Königreichssaal", {kX + 30, base + 8 * kRow}, FontRole::Speaker);
    expectText("0221 380000", {kX + 900, base + 8 * kRow}, FontRole::Speaker);
    expectText("0221 380001", {kX + 1500, base + 8 * kRow}, FontRole::Speaker);
    expectText("Bonner Straße 300", {kX + 60, base + 9 * kRow}, FontRole::Speaker);
    expectText("50968 Köln", {kX + 60, base + 10 * kRow}, FontRole::Speaker);

    const auto maps = pictures();
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].text, (data.dir / "koeln.jpg").string());
    EXPECT_EQ(maps[0].rect, (Rect{kX + 75, kY + 1350, kX + 2175, kY + 2850}));
    EXPECT_EQ(maps[0].result, 1);
}

TEST_F(Letters, RequestNoteHeaderStandsOnTheBoxOfTheTitleStyle) {
    auto doc = open();
    doc->settings().lines = 2; // "Schwarz"
    note(*doc, kLetterDec14, 1);
    const auto fills = canvas.ops(DrawKind::Fill);
    ASSERT_EQ(fills.size(), 2u); // the title's box and the header's
    const int header = kY + 4 * kRow - 150;
    EXPECT_EQ(fills[1].fillColour, kBlack);
    EXPECT_EQ(fills[1].rect.bottom, header + 300 / 90);
    EXPECT_EQ(fills[1].rect.top, header - 300 / 80 - 19); // the date font is the taller one
    for (const std::string& text : {doc->weekText(kLetterDec14 + 1, 26, 7),
                                    std::string("Jürgen Müller"), std::string("in Köln-Süd")}) {
        const DrawOp op = only(text);
        EXPECT_EQ(op.textColour, kWhite) << text;
        EXPECT_EQ(op.background, BackgroundMode::Transparent) << text;
    }
    // Below the header the text is dark again, on its own background.
    EXPECT_EQ(only("18:00").textColour, kBlack);
    EXPECT_EQ(only("18:00").background, BackgroundMode::Opaque);
}

TEST_F(Letters, RequestNoteTakesTheMeetingOfTheWeeksYear) {
    auto doc = open();
    // Köln-Süd meets on Saturday at 09:30 in odd years: the header is dated on that Saturday
    // and the other weekday is named below the time.
    note(*doc, kLetterJan4, 1);
    expectText(doc->weekText(kLetterJan4 + 1, 26, 6), {kX, kY + 150}, FontRole::Date);
    EXPECT_NE(doc->weekText(kLetterJan4 + 1, 26, 6), doc->weekText(kLetterJan4 + 1, 26, 7));
    expectText("09:30", {kX + 30, kY + 270}, FontRole::Speaker);
    expectText("( Samstag )", {kX + 100, kY + 337}, FontRole::Speaker);

    // With the service year from September, December 2026 already counts as the odd year.
    doc->settings().serviceYear = 1;
    note(*doc, kLetterDec14, 1);
    expectText("09:30", {kX + 30, kY + 270}, FontRole::Speaker);
}

TEST_F(Letters, RequestNoteToAnUnknownCongregationLeavesOutTheHallAndTheMap) {
    data.weeks[kLetterDec14].outCongregation[1] = 99;
    auto doc = open();
    EXPECT_EQ(note(*doc, kLetterDec14, 1), 1);
    EXPECT_FALSE(drawn("Königreichssaal"));
    EXPECT_TRUE(pictures().empty());
    // The rest stands: the speaker, his talk, our coordinator; empty names stay undrawn.
    EXPECT_TRUE(drawn("Jürgen Müller"));
    EXPECT_TRUE(drawn("Vortrag - Der Geist der Welt und wie man ihn zurückweist ( 25 ) "));
    EXPECT_TRUE(drawn("Stefan Groß"));
    EXPECT_TRUE(drawn("Vortragskoordinator (  )"));
    for (const DrawOp& op : canvas.ops(DrawKind::Text))
        EXPECT_FALSE(op.text.empty());
}

TEST_F(Letters, AMissingOrBlankMapIsSkipped) {
    std::filesystem::remove(data.dir / "koeln.jpg");
    data.congregations[1].mapFile = "   ";
    auto doc = open();
    note(*doc, kLetterDec14, 1);
    const auto maps = pictures();
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].result, 0); // tried, not drawn
    EXPECT_TRUE(drawn("Königreichssaal"));
    letter(*doc, kLetterDec14);
    EXPECT_TRUE(pictures().empty()); // a blank name is no map
    EXPECT_TRUE(drawn("Dein Bruder,"));
}

TEST_F(Letters, APageNotAskedForDrawsNothing) {
    auto doc = open();
    EXPECT_EQ(note(*doc, kLetterDec14, 1, PageSelection::none()), 1);
    EXPECT_TRUE(canvas.ops().empty());
    EXPECT_EQ(note(*doc, kLetterDec14, 1, PageSelection::only(2)), 1);
    EXPECT_TRUE(canvas.ops().empty());
}

TEST_F(Letters, InvitationLetterDrawsEveryLineInItsPlace) {
    auto doc = open();
    EXPECT_EQ(letter(*doc, kLetterDec14), 1);
    const int s = 37;
    expectText("Stefan Groß", {kX + 100, kY + s + kRow}, FontRole::Speaker);
    expectText("Rheinweg 9", {kX + 100, kY + s + 2 * kRow}, FontRole::Speaker);
    expectText("53227 Bonn", {kX + 100, kY + s + 3 * kRow}, FontRole::Speaker);
    expectText("Telefon:", {kX + 1500, kY + s + kRow}, FontRole::Speaker);
    expectText("0228 2222", {kX + 1800, kY + s + kRow}, FontRole::Speaker);
    expectText("stefan+talks@example.org", {kX + 2100, kY + s + 4 * kRow}, FontRole::Speaker,
               HAlign::Right);
    expectText(calendar::mondayText("261218", 34, 0, doc->weekTextOptions()),
               {kX + 100, kY + s + 4 * kRow}, FontRole::Speaker);
    expectText("Klaus Öztürk", {kX + 150, kY + 300 + s + 4 * kRow}, FontRole::Speaker);
    expectText("Severinstraße 1", {kX + 150, kY + 300 + s + 5 * kRow}, FontRole::Speaker);
    expectText("50678 Köln", {kX + 150, kY + 300 + s + 6 * kRow}, FontRole::Speaker);
    expectText("Lieber Bruder Öztürk,", {kX + 100, kY + 360 + 8 * kRow}, FontRole::Speaker);
    expectText("Dein Bruder,", {kX + 100, kY + 360 + 13 * kRow}, FontRole::Speaker);
    expectText("Stefan Groß, Vortragskoordinator, Bonn-Beuel Versammlung",
               {kX + 100, kY + 360 + 14 * kRow}, FontRole::Speaker);

    const auto wrapped = canvas.ops(DrawKind::WrappedText);
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_EQ(wrapped[0].rect,
              (Rect{kX + 100, kY + 300 + 10 * kRow, kX + 2100, kY + 900 + 10 * kRow}));
    EXPECT_FALSE(wrapped[0].calcOnly);
    EXPECT_EQ(wrapped[0].text, invitationParagraph(*doc, kLetterDec14));
    EXPECT_TRUE(canvas.ops(DrawKind::PushClip).empty()); // the paragraph is never clipped

    const auto maps = pictures();
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].text, (data.dir / "beuel.jpg").string());
    EXPECT_EQ(maps[0].rect, (Rect{kX + 75, kY + 1500, kX + 2175, kY + 2940}));
    // The letter has no title band.
    EXPECT_TRUE(canvas.textOps("Einladung als Redner für einen öffentlichen Vortrag").empty());
}

TEST_F(Letters, InvitationParagraphNamesTheVisitAndOurHall) {
    auto doc = open();
    const std::string dec = invitationParagraph(*doc, kLetterDec14);
    EXPECT_EQ(dec, "Wir freuen uns, dass du unsere Versammlung am " +
                       doc->weekText(kLetterDec14 + 1, 2) +
                       " besuchen wirst, um den Vortrag, \"Gott möchte, dass du die Obrigkeit "
                       "respektierst\" zu halten ( #12 ).  Die Zusammenkunft beginnt um 17:30.  "
                       "Die Königreichssaal-Adresse lautet: Königswinterer Str. 5, 53227 Bonn.  "
                       "Telefon: 0228 470000.  Wir freuen uns auf deinen Vortrag.  ");
    // January 2027 is an odd year: our odd-year time.
    EXPECT_NE(invitationParagraph(*doc, kLetterJan4).find("beginnt um 10:00."), std::string::npos);
}

TEST_F(Letters, ALongParagraphRunsOnBelowItsRectangle) {
    // A large letter font: the paragraph takes more lines than its two inches hold.
    ColouredFont big = fonts.get(FontRole::Speaker);
    big.font.height = -100;
    fonts.set(FontRole::Speaker, big);
    auto doc = open();
    letter(*doc, kLetterDec14);
    const auto wrapped = canvas.ops(DrawKind::WrappedText);
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_EQ(wrapped[0].rect.height(), 600);
    EXPECT_GT(wrapped[0].result, wrapped[0].rect.height());
    EXPECT_TRUE(canvas.ops(DrawKind::PushClip).empty());
    // The closing stays where it is, even when the paragraph runs into it.
    EXPECT_EQ(only("Dein Bruder,").point, (Point{kX + 100, kY + 360 + 13 * kRow}));
}

struct EmptyLetterCase {
    std::string name;
    std::function<void(testing::LetterData&)> change;
};

class EmptyLetter : public Letters, public ::testing::WithParamInterface<EmptyLetterCase> {};

TEST_P(EmptyLetter, ShowsAnEmptyPage) {
    GetParam().change(data);
    auto doc = open();
    EXPECT_EQ(letter(*doc, kLetterDec14), 1);
    EXPECT_TRUE(canvas.ops().empty());
    EXPECT_EQ(invitationParagraph(*doc, kLetterDec14), "");
    EXPECT_EQ(invitationMail(*doc, kLetterDec14), MailDraft{});
}

INSTANTIATE_TEST_SUITE_P(
    Letters, EmptyLetter,
    ::testing::Values(
        EmptyLetterCase{"NoVisitingSpeaker",
                        [](testing::LetterData& d) { d.weeks[kLetterDec14].speaker = 0; }},
        EmptyLetterCase{"NoTalk", [](testing::LetterData& d) { d.weeks[kLetterDec14].talk = 0; }},
        EmptyLetterCase{"SpeakerNotStored",
                        [](testing::LetterData& d) { d.weeks[kLetterDec14].speaker = 77; }},
        EmptyLetterCase{"OwnCongregationNotStored",
                        [](testing::LetterData& d) { d.congregations.erase(1); }}),
    zelvo::testing::CaseName());

TEST_F(Letters, WithoutOurCoordinatorTheSignatureHasNoName) {
    data.congregations[1].talkCoordinatorKey = 0;
    auto doc = open();
    letter(*doc, kLetterDec14);
    EXPECT_TRUE(drawn(", Vortragskoordinator, Bonn-Beuel Versammlung"));
    EXPECT_FALSE(drawn("Telefon:"));
    EXPECT_TRUE(pictures().empty()); // the map goes with the coordinator's record
    EXPECT_TRUE(drawn("Lieber Bruder Öztürk,"));
}

struct SentenceCase {
    std::string name;
    std::string tag;
    std::string time;
    std::string sentence;
};

class MeetingSentence : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(MeetingSentence, DropsTheSOfOneOClockOnlyInPortuguese) {
    // The Portuguese string table is not built in; the German sentence stands for it.
    EXPECT_EQ(meetingSentence(GetParam().tag, GetParam().time), GetParam().sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, MeetingSentence,
    ::testing::Values(
        SentenceCase{"German", "Deu", "17:30", "Die Zusammenkunft beginnt um 17:30.  "},
        SentenceCase{"GermanKeepsAs", "Deu", "Domingo às 13h",
                     "Die Zusammenkunft beginnt um Domingo às 13h.  "},
        SentenceCase{"PortugueseOneOClock", "ptg", "Domingo às 1h",
                     "Die Zusammenkunft beginnt um Domingo à 1h.  "},
        SentenceCase{"PortugueseTen", "ptg", "Domingo às 10h",
                     "Die Zusammenkunft beginnt um Domingo às 10h.  "},
        SentenceCase{"PortugueseTwelve", "ptg", "Domingo às 12h",
                     "Die Zusammenkunft beginnt um Domingo às 12h.  "},
        SentenceCase{"PortugueseThirteen", "ptg", "Domingo às 13h",
                     "Die Zusammenkunft beginnt um Domingo à 13h.  "},
        SentenceCase{"PortugueseNoMatch", "ptg", "10:00", "Die Zusammenkunft beginnt um 10:00.  "}),
    zelvo::testing::CaseName());

TEST_F(Letters, InvitationMailGoesToTheSpeakersAddress) {
    auto doc = open();
    const MailDraft mail = invitationMail(*doc, kLetterDec14);
    EXPECT_EQ(mail.to, "klaus.oeztuerk@example.org");
    EXPECT_EQ(mail.subject, "Dein Vortrag am " + doc->weekText(kLetterDec14 + 1, 2));
    EXPECT_EQ(mail.body.rfind("Lieber Bruder Öztürk,\n\nWir freuen uns, dass du", 0), 0u);
    EXPECT_NE(mail.body.find("Wir freuen uns auf deinen Vortrag.\n\nDein Bruder,\n"
                             "Stefan Groß, Vortragskoordinator, Bonn-Beuel Versammlung\n"
                             "0228 2222\nstefan+talks@example.org\n"),
              std::string::npos);
}

TEST_F(Letters, RequestNoteMailGoesToOurSpeaker) {
    auto doc = open();
    const MailDraft mail = requestNoteMail(*doc, {kLetterJan4, 1});
    EXPECT_EQ(mail.to, "juergen.mueller@example.org");
    EXPECT_EQ(mail.subject, "Einladung als Redner für einen öffentlichen Vortrag");
    const std::string expected =
        "Jürgen Müller\n\n" + doc->weekText(kLetterJan4 + 1, 26, 6) +
        " 09:30\nin Köln-Süd\n( Samstag )\n"
        "Vortrag - Der Geist der Welt und wie man ihn zurückweist ( 25 ) \n"
        "\nVortragskoordinator ( Bonn-Beuel )\nStefan Groß\n0228 2222\nstefan+talks@example.org\n"
        "\nVortragskoordinator ( Köln-Süd )\nKlaus Öztürk\n0221 6666\n0171 7654321\n"
        "klaus.oeztuerk@example.org\n"
        "\nKönigreichssaal  0221 380000  0221 380001\nBonner Straße 300\n50968 Köln\n";
    EXPECT_EQ(mail.body, expected);
    // An empty slot has nobody to write to.
    EXPECT_EQ(requestNoteMail(*doc, {kLetterJan4, 0}), MailDraft{});
}

TEST(MailtoUrl, EncodesSubjectAndBodyAsUtf8) {
    const MailDraft draft{" stefan+talks@example.org ", "Dein Vortrag am 20. Dez",
                          "Lieber Bruder Öztürk,\n\"#12\" & mehr?\r\nEnde"};
    EXPECT_EQ(mailtoUrl(draft),
              "mailto:stefan+talks@example.org?subject=Dein%20Vortrag%20am%2020.%20Dez"
              "&body=Lieber%20Bruder%20%C3%96zt%C3%BCrk%2C%0D%0A%22%2312%22%20%26%20mehr%3F"
              "%0D%0AEnde");
    EXPECT_EQ(mailtoUrl({}), "mailto:?subject=&body=");
}

} // namespace
} // namespace zelvo::reports
