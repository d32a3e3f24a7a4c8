/*
 * Starts, reloads and empties the document's tables, and makes the changes that reach across
 * several of them. create() reads the settings and the date, lets older file names and formats be
 * converted, and then loads; reloadAll() empties the tables and takes the same loading path, which
 * ends in loadTablesOrThrow(). The order there matters, because later tables are checked against
 * brothers and weeks that are already in place. Deleting or moving an entry first clears the keys
 * that other tables hold to it, in memory and in the records on file, and only then removes or
 * changes the entry itself. Keys tie the tables together, while an index is just a position that
 * sorting or removing can change.
 */
#include "data/czv_doc.hpp"

#include <algorithm>
#include <new>
#include <system_error>

#include "data/atomic_write.hpp"
#include "data/file_name_forms.hpp"
#include "data/wish_list_file.hpp"
#include "platform/clock.hpp"
#include "platform/prompt.hpp"

namespace zelvo::data {
namespace fs = std::filesystem;

namespace {

// The text takes two arguments in this order: the brother's name, then the name of his present
// congregation.
constexpr int kMoveQuestionId = 1009;
constexpr int kWriteFailureId = 1231;

// Files of the Haitian-Creole build, renamed to the program's names on first start. The
// names are code page 1252 texts ("è" is the byte 0xE8 on disk); both spellings are found.
struct OldName {
    int fileNameId;
    const char* oldName; // UTF-8
};
// The new name is looked up by its text id at run time, so a pair renames to whatever the string
// table holds for that id.
constexpr OldName kHaitianCreoleNames[] = {
    {1244, "Oratè.dat"}, {1296, "Kong.dat"},  {1186, "Sikonskripsyon.dat"}, {1190, "Ospital.dat"},
    {1188, "Sijè.dat"},  {1189, "Istwa.dat"}, {1185, "Nou vle.dat"},        {1116, "espesyal.dat"},
};

const std::string kItalianSpeakerFile = "oratori.dat";
const std::string kNoMemoryText = "Couldn't allocate memory";

// symlink_status looks at the link itself and does not follow it, so a link whose target is gone
// still counts as taken. With the error_code overload a failed query does not throw and cannot
// stop the start.
bool pathTaken(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// Forgets the stats and issues of the named files in the report.
void dropFromReport(LoadReport& report, const std::string& file) {
    // Without this, a second load of the same file would add its entries next to those of the
    // first, and the report would show both.
    std::erase_if(report.files, [&](const FileLoadStats& f) { return f.file == file; });
    std::erase_if(report.issues, [&](const LoadIssue& i) { return i.file == file; });
}

} // namespace

TableCapacities TableCapacities::forFiles(const DataFiles& files) {
    // The division drops a partial last record: a file two and a half records long counts as 2.
    // The spare entries added below come on top of that count.
    const auto recordsOf = [&](const std::string& name, std::size_t recordSize) {
        return static_cast<std::size_t>(files.sizeOf(name) / recordSize);
    };
    TableCapacities c;
    c.brothers = BrotherTable::capacityFor(files.sizeOf(BrotherTable::fileName()));
    c.congregations = CongregationTable::capacityFor(files.sizeOf(CongregationTable::fileName()));
    c.circuits =
        recordsOf(NameTable::circuits().fileName(), NameRecord::kSize) + NameTable::kSpareEntries;
    c.hosts =
        recordsOf(NameTable::hosts().fileName(), NameRecord::kSize) + NameTable::kSpareEntries;
    c.topics = recordsOf(TopicTable::fileName(), TopicRecord::kSize) + TopicTable::kSpareEntries;
    // This has to come after c.brothers is set, since the room for marks grows with the number of
    // brothers. With 100 brothers it is the marks on file, plus 100 times kSparePerBrother, plus
    // the fixed spare.
    c.unavailability = recordsOf(UnavailabilityTable::fileName(), UnavailabilityMark::kSize) +
                       UnavailabilityTable::kSparePerBrother * c.brothers +
                       UnavailabilityTable::kSpareEntries;
    c.specialEvents = recordsOf(SpecialEventTable::fileName(), SpecialEventRecord::kSize) +
                      SpecialEventTable::kSpareEntries;
    return c;
}

CZvDoc::CZvDoc(fs::path dataDirectory, fs::path settingsFile, platform::Prompt& prompt,
               const platform::Clock& clock, std::string languageTag)
    : CZvDoc(std::move(dataDirectory), FileSystem::real(), std::move(settingsFile), prompt, clock,
             std::move(languageTag)) {}

// Nothing is loaded here; the tables stay empty until create(). brothers_ and congregations_ are
// built on files_, so files_ must stay declared before them in the class. The prompt and the clock
// are kept as pointers and have to outlive the document.
CZvDoc::CZvDoc(fs::path dataDirectory, FileSystem& fileSystem, fs::path settingsFile,
               platform::Prompt& prompt, const platform::Clock& clock, std::string languageTag)
    : files_(std::move(dataDirectory), &prompt, fileSystem),
      settingsStore_(std::move(settingsFile)), prompt_(&prompt), clock_(&clock),
      languageTag_(std::move(languageTag)), brothers_(files_), congregations_(files_),
      circuits_(NameTable::circuits()), hosts_(NameTable::hosts()) {}

bool CZvDoc::create() {
    viewRefresh_ = false;
    const platform::LocalDate date = clock_->today();
    firstWeekHeld_ = calendar::firstWeekHeld(date.year);

    startFailure_ = StartFailure::None;
    // Reading into a local keeps settings_ as it was when the read fails. In that case the start
    // ends before any data file is renamed, converted or loaded.
    Settings read;
    if (!settingsStore_.read(read)) {
        startFailure_ = StartFailure::Settings;
        return false;
    }
    settings_ = read;
    // Only the Portuguese build orders brothers by their first names; no setting changes it.
    brothers_.setFirstNameFirst(languageTag_ == "ptg");

    today_.month = date.month;
    today_.day = date.day;
    today_.year = date.year;
    // 2024 gives 24, while 2000 and every earlier year give 0.
    today_.twoDigitYear = static_cast<std::uint8_t>(date.year > 2000 ? date.year - 2000 : 0);
    // The week index is worked out from this text, so the text must be set first.
    today_.dateText = calendar::todayDateText(date.year, date.month, date.day);
    currentWeek_ = calendar::currentWeekIndex(today_.dateText);
    firstShownWeek_ = currentWeek_;

    collation_ = text::NameCollation::forLanguageTag(languageTag_);

    // Cleared before the conversions, because they already write their notes into it.
    report_ = LoadReport{};
    // Only files older than this process: a write of this run is never taken for one.
    removedTempFiles_ = removeStaleTempFiles(files_.directory(), processStartTime());
    // The renames and the conversion run before loadTables(), which measures and reads the files
    // under their final names.
    applyHaitianCreoleNames();
    ContactFile::convertOldFile(files_, &report_);
    applyItalianSpeakerFile();
    // Only there to fill the parameter: with withSettings false the load does not touch it.
    bool settingsOk = true;
    return loadTables(false, settingsOk);
}

// The date, the current week and the first week held stay as create() set them. A false result has
// two meanings, told apart by startFailure(): after Memory the tables are empty, after Settings
// they are loaded and the earlier settings remain in force.
bool CZvDoc::reloadAll() {
    startFailure_ = StartFailure::None;
    release();
    report_ = LoadReport{};
    applyHaitianCreoleNames();
    applyItalianSpeakerFile();
    bool settingsOk = true;
    if (!loadTables(true, settingsOk)) {
        return false;
    }
    if (!settingsOk) {
        startFailure_ = StartFailure::Settings;
    }
    return settingsOk;
}

// Only running out of memory is handled here; any other exception goes on to the caller.
// Unreadable settings do not make this return false, they are passed back through settingsOk.
bool CZvDoc::loadTables(bool withSettings, bool& settingsOk) {
    try {
        loadTablesOrThrow(withSettings, settingsOk);
    } catch (const std::bad_alloc&) {
        // The exception may come after some tables are already filled. Emptying them all avoids a
        // half-loaded document and gives memory back before the message is shown.
        release();
        startFailure_ = StartFailure::Memory;
        prompt_->message(kNoMemoryText, platform::PromptIcon::Error);
        return false;
    }
    return true;
}

void CZvDoc::loadTablesOrThrow(bool withSettings, bool& settingsOk) {
    // The capacities are taken after the renames and conversions, from the files that are
    // actually loaded, so that a renamed file always fits its table.
    capacities_ = TableCapacities::forFiles(files_);
    // Set before the congregations are loaded, from the settings known so far. If the settings are
    // read again below, the key is set a second time, since it may have changed.
    congregations_.setOwnKey(settings_.ownCongregation);

    brothers_.load(capacities_.brothers, collation_, &report_);
    congregations_.load(capacities_.congregations, collation_, &report_);
    circuits_.load(files_, capacities_.circuits, &report_);
    hosts_.load(files_, capacities_.hosts, &report_);
    talks_.load(files_, &report_);
    topics_.setCapacity(capacities_.topics);
    topics_.load(files_, collation_, &report_);
    if (withSettings) {
        Settings read;
        settingsOk = settingsStore_.read(read);
        if (settingsOk) {
            settings_ = read;
        }
        congregations_.setOwnKey(settings_.ownCongregation);
    }
    // Needs both the loaded brothers and the final own congregation, so it cannot move above the
    // reading of the settings.
    rebuildHomeList();
    weeks_.load(files_, firstWeekHeld_, &report_);
    // Tells the loader which marks still have a meaning: the key must belong to a brother in the
    // table, which is why the brothers are loaded earlier. The second value is the index just
    // after the last week held; with a first week of 1000 it is 1000 + kWeeks.
    const UnavailabilityTable::MarkScope marksScope{
        [this](std::uint16_t key) { return brothers_.findByKey(key) != BrotherTable::kNotFound; },
        firstWeekHeld_ + static_cast<unsigned>(WeekTable::kWeeks)};
    unavailability_.load(files_, currentWeek_, capacities_.unavailability, &report_, &marksScope);
    wishList_ = loadWishList(files_, &report_);
    specialEvents_.load(files_, capacities_.specialEvents, &report_);
    // Comes last because it combines the loaded brothers with the loaded marks.
    noteBrotherMarks();
}

// The special events get the capacity measured at the last full load; the files are not measured
// again. Brothers, marks and all other tables stay as they are.
void CZvDoc::reloadSchedule() {
    dropFromReport(report_, WeekTable::fileName());
    dropFromReport(report_, SpecialEventTable::fileName());
    weeks_.load(files_, firstWeekHeld_, &report_);
    specialEvents_.load(files_, capacities_.specialEvents, &report_);
}

// brothers_ and congregations_ are tied to files_ and are emptied in place; the others are
// replaced by fresh objects. The settings, the capacities and the load report are kept.
void CZvDoc::release() {
    brothers_.release();
    congregations_.release();
    circuits_ = NameTable::circuits();
    hosts_ = NameTable::hosts();
    talks_ = TalkCatalogue();
    topics_ = TopicTable();
    weeks_ = WeekTable();
    unavailability_ = UnavailabilityTable();
    specialEvents_ = SpecialEventTable();
    wishList_ = WishList{};
}

void CZvDoc::applyHaitianCreoleNames() {
    if (languageTag_ != "HT") {
        return;
    }
    for (const auto& pair : kHaitianCreoleNames) {
        const std::string& target = text::str(pair.fileNameId);
        // Whatever holds the name already stays: a file of the data files, and on disk also a
        // folder or a link of that name.
        if (files_.exists(target) || pathTaken(files_.directory() / fs::u8path(target))) {
            continue;
        }
        // The spelling found on disk is the one to rename from, as it can differ in its bytes from
        // the UTF-8 name in the table.
        const auto old = existingSpelling(files_, pair.oldName);
        if (!old) {
            continue;
        }
        const bool renamed = files_.rename(*old, target);
        // Pairs that were skipped above leave no note. A failed rename is only noted in the
        // report, and the start goes on with the next pair.
        LoadRecorder rec(&report_, pair.oldName);
        rec.setNote(renamed ? "renamed to \"" + target + "\""
                            : "could not be renamed to \"" + target + "\"");
    }
}

void CZvDoc::applyItalianSpeakerFile() {
    if (languageTag_ != "italian") {
        return;
    }
    const std::string& speakers = BrotherTable::fileName();
    // The file must be strictly larger to win. With 5000 bytes against 4000 it replaces the
    // speaker file; with equal sizes both files stay as they are.
    if (files_.sizeOf(kItalianSpeakerFile) > files_.sizeOf(speakers)) {
        // One rename replaces the smaller file, so there is never a moment without either.
        const bool ok = files_.rename(kItalianSpeakerFile, speakers);
        LoadRecorder rec(&report_, kItalianSpeakerFile);
        rec.setNote(ok ? "larger than \"" + speakers + "\"; renamed over it"
                       : "could not be renamed over \"" + speakers + "\"");
    }
}

void CZvDoc::noteBrotherMarks() {
    // The keys with marks first, then one pass over the brothers in table order: a lookup per
    // mark would jump about the whole table.
    std::vector<bool> marked(std::size_t{0xFFFF} + 1, false);
    for (std::size_t i = 0; i < unavailability_.size(); ++i) {
        marked[unavailability_.at(i).key] = true;
    }
    // Key 0 belongs to no brother, so a mark carrying it must not flag an entry whose key is 0.
    marked[0] = false;
    for (std::size_t i = 0; i < brothers_.size(); ++i) {
        // If two entries share a key, only the one that findByKey() returns gets the flag. With
        // key 7 at indexes 3 and 9 and a lookup that gives 3, entry 9 stays unflagged, in line
        // with every other lookup by key.
        if (marked[brothers_.at(i).key] &&
            brothers_.findByKey(brothers_.at(i).key) == static_cast<std::uint16_t>(i)) {
            brothers_.at(i).flags |= kBrotherHasMarks;
        }
    }
}

bool CZvDoc::writeWishList() {
    return data::writeWishList(files_, wishList_);
}

bool CZvDoc::writeSettings() {
    if (settingsStore_.write(settings_)) {
        return true;
    }
    prompt_->message(text::format(text::str(kWriteFailureId), settingsStore_.path().string()),
                     platform::PromptIcon::Error);
    return false;
}

// Memory changes first and is not rolled back: if the write fails, the user sees the message and
// false is returned, but the new key stays in force for this run and the home list follows it.
bool CZvDoc::setOwnCongregation(std::uint32_t key) {
    settings_.ownCongregation = key;
    congregations_.setOwnKey(key);
    const bool ok = settingsStore_.writeOwnCongregation(key);
    if (!ok) {
        prompt_->message(text::format(text::str(kWriteFailureId), settingsStore_.path().string()),
                         platform::PromptIcon::Error);
    }
    rebuildHomeList();
    return ok;
}

// Sorting moves the brothers, so an index taken before this call may afterwards mean someone else;
// the keys stay valid.
void CZvDoc::setFirstNameFirst(bool on) {
    if (brothers_.firstNameFirst() != on) {
        brothers_.setFirstNameFirst(on);
        sortBrothers();
    }
}

bool CZvDoc::oddYearWeek(unsigned weekIndex) const {
    return calendar::isOddYearWeek(weekIndex, settings_.serviceYear != 0);
}

calendar::WeekTextOptions CZvDoc::weekTextOptions() const {
    calendar::WeekTextOptions o;
    o.alternativeFormat = settings_.alternativeDateFormat != 0;
    o.languageTag = languageTag_;
    o.todayTwoDigitYear = today_.twoDigitYear;
    o.serviceYear = settings_.serviceYear != 0;
    o.own = ownMeetingDays();
    return o;
}

std::string CZvDoc::weekText(unsigned weekNumber, unsigned flags, int weekday) const {
    return calendar::weekText(weekNumber, flags, weekday, weekTextOptions());
}

std::size_t CZvDoc::brotherCount(std::uint32_t congregationKey) const {
    return brothers_.countInCongregation(congregationKey);
}

std::size_t CZvDoc::brothersWithTalk(std::size_t congregationIndex, int talk) const {
    if (congregationIndex >= congregations_.size()) {
        return 0;
    }
    return brothers_.countWithTalk(congregations_.at(congregationIndex).key, talk);
}

std::uint16_t CZvDoc::brotherCircuit(std::size_t brotherIndex) const {
    if (brotherIndex >= brothers_.size()) {
        return 0;
    }
    return congregations_.circuitOf(brothers_.at(brotherIndex).congregationKey);
}

std::size_t CZvDoc::talkCoordinatorIndex(std::size_t congregationIndex) const {
    if (congregationIndex >= congregations_.size()) {
        return 0;
    }
    const std::uint16_t index =
        brothers_.findByKey(congregations_.at(congregationIndex).talkCoordinatorKey);
    // The shift by one frees 0 to mean no coordinator: the brother at index 0 gives 1, the one at
    // index 4 gives 5. Callers must subtract 1 before they use the result as an index.
    return index == BrotherTable::kNotFound ? 0 : std::size_t{index} + 1;
}

std::string CZvDoc::meetingTimeOfWeek(std::uint32_t congregationKey, unsigned weekIndex) const {
    return congregations_.meetingTimeOfWeek(congregationKey, weekIndex, settings_.serviceYear != 0);
}

OtherMeetingDay CZvDoc::otherMeetingDay(std::uint32_t congregationKey, unsigned weekIndex) const {
    return congregations_.otherMeetingDay(congregationKey, weekIndex, settings_.serviceYear != 0);
}

void CZvDoc::sortBrothers() {
    brothers_.sort(collation_);
}

void CZvDoc::sortCongregations() {
    congregations_.sort(collation_);
}

void CZvDoc::rebuildHomeList() {
    brothers_.buildHomeList(settings_.ownCongregation);
}

// The record is also an output: when an existing congregation is edited or overwritten, it
// receives that congregation's key, whatever key the caller had put in it.
std::uint16_t CZvDoc::storeCongregation(CongregationRecord& record,
                                        std::optional<std::size_t> editedIndex, int excludedIndex) {
    if (editedIndex) {
        if (*editedIndex >= congregations_.size()) {
            return 0;
        }
        const CongregationEntry& e = congregations_.at(*editedIndex);
        record.key = e.key;
        // Copied out because e refers to the very entry that fillEntry() fills again below.
        const std::uint16_t slot = e.slot;
        congregations_.writeRecord(slot, record);
        congregations_.fillEntry(*editedIndex, slot, record);
        return record.key;
    }
    // The result has three cases: 0 means the name is new, a positive number is the index of the
    // namesake plus 1 (3 means index 2), and a negative number stores nothing and leaves the
    // returned key at 0.
    const int found = congregations_.findByName(record.name, true, excludedIndex, prompt_);
    std::uint16_t key = 0;
    if (found == 0) {
        key = congregations_.add(record);
    } else if (found > 0) {
        const auto index = static_cast<std::size_t>(found - 1);
        const CongregationEntry& e = congregations_.at(index);
        record.key = e.key;
        const std::uint16_t slot = e.slot;
        congregations_.writeRecord(slot, record);
        congregations_.fillEntry(index, slot, record);
        key = record.key;
    }
    congregations_.sort(collation_);
    return key;
}

void CZvDoc::deleteCongregation(std::size_t index) {
    if (index >= congregations_.size()) {
        return;
    }
    // Taken now, because after the removal below the index no longer leads to this congregation,
    // while the key is still compared with the own one.
    const std::uint16_t key = congregations_.at(index).key;
    for (std::size_t i = 0; i < brothers_.size(); ++i) {
        if (brothers_.at(i).congregationKey != key) {
            continue;
        }
        auto stored = brothers_.readRecord(i);
        // The record on file is changed only when it matches the entry. The entry in memory loses
        // its congregation in either case.
        if (stored.matches()) {
            stored.record.congregationKey = 0;
            brothers_.writeRecord(stored.slot, stored.record);
        }
        brothers_.setCongregationKey(i, 0);
    }
    // The first week held is history that is never changed.
    auto weeks = weeks_.records();
    for (std::size_t p = 1; p < weeks.size(); ++p) {
        auto& w = weeks[p];
        if (w.congregation == key) {
            w.congregation = 0;
        }
        for (auto& c : w.outCongregation) {
            if (c == key) {
                c = 0;
            }
        }
    }
    congregations_.remove(index);
    // A new congregation would take this key again and silently become the own one.
    if (settings_.ownCongregation == key) {
        setOwnCongregation(0);
    } else {
        // setOwnCongregation() rebuilds the home list itself, so only the other branch has to do
        // it.
        rebuildHomeList();
    }
}

// The index must be valid, as it is not checked here. A brother may hold several of the three
// offices, and each one that carries his key is cleared.
void CZvDoc::clearOfficer(std::size_t congregationIndex, std::uint16_t brotherKey) {
    CongregationEntry& e = congregations_.at(congregationIndex);
    // Leaves before the file is touched, so going through all congregations costs a read only
    // where he holds an office.
    if (e.eldersCoordinatorKey != brotherKey && e.talkCoordinatorKey != brotherKey &&
        e.secretaryKey != brotherKey) {
        return;
    }
    auto stored = congregations_.readRecord(congregationIndex);
    // Covers the entry and the copy read from the file in one loop. The entry changes at once; the
    // copy reaches the file only if it matches below.
    for (std::uint16_t* k : {&e.eldersCoordinatorKey, &e.talkCoordinatorKey, &e.secretaryKey,
                             &stored.record.eldersCoordinatorKey, &stored.record.talkCoordinatorKey,
                             &stored.record.secretaryKey}) {
        if (*k == brotherKey) {
            *k = 0;
        }
    }
    if (stored.matches()) {
        congregations_.writeRecord(stored.slot, stored.record);
    }
}

// A fromCongregation of 0 means every congregation, as a deletion needs; moveBrother() passes the
// one he leaves. It must run while the brother is still at this index, since his key is read from
// there.
void CZvDoc::clearBrotherReferences(std::size_t index, std::uint16_t fromCongregation) {
    const std::uint16_t key = brothers_.at(index).key;
    for (std::size_t c = 0; c < congregations_.size(); ++c) {
        if (fromCongregation == 0 || congregations_.at(c).key == fromCongregation) {
            clearOfficer(c, key);
        }
    }
    brothers_.homeList().removeKey(key);
}

void CZvDoc::deleteBrother(std::size_t index) {
    if (index >= brothers_.size()) {
        return;
    }
    // A copy, not a reference: the key and the contact slot are needed throughout the steps that
    // follow.
    const BrotherEntry e = brothers_.at(index);
    clearBrotherReferences(index, 0);
    brothers_.contacts().free(e.contactSlot, e.key);

    // His marks go from the file and from memory alike: a mark left in either would come back
    // for the next brother who is given his key.
    const bool wasChanged = unavailability_.changed();
    const bool fileCleared = UnavailabilityTable::clearInFile(files_, e.key);
    unavailability_.removeAllOf(e.key);
    // If the file was cleared too, removing his marks leaves nothing new to save, so the flag goes
    // back to its earlier value: false stays false, and true still stands for other unsaved marks.
    // If clearing the file failed, the flag stays as the removal left it.
    if (fileCleared) {
        unavailability_.setChanged(wasChanged);
    }

    auto weeks = weeks_.records();
    for (std::size_t p = 1; p < weeks.size(); ++p) {
        auto& w = weeks[p];
        for (std::uint16_t* k : {&w.chairman, &w.speaker, &w.reader}) {
            if (*k == e.key) {
                *k = 0;
            }
        }
        for (auto& s : w.outSpeaker) {
            if (s == e.key) {
                s = 0;
            }
        }
    }
    // The table is written as it stands in memory, so other planning not yet saved goes to the
    // file with it.
    weeks_.write(files_);
    // Done last, since the steps above still find the brother by this index.
    brothers_.remove(index);
}

bool CZvDoc::moveBrother(std::size_t index, std::uint16_t newCongregationKey, bool confirm) {
    if (index >= brothers_.size()) {
        return false;
    }
    const std::uint16_t key = brothers_.at(index).key;
    const std::uint16_t present = brothers_.at(index).congregationKey;
    // Without a present congregation there is nothing to leave, so the question is skipped even
    // when confirm is set.
    if (confirm && present != 0) {
        const std::string question =
            text::format(text::str(kMoveQuestionId), brothers_.displayName(index, false),
                         congregations_.displayNameOfKey(present));
        if (!prompt_->yesNo(question)) {
            return false;
        }
    }
    if (present != 0) {
        clearBrotherReferences(index, present);
    }
    auto stored = brothers_.readRecord(index);
    brothers_.setCongregationKey(index, newCongregationKey);
    if (stored.matches()) {
        stored.record.congregationKey = newCongregationKey;
        brothers_.writeRecord(stored.slot, stored.record);
    }
    auto weeks = weeks_.records();
    // Only weeks in which he is the speaker here are changed; his visits to other congregations,
    // kept in outSpeaker, are left alone. If speaker 12 moves from congregation 4 to 9, each such
    // week now names 9, and a new key of 0 leaves the week without a congregation.
    for (std::size_t p = 1; p < weeks.size(); ++p) {
        if (weeks[p].speaker == key) {
            weeks[p].congregation = newCongregationKey;
        }
    }
    weeks_.write(files_);
    return true;
}

void CZvDoc::deleteCircuit(std::size_t index) {
    if (index >= circuits_.size()) {
        return;
    }
    // Congregations refer to the circuit by key, so the key is taken before the removal and the
    // references are cleared first; none is left pointing to a circuit that is gone.
    const std::uint16_t key = circuits_.at(index).key;
    for (std::size_t c = 0; c < congregations_.size(); ++c) {
        if (congregations_.at(c).circuitKey != key) {
            continue;
        }
        auto stored = congregations_.readRecord(c);
        if (stored.matches()) {
            stored.record.circuitKey = 0;
            congregations_.writeRecord(stored.slot, stored.record);
        }
        congregations_.at(c).circuitKey = 0;
    }
    circuits_.remove(index);
}

void CZvDoc::deleteTopic(std::size_t index) {
    topics_.remove(index, talks_);
}

} // namespace zelvo::data
