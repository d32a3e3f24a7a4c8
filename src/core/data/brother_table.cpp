#include "data/brother_table.hpp"

#include <algorithm>

#include "data/data_files.hpp"
#include "data/name_match.hpp"
#include "data/name_taken.hpp"
#include "text/cp1252.hpp"
#include "text/name_compare.hpp"
#include "text/strings.hpp"

namespace zelvo::data {
namespace {

constexpr int kFileNameId = 1244;

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::size_t trimmedLength(std::string_view s) {
    return text::utf8Length(trimmed(s));
}

} // namespace

const std::string& BrotherTable::fileName() {
    return text::str(kFileNameId);
}

std::size_t BrotherTable::capacityFor(std::uintmax_t fileSize) {
    return static_cast<std::size_t>(fileSize / SpeakerRecord::kSize) + kSpareEntries;
}

BrotherTable::BrotherTable(DataFiles& files) : files_(&files), contacts_(files) {}

void BrotherTable::load(std::size_t capacity, const text::NameCollation& collation,
                        LoadReport* report) {
    release();
    capacity_ = capacity;
    {
        LoadRecorder rec(report, fileName());
        slotCount_ =
            loadSlotTable<SpeakerRecord>(*files_, fileName(), kLayout, capacity_, rec,
                                         [&](std::uint16_t slot, const SpeakerRecord& record) {
                                             entries_.emplace_back();
                                             fillEntry(entries_.size() - 1, slot, record);
                                         });
    }
    if (entries_.size() > 1) {
        sort(collation);
    }
    contacts_.load(report);
}

void BrotherTable::release() {
    entries_.clear();
    entries_.shrink_to_fit();
    home_.clear();
    slotCount_ = 0;
    contacts_.release();
}

StoredRecord<SpeakerRecord> BrotherTable::readRecord(std::size_t index) const {
    if (index >= entries_.size()) {
        return {};
    }
    const auto& e = entries_[index];
    return readStoredRecord<SpeakerRecord>(*files_, fileName(), kLayout, e.slot, e.key);
}

bool BrotherTable::writeRecord(std::uint16_t slot, const SpeakerRecord& record) {
    return writeSlot(*files_, fileName(), kLayout, slot, record.toBytes());
}

void BrotherTable::fillEntry(std::size_t index, std::uint16_t slot, const SpeakerRecord& record) {
    auto& e = entries_.at(index);
    e.firstName = record.firstName;
    e.lastName = record.lastName;
    e.talks = record.talks;
    e.key = record.key;
    e.congregationKey = record.congregationKey;
    e.slot = slot;
    e.contactSlot = record.contactSlot;
    const auto fromRecord = static_cast<std::uint8_t>(
        ((record.status & kStatusAppointmentMask) << 3) | (record.status & kStatusSuspended));
    e.flags = static_cast<std::uint8_t>((e.flags & ~kBrotherRecordFlags) | fromRecord);
}

std::uint16_t BrotherTable::freeSlot() const {
    return freeSlotIn(*files_, fileName(), kLayout, slotCount_, [this](std::uint16_t s) {
        return std::any_of(entries_.begin(), entries_.end(),
                           [s](const BrotherEntry& e) { return e.key == s || e.slot == s; });
    });
}

std::uint16_t BrotherTable::add(SpeakerRecord& record, ContactRecord contact) {
    if (full()) {
        return 0;
    }
    const std::uint16_t slot = freeSlot();
    if (slot == 0) {
        return 0;
    }
    record.key = slot;
    record.contactSlot = 0;
    if (contact.needed()) {
        contact.key = slot;
        record.contactSlot = contacts_.allocate(contact);
    }
    // A failed write keeps the brother in memory; the message has told the user.
    writeRecord(slot, record);
    slotCount_ = std::max<std::size_t>(slotCount_, std::size_t{slot} + 1);
    entries_.emplace_back();
    fillEntry(entries_.size() - 1, slot, record);
    return slot;
}

std::uint16_t BrotherTable::update(std::size_t index, SpeakerRecord& record,
                                   ContactRecord contact) {
    const auto stored = readRecord(index);
    if (!stored.matches()) {
        return add(record, contact);
    }
    record.key = stored.record.key;
    record.contactSlot = stored.record.contactSlot;
    if (contact.needed()) {
        contact.key = record.key;
        record.contactSlot = contacts_.store(record.contactSlot, contact);
    } else {
        // The old contact record stays in "xtend.dat"; nothing refers to it any more.
        record.contactSlot = 0;
    }
    writeRecord(stored.slot, record);
    fillEntry(index, stored.slot, record);
    return record.key;
}

void BrotherTable::storeEdited(std::size_t index, SpeakerRecord& record, ContactRecord contact) {
    if (index >= entries_.size()) {
        return;
    }
    const auto& e = entries_[index];
    record.key = e.key;
    if (contact.needed()) {
        contact.key = e.key;
        record.contactSlot = contacts_.store(record.contactSlot, contact);
    } else {
        if (record.contactSlot != 0) {
            contacts_.free(record.contactSlot, e.key);
        }
        record.contactSlot = 0;
    }
    const std::uint16_t slot = e.slot;
    writeRecord(slot, record);
    fillEntry(index, slot, record);
}

void BrotherTable::remove(std::size_t index) {
    if (index >= entries_.size()) {
        return;
    }
    const std::uint16_t key = entries_[index].key;
    writeRecord(entries_[index].slot, SpeakerRecord{});
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    home_.removeKey(key);
    home_.brotherRemoved(index);
}

std::string BrotherTable::sortName(std::size_t index) const {
    return displayName(index, !firstNameFirst_);
}

void BrotherTable::sort(const text::NameCollation& collation) {
    const bool lastFirst = !firstNameFirst_;
    const auto nameOf = [lastFirst](const BrotherEntry& e) {
        return lastFirst ? e.lastName + ", " + e.firstName : e.firstName + " " + e.lastName;
    };
    // The names are built once, not at every comparison.
    std::vector<std::pair<std::string, BrotherEntry>> keyed;
    keyed.reserve(entries_.size());
    for (auto& e : entries_) {
        keyed.emplace_back(nameOf(e), std::move(e));
    }
    text::sortByName(
        keyed.begin(), keyed.end(),
        [](const std::pair<std::string, BrotherEntry>& p) -> const std::string& { return p.first; },
        collation);
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        entries_[i] = std::move(keyed[i].second);
    }
    home_.reindex([this](std::uint16_t key) { return findByKey(key); }, kNotFound);
}

