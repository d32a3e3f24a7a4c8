/*
 * Drives the settings dialog's model without a window: a document is opened on a temporary
 * settings file, the model takes over its options, edits are made, and ok() or cancel() ends the
 * dialog. The checks compare the returned result, the document's settings and the file on disk,
 * which can differ after a failed write. A title that cannot be stored or is too long makes ok()
 * return nothing and leaves document and file as they were. The margin picker's keys are tested on
 * their own at the end.
 */
#include "shell/settings_dialog_model.hpp"

#include "data/ini_file.hpp"
#include "data/settings_store.hpp"
#include "exchange/schedule_fixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zelvo::shell {
namespace {

using O = SettingsOption;

// GoogleTest builds a new fixture object for each test, so files and prompts of one test never
// reach another.
class SettingsDialog : public ::testing::Test {
protected:
    // The settings must be added before data.open(), because the document takes its options from
    // the file. The values are the ones the tests look for later, such as style 2, top margin 40
    // and left margin 15.
    std::unique_ptr<data::CZvDoc> open(const std::string& tag = "Deu") {
        data.addSettings("[Versammlung]\r\nBewirtung=1\r\nInklusive Leser=1\r\nLinker Rand=15\r\n"
                         "[Planungsformat]\r\nZeige Leser=1\r\nLinien=2\r\nOberer Rand=40\r\n"
                         "Überschrift=Unsere Vorträge\r\n");
        return data.open(tag);
    }
    // Gives the raw bytes, which are in code page 1252. A search for an umlaut has to use its
    // byte, such as 0xDC, and not UTF-8 text.
    std::string iniBytes() const {
        const auto b = data.dir.read("zelvod.INI");
        return {b.begin(), b.end()};
    }
    // Reads the file through a store of its own, so it shows what was really written, whatever the
    // open document holds.
    data::Settings stored() const {
        data::Settings s;
        data::SettingsStore(data.dir / "zelvod.INI").read(s);
        return s;
    }

    // A member, so that the folder and the prompt outlive the documents and models a test creates
    // from them.
    testing::ScheduleData data;
};

TEST_F(SettingsDialog, OpensWithTheDocumentsOptions) {
    auto doc = open();
    SettingsDialogModel model(*doc, data.prompt);
    EXPECT_TRUE(model.checked(O::PlanHospitality));
    EXPECT_TRUE(model.checked(O::PlanReader));
    EXPECT_TRUE(model.checked(O::ShowReader));
    EXPECT_FALSE(model.checked(O::AlternativeDate));
    EXPECT_FALSE(model.checked(O::OmitTalkNumbers));
    EXPECT_FALSE(model.checked(O::OmitOutgoing));
    EXPECT_FALSE(model.checked(O::PrintDate));
    EXPECT_TRUE(model.checked(O::AutoCapitalize));
    EXPECT_FALSE(model.serviceYear());
    EXPECT_EQ(model.title(), "Unsere Vorträge");
    EXPECT_EQ(model.style(), 2);
    EXPECT_EQ(model.styleName(), "Schwarz");
    EXPECT_EQ(model.topMargin().top(), 40);
    EXPECT_EQ(model.leftMargin().top(), 15);
    // Nothing is selected until the list gets the focus; until then the top item alone carries the
    // value.
    EXPECT_FALSE(model.topMargin().selected());
    EXPECT_EQ(SettingsDialogModel::label(O::AlternativeDate),
              "Alternatives Datumsformat ( tt mm jj )");
    EXPECT_EQ(SettingsDialogModel::label(O::OmitOutgoing), "Auswärtige Redner nicht anzeigen");
}

TEST_F(SettingsDialog, OkStoresEveryOptionAndAsksForANewLayout) {
    auto doc = open();
    SettingsDialogModel model(*doc, data.prompt);
    // Flips each option from its loaded value, so an option that ok() fails to store cannot pass
    // by already having the expected value.
    for (O option : kSettingsOptions)
        model.setChecked(option, !model.checked(option));
    model.setServiceYear(true);
    model.setTitle("Planung 2027 – Bonn-Beuel");
    model.advanceStyle();
    model.topMargin().focusIn();
    // The two digits are typed without a break and join to 75.
    model.topMargin().typeDigit(7);
    model.topMargin().typeDigit(5);
    model.topMargin().focusOut();
    // Up means towards the smaller numbers: one step takes the left margin from 15 to 14.
    model.leftMargin().keyUp();
    model.leftMargin().focusOut();

    const auto result = model.ok();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->changed);
    EXPECT_TRUE(result->written);
    EXPECT_TRUE(doc->viewRefresh());

