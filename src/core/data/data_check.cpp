/*
 * Loads a data directory from a temporary copy and turns the outcome into a text report. The
 * PrivateLoad constructor resolves the directory, copies its data files, runs the program's own
 * document load on the copy and records what that load asked, created or could not read; a failed
 * step sets the state and error and ends it early. The report function needs a load that
 * succeeded, because it reads the document straight away. It combines the loaders' statistics and
 * issues with the lines danglingKeys finds by testing keys between tables. Notes and problems are
 * gathered apart, and the number of problem lines decides the result line.
 */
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

#include "data/atomic_write.hpp"
#include "data/contact_file.hpp"
#include "data/settings_store.hpp"
#include "platform/clock.hpp"
#include "platform/prompt.hpp"
#include "text/cp1252.hpp"

namespace zelvo::data {
namespace fs = std::filesystem;

namespace {

// Every file the load can read ends in ".dat"; map pictures and other files are left out of
// the copy, so that a folder full of pictures is not copied for nothing.
bool isDataFileName(const std::string& name) {
    // Lower-casing first lets "SPEAKERS.DAT" match too. The size test turns away a file named just
    // ".dat", which has no name before the ending.
    const std::string lower = text::lowerAscii(name);
    return lower.size() > 4 && lower.ends_with(".dat");
}

// Only exactly 1 takes the singular, so zero reads "0 records".
std::string plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Report entries take one line each, so breaks inside a message or note must go. Characters are
// swapped one for one: "\r\n" becomes two spaces.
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
    // The search resumes behind the text just put in. Without that, a `to` that contains `from`
    // would be found again and the loop would never end.
    for (std::size_t at = s.find(from); at != std::string::npos;
         at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

std::string weekLabel(unsigned weekNumber) {
    return "week number " + std::to_string(weekNumber) + " (" + isoMondayOfWeek(weekNumber) + ")";
}

// first() counts weeks from 0 while week numbers count from 1, hence the +1 at the lower end. The
// last week held has index first + kWeeks - 1, so its number is first + kWeeks.
std::string heldRange(const CZvDoc& doc) {
    const unsigned first = doc.weeks().first();
    return "week numbers " + std::to_string(first + 1) + "-" +
           std::to_string(first + WeekTable::kWeeks);
}

} // namespace

std::string isoMondayOfWeek(unsigned weekNumber) {
    using namespace std::chrono;
    // The base is the Monday of week 0, so no 1 has to be subtracted. Week 1 gives 2000-01-03, and
    // week 53 lies 371 days after the base and gives 2001-01-01.
    const sys_days monday = sys_days{year{1999} / December / 27} + days{7 * weekNumber};
    const year_month_day ymd{monday};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return buf;
}

// The static string gives callers one object with a fixed address for the whole run. Findings
// tells files apart by that address, so a string built anew for each call would not do here.
const std::string& directorySettingsFileName() {
    static const std::string name(kSettingsFileName);
    return name;
}

// Answers every box with its default and remembers its text.
class PrivateLoad::Recorder : public platform::Prompt {
public:
    // Nobody has to be present to answer, so the load runs through its questions unattended. The
    // texts stay in the order they were asked, and the constructor turns them into messages_ after
    // the load.
    platform::PromptAnswer ask(const platform::PromptRequest& request) override {
        texts.push_back(request.text);
        return request.defaultAnswer;
    }
    std::vector<std::string> texts;
};

PrivateLoad::PrivateLoad(const fs::path& directory, const platform::Clock& clock,
                         const fs::path& settingsFile)
    : prompt_(std::make_unique<Recorder>()) {
    std::error_code ec;
    // The error-code form does not throw when the path cannot be made absolute; the path is then
    // kept as it was given.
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
        // A path that does not exist can show up as an error code or just as a not-found status,
        // so both count as Missing. Any other error, such as a parent folder that may not be
        // searched, becomes Unreadable with the system's own text.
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

    // mkdtemp replaces the X characters in place and creates the folder, so it needs a writable
    // string, and `pattern` holds the real path afterwards. It is not called when the temporary
    // path itself could not be found, which is why the message picks between ec and errno.
    std::string pattern = (fs::temp_directory_path(ec) / "zelvo-tool-XXXXXX").string();
    if (ec || ::mkdtemp(pattern.data()) == nullptr) {
        state_ = DirectoryState::CopyFailed;
        error_ = "no temporary folder for the private copy: " +
                 (ec ? ec.message() : std::string(std::strerror(errno)));
        return;
    }
    // Set only once the folder exists. The destructor removes whatever copy_ names, and an empty
    // copy_ tells it that there is nothing to remove.
    copy_ = pattern;
    // Left behind by interrupted writes; the copy leaves them out, the program's next start
    // removes them.
    leftoverTempFiles_ = staleTempFiles(directory_, processStartTime());
    if (!copyDirectory(copy_)) {
        return;
    }
    // Both paths are made absolute and normal so that the comparison below recognises the
    // directory's own settings file, however it was spelled. In that case the copy already made is
    // used.
    const fs::path settingsGiven =
        settingsFile.empty() ? fs::path() : fs::absolute(settingsFile, ec).lexically_normal();
    if (!settingsGiven.empty() && settingsGiven != directory_ / kSettingsFileName) {
        // The directory's own settings must go first: copy_file without an overwrite option fails
        // on an existing target. If the given file is not a regular file, the copy then has no
        // settings at all, and the defaults are read instead of settings nobody asked for.
        fs::remove(copy_ / kSettingsFileName, ec);
        if (fs::is_regular_file(settingsGiven, ec)) {
            fs::copy_file(settingsGiven, copy_ / kSettingsFileName, ec);
        }
    }

    // Taken after the settings file is in place and before the document is created. Any name that
    // turns up later but is not in this set was made by the load itself.
    std::set<std::string> before;
    for (const auto& e : fs::directory_iterator(copy_, ec)) {
        before.insert(e.path().filename().string());
    }
    // Records the path the user knows, not the one in the copy. It stays empty when the copy has
    // no settings file, and the report then says that defaults were used.
    if (fs::is_regular_file(copy_ / kSettingsFileName, ec)) {
        settingsFile_ = settingsGiven.empty() ? directory_ / kSettingsFileName : settingsGiven;
    }

    // The copy's settings file, or none there: then the defaults are read. Creating the
    // document never writes the settings file.
    doc_ = std::make_unique<CZvDoc>(copy_, copy_ / kSettingsFileName, *prompt_, clock);
    if (!doc_->create()) {
        // CopyFailed also stands for a load that failed after a good copy; error_ tells the cases
        // apart.
        state_ = DirectoryState::CopyFailed;
        error_ = doc_->startFailure() == StartFailure::Memory
                     ? "not enough memory to load the data files"
                     : "the settings could not be read";
        return;
    }
    for (const auto& e : fs::directory_iterator(copy_, ec)) {
        const std::string name = e.path().filename().string();
        if (!before.contains(name)) {
            created_.push_back(name);
        }
    }
    // Directory iteration has no defined order, so sorting keeps the report the same from run to
    // run.
    std::sort(created_.begin(), created_.end());
    // Each text is taken by value because it is edited. A box that named a file in the temporary
    // folder now names the same file in the directory looked at.
    for (std::string text : prompt_->texts) {
        replaceAll(text, copy_.string(), directory_.string());
        messages_.push_back(oneLine(text));
    }
}

PrivateLoad::~PrivateLoad() {
    // The document goes before the folder it was loaded from. The error code keeps a failed
    // removal from throwing out of the destructor.
    doc_.reset();
    if (!copy_.empty()) {
        std::error_code ec;
        fs::remove_all(copy_, ec);
    }
}

// Returns false with state_ and error_ already set, so the constructor can simply return. A file
// that cannot be opened is no failure here: it is noted and left out of the copy.
bool PrivateLoad::copyDirectory(const fs::path& copy) {
    std::error_code ec;
    fs::directory_iterator it(directory_, ec);
    if (ec) {
        state_ = DirectoryState::Unreadable;
        error_ = ec.message();
        return false;
    }
    // increment(ec) does not throw; on an error the iterator becomes the end iterator and the loop
    // stops. The check of ec after the loop is therefore what tells a broken listing from a
    // complete one.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        const fs::path& from = it->path();
        const std::string name = from.filename().string();
        if (!isDataFileName(name) && name != kSettingsFileName) {
            continue;
        }
        // A separate error code for each file keeps a failure on one entry from being taken for a
        // failure of the listing, which is judged by ec after the loop.
        std::error_code fileEc;
        if (fs::is_regular_file(from, fileEc)) {
            // Opening the file shows whether it can be read at all, before any copying. The load
            // will then find it missing in the copy, so checkLoaded uses this list to hold back
            // what the load says about it.
            if (std::ifstream probe(from, std::ios::binary); !probe) {
                unreadable_.push_back({name, std::strerror(errno)});
                continue;
            }
            // The file could be opened, so a failure here concerns the copying itself. Going on
            // would make the load treat an existing file as missing, so the whole load is given
            // up.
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

namespace {

// The lines of danglingKeys: only the first ones of each file are formatted; a damaged file
// can make thousands, and a line is then only counted.
class Findings {
public:
    template <class Make> void add(const std::string& file, Make&& make) {
        // Lines come in runs of one file; the map is only searched when the file changes.
        if (&file != lastFile_) {
            // Pointers to values in a std::map stay valid when other entries are added, so the
            // counter can be kept across calls. Because files are compared by address, callers
            // must pass long-lived strings, not temporaries.
            lastCount_ = &perFile_[file];
            lastFile_ = &file;
        }
        std::size_t& n = *lastCount_;
        // Every finding is counted, but make() runs only for the lines that are kept. If the limit
        // were 100, 130 findings would give 100 lines here and one line from take() for the other
        // 30.
        if (++n <= kListedIssuesPerFile) {
            lines_.push_back(file + ": " + make());
        }
    }
    // Call once, after the last add(): the lines are moved out. The summary lines follow all the
    // single ones, in order of file name, since the map is sorted.
    std::vector<std::string> take() {
        for (const auto& [file, n] : perFile_) {
            if (n > kListedIssuesPerFile) {
                lines_.push_back(file + ": " +
                                 plural(n - kListedIssuesPerFile, "further key", "further keys") +
                                 " that name nothing, not listed one by one");
            }
        }
        return std::move(lines_);
    }

private:
    std::vector<std::string> lines_;
    std::map<std::string, std::size_t> perFile_;
    const std::string* lastFile_ = nullptr;
    std::size_t* lastCount_ = nullptr;
};

} // namespace

std::vector<std::string> danglingKeys(const CZvDoc& doc) {
    Findings out;
    const BrotherTable& brothers = doc.brothers();
    const CongregationTable& congregations = doc.congregations();

    // Every week held asks for several keys, so each kind is looked up in one step.
    std::vector<bool> congregationKeys(std::size_t{0xFFFF} + 1, false);
    // One flag for each possible 16-bit key, so any uint16_t can be used as an index without a
    // range check.
    for (const auto& e : congregations.entries()) {
        congregationKeys[e.key] = true;
    }
    std::vector<bool> talkNumbers(std::size_t{0xFFFF} + 1, false);
    for (std::size_t i = 0; i < TalkCatalogue::kTalks; ++i) {
        // Weeks refer to a talk by its number and not by its record position, so the numbers
        // really held are marked.
        talkNumbers[doc.talks().at(i).number] = true;
    }
    // The tables report a miss differently: the brothers' search returns kNotFound, while for
    // hosts and circuits 0 means not found.
    const auto isBrother = [&](std::uint16_t k) {
        return brothers.findByKey(k) != BrotherTable::kNotFound;
    };
    const auto isCongregation = [&](std::uint16_t k) { return congregationKeys[k]; };
    const auto isTalk = [&](std::uint16_t n) { return talkNumbers[n]; };
    const auto isHost = [&](std::uint16_t k) { return doc.hosts().findByKey(k) != 0; };
    const auto isCircuit = [&](std::uint16_t k) { return doc.circuits().findByKey(k) != 0; };

    // The own congregation of the settings.
    if (const std::uint32_t own = doc.ownCongregation();
        own != 0 && (own > 0xFFFF || !isCongregation(static_cast<std::uint16_t>(own)))) {
        // The settings hold this key in 32 bits, so the range test comes before the cast.
        // Otherwise 65537 would be cut to 1 and pass as congregation 1.
        out.add(directorySettingsFileName(), [&] {
            return "own congregation key " + std::to_string(own) + " names no congregation";
        });
    }

    // Brothers: congregation and contact record. Only slots up to 65535 can be reached.
    const std::string& speakers = BrotherTable::fileName();
    const std::string& contactFile = ContactFile::fileName();
    const std::size_t contactCount = std::min(brothers.contacts().count(), ContactFile::kMaxSlot);
    const auto contacts = doc.files().readAt(contactFile, 0, contactCount * ContactRecord::kSize);
    // Slots count from 1, so slot 3 starts at twice the record size; slot 0 must never be passed,
    // as the subtraction would wrap. The first two bytes of a record are the key of its brother. A
    // record beyond the bytes actually read gives 0, the same as a free one.
    const auto contactOwner = [&](std::size_t slot) -> std::uint16_t {
        const std::size_t at = (slot - 1) * ContactRecord::kSize;
        return contacts && at + 2 <= contacts->size() ? getU16(*contacts, at) : 0;
    };
    // One element more than there are records, so that slot numbers index it directly; element 0
    // is unused.
    std::vector<bool> contactClaimed(contactCount + 1, false);
    // Brothers whose pointer is reported: their own record, left without a pointer, is the
    // same fault and is not reported again.
    std::unordered_set<std::uint16_t> pointerReported;
    for (std::size_t i = 0; i < brothers.size(); ++i) {
        const BrotherEntry& e = brothers.at(i);
        const auto who = [&] {
            return "brother " + std::to_string(e.key) + " " +
                   quoted(brothers.displayName(i, false)) + ": ";
        };
        if (e.congregationKey != 0 && !isCongregation(e.congregationKey)) {
            out.add(speakers, [&] {
                return who() + "congregation key " + std::to_string(e.congregationKey) +
                       " names no congregation";
            });
        }
        if (e.contactSlot == 0) {
            continue;
        }
        const auto slot = [&] { return "contact slot " + std::to_string(e.contactSlot); };
        // Entered in advance and taken out again only when the pointer proves right, so that each
        // faulty branch below leaves the key in the set. If brother 14 points to slot 5, which
        // belongs to brother 20, while slot 8 holds 14's record, the wrong pointer is reported and
        // slot 8 is not.
        pointerReported.insert(e.key);
        if (e.contactSlot > contactCount || !contacts) {
            out.add(speakers, [&] {
                return who() + slot() + " is beyond " + quoted(contactFile) + " (" +
                       plural(brothers.contacts().count(), "record", "records") + ")";
            });
            continue;
        }
        const std::uint16_t owner = contactOwner(e.contactSlot);
        if (owner == 0) {
            out.add(speakers, [&] { return who() + slot() + " is a free record"; });
        } else if (owner != e.key) {
            out.add(speakers, [&] {
                return who() + slot() + " holds the record of brother key " + std::to_string(owner);
            });
        } else {
            // Pointer and record agree, so the slot counts as reached in the pass over the contact
            // records below.
            contactClaimed[e.contactSlot] = true;
            pointerReported.erase(e.key);
        }
    }
    // A contact record that no brother points to is reached by nobody: its phone numbers and
    // e-mail are lost to the program.
    if (contacts) {
        for (std::size_t s = 1; s <= contactCount; ++s) {
            const std::uint16_t owner = contactOwner(s);
            // A brother with contact slot 0 was skipped above without entering pointerReported. If
            // a record still carries his key, it is therefore reported here.
            if (owner != 0 && !contactClaimed[s] && !pointerReported.contains(owner)) {
                out.add(contactFile, [&] {
                    return "record of slot " + std::to_string(s) + " (brother key " +
                           std::to_string(owner) + ") is pointed to by no brother";
                });
            }
        }
    }

    // Congregations: officers and circuit.
    const std::string& congFile = CongregationTable::fileName();
    for (const auto& c : congregations.entries()) {
        const auto what = [&] {
            return "congregation " + std::to_string(c.key) + " " + quoted(c.name) + ": ";
        };
        const std::pair<const char*, std::uint16_t> officers[] = {
            {"elders' coordinator", c.eldersCoordinatorKey},
            {"secretary", c.secretaryKey},
            {"talk coordinator", c.talkCoordinatorKey},
        };
        for (const auto& officer : officers) {
            // Key 0 means that no one is entered for the office, and is no finding. The same holds
            // for the other keys tested in this function.
            if (officer.second != 0 && !isBrother(officer.second)) {
                out.add(congFile, [&] {
                    return what() + officer.first + " key " + std::to_string(officer.second) +
                           " names no brother";
                });
            }
        }
        if (c.circuitKey != 0 && !isCircuit(c.circuitKey)) {
            out.add(congFile, [&] {
                return what() + "circuit key " + std::to_string(c.circuitKey) + " names no circuit";
            });
        }
    }

    // Talks: topics and numbers.
    const std::string& talkFile = TalkCatalogue::fileName();
    std::map<std::uint16_t, std::size_t> recordOfNumber;
    for (std::size_t i = 0; i < TalkCatalogue::kTalks; ++i) {
        const TalkRecord& t = doc.talks().at(i);
        const auto what = [&] {
            return "record " + std::to_string(i) + " (talk " + std::to_string(t.number) + "): ";
        };
        // emplace leaves an existing entry alone, so the map keeps the first record of each
        // number. If records 4, 9 and 12 all hold talk 30, the lines for 9 and 12 both name record
        // 4. Number 0 is not exempt here.
        if (const auto placed = recordOfNumber.emplace(t.number, i); !placed.second) {
            const std::size_t first = placed.first->second;
            out.add(talkFile, [&] {
                return what() + "talk number " + std::to_string(t.number) +
                       " is also held by record " + std::to_string(first);
            });
        }
        for (const std::uint16_t topic : t.topics) {
            if (topic != 0 && doc.topics().findByKey(topic) == 0) {
                out.add(talkFile, [&] {
                    return what() + "topic key " + std::to_string(topic) + " names no topic";
                });
            }
        }
    }

    // The weeks held.
    const std::string& history = WeekTable::fileName();
    for (const WeekRecord& w : doc.weeks().records()) {
        // The load sets the has-data bit of every week that holds anything, so a week without
        // it names nothing.
        if ((w.flags & kWeekHasData) == 0) {
            continue;
        }
        const auto what = [&] { return weekLabel(w.weekNumber) + ": "; };
        // These helpers take the role as text, so one test serves several fields of the week. The
        // line is built inside the inner lambda, and thus only if Findings keeps it.
        const auto brotherKey = [&](const char* role, std::uint16_t key) {
            if (key != 0 && !isBrother(key)) {
                out.add(history, [&] {
                    return what() + role + " key " + std::to_string(key) + " names no brother";
                });
            }
        };
        const auto congregationKey = [&](const char* role, std::uint16_t key) {
            if (key != 0 && !isCongregation(key)) {
                out.add(history, [&] {
                    return what() + role + " key " + std::to_string(key) + " names no congregation";
                });
            }
        };
        const auto talk = [&](const char* role, std::uint16_t number) {
            if (number != 0 && !isTalk(number)) {
                out.add(history, [&] {
                    return what() + role + " " + std::to_string(number) + " names no talk";
                });
            }
        };
        brotherKey("incoming speaker", w.speaker);
        congregationKey("incoming congregation", w.congregation);
        talk("incoming talk", w.talk);
        brotherKey("chairman", w.chairman);
        brotherKey("reader", w.reader);
        if (w.host != 0 && !isHost(w.host)) {
            out.add(history, [&] {
                return what() + "host key " + std::to_string(w.host) + " names no host";
            });
        }
        for (std::size_t s = 0; s < WeekRecord::kOutgoingSlots; ++s) {
            // `test` is a template parameter because each of the lambdas passed in has its own
            // type. `role` brings its trailing space and `names` its leading one, so the parts are
            // joined without separators.
            const auto outgoing = [&](const char* role, std::uint16_t value, auto test,
                                      const char* names) {
                if (value != 0 && !test(value)) {
                    out.add(history, [&] {
                        return what() + "outgoing slot " + std::to_string(s + 1) + " " + role +
                               std::to_string(value) + names;
                    });
                }
            };
            outgoing("speaker key ", w.outSpeaker[s], isBrother, " names no brother");
            outgoing("destination congregation key ", w.outCongregation[s], isCongregation,
                     " names no congregation");
            outgoing("talk ", w.outTalk[s], isTalk, " names no talk");
        }
    }

    // Unavailability marks and special events.
    const std::string& marksFile = UnavailabilityTable::fileName();
    for (std::size_t i = 0; i < doc.unavailability().size(); ++i) {
        const UnavailabilityMark& m = doc.unavailability().at(i);
        if (m.key != 0 && !isBrother(m.key)) {
            out.add(marksFile, [&] {
                return "mark for " + weekLabel(m.weekNumber) + ": brother key " +
                       std::to_string(m.key) + " names no brother";
            });
        }
    }
    for (std::size_t i = 0; i < doc.specialEvents().size(); ++i) {
        const SpecialEventRecord& e = doc.specialEvents().at(i);
        // Events store a week index counted from 0, while labels use week numbers counted from 1.
        // Index 1300 is shown as week number 1301 (2024-12-02).
        if (!doc.weeks().inWindow(e.weekIndex)) {
            out.add(SpecialEventTable::fileName(), [&] {
                return "event " + quoted(e.text) + " of " + weekLabel(e.weekIndex + 1u) +
                       " lies outside the weeks held (" + heldRange(doc) + ")";
            });
        }
    }
    return out.take();
}

CheckResult checkLoaded(const PrivateLoad& load) {
    CheckResult result;
    auto& lines = result.lines;
    // Requires load.loaded(): doc() dereferences a pointer that is still null when the load ended
    // before the document was made.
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

    // These files were left out of the copy, so the load saw them as missing. Its statistics,
    // notes and issues for them describe that absence and not the real file, and the loops below
    // skip them.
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
        // A file the load created gets its own note below, which replaces the loader's note.
        if (created.contains(f.file)) {
            continue;
        }
        if (!f.note.empty()) {
            notes.push_back("note: " + f.file + ": " + oneLine(f.note));
        }
    }
    for (const std::string& name : load.created()) {
        // The load may have created a file just because an unreadable one was left out of the
        // copy. It does exist in the directory, so it must not be reported as absent.
        if (unreadable.contains(name)) {
            continue;
        }
        notes.push_back("note: " + name + ": not in the data directory; the program creates it " +
                        "at start (the check created it only in its private copy)");
    }
    for (const std::string& name : load.leftoverTempFiles()) {
        notes.push_back("note: " + name + ": temporary file of an interrupted write; the " +
                        "program removes it at its next start");
    }
    for (const std::string& m : load.messages()) {
        notes.push_back("note: message shown at load: " + m);
    }

    std::vector<std::string> problems;
    for (const auto& u : load.unreadable()) {
        problems.push_back("problem: " + u.name + ": cannot be read: " + u.reason);
    }
    // Issues every start has (free and passed marks, weeks that have fallen out of the
    // window, the labels and titles of talks 161-230 of an older catalogue) are no sign of
    // damage; the loaders mark them so.
    for (const LoadIssue& issue : report.issues) {
        if (unreadable.contains(issue.file) || issue.usual) {
            continue;
        }
        problems.push_back("problem: " + issue.file + " record " + std::to_string(issue.record) +
                           ": " + (issue.dropped ? "dropped: " : "repaired: ") +
                           oneLine(issue.reason));
    }
    for (const FileLoadStats& f : report.files) {
        if (unreadable.contains(f.file)) {
            continue;
        }
        // The unlisted count includes the usual ones, which are no problem. With 12 unlisted
        // issues, 5 of them usual, the line speaks of 7 further records.
        if (const std::size_t more = f.unlistedIssues - f.unlistedUsual; more != 0) {
            problems.push_back("problem: " + f.file + ": " +
                               plural(more, "further record", "further records") +
                               " dropped or repaired, not listed one by one");
        }
        if (f.usualIssues == 0) {
            continue;
        }
        const std::string records = plural(f.usualIssues, "record", "records");
        if (f.file == UnavailabilityTable::fileName()) {
            notes.push_back("note: " + f.file + ": " + records +
                            " left out as at every start (free marks, weeks that have passed)");
        } else if (f.file == WeekTable::fileName()) {
            notes.push_back("note: " + f.file + ": " + records +
                            " left out as at every start (weeks before the weeks held)");
        } else {
            // Reached for any file other than the marks and the weeks, with wording that fits only
            // the talk catalogue. A loader of another file that starts marking issues as usual
            // needs its own branch.
            notes.push_back("note: " + f.file + ": " + records +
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
    // Counts problem lines, not records: a summary line for 30 further keys adds one.
    result.problems = problems.size();
    lines.push_back(result.problems == 0
                        ? std::string("result: no problems")
                        : "result: " + plural(result.problems, "problem", "problems"));
    return result;
}

} // namespace zelvo::data
