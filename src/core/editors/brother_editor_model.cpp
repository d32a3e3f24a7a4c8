#include "editors/brother_editor_model.hpp"

#include <array>

#include "data/czv_doc.hpp"
#include "data/name_match.hpp"
#include "data/name_taken.hpp"
#include "editors/field_text.hpp"
#include "platform/prompt.hpp"
#include "text/cp1252.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::editors {
namespace {

constexpr int kDeleteQuestionId = 1008; // "wirklich löschen?"
constexpr int kTalksId = 1049;          // "Ansehen / Wählen Vorträge"
constexpr int kSuspendedId = 1300;      // "Suspendiert"

// The two low bits of the status hold one appointment value, not two separate flags: 2 is an
// elder, 1 a servant, and 0 or 3 opens with both switches off.
constexpr std::uint8_t kAppointmentBits = 0x03;
constexpr std::uint8_t kElder = 2;
constexpr std::uint8_t kServant = 1;
constexpr std::uint8_t kSuspendedBit = 0x20;

// The fields whose text is checked before storing; a field left out here would be written
// unchecked.
constexpr std::array<BrotherField, 9> kAllFields = {
    BrotherField::FirstName, BrotherField::LastName, BrotherField::Address1,
    BrotherField::Address2,  BrotherField::Phone,    BrotherField::BusinessPhone,
    BrotherField::Mobile,    BrotherField::Email,    BrotherField::Remark};

std::string cut(std::string_view text, std::size_t limit) {
    return std::string(text::utf8Prefix(text, limit));
}

char foldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the brother's "First Last" could be the name, case ignored: a test without copies
// that lets most of a large table pass by, before the name comparison decides.
// Both texts hold only characters of code page 1252, whose capital and small letters take
// the same number of UTF-8 bytes; bytes beyond ASCII are left to the table's search.
bool mayBeNamed(const data::BrotherEntry& e, std::string_view name) {
    // The extra byte is the space: "Karl" and "Lang" need a name of 9 bytes. Equal lengths also
    // keep the index and the substr below inside the name.
    if (e.firstName.size() + 1 + e.lastName.size() != name.size()) {
        return false;
    }
    // Runs over the length of the part only, so the typed text may go on behind it, as the full
    // name does when the first name is compared.
    const auto same = [](std::string_view part, std::string_view typed) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            const auto a = static_cast<unsigned char>(part[i]);
            const auto b = static_cast<unsigned char>(typed[i]);
            if (a < 0x80 && b < 0x80 && foldAscii(part[i]) != foldAscii(typed[i])) {
                return false;
            }
        }
        return true;
    };
    return name[e.firstName.size()] == ' ' && same(e.firstName, name) &&
           same(e.lastName, name.substr(e.firstName.size() + 1));
}

// Find by name among the brothers of one congregation (those without one for key 0): index + 1,
// 0 or -1 with the table's messages. Namesakes in different congregations are common in real
// data; searching the whole table would refuse every change to either of them and let a new
// one be stored only over the other.
int findByName(const data::BrotherTable& brothers, const std::string& name,
               std::uint16_t congregationKey, bool confirm, int excludedIndex,
               platform::Prompt& prompt) {
    const auto& entries = brothers.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        if (static_cast<int>(i) == excludedIndex || e.congregationKey != congregationKey ||
            !mayBeNamed(e, name)) {
            continue;
        }
        const std::string shown = brothers.displayName(i, false);
        if (data::sameNameIgnoringCase(shown, name)) {
            return data::confirmNameTaken(&prompt, shown, confirm) ? static_cast<int>(i) + 1 : -1;
        }
    }
    return 0;
}

} // namespace

std::size_t BrotherEditorModel::limit(BrotherField field) {
    switch (field) {
    case BrotherField::FirstName:
    case BrotherField::LastName:
        return 18;
    case BrotherField::Address1:
    case BrotherField::Address2:
        return 40;
    case BrotherField::Phone:
    case BrotherField::BusinessPhone:
    case BrotherField::Mobile:
        return 14;
    case BrotherField::Email:
    case BrotherField::Remark:
        return 45;
    }
    return 0;
}

