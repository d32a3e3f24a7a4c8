#include "data/data_check.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <system_error>
#include <unordered_set>

#include "data/contact_file.hpp"
#include "platform/clock.hpp"
#include "platform/prompt.hpp"
#include "text/cp1252.hpp"

namespace zelvo::data {
namespace fs = std::filesystem;

namespace {

const std::string kSettingsFileName = "zelvod.INI";

// Records 160-229 hold talks 161-230, whose labels and empty titles the catalogue load puts
// right every time an older "talk.dat" is read.
constexpr std::size_t kTalkRepairFirst = 160;
constexpr std::size_t kTalkRepairLast = 229;
constexpr std::size_t kTalkNumberOffset = 100;

// Every file the load can read ends in ".dat"; map pictures and other files are left out of
// the copy, so that a folder full of pictures is not copied for nothing.
bool isDataFileName(const std::string& name) {
    const std::string lower = text::lowerAscii(name);
    return lower.size() > 4 && lower.ends_with(".dat");
}

std::string plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

std::string oneLine(std::string s) {
    for (char& c : s) {
        if (c == '\n' || c == '\r' || c == '\t') {
            c = ' ';
        }
    }
    return s;
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return;
    }
    for (std::size_t at = s.find(from); at != std::string::npos;
         at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

std::string weekLabel(unsigned weekNumber) {
    return "week number " + std::to_string(weekNumber) + " (" + isoMondayOfWeek(weekNumber) + ")";
}

std::string heldRange(const CZvDoc& doc) {
    const unsigned first = doc.weeks().first();
    return "week numbers " + std::to_string(first + 1) + "-" +
           std::to_string(first + WeekTable::kWeeks);
}

bool completeRecord(const Bytes& file, std::size_t record, std::size_t size) {
    return (record + 1) * size <= file.size();
}

} // namespace

std::string isoMondayOfWeek(unsigned weekNumber) {
    using namespace std::chrono;
    const sys_days monday = sys_days{year{1999} / December / 27} + days{7 * weekNumber};
    const year_month_day ymd{monday};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return buf;
}

const std::string& directorySettingsFileName() {
    return kSettingsFileName;
}

// Answers every box with its default and remembers its text.
class PrivateLoad::Recorder : public platform::Prompt {
public:
    platform::PromptAnswer ask(const platform::PromptRequest& request) override {
        texts.push_back(request.text);
        return request.defaultAnswer;
    }
    std::vector<std::string> texts;
};

PrivateLoad::PrivateLoad(const fs::path& directory, const platform::Clock& clock)
    : prompt_(std::make_unique<Recorder>()) {
    std::error_code ec;
    directory_ = fs::absolute(directory, ec).lexically_normal();
    if (ec) {
        directory_ = directory;
    }
    // "." gives "/path/"; the directory is named without the trailing separator.
    if (!directory_.has_filename() && directory_.has_parent_path() &&
        directory_ != directory_.root_path()) {
        directory_ = directory_.parent_path();
    }
    const fs::file_status st = fs::status(directory_, ec);
    if (ec || !fs::exists(st)) {
        const bool notFound = !ec || ec == std::errc::no_such_file_or_directory;
        state_ = notFound ? DirectoryState::Missing : DirectoryState::Unreadable;
        error_ = notFound ? "no such directory" : ec.message();
        return;
    }
    if (!fs::is_directory(st)) {
        state_ = DirectoryState::NotADirectory;
        error_ = "not a directory";
        return;
    }

    std::string pattern = (fs::temp_directory_path(ec) / "zelvo-tool-XXXXXX").string();
    if (ec || ::mkdtemp(pattern.data()) == nullptr) {
        state_ = DirectoryState::CopyFailed;
        error_ = "no temporary folder for the private copy: " +
                 (ec ? ec.message() : std::string(std::strerror(errno)));
        return;
    }
    copy_ = pattern;
    if (!copyDirectory(copy_)) {
        return;
    }

    std::set<std::string> before;
    for (const auto& e : fs::directory_iterator(copy_, ec)) {
        before.insert(e.path().filename().string());
    }
    if (fs::is_regular_file(copy_ / kSettingsFileName, ec)) {
        settingsFile_ = directory_ / kSettingsFileName;
    }

    // The copy's settings file, or none there: then the defaults are read. Creating the
    // document never writes the settings file.
    doc_ = std::make_unique<CZvDoc>(copy_, copy_ / kSettingsFileName, *prompt_, clock);
    if (!doc_->create()) {
        state_ = DirectoryState::CopyFailed;
        error_ = "the settings could not be read";
        return;
    }
    for (const auto& e : fs::directory_iterator(copy_, ec)) {
        const std::string name = e.path().filename().string();
        if (!before.contains(name)) {
            created_.push_back(name);
        }
    }
    std::sort(created_.begin(), created_.end());
    for (std::string text : prompt_->texts) {
        replaceAll(text, copy_.string(), directory_.string());
        messages_.push_back(oneLine(text));
    }
}

PrivateLoad::~PrivateLoad() {
    doc_.reset();
    if (!copy_.empty()) {
        std::error_code ec;
        fs::remove_all(copy_, ec);
    }
}

bool PrivateLoad::copyDirectory(const fs::path& copy) {
    std::error_code ec;
    fs::directory_iterator it(directory_, ec);
    if (ec) {
        state_ = DirectoryState::Unreadable;
        error_ = ec.message();
        return false;
    }
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        const fs::path& from = it->path();
        const std::string name = from.filename().string();
        if (!isDataFileName(name) && name != kSettingsFileName) {
            continue;
        }
        std::error_code fileEc;
        if (fs::is_regular_file(from, fileEc)) {
            if (std::ifstream probe(from, std::ios::binary); !probe) {
                unreadable_.push_back({name, std::strerror(errno)});
                continue;
            }
            if (!fs::copy_file(from, copy / from.filename(), fileEc)) {
                state_ = DirectoryState::CopyFailed;
                error_ = "could not copy " + quoted(name) + " into the private copy: " +
                         (fileEc ? fileEc.message() : std::string("unknown error"));
                return false;
            }
        } else if (fs::is_directory(from, fileEc)) {
            // A folder that bears a data file's name stands in the way of that file; the copy
            // keeps it in the way, so the load meets what it would meet in the directory.
            fs::create_directory(copy / from.filename(), fileEc);
        }
    }
    if (ec) {
        state_ = DirectoryState::Unreadable;
        error_ = ec.message();
        return false;
    }
    return true;
}

std::vector<std::string> danglingKeys(const CZvDoc& doc) {
    std::vector<std::string> out;
    const BrotherTable& brothers = doc.brothers();
    const CongregationTable& congregations = doc.congregations();

    std::unordered_set<std::uint16_t> brotherKeys;
    for (const auto& e : brothers.entries()) {
        brotherKeys.insert(e.key);
    }
    std::unordered_set<std::uint16_t> congregationKeys;
    for (const auto& e : congregations.entries()) {
        congregationKeys.insert(e.key);
    }
    const auto isBrother = [&](std::uint16_t k) { return brotherKeys.contains(k); };
    const auto isCongregation = [&](std::uint16_t k) { return congregationKeys.contains(k); };
    const auto isTalk = [&](std::uint16_t n) {
        return doc.talks().find(n) != TalkCatalogue::kNotFound;
    };
    const auto isHost = [&](std::uint16_t k) { return doc.hosts().findByKey(k) != 0; };
    const auto isCircuit = [&](std::uint16_t k) { return doc.circuits().findByKey(k) != 0; };

    // Brothers: congregation and contact record.
    const std::string& speakers = BrotherTable::fileName();
    const std::string& contactFile = ContactFile::fileName();
    const auto contacts = doc.files().readAll(contactFile);
    const std::size_t contactCount = brothers.contacts().count();
    for (std::size_t i = 0; i < brothers.size(); ++i) {
        const BrotherEntry& e = brothers.at(i);
        const std::string who = speakers + ": brother " + std::to_string(e.key) + " " +
                                quoted(brothers.displayName(i, false)) + ": ";
        if (e.congregationKey != 0 && !isCongregation(e.congregationKey)) {
            out.push_back(who + "congregation key " + std::to_string(e.congregationKey) +
                          " names no congregation");
        }
        if (e.contactSlot == 0) {
            continue;
        }
        const std::string slot = "contact slot " + std::to_string(e.contactSlot);
        if (e.contactSlot > contactCount || !contacts) {
            out.push_back(who + slot + " is beyond " + quoted(contactFile) + " (" +
                          plural(contactCount, "record", "records") + ")");
            continue;
        }
        const std::size_t at = (std::size_t{e.contactSlot} - 1) * ContactRecord::kSize;
        const std::uint16_t owner = at + 2 <= contacts->size() ? getU16(*contacts, at) : 0;
        if (owner == 0) {
            out.push_back(who + slot + " is a free record");
        } else if (owner != e.key) {
            out.push_back(who + slot + " holds the record of brother key " + std::to_string(owner));
        }
    }

    // Congregations: officers and circuit.
    const std::string& congFile = CongregationTable::fileName();
    for (const auto& c : congregations.entries()) {
        const std::string what =
            congFile + ": congregation " + std::to_string(c.key) + " " + quoted(c.name) + ": ";
        const std::pair<const char*, std::uint16_t> officers[] = {
            {"elders' coordinator", c.eldersCoordinatorKey},
            {"secretary", c.secretaryKey},
            {"talk coordinator", c.talkCoordinatorKey},
        };
        for (const auto& [role, key] : officers) {
            if (key != 0 && !isBrother(key)) {
                out.push_back(what + role + " key " + std::to_string(key) + " names no brother");
            }
        }
        if (c.circuitKey != 0 && !isCircuit(c.circuitKey)) {
            out.push_back(what + "circuit key " + std::to_string(c.circuitKey) +
                          " names no circuit");
        }
    }

    // The weeks held.
    const std::string& history = WeekTable::fileName();
    for (const WeekRecord& w : doc.weeks().records()) {
        const std::string what = history + ": " + weekLabel(w.weekNumber) + ": ";
        const auto brotherKey = [&](const std::string& role, std::uint16_t key) {
            if (key != 0 && !isBrother(key)) {
                out.push_back(what + role + " key " + std::to_string(key) + " names no brother");
            }
        };
        const auto congregationKey = [&](const std::string& role, std::uint16_t key) {
            if (key != 0 && !isCongregation(key)) {
                out.push_back(what + role + " key " + std::to_string(key) +
                              " names no congregation");
            }
        };
        const auto talk = [&](const std::string& role, std::uint16_t number) {
            if (number != 0 && !isTalk(number)) {
                out.push_back(what + role + " " + std::to_string(number) + " names no talk");
            }
        };
        brotherKey("incoming speaker", w.speaker);
        congregationKey("incoming congregation", w.congregation);
        talk("incoming talk", w.talk);
        brotherKey("chairman", w.chairman);
        brotherKey("reader", w.reader);
        if (w.host != 0 && !isHost(w.host)) {
            out.push_back(what + "host key " + std::to_string(w.host) + " names no host");
        }
        for (std::size_t s = 0; s < WeekRecord::kOutgoingSlots; ++s) {
            const std::string slot = "outgoing slot " + std::to_string(s + 1) + " ";
            brotherKey(slot + "speaker", w.outSpeaker[s]);
            congregationKey(slot + "destination congregation", w.outCongregation[s]);
            talk(slot + "talk", w.outTalk[s]);
        }
    }

    // Unavailability marks and special events.
    for (std::size_t i = 0; i < doc.unavailability().size(); ++i) {
        const UnavailabilityMark& m = doc.unavailability().at(i);
        if (m.key != 0 && !isBrother(m.key)) {
            out.push_back(UnavailabilityTable::fileName() + ": mark for " +
                          weekLabel(m.weekNumber) + ": brother key " + std::to_string(m.key) +
                          " names no brother");
        }
    }
    for (std::size_t i = 0; i < doc.specialEvents().size(); ++i) {
        const SpecialEventRecord& e = doc.specialEvents().at(i);
        if (!doc.weeks().inWindow(e.weekIndex)) {
            out.push_back(SpecialEventTable::fileName() + ": event " + quoted(e.text) + " of " +
                          weekLabel(e.weekIndex + 1u) + " lies outside the weeks held (" +
                          heldRange(doc) + ")");
        }
    }
    return out;
}

namespace {

// Records every start leaves out or puts right, which are no sign of damage: free and passed
// unavailability marks, weeks that have fallen out of the window, and the labels and titles
// of talks 161-230 of an older catalogue. Told apart by the record itself, not the wording.
class UsualIssues {
public:
    explicit UsualIssues(const CZvDoc& doc) : doc_(&doc) {}

