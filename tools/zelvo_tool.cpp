// zelvo-tool: looks at a Zelvo data directory from scripts. `check` loads it as the program
// does and lists every record the load drops and every key that points to nothing; `dump`
// prints everything loaded as JSON. Both load a private copy, so the directory never changes.
// `backup` writes a backup set of the directory into a folder, `restore` brings a set back.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/congregation_table.hpp"
#include "data/contact_file.hpp"
#include "data/data_check.hpp"
#include "data/data_files.hpp"
#include "data/folder_lock.hpp"
#include "data/settings_store.hpp"
#include "exchange/backup.hpp"
#include "export_verbs.hpp"
#include "packet_verbs.hpp"
#include "platform/clock.hpp"
#include "text/name_compare.hpp"
#include "tool_arguments.hpp"
#ifdef ZELVO_TOOL_PDF
#include "pdf_command.hpp"
#endif

namespace {

using json = nlohmann::ordered_json;
using Emit = std::function<void(const json&)>;
using zelvo::data::PrivateLoad;
using zelvo::tool::Arguments;
namespace data = zelvo::data;
namespace text = zelvo::text;

constexpr int kExitOk = 0;
constexpr int kExitProblems = 1;
// Also the status for a bad command line, an exception caught in main and a dump whose output
// could not be written.
constexpr int kExitUnusable = 2;

constexpr const char* kUsage =
    R"(Usage: zelvo-tool COMMAND [--today YYYY-MM-DD] [DATADIR] [FOLDER]

Commands:
  check [DATADIR]  Load the data directory as the program does at start and print one line
                   per data file ("cong.dat: 6 records read, 5 kept") and one line per
                   problem ("problem: ..."): a record dropped or repaired at load and why,
                   or a key that points to nothing.
                   Exit status: 0 no problems, 1 problems found, 2 DATADIR cannot be read.
  dump [DATADIR]   Print everything loaded as JSON (UTF-8). Exit status 0, or 2 when
                   DATADIR cannot be read.
  export-packet DATADIR CONGREGATION [OUTFILE]
                   Write the packet (.c1d) of the congregation named by its key or its name
                   (case ignored) to OUTFILE, or as the program names it in DATADIR.
  import-packet DATADIR FILE.c1d
                   Import the packet as the import dialog's OK does with every brother
                   selected, the congregation and circuit as found; prints the dialog's texts.
  import-csv DATADIR FILE.csv CONGREGATION-NAME
                   Import the speakers of one congregation of a CSV speaker list, with the
                   column mapping saved in DATADIR's zvmap.dat (columns whose header and
                   position are unchanged) or else the columns named as the targets, then
                   as import-packet does.
                   The packet verbs lock DATADIR and change it. Exit status 0 done, 1 input
                   refused (reason on stderr), 2 DATADIR cannot be read.
  backup [--with-maps] DATADIR FOLDER
                   Write a backup set of DATADIR (its data files and its settings file;
                   with --with-maps also the congregations' map pictures) as a new folder
                   Zvx_... in FOLDER, then remove the oldest sets there until four remain.
                   Exit status: 0 done, 1 refused (FOLDER missing or itself a set, a set
                   of this minute exists already, a file cannot be written),
                   2 DATADIR cannot be read.
  restore DATADIR SETFOLDER
                   Save the current data of DATADIR as a new set beside SETFOLDER, then
                   replace the data files and the settings file with those of the set.
                   A damaged set is refused before anything is changed; a write that fails
                   puts back every file replaced so far. Takes the data folder's lock, so
                   it is refused while Zelvo works with DATADIR. Exit status as for backup.
  pdf DATADIR REPORT OUTFILE [--from YYYY-MM-DD] [--weeks N] [--brother NAME]
      [--congregation NAME]
                   Draw report REPORT (1-14, as numbered in the "Ansicht" menu) into the
                   PDF file OUTFILE, as the program's window saves it. --from and --weeks
                   choose the weeks (from the week, Monday to Sunday, that holds the date),
                   --congregation and --brother the congregation or brother by name; what
                   is not given is what the report's dialog offers first. Exit status: 0
                   written, 1 the report cannot be drawn (a number this build does not draw,
                   an unknown name, OUTFILE cannot be written), 2 DATADIR cannot be read.
  export-schedule DATADIR FROM-DATE WEEKS [OUTFILE]
                   Write the schedule as "ptsched.txt" (tab-delimited), exactly as the
                   program's "Wähle Wochen" exports it: WEEKS weeks (1-255) from the week,
                   Monday to Sunday, that holds FROM-DATE (YYYY-MM-DD). Without OUTFILE the
                   file goes into DATADIR, which is then locked as the program locks it.
  ical DATADIR OUTFILE [--brother NAME]
                   Write the coming 26 weeks from the current week as an iCalendar file: one
                   event per assignment (visiting talk, chairman, reader, host, our speakers
                   elsewhere) at the meeting time; with --brother ("First Last") only that
                   brother's assignments.
                   Both: exit status 0 written, 1 refused (the reason on stderr), 2 DATADIR
                   cannot be read.
  --help           Print this text.

DATADIR is the current directory when not given (check and dump). For check and dump the
load runs on a private copy of the data files, so nothing in DATADIR is ever created,
converted or changed. The settings are read
from DATADIR/zelvod.INI, as the program reads them (when DATADIR cannot be written, from
$XDG_CONFIG_HOME/zelvo/zelvod.INI if that exists); without one the defaults are used. Only
restore writes the settings file.

Options:
  --today YYYY-MM-DD  Load as if today were that date (default: the system date). Today
                      decides the current week, the weeks held in memory and which
                      unavailability marks have passed. For backup and restore it is the
                      date new sets are named after (the time is the system's).
)";

// Tests 1 to 256 in turn, so the numbers come out in rising order: a set of 3 and 17 gives [3,
// 17]. The list starts as an array, so an empty set gives [] and not null.
json talkList(const data::TalkSet& set) {
    json list = json::array();
    for (int n = 1; n <= 256; ++n) {
        if (set.test(n)) {
            list.push_back(n);
        }
    }
    return list;
}

// Only the masked bits choose the text, so the other status bits do not disturb it; the dump
// prints the whole status next to it.
std::string appointment(std::uint8_t status) {
    switch (status & data::kStatusAppointmentMask) {
    case 2:
        return "elder";
    case 1:
        return "ministerial servant";
    case 0:
        return "none";
    default:
        return "unknown (3)";
    }
}

// The keys come out in the order written here, because `json` is the ordered variant of the
// library type.
json settingsJson(const data::Settings& s) {
    return {
        {"ownCongregation", s.ownCongregation},
        {"alternativeDateFormat", s.alternativeDateFormat},
        {"serviceYear", s.serviceYear},
        {"planReader", s.planReader},
        {"planHospitality", s.planHospitality},
        {"leftMargin", s.leftMargin},
        {"title", s.title},
        {"showReader", s.showReader},
        {"omitOutgoingTalks", s.omitOutgoingTalks},
        {"omitOutgoingSpeakers", s.omitOutgoingSpeakers},
        {"lines", s.lines},
        {"lineColour", s.lineColour},
        {"printDate", s.printDate},
        {"topMargin", s.topMargin},
        {"dialling", s.dialling},
        {"autoCap", s.autoCap},
    };
}

// Joins two sources: the loaded table supplies the keys and slots, and the bytes of the data file
// supply the other fields. Walking the table and not the file limits the output to records the
// table holds.
void congregationsJson(const Emit& emit, const data::CZvDoc& doc) {
    const auto& table = doc.congregations();
    // Read once, ahead of the loop, which then picks each record by its slot. A read that yields
    // nothing becomes empty bytes instead of an error.
    const data::Bytes file =
        doc.files().readAll(data::CongregationTable::fileName()).value_or(data::Bytes{});
    for (const auto& e : table.entries()) {
        const auto r = data::CongregationRecord::fromBytes(
            data::recordAt(file, data::CongregationTable::kLayout, e.slot));
        emit({
            {"key", e.key},
            {"slot", e.slot},
            {"name", r.name},
            {"address1", r.address1},
            {"address2", r.address2},
            {"phone1", r.phone1},
            {"phone2", r.phone2},
            {"meetingTimeOdd", r.meetingTimeOdd},
            {"meetingTimeEven", r.meetingTimeEven},
            {"weekdayOdd", r.weekdayOdd},
            {"weekdayEven", r.weekdayEven},
            {"circuitKey", r.circuitKey},
            {"eldersCoordinatorKey", r.eldersCoordinatorKey},
            {"secretaryKey", r.secretaryKey},
            {"talkCoordinatorKey", r.talkCoordinatorKey},
            {"mapFile", r.mapFile},
        });
    }
}

// Names, congregation and talks come from the loaded entry; address, phone, status and duties come
// from the record in the file. The contact data lives in a second file and is joined on by slot
// and key.
void brothersJson(const Emit& emit, const data::CZvDoc& doc) {
    const auto& table = doc.brothers();
    const data::Bytes file =
        doc.files().readAll(data::BrotherTable::fileName()).value_or(data::Bytes{});
    const data::Bytes contacts =
        doc.files().readAll(data::ContactFile::fileName()).value_or(data::Bytes{});
    for (const auto& e : table.entries()) {
        const auto r = data::SpeakerRecord::fromBytes(
            data::recordAt(file, data::BrotherTable::kLayout, e.slot));
        // Stays null in the output unless the slot, the offset and the key all pass the tests
        // below.
        json contact = nullptr;
        // Contact slots count from 1, and 0 means there is none, so slot 3 starts at 2 * kSize.
        // Zero is handled apart because subtracting 1 from an unsigned 0 would wrap round to a
        // huge number.
        const std::size_t at =
            e.contactSlot == 0 ? 0 : (std::size_t{e.contactSlot} - 1) * data::ContactRecord::kSize;
        // The slot is held against the table's count and the offset against the bytes actually
        // read, as subspan needs an offset inside the span. Only the start of the record is
        // tested, so what reaches padded can be shorter than kSize.
        if (e.contactSlot != 0 && e.contactSlot <= table.contacts().count() &&
            at < contacts.size()) {
            const auto c = data::ContactRecord::fromBytes(
                data::padded(data::ByteSpan(contacts).subspan(at), data::ContactRecord::kSize));
            // The record names its owner. If it carries another key, the contact stays null, so a
            // brother is not shown with someone else's phone numbers.
            if (c.key == e.key) {
                contact = {{"businessPhone", c.businessPhone},
                           {"mobile", c.mobile},
                           {"email", c.email},
                           {"remark", c.remark}};
            }
        }
        emit({
            {"key", e.key},
            {"slot", e.slot},
            {"firstName", e.firstName},
            {"lastName", e.lastName},
            {"address1", r.address1},
            {"address2", r.address2},
            {"phone", r.phone},
            {"congregationKey", e.congregationKey},
            {"talks", talkList(e.talks)},
            {"status", r.status},
            {"appointment", appointment(r.status)},
            {"suspended", (r.status & data::kStatusSuspended) != 0},
            {"duties",
             {{"bits", r.duties},
              {"outgoingTalks", (r.duties & data::kDutyOutgoing) != 0},
              {"chairman", (r.duties & data::kDutyChairman) != 0},
              {"reader", (r.duties & data::kDutyReader) != 0}}},
            {"contactSlot", e.contactSlot},
            {"contact", contact},
        });
    }
}

void talksJson(const Emit& emit, const data::CZvDoc& doc) {
    for (std::size_t i = 0; i < doc.talks().size(); ++i) {
        const auto& t = doc.talks().at(i);
        json topics = json::array();
        for (const auto k : t.topics) {
            // A zero is an empty place, so topics 4, 0, 9 are written as [4, 9].
            if (k != 0) {
                topics.push_back(k);
            }
        }
        emit({{"number", t.number}, {"label", t.label}, {"title", t.title}, {"topics", topics}});
    }
}

void weeksJson(const Emit& emit, const data::CZvDoc& doc) {
    for (const auto& w : doc.weeks().records()) {
        // Weeks without the data flag are left out, so the week numbers in the dump can have gaps.
        if ((w.flags & data::kWeekHasData) == 0) {
            continue;
        }
        json outgoing = json::array();
        for (std::size_t s = 0; s < data::WeekRecord::kOutgoingSlots; ++s) {
            // One non-zero field is enough, so a half-filled slot shows up too. Empty slots are
            // dropped, which is why each element carries its own number, counted from 1: if only
            // index 2 is filled, the array has one element with "slot": 3.
            if (w.outSpeaker[s] != 0 || w.outCongregation[s] != 0 || w.outTalk[s] != 0) {
                outgoing.push_back({{"slot", s + 1},
                                    {"speaker", w.outSpeaker[s]},
                                    {"congregation", w.outCongregation[s]},
                                    {"talk", w.outTalk[s]}});
            }
        }
        emit({
            {"weekNumber", w.weekNumber},
            {"monday", data::isoMondayOfWeek(w.weekNumber)},
            {"speaker", w.speaker},
            {"talk", w.talk},
            {"congregation", w.congregation},
            {"requested", w.requested},
            {"confirmed", w.confirmed},
            {"reminded", w.reminded},
            {"chairman", w.chairman},
            {"reader", w.reader},
            {"host", w.host},
            {"flags", w.flags},
            {"outgoing", outgoing},
        });
    }
}

void nameTableJson(const Emit& emit, const data::NameTable& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        json entry = {{"key", table.at(i).key}, {"name", table.at(i).name}};
        // A table for which hostNames() is false gets no "displayName" key at all, rather than a
        // null one.
        if (table.hostNames()) {
            entry["displayName"] = table.name(i);
        }
        emit(entry);
    }
}

