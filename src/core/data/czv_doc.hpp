#pragma once
// The one document of the program: it owns every table for the whole run, the program-wide
// values (today, the current week, the first week held in memory, the first shown week, the
// settings, the language tag, the data directory) and the operations that change several
// tables at once. Every change is written to its file as it happens; nothing is written when
// the program ends.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calendar/week_text.hpp"
#include "calendar/weeks.hpp"
#include "data/brother_table.hpp"
#include "data/congregation_table.hpp"
#include "data/data_files.hpp"
#include "data/event_table.hpp"
#include "data/load_report.hpp"
#include "data/name_table.hpp"
#include "data/records.hpp"
#include "data/settings.hpp"
#include "data/settings_store.hpp"
#include "data/talk_catalogue.hpp"
#include "data/topic_table.hpp"
#include "data/unavailability_table.hpp"
#include "data/week_table.hpp"
#include "text/name_compare.hpp"
#include "text/strings.hpp"

namespace zelvo::platform {
class Clock;
class Prompt;
} // namespace zelvo::platform

namespace zelvo::data {

// How many entries each table has room for during a run: the records of its file at start
// plus a fixed spare.
struct TableCapacities {
    std::size_t brothers = 0;
    std::size_t congregations = 0;
    std::size_t circuits = 0;
    std::size_t hosts = 0;
    std::size_t topics = 0;
    std::size_t talks = TalkCatalogue::kCapacity;
    std::size_t homeBrothers = HomeBrotherList::kCapacity;
    std::size_t weeks = WeekTable::kWeeks;
    std::size_t unavailability = 0;
    std::size_t specialEvents = 0;

    // The capacities for the files as they are in the data directory now.
    static TableCapacities forFiles(const DataFiles& files);
    bool operator==(const TableCapacities&) const = default;
};

// Today's date as the document keeps it.
struct TodayFields {
    int month = 1;
    int day = 1;
    int year = 2000;
    std::uint8_t twoDigitYear = 0; // year - 2000 for years after 2000, else 0
    std::string dateText;          // YYMMDD
};

// Why the last create() or reloadAll() failed.
enum class StartFailure { None, Settings, Memory };

class CZvDoc {
public:
    CZvDoc(std::filesystem::path dataDirectory, std::filesystem::path settingsFile,
           platform::Prompt& prompt, const platform::Clock& clock,
           std::string languageTag = text::str(1198));
    // The same with the data files on another file system (one in memory, say), which must
    // outlive the document. The settings file stays on disk.
    CZvDoc(std::filesystem::path dataDirectory, FileSystem& fileSystem,
           std::filesystem::path settingsFile, platform::Prompt& prompt,
           const platform::Clock& clock, std::string languageTag = text::str(1198));
    CZvDoc(const CZvDoc&) = delete;
    CZvDoc& operator=(const CZvDoc&) = delete;

    // The start: settings, today and the weeks, the collation, conversions of older data
    // files, the capacities and every load. False only when the settings cannot be read or
    // the memory for the tables cannot be had ("Couldn't allocate memory").
    bool create();
    // After a restore: every table loaded again (capacities from the restored files) and the
    // settings read again; the old contact file is not converted again.
    bool reloadAll();
    StartFailure startFailure() const { return startFailure_; }
    // Discards unsaved planning: the week table and the special events from their files.
    void reloadSchedule();
    // Empties every table (the main window closes).
    void release();

    // Tables.
    BrotherTable& brothers() { return brothers_; }
    const BrotherTable& brothers() const { return brothers_; }
    HomeBrotherList& homeBrothers() { return brothers_.homeList(); }
    const HomeBrotherList& homeBrothers() const { return brothers_.homeList(); }
    CongregationTable& congregations() { return congregations_; }
    const CongregationTable& congregations() const { return congregations_; }
    NameTable& circuits() { return circuits_; }
    const NameTable& circuits() const { return circuits_; }
    NameTable& hosts() { return hosts_; }
    const NameTable& hosts() const { return hosts_; }
    TalkCatalogue& talks() { return talks_; }
    const TalkCatalogue& talks() const { return talks_; }
    TopicTable& topics() { return topics_; }
    const TopicTable& topics() const { return topics_; }
    WeekTable& weeks() { return weeks_; }
    const WeekTable& weeks() const { return weeks_; }
    UnavailabilityTable& unavailability() { return unavailability_; }
    const UnavailabilityTable& unavailability() const { return unavailability_; }
    SpecialEventTable& specialEvents() { return specialEvents_; }
    const SpecialEventTable& specialEvents() const { return specialEvents_; }
    WishList& wishList() { return wishList_; }
    const WishList& wishList() const { return wishList_; }
    bool writeWishList();

    // Settings. The own congregation is changed only through setOwnCongregation.
    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    // Writes every option but the own congregation; the write-failure message on failure.
    bool writeSettings();
    std::uint32_t ownCongregation() const { return settings_.ownCongregation; }
    // Stores the key, writes "Congregation"/"Number" at once and rebuilds the home list.
    bool setOwnCongregation(std::uint32_t key);
    const std::filesystem::path& settingsFile() const { return settingsStore_.path(); }

