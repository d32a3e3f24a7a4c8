#include "data/brother_table.hpp"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string_view>

#include "data/data_files.hpp"
#include "data/name_match.hpp"
#include "data/name_taken.hpp"
#include "text/cp1252.hpp"
#include "text/name_compare.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::data {
namespace {

constexpr int kFileNameId = 1244;

// The length limits for address and contact lines apply to trimmed text, so a field of blanks
// counts as empty.
std::size_t trimmedLength(std::string_view s) {
    return text::utf8Length(text::trimmed(s, " \t\r\n"));
}

} // namespace

const std::string& BrotherTable::fileName() {
    return text::str(kFileNameId);
}

std::size_t BrotherTable::capacityFor(std::uintmax_t fileSize) {
    // The division drops an incomplete record at the end of the file. With 256-byte records, 25600
    // bytes give 100 + 305 = 405 entries.
    return static_cast<std::size_t>(fileSize / SpeakerRecord::kSize) + kSpareEntries;
}

BrotherTable::BrotherTable(DataFiles& files) : files_(&files), contacts_(files) {}

void BrotherTable::load(std::size_t capacity, const text::NameCollation& collation,
                        LoadReport* report) {
    release();
    capacity_ = capacity;
    {
        // The inner scope ends the recorder's life before contacts_.load is handed the same
        // report.
        LoadRecorder rec(report, fileName());
        slotCount_ = loadSlotTable<SpeakerTableFields>(
            *files_, fileName(), kLayout, capacity_, rec,
            [&](std::uint16_t slot, const SpeakerTableFields& record) {
                // fillEntry only writes into an existing entry, so an empty one is appended first.
                entries_.emplace_back();
                fillEntry(entries_.size() - 1, slot, record);
            });
    }
    if (entries_.size() > 1) {
        sort(collation);
    }
    contacts_.load(report);
}

// The capacity and the chosen name order survive a release; everything read from the files is
// dropped.
void BrotherTable::release() {
    entries_.clear();
    entries_.shrink_to_fit();
    indexOfKey_.release();
    memberStart_.clear();
    memberStart_.shrink_to_fit();
    members_.clear();
    members_.shrink_to_fit();
    membersValid_ = false;
    home_.clear();
    slotCount_ = 0;
    contacts_.release();
}

StoredRecord<SpeakerRecord> BrotherTable::readRecord(std::size_t index) const {
    if (index >= entries_.size()) {
        return {};
    }
    const auto& e = entries_[index];
    // The entry's key goes along so that the record in the slot can be compared with the brother
    // expected there. Each caller here tests matches() before using the record.
    return readStoredRecord<SpeakerRecord>(*files_, fileName(), kLayout, e.slot, e.key);
}

bool BrotherTable::writeRecord(std::uint16_t slot, const SpeakerRecord& record) {
    return writeSlot(*files_, fileName(), kLayout, slot, record.toBytes());
}

template <class Fields>
void BrotherTable::fillFields(std::size_t index, std::uint16_t slot, const Fields& record) {
    auto& e = entries_.at(index);
    // The old key must be saved before it is overwritten: keyChanged, called once the entry holds
    // the new one, needs both to correct the index.
    const std::uint16_t oldKey = e.key;
    membersValid_ = false;
    e.firstName = record.firstName;
    e.lastName = record.lastName;
    e.talks = record.talks;
    e.key = record.key;
    e.congregationKey = record.congregationKey;
    e.slot = slot;
    e.contactSlot = record.contactSlot;
    // Shifting the appointment by 3 turns 1 into kBrotherServant (0x08) and 2 into kBrotherElder
    // (0x10); the suspended bit keeps its place. Bits outside kBrotherRecordFlags survive a
    // refill, so flags of 0x11 with a new appointment of 1 and no suspension become 0x09.
    const auto fromRecord = static_cast<std::uint8_t>(
        ((record.status & kStatusAppointmentMask) << 3) | (record.status & kStatusSuspended));
    e.flags = static_cast<std::uint8_t>((e.flags & ~kBrotherRecordFlags) | fromRecord);
    indexOfKey_.keyChanged(entries_, index, oldKey);
}

void BrotherTable::fillEntry(std::size_t index, std::uint16_t slot, const SpeakerRecord& record) {
    fillFields(index, slot, record);
}

void BrotherTable::fillEntry(std::size_t index, std::uint16_t slot,
                             const SpeakerTableFields& fields) {
    fillFields(index, slot, fields);
}

std::vector<std::uint16_t> BrotherTable::freeSlots(std::size_t count) const {
    // Every key and slot in use, marked once, so that each candidate slot costs one look.
    std::vector<bool> taken(std::size_t{0xFFFF} + 1, false);
    for (const auto& e : entries_) {
        taken[e.key] = true;
        taken[e.slot] = true;
    }
    return freeSlotsIn(
        *files_, fileName(), kLayout, slotCount_, [&taken](std::uint16_t s) { return taken[s]; },
        count);
}

