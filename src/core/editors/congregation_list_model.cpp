#include "editors/congregation_list_model.hpp"

#include <algorithm>

#include "data/czv_doc.hpp"
#include "editors/search_words.hpp"
#include "text/cp1252.hpp"
#include "text/utf8.hpp"

namespace zelvo::editors {
namespace {

// Letters of code page 1252: A-Z, a-z, Š Œ Ž š œ ž Ÿ ª µ º and À-ÿ without × and ÷.
bool isLetter(std::string_view character) {
    const std::string b = text::utf8ToCp1252Lossy(character);
    // Both counts must be one: this turns away empty input before b[0] is read, and longer texts
    // as well.
    if (b.size() != 1 || text::utf8Length(character) != 1) {
        return false;
    }
    // Plain char may be signed, and letters from 0x80 up would then compare as negative numbers.
    const auto c = static_cast<unsigned char>(b[0]);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        return true;
    }
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xB5:
    case 0xBA:
        return true;
    default:
        return c >= 0xC0 && c != 0xD7 && c != 0xF7;
    }
}

constexpr std::size_t kPhone1Offset = 132;
constexpr std::size_t kPhone2Offset = 148;
constexpr std::size_t kPhoneSize = 16;
constexpr std::size_t kKeyOffset = 174;

} // namespace

CongregationListModel::CongregationListModel(data::CZvDoc& doc, bool choiceMode,
                                             std::uint16_t currentKey)
    : doc_(doc), choice_(choiceMode) {
    refillFromTable();
    const int row = choice_ ? rowOfKey(currentKey) : -1;
    selected_ = row >= 0 ? row : (rows_.empty() ? -1 : 0);
}

const std::string& CongregationListModel::title() {
    static const std::string s = "Versammlung auswählen ";
    return s;
}

const std::string& CongregationListModel::editText() const {
    static const std::string edit = "Bearbeiten";
    static const std::string ok = "OK";
    return choice_ ? ok : edit;
}

const std::string& CongregationListModel::addText() {
    static const std::string s = "Versammlung hinzufügen";
    return s;
}

const std::string& CongregationListModel::closeText() {
    static const std::string s = "Schliessen";
    return s;
}

const std::string& CongregationListModel::searchLabel() {
    static const std::string s = "Suchen:";
    return s;
}

void CongregationListModel::refillFromTable() {
    const auto& table = doc_.congregations();
    // The phones live only in the records: one read of the file for the whole table.
    const auto file = doc_.files().readAll(data::CongregationTable::fileName());
    haystacks_.clear();
    haystacks_.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& e = table.at(i);
        std::string h = foldedName(e.name);
        const std::size_t at = static_cast<std::size_t>(e.slot) * data::CongregationRecord::kSize;
        if (file && at + data::CongregationRecord::kSize <= file->size() &&
            static_cast<std::uint16_t>((*file)[at + kKeyOffset] |
                                       ((*file)[at + kKeyOffset + 1] << 8)) == e.key) {
            h += '\n';
            h += text::lowerCp1252(recordText(*file, at + kPhone1Offset, kPhoneSize));
            h += '\n';
            h += text::lowerCp1252(recordText(*file, at + kPhone2Offset, kPhoneSize));
        }
        haystacks_.push_back(std::move(h));
    }
    fill();
}

void CongregationListModel::fill() {
    rows_.clear();
    indexes_.clear();
    keys_.clear();
    const auto& table = doc_.congregations();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string& name = table.at(i).name;
        const bool keep = i < haystacks_.size() && holdsEveryWord(haystacks_[i], words_);
        if (!keep) {
            continue;
        }
        rows_.push_back(name);
        indexes_.push_back(i);
        keys_.push_back(table.at(i).key);
    }
}

int CongregationListModel::rowOfKey(std::uint16_t key) const {
    // 0 stands for no congregation, so it is not searched for.
    if (key == 0) {
        return -1;
    }
    for (std::size_t r = 0; r < keys_.size(); ++r) {
        if (keys_[r] == key) {
            return static_cast<int>(r);
        }
    }
    return -1;
}

