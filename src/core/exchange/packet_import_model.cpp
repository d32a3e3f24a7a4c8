#include "exchange/packet_import_model.hpp"

#include <algorithm>
#include <unordered_set>

#include "data/czv_doc.hpp"
#include "data/name_match.hpp"
#include "data/name_taken.hpp"
#include "text/cp1252.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::exchange {

namespace {

bool blank(std::string_view s) {
    return text::trimmed(s).empty();
}

std::string talkText(const data::TalkSet& set) {
    std::string out;
    for (int n = 1; n <= 256; ++n) {
        if (set.test(n)) {
            out += out.empty() ? "" : ", ";
            out += std::to_string(n);
        }
    }
    return out.empty() ? "-" : out;
}

std::string appointmentText(std::uint8_t status) {
    switch (status & data::kStatusAppointmentMask) {
    case 2:
        return "Ältester";
    case 1:
        return "Dienstamgehilfe";
    default:
        return "-";
    }
}

std::string dutyText(std::uint8_t duties) {
    std::string out;
    const auto add = [&](std::uint8_t bit, std::string_view name) {
        if ((duties & bit) != 0) {
            out += out.empty() ? "" : ", ";
            out += name;
        }
    };
    add(data::kDutyOutgoing, "Vorträge auswärts");
    add(data::kDutyChairman, "Vorsitz");
    add(data::kDutyReader, "Leser");
    return out.empty() ? "-" : out;
}

std::string yesNo(bool on) {
    return on ? "ja" : "nein";
}

void change(std::vector<FieldChange>& out, std::string_view field, const std::string& before,
            const std::string& after) {
    if (before != after) {
        out.push_back({std::string(field), before, after});
    }
}

// The speaker record after the packet's fields are taken over, as it will be stored (texts cut
// to their fields). Names, key and contact slot stay.
data::SpeakerRecord takeOver(const data::SpeakerRecord& stored, const PacketBrother& b,
                             std::uint16_t congregationKey) {
    data::SpeakerRecord s = stored;
    s.address1 = b.address1;
    s.address2 = b.address2;
    s.phone = b.phone;
    s.talks = b.talks;
    s.status = b.status;
    s.duties =
        static_cast<std::uint8_t>((s.duties & ~kPacketDutyBits) | (b.duties & kPacketDutyBits));
    s.congregationKey = congregationKey;
    return data::SpeakerRecord::fromBytes(s.toBytes());
}

} // namespace

PacketImportModel::PacketImportModel(data::CZvDoc& doc, CongregationPacket packet,
                                     std::string source)
    : doc_(doc), packet_(std::move(packet)), source_(std::move(source)) {
    indexBrothers();
    if (!packet_.hasHeader) {
        return;
    }
    name_ = packet_.header.name;
    findTarget();
    entries_.reserve(packet_.brothers.size());
    for (auto& b : packet_.brothers) {
        // The trimmed names replace the record's, as the import stores them.
        b.firstName = std::string(text::trimmed(b.firstName));
        b.lastName = std::string(text::trimmed(b.lastName));
        ImportEntry e;
        e.firstName = storedFirstName(b.firstName);
        e.lastName = storedLastName(b.lastName);
        e.matchedKey = findBrother(e.firstName, e.lastName);
        e.text = (e.matchedKey != 0 ? "* " : "") + e.firstName + " " + e.lastName;
        entries_.push_back(std::move(e));
    }
    computeStrikeList();
    if (target_ != 0) {
        circuit_ = doc_.congregations().circuitOf(target_);
    } else {
        circuit_ = doc_.circuits().keyOfName(packet_.header.circuitName);
    }
    if (circuit_ == 0 && !blank(packet_.header.circuitName)) {
        circuitNotFound_ = text::format("Kreis nicht gefunden - %1.  Wähle einen anderen Kreis "
                                        "oder füge ihn hinzu.",
                                        packet_.header.circuitName);
    }
}

