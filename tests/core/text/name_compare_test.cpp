#include "text/name_compare.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <locale>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace zelvo::text {
namespace {

int sign(int v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

struct CompareCase {
    const char* a;
    const char* b;
    int expected; // sign of compare(a, b)
};

const CompareCase kDefaultCases[] = {
    // Bytes above 127 sort by their 1252 code: Ä is 0xC4, after every ASCII letter.
    {"Zander", "Ärger", -1},
    {"zander", "ärger", -1},
    // Only A-Z are folded: ä (0xE4) still sorts after Ä (0xC4).
    {"ärger", "Ärger", 1},
    {"MÜLLER", "müller", -1},
    {"Müller", "MÜller", 1},
    {"MüLLER", "müller", 0},
    // Folding goes to lower case, so letters sort after '[' (0x5B) and '_' (0x5F).
    {"A", "[", 1},
    {"Z", "_", 1},
    {"Œuvre", "Ärger", -1}, // Œ is 0x8C
    {"ß", "ss", 1},         // ß is 0xDF
    {"é", "z", 1},
    // Case and surrounding white space do not count.
    {"Zebra", "apfel", 1},
    {"  Müller ", "müller", 0},
    {"\t Beck\r\n", "BECK", 0},
    {"Beck Jan", "Beck  Jan", 1}, // inner blanks do
    // A prefix sorts first.
    {"Abc", "abcd", -1},
    {"Berg", "Bergmann", -1},
    {"Berg ", "Bergmann", -1},
    // Empty and blank names.
    {"", "", 0},
    {"", "a", -1},
    {"   ", "", 0},
    {" ", "\t", 0},
    {"", "Ärger", -1},
    // Malformed UTF-8: each byte that begins no whole sequence is one unknown character,
    // before a letter, after a letter beyond 127, or in a sequence cut off.
    {"\xC3"
     "a",
     "?a", 0},
    {"Mü\xC3", "Mü?", 0},
    {"M\xE2\x82"
     "x",
     "M??x", 0},
    {"M\xE2\x82"
     "x",
     "M?x", -1},
};

TEST(NameCollationDefault, ComparesTrimmedFoldedCp1252Bytes) {
    const NameCollation collation;
    ASSERT_EQ(collation.localeName(), "");
    for (const auto& c : kDefaultCases) {
        SCOPED_TRACE(std::string(c.a) + " | " + c.b);
        EXPECT_EQ(sign(collation.compare(c.a, c.b)), c.expected);
        EXPECT_EQ(sign(collation.compare(c.b, c.a)), -c.expected);
    }
}

// A sort compares keys, not names: the keys must order every pair as the comparison does,
// and a key appended to a buffer must be the same key.
TEST(NameCollationDefault, SortKeysOrderAsTheComparison) {
    const NameCollation collation;
    for (const auto& c : kDefaultCases) {
        SCOPED_TRACE(std::string(c.a) + " | " + c.b);
        const std::string ka = collation.sortKey(c.a);
        const std::string kb = collation.sortKey(c.b);
        EXPECT_EQ(sign(ka.compare(kb)), c.expected);
        std::string buffer = "prefix";
        collation.appendSortKey(c.a, buffer);
        EXPECT_EQ(buffer, "prefix" + ka);
    }
}

// The brother sort keys "Last, First" from its parts; the key must be that of the joined name,
// whatever blanks the parts have and wherever a character's bytes stand.
TEST(NameCollation, KeyOfPartsIsTheKeyOfTheJoinedName) {
    struct Parts {
        const char* first;
        const char* separator;
        const char* second;
    };
    const Parts cases[] = {
        {"Müller", ", ", "Jürgen"},
        {"  Müller ", ", ", " Jürgen\t"},
        {"   ", ", ", "Jürgen"},    // the blank name goes, the comma stays
        {"Müller", ", ", "  \r\n"}, // the blank after the comma goes too
        {"  ", ", ", " "},
        {" ", " ", " "},
        {"", "", ""},
        {"Jan", " ", "de Vries"},
        {"ZOË", "", "ÄRGER"},
        {"Mü\xC3", "", "\xA4x"}, // ä cut in two: joined, it is one letter again
        {"Mü\xC3", " ", "\xA4x"},
        {"€", "", "\x82"},
        {"a\xE2\x82", "",
         "\xAC"
         "b"}, // € cut after two of its bytes
    };
    const NameCollation collations[] = {NameCollation{}, NameCollation::forLocaleName("C.UTF-8")};
    for (const auto& collation : collations) {
        SCOPED_TRACE("locale '" + collation.localeName() + "'");
        for (const auto& c : cases) {
            const std::string joined = std::string(c.first) + c.separator + c.second;
            SCOPED_TRACE(joined);
            std::string key = "prefix";
            collation.appendSortKey(c.first, c.separator, c.second, key);
            EXPECT_EQ(key, "prefix" + collation.sortKey(joined));
        }
    }
}

TEST(NameCollationDefault, MalformedUtf8DoesNotBreakTheComparison) {
    const NameCollation collation;
    EXPECT_EQ(sign(collation.compare("\xC3", "\xC3")), 0);
    EXPECT_EQ(sign(collation.compare("a\xFF", "a")), 1);
}

TEST(NameCollationTags, MapTheLanguageTagsToPosixLocales) {
    const struct {
        const char* tag;
        const char* locale;
    } cases[] = {
        {"esp", "es_ES.UTF-8"},
        {"rus", "ru_RU.UTF-8"},
        {"polish", "pl_PL.UTF-8"},
        {"hrvatski", "hr_HR.UTF-8"},
        {"turkish", "tr_TR.UTF-8"},
        {"cze", "cs_CZ.UTF-8"},
        {"greek", "el_GR.UTF-8"},
        {"rom", "ro_RO.UTF-8"},
        // Every other tag keeps the default comparison.
        {"Deu", ""},
        {"HT", ""},
        {"ptg", ""},
        {"italian", ""},
        {"ESP", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(collationLocaleFor(c.tag), c.locale);
    }
}

bool localeInstalled(const std::string& name) {
    try {
        std::locale loc(name);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

TEST(NameCollationTags, ChooseTheLocaleOnlyWhenItIsInstalled) {
    for (const auto& entry : kCollationLocales) {
        const std::string posix(entry.posixName);
        SCOPED_TRACE(posix);
        const NameCollation collation = NameCollation::forLanguageTag(entry.tag);
        EXPECT_EQ(collation.localeName(), localeInstalled(posix) ? posix : "");
        // Either way it sorts case-insensitively and ignores the surrounding blanks.
        EXPECT_EQ(sign(collation.compare(" Beck ", "beck")), 0);
        EXPECT_LT(collation.compare("Adam", "beck"), 0);
    }
    EXPECT_EQ(NameCollation::forLanguageTag("Deu").localeName(), "");
}

TEST(NameCollationTags, MissingLocaleFallsBackToTheDefaultRule) {
    const NameCollation collation = NameCollation::forLocaleName("xx_XX.UTF-8");
    EXPECT_EQ(collation.localeName(), "");
    EXPECT_LT(collation.compare("Zander", "Ärger"), 0);
    EXPECT_GT(collation.compare("ärger", "Ärger"), 0);
    EXPECT_EQ(NameCollation::forLocaleName("").localeName(), "");
}

// The C.UTF-8 locale ships with every glibc; it exercises the locale path (wide characters,
// the locale's lower-case mapping and its collation, which is code point order there).
TEST(NameCollationLocale, IgnoresCaseOfEveryLetterAndTheBlanks) {
    const NameCollation collation = NameCollation::forLocaleName("C.UTF-8");
    if (collation.localeName().empty()) {
        GTEST_SKIP() << "C.UTF-8 is not installed";
    }
    const CompareCase cases[] = {
        {"ärger", "ÄRGER", 0},
        {"  Müller\t", "MÜLLER", 0},
        {"Zander", "Ärger", -1},
        {"Abc", "abcd", -1},
        {"", "", 0},
        {"", "a", -1},
        {"Łukasz", "łukasz", 0},
        {"Beck", "adam", 1},
        {"Ωmega", "ωmega", 0},
        {"a\xFF", "a", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " | " + c.b);
        EXPECT_EQ(sign(collation.compare(c.a, c.b)), c.expected);
        EXPECT_EQ(sign(collation.compare(c.b, c.a)), -c.expected);
    }
}

// The sort every table has always used; sortByName must give the same order.
void exchangeSort(std::vector<std::string>& names, const NameCollation& collation) {
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (collation.compare(names[i - 1], names[i]) > 0) {
            for (std::size_t b = i; b >= 1; --b) {
                if (collation.compare(names[b - 1], names[b]) > 0) {
                    std::swap(names[b - 1], names[b]);
                }
            }
        }
    }
}

std::vector<std::string> generatedNames(std::size_t count, std::uint32_t seed) {
    const char* const parts[] = {"Müller", "müller", "Ärger", "ärger", "Öl",   "öl",     "Über",
                                 "über",   "ß",      "Beck",  "BECK",  "beck", "Zander", "zan",
                                 "Éva",    "é",      "Ander", "ander", "a",    "Z",      "z",
                                 " ",      "-",      "Œ",     "ss",    "Ü",    "ü",      "Mann"};
    std::mt19937 rng(seed);
    std::set<std::string> seen;
    std::vector<std::string> names;
    while (names.size() < count) {
        std::string name;
        if (rng() % 5 == 0) {
            name += ' '; // a leading blank that the comparison trims
        }
        const std::uint32_t n = 1 + rng() % 4;
        for (std::uint32_t k = 0; k < n; ++k) {
            name += parts[rng() % std::size(parts)];
        }
        if (rng() % 6 == 0) {
            name += "  ";
        }
        if (seen.insert(name).second) {
            names.push_back(name);
        }
    }
    // A plain Fisher-Yates shuffle so the order is the same with every standard library.
    for (std::size_t i = names.size() - 1; i > 0; --i) {
        std::swap(names[i], names[rng() % (i + 1)]);
    }
    return names;
}

void expectSameOrderAsExchangeSort(const NameCollation& collation) {
    for (std::uint32_t seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(seed);
        const std::vector<std::string> shuffled = generatedNames(300, seed);
        std::vector<std::string> expected = shuffled;
        exchangeSort(expected, collation);
        std::vector<std::string> actual = shuffled;
        sortByName(
            actual.begin(), actual.end(),
            [](const std::string& s) -> const std::string& { return s; }, collation);
        EXPECT_EQ(actual, expected);
    }
}

TEST(SortByName, OrdersAsTheExchangeSortDoes) {
    expectSameOrderAsExchangeSort(NameCollation{});
}

TEST(SortByName, OrdersAsTheExchangeSortDoesUnderALocale) {
    const NameCollation collation = NameCollation::forLocaleName("C.UTF-8");
    if (collation.localeName().empty()) {
        GTEST_SKIP() << "C.UTF-8 is not installed";
    }
    expectSameOrderAsExchangeSort(collation);
}

TEST(SortByName, SortsRecordsByTheirName) {
    struct Entry {
        int key;
        std::string name;
    };
    std::vector<Entry> entries = {{1, "Zander"}, {2, " ärger"}, {3, "Ärger"}, {4, "beck"},
                                  {5, "Adam"},   {6, "BECK "},  {7, ""}};
    sortByName(
        entries.begin(), entries.end(), [](const Entry& e) -> const std::string& { return e.name; },
        NameCollation{});
    std::vector<int> keys;
    for (const auto& e : entries) {
        keys.push_back(e.key);
    }
    // "beck" and "BECK " compare equal and keep their order.
    EXPECT_EQ(keys, (std::vector<int>{7, 5, 4, 6, 1, 3, 2}));
}

} // namespace
} // namespace zelvo::text