// Writes the dump section by section, so that the large tables are never held as one
// document tree. The layout is that of a pretty dump with an indent of two.
class DumpWriter {
public:
    // The constructor opens the outer object and the destructor closes it, so the JSON is complete
    // only once the writer is gone. The stream is held by reference and must outlive it.
    explicit DumpWriter(std::ostream& out) : out_(out) { out_ << "{"; }
    ~DumpWriter() { out_ << "\n}\n"; }
    // A copy would write a second closing brace when it is destroyed.
    DumpWriter(const DumpWriter&) = delete;
    DumpWriter& operator=(const DumpWriter&) = delete;

    void member(const std::string& name, const json& value) {
        open(name);
        write(value, 2);
    }
    // An array whose elements `fill` hands to its sink one at a time.
    void array(const std::string& name, const std::function<void(const Emit&)>& fill) {
        open(name);
        bool any = false;
        // The sink captures the local `any` by reference, so `fill` must not keep it beyond this
        // call.
        fill([&](const json& element) {
            // Once a write has failed, for instance because the reader closed the pipe, further
            // elements are dropped before they are turned into text. `fill` itself still runs to
            // its end.
            if (!out_) {
                return;
            }
            out_ << (any ? ",\n    " : "[\n    ");
            write(element, 4);
            any = true;
        });
        // The opening bracket goes out with the first element, so without elements both brackets
        // are written here.
        out_ << (any ? "\n  ]" : "[]");
    }

private:
    void open(const std::string& name) {
        // The separator stands before each member, since nobody knows here which one will be the
        // last. Dumping the name as JSON adds the quotes and any escapes.
        out_ << (first_ ? "\n  " : ",\n  ") << json(name).dump() << ": ";
        first_ = false;
    }
    void write(const json& value, int indent) {
        // Bytes that are not valid UTF-8 are replaced in the output; the library's default handler
        // would throw and end the dump.
        std::string text = value.dump(2, ' ', false, json::error_handler_t::replace);
        // Becomes a line break followed by `indent` spaces, which shifts a nested value to its
        // depth. Line breaks inside JSON strings are escaped by dump, so the search below finds
        // only those of the layout.
        std::string lineStart(static_cast<std::size_t>(indent) + 1, ' ');
        lineStart[0] = '\n';
        // The search resumes behind the inserted text. Starting again at `at` would find the line
        // break just put in and never end.
        for (std::size_t at = text.find('\n'); at != std::string::npos;
             at = text.find('\n', at + lineStart.size())) {
            text.replace(at, 1, lineStart);
        }
        out_ << text;
    }