std::string PacketImportModel::storedFirstName(std::string_view name) {
    data::SpeakerRecord r;
    r.firstName = std::string(text::trimmed(name));
    return data::SpeakerRecord::fromBytes(r.toBytes()).firstName;
}

std::string PacketImportModel::storedLastName(std::string_view name) {
    data::SpeakerRecord r;
    r.lastName = std::string(text::trimmed(name));
    return data::SpeakerRecord::fromBytes(r.toBytes()).lastName;
}

std::string PacketImportModel::foldedName(std::string_view first, std::string_view last) {
    std::string name(first);
    name += ' ';
    name += last;
    return text::lowerCp1252(text::utf8ToCp1252Lossy(name));
}

void PacketImportModel::indexBrothers() {
    // One pass instead of a search of the whole table per packet brother; the first brother
    // of a name in table order wins, as a search would find him.
    const auto& table = doc_.brothers();
    brotherOfName_.clear();
    brotherOfName_.reserve(table.size());
    for (const auto& e : table.entries()) {
        brotherOfName_.emplace(foldedName(e.firstName, e.lastName), e.key);
    }
}

std::uint16_t PacketImportModel::findBrother(std::string_view first, std::string_view last) const {
    const auto it = brotherOfName_.find(foldedName(first, last));
    return it == brotherOfName_.end() ? 0 : it->second;
}

void PacketImportModel::findTarget() {
    const int found = doc_.congregations().findByName(name_, false, data::kLookupOnly, nullptr);
    target_ = found > 0 ? doc_.congregations().at(static_cast<std::size_t>(found - 1)).key : 0;
}

void PacketImportModel::computeStrikeList() {
    strike_.clear();
    if (target_ == 0) {
        return;
    }
    std::unordered_set<std::string> inPacket;
    for (const auto& e : entries_) {
        inPacket.insert(foldedName(e.firstName, e.lastName));
    }
    const auto& table = doc_.brothers();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& b = table.at(i);
        if (b.congregationKey == target_ &&
            !inPacket.contains(foldedName(b.firstName, b.lastName))) {
            strike_.push_back({table.displayName(i, false), b.key});
        }
    }
}

std::string PacketImportModel::title() const {
    return std::string(kTitlePrefix) + source_;
}

void PacketImportModel::editName(std::string name) {
    name_ = std::move(name);
    confirming_ = true;
    findTarget();
    computeStrikeList();
}

std::string PacketImportModel::circuitButtonText() const {
    const std::string name = doc_.circuits().nameOfKey(circuit_);
    return circuit_ == 0 || name.empty() ? std::string(kChooseCircuit) : name;
}

std::string PacketImportModel::congregationText() const {
    return target_ != 0 ? "Daten dieser Versammlung existieren bereits. Die bestehenden Daten "
                          "werden überschrieben."
                        : "Neue Versammlung hinzugefügt.";
}

std::string PacketImportModel::selectionText() const {
    return std::to_string(selectedCount()) + " von " + std::to_string(entries_.size()) + " " +
           " Brüder sind ausgewählt für Import. ";
}

std::string PacketImportModel::existingText() const {
    const std::size_t c = existingSelectedCount();
    if (c == 0) {
        return {};
    }
    return text::format("%1 Die ausgewählten Brüder existieren bereits.\nDie bestehenden Daten "
                        "überschreiben.",
                        std::to_string(c) + " ");
}

std::string PacketImportModel::newText() const {
    const std::size_t s = selectedCount();
    const std::size_t c = existingSelectedCount();
    if (s <= c) {
        return {};
    }
    return text::format("%1 Neue Brüder hinzugefügt.", std::to_string(s - c) + " ");
}

std::string PacketImportModel::strikeText() const {
    if (strike_.empty()) {
        return {};
    }
    return std::to_string(strike_.size()) + " " +
           text::format("Brüder werden gestrichen von\n%1.",
                        doc_.congregations().displayNameOfKey(target_));
}

