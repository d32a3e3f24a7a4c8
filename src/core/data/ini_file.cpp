/*
 * Parses INI text into a list of lines, answers lookups from that list, edits single lines in it
 * and writes it back to disk. Each line keeps its raw bytes beside the parsed name and value, so
 * toBytes can give back untouched lines while lookups compare folded names. Texts arrive as UTF-8,
 * are converted to 1252 before they meet the lines and are converted back on the way out. IniFile
 * itself holds only a path: a read parses the file again, and a write runs readForUpdate, a change
 * on the IniText and then store, stopping at the first step that fails.
 */
#include "data/ini_file.hpp"

#include "data/atomic_write.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>
#include <unordered_set>

#include "text/cp1252.hpp"

namespace zelvo::data {
namespace fs = std::filesystem;

namespace {

// Space and the bytes 9 to 13 (tab to carriage return), whatever the locale.
bool isSpace(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b == ' ' || (b >= '\t' && b <= '\r');
}

bool hasLineBreakOrNul(std::string_view s) {
    // The length 3 is spelled out because a view built from the bare literal would end at its NUL
    // and never search for that byte.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// A section or key name as the file holds it: 1252, white space removed. Nullopt for a name no
// line can carry (empty, NUL, or not in 1252).
std::optional<std::string> fileName1252(std::string_view utf8) {
    auto bytes = text::utf8ToCp1252(utf8);
    if (!bytes) {
        return std::nullopt;
    }
    const std::string_view name = text::trimmed(*bytes);
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    // `name` is a view into `bytes`, which ends with this function, so the result must be a copy.
    return std::string(name);
}

// The same with its letters made small, for a lookup: converted once, then compared with each
// line's own folded name as plain bytes.
std::optional<std::string> lookupName(std::string_view utf8) {
    auto name = fileName1252(utf8);
    if (name) {
        *name = text::lowerCp1252(*name);
    }
    return name;
}

bool isQuoted(std::string_view v) {
    // The size check keeps a single quote character, which is its own front and back, from passing
    // as a pair; value() would otherwise read it as empty.
    return v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
}

// The value as it must stand after '=' so that reading gives `v` back.
std::string encodeValue(const std::string& v) {
    // Inner quotes need no escape, because reading looks only at the first and last byte and
    // strips one pair. The value 'abc' with its single quotes is stored as "'abc'" and comes back
    // with them.
    if (!v.empty() && (isSpace(v.front()) || isSpace(v.back()) || isQuoted(v))) {
        return '"' + v + '"';
    }
    return v;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// IniText

IniText::Line IniText::parseLine(std::string raw) {
    Line line;
    line.raw = std::move(raw);
    // The views below point into line.raw, not into the moved-from parameter, so raw has to be
    // filled first; name and value are then copied out of it.
    std::string_view s = line.raw;
    s = text::trimmedStart(s);
    if (s.empty()) {
        line.kind = LineKind::Blank;
        return line;
    }
    if (s.front() == ';') {
        line.kind = LineKind::Comment;
        return line;
    }
    if (s.front() == '[') {
        // The last ']' counts, so "[a]b] x" names the section "a]b" and the rest is ignored. As
        // '[' stands at position 0, `close` is at least 1 and close - 1 cannot wrap.
        const std::size_t close = s.rfind(']');
        if (close != std::string_view::npos) {
            line.kind = LineKind::Section;
            line.name = std::string(text::trimmed(s.substr(1, close - 1)));
            line.folded = text::lowerCp1252(line.name);
            return line;
        }
        // An unclosed header reads as an ordinary line, as the Windows functions read it.
    }
    // The first '=' splits the line: "a=b=c" is key "a" with value "b=c". A key containing '='
    // could therefore never be found again, which is why set() refuses one.
    const std::size_t eq = s.find('=');
    if (eq == std::string_view::npos) {
        line.kind = LineKind::Other;
        return line;
    }
    const std::string_view key = text::trimmed(s.substr(0, eq));
    if (key.empty()) {
        line.kind = LineKind::Other;
        return line;
    }
    line.kind = LineKind::Entry;
    line.name = std::string(key);
    line.folded = text::lowerCp1252(line.name);
    line.value = std::string(text::trimmed(s.substr(eq + 1)));
    return line;
}

IniText IniText::parse(std::string_view bytes) {
    IniText text;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // `next` is worked out before `end` is replaced, while npos still tells a last line
        // without a line feed from the others. "a\n" yields one line, not an extra empty one, and
        // empty input yields none.
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        std::string_view raw = bytes.substr(start, end - start);
        // Only one CR belongs to the line end; a further one before it stays in the raw bytes and
        // is written back.
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        text.lines_.push_back(parseLine(std::string(raw)));
        start = next;
    }
    return text;
}

std::size_t IniText::findSection(std::string_view folded) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == LineKind::Section && lines_[i].folded == folded) {
            return i;
        }
    }
    return std::string::npos;
}