std::string BrotherEditorModel::label(BrotherField field) {
    switch (field) {
    case BrotherField::FirstName:
        return "Vorname";
    case BrotherField::LastName:
        return "Hausname";
    case BrotherField::Address1:
    case BrotherField::Address2:
        return " Adresse ";
    case BrotherField::Phone:
        return "Telefon";
    case BrotherField::BusinessPhone:
        return "Telefon Geschäftlich";
    case BrotherField::Mobile:
        return "Mobil";
    case BrotherField::Email:
        return "E-mail";
    case BrotherField::Remark:
        return "Bemerkung";
    }
    return {};
}

std::string BrotherEditorModel::windowTitle() {
    return "Brüder bearbeiten";
}
std::string BrotherEditorModel::elderCaption() {
    return "Ältester";
}
std::string BrotherEditorModel::servantCaption() {
    return "Dienstamgehilfe";
}

BrotherEditorModel::BrotherEditorModel(data::CZvDoc& doc, BrotherEditorRequest request,
                                       Navigator navigator)
    : doc_(&doc), navigator_(std::move(navigator)), given_(request.givenCongregation) {
    std::optional<std::size_t> index = request.brotherIndex;
    // An index past the end of the table is treated like no index, so the editor opens for a new
    // brother.
    if (index && *index >= doc.brothers().size()) {
        index.reset();
    }
    open(index);
}

// Fills the working members from the table, or from empty records for a new brother. Whatever was
// typed and not stored before is lost.
void BrotherEditorModel::open(std::optional<std::size_t> index) {
    const auto& brothers = doc_->brothers();
    // Starting from empty records keeps the contact of the brother opened before from showing for
    // one who has none.
    record_ = data::SpeakerRecord{};
    contact_ = data::ContactRecord{};
    isNew_ = !index.has_value();
    key_ = 0;
    if (index) {
        index_ = *index;
        key_ = brothers.at(index_).key;
        record_ = brothers.readRecord(index_).record;
        if (record_.contactSlot != 0) {
            const auto c = brothers.contacts().read(record_.contactSlot, key_);
            if (c) {
                contact_ = *c;
            } else {
                // A slot that yields no contact is dropped from the working copy, so the next
                // store does not pass the useless slot number on.
                record_.contactSlot = 0;
            }
        }
    }
    first_ = record_.firstName;
    last_ = record_.lastName;
    address1_ = record_.address1;
    address2_ = record_.address2;
    phone_ = record_.phone;
    business_ = contact_.businessPhone;
    mobile_ = contact_.mobile;
    email_ = contact_.email;
    remark_ = contact_.remark;
    elder_ = (record_.status & kAppointmentBits) == kElder;
    servant_ = (record_.status & kAppointmentBits) == kServant;
    suspended_ = (record_.status & kSuspendedBit) != 0;
    // A brother created for one congregation belongs to it.
    congregation_ = given_ != 0 ? given_ : record_.congregationKey;
}

// The one place that ties a field to its member; reading, setting and typing all go through it, so
// a new field needs its case here.
std::string& BrotherEditorModel::fieldRef(BrotherField f) {
    switch (f) {
    case BrotherField::FirstName:
        return first_;
    case BrotherField::LastName:
        return last_;
    case BrotherField::Address1:
        return address1_;
    case BrotherField::Address2:
        return address2_;
    case BrotherField::Phone:
        return phone_;
    case BrotherField::BusinessPhone:
        return business_;
    case BrotherField::Mobile:
        return mobile_;
    case BrotherField::Email:
        return email_;
    case BrotherField::Remark:
        return remark_;
    }
    return remark_;
}

// The cast only reuses the switch above, which changes nothing; the caller gets a const reference.
const std::string& BrotherEditorModel::field(BrotherField f) const {
    return const_cast<BrotherEditorModel*>(this)->fieldRef(f);
}

void BrotherEditorModel::setField(BrotherField f, std::string text) {
    fieldRef(f) = cut(text, limit(f));
}