void PacketImportModel::setSelected(std::size_t entry, bool on) {
    if (entry < entries_.size()) {
        entries_[entry].selected = on;
    }
}

void PacketImportModel::setSelection(const std::vector<bool>& selected) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].selected = i < selected.size() && selected[i];
    }
}

std::size_t PacketImportModel::selectedCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const ImportEntry& e) { return e.selected; }));
}

std::size_t PacketImportModel::existingSelectedCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const ImportEntry& e) { return e.selected && e.matchedKey != 0; }));
}

void PacketImportModel::applyCircuit(std::optional<std::uint16_t> chosen) {
    if (chosen) {
        circuit_ = *chosen;
    }
}

std::string PacketImportModel::okText() const {
    return std::string(confirming_ ? kCreate : kOk);
}

bool PacketImportModel::okEnabled() const {
    return !blank(name_);
}

std::optional<ImportOutcome> PacketImportModel::pressOk() {
    if (confirming_) {
        confirming_ = false;
        return std::nullopt;
    }
    return apply();
}

ImportOutcome PacketImportModel::apply() {
    ImportOutcome out;
    if (!okEnabled()) {
        out.problems.push_back("Ohne Namen der Versammlung wird nichts importiert.");
        return out;
    }
    auto& congregations = doc_.congregations();
    const std::string name(text::utf8Prefix(name_, 49));
    if (target_ == 0) {
        data::CongregationRecord added;
        added.name = name;
        target_ = congregations.add(added);
        if (target_ == 0) {
            out.problems.push_back("Die Versammlung " + name +
                                   " kann nicht angelegt werden: kein Platz mehr in der "
                                   "Versammlungsliste.");
            return out;
        }
        doc_.sortCongregations();
        out.congregationAdded = true;
        strike_.clear();
    }
    const int found = congregations.findByKey(target_);
    const auto stored = found > 0 ? congregations.readRecord(static_cast<std::size_t>(found - 1))
                                  : data::StoredRecord<data::CongregationRecord>{};
    if (!stored.matches()) {
        out.problems.push_back("Der Eintrag der Versammlung " + name +
                               " in cong.dat passt nicht zur Liste; nichts importiert.");
        return out;
    }
    data::CongregationRecord target = stored.record;
    target.circuitKey = circuit_;
    target.address1 = packet_.header.address1;
    target.address2 = packet_.header.address2;
    target.phone1 = packet_.header.phone1;
    target.phone2 = packet_.header.phone2;
    target.meetingTimeOdd = packet_.header.meetingTimeOdd;
    target.meetingTimeEven = packet_.header.meetingTimeEven;
    if (!congregations.writeRecord(stored.slot, target)) {
        // The message has told the user; the brothers are left as they are, so that no
        // brother points into a congregation whose record was not stored.
        return out;
    }
    out.applied = true;
    out.congregationKey = target_;

    std::unordered_set<std::string> newNames;
    for (const auto& e : entries_) {
        if (e.selected && findBrother(e.firstName, e.lastName) == 0) {
            newNames.insert(foldedName(e.firstName, e.lastName));
        }
    }
    freeSlots_ = doc_.brothers().freeSlots(newNames.size());
    nextFreeSlot_ = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].selected) {
            importBrother(i, target, out);
        }
    }
    doc_.sortBrothers();

    // A struck brother leaves his congregation, and so every office he held there.
    auto& brothers = doc_.brothers();
    for (const auto& s : strike_) {
        const std::uint16_t index = brothers.findByKey(s.key);
        if (index == data::BrotherTable::kNotFound) {
            continue;
        }
        auto speaker = brothers.readRecord(index);
        if (!speaker.matches()) {
            out.problems.push_back(s.name + ": Eintrag in speakers.dat passt nicht; nicht "
                                            "gestrichen.");
            continue;
        }
        speaker.record.congregationKey = 0;
        brothers.writeRecord(speaker.slot, speaker.record);
        brothers.fillEntry(index, speaker.slot, speaker.record);
        for (std::uint16_t* officer :
             {&target.eldersCoordinatorKey, &target.talkCoordinatorKey, &target.secretaryKey}) {
            if (*officer == s.key) {
                *officer = 0;
            }
        }
        ++out.struck;
    }
    strike_.clear();

    congregations.writeRecord(stored.slot, target);
    const int now = congregations.findByKey(target_);
    if (now > 0) {
        congregations.fillEntry(static_cast<std::size_t>(now - 1), stored.slot, target);
    }
    doc_.unavailability().write(doc_.files());
    for (std::size_t i = 0; i < brothers.size(); ++i) {
        if (!doc_.unavailability().marksOf(brothers.at(i).key, 1).empty()) {
            brothers.at(i).flags |= data::kBrotherHasMarks;
        }
    }
    doc_.rebuildHomeList();
    return out;
}