    bool usual(const LoadIssue& issue) {
        const Bytes* file = bytesOf(issue.file);
        if (file == nullptr) {
            return false;
        }
        if (issue.file == UnavailabilityTable::fileName()) {
            if (!issue.dropped || !completeRecord(*file, issue.record, UnavailabilityMark::kSize)) {
                return false;
            }
            const std::size_t at = issue.record * UnavailabilityMark::kSize;
            return getU16(*file, at) == 0 || getU16(*file, at + 2) < doc_->currentWeek();
        }
        if (issue.file == WeekTable::fileName()) {
            if (!issue.dropped || !completeRecord(*file, issue.record, WeekRecord::kSize)) {
                return false;
            }
            return getU16(*file, issue.record * WeekRecord::kSize) <= doc_->weeks().first();
        }
        if (issue.file == TalkCatalogue::fileName()) {
            if (issue.dropped || issue.record < kTalkRepairFirst ||
                issue.record > kTalkRepairLast ||
                !completeRecord(*file, issue.record, TalkRecord::kSize)) {
                return false;
            }
            const std::uint16_t number =
                getU16(*file, issue.record * TalkRecord::kSize + kTalkNumberOffset);
            return number >= 1 && number <= TalkCatalogue::kTalks;
        }
        return false;
    }

private:
    const Bytes* bytesOf(const std::string& name) {
        if (name != UnavailabilityTable::fileName() && name != WeekTable::fileName() &&
            name != TalkCatalogue::fileName()) {
            return nullptr;
        }
        auto it = cache_.find(name);
        if (it == cache_.end()) {
            it = cache_.emplace(name, doc_->files().readAll(name).value_or(Bytes{})).first;
        }
        return &it->second;
    }