    std::ostream& out_;
    bool first_ = true;
};

// Needs a load that succeeded, which run tests first. The order of the calls is the order of the
// keys, and the closing brace follows when `w` goes out of scope, before run flushes the stream.
void writeDump(std::ostream& out, const PrivateLoad& load) {
    const data::CZvDoc& doc = load.doc();
    DumpWriter w(out);
    w.member("directory", load.directory().string());
    w.member("settingsFile",
             load.settingsFile().empty() ? json(nullptr) : json(load.settingsFile().string()));
    char today[16];
    // Pads with zeros, so 5 March 2026 reads 2026-03-05, the same form that --today accepts.
    std::snprintf(today, sizeof today, "%04d-%02d-%02d", doc.today().year, doc.today().month,
                  doc.today().day);
    w.member("today", today);
    // The document counts weeks from 0 and the dump from 1, so index 0 is shown as week 1.
    w.member("currentWeekNumber", doc.currentWeek() + 1);
    w.member("firstWeekNumberHeld", doc.weeks().first() + 1);
    w.member("settings", settingsJson(doc.settings()));
    w.array("congregations", [&](const Emit& emit) { congregationsJson(emit, doc); });
    w.array("brothers", [&](const Emit& emit) { brothersJson(emit, doc); });
    w.array("homeBrothers", [&](const Emit& emit) {
        for (const auto& h : doc.homeBrothers().entries()) {
            emit({{"key", h.key}, {"duties", h.duties}});
        }
    });
    w.array("talks", [&](const Emit& emit) { talksJson(emit, doc); });
    w.array("topics", [&](const Emit& emit) {
        for (std::size_t i = 0; i < doc.topics().size(); ++i) {
            emit({{"key", doc.topics().at(i).key}, {"name", doc.topics().at(i).name}});
        }
    });
    w.array("weeks", [&](const Emit& emit) { weeksJson(emit, doc); });
    w.array("unavailability", [&](const Emit& emit) {
        for (std::size_t i = 0; i < doc.unavailability().size(); ++i) {
            const auto& m = doc.unavailability().at(i);
            emit({{"brother", m.key},
                  {"weekNumber", m.weekNumber},
                  {"monday", data::isoMondayOfWeek(m.weekNumber)}});
        }
    });
    w.array("specialEvents", [&](const Emit& emit) {
        for (std::size_t i = 0; i < doc.specialEvents().size(); ++i) {
            const auto& e = doc.specialEvents().at(i);
            // Events are stored by index, while isoMondayOfWeek is given the number counted from
            // 1, as for the week records. Index 51 therefore gives weekNumber 52 and the Monday of
            // week 52.
            emit({{"weekIndex", e.weekIndex},
                  {"weekNumber", e.weekIndex + 1},
                  {"monday", data::isoMondayOfWeek(e.weekIndex + 1u)},
                  {"flags", e.flags},
                  {"text", e.text},
                  {"topic", e.topic}});
        }
    });
    w.member("wishList", {{"wanted", talkList(doc.wishList().wanted)},
                          {"highPriority", talkList(doc.wishList().highPriority)},
                          {"lowPriority", talkList(doc.wishList().lowPriority)}});
    w.array("circuits", [&](const Emit& emit) { nameTableJson(emit, doc.circuits()); });
    w.array("hosts", [&](const Emit& emit) { nameTableJson(emit, doc.hosts()); });
}