void PacketImportModel::importBrother(std::size_t entry, data::CongregationRecord& target,
                                      ImportOutcome& out) {
    auto& brothers = doc_.brothers();
    const PacketBrother& b = packet_.brothers[entry];
    const ImportEntry& e = entries_[entry];
    const bool hasContact = !blank(b.businessPhone) || !blank(b.mobile) || !blank(b.email);
    // Looked up again: an earlier record of the same packet may have added him.
    std::uint16_t key = findBrother(e.firstName, e.lastName);
    const bool existed = key != 0;
    if (!existed) {
        data::SpeakerRecord fresh;
        fresh.firstName = e.firstName;
        fresh.lastName = e.lastName;
        fresh.congregationKey = target_;
        data::ContactRecord contact;
        if (hasContact) {
            contact.businessPhone = b.businessPhone;
            contact.mobile = b.mobile;
            contact.email = b.email;
        }
        const std::uint16_t slot =
            nextFreeSlot_ < freeSlots_.size() ? freeSlots_[nextFreeSlot_++] : 0;
        key = slot == 0 ? 0 : brothers.addAt(slot, fresh, contact);
        if (key == 0) {
            out.problems.push_back(e.firstName + " " + e.lastName +
                                   ": kein Platz mehr in der Brüderliste; nicht importiert.");
            return;
        }
        brotherOfName_.emplace(foldedName(e.firstName, e.lastName), key);
    }
    const std::uint16_t index = brothers.findByKey(key);
    auto stored = index == data::BrotherTable::kNotFound ? data::StoredRecord<data::SpeakerRecord>{}
                                                         : brothers.readRecord(index);
    if (!stored.matches()) {
        out.problems.push_back(e.firstName + " " + e.lastName +
                               ": Eintrag in speakers.dat passt nicht; nicht importiert.");
        return;
    }
    data::SpeakerRecord& s = stored.record;
    // A brother of another congregation moves into this one and leaves his offices there, as
    // any move of a brother does; cong.dat would otherwise name an officer it no longer has.
    const std::uint16_t present = brothers.at(index).congregationKey;
    if (existed && present != 0 && present != target_) {
        doc_.clearBrotherReferences(index, present);
    }
    if (existed) {
        auto& contacts = brothers.contacts();
        if (auto contact = contacts.read(s.contactSlot, s.key)) {
            if (!hasContact && blank(contact->remark)) {
                contacts.free(s.contactSlot, s.key);
                s.contactSlot = 0;
            } else {
                contact->businessPhone = b.businessPhone;
                contact->mobile = b.mobile;
                contact->email = b.email;
                contacts.write(s.contactSlot, *contact);
            }
        } else {
            s.contactSlot = 0;
        }
        if (s.contactSlot == 0 && hasContact) {
            data::ContactRecord contact;
            contact.key = s.key;
            contact.businessPhone = b.businessPhone;
            contact.mobile = b.mobile;
            contact.email = b.email;
            s.contactSlot = contacts.allocate(contact);
        }
    }
    s = takeOver(s, b, target_);
    if ((b.duties & kPacketEldersCoordinator) != 0) {
        target.eldersCoordinatorKey = s.key;
    }
    if ((b.duties & kPacketTalkCoordinator) != 0) {
        target.talkCoordinatorKey = s.key;
    }
    if ((b.duties & kPacketSecretary) != 0) {
        target.secretaryKey = s.key;
    }
    brothers.writeRecord(stored.slot, s);
    brothers.fillEntry(index, stored.slot, s);
    importWeeks(s.key, b);
    ++(existed ? out.updated : out.added);
}