    // Program-wide values.
    const TodayFields& today() const { return today_; }
    unsigned currentWeek() const { return currentWeek_; }
    unsigned firstShownWeek() const { return firstShownWeek_; }
    void setFirstShownWeek(unsigned weekIndex) { firstShownWeek_ = weekIndex; }
    unsigned firstWeekHeld() const { return firstWeekHeld_; }
    calendar::MeetingDays ownMeetingDays() const { return congregations_.ownMeetingDays(); }
    bool oddYearWeek(unsigned weekIndex) const;
    const std::string& languageTag() const { return languageTag_; }
    // Brothers sort by "First Last" instead of "Last, First".
    bool firstNameFirst() const { return brothers_.firstNameFirst(); }
    void setFirstNameFirst(bool on);
    const text::NameCollation& collation() const { return collation_; }
    DataFiles& files() { return files_; }
    const DataFiles& files() const { return files_; }
    platform::Prompt& prompt() { return *prompt_; }
    const TableCapacities& capacities() const { return capacities_; }

    bool viewRefresh() const { return viewRefresh_; }
    void setViewRefresh(bool on) { viewRefresh_ = on; }
    bool unavailabilityChanged() const { return unavailability_.changed(); }
    void setUnavailabilityChanged(bool on) { unavailability_.setChanged(on); }

    // What the loaders found, file by file, at the last load.
    const LoadReport& lastLoadReport() const { return report_; }
    // Temporary files of interrupted writes that the start removed from the data directory.
    const std::vector<std::string>& removedTempFiles() const { return removedTempFiles_; }

    // Week texts with the document's options (date format, language, own meeting days).
    calendar::WeekTextOptions weekTextOptions() const;
    std::string weekText(unsigned weekNumber, unsigned flags, int weekday = 0) const;

    // Lookups across tables.
    std::size_t brotherCount(std::uint32_t congregationKey) const;
    std::size_t brothersWithTalk(std::size_t congregationIndex, int talk) const;
    // The circuit of the brother's congregation, 0 when he has none.
    std::uint16_t brotherCircuit(std::size_t brotherIndex) const;
    // The talk coordinator of the congregation at the index: his brother index + 1, or 0.
    std::size_t talkCoordinatorIndex(std::size_t congregationIndex) const;
    std::string meetingTimeOfWeek(std::uint32_t congregationKey, unsigned weekIndex) const;
    OtherMeetingDay otherMeetingDay(std::uint32_t congregationKey, unsigned weekIndex) const;

    // Operations across tables.
    void sortBrothers();
    void sortCongregations();
    void rebuildHomeList();
    // Stores an edited congregation (editedIndex set: in place, no re-sort) or a new one
    // (duplicate-name question with "Überschreiben??"; overwriting keeps the other's key and
    // slot; then sorted). Returns the key stored under, 0 when nothing was stored.
    std::uint16_t storeCongregation(CongregationRecord& record,
                                    std::optional<std::size_t> editedIndex, int excludedIndex = -1);
    // Deletes the congregation: its brothers lose their congregation (records and entries),
    // the schedule from the second week held on forgets it (not written here), its slot is
    // zeroed. Deleting the own congregation leaves the program without one.
    void deleteCongregation(std::size_t index);
    // Deletes the brother: his officer roles, home entry, contact record, unavailability
    // marks and his duties in the schedule from the second week held on are cleared and
    // "history.dat" is written; then his slot is zeroed.
    void deleteBrother(std::size_t index);
    // Moves the brother to another congregation; with `confirm` and a present congregation
    // the user is asked first. His planned visits from the second week held on take the new
    // congregation and "history.dat" is written. False when the user said No.
    bool moveBrother(std::size_t index, std::uint16_t newCongregationKey, bool confirm);
    // Takes the brother out of a congregation: every officer key of it that names him is
    // cleared (record and entry; `fromCongregation` 0: of every congregation), and his home
    // entry goes. The first step of a move, also for callers that store the move themselves.
    void clearBrotherReferences(std::size_t index, std::uint16_t fromCongregation);
    // Deletes the circuit; its congregations get no circuit, in their records and entries.
    // The circuit file is written by the caller.
    void deleteCircuit(std::size_t index);
    // Deletes the topic and its key from every talk; the caller writes both files.
    void deleteTopic(std::size_t index);

private:
    void applyHaitianCreoleNames();
    void applyItalianSpeakerFile();
    // False (tables released, message shown) when the memory for the tables runs out.
    bool loadTables(bool withSettings, bool& settingsOk);
    void loadTablesOrThrow(bool withSettings, bool& settingsOk);
    void noteBrotherMarks();
    void clearOfficer(std::size_t congregationIndex, std::uint16_t brotherKey);

    DataFiles files_;
    SettingsStore settingsStore_;
    platform::Prompt* prompt_;
    const platform::Clock* clock_;
    std::string languageTag_;

    Settings settings_;
    TodayFields today_;
    unsigned currentWeek_ = 0;
    unsigned firstShownWeek_ = 0;
    unsigned firstWeekHeld_ = 0;
    text::NameCollation collation_;
    TableCapacities capacities_;
    bool viewRefresh_ = false;

    BrotherTable brothers_;
    CongregationTable congregations_;
    NameTable circuits_;
    NameTable hosts_;
    TalkCatalogue talks_;
    TopicTable topics_;
    WeekTable weeks_;
    UnavailabilityTable unavailability_;
    SpecialEventTable specialEvents_;
    WishList wishList_;

    LoadReport report_;
    std::vector<std::string> removedTempFiles_;
    StartFailure startFailure_ = StartFailure::None;
};

} // namespace zelvo::data