// The settings file the program would use in this folder.
std::filesystem::path settingsFileOf(const std::filesystem::path& directory) {
    std::filesystem::path settingsFile = data::settingsFileFor(
        directory, data::configHomeFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
    if (const std::filesystem::path own = data::earlierSettingsFile(directory, settingsFile, {});
        !own.empty()) {
        settingsFile = own;
    }
    return settingsFile;
}

// Whether the data directory can be read; says why not on stderr.
bool usableDirectory(const std::filesystem::path& directory) {
    std::error_code ec;
    std::string why;
    if (!std::filesystem::is_directory(directory, ec)) {
        why = "no such directory";
    } else if (std::filesystem::directory_iterator it(directory, ec); ec) {
        why = ec.message();
    }
    if (!why.empty()) {
        std::cerr << "zelvo-tool: " << directory.string() << ": " << why << "\n";
    }
    return why.empty();
}

zelvo::exchange::BackupTime backupTime(const Arguments& a) {
    zelvo::exchange::BackupTime time = zelvo::exchange::backupTimeNow();
    if (a.today) {
        time.date = *a.today;
    }
    return time;
}

// The reason on one line: the messages of the dialogs break their lines.
int refuse(const std::string& reason) {
    std::string line;
    for (const char c : reason) {
        if (c != '\n') {
            line += c;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    std::cerr << "zelvo-tool: " << line << "\n";
    return kExitProblems;
}

int runBackup(const Arguments& a) {
    namespace ex = zelvo::exchange;
    const std::filesystem::path directory = a.directory;
    if (!usableDirectory(directory)) {
        return kExitUnusable;
    }
    const std::filesystem::path folder = a.folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return refuse(folder.string() + ": no such folder");
    }
    if (ex::isBackupSet(folder)) {
        return refuse(folder.string() + " is a backup set itself; name the folder that holds sets");
    }
    data::DataFiles files(directory, nullptr);
    ex::BackupSource source{files, settingsFileOf(directory), {}};
    // Loading the table would create a missing cong.dat; a backup writes nothing into DATADIR.
    if (a.withMaps && files.exists(data::CongregationTable::fileName())) {
        data::CongregationTable congregations(files);
        congregations.load(
            data::CongregationTable::capacityFor(files.sizeOf(data::CongregationTable::fileName())),
            text::NameCollation());
        source.mapPictures = congregations.mapPictures();
    }
    const ex::BackupResult r = ex::writeBackup(source, folder, backupTime(a));
    switch (r.outcome) {
    case ex::BackupOutcome::SetExists:
        return refuse(r.set.string() + " exists already; try again in a minute");
    case ex::BackupOutcome::FolderFailed:
        return refuse(r.set.string() + ": cannot create the folder");
    case ex::BackupOutcome::CopyFailed:
        return refuse(r.failedFile + ": cannot be copied; no set was written");
    case ex::BackupOutcome::Done:
        break;
    }
    std::cout << "backup: " << r.copied.size() << " files written to " << r.set.string() << "\n";
    if (!r.removed.empty() || !r.notRemoved.empty()) {
        std::cout << "older sets removed: " << r.removed.size();
        for (const auto& failure : r.notRemoved) {
            std::cout << "; not removed: " << failure;
        }
        std::cout << "\n";
    }
    return kExitOk;
}

int runRestore(const Arguments& a) {
    namespace ex = zelvo::exchange;
    const std::filesystem::path directory = a.directory;
    if (!usableDirectory(directory)) {
        return kExitUnusable;
    }
    std::string message;
    const data::FolderLock lock = data::lockDataFolderForWriting(directory, &message);
    if (!message.empty()) {
        return refuse(message);
    }
    data::DataFiles files(directory, nullptr);
    // The settings file the program writes, where a restore must put the set's.
    const ex::BackupSource target{
        files,
        data::settingsFileFor(
            directory, data::configHomeFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))),
        {}};
    const ex::RestoreResult r = ex::restoreBackup(target, a.folder, backupTime(a));
    if (!r.done()) {
        return refuse(ex::restoreMessage(r));
    }
    std::cout << "restore: " << r.restored.size() << " files restored from " << a.folder;
    if (!r.removed.empty()) {
        std::cout << ", " << r.removed.size() << " not in the set removed";
    }
    std::cout << "\nthe former data was saved in " << r.safetySet.string() << "\n";
    return kExitOk;
}