std::uint16_t BrotherTable::findByKey(std::uint32_t key) const {
    if (key == 0) {
        return kNotFound;
    }
    for (std::size_t i = 0; i < entries_.size() && i < kNotFound; ++i) {
        if (entries_[i].key == key) {
            return static_cast<std::uint16_t>(i);
        }
    }
    return kNotFound;
}

int BrotherTable::findByName(std::string_view name, bool confirm, int excludedIndex,
                             platform::Prompt* prompt) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!confirm && static_cast<int>(i) == excludedIndex) {
            continue;
        }
        const std::string shown = displayName(i, false);
        if (!sameNameIgnoringCase(shown, name)) {
            continue;
        }
        const int found = static_cast<int>(i) + 1;
        if (excludedIndex == kLookupOnly) {
            return found;
        }
        return confirmNameTaken(prompt, shown, confirm) ? found : -1;
    }
    return 0;
}

int BrotherTable::findBySortedName(std::string_view text) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (displayName(i, true) == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string BrotherTable::displayName(std::size_t index, bool lastFirst) const {
    if (index >= entries_.size()) {
        return {};
    }
    const auto& e = entries_[index];
    return lastFirst ? e.lastName + ", " + e.firstName : e.firstName + " " + e.lastName;
}

std::string BrotherTable::displayNameOfKey(std::uint32_t key, bool lastFirst) const {
    const std::uint16_t index = findByKey(key);
    return index == kNotFound ? std::string() : displayName(index, lastFirst);
}

std::string BrotherTable::phone(std::uint32_t key) const {
    const std::uint16_t index = findByKey(key);
    if (index == kNotFound) {
        return {};
    }
    const auto stored = readRecord(index);
    return stored.matches() ? stored.record.phone : std::string();
}

AddressLines BrotherTable::addressLines(std::size_t index) const {
    AddressLines out;
    const auto stored = readRecord(index);
    if (!stored.matches()) {
        return out;
    }
    if (trimmedLength(stored.record.address1) >= 4) {
        out.lines[0] = stored.record.address1;
        ++out.count;
    }
    if (trimmedLength(stored.record.address2) >= 4) {
        out.lines[1] = stored.record.address2;
        ++out.count;
    }
    return out;
}

AddressLines BrotherTable::addressLinesOfKey(std::uint32_t key) const {
    const std::uint16_t index = findByKey(key);
    return index == kNotFound ? AddressLines{} : addressLines(index);
}

ContactLines BrotherTable::contactLines(std::size_t index) const {
    ContactLines out;
    const auto stored = readRecord(index);
    if (!stored.matches()) {
        return out;
    }
    std::size_t next = 0;
    const auto give = [&](const std::string& text) {
        out.lines[next++] = text;
        ++out.count;
    };
    if (trimmedLength(stored.record.phone) >= 6) {
        give(stored.record.phone);
    }
    const auto contact = contacts_.read(stored.record.contactSlot, stored.record.key);
    if (!contact) {
        return out;
    }
    if (trimmedLength(contact->businessPhone) > 5) {
        give(contact->businessPhone);
    }
    if (trimmedLength(contact->mobile) > 5) {
        give(contact->mobile);
    }
    if (trimmedLength(contact->email) > 6) {
        out.lines[3] = contact->email;
        ++out.count;
    }
    return out;
}

ContactLines BrotherTable::contactLinesOfKey(std::uint32_t key) const {
    const std::uint16_t index = findByKey(key);
    return index == kNotFound ? ContactLines{} : contactLines(index);
}

bool BrotherTable::suspended(std::uint32_t key) const {
    const std::uint16_t index = findByKey(key);
    return index != kNotFound && (entries_[index].flags & kBrotherSuspended) != 0;
}

std::uint16_t BrotherTable::keyAt(std::size_t index) const {
    return index < entries_.size() ? entries_[index].key : 0;
}

bool BrotherTable::hasTalk(std::size_t index, int talk) const {
    if (index >= entries_.size()) {
        return false;
    }
    return talk == 0 ? entries_[index].talks.any() : entries_[index].talks.test(talk);
}

std::size_t BrotherTable::countInCongregation(std::uint32_t congregationKey) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [congregationKey](const BrotherEntry& e) {
            return e.congregationKey == congregationKey;
        }));
}