    // Compared as a whole, so a setting that ok() changes by mistake fails as well, not only one
    // it misses. Fields not named here must keep their defaults.
    data::Settings expected;
    expected.ownCongregation = 1;
    expected.alternativeDateFormat = 1;
    expected.planHospitality = 0;
    expected.planReader = 0;
    expected.showReader = 0;
    expected.omitOutgoingTalks = 1;
    expected.omitOutgoingSpeakers = 1;
    expected.printDate = 1;
    expected.autoCap = 1; // hidden in the German build: unchanged
    expected.serviceYear = 1;
    expected.title = "Planung 2027 – Bonn-Beuel";
    expected.lines = 3;
    expected.topMargin = 75;
    expected.leftMargin = 14;
    EXPECT_EQ(doc->settings(), expected);
    EXPECT_EQ(stored(), expected);
    // The file holds the title in code page 1252 ("–" is 0x96).
    EXPECT_NE(iniBytes().find("\xDC"
                              "berschrift=Planung 2027 \x96 Bonn-Beuel"),
              std::string::npos);
}

// The two flags answer different questions. The file is written in either case, while changed, and
// with it the document's viewRefresh, reports a real difference.
TEST_F(SettingsDialog, OkWithoutChangesWritesButAsksForNoLayout) {
    auto doc = open();
    SettingsDialogModel model(*doc, data.prompt);
    const auto result = model.ok();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->changed);
    EXPECT_TRUE(result->written);
    EXPECT_FALSE(doc->viewRefresh());
    EXPECT_NE(iniBytes().find("Omit OSPK=0"), std::string::npos);

    // A change still pending in the document asks for the layout all the same.
    doc->setViewRefresh(true);
    EXPECT_TRUE(SettingsDialogModel(*doc, data.prompt).ok()->changed);
}

// Edits live in the model alone until ok(), so cancel() leaves both the document and the bytes of
// the file as they were.
TEST_F(SettingsDialog, CancelChangesAndWritesNothing) {
    auto doc = open();
    const std::string before = iniBytes();
    const data::Settings settings = doc->settings();
    SettingsDialogModel model(*doc, data.prompt);
    model.setChecked(O::PlanHospitality, false);
    model.setTitle("Anders");
    model.advanceStyle();
    const SettingsDialogResult result = model.cancel();
    EXPECT_FALSE(result.changed);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(doc->settings(), settings);
    EXPECT_EQ(iniBytes(), before);
}

// Visibility follows the value currently set in the model, so the option disappears at once and
// not only after ok().
TEST_F(SettingsDialog, ShowReadersFollowsPlanReaders) {
    auto doc = open();
    SettingsDialogModel model(*doc, data.prompt);
    EXPECT_TRUE(model.visible(O::ShowReader));
    model.setChecked(O::PlanReader, false);
    EXPECT_FALSE(model.visible(O::ShowReader));
    EXPECT_TRUE(model.checked(O::ShowReader)); // hidden, but its value stays
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(doc->settings().showReader, 1);
    EXPECT_EQ(doc->settings().planReader, 0);
}

TEST_F(SettingsDialog, AutoCapitalizeOnlyForEnglishAndPolish) {
    for (const std::string tag : {"Deu", "eng", "polish", "rus"}) {
        SCOPED_TRACE(tag);
        // Each tag gets its own folder and document, so a value stored for one language cannot be
        // loaded for the next. The fixture's own data stays unused here.
        testing::ScheduleData d;
        auto doc = d.open(tag);
        SettingsDialogModel model(*doc, d.prompt);
        const bool shown = tag == "eng" || tag == "polish";
        EXPECT_EQ(model.visible(O::AutoCapitalize), shown);
        model.setChecked(O::AutoCapitalize, false);
        ASSERT_TRUE(model.ok());
        // Where the option is hidden, the value set in the model is not stored and autoCap stays
        // at 1.
        EXPECT_EQ(doc->settings().autoCap, shown ? 0 : 1);
    }
}