std::size_t IniText::sectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    // Any header ends the section, even one that repeats its name, so entries under a repeated
    // header are never reached. For the last section the result is lines_.size().
    while (i < lines_.size() && lines_[i].kind != LineKind::Section) {
        ++i;
    }
    return i;
}

std::size_t IniText::findEntry(std::size_t header, std::string_view folded) const {
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        if (lines_[i].kind == LineKind::Entry && lines_[i].folded == folded) {
            return i;
        }
    }
    return std::string::npos;
}

IniName::IniName(std::string_view utf8) : folded_(lookupName(utf8)) {}

std::optional<std::string> IniText::value(std::string_view section, std::string_view key) const {
    return value(IniName(section), IniName(key));
}

std::string IniText::getString(std::string_view section, std::string_view key,
                               std::string_view defaultValue) const {
    return getString(IniName(section), IniName(key), defaultValue);
}

int IniText::getInt(std::string_view section, std::string_view key, int defaultValue) const {
    return getInt(IniName(section), IniName(key), defaultValue);
}

std::optional<std::string> IniText::value(const IniName& section, const IniName& key) const {
    // A name that could not be converted has no folded form, and dereferencing it would be
    // undefined, so it counts as not found.
    if (!section.folded_ || !key.folded_) {
        return std::nullopt;
    }
    const std::size_t header = findSection(*section.folded_);
    if (header == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t entry = findEntry(header, *key.folded_);
    if (entry == std::string::npos) {
        return std::nullopt;
    }
    std::string_view v = lines_[entry].value;
    // Quotes come off before the cut at NUL. The other way round, a quoted value with a NUL inside
    // would lose its closing quote first and keep the opening one.
    if (isQuoted(v)) {
        v = v.substr(1, v.size() - 2);
    }
    // The Windows functions hand out C strings: a NUL byte ends the value.
    v = v.substr(0, v.find('\0'));
    return text::cp1252ToUtf8(v);
}

std::string IniText::getString(const IniName& section, const IniName& key,
                               std::string_view defaultValue) const {
    auto v = value(section, key);
    return v ? std::move(*v) : std::string(defaultValue);
}

int IniText::getInt(const IniName& section, const IniName& key, int defaultValue) const {
    const auto v = value(section, key);
    // A value written as "" is empty too once value() has removed the quotes, so it also gives the
    // default.
    if (!v || v->empty()) {
        return defaultValue;
    }
    std::size_t i = 0;
    // parseLine has already trimmed the value, so white space is left here mainly when it stood
    // inside quotes, as in " 42".
    while (i < v->size() && static_cast<unsigned char>((*v)[i]) <= ' ') {
        ++i;
    }
    bool minus = false;
    if (i < v->size() && ((*v)[i] == '+' || (*v)[i] == '-')) {
        minus = (*v)[i] == '-';
        ++i;
    }
    // Unsigned arithmetic wraps where a signed overflow would be undefined. For "-5" the total is
    // 5, 0 - 5 wraps to 4294967291, and the cast gives -5.
    std::uint32_t total = 0;
    for (; i < v->size() && (*v)[i] >= '0' && (*v)[i] <= '9'; ++i) {
        total = total * 10u + static_cast<std::uint32_t>((*v)[i] - '0');
    }
    if (minus) {
        total = 0u - total;
    }
    return static_cast<int>(total);
}

bool IniText::set(std::string_view section, std::string_view key, std::string_view value) {
    const auto sec = fileName1252(section);
    const auto k = fileName1252(key);
    const auto v = text::utf8ToCp1252(value);
    // Every check runs before the first change to lines_, so a false result leaves the text as it
    // was.
    if (!sec || !k || !v || hasLineBreakOrNul(*sec) || hasLineBreakOrNul(*k) ||
        hasLineBreakOrNul(*v)) {
        return false;
    }
    // Such a key would parse as something else: ";a" makes the line a comment, and "[a" with the
    // value "b]" gives "[a=b]", a section header.
    if (k->find('=') != std::string::npos || k->front() == '[' || k->front() == ';') {
        return false;
    }
    const std::string encoded = encodeValue(*v);
    const std::size_t header = findSection(text::lowerCp1252(*sec));
    if (header == std::string::npos) {
        // A blank line sets the new section apart, unless the text is empty or already ends in
        // one.
        if (!lines_.empty() && lines_.back().kind != LineKind::Blank) {
            lines_.push_back(parseLine(std::string()));
        }
        lines_.push_back(parseLine('[' + *sec + ']'));
        lines_.push_back(parseLine(*k + '=' + encoded));
        return true;
    }
    const std::size_t entry = findEntry(header, text::lowerCp1252(*k));
    // Only the first entry of the key is rewritten; later duplicates stay, since lookups never get
    // to them.
    if (entry != std::string::npos) {
        // The key keeps the spelling the file gave it.
        lines_[entry] = parseLine(lines_[entry].name + '=' + encoded);
        return true;
    }
    // A new key goes after the section's last entry, before the blank and comment lines that
    // usually introduce the next section.
    const std::size_t end = sectionEnd(header);
    // Without any entry the key goes right below the header. With the header at 4, entries at 5
    // and 6, a blank at 7 and the next header at 8, `at` ends as 7. Lines of kind Other count like
    // entries here.
    std::size_t at = header + 1;
    for (std::size_t i = header + 1; i < end; ++i) {
        if (lines_[i].kind == LineKind::Entry || lines_[i].kind == LineKind::Other) {
            at = i + 1;
        }
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), parseLine(*k + '=' + encoded));
    return true;
}

