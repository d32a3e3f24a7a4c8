// The export verbs of zelvo-tool, run in the process on a small data folder.
#include "export_verbs.hpp"

#include "data/folder_lock.hpp"
#include "exchange/schedule_export.hpp"
#include "reports/letters_fixture.hpp"

#include "support/case_name.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zelvo::tool {
namespace {

namespace fs = std::filesystem;
using testing::kLetterDec14;
using testing::kLetterJan4;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct VerbRun {
    int exit = -1;
    std::string out;
    std::string err;
};

class ExportVerbs : public ::testing::Test {
protected:
    void SetUp() override {
        for (unsigned week : {kLetterDec14, kLetterJan4}) {
            data::WeekRecord& w = data.addExchangeWeek(week);
            w.chairman = 11;
        }
        doc = data.open();
    }
    VerbRun run(std::vector<std::string> args) {
        std::ostringstream out;
        std::ostringstream err;
        VerbRun r;
        r.exit = args[0] == "ical" ? icalVerb(args, out, err) : exportScheduleVerb(args, out, err);
        r.out = out.str();
        r.err = err.str();
        return r;
    }
    std::string dir() const { return data.dir.path().string(); }

    testing::LetterData data;
    std::unique_ptr<data::CZvDoc> doc;
    testing::TempDir elsewhere;
};

TEST(WeekIndexOfDate, EveryDayOfAWeekGivesThatWeek) {
    // Monday 14 December 2026 to Sunday 20 December 2026 is week index 1406.
    for (int day = 14; day <= 20; ++day)
        EXPECT_EQ(weekIndexOfDate({2026, 12, day}), std::optional<unsigned>(kLetterDec14)) << day;
    EXPECT_EQ(weekIndexOfDate({2026, 12, 21}), std::optional<unsigned>(kLetterDec14 + 1));
    EXPECT_EQ(weekIndexOfDate({2000, 1, 3}), std::optional<unsigned>(0));
    EXPECT_EQ(weekIndexOfDate({2000, 1, 2}), std::nullopt); // before the first week
}

TEST_F(ExportVerbs, ExportScheduleWritesWhatTheDialogWrites) {
    const fs::path target = elsewhere / "plan.txt";
    // A Wednesday: the export starts on the Monday of its week.
    const VerbRun r = run({"export-schedule", dir(), "2026-12-16", "4", target.string()});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const data::Bytes expected = exchange::scheduleExportBytes(*doc, kLetterDec14, 4);
    EXPECT_EQ(readFile(target), std::string(expected.begin(), expected.end()));
    // The data folder stays as it was.
    EXPECT_FALSE(fs::exists(data.dir / "ptsched.txt"));
}

TEST_F(ExportVerbs, ExportScheduleWithoutOutfileWritesIntoTheDataFolder) {
    const VerbRun r = run({"export-schedule", dir(), "2027-01-10", "1", "--today", "2026-12-18"});
    ASSERT_EQ(r.exit, 0) << r.err;
    const data::Bytes expected = exchange::scheduleExportBytes(*doc, kLetterJan4, 1);
    EXPECT_EQ(readFile(data.dir / "ptsched.txt"), std::string(expected.begin(), expected.end()));
    // The lock is let go afterwards.
    EXPECT_FALSE(fs::exists(data.dir / ".zelvo.lock"));
}

TEST_F(ExportVerbs, ExportScheduleIntoAFolderInUseIsRefused) {
    const data::FolderLock held = data::lockDataFolderForWriting(data.dir.path(), nullptr);
    ASSERT_EQ(held.state(), data::LockState::Held);
    const VerbRun r = run({"export-schedule", dir(), "2026-12-16", "4"});
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_FALSE(fs::exists(data.dir / "ptsched.txt"));
}

struct Refusal {
    std::string name;
    std::vector<std::string> args; // after the verb and DATADIR
};

class ExportRefused : public ExportVerbs, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ExportRefused, ExitsWithOneAndOneLineOfReason) {
    std::vector<std::string> args{"export-schedule", dir()};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const VerbRun r = run(args);
    EXPECT_EQ(r.exit, 1);
    EXPECT_EQ(r.out, "");
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_FALSE(fs::exists(data.dir / "ptsched.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportRefused,
    ::testing::Values(Refusal{"NoWeeks", {"2026-12-16"}}, Refusal{"NotADate", {"16.12.2026", "4"}},
                      Refusal{"NoSuchDay", {"2026-02-30", "4"}},
                      Refusal{"ZeroWeeks", {"2026-12-16", "0"}},
                      Refusal{"TooManyWeeks", {"2026-12-16", "256"}},
                      Refusal{"WeeksNotANumber", {"2026-12-16", "vier"}},
                      Refusal{"TooManyArguments", {"2026-12-16", "4", "a", "b"}},
                      Refusal{"UnknownOption", {"2026-12-16", "4", "--weeks"}},
                      Refusal{"BadToday", {"2026-12-16", "4", "--today", "gestern"}},
                      Refusal{"UnwritableTarget", {"2026-12-16", "4", "/proc/zelvo/plan.txt"}}),
    zelvo::testing::CaseName());

TEST_F(ExportVerbs, AnUnreadableDataFolderExitsWithTwo) {
    const VerbRun r = run({"export-schedule", (elsewhere / "missing").string(), "2026-12-16", "4",
                           (elsewhere / "plan.txt").string()});
    EXPECT_EQ(r.exit, 2);
    EXPECT_FALSE(r.err.empty());
    EXPECT_FALSE(fs::exists(elsewhere / "plan.txt"));
    EXPECT_EQ(run({"ical", (elsewhere / "missing").string(), (elsewhere / "a.ics").string()}).exit,
              2);
}

TEST_F(ExportVerbs, IcalWritesTheComingWeeks) {
    const fs::path target = elsewhere / "plan.ics";
    // On 18 December the coming weeks start on 21 December: only the January week is left.
    const VerbRun r = run({"ical", dir(), target.string(), "--today", "2026-12-18"});
    ASSERT_EQ(r.exit, 0) << r.err;
    const std::string file = readFile(target);
    EXPECT_EQ(file.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    std::size_t events = 0;
    for (std::size_t at = file.find("BEGIN:VEVENT"); at != std::string::npos;
         at = file.find("BEGIN:VEVENT", at + 1))
        ++events;
    EXPECT_EQ(events, 3u); // talk, chairman, speaker elsewhere of the January week
    EXPECT_NE(file.find("DTSTART:20270109T093000\r\n"), std::string::npos);
    EXPECT_EQ(file.find("DTSTART:20261220"), std::string::npos);

    const VerbRun mine =
        run({"ical", dir(), target.string(), "--brother", "Stefan Groß", "--today=2026-12-01"});
    ASSERT_EQ(mine.exit, 0) << mine.err;
    const std::string his = readFile(target);
    EXPECT_NE(his.find("SUMMARY:Vorsitzender: Stefan Groß\r\n"), std::string::npos);
    EXPECT_EQ(his.find("Klaus"), std::string::npos);
}

TEST_F(ExportVerbs, IcalRefusesAnUnknownBrotherAndMissingArguments) {
    const fs::path target = elsewhere / "plan.ics";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"ical", dir(), target.string(), "--brother", "Niemand Da"},
          std::vector<std::string>{"ical", dir()},
          std::vector<std::string>{"ical", dir(), target.string(), "--brother"}}) {
        const VerbRun r = run(args);
        EXPECT_EQ(r.exit, 1) << args.back();
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    EXPECT_FALSE(fs::exists(target));
}

// The verbs as the installed tool runs them.
int toolExit(const std::string& arguments) {
    const int status = std::system(
        (std::string("'") + ZELVO_TOOL_PATH + "' " + arguments + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ExportVerbs, TheToolRunsBothVerbs) {
    const std::string folder = "'" + dir() + "'";
    const std::string target = "'" + (elsewhere / "plan.txt").string() + "'";
    EXPECT_EQ(toolExit("export-schedule " + folder + " 2026-12-14 2 " + target), 0);
    EXPECT_TRUE(fs::exists(elsewhere / "plan.txt"));
    EXPECT_EQ(toolExit("export-schedule " + folder + " 2026-12-14 zwei " + target), 1);
    const std::string calendar = "'" + (elsewhere / "plan.ics").string() + "'";
    EXPECT_EQ(toolExit("ical " + folder + " " + calendar + " --today 2026-12-01"), 0);
    EXPECT_EQ(readFile(elsewhere / "plan.ics").rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    EXPECT_EQ(toolExit("ical '" + (elsewhere / "none").string() + "' " + calendar), 2);
}

} // namespace
} // namespace zelvo::tool