std::uint16_t BrotherTable::add(SpeakerRecord& record, ContactRecord contact) {
    if (full()) {
        return 0;
    }
    const auto slots = freeSlots(1);
    return slots.empty() ? 0 : addAt(slots.front(), record, std::move(contact));
}

std::uint16_t BrotherTable::addAt(std::uint16_t slot, SpeakerRecord& record,
                                  ContactRecord contact) {
    if (full() || slot == 0 || findByKey(slot) != kNotFound) {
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
    // On a mismatch the slot may hold somebody else's record, so it is not overwritten. add then
    // appends a new entry and leaves the one at `index` as it was.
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

// Unlike update, this does not read the stored record back: key and slot come from the entry,
// while the contact slot comes from the caller's record, which must therefore already hold the
// current one.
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
    // The key is copied first because the home list still needs it after the entry is gone.
    // Erasing shifts all later entries down by one, hence the full index rebuild and the call to
    // brotherRemoved for the indexes kept in the home list.
    const std::uint16_t key = entries_[index].key;
    writeRecord(entries_[index].slot, SpeakerRecord{});
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    indexOfKey_.rebuild(entries_);
    membersValid_ = false;
    home_.removeKey(key);
    home_.brotherRemoved(index);
}

std::string BrotherTable::sortName(std::size_t index) const {
    return displayName(index, !firstNameFirst_);
}

void BrotherTable::sort(const text::NameCollation& collation) {
    const bool lastFirst = !firstNameFirst_;
    // The order of the program's name sort, stable by the collation's sort key, worked out on
    // small records: the keys lie in one buffer, their first sixteen bytes at hand (big-endian,
    // zero-padded, so that they compare as the keys do), so that most comparisons touch
    // nothing else; equal keys keep their table order through the index. Each entry then
    // moves once into its place.
    struct Keyed {
        // Bytes 0 to 7 and 8 to 15 of the key are held as numbers. The full key is found by offset
        // rather than by pointer, since the shared buffer may move as it grows; `index` is the
        // entry's place before the sort.
        std::uint64_t prefix;
        std::uint64_t prefix2;
        std::uint32_t offset;
        std::uint32_t length;
        std::uint32_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries_.size());
    std::string keys;
    keys.reserve(entries_.size() * 32);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const auto& e = entries_[i];
        const std::size_t offset = keys.size();
        collation.appendSortKey(lastFirst ? e.lastName : e.firstName, lastFirst ? ", " : " ",
                                lastFirst ? e.firstName : e.lastName, keys);
        // This view is valid only until the next key is appended, so it is not kept beyond this
        // round.
        const std::string_view key = std::string_view(keys).substr(offset);
        // The first sixteen bytes, zero-padded, as two big-endian numbers.
        unsigned char head[16] = {};
        std::memcpy(head, key.data(), std::min(key.size(), sizeof head));
        const auto bytesAt = [&head](std::size_t from) {
            std::uint64_t v = 0;
            for (std::size_t b = from; b < from + 8; ++b) {
                // The first byte ends up highest: bytes 01 02 followed by zeros give
                // 0x0102000000000000, so comparing numbers equals comparing bytes from the left.
                v = v << 8 | head[b];
            }
            return v;
        };
        keyed.push_back({bytesAt(0), bytesAt(8), static_cast<std::uint32_t>(offset),
                         static_cast<std::uint32_t>(key.size()), static_cast<std::uint32_t>(i)});
    }
    const std::string_view all(keys);
    const auto before = [all](const Keyed& a, const Keyed& b) {
        if (a.prefix != b.prefix) {
            return a.prefix < b.prefix;
        }
        if (a.prefix2 != b.prefix2) {
            return a.prefix2 < b.prefix2;
        }
        // The first sixteen bytes are equal. When either key ends within them, it is the
        // other's beginning (or both are the same key), and the shorter sorts first.
        if (a.length <= 16 || b.length <= 16) {
            // Padding can hide a difference in length: the keys 01 02 and 01 02 00 have equal
            // prefixes, and the two-byte key goes first.
            return a.length != b.length ? a.length < b.length : a.index < b.index;
        }
        // Both keys are longer than sixteen bytes here, so the substrings exist. string_view
        // compares chars as unsigned, in agreement with the numeric prefixes.
        const int c = all.substr(a.offset + 16, a.length - 16)
                          .compare(all.substr(b.offset + 16, b.length - 16));
        return c != 0 ? c < 0 : a.index < b.index;
    };
    // Dealt first by the keys' first two bytes, in table order, into runs that are then
    // sorted each on its own: a whole sort would spend its first levels of comparisons on
    // what one counting pass settles, and each run is small enough to stay in the cache.
    constexpr std::size_t kBuckets = std::size_t{1} << 16;
    // Counts are stored one place up so that the running sum turns them into starts. With two keys
    // in bucket 5 and one in bucket 9, bucketStart[5] is 0 and bucketStart[9] is 2, the end of
    // bucket 9 being 3.
    std::vector<std::uint32_t> bucketStart(kBuckets + 1, 0);
    for (const Keyed& k : keyed) {
        ++bucketStart[(k.prefix >> 48) + 1];
    }
    for (std::size_t b = 1; b <= kBuckets; ++b) {
        bucketStart[b] += bucketStart[b - 1];
    }
    std::vector<Keyed> dealt(keyed.size());
    {
        // The write positions advance in a copy, because the sorting loop below still needs the
        // original starts.
        std::vector<std::uint32_t> next(bucketStart.begin(), bucketStart.end() - 1);
        for (const Keyed& k : keyed) {
            dealt[next[k.prefix >> 48]++] = k;
        }
    }
    for (std::size_t b = 0; b < kBuckets; ++b) {
        if (bucketStart[b + 1] - bucketStart[b] > 1) {
            // std::sort is not stable by itself; the comparison's last resort, the old index,
            // makes the result so.
            std::sort(dealt.begin() + bucketStart[b], dealt.begin() + bucketStart[b + 1], before);
        }
    }
    keyed = std::move(dealt);
    // Gathered into a new table: the reads of the old places do not wait for one another, as
    // they would when following the cycles of the permutation in place, and each is asked for
    // a few entries ahead of its move.
    std::vector<BrotherEntry> sorted;
    // Reserving the old capacity keeps the room for later additions that the previous table had.
    sorted.reserve(entries_.capacity());
    constexpr std::size_t kAhead = 32;
    for (std::size_t j = 0; j < keyed.size(); ++j) {
        if (j + kAhead < keyed.size()) {
            const auto* ahead = reinterpret_cast<const char*>(&entries_[keyed[j + kAhead].index]);
            __builtin_prefetch(ahead);
            // An entry may reach across cache lines, so its last byte is requested as well as its
            // first.
            __builtin_prefetch(ahead + sizeof(BrotherEntry) - 1);
        }
        sorted.push_back(std::move(entries_[keyed[j].index]));
    }
    // The order matters from here: reindex looks up places through findByKey, which needs both the
    // sorted entries and the rebuilt index.
    entries_ = std::move(sorted);
    indexOfKey_.rebuild(entries_);
    membersValid_ = false;
    home_.reindex([this](std::uint16_t key) { return findByKey(key); }, kNotFound);
}