void CongregationListModel::select(int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < rows_.size()) {
        selected_ = row;
    }
}

bool CongregationListModel::focusOnAdd() const {
    return doc_.congregations().empty();
}

void CongregationListModel::setSearchText(std::string text) {
    const std::uint16_t before = selectedKey();
    search_ = std::string(text::utf8Prefix(text, kSearchLimit));
    words_ = searchWords(search_);
    fill();
    const int row = rowOfKey(before);
    selected_ = row >= 0 ? row : (rows_.empty() ? -1 : 0);
}

void CongregationListModel::typeAhead(std::string_view character) {
    if (!isLetter(character)) {
        return;
    }
    // Gives the first match in list order, or -1.
    const auto findStart = [this](const std::string& prefix) {
        const std::string folded = foldedName(prefix);
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            if (foldedName(rows_[r]).starts_with(folded)) {
                return static_cast<int>(r);
            }
        }
        return -1;
    };
    // With the rows "Berlin" and "Bonn", "b" selects row 0 and "o" then makes "bo", row 1. Another
    // "b" makes "bob", which nothing begins with, so the search restarts with "b" alone and
    // returns to row 0.
    typed_ += character;
    // The letter that passes the limit is dropped with the rest, and the selection stays.
    if (text::utf8Length(typed_) > kTypeAheadLimit) {
        typed_.clear();
        return;
    }
    int row = findStart(typed_);
    if (row < 0) {
        typed_ = std::string(character);
        row = findStart(typed_);
        // Not even the single letter fits, so the next one starts from nothing; the selection
        // stays.
        if (row < 0) {
            typed_.clear();
        }
    }
    if (row >= 0) {
        selected_ = row;
    }
}

CongregationListModel::Step CongregationListModel::activate() const {
    if (choice_) {
        return selected_ >= 0 ? Step::Choose : Step::Nothing;
    }
    // Asks the table and not the rows: an empty table leads to adding a congregation, while a
    // search without hits leads to nothing.
    if (doc_.congregations().empty()) {
        return Step::EditNew;
    }
    return selected_ >= 0 ? Step::EditSelected : Step::Nothing;
}

std::uint16_t CongregationListModel::selectedKey() const {
    // The upper bound matters too, since neighbour() can refill with fewer rows and leave
    // selected_ as it was.
    if (selected_ < 0 || static_cast<std::size_t>(selected_) >= keys_.size()) {
        return 0;
    }
    return keys_[static_cast<std::size_t>(selected_)];
}

std::optional<std::size_t> CongregationListModel::selectedIndex() const {
    if (selected_ < 0 || static_cast<std::size_t>(selected_) >= indexes_.size()) {
        return std::nullopt;
    }
    return indexes_[static_cast<std::size_t>(selected_)];
}

void CongregationListModel::afterEditor(bool stored, std::uint16_t storedKey) {
    const std::uint16_t before = selectedKey();
    const int previous = selected_;
    refillFromTable();
    if (!stored) {
        const int row = rowOfKey(before);
        selected_ = row >= 0 ? row : (rows_.empty() ? -1 : 0);
        return;
    }
    int row = rowOfKey(storedKey);
    if (row < 0) {
        // The position stays while it is still inside the list, as after a deletion.
        row = previous >= 0 && static_cast<std::size_t>(previous) + 1 < rows_.size() ? previous : 0;
    }
    selected_ = rows_.empty() ? -1 : row;
}

std::uint16_t CongregationListModel::neighbour(std::uint16_t key, int step) {
    refillFromTable();
    if (rows_.empty()) {
        return 0;
    }
    const auto n = static_cast<int>(rows_.size());
    int row = rowOfKey(key);
    if (row < 0) {
        row = 0;
    } else {
        row = ((row + step) % n + n) % n;
    }
    return keys_[static_cast<std::size_t>(row)];
}

} // namespace zelvo::editors
