#include "exchange/csv_import.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "data/atomic_write.hpp"
#include "text/cp1252.hpp"
#include "text/utf8.hpp"

namespace zelvo::exchange {

namespace {

constexpr char kQuote = '"';
// A brother record holds at most this much of each name part.
constexpr std::size_t kNamePartChars = 19;
constexpr std::string_view kBlanks = " \t";

bool isBlank(char c, char separator) {
    return (c == ' ' || c == '\t') && c != separator && c != kQuote;
}

std::size_t skipBlanks(std::string_view line, std::size_t pos, char separator) {
    while (pos < line.size() && isBlank(line[pos], separator)) {
        ++pos;
    }
    return pos;
}

std::string_view fieldOf(const std::vector<std::string>& fields, const CsvMapping& m, CsvTarget t) {
    return csvField(fields, m.column(t));
}

std::string nameKey(std::string_view first, std::string_view last) {
    std::string joined(first);
    joined += ' ';
    joined += last;
    return std::string(text::trimmed(joined));
}

// The split name as a brother record holds it.
SplitName storedName(std::string_view name) {
    SplitName s = splitCsvName(name);
    s.first = std::string(text::utf8Prefix(s.first, kNamePartChars));
    s.last = std::string(text::utf8Prefix(s.last, kNamePartChars));
    return s;
}

// The brother records of the packet block, found by name key. Lists of thousands of speakers
// are looked up through the index, not by going through every record for every row.
class BrotherBlock {
public:
    explicit BrotherBlock(std::size_t capacity) : capacity_(capacity) {}

    // The record for `name`: the one with the same name key, else a new one; nullptr when the
    // block is full.
    PacketBrother* brotherFor(std::string_view name) {
        const SplitName split = storedName(name);
        std::string key = nameKey(split.first, split.last);
        if (const auto found = index_.find(key); found != index_.end()) {
            return &brothers_[found->second];
        }
        if (brothers_.size() >= capacity_) {
            return nullptr;
        }
        index_.emplace(std::move(key), brothers_.size());
        PacketBrother& added = brothers_.emplace_back();
        added.firstName = split.first;
        added.lastName = split.last;
        return &added;
    }