std::uint16_t BrotherTable::findByKey(std::uint32_t key) const {
    const std::uint16_t index = indexOfKey_.find(key);
    if (index == kNotFound || (index < entries_.size() && entries_[index].key == key)) {
        return index;
    }
    // Only a key changed behind the table's back gets here. The tests stop on it; a user's
    // program still finds the first entry that has the key.
    assert(!"the key index has fallen behind the entries");
    // The bound keeps the result within 16 bits and distinct from kNotFound.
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
        // With `confirm` set, the excluded entry takes part in the search as well.
        if (!confirm && static_cast<int>(i) == excludedIndex) {
            continue;
        }
        const std::string shown = displayName(i, false);
        if (!sameNameIgnoringCase(shown, name)) {
            continue;
        }
        // Returning the index plus one leaves 0 for "none": a match at index 4 gives 5. The first
        // match decides, and a refusal ends the search with -1 without looking for further
        // brothers of that name.
        const int found = static_cast<int>(i) + 1;
        if (excludedIndex == kLookupOnly) {
            return found;
        }
        return confirmNameTaken(prompt, shown, confirm) ? found : -1;
    }
    return 0;
}

// Here the result is the plain index, not index plus one as in findByName, and upper and lower
// case must agree.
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
    // Each line keeps its own place: if only the second address is long enough, lines[0] stays
    // empty, lines[1] is filled and count is 1. The count is therefore no bound for a loop over
    // the lines.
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
    // `next` moves only for the numbers, while count includes the e-mail. With a mobile and an
    // e-mail alone, they stand in lines[0] and lines[3] and count is 2.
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

