#pragma once
// The CSV speaker-list import: a spreadsheet of one row per speaker and talk becomes a
// congregation packet in memory, which the packet import dialog then merges. The file is
// someone else's: its lines are split the way spreadsheets write them, checked for shape, and
// read through a column mapping that the user sets (and that is remembered in "zvmap.dat").
// Texts here are UTF-8; the file itself is code page 1252.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/bytes.hpp"
#include "exchange/packet.hpp"

namespace zelvo::exchange {

// What a column can feed, in the order of the mapping dialog's target list.
enum class CsvTarget : int {
    Speaker = 0,
    TalkNumber = 1,
    Phone = 2,
    SecondPhone = 3,
    Congregation = 4,
    Coordinator = 5,
    CoordinatorPhone = 6,
    CoordinatorSecondPhone = 7,
    CoordinatorEmail = 8,
};
inline constexpr std::size_t kCsvTargetCount = 9;
// The mapping file keeps one slot more than there are targets; the last is never used.
inline constexpr std::size_t kCsvMappingSlots = 10;
inline constexpr std::size_t kZvmapSize = 840;
inline constexpr std::size_t kZvmapTextSize = 80;
inline constexpr const char* kZvmapFileName = "zvmap.dat";
// A speaker list is a few hundred kilobytes; anything far larger is not one, and splitting it
// would take memory the import has no use for.
inline constexpr std::uintmax_t kMaxCsvBytes = 16 * 1024 * 1024;

// The label a target shows in the mapping dialog (and the header text the automatic match
// looks for).
std::string_view csvTargetLabel(CsvTarget target);

// The message shown when a file fails the validity check.
extern const std::string_view kCsvInvalidMessage;
// The message shown when there is no memory for the packet.
extern const std::string_view kCsvMemoryMessage;

// Whether a chosen file is taken for a speaker list: its name ends in ".csv", case ignored.
// Any other file is passed over without a word.
bool hasCsvExtension(const std::filesystem::path& path);

// The separator of a file, decided from its header row alone.
char csvSeparator(std::string_view headerLine);

// The fields of one line (without its line end).
std::vector<std::string> splitCsvLine(std::string_view line, char separator);

// Field `index` of a split line; empty beyond the last field (and for a negative index).
std::string_view csvField(const std::vector<std::string>& fields, int index);

struct CsvFile {
    char separator = ',';
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// The lines of `bytes` (code page 1252, ended by a line feed, a return before it dropped),
// split: the first line is the header row, every other line a data row.
CsvFile parseCsv(std::string_view bytes);

struct CsvRead {
    CsvFile file;
    // Set when the file was refused without reading it (too large to be a speaker list).
    std::string refusal;
};

// Reads and splits a CSV file. A file that cannot be opened reads as an empty file.
CsvRead readCsvFile(const std::filesystem::path& path);

// The validity check: a header row of at least 4 fields, every line with as many fields as the
// header row or one fewer, and at least one data row.
bool csvIsValid(const CsvFile& file);

// Whether every data row holds a talk number (1 to 255, at most 3 characters) in `column`.
bool columnHoldsTalkNumbers(const CsvFile& file, int column);

// The number a field starts with (as C's atoi reads it), modulo 256.
std::uint8_t csvTalkNumber(std::string_view field);

struct CsvMapping {
    // Column index per target; -1 not mapped.
    std::array<std::int32_t, kCsvMappingSlots> columns;
    CsvMapping() { columns.fill(-1); }

    std::int32_t column(CsvTarget t) const { return columns[static_cast<std::size_t>(t)]; }
    bool isMapped(CsvTarget t) const { return column(t) != -1; }
    // The targets without which nothing can be imported are all mapped.
    bool isComplete() const;
    // The user's choice of `column` for `target`: any other target that had the column loses it.
    void assign(CsvTarget target, std::int32_t column);
    bool operator==(const CsvMapping&) const = default;
};

// Every target whose label equals a header field exactly gets that field's column (the last
// such field wins).
CsvMapping automaticCsvMapping(const std::vector<std::string>& header);

struct SavedCsvMapping {
    std::array<std::int32_t, kCsvMappingSlots> columns{};
    std::array<std::string, kCsvMappingSlots> texts;
};

// The 840 bytes of "zvmap.dat" for a mapping over `header`.
data::Bytes zvmapBytes(const CsvMapping& mapping, const std::vector<std::string>& header);
// The saved mapping in `bytes`; nullopt when there are fewer than 840 bytes or all are zero.
std::optional<SavedCsvMapping> parseZvmap(data::ByteSpan bytes);
std::optional<SavedCsvMapping> readZvmapFile(const std::filesystem::path& path);
// Writes the file; false when it cannot be written.
bool writeZvmapFile(const std::filesystem::path& path, const CsvMapping& mapping,
                    const std::vector<std::string>& header);

// Whether the saved column of `target` is still there under the same header text.
bool savedColumnApplies(const std::vector<std::string>& header, const SavedCsvMapping& saved,
                        std::size_t target);

// The mapping the dialog opens with: the automatic match, then every saved target whose column
// still has the same header text at the same position, as if the user had chosen it.
CsvMapping initialCsvMapping(const std::vector<std::string>& header,
                             const std::optional<SavedCsvMapping>& saved);

// One data row as the congregation choice lists it.
struct CsvRow {
    std::string congregation;
    std::string speaker;
    std::uint8_t talk = 0;
};
std::vector<CsvRow> csvRows(const CsvFile& file, const CsvMapping& mapping);
// Every distinct congregation name longer than one character, in order of first occurrence.
std::vector<std::string> csvCongregations(const std::vector<CsvRow>& rows);
// Every distinct speaker of `congregation` whose name is longer than one character.
std::vector<std::string> csvSpeakers(const std::vector<CsvRow>& rows,
                                     std::string_view congregation);
// The talk numbers of every row naming `speaker`, whatever its congregation, each once.
std::vector<int> csvTalksOf(const std::vector<CsvRow>& rows, std::string_view speaker);

struct SplitName {
    std::string first;
    std::string last;
};
// A speaker's or coordinator's name as first and last name ("Meier, Hans" and "Hans Meier"
// both give Hans / Meier; a single word is both).
SplitName splitCsvName(std::string_view name);

// The packet for `congregation`: one brother per speaker with his talks and phones, the talk
// coordinator with his phones, e-mail and officer bit (added without talks when he gives none).
CongregationPacket buildCsvPacket(const CsvFile& file, const CsvMapping& mapping,
                                  std::string_view congregation);

} // namespace zelvo::exchange