TEST_F(SettingsDialog, StyleButtonCyclesAndColourOnlyInStyleFour) {
    auto doc = open();
    // Set before the model is built, because the model takes the style over at construction.
    doc->settings().lines = 0;
    SettingsDialogModel model(*doc, data.prompt);
    const char* names[] = {"Nein", "Grau", "Schwarz", "Weiss", "Farbig", "Nein"};
    // Six steps over five styles, so the last one shows the wrap: step 5 gives 5 % 5 = 0 and the
    // name "Nein" again.
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(model.style(), step % 5);
        EXPECT_EQ(model.styleName(), names[step]);
        // The label has no place for the style's name: it reads the same in every style.
        EXPECT_EQ(model.styleButtonText(), "Drucke Überschriften und Datum mit Linien");
        EXPECT_EQ(model.colourVisible(), step == 4);
        model.advanceStyle();
    }
}

TEST_F(SettingsDialog, ColourChosenInStyleFourIsKept) {
    auto doc = open();
    doc->settings().lines = 4;
    SettingsDialogModel model(*doc, data.prompt);
    EXPECT_EQ(model.requestColour().initial, 12632256u);
    model.applyColour(reports::rgb(0, 0, 255));
    model.advanceStyle(); // style 0: the colour stays
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(doc->settings().lineColour, reports::rgb(0, 0, 255));
    // Equals 255 * 65536: blue lies in the highest of the three bytes, so the number is not in the
    // red-first order used on web pages.
    EXPECT_EQ(stored().lineColour, 16711680u);

    // Outside style 4 an answer of the chooser gives light grey.
    SettingsDialogModel other(*doc, data.prompt);
    // The ok() above stored style 0, so this model starts outside style 4 and the red is not
    // taken.
    other.applyColour(reports::rgb(255, 0, 0));
    EXPECT_EQ(other.colour(), reports::kLightGrey);
}

TEST_F(SettingsDialog, AnOddStoredStyleCountsAsNone) {
    auto doc = open();
    doc->settings().lines = 7;
    SettingsDialogModel model(*doc, data.prompt);
    EXPECT_EQ(model.styleName(), "Nein");
    EXPECT_FALSE(model.colourVisible());
    // The step starts from 0, not from the stored 7, and so gives 1. Plain counting modulo 5 would
    // give (7 + 1) % 5 = 3.
    model.advanceStyle();
    EXPECT_EQ(model.style(), 1);
}

TEST_F(SettingsDialog, TitlesCodePage1252CannotHoldAreRefused) {
    auto doc = open();
    const std::string before = iniBytes();
    SettingsDialogModel model(*doc, data.prompt);
    model.setTitle("Vorträge ☺ in Łódź");
    // A valid edit beside the bad title: ok() has to refuse as a whole, so printDate is still 0
    // afterwards.
    model.setChecked(O::PrintDate, true);
    EXPECT_EQ(model.ok(), std::nullopt);
    ASSERT_EQ(data.prompt.shown.size(), 1u);
    // The message lists just the characters that code page 1252 lacks. The "ó" between "Ł" and "ź"
    // exists there and is not named.
    EXPECT_EQ(data.prompt.lastText(),
              "Der Titel enthält Zeichen, die nicht gespeichert werden können: \"☺\", \"Ł\", "
              "\"ź\"\n\nBitte ersetze sie durch andere Zeichen.");
    EXPECT_EQ(iniBytes(), before);
    EXPECT_EQ(doc->settings().printDate, 0);

    // Control characters cannot stand in the settings file either.
    model.setTitle("Zeile\neins");
    ASSERT_TRUE(model.titleProblem());
    // A line break has no visible form to quote, so the message names it by its code point.
    EXPECT_NE(model.titleProblem()->find("U+000A"), std::string::npos);

    // The dash and the euro sign are missing from Latin-1 but have places in code page 1252, so
    // this title passes.
    model.setTitle("Vorträge – 2027 €");
    EXPECT_EQ(model.titleProblem(), std::nullopt);
    // A refusal does not end the dialog: the same model can be corrected and then accepted.
    ASSERT_TRUE(model.ok());
    EXPECT_EQ(stored().title, "Vorträge – 2027 €");
}