std::size_t BrotherTable::countWithTalk(std::uint32_t congregationKey, int talk) const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].congregationKey == congregationKey && hasTalk(i, talk)) {
            ++n;
        }
    }
    return n;
}

void BrotherTable::buildHomeList(std::uint32_t ownKey) {
    home_.clear();
    for (std::size_t i = 0; i < entries_.size() && i < kNotFound; ++i) {
        if (entries_[i].congregationKey == ownKey &&
            !home_.append({entries_[i].key, static_cast<std::uint16_t>(i), 0})) {
            break;
        }
    }
    const auto bytes = files_->readAll(fileName());
    if (!bytes) {
        return;
    }
    for (std::size_t p = 0; p < home_.size(); ++p) {
        auto& h = home_.at(p);
        const auto& e = entries_[h.index];
        const auto record = SpeakerRecord::fromBytes(recordAt(*bytes, kLayout, e.slot));
        if (record.key == e.key) {
            h.duties = record.duties;
        }
    }
}

bool BrotherTable::writeDutyBits() {
    for (std::size_t p = 0; p < home_.size(); ++p) {
        const auto& h = home_.at(p);
        auto stored = readRecord(h.index);
        if (!stored.matches() || stored.record.key != h.key) {
            continue;
        }
        stored.record.duties = static_cast<std::uint8_t>(h.duties & 0xFF);
        if (!writeRecord(stored.slot, stored.record)) {
            return false;
        }
    }
    return true;
}

bool BrotherTable::givesOutsideTalks(std::size_t index) const {
    if (index >= entries_.size() || (entries_[index].flags & kBrotherSuspended) != 0) {
        return false;
    }
    const int position = home_.find(entries_[index].key);
    return position != 0 &&
           (home_.at(static_cast<std::size_t>(position - 1)).duties & kDutyOutgoing) != 0;
}

} // namespace zelvo::data
