// zelvo-tool's command line, parsed without running the tool.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/case_name.hpp"
#include "tool_arguments.hpp"

namespace {

using zelvo::tool::parseArguments;
using zelvo::tool::parseDate;

// The date parts default to 0 so that rows for refused texts can leave them out; they are compared
// only after a successful parse.
struct DateCase {
    const char* text;
    bool accepted;
    int year = 0;
    int month = 0;
    int day = 0;
};

// Adds nothing to the base class; it ties the date rows to the test under a name of its own.
class ToolDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(ToolDate, AcceptsOnlyRealDatesOfTheCalendar) {
    const DateCase& c = GetParam();
    const auto date = parseDate(c.text);
    // Compares acceptance in both directions, so a wrongly accepted text fails as well as a
    // wrongly refused one. The check below is still needed, because rows that expect refusal
    // arrive there with no date to read.
    ASSERT_EQ(date.has_value(), c.accepted) << c.text;
    if (date) {
        EXPECT_EQ(date->year, c.year);
        EXPECT_EQ(date->month, c.month);
        EXPECT_EQ(date->day, c.day);
    }
}

// The rows cover both ends of the range: 2000-01-01 and 2099-12-31 are accepted, while the days
// just outside, 1999-12-31 and 2100-01-01, are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolDate,
    ::testing::Values(
        DateCase{"2026-12-01", true, 2026, 12, 1}, DateCase{"2000-01-01", true, 2000, 1, 1},
        DateCase{"2099-12-31", true, 2099, 12, 31},
        // 2000 and 2024 are leap years, 2026 is not.
        DateCase{"2000-02-29", true, 2000, 2, 29}, DateCase{"2024-02-29", true, 2024, 2, 29},
        DateCase{"2026-02-29", false}, DateCase{"2026-02-31", false}, DateCase{"2026-04-31", false},
        DateCase{"2026-04-30", true, 2026, 4, 30}, DateCase{"2026-00-10", false},
        DateCase{"2026-13-01", false}, DateCase{"2026-01-00", false}, DateCase{"1999-12-31", false},
        DateCase{"2100-01-01", false},
        // Signs, spaces and other non-digits that a number reader would take.
        DateCase{"2026-+1-01", false}, DateCase{"2026- 1- 1", false}, DateCase{"+026-01-01", false},
        DateCase{"2026-01-0x", false}, DateCase{"2026/01/01", false}, DateCase{"2026-1-01", false},
        DateCase{"2026-01-011", false}, DateCase{"", false}),
    [](const ::testing::TestParamInfo<DateCase>& c) {
        // The index keeps "2026-+1-01" and "2026-1-01" apart.
        return std::to_string(c.index) + "_" + zelvo::testing::caseNameOf(c.param.text);
    });

TEST(ToolArguments, TakesCommandDirectoryAndDateInEitherSpelling) {
    // The two lines differ in the option's spelling and also in the order of option and directory.
    // The vector type is written out because bare nested braces give the loop no type to deduce.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check", "--today", "2026-02-28", "/data"},
          std::vector<std::string>{"check", "/data", "--today=2026-02-28"}}) {
        std::ostringstream errors;
        const auto parsed = parseArguments(args, errors);
        ASSERT_TRUE(parsed.has_value()) << errors.str();
        EXPECT_EQ(parsed->command, "check");
        EXPECT_EQ(parsed->directory, "/data");
        ASSERT_TRUE(parsed->today.has_value());
        EXPECT_EQ(parsed->today->month, 2);
        EXPECT_EQ(parsed->today->day, 28);
        // An accepted line must leave the error stream untouched.
        EXPECT_EQ(errors.str(), "");
    }
}

// The missing date stays an empty optional, so the parser itself puts in no current day.
TEST(ToolArguments, WithoutDirectoryOrDateTakesTheCurrentFolderAndNoDate) {
    std::ostringstream errors;
    const auto parsed = parseArguments({"dump"}, errors);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->directory, ".");
    EXPECT_FALSE(parsed->today.has_value());
}