// The lists are built on the first request after a change and kept in mutable members. The
// returned span points into members_, so it must not be used after the table changes.
std::span<const std::uint32_t> BrotherTable::membersOf(std::uint32_t congregationKey) const {
    if (congregationKey > 0xFFFF) {
        return {};
    }
    if (!membersValid_) {
        // A counting sort of the entry indexes by congregation, which keeps table order.
        memberStart_.assign(std::size_t{0xFFFF} + 2, 0);
        for (const auto& e : entries_) {
            ++memberStart_[std::size_t{e.congregationKey} + 1];
        }
        for (std::size_t k = 1; k < memberStart_.size(); ++k) {
            memberStart_[k] += memberStart_[k - 1];
        }
        members_.resize(entries_.size());
        // `next` holds the place for each congregation's next member, leaving memberStart_ intact
        // for the lookup below.
        std::vector<std::uint32_t> next(memberStart_.begin(), memberStart_.end() - 1);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            members_[next[entries_[i].congregationKey]++] = static_cast<std::uint32_t>(i);
        }
        membersValid_ = true;
    }
    // memberStart_ has one element more than there are possible keys, so that even key 0xFFFF
    // finds its end at the following element.
    const std::uint32_t begin = memberStart_[congregationKey];
    const std::uint32_t end = memberStart_[congregationKey + 1];
    return std::span<const std::uint32_t>(members_).subspan(begin, end - begin);
}

std::size_t BrotherTable::countInCongregation(std::uint32_t congregationKey) const {
    return membersOf(congregationKey).size();
}

std::size_t BrotherTable::countWithTalk(std::uint32_t congregationKey, int talk) const {
    std::size_t n = 0;
    for (const std::uint32_t i : membersOf(congregationKey)) {
        // Only a congregation changed behind the table's back makes a member a stranger.
        assert(entries_[i].congregationKey == congregationKey);
        if (hasTalk(i, talk)) {
            ++n;
        }
    }
    return n;
}

void BrotherTable::setCongregationKey(std::size_t index, std::uint16_t congregationKey) {
    if (index >= entries_.size()) {
        return;
    }
    entries_[index].congregationKey = congregationKey;
    // The lists are only marked stale, so moving many brothers costs a single rebuild at the next
    // count. The home list does not follow; it takes another buildHomeList.
    membersValid_ = false;
}

void BrotherTable::buildHomeList(std::uint32_t ownKey) {
    home_.clear();
    // The bound makes each index fit the 16 bits it has in the home list. Duties start at 0 and
    // stay so wherever no matching record can be read below.
    for (std::size_t i = 0; i < entries_.size() && i < kNotFound; ++i) {
        if (entries_[i].congregationKey == ownKey &&
            !home_.append({entries_[i].key, static_cast<std::uint16_t>(i), 0})) {
            break;
        }
    }
    if (home_.size() == 0) {
        return;
    }
    // Only the home brothers' records are read: in runs of neighbouring slots, so that a list
    // spread over a large file costs a few small reads, not the whole file.
    std::vector<std::size_t> positions(home_.size());
    // The positions are sorted by slot in place of the home list, which has to remain in table
    // order.
    for (std::size_t p = 0; p < positions.size(); ++p) {
        positions[p] = p;
    }
    const auto slotOf = [this](std::size_t p) -> std::size_t {
        return entries_[home_.at(p).index].slot;
    };
    std::sort(positions.begin(), positions.end(),
              [&](std::size_t a, std::size_t b) { return slotOf(a) < slotOf(b); });
    // Records apart by less than this are read in one piece with the ones between.
    constexpr std::size_t kGapRecords = 16;
    for (std::size_t first = 0; first < positions.size();) {
        std::size_t last = first;
        // Slots 3, 10 and 40 form two runs: 10 is 7 away from 3 and joins it, 40 is 30 away and
        // starts another. The first read then covers the eight records of slots 3 to 10.
        while (last + 1 < positions.size() &&
               slotOf(positions[last + 1]) - slotOf(positions[last]) <= kGapRecords) {
            ++last;
        }
        const std::size_t firstSlot = slotOf(positions[first]);
        const std::size_t lastSlot = slotOf(positions[last]);
        const auto bytes =
            files_->readAt(fileName(), std::uintmax_t{firstSlot} * kLayout.recordSize,
                           (lastSlot - firstSlot + 1) * kLayout.recordSize);
        if (!bytes) {
            return;
        }
        for (std::size_t q = first; q <= last; ++q) {
            auto& h = home_.at(positions[q]);
            const auto& e = entries_[h.index];
            const auto record = SpeakerRecord::fromBytes(
                recordAt(*bytes, kLayout, std::size_t{e.slot} - firstSlot));
            // Duties are taken over only if the slot still holds this brother's record.
            if (record.key == e.key) {
                h.duties = record.duties;
            }
        }
        first = last + 1;
    }
}

// Each record is read afresh and only its duty byte changed, so its other fields keep what the
// file holds. Records that no longer match are skipped without counting as failures, so true does
// not mean that every brother's bits were written.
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
    // find gives the position plus one, 0 meaning not listed. The answer rests on the duties in
    // the home list, so buildHomeList must have run; a brother who is not on that list gives
    // false.
    const int position = home_.find(entries_[index].key);
    return position != 0 &&
           (home_.at(static_cast<std::size_t>(position - 1)).duties & kDutyOutgoing) != 0;
}

} // namespace zelvo::data