// Tags beginning with G, U or f and the three whole tags below switch capitalising off whatever
// the setting says; other tags, an empty one included, follow the setting. The comparison respects
// case, so "greek" is not covered by the G.
bool BrotherEditorModel::autoCapitalising() const {
    const std::string& tag = doc_->languageTag();
    if (!tag.empty() && (tag[0] == 'G' || tag[0] == 'U' || tag[0] == 'f')) {
        return false;
    }
    if (tag == "rus" || tag == "turkish" || tag == "greek") {
        return false;
    }
    return doc_->settings().autoCap != 0;
}

// Applies the name rules to text as it is typed and returns which names were altered and where the
// caret belongs. The order counts: cut to the field limit, raise the first letter, cut to the
// shorter limit for capitalised names, then check both names together. Other fields are just set,
// with nothing reported.
BrotherEditorModel::NameTyping BrotherEditorModel::typeName(BrotherField f, std::string text,
                                                            int caret) {
    NameTyping out;
    if (f != BrotherField::FirstName && f != BrotherField::LastName) {
        setField(f, std::move(text));
        return out;
    }
    std::string& name = fieldRef(f);
    name = cut(text, limit(f));
    bool changed = name != text;
    if (autoCapitalising()) {
        // Only an ASCII letter is raised; a name beginning with a small umlaut stays as typed.
        if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') {
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
            changed = true;
            caret = 1;
        }
        if (text::utf8Length(name) > kCapitalisedNameLimit) {
            name = cut(name, kCapitalisedNameLimit);
            changed = true;
            caret = static_cast<int>(kCapitalisedNameLimit);
        }
    }
    if (changed) {
        (f == BrotherField::FirstName ? out.firstChanged : out.lastChanged) = true;
        out.caret = caret;
    }
    // When both names together are too long, the first name gives way, even while the last name is
    // being typed: "Johannes" becomes "J.". The result can therefore report a change in the name
    // that was not typed. With an empty first name there is nothing to shorten.
    if (text::utf8Length(first_) + text::utf8Length(last_) > kNamesLimit && !first_.empty()) {
        first_ = std::string(text::utf8CharAt(first_, 0)) + ".";
        out.firstChanged = true;
        if (f == BrotherField::FirstName) {
            out.caret = static_cast<int>(text::utf8Length(first_));
        }
    }
    return out;
}

// Switching one appointment on switches the other off, since the status holds only one; switching
// it off leaves the other alone, so both can be off.
void BrotherEditorModel::setElder(bool on) {
    elder_ = on;
    if (on) {
        servant_ = false;
    }
}

void BrotherEditorModel::setServant(bool on) {
    servant_ = on;
    if (on) {
        elder_ = false;
    }
}

std::string BrotherEditorModel::congregationText() const {
    std::string s = "Versammlung - ";
    if (congregation_ != 0) {
        s += doc_->congregations().displayNameOfKey(congregation_);
    }
    return s;
}

// Counts the talks of the working copy, so an applied talk selection shows before it is stored.
std::string BrotherEditorModel::talkButtonText() const {
    return text::str(kTalksId) + " ( " + std::to_string(record_.talks.count()) + " )";
}

// Suspension comes first and hides the marks. One mark is enough to decide, hence the limit of 1;
// a new brother has key 0 and is not looked up.
std::string BrotherEditorModel::availabilityText() const {
    if (suspended_) {
        return text::str(kSuspendedId);
    }
    if (key_ != 0 && !doc_->unavailability().marksOf(key_, 1).empty()) {
        return "Click für nicht verfügbare Termine";
    }
    return "Jederzeit verfügbar";
}

// Only remembered here: the store writes it into a new record, or has the document move an
// existing brother.
void BrotherEditorModel::applyCongregation(std::uint16_t key) {
    congregation_ = key;
}

// Takes over the talks alone, so nothing else in the edited record can overwrite the working copy.
void BrotherEditorModel::applyTalkSet(const data::SpeakerRecord& edited) {
    record_.talks = edited.talks;
}

// Hands over the suspension as it stands in the editor, stored or not; applyAvailability brings
// the answer back.
planning::AvailabilityRequest BrotherEditorModel::requestAvailability() const {
    planning::AvailabilityRequest r;
    r.brotherIndex = index_;
    r.use = planning::AvailabilityUse::EditWithSuspension;
    r.suspended = suspended_;
    return r;
}