int run(const Arguments& a) {
    if (a.command == "backup") {
        return runBackup(a);
    }
    if (a.command == "restore") {
        return runRestore(a);
    }
    const zelvo::platform::SystemClock systemClock;
    const zelvo::platform::FixedClock fixedClock(a.today.value_or(zelvo::platform::LocalDate{}));
    const zelvo::platform::Clock& clock =
        a.today ? static_cast<const zelvo::platform::Clock&>(fixedClock) : systemClock;

    // The settings file the program would read in this folder; nothing is adopted from where
    // earlier versions kept it, as the tool writes nothing.
    const std::filesystem::path directory = a.directory;
    const std::filesystem::path settingsFile = settingsFileOf(directory);
    const PrivateLoad load(directory, clock, settingsFile);
    if (!load.loaded()) {
        std::cerr << "zelvo-tool: " << load.directory().string() << ": " << load.error() << "\n";
        return kExitUnusable;
    }
    if (a.command == "dump") {
        writeDump(std::cout, load);
        std::cout.flush();
        return std::cout.good() ? kExitOk : kExitUnusable;
    }
    const data::CheckResult result = data::checkLoaded(load);
    for (const std::string& line : result.lines) {
        std::cout << line << "\n";
    }
    std::cout.flush();
    return result.problems == 0 ? kExitOk : kExitProblems;
}

} // namespace