TEST_F(SettingsDialog, ATitleLongerThanThePageHoldsIsRefused) {
    auto doc = open();
    const std::string before = iniBytes();
    SettingsDialogModel model(*doc, data.prompt);
    // Characters count, not bytes: fifty umlauts fit.
    model.setTitle(std::string(25, 'a') + [] {
        std::string s;
        for (int i = 0; i < 25; ++i)
            s += "ä";
        return s;
    }());
    // 50 characters in 75 bytes, since each of the 25 umlauts takes two bytes in UTF-8. Counting
    // bytes would refuse this title.
    EXPECT_EQ(model.titleProblem(), std::nullopt);

    model.setTitle(std::string(SettingsDialogModel::kTitleLimit + 1, 'a'));
    EXPECT_EQ(model.ok(), std::nullopt);
    // The numbers stand in the text as literals, so a changed kTitleLimit needs a change here too.
    EXPECT_EQ(data.prompt.lastText(), "Der Titel ist zu lang: Auf die Seite passen höchstens 50 "
                                      "Zeichen, er hat 51.\n\nBitte kürze ihn.");
    EXPECT_EQ(iniBytes(), before);

    // A character that cannot be stored is named first; the length comes after.
    model.setTitle(std::string(60, 'a') + "☺");
    ASSERT_TRUE(model.titleProblem());
    EXPECT_NE(model.titleProblem()->find("☺"), std::string::npos);
}

TEST_F(SettingsDialog, AFailedWriteIsReportedAndTheOptionsStayInTheDocument) {
    auto doc = open();
    // The settings file's folder cannot take the temporary file: a file stands in its way.
    std::filesystem::remove(data.dir / "zelvod.INI");
    // Comes after open(), which still needs the real file. From here on a directory holds the
    // file's name and the write cannot succeed.
    std::filesystem::create_directory(data.dir / "zelvod.INI");
    SettingsDialogModel model(*doc, data.prompt);
    model.setChecked(O::PrintDate, true);
    const auto result = model.ok();
    ASSERT_TRUE(result);
    // The options reach the document although the write fails, so changed and written differ. A
    // caller cannot take a returned result as proof that the file was saved.
    EXPECT_TRUE(result->changed);
    EXPECT_FALSE(result->written);
    EXPECT_EQ(doc->settings().printDate, 1);
    ASSERT_EQ(data.prompt.shown.size(), 1u);
    EXPECT_NE(data.prompt.lastText().find("zelvod.INI"), std::string::npos);
}

// Values run from 0 to 99. The arrow keys wrap at the ends, from 0 up to 99 and back, whereas a
// value from outside is limited: 250 becomes 99 and scrolling to -5 gives 0.
TEST(MarginPicker, ItemsAndKeys) {
    EXPECT_EQ(MarginPicker::itemText(0), "00");
    EXPECT_EQ(MarginPicker::itemText(7), "07");
    EXPECT_EQ(MarginPicker::itemText(99), "99");
    EXPECT_EQ(MarginPicker(250).value(), 99);

    MarginPicker p(0);
    p.focusIn();
    EXPECT_EQ(p.selected(), 0);
    p.keyUp();
    EXPECT_EQ(p.value(), 99);
    p.keyDown();
    EXPECT_EQ(p.value(), 0);
    p.keyDown();
    EXPECT_EQ(p.value(), 1);

    struct Case {
        std::vector<int> digits;
        int value;
    };
    // Digits join in pairs. After 7 and 5 give 75, a third digit starts a new number, so 3 alone
    // remains, and a fourth digit 1 makes it 31. A leading zero counts as the first digit, so 0
    // and 4 give 4.
    const Case cases[] = {
        {{7, 5}, 75}, {{9, 9}, 99}, {{0, 4}, 4}, {{7, 5, 3}, 3}, {{7, 5, 3, 1}, 31}, {{8}, 8},
    };
    for (const Case& c : cases) {
        // Starts at 50, which no case expects, so typing that has no effect cannot pass.
        MarginPicker q(50);
        q.focusIn();
        for (int d : c.digits)
            q.typeDigit(d);
        EXPECT_EQ(q.value(), c.value);
        q.focusOut();
        // Losing the focus drops the selection but must keep the value it stood for.
        EXPECT_EQ(q.value(), c.value);
        EXPECT_FALSE(q.selected());
    }

    // Another key ends a typed number; scrolling moves the top, which is the value.
    MarginPicker r(10);
    r.typeDigit(3);
    // Without this key the 3 and the 4 would join to 34.
    r.otherKey();
    r.typeDigit(4);
    EXPECT_EQ(r.value(), 4);
    r.scrollTo(62);
    EXPECT_EQ(r.value(), 62);
    r.scrollTo(-5);
    EXPECT_EQ(r.value(), 0);
    // Scrolling while a number is selected takes the selection along, so leaving the list
    // keeps what it shows.
    r.focusIn();
    r.scrollTo(33);
    EXPECT_EQ(r.selected(), 33);
    r.focusOut();
    EXPECT_EQ(r.value(), 33);
}

} // namespace
} // namespace zelvo::shell
