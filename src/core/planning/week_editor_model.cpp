#include "planning/week_editor_model.hpp"

#include <algorithm>

#include "data/czv_doc.hpp"
#include "planning/outgoing_page_model.hpp"
#include "planning/planning_dialogs.hpp"

namespace zelvo::planning {
namespace {

constexpr unsigned kEntryDateForm = 0x1A;   // short month name and year
constexpr unsigned kChooserDateForm = 0x02; // long month name and year

// The duty list chooser's lists.
constexpr int kChairmanList = 2;
constexpr int kReaderList = 4;

constexpr int kLastCatalogueTalk = 256;

bool catalogueTalk(int talk) {
    return talk > 0 && talk <= kLastCatalogueTalk;
}

} // namespace

bool WeekEditorModel::canOpen(const data::CZvDoc& doc) {
    return doc.ownCongregation() != 0;
}

WeekEditorModel::WeekEditorModel(data::CZvDoc& doc, PlanningDialogs& dialogs)
    : doc_(&doc), dialogs_(&dialogs) {
    buildEntries();
    load(entry_);
}

std::string WeekEditorModel::groupTitle() {
    return " Auswärtige Redner ";
}
std::string WeekEditorModel::editCaption() {
    return "Bearbeiten";
}
std::string WeekEditorModel::replaceCaption() {
    return "Ersetzen";
}
std::string WeekEditorModel::removeCaption() {
    return "Löschen";
}
std::string WeekEditorModel::resetCaption() {
    return "Zurücksetzen";
}
std::string WeekEditorModel::backCaption() {
    return "Zurück";
}
std::string WeekEditorModel::forwardCaption() {
    return "Vor";
}

void WeekEditorModel::buildEntries() {
    const unsigned first = doc_->weeks().first();
    const unsigned current = doc_->currentWeek();
    int end = kMaxEntries;
    int initial = -1;
    for (int i = 0; i < end; ++i) {
        const unsigned k = first + static_cast<unsigned>(i);
        if (initial < 0 && k > current) {
            // The current week begins on the Monday after today, so this opens on the week that
            // holds today; the list reaches about seven months on from there.
            initial = std::max(0, i - 2);
            end = std::min(kMaxEntries, initial + kEntriesAfterInitial + 1);
        }
        entries_.push_back(doc_->weekText(k + 1, kEntryDateForm, 0));
    }
    // A current week beyond the list (a clock far ahead of the data): open on the last entry.
    entry_ = initial >= 0 ? initial : static_cast<int>(entries_.size()) - 1;
}

unsigned WeekEditorModel::weekOfEntry(int entry) const {
    return doc_->weeks().first() + static_cast<unsigned>(entry);
}

unsigned WeekEditorModel::selectedWeek() const {
    return weekOfEntry(entry_);
}

std::string WeekEditorModel::title() const {
    return entries_.at(static_cast<std::size_t>(entry_)) + " - " +
           doc_->congregations().displayNameOfKey(doc_->ownCongregation());
}

void WeekEditorModel::load(int entry) {
    entry_ = entry;
    copy_ = doc_->weeks().week(selectedWeek());
    slot_ = 0;
    rebuild();
}

void WeekEditorModel::store() {
    doc_->weeks().store(copy_, selectedWeek());
    // The copy now carries the has-data bit as stored.
    copy_ = doc_->weeks().week(selectedWeek());
}

void WeekEditorModel::selectEntry(int entry) {
    if (entry < 0 || entry >= static_cast<int>(entries_.size())) {
        return;
    }
    // Once anything was changed the flag stays set, so every week left from then on is stored.
    if (modified_) {
        store();
    }
    load(entry);
}

void WeekEditorModel::stepBack() {
    if (canStepBack()) {
        selectEntry(entry_ - 1);
    }
}

void WeekEditorModel::stepForward() {
    if (canStepForward()) {
        selectEntry(entry_ + 1);
    }
}

bool WeekEditorModel::brotherExists(std::uint16_t key) const {
    return key != 0 && doc_->brothers().findByKey(key) != data::BrotherTable::kNotFound;
}

std::string WeekEditorModel::brotherName(std::uint16_t key) const {
    if (key == 0) {
        return {};
    }
    std::string name = doc_->brothers().displayNameOfKey(key, false);
    // A key whose brother is gone still holds the duty; it must not look empty.
    return name.empty() ? std::string("?") : name;
}

std::string WeekEditorModel::withName(const std::string& caption, std::uint16_t key) const {
    return key == 0 ? caption : caption + " - " + brotherName(key);
}

bool WeekEditorModel::inSlot(std::uint16_t key) const {
    return std::find(copy_.outSpeaker.begin(), copy_.outSpeaker.end(), key) !=
           copy_.outSpeaker.end();
}

int WeekEditorModel::usedSlots() const {
    return static_cast<int>(std::count_if(copy_.outSpeaker.begin(), copy_.outSpeaker.end(),
                                          [](std::uint16_t key) { return key != 0; }));
}

void WeekEditorModel::rebuild() {
    // Slot list. Packing only tidies the copy; it is stored only with a change of the user.
    packOutgoingSlots(copy_);
    slotEntries_.clear();
    for (std::uint16_t key : copy_.outSpeaker) {
        if (key != 0) {
            slotEntries_.push_back(brotherName(key));
        }
    }
    slot_ = std::clamp(slot_, 0, std::max(0, static_cast<int>(slotEntries_.size()) - 1));

    const data::Settings& settings = doc_->settings();
    Controls c;
    c.speakerCaption = withName("Redner", copy_.speaker);
    c.chairmanCaption = withName("Vorsitzender", copy_.chairman);
    c.readerVisible = settings.planReader != 0;
    c.readerCaption = withName("Leser", copy_.reader);
    c.hostVisible = settings.planHospitality != 0;
    c.hostCaption = "Bewirtung";
    if (copy_.host != 0) {
        const std::string host = doc_->hosts().nameOfKey(copy_.host);
        c.hostCaption += " - " + (host.empty() ? std::string("?") : host);
    }
    if (copy_.talk == 0) {
        c.talkCaption = "Vortrag";
    } else {
        c.talkCaption = doc_->talks().talkText(copy_.talk, data::kTalkTextLabel);
        if (c.talkCaption.empty()) {
            c.talkCaption = "?";
        }
    }
    c.resetVisible = copy_.speaker != 0 || copy_.outSpeaker[0] != 0 || copy_.chairman != 0 ||
                     copy_.reader != 0 || copy_.host != 0 || copy_.talk != 0;

    const bool hasEntries = !slotEntries_.empty();
    const auto s = static_cast<std::size_t>(slot_);
    c.replaceVisible = hasEntries;
    c.removeVisible = hasEntries;
    c.slotTalkVisible = hasEntries;
    c.slotCongregationVisible = hasEntries;
    c.slotStepVisible = slotEntries_.size() >= 2;
    if (hasEntries) {
        const std::uint16_t talk = copy_.outTalk[s];
        c.slotTalkCaption =
            doc_->talks().talkText(talk, data::kTalkTextPrefix | data::kTalkTextLabel);
        if (talk != 0 && !catalogueTalk(talk)) {
            c.slotTalkCaption += " - ?";
        }
        const std::uint16_t congregation = copy_.outCongregation[s];
        const std::string name = doc_->congregations().displayNameOfKey(congregation);
        if (congregation == 0) {
            c.slotCongregationCaption = "Versammlung";
        } else {
            c.slotCongregationCaption = name.empty() ? std::string("?") : name;
        }
    }
    controls_ = std::move(c);
}

void WeekEditorModel::selectSlot(int entry) {
    if (entry < 0 || entry >= static_cast<int>(slotEntries_.size())) {
        return;
    }
    slot_ = entry;
    rebuild();
}

void WeekEditorModel::stepSlot(int step) {
    if (!controls_.slotStepVisible) {
        return;
    }
    const int last = static_cast<int>(slotEntries_.size()) - 1;
    slot_ = std::clamp(slot_ + step, 0, last);
    rebuild();
}

void WeekEditorModel::pressSpeaker() {
    modified_ = true;
    const auto key = dialogs_->chooseBrotherAsSpeaker(copy_.speaker);
    if (key && brotherExists(*key)) {
        copy_.speaker = *key;
        copy_.congregation = doc_->brothers().at(doc_->brothers().findByKey(*key)).congregationKey;
    }
    rebuild();
}

void WeekEditorModel::chooseDuty(int list, std::uint16_t& brother) {
    modified_ = true;
    DutyListRequest request;
    request.dutyBit = list;
    request.currentBrother = brother;
    request.weekIndex = selectedWeek();
    const auto key = dialogs_->chooseFromDutyList(request);
    if (key && brotherExists(*key)) {
        brother = *key;
    }
    rebuild();
}

void WeekEditorModel::pressChairman() {
    chooseDuty(kChairmanList, copy_.chairman);
}

void WeekEditorModel::pressReader() {
    if (controls_.readerVisible) {
        chooseDuty(kReaderList, copy_.reader);
    }
}

void WeekEditorModel::pressHost() {
    if (!controls_.hostVisible) {
        return;
    }
    modified_ = true;
    const auto key = dialogs_->chooseHost(copy_.host);
    if (key && doc_->hosts().findByKey(*key) > 0) {
        copy_.host = *key;
    }
    rebuild();
}

void WeekEditorModel::pressTalk() {
    modified_ = true;
    TalkChoiceRequest request;
    request.title = doc_->weekText(selectedWeek() + 1, kChooserDateForm, 0) + " - Vortrag";
    request.weekIndex = selectedWeek();
    request.currentTalk = copy_.talk;
    const auto talk = dialogs_->chooseTalk(request);
    if (talk && catalogueTalk(*talk)) {
        copy_.talk = static_cast<std::uint16_t>(*talk);
    }
    rebuild();
}

void WeekEditorModel::pressEdit() {
    modified_ = true;
    // The brother list of the own congregation, without a week's marks.
    const auto key = dialogs_->chooseOutgoingSpeaker(0, 0);
    if (key && brotherExists(*key) && !inSlot(*key)) {
        const int used = usedSlots();
        if (used < kSlots) {
            const auto u = static_cast<std::size_t>(used);
            copy_.outSpeaker[u] = *key;
            copy_.outCongregation[u] = 0;
            copy_.outTalk[u] = 0;
            slot_ = used;
        }
    }
    rebuild();
}

void WeekEditorModel::pressReplace() {
    if (!controls_.replaceVisible) {
        return;
    }
    modified_ = true;
    const auto s = static_cast<std::size_t>(slot_);
    const auto key = dialogs_->chooseOutgoingSpeaker(selectedWeek(), copy_.outSpeaker[s]);
    if (key && brotherExists(*key) && *key != copy_.outSpeaker[s]) {
        copy_.outSpeaker[s] = *key;
        copy_.outCongregation[s] = 0;
        copy_.outTalk[s] = 0;
    }
    rebuild();
}

void WeekEditorModel::pressRemove() {
    if (!controls_.removeVisible) {
        return;
    }
    modified_ = true;
    for (int i = slot_; i + 1 < kSlots; ++i) {
        const auto to = static_cast<std::size_t>(i);
        copy_.outSpeaker[to] = copy_.outSpeaker[to + 1];
        copy_.outCongregation[to] = copy_.outCongregation[to + 1];
        copy_.outTalk[to] = copy_.outTalk[to + 1];
    }
    copy_.outSpeaker[kSlots - 1] = 0;
    copy_.outCongregation[kSlots - 1] = 0;
    copy_.outTalk[kSlots - 1] = 0;
    rebuild();
}

void WeekEditorModel::pressSlotTalk() {
    const auto s = static_cast<std::size_t>(slot_);
    // The talk list is his; a brother who is gone has none to offer.
    if (!controls_.slotTalkVisible || !brotherExists(copy_.outSpeaker[s])) {
        return;
    }
    modified_ = true;
    const auto talk = dialogs_->chooseTalkOfBrother(copy_.outSpeaker[s], copy_.outTalk[s]);
    if (talk && catalogueTalk(*talk)) {
        copy_.outTalk[s] = static_cast<std::uint16_t>(*talk);
    }
    rebuild();
}

void WeekEditorModel::pressSlotCongregation() {
    if (!controls_.slotCongregationVisible) {
        return;
    }
    modified_ = true;
    const auto s = static_cast<std::size_t>(slot_);
    const auto key = dialogs_->chooseCongregation(copy_.outCongregation[s]);
    if (key && doc_->congregations().findByKey(*key) > 0) {
        copy_.outCongregation[s] = *key;
    }
    rebuild();
}

void WeekEditorModel::pressReset() {
    if (!controls_.resetVisible) {
        return;
    }
    modified_ = true;
    const std::uint16_t number = copy_.weekNumber;
    copy_ = data::WeekRecord{};
    copy_.weekNumber = number;
    store();
    slot_ = 0;
    rebuild();
}

bool WeekEditorModel::ok() {
    if (modified_) {
        store();
        modified_ = false;
    }
    okWritten_ = doc_->weeks().write(doc_->files());
    return *okWritten_;
}

bool WeekEditorModel::closed() {
    // After OK the file was just written; a second try would only show a failure twice.
    if (okWritten_) {
        return *okWritten_;
    }
    return doc_->weeks().write(doc_->files());
}

} // namespace zelvo::planning