bool IniText::removeKey(std::string_view section, std::string_view key) {
    const auto sec = lookupName(section);
    const auto k = lookupName(key);
    if (!sec || !k) {
        return false;
    }
    const std::size_t header = findSection(*sec);
    if (header == std::string::npos) {
        return false;
    }
    bool removed = false;
    std::size_t end = sectionEnd(header);
    // Duplicates must go as well, or the next one would become the value lookups find. After an
    // erase the following line slides into slot i, so i stays and `end` shrinks by one.
    for (std::size_t i = header + 1; i < end;) {
        if (lines_[i].kind == LineKind::Entry && lines_[i].folded == *k) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
            --end;
            removed = true;
        } else {
            ++i;
        }
    }
    return removed;
}

bool IniText::removeSection(std::string_view section) {
    const auto sec = lookupName(section);
    if (!sec) {
        return false;
    }
    const std::size_t header = findSection(*sec);
    if (header == std::string::npos) {
        return false;
    }
    const std::size_t end = sectionEnd(header);
    // A section without entries loses just its header. Comments between entries go with them,
    // while the lines kept after the last entry now fall under the section before. A later section
    // of the same name becomes the one lookups find.
    std::size_t last = header + 1;
    for (std::size_t i = header + 1; i < end; ++i) {
        if (lines_[i].kind == LineKind::Entry || lines_[i].kind == LineKind::Other) {
            last = i + 1;
        }
    }
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(last));
    return true;
}