void PacketImportModel::importWeeks(std::uint16_t key, const PacketBrother& b) {
    // Week numbers beyond the weeks the schedule holds name no week of this program; they are
    // left out as the start leaves such marks out.
    const unsigned current = doc_.currentWeek() + 1;
    const unsigned last = doc_.weeks().first() + static_cast<unsigned>(data::WeekTable::kWeeks);
    unsigned highest = 0;
    for (const std::uint16_t w : b.weeks) {
        if (w != 0 && w <= last) {
            highest = std::max<unsigned>(highest, w);
        }
    }
    if (highest < current) {
        return;
    }
    auto& marks = doc_.unavailability();
    for (const std::uint16_t w : marks.marksOf(key, marks.size() + 1)) {
        if (w + 1u >= current && w < highest) {
            marks.remove(key, w);
        }
    }
    for (const std::uint16_t w : b.weeks) {
        // The table keeps one mark per week: a week already marked is not added again.
        if (w >= current && w <= last) {
            marks.add(key, w);
        }
    }
}

std::vector<BrotherPreview> PacketImportModel::preview() const {
    std::vector<BrotherPreview> out;
    const auto& brothers = doc_.brothers();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const ImportEntry& e = entries_[i];
        if (!e.selected || e.matchedKey == 0) {
            continue;
        }
        const std::uint16_t index = brothers.findByKey(e.matchedKey);
        if (index == data::BrotherTable::kNotFound) {
            continue;
        }
        const auto stored = brothers.readRecord(index);
        if (!stored.matches()) {
            continue;
        }
        const data::SpeakerRecord& s = stored.record;
        const PacketBrother& b = packet_.brothers[i];
        const auto contact = brothers.contacts().read(s.contactSlot, s.key);
        const data::ContactRecord c = contact.value_or(data::ContactRecord{});
        BrotherPreview p;
        p.name = brothers.displayName(index, false);
        auto& ch = p.changes;
        const std::string targetName =
            target_ != 0 ? doc_.congregations().displayNameOfKey(target_) : name_;
        const std::string oldCongregation =
            s.congregationKey == 0 ? "* Keine Versammlung"
                                   : doc_.congregations().displayNameOfKey(s.congregationKey);
        change(ch, "Versammlung", oldCongregation, targetName);
        const data::SpeakerRecord after = takeOver(s, b, target_);
        change(ch, "Adresse", s.address1, after.address1);
        change(ch, "Adresse (2. Zeile)", s.address2, after.address2);
        change(ch, "Telefon", s.phone, after.phone);
        change(ch, "Telefon Geschäftlich", c.businessPhone, b.businessPhone);
        change(ch, "Mobil", c.mobile, b.mobile);
        change(ch, "E-mail", c.email, b.email);
        change(ch, "Vorträge", talkText(s.talks), talkText(after.talks));
        change(ch, "Ernennung", appointmentText(s.status), appointmentText(after.status));
        change(ch, "Suspendiert", yesNo((s.status & data::kStatusSuspended) != 0),
               yesNo((after.status & data::kStatusSuspended) != 0));
        change(ch, "Aufgaben", dutyText(s.duties), dutyText(after.duties));
        if (!ch.empty()) {
            out.push_back(std::move(p));
        }
    }
    return out;
}

} // namespace zelvo::exchange
