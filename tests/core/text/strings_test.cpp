/*
 * Pins the texts that are looked up by numeric id and the placeholder replacement that fills them.
 * Some tests compare single ids with their exact wording; others walk ranges of ids and measure
 * the texts as code page 1252 bytes, because titles and topic names go into records of fixed size.
 * An unknown id gives an empty string, so hasString is asked as well where a missing id must be
 * told from a stored text. The last tests run format over patterns with %1 and %2.
 */
#include "text/strings.hpp"

#include <gtest/gtest.h>

#include <string>

#include "text/cp1252.hpp"
#include "text/string_table_data.hpp"

namespace zelvo::text {
namespace {

// One id with the UTF-8 text it must give, compared byte for byte. A text of one blank is a stored
// entry and differs from the empty string of an unknown id.
struct QuotedText {
    int id;
    const char* text;
};

// Texts whose exact wording other code and the data files depend on.
const QuotedText kQuoted[] = {
    {3, "Januar"},
    {5, "März"},
    {14, "Dezember"},
    {1203, "Jan"},
    {1205, "Mar"},
    {1214, "Dez"},
    {1215, "Jan"},
    {1217, "Mar"},
    {1219, "Mai"},
    {1224, "Okt"},
    {1226, "Dez"},
    {701, "Bibel / Gott"},
    {702, "Christliche Massstäbe / Eigenschaften"},
    {703, "Evangelisieren / Predigtdienst"},
    {704, "Glauben / Geistiggesinntsein"},
    {705, "Familie / Jugend"},
    {706, "Königreich / Paradies"},
    {707, "Letzte Tage / Gerichtstag"},
    {708, "Religion / Anbetung"},
    {709, "Prüfungen / Probleme"},
    {710, "Kein Teil der Welt"},
    {711, " "},
    {723, " "},
    {401, "Wie gut kenne ich Gott?"},
    {402, "Vortrag 2"},
    {446, "Vortrag 46"},
    {447, "(Nicht verfügbar)"},
    {482, "(Nicht verfügbar)"},
    {512, "(Nicht verfügbar)"},
    {531, "(Nicht verfügbar)"},
    {532, "(Nicht verfügbar)"},
    {533, "Vortrag 133"},
    {594, "Vortrag 194"},
    {595, " "},
    {630, " "},
    {632, "Beerdigungsansprache"},
    {633, " "},
    {640, " "},
    {641, "Hochzeitsansprache"},
    {642, " "},
    {656, " "},
    {1008, "wirklich löschen?"},
    {1009, "%1 ist festgelegt für die %2 Versammlung.\n\nMöchtest du ihn verschieben?"},
    {1021, "Wähle %1"},
    {1036, "Redner"},
    {1037, "Redner außerhalb"},
    {1038, "Vorsitzender"},
    {1039, "Leser"},
    {1041, "Vortrag"},
    {1057, "Versammlung"},
    {1122, "Planung Öffentliche Vorträge"},
    {1179, "Hohe Priorität"},
    {1180, "Mittlere Priorität"},
    {1181, "Niedriege Priorität"},
    {1198, "Deu"},
    {1231, "Nicht möglich, eine neue Datei zu erstellen: %1.\nSchreibschutz entfernen / file or "
           "obtain permission to create files in this directory."},
    {1241, "Wähle %1"},
    {1252, "Montag"},
    {1258, "Sonntag"},
    {1265, "Eingeschaltet"},
    {1114, "xtend.dat"},
    {1115, "blackout.dat"},
    {1116, "special.dat"},
    {1185, "wishlist.dat"},
    {1186, "circuit.dat"},
    {1187, "talk.dat"},
    {1188, "topic.dat"},
    {1189, "history.dat"},
    {1190, "hospital.dat"},
    {1244, "speakers.dat"},
    {1287, "extend.dat"},
    {1296, "cong.dat"},
};

TEST(StringTable, HoldsTheQuotedTexts) {
    for (const auto& q : kQuoted) {
        SCOPED_TRACE(q.id);
        EXPECT_TRUE(hasString(q.id));
        EXPECT_EQ(str(q.id), q.text);
    }
}

// The arithmetic has to hold for M = 1 to 12: March is 2 + 3 = 5 for "März" and 1214 + 3 = 1217
// for "Mar". Moving an id in these blocks would put a wrong month into the week text.
TEST(StringTable, MonthNamesAreTheWeekTextsIds) {
    // The week text picks month M as string 2 + M (long) or 1214 + M (short).
    const char* const longNames[] = {"Januar",    "Februar", "März",     "April",
                                     "Mai",       "Juni",    "Juli",     "August",
                                     "September", "Oktober", "November", "Dezember"};
    const char* const shortNames[] = {"Jan", "Feb", "Mar", "Apr", "Mai", "Jun",
                                      "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(str(2 + m), longNames[m - 1]);
        EXPECT_EQ(str(1214 + m), shortNames[m - 1]);
        // A second block of short names, 1203 to 1214, holds the same texts. Its last id, 1214, is
        // December here and also the base to which the other block adds M.
        EXPECT_EQ(str(1202 + m), shortNames[m - 1]);
    }
}

TEST(StringTable, WriteFailureMessageNamesThePathOnItsFirstLine) {
    const std::string text = format(str(1231), "/data/talk.dat");
    // The text has a second line after the path, so the comparison stops before the first line
    // break.
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "Nicht möglich, eine neue Datei zu erstellen: /data/talk.dat.");
    EXPECT_EQ(text.find("%1"), std::string::npos);
}

TEST(StringTable, EveryDefaultTalkHasATitleThatFitsItsRecord) {
    // talk.dat keeps a title in 93 bytes of code page 1252 including its NUL.
    for (int id = 401; id <= 656; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(hasString(id));
        // Size is measured after conversion, because "ü" takes two bytes in UTF-8 but one in code
        // page 1252. 92 bytes plus the NUL fill the 93 of the record.
        const auto bytes = utf8ToCp1252(str(id));
        ASSERT_TRUE(bytes.has_value());
        EXPECT_FALSE(bytes->empty());
        EXPECT_LE(bytes->size(), 92u);
    }
}

// Id 631 is talk 231, counted from 400. Its title must be neither blank nor the numbered filler
// that other talks carry.
TEST(StringTable, MemorialTalkHasARealTitle) {
    EXPECT_NE(str(631).find_first_not_of(' '), std::string::npos);
    EXPECT_NE(str(631), "Vortrag 231");
}

TEST(StringTable, DefaultTopicNamesFitTheirRecord) {
    // topic.dat keeps a name in 46 bytes including its NUL.
    for (int id = 701; id <= 710; ++id) {
        SCOPED_TRACE(id);
        const auto bytes = utf8ToCp1252(str(id));
        ASSERT_TRUE(bytes.has_value());
        EXPECT_LE(bytes->size(), 45u);
    }
}

TEST(StringTable, EveryTextCanBeStoredInCodePage1252) {
    for (const auto& e : kStringTable) {
        SCOPED_TRACE(e.id);
        EXPECT_TRUE(fitsCp1252(e.text));
    }
}

// Several ids lie right beside used ranges: 400 and 657 enclose the talks 401 to 656, and 700 and
// 724 enclose the topic ids 701 to 723.
TEST(StringTable, UnknownIdsAreEmpty) {
    for (int id : {0, -1, 1, 400, 657, 700, 724, 99999}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(hasString(id));
        EXPECT_EQ(str(id), "");
    }
}

struct FormatCase {
    const char* pattern;
    const char* a1;
    const char* a2;
    const char* expected;
};

TEST(Format, ReplacesPlaceholders) {
    const FormatCase cases[] = {
        {"Wähle %1", "OK", "", "Wähle OK"},
        {"%1 ist festgelegt für die %2 Versammlung.", "Jan Beck", "Nord",
         "Jan Beck ist festgelegt für die Nord Versammlung."},
        {"%2 vor %1", "a", "b", "b vor a"},
        {"ohne Platzhalter", "x", "y", "ohne Platzhalter"},
        {"%1-%1/%2%2", "a", "b", "a-a/bb"},
        {"%1", "", "", ""},
        {"", "x", "y", ""},
        {"100% %3 %", "x", "y", "100% %3 %"},
        {"%%1", "x", "", "%x"},
        // An argument is inserted as it stands, never expanded again.
        {"[%1]", "%2", "nein", "[%2]"},
    };
    // Two rows fix the scanning order. "%%1" keeps its first percent sign and replaces the rest,
    // giving "%x"; "[%1]" with "%2" as first argument stays "[%2]", although a second argument is
    // present.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(format(c.pattern, c.a1, c.a2), c.expected);
    }
}

TEST(Format, MissingArgumentsAreEmpty) {
    EXPECT_EQ(format("Wechsel %1%2"), "Wechsel ");
}

} // namespace
} // namespace zelvo::text
