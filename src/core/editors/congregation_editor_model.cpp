#include "editors/congregation_editor_model.hpp"

#include "data/czv_doc.hpp"
#include "editors/field_text.hpp"
#include "editors/map_file.hpp"
#include "platform/prompt.hpp"
#include "text/cp1252.hpp"
#include "text/strings.hpp"
#include "text/utf8.hpp"

namespace zelvo::editors {
namespace {

constexpr int kMondayId = 1252;       // "Montag" ... 1258 "Sonntag"
constexpr int kReallyDeleteId = 1008; // "wirklich löschen?"

std::string cut(std::string_view text, std::size_t limit) {
    return std::string(text::utf8Prefix(text, limit));
}

std::string_view officerLabel(Officer role) {
    switch (role) {
    case Officer::TalkCoordinator:
        return "Vortragskoordinator";
    case Officer::EldersCoordinator:
        return "Koordinator der Ältestenschaft";
    case Officer::Secretary:
        return "Sekretär";
    }
    // Reached only by a value outside the three roles. As the switch has no default, a compiler
    // can warn when a role is added without a label.
    return {};
}

// 0 = Monday ... 6 = Sunday as stored: Monday ... Saturday 1 ... 6, Sunday 0.
std::uint8_t storedWeekday(int weekday) {
    // Reverses the conversion open() makes with weekdayFromStored(): Monday 0 becomes 1, Saturday
    // 5 becomes 6, Sunday 6 becomes 0.
    return weekday >= 6 ? 0 : static_cast<std::uint8_t>(weekday + 1);
}

} // namespace

// The index goes unchecked to open(), so fromList() and forCongregation() settle it first. The
// navigator may be empty; step() allows for that.
CongregationEditorModel::CongregationEditorModel(data::CZvDoc& doc,
                                                 std::optional<std::size_t> index,
                                                 std::uint16_t fixedKey, Navigator navigator)
    : doc_(doc), navigator_(std::move(navigator)), fixedKey_(fixedKey) {
    open(index);
}

CongregationEditorModel CongregationEditorModel::fromList(data::CZvDoc& doc,
                                                          std::optional<std::size_t> index,
                                                          Navigator navigator) {
    // An index past the end starts a new congregation: with 5 congregations, index 5 is already
    // outside.
    if (index && *index >= doc.congregations().size()) {
        index.reset();
    }
    return CongregationEditorModel(doc, index, 0, std::move(navigator));
}

CongregationEditorModel CongregationEditorModel::forCongregation(data::CZvDoc& doc,
                                                                 std::uint16_t key) {
    const int found = doc.congregations().findByKey(key);
    std::optional<std::size_t> index;
    // findByKey() counts from 1 and gives no positive number for an unknown key, so position 3 is
    // index 2.
    if (found > 0) {
        index = static_cast<std::size_t>(found - 1);
    }
    // A key that no congregation has opens nothing to change: the editor starts new.
    return CongregationEditorModel(doc, index, index ? key : 0, {});
}

void CongregationEditorModel::open(std::optional<std::size_t> index) {
    index_ = index;
    newMode_ = !index;
    record_ = data::CongregationRecord{};
    slot_ = 0;
    if (index) {
        const auto& entry = doc_.congregations().at(*index);
        auto stored = doc_.congregations().readRecord(*index);
        record_ = stored.record;
        if (!stored.matches()) {
            // The slot holds another record: the entry's own fields are what is known.
            record_ = data::CongregationRecord{};
            record_.name = entry.name;
            record_.key = entry.key;
            record_.circuitKey = entry.circuitKey;
            record_.eldersCoordinatorKey = entry.eldersCoordinatorKey;
            record_.talkCoordinatorKey = entry.talkCoordinatorKey;
            record_.secretaryKey = entry.secretaryKey;
            record_.meetingTimeOdd = entry.meetingTimeOdd;
            record_.meetingTimeEven = entry.meetingTimeEven;
            record_.weekdayOdd = entry.weekdayOdd;
            record_.weekdayEven = entry.weekdayEven;
        }
        slot_ = entry.slot;
    }
    setFields({record_.name, record_.address1, record_.address2, record_.phone1, record_.phone2,
               record_.meetingTimeEven, record_.meetingTimeOdd});
    if (fields_.timeEven.empty()) {
        fields_.timeEven = fields_.timeOdd;
    } else if (fields_.timeOdd.empty()) {
        fields_.timeOdd = fields_.timeEven;
    }
    weekdayEven_ = data::CongregationTable::weekdayFromStored(record_.weekdayEven);
    weekdayOdd_ = data::CongregationTable::weekdayFromStored(record_.weekdayOdd);
}

std::string CongregationEditorModel::windowTitle() const {
    // A window without a title is shown by the program's name, so a new record says what it is.
    return newMode_ ? std::string(kNewTitle) : record_.name;
}

void CongregationEditorModel::setFields(Fields f) {
    fields_ = {cut(f.name, kNameLimit),        cut(f.address1, kAddressLimit),
               cut(f.address2, kAddressLimit), cut(f.phone1, kPhoneLimit),
               cut(f.phone2, kPhoneLimit),     cut(f.timeEven, kTimeLimit),
               cut(f.timeOdd, kTimeLimit)};
}

void CongregationEditorModel::setName(std::string name) {
    fields_.name = cut(name, kNameLimit);
}

bool CongregationEditorModel::takeNameFocus() {
    // Reading the request also clears it, so one refused click moves the focus once.
    const bool f = focusName_;
    focusName_ = false;
    return f;
}

std::string CongregationEditorModel::weekdayText(bool even) const {
    // The seven names have consecutive ids, so Sunday, 6, gives 1252 + 6 = 1258.
    return text::str(kMondayId + weekday(even));
}

void CongregationEditorModel::nextWeekday(bool even) {
    int& day = even ? weekdayEven_ : weekdayOdd_;
    day = (day + 1) % 7;
}

std::string CongregationEditorModel::brothersText() const {
    return text::format("Brüder ( %1 )", std::to_string(doc_.brotherCount(record_.key)));
}

bool CongregationEditorModel::officersVisible() const {
    return !newMode_ && doc_.brotherCount(record_.key) > 0;
}

// Returns a reference so that reading and applyOfficer() share one mapping from role to field. The
// talk coordinator leaves the switch for the last return, which gives every path a field to refer
// to.
std::uint16_t& CongregationEditorModel::officerKey(Officer role) {
    switch (role) {
    case Officer::EldersCoordinator:
        return record_.eldersCoordinatorKey;
    case Officer::Secretary:
        return record_.secretaryKey;
    case Officer::TalkCoordinator:
        break;
    }
    return record_.talkCoordinatorKey;
}

std::uint16_t CongregationEditorModel::officerKey(Officer role) const {
    // The cast only reuses the mapping above; the key is copied out and nothing is written.
    return const_cast<CongregationEditorModel*>(this)->officerKey(role);
}

std::string CongregationEditorModel::officerText(Officer role) const {
    std::string text(officerLabel(role));
    const std::string name = doc_.brothers().displayNameOfKey(officerKey(role), false);
    // With no officer chosen, or a key that yields no name, the label stands alone, without a
    // dangling " - ".
    if (officerKey(role) != 0 && !name.empty()) {
        text += " - " + name;
    }
    return text;
}

std::string CongregationEditorModel::circuitText() const {
    std::string text = "Kreis";
    if (doc_.circuits().findByKey(record_.circuitKey) > 0) {
        text += " - " + doc_.circuits().nameOfKey(record_.circuitKey);
    }
    return text;
}

bool CongregationEditorModel::createVisible() const {
    // Counts characters, not bytes: "Bü" takes three bytes but is still one character short.
    return newMode_ && text::utf8Length(fields_.name) >= 3;
}

bool CongregationEditorModel::requestBrothers() {
    if (fields_.name.empty()) {
        doc_.prompt().message("Bitte Versammlungsnamen eingeben", platform::PromptIcon::Warning);
        focusName_ = true;
        return false;
    }
    return true;
}

void CongregationEditorModel::applyBrothers() {
    // The brother list hands no result to this call, so its closing counts as a change either way.
    changed_ = true;
    doc_.rebuildHomeList();
}

OfficerRequest CongregationEditorModel::requestOfficer(Officer role) const {
    return {role, record_.key, "Wähle " + std::string(officerLabel(role)), officerKey(role)};
}

void CongregationEditorModel::applyOfficer(Officer role, std::uint16_t brotherKey) {
    // Changes only the working record; the choice is lost if the editor closes or moves on without
    // a store.
    officerKey(role) = brotherKey;
}

bool CongregationEditorModel::applyMap(std::string_view fileName) {
    std::string name = storedMapName(fileName);
    if (!acceptStorable(name, doc_.prompt())) {
        return false;
    }
    record_.mapFile = std::move(name);
    return true;
}

bool CongregationEditorModel::remove() {
    if (!index_ || fixed()) {
        return false;
    }
    const auto answer = doc_.prompt().ask({text::str(kReallyDeleteId),
                                           platform::PromptButtons::YesNo,
                                           platform::PromptAnswer::No,
                                           platform::PromptIcon::Question,
                                           {}});
    if (answer != platform::PromptAnswer::Yes) {
        return false;
    }
    doc_.deleteCongregation(*index_);
    // The schedule forgot the congregation; written now, since the next congregation added
    // takes its key again and would inherit every visit still stored under it.
    doc_.weeks().write(doc_.files());
    doc_.setViewRefresh(true);
    changed_ = true;
    storedKey_ = 0;
    return true;
}

CongregationEditorModel::Check CongregationEditorModel::validate() {
    Fields f = fields_;
    const auto end = f.name.find_last_not_of(' ');
    f.name = end == std::string::npos ? std::string() : f.name.substr(0, end + 1);
    for (const std::string* t :
         {&f.name, &f.address1, &f.address2, &f.phone1, &f.phone2, &f.timeEven, &f.timeOdd}) {
        if (!acceptStorable(*t, doc_.prompt())) {
            return Check::Refused;
        }
    }
    fields_ = std::move(f);
    if (fields_.name.empty() || newMode_) {
        return Check::Pass;
    }
    const int found = doc_.congregations().findByName(fields_.name, false,
                                                      static_cast<int>(*index_), &doc_.prompt());
    return found == 0 ? Check::Pass : Check::Taken;
}

bool CongregationEditorModel::store() {
    if (fields_.name.empty()) {
        return false;
    }
    record_.name = fields_.name;
    record_.address1 = fields_.address1;
    record_.address2 = fields_.address2;
    record_.phone1 = fields_.phone1;
    record_.phone2 = fields_.phone2;
    record_.meetingTimeOdd = fields_.timeOdd;
    record_.meetingTimeEven = fields_.timeEven;
    record_.weekdayOdd = storedWeekday(weekdayOdd_);
    record_.weekdayEven = storedWeekday(weekdayEven_);
    const std::uint16_t key = doc_.storeCongregation(record_, newMode_ ? std::nullopt : index_, -1);
    doc_.setViewRefresh(true);
    if (key == 0) {
        return false;
    }
    changed_ = true;
    storedKey_ = key;
    if (newMode_) {
        open(static_cast<std::size_t>(doc_.congregations().findByKey(key) - 1));
    }
    return true;
}

bool CongregationEditorModel::step(int direction) {
    if (newMode_ || fixed()) {
        return false;
    }
    // A refusal keeps the editor where it is. A taken name gives up the edits and moves on, and so
    // does an empty one, as the result of store() is not looked at.
    switch (validate()) {
    case Check::Refused:
        return false;
    case Check::Taken:
        break;
    case Check::Pass:
        store();
        break;
    }
    // Without a navigator, or when it returns 0, the same congregation is opened again. If its key
    // is no longer in the table, the editor ends up in new mode.
    const std::uint16_t next = navigator_ ? navigator_(record_.key, direction) : record_.key;
    const int found = doc_.congregations().findByKey(next != 0 ? next : record_.key);
    open(found > 0 ? std::optional<std::size_t>(static_cast<std::size_t>(found - 1))
                   : std::nullopt);
    return true;
}

bool CongregationEditorModel::create() {
    // In new mode validate() gives only Refused or Pass, so no taken name has to be handled here.
    if (!newMode_ || validate() == Check::Refused) {
        return false;
    }
    return store();
}

bool CongregationEditorModel::ok() {
    const Check check = validate();
    if (check == Check::Refused) {
        return false;
    }
    if (check == Check::Pass) {
        // In new mode this adds the congregation, just as create() does.
        store();
    }
    return true;
}

} // namespace zelvo::editors