void BrotherEditorModel::applyAvailability(const planning::AvailabilityRequest& request) {
    suspended_ = request.suspended;
}

bool BrotherEditorModel::store() {
    auto& brothers = doc_->brothers();
    auto& prompt = doc_->prompt();
    if (text::trimmed(last_, " ").empty()) {
        return false;
    }
    for (const auto f : kAllFields) {
        if (!acceptStorable(field(f), prompt)) {
            return false;
        }
    }
    const std::string name = first_ + " " + last_;
    if (!isNew_ &&
        findByName(brothers, name, congregation_, false, static_cast<int>(index_), prompt) != 0) {
        return false;
    }

    data::SpeakerRecord record = record_;
    const bool namesChanged = first_ != record.firstName || last_ != record.lastName;
    record.firstName = first_;
    record.lastName = last_;
    record.address1 = address1_;
    record.address2 = address2_;
    record.phone = phone_;
    const std::uint8_t appointment = elder_ ? kElder : (servant_ ? kServant : 0);
    record.status =
        static_cast<std::uint8_t>((record.status & ~(kAppointmentBits | kSuspendedBit)) |
                                  appointment | (suspended_ ? kSuspendedBit : 0));
    data::ContactRecord contact = contact_;
    contact.businessPhone = business_;
    contact.mobile = mobile_;
    contact.email = email_;
    contact.remark = remark_;

    if (isNew_) {
        record.congregationKey = congregation_;
        const int found = findByName(brothers, name, congregation_, true, -1, prompt);
        if (found < 0) {
            return false;
        }
        if (found == 0) {
            if (brothers.full()) {
                prompt.message(
                    text::format("Für weitere Brüder ist kein Platz mehr (%1 Brüder). "
                                 "Bitte das Programm neu starten; dann ist wieder Platz.",
                                 std::to_string(brothers.size())),
                    platform::PromptIcon::Warning);
                return false;
            }
            key_ = brothers.add(record, contact);
        } else {
            key_ = brothers.update(static_cast<std::size_t>(found - 1), record, contact);
        }
        if (key_ == 0) {
            return false;
        }
        doc_->sortBrothers();
        result_.newKey = key_;
    } else {
        const std::uint16_t newCongregation = congregation_;
        const bool congregationChanged = newCongregation != record.congregationKey;
        brothers.storeEdited(index_, record, contact);
        if (namesChanged) {
            doc_->sortBrothers();
        }
        const auto index = brothers.findByKey(key_);
        if (congregationChanged && index != data::BrotherTable::kNotFound) {
            // The move also takes him out of his old congregation's offices and brings his
            // planned visits along.
            doc_->moveBrother(index, newCongregation, false);
        }
    }
    const auto index = brothers.findByKey(key_);
    if (index != data::BrotherTable::kNotFound) {
        open(index);
    }
    result_.changed = true;
    doc_->setViewRefresh(true);
    return true;
}

bool BrotherEditorModel::ok() {
    return store();
}

// A failed store keeps the brother open and returns false. True means that he was stored, not that
// another was opened: without a navigator, or with no valid index from it, the same brother stays.
bool BrotherEditorModel::step(int direction) {
    if (isNew_ || !store()) {
        return false;
    }
    std::optional<std::size_t> next;
    if (navigator_) {
        // The key is passed rather than the index, because the store may just have changed the
        // order.
        next = navigator_(key_, direction);
    }
    if (next && *next < doc_->brothers().size()) {
        open(next);
    }
    return true;
}

// Returns true only when the question was answered with yes and the brother was still in the
// table. A new brother has no entry to delete, so he is refused before the question. The working
// members are not cleared.
bool BrotherEditorModel::remove() {
    if (isNew_ || !doc_->prompt().yesNo(text::str(kDeleteQuestionId))) {
        return false;
    }
    const auto index = doc_->brothers().findByKey(key_);
    if (index == data::BrotherTable::kNotFound) {
        return false;
    }
    doc_->deleteBrother(index);
    result_.changed = true;
    doc_->setViewRefresh(true);
    return true;
}

} // namespace zelvo::editors