std::vector<std::string> IniText::sectionNames() const {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (const Line& line : lines_) {
        // Names that are empty or hold a NUL are skipped because lookupName turns them down, so no
        // lookup could reach them. For a repeated name the first spelling is returned.
        if (line.kind == LineKind::Section && !line.name.empty() &&
            line.name.find('\0') == std::string::npos && seen.insert(line.folded).second) {
            names.push_back(text::cp1252ToUtf8(line.name));
        }
    }
    return names;
}

std::vector<std::string> IniText::keyNames(std::string_view section) const {
    std::vector<std::string> names;
    const auto sec = lookupName(section);
    if (!sec) {
        return names;
    }
    const std::size_t header = findSection(*sec);
    if (header == std::string::npos) {
        return names;
    }
    std::unordered_set<std::string> seen;
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const Line& line = lines_[i];
        // No check for an empty name is needed, as parseLine never makes an Entry without a key.
        if (line.kind == LineKind::Entry && line.name.find('\0') == std::string::npos &&
            seen.insert(line.folded).second) {
            names.push_back(text::cp1252ToUtf8(line.name));
        }
    }
    return names;
}

std::string IniText::toBytes() const {
    std::size_t size = 0;
    for (const Line& line : lines_) {
        // The 2 is for CR LF, so the reserve is exact. The last line gets a line end too, even if
        // the text read had none there.
        size += line.raw.size() + 2;
    }
    std::string out;
    out.reserve(size);
    for (const Line& line : lines_) {
        out += line.raw;
        out += "\r\n";
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// IniFile

IniFile::IniFile(fs::path path) : path_(std::move(path)) {}

std::optional<IniText> IniFile::readForUpdate() const {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file that does not exist is an empty text, so that a first write can create it. Other
        // errors must stay distinct, or a writer would replace an existing file with nothing but
        // its new key.
        if (errno == ENOENT || errno == ENOTDIR) {
            return IniText{};
        }
        return std::nullopt;
    }
    struct stat st {};
    // Opening a directory for reading succeeds, so the file type is checked on the open
    // descriptor.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal can interrupt the read before any byte arrives; that is no failure, so it
            // is tried again.
            if (errno == EINTR) {
                continue;
            }
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return IniText::parse(bytes);
}

IniText IniFile::read() const {
    // Missing and unreadable look the same from here, so writing methods start from readForUpdate
    // instead.
    return readForUpdate().value_or(IniText{});
}

int IniFile::getInt(std::string_view section, std::string_view key, int defaultValue) const {
    return read().getInt(section, key, defaultValue);
}

std::string IniFile::getString(std::string_view section, std::string_view key,
                               std::string_view defaultValue) const {
    return read().getString(section, key, defaultValue);
}

bool IniFile::store(const IniText& text) const {
    // The fonts may be stored before the settings ever were, so a missing folder is created.
    return replaceFileAtomically(path_, text.toBytes(), true);
}

bool IniFile::writeInt(std::string_view section, std::string_view key, int value) {
    // getInt reads this decimal text back exactly, down to -2147483648, thanks to its wrapping
    // arithmetic.
    return writeString(section, key, std::to_string(value));
}

bool IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    auto text = readForUpdate();
    // The order matters: store runs only after set has succeeded, so a refused value leaves the
    // file alone.
    return text && text->set(section, key, value) && store(*text);
}

bool IniFile::writeStrings(std::span<const IniEntry> entries) {
    auto text = readForUpdate();
    if (!text) {
        return false;
    }
    for (const IniEntry& entry : entries) {
        // Changes go to the copy in memory, so returning here drops the earlier ones too. When a
        // key occurs twice in `entries`, the later value stands.
        if (!text->set(entry.section, entry.key, entry.value)) {
            return false;
        }
    }
    return store(*text);
}

bool IniFile::removeKey(std::string_view section, std::string_view key) {
    auto text = readForUpdate();
    // For a missing file the text is empty, removeKey finds nothing and store is not reached, so
    // no file is created.
    return text && text->removeKey(section, key) && store(*text);
}

bool IniFile::removeSection(std::string_view section) {
    auto text = readForUpdate();
    return text && text->removeSection(section) && store(*text);
}

} // namespace zelvo::data