int main(int argc, char** argv) {
    // A reader that stops early (`| head`) must not kill the tool before it removes its
    // private copy; the write fails instead.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool help = std::any_of(args.begin(), args.end(),
                                  [](const std::string& a) { return a == "--help" || a == "-h"; });
    if (args.empty() || help || args[0] == "help") {
        std::cout << kUsage;
        return kExitOk;
    }
    if (zelvo::tool::isPacketVerb(args[0])) {
        try {
            return zelvo::tool::runPacketVerb(args, std::cout, std::cerr);
        } catch (const std::exception& e) {
            std::cerr << "zelvo-tool: " << e.what() << "\n";
            return kExitUnusable;
        }
    }
    if (args[0] == "export-schedule" || args[0] == "ical") {
        try {
            return args[0] == "ical" ? zelvo::tool::icalVerb(args, std::cout, std::cerr)
                                     : zelvo::tool::exportScheduleVerb(args, std::cout, std::cerr);
        } catch (const std::exception& e) {
            std::cerr << "zelvo-tool: " << e.what() << "\n";
            return kExitUnusable;
        }
    }
    if (args[0] == "pdf") {
#ifdef ZELVO_TOOL_PDF
        const auto pdf = zelvo::tool::parsePdfArguments(args, std::cerr);
        if (!pdf) {
            return kExitUnusable;
        }
        return zelvo::tool::runPdf(*pdf, std::cout, std::cerr);
#else
        std::cerr << "zelvo-tool: this build has no PDF output (built without the Qt layer)\n";
        return kExitProblems;
#endif
    }
    if (args[0] != "check" && args[0] != "dump" && args[0] != "backup" && args[0] != "restore") {
        std::cerr << "zelvo-tool: unknown command " << args[0] << "\n\n" << kUsage;
        return kExitUnusable;
    }
    const auto parsed = zelvo::tool::parseArguments(args, std::cerr);
    if (!parsed) {
        std::cerr << "\n" << kUsage;
        return kExitUnusable;
    }
    try {
        return run(*parsed);
    } catch (const std::exception& e) {
        std::cerr << "zelvo-tool: " << e.what() << "\n";
        return kExitUnusable;
    }
}