    std::vector<PacketBrother> take() { return std::move(brothers_); }

private:
    std::size_t capacity_;
    std::vector<PacketBrother> brothers_;
    std::unordered_map<std::string, std::size_t> index_;
};

// Each text once, in order of first occurrence.
class DistinctTexts {
public:
    void add(const std::string& s) {
        if (seen_.insert(s).second) {
            texts_.push_back(s);
        }
    }
    std::vector<std::string> take() { return std::move(texts_); }

private:
    std::vector<std::string> texts_;
    std::unordered_set<std::string> seen_;
};

} // namespace

const std::string_view kCsvInvalidMessage =
    "Die CSV-Datei enthält nicht alle erforderlichen Kopfzeilen oder Daten. Die Datei muss eine "
    "Kopfzeile enthalten, und jede Datenzeile muss mindestens den Namen einer Versammlung, den "
    "Namen eines Redners und eine Vortragsnummer enthalten.";

const std::string_view kCsvMemoryMessage = "Couldn't allocate memory for import";

bool hasCsvExtension(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return name.size() >= 4 && text::lowerAscii(name.substr(name.size() - 4)) == ".csv";
}

std::string_view csvTargetLabel(CsvTarget target) {
    static constexpr std::array<std::string_view, kCsvTargetCount> labels = {
        "Redner",  "Vortragsnummer", "Telefon", "Telefon 2", "Versammlung", "Vortragskoordinator",
        "Telefon", "Telefon 2",      "Email"};
    return labels[static_cast<std::size_t>(target)];
}

char csvSeparator(std::string_view headerLine) {
    if (std::count(headerLine.begin(), headerLine.end(), ';') >= 5) {
        return ';';
    }
    if (std::count(headerLine.begin(), headerLine.end(), '\t') >= 5) {
        return '\t';
    }
    return ',';
}

std::vector<std::string> splitCsvLine(std::string_view line, char separator) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    while (pos < line.size()) {
        pos = skipBlanks(line, pos, separator);
        std::string field;
        if (pos < line.size() && line[pos] == kQuote) {
            ++pos;
            while (pos < line.size()) {
                if (line[pos] == kQuote) {
                    if (pos + 1 < line.size() && line[pos + 1] == kQuote) {
                        field += kQuote;
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += line[pos++];
            }
            pos = skipBlanks(line, pos, separator);
            if (pos < line.size() && line[pos] != separator) {
                // Text after the closing quote: the field keeps its quotes and the rest.
                const std::size_t end = std::min(line.find(separator, pos), line.size());
                std::string kept;
                kept += kQuote;
                kept += field;
                kept += kQuote;
                kept += ' ';
                kept += line.substr(pos, end - pos);
                field = std::move(kept);
                pos = end;
            }
        } else {
            const std::size_t end = std::min(line.find(separator, pos), line.size());
            field = std::string(line.substr(pos, end - pos));
            pos = end;
        }
        fields.push_back(std::move(field));
        if (pos < line.size() && line[pos] == separator) {
            ++pos;
        }
    }
    return fields;
}

std::string_view csvField(const std::vector<std::string>& fields, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= fields.size()) {
        return {};
    }
    return fields[static_cast<std::size_t>(index)];
}

CsvFile parseCsv(std::string_view bytes) {
    const std::string utf8 = text::cp1252ToUtf8(bytes);
    const std::string_view all = utf8;
    CsvFile file;
    bool first = true;
    std::size_t pos = 0;
    while (pos < all.size()) {
        const std::size_t feed = all.find('\n', pos);
        const std::size_t end = feed == std::string_view::npos ? all.size() : feed;
        std::string_view line = all.substr(pos, end - pos);
        if (feed != std::string_view::npos && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        pos = feed == std::string_view::npos ? all.size() : feed + 1;
        if (first) {
            file.separator = csvSeparator(line);
            file.header = splitCsvLine(line, file.separator);
            first = false;
        } else {
            file.rows.push_back(splitCsvLine(line, file.separator));
        }
    }
    return file;
}

namespace {

std::string tooLargeMessage(const std::filesystem::path& path) {
    return "Die CSV-Datei ist zu groß für eine Rednerliste (mehr als " +
           std::to_string(kMaxCsvBytes / (1024 * 1024)) + " MB): " + path.string();
}

} // namespace

CsvRead readCsvFile(const std::filesystem::path& path) {
    CsvRead read;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxCsvBytes) {
        read.refusal = tooLargeMessage(path);
        return read;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return read;
    }
    std::string bytes;
    bytes.reserve(ec ? 0 : static_cast<std::size_t>(size));
    // Read at most one byte past the limit, so that a file that grows meanwhile (or a device
    // without a size) is still refused rather than read without end.
    char buffer[65536];
    while (in && bytes.size() <= kMaxCsvBytes) {
        in.read(buffer, sizeof buffer);
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (bytes.size() > kMaxCsvBytes) {
        read.refusal = tooLargeMessage(path);
        return read;
    }
    read.file = parseCsv(bytes);
    return read;
}

bool csvIsValid(const CsvFile& file) {
    const std::size_t width = file.header.size();
    if (width < 4 || file.rows.empty()) {
        return false;
    }
    return std::all_of(file.rows.begin(), file.rows.end(), [width](const auto& row) {
        return row.size() == width || row.size() + 1 == width;
    });
}

std::uint8_t csvTalkNumber(std::string_view field) {
    std::size_t pos = 0;
    while (pos < field.size() && text::kWhiteSpace.find(field[pos]) != std::string_view::npos) {
        ++pos;
    }
    bool negative = false;
    if (pos < field.size() && (field[pos] == '-' || field[pos] == '+')) {
        negative = field[pos] == '-';
        ++pos;
    }
    // Kept modulo 256 while reading, so that no number of digits overflows.
    unsigned value = 0;
    while (pos < field.size() && field[pos] >= '0' && field[pos] <= '9') {
        value = (value * 10 + static_cast<unsigned>(field[pos] - '0')) % 256;
        ++pos;
    }
    return static_cast<std::uint8_t>(negative ? (256 - value) % 256 : value);
}

bool columnHoldsTalkNumbers(const CsvFile& file, int column) {
    for (const auto& row : file.rows) {
        if (column < 0 || static_cast<std::size_t>(column) >= row.size()) {
            return false;
        }
        const std::string& field = row[static_cast<std::size_t>(column)];
        if (field.empty() || text::utf8Length(field) > 3 || field[0] < '1' || field[0] > '9') {
            return false;
        }
        int number = 0;
        for (std::size_t i = 0; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
            number = number * 10 + (field[i] - '0');
        }
        if (number > 255) {
            return false;
        }
    }
    return true;
}

bool CsvMapping::isComplete() const {
    return isMapped(CsvTarget::Speaker) && isMapped(CsvTarget::TalkNumber) &&
           isMapped(CsvTarget::Congregation);
}

void CsvMapping::assign(CsvTarget target, std::int32_t column) {
    const auto chosen = static_cast<std::size_t>(target);
    for (std::size_t t = 0; t < kCsvTargetCount; ++t) {
        if (t != chosen && columns[t] == column) {
            columns[t] = -1;
        }
    }
    columns[chosen] = column;
}

CsvMapping automaticCsvMapping(const std::vector<std::string>& header) {
    CsvMapping m;
    for (std::size_t t = 0; t < kCsvTargetCount; ++t) {
        for (std::size_t c = 0; c < header.size(); ++c) {
            if (header[c] == csvTargetLabel(static_cast<CsvTarget>(t))) {
                m.columns[t] = static_cast<std::int32_t>(c);
            }
        }
    }
    return m;
}

data::Bytes zvmapBytes(const CsvMapping& mapping, const std::vector<std::string>& header) {
    data::Bytes b(kZvmapSize, 0);
    for (std::size_t t = 0; t < kCsvMappingSlots; ++t) {
        const std::int32_t column = t < kCsvTargetCount ? mapping.columns[t] : 0;
        data::putU32(b, 4 * t, static_cast<std::uint32_t>(column));
        if (t < kCsvTargetCount && column != -1) {
            data::putText(b, 4 * kCsvMappingSlots + kZvmapTextSize * t, kZvmapTextSize - 1,
                          csvField(header, column));
        }
    }
    return b;
}

std::optional<SavedCsvMapping> parseZvmap(data::ByteSpan bytes) {
    if (bytes.size() < kZvmapSize) {
        return std::nullopt;
    }
    const data::ByteSpan used = bytes.first(kZvmapSize);
    if (std::all_of(used.begin(), used.end(), [](std::uint8_t v) { return v == 0; })) {
        return std::nullopt;
    }
    SavedCsvMapping saved;
    for (std::size_t t = 0; t < kCsvMappingSlots; ++t) {
        saved.columns[t] = static_cast<std::int32_t>(data::getU32(used, 4 * t));
        saved.texts[t] =
            data::getText(used, 4 * kCsvMappingSlots + kZvmapTextSize * t, kZvmapTextSize);
    }
    return saved;
}

std::optional<SavedCsvMapping> readZvmapFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    data::Bytes bytes(kZvmapSize, 0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(kZvmapSize));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return parseZvmap(bytes);
}

bool writeZvmapFile(const std::filesystem::path& path, const CsvMapping& mapping,
                    const std::vector<std::string>& header) {
    const data::Bytes b = zvmapBytes(mapping, header);
    return data::replaceFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

bool savedColumnApplies(const std::vector<std::string>& header, const SavedCsvMapping& saved,
                        std::size_t target) {
    const std::int32_t column = saved.columns[target];
    return column >= 0 && static_cast<std::size_t>(column) < header.size() &&
           saved.texts[target] == header[static_cast<std::size_t>(column)];
}

CsvMapping initialCsvMapping(const std::vector<std::string>& header,
                             const std::optional<SavedCsvMapping>& saved) {
    CsvMapping m = automaticCsvMapping(header);
    for (std::size_t t = 0; saved && t < kCsvTargetCount; ++t) {
        if (savedColumnApplies(header, *saved, t)) {
            m.assign(static_cast<CsvTarget>(t), saved->columns[t]);
        }
    }
    return m;
}

std::vector<CsvRow> csvRows(const CsvFile& file, const CsvMapping& mapping) {
    std::vector<CsvRow> rows;
    rows.reserve(file.rows.size());
    for (const auto& fields : file.rows) {
        CsvRow r;
        r.congregation = std::string(fieldOf(fields, mapping, CsvTarget::Congregation));
        r.speaker = std::string(fieldOf(fields, mapping, CsvTarget::Speaker));
        r.talk = csvTalkNumber(fieldOf(fields, mapping, CsvTarget::TalkNumber));
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<std::string> csvCongregations(const std::vector<CsvRow>& rows) {
    DistinctTexts names;
    for (const CsvRow& r : rows) {
        if (text::utf8Length(r.congregation) > 1) {
            names.add(r.congregation);
        }
    }
    return names.take();
}

std::vector<std::string> csvSpeakers(const std::vector<CsvRow>& rows,
                                     std::string_view congregation) {
    DistinctTexts names;
    for (const CsvRow& r : rows) {
        if (r.congregation == congregation && text::utf8Length(r.speaker) > 1) {
            names.add(r.speaker);
        }
    }
    return names.take();
}

std::vector<int> csvTalksOf(const std::vector<CsvRow>& rows, std::string_view speaker) {
    std::vector<int> talks;
    for (const CsvRow& r : rows) {
        if (r.speaker == speaker && std::find(talks.begin(), talks.end(), r.talk) == talks.end()) {
            talks.push_back(r.talk);
        }
    }
    return talks;
}

SplitName splitCsvName(std::string_view name) {
    const std::string_view whole = text::trimmed(name, kBlanks);
    if (whole.empty()) {
        return {};
    }
    const std::size_t comma = whole.find(',');
    if (comma != std::string_view::npos && comma > 0) {
        return {std::string(text::trimmed(whole.substr(comma + 1), kBlanks)),
                std::string(text::trimmed(whole.substr(0, comma), kBlanks))};
    }
    const std::size_t blank = whole.find(' ', 1);
    if (blank != std::string_view::npos) {
        return {std::string(text::trimmed(whole.substr(0, blank), kBlanks)),
                std::string(text::trimmed(whole.substr(blank + 1), kBlanks))};
    }
    return {std::string(whole), std::string(whole)};
}

CongregationPacket buildCsvPacket(const CsvFile& file, const CsvMapping& mapping,
                                  std::string_view congregation) {
    // The block has room for one brother per listed speaker and one more, for a coordinator
    // who gives no talks himself.
    const std::size_t capacity = csvSpeakers(csvRows(file, mapping), congregation).size() + 1;
    BrotherBlock block(capacity);
    CongregationPacket packet;
    packet.hasHeader = true;
    std::string coordinator;
    std::string coordinatorPhone;
    std::string coordinatorSecondPhone;
    std::string coordinatorEmail;
    bool coordinatorMarked = false;
    for (const auto& fields : file.rows) {
        if (fieldOf(fields, mapping, CsvTarget::Congregation) != congregation) {
            continue;
        }
        packet.header.name = std::string(congregation);
        if (coordinator.empty()) {
            coordinator = text::trimmed(fieldOf(fields, mapping, CsvTarget::Coordinator), kBlanks);
            coordinatorPhone = fieldOf(fields, mapping, CsvTarget::CoordinatorPhone);
            coordinatorSecondPhone = fieldOf(fields, mapping, CsvTarget::CoordinatorSecondPhone);
            coordinatorEmail = fieldOf(fields, mapping, CsvTarget::CoordinatorEmail);
        }
        const std::string_view speaker = fieldOf(fields, mapping, CsvTarget::Speaker);
        const SplitName split = splitCsvName(speaker);
        // A row without a speaker's name would make a brother without one.
        if (nameKey(split.first, split.last).empty()) {
            continue;
        }
        PacketBrother* b = block.brotherFor(speaker);
        if (b == nullptr) {
            continue;
        }
        if (const std::uint8_t talk =
                csvTalkNumber(fieldOf(fields, mapping, CsvTarget::TalkNumber));
            talk != 0) {
            b->talks.set(talk);
        }
        const bool isCoordinator = speaker == coordinator;
        if (b->phone.empty()) {
            b->phone = isCoordinator ? coordinatorPhone
                                     : std::string(fieldOf(fields, mapping, CsvTarget::Phone));
        }
        if (b->businessPhone.empty()) {
            b->businessPhone = isCoordinator
                                   ? coordinatorSecondPhone
                                   : std::string(fieldOf(fields, mapping, CsvTarget::SecondPhone));
        }
        if (isCoordinator) {
            b->email = coordinatorEmail;
            if (!coordinatorMarked) {
                b->duties = kPacketTalkCoordinator;
                coordinatorMarked = true;
            }
        }
    }
    if (!coordinatorMarked && !coordinator.empty()) {
        if (PacketBrother* b = block.brotherFor(coordinator)) {
            b->phone = coordinatorPhone;
            b->businessPhone = coordinatorSecondPhone;
            b->email = coordinatorEmail;
            b->duties = kPacketTalkCoordinator;
        }
    }
    packet.brothers = block.take();
    // Through the record layout and back, so that every text is cut to its field as a packet
    // file would carry it.
    return parsePacket(packetBytes(packet));
}

} // namespace zelvo::exchange