// A command line split into words, without the program name, and the complete text expected on the
// error stream, line break included.
struct RefusedLine {
    std::vector<std::string> args;
    const char* message;
};

// Carries the rows of refused lines; no set-up is shared between them.
class ToolArgumentsRefused : public ::testing::TestWithParam<RefusedLine> {};

TEST_P(ToolArgumentsRefused, GivesOneLineReason) {
    std::ostringstream errors;
    EXPECT_FALSE(parseArguments(GetParam().args, errors).has_value());
    // The whole stream is compared, so a second line or a missing final line break fails too.
    EXPECT_EQ(errors.str(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolArgumentsRefused,
    ::testing::Values(
        RefusedLine{{"check", "--today", "2026-02-31"},
                    "zelvo-tool: not a date (YYYY-MM-DD, 2000-2099): 2026-02-31\n"},
        RefusedLine{{"check", "--today=2026- 1- 1"},
                    "zelvo-tool: not a date (YYYY-MM-DD, 2000-2099): 2026- 1- 1\n"},
        RefusedLine{{"check", "--today"}, "zelvo-tool: --today needs a date (YYYY-MM-DD)\n"},
        RefusedLine{{"check", "--verbose"}, "zelvo-tool: unknown option --verbose\n"},
        RefusedLine{{"check", "a", "b"}, "zelvo-tool: more than one data directory given\n"}),
    [](const ::testing::TestParamInfo<RefusedLine>& c) {
        std::string joined;
        // Starts at 1 because the first word is "check" in each row and would add nothing to the
        // name. The rest, such as "a b ", tells the rows apart, which the test framework needs
        // since names within a suite must be unique.
        for (std::size_t i = 1; i < c.param.args.size(); ++i) {
            joined += c.param.args[i] + " ";
        }
        return zelvo::testing::caseNameOf(joined);
    });

TEST(ToolArguments, BackupAndRestoreTakeTheDataDirectoryAndAFolder) {
    for (const char* verb : {"backup", "restore"}) {
        std::ostringstream errors;
        const auto parsed =
            parseArguments({verb, "/data", "--today", "2026-02-28", "/media/stick"}, errors);
        ASSERT_TRUE(parsed.has_value()) << errors.str();
        EXPECT_EQ(parsed->directory, "/data");
        EXPECT_EQ(parsed->folder, "/media/stick");
        EXPECT_TRUE(parsed->today.has_value());
    }
    std::ostringstream errors;
    EXPECT_FALSE(parseArguments({"backup", "/data"}, errors).has_value());
    EXPECT_FALSE(parseArguments({"restore"}, errors).has_value());
    EXPECT_FALSE(parseArguments({"restore", "a", "b", "c"}, errors).has_value());
    EXPECT_EQ(errors.str(), "zelvo-tool: backup needs DATADIR and FOLDER\n"
                            "zelvo-tool: restore needs DATADIR and SETFOLDER\n"
                            "zelvo-tool: restore takes only DATADIR and SETFOLDER\n");
    // The other commands take no folder.
    EXPECT_TRUE(parseArguments({"check", "/data"}, errors).value().folder.empty());
}

TEST(ToolArguments, WithMapsIsAnOptionOfBackupOnly) {
    std::ostringstream errors;
    const auto backup = parseArguments({"backup", "--with-maps", "/data", "/stick"}, errors);
    ASSERT_TRUE(backup.has_value()) << errors.str();
    EXPECT_TRUE(backup->withMaps);
    EXPECT_EQ(backup->directory, "/data");
    EXPECT_EQ(backup->folder, "/stick");
    EXPECT_FALSE(parseArguments({"backup", "/data", "/stick"}, errors).value().withMaps);
    EXPECT_FALSE(parseArguments({"restore", "--with-maps", "/data", "/set"}, errors).has_value());
    EXPECT_EQ(errors.str(), "zelvo-tool: unknown option --with-maps\n");
}

// Pins the refusal alone; the wording on the error stream is left open.
TEST(ToolArguments, EmptyListIsRefused) {
    std::ostringstream errors;
    EXPECT_FALSE(parseArguments({}, errors).has_value());
}

} // namespace