    const CZvDoc* doc_;
    std::map<std::string, Bytes> cache_;
};

} // namespace

CheckResult checkLoaded(const PrivateLoad& load) {
    CheckResult result;
    auto& lines = result.lines;
    const CZvDoc& doc = load.doc();

    lines.push_back("directory: " + load.directory().string());
    if (load.settingsFile().empty()) {
        lines.push_back("settings: defaults (no " + directorySettingsFileName() +
                        " in the data directory)");
    } else {
        lines.push_back("settings: " + load.settingsFile().string());
    }
    const TodayFields& today = doc.today();
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", today.year, today.month, today.day);
    lines.push_back(std::string("today: ") + date + "; current " +
                    weekLabel(doc.currentWeek() + 1) + "; weeks held: " + heldRange(doc));

    std::set<std::string> unreadable;
    for (const auto& u : load.unreadable()) {
        unreadable.insert(u.name);
    }
    const std::set<std::string> created(load.created().begin(), load.created().end());

    const LoadReport& report = doc.lastLoadReport();
    std::vector<std::string> notes;
    for (const FileLoadStats& f : report.files) {
        if (unreadable.contains(f.file)) {
            lines.push_back(f.file + ": cannot be read");
            continue;
        }
        if (f.missing) {
            lines.push_back(f.file + ": missing");
        } else {
            lines.push_back(f.file + ": " + plural(f.read, "record", "records") + " read, " +
                            std::to_string(f.kept) + " kept");
        }
        if (created.contains(f.file)) {
            continue;
        }
        if (!f.note.empty()) {
            notes.push_back("note: " + f.file + ": " + oneLine(f.note));
        }
    }
    for (const std::string& name : load.created()) {
        if (unreadable.contains(name)) {
            continue;
        }
        notes.push_back("note: " + name + ": not in the data directory; the program creates it " +
                        "at start (the check created it only in its private copy)");
    }
    for (const std::string& m : load.messages()) {
        notes.push_back("note: message shown at load: " + m);
    }

    std::vector<std::string> problems;
    for (const auto& u : load.unreadable()) {
        problems.push_back("problem: " + u.name + ": cannot be read: " + u.reason);
    }
    UsualIssues usual(doc);
    std::map<std::string, std::size_t> usualCount;
    for (const LoadIssue& issue : report.issues) {
        if (unreadable.contains(issue.file)) {
            continue;
        }
        if (usual.usual(issue)) {
            ++usualCount[issue.file];
            continue;
        }
        problems.push_back("problem: " + issue.file + " record " + std::to_string(issue.record) +
                           ": " + (issue.dropped ? "dropped: " : "repaired: ") +
                           oneLine(issue.reason));
    }
    for (const auto& [file, n] : usualCount) {
        const std::string records = plural(n, "record", "records");
        if (file == UnavailabilityTable::fileName()) {
            notes.push_back("note: " + file + ": " + records +
                            " left out as at every start (free marks, weeks that have passed)");
        } else if (file == WeekTable::fileName()) {
            notes.push_back("note: " + file + ": " + records +
                            " left out as at every start (weeks before the weeks held)");
        } else {
            notes.push_back("note: " + file + ": " + records +
                            " set right as at every start (labels and titles of talks 161-230)");
        }
    }
    for (const std::string& d : danglingKeys(doc)) {
        problems.push_back("problem: " + d);
    }

    lines.push_back("note: the load ran on a private copy of the data files; nothing in the "
                    "data directory was changed");
    lines.insert(lines.end(), notes.begin(), notes.end());
    lines.insert(lines.end(), problems.begin(), problems.end());
    result.problems = problems.size();
    lines.push_back(result.problems == 0
                        ? std::string("result: no problems")
                        : "result: " + plural(result.problems, "problem", "problems"));
    return result;
}

} // namespace zelvo::data
